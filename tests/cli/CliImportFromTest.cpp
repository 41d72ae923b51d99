// Moving in and out through the tool: import-from, export --format and
// generate, as a user runs them.
#include "CliFixture.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

namespace {

// Path of a shared fixture under KELDRA_TESTDATA's interchange folder.
std::string interchangeFixture(const std::string& name) { return std::string(KELDRA_TESTDATA) + "/interchange/" + name; }

unsigned modeOf(const std::string& path)
{
    struct stat info {};
    // Keeps only the permission bits, so 0644 or 0600 can be compared directly. A failed stat
    // gives 0, so a missing file never passes a check for 0600.
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

} // namespace

// Without --into the cards go into one new category named after the source
// and the day: in a strong wallet a plain one, since the whole file is encrypted.
TEST_F(CliOnStrongWallet, ImportFromMakesOneCategoryAndPrintsTheSummary)
{
    // The new category takes the source file's stem, "bitwarden". The count of 4 categories
    // includes it: bitwarden, Finance, Cards and Personal. The 6 cards are counted per kind in the
    // summary.
    ok({"create", wallet, "--name", "W"});
    const CliResult imported = ok({"import-from", wallet, interchangeFixture("bitwarden.json")});
    const std::string category = "bitwarden";
    EXPECT_EQ(imported.out, "Imported from Bitwarden JSON into the new category \"" + category + "\":\n"
                            "  categories: 4\n"
                            "  cards: 6 (Contact 1, Credit Card 1, Free Form 1, ID Card 1, Password 1, Web Site 1)\n"
                            "  values moved into notes: 10\n"
                            "  skipped: 0\n");
    // Nothing is printed to stderr here, because nothing is going into a plain category of a
    // classic wallet.
    EXPECT_EQ(imported.err, "");
    EXPECT_EQ(ok({"tree", wallet}).out, "[strong]\nW/\n  " + category + "/\n"
                                        "    Finance/\n"
                                        "      Cards/\n"
                                        "        Visa  (Credit Card)\n"
                                        "      Online banking  (Web Site)\n"
                                        "    Personal/\n"
                                        "      Dora  (Contact)\n"
                                        "      Passport  (ID Card)\n"
                                        "    Locker  (Free Form)\n"
                                        "    Wi-Fi  (Password)\n");
    // The show prints the raw field value with no newline.
    EXPECT_EQ(ok({"show", wallet, category + "/Finance/Cards/Visa", "--field", "cardNumber"}).out, "4111111111111111");
}

// A classic wallet kept classic gets one new encrypted category; its first
// password is set for it.
TEST_F(CliTest, ImportFromKeepingTheClassicFormatMakesOneEncryptedCategory)
{
    // --classic keeps the format, and --new-password-file sets the password of the new encrypted
    // category.
    ok({"create", wallet, "--name", "W", "--classic"});
    const std::string pw = passwordFile("moving-in");
    const CliResult imported = ok({"import-from", wallet, interchangeFixture("bitwarden.json"), "--classic", "--new-password-file", pw});
    const std::string category = "bitwarden";
    EXPECT_EQ(imported.out.substr(0, imported.out.find('\n')), "Imported from Bitwarden JSON into the new encrypted category \"" + category + "\":");
    // Without the password the tree lists only categories, each with its count of sealed cards: 2
    // in bitwarden (Locker and Wi-Fi), 1 each in Finance and Cards, and 2 in Personal, for 6 in
    // all.
    EXPECT_EQ(ok({"tree", wallet}).out, "W/\n  " + category + "/  [locked: 2 sealed cards]\n"
                                        "    Finance/  [locked: 1 sealed cards]\n"
                                        "      Cards/  [locked: 1 sealed cards]\n"
                                        "    Personal/  [locked: 2 sealed cards]\n");
    // With the password the sealed card opens.
    EXPECT_EQ(ok({"show", wallet, category + "/Finance/Cards/Visa", "--field", "cardNumber", "--password-file", pw}).out,
              "4111111111111111");
}

// Into a classic wallet the import first offers the strong format; kept
// classic, what is too large to be sealed goes into a plain category only
// when the person agrees, else nothing is imported.
TEST_F(CliTest, ImportFromIntoAClassicWalletFollowsTheAnswers)
{
    const std::string pw = passwordFile("pw");
    const std::string source = interchangeFixture("keepassxc-large.csv");
    // Named after the file; the KeePassXC database's root group ("Large") is that category itself.
    const std::string category = "keepassxc-large";
    // Each case has the answer options, the exit status, the tree expected after it and a fragment
    // of stderr. An empty fragment is found at position 0, so the successful cases are checked
    // only by their status and tree.
    const struct {
        std::vector<std::string> options;
        int status;
        std::string tree; // empty: the file as it was
        const char* said;
    } cases[] = {
        {{}, 1, "", "Convert it to the strong format before the import?"},
        {{"--no"}, 1, "", "Nothing was imported: the wallet is as it was."},
        {{"--classic", "--no"}, 1, "", "Import them whole into the category \"Too large to encrypt\""},
        {{"--yes"},
         0,
         "[strong]\nW/\n  " + category +
             "/\n    Deploy key  (Password)\n    Recovery codes  (Password)\n"
             "    Server  (Password)\n    Small  (Password)\n",
         ""},
        {{"--strong"},
         0,
         "[strong]\nW/\n  " + category +
             "/\n    Deploy key  (Password)\n    Recovery codes  (Password)\n"
             "    Server  (Password)\n    Small  (Password)\n",
         ""},
        {{"--classic", "--yes"},
         0,
         "W/\n  " + category +
             "/  [locked: 2 sealed cards]\n    Too large to encrypt/\n"
             "      Deploy key  (Password)\n      Recovery codes  (Password)\n",
         ""},
    };
    for (const auto& c : cases) {
        // Labels each case with its first one or two options.
        SCOPED_TRACE(c.options.empty() ? "no answer" : c.options[0] + (c.options.size() > 1 ? " " + c.options[1] : ""));
        // Each case starts from a fresh classic wallet, so no case sees another's import. The
        // bytes are kept to check the failing cases.
        std::filesystem::remove(wallet);
        ok({"create", wallet, "--name", "W", "--classic"});
        const std::string before = readFile(wallet);
        // --new-password-file comes before the case's options, so each case still has a password
        // for sealed cards or a converted wallet.
        std::vector<std::string> args{"import-from", wallet, source, "--new-password-file", pw};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliResult result = runCli(args);
        // Asking without an answer, declining the conversion and declining the plain category all
        // end with status 1. The wallet is left unchanged in each of these cases.
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
        if (c.tree.empty()) {
            EXPECT_EQ(readFile(wallet), before);
        } else {
            // Converted wallets show all four cards in the new category. Kept classic, two cards
            // are sealed and the two others sit in the plain "Too large to encrypt" category. The
            // password file is passed because a strong wallet needs it to be read.
            EXPECT_EQ(ok({"tree", wallet, "--password-file", pw}).out, c.tree);
        }
    }
}

// The format comes from the content; one that is not certain is asked for.
TEST_F(CliTest, ImportFromDetectsTheFormatOrAsksForIt)
{
    ok({"create", wallet, "--classic"});
    const std::string both = file("both.csv");
    // These headers fit both browser formats, so the content alone cannot decide between them.
    writeFile(both, "name,url,username,password,httpRealm\nx,https://x,u,p,\n");
    const CliResult uncertain = runCli({"import-from", wallet, both});
    EXPECT_EQ(uncertain.status, 1);
    EXPECT_EQ(uncertain.err, "\"" + both + "\" could be chromium-csv or firefox-csv: which one is it? Name it with --format.\n");
    const std::string unknown = file("unknown.txt");
    writeFile(unknown, "site;login;secret\n");
    // Content of no known format is a failure, status 1. The named format on that CSV ends with 2
    // instead.
    EXPECT_EQ(runCli({"import-from", wallet, unknown}).status, 1);
    EXPECT_EQ(runCli({"import-from", wallet, both, "--format", "lastpass-csv"}).status, 2);

    ok({"add-category", wallet, "Browser"});
    // --into picks the existing category, and --classic with --yes answers both questions in
    // advance. The row's name "x" becomes a Web Site card.
    const CliResult chosen = ok({"import-from", wallet, both, "--format", "chromium-csv", "--into", "Browser", "--classic", "--yes"});
    EXPECT_NE(chosen.out.find("Imported from Chromium CSV into \"/Browser\":"), std::string::npos);
    EXPECT_EQ(ok({"tree", wallet}).out, "test/\n  Browser/\n    x  (Web Site)\n");
}

// A file that fails at its last entry leaves the wallet byte for byte as it was.
TEST_F(CliTest, ImportFromAddsAllOrNothing)
{
    ok({"create", wallet, "--classic"});
    ok({"add-card", wallet, "Kept", "Password", "username=me"});
    const std::string before = readFile(wallet);
    const std::string source = file("broken.json");
    // The first two items are valid and only the third has a username that is not text.
    writeFile(source, R"({"encrypted": false, "folders": [], "items": [
        {"type": 2, "name": "first", "notes": "fine"},
        {"type": 1, "name": "second", "login": {"username": "u", "password": "p"}},
        {"type": 1, "name": "last", "login": {"username": ["not", "a", "text"]}}]})");
    // --into "/" targets the root and --yes answers the questions, so only the bad item can stop
    // the import.
    const CliResult failed = runCli({"import-from", wallet, source, "--into", "/", "--yes"});
    EXPECT_EQ(failed.status, 1);
    // The error names the item by its 1-based position and its name.
    EXPECT_EQ(failed.err, "\"" + source + "\", item 3 (\"last\"): \"username\" is not a text.\n");
    // The two valid items were not added either.
    EXPECT_EQ(readFile(wallet), before);
}

