// The tool's parts that need no wallet file: paths and the names of fields.
#include "CardValues.h"
#include "NodePath.h"
#include "cards/CardCatalogue.h"
#include "cards/FieldCard.h"
#include "images/IconNames.h"
#include "model/Category.h"

#include <gtest/gtest.h>

namespace {

// A backslash escapes a slash, an opening bracket or another backslash, so each stays part of the
// name. A plain "[n]" ending a name sets the occurrence, but "[0]" and "[]" stay in the name with
// occurrence 0. A leading slash and an empty path add no step, and a doubled slash gives a step
// with an empty name.
TEST(NodePathTest, StepsAndEscapes)
{
    const struct {
        const char* path;
        std::vector<std::pair<std::string, int>> steps;
    } cases[] = {
        {"", {}},
        {"/", {}},
        {"Bank/Cards/Visa", {{"Bank", 0}, {"Cards", 0}, {"Visa", 0}}},
        {"/Bank", {{"Bank", 0}}},
        {"a\\/b/c\\\\", {{"a/b", 0}, {"c\\", 0}}},
        {"Visa[2]", {{"Visa", 2}}},
        {"Visa\\[2]", {{"Visa[2]", 0}}},
        {"Visa[0]/x[]", {{"Visa[0]", 0}, {"x[]", 0}}},
        {"a//b", {{"a", 0}, {"", 0}, {"b", 0}}},
    };
    // Each path must parse, and its steps, as name and occurrence pairs, must equal the expected
    // list in order.
    for (const auto& c : cases) {
        std::string error;
        const auto steps = parseNodePath(c.path, error);
        ASSERT_TRUE(steps) << c.path << ": " << error;
        std::vector<std::pair<std::string, int>> got;
        for (const PathStep& step : *steps)
            got.emplace_back(step.name.str(), step.occurrence);
        EXPECT_EQ(got, c.steps) << c.path;
    }
    // A lone trailing backslash, and a backslash before an ordinary letter, each fail with a
    // message.
    for (const char* bad : {"a\\", "a\\b"}) {
        std::string error;
        EXPECT_FALSE(parseNodePath(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

// nodePath writes each node's path with escapes, and parsing that path and resolving it with
// findNode must land on the same node.
TEST(NodePathTest, WrittenPathsLeadBackToTheirNodes)
{
    CCategory root("W", 4, 0, false);
    root.insertCategory(std::make_unique<CCategory>("x/[y]\\", 1, 0, false));
    CCategory* odd = root.getSubcategories()[0].get();
    for (int i = 0; i < 2; ++i) {
        auto card = createCard(CardType::Password);
        card->setName("x/[y]\\");
        root.insertCard(std::move(card));
    }
    std::vector<CNode*> nodes = {&root, odd, root.getCards()[0].get(), root.getCards()[1].get()};
    for (CNode* node : nodes) {
        std::string error;
        const auto steps = parseNodePath(nodePath(*node), error);
        ASSERT_TRUE(steps) << nodePath(*node);
        EXPECT_EQ(findNode(root, *steps).node, node) << nodePath(*node);
    }
    // Three children of the root share the escaped name, and the second card is expected as
    // occurrence 3.
    EXPECT_EQ(nodePath(*root.getCards()[1]), "/x\\/\\[y]\\\\[3]");
}

// For each card type, writeCardValues puts the type's own fields under "fields", exactly one entry
// per field, and no field name may clash with a key beside it.
TEST(CardFieldNamesTest, EveryKindFieldStandsApartFromTheSharedValues)
{
    for (int typeId = 0; typeId < kCardTypeCount; ++typeId) {
        auto card = createCard(typeId);
        const CFieldCard& fields = fieldCard(*card);
        Json values;
        writeCardValues(fields, CIconNames(), values);
        ASSERT_EQ(static_cast<int>(values["fields"].size()), fields.fieldCount()) << typeId;
        for (const CardField& field : fields.getKind().fields)
            EXPECT_FALSE(values.contains(field.name)) << field.name << " is also a shared value";
    }
}

} // namespace
