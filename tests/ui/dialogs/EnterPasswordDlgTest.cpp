/*
 * Tests the password dialog in its three modes, Enter, Set and Change, which show one, two or
 * three of its fixed set of fields. Tests type through field(i), press Ok or Cancel by ids 1 and
 * 2, and read the refusal messages the ScriptedUserInterface collected. The texts leave the dialog
 * only through takeEntry, which moves them into a PasswordEntry and empties the fields. Accepting
 * or cancelling also clears the fields.
 */
#include "dialogs/EnterPasswordDlg.h"

#include "support/ScriptedUserInterface.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fills the first texts.size() fields in order and leaves any further field untouched.
void type(CEnterPasswordDlg& dlg, std::vector<QString> texts)
{
    for (int i = 0; i < static_cast<int>(texts.size()); ++i)
        dlg.field(i).setText(texts[static_cast<std::size_t>(i)]);
}

TEST(EnterPasswordDlg, EachModeShowsItsLabelledFieldsAndTheDialogEndsBelowTheLastOne)
{
    const struct {
        PasswordMode mode;
        std::vector<QString> labels;
    } modes[] = {
        {PasswordMode::Enter, {"Password:"}},
        {PasswordMode::Set, {"Enter password:", "Confirm password:"}},
        {PasswordMode::Change, {"Old password:", "New password:", "Confirm password:"}},
    };
    ScriptedUserInterface ui;
    // The modes are listed with growing field counts, so each dialog must be taller than the one
    // before it.
    int previousHeight = 0;
    for (const auto& m : modes) {
        CEnterPasswordDlg dlg(m.mode, ui);
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), "Enter password");
        const int shown = static_cast<int>(m.labels.size());
        // Every mode has all kFieldCount fields. Only the first `shown` are visible, and every
        // field hides its text with password echo.
        for (int i = 0; i < CEnterPasswordDlg::kFieldCount; ++i) {
            EXPECT_EQ(dlg.field(i).isVisible(), i < shown) << i;
            EXPECT_EQ(dlg.label(i).isVisible(), i < shown) << i;
            EXPECT_EQ(dlg.field(i).echoMode(), QLineEdit::Password) << i;
            if (i < shown) {
                EXPECT_EQ(dlg.label(i).text(), m.labels[static_cast<std::size_t>(i)]);
            }
        }
        auto* ok = dlg.findChild<QPushButton*>("id1");
        ASSERT_NE(ok, nullptr);
        // Ok must lie below the last visible field. For Enter, shown is 1, so field 0 is the one
        // checked.
        EXPECT_GT(ok->geometry().top(), dlg.field(shown - 1).geometry().bottom());
        EXPECT_GT(dlg.height(), previousHeight) << "a dialog with more fields is taller";
        previousHeight = dlg.height();
    }
}

TEST(EnterPasswordDlg, TheWalletIsNamedAboveTheFieldsWhenTheAskerGivesIt)
{
    ScriptedUserInterface ui;
    CEnterPasswordDlg unnamed(PasswordMode::Enter, ui);
    unnamed.show();
    // The name label exists even when no wallet was named, but it stays hidden.
    auto* name = unnamed.findChild<QLabel*>("walletName");
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->isVisible());

    CEnterPasswordDlg named(PasswordMode::Enter, ui);
    named.nameWallet("/home/ann/Documents/Family.wal");
    named.show();
    name = named.findChild<QLabel*>("walletName");
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(name->text(), QString::fromUtf8("For the wallet \u201CFamily.wal\u201D\nin /home/ann/Documents"));
    // The name sits above the first field and makes the dialog taller than the unnamed one.
    EXPECT_LT(name->geometry().bottom(), named.field(0).geometry().top());
    EXPECT_GT(named.height(), unnamed.height());
}

TEST(EnterPasswordDlg, OkRefusesWhatTheModeForbidsAndStaysOpen)
{
    // Enter accepts any text, even an empty one. Set needs both fields to be equal, case included.
    // Change checks that the new password differs from the old before it checks the confirmation,
    // so old/old/other reports the sameness rather than the mismatch.
    const struct {
        PasswordMode mode;
        std::vector<QString> texts;
        const char* message; // null: accepted
    } cases[] = {
        {PasswordMode::Enter, {"secret"}, nullptr},
        {PasswordMode::Enter, {""}, nullptr},
        {PasswordMode::Set, {"a", "a"}, nullptr},
        {PasswordMode::Set, {"a", "b"}, "New password and confirm password don't match!"},
        {PasswordMode::Set, {"a", "A"}, "New password and confirm password don't match!"},
        {PasswordMode::Change, {"old", "new", "new"}, nullptr},
        {PasswordMode::Change, {"old", "old", "old"}, "New password is same as old password!"},
        {PasswordMode::Change, {"old", "old", "other"}, "New password is same as old password!"},
        {PasswordMode::Change, {"old", "new", "neW"}, "New password and confirm password don't match!"},
    };
    for (const auto& c : cases) {
        ScriptedUserInterface ui;
        CEnterPasswordDlg dlg(c.mode, ui);
        dlg.show();
        type(dlg, c.texts);
        dlg.findChild<QPushButton*>("id1")->click();
        // Labels a failing case by its first and last text.
        const std::string what = c.texts.front().toStdString() + "/" + c.texts.back().toStdString();
        if (c.message) {
            EXPECT_EQ(ui.messages, std::vector<std::string>{c.message}) << what;
            EXPECT_TRUE(dlg.isVisible()) << what;
            EXPECT_EQ(dlg.field(0).text(), c.texts.front()) << "the texts stay for another try: " << what;
        } else {
            EXPECT_TRUE(ui.messages.empty()) << what;
            EXPECT_EQ(dlg.result(), QDialog::Accepted) << what;
        }
    }
}

