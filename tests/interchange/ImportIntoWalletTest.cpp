// Every fixture imported into a new category of a strong wallet and of a
// classic one, with each answer the person can give to the import's
// questions: what the summary counts is in the wallet after it is read
// again, nothing is skipped for its size, and an import refused leaves the
// file as it was.
#include "InterchangeSupport.h"

#include "interchange/ImportFile.h"
#include "interchange/ImportIntoWallet.h"
#include "model/StrongFixture.h"

#include <algorithm>
#include <filesystem>

using namespace Interchange;

namespace {

// The category an import makes is named after its file.
std::string stemOf(const char* file) { return std::filesystem::path(file).stem().string(); }

struct FixtureCounts {
    const char* file;
    Format format;
    std::size_t cards;
    // Cards too large for a card of an encrypted category.
    std::size_t tooLargeToSeal;
};

const FixtureCounts kFixtures[] = {
    {"keepassxc.xml", Format::KeePassXml, 5, 0},
    {"keepassxc.csv", Format::KeePassXcCsv, 5, 0},
    {"keepassxc-source.xml", Format::KeePassXml, 5, 0},
    {"keepassxc-large.xml", Format::KeePassXml, 4, 3},
    {"keepassxc-large.csv", Format::KeePassXcCsv, 4, 2},
    {"keepassxc-large-source.xml", Format::KeePassXml, 4, 3},
    {"bitwarden.json", Format::BitwardenJson, 6, 0},
    {"chromium.csv", Format::ChromiumCsv, 3, 0},
    {"firefox.csv", Format::FirefoxCsv, 2, 0},
};

// The wallet a case starts with, the person's answers to the offer of the
// strong format and to the question about what cannot be sealed, and what
// follows.
struct AnswerCase {
    const char* name;
    bool strongWallet;
    std::vector<MessageAnswer> answers;
    // Whether the cards go into encrypted categories (the wallet stayed classic).
    bool sealed;
    // Whether the import happens when some cards are too large to be sealed,
    // and when none is.
    bool importsLarge;
    bool importsSmall;
};

const AnswerCase kAnswers[] = {
    {"strong wallet", true, {}, false, true, true},
    {"classic, converted", false, {MessageAnswer::Yes}, false, true, true},
    {"classic kept, unsealed agreed", false, {MessageAnswer::No, MessageAnswer::Yes}, true, true, true},
    {"classic kept, unsealed refused", false, {MessageAnswer::No, MessageAnswer::No}, true, false, true},
    {"classic, cancelled", false, {MessageAnswer::Cancel}, true, false, false},
};

class ImportIntoWallet : public StrongTest {
protected:
    // The wallet read again with "pw": the names and notes of the cards of
    // the category `name` (sealed ones opened), and the wallet's format.
    std::vector<std::pair<std::string, std::string>> notesIn(const std::string& name, WalletFormat& format)
    {
        doc.reset();
        std::vector<std::pair<std::string, std::string>> notes;
        {
            ScriptedUserInterface quiet;
            quiet.passwordAnswers = {{true, "pw", "", ""}, {true, "pw", "", ""}};
            CWalletDoc reader(quiet, options, registry);
            EXPECT_TRUE(reader.viewWalletFile(walletPath()));
            EXPECT_EQ(reader.obtainDocumentKey(), CWalletDoc::kKeyHeld);
            EXPECT_TRUE(reader.decryptAllCategories());
            format = reader.getFileFormat();
            for (const auto& sub : reader.getRoot().getSubcategories()) {
                if (utf8(sub->getName()) == name)
                    forEachCard(*sub, [&](const CCard& card) { notes.emplace_back(utf8(card.getName()), utf8(card.getNotes())); });
            }
        }
        doc = std::make_unique<CWalletDoc>(ui, options, registry);
        return notes;
    }

