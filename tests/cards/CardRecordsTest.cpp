/*
 * Checks, for every card kind listed by kindCases(), the behaviour its record must keep. This
 * covers the factory's type ids and text-field counts, a save and load round trip in both the
 * memory and file encodings, the exported text and search over fields, name and notes. It also
 * covers the enumeration indexes, the length rules and a new card's defaults. The helpers build
 * bytes with writeWith and read them back with readRecord; withStoredText patches a saved record
 * so a test can load values the constructors would never store.
 */
#include "CardKindTable.h"
#include "cards/CardCatalogue.h"
#include "images/IconNames.h"
#include "support/RecordStreams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

namespace {

// Every round trip runs once per encoding, so both stream formats are covered.
const Encoding kEncodings[] = {Encoding::Memory, Encoding::File};

// Exports through a memory stream and returns the bytes as text; a failed write fails the calling
// test but still returns what was written.
std::string exported(CCard& card)
{
    bool ok = false;
    const Bytes bytes = writeWith(Encoding::Memory, [&](COutputStream& out) { return card.exportText(out); }, &ok);
    EXPECT_TRUE(ok);
    return std::string(bytes.begin(), bytes.end());
}

// Compares every property a record stores, then each field's text; `where` labels the kind and
// encoding in failure messages.
void expectSameRecord(const CFieldCard& a, const CFieldCard& b, const std::string& where)
{
    EXPECT_EQ(typeid(a), typeid(b)) << where;
    EXPECT_EQ(a.getTypeId(), b.getTypeId()) << where;
    EXPECT_EQ(a.getName(), b.getName()) << where;
    EXPECT_EQ(a.getNotes(), b.getNotes()) << where;
    EXPECT_EQ(a.getIconIndex(), b.getIconIndex()) << where;
    EXPECT_EQ(a.getModifiedTime(), b.getModifiedTime()) << where;
    EXPECT_EQ(a.getCardColor(), b.getCardColor()) << where;
    EXPECT_EQ(a.getTextColor(), b.getTextColor()) << where;
    EXPECT_EQ(a.getHiddenMode(), b.getHiddenMode()) << where;
    EXPECT_EQ(a.getCornerSetting(), b.getCornerSetting()) << where;
    EXPECT_EQ(a.getPicturePlacement(), b.getPicturePlacement()) << where;
    EXPECT_EQ(a.getPlayOnOpen(), b.getPlayOnOpen()) << where;
    EXPECT_EQ(a.getBorder(), b.getBorder()) << where;
    EXPECT_EQ(a.getShowIcon(), b.getShowIcon()) << where;
    EXPECT_EQ(a.getReservedFlag(), b.getReservedFlag()) << where;
    EXPECT_EQ(a.getPicturePath(), b.getPicturePath()) << where;
    EXPECT_EQ(a.getSoundPath(), b.getSoundPath()) << where;
    // ASSERT rather than EXPECT, because the loop below reads b's fields by a's count.
    ASSERT_EQ(a.fieldCount(), b.fieldCount()) << where;
    for (int field = 0; field < a.fieldCount(); ++field)
        EXPECT_EQ(a.fieldText(field), b.fieldText(field)) << where << " field " << field;
}

TEST(CardRecords, FactoryMakesEveryKindInTypeIdOrder)
{
    for (const KindCase& kind : kindCases()) {
        const std::unique_ptr<CCard> card = createCard(kind.typeId);
        ASSERT_NE(card, nullptr) << kind.className;
        EXPECT_EQ(card->getTypeId(), kind.typeId);
        // The factory's card must be of the same class as the one the kind table's maker builds.
        EXPECT_EQ(typeid(*card), typeid(*kind.make(numberedTexts(kind.textCount)))) << kind.className;
        // A text field more or less is another record layout: files of the Windows program no longer read.
        const CFieldCard& fields = fieldCard(*card);
        int texts = 0;
        for (int field = 0; field < fields.fieldCount(); ++field)
            texts += fields.fieldType(field) == FieldType::Text ? 1 : 0;
        EXPECT_EQ(texts, kind.textCount) << kind.className;
    }
    // Ids below 0 or beyond the last kind give no card.
    for (int unknown : {-2, 27, 1000})
        EXPECT_EQ(createCard(unknown), nullptr) << unknown;
}

TEST(CardRecords, SaveThenLoadGivesTheSameRecordInBothEncodings)
{
    for (const KindCase& kind : kindCases()) {
        // Every text ends in non-ASCII bytes, so the round trip also checks that multi-byte text
        // survives both encodings.
        std::unique_ptr<CFieldCard> card = kind.make(numberedTexts(kind.textCount, "\xC3\xA9t"));
        // Each property is set away from its new-card default, so a load that ignored it would
        // show up in expectSameRecord.
        card->setCardColor(0x123456);
        card->setTextColor(0x654321);
        card->setHiddenMode(CCard::kShowHidden);
        card->setPicturePlacement(9);
        card->setPlayOnOpen(false);
        card->setBorder(false);
        card->setShowIcon(true);
        card->setPicturePath(CString("pictures\\car.bmp"));
        // An absent sound path must load as absent, not as an empty path.
        card->setSoundPath(std::nullopt);
        card->setIconIndex(IconNames::cardTypeIconIndex(kind.typeId));
        card->setModifiedTime(1234567890);
        for (Encoding encoding : kEncodings) {
            const std::string where = std::string(kind.className) + " " + encodingName(encoding);
            bool saved = false;
            const Bytes bytes = writeWith(
                encoding, [&](COutputStream& out) { return card->save(out, TreeContext()); }, &saved);
            ASSERT_TRUE(saved) << where;
            bool loaded = false;
            const std::unique_ptr<CNode> read = readRecord(encoding, bytes, 0, 3, loaded);
            ASSERT_TRUE(loaded) << where;
            expectSameRecord(*card, dynamic_cast<const CFieldCard&>(*read), where);
            EXPECT_EQ(read->getPosition(), 0u);
        }
    }
}

TEST(CardRecords, ExportWritesTheKindsLinesWithTheirLabels)
{
    for (const KindCase& kind : kindCases()) {
        const std::unique_ptr<CFieldCard> card = kind.make(numberedTexts(kind.textCount));
        // The expected text is the name line, then each kind line as label plus value, then a
        // notes line for kinds that export notes, all ending in CRLF.
        std::string expected = "Card Name : N\r\n";
        for (const auto& [label, value] : kind.exportLines)
            expected += std::string(label) + value + "\r\n";
        if (kind.notesLine)
            expected += "Notes : n\r\n";
        EXPECT_EQ(exported(*card), expected) << kind.className;
    }
}

TEST(CardRecords, ExportLeavesOutEmptyValues)
{
    for (const KindCase& kind : kindCases()) {
        // With all texts empty and the notes cleared, only the name line is expected, since empty
        // values are left out.
        const std::unique_ptr<CFieldCard> card = kind.make(Texts(static_cast<std::size_t>(kind.textCount)));
        card->getNotes().Empty();
        std::string expected = "Card Name : N\r\n";
        // The lens prescription's list text and eye values are never empty.
        if (kind.typeId == 15)
            expected += "Lens type : Eyeglasses\r\nLeft eye power: -2\r\nLeft eye base curve: 8\r\nLeft eye diameter: 14\r\n"
                        "|Right eye power: 3\r\nRight eye base curve: 9\r\nRight eye diameter: 15\r\n";
        EXPECT_EQ(exported(*card), expected) << kind.className;
    }
}

TEST(CardRecords, SearchLooksAtTheKindsFieldsAndHiddenOnesOnlyWhenAsked)
{
    for (const KindCase& kind : kindCases()) {
        // Each text field gets the marker alone, so a match can only come from that field.
        for (int field = 0; field < kind.textCount; ++field) {
            Texts texts(static_cast<std::size_t>(kind.textCount));
            texts[static_cast<std::size_t>(field)] = "xABCx";
            const std::unique_ptr<CFieldCard> card = kind.make(texts);
            const bool searched = kind.searched.count(field) != 0;
            const bool hidden = kind.hidden.count(field) != 0;
            const std::string where = std::string(kind.className) + " text " + std::to_string(field);
            // The second argument lets hidden fields count and the third makes the search
            // case-sensitive, as the four expectations show: lowercase "abc" finds "xABCx" only
            // when case is ignored.
            EXPECT_EQ(card->matches("abc", false, false), searched) << where;
            EXPECT_EQ(card->matches("abc", true, false), searched || hidden) << where;
            EXPECT_FALSE(card->matches("abc", true, true)) << where;
            EXPECT_EQ(card->matches("ABC", true, true), searched || hidden) << where;
        }
    }
}

TEST(CardRecords, SearchLooksAtNameAndNotesOfEveryKind)
{
    for (const KindCase& kind : kindCases()) {
        const std::unique_ptr<CFieldCard> card = kind.make(Texts(static_cast<std::size_t>(kind.textCount)));
        card->setName("Card xABCx");
        EXPECT_TRUE(card->matches("abc", false, false)) << kind.className;
        // A case-sensitive search for "abc" misses "xABCx" in the name.
        EXPECT_FALSE(card->matches("abc", false, true)) << kind.className;
        card->setName("Card");
        card->getNotes() = "ABC notes";
        EXPECT_TRUE(card->matches("abc", false, false)) << kind.className;
        // An empty search text matches this card, even case-sensitively.
        EXPECT_TRUE(card->matches("", false, true)) << kind.className;
        // Text found in no field, name or notes fails even with hidden fields included.
        EXPECT_FALSE(card->matches("zzz", true, false)) << kind.className;
    }
}

TEST(CardRecords, LensSearchLooksAtTheListTextAndTheEyeValuesInDecimal)
{
    using Eye = CCardLensPrescription::EyeValues;
    const CCardLensPrescription lens("L", "", "", "", 0, Eye{-275, 86, 140}, Eye{0, 0, 0}, 6200);
    // Lens type 0 shows the list text "contact lens", and the stored eye numbers are found as
    // written in decimal, sign included.
    for (const char* text : {"contact lens", "-275", "86", "140"})
        EXPECT_TRUE(lens.matches(text, false, false)) << text;
    // The pupil distance is not searched, nor the other list entry.
    for (const char* text : {"6200", "eyeglasses"})
        EXPECT_FALSE(lens.matches(text, true, false)) << text;
    // A lens type outside the list shows no text.
    const CCardLensPrescription odd("L", "", "", "", 7, Eye{}, Eye{}, 0);
    EXPECT_EQ(odd.fieldText(CCardLensPrescription::field("lensType")), "");
}

TEST(CardRecords, EnumerationIndexesFollowTheirLists)
{
    // Matching is exact and case-sensitive: "Saving" gives 7 but "saving" gives -1, and an empty
    // text gives 0, the empty first entry.
    const struct {
        CardType type;
        const char* value;
        int expected;
    } cases[] = {
        {CardType::BankAccount, "", 0},          {CardType::BankAccount, "Saving", 7},
        {CardType::BankAccount, "saving", -1},   {CardType::CreditCard, "visa", 6},
        {CardType::CreditCard, "dinner's CLUB", 2}, {CardType::CreditCard, "Diners", -1},
        {CardType::InsurancePolicy, "Auto", 1},  {CardType::InsurancePolicy, "auto", -1},
        {CardType::SoftwareSerialNumber, "Serial#", 4}, {CardType::SoftwareSerialNumber, "serial#", -1},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CCard> card = createCard(c.type);
        CFieldCard& fields = fieldCard(*card);
        const Enumeration& enumeration = fields.getKind().enumeration;
        fields.setText(enumeration.textField, c.value);
        // The index is checked after applyEditRules, which derives it from the text.
        fields.applyEditRules();
        EXPECT_EQ(fields.number(enumeration.indexField), c.expected) << fields.getKind().displayName << " '" << c.value << "'";
    }
}

TEST(CardRecords, EditRulesRecomputeTheIndexButLoadAndCloneKeepTheStoredOne)
{
    using Policy = CCardInsurancePolicy;
    // field() is constexpr, so the indexes are fixed at compile time from the names.
    constexpr int type = Policy::field("type");
    constexpr int typeIndex = Policy::field("typeIndex");
    Policy policy("P", "", "", "", "", "", "Home");
    // The constructor derives the index 3 from "Home".
    ASSERT_EQ(policy.number(typeIndex), 3);
    // As the editor hands a changed type to the card.
    policy.setText(type, "Life");
    policy.applyEditRules();
    EXPECT_EQ(policy.number(typeIndex), 5);

    // A record whose index does not match its text keeps both as stored.
    Policy stale("P", "", "", "", "", "", "Life");
    const Bytes bytes = writeWith(Encoding::Memory, [&](COutputStream& out) { return stale.save(out, TreeContext()); });
    Bytes patched = bytes;
    // The stored index sits four bytes before the record's end; checking that it is 5 first makes
    // sure the patch hits that byte.
    ASSERT_EQ(patched[patched.size() - 4], 5);
    // Index 2 no longer matches "Life", so text and index disagree in the stored record.
    patched[patched.size() - 4] = 2;
    bool loaded = false;
    const auto read = readRecord(Encoding::Memory, patched, 0, 3, loaded);
    ASSERT_TRUE(loaded);
    const auto& policyRead = dynamic_cast<const Policy&>(*read);
    EXPECT_EQ(policyRead.number(typeIndex), 2);
    EXPECT_EQ(policyRead.text(type), "Life");
    // clone is called on a non-const object, hence the const_cast; the copy must keep the
    // mismatched index too.
    const std::unique_ptr<Policy> copy(const_cast<Policy&>(policyRead).clone());
    EXPECT_EQ(copy->number(typeIndex), 2);
}

TEST(CardRecords, NewCardsGetTheirKindsSettings)
{
    for (const KindCase& kind : kindCases()) {
        const std::unique_ptr<CFieldCard> card = kind.make(numberedTexts(kind.textCount));
        // Kinds 0, 2, 5, 7, 19 and 26 start by hiding their hidden fields; every other kind starts
        // with nothing hidden.
        const bool hides = kind.typeId == 0 || kind.typeId == 2 || kind.typeId == 5 || kind.typeId == 7 || kind.typeId == 19 || kind.typeId == 26;
        EXPECT_EQ(card->getHiddenMode(), hides ? CCard::kHideHidden : CCard::kNothingHidden) << kind.className;
        // Kind 7 is the only one that starts without its icon.
        EXPECT_EQ(card->getShowIcon(), kind.typeId != 7) << kind.className;
        // Kind 2 is the only one that starts with picture placement 3.
        EXPECT_EQ(card->getPicturePlacement(), kind.typeId == 2 ? 3 : 0) << kind.className;
        EXPECT_EQ(card->getIconIndex(), IconNames::cardTypeIconIndex(kind.typeId)) << kind.className;
        // Every kind starts with a white card colour, black text and no picture or sound path.
        EXPECT_EQ(card->getCardColor(), 0xFFFFFFu);
        EXPECT_EQ(card->getTextColor(), 0u);
        EXPECT_TRUE(card->getPlayOnOpen());
        EXPECT_TRUE(card->getBorder());
        EXPECT_FALSE(card->getReservedFlag());
        EXPECT_EQ(card->getCornerSetting(), 0);
        EXPECT_FALSE(card->getPicturePath().has_value());
        EXPECT_FALSE(card->getSoundPath().has_value());
    }
}

// The memory stream's form of a text: its length, then one 32-bit unit per byte.
Bytes memoryText(const std::string& text)
{
    // The text is written through the stream operator, so its bytes match what save writes for the
    // same text.
    return writeWith(Encoding::Memory, [&](COutputStream& out) { return (out << CString(text)).getError() == 0; });
}

// The record of `card` with the stored text `from` replaced by `to`.
Bytes withStoredText(CCard& card, const std::string& from, const std::string& to)
{
    // Finds the first match of the old text's stored form; a marker that also appeared earlier in
    // the record would be replaced there instead.
    Bytes bytes = writeWith(Encoding::Memory, [&](COutputStream& out) { return card.save(out, TreeContext()); });
    const Bytes old = memoryText(from);
    const auto at = std::search(bytes.begin(), bytes.end(), old.begin(), old.end());
    EXPECT_NE(at, bytes.end());
    const Bytes replacement = memoryText(to);
    // erase returns the position where the replacement goes, and the record grows or shrinks by
    // the difference: "QZ" to "123456" adds four 32-bit units.
    bytes.insert(bytes.erase(at, at + static_cast<std::ptrdiff_t>(old.size())), replacement.begin(), replacement.end());
    return bytes;
}

// The rules cut what a new card or an edit gives; a record read from a file
// keeps what it holds, however long.
TEST(CardRecords, LengthRulesCutGivenValuesAndLoadKeepsStoredOnesWhole)
{
    // Each case names a card maker, the field its length rule cuts, a value that is too long and
    // what the rule keeps.
    const struct {
        const char* what;
        std::function<std::unique_ptr<CCard>(const CString&)> make;
        // The field the rule cuts.
        int field;
        const char* longValue;
        const char* kept;
    } cases[] = {
        {"bank account PIN",
         [](const CString& v) { return std::make_unique<CCardBankAccount>("", "", "", "", "", v, "", "", ""); },
         CCardBankAccount::field("pin"), "123456", "1234"},
        {"bank account PIN of two-byte characters",
         [](const CString& v) { return std::make_unique<CCardBankAccount>("", "", "", "", "", v, "", "", ""); },
         CCardBankAccount::field("pin"), "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"calling card PIN",
         [](const CString& v) { return std::make_unique<CCardCalling>("", "", "", "", "", "", v); },
         CCardCalling::field("pin"), "123456789012", "1234567890"},
        {"combination lock",
         [](const CString& v) { return std::make_unique<CCardCombinationLock>("", "", "", "", v); },
         CCardCombinationLock::field("lock"), "Front door1", "Front door"},
    };
    for (const auto& c : cases) {
        // By the new-card constructor.
        const std::unique_ptr<CCard> made = c.make(c.longValue);
        // Construction applies the rule: "123456" as a bank-account PIN keeps "1234".
        EXPECT_EQ(fieldCard(*made).text(c.field), c.kept) << c.what;
        // Not by load, from a record written elsewhere; then by an edit that gives the value.
        const std::unique_ptr<CCard> marked = c.make("QZ");
        const Bytes bytes = withStoredText(*marked, "QZ", c.longValue);
        bool loaded = false;
        const auto read = readRecord(Encoding::Memory, bytes, 0, 3, loaded);
        ASSERT_TRUE(loaded) << c.what;
        CFieldCard& stored = dynamic_cast<CFieldCard&>(*read);
        // Load keeps the stored text whole, longer than the rule allows.
        EXPECT_EQ(stored.text(c.field), c.longValue) << c.what;
        // Neither the edit rules, nor other fields' length rules, nor kNoField may cut this field.
        stored.applyEditRules();
        for (int other = 0; other < stored.fieldCount(); ++other)
            if (other != c.field)
                stored.applyLengthRule(other);
        stored.applyLengthRule(kNoField);
        EXPECT_EQ(stored.text(c.field), c.longValue) << c.what << ": a rule of another field";
        // Only the field's own rule cuts it. In the two-byte case ten bytes become eight, so the
        // limit counts characters, not bytes.
        stored.applyLengthRule(c.field);
        EXPECT_EQ(stored.text(c.field), c.kept) << c.what;
    }
}

TEST(CardRecords, TypeTableNamesEveryKind)
{
    // Id -1 gives the category's row; the icon file names are checked exactly as the table spells
    // them.
    EXPECT_STREQ(cardTypeRow(-1).displayName, "Category");
    EXPECT_STREQ(cardTypeRow(-1).iconFile, "DefaultCategory.ico");
    EXPECT_STREQ(cardTypeRow(8).displayName, "Driver's License");
    EXPECT_STREQ(cardTypeRow(8).iconFile, "DriversLicence.ico");
    EXPECT_STREQ(cardTypeRow(14).iconFile, "InsurancyPolicy.ico");
    EXPECT_STREQ(cardTypeRow(26).displayName, "Web Site");
}

} // namespace
