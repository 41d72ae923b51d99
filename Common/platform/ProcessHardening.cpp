/*
 * Clears the dumpable flag and zeroes the core-file limit; both calls run even when the first
 * fails.
 */
#include "platform/ProcessHardening.h"

#include <sys/prctl.h>
#include <sys/resource.h>

bool hardenProcess()
{
    const rlimit noCore{0, 0};
    const bool noDump = ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    return ::setrlimit(RLIMIT_CORE, &noCore) == 0 && noDump;
}
