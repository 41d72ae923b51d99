// The password dialog "Enter password" in its three modes: one field to
// enter the password, two to set a first one, three to change it. The fields
// never echo; their texts are overwritten and cleared once taken, and when
// the dialog goes. Where the asker offers it, a box under the fields lets
// the new password encrypt the whole wallet too; a line above them names
// the wallet the password is for.
#pragma once

#include "zenthoLib/Base/UserInterface.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

// Overwrites the field's text where the field keeps it, then clears it.
void wipePasswordField(QLineEdit& field);

class CEnterPasswordDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFieldCount = 3;

    CEnterPasswordDlg(PasswordMode mode, IUserInterface& messages, QWidget* parent = nullptr, bool offerStrong = false);
    ~CEnterPasswordDlg() override;

    // Refuses, with its message, a new password equal to the old one or a
    // confirmation that differs; otherwise takes the texts and closes.
    void accept() override;
    void reject() override;
    // Moves the texts into `entry` (taking them from the fields first if OK
    // has not), with the format's choice, and wipes every copy the dialog held.
    void takeEntry(PasswordEntry& entry);
    // Names the wallet (its native path) above the fields.
    void nameWallet(const QString& path);
    // Says what was wrong with the last password given ("Password is
    // incorrect!") above the fields; the keyboard stays in the first field.
    void showProblem(const QString& text);
    QLabel& problem() const { return *m_problem; }

    QLineEdit& field(int index) const { return *m_fields[index]; }
    QLabel& label(int index) const { return *m_labels[index]; }

private:
    // Whether the texts pass the mode's checks; tells the person when not.
    bool textsAgree();
    void takeTexts();
    void wipeFields();

    PasswordMode m_mode;
    IUserInterface& m_messages;
    QLabel* m_wallet;
    QLabel* m_problem;
    QLabel* m_labels[kFieldCount];
    QLineEdit* m_fields[kFieldCount];
    QCheckBox* m_strongBox = nullptr;
    PasswordEntry m_entry;
    bool m_taken = false;
};
