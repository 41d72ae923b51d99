// The wallet's health report: passwords that are weak, reused on other cards
// or seen in breaches, and the typed cards' dates that have passed or come
// within a number of days. Only cards of open categories are looked at (a
// sealed category's cards after the password); no finding holds anything of
// a secret, and passwords are compared by a hash keyed anew for each report.
#pragma once

#include "BreachSource.h"
#include "ReasonText.h"
#include "TypedDates.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CCard;
class CCategory;

enum class HealthKind { Weak, Reused, Breached, Expired, Expiring, UnreadableDate };
inline constexpr int kHealthKindCount = 6;

// "weak", "reused", "breached", "expired", "expiring", "unreadable".
const char* healthKindName(HealthKind kind);

struct HealthFinding {
    HealthKind kind = HealthKind::Weak;
    const CCard* card = nullptr;
    // UTF-8: why the card is reported, in English.
    std::string detail;
    // The same for the window to translate: `why` with the texts of `parts` for its values.
    ReasonText why;
    std::vector<ReasonText> parts;
};

struct HealthCheck {
    CalendarDate today;
    // Dates this many days ahead or fewer are expiring.
    int expiryDays = 60;
    // Where breached passwords are looked up; none: no lookup.
    IBreachSource* breaches = nullptr;
    // How a reused password's other cards are named.
    std::function<std::string(const CCard&)> pathOf;
};

struct HealthReport {
    // By kind in the order of HealthKind, each kind's in the tree's order.
    std::vector<HealthFinding> findings;
    std::size_t cardsChecked = 0;
    // Cards of sealed categories, which were not looked at.
    std::size_t sealedCards = 0;
};

// Nothing, with the reason in `error`, when the breach source cannot answer.
std::optional<HealthReport> checkWalletHealth(const CCategory& root, const HealthCheck& check, std::string& error);
