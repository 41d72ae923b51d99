/*
 * Handles the health report command. It restarts the inactivity timer, opens the sealed cards,
 * refreshes the frame, and runs the report window through a runner that can be replaced. The
 * window calls runCheck for each check. runCheck opens the breach source, stores changed online
 * settings and runs the health engine over the document's root. When the window is accepted, the
 * chosen card id is looked up again and, if the card is still there, selected in the frame.
 */
#include "health/HealthCommands.h"

#include "frame/CommandIds.h"
#include "frame/IWalletFrame.h"
#include "frame/NodeLookup.h"
#include "frame/UiServices.h"
#include "health/BreachCheckSettings.h"
#include "health/HealthReportDlg.h"
#include "health/HealthReportModel.h"
#include "model/Card.h"
#include "model/Category.h"
#include "model/SealedCards.h"
#include "model/WalletDoc.h"

CHealthCommands::CHealthCommands(UiServices& services, IWalletFrame& frame)
    : m_services(services), m_frame(frame), m_runDialog([](CHealthReportDlg& dialog) { return dialog.exec(); })
{
}

bool CHealthCommands::runCommand(int id)
{
    if (id != CommandId::HealthReport)
        return false;
    m_frame.restartInactivityTimer();
    CWalletDoc& document = m_services.document;
    // A refused password leaves the sealed cards out of the report, which says so.
    if (!openSealedCards(document))
        return true;
    m_frame.refreshAfterDecrypting();
    CHealthReportDlg dialog(document, loadBreachCheckSettings(), [this](const HealthRequest& request, std::string& error) {
        return runCheck(request, error);
    }, dynamic_cast<QWidget*>(&m_frame));
    // The window holds the findings; the frame selects through the tree it owns.
    CCard* card = m_runDialog(dialog) == QDialog::Accepted ? findCard(document, dialog.chosenCard()) : nullptr;
    if (card)
        m_frame.select(nullptr, card->getParent(), card, nullptr);
    return true;
}

std::optional<bool> CHealthCommands::commandEnabled(int id)
{
    // Only the health report id is answered; any other id gets nullopt, leaving it to another
    // target.
    if (id != CommandId::HealthReport)
        return std::nullopt;
    return m_services.document.isFileOpen();
}

std::optional<HealthReport> CHealthCommands::runCheck(const HealthRequest& request, std::string& error)
{
    const std::unique_ptr<IBreachSource> breaches = openBreachSource(request.breachList, request.online, error);
    // The error text, not the pointer, decides failure; the reason goes back to the window, which
    // shows it as its summary.
    if (!error.empty())
        return std::nullopt;
    const BreachCheckSettings saved = loadBreachCheckSettings();
    // Only a change of the online choice or the address is saved, so repeated checks with the same
    // options leave the stored settings alone.
    if (request.online.online != saved.online || request.online.rangeAddress != saved.rangeAddress)
        saveBreachCheckSettings(request.online);
    HealthCheck check;
    check.today = localToday();
    check.expiryDays = request.days;
    check.breaches = breaches.get();
    check.pathOf = [](const CCard& card) { return cardPlace(card).toStdString(); };
    return checkWalletHealth(m_services.document.getRoot(), check, error);
}
