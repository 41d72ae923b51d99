/*
 * Tests how the path for a new wallet is chosen: completing the extension, finding the folder the
 * file dialog starts in, and asking for the path with an overwrite check. The start-folder tests
 * write registry values under a RegistryScope and map drive C to a temporary folder through
 * KELDRA_DRIVE_C. The asking tests replace the file dialog with a lambda that pops queued answers
 * and records each start folder.
 */
#include "dialogs/NewWalletPath.h"

#include "platform/NativePath.h"
#include "platform/Registry.h"
#include "settings/KeldraRegistry.h"
#include "support/EnvScope.h"
#include "support/RegistryScope.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(NewWalletPath, ANameWithoutExtensionGetsWalAndAnyOtherExtensionStays)
{
    // Only a final name with no extension, or one ending in a bare dot, gets .wal. A dot in a
    // folder name does not count, and Home.tar.gz keeps its extension as it is.
    const struct {
        const char* chosen;
        const char* completed;
    } cases[] = {
        {"C:\\Wallets\\Home", "C:\\Wallets\\Home.wal"},
        {"C:\\Wallets\\Home.", "C:\\Wallets\\Home.wal"},
        {"C:\\Wallets\\Home.wal", "C:\\Wallets\\Home.wal"},
        {"C:\\Wallets\\Home.txt", "C:\\Wallets\\Home.txt"},
        {"C:\\Wallets\\Home.tar.gz", "C:\\Wallets\\Home.tar.gz"},
        {"C:\\My.Wallets\\Home", "C:\\My.Wallets\\Home.wal"},
        {"C:\\My.Wallets\\Home.", "C:\\My.Wallets\\Home.wal"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(completeWalletExtension(c.chosen), c.completed) << c.chosen;
}

// The registry of one machine and the drive the plug-in's trace file goes to.
class NewWalletStartFolder : public ::testing::Test {
protected:
    // Creates the key if needed and writes a string value. The size counts the terminating null,
    // so 6 characters are written as 7 bytes.
    void setString(HKEY root, const char* path, const char* name, const char* value)
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                                 static_cast<DWORD>(std::strlen(value) + 1)),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    void documentsFolder(const char* folder)
    {
        setString(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Personal", folder);
    }

    RegistryScope registryScope;
    TempDir drive;
    EnvScope driveC{"KELDRA_DRIVE_C", drive.path().string()};
    EnvScope home{"HOME", drive.file("home")};
    EnvScope config{"XDG_CONFIG_HOME", drive.file("config")};
    CKeldraRegistry registry;
};

TEST_F(NewWalletStartFolder, FallsBackFromThePartnershipToTheDocumentsNeverToTheProgramFolder)
{
    // The program folder stored in the registry is never returned. With no documents folder set,
    // the result is the home folder taken from HOME.
    ASSERT_TRUE(registry.Create());
    ASSERT_TRUE(registry.SetString("home", "C:\\Program Files\\Keldra\\"));
    EXPECT_EQ(newWalletStartFolder(), fromNativePath(drive.file("home"))) << "the desktop's documents folder: here the home";

    documentsFolder("C:\\Docs");
    EXPECT_EQ(newWalletStartFolder(), "C:\\Docs") << "no synchronisation partnership";

    // Once a partner with a display name exists, the result is a subfolder of the documents folder
    // named after that partner, ending in a backslash.
    setString(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows CE Services\\Partners\\P1", "DisplayName", "Pocket");
    EXPECT_EQ(newWalletStartFolder(), "C:\\Docs\\Pocket My Documents\\");
}

class AskNewWalletPath : public ::testing::Test {
protected:
    // Puts an existing Old.wal on the temporary drive for the overwrite tests.
    AskNewWalletPath() { std::ofstream(drive.file("Old.wal")) << "x"; }

    std::optional<CString> ask()
    {
        // Plays the file dialog: it records the folder it was started in, pops the next answer and
        // turns a name into a file on the temporary drive. A nullopt answer plays Cancel.
        return askNewWalletPath(ui, nullptr, "C:\\", [this](const QString& start) -> std::optional<QString> {
            starts.push_back(start);
            const std::optional<std::string> answer = answers.front();
            answers.pop_front();
            if (!answer)
                return std::nullopt;
            return QString::fromStdString(drive.file(*answer));
        });
    }

    TempDir drive;
    EnvScope driveC{"KELDRA_DRIVE_C", drive.path().string()};
    ScriptedUserInterface ui;
    std::deque<std::optional<std::string>> answers;
    std::vector<QString> starts;
};

TEST_F(AskNewWalletPath, ANewNameIsTakenAsItIsCompletedAndCancelEndsTheCommand)
{
    answers = {"Home"};
    // The chosen file comes back as a C: path because drive C maps to the temporary folder, and
    // "Home" gains .wal.
    EXPECT_EQ(ask(), CString("C:\\Home.wal"));
    // The "C:\\" start folder reaches the file dialog as the temporary folder with a trailing
    // slash.
    EXPECT_EQ(starts, std::vector<QString>{QString::fromStdString(drive.path().string() + "/")});
    EXPECT_TRUE(ui.messages.empty());

    answers = {std::nullopt};
    EXPECT_EQ(ask(), std::nullopt);
}

TEST_F(AskNewWalletPath, AnExistingFileIsReplacedOnlyOnYesAndNoAsksAgain)
{
    // "Old" becomes "Old.wal", which exists.
    answers = {"Old", "Old.wal", "Other"};
    // Each No asks again. Old and Old.wal both name the existing file, and Other is free, which
    // makes three dialogs and two Yes/No questions.
    ui.messageAnswers = {MessageAnswer::No, MessageAnswer::No};
    EXPECT_EQ(ask(), CString("C:\\Other.wal"));
    EXPECT_EQ(ui.messages, std::vector<std::string>(2, "File Exist. Overwrite?"));
    EXPECT_EQ(ui.messageTypes.front().buttons, MessageButtons::YesNo);
    EXPECT_EQ(starts.size(), 3u);

    answers = {"Old"};
    ui.messageAnswers = {MessageAnswer::Yes};
    EXPECT_EQ(ask(), CString("C:\\Old.wal"));

    // A No followed by Cancel on the next file dialog ends the command with no path.
    answers = {"Old", std::nullopt};
    ui.messageAnswers = {MessageAnswer::No};
    EXPECT_EQ(ask(), std::nullopt);
}

} // namespace
