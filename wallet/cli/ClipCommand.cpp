// The clip command: one value of a card onto the desktop's clipboard, for a
// while, without showing it.
#include "Commands.h"

#include "CardField.h"
#include "DesktopClipboard.h"
#include "TotpCode.h"
#include "ViewedCard.h"
#include "WalletSession.h"
#include "model/Card.h"

#include <iostream>
#include <optional>

int runClip(WalletSession& session, const CommandLine& line)
{
    const CCard* card = viewedCard(session, line, "clip takes a value of a card.");
    if (!card)
        return 1;
    const std::string& name = line.arguments[2];
    // "totp" is the card's current one-time code.
    const std::optional<std::string> value =
        name == "totp" ? totpCodeFor(*card, line) : cardFieldText(*card, name, session.document().icons());
    if (!value) {
        if (name != "totp")
            std::cerr << unknownFieldMessage(*card, name, session.document().icons()) << std::endl;
        return 1;
    }
    // The process that keeps the clipboard holds neither the wallet nor its key.
    session.document().deleteContents();
    std::string error;
    if (!copySecretToClipboard(*value, line.seconds, error)) {
        std::cerr << error << std::endl;
        return 1;
    }
    return 0;
}
