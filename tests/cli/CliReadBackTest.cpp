// What the reader of the wallet file takes back, the writes hold to: no
// command nests categories deeper, an import takes no value the file would
// keep otherwise, check agrees with the open, and an import is one edit of
// the wallet, whole or not at all.
#include "CardValues.h"
#include "CliFixture.h"

#include "model/Category.h"
#include "model/CategoryNesting.h"
#include "model/FileOutputStream.h"
#include "model/TreeContext.h"
#include "model/WalletFile.h"
#include "platform/NativePath.h"
#include "zenthoLib/Base/SizedArray.h"

namespace {

// A JSON node holding a chain of `levels` categories "NAME0/NAME1/...".
std::string chainJson(const std::string& name, std::size_t levels)
{
    // Opens `levels` nested category objects, each in the children array of the last, then closes
    // them all. For example, chainJson("c", 2) gives c0 holding c1 with no children, and 0 levels
    // give an empty string.
    std::string json;
    for (std::size_t level = 0; level < levels; ++level)
        json += R"({"kind": "Category", "name": ")" + name + std::to_string(level) + R"(", "children": [)";
    for (std::size_t level = 0; level < levels; ++level)
        json += "]}";
    return json;
}

// The path of the category at `levels` in such a chain.
std::string chainPath(const std::string& name, std::size_t levels)
{
    // No leading slash: chainPath("c", 3) gives "c0/c1/c2", the path of the last of three levels.
    std::string path;
    for (std::size_t level = 0; level < levels; ++level)
        path += (level ? "/" : "") + name + std::to_string(level);
    return path;
}

// A JSON array of `count` Free Form cards named "card 0" onward, each with the same notes. The
// notes go in unescaped, so they must hold no quote or backslash.
std::string cardsJson(std::size_t count, const std::string& notes = "")
{
    std::string json = "[";
    for (std::size_t i = 0; i < count; ++i)
        json += std::string(i ? "," : "") + R"({"kind": "Free Form", "name": "card )" + std::to_string(i) +
                R"(", "notes": ")" + notes + "\"}";
    return json + "]";
}

// The tail of the message for a file nested too deep; the cases put the file's quoted path in
// front of it.
constexpr const char* kTooDeepInFile =
    "nests its nodes deeper than a wallet holds categories (1024 levels at most, its own top category counted).\n";

class CliReadBack : public CliTest {
protected:
    // Writes the text to a file of that name in the test's directory and returns its path, for
    // import arguments.
    std::string json(const std::string& name, const std::string& text)
    {
        const std::string path = file(name);
        writeFile(path, text);
        return path;
    }
};

TEST_F(CliReadBack, NoCommandNestsDeeperThanTheOpenReadsAndTheWalletStaysAsItWas)
{
    ok({"create", wallet, "--name", "W", "--classic"});
    ok({"add-category", wallet, "Side"});
    // The root and the chain below it fill every level the reader takes.
    ok({"import", wallet, json("full.json", chainJson("c", kMaxCategoryLevels - 1))});
    ok({"compact", wallet});
    const std::string deepest = chainPath("c", kMaxCategoryLevels - 1);
    EXPECT_NE(ok({"tree", wallet}).out.find("c1022/\n"), std::string::npos);
    EXPECT_NE(ok({"check", wallet}).out.find("The wallet is sound."), std::string::npos);

    // A node put into the deepest category would sit at level 1025, one past the limit. An
    // import-from into it is expected at two past the limit.
    const std::string refusedHere = tooDeepMessage(kMaxCategoryLevels + 1) + "\n";
    const std::string deeper = json("one.json", chainJson("x", 1));
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {"a file one level too deep",
         {"import", wallet, json("1024.json", chainJson("d", kMaxCategoryLevels))},
         "The category \"d1023\" lies deeper than a wallet holds categories (1024 levels at most, its own top category "
         "counted).\n"},
        {"a file of 1 030 levels",
         {"import", wallet, json("1030.json", chainJson("d", 1030))},
         "\"" + file("1030.json") + "\" " + kTooDeepInFile},
        {"a file of 20 000 levels",
         {"import", wallet, json("20000.json", chainJson("d", 20000))},
         "\"" + file("20000.json") + "\" " + kTooDeepInFile},
        {"an import into the deepest category", {"import", wallet, deeper, "--into", deepest}, refusedHere},
        {"an import-from into it",
         {"import-from", wallet, std::string(KELDRA_TESTDATA) + "/interchange/keepassxc.xml", "--into", deepest,
          "--classic"},
         tooDeepMessage(kMaxCategoryLevels + 2) + "\n"},
        {"a new category in it", {"add-category", wallet, deepest + "/New"}, refusedHere},
        {"a copy into it", {"copy", wallet, "Side", deepest}, refusedHere},
        {"a move into it", {"move", wallet, "Side", deepest}, refusedHere},
    };
    // Each refused command must leave the wallet's bytes exactly as they were, and the check at
    // the end must still find it sound.
    const std::string before = readFile(wallet);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CliResult refused = runCli(c.args);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, c.err);
        EXPECT_TRUE(readFile(wallet) == before);
    }
    EXPECT_NE(ok({"check", wallet}).out.find("The wallet is sound."), std::string::npos);
}

