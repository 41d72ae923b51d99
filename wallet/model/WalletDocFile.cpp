// The document's wallet file: creating it, reading it, and the rewrite into
// a fresh file that every open makes (which also upgrades older versions).
#include "model/WalletDoc.h"

#include "images/IconNames.h"
#include "model/CardListReader.h"
#include "model/Category.h"
#include "model/CheckBlock.h"
#include "model/CryptUtil.h"
#include "model/DocumentCardSealer.h"
#include "model/DocumentKey.h"
#include "model/DocumentTexts.h"
#include "model/FileInputStream.h"
#include "model/FileOutputStream.h"
#include "model/NodeFactory.h"
#include "model/OpenFailureTexts.h"
#include "model/TreeDisposal.h"
#include "model/WalletFile.h"
#include "platform/FileApi.h"
#include "platform/FileReplace.h"
#include "platform/NativePath.h"
#include "settings/KeldraRegistry.h"
#include "zenthoLib/Base/SizedArray.h"
#include "zenthoLib/Base/UserInterface.h"

#include <utility>

namespace {

constexpr const char* kTemporaryPrefix = "wall";

bool isReadOnlyPath(const CString& path)
{
    bool readOnly = false;
    return fileApi().isReadOnly(toNativePath(path), readOnly) && readOnly;
}

} // namespace

bool CWalletDoc::openStore(const CString& path, bool truncate)
{
    context.recordVersion = storage->recordVersion();
    store = std::make_unique<CFileOutputStream>(storage->files());
    store->setCodePage(codePageOf(*storage));
    std::uint32_t end = 0;
    if (store->open(path, truncate)) {
        compactedLength = store->seekToEnd() && store->getCurrentStreamPosition(end) ? end : 0;
        return true;
    }
    store.reset();
    return false;
}

bool CWalletDoc::rewriteInPlace(bool newBase)
{
    const std::string target = toNativePath(pathName);
    std::string temporary;
    std::unique_ptr<CWalletStorage> copyStorage;
    std::unique_ptr<CFileOutputStream> copy;
    WalletPointers pointers;
    const StorageMaker makeCopy = [this](const std::string& path) { return storage->copyInto(path); };
    if (!writeTemporaryCopy(target, makeCopy, temporary, copyStorage, copy, pointers) || !replaceWallet(target, temporary, *copy))
        return false;
    commitPendingPositions(*root);
    copy.reset();
    store.reset();
    std::unique_ptr<CWalletStorage> replaced = std::exchange(storage, std::move(copyStorage));
    // The base of the merges to come stays in the file replaced, which is held for it.
    if (!newBase && baseLength != 0 && !baseStorage)
        baseStorage = std::move(replaced);
    rootPointerOffset = pointers.rootPointerOffset;
    indexPointerOffset = pointers.indexPointerOffset;
    if (!openStore(pathName, false))
        return false;
    storage->noteOwnWrites();
    if (newBase)
        takeAsBase();
    return true;
}

bool CWalletDoc::compactWhenGrown()
{
    std::uint32_t end = 0;
    if (!store->seekToEnd() || !store->getCurrentStreamPosition(end) || end < std::uint64_t{compactedLength} + kCompactionSlack ||
        end <= 2 * std::uint64_t{compactedLength})
        return true;
    // A compaction that cannot be written leaves the file as it was, to be
    // compacted by the next open; only a store lost on the way stops the edit.
    if (rewriteInPlace(false) || isFileOpen())
        return true;
    storageFailure = true;
    return false;
}

void CWalletDoc::walletLoaded(const CString& path)
{
    pathName = path;
    root->setIconIndex(IconNames::kWalletIndex);
    if (remembersLastFile)
        registry.setLastFile(path);
    notify(DocumentEvents::TreeLoaded{});
}

bool CWalletDoc::createWalletFile(const CString& path, const CString& walletName, WalletFormat format)
{
    return createWallet(path, walletName, format, nullptr);
}

bool CWalletDoc::createStrongWalletFile(const CString& path, const CString& walletName, const CString& password)
{
    return createWallet(path, walletName, WalletFormat::Strong, &password);
}

