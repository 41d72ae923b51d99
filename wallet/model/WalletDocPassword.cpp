// The wallet's password: entering it (with the lock-out after too many wrong
// entries), setting it the first time, changing it, and locking.
#include "model/WalletDoc.h"

#include "model/Category.h"
#include "model/CheckBlock.h"
#include "model/CryptUtil.h"
#include "model/DocumentCardSealer.h"
#include "model/DocumentKey.h"
#include "model/DocumentTexts.h"
#include "model/FileOutputStream.h"
#include "model/StreamValues.h"
#include "model/WalletFile.h"
#include "settings/KeldraOptions.h"
#include "settings/KeldraRegistry.h"
#include "zenthoLib/Base/SizedArray.h"
#include "zenthoLib/Base/UserInterface.h"

bool CWalletDoc::hasPassword() const { return documentCheckBlock().getSize() != 0; }

bool CWalletDoc::isUnlocked() const { return documentKey() != nullptr; }

int CWalletDoc::obtainDocumentKey()
{
    if (!hasPassword())
        return kKeyHeld;
    if (const auto held = documentKey()) {
        const CheckBlockResult result = testStoredCheckBlock(*held, documentCheckBlock());
        if (result == CheckBlockResult::DecryptFailed) {
            showMessage(DocumentTexts::kPasswordInitError);
            return kKeyRefused;
        }
        if (result == CheckBlockResult::Accepted)
            return kKeyHeld;
        setDocumentKey(nullptr);
    }
    return enterPassword();
}

bool CWalletDoc::askPassword(PasswordMode mode, PasswordEntry& entry)
{
    // Another process (the tool, a second window) may have started a lock-out since this one began.
    if (mode == PasswordMode::Enter && lockout.running()) {
        showMessage(DocumentTexts::kWalletLocked);
        quit();
        return false;
    }
    entry.wallet = passwordWallet;
    return ui.askPassword(mode, entry);
}

int CWalletDoc::enterPassword()
{
    std::shared_ptr<const CCryptUtil> key;
    PasswordEntry entry;
    for (;;) {
        if (!askPassword(PasswordMode::Enter, entry))
            return kKeyRefused;
        key = makePasswordKey(entry.first);
        const CheckBlockResult result = testStoredCheckBlock(*key, documentCheckBlock());
        if (result == CheckBlockResult::DecryptFailed) {
            showMessage(DocumentTexts::kPasswordInitError);
            return kKeyRefused;
        }
        if (result == CheckBlockResult::Accepted)
            break;
        if (!countWrongPassword(&entry))
            return kKeyRefused;
    }
    entry.wipe();
    setDocumentKey(key);
    lockout.countRight();
    for (IDocumentObserver* observer : observers)
        observer->onUnlocked();
    return kKeyHeld;
}

bool CWalletDoc::countWrongPassword(PasswordEntry* asking)
{
    // A dialog that shows the problem itself is asked again; any other asker gets the message.
    const bool again = asking && asking->showsProblem;
    if (!again)
        showMessage(DocumentTexts::kPasswordIncorrect);
    if (lockout.countWrong(ui)) {
        showMessage(DocumentTexts::kWalletBlocked);
        quit();
        return false;
    }
    if (!again)
        return false;
    asking->wipe();
    asking->problem = DocumentTexts::kPasswordIncorrect;
    return true;
}

bool CWalletDoc::ensureKeyForEncryption()
{
    if (isUnlocked())
        return true;
    return hasPassword() ? obtainDocumentKey() == kKeyHeld : setPassword();
}

bool CWalletDoc::offersStrongFormat() const { return storage && storage->format() == WalletFormat::Classic; }

// A strong wallet is written anew, under a fresh file key and file id, with
// every new password: an old copy of the file and the old password then open
// nothing written after the change. A classic wallet becomes strong when the
// person ticked the box.
bool CWalletDoc::renewFileForPassword(const PasswordEntry& entry, const CString& password)
{
    const bool strong = storage && storage->format() == WalletFormat::Strong;
    return !(strong || entry.strong) || convertToStrong(password);
}

bool CWalletDoc::askNewPassword(PasswordEntry& entry)
{
    if (!askPassword(PasswordMode::Set, entry))
        return false;
    if (entry.first == entry.second)
        return true;
    showMessage(DocumentTexts::kPasswordsDoNotMatch);
    return false;
}

