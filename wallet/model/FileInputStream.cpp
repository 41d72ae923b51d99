/*
 * Reads a file through one secret buffer: each refill reads the next block at the offset just past
 * the previous one, and seeking inside the buffered window only moves the index. A failed read
 * sets error 1 and ReadByte and the number reads yield zero, so callers check the error after a
 * run of reads. Texts are stored as a 32-bit unit count, that many UTF-16LE units and a zero unit,
 * and become UTF-8. A view shares its owner's handle without owning it, so closing a view leaves
 * the handle open.
 */
#include "model/FileInputStream.h"

#include "model/AsciiUnits.h"
#include "model/FileStreamLimits.h"
#include "platform/NativePath.h"
#include "platform/UnicodeText.h"
#include "zenthoLib/Base/SizedArray.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>

namespace {

// Sets `text` to the text stored as `length` units and a zero unit, as
// UTF-8; a zero unit before the end ends it early. The text is made in
// `scratch` (most texts are ASCII: their units become its bytes one for
// one), so that it gets one buffer of its own length whatever it holds.
void decodeText(const unsigned char* units, std::size_t length, CString& text, SecretVector<char>& scratch)
{
    // Each unit becomes at most three UTF-8 bytes (a surrogate pair, two units, makes four), so a
    // length of 4 needs at most 15 bytes, the terminator's included.
    const std::size_t room = 3 * (length + 1);
    if (scratch.size() < room)
        scratch.resize(room);
    const bool endsWithZero = units[2 * length] == 0 && units[2 * length + 1] == 0;
    std::size_t bytes = length;
    // The one-for-one ASCII copy is kept only when the terminator really is zero; otherwise the
    // full conversion runs over the terminator too, stopping at any zero unit.
    if (!narrowAsciiUnits(units, length, scratch.data()) || !endsWithZero)
        bytes = unitsToUtf8(units, length + 1, scratch.data());
    text = CString(std::string_view(scratch.data(), bytes));
}

} // namespace

CFileInputStream::CFileInputStream() : CFileInputStream(fileApi()) {}

CFileInputStream::CFileInputStream(IFileApi& files)
    : api(files), buffer(makeSecretBlock(kFileStreamBufferSize))
{
}

CFileInputStream::~CFileInputStream() { close(); }

bool CFileInputStream::open(const CString& name, FileSharing sharing)
{
    close();
    fileName = name;
    error = 0;
    const std::string path = toNativePath(name);
    const bool readers = sharing == FileSharing::Readers;
    // Without waiting: a named pipe in a wallet's place would hold the open until someone writes into it.
    int opened = readers ? api.open(path, O_RDONLY | O_NONBLOCK | O_NOATIME, 0) : -1;
    // Writers always take the plain open; readers fall back to it when O_NOATIME is refused with
    // EPERM, as it is for a file the caller does not own.
    if (opened < 0 && (!readers || errno == EPERM))
        opened = api.open(path, O_RDONLY | O_NONBLOCK, 0);
    if (opened < 0)
        return false;
    std::uint64_t size = 0;
    // On either failure the handle is closed here, since no stream owns it yet.
    if (!lockOpenedFile(api, opened, path, readers) || !api.size(opened, size)) {
        api.close(opened);
        return false;
    }
    attach(opened, size, true);
    return true;
}

bool CFileInputStream::openView(const CFileInputStream& owner)
{
    close();
    fileName = owner.fileName;
    error = 0;
    // The name is copied even when this fails; a view works only through the owner's own file API.
    if (!owner.isOpen() || &owner.api != &api)
        return false;
    attach(owner.handle, owner.fileSize, false);
    return true;
}

void CFileInputStream::attach(int openHandle, std::uint64_t size, bool owned)
{
    handle = openHandle;
    ownsHandle = owned;
    fileSize = size;
    bufferLength = 0;
    bufferStart = 0;
    bufferIndex = 0;
}

bool CFileInputStream::close()
{
    if (!isOpen())
        return false;
    // A view never closes the shared handle and so always reports success.
    const bool closed = !ownsHandle || api.close(handle);
    handle = -1;
    bufferLength = 0;
    return closed;
}

bool CFileInputStream::getSize(std::uint32_t& size)
{
    // Sizes beyond kMaxFileOffset fail rather than being cut to 32 bits.
    if (!isOpen() || fileSize > kMaxFileOffset)
        return false;
    size = static_cast<std::uint32_t>(fileSize);
    return true;
}

bool CFileInputStream::isReadOnly(bool& readOnly)
{
    return isOpen() && api.isReadOnly(toNativePath(fileName), readOnly);
}

std::uint64_t CFileInputStream::bytesLeft() const
{
    return position() < fileSize ? fileSize - position() : 0;
}

