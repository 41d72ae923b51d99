// The texts of the health report window.
#pragma once

#include <QtGlobal>

namespace HealthTexts {
// Each text is marked with QT_TRANSLATE_NOOP, which leaves the string as it is and only lets the
// translation tools collect it under the "HealthTexts" context, so the window must translate it
// with that same context when it shows it.
inline constexpr const char* kTitle = QT_TRANSLATE_NOOP("HealthTexts", "Health Report");
inline constexpr const char* kDays = QT_TRANSLATE_NOOP("HealthTexts", "Expiring within (days):");
inline constexpr const char* kBreachList = QT_TRANSLATE_NOOP("HealthTexts", "Breach list file:");
inline constexpr const char* kBrowse = QT_TRANSLATE_NOOP("HealthTexts", "Browse...");
inline constexpr const char* kChooseList =
    QT_TRANSLATE_NOOP("HealthTexts", "Choose a breach list (SHA-1 hashes, sorted)");
inline constexpr const char* kOnline =
    QT_TRANSLATE_NOOP("HealthTexts", "Look up passwords online (off unless you turn it on)");
// The two lines are one text with a line break in it, so a translator sees and translates them
// together.
inline constexpr const char* kOnlineDetails = QT_TRANSLATE_NOOP(
    "HealthTexts", "Only the first 5 characters of each password's SHA-1 hash leave this computer;\n"
                   "the service answers with every hash that starts with them, and the match is made here.");
inline constexpr const char* kAddress = QT_TRANSLATE_NOOP("HealthTexts", "Range service address:");
inline constexpr const char* kCheck = QT_TRANSLATE_NOOP("HealthTexts", "Check");
inline constexpr const char* kGoToCard = QT_TRANSLATE_NOOP("HealthTexts", "Go to Card");
inline constexpr const char* kClose = QT_TRANSLATE_NOOP("HealthTexts", "Close");
inline constexpr const char* kCardColumn = QT_TRANSLATE_NOOP("HealthTexts", "Card");
inline constexpr const char* kReasonColumn = QT_TRANSLATE_NOOP("HealthTexts", "Reason");
} // namespace HealthTexts
