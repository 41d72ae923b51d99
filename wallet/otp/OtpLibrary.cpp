/*
 * Initialises liboath exactly once per process, even with concurrent first callers.
 */
#include "OtpLibrary.h"

#include <liboath/oath.h>

#include <mutex>

void startOtpLibrary()
{
    static std::once_flag started;
    std::call_once(started, [] { oath_init(); });
}