// Secrets go into a plain category of a classic wallet only when the person says so.
TEST_F(CliTest, ImportFromIntoAPlainCategoryAsksFirst)
{
    ok({"create", wallet, "--classic"});
    ok({"add-category", wallet, "Plain"});
    const std::string source = interchangeFixture("firefox.csv");
    // Without --yes the question is asked, the import is refused with status 1, and Plain stays
    // empty.
    const CliResult refused = runCli({"import-from", wallet, source, "--into", "Plain", "--classic"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("The imported passwords and secrets will be stored unencrypted in \"/Plain\". Continue?"), std::string::npos);
    EXPECT_EQ(ok({"tree", wallet}).out, "test/\n  Plain/\n");
    // With --yes both logins from firefox.csv become Web Site cards in Plain.
    ok({"import-from", wallet, source, "--into", "Plain", "--classic", "--yes"});
    EXPECT_EQ(ok({"tree", wallet}).out, "test/\n  Plain/\n    forum.example.org  (Web Site)\n    intranet.example.com  (Web Site)\n");
}

// The export warns, writes mode 0600 over a file that was there, and takes
// the sealed cards only with the password.
TEST_F(CliTest, ExportFormatIsPrivateWarnsAndOpensSealedCardsOnlyWithThePassword)
{
    ok({"create", wallet, "--name", "W", "--classic"});
    const std::string pw = passwordFile("pw");
    ok({"add-card", wallet, "Open", "Web Site", "username=u", "url=https://open.example"});
    ok({"add-category", wallet, "Safe", "--encrypt", "on", "--new-password-file", pw});
    ok({"add-card", wallet, "Safe/Hidden", "Password", "password=deep", "--password-file", pw});
    const std::string out = file("out.csv");
    // A file with other content and mode 0644 is already there, so the export must both replace it
    // and tighten its mode.
    writeFile(out, "old");
    ::chmod(out.c_str(), 0644);

    // --no-decrypt leaves the sealed card out. stderr warns that the output is not encrypted and
    // counts the cards left out.
    const CliResult without = ok({"export", wallet, "--format", "keepassxc-csv", "-o", out, "--no-decrypt"});
    EXPECT_NE(without.err.find("not encrypted"), std::string::npos);
    EXPECT_NE(without.err.find("1 sealed cards were left out"), std::string::npos);
    EXPECT_EQ(modeOf(out), 0600u);
    EXPECT_EQ(readFile(out).find("deep"), std::string::npos);
    // Columns are group path, title, username, password and URL, so the open card's password
    // column is empty.
    EXPECT_NE(readFile(out).find("\"W\",\"Open\",\"u\",\"\",\"https://open.example\""), std::string::npos);

    ok({"export", wallet, "--format", "keepassxc-csv", "-o", out, "--password-file", pw});
    // With the password the sealed card is exported under its group "W/Safe".
    EXPECT_NE(readFile(out).find("\"W/Safe\",\"Hidden\",\"\",\"deep\""), std::string::npos);

    // What went out comes back in.
    const std::string json = file("out.json");
    // A Bitwarden JSON export is read back into a new strong wallet.
    ok({"export", wallet, "--format", "bitwarden-json", "-o", json, "--password-file", pw});
    const std::string second = file("second.wal");
    ok({"create", second, "--password-file", pw});
    ok({"import-from", second, json, "--password-file", pw});
    // The new category is named after the file.
    EXPECT_EQ(ok({"show", second, "out/Safe/Hidden", "--field", "password", "--password-file", pw}).out, "deep");
    // "text" is not accepted by export --format, which is misuse.
    EXPECT_EQ(runCli({"export", wallet, "--format", "text"}).status, 2);
}

TEST_F(CliTest, GeneratePrintsThePasswordAndItsStrength)
{
    struct Case {
        std::vector<std::string> args;
        std::size_t length;
        std::string allowed;
        std::string strength;
    };
    // The expected strengths fit floor(length × log2 of the alphabet size). Four digits give 4 ×
    // 3.32 ≈ 13.3, so 13. Thirty letters from the 24 allowed give 30 × 4.58 ≈ 137.5, so 137.
    const Case cases[] = {
        {{"generate", "--length", "4", "--digits"}, 4, "0123456789", "strength: 13 bits\n"},
        {{"generate", "--length", "30", "--lower", "--no-lookalikes"}, 30, "abcdefghijkmnpqrstuvwxyz", "strength: 137 bits\n"},
        {{"generate"}, 20, "", "strength: 130 bits\n"},
    };
    for (const Case& c : cases) {
        const CliResult result = ok(c.args);
        // The first output line is the password. Everything after it must be exactly the strength
        // line.
        const std::string password = result.out.substr(0, result.out.find('\n'));
        EXPECT_EQ(password.size(), c.length) << result.out;
        // The default case has no alphabet to check, so only its length is compared.
        if (!c.allowed.empty()) {
            EXPECT_EQ(password.find_first_not_of(c.allowed), std::string::npos) << password;
        }
        EXPECT_EQ(result.out.substr(result.out.find('\n') + 1), c.strength);
    }
    const CliResult phrase = ok({"generate", "--words", "6"});
    const std::string words = phrase.out.substr(0, phrase.out.find('\n'));
    // Six words are separated by five single spaces.
    EXPECT_EQ(std::count(words.begin(), words.end(), ' '), 5) << phrase.out;
    EXPECT_NE(phrase.out.find("\nstrength: 77 bits\n"), std::string::npos);
    // Three character classes asked for in a two-character password is misuse, and so is mixing
    // --words with a class option.
    EXPECT_EQ(runCli({"generate", "--length", "2", "--digits", "--lower", "--upper"}).status, 2);
    EXPECT_EQ(runCli({"generate", "--words", "3", "--digits"}).status, 2);
}
