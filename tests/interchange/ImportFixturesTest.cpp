// The files other managers wrote (tests/testdata/interchange/README.md says
// how each was made) imported: the tree, every value of every card and the
// summary's counts.
#include "InterchangeSupport.h"

#include "interchange/ImportFile.h"
#include "interchange/ImportIntoWallet.h"
#include "interchange/ImportSummaryText.h"

using namespace Interchange;

namespace {

// One card, looked up by its slash-joined path in the imported tree, with every value it must
// hold. modified stays -1 when the case does not check the card's modification time.
struct ExpectedCard {
    std::string path;
    CardValues values;
    std::int64_t modified = -1;
};

// One fixture file with everything expected of it. tree lists every line treeLines writes, in
// order, with "/" ending a category. categories, cardsPerKind and valuesInNotes are the summary's
// counts, and skipped holds "where: reason" strings in summary order.
struct FixtureCase {
    const char* file;
    Format format;
    std::vector<std::string> tree;
    std::vector<ExpectedCard> cards;
    std::size_t categories;
    // Keyed by the card kind's number. The map is compared as a whole, so every kind the summary
    // reports must be listed with its exact count.
    std::map<int, std::size_t> cardsPerKind;
    std::size_t valuesInNotes;
    std::vector<std::string> skipped;
};

// The creation time the KeePass fixtures give their entries, which turns up as a line of each
// card's notes after any notes of its own.
const std::string kCreated = "Created: 2024-03-01T10:00:00Z";

// A repeated line such as "Bank/" is a second category of the same name, and a repeated card name,
// as in the Chromium file, is a second card. Values with no field of their own, such as a security
// question, tags, times or an otpauth URI, end up as lines of the card's notes.
const FixtureCase kCases[] = {
    {"keepassxc.xml",
     Format::KeePassXml,
     {"Bank/", "Bank/Old/", "Bank/Old/Safe code", "Bank/Sparkasse Köln",
      "Bank/", "Bank/Mail", "Mail", "Router"},
     {{"Mail",
       {{"kind", "Web Site"},
        {"name", "Mail"},
        {"siteName", "Mail"},
        {"username", "anna@example.org"},
        {"password", "m41l-S3cret"},
        {"url", "https://mail.example.org"},
        {"notes", "Recovery codes are in the drawer.\nSecond line.\nSecurity question: First pet: Bello\nTags: daily,mail\n" + kCreated +
                      "\notpauth://totp/Mail:anna?secret=JBFHX9CSUMMI2IFV&issuer=Mail"}},
       1709379000},
      {"Router",
       {{"kind", "Password"}, {"name", "Router"}, {"system", "Router"}, {"username", "admin"}, {"password", "r0uter\"pass,word"},
        {"notes", kCreated}},
       1709287200},
      {"Bank/Sparkasse Köln",
       {{"kind", "Web Site"}, {"name", "Sparkasse Köln"}, {"siteName", "Sparkasse Köln"}, {"username", "jürgen.groß"},
        {"password", "Ünïcødé-пароль"}, {"url", "https://bank.example.de/login"}, {"notes", "Filiale Äußere Straße\n" + kCreated}}},
      {"Bank/Old/Safe code", {{"kind", "Free Form"}, {"name", "Safe code"}, {"notes", "Left, 12 - right, 7\n" + kCreated}}}},
     3,
     {{26, 3}, {19, 1}, {10, 1}},
     7,
     {"entry 4 (\"Safe code\" in \"Old\"): attachment \"plan.txt\", which a card cannot hold",
      "entry 4 (\"Safe code\" in \"Old\"): 1 earlier version(s) kept in its history"}},
    {"keepassxc.csv",
     Format::KeePassXcCsv,
     {"Bank/", "Bank/Old/", "Bank/Old/Safe code", "Bank/Mail",
      "Bank/Sparkasse Köln", "Mail", "Router"},
     {{"Mail",
       {{"kind", "Web Site"},
        {"name", "Mail"},
        {"siteName", "Mail"},
        {"username", "anna@example.org"},
        {"password", "m41l-S3cret"},
        {"url", "https://mail.example.org"},
        {"notes", "Recovery codes are in the drawer.\nSecond line.\n" + kCreated +
                      "\notpauth://totp/Mail:anna%40example.org?secret=JBFHX9CSUMMI2IFV&period=30&digits=6&issuer=Mail"}},
       1709379000},
      {"Bank/Mail",
       {{"kind", "Web Site"}, {"name", "Mail"}, {"siteName", "Mail"}, {"username", "second"}, {"password", "two"},
        {"url", "https://mail2.example.org"}, {"notes", kCreated}}},
      {"Bank/Old/Safe code", {{"kind", "Free Form"}, {"name", "Safe code"}, {"notes", "Left, 12 - right, 7\n" + kCreated}}}},
     2,
     {{26, 3}, {19, 1}, {10, 1}},
     5,
     {}},
    {"keepassx.csv",
     Format::KeePassXcCsv,
     {"Forum", "Printer"},
     {{"Forum",
       {{"kind", "Web Site"}, {"name", "Forum"}, {"siteName", "Forum"}, {"username", "jo"}, {"password", "f0rum!"},
        {"url", "https://forum.example.net"}, {"notes", "Moderator since 2019.\nSecond line."}}},
      {"Printer", {{"kind", "Password"}, {"name", "Printer"}, {"system", "Printer"}, {"username", "lab"}, {"password", "pr1nt\"er,pw"}}}},
     0,
     {{26, 1}, {19, 1}},
     0,
     {}},
    {"bitwarden.json",
     Format::BitwardenJson,
     {"Finance/", "Finance/Cards/", "Finance/Cards/Visa", "Finance/Online banking", "Personal/", "Personal/Dora", "Personal/Passport",
      "Locker", "Wi-Fi"},
     {{"Finance/Online banking",
       {{"kind", "Web Site"},
        {"name", "Online banking"},
        {"siteName", "Online banking"},
        {"username", "dora"},
        {"password", "B4nk!ng"},
        {"url", "https://bank.example.com"},
        {"notes", "Call the branch first.\nURL 2: https://m.bank.example.com\nCustomer number: 998877\n"
                  "Memorable word: zebra\nFavorite: yes\nCreated: 2024-04-01T09:00:00.000Z\n"
                  "otpauth://totp/Online%20banking?secret=JBFHX9CSUMMI2IFV&algorithm=SHA1&digits=6&period=30"}},
       1714554000},
      {"Wi-Fi", {{"kind", "Password"}, {"name", "Wi-Fi"}, {"system", "Wi-Fi"}, {"username", "home"}, {"password", "w1f1-Κωδικός"}}},
      {"Finance/Cards/Visa",
       {{"kind", "Credit Card"}, {"name", "Visa"}, {"nameOnCard", "Dora Example"}, {"cardType", "Visa"}, {"cardTypeIndex", "6"},
        {"cardNumber", "4111111111111111"}, {"expires", "07/2027"}, {"notes", "Limit 2000\nSecurity Code: 123"}}},
      {"Personal/Dora",
       {{"kind", "Contact"}, {"name", "Dora"}, {"title", "Ms"}, {"firstName", "Dora"}, {"lastName", "Example"},
        {"company", "Example Inc"}, {"email", "dora@example.com"}, {"homePhone", "555-0100"}, {"address", "1 Main Street\nFlat 2"},
        {"city", "Springfield"}, {"state", "IL"}, {"zip", "62701"}, {"country", "US"}, {"notes", "Middle Name: Q\nUsername: dora"}}},
      {"Personal/Passport",
       {{"kind", "ID Card"}, {"name", "Passport"}, {"cardTitle", "Passport"}, {"countryOrOrganization", "Utopia"},
        {"idNumber", "X1234567"}, {"holderName", "Dora Example"}, {"notes", "First Name: Dora\nLast Name: Example"}}},
      {"Locker", {{"kind", "Free Form"}, {"name", "Locker"}, {"notes", "Locker 14, code 2468"}}}},
     3,
     {{26, 1}, {19, 1}, {7, 1}, {6, 1}, {13, 1}, {10, 1}},
     10,
     {}},
    {"chromium.csv",
     Format::ChromiumCsv,
     {"example.com", "example.com", "shop.example.net"},
     {{"shop.example.net",
       {{"kind", "Web Site"}, {"name", "shop.example.net"}, {"siteName", "shop.example.net"}, {"username", "anna.k@example.org"},
        {"password", "Sh0p!"}, {"url", "https://shop.example.net/"}, {"notes", "Two lines\nof note"}}},
      {"example.com",
       {{"kind", "Web Site"}, {"name", "example.com"}, {"siteName", "example.com"}, {"username", "anna"}, {"password", "pa,ss\"word"},
        {"url", "https://example.com/login"}}}},
     0,
     {{26, 3}},
     0,
     {}},
    {"firefox.csv",
     Format::FirefoxCsv,
     {"forum.example.org", "intranet.example.com"},
     {{"forum.example.org",
       {{"kind", "Web Site"}, {"name", "forum.example.org"}, {"siteName", "forum.example.org"}, {"username", "bob"},
        {"password", "f0rum"}, {"url", "https://forum.example.org"},
        {"notes", "Form Action Origin: https://forum.example.org\nCreated: 2023-11-14T22:13:20Z\nLast Used: 2023-11-14T22:21:40Z"}},
       1700000000},
      {"intranet.example.com",
       {{"kind", "Web Site"}, {"name", "intranet.example.com"}, {"siteName", "intranet.example.com"}, {"username", "carl"},
        {"password", "Grüße"}, {"url", "https://intranet.example.com"},
        {"notes", "HTTP Realm: Intranet Realm\nCreated: 2023-11-14T22:13:20Z\nLast Used: 2023-11-14T22:13:20Z"}}}},
     0,
     {{26, 2}},
     6,
     {}},
};

} // namespace

