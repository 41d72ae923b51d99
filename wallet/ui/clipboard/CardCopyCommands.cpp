#include "clipboard/CardCopyCommands.h"

#include "clipboard/CardQuickCopies.h"
#include "clipboard/SecretClipboard.h"
#include "frame/CommandIds.h"
#include "frame/IWalletFrame.h"
#include "model/Card.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UrlOpener.h"

#include "zenthoLib/Ui/UiText.h"
#include <iterator>

namespace {

// What the status bar says when a command finds nothing: without a card, and with a card (%1) that has no such value.
struct NothingTexts {
    int id;
    const char* noCard;
    const char* noValue;
};

constexpr NothingTexts kNothing[] = {
    {CommandId::CopySecret, QT_TRANSLATE_NOOP("CCardCopyCommands", "Nothing to copy: no card is selected"),
     QT_TRANSLATE_NOOP("CCardCopyCommands", "Nothing to copy: \"%1\" has no password or PIN")},
    {CommandId::CopyUserName, QT_TRANSLATE_NOOP("CCardCopyCommands", "Nothing to copy: no card is selected"),
     QT_TRANSLATE_NOOP("CCardCopyCommands", "Nothing to copy: \"%1\" has no user name or number")},
    {CommandId::OpenUrl, QT_TRANSLATE_NOOP("CCardCopyCommands", "Nothing to open: no card is selected"),
     QT_TRANSLATE_NOOP("CCardCopyCommands", "Nothing to open: \"%1\" has no web or mail address")},
};

const NothingTexts& nothingTexts(int id)
{
    for (const NothingTexts& texts : kNothing)
        if (texts.id == id)
            return texts;
    return kNothing[std::size(kNothing) - 1];
}

} // namespace

QString CCardCopyCommands::nothingText(int id, const CCard* card)
{
    const NothingTexts& texts = nothingTexts(id);
    if (!card)
        return uiText("CCardCopyCommands", texts.noCard);
    return uiText("CCardCopyCommands", texts.noValue).arg(toQString(card->getName()));
}

bool CCardCopyCommands::runCommand(int id)
{
    using namespace CommandId;
    if (id != CopySecret && id != CopyUserName && id != OpenUrl)
        return false;
    m_frame.restartInactivityTimer();
    const CCard* card = m_frame.currentCard();
    if (card && id == OpenUrl) {
        if (const auto address = cardAddress(*card)) {
            openUrl(*address);
            return true;
        }
    } else if (card) {
        if (const auto copy = id == CopySecret ? cardSecret(*card) : cardUserName(*card)) {
            m_clipboard.copy(copy->value, copy->label);
            return true;
        }
    }
    m_frame.tellStatus(nothingText(id, card));
    return true;
}

std::optional<bool> CCardCopyCommands::commandEnabled(int id)
{
    // The keys always answer: with nothing to copy the status bar says so.
    switch (id) {
    case CommandId::CopySecret:
    case CommandId::CopyUserName:
    case CommandId::OpenUrl:
        return true;
    default:
        return std::nullopt;
    }
}
