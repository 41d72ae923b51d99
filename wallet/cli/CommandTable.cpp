/*
 * Lists every command as one CommandSpec row. Each row holds the name, the argument words shown in
 * the help text, the options it accepts besides the common ones, the range of positional arguments
 * after the command word, the handler and a one-line summary. The rows sit in a static array, so
 * the span that commandTable returns stays valid for the whole run. Three shared option groups
 * keep the rows that repeat them alike.
 */
#include "Commands.h"

namespace {

// Both halves of a choice that parseCommandLine refuses together; export accepts either one.
const CliOptions kDecryptChoice = CliOption::Decrypt | CliOption::NoDecrypt;
// The settings shared by add-category and edit-category; edit-category adds --name to them.
const CliOptions kCategorySettings = CliOption::DefaultKind | CliOption::Icon | CliOption::Encrypt | CliOption::Notes;
// Either source of the new password, which parseCommandLine refuses together. Many rows carry the
// pair, but edit-card, delete, compact and merge do not.
const CliOptions kNewPassword = CliOption::NewPasswordFile | CliOption::NewPasswordStdin;

// The argument counts leave out the command word: clip's 3 to 3 are FILE PATH FIELD, the third
// being the arguments[2] that runClip reads. Minimum 3 with maximum -1 lets add-card take any
// number of NAME=VALUE words after KIND, or none, while edit-card needs at least one. An empty set
// {} means only the common options apply. kinds and generate take no FILE at all. generate accepts
// --words together with the password rules, and no pair of them is refused.
const CommandSpec kCommands[] = {
    {"create", "FILE", CliOption::Name | CliOption::Strong | CliOption::Classic | kNewPassword, 1, 1, runCreate,
     "a new wallet in the strong format, the whole file encrypted (asks for its password); its name defaults to the file's "
     "base name; --classic: the format the Windows program reads, without a password"},
    {"tree", "FILE", CliOption::Decrypt, 1, 1, runTree, "the categories and cards; sealed categories show as locked with their card count"},
    {"show", "FILE PATH", CliOption::Field, 2, 2, runShow,
     "one card's fields with the labels of the text export (or a category's settings); --field: one value by its dump name"},
    {"dump", "FILE", CliOption::Decrypt | CliOption::Output, 1, 1, runDump, "the whole wallet as JSON (format in docs/cli.md)"},
    {"import", "FILE JSON", CliOption::Into | kNewPassword, 2, 2, runImport, "adds the nodes of a JSON file (\"-\": standard input) below a category"},
    {"import-from", "FILE SOURCE", CliOption::Format | CliOption::Into | CliOption::Strong | CliOption::Classic | kNewPassword, 2, 2, runImportFrom,
     "adds the logins, cards, identities and notes of another manager's export (keepass-xml, keepassxc-csv, bitwarden-json, "
     "chromium-csv, firefox-csv; detected when --format is not given), in a new category unless --into; a classic wallet is "
     "offered the strong format first (--strong converts it, --classic keeps it), and entries too large for its sealed cards "
     "go into a category that is not encrypted when the person agrees"},
    {"export", "FILE", kDecryptChoice | CliOption::Output | CliOption::Format, 1, 1, runExport,
     "the text export, to OUT or standard output; with --format keepassxc-csv|bitwarden-json another manager's file (not encrypted)"},
    {"search", "FILE TEXT", CliOption::Hidden | CliOption::Case | CliOption::Decrypt, 2, 2, runSearch, "cards holding TEXT, one per line: category path TAB card name"},
    {"clip", "FILE PATH FIELD", CliOption::Seconds | CliOption::At, 3, 3, runClip,
     "puts one value of a card (FIELD \"totp\": its one-time code) on the desktop clipboard (marked secret on X11) and clears it after N "
     "seconds (default 30)"},
    {"totp", "FILE PATH", CliOption::At, 2, 2, runTotp,
     "the card's one-time code (from the otpauth:// line of its notes), now or at UNIX_TIME; clip FILE PATH totp copies it"},
    {"analyze", "FILE", CliOption::Breached | CliOption::Days | CliOption::NoDecrypt, 1, 1, runAnalyze,
     "weak, reused and breached passwords and dates expired or expiring within N days (default 60), one a line: "
     "KIND TAB card path TAB detail; exit status 1 when there are findings; sealed categories after the password unless --no-decrypt"},
    {"paths", "FILE", {}, 1, 1, runPaths, "the path of every category (ending in \"/\") and card, one per line"},
    {"kinds", "", {}, 0, 0, runKinds, "the display names of the card kinds"},
    {"generate", "", kPasswordRuleOptions | CliOption::Words, 0, 0, runGenerate,
     "a random password (default 20 characters of every class) or, with --words, a passphrase, and its strength in bits"},
    {"add-category", "FILE PATH", kCategorySettings | kNewPassword, 2, 2, runAddCategory, "a new category; PATH ends with its name"},
    {"add-card", "FILE PATH KIND [NAME=VALUE...]", kNewPassword, 3, -1, runAddCard, "a new card of KIND; PATH ends with its name"},
    {"edit-card", "FILE PATH NAME=VALUE...", {}, 3, -1, runEditCard, "changes a card's values (name=... renames it)"},
    {"edit-category", "FILE PATH", kCategorySettings | CliOption::Name | kNewPassword, 2, 2, runEditCategory, "changes a category's name, default kind, icon, notes or encryption"},
    {"delete", "FILE PATH", {}, 2, 2, runDelete, "deletes a card or a category with everything in it (asks first)"},
    {"copy", "FILE PATH TARGET", kNewPassword, 3, 3, runCopy, "pastes a copy of the node into the category TARGET"},
    {"move", "FILE PATH TARGET", kNewPassword, 3, 3, runMove, "moves the node into the category TARGET"},
    {"passwd", "FILE", kNewPassword, 1, 1, runPasswd, "sets the wallet's first password or changes it"},
    {"convert", "FILE", CliOption::To | kNewPassword, 1, 1, runConvert,
     "writes the wallet anew in the strong format (the whole file encrypted) or the classic one (the Windows program's)"},
    {"compact", "FILE", {}, 1, 1, runCompact, "opens the wallet, which compacts it and upgrades older versions"},
    {"merge", "FILE OTHER", CliOption::Base | CliOption::DryRun, 2, 2, runMerge,
     "merges OTHER (a conflict copy, the other machine's file) into FILE and lists what it changes; three-way with --base, else "
     "two-way (nothing deleted); --dry-run writes nothing"},
    {"check", "FILE", {}, 1, 1, runCheck, "checks the structure, the password and every sealed card without changing the file"},
};

} // namespace

// The array becomes a span over all its rows, in the order listed, and they live for the whole
// program, so the view never dangles.
std::span<const CommandSpec> commandTable() { return kCommands; }
