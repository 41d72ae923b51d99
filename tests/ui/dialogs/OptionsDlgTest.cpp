/*
 * Tests the options dialog on a CKeldraOptions object and a language string passed by reference,
 * and the dialog writes both only when Ok succeeds. Controls are found by id. The check boxes
 * enable and disable their groups of fields, and the number fields filter what is typed. Ok checks
 * the numbers in a fixed order, shows one message through the ScriptedUserInterface and focuses
 * the first faulty field. The language test reads the combo box's choices and the code stored for
 * the chosen one.
 */
#include "dialogs/OptionsDlg.h"

#include "DialogControl.h"
#include "settings/KeldraOptions.h"
#include "support/ScriptedUserInterface.h"
#include "support/ShotFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test starts from default options and an empty language string, which the dialog shows as
// its first entry.
class OptionsDlgTest : public ::testing::Test {
protected:
    static QWidget& control(COptionsDlg& dlg, int id) { return controlOf(dlg, id); }
    static QLineEdit& edit(COptionsDlg& dlg, int id) { return controlOf<QLineEdit>(dlg, id); }
    static QAbstractButton& button(COptionsDlg& dlg, int id) { return controlOf<QAbstractButton>(dlg, id); }

    CKeldraOptions options;
    QString language;
    ScriptedUserInterface ui;
};

TEST_F(OptionsDlgTest, ShowsTheSettingsWithTheirLabelsAndEnablesEachGroupByItsSwitch)
{
    // Inactivity is off and lockout on, so the first group starts disabled and the second enabled;
    // clicking both switches later swaps this.
    options.setPromptOnOpen(true);
    options.setInactivityEnabled(false);
    options.setInactivityCloses(true);
    options.setInactivityMinutes(15);
    options.setAttempts(5);
    options.setLockoutMinutes(120);
    COptionsDlg dlg(options, language, ui);
    EXPECT_EQ(dlg.windowTitle(), "Options");

    const struct {
        int id;
        const char* text;
        bool checked;
    } switches[] = {
        {1176, "Prompt for password on open", true}, {1165, "After ", false}, {1101, "Lock Wallet ", false},
        {1102, "Close Wallet", true}, {1148, "Lock for", true}, {1201, "Keep the desktop's passwords (Secret Service)", false},
    };
    for (const auto& s : switches) {
        EXPECT_EQ(button(dlg, s.id).text(), s.text);
        EXPECT_EQ(button(dlg, s.id).isChecked(), s.checked) << s.id;
    }
    QStringList labels;
    for (const QLabel* label : dlg.findChildren<QLabel*>())
        labels << label->text();
    for (const char* words : {"minutes inactivity", "incorrect attempts", "minutes"})
        EXPECT_TRUE(labels.contains(words)) << words;

    EXPECT_EQ(edit(dlg, 1000).text(), "15");
    EXPECT_EQ(edit(dlg, 1020).text(), "5");
    EXPECT_EQ(edit(dlg, 1021).text(), "120");
    EXPECT_EQ(button(dlg, 1).text(), "OK");
    EXPECT_EQ(button(dlg, 2).text(), "Cancel");

    // Collects the enabled state of each control by id, so a whole group is checked in one
    // expectation.
    const auto groupEnabled = [&](std::vector<int> ids) {
        std::vector<bool> states;
        for (int id : ids)
            states.push_back(control(dlg, id).isEnabled());
        return states;
    };
    EXPECT_EQ(groupEnabled({1000, 1101, 1102}), std::vector<bool>(3, false));
    EXPECT_EQ(groupEnabled({1020, 1021}), std::vector<bool>(2, true));
    button(dlg, 1165).click();
    button(dlg, 1148).click();
    EXPECT_EQ(groupEnabled({1000, 1101, 1102}), std::vector<bool>(3, true));
    EXPECT_EQ(groupEnabled({1020, 1021}), std::vector<bool>(2, false));
    button(dlg, 1201).click();
    // Showing the dialog and running pending events lays it out before saveShot writes it to
    // options.png.
    dlg.show();
    QApplication::processEvents();
    saveShot(dlg, "options.png");
}

TEST_F(OptionsDlgTest, TheNumberFieldsTakeDigitsOnlyUpToTheirLength)
{
    options.setInactivityEnabled(true);
    COptionsDlg dlg(options, language, ui);
    dlg.show();
    const struct {
        int id;
        const char* typed;
        const char* kept;
    } cases[] = {{1000, "a12-b345", "123"}, {1020, "x78", "7"}, {1021, " 9.9 ", "99"}};
    for (const auto& c : cases) {
        edit(dlg, c.id).clear();
        QTest::keyClicks(&edit(dlg, c.id), c.typed);
        EXPECT_EQ(edit(dlg, c.id).text(), c.kept) << c.id;
    }
}

