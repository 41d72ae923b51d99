/*
 * Classifies the held file by its name first, so a replaced file is Replaced whatever its size,
 * and a failed size query counts as Changed.
 */
#include "model/FileOnDisk.h"

#include "platform/FileApi.h"

FileOnDisk fileOnDisk(IFileApi& api, int handle, const std::string& path, std::uint64_t expectedSize)
{
    if (!api.namesFile(handle, path))
        return FileOnDisk::Replaced;
    std::uint64_t size = 0;
    return api.size(handle, size) && size == expectedSize ? FileOnDisk::Held : FileOnDisk::Changed;
}
