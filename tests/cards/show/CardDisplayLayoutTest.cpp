// The display table joined to the card kinds by their type: every kind is
// drawn by its layout or by code of its own, and a layout speaks only of
// fields its kind has.
#include "cards/CardCatalogue.h"
#include "cards/show/CardDisplayLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(CardDisplayLayoutTest, EveryKindHasItsLayoutOverItsOwnFields)
{
    const auto isField = [](const CardKind& kind, int field) {
        return field == kNoField || field == kCardNameField || (field >= 0 && field < static_cast<int>(kind.fields.size()));
    };
    for (int typeId = 0; typeId < kCardTypeCount; ++typeId) {
        const CardKind& kind = *cardKind(typeId);
        const CardDisplayLayout* layout = cardDisplayLayout(typeId);
        // The credit card is drawn by a painter of its own.
        if (kind.type == CardType::CreditCard) {
            EXPECT_EQ(layout, nullptr);
            continue;
        }
        ASSERT_NE(layout, nullptr) << kind.displayName;
        EXPECT_EQ(layout->type, kind.type) << kind.displayName;
        for (const DisplayItem& item : layout->items) {
            EXPECT_TRUE(isField(kind, item.field) && isField(kind, item.labelField) && isField(kind, item.prefixField) &&
                        isField(kind, item.moreFields[0]) && isField(kind, item.moreFields[1]))
                << kind.displayName << " " << item.text;
        }
    }
}

} // namespace