// Every fixture goes through the calls in the order the tool makes them. read loads the file,
// formats() reports what detection saw, parse reads it in the expected format and map builds the
// tree; read and parse must succeed before map.
TEST(ImportFixtures, TreeEveryFieldAndSummary)
{
    for (const FixtureCase& c : kCases) {
        SCOPED_TRACE(c.file);
        // As the tool and the windows read it: the format from the file's
        // first bytes, a KeePass 2 XML as it streams in.
        ImportFile file;
        std::string error;
        ASSERT_TRUE(file.read(fixturePath(c.file), error)) << error;
        // Detection must be certain for every fixture: the list holds exactly the one expected
        // format.
        EXPECT_EQ(file.formats(), std::vector<Format>{c.format});
        ASSERT_TRUE(file.parse(c.format, error)) << error;
        // false maps without marking categories encrypted; the sealed test below passes true.
        const MappedImport mapped = file.map(false, CIconNames());
        std::vector<std::string> tree;
        // The walk starts from an empty prefix. Its lines are compared with the full expected
        // list, so any extra, missing or reordered card or category fails.
        treeLines(*mapped.holder, "", tree);
        EXPECT_EQ(tree, c.tree);
        for (const ExpectedCard& expected : c.cards) {
            SCOPED_TRACE(expected.path);
            // cardAt gives null for a path with no card; ASSERT_NE then ends the test before the
            // card is read.
            const CCard* card = cardAt(*mapped.holder, expected.path);
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(valuesOf(*card), expected.values);
            // Only cards whose modification time is listed check it; -1 leaves it unchecked.
            if (expected.modified >= 0) {
                EXPECT_EQ(card->getModifiedTime(), expected.modified);
            }
        }
        EXPECT_EQ(mapped.summary.categories, c.categories);
        EXPECT_EQ(mapped.summary.cardsPerKind, c.cardsPerKind);
        EXPECT_EQ(mapped.summary.valuesInNotes, c.valuesInNotes);
        // Flattened to "where: reason" so the list compares with the expected strings, order
        // included.
        std::vector<std::string> skipped;
        for (const SkippedItem& item : mapped.summary.skipped)
            skipped.push_back(item.where + ": " + item.reason);
        EXPECT_EQ(skipped, c.skipped);
    }
}

