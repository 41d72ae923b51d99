// How the wallet talks to the person using it. Nothing below the windows
// opens one: the model, the settings and the icon catalogue ask through this
// interface, which the program answers with real dialogs, the command-line
// tool with the terminal and the tests with a scripted double. It lives in the
// support library, beneath all of them, beside the library's own message
// hook. Texts are passed as they are shown.
#pragma once

#include "platform/CString.h"

// The buttons a message offers.
enum class MessageButtons { Ok, OkCancel, YesNoCancel, YesNo };

// The icon beside a message.
enum class MessageIcon { None, Error, Question, Warning, Information };

// A message's buttons and icon: `MessageButtons::YesNo | MessageIcon::Question`.
struct MessageKind {
    MessageButtons buttons;
    MessageIcon icon;

    constexpr MessageKind(MessageButtons buttons, MessageIcon icon = MessageIcon::None) : buttons(buttons), icon(icon)
    {
    }
    friend constexpr bool operator==(const MessageKind&, const MessageKind&) = default;
};

constexpr MessageKind operator|(MessageButtons buttons, MessageIcon icon) { return {buttons, icon}; }

// The button the person chose.
enum class MessageAnswer { Ok, Cancel, Yes, No };

// The password dialog's three ways of asking.
enum class PasswordMode {
    Enter,  // "Password:"
    Set,    // "Enter password:", "Confirm password:"
    Change, // "Old password:", "New password:", "Confirm password:"
};

// What the password dialog returns; the texts are wiped when it goes.
struct PasswordEntry {
    CString first;
    CString second;
    CString third;
    // Set by the asker when a new password may also encrypt the whole
    // wallet; set by the dialog when the person chose so.
    bool offerStrong = false;
    bool strong = false;
    // The wallet file the password is for (Windows form), for the dialog
    // to name; empty when the asker has none.
    CString wallet;
    // Set by the asker when it asks again after a wrong password: the
    // dialog says it above its fields ("Password is incorrect!").
    CString problem;
    // Set by a dialog that shows `problem` itself: the asker then asks again
    // with it instead of showing a message and giving up.
    bool showsProblem = false;

    PasswordEntry() = default;
    PasswordEntry(const PasswordEntry&) = delete;
    PasswordEntry& operator=(const PasswordEntry&) = delete;
    ~PasswordEntry() { wipe(); }
    void wipe();
};

class IUserInterface {
public:
    virtual ~IUserInterface() = default;

    // Shows a message with its buttons and icon; returns the button chosen.
    virtual MessageAnswer messageBox(const CString& text, MessageKind kind) = 0;
    // Asks for passwords in the given mode; false when the person cancels.
    virtual bool askPassword(PasswordMode mode, PasswordEntry& entry) = 0;
    // Asks where to save a file; `filter` is in the "Name (*.ext)|*.ext|" form.
    // The person is asked before an existing file is replaced. False on cancel.
    virtual bool chooseSaveFile(const CString& filter, const CString& defaultExtension, CString& path) = 0;
    // Asks the application to end with the exit code once control returns to it.
    virtual void requestQuit(int exitCode) = 0;
};
