// Passwords, sealed categories, the dump and import, the check and the
// program's settings.
#include "CliFixture.h"
#include "settings/KeldraRegistry.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The fixture builds each test's wallet through the tool's own commands, so every test starts from
// the same tree.
class CliSealedTest : public CliTest {
protected:
    // A classic wallet with a plain and a sealed category, password "first".
    void SetUp() override
    {
        ok({"create", wallet, "--name", "W", "--classic"});
        ok({"add-category", wallet, "Plain"});
        ok({"add-card", wallet, "Plain/Bank", "Bank Account", "bankName=North", "pin=123456"});
        ok({"add-category", wallet, "Vault", "--encrypt", "on", "--new-password-file", first});
        ok({"add-card", wallet, "Vault/Mail", "Password", "system=mail", "password=hunter2", "--password-file", first});
    }

    // This member initialiser runs when the fixture is constructed, before SetUp, so SetUp can
    // already hand the file to --new-password-file.
    const std::string first = passwordFile("first");
};

TEST_F(CliSealedTest, SealedCardsNeedThePasswordAndFollowItsChange)
{
    // Without a password, tree shows the sealed category with no cards, only their count. show
    // then needs the password, and with no password option it exits with status 1.
    EXPECT_EQ(ok({"tree", wallet}).out, "W/\n  Plain/\n    Bank  (Bank Account)\n  Vault/  [locked: 1 sealed cards]\n");
    EXPECT_EQ(ok({"show", wallet, "Vault/Mail", "--password-stdin"}, "first\n").out.find("Card Name : Mail"), 0u);
    const CliResult noPassword = runCli({"show", wallet, "Vault/Mail"});
    EXPECT_EQ(noPassword.status, 1);
    EXPECT_NE(noPassword.err.find("A password is needed"), std::string::npos);

    const std::string second = passwordFile("second");
    // passwd reseals the category under the second password, so the first one is then refused with
    // its own message.
    ok({"passwd", wallet, "--password-file", first, "--new-password-file", second});
    const CliResult wrong = runCli({"show", wallet, "Vault/Mail", "--password-file", first});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.err, "Password is incorrect!\n");
    EXPECT_EQ(ok({"show", wallet, "Vault/Mail", "--password-file", second}).out, "Card Name : Mail\nSystem : mail\nPassword : hunter2\n");
    // Both on standard input: the password's line first, then the new one.
    ok({"passwd", wallet, "--password-stdin", "--new-password-stdin"}, "second\nthird\n");
    // The third password, given by the second line of that input, now opens the card.
    ok({"show", wallet, "Vault/Mail", "--password-stdin"}, "third\n");
}

// --field prints the bare value with no trailing newline, for scripts. A card's field it does not
// list prints empty. The pin given as 123456 at SetUp is expected back as 1234.
TEST_F(CliSealedTest, OneFieldIsPrintedAsItIsForScripts)
{
    const struct {
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {{"Plain/Bank", "--field", "pin"}, 0, "1234", ""},
        {{"Plain/Bank", "--field", "bankName"}, 0, "North", ""},
        {{"Plain/Bank", "--field", "notes"}, 0, "", ""},
        {{"Plain/Bank", "--field", "showIcon"}, 0, "true", ""},
        {{"Vault/Mail", "--field", "password", "--password-file", first}, 0, "hunter2", ""},
        {{"Vault/Mail", "--field", "password"}, 1, "", "A password is needed"},
        {{"Plain/Bank", "--field", "Pin"}, 1, "", "The card \"/Plain/Bank\" has no field \"Pin\". Its fields: accountType, accountNumber"},
        {{"Plain", "--field", "name"}, 1, "", "\"/Plain\" is a category"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"show", wallet};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult result = runCli(args);
        // Every case has at least three arguments, so the trace shows the path and the field's
        // name.
        SCOPED_TRACE(c.args[0] + " " + c.args[2]);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_EQ(result.out, c.out);
        // An expected error is matched as a substring of stderr; an empty one demands an empty
        // stderr.
        if (c.err.empty())
            EXPECT_EQ(result.err, "");
        else
            EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    }
}

