/*
 * Keeps one growing byte buffer and one write position; every handle refers to it, open rewinds
 * the position, and writes extend the buffer.
 */
#include "model/MemoryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

int CMemoryFile::open(const std::string&, int, mode_t)
{
    position = 0;
    return kHandle;
}

ssize_t CMemoryFile::readAt(int, void* buffer, std::size_t size, off_t offset)
{
    // Reading at or past the end returns 0, the end-of-file result that the readers' loops stop
    // on; a partial tail returns fewer bytes.
    if (offset < 0 || static_cast<std::size_t>(offset) >= bytes.size())
        return 0;
    const std::size_t count = std::min(size, bytes.size() - static_cast<std::size_t>(offset));
    std::memcpy(buffer, bytes.data() + offset, count);
    return static_cast<ssize_t>(count);
}

ssize_t CMemoryFile::write(int, const void* buffer, std::size_t size)
{
    // Writing past the end grows the buffer first, so a seek beyond the end followed by a write
    // still works.
    if (position + size > bytes.size())
        bytes.resize(position + size);
    std::memcpy(bytes.data() + position, buffer, size);
    position += size;
    return static_cast<ssize_t>(size);
}

off_t CMemoryFile::seek(int, off_t offset, int whence)
{
    // Any whence other than SEEK_SET or SEEK_CUR is measured from the end.
    const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<off_t>(position) : static_cast<off_t>(bytes.size());
    if (base + offset < 0) {
        errno = EINVAL;
        return -1;
    }
    position = static_cast<std::size_t>(base + offset);
    return base + offset;
}

bool CMemoryFile::truncate(int, off_t size)
{
    if (size < 0)
        return false;
    bytes.resize(static_cast<std::size_t>(size), 0);
    return true;
}

bool CMemoryFile::size(int, std::uint64_t& size)
{
    size = bytes.size();
    return true;
}

bool CMemoryFile::isReadOnly(const std::string&, bool& readOnly)
{
    readOnly = false;
    return true;
}
