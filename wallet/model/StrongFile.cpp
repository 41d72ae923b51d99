/*
 * Stores a wallet image in an encrypted, append-only file: a fixed header followed by a log of
 * frames. Each frame carries an image offset and up to 64 KiB of bytes, padded and encrypted with
 * the file key and bound to the file id, the frame's number and its file offset. Opening checks
 * the header, unwraps the file key with the password, replays every frame into imageBytes while
 * hashing the log, and compares the result with the header's encrypted commit record. ImageApi
 * lets the classic file code read and write the image, and commit appends frames for what changed
 * before rewriting the header.
 */
#include "model/StrongFile.h"

#include "model/FileStreamLimits.h"
#include "model/SideTask.h"
#include "model/WalletFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>

namespace {

// Where the header's fields lie and how big a frame may be: the layout of
// docs/file-format.md.
constexpr std::size_t kPrefixSize = 64;
// Byte offsets of the header fields. The static_asserts below check that the commit record ends
// the header and that the salt ends where the key nonce begins.
constexpr std::size_t kFileIdAt = 64;
constexpr std::size_t kFileIdSize = 16;
constexpr std::size_t kKdfAt = 80;
constexpr std::size_t kSaltAt = 100;
constexpr std::size_t kKeyNonceAt = 116;
constexpr std::size_t kWrappedKeyAt = 140;
constexpr std::size_t kWrappedKeySize = GuardedKey::kSize + crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr std::size_t kChecksumAt = 188;
constexpr std::size_t kChecksumSize = 32;
constexpr std::size_t kCommitNonceAt = 220;
constexpr std::size_t kCommitAt = 244;
// The commit record in plain: the log's end, the frame count and the 32-byte chain hash.
constexpr std::size_t kCommitPlainSize = 8 + 8 + 32;
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr std::size_t kHashSize = 32;

// Frame plaintext is padded to a multiple of 256 bytes. A cipher therefore holds at least one pad
// block and a tag, and at most the 8-byte offset, a full payload, one more pad block and the tag.
constexpr std::size_t kPadBlock = 256;
constexpr std::size_t kFramePayload = 64 * 1024;
constexpr std::size_t kMinCipher = kPadBlock + kTagSize;
constexpr std::size_t kMaxCipher = 8 + kFramePayload + kPadBlock + kTagSize;
// A frame's associated data: the file id, then the frame's number and its file offset, 8 bytes
// each.
constexpr std::size_t kFrameAdSize = kFileIdSize + 8 + 8;
constexpr std::size_t kWriteChunk = 1024 * 1024;
constexpr std::size_t kReadWindow = 1024 * 1024;
// The handle ImageApi returns from open; its calls ignore whatever handle they are passed.
constexpr int kImageHandle = 3;

static_assert(kCommitAt + kCommitPlainSize + kTagSize == CStrongFile::kHeaderSize);
static_assert(kSaltAt + crypto_pwhash_SALTBYTES == kKeyNonceAt);
static_assert(kReadWindow >= 4 + kNonceSize + kMaxCipher, "a window holds any frame");

// Numbers are stored little-endian whatever the host.
void putU32(unsigned char* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}
void putU64(unsigned char* at, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}
std::uint32_t getU32(const unsigned char* at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | at[i];
    return value;
}
std::uint64_t getU64(const unsigned char* at)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = value << 8 | at[i];
    return value;
}

// The classic header's first 64 bytes with the strong version: the mark 1,
// the signature as the classic streams store it, version 4.
std::array<unsigned char, kPrefixSize> strongPrefix()
{
    // Bytes not set stay 0. Each signature character fills 2 bytes with the second left 0, so the
    // signature must fit below offset 60 (at most 26 characters). The version takes the prefix's
    // last 4 bytes.
    std::array<unsigned char, kPrefixSize> prefix{};
    putU32(prefix.data(), 1);
    const std::string signature = kWalletSignature;
    putU32(prefix.data() + 4, static_cast<std::uint32_t>(signature.size()));
    for (std::size_t i = 0; i < signature.size(); ++i)
        prefix[8 + 2 * i] = static_cast<unsigned char>(signature[i]);
    putU32(prefix.data() + 60, CStrongFile::kFileVersion);
    return prefix;
}

// Loops because readAt may return fewer bytes than asked. A return of 0 (end of file) or an error
// fails the whole read.
bool readExactly(IFileApi& api, int handle, unsigned char* buffer, std::size_t size, std::uint64_t offset)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = api.readAt(handle, buffer + done, size - done, static_cast<off_t>(offset + done));
        if (count <= 0)
            return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

