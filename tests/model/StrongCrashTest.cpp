// A disk that stops writing at any write of a conversion, of an edit of a
// strong wallet and of its open's compaction: the wallet reopens as it was
// before or as it is after, whole.
#include "StrongFixture.h"

#include <functional>

namespace {

// The using declarations let the CrashCase lambdas, which get a StrongCrash from outside the
// class, reach answerPassword and ui.
class StrongCrash : public StrongTest {
public:
    using DocumentTest::answerPassword;
    using DocumentTest::ui;

protected:
    // Home{A}, Vault*{Secret}; password "pw"; in `format`.
    void baseWallet(WalletFormat format)
    {
        if (format == WalletFormat::Strong) {
            createStrong();
        } else {
            createWallet();
            answerPassword("pw", "pw");
            ASSERT_TRUE(doc->setPassword());
        }
        CCategory& home = addCategory(doc->getRoot(), "Home");
        addCard(home, freeForm("A", "a"));
        CCategory& vault = addCategory(doc->getRoot(), "Vault", true);
        addCard(vault, password("Secret", "s3"));
        // The document is released so that state() can reopen the file from disk.
        doc->deleteContents();
    }
    // The wallet as it lies on disk, under whichever password opens it.
    std::string state()
    {
        const std::string withOld = contentOf();
        // If "pw" is refused, the file is read with "new" and marked "new:". After a password
        // change, the new state therefore differs from the old one even when the tree is the same.
        return withOld == std::string("refused: ") + DocumentTexts::kPasswordIncorrect ? "new:" + contentOf("wallet.wal", "new") : withOld;
    }
};

struct CrashCase {
    const char* name;
    WalletFormat format;
    std::function<bool(StrongCrash&, CWalletDoc&)> run;
};

TEST_F(StrongCrash, EveryStopLeavesTheOldOrTheNewWallet)
{
    // Home is looked up again on each call because each run reopens the document and makes a new
    // tree.
    const auto home = [](CWalletDoc& d) { return StrongCrash::child(d.getRoot(), "Home"); };
    const CrashCase cases[] = {
        {"convert to strong", WalletFormat::Classic,
         [](StrongCrash& t, CWalletDoc& d) {
             t.answerPassword("pw");
             return d.convertWalletFile(WalletFormat::Strong);
         }},
        {"convert to classic", WalletFormat::Strong, [](StrongCrash&, CWalletDoc& d) { return d.convertWalletFile(WalletFormat::Classic); }},
        {"add a card", WalletFormat::Strong,
         [&](StrongCrash&, CWalletDoc& d) { return d.addCard(*home(d), StrongCrash::freeForm("B", "b")); }},
        {"rename a card", WalletFormat::Strong,
         [&](StrongCrash&, CWalletDoc& d) {
             return editCard(d, *home(d)->getCards().front(), [](CCard& edited) { edited.setName("Z"); });
         }},
        {"delete a category", WalletFormat::Strong, [&](StrongCrash&, CWalletDoc& d) { return d.deleteCategory(home(d)); }},
        {"change the password", WalletFormat::Strong,
         [](StrongCrash& t, CWalletDoc& d) {
             t.ui.passwordAnswers.push_back({true, "pw", "new", "new"});
             return d.changePassword();
         }},
    };
    for (const CrashCase& c : cases) {
        baseWallet(c.format);
        const Bytes base = fileBytes();
        const std::string before = state();
        ASSERT_TRUE(openWith("pw")) << c.name;
        ASSERT_TRUE(c.run(*this, *doc)) << c.name;
        doc->deleteContents();
        const std::string after = state();
        // A case that changed nothing on disk could not tell a lost write from a finished one.
        ASSERT_NE(after, before) << c.name;

        bool completed = false;
        for (int k = 0; !completed; ++k) {
            // The file is restored to the base bytes before each try, so every stop starts from
            // the same wallet.
            writeFileBytes(nativePath(), base);
            {
                FaultyFileApi disk;
                ASSERT_TRUE(openWith("pw")) << c.name;
                // Writes made by the open are counted first, so k counts only the operation's own
                // writes: k = 0 fails its first write.
                disk.failWritesAfter = static_cast<int>(std::count(disk.calls.begin(), disk.calls.end(), "write")) + k;
                // An operation can report success after a write has failed, so storageFailed is
                // checked too.
                completed = c.run(*this, *doc) && !doc->storageFailed();
                doc->deleteContents();
                // Fresh scripted answers keep leftovers from an aborted run out of the next one.
                ui = ScriptedUserInterface();
            }
            // state() reads outside the block, after the faulty disk is gone, so it sees the file
            // as left on disk.
            const std::string seen = state();
            if (completed)
                EXPECT_EQ(seen, after) << c.name;
            else
                EXPECT_TRUE(seen == before || seen == after) << c.name << " stopped after write " << k << ": " << seen;
        }
        // The file is removed so that the next case's baseWallet creates its wallet anew.
        std::filesystem::remove(nativePath());
    }
}

// The frames of a wallet of several MiB go out in several writes, each
// chunk on a second thread while the next is encrypted: a disk that stops at
// any of them leaves the classic wallet as it was.
TEST_F(StrongCrash, ALargeConversionStoppedAtAnyWriteKeepsTheClassicWallet)
{
    writeClassicWallet(3000, 800);
    const Bytes base = fileBytes();
    const std::string before = state();
    // rfind with position 0 checks that the state begins with "classic:".
    ASSERT_EQ(before.rfind("classic:", 0), 0u);
    int stops = 0;
    bool completed = false;
    // The cap of 100 stops the loop if the conversion never completes.
    for (; !completed && stops < 100; ++stops) {
        writeFileBytes(nativePath(), base);
        {
            FaultyFileApi disk;
            ASSERT_TRUE(openWith("pw"));
            disk.failWritesAfter = static_cast<int>(std::count(disk.calls.begin(), disk.calls.end(), "write")) + stops;
            // Answers left from the open are cleared so the conversion gets exactly the two it
            // asks for.
            ui.passwordAnswers.clear();
            answerPassword("pw", "pw");
            completed = doc->convertWalletFile(WalletFormat::Strong);
            doc->deleteContents();
            ui = ScriptedUserInterface();
        }
        // (The tree is too long to be worth printing when they differ.)
        if (!completed) {
            EXPECT_TRUE(state() == before) << "stopped after write " << stops;
        }
    }
    ASSERT_TRUE(completed);
    // A conversion that completes within four allowed writes did not split its frames.
    EXPECT_GT(stops, 4) << "the frames went out in one write";
    // Only the format prefix changes; the tree after it must be the same.
    EXPECT_TRUE(state() == "strong:" + before.substr(std::string("classic:").size()));
}

TEST_F(StrongCrash, EveryStopOfTheOpenKeepsTheOldFile)
{
    baseWallet(WalletFormat::Strong);
    const Bytes base = fileBytes();
    const std::string before = state();
    bool opened = false;
    for (int k = 0; !opened; ++k) {
        writeFileBytes(nativePath(), base);
        {
            FaultyFileApi disk;
            // No open comes before the fault here, so k counts from the open's first write, its
            // compaction included.
            disk.failWritesAfter = k;
            opened = openWith("pw");
            if (!opened) {
                EXPECT_EQ(ui.messages.back(), "Cannot open file!");
            }
            doc->deleteContents();
        }
        EXPECT_EQ(state(), before) << "stopped after write " << k;
        // The directory must hold only the wallet: a stopped open leaves no other file behind.
        EXPECT_EQ(std::count_if(std::filesystem::directory_iterator(dir.path()), {}, [](const auto&) { return true; }), 1);
    }
    // The open that finally succeeds has rewritten the file, so the loop did test the open's
    // writes.
    EXPECT_NE(fileBytes(), base) << "the open rewrote the file edited since its creation";
}

} // namespace
