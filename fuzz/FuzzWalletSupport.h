// What the targets that open or write whole wallets share: a user interface
// that answers without a person, and a folder of their own with its registry.
#pragma once

#include "zenthoLib/Base/UserInterface.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// Answers every password question with "pw" and every other question with Cancel.
class FuzzUserInterface : public IUserInterface {
public:
    int messageBox(const CString&, UINT type) override { return (type & 0xF) == MB_OK ? IDOK : IDCANCEL; }
    bool askPassword(PasswordMode, PasswordEntry& entry) override
    {
        entry.first = entry.second = entry.third = "pw";
        return true;
    }
    bool chooseSaveFile(const CString&, const CString&, CString&) override { return false; }
    void requestQuit(int) override {}
};

// A folder of this process for the wallets it writes, with the settings'
// registry inside it.
inline std::filesystem::path makeFuzzFolder()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("keldra-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "registry");
    setenv("KELDRA_REGISTRY", (folder / "registry").c_str(), 1);
    return folder;
}
