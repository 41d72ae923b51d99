// The lines of the kernel's list of locks: which one names the holder of a file.
#include "platform/FileLockHolder.h"

#include <gtest/gtest.h>

TEST(FileLockHolder, OnlyAHeldLockOfThatFileNamesItsProcess)
{
    const struct {
        const char* line;
        int holder; // 0: none
    } cases[] = {
        {"1: FLOCK  ADVISORY  WRITE 2345 08:02:1234567 0 EOF", 2345},
        {"3: POSIX  ADVISORY  READ 77 08:02:1234567 0 EOF", 77},
        // A process that waits for the lock does not hold it.
        {"1: -> FLOCK  ADVISORY  WRITE 2346 08:02:1234567 0 EOF", 0},
        // Another file, on another device, or an open file description's lock without a process.
        {"2: FLOCK  ADVISORY  WRITE 2345 08:02:1234568 0 EOF", 0},
        {"2: FLOCK  ADVISORY  WRITE 2345 08:03:1234567 0 EOF", 0},
        {"4: OFDLCK ADVISORY  WRITE -1 08:02:1234567 0 EOF", 0},
        {"", 0},
        {"5: FLOCK  ADVISORY", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(lockLineHolder(c.line, 8, 2, 1234567).value_or(0), c.holder);
    }
    EXPECT_EQ(lockLineHolder("1: FLOCK  ADVISORY  WRITE 9 fe:00:10954089 0 EOF", 0xfe, 0, 10954089).value_or(0), 9);
    EXPECT_EQ(describeHolder({1234, "keldra"}), "keldra (process 1234)");
    EXPECT_EQ(describeHolder({1234, ""}), "process 1234");
}