// Values the file would keep otherwise (and then read back changed) are
// refused with the import, as they are by add-card and edit-card.
TEST_F(CliReadBack, AnImportTakesNoValueTheFileWouldNotKeepAsGiven)
{
    // Out of range are a modified time past 32-bit seconds, hiddenMode 3, a negative cardColor, a
    // NUL in notes or in a field, and leftPower past 32 bits. Each one refuses the whole import.
    ok({"create", wallet, "--name", "W", "--classic"});
    const std::string before = readFile(wallet);
    const struct {
        const char* json;
        const char* err;
    } cases[] = {
        {R"({"kind": "Free Form", "name": "x", "modified": 3594443406})",
         "\"modified\" of \"x\" must be a whole number of seconds from -2147483648 to 2147483647, as the wallet file "
         "keeps it.\n"},
        {R"({"kind": "Free Form", "name": "x", "hiddenMode": 3})",
         "\"hiddenMode\" takes a whole number from 0 to 2. (card \"x\")\n"},
        {R"({"kind": "Free Form", "name": "x", "cardColor": -1})",
         "\"cardColor\" takes a whole number from 0 to 4294967295. (card \"x\")\n"},
        {R"({"kind": "Free Form", "name": "x", "notes": "a\u0000b"})",
         "\"notes\" of \"x\" holds a NUL character, which the wallet file cannot keep.\n"},
        {R"({"kind": "Password", "name": "x", "fields": {"password": "a\u0000b"}})",
         "\"password\" holds a NUL character, which the wallet file cannot keep. (card \"x\")\n"},
        {R"({"kind": "Lens Prescription", "name": "x", "fields": {"leftPower": 3000000000}})",
         "\"leftPower\" takes a whole number from -2147483648 to 2147483647. (card \"x\")\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const CliResult refused = runCli({"import", wallet, json("value.json", c.json)});
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, c.err);
        // Each case reuses value.json, and the wallet's bytes must stay unchanged after each
        // refusal.
        EXPECT_TRUE(readFile(wallet) == before);
    }
    // add-card refuses the same value, with a message that quotes the text it was given.
    const CliResult edited = runCli({"add-card", wallet, "x", "Free Form", "hiddenMode=3"});
    EXPECT_EQ(edited.status, 1);
    EXPECT_EQ(edited.err, "\"hiddenMode\" takes a whole number from 0 to 2, not \"3\".\n");
}

// A wallet written past the reader's levels (as an earlier version could)
// does not open, and check says so.
TEST_F(CliReadBack, CheckCallsNoWalletSoundThatDoesNotOpen)
{
    // Builds c1 to c1024 under the root in memory, so c1024 sits at level 1025, and writes it with
    // writeWholeWallet, outside the commands' depth checks.
    auto root = std::make_unique<CCategory>("W", kNewWalletRootIcon, 0, false);
    CCategory* at = root.get();
    for (std::size_t level = 1; level <= kMaxCategoryLevels; ++level) {
        auto sub = std::make_unique<CCategory>(("c" + std::to_string(level)).c_str(), 1, 0, false);
        CCategory* next = sub.get();
        at->insertCategory(std::move(sub));
        at = next;
    }
    {
        CFileOutputStream out;
        WalletPointers pointers;
        ASSERT_TRUE(out.open(fromNativePath(wallet), true));
        ASSERT_TRUE(writeWholeWallet(out, *root, CSizedArray(), TreeContext(), pointers));
        ASSERT_TRUE(out.close());
    }
    // check reports both the depth and the reader's refusal and exits with status 1; tree then
    // fails with the reader's own message.
    const CliResult check = runCli({"check", wallet});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find(
                  "lies 1025 levels deep; the wallet's reader takes 1024 levels at most (its top category counted).\n"),
              std::string::npos)
        << check.out;
    EXPECT_NE(check.out.find("Damaged: The wallet does not open: its reader refuses it (\"Cannot open file!\").\n"),
              std::string::npos);
    EXPECT_NE(check.out.find("The wallet did not pass the check."), std::string::npos);
    const CliResult tree = runCli({"tree", wallet});
    EXPECT_EQ(tree.status, 1);
    EXPECT_EQ(tree.err, "Cannot open file!\n");
}

