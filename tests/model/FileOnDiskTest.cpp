// An open wallet whose file a sync tool replaces, or another program writes
// into: nothing the document does afterwards reaches the file it holds.
#include "StrongFixture.h"
#include "support/NodeEdits.h"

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
    // "Sync.wal" holding "Old" and "Shared", and the laptop's copy of it
    // that deleted "Old" and added "FromLaptop".
    void walletAndLaptopCopy()
    {
        create("Sync.wal");
        addCategory(doc->getRoot(), "Old");
        addCategory(doc->getRoot(), "Shared");
        doc->deleteContents();
        std::filesystem::copy_file(nativePath("Sync.wal"), nativePath("laptop.wal"));
        ASSERT_TRUE(open("laptop.wal"));
        addCategory(doc->getRoot(), "FromLaptop");
        ASSERT_TRUE(doc->deleteCategory(child(doc->getRoot(), "Old")));
        doc->deleteContents();
    }
    std::string content(const std::string& tree) const { return std::string(walletFormatName(GetParam())) + ":" + tree; }
    // The file the open document holds, by a second name that outlives the replacement.
    void keepHeldFile() { ASSERT_EQ(::link(nativePath("Sync.wal").c_str(), nativePath("held.wal").c_str()), 0); }
};

TEST_P(FileOnDisk, AnEditAfterTheFileWasRenamedOverIsMergedWithItAndTheOldFileGetsNothing)
{
    walletAndLaptopCopy();
    ASSERT_TRUE(open("Sync.wal"));
    keepHeldFile();
    const Bytes held = readFileBytes(nativePath("held.wal"));
    std::filesystem::rename(nativePath("laptop.wal"), nativePath("Sync.wal"));

    ASSERT_TRUE(doc->addCategory(doc->getRoot(), std::make_unique<CCategory>("FromDesktop", 1, 0, false)));
    EXPECT_EQ(ui.messages.back(), std::string(DocumentTexts::kMergedReplaced) + "1 category added, 1 category deleted.");
    EXPECT_TRUE(std::holds_alternative<DocumentEvents::CategoryAdded>(recorder.events.back()));
    EXPECT_TRUE(doc->followFileOnDisk());
    doc->deleteContents();
    EXPECT_EQ(readFileBytes(nativePath("held.wal")), held);
    EXPECT_EQ(contentOf("Sync.wal"), content("My Wallet{FromDesktop{}FromLaptop{}Shared{}}"));
}

// The base is the wallet as it was opened: what was edited before the file
// was replaced is this copy's own, kept whatever the other copy holds.
TEST_P(FileOnDisk, EditsMadeBeforeTheFileWasReplacedAreKept)
{
    walletAndLaptopCopy();
    ASSERT_TRUE(open("Sync.wal"));
    addCard(*child(doc->getRoot(), "Shared"), freeForm("Before", "b"));
    addCategory(doc->getRoot(), "Desk");
    std::filesystem::rename(nativePath("laptop.wal"), nativePath("Sync.wal"));

    EXPECT_TRUE(doc->followFileOnDisk());
    doc->deleteContents();
    EXPECT_EQ(contentOf("Sync.wal"), content("My Wallet{Desk{}FromLaptop{}Shared{Before=b;}}"));
}

// A wallet grown far beyond its compacted length is written whole again
// before the next edit, in place, its tree as it was. The base of the merges
// stays the wallet as it was opened: what was edited before is kept when a
// sync tool then puts another copy in its place.
TEST_P(FileOnDisk, AWalletGrownWhileOpenIsCompactedAndItsEditsStillMergeAsItsOwn)
{
    walletAndLaptopCopy();
    ASSERT_TRUE(open("Sync.wal"));
    keepHeldFile();
    CCategory& desk = addCategory(doc->getRoot(), "Desk");
    // Eleven cards of 128 KiB of notes each (two bytes a character) grow the file by more than the slack.
    const std::string notes(CWalletDoc::kCompactionSlack / 16, 'n');
    for (char name = 'A'; name <= 'K'; ++name)
        addCard(desk, freeForm(std::string(1, name).c_str(), notes.c_str()));
    EXPECT_FALSE(std::filesystem::equivalent(nativePath("Sync.wal"), nativePath("held.wal"))) << "written whole into a new file";
    EXPECT_EQ(desk.getCards().size(), 11u);
    ASSERT_TRUE(editCard(*doc, *desk.getCards().front(), [](CCard&) {})) << "edits go on in the new file";
    std::filesystem::rename(nativePath("laptop.wal"), nativePath("Sync.wal"));

    EXPECT_TRUE(doc->followFileOnDisk());
    doc->deleteContents();
    std::string cards;
    for (char name = 'A'; name <= 'K'; ++name)
        cards += std::string(1, name) + "=" + notes + ";";
    EXPECT_EQ(contentOf("Sync.wal"), content("My Wallet{Desk{" + cards + "}FromLaptop{}Shared{}}"));
}

