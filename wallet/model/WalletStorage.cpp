/*
 * Two private implementations of CWalletStorage, made by the factory functions at the end. The
 * classic one serves file calls from a held descriptor when editing or from the plain file API
 * when viewing, has no password of its own and never reports itself compact. The strong one passes
 * every call on to its CStrongFile, whose image serves as the file API and which holds the staged
 * password and the on-disk check. noteOwnWrites and onDisk work as a pair: the size noted last is
 * what the disk is compared against.
 */
#include "model/WalletStorage.h"

#include "model/HeldFile.h"
#include "model/Node.h"
#include "model/StrongFile.h"
#include "model/WalletFile.h"
#include "platform/FileApi.h"

namespace {

class ClassicStorage : public CWalletStorage {
public:
    explicit ClassicStorage(ClassicAccess access)
    {
        // Viewing leaves `held` null, so files() falls back to the plain API and onDisk reports
        // Held.
        if (access == ClassicAccess::Editing)
            held = std::make_unique<CHeldFile>();
    }
    WalletFormat format() const override { return WalletFormat::Classic; }
    unsigned int recordVersion() const override { return kWalletFileVersion; }
    IFileApi& files() override { return held ? *held : fileApi(); }
    // A copy is always a classic storage opened for editing, whatever this one's access.
    std::unique_ptr<CWalletStorage> copyInto(const std::string&) override { return classicWalletStorage(); }
    // Nothing to stage, so the password paths always proceed.
    bool stagePassword(const CString&) override { return true; }
    void dropStagedPassword() override {}
    bool isCompact() const override { return false; }
    FileOnDisk onDisk(const std::string& nativePath) const override
    {
        // Compared against the size noted by noteOwnWrites; with no descriptor open yet, it
        // reports Held as well.
        return held && held->handle() >= 0 ? fileOnDisk(fileApi(), held->handle(), nativePath, writtenSize) : FileOnDisk::Held;
    }
    void noteOwnWrites() override
    {
        // The current size becomes the baseline that onDisk compares against.
        if (held && held->handle() >= 0)
            fileApi().size(held->handle(), writtenSize);
    }
    void abandon() override
    {
        // The descriptor stays open; only its lock becomes shared.
        if (held && held->handle() >= 0)
            fileApi().lockShared(held->handle());
    }
    // A classic storage has no file key, so it never unlocks another file.
    bool unlockLikeThis(CStrongFile&) const override { return false; }

private:
    std::unique_ptr<CHeldFile> held;
    // Stays 0 until noteOwnWrites runs with an open descriptor.
    std::uint64_t writtenSize = 0;
};

class StrongStorage : public CWalletStorage {
public:
    explicit StrongStorage(std::unique_ptr<CStrongFile> strong) : file(std::move(strong)) {}
    WalletFormat format() const override { return WalletFormat::Strong; }
    // Records with stable ids, so writeWholeWallet gives place ids to nodes without one.
    unsigned int recordVersion() const override { return CNode::kStableIdVersion; }
    IFileApi& files() override { return file->image(); }
    std::unique_ptr<CWalletStorage> copyInto(const std::string& temporary) override
    {
        std::unique_ptr<CStrongFile> copy = file->emptyCopyAt(temporary);
        // A failed copy comes back as null, as copyInto promises.
        return copy ? strongWalletStorage(std::move(copy)) : nullptr;
    }
    bool stagePassword(const CString& password) override { return file->stagePassword(password); }
    void dropStagedPassword() override { file->dropStagedPassword(); }
    bool isCompact() const override { return file->isCompact(); }
    FileOnDisk onDisk(const std::string& nativePath) const override { return file->onDisk(nativePath); }
    void noteOwnWrites() override {}
    void abandon() override { file->abandon(); }
    // True only when the other file reports Opened.
    bool unlockLikeThis(CStrongFile& other) const override { return other.unlockWithKeyOf(*file) == StrongOpenResult::Opened; }

private:
    std::unique_ptr<CStrongFile> file;
};

} // namespace

// Any format other than Strong prints as classic.
const char* walletFormatName(WalletFormat format) { return format == WalletFormat::Strong ? "strong" : "classic"; }

std::unique_ptr<CWalletStorage> classicWalletStorage(ClassicAccess access) { return std::make_unique<ClassicStorage>(access); }

std::unique_ptr<CWalletStorage> strongWalletStorage(std::unique_ptr<CStrongFile> file)
{
    return std::make_unique<StrongStorage>(std::move(file));
}
