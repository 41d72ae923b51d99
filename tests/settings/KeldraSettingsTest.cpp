/*
 * Checks how the program's settings live in the registry key a RegistryScope provides: the 24-byte
 * options value and its byte layout, reading it back, short or foreign values, lock-out timing
 * across two processes, the last file, the wallet folder and the language. Two helpers read and
 * write the raw value straight through RegKey, so a test can compare the bytes CKeldraRegistry
 * writes or hand it bytes of its own. Each fixture test starts with the key created; the last test
 * starts without it.
 */
#include "settings/KeldraRegistry.h"
#include "settings/PasswordLockout.h"
#include "support/RegistryScope.h"
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Returns the raw options value, or an empty vector when the key or the value cannot be read,
// since each RegKey call answers nonzero on failure.
std::vector<BYTE> storedOptions()
{
    RegKey key;
    BYTE buffer[4096];
    DWORD size = sizeof buffer;
    if (key.Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorvex\\Keldra", KEY_READ) || key.QueryValue(buffer, "options", &size))
        return {};
    return std::vector<BYTE>(buffer, buffer + size);
}

// Writes bytes as the whole options value, so a test can give readOptions a value of any length or
// content.
void storeOptions(std::vector<BYTE> bytes)
{
    RegKey key;
    ASSERT_EQ(key.Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorvex\\Keldra"), ERROR_SUCCESS);
    ASSERT_EQ(key.SetValue(bytes.data(), static_cast<DWORD>(bytes.size()), "options"), ERROR_SUCCESS);
}

class KeldraSettings : public ::testing::Test {
protected:
    // Every test of this fixture starts with the program's key made; Create answers 1 on success.
    void SetUp() override { ASSERT_EQ(registry.Create(), 1); }

    // Declared before the registry, so it is constructed first and destroyed last.
    RegistryScope scope;
    CKeldraRegistry registry;
    ScriptedUserInterface ui;
};

TEST_F(KeldraSettings, DefaultSettingsHaveTheirStoredLayout)
{
    CKeldraOptions options;
    ASSERT_EQ(registry.saveOptions(&options), 0);
    // Six little-endian 32-bit words; byte 20 is the low byte of the flags word that follows the
    // five words before it.
    EXPECT_EQ(storedOptions(), (std::vector<BYTE>{0x40, 0, 0, 0,   // base flags: first run
                                                  1, 0, 0, 0,      // inactivity minutes
                                                  3, 0, 0, 0,      // attempts
                                                  10, 0, 0, 0,     // lock-out minutes
                                                  0, 0, 0, 0,      // locked until
                                                  0x4C, 0, 0, 0})); // lock-out enabled, inactivity locks, first run
    // Clearing first run clears 0x40 in both flag words: the first byte drops to 0 and byte 20
    // from 0x4C to 0x0C.
    options.setFirstRun(0);
    ASSERT_EQ(registry.saveOptions(&options), 0);
    EXPECT_EQ(storedOptions().front(), 0x00);
    EXPECT_EQ(storedOptions().back(), 0);
    EXPECT_EQ(storedOptions()[20], 0x0C);
}

TEST_F(KeldraSettings, EverySettingReadsBackUnchanged)
{
    CKeldraOptions options;
    options.setFirstRun(0);
    options.setPromptOnOpen(true);
    options.setInactivityEnabled(true);
    options.setInactivityCloses(true);
    options.setInactivityMinutes(999);
    options.setLockoutEnabled(false);
    options.setAttempts(7);
    options.setLockoutMinutes(45);
    // A lock-out ends its minutes after its start: 1000000000 - 2700 plus 45 * 60 seconds gives
    // 1000000000.
    options.startLockout(1000000000 - 45 * 60);
    ASSERT_EQ(options.lockedUntil(), 1000000000u);
    ASSERT_EQ(registry.saveOptions(&options), 0);
    // None of the default 0x4C bits remain, since first run, lock-out and inactivity locking are
    // all off here.
    EXPECT_EQ(storedOptions()[20], 0x01 | 0x02 | 0x10 | 0x20);

    CKeldraOptions back;
    ASSERT_EQ(registry.readOptions(&back), 0);
    EXPECT_FALSE(back.isFirstRun());
    EXPECT_TRUE(back.promptOnOpen());
    EXPECT_TRUE(back.inactivityEnabled());
    EXPECT_TRUE(back.inactivityCloses());
    EXPECT_FALSE(back.inactivityLocks());
    EXPECT_EQ(back.inactivityMinutes(), 999);
    EXPECT_FALSE(back.lockoutEnabled());
    EXPECT_EQ(back.attempts(), 7);
    EXPECT_EQ(back.lockoutMinutes(), 45);
    EXPECT_TRUE(back.isLockedOut());
    EXPECT_EQ(back.lockedUntil(), 1000000000u);
}

TEST_F(KeldraSettings, TheSecretServiceIsOneMoreBitOfTheFlagsWord)
{
    CKeldraOptions options;
    EXPECT_FALSE(options.servesSecrets()) << "off by default";
    options.setServesSecrets(true);
    ASSERT_EQ(registry.saveOptions(&options), 0);
    const std::vector<BYTE> stored = storedOptions();
    // The new bit fits inside the existing flags word, so the value keeps its 24 bytes and byte 21
    // stays 0.
    ASSERT_EQ(stored.size(), 24u) << "the value keeps its length";
    EXPECT_EQ(stored[20], 0x4C | 0x80);
    EXPECT_EQ(stored[21], 0);

    // A value the Windows program wrote has the bit clear; every other setting reads as before.
    std::vector<BYTE> windows = stored;
    // A value with 0x80 clear and 0x01 set instead, as the Windows program writes it.
    windows[20] = 0x4C | 0x01;
    storeOptions(windows);
    CKeldraOptions back;
    // Turned on before reading, so the check below shows that readOptions sets it from the stored
    // bit rather than keeping the old value.
    back.setServesSecrets(true);
    ASSERT_EQ(registry.readOptions(&back), 0);
    EXPECT_FALSE(back.servesSecrets());
    EXPECT_TRUE(back.inactivityEnabled());
    EXPECT_TRUE(back.lockoutEnabled());
}

TEST_F(KeldraSettings, ShortValuesLeaveTheSettingsAsTheyWere)
{
    const std::vector<BYTE> blobs[] = {
        {0x00, 0, 0, 0},                          // only the base part
        {0x00, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0}, // cut inside the wallet's part
    };
    for (const auto& blob : blobs) {
        storeOptions(blob);
        CKeldraOptions options;
        // A value too short to hold every part answers 2 and none of it is applied: the second
        // blob's 5 and 6 in words one and two are not taken, so the defaults stay.
        EXPECT_EQ(registry.readOptions(&options), 2) << blob.size();
        EXPECT_EQ(options.inactivityMinutes(), 1);
        EXPECT_EQ(options.attempts(), 3);
        EXPECT_EQ(options.lockoutMinutes(), 10);
        EXPECT_TRUE(options.lockoutEnabled());
        EXPECT_TRUE(options.inactivityLocks());
    }
}

TEST_F(KeldraSettings, LockoutRunsForItsMinutesThenExpires)
{
    CKeldraOptions options;
    const DWORD now = 1700000000;
    EXPECT_EQ(options.lockoutStateAt(now), LockoutState::None);
    options.startLockout(now);
    // The default ten minutes give 600 seconds; the end is exclusive, so now + 599 is still
    // running and now + 600 has expired.
    EXPECT_EQ(options.lockedUntil(), now + 600);
    EXPECT_EQ(options.lockoutStateAt(now + 599), LockoutState::Running);
    EXPECT_EQ(options.lockoutStateAt(now + 600), LockoutState::Expired);
    options.clearLockout();
    EXPECT_EQ(options.lockoutStateAt(now), LockoutState::None);
    // 0xFFFFFF00 + 600 would pass 2^32 and wrap to 0x158; the end is held at 0xFFFFFFFF instead,
    // so the lock-out still runs.
    options.startLockout(0xFFFFFF00u);
    EXPECT_EQ(options.lockedUntil(), 0xFFFFFFFFu) << "the end does not wrap round into the past";
    EXPECT_EQ(options.lockoutStateAt(0xFFFFFF00u), LockoutState::Running);
}

// Two processes, each with the settings it read at its start: the window
// (`here`) and the tool (`there`), which locks out while the window runs.
TEST_F(KeldraSettings, AProcessSavingItsSettingsKeepsTheLockOutAnotherStarted)
{
    CKeldraOptions here;
    ASSERT_TRUE(registry.saveSettings(here, ui));
    CKeldraRegistry there;
    // `there` reads the stored options as a separate process would at its start.
    ASSERT_EQ(there.init(), 1);
    CKeldraOptions thereOptions;
    ASSERT_EQ(there.readOptions(&thereOptions), 0);
    CPasswordLockout lockout(thereOptions, there);
    EXPECT_FALSE(lockout.running());
    // With the default three attempts, entries one and two are counted and seen through the other
    // registry object; the third starts the lock-out and resets the count to 0.
    for (int entry = 1; entry < here.attempts(); ++entry) {
        EXPECT_FALSE(lockout.countWrong(ui));
        EXPECT_EQ(registry.wrongPasswords(), static_cast<DWORD>(entry)) << "the count is there for every process";
    }
    EXPECT_TRUE(lockout.countWrong(ui));
    EXPECT_EQ(registry.wrongPasswords(), 0u);

    // The window saves its settings (the Options dialog): the lock-out stays, and the window now knows it.
    here.setInactivityMinutes(7);
    // saveSettings keeps the stored lock-out end and also copies it into `here`, whose own copy
    // had none.
    ASSERT_TRUE(registry.saveSettings(here, ui));
    EXPECT_EQ(here.lockoutStateAt(CKeldraOptions::currentTime()), LockoutState::Running);
    CKeldraOptions stored;
    ASSERT_EQ(registry.readOptions(&stored), 0);
    EXPECT_EQ(stored.inactivityMinutes(), 7);
    EXPECT_EQ(stored.lockedUntil(), thereOptions.lockedUntil());
    EXPECT_EQ(stored.lockoutStateAt(CKeldraOptions::currentTime()), LockoutState::Running);
    EXPECT_TRUE(CPasswordLockout(here, registry).running());

    // An ended lock-out is cleared as before, and a right entry starts the count again.
    here.clearLockout();
    ASSERT_TRUE(registry.saveSettings(here, ui));
    EXPECT_TRUE(CPasswordLockout(here, registry).running()) << "it has not ended: the stored one is kept";
    // Moving the stored start an hour back puts its end 50 minutes in the past, so it has ended
    // and the next save clears it.
    stored.startLockout(CKeldraOptions::currentTime() - 3600);
    ASSERT_EQ(registry.saveOptions(&stored), 0);
    here.clearLockout();
    ASSERT_TRUE(registry.saveSettings(here, ui));
    ASSERT_EQ(registry.readOptions(&stored), 0);
    EXPECT_FALSE(stored.isLockedOut());
    // The count starts again at one, so this wrong entry does not lock out; countRight brings it
    // back to 0.
    EXPECT_FALSE(lockout.countWrong(ui));
    lockout.countRight();
    EXPECT_EQ(registry.wrongPasswords(), 0u);
    // None of these steps showed the user a message.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(KeldraSettings, FreshKeyGetsTheFirstValues)
{
    // Creating the key in SetUp is not enough to count as installed; InitRegistryForEmulator
    // writes the first values that make it so.
    EXPECT_EQ(CAppRegistry::isInstalledProperly(&CKeldraRegistry::make), 0);
    EXPECT_EQ(registry.InitRegistryForEmulator(), 1);
    EXPECT_EQ(CAppRegistry::isInstalledProperly(&CKeldraRegistry::make), 1);
    CString text;
    EXPECT_TRUE(registry.getLastFile(text));
    EXPECT_EQ(text, CString("\\My Documents\\My Wallet.wal"));
    EXPECT_TRUE(registry.getDefaultWalletDir(text));
    EXPECT_EQ(text, CString("\\My Documents\\"));
    CKeldraOptions options;
    // Cleared here so that the check below shows readOptions setting first run from the fresh
    // value.
    options.setFirstRun(0);
    EXPECT_EQ(registry.readOptions(&options), 0);
    EXPECT_TRUE(options.isFirstRun());
}

TEST_F(KeldraSettings, DefaultWalletFolderEndsWithABackslash)
{
    CString folder = "unchanged";
    // With nothing stored the call fails and leaves the argument as it was.
    EXPECT_FALSE(registry.getDefaultWalletDir(folder));
    EXPECT_EQ(folder, CString("unchanged"));
    const struct {
        const char* stored;
        const char* folder;
    } cases[] = {
        {"C:\\Wallet", "C:\\Wallet\\"},
        {"C:\\Wallet\\", "C:\\Wallet\\"},
        {"", "\\"},
    };
    // A missing trailing backslash is added, and an empty stored folder becomes a lone backslash.
    for (const auto& c : cases) {
        ASSERT_EQ(registry.SetString("defaultWalletDir", c.stored), 1);
        EXPECT_TRUE(registry.getDefaultWalletDir(folder));
        EXPECT_EQ(folder, CString(c.folder)) << c.stored;
    }
}

TEST_F(KeldraSettings, LastFileIsKeptInTheRegistry)
{
    CString path = "unchanged";
    EXPECT_FALSE(registry.getLastFile(path));
    EXPECT_EQ(path, CString("unchanged"));
    EXPECT_TRUE(registry.setLastFile("C:\\Wallets\\Home.wal"));
    // A second registry object reads what the first wrote, as another run of the program would.
    CKeldraRegistry other;
    ASSERT_EQ(other.init(), 1);
    EXPECT_TRUE(other.getLastFile(path));
    EXPECT_EQ(path, CString("C:\\Wallets\\Home.wal"));
}

TEST_F(KeldraSettings, TheLanguageChoiceOutlivesTheOptionsBeingSaved)
{
    CKeldraOptions options;
    EXPECT_EQ(registry.language(), CString());
    EXPECT_TRUE(registry.setLanguage("pt_BR"));
    // The tool and the lock-out save the options without knowing the choice.
    ScriptedUserInterface ui;
    // Saving the options through saveSettings leaves the language value in place.
    ASSERT_TRUE(registry.saveSettings(options, ui));
    CKeldraRegistry other;
    ASSERT_EQ(other.init(), 1);
    EXPECT_EQ(other.language(), CString("pt_BR"));
    // An empty choice clears it, and the first object sees the clearing too.
    EXPECT_TRUE(other.setLanguage(""));
    EXPECT_EQ(registry.language(), CString());
}

TEST(KeldraSettingsSave, MissingKeyIsReportedAndNothingIsWritten)
{
    RegistryScope scope;
    CKeldraRegistry registry;
    CKeldraOptions options;
    ScriptedUserInterface ui;
    // Without the key, saving fails with one message and writes nothing into the scope's folder.
    EXPECT_FALSE(registry.saveSettings(options, ui));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Application is not installed properly!"});
    EXPECT_TRUE(std::filesystem::is_empty(scope.dir().path()));

    ASSERT_EQ(registry.Create(), 1);
    options.setAttempts(5);
    EXPECT_TRUE(registry.saveSettings(options, ui));
    // The successful save adds no second message.
    EXPECT_EQ(ui.messages.size(), 1u);
    // Byte 8 is the low byte of the attempts word.
    EXPECT_EQ(storedOptions()[8], 5);
}

} // namespace
