// The analyze command: the wallet's health report, one finding a line
// (KIND, TAB, the card's path, TAB, why), exit status 1 when there are any.
#include "Commands.h"

#include "NodePath.h"
#include "WalletSession.h"
#include "health/BreachCheckSettings.h"
#include "health/HealthReport.h"
#include "model/Category.h"
#include "model/SealedCards.h"

#include <iostream>
#include <memory>

namespace {

// Like grep: 0 nothing found, 1 findings, 2 the wallet could not be checked.
constexpr int kNoFindings = 0;
constexpr int kFindings = 1;
constexpr int kNotChecked = 2;

// The offline list of --breached, else the range service when the settings
// turn it on, else none; false after saying why none can be used.
bool openBreaches(const CommandLine& line, std::unique_ptr<IBreachSource>& source)
{
    const BreachCheckSettings settings = loadBreachCheckSettings();
    std::string error;
    source = openBreachSource(line.has(CliOption::Breached) ? line.breachedList : std::string(), settings, error);
    if (!error.empty()) {
        std::cerr << error << std::endl;
        return false;
    }
    if (source && !line.has(CliOption::Breached))
        std::cerr << "Looking up passwords online at " << settings.rangeAddress
                  << ": only the first 5 hexadecimal digits of each password's SHA-1 are sent." << std::endl;
    return true;
}

} // namespace

int runAnalyze(WalletSession& session, const CommandLine& line)
{
    if (!session.start() || !session.view(line.arguments[0]))
        return kNotChecked;
    CWalletDoc& doc = session.document();
    // The sealed categories are looked at only with the password.
    if (!line.has(CliOption::NoDecrypt) && !openSealedCards(doc))
        return kNotChecked;
    std::unique_ptr<IBreachSource> breaches;
    if (!openBreaches(line, breaches))
        return kNotChecked;
    HealthCheck check;
    check.today = localToday();
    check.expiryDays = line.days;
    check.breaches = breaches.get();
    check.pathOf = [](const CCard& card) { return nodePath(card); };
    std::string error;
    const std::optional<HealthReport> report = checkWalletHealth(doc.getRoot(), check, error);
    if (!report) {
        std::cerr << error << std::endl;
        return kNotChecked;
    }
    for (const HealthFinding& finding : report->findings)
        std::cout << healthKindName(finding.kind) << "\t" << nodePath(*finding.card) << "\t" << finding.detail << "\n";
    if (report->sealedCards > 0)
        std::cerr << report->sealedCards << (report->sealedCards == 1 ? " card" : " cards")
                  << " of locked categories were not checked (they open with the wallet's password)." << std::endl;
    if (!std::cout.flush())
        return kNotChecked;
    return report->findings.empty() ? kNoFindings : kFindings;
}