// Seeks once, then writes in pieces of at most 1 MiB until all is written. A short write just
// continues, while a return of 0 or less fails.
bool writeAt(IFileApi& api, int handle, std::uint64_t offset, const unsigned char* data, std::size_t length)
{
    if (api.seek(handle, static_cast<off_t>(offset), SEEK_SET) < 0)
        return false;
    std::size_t done = 0;
    while (done < length) {
        const ssize_t count = api.write(handle, data + done, std::min(length - done, kWriteChunk));
        if (count <= 0)
            return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

// The log read from the file a window at a time, frame after frame, and
// hashed into the chain as it is read: on a second thread, while the caller
// decrypts the frames the window holds. Frames are decrypted elsewhere, so
// the window keeps the bytes as stored.
class LogWindow {
public:
    // The window is 1 MiB, which the static_assert makes large enough for any whole frame with its
    // length and nonce.
    LogWindow(int handle, std::uint64_t from, std::uint64_t end, crypto_generichash_state& chain)
        : handle(handle), start(from), next(from), end(end), chain(chain), bytes(kReadWindow)
    {
    }

    bool atEnd() const { return start == end; }
    // The file offset and the bytes of the frame at hand.
    std::uint64_t frameOffset() const { return start; }
    const unsigned char* frame() const { return bytes.data() + at; }
    // Makes the frame's first `count` bytes (at most a frame) available;
    // false when the log ends before them or the file cannot be read.
    bool hold(std::size_t count)
    {
        // end - start is what is left of the log. Asking for more fails without reading, so a log
        // that ends inside a frame is reported as damage rather than a read failure.
        if (count > end - start)
            return false;
        if (held - at >= count)
            return true;
        // The hashing task still reads the bytes last read into the window, so it must finish
        // before the memmove shifts them.
        hashing.wait();
        // The unconsumed bytes move to the window's start. For example, with 1 MiB held and the
        // frame starting 10 bytes before its end, 10 bytes move and up to 1 MiB minus 10 new bytes
        // are read after them.
        std::memmove(bytes.data(), bytes.data() + at, held - at);
        held -= at;
        at = 0;
        const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size() - held, end - next));
        unsigned char* fresh = bytes.data() + held;
        if (!readExactly(fileApi(), handle, fresh, wanted, next)) {
            failed = true;
            return false;
        }
        held += wanted;
        next += wanted;
        // Only the fresh bytes are hashed, in file order, so the chain covers each log byte
        // exactly once. This hashing overlaps the caller's decryption of the frames already held.
        hashing.start([this, fresh, wanted] { crypto_generichash_update(&chain, fresh, wanted); });
        return true;
    }
    void advance(std::size_t count)
    {
        at += count;
        start += count;
    }
    bool readFailed() const { return failed; }
    // Waits until every byte read is in the chain.
    void finishHashing() { hashing.wait(); }

private:
    int handle;
    std::uint64_t start; // the frame at hand, in the file
    std::uint64_t next;  // the first byte not read yet
    std::uint64_t end;
    crypto_generichash_state& chain;
    std::vector<unsigned char> bytes;
    std::size_t at = 0;   // the frame at hand, in the window
    std::size_t held = 0; // the bytes read into the window
    bool failed = false;
    // Declared last: it is waited for before the window goes.
    CSideTask hashing;
};

// The frames of a commit on their way to the end of the log, hashed into
// the chain as they go: a buffer that fills up is hashed and written on a
// second thread while the other one is filled; the last one, and all of a
// small commit, on the caller's.
class LogWriter {
public:
    // Only the first buffer is reserved now; the second is reserved when the first is handed over.
    LogWriter(int handle, std::uint64_t from, std::size_t capacity, crypto_generichash_state& chain)
        : handle(handle), from(from), capacity(capacity), chain(chain)
    {
        buffers[0].reserve(capacity);
    }

    // The buffer to append frames to, and where its end lies in the file.
    SecretBytes& buffer() { return buffers[filling]; }
    std::uint64_t endOffset() const { return from + handedOver + buffers[filling].size(); }
    // The bytes handed to the file so far (all of them after finish()).
    std::uint64_t written() const { return handedOver; }

    // Hands the buffer over once it holds a chunk; false when a write failed.
    bool handOverIfFull()
    {
        // A buffer is handed over once it reaches 1 MiB. The frame appended just before may take
        // it up to one frame past that, which the capacity allows for.
        if (buffers[filling].size() < kWriteChunk)
            return true;
        // The previous flush must end first: after the swap, `filling` names the buffer that flush
        // used, and flush clears it.
        flushing.wait();
        SecretBytes& full = buffers[filling];
        // The file offset is taken before handedOver grows, so each buffer lands right after the
        // one before it.
        const std::uint64_t at = from + handedOver;
        handedOver += full.size();
        filling = 1 - filling;
        buffers[filling].reserve(capacity);
        // After a failed write nothing more is started, and false makes the caller stop framing.
        if (flushed)
            flushing.start([this, &full, at] { flush(full, at); });
        return flushed;
    }
    // Writes what is left; false when a write failed.
    bool finish()
    {
        // The last buffer is hashed and written on the caller's thread only after the pending
        // flush ends, which keeps the chain in file order.
        flushing.wait();
        SecretBytes& last = buffers[filling];
        if (flushed && !last.empty()) {
            const std::uint64_t at = from + handedOver;
            handedOver += last.size();
            flush(last, at);
        }
        return flushed;
    }

private:
    void flush(SecretBytes& bytes, std::uint64_t at)
    {
        // Hashed before it is written, in the order the buffers were filled, so the chain matches
        // the log as replayLog hashes it on opening.
        crypto_generichash_update(&chain, bytes.data(), bytes.size());
        flushed = writeAt(fileApi(), handle, at, bytes.data(), bytes.size());
        bytes.clear();
    }

