// Wallet files under stress: a disk that stops writing in the middle of every
// edit and of the rewrite on open, damaged and hostile files, and wallets of
// the first two file versions built byte by byte.
#include "DocumentFixture.h"
#include "support/OldWalletFile.h"

#include "model/CheckBlock.h"
#include "model/CryptRecord.h"
#include "model/CryptUtil.h"
#include "model/DocumentTexts.h"
#include "model/NodeValues.h"
#include "zenthoLib/Base/SizedArray.h"

#include <functional>
#include <set>

namespace {

using Messages = std::vector<std::string>;

class Robustness : public DocumentTest {
public:
    // readState and treeValues try "pw" and then "new", so wrong entries are expected; with the
    // lock-out off they never block the wallet.
    Robustness() { options.setLockoutEnabled(false); }

    // Home{A, C}, Vault* {Bank login, Mail, Diary}, the root's card "Note"; password "pw".
    void baseWallet()
    {
        walletWithVault();
        CCategory& home = addCategory(doc->getRoot(), "Home");
        addCard(home, freeForm("A", "a"));
        addCard(home, freeForm("C", "c"));
        addCard(doc->getRoot(), freeForm("Note", "n"));
        // Clearing the document leaves each test starting from the file alone.
        doc->deleteContents();
    }

    // The wallet as a fresh open shows it, every sealed card opened.
    std::string stateOnDisk()
    {
        // `doc` is destroyed before the read and rebuilt after it, so the state comes from a
        // document that never saw the edits.
        doc.reset();
        const std::string state = readState();
        doc = std::make_unique<CWalletDoc>(ui, options, registry);
        return state;
    }
    std::string readState()
    {
        // A separate UI keeps the reader's prompts and messages out of the fixture's `ui`.
        ScriptedUserInterface quiet;
        CWalletDoc reader(quiet, options, registry);
        if (!reader.openWalletFile(walletPath()))
            return "unreadable: " + (quiet.messages.empty() ? std::string() : quiet.messages.front());
        std::string password;
        // Tries "pw", then "new", and keeps the first that gives the key; `password.empty()` skips
        // the second try once one has worked, so the state records which password the file uses,
        // e.g. "new:..." after a change.
        for (const char* candidate : {"pw", "new"}) {
            quiet.passwordAnswers = {{true, candidate, "", ""}};
            if (reader.hasPassword() && password.empty() && reader.obtainDocumentKey() == CWalletDoc::kKeyHeld)
                password = candidate;
        }
        if (reader.hasPassword() && !reader.decryptAllCategories())
            return "undecryptable";
        // Without a password the state is ":" followed by the tree's description.
        return password + ":" + describe(reader.getRoot());
    }

    // Every node's values in tree order, each sealed card opened (under
    // whichever of the wallet's passwords opens them): the tree of `reader`
    // as it holds it.
    std::string treeValues(CWalletDoc& reader, ScriptedUserInterface& asked)
    {
        // Asks with each candidate only while the document is still locked, so a document that
        // already holds a key keeps it.
        for (const char* candidate : {"pw", "new"}) {
            asked.passwordAnswers = {{true, candidate, "", ""}};
            if (reader.hasPassword() && !reader.isUnlocked())
                reader.obtainDocumentKey();
        }
        if (reader.hasPassword() && !reader.decryptAllCategories())
            return "undecryptable";
        return valuesBelow(reader.getRoot(), reader.treeContext());
    }
    // Each category's values, then each card's values followed by ';', then its subcategories in
    // turn, all inside braces; e.g. a category with one card and no subcategories gives "X{Y;}".
    static std::string valuesBelow(CCategory& category, const TreeContext& context)
    {
        NodeValues values;
        readNodeValues(category, values, context);
        std::string text = values.bytes + "{";
        for (const auto& card : category.getCards()) {
            readNodeValues(*card, values, context);
            text += values.bytes + ";";
        }
        for (const auto& sub : category.getSubcategories())
            text += valuesBelow(*sub, context);
        return text + "}";
    }
    std::string valuesOnDisk()
    {
        ScriptedUserInterface quiet;
        CWalletDoc reader(quiet, options, registry);
        // Opens the file in a separate document and reads its tree as treeValues does; a file that
        // fails to open gives "unreadable".
        return reader.openWalletFile(walletPath()) ? treeValues(reader, quiet) : "unreadable";
    }

