// Whether the file a wallet holds open is still the one its name leads to,
// as the wallet left it. A sync tool replaces a file by renaming another
// over its name; another program may write into it. In both cases whatever
// the wallet appended to the file it holds would be lost or would spoil
// someone else's bytes.
#pragma once

#include <cstdint>
#include <string>

class IFileApi;

enum class FileOnDisk {
    Held,     // the name leads to the held file, of the size the wallet left
    Changed,  // the name leads to the held file, but its size is another's
    Replaced, // the name leads to another file, or to none
};

// The state of the file open as `handle` against `path` (native), where the
// wallet's own writes left it `expectedSize` bytes long.
FileOnDisk fileOnDisk(IFileApi& api, int handle, const std::string& path, std::uint64_t expectedSize);
