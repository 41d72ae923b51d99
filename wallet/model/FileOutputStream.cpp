/*
 * Writes gather in `pending`, whose bytes belong at pendingStart. When the block is full, handOff
 * either writes it out with api.write or, after writeBehind, passes it to the background writer
 * and takes back the block that writer returns. Every step that needs the file as written (flush,
 * the seeks, the read-backs, close) first calls writeOut, which drains the buffer and, when
 * writing behind, waits through finish. writable and canWrite check for an open handle, error 0
 * and the kMaxFileOffset limit before bytes are buffered, and open takes the lock before it
 * empties anything.
 */
#include "model/FileOutputStream.h"

#include "model/AsciiUnits.h"
#include "model/FileStreamLimits.h"
#include "platform/NativePath.h"
#include "platform/UnicodeText.h"
#include "zenthoLib/Base/SizedArray.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>

namespace {

// Writes the text's little-endian UTF-16 units and zero units up to
// `length` + 1 units into `units`; `length` is at least the text's count of
// units.
void encodeUnits(std::string_view text, std::size_t length, unsigned char* units)
{
    // The count starts as the text's byte count, which holds when widenAsciiUnits succeeds; when
    // it fails, utf8ToUnits converts the text instead and its result becomes the count of units
    // written.
    std::size_t written = text.size();
    if (!widenAsciiUnits(text.data(), text.size(), units))
        written = utf8ToUnits(text, units);
    // Zero-fills from the last written unit through unit `length`, so exactly (length + 1) * 2
    // bytes are covered; e.g. 3 units written with length 5 clears 3 units (indices 3 to 5).
    std::memset(units + 2 * written, 0, (length + 1 - written) * 2);
}

} // namespace

CFileOutputStream::CFileOutputStream() : CFileOutputStream(fileApi()) {}

// The block is allocated at construction, so the write paths can rely on pending and capacity
// being set.
CFileOutputStream::CFileOutputStream(IFileApi& files) : api(files) { useBlocks(kFileStreamBufferSize); }

CFileOutputStream::~CFileOutputStream()
{
    if (isOpen())
        close();
}

bool CFileOutputStream::open(const CString& name, bool truncate)
{
    // Reopening closes the previous file first, which flushes what it still had pending.
    if (isOpen())
        close();
    fileName = name;
    // The error and the position are reset, so a stream that failed before starts clean; useBlocks
    // restores the normal block size after a writeBehind session, which close does not undo.
    error = 0;
    pendingLength = 0;
    pendingStart = 0;
    useBlocks(kFileStreamBufferSize);
    // Never O_TRUNC: the file is emptied only once its lock is held, so a
    // refused second open leaves it as it was.
    const std::string path = toNativePath(name);
    // Opened read-write rather than write-only, because readArrayAt and readValueAt read back
    // through the same handle.
    const int opened = api.open(path, O_RDWR | O_CREAT, 0600);
    if (opened < 0)
        return false;
    // On a refused lock or a failed truncate the new descriptor is closed and handle stays -1, so
    // isOpen stays false.
    if (!lockOpenedFile(api, opened, path, false) || (truncate && !api.truncate(opened, 0))) {
        api.close(opened);
        return false;
    }
    handle = opened;
    return true;
}

bool CFileOutputStream::close()
{
    if (!isOpen())
        return false;
    // flush runs writeOut, which waits for handed-over blocks, before the writer is released; the
    // handle is closed even when the flush failed.
    const bool flushed = flush();
    behind.reset();
    const bool closed = api.close(handle);
    handle = -1;
    // Cleared so that position() no longer counts bytes that were never written.
    pendingLength = 0;
    return flushed && closed;
}

bool CFileOutputStream::writable()
{
    if (isOpen() && error == 0)
        return true;
    setError(1);
    return false;
}

bool CFileOutputStream::writeBehind()
{
    // Only with an empty buffer and no writer yet: useBlocks replaces the block when the size
    // changes, which would drop pending bytes.
    if (!isOpen() || pendingLength != 0 || behind)
        return false;
    auto writer = std::make_unique<CBackgroundWriter>(api, handle, kWriteBehindBlockSize);
    // When the thread did not start, the block size stays as it was and writes stay synchronous.
    if (!writer->isRunning())
        return false;
    useBlocks(kWriteBehindBlockSize);
    behind = std::move(writer);
    return true;
}

void CFileOutputStream::useBlocks(std::size_t size)
{
    // Allocates only on a change of size or when no block is held, so repeated opens at the same
    // size keep the block.
    if (capacity != size || !pending) {
        pending = makeSecretBlock(size);
        capacity = size;
    }
}