    using DocumentTest::answerPassword;
    using DocumentTest::ui;
    CCategory& home() { return *child(doc->getRoot(), "Home"); }
    CCategory& vault() { return *child(doc->getRoot(), "Vault"); }
};

// One edit under test: its name for messages, the edit itself and, for a two-step edit, its first
// step alone.
struct EditCase {
    using Edit = std::function<bool(Robustness&, CWalletDoc&)>;
    const char* name;
    Edit edit;
    // An edit of two steps (a move: a copy, then the delete) may also stop
    // between them, with the state of its first step.
    Edit firstStep = nullptr;
};

TEST_F(Robustness, EveryEditLeavesTheFileBeforeOrAfterAndTheTreeAsTheFileWhereverTheDiskStops)
{
    const EditCase cases[] = {
        {"add card",
         [](Robustness& t, CWalletDoc& d) {
             return d.addCard(t.home(), std::make_unique<CCardFreeForm>("B", "b", false));
         }},
        {"rename card",
         [](Robustness& t, CWalletDoc& d) {
             return editCard(d, *t.home().getCards().front(), [](CCard& edited) { edited.setName("Z"); });
         }},
        {"change a sealed card",
         [](Robustness& t, CWalletDoc& d) {
             t.answerPassword("pw");
             return d.openEncryptedCategory(t.vault()) &&
                    editCard(d, *t.vault().getCards().front(), [](CCard& edited) { edited.getNotes() = "changed"; });
         }},
        {"delete card", [](Robustness& t, CWalletDoc& d) { return d.deleteCard(t.home().getCards().back().get()); }},
        {"move card",
         [](Robustness& t, CWalletDoc& d) {
             CCard& moved = *t.home().getCards().front();
             // The move is a paste into the root followed by a delete from Home, so a stop between
             // the two leaves the card in both places.
             return d.pasteNode(moved, d.getRoot(), true) && d.deleteCard(&moved);
         },
         [](Robustness& t, CWalletDoc& d) { return d.pasteNode(*t.home().getCards().front(), d.getRoot(), true); }},
        {"add category",
         [](Robustness&, CWalletDoc& d) {
             return d.addCategory(d.getRoot(), std::make_unique<CCategory>("New", 1, 0, false));
         }},
        {"rename category",
         [](Robustness& t, CWalletDoc& d) {
             return editCategory(d, t.home(), [](CCategory& edited) { edited.setName("House"); });
         }},
        {"delete category", [](Robustness& t, CWalletDoc& d) { return d.deleteCategory(&t.home()); }},
        {"encrypt category",
         [](Robustness& t, CWalletDoc& d) {
             t.answerPassword("pw");
             if (d.obtainDocumentKey() != CWalletDoc::kKeyHeld)
                 return false;
             return editCategory(d, t.home(), [](CCategory& edited) { edited.setEncrypted(true); });
         }},
        {"add sealed card",
         [](Robustness& t, CWalletDoc& d) {
             t.answerPassword("pw");
             return d.openEncryptedCategory(t.vault()) && d.addCard(t.vault(), std::make_unique<CCardFreeForm>("Key", "k", false));
         }},
        {"paste category",
         [](Robustness& t, CWalletDoc& d) {
             t.answerPassword("pw");
             return d.pasteNode(t.home(), t.vault());
         }},
        {"add nodes",
         [](Robustness& t, CWalletDoc& d) {
             std::vector<std::unique_ptr<CNode>> nodes;
             nodes.push_back(std::make_unique<CCardFreeForm>("B", "b", false));
             auto category = std::make_unique<CCategory>("Sub", 1, 0, false);
             category->insertCard(std::make_unique<CCardFreeForm>("D", "d", false));
             nodes.push_back(std::move(category));
             nodes.push_back(std::make_unique<CCardFreeForm>("E", "e", false));
             return d.addNodes(t.home(), std::move(nodes));
         }},
        {"change password",
         [](Robustness& t, CWalletDoc& d) {
             t.ui.passwordAnswers.push_back({true, "pw", "new", "new"});
             return d.changePassword();
         }},
    };
    baseWallet();
    // These bytes are written back before every run, so each case and each stop point start from
    // the same file.
    const Bytes base = fileBytes();
    // The state after an edit, on a disk that never fails.
    const auto stateAfter = [&](const EditCase::Edit& edit) {
        writeFileBytes(nativePath(), base);
        EXPECT_TRUE(doc->openWalletFile(walletPath()));
        EXPECT_TRUE(edit(*this, *doc));
        doc->deleteContents();
        return stateOnDisk();
    };
    for (const EditCase& c : cases) {
        writeFileBytes(nativePath(), base);
        const std::string before = stateOnDisk();
        const std::string after = stateAfter(c.edit);
        // An edit that changed nothing could not tell a stopped disk from a finished edit.
        ASSERT_NE(after, before) << c.name;
        // A one-step edit has no state in between, so the only partial state allowed is `before`.
        const std::string between = c.firstStep ? stateAfter(c.firstStep) : before;

        bool completed = false;
        // `k` is the number of writes the edit may make before the disk fails; it rises from 0
        // until the edit completes, so every stop point is tried.
        for (int k = 0; !completed; ++k) {
            writeFileBytes(nativePath(), base);
            {
                FaultyFileApi disk;
                ASSERT_TRUE(doc->openWalletFile(walletPath())) << c.name;
                // The writes made by the open are added to `k`, so the failure lands inside the
                // edit, not in the open's rewrite.
                disk.failWritesAfter = static_cast<int>(std::count(disk.calls.begin(), disk.calls.end(), "write")) + k;
                // An edit counts as completed only if it returned true and the document reports no
                // storage failure.
                completed = c.edit(*this, *doc) && !doc->storageFailed();
            }
            // What the edit left in memory is what the file holds.
            const std::string inMemory = treeValues(*doc, ui);
            doc->deleteContents();
            // A fresh UI drops any answers the stopped edit did not use.
            ui = ScriptedUserInterface();
            EXPECT_EQ(inMemory, valuesOnDisk()) << c.name << " stopped after write " << k;
            const std::string state = stateOnDisk();
            // A completed edit must leave the full result; a stopped one leaves the state before
            // it, after its first step, or after it.
            if (completed)
                EXPECT_EQ(state, after) << c.name;
            else
                EXPECT_TRUE(state == before || state == between || state == after)
                    << c.name << " stopped after write " << k << ": " << state;
        }
    }
}

TEST_F(Robustness, OpeningKeepsTheOldFileWhereverTheDiskStops)
{
    baseWallet();
    const Bytes base = fileBytes();
    const std::string before = stateOnDisk();
    bool opened = false;
    // `k` writes are allowed during the open's rewrite, until an open succeeds; after each failed
    // open the old wallet and only one file remain.
    for (int k = 0; !opened; ++k) {
        writeFileBytes(nativePath(), base);
        {
            FaultyFileApi disk;
            disk.failWritesAfter = k;
            opened = doc->openWalletFile(walletPath());
            if (!opened) {
                EXPECT_EQ(ui.messages.back(), "Cannot open file!");
            }
            doc->deleteContents();
        }
        EXPECT_EQ(stateOnDisk(), before) << "stopped after write " << k;
        EXPECT_EQ(std::count_if(std::filesystem::directory_iterator(dir.path()), {}, [](const auto&) { return true; }), 1);
    }
}

TEST_F(Robustness, TruncatedWalletsAreRefusedWithAMessage)
{
    baseWallet();
    const Bytes whole = fileBytes();
    const std::set<std::string> allowed = {"Cannot open file!", "Invalid file format!"};
    // Every proper prefix of the file, from empty to one byte short, is refused with exactly one
    // of the two messages and leaves no file open.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        writeFileBytes(nativePath(), Bytes(whole.begin(), whole.begin() + static_cast<long>(length)));
        ui = ScriptedUserInterface();
        EXPECT_FALSE(doc->openWalletFile(walletPath())) << length;
        ASSERT_EQ(ui.messages.size(), 1u) << length;
        EXPECT_TRUE(allowed.count(ui.messages[0])) << length << ": " << ui.messages[0];
        EXPECT_FALSE(doc->isFileOpen());
    }
}

