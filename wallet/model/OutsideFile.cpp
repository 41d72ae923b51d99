/*
 * Opens the path read-only without blocking, checks with fstat on that open descriptor that it is
 * a regular file, then closes it. A path that cannot be opened counts as not regular.
 */
#include "model/OutsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool isRegularFile(const std::string& nativePath)
{
    const int opened = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened < 0)
        return false;
    struct stat status {};
    const bool regular = ::fstat(opened, &status) == 0 && S_ISREG(status.st_mode);
    ::close(opened);
    return regular;
}
