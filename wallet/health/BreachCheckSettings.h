// The health report's online lookup, a setting of the program: off unless
// the person turns it on, and the base address of the range service, kept
// as the string values "breachCheckOnline" ("1" or "0") and
// "breachRangeAddress" of the application's registry key.
#pragma once

#include "BreachSource.h"

#include <memory>
#include <string>

inline constexpr const char* kDefaultRangeAddress = "https://api.pwnedpasswords.com/range/";

struct BreachCheckSettings {
    bool online = false;
    std::string rangeAddress = kDefaultRangeAddress;
};

// The settings as the registry holds them; the defaults where it holds none
// (or the application is not installed).
BreachCheckSettings loadBreachCheckSettings();
// False when the application's key cannot be written.
bool saveBreachCheckSettings(const BreachCheckSettings& settings);

// Where a report looks up breaches: the offline list at `listPath` when one
// is named, else the range service when `online` turns it on, else nowhere
// (null, and no error). Null with the reason in `error` when the list or the
// address is refused.
std::unique_ptr<IBreachSource> openBreachSource(const std::string& listPath, const BreachCheckSettings& online, std::string& error);