TEST_F(Robustness, HostileOffsetsAndCountsAreRefused)
{
    baseWallet();
    // After the reopen the index block is at 68, as in a new wallet, so the offsets below are
    // fixed.
    ASSERT_TRUE(reopen()) << "compacted: one index block at 68";
    doc->deleteContents();
    const Bytes whole = fileBytes();
    const std::uint32_t rootOffset = u32At(whole, 68);
    const auto size = static_cast<std::uint32_t>(whole.size());
    // The root record's first subcategory slot is 8 bytes in, as in subcategorySlot.
    const std::uint32_t firstSubcategorySlot = rootOffset + 8;
    // Each case writes `value` little-endian at offset `at` and expects one message; e.g.
    // "subcategory at its parent" points the root's first slot back at the root's own record.
    const struct {
        const char* name;
        std::uint32_t at, value;
        const char* message;
    } cases[] = {
        {"index pointer outside", 64, size + 100, "Cannot open file!"},
        {"index pointer at itself", 64, 64, "Cannot open file!"},
        {"root offset outside", 68, 0xFFFFFFF0u, "Cannot open file!"},
        {"root offset zero", 68, 0, "Cannot open file!"},
        {"root at the index block", 68, 68, "Cannot open file!"},
        {"subcategory at its parent", firstSubcategorySlot, rootOffset, "Cannot open file!"},
        {"subcategory outside", firstSubcategorySlot, size * 2, "Cannot open file!"},
        {"huge subcategory count", rootOffset + 4, 0xFFFFFFFFu, "Cannot open file!"},
        {"huge check block", 72, 0x7FFFFFFFu, "Cannot open file!"},
        {"newer version", 60, 5, DocumentTexts::kNewerVersion},
        {"text too long", 4, 0xFFFFFFFFu, "Invalid file format!"},
    };
    for (const auto& c : cases) {
        Bytes bytes = whole;
        for (int i = 0; i < 4; ++i)
            bytes.at(c.at + i) = static_cast<unsigned char>(c.value >> (8 * i));
        writeFileBytes(nativePath(), bytes);
        ui = ScriptedUserInterface();
        EXPECT_FALSE(doc->openWalletFile(walletPath())) << c.name;
        EXPECT_EQ(ui.messages, Messages{c.message}) << c.name;
        // A refused open leaves the file as it was, so no compaction has run.
        EXPECT_EQ(readFileBytes(nativePath()), bytes) << c.name << ": a refused file stays as it was";
    }
}

