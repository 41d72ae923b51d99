// Find as you type: the field in the main window's toolbar, the hits in the
// card list's place with their category path, Ctrl+F, Down, Return and Escape.
#include "SearchFixture.h"

#include "cards/CardPassword.h"
#include "frame/WalletSplitter.h"
#include "search/QuickSearch.h"
#include "search/QuickSearchModel.h"
#include "views/CardView.h"
#include "views/WalletListView.h"
#include "views/WalletTreeView.h"

#include <QAccessible>
#include <QTest>
#include <QToolBar>

namespace {

using Hits = std::vector<std::pair<std::string, std::string>>;

// quickSearchFlags() returns a reference to state that outlives the fixture, so the destructor
// clears what a test set and the next test starts from the defaults.
class QuickSearchTest : public SearchTest {
protected:
    ~QuickSearchTest() override { quickSearchFlags() = {}; }

    // Home / Garden holds "Gate code"; Work holds "Mail" (system "gmail", password "Garnet7"); the root "Garage".
    void wallet()
    {
        // The wallet is first written to a file so that it can be reopened below.
        ASSERT_TRUE(doc->createWalletFile(walletPath(), "Test"));
        CCategory& root = doc->getRoot();
        CCategory& homeCategory = addCategory(root, "Home");
        CCategory& garden = addCategory(homeCategory, "Garden");
        CCategory& work = addCategory(root, "Work");
        addCard(root, kPasswordKind, "Garage");
        addCard(garden, kPasswordKind, "Gate code");
        auto mail = std::make_unique<CCardPassword>("Mail", "", "gmail", "anna", "Garnet7", "");
        mail->setParent(&work);
        ASSERT_TRUE(doc->addCard(work, std::move(mail)));
        // The tree shows a wallet as it is opened.
        doc->deleteContents();
        // The frame is made after the contents are cleared and before the file is opened, so it
        // sees the wallet being opened rather than cards added one by one.
        makeFrame();
        ASSERT_TRUE(doc->openWalletFile(walletPath()));
        QApplication::processEvents();
        // The references returned by addCategory and addCard pointed into the cleared contents.
        // Home and Garage are therefore looked up again: Home is the first subcategory, made
        // before Work, and Garage is the root's only card.
        home = doc->getRoot().getSubcategories().front().get();
        garage = doc->getRoot().getCards().front().get();
        commands = std::make_unique<CSearchCommands>(services, *frame, &searchDialogs);
        // The window must be active so that the key clicks below reach the focused widget.
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    CQuickSearch& search() const { return frame->quickSearch(); }
    CQuickSearchField& field() const { return search().field(); }
    // What the hits show: the card's name and its category's path.
    Hits hits() const
    {
        // Each pair is the card's name from column 0 and its category path from column 1.
        Hits shown;
        const QuickSearchModel& model = search().model();
        for (int row = 0; row < model.rowCount(); ++row)
            shown.emplace_back(model.index(row, 0).data().toString().toStdString(), model.index(row, 1).data().toString().toStdString());
        return shown;
    }
    // keyClicks sends one keystroke per character, so the hits are updated after each letter, as
    // when a user types.
    void type(const char* text) { QTest::keyClicks(&field(), QString::fromUtf8(text)); }
    void key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(target, key, modifiers); }

