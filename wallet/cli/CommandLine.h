// The tool's command line: a command, its arguments and the options, which
// may stand anywhere after the command ("--" ends them).
#pragma once

#include "model/WalletStorage.h"

#include "PasswordInput.h"
#include "platform/CodePage.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Each option of the tool.
enum class CliOption {
    PasswordFile,
    PasswordStdin,
    NewPasswordFile,
    NewPasswordStdin,
    CodePage,
    Yes,
    No,
    Name,
    Decrypt,
    NoDecrypt,
    Output,
    Into,
    Hidden,
    Case,
    DefaultKind,
    Icon,
    Encrypt,
    Notes,
    Help,
    Field,
    Seconds,
    Format,
    Length,
    Words,
    Digits,
    Lower,
    Upper,
    Symbols,
    NoLookalikes,
    Strong,
    Classic,
    To,
    At,
    Breached,
    Days,
    Base,
    DryRun,
    // How many there are (no option).
    Count
};

// A set of options, as many as the enumeration holds.
class CliOptions {
public:
    CliOptions() = default;
    CliOptions(CliOption option) { bits.set(static_cast<std::size_t>(option)); }

    bool has(CliOption option) const { return bits.test(static_cast<std::size_t>(option)); }
    bool any() const { return bits.any(); }
    CliOptions& operator|=(CliOptions other)
    {
        bits |= other.bits;
        return *this;
    }
    friend CliOptions operator&(CliOptions a, CliOptions b) { return CliOptions(a.bits & b.bits); }
    friend CliOptions operator|(CliOptions a, CliOptions b) { return CliOptions(a.bits | b.bits); }
    // The options of this set that `other` does not hold.
    CliOptions without(CliOptions other) const { return CliOptions(bits & ~other.bits); }

private:
    using Bits = std::bitset<static_cast<std::size_t>(CliOption::Count)>;
    explicit CliOptions(Bits bits) : bits(bits) {}
    Bits bits;
};
inline CliOptions operator|(CliOption a, CliOption b) { return CliOptions(a) | b; }

// What every command accepts.
inline const CliOptions kCommonOptions = CliOption::PasswordFile | CliOption::PasswordStdin | CliOption::CodePage | CliOption::Yes |
                                         CliOption::No | CliOption::Help;

struct CommandLine {
    std::string command;
    std::vector<std::string> arguments;
    CliOptions given;

    PasswordSources passwords;
    std::optional<CodePage> codePage;
    std::string name;
    std::string output;
    std::string into;
    std::string defaultKind;
    std::string icon;
    bool encrypt = false;
    std::string notes;
    std::string field;
    int seconds = 30;
    std::string format;
    int length = 20;
    int words = 0;
    // The format of a new wallet (--classic; strong by default), or --to strong|classic.
    WalletFormat walletFormat = WalletFormat::Strong;
    // --at: seconds since 1970; -1 for now.
    std::int64_t at = -1;
    std::string breachedList;
    int days = 60;
    std::string base;

    bool has(CliOption option) const { return given.has(option); }
};

// The command line split into its parts; nothing, with `error`, when an
// option is unknown, lacks its value or is given twice.
std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv, std::string& error);

// The options of a set, for the help text.
std::string optionUsage(CliOptions options);
