// Stable node ids: what a strong file stores with every node so that copies
// of a wallet on several machines know the same node, through renames,
// moves and opens; how files written before ids are taken in; and how an
// image newer than its reader is refused.
#include "StrongFixture.h"

#include "model/CheckBlock.h"
#include "model/CryptUtil.h"
#include "model/DocumentCardSealer.h"
#include "model/DocumentKey.h"
#include "model/StrongFile.h"
#include "model/TreeContext.h"

#include <map>

namespace {

// Each helper leaves the document key set only while it writes, and each test reopens the file
// from disk before it reads ids, so every comparison is between what two loads stored.
class StableId : public StrongTest {
protected:
    // Every node's stable id by its path of names; equal names get "#2", "#3", ...
    static std::map<std::string, std::uint64_t> idsByPath(const CCategory& category, const std::string& path = "")
    {
        std::map<std::string, std::uint64_t> ids;
        const auto note = [&](const CNode& node) {
            std::string key = path + "/" + node.getName().str();
            // Duplicate names are told apart by the order they are met: in Home with two cards
            // "Bike", the first is "/Home/Bike" and the second "/Home/Bike#2". Cards are noted
            // before subcategories, so a subcategory that shares a card's name takes the suffix.
            for (int n = 2; ids.count(key); ++n)
                key = path + "/" + node.getName().str() + "#" + std::to_string(n);
            ids[key] = node.getStableId();
            return key;
        };
        for (const auto& card : category.getCards())
            note(*card);
        for (const auto& sub : category.getSubcategories())
            ids.merge(idsByPath(*sub, note(*sub)));
        return ids;
    }

    // A strong file whose image has records of `version` (3: written before
    // ids), with "Home" holding two cards "Bike" of the same second and an
    // encrypted "Vault" holding "Bank", under the password "pw".
    void writeStrongImage(const std::string& name, unsigned int version)
    {
        // The same key both makes the check block and seals the records, so the password "pw"
        // opens the image later.
        const std::shared_ptr<const CCryptUtil> key = makePasswordKey("pw");
        CSizedArray checkBlock;
        ASSERT_TRUE(makeStoredCheckBlock(*key, checkBlock));
        setDocumentKey(key);
        TreeContext context;
        CDocumentCardSealer sealer(context);
        context.sealer = &sealer;
        // This version is written into every record, which lets a test write an image older or
        // newer than the current reader.
        context.recordVersion = version;
        CCategory root("My Wallet", kNewWalletRootIcon, 0, false);
        auto home = std::make_unique<CCategory>("Home", 1, 0, false);
        for (int i = 0; i < 2; ++i) {
            std::unique_ptr<CCard> bike = freeForm("Bike", i == 0 ? "red" : "blue");
            // Both cards carry the same modification time, so they differ only in content and
            // position.
            bike->setModifiedTime(1700000000);
            home->insertCard(std::move(bike));
        }
        // The last argument marks Vault as encrypted, so its card can only be read after
        // decryptAllCategories.
        auto vault = std::make_unique<CCategory>("Vault", 1, 0, true);
        vault->insertCard(password("Bank", "s3cret"));
        root.insertCategory(std::move(home));
        root.insertCategory(std::move(vault));
        std::unique_ptr<CStrongFile> file = CStrongFile::create(nativePath(name), "pw");
        ASSERT_TRUE(file);
        CFileOutputStream out(file->image());
        WalletPointers pointers;
        ASSERT_TRUE(out.open(walletPath(name), true));
        EXPECT_TRUE(writeWholeWallet(out, root, checkBlock, context, pointers));
        EXPECT_TRUE(out.close());
        // The key is cleared so that a later open must unlock the file with the password rather
        // than reuse this key.
        setDocumentKey(nullptr);
    }

