/*
 * Turns argv into a CommandLine by matching each word that starts with a dash against one table of
 * option rows, whose handlers check the value and store it in its field. Words without a dash fill
 * the command first and then its arguments in order, and options may sit between them. Each
 * accepted option is recorded in `given`. That record refuses a repeat and lets a final pass
 * refuse pairs that exclude each other. The same table, in its order, also yields the option list
 * of the help text through optionUsage.
 */
#include "CommandLine.h"

#include "passwords/PasswordGenerator.h"
#include "platform/CodePage.h"

#include <charconv>
#include <cstring>

namespace {

// One row of the option table: the spelling matched on the command line, the flag recorded in
// `given`, and the handler that takes the value.
struct OptionSpec {
    const char* name;
    CliOption option;
    // The value's name in the help text; null for a switch.
    const char* value;
    // Stores the value into its field of the CommandLine and says whether it was acceptable; a
    // switch's handler gets an empty string. A false return makes the whole parse fail, so a field
    // it has already half set is never seen.
    bool (*take)(CommandLine&, const std::string&);
};

// Any text is accepted, the empty one included: "--name=" stores an empty name.
bool takeText(std::string& field, const std::string& value)
{
    field = value;
    return true;
}

// A whole number from `minimum` to `maximum`.
template <class Number> bool takeNumber(Number& field, const std::string& value, Number minimum, Number maximum)
{
    Number number = 0;
    // from_chars reads base 10 only, with no '+' sign, no spaces and no 0x prefix; a number too
    // large for Number fails with result_out_of_range.
    const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole text must be read: "30s" stops at 's' and is refused, and so is "0" for a count
    // whose minimum is 1. On refusal the field keeps its default.
    if (failure != std::errc() || end != value.data() + value.size() || number < minimum || number > maximum)
        return false;
    field = number;
    return true;
}

// A whole number from 1 to `maximum`.
bool takeCount(int& field, const std::string& value, int maximum) { return takeNumber(field, value, 1, maximum); }

// The order here is the order of the help text. Switches such as --yes or --digits have no field
// and are known only through `given`. --at allows 0 to 2^40 seconds and --days 0 to 36500.
const OptionSpec kOptions[] = {
    {"--password-file", CliOption::PasswordFile, "FILE", [](CommandLine& c, const std::string& v) { return takeText(c.passwords.passwordFile, v); }},
    {"--password-stdin", CliOption::PasswordStdin, nullptr, [](CommandLine& c, const std::string&) { return c.passwords.passwordStdin = true; }},
    {"--new-password-file", CliOption::NewPasswordFile, "FILE", [](CommandLine& c, const std::string& v) { return takeText(c.passwords.newPasswordFile, v); }},
    {"--new-password-stdin", CliOption::NewPasswordStdin, nullptr, [](CommandLine& c, const std::string&) { return c.passwords.newPasswordStdin = true; }},
    {"--codepage", CliOption::CodePage, "1252|utf-8", [](CommandLine& c, const std::string& v) { return (c.codePage = parseCodePageName(v)).has_value(); }},
    {"--yes", CliOption::Yes, nullptr, [](CommandLine&, const std::string&) { return true; }},
    {"--no", CliOption::No, nullptr, [](CommandLine&, const std::string&) { return true; }},
    {"--name", CliOption::Name, "NAME", [](CommandLine& c, const std::string& v) { return takeText(c.name, v); }},
    {"--decrypt", CliOption::Decrypt, nullptr, [](CommandLine&, const std::string&) { return true; }},
    {"--no-decrypt", CliOption::NoDecrypt, nullptr, [](CommandLine&, const std::string&) { return true; }},
    {"-o", CliOption::Output, "OUT", [](CommandLine& c, const std::string& v) { return takeText(c.output, v); }},
    {"--into", CliOption::Into, "PATH", [](CommandLine& c, const std::string& v) { return takeText(c.into, v); }},
    {"--hidden", CliOption::Hidden, nullptr, [](CommandLine&, const std::string&) { return true; }},
    {"--case", CliOption::Case, nullptr, [](CommandLine&, const std::string&) { return true; }},
    {"--default-kind", CliOption::DefaultKind, "KIND", [](CommandLine& c, const std::string& v) { return takeText(c.defaultKind, v); }},
    {"--icon", CliOption::Icon, "ICON", [](CommandLine& c, const std::string& v) { return takeText(c.icon, v); }},
    {"--encrypt", CliOption::Encrypt, "on|off", [](CommandLine& c, const std::string& v) {
         // Any text stores a value, but only "on" and "off" are accepted; "maybe" leaves encrypt
         // false and the parse then fails, so that false is never used.
         c.encrypt = v == "on";
         return v == "on" || v == "off";
     }},
    {"--notes", CliOption::Notes, "TEXT", [](CommandLine& c, const std::string& v) { return takeText(c.notes, v); }},
    {"--help", CliOption::Help, nullptr, [](CommandLine&, const std::string&) { return true; }},
    {"--field", CliOption::Field, "NAME", [](CommandLine& c, const std::string& v) { return takeText(c.field, v); }},
    {"--seconds", CliOption::Seconds, "N", [](CommandLine& c, const std::string& v) { return takeCount(c.seconds, v, 86400); }},
    {"--format", CliOption::Format, "F", [](CommandLine& c, const std::string& v) { return takeText(c.format, v); }},
    {"--length", CliOption::Length, "N", [](CommandLine& c, const std::string& v) { return takeCount(c.length, v, kMaxPasswordLength); }},
    {"--digits", CliOption::Digits, nullptr, [](CommandLine&, const std::string&) { return true; }},
    {"--lower", CliOption::Lower, nullptr, [](CommandLine&, const std::string&) { return true; }},
    {"--upper", CliOption::Upper, nullptr, [](CommandLine&, const std::string&) { return true; }},
    {"--symbols", CliOption::Symbols, nullptr, [](CommandLine&, const std::string&) { return true; }},
    {"--no-lookalikes", CliOption::NoLookalikes, nullptr, [](CommandLine&, const std::string&) { return true; }},
    {"--words", CliOption::Words, "N", [](CommandLine& c, const std::string& v) { return takeCount(c.words, v, kMaxPassphraseWords); }},
    {"--strong", CliOption::Strong, nullptr, [](CommandLine& c, const std::string&) {
         // --strong, --classic and --to all write this one field. Only the --strong/--classic pair
         // is refused below, so with --to the last one parsed wins.
         c.walletFormat = WalletFormat::Strong;
         return true;
     }},
    {"--classic", CliOption::Classic, nullptr, [](CommandLine& c, const std::string&) {
         c.walletFormat = WalletFormat::Classic;
         return true;
     }},
    {"--to", CliOption::To, "strong|classic", [](CommandLine& c, const std::string& v) {
         // "classic" and every other text set Classic, but the return refuses anything other than
         // the two names.
         c.walletFormat = v == "strong" ? WalletFormat::Strong : WalletFormat::Classic;
         return v == "strong" || v == "classic";
     }},
    {"--at", CliOption::At, "UNIX_TIME", [](CommandLine& c, const std::string& v) { return takeNumber<std::int64_t>(c.at, v, 0, 1ll << 40); }},
    {"--breached", CliOption::Breached, "FILE", [](CommandLine& c, const std::string& v) { return takeText(c.breachedList, v); }},
    {"--days", CliOption::Days, "N", [](CommandLine& c, const std::string& v) { return takeNumber(c.days, v, 0, 36500); }},
    {"--base", CliOption::Base, "BASE", [](CommandLine& c, const std::string& v) { return takeText(c.base, v); }},
    {"--dry-run", CliOption::DryRun, nullptr, [](CommandLine&, const std::string&) { return true; }},
};

// A linear search by exact spelling. --output is a second name for -o and -h for --help, so both
// spellings find the same row and count as one option for the twice check. Null for an unknown
// word.
const OptionSpec* findOption(const std::string& name)
{
    for (const OptionSpec& option : kOptions) {
        if (name == option.name || (name == "--output" && option.option == CliOption::Output) || (name == "-h" && option.option == CliOption::Help))
            return &option;
    }
    return nullptr;
}

} // namespace

