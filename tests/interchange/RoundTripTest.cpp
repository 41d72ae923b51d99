// A wallet exported in each format and imported back gives the same cards
// with the same fields (KeePassXC's CSV has columns for the kinds of a
// login and a note; Bitwarden's JSON carries every kind).
#include "InterchangeSupport.h"

#include "cards/CardCatalogue.h"
#include "images/IconNames.h"
#include "interchange/ExportWriters.h"

#include <nlohmann/json.hpp>

using namespace Interchange;

namespace {

// A card described as data: walletOf builds it under its category path, and expectSameCards finds
// it again by that path plus its name, taking the first card of that name in the category.
struct PlannedCard {
    std::string category; // "" or "Bank" or "Bank/Cards"
    int typeId;
    std::string name;
    std::string notes;
    std::vector<std::pair<std::string, std::string>> fields;
};

// Only kinds the KeePassXC CSV has columns for, at three depths of category, with the hard cases
// for CSV quoting: a comma and quotes in a password, a non-ASCII password, and notes over several
// lines that end in an otpauth line.
const PlannedCard kLoginsAndNotes[] = {
    {"", 26, "Mail", "two\nlines\notpauth://totp/Mail:anna?secret=JBFHX9CSUMMI2IFV", {{"siteName", "Mail"}, {"username", "anna"}, {"password", "p,\"w\""}, {"url", "https://mail.example"}}},
    {"Bank", 19, "Router", "", {{"system", "Router"}, {"username", "admin"}, {"password", "Grüße"}}},
    {"Bank/Old", 10, "Safe", "left 12, right 7", {}},
};

// One card of each kind with many of its fields, used only by the Bitwarden tests. Giro's notes
// end in an otpauth line although it is not a login, which OneTimeCodesGoWhereTheFormatKeepsThem
// expects to stay in its notes.
const PlannedCard kEveryKindOfField[] = {
    {"Bank", 0, "Giro", "main account\notpauth://totp/Bank?secret=GEZDGNBVGY3TQOJQ",
     {{"accountType", "Checking"}, {"accountNumber", "12345"}, {"bankName", "Bank"}, {"pin", "1234"}, {"swift", "ABCDEF"}}},
    {"Bank/Cards", 7, "Visa", "",
     {{"cardNumber", "4111"}, {"cardProvider", "Bank"}, {"cardType", "VISA"}, {"expires", "07/2027"}, {"nameOnCard", "Anna"},
      {"lostCardNumber", "555"}, {"pin", "9876"}}},
    {"", 6, "Anna", "",
     {{"firstName", "Anna"}, {"lastName", "Ex"}, {"company", "Co"}, {"workPhone", "1"}, {"homePhone", "2"}, {"email", "a@x"},
      {"address", "Street 1"}, {"city", "Town"}, {"zip", "123"}, {"country", "Utopia"}}},
    {"", 13, "Passport", "", {{"cardTitle", "Passport"}, {"countryOrOrganization", "Utopia"}, {"idNumber", "X1"}, {"holderName", "Anna Ex"}}},
    {"", 15, "Glasses", "", {{"doctorName", "Dr Eye"}, {"lensType", "1"}, {"leftPower", "-2"}, {"rightDiameter", "14"}}},
    {"", 19, "Shell", "", {{"system", "server"}, {"username", "root"}, {"password", "pw"}, {"accessInfo", "ssh://host"}}},
    {"", 26, "No address", "", {{"siteName", "No address"}, {"username", "u"}, {"password", "p"}}},
    {"", 10, "Small note", "text", {{"smallFont", "1"}}},
};

// Expiry texts Bitwarden's month and year cannot carry as they are.
const PlannedCard kExpiriesKeptWhole[] = {
    {"Bank/Cards", 7, "Month alone", "", {{"expires", "5/2027"}}},
    {"Bank/Cards", 7, "Year alone", "", {{"expires", "/2027"}}},
    {"Bank/Cards", 7, "Open end", "", {{"expires", "07/"}}},
    {"Bank/Cards", 7, "Words", "", {{"expires", "end of 2027"}}},
    {"Bank/Cards", 7, "Two slashes", "", {{"expires", "07/20/27"}}},
};

// The category at a path of names, made where missing.
CCategory& categoryAt(CCategory& root, const std::string& path)
{
    CCategory* category = &root;
    for (const std::string& name : splitGroupPath(path)) {
        CCategory* next = nullptr;
        for (const auto& sub : category->getSubcategories()) {
            // Among subcategories of the same name the last one wins; names made here are never
            // doubled, since a made category is found on the next call.
            if (utf8(sub->getName()) == name)
                next = sub.get();
        }
        if (!next) {
            auto made = std::make_unique<CCategory>(CString(name.c_str()), IconNames::kDefaultCategoryIndex, 0, false);
            next = made.get();
            // Inserted before the walk goes on, so a later plan with the same path finds this
            // category instead of making a second one.
            category->insertCategory(std::move(made));
        }
        category = next;
    }
    return *category;
}

// Builds a fresh tree whose root is named "Wallet", the name the KeePassXC CSV test expects as the
// file's top group.
std::unique_ptr<CCategory> walletOf(std::span<const PlannedCard> plans)
{
    auto root = std::make_unique<CCategory>(CString("Wallet"), IconNames::kDefaultCategoryIndex, 0, false);
    // Each card gets 60 more than the one before: the first 1700000060, the second 1700000120, so
    // every card's time differs and expectSameCards can tell whether the right one came back.
    std::int64_t modified = 1700000000;
    for (const PlannedCard& plan : plans) {
        std::unique_ptr<CCard> card = createCard(plan.typeId);
        CFieldCard& fields = fieldCard(*card);
        for (const auto& [name, value] : plan.fields) {
            const int field = fields.getKind().findField(name);
            if (fields.fieldType(field) == FieldType::Text)
                fields.setText(field, CString(value));
            else
                fields.setNumber(field, std::stoi(value));
        }
        // Run after every field is set and before the name and notes, so valuesOf later compares
        // what the card's own rules leave.
        fields.applyEditRules();
        card->setName(CString(plan.name));
        card->getNotes() = CString(plan.notes.c_str());
        card->setModifiedTime(modified += 60);
        categoryAt(*root, plan.category).insertCard(std::move(card));
    }
    return root;
}

// Only the cards named by the plans are compared, so extra cards in `back` go unnoticed; each is
// compared by kind, name, notes, the fields that hold something, and modified time.
void expectSameCards(const CCategory& original, const CCategory& back, std::span<const PlannedCard> plans)
{
    for (const PlannedCard& plan : plans) {
        // For category "Bank/Old" and name "Safe" this gives "Bank/Old/Safe"; a card of the root
        // is just "Mail".
        const std::string path = (plan.category.empty() ? "" : plan.category + "/") + plan.name;
        SCOPED_TRACE(path);
        const CCard* before = cardAt(original, path);
        const CCard* after = cardAt(back, path);
        // On a missing card this returns from the whole function, so the plans after it are not
        // checked.
        ASSERT_TRUE(before && after);
        EXPECT_EQ(valuesOf(*after), valuesOf(*before));
        EXPECT_EQ(after->getModifiedTime(), before->getModifiedTime());
    }
}

} // namespace