    int handle;
    std::uint64_t from;
    std::size_t capacity;
    crypto_generichash_state& chain;
    std::array<SecretBytes, 2> buffers;
    std::size_t filling = 0;
    std::uint64_t handedOver = 0;
    bool flushed = true;
    // Declared last: it is waited for before the buffers go.
    CSideTask flushing;
};

// Opens for reading without changing the access time where the system lets
// this process ask for that (it owns the file), and without waiting for a
// writer where a named pipe stands in the file's place.
int openForReading(IFileApi& api, const std::string& path)
{
    // O_NOATIME is refused unless the process owns the file, so the second open tries again
    // without it.
    const int opened = api.open(path, O_RDONLY | O_NONBLOCK | O_NOATIME, 0);
    return opened >= 0 ? opened : api.open(path, O_RDONLY | O_NONBLOCK, 0);
}

// The checksum covers the header's first 188 bytes, everything before the checksum field: prefix,
// file id, key settings, salt, key nonce and wrapped key.
void checksum(const unsigned char* header, unsigned char* out) { crypto_generichash(out, kChecksumSize, header, kChecksumAt, nullptr, 0); }

// The bytes of a frame that carries `count` bytes of the image, at most.
constexpr std::size_t frameSizeBound(std::size_t count) { return 4 + kNonceSize + 8 + count + kPadBlock + kTagSize; }

// The bytes of the frames that carry `length` (> 0) bytes of the image, at most.
constexpr std::uint64_t framesSizeBound(std::uint64_t length)
{
    // Each started payload-sized piece adds the overhead of one empty frame to its bytes; for
    // example, 100 KiB of image takes 2 frames.
    return length + (length + kFramePayload - 1) / kFramePayload * frameSizeBound(0);
}

void frameAd(const unsigned char* fileId, std::uint64_t number, std::uint64_t offset, unsigned char* ad)
{
    std::memcpy(ad, fileId, kFileIdSize);
    putU64(ad + kFileIdSize, number);
    putU64(ad + kFileIdSize + 8, offset);
}

} // namespace

// The file calls over the inner image. One writer position; reads are
// positioned, so the card lists may be read by two threads at once.
class CStrongFile::ImageApi : public IFileApi {
public:
    explicit ImageApi(CStrongFile& file) : owner(file) {}

