// The nesting the reader takes and the writes that would go beyond it: each
// is refused before anything is written, with the file and the tree as they
// were, and what was written up to the limit opens again.
#include "StrongFixture.h"

#include "model/CategoryNesting.h"

#include <functional>

namespace {

// A category holding a chain of `levels` categories, itself the first: "NAME0" holds "NAME1" ...
std::unique_ptr<CCategory> chain(const std::string& name, std::size_t levels)
{
    std::unique_ptr<CCategory> top;
    for (std::size_t level = levels; level-- > 0;) {
        auto category = std::make_unique<CCategory>((name + std::to_string(level)).c_str(), 1, 0, false);
        if (top)
            category->insertCategory(std::move(top));
        top = std::move(category);
    }
    return top;
}

CCategory& deepest(CCategory& category)
{
    CCategory* at = &category;
    while (!at->getSubcategories().empty())
        at = at->getSubcategories().front().get();
    return *at;
}

class CategoryNesting : public StrongTest {};

struct DeepWrite {
    const char* name;
    // Tries to put something into `target`; whatever it returns, it must not write.
    std::function<bool(CWalletDoc&, CCategory& target)> write;
};

TEST_F(CategoryNesting, EveryWriteBeyondTheReadersLevelsIsRefusedBeforeAnythingIsWritten)
{
    createWallet();
    // The root is level 1: the chain below it fills every level the reader takes.
    ASSERT_TRUE(doc->addCategory(doc->getRoot(), chain("c", kMaxCategoryLevels - 1), true));
    ASSERT_TRUE(doc->addCategory(doc->getRoot(), std::make_unique<CCategory>("Side", 1, 0, false)));
    ASSERT_TRUE(reopen());
    CCategory& bottom = deepest(doc->getRoot());
    ASSERT_EQ(categoryLevel(bottom), kMaxCategoryLevels);
    ASSERT_EQ(categoryLevels(doc->getRoot()), kMaxCategoryLevels);

    const DeepWrite writes[] = {
        {"add a category",
         [](CWalletDoc& d, CCategory& target) {
             return d.addCategory(target, std::make_unique<CCategory>("New", 1, 0, false));
         }},
        {"paste a category",
         [](CWalletDoc& d, CCategory& target) { return d.pasteNode(*child(d.getRoot(), "Side"), target); }},
        {"move a category",
         [](CWalletDoc& d, CCategory& target) { return d.pasteNode(*child(d.getRoot(), "Side"), target, true); }},
        {"add nodes",
         [](CWalletDoc& d, CCategory& target) {
             std::vector<std::unique_ptr<CNode>> nodes;
             nodes.push_back(freeForm("Fine"));
             nodes.push_back(std::make_unique<CCategory>("New", 1, 0, false));
             return d.addNodes(target, std::move(nodes));
         }},
        {"a chain into the root",
         [](CWalletDoc& d, CCategory&) { return d.addCategory(d.getRoot(), chain("d", kMaxCategoryLevels), true); }},
    };
    const Bytes before = fileBytes();
    const std::string tree = describe(doc->getRoot());
    for (const DeepWrite& write : writes) {
        SCOPED_TRACE(write.name);
        ui.messages.clear();
        recorder.events.clear();
        EXPECT_FALSE(write.write(*doc, bottom));
        EXPECT_EQ(ui.messages, Messages{tooDeepMessage(kMaxCategoryLevels + 1)});
        EXPECT_TRUE(recorder.events.empty());
        EXPECT_FALSE(doc->storageFailed());
        EXPECT_EQ(describe(doc->getRoot()), tree);
        EXPECT_TRUE(fileBytes() == before);
    }
    // Cards still go in at the deepest level.
    addCard(bottom, freeForm("Deep card"));
    ASSERT_TRUE(reopen());
    EXPECT_EQ(deepest(doc->getRoot()).getCards().size(), 1u);
}

TEST_F(CategoryNesting, AddedNodesGrowTheFileByTheirOwnRecordsAlone)
{
    createWallet();
    addCategory(doc->getRoot(), "Home");
    ASSERT_TRUE(reopen());
    std::vector<std::unique_ptr<CNode>> nodes;
    for (int i = 0; i < 2000; ++i)
        nodes.push_back(freeForm(("card " + std::to_string(i)).c_str(), "n"));
    nodes.push_back(chain("sub", 3));
    ASSERT_TRUE(doc->addNodes(*child(doc->getRoot(), "Home"), std::move(nodes)));
    EXPECT_TRUE(std::holds_alternative<DocumentEvents::TreeLoaded>(recorder.events.back()));
    const std::size_t written = fileBytes().size();
    ASSERT_TRUE(reopen());
    CCategory& home = *child(doc->getRoot(), "Home");
    EXPECT_EQ(home.getCards().size(), 2000u);
    EXPECT_EQ(categoryLevels(home), 4u);
    // Beyond what a fresh open writes of the wallet, the file held only the
    // old record of their category: no list was written once per node.
    EXPECT_LT(written, fileBytes().size() + 1024);
}

// Ours moves "b0" below the bottom of "a", theirs moves "c0" below the bottom
// of "b": each copy nests 801 levels, the two together 1201.
TEST_F(CategoryNesting, AMergeOfMovesThatWouldNestTooDeepIsRefusedWhole)
{
    createStrong("base.wal");
    for (const char* name : {"a", "b", "c"})
        ASSERT_TRUE(doc->addCategory(doc->getRoot(), chain(name, 400), true));
    doc->deleteContents();
    const auto moveCopy = [&](const std::string& copy, const char* moved, const char* into) {
        std::filesystem::copy_file(nativePath("base.wal"), nativePath(copy));
        ASSERT_TRUE(openWith("pw", copy));
        CCategory& node = *child(doc->getRoot(), moved);
        ASSERT_TRUE(doc->pasteNode(node, deepest(*child(doc->getRoot(), into)), true));
        ASSERT_TRUE(doc->deleteCategory(&node));
        EXPECT_EQ(categoryLevels(doc->getRoot()), 801u);
        doc->deleteContents();
    };
    moveCopy("ours.wal", "b0", "a0");
    moveCopy("theirs.wal", "c0", "b0");
    for (const auto& [ours, theirs] : {std::pair{"ours.wal", "theirs.wal"}, std::pair{"theirs.wal", "ours.wal"}}) {
        SCOPED_TRACE(ours);
        ASSERT_TRUE(openWith("pw", ours));
        const Bytes before = readFileBytes(nativePath(ours));
        const std::string tree = describe(doc->getRoot());
        ui.messages.clear();
        std::vector<MergeChange> changes;
        const CString base = walletPath("base.wal");
        EXPECT_FALSE(doc->mergeWalletFile(walletPath(theirs), &base, true, changes));
        EXPECT_EQ(ui.messages, Messages{DocumentTexts::kNotMerged + tooDeepMessage(1201)});
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(describe(doc->getRoot()), tree);
        EXPECT_TRUE(readFileBytes(nativePath(ours)) == before);
        doc->deleteContents();
    }
}

} // namespace
