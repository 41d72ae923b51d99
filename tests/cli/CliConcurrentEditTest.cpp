// Several editors at once on one wallet: the first holds it from its first
// read to its end, the others are told "Cannot open file!" at once, with the
// program that holds it, and every command that says it succeeded has its
// edit in the file.
#include "CliFixture.h"

#include <gmock/gmock.h>

#include <memory>

#include <sys/file.h>
#include <sys/prctl.h>

namespace {

class CliConcurrentEdit : public CliTest {
protected:
    // Starts `editors` commands at once, each adding a category of its own;
    // the names of those that exited 0.
    std::vector<std::string> addAtOnce(int round, int editors)
    {
        std::vector<std::unique_ptr<CliProcess>> running;
        std::vector<std::string> names;
        for (int i = 0; i < editors; ++i) {
            names.push_back("R" + std::to_string(round) + "E" + std::to_string(i));
            running.push_back(std::make_unique<CliProcess>(std::vector<std::string>{"add-category", wallet, names.back()}));
        }
        std::vector<std::string> added;
        for (int i = 0; i < editors; ++i) {
            const CliResult result = running[i]->finish();
            if (result.status == 0)
                added.push_back(names[i]);
            else
                // The holder may end before its name is read: then only its process is named.
                EXPECT_THAT(
                    result.err,
                    ::testing::AnyOf("Cannot open file!\n",
                                     ::testing::StartsWith("Cannot open file! It is held by keldra-cli (process "),
                                     ::testing::StartsWith("Cannot open file! It is held by process ")))
                    << names[i];
        }
        return added;
    }
};

TEST_F(CliConcurrentEdit, EveryEditThatSucceededIsInTheFile)
{
    ok({"create", wallet, "--name", "W", "--classic"});
    std::vector<std::string> added;
    for (int round = 0; round < 6; ++round) {
        const std::vector<std::string> now = addAtOnce(round, 8);
        added.insert(added.end(), now.begin(), now.end());
    }
    const std::string tree = ok({"tree", wallet}).out;
    for (const std::string& name : added)
        EXPECT_THAT(tree, ::testing::HasSubstr("  " + name + "/\n")) << name << " exited 0 but is not in the file";
    EXPECT_EQ(static_cast<std::size_t>(std::count(tree.begin(), tree.end(), '\n')), added.size() + 1) << tree;
    EXPECT_FALSE(added.empty());
}

} // namespace

// A wallet that another program holds (the window, say) is named with its holder.
TEST_F(CliConcurrentEdit, AHeldWalletIsRefusedWithTheNameOfItsHolder)
{
    for (const bool classic : {true, false}) {
        SCOPED_TRACE(classic ? "classic" : "strong");
        const std::string pw = passwordFile("pw");
        std::vector<std::string> create{"create", wallet, "--name", "W", "--password-file", pw};
        if (classic)
            create.push_back("--classic");
        ok(create);
        int ready[2], done[2];
        ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
        ASSERT_EQ(pipe2(done, O_CLOEXEC), 0);
        const pid_t holder = fork();
        ASSERT_GE(holder, 0);
        if (holder == 0) {
            // The holder: takes the wallet's lock as the window does, says so, and waits.
            prctl(PR_SET_NAME, "keldra", 0, 0, 0);
            close(ready[0]);
            close(done[1]);
            const int handle = open(wallet.c_str(), O_RDWR);
            const char held = handle >= 0 && flock(handle, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
            (void)!write(ready[1], &held, 1);
            char end;
            (void)!read(done[0], &end, 1);
            _exit(0);
        }
        close(ready[1]);
        close(done[0]);
        char held = 'n';
        ASSERT_EQ(read(ready[0], &held, 1), 1);
        ASSERT_EQ(held, 'y');
        const CliResult tree = runCli({"tree", wallet, "--password-file", pw});
        close(done[1]);
        close(ready[0]);
        waitpid(holder, nullptr, 0);
        EXPECT_EQ(tree.status, 1);
        EXPECT_EQ(tree.err, "Cannot open file! It is held by keldra (process " + std::to_string(holder) + ").\n");
        std::filesystem::remove(wallet);
    }
}