    // Every open resets the write position to 0 and returns the one fixed handle; the path and
    // flags are ignored.
    int open(const std::string&, int, mode_t) override
    {
        position = 0;
        return kImageHandle;
    }
    // Locks and name checks succeed at once, since the image lives in this object's memory and
    // openHandle locks the real file.
    bool lockExclusive(int) override { return true; }
    bool lockShared(int) override { return true; }
    bool namesFile(int, const std::string&) override { return true; }
    ssize_t readAt(int, void* buffer, std::size_t size, off_t offset) override
    {
        const SecretBytes& bytes = owner.imageBytes;
        // A read at or past the end returns 0, which readExactly treats as failure.
        if (offset < 0 || static_cast<std::uint64_t>(offset) >= bytes.size())
            return 0;
        const std::size_t count = std::min(size, bytes.size() - static_cast<std::size_t>(offset));
        std::memcpy(buffer, bytes.data() + offset, count);
        return static_cast<ssize_t>(count);
    }
    ssize_t write(int, const void* buffer, std::size_t size) override
    {
        SecretBytes& bytes = owner.imageBytes;
        // A write fails on a read-only file, after a failed commit, when the position lies past
        // the image's end (no holes are made), or when it would reach beyond kMaxFileOffset.
        if (owner.readOnly || owner.failed || position > bytes.size() || position + size > kMaxFileOffset + 1) {
            errno = owner.readOnly ? EBADF : EIO;
            return -1;
        }
        // The part of a write that falls in committed bytes is recorded as an overwrite so that
        // commit frames it again. The part past committedSize is framed as appended bytes. For
        // example, with committedSize 100, a write of 50 bytes at 80 records (80, 20).
        if (position < owner.committedSize)
            owner.overwrites.emplace_back(position, std::min<std::uint64_t>(size, owner.committedSize - position));
        if (position + size > bytes.size())
            bytes.resize(position + size);
        std::memcpy(bytes.data() + position, buffer, size);
        position += size;
        return static_cast<ssize_t>(size);
    }
    off_t seek(int, off_t offset, int whence) override
    {
        // SEEK_SET counts from 0, SEEK_CUR from the position, and any other whence from the
        // image's end.
        const std::int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<std::int64_t>(position)
                                                                             : static_cast<std::int64_t>(owner.imageBytes.size());
        if (base + offset < 0) {
            errno = EINVAL;
            return -1;
        }
        position = static_cast<std::uint64_t>(base + offset);
        return static_cast<off_t>(position);
    }
    bool truncate(int, off_t size) override
    {
        if (owner.readOnly || size < 0)
            return false;
        // Growing fills with zeros. Shrinking also lowers committedSize and drops any overwrite
        // that now starts at or past it.
        owner.imageBytes.resize(static_cast<std::size_t>(size), 0);
        owner.committedSize = std::min<std::uint64_t>(owner.committedSize, static_cast<std::uint64_t>(size));
        std::erase_if(owner.overwrites, [&](const auto& range) { return range.first >= owner.committedSize; });
        return true;
    }
    // Appends alone stay pending: no slot points at them yet, so the visible
    // state is the same without them; they are committed with the overwrite
    // that makes them reachable (or at the close).
    bool sync(int) override
    {
        // A file with nothing committed yet (committedSize 0) still commits, which writes its
        // header.
        if (owner.committedSize > 0 && owner.overwrites.empty())
            return !owner.failed;
        return owner.commit();
    }
    void startWriteback(int) override {}
    // Commits at close only when something is pending.
    bool close(int) override { return !owner.hasPending() || owner.commit(); }
    bool size(int, std::uint64_t& size) override
    {
        size = owner.imageBytes.size();
        return true;
    }
    // Calls about other paths go to the real file system.
    bool isReadOnly(const std::string& named, bool& result) override { return fileApi().isReadOnly(named, result); }
    bool createUnique(const std::string& folder, const std::string& prefix, std::string& created) override
    {
        return fileApi().createUnique(folder, prefix, created);
    }
    bool rename(const std::string& from, const std::string& to) override { return fileApi().rename(from, to); }
    bool remove(const std::string& removed) override { return fileApi().remove(removed); }
    bool syncFolder(const std::string& folder) override { return fileApi().syncFolder(folder); }

private:
    CStrongFile& owner;
    std::uint64_t position = 0;
};

// The chain starts as an unkeyed 32-byte hash, which replay and each commit extend with the log's
// bytes.
CStrongFile::CStrongFile() : imageApi(std::make_unique<ImageApi>(*this)) { crypto_generichash_init(&chain, nullptr, 0, kHashSize); }

CStrongFile::~CStrongFile()
{
    if (handle >= 0)
        fileApi().close(handle);
    sodium_memzero(&chain, sizeof chain);
}

bool CStrongFile::isStrongFile(const std::string& path)
{
    IFileApi& api = fileApi();
    const int opened = openForReading(api, path);
    if (opened < 0)
        return false;
    std::array<unsigned char, kPrefixSize> start{};
    // The first 64 bytes must be readable; a shorter file is not strong.
    const bool read = readExactly(api, opened, start.data(), start.size(), 0);
    api.close(opened);
    const auto prefix = strongPrefix();
    // The mark is not read by any reader; the signature and version are.
    return read && std::equal(start.begin() + 4, start.end(), prefix.begin() + 4);
}

std::unique_ptr<CStrongFile> CStrongFile::openHandle(const std::string& path, bool readers, bool truncate)
{
    IFileApi& api = fileApi();
    // Readers open read-only. Writers open the file, or create it with mode 0600.
    const int opened = readers ? openForReading(api, path) : api.open(path, O_RDWR | O_CREAT, 0600);
    if (opened < 0)
        return nullptr;
    // The file is locked before anything is read or truncated. truncate empties the file for
    // create and emptyCopyAt.
    if (!lockOpenedFile(api, opened, path, readers) || (truncate && !api.truncate(opened, 0))) {
        api.close(opened);
        return nullptr;
    }
    std::unique_ptr<CStrongFile> file(new CStrongFile);
    file->path = path;
    file->handle = opened;
    file->readOnly = readers;
    // From here `file` owns the handle. Without libsodium ready or a valid file key, null is
    // returned and the destructor closes the handle.
    return sodiumReady() && file->fileKey.valid() ? std::move(file) : nullptr;
}