bool CFileOutputStream::handOff()
{
    if (!behind)
        return writeOut();
    // The writer takes the full block and pending becomes the block it returns; pendingStart
    // advances now, since the handed-over bytes belong before anything written next.
    pending = behind->write(std::move(pending), pendingLength);
    pendingStart += pendingLength;
    pendingLength = 0;
    return true;
}

bool CFileOutputStream::writeOut()
{
    if (behind) {
        // Everything handed over is written before the caller goes on.
        if (pendingLength != 0)
            handOff();
        // finish reports the failure of any handed-over write; error 1 is set here, where the
        // caller learns of it.
        if (behind->finish())
            return true;
        setError(1);
        return false;
    }
    std::size_t done = 0;
    // write may take fewer bytes than asked, so this loops until the whole buffer is out; a zero
    // or negative count drops the buffer and sets error 1 without a retry.
    while (done < pendingLength) {
        const ssize_t count = api.write(handle, pending.get() + done, pendingLength - done);
        if (count <= 0) {
            pendingLength = 0;
            setError(1);
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    // pendingStart keeps following the file's own offset, which advanced by pendingLength.
    pendingStart += pendingLength;
    pendingLength = 0;
    return true;
}

bool CFileOutputStream::flush()
{
    if (!writable() || !writeOut())
        return false;
    // sync runs after writeOut, so the bytes just written are among those made durable.
    if (!api.sync(handle)) {
        setError(1);
        return false;
    }
    return true;
}

bool CFileOutputStream::moveTo(std::uint64_t target)
{
    if (!writable() || !writeOut())
        return false;
    // Targets beyond kMaxFileOffset, the limit canWrite applies to every write, are refused before
    // seeking.
    if (target > kMaxFileOffset || api.seek(handle, static_cast<off_t>(target), SEEK_SET) < 0) {
        setError(1);
        return false;
    }
    // The buffer is empty after writeOut, so the position is pendingStart alone.
    pendingStart = target;
    return true;
}

bool CFileOutputStream::setCurrentPosition(std::uint32_t target) { return moveTo(target); }

bool CFileOutputStream::seekRelative(std::int32_t distance)
{
    // Computed in 64 bits from the position that includes unwritten bytes; e.g. position 10 with
    // distance -16 gives -6, refused with error 1 before anything is written out.
    const std::int64_t target = static_cast<std::int64_t>(position()) + distance;
    if (target < 0) {
        setError(1);
        return false;
    }
    return moveTo(static_cast<std::uint64_t>(target));
}

bool CFileOutputStream::seekToEnd()
{
    if (!writable() || !writeOut())
        return false;
    // The end is taken after writeOut, so bytes that were still buffered count toward it.
    const off_t end = api.seek(handle, 0, SEEK_END);
    if (end < 0) {
        setError(1);
        return false;
    }
    pendingStart = static_cast<std::uint64_t>(end);
    return true;
}

bool CFileOutputStream::readExactly(void* buffer, std::size_t size, std::uint64_t offset)
{
    auto* bytes = static_cast<unsigned char*>(buffer);
    // Each read names its offset (offset + done) instead of going through the handle's offset; a
    // short count loops, and 0 (end of file) or an error returns false.
    for (std::size_t done = 0; done < size;) {
        const ssize_t count = api.readAt(handle, bytes + done, size - done, static_cast<off_t>(offset + done));
        if (count <= 0)
            return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

bool CFileOutputStream::readArrayAt(std::uint32_t offset, CSizedArray& array)
{
    // Pending bytes go out first, so a record still in the buffer is read from the file.
    if (!writable() || !writeOut())
        return false;
    std::uint64_t fileSize = 0;
    unsigned char sizeBytes[4];
    if (!api.size(handle, fileSize) || !readExactly(sizeBytes, sizeof sizeBytes, offset))
        return false;
    // The size prefix is little-endian; the top byte is cast before the shift by 24, so that shift
    // is done on an unsigned value.
    const std::uint32_t size = sizeBytes[0] | sizeBytes[1] << 8 | sizeBytes[2] << 16 | static_cast<std::uint32_t>(sizeBytes[3]) << 24;
    // The bound is checked in 64 bits before init allocates, so a corrupt size cannot ask for more
    // than the file holds; e.g. offset 100 and size 50 need a file of at least 154 bytes.
    return std::uint64_t{offset} + sizeof sizeBytes + size <= fileSize && array.init(size) &&
           readExactly(array.getData(), size, std::uint64_t{offset} + sizeof sizeBytes);
}

bool CFileOutputStream::readValueAt(std::uint32_t offset, std::uint32_t& value)
{
    unsigned char bytes[4];
    // No size check is needed here: readExactly fails by itself when fewer than four bytes lie at
    // the offset.
    if (!writable() || !writeOut() || !readExactly(bytes, sizeof bytes, offset))
        return false;
    value = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    return true;
}

bool CFileOutputStream::syncAndSetPosition(std::uint32_t target) { return flush() && moveTo(target); }

bool CFileOutputStream::getCurrentStreamPosition(std::uint32_t& current)
{
    // The position includes unwritten bytes; beyond kMaxFileOffset it cannot be reported, and
    // false comes back without setting the error.
    if (!isOpen() || position() > kMaxFileOffset)
        return false;
    current = static_cast<std::uint32_t>(position());
    return true;
}

std::uint32_t CFileOutputStream::getDataSize()
{
    std::uint32_t current = 0;
    // A closed stream, or a position that cannot be reported, gives 0.
    return getCurrentStreamPosition(current) ? current : 0;
}

bool CFileOutputStream::writeRaw(const unsigned char* data, std::uint32_t n)
{
    // canWrite bounds position() + n before any byte is buffered, so a refused write leaves
    // nothing partial behind.
    if (!canWrite(n))
        return false;
    if (unsigned char* room = claimRoom(n)) {
        std::memcpy(room, data, n);
        return true;
    }
    for (std::uint32_t done = 0; done < n;) {
        // Fills and hands off block by block; e.g. with 10 bytes free and n = 25, 10 go in, the
        // block goes out, and the other 15 go into the next block.
        if (pendingLength == capacity && !handOff())
            return false;
        const std::size_t take = std::min<std::size_t>(capacity - pendingLength, n - done);
        std::memcpy(pending.get() + pendingLength, data + done, take);
        pendingLength += take;
        done += static_cast<std::uint32_t>(take);
    }
    return true;
}

void CFileOutputStream::WriteByte(unsigned char value) { writeRaw(&value, 1); }

COutputStream& CFileOutputStream::operator<<(unsigned int value)
{
    const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                    static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    // When canWrite fails, the error is already set and writeRaw refuses as well; when the block
    // lacks four free bytes, writeRaw splits them over the block boundary.
    unsigned char* room = canWrite(sizeof bytes) ? claimRoom(sizeof bytes) : nullptr;
    if (room)
        std::memcpy(room, bytes, sizeof bytes);
    else
        writeRaw(bytes, sizeof bytes);
    return *this;
}

bool CFileOutputStream::operator<<(CSizedArray& array)
{
    *this << static_cast<unsigned int>(array.getSize());
    // error is checked after the size is written, because the unsigned int operator reports
    // failure only through it; an empty array writes its size alone.
    return error == 0 && (array.getSize() == 0 || writeRaw(array.getData(), array.getSize())) && error == 0;
}

COutputStream& CFileOutputStream::operator<<(bool value)
{
    WriteByte(value ? 1 : 0);
    return *this;
}

void CFileOutputStream::writeText(std::string_view text)
{
    // The count is the text's length in the code page the file is written
    // in; the units that follow are the text whatever that code page holds.
    const std::size_t stored = storedTextLength(text, codePage());
    // A count at or beyond kMaxFileOffset could not be stored or written, so nothing is written at
    // all.
    if (stored >= kMaxFileOffset) {
        setError(1);
        return;
    }
    const auto length = static_cast<std::uint32_t>(stored);
    *this << static_cast<unsigned int>(length);
    // An empty text writes only its 0 count; otherwise n + 1 units follow, so a stored length of 3
    // takes 4 + 8 bytes.
    if (length == 0 || !canWrite((static_cast<std::uint64_t>(length) + 1) * 2))
        return;
    const std::size_t byteCount = (static_cast<std::size_t>(length) + 1) * 2;
    // The units are encoded straight into the block when they fit; otherwise they go into
    // textBytes and through writeRaw, which spreads them over blocks.
    if (unsigned char* units = claimRoom(byteCount)) {
        encodeUnits(text, length, units);
        return;
    }
    textBytes.resize(byteCount);
    encodeUnits(text, length, textBytes.data());
    writeRaw(textBytes.data(), static_cast<std::uint32_t>(byteCount));
}
COutputStream& CFileOutputStream::operator<<(const CString& value)
{
    writeText(value.view());
    return *this;
}

COutputStream& CFileOutputStream::operator<<(const char* value)
{
    // A null pointer is written as the empty text, a zero count.
    writeText(value ? std::string_view(value) : std::string_view());
    return *this;
}

COutputStream& CFileOutputStream::operator<<(const WCHAR* value)
{
    // Wide text is turned into UTF-8 first, so every text goes through the same counting in
    // writeText.
    writeText(wideToUtf8(value ? std::u16string_view(value) : std::u16string_view()));
    return *this;
}

CString CFileOutputStream::DUMP_CONTENT()
{
    // The size shown is the current position, so after a seek back it is less than the file's
    // length.
    return FormatString("%s: %u bytes", fileName.GetString(), getDataSize());
}
