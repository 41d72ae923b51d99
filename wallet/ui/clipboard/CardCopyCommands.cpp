#include "clipboard/CardCopyCommands.h"

#include "clipboard/CardQuickCopies.h"
#include "clipboard/SecretClipboard.h"
#include "frame/CommandIds.h"
#include "frame/IWalletFrame.h"
#include "zenthoLib/Ui/UrlOpener.h"

CCard* CCardCopyCommands::card() const { return m_frame.selectedCard(); }

bool CCardCopyCommands::runCommand(int id)
{
    using namespace CommandId;
    if (id != CopySecret && id != CopyUserName && id != OpenUrl)
        return false;
    m_frame.restartInactivityTimer();
    const CCard* selected = card();
    if (!selected)
        return true;
    if (id == OpenUrl) {
        if (const auto address = cardAddress(*selected))
            openUrl(*address);
        return true;
    }
    if (const auto copy = id == CopySecret ? cardSecret(*selected) : cardUserName(*selected))
        m_clipboard.copy(copy->value, copy->label);
    return true;
}

std::optional<bool> CCardCopyCommands::commandEnabled(int id)
{
    const CCard* selected = card();
    switch (id) {
    case CommandId::CopySecret:
        return selected && cardSecret(*selected).has_value();
    case CommandId::CopyUserName:
        return selected && cardUserName(*selected).has_value();
    case CommandId::OpenUrl:
        return selected && cardAddress(*selected).has_value();
    default:
        return std::nullopt;
    }
}
