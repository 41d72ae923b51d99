// Another copy of a wallet merged through the tool: a conflict copy two-way
// (nothing deleted), with a base three-way, a dry run that leaves the file as
// it is, and an edit whose wallet a sync tool replaced while the tool waited.
#include "CliFixture.h"

#include "model/TreeMerge.h"
#include "support/NamedPipe.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <thread>

namespace {

class CliMerge : public CliTest {
protected:
    // Home holds Mail (password "a"), Work is empty; base.wal keeps this
    // state. The conflict copy then added Laptop and Home/Visa, deleted
    // Work and set Mail's password to "b"; the wallet set it to "c".
    void walletAndConflictCopy()
    {
        ok({"create", wallet, "--name", "W", "--classic"});
        ok({"add-category", wallet, "Home"});
        ok({"add-category", wallet, "Work"});
        ok({"add-card", wallet, "Home/Mail", "Password", "password=a"});
        std::filesystem::copy_file(wallet, base);
        std::filesystem::copy_file(wallet, conflict);
        ok({"add-category", conflict, "Laptop"});
        ok({"add-card", conflict, "Home/Visa", "Credit Card"});
        ok({"delete", conflict, "Work", "--yes"});
        ok({"edit-card", conflict, "Home/Mail", "password=b"});
        ok({"edit-card", wallet, "Home/Mail", "password=c"});
    }

    const std::string base = file("base.wal");
    const std::string conflict = file("test.sync-conflict-20261213-101500-ABCDEF.wal");
};

std::string conflictCopy(const std::string& name) { return conflictCopyName(name.c_str(), std::time(nullptr)).str(); }

// The bytes, the modification and the change time of a file.
std::string fileState(const std::string& path)
{
    struct stat status {};
    stat(path.c_str(), &status);
    return readFile(path) + std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec) + "/" +
           std::to_string(status.st_ctim.tv_sec) + "." + std::to_string(status.st_ctim.tv_nsec);
}

TEST_F(CliMerge, AConflictCopyMergesTwoWayAfterADryRunThatWritesNothing)
{
    walletAndConflictCopy();
    const std::string before = fileState(wallet);
    const std::string conflictBefore = fileState(conflict);
    const std::string changes = "added card Home/Visa\nadded category Laptop\nconflict copy card Home/" + conflictCopy("Mail") + "\n";

    EXPECT_EQ(ok({"merge", wallet, conflict, "--dry-run"}).out, changes + "(dry run: " + wallet + " was not changed)\n");
    EXPECT_EQ(fileState(wallet), before);

    EXPECT_EQ(ok({"merge", wallet, conflict}).out, changes);
    EXPECT_EQ(ok({"tree", wallet}).out, "W/\n  Home/\n    Mail  (Password)\n    " + conflictCopy("Mail") +
                                            "  (Password)\n    Visa  (Credit Card)\n  Laptop/\n  Work/\n");
    EXPECT_EQ(ok({"show", wallet, "Home/Mail", "--field", "password"}).out, "c");
    EXPECT_EQ(ok({"show", wallet, "Home/" + conflictCopy("Mail"), "--field", "password"}).out, "b");
    EXPECT_EQ(fileState(conflict), conflictBefore);

    EXPECT_EQ(ok({"merge", wallet, conflict}).out, "Nothing to merge: " + wallet + " holds everything " + conflict + " brings.\n");
}

TEST_F(CliMerge, WithTheBaseADeletionComesIn)
{
    walletAndConflictCopy();
    EXPECT_EQ(ok({"merge", wallet, conflict, "--base", base}).out,
              "deleted category Work\nadded card Home/Visa\nadded category Laptop\nconflict copy card Home/" + conflictCopy("Mail") + "\n");
    EXPECT_EQ(ok({"paths", wallet}).out, "/Home/\n/Home/Mail\n/Home/" + conflictCopy("Mail") + "\n/Home/Visa\n/Laptop/\n");
}