// Two categories that list the same card: each record is read once at most,
// so lists shared many times over cannot make reading grow without bound.
TEST_F(Robustness, SharedRecordsFailTheRead)
{
    createWallet();
    CCategory& a = addCategory(doc->getRoot(), "A");
    CCategory& b = addCategory(doc->getRoot(), "B");
    addCard(a, freeForm("Card"));
    addCard(b, freeForm("Other"));
    const std::uint32_t shared = a.getCards().front()->getPosition();
    // B has no subcategories, so its card 0 slot is 12 bytes into its record; writing A's card
    // position there makes both categories list the same record.
    const std::uint32_t bSlot = b.getPosition() + 12;
    doc->deleteContents();
    Bytes bytes = fileBytes();
    for (int i = 0; i < 4; ++i)
        bytes.at(bSlot + i) = static_cast<unsigned char>(shared >> (8 * i));
    writeFileBytes(nativePath(), bytes);
    EXPECT_FALSE(doc->openWalletFile(walletPath()));
    EXPECT_EQ(ui.messages.back(), "Cannot open file!");
}

TEST_F(Robustness, DamagedCheckBlockRefusesEveryPassword)
{
    walletWithVault();
    ASSERT_TRUE(reopen());
    doc->deleteContents();
    Bytes bytes = fileBytes();
    // Byte 76 follows the index block's root offset and length at 68 and 72, so flipping it
    // damages the check block bytes that passwords are checked against.
    bytes.at(76) ^= 0x5A;
    writeFileBytes(nativePath(), bytes);
    // With the prompt on open, the damaged check block fails the open itself, reported like a
    // wrong password.
    options.setPromptOnOpen(true);
    ui = ScriptedUserInterface();
    answerPassword("pw");
    EXPECT_FALSE(doc->openWalletFile(walletPath()));
    EXPECT_EQ(ui.messages, Messages{"Password is incorrect!"});
}