// A disk that stops at any write of the merged wallet's file leaves the
// file the sync tool put there, or the merged wallet, whole.
TEST_P(FileOnDisk, EveryStopOfTheMergedWritingLeavesTheOtherCopyOrTheMergedWallet)
{
    walletAndLaptopCopy();
    const Bytes ours = readFileBytes(nativePath("Sync.wal"));
    const Bytes laptop = readFileBytes(nativePath("laptop.wal"));
    const std::string theirs = content("My Wallet{FromLaptop{}Shared{}}");
    const std::string merged = content("My Wallet{Desk{}FromLaptop{}Shared{}}");
    const std::string edited = content("My Wallet{Desk{}FromDesktop{}FromLaptop{}Shared{}}");
    bool completed = false;
    int k = 0;
    for (; !completed; ++k) {
        writeFileBytes(nativePath("Sync.wal"), ours);
        writeFileBytes(nativePath("laptop.wal"), laptop);
        ASSERT_TRUE(open("Sync.wal"));
        addCategory(doc->getRoot(), "Desk");
        std::filesystem::rename(nativePath("laptop.wal"), nativePath("Sync.wal"));
        {
            FaultyFileApi disk;
            disk.failWritesAfter = k;
            completed = doc->addCategory(doc->getRoot(), std::make_unique<CCategory>("FromDesktop", 1, 0, false)) && !doc->storageFailed();
            doc->deleteContents();
        }
        const std::string seen = contentOf("Sync.wal");
        if (completed)
            EXPECT_EQ(seen, edited);
        else
            EXPECT_TRUE(seen == theirs || seen == merged || seen == edited) << "stopped after write " << k << ": " << seen;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_EQ(entry.path().extension(), ".wal") << "left behind: " << entry.path();
    }
    EXPECT_GT(k, 3) << "the merged wallet went out in one write";
}

TEST_P(FileOnDisk, AnEditAfterSomeoneElseWroteIntoTheFileAppendsNothingToIt)
{
    create("Sync.wal");
    addCategory(doc->getRoot(), "Shared");
    std::ofstream(nativePath("Sync.wal"), std::ios::binary | std::ios::app) << "someone else";
    keepHeldFile();
    const Bytes grown = readFileBytes(nativePath("held.wal"));

    ASSERT_TRUE(doc->addCategory(doc->getRoot(), std::make_unique<CCategory>("Mine", 1, 0, false)));
    EXPECT_EQ(ui.messages.back(), std::string(DocumentTexts::kMergedChanged) + "nothing.");
    doc->deleteContents();
    EXPECT_EQ(readFileBytes(nativePath("held.wal")), grown);
    EXPECT_EQ(contentOf("Sync.wal"), std::string(walletFormatName(GetParam())) + ":My Wallet{Mine{}Shared{}}");
}

TEST_P(FileOnDisk, AFileRemovedUnderTheWalletIsWrittenAnew)
{
    create("Sync.wal");
    addCategory(doc->getRoot(), "Shared");
    std::filesystem::remove(nativePath("Sync.wal"));

    ASSERT_TRUE(doc->addCategory(doc->getRoot(), std::make_unique<CCategory>("Mine", 1, 0, false)));
    EXPECT_EQ(ui.messages.back(), DocumentTexts::kWrittenAnew);
    doc->deleteContents();
    EXPECT_EQ(contentOf("Sync.wal"), std::string(walletFormatName(GetParam())) + ":My Wallet{Mine{}Shared{}}");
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
