/*
 * Handles the three card shortcuts as a command target. runCommand takes only Copy Secret, Copy
 * User Name and Open URL, restarts the frame's inactivity timer and asks the frame for the current
 * card. A secret or user name found by the quick-copy helpers goes to the secret clipboard under
 * its label, and an address is opened. With no card or no value, the status bar gets nothingText
 * instead. commandEnabled keeps all three enabled, so the keys always give one of these answers.
 */
#include "clipboard/CardCopyCommands.h"

#include "clipboard/CardQuickCopies.h"
#include "clipboard/SecretClipboard.h"
#include "frame/CommandIds.h"
#include "frame/IWalletFrame.h"
#include "model/Card.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UrlOpener.h"

namespace {

// What each command looks for, as the status bar names it when a card has none.
const char* missingValue(int id)
{
    switch (id) {
    case CommandId::CopySecret:
        return "password or PIN";
    case CommandId::CopyUserName:
        return "user name or number";
    default:
        return "web or mail address";
    }
}

} // namespace

QString CCardCopyCommands::nothingText(int id, const CCard* card)
{
    // Open URL reads "Nothing to open", the two copy commands "Nothing to copy".
    const char* verb = id == CommandId::OpenUrl ? "open" : "copy";
    if (!card)
        return QStringLiteral("Nothing to %1: no card is selected").arg(QLatin1String(verb));
    // Example: Copy Secret on a card named "Bank" gives: Nothing to copy: "Bank" has no password
    // or PIN.
    return QStringLiteral("Nothing to %1: \"%2\" has no %3")
        .arg(QLatin1String(verb), toQString(card->getName()), QLatin1String(missingValue(id)));
}

bool CCardCopyCommands::runCommand(int id)
{
    using namespace CommandId;
    // Returning false leaves other ids to other command targets.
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
    // Reached with no card, or when the wanted value is absent or empty; the command still counts
    // as handled.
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
