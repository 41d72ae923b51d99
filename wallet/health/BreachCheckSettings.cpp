/*
 * Loads and saves the breach-check settings as two string values in the application's registry. It
 * also picks the breach source a report uses, from a list path and those settings.
 */
#include "BreachCheckSettings.h"

#include "BreachList.h"
#include "BreachRange.h"
#include "settings/KeldraRegistry.h"

namespace {

constexpr const char* kOnlineValue = "breachCheckOnline";
constexpr const char* kAddressValue = "breachRangeAddress";

} // namespace

BreachCheckSettings loadBreachCheckSettings()
{
    BreachCheckSettings settings;
    CKeldraRegistry registry;
    // When the registry cannot be opened, the defaults stand: online lookup off and the default
    // range address.
    if (!registry.init())
        return settings;
    CString value;
    // Each value replaces its default only when it is read. Online lookup turns on only for the
    // exact text "1", and an empty address keeps the default.
    if (registry.GetString(kOnlineValue, value) == 1)
        settings.online = value == "1";
    if (registry.GetString(kAddressValue, value) == 1 && !value.IsEmpty())
        settings.rangeAddress = value.str();
    return settings;
}

bool saveBreachCheckSettings(const BreachCheckSettings& settings)
{
    CKeldraRegistry registry;
    // The writes stop at the first failure, so a failed online value leaves the address unwritten.
    return registry.init() && registry.SetString(kOnlineValue, settings.online ? "1" : "0") == 1 &&
        registry.SetString(kAddressValue, CString(settings.rangeAddress)) == 1;
}

std::unique_ptr<IBreachSource> openBreachSource(const std::string& listPath, const BreachCheckSettings& online, std::string& error)
{
    // A named list wins even when online lookup is on. With online off the result is null and
    // `error` is left untouched, while a refused address gives null with its reason.
    if (!listPath.empty())
        return CBreachList::open(listPath, error);
    if (!online.online || !CBreachRange::acceptsAddress(online.rangeAddress, error))
        return nullptr;
    return std::make_unique<CBreachRange>(online.rangeAddress);
}