std::unique_ptr<CStrongFile> CStrongFile::openExisting(const std::string& path, FileSharing sharing, StrongOpenResult& result)
{
    // The result is raised step by step: a failure before the header is read is CannotOpen, and a
    // header that does not check is Damaged.
    result = StrongOpenResult::CannotOpen;
    std::unique_ptr<CStrongFile> file = openHandle(path, sharing == FileSharing::Readers, false);
    std::uint64_t fileSize = 0;
    if (!file || !fileApi().size(file->handle, fileSize))
        return nullptr;
    result = StrongOpenResult::Damaged;
    if (!file->readHeader(fileSize))
        return nullptr;
    result = StrongOpenResult::Opened;
    return file;
}

bool CStrongFile::readHeader(std::uint64_t fileSize)
{
    // The header must be there in full. Then its prefix must match byte for byte, mark included,
    // and its checksum must agree.
    if (fileSize < kHeaderSize || !readExactly(fileApi(), handle, header.data(), kHeaderSize, 0))
        return false;
    const auto prefix = strongPrefix();
    std::array<unsigned char, kChecksumSize> sum{};
    checksum(header.data(), sum.data());
    if (!std::equal(prefix.begin(), prefix.end(), header.begin()) || sodium_memcmp(sum.data(), header.data() + kChecksumAt, kChecksumSize) != 0)
        return false;
    // Key settings are a 4-byte algorithm followed by 8-byte ops and memory limits. Settings that
    // are not accepted make the file count as damaged.
    kdf = {getU32(header.data() + kKdfAt), getU64(header.data() + kKdfAt + 4), getU64(header.data() + kKdfAt + 12)};
    return kdfParametersAccepted(kdf);
}

StrongOpenResult CStrongFile::unlock(const CString& password)
{
    {
        // The password key is freed at the end of this scope, before the log is read.
        GuardedKey passwordKey;
        if (!derivePasswordKey(password, header.data() + kSaltAt, kdf, passwordKey))
            return StrongOpenResult::Damaged;
        const GuardedKey::Use wrapping(passwordKey);
        const GuardedKey::Fill unwrapped(fileKey);
        // The first 116 header bytes, up to the key nonce, are the associated data. A changed
        // prefix, file id, setting or salt therefore also fails the unwrap and reads as a wrong
        // password.
        if (crypto_aead_xchacha20poly1305_ietf_decrypt(unwrapped.data(), nullptr, nullptr, header.data() + kWrappedKeyAt, kWrappedKeySize,
                                                       header.data(), kKeyNonceAt, header.data() + kKeyNonceAt, wrapping.data()) != 0)
            return StrongOpenResult::WrongPassword;
    }
    return openLog();
}

StrongOpenResult CStrongFile::unlockWithKeyOf(const CStrongFile& known)
{
    // Only a file with the same file id can take the known file's key; any other file is reported
    // as a wrong password.
    if (sodium_memcmp(header.data() + kFileIdAt, known.header.data() + kFileIdAt, kFileIdSize) != 0)
        return StrongOpenResult::WrongPassword;
    {
        const GuardedKey::Use from(known.fileKey);
        const GuardedKey::Fill to(fileKey);
        std::memcpy(to.data(), from.data(), GuardedKey::kSize);
    }
    return openLog();
}

StrongOpenResult CStrongFile::openLog()
{
    std::array<unsigned char, kCommitPlainSize> commitRecord{};
    {
        const GuardedKey::Use key(fileKey);
        // The commit record is authenticated together with the first 220 header bytes, everything
        // before its nonce, so it fails when the prefix or key slot differs from the one it was
        // sealed with.
        if (crypto_aead_xchacha20poly1305_ietf_decrypt(commitRecord.data(), nullptr, nullptr, header.data() + kCommitAt, kCommitPlainSize + kTagSize,
                                                       header.data(), kCommitNonceAt, header.data() + kCommitNonceAt, key.data()) != 0)
            return StrongOpenResult::Damaged;
    }
    const std::uint64_t end = getU64(commitRecord.data());
    const std::uint64_t count = getU64(commitRecord.data() + 8);
    std::uint64_t fileSize = 0;
    // The committed end must lie after the header and within the file, with a log no longer than
    // twice kMaxFileOffset. Bytes after the end are not read.
    if (!fileApi().size(handle, fileSize) || end < kHeaderSize || end > fileSize || end - kHeaderSize > kMaxFileOffset * 2)
        return StrongOpenResult::Damaged;
    const StrongOpenResult replayed = replayLog(end, commitRecord.data() + 16);
    if (replayed != StrongOpenResult::Opened)
        return replayed;
    // The record's frame count must equal the number of frames replayed.
    if (frameCount != count)
        return StrongOpenResult::Damaged;
    // Everything replayed counts as committed, so later writes below this size are recorded as
    // overwrites.
    committedSize = imageBytes.size();
    // The log stays compact only if the file has no bytes after the committed end.
    compact = compact && end == fileSize;
    return StrongOpenResult::Opened;
}

