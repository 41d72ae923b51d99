// Several editors at once on one wallet: the first holds it from its first
// read to its end, the others are told "Cannot open file!" at once, and
// every command that says it succeeded has its edit in the file.
#include "CliFixture.h"

#include <gmock/gmock.h>

#include <memory>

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
                EXPECT_EQ(result.err, "Cannot open file!\n") << names[i];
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