bool CWalletDoc::createWallet(const CString& path, const CString& walletName, WalletFormat format, const CString* password)
{
    deleteContents();
    passwordWallet = path;
    if (isReadOnlyPath(path)) {
        showMessage(DocumentTexts::kReadOnly);
        return false;
    }
    if (format == WalletFormat::Classic)
        storage = classicWalletStorage();
    else if (!createStrongStorage(path, password)) {
        deleteContents();
        return false;
    }
    WalletPointers pointers;
    context.recordVersion = storage->recordVersion();
    root = std::make_unique<CCategory>(walletName, kNewWalletRootIcon, 0, false);
    if (!openStore(path, true) || !writeWalletHeader(*store, documentCheckBlock(), context, pointers) ||
        !store->seekToEnd() || !root->save(*store, context) ||
        !patch(pointers.rootPointerOffset, root->getPosition())) {
        deleteContents();
        showMessage(DocumentTexts::kCannotCreate);
        return false;
    }
    rootPointerOffset = pointers.rootPointerOffset;
    indexPointerOffset = pointers.indexPointerOffset;
    fileVersion = kWalletFileVersion;
    takeAsBase();
    walletLoaded(path);
    return true;
}

bool CWalletDoc::readWallet(const CString& path, bool promptPassword, bool keepKey)
{
    CFileInputStream in(storage->files());
    if (!in.open(path)) {
        showCannotOpen(path);
        return false;
    }
    bool readOnly = false;
    if (!in.isReadOnly(readOnly) || readOnly) {
        showMessage(readOnly ? DocumentTexts::kReadOnly : DocumentTexts::kCannotOpen);
        return false;
    }
    return readWalletFrom(in, promptPassword, keepKey) && in.close();
}

bool CWalletDoc::readWalletFrom(CFileInputStream& in, bool promptPassword, bool keepKey)
{
    documentCheckBlock().done();
    if (!keepKey)
        setDocumentKey(nullptr);
    WalletHeader header;
    if (const WalletHeaderResult result = readWalletHeader(in, header, documentCheckBlock(), storage->recordVersion());
        result != WalletHeaderResult::Read) {
        showMessage(headerMessage(result));
        return false;
    }
    if (unlockingKey) {
        if (testStoredCheckBlock(*unlockingKey, documentCheckBlock()) == CheckBlockResult::Accepted)
            setDocumentKey(unlockingKey);
        unlockingKey.reset();
    }
    fileVersion = header.fileVersion;
    rootPointerOffset = header.pointers.rootPointerOffset;
    indexPointerOffset = header.pointers.indexPointerOffset;
    if (promptPassword && documentCheckBlock().getSize() != 0 && obtainDocumentKey() != kKeyHeld)
        return false;
    std::unique_ptr<CNode> node;
    CCardListReader cardLists;
    context.unsupportedVersion = false;
    context.cardLists = &cardLists;
    bool read =
        in.setCurrentPosition(header.rootOffset) && readNode(in, node, fileVersion, context) && node->isCategory();
    context.cardLists = nullptr;
    read = read && cardLists.readAll(in);
    if (!read) {
        resetTree();
        if (context.unsupportedVersion)
            showMessage(DocumentTexts::kUnsupportedNode);
        showMessage(DocumentTexts::kCannotOpen);
        return false;
    }
    root.reset(static_cast<CCategory*>(node.release()));
    return true;
}

// Sealed records of versions 1 and 2 hold the card layout of their version,
// and those of a strong file's image of version 3 no ids; they are opened
// here so that the rewrite seals them in today's layout (a strong file's
// password is the key already held, as a rule).
bool CWalletDoc::prepareUpgrade()
{
    if (fileVersion >= storage->recordVersion() || !hasEncryptedCategory(*root))
        return true;
    if (storage->format() == WalletFormat::Classic || !isUnlocked())
        showMessage(DocumentTexts::kUpgradeNeedsPassword);
    if (obtainDocumentKey() != kKeyHeld)
        return false;
    if (!sealer->openAll(*root)) {
        showMessage(DocumentTexts::kReadError);
        return false;
    }
    return true;
}

