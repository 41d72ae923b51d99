/*
 * Builds, copies, saves and loads the part of the record that categories and cards share. Each
 * node draws a fresh counter id when it is built and when it is copied. The stable id is kept
 * across saves and is drawn on the first save of a record version that stores it. Loading picks
 * its layout by record version and flags an unknown version in the context.
 */
#include "Node.h"

#include "LegacyIcons.h"
#include "NodeIdentity.h"
#include "StreamValues.h"
#include "TreeContext.h"
#include "images/IconNames.h"

#include <atomic>
#include <ctime>

namespace {

constexpr std::size_t kExportTextLimit = 2048;

// True only when every byte was taken and the stream shows no error.
bool writeRaw(COutputStream& out, std::string_view bytes)
{
    const auto size = static_cast<std::uint32_t>(bytes.size());
    return out.WriteBytes(reinterpret_cast<const unsigned char*>(bytes.data()), size) == size && out.getError() == 0;
}

// Nodes may be read on a worker thread while the program runs.
std::uint32_t newNodeId()
{
    // Atomic so that ids stay distinct when nodes are made on several threads; the pre-increment
    // from 0 makes the first id 1.
    static std::atomic<std::uint32_t> last{0};
    return ++last;
}

} // namespace

CNode::CNode(int typeId, std::uint32_t position) : Serializable(typeId, position), modifiedTime(std::time(nullptr)), nodeId(newNodeId()) {}

// The parent is not copied: the copy belongs to no category until it is
// inserted. It is a node of its own, with an identity of its own.
CNode::CNode(const CNode& other)
    : Serializable(other), notes(other.notes), name(other.name), iconIndex(other.iconIndex), modifiedTime(other.modifiedTime),
      nodeId(newNodeId())
{
}

void CNode::setName(const CString& newName)
{
    name = newName;
    modifiedTime = std::time(nullptr);
}

bool CNode::save(COutputStream& out, const TreeContext& context)
{
    const CString& iconName = context.icons().iconName(iconIndex);
    // Only the low 32 bits are stored, as a signed int, which is what load reads back.
    const auto time = static_cast<int>(static_cast<std::uint32_t>(modifiedTime));
    if (!(write(out, name) && write(out, iconName) && write(out, notes) && write(out, time)))
        return false;
    if (context.recordVersion < kStableIdVersion)
        return true;
    // Drawn here rather than at construction, so a node written only in older record versions
    // never gets one.
    if (stableId == 0)
        stableId = newStableId();
    return write(out, static_cast<unsigned int>(stableId)) && write(out, static_cast<unsigned int>(stableId >> 32));
}

bool CNode::load(ZenthoIO::CInputStream& in, unsigned int version, TreeContext& context)
{
    int time = 0;
    if (version == 1) {
        int legacyIcon = 0;
        if (!(read(in, name) && read(in, legacyIcon) && read(in, notes) && read(in, time)))
            return false;
        // Cards of that version show their type's icon whatever they stored.
        iconIndex = isCategory() ? legacyCategoryIconIndex(legacyIcon) : IconNames::cardTypeIconIndex(typeId);
    } else if (version >= 2 && version <= kStableIdVersion) {
        CString iconName;
        if (!(read(in, name) && read(in, iconName) && read(in, notes) && read(in, time)))
            return false;
        iconIndex = context.icons().imageIndex(iconName, isCard());
        unsigned int low = 0, high = 0;
        if (version == kStableIdVersion) {
            if (!(read(in, low) && read(in, high)))
                return false;
            // Assembled with the high half over the low one, the reverse of the order save writes
            // them.
            stableId = static_cast<std::uint64_t>(high) << 32 | low;
        }
    } else {
        // Version 0 and versions above kStableIdVersion are refused and flagged for the caller.
        context.unsupportedVersion = true;
        return false;
    }
    modifiedTime = time;
    return true;
}

bool CNode::writeExportLine(COutputStream& out, const CString& label, const CString& value)
{
    if (value.IsEmpty())
        return true;
    // Stops at the first part that fails, so a failed label is followed by neither a value nor a
    // line end.
    return out.writeEncoded(label.view(), kExportTextLimit) && out.writeEncoded(value.view(), kExportTextLimit) &&
           writeRaw(out, "\r\n");
}
