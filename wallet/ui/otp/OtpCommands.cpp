/*
 * Handles the copy-one-time-code command. It takes the frame's current card, makes its code for
 * the time the clock gives and puts the code on the secret clipboard. Every other problem is
 * reported in the status bar. The constructor registers as a document observer and the destructor
 * removes it, so locking clears the clipboard.
 */
#include "otp/OtpCommands.h"

#include "frame/CommandIds.h"
#include "frame/IWalletFrame.h"
#include "frame/UiServices.h"
#include "model/Card.h"
#include "model/WalletDoc.h"
#include "otp/CardOtp.h"
#include "zenthoLib/Ui/QtText.h"

#include <QDateTime>

COtpCommands::COtpCommands(UiServices& services, IWalletFrame& frame)
    : m_services(services), m_frame(frame), m_clock([] { return QDateTime::currentSecsSinceEpoch(); })
{
    m_services.document.addObserver(this);
}

COtpCommands::~COtpCommands() { m_services.document.removeObserver(this); }

const CCard* COtpCommands::codeCard() const { return m_frame.currentCard(); }

bool COtpCommands::runCommand(int id)
{
    if (id != CommandId::CopyOneTimeCode)
        return false;
    // Running the command counts as activity, even when nothing gets copied.
    m_frame.restartInactivityTimer();
    const CCard* card = codeCard();
    if (!card) {
        m_frame.tellStatus(QStringLiteral("Nothing to copy: no card is selected"));
        // The command still counts as handled, so no other target runs it.
        return true;
    }
    std::string error;
    // There are three outcomes: the card has no one-time code, a code is made and copied, or
    // making it fails and its error text is shown.
    if (!readCardOtp(*card))
        m_frame.tellStatus(
            QStringLiteral("Nothing to copy: \"%1\" has no one-time code").arg(toQString(card->getName())));
    else if (const std::optional<CardOtpCode> code = cardOtpCode(*card, m_clock(), error))
        m_clipboard.copy(QString::fromStdString(code->code), QStringLiteral("One-time code"));
    else
        m_frame.tellStatus(QString::fromStdString(error));
    return true;
}

std::optional<bool> COtpCommands::commandEnabled(int id)
{
    // The key always answers: with no code to copy the status bar says so.
    if (id != CommandId::CopyOneTimeCode)
        return std::nullopt;
    return true;
}