// Export writes the text format with CRLF line ends. --no-decrypt keeps the sealed category's name
// but none of its cards, while --decrypt with the password brings them in.
TEST_F(CliSealedTest, ExportAsksWhetherToDecrypt)
{
    const std::string plainPart = "Category : W\r\n\r\nCategory : Plain\r\n\r\nCard Name : Bank\r\nBank Name : North\r\nPin : 1234\r\n\r\n\r\n";
    const std::string header = "Wallet version 1.0 Export file\r\n\r\n";
    EXPECT_EQ(ok({"export", wallet, "--no-decrypt"}).out, header + plainPart + "Category : Vault\r\n\r\n\r\n");
    EXPECT_EQ(ok({"export", wallet, "--decrypt", "--password-file", first}).out,
              header + plainPart + "Category : Vault\r\n\r\nCard Name : Mail\r\nSystem : mail\r\nPassword : hunter2\r\n\r\n\r\n");
    // No answer and no terminal: the safe answer, Cancel, writes nothing.
    const CliResult cancelled = runCli({"export", wallet});
    EXPECT_EQ(cancelled.status, 1);
    EXPECT_EQ(cancelled.out, "");
}

// The dump's file section reports version 3 and a check block length that is even and at least 8.
TEST_F(CliSealedTest, DumpAndImportMakeTheSameTree)
{
    const std::string dumpFile = file("dump.json");
    ok({"dump", wallet, "--decrypt", "--password-file", first, "-o", dumpFile});
    const Json dump = Json::parse(readFile(dumpFile));
    EXPECT_EQ(dump["file"]["version"], 3);
    EXPECT_EQ(dump["file"]["checkBlockLength"].get<int>() % 2, 0);
    EXPECT_GE(dump["file"]["checkBlockLength"].get<int>(), 8);

    const std::string copy = file("copy.wal");
    ok({"create", copy, "--name", "W", "--classic"});
    // The copy gets its own new password, and its dump with --decrypt must give the same children
    // as the first dump.
    ok({"import", copy, dumpFile, "--new-password-file", first});
    const Json again = Json::parse(ok({"dump", copy, "--decrypt", "--password-file", first}).out);
    EXPECT_EQ(again["root"]["children"], dump["root"]["children"]);
    EXPECT_EQ(again["root"]["children"][0]["children"][0]["fields"]["pin"], "1234");

    // Sealed cards left out of a dump cannot come back: the import refuses before writing.
    const std::string sealedDump = file("sealed.json");
    // Without --decrypt the dump leaves the sealed cards out. The import into the copy is refused,
    // and the copy's first top-level category still holds its single card.
    ok({"dump", wallet, "-o", sealedDump});
    const CliResult refused = runCli({"import", copy, sealedDump, "--into", "Plain"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("dump it with --decrypt"), std::string::npos);
    EXPECT_EQ(Json::parse(ok({"dump", copy}).out)["root"]["children"][0]["children"].size(), 1u);
}

// The edit leaves dead bytes in the file until compact rewrites it. The check with the password
// opens the sealed card and reports the password as correct.
TEST_F(CliSealedTest, CheckReportsLiveAndDeadBytesAndDamage)
{
    ok({"edit-card", wallet, "Plain/Bank", "bankName=South"});
    const CliResult before = ok({"check", wallet, "--password-file", first});
    EXPECT_NE(before.out.find("sealed cards: 1 (1 opened)"), std::string::npos) << before.out;
    EXPECT_NE(before.out.find("Password: correct"), std::string::npos);
    EXPECT_EQ(before.out.find("dead bytes: 0\n"), std::string::npos) << "an edit leaves dead bytes until the next open";
    ok({"compact", wallet});
    EXPECT_NE(ok({"check", wallet}).out.find("dead bytes: 0\n"), std::string::npos);

    // A wrong password makes check exit with status 1, and it reports this on standard output, not
    // as an error.
    const CliResult wrong = runCli({"check", wallet, "--password-file", passwordFile("nope")});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.out.find("Password: wrong"), std::string::npos);

    // The root record's first subcategory slot pointed past the end of the file.
    std::string bytes = readFile(wallet);
    const Json dump = Json::parse(ok({"dump", wallet}).out);
    // The dump runs without a password and still gives the root record's offset. The four bytes 8
    // past it are overwritten, and check must then fail with a "Damaged:" line naming /W.
    const std::size_t root = dump["file"]["rootOffset"].get<std::size_t>();
    bytes.replace(root + 8, 4, std::string("\xff\xff\xff\x0f", 4));
    writeFile(wallet, bytes);
    const CliResult damaged = runCli({"check", wallet});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.out.find("Damaged: The record of /W points to offset"), std::string::npos) << damaged.out;
}

