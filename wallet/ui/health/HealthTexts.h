// The texts of the health report window.
#pragma once

namespace HealthTexts {
inline constexpr const char* kTitle = "Health Report";
inline constexpr const char* kDays = "Expiring within (days):";
inline constexpr const char* kBreachList = "Breach list file:";
inline constexpr const char* kBrowse = "Browse...";
inline constexpr const char* kChooseList = "Choose a breach list (SHA-1 hashes, sorted)";
inline constexpr const char* kOnline = "Look up passwords online (off unless you turn it on)";
inline constexpr const char* kOnlineDetails =
    "Only the first 5 characters of each password's SHA-1 hash leave this computer;\n"
    "the service answers with every hash that starts with them, and the match is made here.";
inline constexpr const char* kAddress = "Range service address:";
inline constexpr const char* kCheck = "Check";
inline constexpr const char* kGoToCard = "Go to Card";
inline constexpr const char* kClose = "Close";
inline constexpr const char* kCardColumn = "Card";
inline constexpr const char* kReasonColumn = "Reason";
} // namespace HealthTexts
