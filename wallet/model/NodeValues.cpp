/*
 * Turns a node into the flat list of values a merge compares, and turns such a list back into a
 * node. For a card, the card saves itself into CValueRecorder, an output stream that closes a
 * value at each text, number or flag written. setNodeValues hands those bytes, from the name
 * onward, to the card's load through CValueReader. A category's seven values are decimal texts and
 * strings, built and parsed here directly.
 */
#include "model/NodeValues.h"

#include "model/Category.h"
#include "model/TreeContext.h"
#include "model/WalletFile.h"

#include <charconv>
#include <cstring>

namespace {

// The values a record writes, each as a value of its own: a text as its
// byte count and bytes, a number as 4 bytes, a flag as 1 byte. The reader
// below reads them back.
class CValueRecorder : public COutputStream {
public:
    // Starts from an empty list but reuses the memory of the NodeValues it fills.
    explicit CValueRecorder(NodeValues& values) : values(values)
    {
        values.bytes.clear();
        values.ends.clear();
    }

    COutputStream& operator<<(const CString& value) override
    {
        const std::string& text = value.str();
        // A text is stored as its 4-byte length in host byte order followed by its bytes, all as
        // one value; "ab" gives 6 bytes and one end.
        putNumber(static_cast<std::uint32_t>(text.size()));
        values.bytes += text;
        return close();
    }
    COutputStream& operator<<(const char* value) override { return *this << CString(value); }
    COutputStream& operator<<(bool value) override
    {
        values.bytes.push_back(value ? 1 : 0);
        return close();
    }
    COutputStream& operator<<(unsigned int value) override
    {
        putNumber(value);
        return close();
    }
    // A signed number is stored as its unsigned bits, so -1 becomes 4 bytes of 0xFF.
    COutputStream& operator<<(int value) override { return *this << static_cast<unsigned int>(value); }
    using COutputStream::operator<<;

    std::uint32_t getDataSize() override { return static_cast<std::uint32_t>(values.bytes.size()); }
    bool getCurrentStreamPosition(std::uint32_t& position) override
    {
        // The position a card notes for its record is the byte count so far; readNodeValues puts
        // the card's own position back afterwards.
        position = getDataSize();
        return true;
    }
    // Seeking is refused, because values are only ever appended.
    bool setCurrentPosition(std::uint32_t) override { return false; }
    // Values of other types come byte by byte: they end at the next value.
    void WriteByte(unsigned char value) override { values.bytes.push_back(static_cast<char>(value)); }
    CString DUMP_CONTENT() override { return CString(); }

private:
    void putNumber(std::uint32_t value)
    {
        char bytes[4];
        std::memcpy(bytes, &value, 4);
        values.bytes.append(bytes, 4);
    }
    COutputStream& close()
    {
        values.ends.push_back(static_cast<std::uint32_t>(values.bytes.size()));
        return *this;
    }

    NodeValues& values;
};

class CValueReader : public ZenthoIO::CInputStream {
public:
    explicit CValueReader(std::string_view bytes) : bytes(bytes) {}

    CInputStream& operator>>(CString& value) override
    {
        unsigned int length = 0;
        *this >> length;
        // The length is checked against the bytes left before any are taken. A length that is too
        // large, or one that could not be read, sets the end-of-data error and leaves `value` as
        // it was.
        if (error == 0 && length <= bytes.size() - at) {
            value = CString(std::string(bytes.substr(at, length)));
            at += length;
        } else {
            setError(STREAM_E_END_OF_DATA);
        }
        return *this;
    }
    CInputStream& operator>>(unsigned int& value) override
    {
        // With fewer than 4 bytes left, the error is set and `value` keeps what it had, so callers
        // must check getError.
        if (bytes.size() - at < 4) {
            setError(STREAM_E_END_OF_DATA);
            return *this;
        }
        std::memcpy(&value, bytes.data() + at, 4);
        at += 4;
        return *this;
    }
    CInputStream& operator>>(int& value) override
    {
        unsigned int bits = 0;
        *this >> bits;
        value = static_cast<int>(bits);
        return *this;
    }
    CInputStream& operator>>(bool& value) override
    {
        // A missing byte reads as 0, so the flag is false and the error is set.
        value = ReadByte() != 0;
        return *this;
    }
    using CInputStream::operator>>;