TEST_F(OptionsDlgTest, OkChecksAttemptsThenLockoutThenInactivityAndKeepsTheDialogOpenOnTheFirstFault)
{
    // Attempts are checked before lockout minutes, and those before inactivity minutes. The first
    // empty or zero value gives the single message and takes the focus; "000" and "00" count as
    // zero.
    const struct {
        const char* attempts;
        const char* lockoutMinutes;
        const char* inactivityMinutes;
        bool inactivityOn;
        const char* message;
        int focused; // 0: a disabled field, which cannot take the focus
    } cases[] = {
        {"", "10", "0", true, "Field cannot be empty", 1020},
        {"0", "", "", true, "Field cannot be 0", 1020},
        {"3", "", "0", true, "Field cannot be empty", 1021},
        {"3", "000", "5", true, "Field cannot be 0", 1021},
        {"3", "10", "", true, "Field cannot be empty", 1000},
        {"3", "10", "00", true, "Field cannot be 0", 1000},
        // A group that is off has its number checked all the same.
        {"3", "10", "0", false, "Field cannot be 0", 0},
    };
    for (const auto& c : cases) {
        ScriptedUserInterface messages;
        options.setInactivityEnabled(c.inactivityOn);
        COptionsDlg dlg(options, language, messages);
        dlg.show();
        // Making the dialog the active window lets focusWidget report the field that Ok focused.
        QApplication::setActiveWindow(&dlg);
        edit(dlg, 1020).setText(c.attempts);
        edit(dlg, 1021).setText(c.lockoutMinutes);
        edit(dlg, 1000).setText(c.inactivityMinutes);
        button(dlg, 1).click();
        const std::string what = std::string(c.attempts) + "/" + c.lockoutMinutes + "/" + c.inactivityMinutes;
        EXPECT_EQ(messages.messages, std::vector<std::string>{c.message}) << what;
        EXPECT_TRUE(dlg.isVisible()) << what;
        if (c.focused) {
            EXPECT_EQ(dlg.focusWidget(), &control(dlg, c.focused)) << what;
        }
    }
    // A refused Ok stores nothing, so the shared options still hold the default numbers after
    // every case.
    const CKeldraOptions defaults;
    EXPECT_EQ(options.attempts(), defaults.attempts());
    EXPECT_EQ(options.lockoutMinutes(), defaults.lockoutMinutes());
    EXPECT_EQ(options.inactivityMinutes(), defaults.inactivityMinutes());
}

TEST_F(OptionsDlgTest, OkStoresEverySettingAndCancelNone)
{
    // Clicks each switch once and types new numbers, so every setting differs from its default.
    // The text "007" must be stored as 7.
    const auto change = [this](COptionsDlg& dlg) {
        button(dlg, 1176).click();
        button(dlg, 1165).click();
        button(dlg, 1102).click();
        button(dlg, 1148).click();
        button(dlg, 1201).click();
        edit(dlg, 1000).setText("45");
        edit(dlg, 1020).setText("9");
        edit(dlg, 1021).setText("007");
    };
    COptionsDlg cancelled(options, language, ui);
    change(cancelled);
    button(cancelled, 2).click();
    const CKeldraOptions defaults;
    EXPECT_EQ(options.promptOnOpen(), defaults.promptOnOpen());
    EXPECT_EQ(options.inactivityEnabled(), defaults.inactivityEnabled());
    EXPECT_EQ(options.inactivityCloses(), defaults.inactivityCloses());
    EXPECT_EQ(options.lockoutEnabled(), defaults.lockoutEnabled());
    EXPECT_EQ(options.inactivityMinutes(), defaults.inactivityMinutes());
    // Cancel leaves every setting at its default, including the switch for keeping passwords on
    // the desktop.
    EXPECT_FALSE(options.servesSecrets());

    COptionsDlg dlg(options, language, ui);
    change(dlg);
    button(dlg, 1).click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(options.promptOnOpen());
    EXPECT_TRUE(options.inactivityEnabled());
    EXPECT_TRUE(options.inactivityCloses());
    // After the click on 1102, inactivity closes the wallet instead of locking it.
    EXPECT_FALSE(options.inactivityLocks());
    EXPECT_FALSE(options.lockoutEnabled());
    EXPECT_TRUE(options.servesSecrets());
    EXPECT_EQ(options.inactivityMinutes(), 45);
    EXPECT_EQ(options.attempts(), 9);
    EXPECT_EQ(options.lockoutMinutes(), 7);
}

TEST_F(OptionsDlgTest, TheLanguageOffersTheSessionsAndEveryInstalledOneByItsOwnNameAndIsStoredOnOkOnly)
{
    COptionsDlg cancelled(options, language, ui);
    auto& choice = controlOf<QComboBox>(cancelled, COptionsDlg::kLanguageId);
    QStringList names;
    for (int i = 0; i < choice.count(); ++i)
        names << choice.itemText(i);
    // The first entry stands for the session's language, and each installed language follows under
    // its own name.
    EXPECT_EQ(names, QStringList({"System language", "Deutsch", "Español de España", "Français", "Italiano", "Polski",
                                  "Português (Brasil)", "Русский", "Українська"}));
    EXPECT_EQ(choice.currentIndex(), 0);
    EXPECT_EQ(choice.accessibleName(), "Language (from the next start)");
    choice.setCurrentIndex(choice.findText("Français"));
    button(cancelled, 2).click();
    EXPECT_EQ(language, QString());

    COptionsDlg dlg(options, language, ui);
    // Index 6 is "Português (Brasil)" in the list above, and Ok stores it as pt_BR.
    controlOf<QComboBox>(dlg, COptionsDlg::kLanguageId).setCurrentIndex(6);
    button(dlg, 1).click();
    EXPECT_EQ(language, "pt_BR");

    // A choice this build lacks stays chosen until the person picks another.
    language = "ja";
    COptionsDlg kept(options, language, ui);
    EXPECT_EQ(controlOf<QComboBox>(kept, COptionsDlg::kLanguageId).currentText(), "日本語");
    button(kept, 1).click();
    EXPECT_EQ(language, "ja");
}

} // namespace