// Equal names of siblings stay as they are: the second "Bank" group is a
// category of its own, holding its own "Mail".
TEST(ImportFixtures, EqualSiblingNamesKept)
{
    const MappedImport mapped = imported(Format::KeePassXml, fixture("keepassxc.xml"));
    // The holder's first subcategory must hold exactly two subcategories. The later one is the
    // second "Bank", with only its own "Mail" and not the first group's cards.
    const CCategory& household = *mapped.holder->getSubcategories().front();
    ASSERT_EQ(household.getSubcategories().size(), 2u);
    const CCategory& second = *household.getSubcategories().back();
    EXPECT_EQ(utf8(second.getName()), "Bank");
    ASSERT_EQ(second.getCards().size(), 1u);
    EXPECT_EQ(valuesOf(*second.getCards().front()),
              (CardValues{{"kind", "Web Site"}, {"name", "Mail"}, {"siteName", "Mail"}, {"username", "second"}, {"password", "two"},
                          {"url", "https://mail2.example.org"}, {"notes", kCreated}}));
}

// What a category or a card has no place for is kept in their notes, or
// named in the summary: a KeePass group's notes and tags. A Bitwarden
// organisation's collections are categories; an item in several goes into
// the first and names them all in its notes.
TEST(ImportFixtures, GroupNotesAndCollectionsAreKeptOrNamed)
{
    // The outer group has notes with a CRLF line break and tags; the inner group has an empty
    // Notes element.
    const std::string database = "<KeePassFile><Root><Group><Name>Home</Name><Notes>Spare key\r\nunder the mat</Notes>"
                                 "<Tags>house,keys</Tags><Group><Name>Bare</Name><Notes/></Group></Group></Root></KeePassFile>";
    const MappedImport keepass = imported(Format::KeePassXml, database);
    const CCategory& home = *keepass.holder->getSubcategories().front();
    // The CRLF becomes a plain newline and the tags follow as a "Tags:" line. The empty Notes
    // element leaves empty notes, and nothing is reported skipped.
    EXPECT_EQ(utf8(home.getNotes()), "Spare key\nunder the mat\nTags: house,keys");
    EXPECT_EQ(utf8(home.getSubcategories().front()->getNotes()), "");
    EXPECT_TRUE(keepass.summary.skipped.empty());

    // The database's root group is the import's own category and keeps its
    // notes there; an import into a category of the wallet names them.
    ImportSource source;
    std::string error;
    ASSERT_TRUE(readImport(Format::KeePassXml, database, source, error)) << error;
    // After lifting, the holder itself carries the root group's notes, and only the inner group
    // remains as an imported node.
    liftDatabaseRoot(source);
    MappedImport lifted = mapImport(std::move(source), false, CIconNames());
    EXPECT_EQ(utf8(lifted.holder->getNotes()), "Spare key\nunder the mat\nTags: house,keys");
    // takeImportedNodes hands over the holder's top-level nodes. There is exactly one, "Bare", so
    // the root group is not among them.
    const auto nodes = takeImportedNodes(lifted);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(utf8(nodes.front()->getName()), "Bare");
    // With "\"Side\"" as the target category, the summary text reports the root's notes as
    // skipped, since an existing category has no place for them. It is searched by substring so
    // the rest of the text may change.
    const std::string liftedSummary = importSummaryText(lifted.summary, "KeePass 2 XML", "\"Side\"");
    EXPECT_NE(liftedSummary.find("  skipped: 1\n    the database's root group: its notes, which an import into an existing "
                                 "category has no place for\n"),
              std::string::npos)
        << liftedSummary;

    // c1 and c2 are named collections and c3 holds no item. c9 is an id no collection has, and
    // "None" has a null collection list.
    const MappedImport bitwarden = imported(Format::BitwardenJson, R"({"encrypted": false,
        "collections": [{"id": "c1", "organizationId": "o", "name": "Marketing"}, {"id": "c2", "organizationId": "o", "name": "Ops/Servers"},
                        {"id": "c3", "organizationId": "o", "name": "Empty"}],
        "items": [{"type": 2, "name": "Both", "notes": "n", "collectionIds": ["c1", "c2"]},
                  {"type": 2, "name": "Only", "collectionIds": ["c2"]},
                  {"type": 2, "name": "Unlisted", "collectionIds": ["c9"]}, {"type": 2, "name": "None", "collectionIds": null}]})");
    std::vector<std::string> tree;
    treeLines(*bitwarden.holder, "", tree);
    // A collection name splits on "/" into nested categories, so "Ops/Servers" becomes Ops holding
    // Servers. The empty collection still makes a category, and items with an unknown or null list
    // land at the top.
    EXPECT_EQ(tree, (std::vector<std::string>{"Empty/", "Marketing/", "Marketing/Both", "Ops/", "Ops/Servers/",
                                              "Ops/Servers/Only", "None", "Unlisted"}));
    // An item in two collections goes into the first and lists both names in a "Collections:" line
    // after its notes, while an unknown id is listed as the id itself. Items in one collection or
    // none get no such line, which is why valuesInNotes is 2.
    EXPECT_EQ(valuesOf(*cardAt(*bitwarden.holder, "Marketing/Both")).at("notes"), "n\nCollections: Marketing, Ops/Servers");
    EXPECT_EQ(valuesOf(*cardAt(*bitwarden.holder, "Ops/Servers/Only")).count("notes"), 0u);
    EXPECT_EQ(valuesOf(*cardAt(*bitwarden.holder, "Unlisted")).at("notes"), "Collections: c9");
    EXPECT_EQ(valuesOf(*cardAt(*bitwarden.holder, "None")).count("notes"), 0u);
    EXPECT_EQ(bitwarden.summary.valuesInNotes, 2u);
    EXPECT_TRUE(bitwarden.summary.skipped.empty());
}

