// The merge of two copies of a wallet that grew apart from one base: a table
// of cases, each run with either copy as ours, in both formats, the merged
// tree compared with the expected one; merging the result again changes
// nothing.
#include "StrongFixture.h"

#include "model/TreeMerge.h"

#include <functional>

namespace {

using Edit = std::function<void(class TreeMerge&)>;

// One row of the merge table: two edits, each applied to its own copy of the base, and the trees
// the merge must give.
struct MergeCase {
    const char* name;
    // Each edit runs through makeCopy on a fresh copy of base.wal, with the fixture as its
    // argument, so it can call helpers such as addLogin, setNotes or move; an empty lambda leaves
    // that copy as the base.
    Edit first, second;
    // The merged tree with the first edit's copy as ours; `reversed` with
    // the second's (null: the same); `classic` where the classic format
    // differs (its nodes are matched by place).
    const char* merged;
    const char* reversed = nullptr;
    const char* classic = nullptr;
};

// A card as "name=notes/password".
std::string describeTree(const CCategory& category)
{
    // An encrypted category is marked by "*" after its name, for example "Vault*{Bank=b/pw0;}";
    // its cards come first and then its subcategories, each in the order the category holds them.
    std::string text = category.getName().str() + (category.isEncrypted() ? "*{" : "{");
    // Every card in these trees is made by addLogin as a CCardPassword, so each has the password
    // field read here; "pw0" shows until setPassword changes it.
    for (const auto& card : category.getCards())
        text += card->getName().str() + "=" + card->getNotes().str() + "/" + fieldCard(*card).text(CCardPassword::field("password")).str() + ";";
    for (const auto& sub : category.getSubcategories())
        text += describeTree(*sub);
    return text + "}";
}

// The fixture runs once for each wallet format given by the instantiation below. Its public
// helpers are what the edits in kCases call, so the same table drives both formats.
class TreeMerge : public StrongTest, public ::testing::WithParamInterface<WalletFormat> {
public:
    // The holder's encryption is opened first so that the sealed cards of Vault can be searched
    // too. nth counts only cards of this name: with nth 1, the first Bike tests 1 == 0 and leaves
    // nth at 0, so the second Bike is returned. A missing card throws, which fails the test.
    CCard& card(const char* category, const char* name, int nth = 0)
    {
        CCategory& holder = *child(doc->getRoot(), category);
        EXPECT_TRUE(doc->openEncryptedCategory(holder));
        for (const auto& each : holder.getCards())
            if (each->getName() == name && nth-- == 0)
                return *each;
        throw std::runtime_error(std::string("no card ") + name);
    }
    void setNotes(const char* category, const char* name, const char* notes, int nth = 0)
    {
        ASSERT_TRUE(editCard(*doc, card(category, name, nth), [&](CCard& changed) { changed.getNotes() = notes; }));
    }
    void setPassword(const char* category, const char* name, const char* secret)
    {
        ASSERT_TRUE(editCard(*doc, card(category, name), [&](CCard& changed) {
            fieldCard(changed).setText(CCardPassword::field("password"), secret);
        }));
    }
    // The fixed modified times give the base's six cards distinct, known times, and the cards
    // added by the edits (7000, 8000) are later than all of them.
    void addLogin(const char* category, const char* name, const char* notes, std::int64_t time)
    {
        auto login = std::make_unique<CCardPassword>(name, notes, "sys", "me", "pw0", "");
        login->setModifiedTime(time);
        CCategory& holder = *child(doc->getRoot(), category);
        ASSERT_TRUE(doc->openEncryptedCategory(holder));
        addCard(holder, std::move(login));
    }
    void remove(const char* category, const char* name) { ASSERT_TRUE(doc->deleteCard(&card(category, name))); }
    // The card is pasted into the target before it is deleted, because the reference would no
    // longer name a card after deleteCard.
    void move(const char* from, const char* name, const char* to)
    {
        CCard& moving = card(from, name);
        ASSERT_TRUE(doc->pasteNode(moving, *child(doc->getRoot(), to), true));
        ASSERT_TRUE(doc->deleteCard(&moving));
    }

protected:
    // The current contents are dropped first so that the document lets go of the file it had open;
    // the single queued answer serves the open's one password prompt.
    bool openCopy(const std::string& name)
    {
        doc->deleteContents();
        answerPassword("pw");
        return doc->openWalletFile(walletPath(name));
    }
    // The base: Home holds Bike, a second Bike and Lock, Work holds Mail, the
    // encrypted Vault holds Bank and Safe.
    void writeBase()
    {
        answerPassword("pw", "pw");
        ASSERT_TRUE(doc->createWalletFile(walletPath("base.wal"), "My Wallet", GetParam()));
        // Only a classic wallet needs this second step: it gets its password, with its own prompt
        // answered, so that Vault can be encrypted in both formats under "pw".
        if (GetParam() == WalletFormat::Classic) {
            answerPassword("pw", "pw");
            ASSERT_TRUE(doc->setPassword());
        }
        addCategory(doc->getRoot(), "Home");
        addCategory(doc->getRoot(), "Work");
        addCategory(doc->getRoot(), "Vault", true);
        addLogin("Home", "Bike", "red", 1000);
        addLogin("Home", "Bike", "old", 2000);
        addLogin("Home", "Lock", "1234", 3000);
        addLogin("Work", "Mail", "m", 4000);
        addLogin("Vault", "Bank", "b", 5000);
        addLogin("Vault", "Safe", "s", 6000);
        // Closing leaves base.wal on disk as the common ancestor that every case copies and every
        // merge is given.
        doc->deleteContents();
    }
    void makeCopy(const std::string& name, const Edit& edit)
    {
        // copy_file without overwrite fails if the target exists, which is why the test removes
        // first.wal and second.wal before each case.
        std::filesystem::copy_file(nativePath("base.wal"), nativePath(name));
        ASSERT_TRUE(openCopy(name));
        edit(*this);
        doc->deleteContents();
    }
    // Merges `theirs` into `ours` with the base; the merged tree, every sealed card opened.
    std::string merge(const std::string& ours, const std::string& theirs, std::vector<MergeChange>& changes)
    {
        // After the merge, ours is opened again so that the tree is read back from what was
        // written. Its key is obtained and every category decrypted so that sealed cards appear in
        // the description.
        EXPECT_TRUE(openCopy(ours));
        answerPassword("pw");
        const CString basePath = walletPath("base.wal");
        EXPECT_TRUE(doc->mergeWalletFile(walletPath(theirs), &basePath, true, changes));
        EXPECT_TRUE(openCopy(ours));
        EXPECT_EQ(doc->obtainDocumentKey(), CWalletDoc::kKeyHeld);
        EXPECT_TRUE(doc->decryptAllCategories());
        return describeTree(doc->getRoot());
    }
};

// Today's conflict copy of `name`.
std::string copyOf(const std::string& name) { return conflictCopyName(name.c_str(), std::time(nullptr)).str(); }

// Each case changes Home, Work or Vault of the base; where the two directions give different
// trees, a conflict copy or the order of equal names depends on which copy is ours.
const MergeCase kCases[] = {
    {"AddAdd", [](TreeMerge& t) { t.addLogin("Home", "Alpha", "a", 7000); },
     [](TreeMerge& t) { t.addLogin("Work", "Beta", "b", 8000); },
     "My Wallet{Home{Alpha=a/pw0;Bike=red/pw0;Bike=old/pw0;Lock=1234/pw0;}Vault*{Bank=b/pw0;Safe=s/pw0;}Work{Beta=b/pw0;Mail=m/pw0;}}"},
    {"ChangeUnchanged", [](TreeMerge& t) { t.setNotes("Home", "Lock", "4321"); }, [](TreeMerge&) {},
     "My Wallet{Home{Bike=red/pw0;Bike=old/pw0;Lock=4321/pw0;}Vault*{Bank=b/pw0;Safe=s/pw0;}Work{Mail=m/pw0;}}"},
    {"ChangeChangeOtherFields", [](TreeMerge& t) { t.setNotes("Home", "Lock", "4321"); },
     [](TreeMerge& t) { t.setPassword("Home", "Lock", "new"); },
     "My Wallet{Home{Bike=red/pw0;Bike=old/pw0;Lock=4321/new;}Vault*{Bank=b/pw0;Safe=s/pw0;}Work{Mail=m/pw0;}}"},
    {"ChangeChangeSameField", [](TreeMerge& t) { t.setNotes("Home", "Lock", "blue"); },
     [](TreeMerge& t) { t.setNotes("Home", "Lock", "green"); },
     "My Wallet{Home{Bike=red/pw0;Bike=old/pw0;Lock=blue/pw0;@Lock=green/pw0;}Vault*{Bank=b/pw0;Safe=s/pw0;}Work{Mail=m/pw0;}}",
     "My Wallet{Home{Bike=red/pw0;Bike=old/pw0;Lock=green/pw0;@Lock=blue/pw0;}Vault*{Bank=b/pw0;Safe=s/pw0;}Work{Mail=m/pw0;}}"},
    {"DeleteUnchanged", [](TreeMerge& t) { t.remove("Home", "Lock"); }, [](TreeMerge&) {},
     "My Wallet{Home{Bike=red/pw0;Bike=old/pw0;}Vault*{Bank=b/pw0;Safe=s/pw0;}Work{Mail=m/pw0;}}"},
    {"DeleteChange", [](TreeMerge& t) { t.remove("Home", "Lock"); }, [](TreeMerge& t) { t.setNotes("Home", "Lock", "4321"); },
     "My Wallet{Home{Bike=red/pw0;Bike=old/pw0;Lock=4321/pw0;}Vault*{Bank=b/pw0;Safe=s/pw0;}Work{Mail=m/pw0;}}"},
    {"MoveChange", [](TreeMerge& t) { t.move("Work", "Mail", "Home"); }, [](TreeMerge& t) { t.setNotes("Work", "Mail", "new"); },
     "My Wallet{Home{Bike=red/pw0;Bike=old/pw0;Lock=1234/pw0;Mail=new/pw0;}Vault*{Bank=b/pw0;Safe=s/pw0;}Work{}}", nullptr,
     // A moved card is deleted there and added here; the changed one is kept.
     "My Wallet{Home{Bike=red/pw0;Bike=old/pw0;Lock=1234/pw0;Mail=m/pw0;}Vault*{Bank=b/pw0;Safe=s/pw0;}Work{Mail=new/pw0;}}"},
    {"EqualNames", [](TreeMerge& t) { t.setNotes("Home", "Bike", "first", 0); }, [](TreeMerge& t) { t.setNotes("Home", "Bike", "second", 1); },
     // An edited card goes after the cards of its name.
     "My Wallet{Home{Bike=second/pw0;Bike=first/pw0;Lock=1234/pw0;}Vault*{Bank=b/pw0;Safe=s/pw0;}Work{Mail=m/pw0;}}",
     "My Wallet{Home{Bike=first/pw0;Bike=second/pw0;Lock=1234/pw0;}Vault*{Bank=b/pw0;Safe=s/pw0;}Work{Mail=m/pw0;}}"},
    {"EncryptedCardsOnBothSides", [](TreeMerge& t) { t.setNotes("Vault", "Bank", "b2"); },
     [](TreeMerge& t) { t.setPassword("Vault", "Safe", "s2"); },
     "My Wallet{Home{Bike=red/pw0;Bike=old/pw0;Lock=1234/pw0;}Vault*{Bank=b2/pw0;Safe=s/s2;}Work{Mail=m/pw0;}}"},
};

TEST_P(TreeMerge, EveryCaseInBothDirectionsGivesTheExpectedTreeAndMergesOnlyOnce)
{
    writeBase();
    for (const MergeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"first.wal", "second.wal"})
            std::filesystem::remove(nativePath(name));
        makeCopy("first.wal", c.first);
        makeCopy("second.wal", c.second);
        // The classic tree applies only where a case gives one; otherwise both formats must give
        // the same merged tree.
        const std::string expected = GetParam() == WalletFormat::Classic && c.classic ? c.classic : c.merged;
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(reversed ? "second as ours" : "first as ours");
            const std::string ours = reversed ? "second.wal" : "first.wal";
            const std::string theirs = reversed ? "first.wal" : "second.wal";
            // The merge writes into ours, so it works on ours.wal and leaves first.wal and
            // second.wal as they were for the reversed run; overwrite_existing is needed because
            // the previous run left ours.wal behind.
            std::filesystem::copy_file(nativePath(ours), nativePath("ours.wal"), std::filesystem::copy_options::overwrite_existing);
            std::vector<MergeChange> changes;
            std::string tree = merge("ours.wal", theirs, changes);
            // A conflict copy shows as "@NAME".
            if (const std::size_t copy = tree.find(" (conflict copy "); copy != std::string::npos) {
                // The name starts after the ';' that ends the card before it: "Lock=blue/pw0;Lock
                // (conflict copy ..." gives "Lock". Only the first conflict copy is rewritten as
                // "@Lock", so the expected trees do not depend on the day the test runs.
                const std::size_t start = tree.rfind(';', copy) + 1;
                const std::string name = tree.substr(start, copy - start);
                ASSERT_EQ(tree.compare(start, copyOf(name).size(), copyOf(name)), 0) << tree;
                tree.replace(start, copyOf(name).size(), "@" + name);
            }
            EXPECT_EQ(tree, reversed && c.reversed ? c.reversed : expected);
            // Merging the same copy against the same base a second time must report no change that
            // alters the tree and must leave its description as it was.
            std::vector<MergeChange> again;
            const std::string before = describeTree(doc->getRoot());
            answerPassword("pw");
            const CString basePath = walletPath("base.wal");
            EXPECT_TRUE(doc->mergeWalletFile(walletPath(theirs), &basePath, true, again));
            EXPECT_TRUE(std::none_of(again.begin(), again.end(), changesTree)) << describeChange(again.front());
            EXPECT_EQ(describeTree(doc->getRoot()), before);
            doc->deleteContents();
        }
    }
}

// The suffix of each test name is the format's name, for example "classic" or "strong", as
// walletFormatName gives it.
INSTANTIATE_TEST_SUITE_P(Formats, TreeMerge, ::testing::Values(WalletFormat::Classic, WalletFormat::Strong),
                         [](const auto& info) { return std::string(walletFormatName(info.param)); });

} // namespace