// The settings of an installed program: a running lock-out stops the tool,
// and the last wallet stays as the program left it.
TEST_F(CliTest, InstalledSettingsAreHonouredAndTheLastWalletIsKept)
{
    // Create makes the installed key. The saved options turn on the prompt on open, and the last
    // file is set. The HKEY_LOCAL_MACHINE root is read first so it can be compared after the runs.
    CKeldraRegistry installed;
    ASSERT_TRUE(installed.Create());
    CKeldraOptions options;
    options.setPromptOnOpen(true);
    ASSERT_EQ(installed.saveOptions(&options), 0);
    ASSERT_TRUE(installed.setLastFile("c:\\Other.wal"));
    const std::string before = registry.readRoot("HKEY_LOCAL_MACHINE");

    ok({"create", wallet, "--classic"});
    ok({"add-category", wallet, "Vault", "--encrypt", "on", "--new-password-file", passwordFile("pw")});
    // Prompt on open: even the tree needs the password now.
    EXPECT_EQ(runCli({"tree", wallet}).status, 1);
    ok({"tree", wallet, "--password-stdin"}, "pw\n");
    // The runs leave the installed root as it was, so the program's last wallet stays
    // "c:\Other.wal".
    EXPECT_EQ(registry.readRoot("HKEY_LOCAL_MACHINE"), before);

    // A lock-out that starts now is running at the next run, which then stops before it reads the
    // password it was given.
    options.startLockout(CKeldraOptions::currentTime());
    ASSERT_EQ(installed.saveOptions(&options), 0);
    const CliResult locked = runCli({"tree", wallet, "--password-stdin"}, "pw\n");
    EXPECT_EQ(locked.status, 1);
    EXPECT_EQ(locked.err, "Wallet is locked!\n");
}

// Without Create there is no installed key, and creating and opening a wallet must not make the
// HKEY_LOCAL_MACHINE root file.
TEST_F(CliTest, WithoutAnInstalledKeyNothingIsWrittenToTheRegistry)
{
    const std::string pw = passwordFile("pw");
    ok({"create", wallet, "--password-file", pw});
    ok({"tree", wallet, "--password-file", pw});
    EXPECT_FALSE(std::filesystem::exists(registry.rootFile("HKEY_LOCAL_MACHINE")));
}

// The lock-out counts the wrong passwords of every run: with 3 attempts, the
// third wrong one in three separate runs locks every run out for the set
// time; a right one in between starts the count again.
TEST_F(CliTest, WrongPasswordsInSeparateRunsAddUpToTheLockOut)
{
    // Lock-out after 3 wrong attempts, for 10 minutes.
    CKeldraRegistry installed;
    ASSERT_TRUE(installed.Create());
    CKeldraOptions options;
    options.setLockoutEnabled(true);
    options.setAttempts(3);
    options.setLockoutMinutes(10);
    ASSERT_EQ(installed.saveOptions(&options), 0);
    const std::string right = passwordFile("pw");
    const std::string wrong = passwordFile("not it");
    ok({"create", wallet, "--password-file", right});

    const auto tree = [&](const std::string& password) { return runCli({"tree", wallet, "--password-file", password}); };
    // Wrong, wrong, then right resets the count. The two wrong ones after it leave the count at 2,
    // so no run is locked out yet.
    for (const std::string* password : {&wrong, &wrong, &right, &wrong, &wrong}) {
        const CliResult result = tree(*password);
        EXPECT_EQ(result.status, password == &right ? 0 : 1);
        EXPECT_EQ(result.err, password == &right ? "" : "Password is incorrect!\n");
    }
    // The times around the third wrong run bound the moment its lock-out starts.
    const DWORD before = CKeldraOptions::currentTime();
    const CliResult blocked = tree(wrong);
    const DWORD after = CKeldraOptions::currentTime();
    EXPECT_EQ(blocked.status, 1);
    EXPECT_EQ(blocked.err, "Password is incorrect!\nWallet is blocked!\n");

    // Every later run stops at its start, the right password or not.
    for (const std::string* password : {&right, &wrong}) {
        const CliResult locked = tree(*password);
        EXPECT_EQ(locked.status, 1);
        EXPECT_EQ(locked.err, "Wallet is locked!\n");
    }
    CKeldraOptions stored;
    ASSERT_EQ(installed.readOptions(&stored), 0);
    EXPECT_EQ(stored.lockoutStateAt(after), LockoutState::Running);
    // Ten minutes is 600 seconds, so the lock-out ends between before + 600 and after + 600.
    EXPECT_GE(stored.lockedUntil(), before + 600);
    EXPECT_LE(stored.lockedUntil(), after + 600);
    // At lockedUntil itself the lock-out counts as expired, so it lasts exactly the set time.
    EXPECT_EQ(stored.lockoutStateAt(stored.lockedUntil()), LockoutState::Expired) << "for the set time";
    EXPECT_EQ(installed.wrongPasswords(), 0u) << "the count starts again after the lock-out";
}

} // namespace
