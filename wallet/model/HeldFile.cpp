/*
 * Opens the wallet once, gives that descriptor back rewound to offset 0 on every later open, and
 * ignores closes of it until destruction.
 */
#include "model/HeldFile.h"

#include <cerrno>
#include <fcntl.h>

CHeldFile::~CHeldFile()
{
    if (held >= 0)
        files().close(held);
}

int CHeldFile::open(const std::string& path, int flags, mode_t mode)
{
    if (held >= 0)
        return files().seek(held, 0, SEEK_SET) == 0 ? held : -1;
    held = files().open(path, (flags & ~O_ACCMODE) | O_RDWR, mode);
    if (held < 0 && (errno == EACCES || errno == EROFS))
        held = files().open(path, flags, mode);
    return held;
}

bool CHeldFile::close(int handle) { return handle == held || files().close(handle); }
