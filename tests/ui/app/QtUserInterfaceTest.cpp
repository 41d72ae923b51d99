/*
 * Tests the Qt user interface without showing any window: the interface's dialog runner is
 * replaced by DialogScript, which passes each dialog to the handler the test set for its kind.
 * Each handler checks how the dialog was built, then types, clicks, accepts or rejects, and
 * returns the dialog's result as if it had run modally. Message boxes shown through the runner are
 * recorded, including those raised from inside another dialog, such as a password mismatch. The
 * tests cover the mapping of message kinds to Qt buttons and icons, password entry alone and
 * through a wallet document's unlock, the save dialog's path and quitting.
 */
#include "app/QtUserInterface.h"

#include "dialogs/EnterPasswordDlg.h"
#include "model/WalletDoc.h"
#include "platform/NativePath.h"
#include "settings/KeldraOptions.h"
#include "settings/KeldraRegistry.h"
#include "support/EnvScope.h"
#include "support/RegistryScope.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Works each dialog the interface runs with the handler of its kind.
class DialogScript {
public:
    // Optional: when it is unset, every message box answers Ok.
    std::function<int(QMessageBox&)> onMessage;
    // Must be set before the interface shows a password dialog; run() calls it unchecked.
    std::function<int(CEnterPasswordDlg&)> onPassword;
    std::function<int(QFileDialog&)> onSaveFile;
    std::vector<QString> messages;

    // Tries the casts in a fixed order and returns the first match's handler result, which the
    // interface reads as the dialog's exec() result.
    int run(QDialog& dialog)
    {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            messages.push_back(box->text());
            return onMessage ? onMessage(*box) : QMessageBox::Ok;
        }
        if (auto* password = qobject_cast<CEnterPasswordDlg*>(&dialog))
            return onPassword(*password);
        if (auto* file = qobject_cast<QFileDialog*>(&dialog))
            return onSaveFile(*file);
        // Any other kind of dialog fails the test and counts as rejected.
        ADD_FAILURE() << "an unexpected dialog";
        return QDialog::Rejected;
    }
};

class QtUserInterfaceTest : public ::testing::Test {
protected:
    QtUserInterfaceTest()
    {
        // Installed in the constructor so every dialog in every test goes through the script.
        // script is declared before ui, so ui is destroyed first and its runner never outlives the
        // script it refers to.
        ui.setDialogRunner([this](QDialog& dialog) { return script.run(dialog); });
    }

    DialogScript script;
    CQtUserInterface ui;
};

TEST_F(QtUserInterfaceTest, MessageBoxesCarryTheTextTheButtonsAndTheIconAskedFor)
{
    // Each case gives the kind asked for, the Qt buttons and icon expected, the button the handler
    // clicks, and the answer the interface must map that click to.
    const struct {
        MessageKind kind;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton clicked;
        MessageAnswer answer;
    } cases[] = {
        {MessageButtons::Ok, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, MessageAnswer::Ok},
        {MessageButtons::Ok | MessageIcon::Error, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok,
         MessageAnswer::Ok},
        {MessageButtons::OkCancel | MessageIcon::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning,
         QMessageBox::Cancel, MessageAnswer::Cancel},
        {MessageButtons::YesNo | MessageIcon::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
         QMessageBox::No, MessageAnswer::No},
        {MessageButtons::YesNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoIcon, QMessageBox::Yes,
         MessageAnswer::Yes},
        {MessageButtons::YesNoCancel | MessageIcon::Information,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Information, QMessageBox::Cancel,
         MessageAnswer::Cancel},
    };
    for (const auto& c : cases) {
        // The pointer difference is the case index; the fourth case, for example, traces 3.
        SCOPED_TRACE(&c - cases);
        // Clicking the standard button closes the box and sets its result to that button, which
        // the handler returns.
        script.onMessage = [&c](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), "Keldra");
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(box.standardButtons(), c.buttons);
            EXPECT_EQ(box.icon(), c.icon);
            box.button(c.clicked)->click();
            return box.result();
        };
        EXPECT_EQ(ui.messageBox("Warning!\nCannot update card in storage!", c.kind), c.answer);
    }
    // Every case uses the same text, so checking the last record is enough.
    EXPECT_EQ(script.messages.back(), "Warning!\nCannot update card in storage!");
}

TEST_F(QtUserInterfaceTest, PasswordsComeFromTheDialogAndItsRefusalsAreMessagesOfTheInterface)
{
    int tries = 0;
    // On the first call, "two" does not match "one". Accepting then raises the mismatch message
    // box through the same runner and leaves the dialog unaccepted. The handler therefore retypes
    // the confirmation and accepts again. In Set mode the confirmation field shows and the third
    // field stays hidden.
    script.onPassword = [&tries](CEnterPasswordDlg& dlg) {
        EXPECT_TRUE(dlg.field(1).isVisibleTo(&dlg));
        EXPECT_FALSE(dlg.field(2).isVisibleTo(&dlg));
        dlg.field(0).setText("one");
        dlg.field(1).setText(++tries == 1 ? "two" : "one");
        dlg.accept();
        if (dlg.result() != QDialog::Accepted) {
            dlg.field(1).setText("one");
            dlg.accept();
        }
        return dlg.result();
    };
    PasswordEntry entry;
    ASSERT_TRUE(ui.askPassword(PasswordMode::Set, entry));
    EXPECT_EQ(entry.first, "one");
    EXPECT_EQ(entry.second, "one");
    EXPECT_EQ(script.messages, std::vector<QString>{"New password and confirm password don't match!"});

    // Text typed before a rejection must not reach the entry.
    script.onPassword = [](CEnterPasswordDlg& dlg) {
        dlg.field(0).setText("typed");
        dlg.reject();
        return dlg.result();
    };
    PasswordEntry cancelled;
    EXPECT_FALSE(ui.askPassword(PasswordMode::Enter, cancelled));
    EXPECT_TRUE(cancelled.first.IsEmpty());
}

