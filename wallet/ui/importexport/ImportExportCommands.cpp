/*
 * Handles the frame's import and export commands. runCommand answers only those two ids,
 * restarting the inactivity timer before running one, and commandEnabled enables both only while a
 * wallet file is open, leaving every other id to other targets. Import goes through chooseImport,
 * adds a new category, selects it and shows a summary; export asks for a file and format, warns
 * that the file will not be encrypted, writes the text to a private file and then wipes it from
 * memory.
 */
#include "zenthoLib/Base/TraceLog.h"

#include "importexport/ImportExportCommands.h"

#include "frame/CommandIds.h"
#include "frame/IWalletFrame.h"
#include "frame/UiServices.h"
#include "importexport/ImportChoice.h"
#include "importexport/ImportExportDialogs.h"
#include "importexport/ImportExportTexts.h"
#include "interchange/ImportIntoWallet.h"
#include "interchange/ImportSummaryText.h"
#include "interchange/WalletExport.h"
#include "model/Category.h"
#include "model/WalletDoc.h"
#include "platform/FileReplace.h"
#include "platform/SecureWipe.h"
#include "zenthoLib/Base/UserInterface.h"
#include "zenthoLib/Ui/UiText.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

} // namespace

CImportExportCommands::CImportExportCommands(UiServices& services, IWalletFrame& frame, IImportExportDialogs* dialogs)
    : m_services(services), m_frame(frame),
      m_ownDialogs(dialogs ? nullptr : std::make_unique<CQtImportExportDialogs>(dynamic_cast<QWidget*>(&frame))),
      m_dialogs(dialogs ? *dialogs : *m_ownDialogs)
{
}

CImportExportCommands::~CImportExportCommands() = default;

bool CImportExportCommands::runCommand(int id)
{
    if (id != CommandId::ImportFrom && id != CommandId::ExportTo)
        return false;
    m_frame.restartInactivityTimer();
    if (id == CommandId::ImportFrom)
        importFile();
    else
        exportFile();
    return true;
}

std::optional<bool> CImportExportCommands::commandEnabled(int id)
{
    if (id == CommandId::ImportFrom || id == CommandId::ExportTo)
        return m_services.document.isFileOpen();
    // nullopt leaves the id for another command target to answer.
    return std::nullopt;
}

void CImportExportCommands::tell(const std::string& message, MessageIcon icon)
{
    m_services.ui.messageBox(CString(message), MessageButtons::Ok | icon);
}

void CImportExportCommands::importFile()
{
    using namespace Interchange;
    // Everything is read and checked before the wallet changes: a file that
    // fails anywhere leaves it as it was.
    std::optional<ImportChoice> choice = chooseImport(m_dialogs, m_services.ui);
    if (!choice)
        return;
    // No result from importAsNewCategory ends the command here, with nothing selected and no
    // summary.
    const auto imported = importAsNewCategory(m_services.document, m_services.ui, choice->file, choice->format, FormatAnswer::Ask);
    if (!imported)
        return;
    // The new category is selected in the frame before the summary opens.
    m_frame.select(nullptr, imported->category, nullptr, imported->category);
    m_dialogs.showImportSummary(QString::fromStdString(
        importSummaryText(imported->summary, formatInfo(choice->format).source, imported->place, uiTextUtf8)));
}

void CImportExportCommands::exportFile()
{
    using namespace Interchange;
    const std::optional<ExportChoice> choice = m_dialogs.chooseExportFile();
    if (!choice)
        return;
    if (m_services.ui.messageBox(CString(ImportExportTexts::kNotEncryptedQuestion),
                                 MessageButtons::YesNo | MessageIcon::Warning) != MessageAnswer::Yes)
        return;
    // Sealed categories go out only opened with the password; refused, they stay out.
    std::optional<ExportResult> result = exportWallet(m_services.document, choice->format, true);
    // The frame is refreshed even when the export gives no result.
    m_frame.refreshAfterDecrypting();
    if (!result)
        return;
    // writePrivateFile returns 0 on success; the exported text is wiped right after, whether or
    // not it was written.
    const bool written = writePrivateFile(choice->path.toStdString(), result->text) == 0;
    secureWipe(result->text);
    if (!written)
        return tell(ImportExportTexts::kCannotCreateFile, MessageIcon::Warning);
    // lupdate reads a count only without a cast in it.
    const int cards = static_cast<int>(result->cards);
    const int leftOut = static_cast<int>(result->sealedLeftOut);
    QString done =
        QCoreApplication::translate("Messages", "Exported %n cards to \"%1\".", nullptr, cards).arg(choice->path);
    if (leftOut > 0)
        done += QLatin1Char('\n') +
                QCoreApplication::translate(
                    "Messages", "%n sealed cards were left out: they need the wallet's password.", nullptr, leftOut);
    tell(done.toStdString(), MessageIcon::Information);
}
