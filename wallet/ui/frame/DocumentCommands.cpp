#include "frame/DocumentCommands.h"

#include "frame/CommandIds.h"
#include "frame/FrameDialogs.h"
#include "frame/IWalletFrame.h"
#include "frame/UiServices.h"
#include "importexport/ImportExportTexts.h"
#include "model/Category.h"
#include "model/WalletDoc.h"
#include "settings/KeldraRegistry.h"
#include "zenthoLib/Base/UserInterface.h"
#include "zenthoLib/Ui/QtText.h"

bool CDocumentCommands::runCommand(int id)
{
    switch (id) {
    case CommandId::Export:
        // The text file holds every value in clear, as File > Export's files do: the same question first.
        if (m_services.ui.messageBox(CString(ImportExportTexts::kNotEncryptedQuestion),
                                     MessageButtons::YesNo | MessageIcon::Warning) == MessageAnswer::Yes)
            m_services.document.exportWallet();
        return true;
    case CommandId::Options:
        editOptions();
        return true;
    case CommandId::Password:
        m_services.document.changePassword();
        return true;
    default:
        return false;
    }
}

std::optional<bool> CDocumentCommands::commandEnabled(int id)
{
    switch (id) {
    case CommandId::Export:
    case CommandId::Options:
    case CommandId::Password:
        return true;
    default:
        return std::nullopt;
    }
}

void CDocumentCommands::editOptions()
{
    // The language is read afresh: it takes effect at the next start, so the
    // one this window speaks may differ from the choice.
    QString language = toQString(m_services.registry.language());
    if (m_dialogs.editOptions(m_services.options, language) &&
        m_services.registry.saveSettings(m_services.options, m_services.ui))
        m_services.registry.setLanguage(fromQString(language));
    m_frame.restartInactivityTimer();
}
