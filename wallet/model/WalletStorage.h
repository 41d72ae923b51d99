// Where the document's wallet streams keep the wallet's bytes: the classic
// file itself, or the inner image of a strong file (StrongFile.h). The
// document opens, appends, updates and compacts through the same streams
// either way; the header's version picks the storage when a file is opened.
#pragma once

#include "model/FileOnDisk.h"
#include "platform/CString.h"

#include <memory>
#include <string>

class CStrongFile;
class IFileApi;

enum class WalletFormat {
    Classic, // the Windows program's layout, versions 1 to 3
    Strong,  // version 4: the whole file encrypted and authenticated
};

// "classic" or "strong", as the tool prints it.
const char* walletFormatName(WalletFormat format);

class CWalletStorage {
public:
    virtual ~CWalletStorage() = default;

    virtual WalletFormat format() const = 0;
    // The version of the records the storage keeps: 3 for a classic file,
    // 4 for a strong file's image (node records carry stable ids).
    virtual unsigned int recordVersion() const = 0;
    // The file calls of the wallet's input and output streams.
    virtual IFileApi& files() = 0;
    // The storage of a copy of the wallet in the same format, written to the
    // new file `temporary` (native path); null when it cannot be made.
    virtual std::unique_ptr<CWalletStorage> copyInto(const std::string& temporary) = 0;
    // The next commit of the wallet's bytes also puts the storage itself
    // under `password` (nothing to do for a classic file).
    virtual bool stagePassword(const CString& password) = 0;
    virtual void dropStagedPassword() = 0;
    // Whether the file as opened is what the open's compaction would write
    // again, so that the open may keep it. A classic file cannot tell (its
    // dead records are only found by a rewrite): it is always rewritten.
    virtual bool isCompact() const = 0;
    // Whether `nativePath` still leads to the file this storage holds, as
    // the document's own writes left it. A viewed file is not watched.
    virtual FileOnDisk onDisk(const std::string& nativePath) const = 0;
    // The document's writes are done: the file's size now is its own.
    virtual void noteOwnWrites() = 0;
    // The file is no longer the wallet's (it was replaced or changed by
    // someone else): nothing more is written to it, and its lock becomes a
    // shared one, so that what is in it can be read.
    virtual void abandon() = 0;
    // Unlocks `other` (another copy of a strong wallet) with this storage's
    // file key, where that is the other's too; false when it is not.
    virtual bool unlockLikeThis(CStrongFile& other) const = 0;
};

// A classic wallet opened for editing holds its file on one descriptor from
// the first open to the end (HeldFile.h); a viewed one opens it by name.
enum class ClassicAccess { Editing, Viewing };
std::unique_ptr<CWalletStorage> classicWalletStorage(ClassicAccess access = ClassicAccess::Editing);
std::unique_ptr<CWalletStorage> strongWalletStorage(std::unique_ptr<CStrongFile> file);