// A wrong password is said in the prompt, which comes again with the
// keyboard in its field: no message box, no second key to get back to it.
TEST_F(QtUserInterfaceTest, AWrongPasswordIsSaidInThePromptWhichAsksAgain)
{
    RegistryScope registryScope;
    TempDir dir;
    CKeldraOptions options;
    CKeldraRegistry registry;
    CWalletDoc doc(ui, options, registry);
    ASSERT_TRUE(doc.createWalletFile(fromNativePath(dir.file("w.wal")), "W"));
    // Sets the password "right" with a Set dialog whose two fields match.
    script.onPassword = [](CEnterPasswordDlg& dlg) {
        dlg.field(0).setText("right");
        dlg.field(1).setText("right");
        dlg.accept();
        return dlg.result();
    };
    ASSERT_TRUE(doc.setPassword());
    doc.lock();
    ASSERT_FALSE(doc.isUnlocked());

    // Each call of the handler takes the front attempt, so the prompt must come exactly three
    // times before the key is held.
    std::vector<std::string> typed{"wrong", "also wrong", "right"};
    std::vector<QString> problems;
    script.onPassword = [&](CEnterPasswordDlg& dlg) {
        // The dialog is shown and activated so that focusWidget reports real keyboard focus. The
        // problem label is read before typing: it is empty on the first prompt and shows the
        // refusal on each prompt after a wrong try.
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        problems.push_back(dlg.problem().isVisibleTo(&dlg) ? dlg.problem().text() : QString());
        EXPECT_EQ(dlg.focusWidget(), &dlg.field(0));
        dlg.field(0).setText(QString::fromStdString(typed.front()));
        typed.erase(typed.begin());
        dlg.accept();
        return dlg.result();
    };
    EXPECT_EQ(doc.obtainDocumentKey(), CWalletDoc::kKeyHeld);
    EXPECT_TRUE(doc.isUnlocked());
    EXPECT_EQ(problems, (std::vector<QString>{"", "Password is incorrect!", "Password is incorrect!"}));
    EXPECT_TRUE(script.messages.empty());

    // Cancelled after a wrong one: refused, without a message.
    doc.lock();
    // The first call types "wrong" and empties the list. The second call finds it empty and
    // rejects, which must refuse the key.
    typed = {"wrong"};
    script.onPassword = [&](CEnterPasswordDlg& dlg) {
        if (typed.empty()) {
            dlg.reject();
            return dlg.result();
        }
        dlg.field(0).setText(QString::fromStdString(typed.front()));
        typed.clear();
        dlg.accept();
        return dlg.result();
    };
    EXPECT_EQ(doc.obtainDocumentKey(), CWalletDoc::kKeyRefused);
    EXPECT_FALSE(doc.isUnlocked());
    EXPECT_TRUE(script.messages.empty());
}

TEST_F(QtUserInterfaceTest, TheSaveDialogTakesTheFilterAndExtensionAndGivesAWindowsPath)
{
    TempDir drive;
    // A file under the temporary folder named by KELDRA_DRIVE_C must come back as a "C:\" path.
    // The name "export" is given without an extension, so "C:\export.txt" shows the default
    // extension "txt" was added.
    EnvScope driveC("KELDRA_DRIVE_C", drive.path().string());
    script.onSaveFile = [&drive](QFileDialog& dlg) -> int {
        EXPECT_EQ(dlg.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dlg.nameFilters().size(), 1);
        // The "description|pattern|" filter must become a single Qt name filter that starts with
        // the description.
        EXPECT_TRUE(dlg.nameFilters().front().startsWith("Text files (*.txt)")) << dlg.nameFilters().front().toStdString();
        EXPECT_FALSE(dlg.testOption(QFileDialog::DontConfirmOverwrite));
        dlg.setDirectory(QString::fromStdString(drive.path().string()));
        dlg.selectFile(QString::fromStdString(drive.file("export")));
        // accept is reached through QDialog, where it is public. The call is still virtual, so the
        // file dialog's own accept runs.
        static_cast<QDialog&>(dlg).accept();
        return dlg.result();
    };
    CString path;
    ASSERT_TRUE(ui.chooseSaveFile("Text files (*.txt)|*.txt|", "txt", path));
    EXPECT_EQ(path, "C:\\export.txt");

    script.onSaveFile = [](QFileDialog& dlg) {
        dlg.reject();
        return dlg.result();
    };
    // A rejected dialog must leave the path exactly as it was.
    CString untouched = "C:\\before.txt";
    EXPECT_FALSE(ui.chooseSaveFile("Text files (*.txt)|*.txt|", "txt", untouched));
    EXPECT_EQ(untouched, "C:\\before.txt");
}

TEST_F(QtUserInterfaceTest, QuitEndsTheEventLoopWithTheCodeOnceControlReturnsThere)
{
    // The quit is asked for before any event loop runs. exec returning -1 shows that the request
    // waited for the loop.
    ui.requestQuit(-1);
    EXPECT_EQ(QCoreApplication::exec(), -1);
}

} // namespace
