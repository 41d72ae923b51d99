/*
 * Finds the path of a new wallet. It starts the save dialog in the start folder, adds the wallet
 * extension when the chosen name lacks one, and asks whether to overwrite a file that already
 * exists. No to that question loops back to the file chooser.
 */
#include "NewWalletPath.h"

#include "DialogTexts.h"
#include "Lookups.h"
#include "platform/NativePath.h"
#include "platform/UserFolders.h"
#include "zenthoLib/Base/UserInterface.h"
#include "zenthoLib/Ui/QtText.h"

#include <QFile>

namespace {

constexpr const char* kWalletExtension = "wal";

bool canBeOpened(const CString& path)
{
    // Existence is tested by opening the file for reading, so an existing file that cannot be
    // opened counts as absent and is returned without the question.
    QFile file(toQString(CString(toNativePath(path))));
    return file.open(QIODevice::ReadOnly);
}

} // namespace

CString newWalletStartFolder()
{
    return CString(setvane::defaultPartnershipDir(fromNativePath(userDocumentsFolder()).str()));
}

CString completeWalletExtension(CString path)
{
    const std::string& text = path.str();
    const std::size_t separator = text.find_last_of("\\/");
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    const std::size_t dot = text.rfind('.');
    // The dot counts only inside the last path part and only with something after it.
    // "dir.x\wallet" gets ".wal", "a." gets "wal", and "a.txt" stays as it is.
    const bool hasExtension = dot != std::string::npos && dot >= nameStart && dot + 1 < text.size();
    if (hasExtension)
        return path;
    if (text.empty() || text.back() != '.')
        path += ".";
    path += kWalletExtension;
    return path;
}

std::optional<CString> askNewWalletPath(IUserInterface& ui, QWidget*, const CString& startFolder,
                                        std::function<std::optional<QString>(const QString& startFolder)> chooseFile)
{
    const QString nativeStart = toQString(CString(toNativePath(startFolder)));
    for (;;) {
        const std::optional<QString> chosen = chooseFile(nativeStart);
        if (!chosen)
            return std::nullopt;
        const CString path = completeWalletExtension(fromNativePath(fromQString(*chosen).str()));
        // A file that cannot be opened is returned at once. Yes returns the path, while No repeats
        // the loop from the file chooser.
        if (!canBeOpened(path) || ui.messageBox(DialogTexts::kOverwriteQuestion,
                                                MessageButtons::YesNo | MessageIcon::Question) == MessageAnswer::Yes)
            return path;
    }
}
