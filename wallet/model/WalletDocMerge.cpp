// The document and the file on disk: a wallet's file may be replaced by a
// sync tool (a new file renamed over its name) or written by someone else
// while it is open. Nothing is then written to the file the document holds:
// the file on disk is merged into the tree and the merged wallet takes its
// place. Other copies of the wallet (a conflict copy) merge the same way.
#include "model/WalletDoc.h"

#include "model/BaseImage.h"
#include "model/Category.h"
#include "model/CategoryNesting.h"
#include "model/CheckBlock.h"
#include "model/CryptUtil.h"
#include "model/DocumentCardSealer.h"
#include "model/DocumentKey.h"
#include "model/DocumentTexts.h"
#include "model/FileOutputStream.h"
#include "model/OpenFailureTexts.h"
#include "model/OutsideFile.h"
#include "model/StrongFile.h"
#include "model/WalletTree.h"
#include "platform/FileApi.h"
#include "platform/NativePath.h"
#include "zenthoLib/Base/SizedArray.h"
#include "zenthoLib/Base/UserInterface.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace {

// The success of the read-only query is taken as proof that the file exists; the flag itself is
// ignored.
bool fileExists(const std::string& nativePath)
{
    bool readOnly = false;
    return fileApi().isReadOnly(nativePath, readOnly);
}

bool sameBytes(const CSizedArray& a, const CSizedArray& b)
{
    // An empty array may have no data at all.
    return a.getSize() == b.getSize() && (a.getSize() == 0 || std::memcmp(a.getData(), b.getData(), a.getSize()) == 0);
}

} // namespace

// Records the current end of the store as baseLength, the length of the file as it was last read
// or written; it is 0 when there is no store or the seek fails. The slots, held storage and key of
// any earlier base are dropped, so the next three-way merge reads the base afresh.
void CWalletDoc::takeAsBase()
{
    std::uint32_t end = 0;
    baseLength = store && store->seekToEnd() && store->getCurrentStreamPosition(end) ? end : 0;
    baseSlots.clear();
    baseStorage.reset();
    baseKey.reset();
}

// Does nothing and returns true without a storage, for a viewed wallet, when the file is not open,
// or while the file is still held. Otherwise it merges the file on disk into the tree, with the
// pinned nodes kept, writes the merged wallet and tells the person what changed.
bool CWalletDoc::followFileOnDisk(std::initializer_list<const CNode*> pinned)
{
    if (!storage || viewed || !isFileOpen())
        return true;
    const std::string native = toNativePath(pathName);
    const FileOnDisk state = storage->onDisk(native);
    if (state == FileOnDisk::Held)
        return true;
    // The storage stops using the file before it is read again.
    storage->abandon();
    std::vector<MergeChange> changes;
    const bool present = fileExists(native);
    // A wallet whose file vanished has nothing to merge; the tree alone is written anew.
    bool done = !present;
    if (present) {
        WalletTree theirs, base;
        // Written into, the file it holds may not keep the base any more.
        const bool threeWay = baseLength != 0 && (state == FileOnDisk::Replaced || baseStorage) && readBase(base);
        done = readOtherWallet(pathName, theirs) &&
               mergeIntoTree(theirs, threeWay ? &base : nullptr, false, std::vector<const CNode*>(pinned), changes);
    }
    // The views hear of the merged tree before it is written: the nodes the
    // merge removed are freed already, and a write that fails stops to tell
    // the person, while the windows behind the message still draw.
    notify(DocumentEvents::TreeLoaded{});
    done = done && writeMergedWallet();
    if (!done) {
        storageFailure = true;
        showMessage(DocumentTexts::kFileReplaced);
        return false;
    }
    // For example, a file renamed over the wallet gives kMergedReplaced plus the summary of
    // changes, and a file written in place gives kMergedChanged plus the summary.
    const CString told = !present                         ? CString(DocumentTexts::kWrittenAnew)
                         : state == FileOnDisk::Replaced ? DocumentTexts::kMergedReplaced + summarizeChanges(changes) + "."
                                                         : DocumentTexts::kMergedChanged + summarizeChanges(changes) + ".";
    ui.messageBox(told, MessageButtons::Ok | MessageIcon::Information);
    return true;
}

bool CWalletDoc::mergeWalletFile(const CString& otherPath, const CString* basePath, bool write, std::vector<MergeChange>& changes)
{
    // A merge that writes needs readyToWrite; a merge that does not write only needs a viewed
    // wallet or an open file.
    if (write ? !readyToWrite() : !viewed && !isFileOpen())
        return false;
    WalletTree theirs, base;
    if (!readOtherWallet(otherPath, theirs) || (basePath && !readOtherWallet(*basePath, base)) ||
        !mergeIntoTree(theirs, basePath ? &base : nullptr, true, {}, changes))
        return false;
    // When no change touches the tree, the views are not told and nothing is written.
    if (std::none_of(changes.begin(), changes.end(), changesTree))
        return true;
    notify(DocumentEvents::TreeLoaded{});
    if (write && !writeMergedWallet()) {
        storageFailure = true;
        return false;
    }
    return true;
}