TEST_F(CliMerge, APipeOrAFolderAsTheOtherCopyOrTheBaseIsRefusedAndChangesNothing)
{
    walletAndConflictCopy();
    const NamedPipe pipe(file("other.fifo"));
    ASSERT_TRUE(pipe.made());
    const std::string before = ok({"tree", wallet}).out;
    const std::vector<std::string> runs[] = {
        {"merge", wallet, pipe.path()},
        {"merge", wallet, conflict, "--base", pipe.path()},
        {"merge", wallet, dir.path().string()},
        {"merge", wallet, pipe.path(), "--dry-run"},
    };
    for (const auto& run : runs) {
        const CliResult refused = runCli(run);
        EXPECT_EQ(refused.status, 1) << run[2];
        EXPECT_EQ(refused.err, "Cannot open file!\n") << run[2];
        EXPECT_EQ(refused.out, "");
    }
    EXPECT_EQ(ok({"tree", wallet}).out, before);
}

TEST_F(CliMerge, AnEditWhoseWalletWasReplacedWhileTheToolWaitedMergesInsteadOfAppending)
{
    const std::string pw = passwordFile("pw");
    ok({"create", wallet, "--name", "W", "--classic"});
    ok({"add-category", wallet, "Vault", "--encrypt", "on", "--new-password-file", pw});
    const std::string laptop = file("laptop.wal");
    std::filesystem::copy_file(wallet, laptop);
    ok({"add-category", laptop, "FromLaptop"});

    CliProcess adding({"add-card", wallet, "Vault/Desk", "Password", "--password-stdin"});
    // The tool has opened (and compacted) the wallet and waits for the password.
    ASSERT_TRUE(readingStandardInput(adding.processId()));
    std::filesystem::rename(laptop, wallet);
    adding.write("pw\n");
    const CliResult result = adding.finish();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("It was merged into this one: 1 category added."), std::string::npos) << result.err;
    EXPECT_EQ(ok({"tree", wallet, "--decrypt", "--password-file", pw}).out, "W/\n  FromLaptop/\n  Vault/  [encrypted]\n    Desk  (Password)\n");
}

class CliMergeKilled : public CliOnStrongWallet {};

// The merge writes the merged wallet beside the old one and renames it into
// place: killed at any moment, the tool leaves the old wallet or the merged
// one, and the next merge brings the rest.
TEST_F(CliMergeKilled, AKillAtAnyMomentLeavesTheOldOrTheMergedWallet)
{
    std::string csv = "name,url,username,password\n";
    for (int i = 0; i < 3000; ++i)
        csv += "Login " + std::to_string(i) + ",https://example.org/" + std::to_string(i) + ",user,Secret-" +
               std::to_string(i) + "\n";
    writeFile(file("logins.csv"), csv);
    ok({"create", wallet});
    ok({"import-from", wallet, file("logins.csv"), "--format", "chromium-csv", "--into", "/", "--yes"});
    const std::string laptop = file("laptop.wal"), before = file("before.wal");
    std::filesystem::copy_file(wallet, laptop);
    ok({"add-category", laptop, "FromLaptop"});
    std::filesystem::copy_file(wallet, before);
    const std::string oldTree = ok({"tree", wallet}).out;

    const auto started = std::chrono::steady_clock::now();
    ok({"merge", wallet, laptop});
    const auto whole = std::chrono::steady_clock::now() - started;
    const std::string mergedTree = ok({"tree", wallet}).out;
    ASSERT_NE(mergedTree, oldTree);

    int old = 0, merged = 0;
    for (int tenth = 0; tenth <= 10; ++tenth) {
        std::filesystem::copy_file(before, wallet, std::filesystem::copy_options::overwrite_existing);
        CliProcess merging({"merge", wallet, laptop, "--password-file", pw});
        std::this_thread::sleep_for(whole * tenth / 10);
        kill(merging.processId(), SIGKILL);
        merging.finish();
        const std::string tree = ok({"tree", wallet}).out;
        EXPECT_TRUE(tree == oldTree || tree == mergedTree) << "killed after " << tenth << "/10 of a merge:\n" << tree;
        (tree == oldTree ? old : merged) += 1;
    }
    // The next merge after a kill brings what the killed one did not.
    ok({"merge", wallet, laptop});
    EXPECT_EQ(ok({"tree", wallet}).out, mergedTree);
    RecordProperty("killedLeavingTheOldWallet", old);
    RecordProperty("killedLeavingTheMergedOne", merged);
}

} // namespace
