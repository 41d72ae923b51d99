// The wallet file as the document writes it: the layout of a new wallet and
// the exact records and slots that each edit appends and overwrites.
#include "DocumentFixture.h"

#include "model/FileOutputStream.h"
#include "model/TreeContext.h"
#include "model/WalletFile.h"

#include <utility>

namespace {

using Slot = std::pair<std::uint32_t, std::uint32_t>;

// The node's record as its `save` writes it now.
Bytes recordOf(CNode& node)
{
    // The position is read before `save` and put back after it, so writing the record for
    // comparison leaves the node's stored position as it was.
    const std::uint32_t position = node.getPosition();
    const Bytes bytes = writeWith(Encoding::File, [&](COutputStream& out) { return node.save(out, TreeContext()); });
    node.setRecordPosition(position);
    return bytes;
}

class WalletFile : public DocumentTest {
protected:
    // The file must be `before` with the slots overwritten and the records
    // appended, nothing else.
    void expectEdit(const Bytes& before, const std::vector<CNode*>& records, const std::vector<Slot>& slots)
    {
        // Builds the expected file: start from `before`, write each slot's value little-endian
        // over the 4 bytes at its offset, then append each node's current record in the order
        // given; e.g. slot {68, 200} sets bytes 68..71 to C8 00 00 00.
        Bytes expected = before;
        for (const Slot& slot : slots)
            for (int i = 0; i < 4; ++i)
                expected.at(slot.first + i) = static_cast<unsigned char>(slot.second >> (8 * i));
        for (CNode* node : records) {
            const Bytes record = recordOf(*node);
            expected.insert(expected.end(), record.begin(), record.end());
        }
        // Comparing the whole file fails on any extra write, any record out of order and any slot
        // missed.
        EXPECT_EQ(fileBytes(), expected);
    }
    // Offset of a category record's slot for card `index`: 12 bytes in, after one 4-byte slot per
    // subcategory; e.g. a category at 500 with no subcategories has card 0's slot at 512, and with
    // two subcategories at 520.
    static std::uint32_t cardSlot(CCategory& category, int index)
    {
        return category.getPosition() + 12 + 4 * static_cast<std::uint32_t>(category.getSubcategories().size() + index);
    }
    // Offset of the slot for subcategory `index`, 8 bytes into the record; with the root at 76,
    // subcategory 0's slot is at 84.
    static std::uint32_t subcategorySlot(CCategory& category, int index) { return category.getPosition() + 8 + 4 * index; }
};

TEST_F(WalletFile, NewWalletLayout)
{
    createWallet();
    const Bytes bytes = fileBytes();
    // A new wallet: version 3 at 60, the pointer at 64 naming the index block at 68, whose root
    // offset names the root record at 76, and whose length at 72 is 0 because no password is set.
    EXPECT_EQ(u32At(bytes, 0), 1u);
    EXPECT_EQ(u32At(bytes, 4), 25u);
    EXPECT_EQ(u32At(bytes, 60), 3u);
    EXPECT_EQ(u32At(bytes, 64), 68u);
    EXPECT_EQ(u32At(bytes, 68), 76u);
    EXPECT_EQ(u32At(bytes, 72), 0u);
    EXPECT_EQ(static_cast<int>(u32At(bytes, 76)), -1);
    EXPECT_EQ(doc->getRoot().getPosition(), 76u);
    EXPECT_EQ(doc->getRoot().getIconIndex(), IconNames::kWalletIndex);
    // Creating a wallet emits exactly one event, TreeLoaded.
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<DocumentEvents::TreeLoaded>(recorder.events[0]));

    // Opening compacts into the same layout.
    ASSERT_TRUE(reopen());
    // After reopening, the pointer and the root offset are again 68 and 76.
    EXPECT_EQ(u32At(fileBytes(), 64), 68u);
    EXPECT_EQ(u32At(fileBytes(), 68), 76u);
    EXPECT_EQ(doc->getRoot().getName(), "My Wallet");
}

