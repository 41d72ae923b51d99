// The launcher's per-user installation step: what a first start makes (the
// settings, no wallet), and that nothing already there is ever changed.
#include "UserInstallation.h"

#include "settings/KeldraRegistry.h"
#include "support/EnvScope.h"
#include "support/RegistryScope.h"
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Opens a fresh registry object on each call, so every read sees what is stored now. It returns
// "<absent>" when init fails or GetString does not return 1, which keeps a missing value apart
// from an empty one.
CString stringValue(const char* name)
{
    CKeldraRegistry registry;
    CString value;
    if (!registry.init() || registry.GetString(name, value) != 1)
        return "<absent>";
    return value;
}

class UserInstallationTest : public ::testing::Test {
protected:
    RegistryScope registry;
    TempDir home;
    // HOME points at an empty temporary folder, so the first test can check that installation
    // writes no file there.
    EnvScope homeScope{"HOME", home.path().string()};
    InstallLayout layout{"/opt/keldra/libexec/keldra", "/opt/keldra/share/keldra"};
    ScriptedUserInterface ui;
};

// The key and the default settings, but no wallet and no "lastFile": the
// program opens on its welcome page, and the person chooses.
TEST_F(UserInstallationTest, FirstStartMakesTheKeyAndNoWallet)
{
    ASSERT_TRUE(prepareUserInstallation(layout, ui));
    EXPECT_TRUE(ui.messages.empty());

    // The layout's slash paths are stored in backslash form with a trailing separator:
    // "/opt/keldra/libexec/keldra" is read back as "\opt\keldra\libexec\keldra\".
    EXPECT_EQ(stringValue("home").str(), "\\opt\\keldra\\libexec\\keldra\\");
    EXPECT_EQ(stringValue("defaultWalletDir").str(), "\\opt\\keldra\\share\\keldra\\");
    EXPECT_EQ(stringValue("lastFile").str(), "<absent>");
    EXPECT_EQ(CAppRegistry::isInstalledProperly(CKeldraRegistry::make), 1);
    CKeldraRegistry settings;
    CKeldraOptions stored;
    ASSERT_TRUE(settings.init());
    // readOptions gives 0 when the options were stored; the next lines compare them field by field
    // with a default-constructed CKeldraOptions.
    ASSERT_EQ(settings.readOptions(&stored), 0);
    CKeldraOptions defaults;
    EXPECT_EQ(stored.attempts(), defaults.attempts());
    EXPECT_EQ(stored.lockoutMinutes(), defaults.lockoutMinutes());
    EXPECT_TRUE(std::filesystem::is_empty(home.path())) << "no file in the home folder";
}

TEST_F(UserInstallationTest, AnInstalledKeyIsLeftAsItIs)
{
    ASSERT_TRUE(prepareUserInstallation(layout, ui));
    CKeldraRegistry settings;
    ASSERT_TRUE(settings.init());
    ASSERT_TRUE(settings.setLastFile("c:\\Wallets\\Mine.wal"));
    // A snapshot of the whole root as text. The second run uses a different layout, so any rewrite
    // of "home", "defaultWalletDir" or "lastFile" would change this text.
    const std::string before = registry.readRoot("HKEY_LOCAL_MACHINE");

    InstallLayout moved{"/elsewhere/bin", "/elsewhere/share"};
    ASSERT_TRUE(prepareUserInstallation(moved, ui));
    EXPECT_EQ(registry.readRoot("HKEY_LOCAL_MACHINE"), before);
}

TEST_F(UserInstallationTest, AHalfMadeKeyIsCompletedWithoutChangingWhatItHolds)
{
    registry.writeRoot("HKEY_LOCAL_MACHINE", "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvex\\Keldra]\n"
                                             "\"home\"=\"\\\\mine\\\\\"\n");
    ASSERT_TRUE(prepareUserInstallation(layout, ui));
    EXPECT_EQ(stringValue("home").str(), "\\mine\\");
    // The missing value is filled in from the layout, while "home" keeps the value that was
    // already there.
    EXPECT_EQ(stringValue("defaultWalletDir").str(), "\\opt\\keldra\\share\\keldra\\");
    EXPECT_EQ(CAppRegistry::isInstalledProperly(CKeldraRegistry::make), 1);
}

} // namespace