TEST(RoundTrip, KeePassXcCsv)
{
    const auto wallet = walletOf(kLoginsAndNotes);
    const ExportResult exported = writeKeePassXcCsv(*wallet);
    EXPECT_EQ(exported.cards, std::size(kLoginsAndNotes));
    // The written text must be recognised as exactly this one format, not as several.
    EXPECT_EQ(detectFormats(exported.text), std::vector<Format>{Format::KeePassXcCsv});
    const MappedImport back = imported(Format::KeePassXcCsv, exported.text);
    // The wallet's own name is the top group of the file.
    ASSERT_EQ(back.holder->getSubcategories().size(), 1u);
    // The import puts the file's top group below `holder`, so the comparison starts one level
    // down, where the tree matches the original root.
    EXPECT_EQ(utf8(back.holder->getSubcategories().front()->getName()), "Wallet");
    expectSameCards(*wallet, *back.holder->getSubcategories().front(), kLoginsAndNotes);
    EXPECT_EQ(back.summary.valuesInNotes, 0u);
}

// A one-time code goes into the formats' own places: the CSV's TOTP column,
// a Bitwarden login's totp; an item without one keeps the line in its notes.
TEST(RoundTrip, OneTimeCodesGoWhereTheFormatKeepsThem)
{
    const auto wallet = walletOf(kLoginsAndNotes);
    // Quotes inside a quoted field are doubled ("p,""w"""), the newline stays inside the quotes,
    // and the otpauth line leaves the notes for the column after them.
    EXPECT_NE(writeKeePassXcCsv(*wallet).text.find("\"Mail\",\"anna\",\"p,\"\"w\"\"\",\"https://mail.example\",\"two\nlines\","
                                                    "\"otpauth://totp/Mail:anna?secret=JBFHX9CSUMMI2IFV\","),
              std::string::npos);
    std::vector<PlannedCard> plans(std::begin(kLoginsAndNotes), std::end(kLoginsAndNotes));
    plans.insert(plans.end(), std::begin(kEveryKindOfField), std::end(kEveryKindOfField));
    const nlohmann::json file = nlohmann::json::parse(writeBitwardenJson(*walletOf(plans)).text);
    std::map<std::string, nlohmann::json> items;
    // Items are keyed by name; the names across both plan sets are distinct, so no item hides
    // another.
    for (const auto& item : file["items"])
        items[item["name"].get<std::string>()] = item;
    EXPECT_EQ(items["Mail"]["login"]["totp"], "otpauth://totp/Mail:anna?secret=JBFHX9CSUMMI2IFV");
    EXPECT_EQ(items["Mail"]["notes"], "two\nlines");
    // Shell becomes a Bitwarden login (type 1) but its notes hold no otpauth line, so no totp key
    // is written.
    EXPECT_FALSE(items["Shell"]["login"].contains("totp"));
    EXPECT_EQ(items["Giro"]["notes"], "main account\notpauth://totp/Bank?secret=GEZDGNBVGY3TQOJQ");
}

