// The totp command: the current one-time code of a card whose notes hold
// its otpauth:// line.
#include "Commands.h"

#include "NodePath.h"
#include "TotpCode.h"
#include "ViewedCard.h"
#include "WalletSession.h"
#include "model/Card.h"
#include "otp/CardOtp.h"

#include <ctime>
#include <iostream>

std::optional<std::string> totpCodeFor(const CCard& card, const CommandLine& line)
{
    std::string error;
    // --at replaces the clock; both are seconds since the epoch.
    const std::optional<CardOtpCode> code = cardOtpCode(card, line.has(CliOption::At) ? line.at : std::time(nullptr), error);
    if (!code) {
        // The error is prefixed with the card's path as nodePath writes it.
        std::cerr << nodePath(card) << ": " << error << std::endl;
        return std::nullopt;
    }
    return code->code;
}

int runTotp(WalletSession& session, const CommandLine& line)
{
    const CCard* card = viewedCard(session, line, "totp takes a card.");
    if (!card)
        return 1;
    const std::optional<std::string> code = totpCodeFor(*card, line);
    if (!code)
        return 1;
    std::cout << *code << "\n";
    // A failed write to standard output, such as a closed pipe, gives exit code 1.
    return std::cout.flush() ? 0 : 1;
}