TEST(EnterPasswordDlg, TheTextsMoveToTheEntryAndTheFieldsAreOverwrittenAndCleared)
{
    ScriptedUserInterface ui;
    CEnterPasswordDlg dlg(PasswordMode::Change, ui);
    type(dlg, {"old", "newer", "newer"});
    // A copy that shares the field's buffer shows what became of that buffer.
    const QString held = dlg.field(1).text();
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    for (int i = 0; i < CEnterPasswordDlg::kFieldCount; ++i)
        EXPECT_TRUE(dlg.field(i).text().isEmpty()) << i;
    // The shared buffer now holds five null characters, one for each letter of "newer". The dialog
    // overwrote the text in place before it cleared the field.
    EXPECT_EQ(held, QString(5, QChar(u'\0')));

    PasswordEntry entry;
    // The texts kept at accept are handed over once; the second takeEntry gets an empty entry.
    dlg.takeEntry(entry);
    EXPECT_EQ(entry.first, "old");
    EXPECT_EQ(entry.second, "newer");
    EXPECT_EQ(entry.third, "newer");
    PasswordEntry again;
    dlg.takeEntry(again);
    EXPECT_TRUE(again.first.IsEmpty()) << "the dialog keeps no copy";
}

// The box that lets a new password encrypt the whole wallet shows only where
// the asker offers it and a new password is typed; the entry takes its state.
TEST(EnterPasswordDlg, TheStrongFormatBoxShowsWhereOfferedAndGoesIntoTheEntry)
{
    // The box exists only in Set and Change, and only when the fourth constructor argument offers
    // it; Enter never has it. It starts unticked, and entry.strong is true only where the box
    // exists and is ticked.
    const struct {
        PasswordMode mode;
        bool offered;
        bool shown;
    } cases[] = {
        {PasswordMode::Set, true, true},   {PasswordMode::Change, true, true}, {PasswordMode::Enter, true, false},
        {PasswordMode::Set, false, false}, {PasswordMode::Change, false, false},
    };
    ScriptedUserInterface ui;
    for (const auto& c : cases) {
        // Each case runs once unticked and once ticked, so strong must follow the box and stay
        // false where there is no box.
        for (const bool ticked : {false, true}) {
            CEnterPasswordDlg dlg(c.mode, ui, nullptr, c.offered);
            dlg.show();
            auto* box = dlg.findChild<QCheckBox*>("strongFormat");
            ASSERT_EQ(box != nullptr, c.shown) << static_cast<int>(c.mode) << c.offered;
            if (box) {
                EXPECT_EQ(box->text(), "Strong format (recommended): the whole wallet encrypted\n"
                                      "Unchecked: the classic format the Windows program reads");
                EXPECT_FALSE(box->isChecked());
                EXPECT_GT(dlg.findChild<QPushButton*>("id1")->geometry().top(), box->geometry().bottom());
                box->setChecked(ticked);
            }
            PasswordEntry entry;
            dlg.takeEntry(entry);
            EXPECT_EQ(entry.strong, c.shown && ticked) << static_cast<int>(c.mode) << c.offered;
        }
    }
}

TEST(EnterPasswordDlg, TakingWithoutOkReadsTheFieldsAndCancelWipesThem)
{
    ScriptedUserInterface ui;
    // Without accept, takeEntry reads the fields directly and still leaves them empty.
    CEnterPasswordDlg taken(PasswordMode::Enter, ui);
    type(taken, {"secret"});
    PasswordEntry entry;
    taken.takeEntry(entry);
    EXPECT_EQ(entry.first, "secret");
    EXPECT_TRUE(taken.field(0).text().isEmpty());

    CEnterPasswordDlg cancelled(PasswordMode::Set, ui);
    type(cancelled, {"a", "b"});
    // Cancel with mismatched texts shows no message, because the texts are checked only on Ok.
    cancelled.findChild<QPushButton*>("id2")->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_TRUE(cancelled.field(0).text().isEmpty());
    EXPECT_TRUE(cancelled.field(1).text().isEmpty());
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