// The chain covers the log as stored: the window hashes it as it reads.
// Each frame is decrypted into `plain` (wiped when freed) and copied into
// the image.
StrongOpenResult CStrongFile::replayLog(std::uint64_t end, const unsigned char* committedHash)
{
    // The image is never longer than the bytes its frames carry.
    imageBytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(end - kHeaderSize, kMaxFileOffset + 1)));
    compact = true;
    // Compact holds while each frame extends the image at its end and every earlier frame carried
    // a full payload. Frames of 64 KiB, 64 KiB and 10 KiB stay compact; one more frame after the
    // 10 KiB frame does not.
    bool shortFrameSeen = false;
    // One buffer large enough for the largest cipher, reused for every frame.
    SecretBytes plain(kMaxCipher);
    const GuardedKey::Use key(fileKey);
    LogWindow log(handle, kHeaderSize, end, chain);
    while (!log.atEnd()) {
        // The length and nonce are held first. The whole frame is held only once its length is
        // known to be in range. A read failure gives CannotOpen; a log ending inside a frame gives
        // Damaged.
        if (!log.hold(4 + kNonceSize))
            return log.readFailed() ? StrongOpenResult::CannotOpen : StrongOpenResult::Damaged;
        const std::size_t cipherLength = getU32(log.frame());
        const std::size_t frameLength = 4 + kNonceSize + cipherLength;
        if (cipherLength < kMinCipher || cipherLength > kMaxCipher)
            return StrongOpenResult::Damaged;
        if (!log.hold(frameLength))
            return log.readFailed() ? StrongOpenResult::CannotOpen : StrongOpenResult::Damaged;
        const std::size_t imageEnd = imageBytes.size();
        FrameWrite written;
        if (!applyFrame(log.frame(), cipherLength, log.frameOffset(), key.data(), plain.data(), written))
            return StrongOpenResult::Damaged;
        compact = compact && !shortFrameSeen && written.innerOffset == imageEnd;
        shortFrameSeen = shortFrameSeen || written.count < kFramePayload;
        log.advance(frameLength);
        ++frameCount;
    }
    log.finishHashing();
    logEnd = end;
    // The hash is finished on a copy, so `chain` stays open for the next commit to extend.
    crypto_generichash_state final = chain;
    std::array<unsigned char, kHashSize> hash{};
    crypto_generichash_final(&final, hash.data(), kHashSize);
    return sodium_memcmp(hash.data(), committedHash, kHashSize) == 0 ? StrongOpenResult::Opened : StrongOpenResult::Damaged;
}

bool CStrongFile::applyFrame(const unsigned char* frame, std::size_t cipherLength, std::uint64_t frameOffset, const unsigned char* key,
                             unsigned char* plain, FrameWrite& written)
{
    unsigned char ad[kFrameAdSize];
    // frameCount is this frame's number. A frame moved to another place or number fails to
    // decrypt, as does one from another file.
    frameAd(header.data() + kFileIdAt, frameCount, frameOffset, ad);
    const std::size_t plainLength = cipherLength - kTagSize;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain, nullptr, nullptr, frame + 4 + kNonceSize, cipherLength, ad, sizeof ad, frame + 4,
                                                   key) != 0)
        return false;
    std::size_t unpadded = 0;
    // At least the 8-byte offset must remain after unpadding.
    if (sodium_unpad(&unpadded, plain, plainLength, kPadBlock) != 0 || unpadded < 8)
        return false;
    // A frame may start no later than the image's current end and may not reach past
    // kMaxFileOffset. It overwrites the image, extends it, or both.
    written = {getU64(plain), unpadded - 8};
    if (written.innerOffset > imageBytes.size() || written.innerOffset + written.count > kMaxFileOffset + 1)
        return false;
    const std::size_t offset = static_cast<std::size_t>(written.innerOffset);
    if (offset + written.count > imageBytes.size())
        imageBytes.resize(offset + written.count);
    std::memcpy(imageBytes.data() + offset, plain + 8, written.count);
    return true;
}

bool CStrongFile::writeKeySlot(const CString& password, unsigned char* target) const
{
    // Writes a whole new key slot into `target`, a full header: fresh settings, a random salt and
    // nonce, the file key wrapped with the derived key, and the checksum over the result.
    KdfParameters parameters = kdfParametersForNewFiles();
    putU32(target + kKdfAt, parameters.algorithm);
    putU64(target + kKdfAt + 4, parameters.opsLimit);
    putU64(target + kKdfAt + 12, parameters.memLimit);
    randombytes_buf(target + kSaltAt, crypto_pwhash_SALTBYTES);
    randombytes_buf(target + kKeyNonceAt, kNonceSize);
    GuardedKey passwordKey;
    if (!derivePasswordKey(password, target + kSaltAt, parameters, passwordKey))
        return false;
    const GuardedKey::Use wrapping(passwordKey);
    const GuardedKey::Use key(fileKey);
    // The associated data is target's first 116 bytes, the same range unlock decrypts with.
    crypto_aead_xchacha20poly1305_ietf_encrypt(target + kWrappedKeyAt, nullptr, key.data(), GuardedKey::kSize, target, kKeyNonceAt, nullptr,
                                               target + kKeyNonceAt, wrapping.data());
    // The checksum comes last because it covers the wrapped key just written.
    checksum(target, target + kChecksumAt);
    return true;
}