// The whole tree goes into a temporary file beside the wallet (left open and
// not yet synced), which then takes the wallet's place in one step
// (replaceWallet): at every moment the wallet's name holds either the old
// file or the new one, whole.
bool CWalletDoc::writeTemporaryCopy(const std::string& target, const StorageMaker& makeCopy, std::string& temporary,
                                    std::unique_ptr<CWalletStorage>& copyStorage, std::unique_ptr<CFileOutputStream>& copy,
                                    WalletPointers& pointers)
{
    if (!createTemporaryFileBeside(target, kTemporaryPrefix, temporary)) {
        showMessage(DocumentTexts::kCannotOpen);
        return false;
    }
    copyStorage = makeCopy(temporary);
    bool written = false;
    if (copyStorage) {
        copy = std::make_unique<CFileOutputStream>(copyStorage->files());
        copy->setCodePage(codePageOf(*copyStorage));
        written = copy->open(fromNativePath(temporary), false);
    }
    if (written) {
        copy->writeBehind();
        TreeContext rewrite = context;
        rewrite.recordVersion = copyStorage->recordVersion();
        rewrite.rewriting = true;
        written = writeWholeWallet(*copy, *root, documentCheckBlock(), rewrite, pointers);
    }
    if (!written) {
        copy.reset();
        copyStorage.reset();
        fileApi().remove(temporary);
        if (!tellSealRefusal())
            showMessage(DocumentTexts::kCannotOpen);
    }
    return written;
}

// Closing the copy syncs it; only then does it take the wallet's name.
bool CWalletDoc::replaceWallet(const std::string& target, const std::string& temporary, CFileOutputStream& copy)
{
    if (copy.close() && replaceFileWith(target, temporary))
        return true;
    fileApi().remove(temporary);
    showMessage(DocumentTexts::kCannotOpen);
    return false;
}

bool CWalletDoc::openWalletFile(const CString& path)
{
    deleteContents();
    passwordWallet = path;
    if (!openStorage(path, FileSharing::Exclusive) || !readWallet(path, options.promptOnOpen(), false) || !prepareUpgrade()) {
        deleteContents();
        return false;
    }
    // A file the compaction would only write again as it is stays in place.
    const bool opened = fileVersion == storage->recordVersion() && storage->isCompact()
                            ? keepOpen(path)
                            : compactInto(path, [this](const std::string& temporary) { return storage->copyInto(temporary); });
    if (opened)
        takeAsBase();
    return opened;
}

bool CWalletDoc::compactInto(const CString& path, const StorageMaker& makeCopy)
{
    const std::string target = toNativePath(path);
    std::string temporary;
    std::unique_ptr<CWalletStorage> copyStorage;
    std::unique_ptr<CFileOutputStream> copy;
    WalletPointers pointers;
    if (!writeTemporaryCopy(target, makeCopy, temporary, copyStorage, copy, pointers)) {
        deleteContents();
        return false;
    }
    const unsigned int versionOnDisk = fileVersion;
    bool replaced = false;
    {
        // The tree just written is freed on a second thread while the copy
        // is synced and put in place (the read after that has both cores).
        const std::jthread freeing = disposeOf(std::exchange(root, nullptr));
        resetTree();
        replaced = replaceWallet(target, temporary, *copy);
    }
    copy.reset();
    std::unique_ptr<CWalletStorage> replacedStorage = std::exchange(storage, std::move(copyStorage));
    // A wallet written whole while it is open keeps the file it had: the
    // base of the merges to come is there.
    if (baseLength != 0 && !baseStorage)
        baseStorage = std::move(replacedStorage);
    if (!replaced || !readWallet(path, false, true)) {
        deleteContents();
        return false;
    }
    fileVersion = versionOnDisk;
    return keepOpen(path);
}

bool CWalletDoc::keepOpen(const CString& path)
{
    if (!openStore(path, false)) {
        showMessage(DocumentTexts::kCannotOpen);
        deleteContents();
        return false;
    }
    storage->noteOwnWrites();
    walletLoaded(path);
    return true;
}

// Sealed records of versions 1 and 2 stay in their version's layout here:
// their category reads them in that layout when they are opened, so the
// view needs no password to upgrade them.
bool CWalletDoc::viewWalletFile(const CString& path)
{
    deleteContents();
    passwordWallet = path;
    if (!openStorage(path, FileSharing::Readers)) {
        deleteContents();
        return false;
    }
    viewed = std::make_unique<CFileInputStream>(storage->files());
    if (!viewed->open(path, FileSharing::Readers)) {
        showCannotOpen(path);
        deleteContents();
        return false;
    }
    if (!readWalletFrom(*viewed, options.promptOnOpen(), false)) {
        deleteContents();
        return false;
    }
    walletLoaded(path);
    return true;
}