TEST(RoundTrip, BitwardenJson)
{
    std::vector<PlannedCard> plans(std::begin(kLoginsAndNotes), std::end(kLoginsAndNotes));
    plans.insert(plans.end(), std::begin(kEveryKindOfField), std::end(kEveryKindOfField));
    // The expiries that month and year cannot carry are checked here only, and must come back
    // whole through expectSameCards.
    plans.insert(plans.end(), std::begin(kExpiriesKeptWhole), std::end(kExpiriesKeptWhole));
    const auto wallet = walletOf(plans);
    const ExportResult exported = writeBitwardenJson(*wallet);
    EXPECT_EQ(exported.cards, plans.size());
    EXPECT_EQ(detectFormats(exported.text), std::vector<Format>{Format::BitwardenJson});
    const MappedImport back = imported(Format::BitwardenJson, exported.text);
    // Unlike the CSV, the cards are compared from `holder` itself: the Bitwarden import adds no
    // top group named "Wallet".
    expectSameCards(*wallet, *back.holder, plans);
    EXPECT_EQ(back.summary.valuesInNotes, 0u);
}

// What Bitwarden itself reads: the kinds it knows keep their own places, and
// only the values it has no place for become custom fields.
TEST(RoundTrip, BitwardenItemsUseTheirOwnPlaces)
{
    const auto wallet = walletOf(kEveryKindOfField);
    // Made only for its folder: an empty category still gets an entry in the file's folders.
    categoryAt(*wallet, "Bank/Empty");
    const nlohmann::json file = nlohmann::json::parse(writeBitwardenJson(*wallet).text);
    std::map<std::string, nlohmann::json> items;
    for (const auto& item : file["items"])
        items[item["name"].get<std::string>()] = item;
    EXPECT_EQ(items["Visa"]["type"], 3);
    EXPECT_EQ(items["Visa"]["card"]["number"], "4111");
    // "07/2027" is split at its slash into month "07" and year "2027".
    EXPECT_EQ(items["Visa"]["card"]["expMonth"], "07");
    EXPECT_EQ(items["Visa"]["card"]["expYear"], "2027");
    EXPECT_EQ(items["Anna"]["type"], 4);
    EXPECT_EQ(items["Anna"]["identity"]["postalCode"], "123");
    EXPECT_EQ(items["Shell"]["type"], 1);
    EXPECT_EQ(items["Shell"]["login"]["username"], "root");
    const auto fieldNames = [](const nlohmann::json& item) {
        std::vector<std::string> names;
        for (const auto& field : item.value("fields", nlohmann::json::array()))
            names.push_back(field["name"]);
        return names;
    };
    // The kind label comes first, then only the fields Bitwarden has no place of its own for; card
    // number, type, name on card and expiry go into the card object.
    EXPECT_EQ(fieldNames(items["Visa"]), (std::vector<std::string>{kKindLabel, "cardProvider", "lostCardNumber", "pin"}));
    EXPECT_EQ(fieldNames(items["Shell"]), (std::vector<std::string>{kKindLabel, "system", "accessInfo"}));
    std::vector<std::string> folders;
    for (const auto& folder : file["folders"])
        folders.push_back(folder["name"]);
    // Folders are full paths joined by "/", and the root holds none, so root cards have no folder.
    EXPECT_EQ(folders, (std::vector<std::string>{"Bank", "Bank/Cards", "Bank/Empty"}));
}