class OldVersions : public DocumentTest {
protected:
    // buildOldWallet builds a wallet of the given old version, with a password when `key` is
    // given.
    static Bytes build(unsigned int version, const CCryptUtil* key) { return buildOldWallet(version, key); }

    // Every old card has the same notes, fields and modified time; only its name and password
    // differ.
    static void expectCard(const CCard& card, const char* name, const char* secret)
    {
        const auto& password = dynamic_cast<const CCardPassword&>(card);
        EXPECT_EQ(password.getName(), name);
        EXPECT_EQ(password.getNotes(), "card notes");
        EXPECT_EQ(password.text(CCardPassword::field("system")), "sys");
        EXPECT_EQ(password.text(CCardPassword::field("username")), "me");
        EXPECT_EQ(password.text(CCardPassword::field("password")), secret);
        EXPECT_EQ(password.text(CCardPassword::field("accessInfo")), "info");
        EXPECT_EQ(password.getModifiedTime(), 1234);
    }
};

TEST_F(OldVersions, OpenUpgradeAndKeepEveryValue)
{
    // Versions 1 and 2, each with and without a password.
    for (const unsigned int version : {1u, 2u}) {
        for (const bool withPassword : {false, true}) {
            SCOPED_TRACE(testing::Message() << "version " << version << (withPassword ? " with password" : ""));
            const CCryptUtil key("pw");
            writeFileBytes(nativePath(), build(version, withPassword ? &key : nullptr));
            ui = ScriptedUserInterface();
            if (withPassword)
                answerPassword("pw");
            ASSERT_TRUE(doc->openWalletFile(walletPath())) << (ui.messages.empty() ? "" : ui.messages.back());
            // getFileVersion reports the version that was read, while the file on disk has already
            // been rewritten as version 3.
            EXPECT_EQ(doc->getFileVersion(), version);
            // A password-protected old wallet shows kUpgradeNeedsPassword exactly once even when
            // the password is answered; without a password no message is shown.
            EXPECT_EQ(ui.messages, withPassword ? Messages{DocumentTexts::kUpgradeNeedsPassword} : Messages{});
            EXPECT_EQ(u32At(fileBytes(), 60), 3u) << "upgraded on disk";

            // Pass 0 checks the tree as first opened, and pass 1 the same tree read back from the
            // upgraded file, which then reports version 3.
            for (int pass = 0; pass < 2; ++pass) {
                CCategory& root = doc->getRoot();
                EXPECT_EQ(root.getName(), "Old wallet");
                ASSERT_EQ(root.getCards().size(), 1u);
                expectCard(*root.getCards()[0], "Plain", "p1");
                CCategory* folder = child(root, "Folder");
                ASSERT_NE(folder, nullptr);
                expectCard(*folder->getCards().at(0), "Inner", "p2");
                if (withPassword) {
                    CCategory* vault = child(root, "Vault");
                    ASSERT_NE(vault, nullptr);
                    answerPassword("pw");
                    ASSERT_TRUE(doc->openEncryptedCategory(*vault));
                    expectCard(*vault->getCards().at(0), "Hidden", "p3");
                }
                // Once more from the upgraded file.
                ASSERT_TRUE(reopen());
                EXPECT_EQ(doc->getFileVersion(), 3u);
            }
            doc->deleteContents();
        }
    }
}

TEST_F(OldVersions, UpgradeWithoutThePasswordIsRefused)
{
    const CCryptUtil key("pw");
    const Bytes old = build(2, &key);
    writeFileBytes(nativePath(), old);
    // No password is queued, so the upgrade is refused and the old bytes stay exactly as they
    // were.
    EXPECT_FALSE(doc->openWalletFile(walletPath()));
    EXPECT_EQ(ui.messages, Messages{DocumentTexts::kUpgradeNeedsPassword});
    EXPECT_EQ(fileBytes(), old);
}

} // namespace
