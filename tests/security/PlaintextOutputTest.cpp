// Where the decrypted text of a wallet may go: only to the output the person
// named, never to a file of the program's choosing, and a file it replaces
// gives up its old mode.
#include "cli/CliFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class PlaintextOutput : public CliOnStrongWallet {
protected:
    PlaintextOutput() : previousUmask(umask(022)), tmp(file("tmp")), tmpDir("TMPDIR", tmp) { fs::create_directory(tmp); }
    ~PlaintextOutput() override { umask(previousUmask); }

    // A wallet whose export is larger than a pipe holds.
    void makeLargeWallet()
    {
        std::string csv = "name,url,username,password\n";
        for (int i = 0; i < 1500; ++i)
            csv += "Login " + std::to_string(i) + ",https://example.org/" + std::to_string(i) + ",user" + std::to_string(i) +
                   ",Secret-" + std::to_string(i * 7919) + "\n";
        writeFile(file("logins.csv"), csv);
        ok({"create", wallet});
        ok({"import-from", wallet, file("logins.csv"), "--format", "chromium-csv", "--into", "/", "--yes"});
    }

    mode_t previousUmask;
    const std::string tmp;
    EnvScope tmpDir;
};

TEST_F(PlaintextOutput, AnExportIntoAPipeClosedEarlyLeavesNoFileBehind)
{
    makeLargeWallet();
    const std::string unlock = " --password-file '" + pw + "'";
    const std::string script = "'" KELDRA_CLI "' export '" + wallet + "'" + unlock + " | head -c 1 > '" + file("first") + "'";
    EXPECT_EQ(std::system(("sh -c \"" + script + "\"").c_str()) >> 8, 0);
    EXPECT_EQ(readFile(file("first")), "W");
    EXPECT_TRUE(fs::is_empty(tmp)) << "the temporary folder holds " << fs::directory_iterator(tmp)->path();
    for (const auto& format : {"keepassxc-csv", "bitwarden-json"}) {
        const std::string formatted = "'" KELDRA_CLI "' export '" + wallet + "' --format " + format + unlock + " | head -c 1 > /dev/null";
        std::system(("sh -c \"" + formatted + "\"").c_str());
        EXPECT_TRUE(fs::is_empty(tmp)) << format;
    }
}

TEST_F(PlaintextOutput, EveryWrittenSecretReplacesTheOldFileWithAPrivateOne)
{
    ok({"create", wallet});
    ok({"add-card", wallet, "Bank", "Bank Account", "pin=4321"});
    const struct {
        const char* name;
        std::vector<std::string> args;
    } outputs[] = {
        {"text export", {"export", wallet, "-o"}},
        {"KeePassXC CSV", {"export", wallet, "--format", "keepassxc-csv", "-o"}},
        {"Bitwarden JSON", {"export", wallet, "--format", "bitwarden-json", "-o"}},
        {"dump", {"dump", wallet, "-o"}},
    };
    const auto entries = [&] { return std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()); };
    const auto before = entries();
    for (const auto& output : outputs) {
        const std::string target = file("shared.out");
        writeFile(target, "old contents, readable by all");
        ASSERT_EQ(chmod(target.c_str(), 0644), 0);
        std::vector<std::string> args = output.args;
        args.push_back(target);
        ok(args);
        struct stat st {};
        ASSERT_EQ(stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << output.name;
        EXPECT_THAT(readFile(target), ::testing::Not(::testing::HasSubstr("old contents"))) << output.name;
        EXPECT_EQ(entries(), before + 1) << output.name << ": nothing left beside";
    }
}

// A file held by a running wallet is never replaced by an export. The
// wallets are classic ones: a viewer of a strong one holds it through its
// key derivation, long enough to keep the editor starting beside it out.
TEST_F(PlaintextOutput, AnExportNeverReplacesAWalletInUse)
{
    ok({"create", wallet, "--classic"});
    ok({"add-card", wallet, "Bank", "Bank Account", "pin=4321"});
    const std::string other = file("other.wal");
    ok({"create", other, "--classic"});
    // The tool holds the wallet while it waits for the new password on
    // standard input. Probing the lock with a viewer instead could take the
    // lock at the very moment the tool asks for it, and turn the tool away.
    CliProcess holder({"passwd", wallet, "--new-password-stdin"});
    ASSERT_TRUE(readingStandardInput(holder.processId()));
    const CliResult refused = runCli({"export", other, "-o", wallet});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "Cannot create file!\n");
    holder.finish();
    EXPECT_THAT(ok({"tree", wallet}).out, ::testing::HasSubstr("Bank"));
}

} // namespace
