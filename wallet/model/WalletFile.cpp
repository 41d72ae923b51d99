/*
 * Writes and reads the frame of a classic wallet file: a mark, the signature, the record version,
 * an index pointer slot, then an index block with the root offset slot and the check block.
 * writeWholeWallet lays down the header with a root offset of 0, saves the tree, then seeks back
 * and fills the root slot. patchSlot overwrites one slot in place after syncing what came before.
 * readWalletHeader follows the index pointer to the current block and reads the root offset and
 * the check block from it.
 */
#include "model/WalletFile.h"

#include "model/Category.h"
#include "model/FileOutputStream.h"
#include "model/NodeIdentity.h"
#include "model/StreamValues.h"
#include "model/TreeContext.h"
#include "platform/CString.h"
#include "zenthoLib/Base/SizedArray.h"

namespace {

constexpr int kHeaderMark = 1;

bool writeOffset(COutputStream& out, std::uint32_t value) { return write(out, static_cast<unsigned int>(value)); }

} // namespace

bool writeWalletHeader(COutputStream& out, const CSizedArray& checkBlock, const TreeContext& context,
                       WalletPointers& pointers)
{
    // The pointer holds its own offset plus 4, the position right after it, where the first index
    // block starts: a pointer at 40 holds 44, and rootPointerOffset is then 44.
    if (!write(out, kHeaderMark) || !write(out, CString(kWalletSignature)) || !write(out, context.recordVersion) ||
        !out.getCurrentStreamPosition(pointers.indexPointerOffset) ||
        !writeOffset(out, pointers.indexPointerOffset + 4) || !out.getCurrentStreamPosition(pointers.rootPointerOffset))
        return false;
    CSizedArray stored(checkBlock);
    // A root offset of 0 is a placeholder; readWalletHeader answers NoRoot for it, so a file cut
    // off before its root slot is filled is refused.
    return writeOffset(out, 0) && (out << stored) && out.getError() == 0;
}

bool writeWholeWallet(CFileOutputStream& out, CCategory& root, const CSizedArray& checkBlock,
                      const TreeContext& context, WalletPointers& pointers)
{
    if (!writeWalletHeader(out, checkBlock, context, pointers))
        return false;
    // Only record versions that carry stable ids get place ids before the save.
    if (context.recordVersion >= CNode::kStableIdVersion)
        assignPlaceIds(root);
    root.setWriteSubtree(true);
    const bool saved = root.save(out, context);
    // The subtree flag is cleared whether or not the save succeeded.
    root.setWriteSubtree(false);
    // The root slot is filled only after the whole tree is saved.
    return saved && out.setCurrentPosition(pointers.rootPointerOffset) && writeOffset(out, root.positionIn(context));
}

// Depth first: the category itself, its cards, then each subcategory in turn.
void commitPendingPositions(CCategory& root)
{
    root.commitPendingPosition();
    for (const auto& card : root.getCards())
        card->commitPendingPosition();
    for (const auto& subcategory : root.getSubcategories())
        commitPendingPositions(*subcategory);
}

bool patchSlot(CFileOutputStream& out, std::uint32_t slot, std::uint32_t value)
{
    return out.syncAndSetPosition(slot) && writeOffset(out, value) && out.flush();
}

WalletHeaderResult readWalletHeader(ZenthoIO::CInputStream& in, WalletHeader& header, CSizedArray& checkBlock, unsigned int newestVersion)
{
    int mark = 0;
    if (!read(in, mark))
        return WalletHeaderResult::ReadError;
    CString signature;
    if (!read(in, signature) || signature != CString(kWalletSignature))
        return WalletHeaderResult::InvalidFormat;
    if (!read(in, header.fileVersion))
        return WalletHeaderResult::ReadError;
    if (header.fileVersion > newestVersion)
        return WalletHeaderResult::NewerVersion;
    // The pointer slot's position is kept so that a later edit can point it at a newly appended
    // index block.
    if (!in.getCurrentStreamPosition(header.pointers.indexPointerOffset))
        return WalletHeaderResult::InvalidFormat;
    std::uint32_t indexOffset = 0;
    // The pointer may lead to any index block in the file, and the root slot's position recorded
    // here is that block's.
    if (!read(in, indexOffset) || !in.setCurrentPosition(indexOffset) ||
        !in.getCurrentStreamPosition(header.pointers.rootPointerOffset) || !read(in, header.rootOffset))
        return WalletHeaderResult::ReadError;
    if (header.rootOffset == 0)
        return WalletHeaderResult::NoRoot;
    return in.readArray(checkBlock) ? WalletHeaderResult::Read : WalletHeaderResult::ReadError;
}