// The views read the nodes they show: before a tree goes, even in an open
// that fails, they hear of it, and no event names the old tree afterwards.
TEST_F(WalletFile, ObserversHearBeforeTheTreeIsDeleted)
{
    createWallet();
    addCategory(doc->getRoot(), "Bank");
    // An open of a missing file fails, yet the count of contents-deleting notices rises, no event
    // follows it, and the root is left empty.
    const int before = recorder.contentsDeleting;
    recorder.events.clear();
    EXPECT_FALSE(doc->openWalletFile(walletPath("missing.wal")));
    EXPECT_GT(recorder.contentsDeleting, before);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(doc->getRoot().getSubcategories().empty());
}

TEST_F(WalletFile, CardEditsAppendTheCardAndItsCategory)
{
    createWallet();
    CCategory& root = doc->getRoot();
    CCategory& shop = addCategory(root, "Shop");
    CCard& a = addCard(shop, freeForm("A"));
    addCard(shop, freeForm("C"));

    // Add: the card, then the category; the category's slot in the root.
    Bytes before = fileBytes();
    // B is added after A and before C, so its CardAdded event names A as the neighbour; the file
    // gains B's record, then Shop's, and the root's slot 0 is repointed to Shop.
    CCard& b = addCard(shop, freeForm("B"));
    expectEdit(before, {&b, &shop}, {{subcategorySlot(root, 0), shop.getPosition()}});
    EXPECT_EQ(std::get<DocumentEvents::CardAdded>(recorder.events.back()).neighbour, &a) << "the neighbour";

    // Rename that moves the card: its slot in the old category record is the
    // one at its stored place.
    before = fileBytes();
    // The slot is taken before the edit: renaming A to D moves it to the end of the list, but the
    // old Shop record is patched at A's former index 0.
    const std::uint32_t oldSlot = cardSlot(shop, 0);
    ASSERT_TRUE(editCard(*doc, a, [](CCard& edited) { edited.setName("D"); }));
    expectEdit(before, {&a, &shop}, {{oldSlot, a.getPosition()}, {subcategorySlot(root, 0), shop.getPosition()}});
    EXPECT_EQ(shop.getCards().back().get(), &a);

    // Delete: only the category.
    before = fileBytes();
    // Deleting B writes no card record, only Shop's new record and the root's slot for it.
    ASSERT_TRUE(doc->deleteCard(&b));
    expectEdit(before, {&shop}, {{subcategorySlot(root, 0), shop.getPosition()}});
    EXPECT_TRUE(std::holds_alternative<DocumentEvents::CardDeleted>(recorder.events.back()));

    // Deleting the root's only card moves the root offset in the index block.
    CCard& only = addCard(root, freeForm("Only"));
    before = fileBytes();
    ASSERT_TRUE(doc->deleteCard(&only));
    expectEdit(before, {&root}, {{68, root.getPosition()}});
}

TEST_F(WalletFile, CategoryEditsAppendTheCategoryAndItsParent)
{
    createWallet();
    CCategory& root = doc->getRoot();
    Bytes before = fileBytes();
    CCategory& home = addCategory(root, "Home");
    // Adding Home appends Home, then the root, and the root's new position goes to 68.
    expectEdit(before, {&home, &root}, {{68, root.getPosition()}});
    EXPECT_TRUE(std::holds_alternative<DocumentEvents::CategoryAdded>(recorder.events.back()));

    before = fileBytes();
    ASSERT_TRUE(editCategory(*doc, home, [](CCategory& edited) { edited.setName("House"); }));
    // A rename appends only Home; the root's record is not rewritten, only its subcategory slot is
    // patched in place.
    expectEdit(before, {&home}, {{subcategorySlot(root, 0), home.getPosition()}});
    EXPECT_TRUE(std::holds_alternative<DocumentEvents::CategoryWritten>(recorder.events.back()));

    before = fileBytes();
    ASSERT_TRUE(doc->deleteCategory(&home));
    // Deleting Home appends only the root, again reached through 68.
    expectEdit(before, {&root}, {{68, root.getPosition()}});
    EXPECT_TRUE(std::holds_alternative<DocumentEvents::CategoryDeleted>(recorder.events.back()));
    EXPECT_FALSE(doc->deleteCategory(&root)) << "the root stays";
}