std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv, std::string& error)
{
    CommandLine line;
    // Once the first "--" has set this, every later word is positional, even another "--" or one
    // that starts with '-'.
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        std::string value;
        bool inlineValue = false;
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
            continue;
        }
        // A lone "-", as used for standard input, and any word without a leading '-' are
        // positional. An option placed before the command does not change which word becomes the
        // command.
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            if (line.command.empty())
                line.command = word;
            else
                line.arguments.push_back(word);
            continue;
        }
        // Only a long option splits, at its first '=': "--name=a=b" gives "--name" and "a=b".
        // "-o=x" is not split and is reported as unknown.
        if (const std::size_t equals = word.find('='); word.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = word.substr(equals + 1);
            word.erase(equals);
            inlineValue = true;
        }
        const OptionSpec* option = findOption(word);
        if (!option) {
            error = "Unknown option " + word + ".";
            return std::nullopt;
        }
        // Checked before the handler runs, so a repeat is refused even when its value is fine; "-o
        // a --output b" counts as twice.
        if (line.has(option->option)) {
            error = "The option " + word + " is given twice.";
            return std::nullopt;
        }
        // A value option without '=' takes the next word whatever it looks like: "--name --yes"
        // names it "--yes".
        if (option->value && !inlineValue) {
            if (i + 1 == argc) {
                error = "The option " + word + " needs " + option->value + ".";
                return std::nullopt;
            }
            value = argv[++i];
        } else if (!option->value && inlineValue) {
            error = "The option " + word + " takes no value.";
            return std::nullopt;
        }
        // Only rows with a value name can return false, so the message never appends a null value
        // name.
        if (!option->take(line, value)) {
            error = "The option " + word + " takes " + option->value + ", not \"" + value + "\".";
            return std::nullopt;
        }
        line.given |= option->option;
    }
    const auto both = [&](CliOption a, CliOption b) { return line.has(a) && line.has(b); };
    // Checked only after the whole line has been read, since either option of a pair may come
    // first; "--yes" anywhere with "--no" fails here.
    if (both(CliOption::Yes, CliOption::No) || both(CliOption::Decrypt, CliOption::NoDecrypt) || both(CliOption::PasswordFile, CliOption::PasswordStdin) ||
        both(CliOption::NewPasswordFile, CliOption::NewPasswordStdin) || both(CliOption::Strong, CliOption::Classic)) {
        error = "Two options that exclude each other are given.";
        return std::nullopt;
    }
    return line;
}

// Lists each option of `options` that is not common, in table order, as " [NAME VALUE]" or "
// [NAME]". For example, Seconds | At gives " [--seconds N] [--at UNIX_TIME]". Aliases never
// appear, and an empty set gives an empty string.
std::string optionUsage(CliOptions options)
{
    std::string usage;
    for (const OptionSpec& option : kOptions) {
        if (options.has(option.option) && !kCommonOptions.has(option.option))
            usage += std::string(" [") + option.name + (option.value ? std::string(" ") + option.value : "") + "]";
    }
    return usage;
}
