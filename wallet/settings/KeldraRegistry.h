// The wallet's registry object: its options record and the string values of
// HKEY_LOCAL_MACHINE "SOFTWARE\Quorvex\Keldra" ("options", "home",
// "lastFile", "defaultWalletDir", "language").
#pragma once

#include "settings/KeldraOptions.h"
#include "zenthoLib/Base/AppRegistry.h"

class IUserInterface;

class CKeldraRegistry : public CAppRegistry {
public:
    // For CAppRegistry::isInstalledProperly.
    static std::unique_ptr<CAppRegistry> make() { return std::make_unique<CKeldraRegistry>(); }

    std::unique_ptr<CAppOptions> createOptions() override { return std::make_unique<CKeldraOptions>(); }
    const char* getKeyPath() override { return "SOFTWARE\\Quorvex\\Keldra"; }
    const char* getOptionsValueName() override { return "options"; }
    const char* getProgramDirValueName() override { return "home"; }
    // Stores the default settings, "lastFile" and "defaultWalletDir"; 1 when all three were written.
    int InitRegistryForEmulator() override;

    // The path of the last wallet; false when there is none.
    bool getLastFile(CString& path);
    bool setLastFile(const CString& path);
    // The language the window speaks from its next start ("de", "pt_BR"), as
    // the Options dialog chose it; empty for the session's language. Kept
    // beside the options record, which stays as the Windows program wrote it,
    // and written by the Options dialog alone.
    CString language();
    bool setLanguage(const CString& language);
    // The folder below which the icon folders lie, ending with a backslash; false when not set.
    bool getDefaultWalletDir(CString& folder);

    // Opens the key afresh and writes the settings. A lock-out that another
    // process saved and that still runs is kept (taken into `options`).
    // When the key cannot be opened, tells the person "Application is not
    // installed properly!" and the settings stay in memory only. True when
    // they were written.
    bool saveSettings(CKeldraOptions& options, IUserInterface& ui);
    // Takes into `options` a running lock-out that the stored settings hold
    // (another process may have started one since they were read).
    void readLockout(CKeldraOptions& options);

    // The wrong password entries since the last right one, in every process
    // of the person: the DWORD value "wrongPasswords" (0 when absent).
    DWORD wrongPasswords();
    bool setWrongPasswords(DWORD count);
};