std::unique_ptr<CStrongFile> CStrongFile::create(const std::string& path, const CString& password)
{
    std::unique_ptr<CStrongFile> file = openHandle(path, false, true);
    if (!file)
        return nullptr;
    const auto prefix = strongPrefix();
    std::copy(prefix.begin(), prefix.end(), file->header.begin());
    // A random file id and file key. The header stays in memory until the first commit writes all
    // of it.
    randombytes_buf(file->header.data() + kFileIdAt, kFileIdSize);
    file->fileKey.randomize();
    if (!file->writeKeySlot(password, file->header.data()))
        return nullptr;
    file->kdf = kdfParametersForNewFiles();
    file->headerOnDisk = false;
    return file;
}

std::unique_ptr<CStrongFile> CStrongFile::emptyCopyAt(const std::string& copyPath) const
{
    std::unique_ptr<CStrongFile> file = openHandle(copyPath, false, true);
    if (!file)
        return nullptr;
    // The copy shares the source's header, file id, key settings and file key, so unlockWithKeyOf
    // accepts either file with the other's key.
    file->header = header;
    file->kdf = kdf;
    // A compaction's image is at most as long as the one it comes from.
    file->imageBytes.reserve(imageBytes.size());
    {
        const GuardedKey::Use from(fileKey);
        const GuardedKey::Fill to(file->fileKey);
        std::memcpy(to.data(), from.data(), GuardedKey::kSize);
    }
    file->headerOnDisk = false;
    return file;
}

bool CStrongFile::stagePassword(const CString& password)
{
    // The new slot is built on a copy of the header and kept apart; it replaces the old one only
    // when the next commit succeeds.
    std::array<unsigned char, kHeaderSize> staged = header;
    if (readOnly || !writeKeySlot(password, staged.data()))
        return false;
    stagedKeySlot.emplace();
    // Keeps the header bytes from the key settings through the checksum, offsets 80 to 219.
    std::copy(staged.begin() + kKdfAt, staged.begin() + kCommitNonceAt, stagedKeySlot->begin());
    return true;
}

// Pending means appended bytes, overwrites, or a header not yet written. After a failure nothing
// counts as pending.
bool CStrongFile::hasPending() const { return !failed && (imageBytes.size() > committedSize || !overwrites.empty() || !headerOnDisk); }

void CStrongFile::appendFrame(std::uint64_t innerOffset, std::size_t count, std::uint64_t frameOffset, SecretBytes& out, const unsigned char* key)
{
    const std::size_t frameStart = out.size();
    // Room for the largest frame of `count` bytes; the buffer is trimmed once the padded length is
    // known.
    out.resize(frameStart + frameSizeBound(count));
    unsigned char* frame = out.data() + frameStart;
    // Padded and encrypted where the frame lies, so the buffer holds no
    // plain byte once the frame is done.
    unsigned char* plain = frame + 4 + kNonceSize;
    putU64(plain, innerOffset);
    std::memcpy(plain + 8, imageBytes.data() + innerOffset, count);
    std::size_t padded = 0;
    // Pads to a multiple of 256 bytes, adding a full block when the size is already a multiple.
    // For example, 8 + 100 bytes pad to 256, which gives a cipher of 272.
    sodium_pad(&padded, plain, 8 + count, kPadBlock, 8 + count + kPadBlock);
    const std::size_t cipherLength = padded + kTagSize;
    out.resize(frameStart + 4 + kNonceSize + cipherLength);
    putU32(frame, static_cast<std::uint32_t>(cipherLength));
    randombytes_buf(frame + 4, kNonceSize);
    unsigned char ad[kFrameAdSize];
    // The frame's number counts this commit's frames after the committed ones, matching the number
    // applyFrame uses on replay.
    frameAd(header.data() + kFileIdAt, frameCount + pendingFrames, frameOffset, ad);
    // Encrypted in place, so the plain image bytes copied into the buffer are overwritten by the
    // cipher.
    crypto_aead_xchacha20poly1305_ietf_encrypt(plain, nullptr, plain, padded, ad, sizeof ad, nullptr, frame + 4, key);
    ++pendingFrames;
}