    void Restart() override { at = 0; }
    unsigned char ReadByte() override
    {
        if (at == bytes.size()) {
            setError(STREAM_E_END_OF_DATA);
            return 0;
        }
        return static_cast<unsigned char>(bytes[at++]);
    }
    bool setCurrentPosition(std::uint32_t position) override
    {
        if (position > bytes.size())
            return false;
        at = position;
        return true;
    }
    bool getCurrentStreamPosition(std::uint32_t& position) override
    {
        position = static_cast<std::uint32_t>(at);
        return true;
    }

private:
    std::string_view bytes;
    std::size_t at = 0;
};

// True only when from_chars read a number without error. An empty text, or one that does not start
// with a digit, fails.
bool parse(std::string_view text, auto& value) { return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc(); }

} // namespace

// A card's values are those of its record as the classic layout has it (no
// stable id: the id names the node, it is not one of its values).
void readNodeValues(CNode& node, NodeValues& values, const TreeContext& tree)
{
    // A card's values come from its own save, in the classic record layout. Rewriting is off, so
    // the offset it notes goes to the current position rather than the pending one.
    if (node.isCard()) {
        CValueRecorder recorder(values);
        TreeContext classic = tree;
        classic.recordVersion = kWalletFileVersion;
        classic.rewriting = false;
        // Writing notes the recorder's offset as the card's: it keeps its own.
        const std::uint32_t position = node.getPosition();
        node.save(recorder, classic);
        node.setPositionIn(classic, position);
        return;
    }
    const auto& category = static_cast<const CCategory&>(node);
    // A category's values are built here: its type id, name, icon number, notes, time as an
    // unsigned 32-bit number, default card type, and "1" or "0" for encrypted. A time of -1 is
    // stored as 4294967295.
    values.bytes.clear();
    values.ends.clear();
    for (const std::string& value : {std::to_string(node.getTypeId()), node.getName().str(), std::to_string(node.getIconIndex()),
                                     node.getNotes().str(), std::to_string(static_cast<std::uint32_t>(node.getModifiedTime())),
                                     std::to_string(category.getDefaultCardType()), std::string(category.isEncrypted() ? "1" : "0")})
        values.add(value);
}

bool setNodeValues(CNode& node, const NodeValues& values, const TreeContext& tree)
{
    if (node.isCard()) {
        // The type id is the reader's to take, as it is for a stored record.
        if (values.count() == 0)
            return false;
        // values.ends[0] is where the type id's value ends, so the reader starts at the name and
        // load reads the rest as a classic record.
        CValueReader in(std::string_view(values.bytes).substr(values.ends[0]));
        TreeContext reading = tree;
        // Fails when load fails, and also when the reader ran out of bytes during the load.
        return node.load(in, kWalletFileVersion, reading) && in.getError() == 0;
    }
    int icon = 0, defaultType = 0;
    std::uint32_t time = 0;
    // Needs exactly seven values, with the icon, time and default type parsing as numbers.
    // Otherwise the category is left unchanged. The type id value is not checked.
    if (values.count() != 7 || !parse(values.value(2), icon) || !parse(values.value(kTimeValue), time) || !parse(values.value(5), defaultType))
        return false;
    auto& category = static_cast<CCategory&>(node);
    category.setName(CString(std::string(values.value(kNameValue))));
    // The unsigned time is cast back to the signed field, which undoes the cast in readNodeValues.
    category.setModifiedTime(static_cast<std::int32_t>(time));
    category.setIconIndex(icon);
    category.getNotes() = CString(std::string(values.value(3)));
    category.setDefaultCardType(defaultType);
    category.setEncrypted(values.value(6) == "1");
    return true;
}
