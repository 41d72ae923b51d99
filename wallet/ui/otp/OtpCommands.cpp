#include "otp/OtpCommands.h"

#include "frame/CommandIds.h"
#include "frame/IWalletFrame.h"
#include "frame/UiServices.h"
#include "model/WalletDoc.h"
#include "otp/CardOtp.h"

#include <QDateTime>

COtpCommands::COtpCommands(UiServices& services, IWalletFrame& frame)
    : m_services(services), m_frame(frame), m_clock([] { return QDateTime::currentSecsSinceEpoch(); })
{
    m_services.document.addObserver(this);
}

COtpCommands::~COtpCommands() { m_services.document.removeObserver(this); }

const CCard* COtpCommands::codeCard() const { return m_frame.shownCard(); }

bool COtpCommands::runCommand(int id)
{
    if (id != CommandId::CopyOneTimeCode)
        return false;
    m_frame.restartInactivityTimer();
    std::string error;
    if (const CCard* card = codeCard()) {
        if (const std::optional<CardOtpCode> code = cardOtpCode(*card, m_clock(), error))
            m_clipboard.copy(QString::fromStdString(code->code), QStringLiteral("One-time code"));
    }
    return true;
}

std::optional<bool> COtpCommands::commandEnabled(int id)
{
    if (id != CommandId::CopyOneTimeCode)
        return std::nullopt;
    const CCard* card = codeCard();
    const std::optional<OtpReading> reading = card ? readCardOtp(*card) : std::nullopt;
    return reading && reading->parameters;
}