bool CStrongFile::writeFrames(crypto_generichash_state& nextChain, std::uint64_t& written)
{
    pendingFrames = 0;
    // The buffer is sized from the appended bytes and each overwrite, each with its per-frame
    // overhead, and capped at one chunk plus one full frame.
    std::uint64_t bound = imageBytes.size() > committedSize ? framesSizeBound(imageBytes.size() - committedSize) : 0;
    for (const auto& range : overwrites)
        bound += framesSizeBound(range.second);
    LogWriter log(handle, logEnd, static_cast<std::size_t>(std::min<std::uint64_t>(bound, kWriteChunk + frameSizeBound(kFramePayload))),
                  nextChain);
    const GuardedKey::Use key(fileKey);
    // Frames of at most kFramePayload bytes of the range.
    const auto framesOf = [&](std::uint64_t innerOffset, std::uint64_t length) {
        // A do-while, so a range of length 0 still yields one frame carrying no bytes.
        do {
            const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(length, kFramePayload));
            appendFrame(innerOffset, count, log.endOffset(), log.buffer(), key.data());
            innerOffset += count;
            length -= count;
            if (!log.handOverIfFull())
                return false;
        } while (length > 0);
        return true;
    };
    bool framed = true;
    // Overwrites are framed first, in the order they were recorded, then the appended tail. Each
    // frame copies the image as it stands now.
    for (const auto& [offset, length] : overwrites)
        framed = framed && framesOf(offset, length);
    if (framed && imageBytes.size() > committedSize)
        framed = framesOf(committedSize, imageBytes.size() - committedSize);
    // finish waits for the other thread's write before `written` is read, and it runs even after
    // framing failed.
    const bool finished = log.finish();
    written = log.written();
    return framed && finished;
}

void CStrongFile::sealHeader(const crypto_generichash_state& nextChain, std::uint64_t nextEnd, std::array<unsigned char, kHeaderSize>& next) const
{
    // A staged key slot replaces the header's bytes from the key settings onward.
    next = header;
    if (stagedKeySlot)
        std::copy(stagedKeySlot->begin(), stagedKeySlot->end(), next.begin() + kKdfAt);
    crypto_generichash_state final = nextChain;
    std::array<unsigned char, kCommitPlainSize> record{};
    putU64(record.data(), nextEnd);
    // The record holds the new log end, the total frame count, and the chain hash over the whole
    // log including this commit's frames.
    putU64(record.data() + 8, frameCount + pendingFrames);
    crypto_generichash_final(&final, record.data() + 16, kHashSize);
    // Each commit record gets a fresh nonce.
    randombytes_buf(next.data() + kCommitNonceAt, kNonceSize);
    const GuardedKey::Use key(fileKey);
    crypto_aead_xchacha20poly1305_ietf_encrypt(next.data() + kCommitAt, nullptr, record.data(), record.size(), next.data(), kCommitNonceAt,
                                               nullptr, next.data() + kCommitNonceAt, key.data());
}

bool CStrongFile::commit()
{
    if (failed || readOnly)
        return false;
    IFileApi& api = fileApi();
    crypto_generichash_state nextChain = chain;
    std::uint64_t written = 0;
    std::array<unsigned char, kHeaderSize> next{};
    // How much of the header to write: all of it the first time, from the key settings onward when
    // a password change is staged, and otherwise only the commit nonce and record.
    const std::size_t headerFrom = !headerOnDisk ? 0 : stagedKeySlot ? kKdfAt : kCommitNonceAt;
    // The frames are synced before the header that points at them is written. Until then, the
    // header on disk still describes the old log end and hash.
    bool committed = writeFrames(nextChain, written) && api.sync(handle);
    if (committed) {
        sealHeader(nextChain, logEnd + written, next);
        committed = writeAt(api, handle, headerFrom, next.data() + headerFrom, kHeaderSize - headerFrom) && api.sync(handle);
    }
    // Any failure marks the file failed, so later writes and commits are refused.
    if (!committed) {
        failed = true;
        return false;
    }
    // The in-memory state moves to the new commit only after both syncs succeed.
    header = next;
    if (stagedKeySlot)
        kdf = {getU32(header.data() + kKdfAt), getU64(header.data() + kKdfAt + 4), getU64(header.data() + kKdfAt + 12)};
    stagedKeySlot.reset();
    headerOnDisk = true;
    chain = nextChain;
    logEnd += written;
    frameCount += pendingFrames;
    committedSize = imageBytes.size();
    overwrites.clear();
    // After a commit the log no longer counts as compact.
    compact = false;
    return true;
}

void CStrongFile::abandon()
{
    // Marks the file failed so nothing more is written, and asks for a shared lock on the handle.
    failed = true;
    fileApi().lockShared(handle);
}

IFileApi& CStrongFile::image() { return *imageApi; }
