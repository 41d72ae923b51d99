/*
 * Reads and writes the wallet's own values under the application's registry key, beside the
 * options record that CAppRegistry handles. String values go through GetString and SetString,
 * which report success as 1. The wrong-password count is a DWORD read and written through m_key,
 * and only while the key is open. saveSettings and readLockout merge a still-running stored
 * lock-out into the caller's options first, so one process's save does not erase another's
 * lock-out.
 */
#include "settings/KeldraRegistry.h"

#include "platform/TranslatableText.h"
#include "zenthoLib/Base/UserInterface.h"

namespace {

constexpr const char* kLastFileValue = "lastFile";
constexpr const char* kDefaultWalletDirValue = "defaultWalletDir";
constexpr const char* kWrongPasswordsValue = "wrongPasswords";
constexpr const char* kLanguageValue = "language";

} // namespace

int CKeldraRegistry::InitRegistryForEmulator()
{
    CKeldraOptions defaults;
    // saveOptions reports success as 0, while SetString reports it as 1.
    const bool optionsSaved = saveOptions(&defaults) == 0;
    const bool lastFileSet = SetString(kLastFileValue, "\\My Documents\\My Wallet.wal") == 1;
    const bool folderSet = SetString(kDefaultWalletDirValue, "\\My Documents\\") == 1;
    return optionsSaved && lastFileSet && folderSet;
}

bool CKeldraRegistry::getLastFile(CString& path) { return GetString(kLastFileValue, path) == 1; }

bool CKeldraRegistry::setLastFile(const CString& path) { return SetString(kLastFileValue, path) == 1; }

CString CKeldraRegistry::language()
{
    CString language;
    // A failed read gives an empty string, the same as no language chosen.
    return GetString(kLanguageValue, language) == 1 ? language : CString();
}

bool CKeldraRegistry::setLanguage(const CString& language) { return SetString(kLanguageValue, language) == 1; }

bool CKeldraRegistry::getDefaultWalletDir(CString& folder)
{
    if (GetString(kDefaultWalletDirValue, folder) != 1)
        return false;
    // Adds the backslash when it is missing, so an empty stored value becomes a lone backslash.
    if (folder.IsEmpty() || folder[folder.GetLength() - 1] != '\\')
        folder += '\\';
    return true;
}

bool CKeldraRegistry::saveSettings(CKeldraOptions& options, IUserInterface& ui)
{
    if (!init()) {
        ui.messageBox(QT_TRANSLATE_NOOP("Messages", "Application is not installed properly!"),
                      MessageButtons::Ok | MessageIcon::Warning);
        return false;
    }
    // The settings in memory were read at the start: a lock-out started since
    // by another process (the tool, a second window) must not be undone here.
    readLockout(options);
    return saveOptions(&options) == 0;
}

void CKeldraRegistry::readLockout(CKeldraOptions& options)
{
    CKeldraOptions stored;
    // When the stored options cannot be read, options stays as it was.
    if (readOptions(&stored) == 0)
        options.takeRunningLockout(stored, CKeldraOptions::currentTime());
}

DWORD CKeldraRegistry::wrongPasswords()
{
    DWORD count = 0;
    // A closed key or a failed query counts as 0 wrong entries.
    return isOpened() && m_key.QueryValue(count, kWrongPasswordsValue) == ERROR_SUCCESS ? count : 0;
}

bool CKeldraRegistry::setWrongPasswords(DWORD count)
{
    return isOpened() && m_key.SetValue(count, kWrongPasswordsValue) == ERROR_SUCCESS;
}
