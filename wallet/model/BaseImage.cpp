/*
 * A read-only view that clips reads to the length loaded and lays each noted slot's old value over
 * the bytes read; writes and seeks fail.
 */
#include "model/BaseImage.h"

#include <algorithm>
#include <cerrno>

ssize_t CBaseImage::readAt(int handle, void* buffer, std::size_t size, off_t offset)
{
    // An offset at or past the length reads nothing, as at the end of a file.
    if (offset < 0 || static_cast<std::uint64_t>(offset) >= length)
        return 0;
    const auto start = static_cast<std::uint64_t>(offset);
    const ssize_t count = files.readAt(handle, buffer, static_cast<std::size_t>(std::min<std::uint64_t>(size, length - start)), offset);
    if (count <= 0)
        return count;
    const std::uint64_t end = start + static_cast<std::uint64_t>(count);
    auto* bytes = static_cast<unsigned char*>(buffer);
    // The slots that may overlap the bytes read (a slot is 4 bytes long).
    for (auto slot = slots.lower_bound(static_cast<std::uint32_t>(start > 3 ? start - 3 : 0)); slot != slots.end() && slot->first < end; ++slot)
        for (std::uint64_t i = 0; i < 4; ++i) {
            // Byte i of a slot is its value shifted right by 8 * i, so slot 100 holding
            // 0x11223344, read from 102, gives 0x22 and 0x11 there; starting three bytes back
            // catches such a slot.
            const std::uint64_t at = slot->first + i;
            if (at >= start && at < end)
                bytes[at - start] = static_cast<unsigned char>(slot->second >> (8 * i));
        }
    return count;
}

ssize_t CBaseImage::write(int, const void*, std::size_t)
{
    errno = EBADF;
    return -1;
}

off_t CBaseImage::seek(int, off_t, int)
{
    errno = ESPIPE;
    return -1;
}
