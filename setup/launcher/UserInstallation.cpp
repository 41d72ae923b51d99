/*
 * Fills in the Keldra registry key for the current user. It creates or opens the key, sets the
 * program and wallet folders only where no value exists yet, and adds the default options if none
 * are stored. Any failure is reported through the interface.
 */
#include "UserInstallation.h"

#include "platform/NativePath.h"
#include "settings/KeldraOptions.h"
#include "settings/KeldraRegistry.h"
#include "zenthoLib/Base/RegKey.h"
#include "zenthoLib/Base/UserInterface.h"

namespace {

// A value counts as present when the query succeeds or only reports that the buffer is too small,
// so its content is never read.
bool valueExists(RegKey& key, const char* name)
{
    unsigned char probe[1];
    DWORD size = 0;
    const LONG result = key.QueryValue(probe, name, &size);
    return result == ERROR_SUCCESS || result == ERROR_MORE_DATA;
}

std::string withoutTrailingSlash(const std::string& path)
{
    // A lone "/" is kept intact, while "/opt/keldra/" becomes "/opt/keldra" before conversion.
    return path.size() > 1 && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
}

} // namespace

bool prepareUserInstallation(const InstallLayout& layout, IUserInterface& ui)
{
    CKeldraRegistry registry;
    RegKey key;
    if (key.Create(HKEY_LOCAL_MACHINE, registry.getKeyPath()) != ERROR_SUCCESS || !registry.init()) {
        ui.messageBox("Cannot create the settings of Keldra in the registry.", MessageButtons::Ok | MessageIcon::Error);
        return false;
    }

    bool whole = true;
    const auto setFolder = [&](const char* name, const std::string& nativePath) {
        if (valueExists(key, name))
            return;
        CString value = fromNativePath(withoutTrailingSlash(nativePath));
        if (!value.IsEmpty() && value[value.GetLength() - 1] != '\\')
            value += "\\";
        // SetValue stands before "&& whole" so that it still runs after an earlier failure.
        whole = key.SetValue(value.GetString(), name) == ERROR_SUCCESS && whole;
    };
    setFolder(registry.getProgramDirValueName(), layout.programDir);
    setFolder("defaultWalletDir", layout.dataDir);
    if (!valueExists(key, registry.getOptionsValueName())) {
        CKeldraOptions defaults;
        whole = registry.saveOptions(&defaults) == 0 && whole;
    }
    if (!whole)
        ui.messageBox("Cannot complete the settings of Keldra in the registry.",
                      MessageButtons::Ok | MessageIcon::Error);
    return whole;
}