    std::map<std::string, std::uint64_t> openedIds(const std::string& name)
    {
        EXPECT_TRUE(openWith("pw", name));
        // Without decrypting, Vault's cards would not be in the tree and "/Vault/Bank" would be
        // missing from the map.
        EXPECT_TRUE(doc->decryptAllCategories());
        return idsByPath(doc->getRoot());
    }
};

TEST_F(StableId, StrongNodesKeepTheirIdsThroughRenamesOpensAndMovesAndCopiesGetTheirOwn)
{
    createStrong();
    CCategory& home = addCategory(doc->getRoot(), "Home");
    addCategory(doc->getRoot(), "Work");
    CCard& bike = addCard(home, freeForm("Bike"));
    addCard(home, freeForm("Bike"));
    const auto before = idsByPath(doc->getRoot());
    std::set<std::uint64_t> distinct;
    for (const auto& [path, id] : before)
        distinct.insert(id);
    EXPECT_EQ(distinct.size(), before.size());
    // Zero counts as no id: every node, new ones included, must have a nonzero id.
    EXPECT_EQ(distinct.count(0), 0u);

    ASSERT_TRUE(editCard(*doc, bike, [](CCard& edited) { edited.setName("Bicycle"); }));
    ASSERT_TRUE(openWith("pw"));
    auto after = idsByPath(doc->getRoot());
    EXPECT_EQ(after.at("/Home/Bicycle"), before.at("/Home/Bike"));
    // After the rename, the card that was "Bike#2" is the only "Bike", so it now maps to the plain
    // key.
    EXPECT_EQ(after.at("/Home/Bike"), before.at("/Home/Bike#2"));
    EXPECT_EQ(after.at("/Work"), before.at("/Work"));

    CCategory& work = *child(doc->getRoot(), "Work");
    CCategory& reopenedHome = *child(doc->getRoot(), "Home");
    CCard* moving = reopenedHome.getCards().front().get();
    ASSERT_TRUE(doc->pasteNode(*moving, work, true));
    // Pasting with the flag and then deleting the source is a move, so the moved card is expected
    // to keep its id.
    ASSERT_TRUE(doc->deleteCard(moving));
    // Pasting without the flag is a copy, so the second Work and its card must get new ids.
    ASSERT_TRUE(doc->pasteNode(work, doc->getRoot()));
    ASSERT_TRUE(openWith("pw"));
    after = idsByPath(doc->getRoot());
    EXPECT_EQ(after.at("/Work/Bicycle"), before.at("/Home/Bike"));
    EXPECT_EQ(after.at("/Work"), before.at("/Work"));
    EXPECT_NE(after.at("/Work#2"), before.at("/Work"));
    EXPECT_NE(after.at("/Work#2/Bicycle"), before.at("/Home/Bike"));
}

TEST_F(StableId, AStrongFileWrittenBeforeIdsOpensAndIsWrittenAnewWithTheIdsOfThePlaces)
{
    writeStrongImage("wallet.wal", kWalletFileVersion);
    // The copy is taken before any open, so it stays an unupgraded file that is opened on its own
    // later.
    std::filesystem::copy_file(nativePath("wallet.wal"), nativePath("other.wal"));
    const std::string content = contentOf();

    ASSERT_TRUE(openWith("pw"));
    // Right after the open, the document still reports the old version. The reopen through
    // openedIds reports kStableIdVersion, so the file was written anew in between.
    EXPECT_EQ(doc->getFileVersion(), kWalletFileVersion);
    // The message is streamed only when the check fails, which is when the list is not empty.
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    const auto ids = openedIds("wallet.wal");
    EXPECT_EQ(doc->getFileVersion(), CNode::kStableIdVersion);
    // Upgrading adds ids but must leave every card's content as it was.
    EXPECT_EQ(contentOf(), content);
    std::set<std::uint64_t> distinct;
    for (const auto& [path, id] : ids)
        distinct.insert(id);
    EXPECT_EQ(distinct.size(), ids.size());
    EXPECT_NE(ids.at("/Vault/Bank"), 0u);
    // The other machine upgrades its copy apart and gives every node the same id.
    EXPECT_EQ(openedIds("other.wal"), ids);
}

TEST_F(StableId, AnImageNewerThanItsReaderIsRefusedAndLeftAsItIs)
{
    createStrong();
    addCategory(doc->getRoot(), "Home");
    // The new strong file is released so that it can be opened below directly.
    doc->deleteContents();
    // A reader from before ids knows versions up to 3.
    StrongOpenResult result = StrongOpenResult::CannotOpen;
    std::unique_ptr<CStrongFile> file = CStrongFile::openExisting(nativePath(), FileSharing::Readers, result);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->unlock("pw"), StrongOpenResult::Opened);
    CFileInputStream in(file->image());
    ASSERT_TRUE(in.open(walletPath(), FileSharing::Readers));
    WalletHeader header;
    CSizedArray checkBlock;
    // The header reader stops at the version and reports NewerVersion instead of reading records
    // it may not understand.
    EXPECT_EQ(readWalletHeader(in, header, checkBlock), WalletHeaderResult::NewerVersion);
    in.close();
    // The file is released before the next write and open, which need it.
    file.reset();

    // The image is one version past kStableIdVersion, so the current reader is too old for it.
    writeStrongImage("newer.wal", CNode::kStableIdVersion + 1);
    const Bytes newer = readFileBytes(nativePath("newer.wal"));
    EXPECT_FALSE(openWith("pw", "newer.wal"));
    EXPECT_EQ(ui.messages.back(), DocumentTexts::kNewerVersion);
    // The refused open must not write: the file is byte for byte what was written.
    EXPECT_EQ(readFileBytes(nativePath("newer.wal")), newer);
}

} // namespace