// Imported for an encrypted category: every category is marked encrypted,
// and a card too large to be sealed goes whole into a category that is not,
// in the groups it came from.
TEST(ImportFixtures, SealedImportMarksCategoriesAndSetsOversizedCardsApart)
{
    // The first row's 5000-byte note makes that card too large to seal; the second row is small
    // and ends in an empty note.
    const std::string csv = "name,url,username,password,note\nbig,https://big.example,u,p," + std::string(5000, 'x') +
        "\nsmall,https://small.example,u,p,\n";
    // The third argument true maps for an encrypted category.
    const MappedImport mapped = imported(Format::ChromiumCsv, csv, true);
    EXPECT_TRUE(mapped.holder->isEncrypted());
    std::vector<std::string> tree;
    treeLines(*mapped.holder, "", tree);
    // The oversized card goes into a new "Too large to encrypt" category, which is not encrypted
    // while the holder is. summary.unsealed names the card by its CSV line, and that category is
    // the only one counted.
    EXPECT_EQ(tree, (std::vector<std::string>{"Too large to encrypt/", "Too large to encrypt/big", "small"}));
    EXPECT_FALSE(mapped.holder->getSubcategories().front()->isEncrypted());
    EXPECT_EQ(mapped.summary.unsealed, std::vector<std::string>{"line 2"});
    EXPECT_TRUE(mapped.summary.skipped.empty());
    EXPECT_EQ(mapped.summary.categories, 1u);

    // With groups, an oversized card keeps its group path beneath "Too large to encrypt". "Large"
    // therefore appears twice: encrypted with the small cards, and unencrypted with the large
    // ones.
    const MappedImport nested = imported(Format::KeePassXcCsv, fixture("keepassxc-large.csv"), true);
    tree.clear();
    treeLines(*nested.holder, "", tree);
    EXPECT_EQ(tree, (std::vector<std::string>{"Large/", "Large/Server", "Large/Small", "Too large to encrypt/", "Too large to encrypt/Large/",
                                              "Too large to encrypt/Large/Deploy key", "Too large to encrypt/Large/Recovery codes"}));
    EXPECT_TRUE(nested.holder->getSubcategories().front()->isEncrypted());
    EXPECT_FALSE(nested.holder->getSubcategories().back()->getSubcategories().front()->isEncrypted());
}

