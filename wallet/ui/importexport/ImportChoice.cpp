/*
 * Runs the steps before an import: choosing the file, reading it, settling its format and parsing
 * it, stopping with no result at a cancel or at the first error, which is shown as a warning.
 */
#include "importexport/ImportChoice.h"

#include "importexport/ImportExportDialogs.h"
#include "zenthoLib/Base/UserInterface.h"

std::optional<ImportChoice> chooseImport(IImportExportDialogs& dialogs, IUserInterface& ui)
{
    using namespace Interchange;
    const QString path = dialogs.chooseImportFile();
    if (path.isEmpty())
        return std::nullopt;
    ImportChoice choice;
    std::string error;
    const auto tell = [&ui, &error] { ui.messageBox(CString(error), MessageButtons::Ok | MessageIcon::Warning); };
    if (!choice.file.read(path.toStdString(), error)) {
        tell();
        return std::nullopt;
    }
    std::vector<Format> candidates = choice.file.formats();
    std::optional<Format> format;
    // Exactly one detected format is taken without asking; none or several go to the person, and
    // with none every known format is offered.
    if (candidates.size() == 1) {
        format = candidates.front();
    } else {
        // Not certain: the person says which, from every format when the content matched none.
        const bool matchedNone = candidates.empty();
        if (matchedNone) {
            for (const FormatInfo& info : formats())
                candidates.push_back(info.format);
        }
        format = dialogs.chooseImportFormat(path, candidates, matchedNone);
    }
    if (!format)
        return std::nullopt;
    // Parsing needs the format, so it comes only after the format is settled; its error text is
    // reported through the same string as the read step.
    if (!choice.file.parse(*format, error)) {
        tell();
        return std::nullopt;
    }
    choice.format = *format;
    return choice;
}
