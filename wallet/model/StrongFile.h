// A strong wallet file (version 4): the whole wallet encrypted and
// authenticated. It carries, encrypted, the byte image of a classic
// version-3 wallet (the "inner image"), which the classic reader and writer
// read and write through the file calls this file offers (image()), so the
// tree, the sealed categories, the slots and the edits stay one code path.
// A commit appends frames of what changed and then rewrites the commit
// record, so the file holds the old or the new state, whole. The header,
// the frames and the commit are laid out in docs/file-format.md.
#pragma once

#include "model/FileInputStream.h"
#include "model/FileOnDisk.h"
#include "model/SecretBytes.h"
#include "model/StrongKeys.h"
#include "platform/FileApi.h"

#include <sodium.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class StrongOpenResult {
    Opened,
    CannotOpen,    // the file could not be opened or locked
    Damaged,       // the file is damaged or was changed
    WrongPassword, // the password does not unwrap the file key
};

class CStrongFile {
public:
    static constexpr unsigned int kFileVersion = 4;
    static constexpr std::size_t kHeaderSize = 308;

    ~CStrongFile();
    CStrongFile(const CStrongFile&) = delete;
    CStrongFile& operator=(const CStrongFile&) = delete;

    // Whether the file at `path` starts with the strong header's first 64 bytes.
    static bool isStrongFile(const std::string& path);

    // Opens a strong file and checks its header (its checksum and that its
    // key-derivation parameters lie within bounds) before anything is
    // derived. Readers share the file with other readers and cannot commit.
    static std::unique_ptr<CStrongFile> openExisting(const std::string& path, FileSharing sharing, StrongOpenResult& result);
    // Derives the password's key, unwraps the file key (the derived key is
    // wiped at once), checks the commit record and replays the log.
    StrongOpenResult unlock(const CString& password);
    // Unlocks with the file key of `known` when both files carry the same
    // file id (copies of one wallet, no password changed between them): no
    // password and no key derivation are needed. WrongPassword otherwise.
    StrongOpenResult unlockWithKeyOf(const CStrongFile& known);

    // A new empty strong file at `path` (created, or emptied once locked)
    // under the password, with the parameters for new files.
    static std::unique_ptr<CStrongFile> create(const std::string& path, const CString& password);
    // A new empty strong file at `path` with this file's id, key and password.
    std::unique_ptr<CStrongFile> emptyCopyAt(const std::string& path) const;

    // The next commit also puts the file key under `password` (new salt):
    // the password change and the inner change it goes with land together.
    bool stagePassword(const CString& password);
    void dropStagedPassword() { stagedKeySlot.reset(); }

    // The file calls over the inner image; every path names the image.
    IFileApi& image();
    const KdfParameters& kdfParameters() const { return kdf; }
    std::uint64_t committedLogEnd() const { return logEnd; }
    // Whether the file is as a compaction leaves it: its log, read at the
    // unlock, writes the image once from its start in full frames (the last
    // one may be short), nothing follows the committed end and nothing was
    // committed since. Rewriting such a file would give the same image in
    // the same frames.
    bool isCompact() const { return compact; }
    // Whether `nativePath` still leads to this file, as its last commit left it.
    FileOnDisk onDisk(const std::string& nativePath) const { return fileOnDisk(fileApi(), handle, nativePath, logEnd); }
    // The file is no longer the wallet's: nothing more is written to it,
    // not even what is pending when it is closed, and others may read it.
    void abandon();

private:
    class ImageApi;
    // Bytes 80..220: the key derivation, the wrapped key and the checksum.
    using KeySlot = std::array<unsigned char, 220 - 80>;

    CStrongFile();
    static std::unique_ptr<CStrongFile> openHandle(const std::string& path, bool readers, bool truncate);
    bool readHeader(std::uint64_t fileSize);
    // With the file key unwrapped: checks the commit record and replays the log.
    StrongOpenResult openLog();
    // Reads the log up to `end` into the image, checking each frame and the
    // chain hash of them all.
    StrongOpenResult replayLog(std::uint64_t end, const unsigned char* committedHash);
    // Where a frame's bytes went in the image.
    struct FrameWrite {
        std::uint64_t innerOffset = 0;
        std::size_t count = 0;
    };
    // Decrypts one frame into `plain` (room for any frame) and writes its bytes into the image.
    bool applyFrame(const unsigned char* frame, std::size_t cipherLength, std::uint64_t frameOffset, const unsigned char* key, unsigned char* plain,
                    FrameWrite& written);
    bool hasPending() const;
    // Appends the frames of what changed, syncs, writes the commit record
    // (and a staged key slot, or the whole header of a new file), syncs.
    bool commit();
    // Writes the frames of what changed after the log, hashing them into
    // `nextChain`; `written` is their length. The file key is open only meanwhile.
    bool writeFrames(crypto_generichash_state& nextChain, std::uint64_t& written);
    // One frame of `count` image bytes from `innerOffset`, to lie at `frameOffset` in the file.
    void appendFrame(std::uint64_t innerOffset, std::size_t count, std::uint64_t frameOffset, SecretBytes& out, const unsigned char* key);
    // The header whose commit record takes in the log up to `nextEnd`.
    void sealHeader(const crypto_generichash_state& nextChain, std::uint64_t nextEnd, std::array<unsigned char, kHeaderSize>& next) const;
    bool writeKeySlot(const CString& password, unsigned char* header) const;

    std::string path;
    int handle = -1;
    bool readOnly = false;
    bool failed = false;
    std::array<unsigned char, kHeaderSize> header{};
    KdfParameters kdf;
    GuardedKey fileKey;
    std::optional<KeySlot> stagedKeySlot;
    bool headerOnDisk = true;

    SecretBytes imageBytes;
    std::uint64_t committedSize = 0;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> overwrites;

    std::uint64_t logEnd = kHeaderSize;
    std::uint64_t frameCount = 0;
    std::uint64_t pendingFrames = 0;
    bool compact = false;
    crypto_generichash_state chain{};
    std::unique_ptr<ImageApi> imageApi;
};
