// An open wallet whose file a sync tool replaces, or another program writes
// into: nothing the document does afterwards reaches the file it holds.
#include "StrongFixture.h"

#include <unistd.h>

namespace {

class FileOnDisk : public StrongTest, public ::testing::WithParamInterface<WalletFormat> {
protected:
    void create(const std::string& name)
    {
        if (GetParam() == WalletFormat::Strong)
            answerPassword("pw", "pw");
        ASSERT_TRUE(doc->createWalletFile(walletPath(name), "My Wallet", GetParam()));
    }
    bool open(const std::string& name)
    {
        doc->deleteContents();
        if (GetParam() == WalletFormat::Strong)
            answerPassword("pw");
        return doc->openWalletFile(walletPath(name));
    }
    // "Sync.wal" holding "Shared", and the laptop's copy of it that also holds "FromLaptop".
    void walletAndLaptopCopy()
    {
        create("Sync.wal");
        addCategory(doc->getRoot(), "Shared");
        doc->deleteContents();
        std::filesystem::copy_file(nativePath("Sync.wal"), nativePath("laptop.wal"));
        ASSERT_TRUE(open("laptop.wal"));
        addCategory(doc->getRoot(), "FromLaptop");
        doc->deleteContents();
    }
    // The file the open document holds, by a second name that outlives the replacement.
    void keepHeldFile() { ASSERT_EQ(::link(nativePath("Sync.wal").c_str(), nativePath("held.wal").c_str()), 0); }
};

TEST_P(FileOnDisk, AnEditAfterTheFileWasRenamedOverAppendsNothingToTheOldFile)
{
    walletAndLaptopCopy();
    ASSERT_TRUE(open("Sync.wal"));
    keepHeldFile();
    const Bytes held = readFileBytes(nativePath("held.wal"));
    const Bytes laptop = readFileBytes(nativePath("laptop.wal"));
    std::filesystem::rename(nativePath("laptop.wal"), nativePath("Sync.wal"));

    EXPECT_FALSE(doc->addCategory(doc->getRoot(), std::make_unique<CCategory>("FromDesktop", 1, 0, false)));
    EXPECT_EQ(ui.messages.back(), DocumentTexts::kFileReplaced);
    EXPECT_FALSE(doc->addCategory(doc->getRoot(), std::make_unique<CCategory>("Later", 1, 0, false)));
    doc->deleteContents();
    EXPECT_EQ(readFileBytes(nativePath("held.wal")), held);
    EXPECT_EQ(readFileBytes(nativePath("Sync.wal")), laptop);
}

TEST_P(FileOnDisk, AnEditAfterSomeoneElseWroteIntoTheFileAppendsNothing)
{
    create("Sync.wal");
    std::ofstream(nativePath("Sync.wal"), std::ios::binary | std::ios::app) << "someone else";
    const Bytes grown = readFileBytes(nativePath("Sync.wal"));

    EXPECT_FALSE(doc->addCategory(doc->getRoot(), std::make_unique<CCategory>("Mine", 1, 0, false)));
    doc->deleteContents();
    EXPECT_EQ(readFileBytes(nativePath("Sync.wal")), grown);
}

TEST_P(FileOnDisk, TheDocumentsOwnEditsKeepTheFileItsOwn)
{
    create("Sync.wal");
    CCategory& shared = addCategory(doc->getRoot(), "Shared");
    addCard(shared, freeForm("Note", "text"));
    EXPECT_TRUE(doc->followFileOnDisk());
    ASSERT_TRUE(open("Sync.wal"));
    EXPECT_TRUE(doc->deleteCategory(child(doc->getRoot(), "Shared")));
    EXPECT_TRUE(doc->followFileOnDisk());
}

INSTANTIATE_TEST_SUITE_P(Formats, FileOnDisk, ::testing::Values(WalletFormat::Classic, WalletFormat::Strong),
                         [](const auto& info) { return std::string(walletFormatName(info.param)); });

} // namespace