    void startWallet(bool strong)
    {
        std::filesystem::remove(nativePath());
        if (strong) {
            createStrong();
        } else {
            ASSERT_TRUE(doc->createWalletFile(walletPath(), "Classic"));
        }
        ui = ScriptedUserInterface();
    }
};

TEST_F(ImportIntoWallet, EveryFixtureWithEveryAnswerImportsWholeOrNothing)
{
    for (const FixtureCounts& fixture : kFixtures) {
        for (const AnswerCase& answer : kAnswers) {
            SCOPED_TRACE(std::string(fixture.file) + ", " + answer.name);
            startWallet(answer.strongWallet);
            const Bytes before = fileBytes();
            ui.messageAnswers.assign(answer.answers.begin(), answer.answers.end());
            // A first password, for the strong format or for the encrypted category.
            answerPassword("pw", "pw");
            ImportFile file;
            std::string error;
            ASSERT_TRUE(file.read(fixturePath(fixture.file), error) && file.parse(fixture.format, error)) << error;
            const auto imported = importAsNewCategory(*doc, ui, file, fixture.format, FormatAnswer::Ask);

            const bool expected = fixture.tooLargeToSeal && answer.sealed ? answer.importsLarge : answer.importsSmall;
            ASSERT_EQ(imported.has_value(), expected) << (ui.messages.empty() ? "" : ui.messages.back());
            if (!imported) {
                EXPECT_EQ(fileBytes(), before);
                continue;
            }
            const ImportSummary& summary = imported->summary;
            std::size_t cards = 0;
            for (const auto& [kind, count] : summary.cardsPerKind)
                cards += count;
            EXPECT_EQ(cards, fixture.cards);
            EXPECT_EQ(summary.unsealed.size(), answer.sealed ? fixture.tooLargeToSeal : 0u);
            for (const SkippedItem& skipped : summary.skipped)
                EXPECT_EQ(skipped.reason.find("too large"), std::string::npos) << skipped.where << ": " << skipped.reason;
            EXPECT_EQ(imported->category->isEncrypted(), answer.sealed);
            EXPECT_EQ(imported->place,
                      std::string(answer.sealed ? "the new encrypted category \"" : "the new category \"") +
                          stemOf(fixture.file) + "\"");

            WalletFormat format = WalletFormat::Classic;
            const auto notes = notesIn(stemOf(fixture.file), format);
            EXPECT_EQ(notes.size(), fixture.cards);
            EXPECT_EQ(format, answer.sealed ? WalletFormat::Classic : WalletFormat::Strong);
        }
    }
}

// A KeePassXC entry with a 6 KB note and one with a 20 KB private key, in
// its XML and its CSV, arrive byte for byte: in a strong wallet, and in
// the category that is not encrypted of a classic one.
TEST_F(ImportIntoWallet, LargeNotesAndKeysArriveByteForByte)
{
    const std::string note = fixture("large-note.txt");
    const std::string key = fixture("large-key.txt");
    const std::string created = "\nCreated: 2024-05-01T08:00:00Z";
    const struct {
        const char* file;
        Format format;
        std::vector<std::pair<std::string, std::string>> expected;
    } files[] = {
        {"keepassxc-large.xml",
         Format::KeePassXml,
         {{"Deploy key", key + created}, {"Recovery codes", note + created}, {"Server", "The key below logs in as root.\nPrivate key: " + key + created},
          {"Small", "A short note." + created}}},
        {"keepassxc-large.csv",
         Format::KeePassXcCsv,
         {{"Deploy key", key + created}, {"Recovery codes", note + created}, {"Server", "The key below logs in as root." + created},
          {"Small", "A short note." + created}}},
    };
    for (const auto& f : files) {
        for (const bool strong : {true, false}) {
            SCOPED_TRACE(std::string(f.file) + (strong ? ", strong" : ", classic"));
            startWallet(strong);
            ui.messageAnswers = {MessageAnswer::No, MessageAnswer::Yes};
            answerPassword("pw", "pw");
            ImportFile file;
            std::string error;
            ASSERT_TRUE(file.read(fixturePath(f.file), error) && file.parse(f.format, error)) << error;
            ASSERT_TRUE(importAsNewCategory(*doc, ui, file, f.format, FormatAnswer::Ask));
            WalletFormat format = WalletFormat::Classic;
            auto notes = notesIn(stemOf(f.file), format);
            std::sort(notes.begin(), notes.end());
            EXPECT_EQ(notes, f.expected);
        }
    }
}

// 300 entries of a KeePassXC CSV, 54 of them beyond a sealed card: 300 cards
// in either format, the 54 in the plain category of a classic wallet.
TEST_F(ImportIntoWallet, ThreeHundredOfThreeHundred)
{
    std::string csv = "\"Group\",\"Title\",\"Username\",\"Password\",\"URL\",\"Notes\",\"TOTP\",\"Icon\",\"Last Modified\",\"Created\"\n";
    for (int i = 0; i < 300; ++i) {
        const std::string notes = i % 17 < 3 ? std::string(5000 + i, 'k') : "note " + std::to_string(i);
        csv += "\"Root/G" + std::to_string(i % 4) + "\",\"Entry " + std::to_string(i) + "\",\"user\",\"pw" + std::to_string(i) +
               "\",\"\",\"" + notes + "\",\"\",\"0\",\"2024-03-01T10:00:00Z\",\"2024-03-01T10:00:00Z\"\n";
    }
    const std::string path = nativePath("many.csv");
    std::ofstream(path, std::ios::binary) << csv;
    for (const bool strong : {true, false}) {
        SCOPED_TRACE(strong ? "strong" : "classic");
        startWallet(strong);
        ui.messageAnswers = {MessageAnswer::No, MessageAnswer::Yes};
        answerPassword("pw", "pw");
        ImportFile file;
        std::string error;
        ASSERT_TRUE(file.read(path, error) && file.parse(Format::KeePassXcCsv, error)) << error;
        const auto imported = importAsNewCategory(*doc, ui, file, Format::KeePassXcCsv, FormatAnswer::Ask);
        ASSERT_TRUE(imported);
        EXPECT_EQ(imported->summary.cardsPerKind.at(typeIdOf(CardType::Password)), 300u);
        EXPECT_TRUE(imported->summary.skipped.empty());
        EXPECT_EQ(imported->summary.unsealed.size(), strong ? 0u : 54u);
        WalletFormat format = WalletFormat::Classic;
        EXPECT_EQ(notesIn(std::string("many"), format).size(), 300u);
    }
}

// A KeePass database's root group is the import's own category: its groups
// and entries come up one level, in either KeePassXC format, and a second
// import of the same file stands beside the first under a name of its own.
TEST_F(ImportIntoWallet, TheDatabaseRootIsTheImportsCategoryNamedAfterItsFile)
{
    for (const auto& [fixture, format] :
         {std::pair{"keepassxc.xml", Format::KeePassXml}, std::pair{"keepassxc.csv", Format::KeePassXcCsv}}) {
        SCOPED_TRACE(fixture);
        startWallet(true);
        std::vector<std::string> names;
        for (int round = 0; round < 2; ++round) {
            answerPassword("pw", "pw");
            ImportFile file;
            std::string error;
            ASSERT_TRUE(file.read(fixturePath(fixture), error) && file.parse(format, error)) << error;
            const auto imported = importAsNewCategory(*doc, ui, file, format, FormatAnswer::Ask);
            ASSERT_TRUE(imported);
            names.push_back(utf8(imported->category->getName()));
            // The database's root group ("Household") holds two entries and the groups "Bank"
            // (two of that name in the XML, one path in the CSV).
            EXPECT_EQ(imported->category->getCards().size(), 2u);
            ASSERT_FALSE(imported->category->getSubcategories().empty());
            for (const auto& group : imported->category->getSubcategories())
                EXPECT_EQ(utf8(group->getName()), "Bank");
        }
        EXPECT_EQ(names, (std::vector<std::string>{"keepassxc", "keepassxc (2)"}));
    }
}

} // namespace
