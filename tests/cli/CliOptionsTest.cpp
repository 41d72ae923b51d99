// The options the built tool's help text lists, taken back through the
// command line's parser.
#include "CliRun.h"
#include "CommandLine.h"
#include "Commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

namespace {

// A value the option takes for its placeholder: the first of a choice, a
// number (a count or a time), or any text.
std::string valueFor(const std::string& placeholder)
{
    if (placeholder.empty())
        return "";
    if (const std::size_t bar = placeholder.find('|'); bar != std::string::npos)
        return placeholder.substr(0, bar);
    return placeholder == "N" || placeholder == "UNIX_TIME" ? "3" : "x";
}

struct ListedOption {
    std::string name;
    std::string placeholder;
    // The command whose usage line lists it; empty for the options explained after the commands.
    std::string command;
};

// Every option of the help text: "[--name VALUE]" on a command's usage line,
// "--name VALUE" at the start of a line of the options for every command.
std::vector<ListedOption> listedOptions(const std::string& help)
{
    static const std::regex usage(R"(\[(--?[a-z-]+)(?: ([^\]]+))?\])");
    static const std::regex common(R"((?:^  |, )(--[a-z-]+)(?: ([A-Z0-9a-z|-]+))?)");
    std::vector<ListedOption> listed;
    std::istringstream lines(help);
    bool commonPart = false;
    for (std::string line; std::getline(lines, line);) {
        commonPart = commonPart || line.rfind("Options for every command:", 0) == 0;
        if (!commonPart && line.rfind("  ", 0) == 0 && line[2] != ' ') {
            const std::string command = line.substr(2, line.find(' ', 2) - 2);
            for (std::sregex_iterator m(line.begin(), line.end(), usage), end; m != end; ++m)
                listed.push_back({(*m)[1], (*m)[2], command});
        } else if (commonPart) {
            for (std::sregex_iterator m(line.begin(), line.end(), common), end; m != end; ++m)
                listed.push_back({(*m)[1], (*m)[2], ""});
        }
    }
    return listed;
}

TEST(CliOptionsTest, EveryOptionOfTheHelpParsesAndBelongsToItsCommand)
{
    const CliResult help = runCli({"--help"});
    ASSERT_EQ(help.status, 0) << help.err;
    const std::vector<ListedOption> listed = listedOptions(help.out);
    std::set<int> seen;
    for (const ListedOption& option : listed) {
        const std::string command = option.command.empty() ? "tree" : option.command;
        std::vector<const char*> argv = {"keldra-cli", command.c_str(), option.name.c_str()};
        const std::string value = valueFor(option.placeholder);
        if (!option.placeholder.empty())
            argv.push_back(value.c_str());
        std::string error;
        const auto line = parseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
        ASSERT_TRUE(line) << option.name << " " << value << ": " << error;
        int given = -1;
        for (int i = 0; i < static_cast<int>(CliOption::Count); ++i) {
            if (line->has(static_cast<CliOption>(i))) {
                EXPECT_EQ(given, -1) << option.name << " sets two options";
                given = i;
            }
        }
        ASSERT_NE(given, -1) << option.name;
        seen.insert(given);
        const auto accepts = [&](const CommandSpec& c) { return (c.options | kCommonOptions).has(static_cast<CliOption>(given)); };
        if (option.command.empty()) {
            EXPECT_TRUE(std::ranges::any_of(commandTable(), accepts)) << option.name << " belongs to no command";
            continue;
        }
        const auto listing = std::ranges::find_if(commandTable(), [&](const CommandSpec& c) { return option.command == c.name; });
        ASSERT_NE(listing, commandTable().end()) << option.command;
        EXPECT_TRUE(accepts(*listing)) << option.name << " of " << option.command;
    }
    // And the help leaves none out.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(CliOption::Count));
}

} // namespace
