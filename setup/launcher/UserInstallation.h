// The per-user installation step. The Windows installer created the
// program's registry key for the machine; on Linux the registry is the
// user's own, so the launcher makes the key for each user before the first
// start: "home", "defaultWalletDir" and the default settings. It makes no
// wallet and no "lastFile": without one the program opens on its welcome
// page, where the person chooses. It never changes a value that is already
// there.
#pragma once

#include <string>

class IUserInterface;

// Where the installed program lies (native paths).
struct InstallLayout {
    std::string programDir; // the folder of the program Wallet: "home"
    std::string dataDir;    // the folder with media/icons/Standart/: "defaultWalletDir"

    std::string program() const { return programDir + "/Wallet"; }
};

// Completes the application key with whatever of it is missing. Failures
// are told through `ui`; false when the key could not be made whole.
bool prepareUserInstallation(const InstallLayout& layout, IUserInterface& ui);