// A row of empty fields, as a spreadsheet leaves between its entries, makes
// no card; a row with one value does.
TEST(ImportFixtures, RowsOfEmptyFieldsMakeNoCard)
{
    // The rows are the header, a row of empty fields, "A", a blank line, another empty row, and a
    // row with only a note.
    const MappedImport mapped =
        imported(Format::ChromiumCsv,
                 "name,url,username,password,note\n,,,,\nA,https://a.example,u,p,\n\n,,,,\n,,,,only a note\n");
    std::vector<std::string> tree;
    treeLines(*mapped.holder, "", tree);
    // Only two cards are made: "A", and a card with an empty name from the note-only row, which is
    // counted under another kind.
    EXPECT_EQ(tree, (std::vector<std::string>{"", "A"}));
    EXPECT_EQ(mapped.summary.cardsPerKind, (std::map<int, std::size_t>{{26, 1}, {10, 1}}));
    EXPECT_TRUE(mapped.summary.skipped.empty());
}

// A card whose joined values outgrow what an import takes is skipped, so that
// every card made goes out through the export and comes back in; a KeePass
// entry or a Bitwarden item far beyond it is not even held whole while it is
// read.
TEST(ImportFixtures, CardOverTheValueLimitIsSkipped)
{
    // Three 30000-byte values each stay under 65536 bytes and pass the limit only when joined.
    // Likewise 70000 tiny strings or fields pass it only together.
    const std::string line(30000, 'a');
    std::string manyStrings;
    std::string manyFields;
    for (int i = 0; i < 70000; ++i) {
        manyStrings += "<String><Key>k</Key><Value>v</Value></String>";
        // Each field ends in a comma, which the empty object {} after the loop closes.
        manyFields += R"({"name": "k", "value": "v"},)";
    }
    const struct {
        Format format;
        std::string text;
        std::string where;
    } cases[] = {
        {Format::BitwardenJson,
         R"({"items": [{"type": 4, "name": "long", "identity": {"address1": ")" + line + R"(", "address2": ")" + line + R"(", "address3": ")" +
             line + R"("}}, {"type": 2, "name": "short", "notes": "n"}]})",
         "item 1 (\"long\")"},
        {Format::BitwardenJson,
         R"({"items": [{"type": 2, "name": "many", "fields": [)" + manyFields + R"({}]}, {"type": 2, "name": "short", "notes": "n"}]})",
         "item 1 (\"many\")"},
        {Format::KeePassXml,
         "<KeePassFile><Root><Group><Name>G</Name><Entry><String><Key>Title</Key><Value>long</Value></String>" + manyStrings +
             "</Entry><Entry><String><Key>Title</Key><Value>short</Value></String></Entry></Group></Root></KeePassFile>",
         "entry 1 (\"long\" in \"G\")"},
    };
    // In each case an oversized first card is followed by a small one. Only the small card may be
    // made, and the single skipped item must name the first entry with a "longer than 65536 bytes"
    // reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const MappedImport mapped = imported(c.format, c.text);
        std::vector<std::string> names;
        // Collects the name of every card in the tree, whichever category holds it.
        forEachCard(*mapped.holder, [&](const CCard& card) { names.push_back(utf8(card.getName())); });
        EXPECT_EQ(names, std::vector<std::string>{"short"});
        ASSERT_EQ(mapped.summary.skipped.size(), 1u);
        EXPECT_EQ(mapped.summary.skipped[0].where, c.where);
        EXPECT_NE(mapped.summary.skipped[0].reason.find("longer than 65536 bytes"), std::string::npos);
    }
}
