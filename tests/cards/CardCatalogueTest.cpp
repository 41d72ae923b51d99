// The catalogue of card kinds and each kind's descriptor: every type is
// found once, under its own type, and every table of a descriptor speaks of
// fields the kind has, of the type each use needs.
#include "cards/CardCatalogue.h"
#include "cards/FieldCard.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A field index is valid only when it lies inside the kind's field list; negative and too-large
// indexes fail.
bool isField(const CardKind& kind, int field) { return field >= 0 && field < static_cast<int>(kind.fields.size()); }

// Expects an index that isField accepts, as it does no bounds check of its own.
FieldType typeOf(const CardKind& kind, int field) { return kind.fields[static_cast<std::size_t>(field)].type; }

TEST(CardCatalogue, EveryTypeHasOneDescriptorUnderItsOwnType)
{
    std::set<const CardKind*> seen;
    std::set<std::string> displayNames;
    for (int typeId = 0; typeId < kCardTypeCount; ++typeId) {
        const CardType type = *cardTypeOf(typeId);
        // cardTypeOf(typeId) is dereferenced unchecked, so every id below kCardTypeCount must map
        // to a type.
        const CardKind& kind = cardKind(type);
        EXPECT_EQ(kind.type, type) << typeId;
        // Looking up by number and by type must give the same descriptor object, not just an equal
        // one.
        EXPECT_EQ(cardKind(typeId), &kind) << typeId;
        // Distinct addresses prove that no two types share a descriptor.
        EXPECT_TRUE(seen.insert(&kind).second) << typeId;
        EXPECT_TRUE(displayNames.insert(kind.displayName).second) << kind.displayName;
        const std::unique_ptr<CCard> card = createCard(type);
        ASSERT_NE(card, nullptr) << typeId;
        EXPECT_EQ(card->getTypeId(), typeId);
        // A created card must point back to the very descriptor the catalogue holds.
        EXPECT_EQ(&fieldCard(*card).getKind(), &kind) << kind.displayName;
    }
    // The category's id and the first id past the card kinds must have no descriptor.
    for (const int other : {typeIdOf(CardType::Category), kCardTypeCount})
        EXPECT_EQ(cardKind(other), nullptr) << other;
}

TEST(CardCatalogue, EveryTableOfADescriptorNamesFieldsOfTheRightType)
{
    for (int typeId = 0; typeId < kCardTypeCount; ++typeId) {
        const CardKind& kind = *cardKind(typeId);
        SCOPED_TRACE(kind.displayName);
        std::set<std::string> names;
        for (std::size_t i = 0; i < kind.fields.size(); ++i) {
            const CardField& field = kind.fields[i];
            EXPECT_TRUE(names.insert(field.name).second) << field.name << " twice";
            // findField must return each field's own position, which also fails if two fields
            // share a name.
            EXPECT_EQ(kind.findField(field.name), static_cast<int>(i)) << field.name;
            EXPECT_TRUE(field.type != FieldType::ListIndex || !kind.listTexts.empty()) << field.name << " has no list";
        }
        for (const ExportLine& line : kind.exportLines) {
            EXPECT_TRUE(isField(kind, line.field)) << line.field;
            // An export line may lack a caption field, but when it has one, that field must be
            // text.
            EXPECT_TRUE(line.captionField == kNoField || typeOf(kind, line.captionField) == FieldType::Text) << line.captionField;
        }
        for (const SearchField& searched : kind.searched)
            EXPECT_TRUE(isField(kind, searched.field)) << searched.field;
        for (const LengthRule& rule : kind.lengthRules)
            EXPECT_TRUE(isField(kind, rule.field) && typeOf(kind, rule.field) == FieldType::Text) << rule.field;
        for (const SecretField& secret : kind.secrets)
            EXPECT_TRUE(isField(kind, secret.field) && typeOf(kind, secret.field) == FieldType::Text) << secret.field;
        const Enumeration& enumeration = kind.enumeration;
        // Only kinds that set an index field are checked for a text and index pair.
        if (enumeration.indexField != kNoField) {
            EXPECT_TRUE(isField(kind, enumeration.textField) && typeOf(kind, enumeration.textField) == FieldType::Text);
            EXPECT_TRUE(isField(kind, enumeration.indexField) && typeOf(kind, enumeration.indexField) == FieldType::Integer);
            // The first list entry must be the empty text.
            EXPECT_STREQ(enumeration.list.front(), "") << "the list starts with the empty text";
        }
    }
}

TEST(CardCatalogue, KindsAreFoundByNameOrNumber)
{
    EXPECT_EQ(typeIdFromKindName("Driver's License"), typeIdOf(CardType::DriversLicense));
    // Names match regardless of case, spaces and apostrophes: "driverslicense" finds "Driver's
    // License".
    EXPECT_EQ(typeIdFromKindName("driverslicense"), typeIdOf(CardType::DriversLicense));
    // A decimal number is taken as a type id; "27", "-2" and texts that name no kind give kNoKind.
    EXPECT_EQ(typeIdFromKindName("26"), typeIdOf(CardType::WebSite));
    EXPECT_EQ(typeIdFromKindName("category"), typeIdOf(CardType::Category));
    for (const char* unknown : {"27", "-2", "", "-", "Boat"})
        EXPECT_EQ(typeIdFromKindName(unknown), kNoKind) << unknown;
}

} // namespace
