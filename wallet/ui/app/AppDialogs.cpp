/*
 * Runs the real Qt dialogs behind IAppDialogs. Each chooser returns none on Cancel, which shows as
 * an empty path or a dialog that was not accepted. makeNewWalletDialog builds the New command's
 * save dialog with the strong-format check box, and chooseNewWalletFile reads that box back by its
 * object name after exec. The about box gets the bundled picture, the link and the version string.
 */
#include "app/AppDialogs.h"

#include "app/AboutPicture.h"
#include "dialogs/DialogTexts.h"
#include "dialogs/LastFilePrompt.h"
#include "zenthoLib/Ui/AppAboutDlg.h"
#include "zenthoLib/Ui/UiText.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QPageSetupDialog>

namespace {

// The wallet files' filter of the file dialogs.
const char* const kOpenFilter = QT_TRANSLATE_NOOP("CQtAppDialogs", "Keldra (*.wal);;All Files (*)");
// Like the open filter, this is only marked by QT_TRANSLATE_NOOP and is translated when it passes
// through uiText.
const char* const kNewFilter = QT_TRANSLATE_NOOP("CQtAppDialogs", "Keldra files (*.wal)");
const char* const kVersion = "v.2.6.0";

} // namespace

std::optional<QString> CQtAppDialogs::chooseWalletToOpen(QWidget* parent, const QString& startFolder)
{
    const QString path = QFileDialog::getOpenFileName(parent, QCoreApplication::translate("CQtAppDialogs", "Open"),
                                                      startFolder, uiText("CQtAppDialogs", kOpenFilter));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

bool CQtAppDialogs::opensExistingForMissingLastFile(QWidget* parent)
{
    // The prompt's choice is read after exec returns, whatever closed it.
    CLastOpenedFileDoesnotExistPrompt prompt(parent);
    prompt.exec();
    return prompt.opensExisting();
}

std::unique_ptr<QFileDialog> makeNewWalletDialog(QWidget* parent, const QString& startFolder, bool strong)
{
    // The save dialog asks before it replaces a file of the name chosen. It
    // is Qt's own, so that the format's box can stand under its fields.
    auto dialog = std::make_unique<QFileDialog>(parent, QCoreApplication::translate("CQtAppDialogs", "Save As"),
                                                startFolder, uiText("CQtAppDialogs", kNewFilter));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own dialog is used because its layout can take extra widgets.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // Parented to the dialog, which owns and deletes it.
    auto* strongBox = new QCheckBox(uiText("DialogTexts", DialogTexts::kStrongFormatChoice), dialog.get());
    strongBox->setObjectName(QStringLiteral("strongFormat"));
    strongBox->setChecked(strong);
    // The box goes on a new row spanning every column; when the layout is not a grid, the box is
    // not placed.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout()))
        grid->addWidget(strongBox, grid->rowCount(), 0, 1, grid->columnCount());
    return dialog;
}

std::optional<QString> CQtAppDialogs::chooseNewWalletFile(QWidget* parent, const QString& startFolder, bool& strong)
{
    const std::unique_ptr<QFileDialog> dialog = makeNewWalletDialog(parent, startFolder, strong);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    // Found by the object name set in makeNewWalletDialog. strong changes only when a file was
    // accepted.
    strong = dialog->findChild<QCheckBox*>(QStringLiteral("strongFormat"))->isChecked();
    return dialog->selectedFiles().constFirst();
}

std::optional<QString> CQtAppDialogs::chooseFolder(QWidget* parent, const QString& startFolder)
{
    const QString folder = QFileDialog::getExistingDirectory(
        parent, QCoreApplication::translate("CQtAppDialogs", "Folder of the new wallet"), startFolder);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

void CQtAppDialogs::printSetup(QWidget* parent, QPrinter& printer)
{
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
}

void CQtAppDialogs::showAbout(QWidget* parent, const QString& link)
{
    // The version shown is the fixed string above.
    CAppAboutDlg about(aboutPicture(), link, QString::fromLatin1(kVersion), parent);
    about.exec();
}