// Ours moves "b0" below the bottom of "a", theirs moves "c0" below the bottom
// of "b": each copy nests 801 levels, the merge of the two would nest 1201.
TEST_F(CliReadBack, AMergeOfTwoMovesThatWouldNestTooDeepIsRefused)
{
    // The base holds three top-level chains of 400 levels. One move gives 1 + 400 + 400 = 801
    // levels. Merging both moves stacks a, b and c: 1 + 1200 = 1201.
    const std::string pw = passwordFile("pw");
    const std::string base = file("base.wal"), theirs = file("theirs.wal");
    ok({"create", base, "--name", "W", "--new-password-file", pw});
    ok({"import", base,
        json("abc.json", "[" + chainJson("a", 400) + "," + chainJson("b", 400) + "," + chainJson("c", 400) + "]"),
        "--password-file", pw});
    std::filesystem::copy_file(base, wallet);
    std::filesystem::copy_file(base, theirs);
    ok({"move", wallet, "b0", chainPath("a", 400), "--password-file", pw});
    ok({"move", theirs, "c0", chainPath("b", 400), "--password-file", pw});
    const Json ours = Json::parse(ok({"dump", wallet, "--password-file", pw}).out)["root"];
    const CliResult merged = runCli({"merge", wallet, theirs, "--base", base, "--password-file", pw});
    EXPECT_EQ(merged.status, 1);
    EXPECT_EQ(merged.err, "The other copy of this wallet was not merged into it. " + tooDeepMessage(1201) + "\n");
    // The refused merge leaves our copy's tree as its dump showed it before the merge.
    EXPECT_TRUE(Json::parse(ok({"dump", wallet, "--password-file", pw}).out)["root"] == ours);
}

// Thousands of nodes in one edit: the file holds each record once, beside
// the old record of the category they went into (once per node, the card
// list made it grow with the square of their number).
TEST_F(CliReadBack, AnImportGrowsTheFileByWhatItBringsAlone)
{
    // 3000 items for the import-from file, each a note with a name and notes.
    std::string items;
    for (int i = 0; i < 3000; ++i)
        items +=
            std::string(i ? "," : "") + R"({"type": 2, "name": "note )" + std::to_string(i) + R"(", "notes": "n"})";
    const struct {
        const char* what;
        std::vector<std::string> args;
    } imports[] = {
        {"import", {"import", wallet, json("cards.json", cardsJson(3000, "some notes")), "--into", "Home"}},
        {"import-from",
         {"import-from", wallet, json("bitwarden.json", R"({"encrypted": false, "items": [)" + items + "]}"), "--into",
          "Home"}},
    };
    const std::string pw = passwordFile("pw");
    // Each import starts from a fresh wallet with a "Home" category.
    for (const auto& import : imports) {
        SCOPED_TRACE(import.what);
        std::filesystem::remove(wallet);
        ok({"create", wallet, "--name", "W", "--new-password-file", pw});
        ok({"add-category", wallet, "Home", "--password-file", pw});
        std::vector<std::string> args = import.args;
        args.insert(args.end(), {"--password-file", pw});
        ok(args);
        const std::uintmax_t written = std::filesystem::file_size(wallet);
        ok({"compact", wallet, "--password-file", pw});
        // The size right after the import must stay under 110% of the size after compact:
        // compact's size times 11, divided by 10, in whole numbers.
        EXPECT_LT(written, std::filesystem::file_size(wallet) * 11 / 10) << written;
        // "2999" is found only if the last of the 3000 cards came in.
        EXPECT_NE(ok({"tree", wallet, "--password-file", pw}).out.find("2999"), std::string::npos);
    }
}

// One card that the category cannot take stops the whole import.
TEST_F(CliReadBack, AnImportIsWholeOrNothing)
{
    const std::string pw = passwordFile("pw");
    ok({"create", wallet, "--name", "W", "--classic"});
    ok({"add-category", wallet, "Vault", "--encrypt", "on", "--new-password-file", pw});
    const std::string tree = ok({"tree", wallet}).out;
    // Too large to be sealed in a classic wallet's encrypted category.
    std::string cards = cardsJson(100);
    cards.insert(cards.size() - 1,
                 R"(, {"kind": "Free Form", "name": "large", "notes": ")" + std::string(5000, 'x') + "\"}");
    const CliResult refused =
        runCli({"import", wallet, json("cards.json", cards), "--into", "Vault", "--password-file", pw});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "The card \"large\" is too large for a card of an encrypted category (4096 bytes at most).\n"
                           "Nothing was written. Shorten its texts, or keep it in a category that is not encrypted.\n"
                           "Nothing was imported: the wallet is as it was.\n");
    // The refusal leaves the tree as before, and the sealed category still passes the check with
    // the password.
    EXPECT_EQ(ok({"tree", wallet}).out, tree);
    EXPECT_NE(ok({"check", wallet, "--password-file", pw}).out.find("The wallet is sound."), std::string::npos);
}

} // namespace
