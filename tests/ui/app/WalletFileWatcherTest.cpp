// The program follows the wallet's file: when a sync tool renames its copy
// over the open wallet, the desktop's word of it has the document merge the
// copy at once, before the person edits anything.
#include "model/StrongFixture.h"

#include "app/WalletFileWatcher.h"
#include "model/DocumentTexts.h"

#include <QTest>

#include <fstream>

namespace {

class WalletFileWatcherTest : public StrongTest, public ::testing::WithParamInterface<WalletFormat> {
protected:
    bool open(const std::string& name)
    {
        doc->deleteContents();
        if (GetParam() == WalletFormat::Strong)
            answerPassword("pw");
        return doc->openWalletFile(walletPath(name));
    }
};

TEST_P(WalletFileWatcherTest, ACopyRenamedOverTheOpenWalletIsMergedAtOnce)
{
    if (GetParam() == WalletFormat::Strong)
        answerPassword("pw", "pw");
    ASSERT_TRUE(doc->createWalletFile(walletPath("Sync.wal"), "My Wallet", GetParam()));
    addCategory(doc->getRoot(), "Shared");
    doc->deleteContents();
    std::filesystem::copy_file(nativePath("Sync.wal"), nativePath("laptop.wal"));
    ASSERT_TRUE(open("laptop.wal"));
    addCategory(doc->getRoot(), "FromLaptop");
    doc->deleteContents();

    CWalletFileWatcher watcher(*doc);
    ASSERT_TRUE(open("Sync.wal"));
    // The document's own edits change the file too: nothing comes in.
    addCategory(doc->getRoot(), "FromDesktop");
    QTest::qWait(2 * CWalletFileWatcher::kSettleMilliseconds);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();

    std::filesystem::rename(nativePath("laptop.wal"), nativePath("Sync.wal"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return child(doc->getRoot(), "FromLaptop") != nullptr; }));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back(), std::string(DocumentTexts::kMergedReplaced) + "1 category added.");
    EXPECT_EQ(describe(doc->getRoot()), "My Wallet{FromDesktop{}FromLaptop{}Shared{}}");

    // The merged wallet took the name: a write into it is seen too.
    std::ofstream(nativePath("Sync.wal"), std::ios::binary | std::ios::app) << "someone else";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui.messages.size() == 2; }));
    EXPECT_EQ(ui.messages.back(), std::string(DocumentTexts::kMergedChanged) + "nothing.");
    ASSERT_TRUE(open("Sync.wal"));
    EXPECT_EQ(describe(doc->getRoot()), "My Wallet{FromDesktop{}FromLaptop{}Shared{}}");
}

INSTANTIATE_TEST_SUITE_P(Formats, WalletFileWatcherTest, ::testing::Values(WalletFormat::Classic, WalletFormat::Strong),
                         [](const auto& info) { return std::string(walletFormatName(info.param)); });

} // namespace
