// A process that holds secrets writes no core file and cannot be read or
// attached to by other processes of the user.
#include "cli/CliFixture.h"

#include "platform/ProcessHardening.h"

#include <gtest/gtest.h>

#include <regex>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

TEST(ProcessHardening, LeavesTheProcessNotDumpableAndWithoutCoreFiles)
{
    // In a child, so that the test runner keeps its own settings.
    const pid_t child = fork();
    if (child == 0) {
        rlimit core{};
        const bool hardened = hardenProcess();
        const bool ok = hardened && prctl(PR_GET_DUMPABLE) == 0 && getrlimit(RLIMIT_CORE, &core) == 0 && core.rlim_cur == 0 &&
                        core.rlim_max == 0;
        _exit(ok ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

class ToolProcess : public CliOnStrongWallet {};

TEST_F(ToolProcess, TheToolWritesNoCoreFile)
{
    ok({"create", wallet});
    // The tool waits for the new password on standard input meanwhile.
    CliProcess running({"passwd", wallet, "--password-file", pw, "--new-password-stdin"});
    const std::regex noCore("Max core file size +0 +0 ");
    std::string limits;
    for (int i = 0; i < 500 && !std::regex_search(limits, noCore); ++i) {
        usleep(10000);
        limits = readFile("/proc/" + std::to_string(running.processId()) + "/limits");
    }
    running.finish();
    EXPECT_TRUE(std::regex_search(limits, noCore)) << limits;
}

} // namespace