bool CFileInputStream::canRead(std::uint64_t count)
{
    if (isOpen() && count <= bytesLeft())
        return true;
    setError(1);
    return false;
}

bool CFileInputStream::fillBuffer()
{
    // Advancing by the old length keeps the blocks contiguous; a read of zero bytes at end of
    // file, or an error, leaves an empty buffer and returns false.
    bufferStart += bufferLength;
    bufferIndex = 0;
    const ssize_t count = api.readAt(handle, buffer.get(), kFileStreamBufferSize, static_cast<off_t>(bufferStart));
    bufferLength = count > 0 ? static_cast<std::size_t>(count) : 0;
    return count > 0;
}

unsigned char CFileInputStream::ReadByte()
{
    if (!isOpen() || (bufferIndex == bufferLength && !fillBuffer())) {
        setError(1);
        return 0;
    }
    return buffer[bufferIndex++];
}

std::uint32_t CFileInputStream::ReadBytes(unsigned char* out, std::uint32_t n)
{
    std::uint32_t done = 0;
    while (done < n) {
        if (!isOpen() || (bufferIndex == bufferLength && !fillBuffer())) {
            setError(1);
            // Failure returns 0xFFFFFFFF, with part of `out` possibly filled; callers compare the
            // result with n.
            return 0xFFFFFFFFu;
        }
        const std::size_t take = std::min<std::size_t>(n - done, bufferLength - bufferIndex);
        std::memcpy(out + done, buffer.get() + bufferIndex, take);
        bufferIndex += take;
        done += static_cast<std::uint32_t>(take);
    }
    return n;
}

const unsigned char* CFileInputStream::gatherBytes(std::size_t count)
{
    // The straddling buffer only grows and is reused from one call to the next.
    if (straddling.size() < count)
        straddling.resize(count);
    return ReadBytes(straddling.data(), static_cast<std::uint32_t>(count)) == count ? straddling.data() : nullptr;
}

CFileInputStream::CInputStream& CFileInputStream::operator>>(unsigned int& value)
{
    const unsigned char* bytes = nextBytes(4);
    // Little-endian: bytes 01 02 00 00 give 513. The top byte is cast first, since a byte promoted
    // to int and shifted by 24 could overflow a signed int.
    value = bytes ? bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<unsigned int>(bytes[3]) << 24 : 0;
    return *this;
}

CFileInputStream::CInputStream& CFileInputStream::operator>>(bool& value)
{
    value = ReadByte() != 0;
    return *this;
}

CFileInputStream::CInputStream& CFileInputStream::operator>>(CString& value)
{
    unsigned int length = 0;
    *this >> length;
    // An earlier failure leaves `value` as it was.
    if (error != 0)
        return *this;
    if (length == 0) {
        value.Empty();
        return *this;
    }
    // A text holds at most what a CString can count.
    const std::uint64_t unitCount = static_cast<std::uint64_t>(length) + 1;
    // The count and the terminator are checked against the bytes left before any buffer grows, so
    // a damaged length fails without allocating; a length of 3 needs 8 bytes.
    if (length > static_cast<unsigned int>(std::numeric_limits<int>::max()) || !canRead(unitCount * 2)) {
        setError(1);
        return *this;
    }
    if (const unsigned char* units = nextBytes(static_cast<std::size_t>(unitCount * 2)))
        decodeText(units, length, value, decodedText);
    return *this;
}

bool CFileInputStream::readArray(CSizedArray& array)
{
    unsigned int size = 0;
    *this >> size;
    // As with texts, the size read from the file is checked against the bytes left before the
    // array is allocated.
    if (error != 0 || !canRead(size) || !array.init(size))
        return false;
    return size == 0 || ReadBytes(array.getData(), size) == size;
}

void CFileInputStream::Restart()
{
    if (!setCurrentPosition(0))
        setError(1);
}

bool CFileInputStream::setCurrentPosition(std::uint32_t target)
{
    if (!isOpen())
        return false;
    // A target inside the buffered window, its end included, just moves the index, and at the end
    // the next refill reads from exactly there. Any other target drops the buffer so the next
    // refill reads at `target`, even past the end of the file, where reads then fail.
    if (target >= bufferStart && target <= bufferStart + bufferLength) {
        bufferIndex = static_cast<std::size_t>(target - bufferStart);
        return true;
    }
    bufferLength = 0;
    bufferStart = target;
    bufferIndex = 0;
    return true;
}

bool CFileInputStream::getCurrentStreamPosition(std::uint32_t& current)
{
    // Positions past kMaxFileOffset fail, as sizes do.
    if (!isOpen() || position() > kMaxFileOffset)
        return false;
    current = static_cast<std::uint32_t>(position());
    return true;
}
