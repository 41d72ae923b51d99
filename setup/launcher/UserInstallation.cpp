#include "UserInstallation.h"

#include "model/NodeTreeState.h"
#include "zenthoLib/Base/UserInterface.h"
#include "model/WalletDoc.h"
#include "platform/NativePath.h"
#include "settings/KeldraOptions.h"
#include "settings/KeldraRegistry.h"
#include "zenthoLib/Base/RegKey.h"

#include <filesystem>
#include <vector>

namespace {

constexpr const char* kFirstWalletName = "My Wallet";

bool valueExists(RegKey& key, const char* name)
{
    unsigned char probe[1];
    DWORD size = 0;
    const LONG result = key.QueryValue(probe, name, &size);
    return result == ERROR_SUCCESS || result == ERROR_MORE_DATA;
}

std::string withoutTrailingSlash(const std::string& path)
{
    return path.size() > 1 && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
}

bool createFirstWallet(const std::string& nativePath, CKeldraRegistry& registry, IUserInterface& ui)
{
    std::error_code ignored;
    if (std::filesystem::exists(nativePath, ignored))
        return true;
    makeNativeDirectories(std::filesystem::path(nativePath).parent_path().string());
    CKeldraOptions options;
    NodeTreeState::setUserInterface(&ui);
    bool created = false;
    {
        CWalletDoc doc(ui, options, registry);
        created = doc.createWalletFile(fromNativePath(nativePath), kFirstWalletName);
    }
    NodeTreeState::setUserInterface(nullptr);
    return created;
}

} // namespace

bool prepareUserInstallation(const InstallLayout& layout, const std::string& documentsFolder, IUserInterface& ui)
{
    CKeldraRegistry registry;
    RegKey key;
    if (key.Create(HKEY_LOCAL_MACHINE, registry.getKeyPath()) != ERROR_SUCCESS || !registry.init()) {
        ui.messageBox("Cannot create the settings of Keldra in the registry.", MB_OK | MB_ICONERROR);
        return false;
    }

    bool whole = true;
    const auto setString = [&](const char* name, const std::string& nativePath, bool folder) {
        if (valueExists(key, name))
            return false;
        CString value = fromNativePath(withoutTrailingSlash(nativePath));
        if (folder && !value.IsEmpty() && value[value.GetLength() - 1] != '\\')
            value += "\\";
        whole = key.SetValue(value.GetString(), name) == ERROR_SUCCESS && whole;
        return true;
    };
    setString(registry.getProgramDirValueName(), layout.programDir, true);
    setString("defaultWalletDir", layout.dataDir, true);
    if (!valueExists(key, registry.getOptionsValueName())) {
        CKeldraOptions defaults;
        whole = registry.saveOptions(&defaults) == 0 && whole;
    }
    const std::string firstWallet = withoutTrailingSlash(documentsFolder) + "/" + kFirstWalletName + ".wal";
    if (setString("lastFile", firstWallet, false) && whole)
        whole = createFirstWallet(firstWallet, registry, ui);
    if (!whole)
        ui.messageBox("Cannot complete the settings of Keldra in the registry.", MB_OK | MB_ICONERROR);
    return whole;
}