    static constexpr int kPasswordKind = 19;
    CCategory* home = nullptr;
    CCard* garage = nullptr;
};

TEST_F(QuickSearchTest, CtrlFPutsTheKeyboardInTheFieldNamedSearchInTheToolbar)
{
    wallet();
    EXPECT_EQ(field().placeholderText(), "Search");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Search");
    EXPECT_TRUE(frame->findChild<QToolBar*>()->isAncestorOf(&field()));
    frame->treeView().setFocus();
    // Ctrl+F is sent to the tree, not to the field, so the shortcut must work from elsewhere in
    // the window.
    key(&frame->treeView(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(field().hasFocus());
    EXPECT_TRUE(frame->listView().isVisible()) << "no hits before a text";
}

TEST_F(QuickSearchTest, EachKeystrokeNarrowsTheHitsOfTheWholeWalletWithTheirCategoryPath)
{
    wallet();
    search().focusField();
    const struct {
        const char* typed;
        Hits shown;
    } steps[] = {
        {"g", {{"Garage", "Test"}, {"Gate code", "Test / Home / Garden"}, {"Mail", "Test / Work"}}},
        {"a", {{"Garage", "Test"}, {"Gate code", "Test / Home / Garden"}}},
        {"r", {{"Garage", "Test"}}},
        {"x", {}},
    };
    // The typed letters add up: "g", "ga", "gar", "garx". "g" also finds Mail through its system
    // "gmail", "ga" drops Mail, "gar" drops Gate code, and "garx" leaves no hit while the hits
    // view still replaces the list.
    for (const auto& step : steps) {
        type(step.typed);
        EXPECT_EQ(hits(), step.shown) << field().text().toStdString();
        EXPECT_TRUE(search().hitsView().isVisible());
        EXPECT_FALSE(frame->listView().isVisible());
    }
    // Shorter again: the whole wallet is searched anew, not the last hits.
    key(&field(), Qt::Key_Backspace);
    // Two backspaces take "garx" back to "ga", which again finds Garage and Gate code.
    key(&field(), Qt::Key_Backspace);
    EXPECT_EQ(hits().size(), 2u);
}

TEST_F(QuickSearchTest, HiddenFieldsAndCaseFollowTheLastSearchOfTheDialog)
{
    wallet();
    search().focusField();
    type("garnet");
    EXPECT_EQ(hits(), Hits{}) << "the password is a hidden field";

    // A dialog search is run first, and its flags are then set directly: {true, false} lets the
    // hidden password "Garnet7" match "garnet", and {true, true} makes the lower-case text miss
    // it.
    find("nothing", std::nullopt);
    quickSearchFlags() = {true, false};
    // The field is cleared first, or the typed text would become "garnetgarnet".
    search().clear();
    type("garnet");
    EXPECT_EQ(hits(), (Hits{{"Mail", "Test / Work"}}));
    search().clear();
    quickSearchFlags() = {true, true};
    type("garnet");
    EXPECT_EQ(hits(), Hits{}) << "case sensitive";
}

TEST_F(QuickSearchTest, DownAndReturnGoToTheCardAndEscapeClearsAndReturnsToTheTree)
{
    wallet();
    search().focusField();
    type("ga");
    // Down moves the focus from the field into the hits. There the second Down goes from Garage,
    // the first hit, to Gate code.
    key(&field(), Qt::Key_Down);
    QAbstractItemView& view = search().hitsView();
    EXPECT_TRUE(view.hasFocus());
    key(&view, Qt::Key_Down);
    key(&view, Qt::Key_Return);
    ASSERT_NE(frame->shownCard(), nullptr);
    EXPECT_EQ(shownName(), "Gate code");
    EXPECT_EQ(frame->selectedCard(), frame->shownCard());
    EXPECT_EQ(frame->selectedCategory()->getName(), "Garden");
    EXPECT_EQ(frame->column().currentLayout(), CWalletSplitter::CardLayout);

    // Return in the field goes to the first hit.
    search().focusField();
    type("mail");
    // "mail" finds only Mail, so Return in the field shows it.
    key(&field(), Qt::Key_Return);
    EXPECT_EQ(shownName(), "Mail");

    search().focusField();
    type("g");
    // Typing shows the hits in the list's place, which switches the column to the list layout.
    EXPECT_EQ(frame->column().currentLayout(), CWalletSplitter::ListLayout);
    key(&field(), Qt::Key_Escape);
    EXPECT_TRUE(field().text().isEmpty());
    EXPECT_TRUE(frame->treeView().hasFocus());
    EXPECT_EQ(frame->column().currentLayout(), CWalletSplitter::CardLayout) << "back to the card shown before";
    search().focusField();
    type("g");
    key(&field(), Qt::Key_Down);
    // Escape pressed in the hits view, not in the field, also clears the field and returns the
    // focus to the tree.
    key(&view, Qt::Key_Escape);
    EXPECT_TRUE(field().text().isEmpty());
    EXPECT_TRUE(frame->treeView().hasFocus());
}

TEST_F(QuickSearchTest, TheHitsFollowTheWalletAndChoosingInTheTreeLeavesThem)
{
    wallet();
    search().focusField();
    type("ga");
    ASSERT_EQ(hits().size(), 2u);
    // The hits follow the wallet: the deleted Garage disappears, and the added Gazebo, which
    // matches "ga", appears, without anything being typed again.
    ASSERT_TRUE(doc->deleteCard(garage));
    EXPECT_EQ(hits(), (Hits{{"Gate code", "Test / Home / Garden"}}));
    addCard(doc->getRoot(), kPasswordKind, "Gazebo");
    EXPECT_EQ(hits().size(), 2u);

    CWalletTreeView& tree = frame->treeView();
    // Lets the tree lay out its items before visualRect reads where Home is drawn.
    QApplication::processEvents();
    const QRect item = tree.visualRect(tree.indexOf(home));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(frame->selectedCategory(), home);
    EXPECT_TRUE(field().text().isEmpty());
    EXPECT_TRUE(frame->listView().isVisible());
}

TEST_F(QuickSearchTest, NarrowingFindsWhatAFreshSearchFinds)
{
    wallet();
    const char* const words[] = {"Ga", "gar", "GARD", "garde", "m", "ma", "mai", "a", "an", "ann"};
    // A second model on the same wallet serves as the reference; it is cleared before each text,
    // so it always searches the whole wallet.
    QuickSearchModel fresh(*doc, server);
    for (const char* text : words) {
        SCOPED_TRACE(text);
        // The frame's model gets the words in turn, so it sees longer texts, texts in a different
        // case ("GARD") and texts that start over ("m" after "garde"); each must give exactly the
        // same cards in the same order as the fresh search.
        search().model().setText(QString::fromLatin1(text));
        fresh.setText(QString());
        fresh.setText(QString::fromLatin1(text));
        ASSERT_EQ(search().model().hitCount(), fresh.hitCount());
        for (int row = 0; row < fresh.hitCount(); ++row)
            EXPECT_EQ(search().model().card(search().model().index(row, 0)), fresh.card(fresh.index(row, 0)));
    }
}

} // namespace