TEST_F(WalletFile, PasswordChangeWithoutEncryptedCategoriesAppendsOnlyAnIndexBlock)
{
    createWallet();
    addCard(doc->getRoot(), freeForm("Note"));
    const Bytes before = fileBytes();
    answerPassword("pw", "pw");
    ASSERT_TRUE(doc->setPassword());
    const Bytes after = fileBytes();
    // `q` is the old end of the file, where the appended index block starts.
    const auto q = static_cast<std::uint32_t>(before.size());
    // The index block is the root offset, a 4-byte length and `length` bytes; with a password the
    // length is 8, 10, 12 or 14, so the file grows by 8 + length.
    const std::uint32_t length = u32At(after, q + 4);
    EXPECT_TRUE(length == 8 || length == 10 || length == 12 || length == 14) << length;
    ASSERT_EQ(after.size(), before.size() + 8 + length);
    EXPECT_EQ(u32At(after, q), doc->getRoot().getPosition());
    Bytes expectedPrefix = before;
    for (int i = 0; i < 4; ++i)
        expectedPrefix[64 + i] = static_cast<unsigned char>(q >> (8 * i));
    EXPECT_EQ(Bytes(after.begin(), after.begin() + q), expectedPrefix);

    // A second change appends one more index block and points 64 at it.
    ui.passwordAnswers.push_back({true, "pw", "pw2", "pw2"});
    ASSERT_TRUE(doc->changePassword());
    EXPECT_EQ(fileBytes().size(), after.size() + 8 + u32At(fileBytes(), after.size() + 4));
    EXPECT_EQ(u32At(fileBytes(), 64), after.size());
}

TEST_F(WalletFile, PasswordChangeWithEncryptedCategoriesRewritesTheTreeAfterANewIndexBlock)
{
    walletWithVault();
    const Bytes before = fileBytes();
    ui.passwordAnswers.push_back({true, "pw", "new", "new"});
    ASSERT_TRUE(doc->changePassword());
    const Bytes after = fileBytes();
    const auto q = static_cast<std::uint32_t>(before.size());
    // With an encrypted category the tree's records are rewritten after the new index block, and
    // the root's record ends the file.
    EXPECT_EQ(u32At(after, 64), q);
    CCategory& root = doc->getRoot();
    EXPECT_EQ(u32At(after, q), root.getPosition());
    EXPECT_EQ(root.getPosition() + recordOf(root).size(), after.size()) << "the root's record is the last";
    // Bytes from 68 to the old end are untouched: the old index block and records stay, and only
    // the pointer at 64 moves.
    EXPECT_EQ(Bytes(after.begin() + 68, after.begin() + q), Bytes(before.begin() + 68, before.end()));

    ASSERT_TRUE(reopen());
    answerPassword("pw");
    answerPassword("new");
    // The first open of the vault, answered with "pw", fails; the second, answered with "new",
    // succeeds, so after the change only the new password opens it.
    CCategory* vault = child(doc->getRoot(), "Vault");
    ASSERT_NE(vault, nullptr);
    EXPECT_FALSE(doc->openEncryptedCategory(*vault));
    EXPECT_TRUE(doc->openEncryptedCategory(*vault));
    EXPECT_EQ(vault->getCards().size(), 3u);
}

