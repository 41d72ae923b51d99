// The two formats of the document's wallet file: picking the storage by the
// file's header, the strong file's password, and converting between them.
#include "model/WalletDoc.h"

#include "model/CheckBlock.h"
#include "model/CryptUtil.h"
#include "model/DocumentCardSealer.h"
#include "model/DocumentKey.h"
#include "model/DocumentTexts.h"
#include "model/FileOutputStream.h"
#include "model/OpenFailureTexts.h"
#include "model/StrongFile.h"
#include "platform/FileApi.h"
#include "platform/NativePath.h"
#include "platform/SecureWipe.h"
#include "zenthoLib/Base/SizedArray.h"
#include "zenthoLib/Base/UserInterface.h"

#include <memory>

// With no storage open the document reports Classic, the same format openStorage gives any file
// that is not a strong one.
WalletFormat CWalletDoc::getFileFormat() const { return storage ? storage->format() : WalletFormat::Classic; }

bool CWalletDoc::openStorage(const CString& path, FileSharing sharing)
{
    const std::string native = toNativePath(path);
    // A file that is not strong opens without a password here; exclusive sharing means editing
    // (the file held on one descriptor), any other sharing means viewing.
    if (!CStrongFile::isStrongFile(native)) {
        storage = classicWalletStorage(sharing == FileSharing::Exclusive ? ClassicAccess::Editing : ClassicAccess::Viewing);
        return true;
    }
    bool readOnly = false;
    // Only an exclusive open refuses a read-only strong file; when the read-only query itself
    // fails, the open goes on.
    if (sharing == FileSharing::Exclusive && fileApi().isReadOnly(native, readOnly) && readOnly) {
        showMessage(DocumentTexts::kReadOnly);
        return false;
    }
    StrongOpenResult result = StrongOpenResult::CannotOpen;
    std::unique_ptr<CStrongFile> file = CStrongFile::openExisting(native, sharing, result);
    if (!file) {
        // openExisting sets `result`; CannotOpen gets the message naming the path, every other
        // failure its own text.
        if (result == StrongOpenResult::CannotOpen)
            showCannotOpen(path);
        else
            showMessage(strongOpenMessage(result));
        return false;
    }
    std::shared_ptr<const CCryptUtil> key;
    {
        PasswordEntry entry;
        // Asks and tries again only while the password is wrong and countWrongPassword lets the
        // dialog ask once more; a cancelled dialog returns false with no message.
        do {
            if (!askPassword(PasswordMode::Enter, entry))
                return false;
            result = file->unlock(entry.first);
        } while (result == StrongOpenResult::WrongPassword && countWrongPassword(&entry));
        // The key is made from the password only when the strong file opened with it, so the inner
        // wallet is unlocked with the same password.
        if (result == StrongOpenResult::Opened)
            key = makePasswordKey(entry.first);
    }
    // countWrongPassword has already shown the message or quit on a lock-out, so nothing more is
    // shown.
    if (result == StrongOpenResult::WrongPassword)
        return false;
    if (result != StrongOpenResult::Opened) {
        showMessage(strongOpenMessage(result));
        return false;
    }
    // Storage and key are set only after a successful unlock, so a failed open leaves the
    // document's storage as it was.
    lockout.countRight();
    unlockingKey = key;
    storage = strongWalletStorage(std::move(file));
    return true;
}

// A new strong file's password is the wallet's: the inner wallet gets its
// check block, and the key is held.
bool CWalletDoc::createStrongStorage(const CString& path, const CString* password)
{
    PasswordEntry entry;
    // With no password given, the person types a new one twice; a mismatch ends the creation.
    if (!password) {
        if (!askNewPassword(entry))
            return false;
        password = &entry.first;
    }
    const std::shared_ptr<const CCryptUtil> key = makePasswordKey(*password);
    CSizedArray checkBlock;
    // The check block is made before the file, so a failure here creates nothing on disk.
    if (!makeStoredCheckBlock(*key, checkBlock)) {
        showMessage(DocumentTexts::kSetPasswordError);
        return false;
    }
    std::unique_ptr<CStrongFile> file = CStrongFile::create(toNativePath(path), *password);
    if (!file) {
        showMessage(DocumentTexts::kCannotCreate);
        return false;
    }
    // Storage, key and check block are set together, only once both steps succeeded.
    storage = strongWalletStorage(std::move(file));
    setDocumentKey(key);
    documentCheckBlock() = checkBlock;
    return true;
}

bool CWalletDoc::strongFilePassword(CString& password)
{
    // A wallet without a password is first re-keyed under the new one, so the strong file and the
    // inner wallet share it.
    if (!hasPassword()) {
        PasswordEntry entry;
        if (!askNewPassword(entry))
            return false;
        if (!reKey(makePasswordKey(entry.first)))
            return false;
        password = entry.first;
        return true;
    }
    // With a password, the typed one must pass the stored check block; a wrong one counts toward
    // the lock-out but is not asked again.
    PasswordEntry entry;
    if (!askPassword(PasswordMode::Enter, entry))
        return false;
    std::shared_ptr<const CCryptUtil> key = makePasswordKey(entry.first);
    const CheckBlockResult result = testStoredCheckBlock(*key, documentCheckBlock());
    if (result == CheckBlockResult::DecryptFailed) {
        showMessage(DocumentTexts::kPasswordInitError);
        return false;
    }
    if (result == CheckBlockResult::Rejected) {
        countWrongPassword();
        return false;
    }
    lockout.countRight();
    setDocumentKey(key);
    password = entry.first;
    return true;
}

bool CWalletDoc::convertWalletFile(WalletFormat format)
{
    if (!readyToWrite())
        return false;
    // Already in the wanted format: nothing is rewritten and the call succeeds.
    if (getFileFormat() == format)
        return true;
    // A classic copy needs no password.
    if (format == WalletFormat::Classic)
        return rewriteInto([](const std::string&) { return classicWalletStorage(); });
    CString password;
    if (!strongFilePassword(password))
        return false;
    const bool converted = convertToStrong(password);
    // The password is wiped whether or not the conversion succeeded.
    secureWipe(password);
    return converted;
}

// Sealed cards are opened first (the key is held), so that the rewrite
// gives every card the id of its place.
bool CWalletDoc::convertToStrong(const CString& password)
{
    if (!sealer->openAll(*root)) {
        showMessage(DocumentTexts::kReadError);
        return false;
    }
    // The copy the maker keeps is wiped with it.
    const std::shared_ptr<CString> kept(new CString(password), [](CString* text) {
        secureWipe(*text);
        delete text;
    });
    // The maker captures the shared copy, so that copy lives exactly as long as the maker.
    return rewriteInto([kept](const std::string& temporary) -> std::unique_ptr<CWalletStorage> {
        std::unique_ptr<CStrongFile> file = CStrongFile::create(temporary, *kept);
        return file ? strongWalletStorage(std::move(file)) : nullptr;
    });
}

bool CWalletDoc::rewriteInto(StorageMaker makeCopy)
{
    // The edits so far are all in the file; the copy is written from the tree.
    store.reset();
    const CString path = pathName;
    const bool converted = compactInto(path, makeCopy);
    // Clearing the maker releases what it captured, so a password copy held by it is wiped here.
    makeCopy = nullptr;
    return converted;
}