bool CWalletDoc::setPassword(bool mayConvert)
{
    PasswordEntry entry;
    entry.offerStrong = mayConvert && offersStrongFormat();
    if (!askNewPassword(entry))
        return false;
    if (storage && !storage->stagePassword(entry.first)) {
        showMessage(DocumentTexts::kSetPasswordError);
        return false;
    }
    if (reKey(makePasswordKey(entry.first)))
        return renewFileForPassword(entry, entry.first);
    if (storage)
        storage->dropStagedPassword();
    return false;
}

bool CWalletDoc::changePassword()
{
    if (!hasPassword())
        return setPassword(true);
    PasswordEntry entry;
    entry.offerStrong = offersStrongFormat();
    if (!askPassword(PasswordMode::Change, entry))
        return false;
    if (entry.second != entry.third) {
        showMessage(DocumentTexts::kRetypedDiffers);
        return false;
    }
    if (storage && !storage->stagePassword(entry.second)) {
        showMessage(DocumentTexts::kChangePasswordError);
        return false;
    }
    const std::shared_ptr<const CCryptUtil> previous = documentKey();
    setDocumentKey(makePasswordKey(entry.first));
    if (reKey(makePasswordKey(entry.second)))
        return renewFileForPassword(entry, entry.second);
    setDocumentKey(previous);
    if (storage)
        storage->dropStagedPassword();
    return false;
}

bool CWalletDoc::reKey(const std::shared_ptr<const CCryptUtil>& newKey)
{
    if (!readyToWrite()) {
        showMessage(DocumentTexts::kRekeyInternalError);
        return false;
    }
    const bool hasEncrypted = hasEncryptedCategory(*root);
    if (hasPassword()) {
        const auto current = documentKey();
        const CheckBlockResult result =
            current ? testStoredCheckBlock(*current, documentCheckBlock()) : CheckBlockResult::DecryptFailed;
        if (result != CheckBlockResult::Accepted) {
            showMessage(result == CheckBlockResult::Rejected ? DocumentTexts::kRekeyOldPasswordWrong : DocumentTexts::kRekeyInternalError);
            return false;
        }
        if (!sealer->openAll(*root)) {
            showMessage(DocumentTexts::kReadError);
            return false;
        }
    } else if (hasEncrypted) {
        showMessage(DocumentTexts::kRekeyInternalError);
        quit();
        return false;
    }
    CSizedArray checkBlock;
    if (!makeStoredCheckBlock(*newKey, checkBlock)) {
        showMessage(DocumentTexts::kRekeyInternalError);
        return false;
    }
    const std::shared_ptr<const CCryptUtil> previous = documentKey();
    // The base of a merge keeps its cards sealed under the key before.
    const bool firstChange = !baseKey;
    if (firstChange)
        baseKey = previous;
    setDocumentKey(newKey);
    if (!writeNewIndexBlock(checkBlock, hasEncrypted)) {
        if (firstChange)
            baseKey.reset();
        setDocumentKey(previous);
        failEdit();
        showMessage(DocumentTexts::kRekeyInternalError);
        return false;
    }
    documentCheckBlock() = checkBlock;
    return true;
}

// A new index block (a placeholder root offset and the new check block) at
// the end of the file; with encrypted categories the whole tree follows, its
// cards sealed under the new key. The root offset is set in the new block,
// then the index pointer moved to it: until that last write the file is the
// old wallet, whole.
bool CWalletDoc::writeNewIndexBlock(CSizedArray& checkBlock, bool rewriteTree)
{
    std::uint32_t indexBlock = 0;
    if (!store->seekToEnd() || !store->getCurrentStreamPosition(indexBlock) || !write(*store, Serializable::kNoPosition) ||
        !(*store << checkBlock) || store->getError() != 0)
        return false;
    if (rewriteTree) {
        TreeContext rewrite = context;
        rewrite.rewriting = true;
        root->setWriteSubtree(true);
        bool written = root->save(*store, rewrite) && patch(indexBlock, root->positionIn(rewrite));
        root->setWriteSubtree(false);
        written = written && patch(indexPointerOffset, indexBlock);
        if (!written)
            return false;
        commitPendingPositions(*root);
    } else if (!patch(indexBlock, root->getPosition()) || !patch(indexPointerOffset, indexBlock)) {
        return false;
    }
    rootPointerOffset = indexBlock;
    return true;
}

void CWalletDoc::lock()
{
    for (IDocumentObserver* observer : observers)
        observer->onLocking();
    if (!sealer->resealAll(*root, store ? store->codePage() : classicCodePage)) {
        showMessage(DocumentTexts::kLockFailed);
        quit();
    }
    setDocumentKey(nullptr);
}