TEST_F(WalletFile, OpeningCompactsEveryRecordOnceAndReplacesTheFileInOneStep)
{
    createWallet();
    CCategory& shop = addCategory(doc->getRoot(), "Shop");
    CCard& card = addCard(shop, freeForm("A"));
    for (const char* name : {"B", "C", "D"}) {
        ASSERT_TRUE(editCard(*doc, card, [&](CCard& edited) { edited.setName(name); }));
    }
    // Three renames append three more card records, so the file is longer than its compacted form.
    const std::size_t grown = fileBytes().size();
    doc->deleteContents();
    FaultyFileApi disk;
    ASSERT_TRUE(doc->openWalletFile(walletPath()));
    const auto& calls = disk.calls;
    // The compacted file takes the old one's place by a rename, preceded by a sync of the file and
    // followed by a sync of the folder, and no file is removed.
    const auto rename = std::find(calls.begin(), calls.end(), "rename");
    ASSERT_NE(rename, calls.end());
    EXPECT_EQ(*std::prev(rename), "sync");
    EXPECT_EQ(*std::next(rename), "syncFolder");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "remove"), 0);
    EXPECT_LT(fileBytes().size(), grown);
    EXPECT_EQ(doc->getRoot().getSubcategories().front()->getCards().front()->getName(), "D");
    // Only the wallet file is left in the directory.
    EXPECT_EQ(std::count_if(std::filesystem::directory_iterator(dir.path()), {}, [](const auto&) { return true; }), 1)
        << "no temporary file is left";
    doc->deleteContents();
}

// A wallet large enough for the open to read and write on several threads:
// the compacted file of a compact wallet is the same file, byte for byte, and
// the tree read back is the tree written.
TEST_F(WalletFile, LargeWalletOpensToTheSameFileAndTree)
{
    // 12 groups × 4 categories × 110 cards is 5280 cards, written in one pass by writeWholeWallet,
    // not by edits, so the file is compact from the start.
    CCategory root("My Wallet", kNewWalletRootIcon, 0, false);
    for (int c = 0; c < 12; ++c) {
        auto group = std::make_unique<CCategory>(("Group " + std::to_string(c)).c_str(), 1, 0, false);
        for (int s = 0; s < 4; ++s) {
            auto category = std::make_unique<CCategory>(("Category " + std::to_string(s)).c_str(), 1, 0, false);
            for (int k = 0; k < 110; ++k)
                category->insertCard(password(("Card " + std::to_string(k % 40)).c_str(), ("secret " + std::to_string(c * 1000 + k)).c_str()));
            group->insertCategory(std::move(category));
        }
        root.insertCategory(std::move(group));
    }
    {
        CFileOutputStream out;
        ASSERT_TRUE(out.open(walletPath(), true));
        WalletPointers pointers;
        // An empty CSizedArray and a default TreeContext: the wallet has no password.
        ASSERT_TRUE(writeWholeWallet(out, root, CSizedArray(), TreeContext(), pointers));
        ASSERT_TRUE(out.close());
    }
    const Bytes written = fileBytes();
    // Lists each card as group/category/name:password in tree order, so both order and values are
    // compared.
    const auto describe = [](const CCategory& tree) {
        std::string text;
        for (const auto& group : tree.getSubcategories())
            for (const auto& category : group->getSubcategories())
                for (const auto& card : category->getCards())
                    text += group->getName().str() + "/" + category->getName().str() + "/" + card->getName().str() + ":" +
                            dynamic_cast<const CCardPassword&>(*card).text(CCardPassword::field("password")).str() + "\n";
        return text;
    };
    // The second open reads the file that the first open's compaction wrote, which must still
    // equal `written`.
    for (int open = 0; open < 2; ++open) {
        ASSERT_TRUE(doc->openWalletFile(walletPath())) << open;
        EXPECT_TRUE(fileBytes() == written) << open;
        EXPECT_EQ(describe(doc->getRoot()), describe(root)) << open;
        doc->deleteContents();
    }
}

TEST_F(WalletFile, EditRecordsAreDurableBeforeTheirSlotIsWritten)
{
    // The log starts when `disk` is created and is cleared after the wallet is created, so only
    // the add's calls are compared.
    FaultyFileApi disk;
    createWallet();
    disk.calls.clear();
    addCard(doc->getRoot(), freeForm("A"));
    // The card and the category, a sync, then the 4-byte slot and a sync.
    EXPECT_EQ(disk.calls, (std::vector<std::string>{"write", "write", "sync", "write", "sync"}));
    doc->deleteContents();
}

} // namespace
