/*
 * Provides the wallet's message boxes, password prompts and save-file chooser on a terminal.
 * messageBox records every text in shown, picks the kButtons row for the kind's buttons and
 * answers with the per-question answer, else the answer for all, else one typed on the terminal,
 * else the row's safe answer; kinds with no row are only printed. askPassword turns each password
 * mode into calls on PasswordInput, copies the results into the entry and wipes its own copies.
 * The chooser only gives back the path set earlier with setSaveFile.
 */
#include "TerminalUserInterface.h"

#include "platform/SecureWipe.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace {

// One row per set of buttons: what a typed y and n stand for, the answer when nothing usable is
// typed, and the choices shown after the question.
struct Buttons {
    MessageButtons buttons;
    MessageAnswer yes;
    MessageAnswer no;
    MessageAnswer safe;
    const char* choices;
};

constexpr Buttons kButtons[] = {
    {MessageButtons::YesNo, MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::No, " [y/n] "},
    {MessageButtons::YesNoCancel, MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel, " [y/n/c] "},
    {MessageButtons::OkCancel, MessageAnswer::Ok, MessageAnswer::Cancel, MessageAnswer::Cancel, " [o/c] "},
};

// Only the first character counts, in any case: 'y' or 'o' gives the row's yes (so "ok" is Yes in
// a YesNo question), 'n' gives No except in OkCancel, and anything else, empty included, gives the
// safe answer, e.g. "c" in YesNoCancel gives Cancel.
MessageAnswer typedAnswer(const Buttons& buttons, const std::string& typed)
{
    const char first = typed.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(typed[0])));
    if (first == 'y' || first == 'o')
        return buttons.yes;
    if (first == 'n' && buttons.buttons != MessageButtons::OkCancel)
        return buttons.no;
    return buttons.safe;
}

} // namespace

bool TerminalUserInterface::wasShown(const std::string& text) const
{
    return std::find(shown.begin(), shown.end(), text) != shown.end();
}

MessageAnswer TerminalUserInterface::messageBox(const CString& text, MessageKind kind)
{
    // Every text is recorded before it is answered, plain notices included, so that wasShown can
    // confirm a message such as "Export is done!".
    shown.push_back(text.str());
    const Buttons* buttons = nullptr;
    for (const Buttons& candidate : kButtons) {
        if (kind.buttons == candidate.buttons)
            buttons = &candidate;
    }
    // Kinds with other buttons, such as Ok alone, are only printed and answered Ok.
    if (!buttons) {
        std::cerr << text.str() << std::endl;
        return MessageAnswer::Ok;
    }
    std::optional<bool> given = everyAnswer;
    // An answer given for this exact text takes precedence over the answer for all questions.
    if (const auto found = answers.find(text.str()); found != answers.end())
        given = found->second;
    if (given) {
        std::cerr << text.str() << (*given ? " Yes" : " No") << std::endl;
        return *given ? buttons->yes : buttons->no;
    }
    if (terminalAvailable()) {
        const std::optional<std::string> typed = askTerminal((text.str() + buttons->choices).c_str(), false);
        // Typed with echo; when input ends without a line, the safe answer is taken.
        return typed ? typedAnswer(*buttons, *typed) : buttons->safe;
    }
    std::cerr << text.str() << (buttons->safe == MessageAnswer::No ? " No" : " Cancel")
              << " (no answer given: use --yes or --no)" << std::endl;
    return buttons->safe;
}

bool TerminalUserInterface::askPassword(PasswordMode mode, PasswordEntry& entry)
{
    std::string problem;
    std::optional<CString> first;
    std::optional<CString> next;
    switch (mode) {
    case PasswordMode::Enter:
        first = passwords.password("Password: ", problem);
        break;
    // When only the current password has a source, that line doubles as the first password;
    // otherwise newPassword is used, which asks twice on a terminal.
    case PasswordMode::Set:
        // A first password: the new password's source, else the password's.
        first = passwords.hasPasswordSource() && !passwords.hasNewPasswordSource()
            ? passwords.password("", problem)
            : passwords.newPassword("Enter password: ", "Confirm password: ", problem);
        next = first;
        break;
    case PasswordMode::Change:
        first = passwords.password("Old password: ", problem);
        if (first)
            next = passwords.newPassword("New password: ", "Confirm password: ", problem);
        break;
    }
    // Enter needs only the first password; Set and Change need the second too, and for Set it is
    // the first one again.
    const bool given = first && (mode == PasswordMode::Enter || next);
    if (given) {
        entry.first = *first;
        if (next) {
            entry.second = *next;
            entry.third = *next;
        }
    }
    // The entry keeps its own copies; these are wiped here.
    for (std::optional<CString>* typed : {&first, &next})
        if (*typed)
            secureWipe(**typed);
    if (!given) {
        if (!problem.empty())
            std::cerr << problem << std::endl;
        return false;
    }
    // Compared on the entry's copies, since the local ones were wiped above.
    if (mode == PasswordMode::Change && entry.first == entry.second) {
        std::cerr << "New password is same as old password!" << std::endl;
        return false;
    }
    return true;
}

bool TerminalUserInterface::chooseSaveFile(const CString&, const CString&, CString& path)
{
    // Without a path set by setSaveFile, the chooser answers as if cancelled.
    if (!saveFile)
        return false;
    path = *saveFile;
    return true;
}
