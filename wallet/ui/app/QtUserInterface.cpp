/*
 * Implements the user-interface calls with Qt: message boxes, the password dialog and a save-file
 * chooser, all modal over m_parent. Message kinds map to Qt buttons and icons through small lookup
 * tables, and the button pressed maps back to a MessageAnswer. Every dialog runs through m_run,
 * which calls exec by default and can be replaced with setDialogRunner so dialogs are answered
 * without being shown.
 */
#include "QtUserInterface.h"

#include "cards/edit/EditorChoosers.h"
#include "dialogs/EnterPasswordDlg.h"
#include "platform/NativePath.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

constexpr const char* kTitle = "Keldra";

struct ButtonSet {
    MessageButtons set;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

constexpr ButtonSet kButtonSets[] = {
    {MessageButtons::Ok, QMessageBox::Ok, QMessageBox::Ok},
    {MessageButtons::OkCancel, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok},
    {MessageButtons::YesNoCancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes},
    {MessageButtons::YesNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
};

struct IconKind {
    MessageIcon kind;
    QMessageBox::Icon icon;
};

constexpr IconKind kIcons[] = {
    {MessageIcon::Error, QMessageBox::Critical},
    {MessageIcon::Question, QMessageBox::Question},
    {MessageIcon::Warning, QMessageBox::Warning},
    {MessageIcon::Information, QMessageBox::Information},
};

struct Answer {
    QMessageBox::StandardButton button;
    MessageAnswer answer;
};

constexpr Answer kAnswers[] = {
    {QMessageBox::Ok, MessageAnswer::Ok},
    {QMessageBox::Cancel, MessageAnswer::Cancel},
    {QMessageBox::Yes, MessageAnswer::Yes},
    {QMessageBox::No, MessageAnswer::No},
};

const ButtonSet& buttonSetOf(MessageButtons buttons)
{
    for (const ButtonSet& set : kButtonSets) {
        if (set.set == buttons)
            return set;
    }
    // An unknown button set falls back to OK alone.
    return kButtonSets[0];
}

QMessageBox::Icon iconOf(MessageIcon icon)
{
    for (const IconKind& kind : kIcons) {
        if (kind.kind == icon)
            return kind.icon;
    }
    // An unknown icon kind shows no icon.
    return QMessageBox::NoIcon;
}

// A box closed without a button (Escape, the close box) answers as Cancel,
// or as OK when OK is its only button.
MessageAnswer answerOf(int button, const ButtonSet& set)
{
    for (const Answer& answer : kAnswers) {
        if (button == answer.button)
            return answer.answer;
    }
    return set.set == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

} // namespace

// By default each dialog runs modally through exec, and the runner returns its result code.
CQtUserInterface::CQtUserInterface(QWidget* parentWindow)
    : m_parent(parentWindow), m_run([](QDialog& dialog) { return dialog.exec(); })
{
}

void CQtUserInterface::setParentWindow(QWidget* window)
{
    m_parent = window;
}

void CQtUserInterface::setDialogRunner(DialogRunner runner)
{
    m_run = std::move(runner);
}

MessageAnswer CQtUserInterface::messageBox(const CString& text, MessageKind kind)
{
    const ButtonSet& set = buttonSetOf(kind.buttons);
    QMessageBox box(iconOf(kind.icon), QString::fromLatin1(kTitle), uiText("Messages", text), set.buttons, m_parent);
    // Plain text, so angle brackets in a message are not read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(set.defaultButton);
    // The runner returns the standard button pressed, or another code when the box is closed
    // without one; answerOf turns either into an answer.
    return answerOf(m_run(box), set);
}

bool CQtUserInterface::askPassword(PasswordMode mode, PasswordEntry& entry)
{
    CEnterPasswordDlg dialog(mode, *this, m_parent, entry.offerStrong);
    // The wallet's path is shown in native form.
    if (!entry.wallet.IsEmpty())
        dialog.nameWallet(toQString(CString(toNativePath(entry.wallet))));
    if (!entry.problem.IsEmpty())
        dialog.showProblem(uiText("Messages", entry.problem));
    if (m_run(dialog) != QDialog::Accepted)
        return false;
    dialog.takeEntry(entry);
    // showsProblem is set only after an accepted dialog; on Cancel, entry is left untouched.
    entry.showsProblem = true;
    return true;
}

bool CQtUserInterface::chooseSaveFile(const CString& filter, const CString& defaultExtension, CString& path)
{
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The filter is translated under "FileFilters" and converted to Qt's filter syntax by
    // qtFileFilter.
    dialog.setNameFilter(qtFileFilter(uiText("FileFilters", filter)));
    // Qt appends this extension when the typed name has none.
    dialog.setDefaultSuffix(toQString(defaultExtension));
    if (m_run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // The chosen path is converted back from native form before it is returned.
    path = fromNativePath(fromQString(dialog.selectedFiles().constFirst()).str());
    return true;
}

void CQtUserInterface::requestQuit(int exitCode)
{
    // Queued, so the exit happens once control is back in the event loop, not inside the current
    // handler.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}