bool CWalletDoc::readOtherWallet(const CString& path, WalletTree& tree)
{
    const std::string native = toNativePath(path);
    if (!isRegularFile(native)) {
        showMessage(DocumentTexts::kCannotOpen);
        return false;
    }
    WalletHeaderResult result = WalletHeaderResult::ReadError;
    // A classic file is read at kWalletFileVersion, and a strong file's image at kStableIdVersion;
    // the password is asked for only when the own storage cannot unlock the other file in the same
    // way.
    if (!CStrongFile::isStrongFile(native)) {
        result = readWalletTree(fileApi(), path, kWalletFileVersion, context, tree);
    } else {
        StrongOpenResult opened = StrongOpenResult::CannotOpen;
        std::unique_ptr<CStrongFile> file = CStrongFile::openExisting(native, FileSharing::Readers, opened);
        if (file && !(storage && storage->unlockLikeThis(*file))) {
            PasswordEntry entry;
            showMessage(DocumentTexts::kOtherPassword);
            opened = ui.askPassword(PasswordMode::Enter, entry) ? file->unlock(entry.first) : StrongOpenResult::CannotOpen;
            // The key is kept in otherKey, so keyOfTree can open that copy's sealed cards without
            // asking again.
            if (opened == StrongOpenResult::Opened)
                otherKey = makePasswordKey(entry.first);
        }
        if (opened != StrongOpenResult::Opened) {
            if (opened == StrongOpenResult::WrongPassword)
                showMessage(DocumentTexts::kPasswordIncorrect);
            else if (file || opened != StrongOpenResult::CannotOpen)
                showMessage(strongOpenMessage(opened));
            return false;
        }
        result = readWalletTree(file->image(), path, CNode::kStableIdVersion, context, tree);
    }
    if (result != WalletHeaderResult::Read)
        showMessage(headerMessage(result));
    return result == WalletHeaderResult::Read;
}

// The base comes from the file held for it when there is one, otherwise from the current storage,
// and is read only up to baseLength, through baseSlots.
bool CWalletDoc::readBase(WalletTree& base)
{
    CWalletStorage& held = baseStorage ? *baseStorage : *storage;
    CBaseImage image(held.files(), baseLength, baseSlots);
    return readWalletTree(image, pathName, held.recordVersion(), context, base) == WalletHeaderResult::Read;
}

// The document's own key is obtained first when the wallet has a password; then the document key,
// baseKey and otherKey are tried in that order against the tree's check block. The person is asked
// only when mayAsk is set, and a key that is accepted becomes otherKey.
std::shared_ptr<const CCryptUtil> CWalletDoc::keyOfTree(const WalletTree& tree, bool mayAsk)
{
    if (hasPassword() && obtainDocumentKey() != kKeyHeld)
        return nullptr;
    for (const std::shared_ptr<const CCryptUtil>& key : {documentKey(), baseKey, otherKey})
        if (key && testStoredCheckBlock(*key, tree.checkBlock) == CheckBlockResult::Accepted)
            return key;
    if (!mayAsk)
        return nullptr;
    showMessage(DocumentTexts::kOtherPassword);
    PasswordEntry entry;
    if (!ui.askPassword(PasswordMode::Enter, entry))
        return nullptr;
    std::shared_ptr<const CCryptUtil> key = makePasswordKey(entry.first);
    if (testStoredCheckBlock(*key, tree.checkBlock) != CheckBlockResult::Accepted) {
        showMessage(DocumentTexts::kPasswordIncorrect);
        return nullptr;
    }
    otherKey = key;
    return key;
}

bool CWalletDoc::mergeIntoTree(WalletTree& theirs, WalletTree* base, bool askForBaseKey, std::vector<const CNode*> pinned,
                               std::vector<MergeChange>& changes)
{
    // Without a storage, kWalletFileVersion stands for the record version.
    const unsigned int recordVersion = storage ? storage->recordVersion() : kWalletFileVersion;
    const MergeInput input{.ours = *root,
                           .theirs = *theirs.root,
                           .base = base ? base->root.get() : nullptr,
                           .context = context,
                           .theirsSealedLikeOurs =
                               sameBytes(theirs.checkBlock, documentCheckBlock()) && theirs.version == recordVersion,
                           .pinned = std::move(pinned),
                           .now = std::time(nullptr)};
    std::shared_ptr<const CCryptUtil> theirsKey, baseTreeKey;
    const auto openSealed = [&](CCategory& category, MergeSide side) {
        if (side == MergeSide::Ours)
            return obtainDocumentKey() == kKeyHeld && sealer->openSealedCards(category);
        std::shared_ptr<const CCryptUtil>& key = side == MergeSide::Theirs ? theirsKey : baseTreeKey;
        WalletTree& tree = side == MergeSide::Theirs ? theirs : *base;
        // A side's key is fetched only when the merge first needs to open one of that side's
        // sealed categories, and is then reused for the following ones.
        if (!key)
            key = keyOfTree(tree, side == MergeSide::Theirs || askForBaseKey);
        return key && openSealedCardsWith(*key, category, tree.context);
    };
    const MergeResult merged = ::mergeTrees(input, openSealed, changes);
    // A tree nested too deep is reported together with its levels, and the merge then returns
    // false like any other outcome except Merged.
    if (merged.outcome == MergeOutcome::TooDeep)
        ui.messageBox(CString(DocumentTexts::kNotMerged + tooDeepMessage(merged.levels)),
                      MessageButtons::Ok | MessageIcon::Warning);
    if (merged.outcome != MergeOutcome::Merged)
        return false;
    // A wallet without a password takes the other copy's with its encrypted cards.
    if (!hasPassword() && theirsKey) {
        // The check block goes with the key, so that later key tests and opens in the document
        // accept it.
        documentCheckBlock() = theirs.checkBlock;
        setDocumentKey(theirsKey);
    }
    return true;
}

// The merged file becomes the new base of the merges to come.
bool CWalletDoc::writeMergedWallet() { return rewriteInPlace(true); }
