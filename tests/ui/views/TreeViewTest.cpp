/*
 * Drives the wallet tree view against the same sample wallet and recording frame. It checks that
 * categories load lazily, that sealed encrypted categories keep a placeholder until the password
 * is given, and that the node lookup stays in step with the document's edits. SetUp builds the
 * tree, watches its model and loads the sample, so the root item is expanded while Home is not yet
 * filled. expectLookupMatchesRows runs after each change, checking that indexOf and parent agree
 * with the rows actually shown. Password answers are queued with answerPassword before the action
 * that prompts.
 */
#include "ViewsFixture.h"
#include "support/NodeEdits.h"

#include "frame/CommandIds.h"
#include "views/CategoryTreeModel.h"
#include "views/WalletTreeView.h"

#include <QPainter>
#include <QStyleOptionViewItem>
#include <QContextMenuEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

class TreeViewTest : public ViewsTest {
protected:
    void SetUp() override
    {
        // Built on the fixture's services and frame; showSampleIn adds it to frame.views so it
        // follows selections made by other senders.
        tree = std::make_unique<CWalletTreeView>(services, frame);
        watchModel(tree->treeModel());
        showSampleIn(*tree, QSize(300, 600));
    }
    // Drops the tree before the fixture's document and frame go, since frame.views holds a raw
    // pointer to it.
    void TearDown() override { tree.reset(); }

    QModelIndex item(CNode& node) const { return tree->indexOf(&node); }
    CategoryTreeModel& model() const { return tree->treeModel(); }
    CCategory& home() { return *child(root(), "Home"); }
    CCategory& vault() { return *child(root(), "Vault"); }
    // Reads the tree's current index rather than its selection, so a rejected change shows up as
    // the previous node staying current.
    CNode* selectedNode() const { return model().node(tree->currentIndex()); }
    // Every item below `parent` is where the lookup says it is.
    void expectLookupMatchesRows(const QModelIndex& parent)
    {
        for (int row = 0; row < model().rowCount(parent); ++row) {
            const QModelIndex at = model().index(row, 0, parent);
            // The placeholder row has no node and is skipped; every other row must map back to
            // exactly this index and parent.
            if (CNode* node = model().node(at)) {
                EXPECT_EQ(model().indexOf(node), at) << node->getName().str();
                EXPECT_EQ(model().parent(at), parent);
            }
        }
    }
    void contextMenuAt(const QModelIndex& at)
    {
        const QPoint point = tree->visualRect(at).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, tree->viewport()->mapToGlobal(point));
        QApplication::sendEvent(tree->viewport(), &event);
    }

    std::unique_ptr<CWalletTreeView> tree;
};

TEST_F(TreeViewTest, ALoadedWalletShowsTheRootExpandedWithSubcategoriesBeforeCards)
{
    // The invisible root holds a single top item, the wallet's root category, which opens expanded
    // on load.
    ASSERT_EQ(model().rowCount(), 1);
    const QModelIndex top = model().index(0, 0);
    EXPECT_EQ(top.data().toString(), "My Wallet");
    EXPECT_TRUE(tree->isExpanded(top));
    EXPECT_EQ(rowTexts(model(), top), (Texts{"Home", "Vault", "Work"}));
    const QModelIndex homeItem = item(home());
    tree->expand(homeItem);
    // Subcategories come first, then cards, each group sorted by name: Bike was added before Alarm
    // but is listed after it.
    EXPECT_EQ(rowTexts(model(), homeItem), (Texts{"Garden", "Alarm", "Bike"}));
    EXPECT_FALSE(model().data(homeItem, Qt::DecorationRole).value<QIcon>().isNull());
    expectLookupMatchesRows(homeItem);
    // Loading and expanding report no selection to the frame.
    EXPECT_TRUE(frame.selections.empty());
}

TEST_F(TreeViewTest, ASealedCategoryShowsOnlyThePlaceholderAndAnEmptyOneNoExpandButton)
{
    const QModelIndex vaultItem = item(vault());
    // A sealed category with content claims children, so the view offers an expand button before
    // any row is loaded.
    EXPECT_TRUE(model().hasChildren(vaultItem));
    model().fetchMore(vaultItem);
    ASSERT_EQ(rowTexts(model(), vaultItem), Texts{"Dummy"});
    const QModelIndex placeholder = model().index(0, 0, vaultItem);
    EXPECT_TRUE(model().isPlaceholder(placeholder));
    EXPECT_EQ(model().node(placeholder), nullptr);
    // The placeholder has no node and cannot be selected.
    EXPECT_FALSE(model().flags(placeholder) & Qt::ItemIsSelectable);

    CCategory& empty = addCategory(root(), "Empty vault", true);
    // An encrypted category with nothing in it claims no children, so it gets no expand button.
    EXPECT_FALSE(model().hasChildren(item(empty)));

    // The placeholder is never drawn, not even while the password is asked for.
    QImage drawn(100, 20, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    QStyleOptionViewItem option;
    option.rect = drawn.rect();
    tree->itemDelegate()->paint(&painter, option, placeholder);
    painter.end();
    QImage blank(drawn.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    // Painting the placeholder through the delegate leaves the white image untouched, pixel for
    // pixel.
    EXPECT_EQ(drawn, blank);
}

TEST_F(TreeViewTest, MoreAskedForWhileACategorysRowsComeAddsThemOnce)
{
    const QModelIndex homeItem = item(home());
    ASSERT_TRUE(model().canFetchMore(homeItem));
    int announced = 0;
    QObject::connect(&model(), &QAbstractItemModel::rowsAboutToBeInserted, &model(), [&](const QModelIndex& parent) {
        ++announced;
        // By the time insertion is announced, the model already counts the rows as fetched, so the
        // nested fetchMore must add nothing.
        EXPECT_FALSE(model().canFetchMore(parent));
        model().fetchMore(parent);
    });
    model().fetchMore(homeItem);
    // A single announcement and three rows: the re-entrant fetch did not insert the rows a second
    // time.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(rowTexts(model(), homeItem), (Texts{"Garden", "Alarm", "Bike"}));
}

TEST_F(TreeViewTest, ExpandingASealedCategoryAsksOnceAndARefusedPasswordKeepsItClosed)
{
    const QModelIndex vaultItem = item(vault());
    tree->expand(vaultItem);
    // With no answer queued the password prompt fails, the expansion is undone and only the
    // placeholder remains.
    EXPECT_FALSE(tree->isExpanded(vaultItem));
    EXPECT_EQ(rowTexts(model(), vaultItem), Texts{"Dummy"});
    EXPECT_EQ(ui.passwordModes.size(), 1u);

    ui.passwordAnswers.push_back({true, "wrong", "", ""});
    tree->expand(vaultItem);
    EXPECT_FALSE(tree->isExpanded(vaultItem));
    // A wrong password also keeps the category closed and produces a single message.
    EXPECT_EQ(ui.messages, Texts{"Password is incorrect!"});

    answerPassword("pw");
    tree->expand(vaultItem);
    EXPECT_TRUE(tree->isExpanded(vaultItem));
    EXPECT_EQ(rowTexts(model(), vaultItem), (Texts{"Bank login", "Mail"}));
    expectLookupMatchesRows(vaultItem);
    // The opened category became the selection everywhere.
    ASSERT_FALSE(frame.selections.empty());
    // Opening the category also reports it as selected, with the tree as sender.
    EXPECT_EQ(frame.selections.back(), (Selection{tree.get(), &vault(), nullptr, nullptr}));

    tree->collapse(vaultItem);
    tree->expand(vaultItem);
    EXPECT_TRUE(tree->isExpanded(vaultItem));
    // The prompt count stays at three, one per earlier try, so expanding again after opening asks
    // for nothing.
    EXPECT_EQ(ui.passwordModes.size(), 3u);
}

TEST_F(TreeViewTest, SelectingASealedCategoryWithoutThePasswordGoesBack)
{
    tree->setCurrentIndex(item(home()));
    frame.selections.clear();
    tree->setCurrentIndex(item(vault()));
    // Without the password the current item returns to Home and nothing is reported to the frame.
    EXPECT_EQ(selectedNode(), &home());
    EXPECT_TRUE(frame.selections.empty());

    answerPassword("pw");
    tree->setCurrentIndex(item(vault()));
    EXPECT_EQ(selectedNode(), &vault());
    EXPECT_EQ(frame.selections, (std::vector<Selection>{{tree.get(), &vault(), nullptr, nullptr}}));
    // With the password given, the category becomes current, is reported once and gets its cards
    // in place of the placeholder.
    EXPECT_EQ(rowTexts(model(), item(vault())), (Texts{"Bank login", "Mail"}));
}

TEST_F(TreeViewTest, SelectionsAreReportedAndOnesMadeElsewhereDoNotBounceBack)
{
    tree->expand(item(home()));
    CCard& bike = *cardNamed(home(), "Bike");
    tree->setCurrentIndex(item(bike));
    tree->setCurrentIndex(item(home()));
    // Each current-item change reports with the tree as sender: a card fills the card field, and a
    // category leaves it null.
    EXPECT_EQ(frame.selections, (std::vector<Selection>{{tree.get(), &home(), &bike, nullptr}, {tree.get(), &home(), nullptr, nullptr}}));

    // A selection made by another view (the list), with a card in a category not filled yet.
    frame.selections.clear();
    CCategory& garden = *child(home(), "Garden");
    // Garden has not been expanded, so Rake's item does not exist until the tree fills Garden to
    // follow the selection.
    addCard(garden, "Rake");
    CCard& rake = *cardNamed(garden, "Rake");
    frame.select(nullptr, &garden, &rake, nullptr);
    EXPECT_EQ(selectedNode(), &rake);
    // Following the frame's selection added no record of its own, so nothing was sent back.
    EXPECT_EQ(frame.selections.size(), 1u);
    frame.select(nullptr, &root(), nullptr, nullptr);
    EXPECT_EQ(selectedNode(), &root());
    // Selecting the root from elsewhere makes the top item current, again without a reply.
    EXPECT_EQ(frame.selections.size(), 2u);
}

TEST_F(TreeViewTest, ClickShowsACardAndEnterTogglesACategory)
{
    const QModelIndex homeItem = item(home());
    tree->expand(homeItem);
    CCard& alarm = *cardNamed(home(), "Alarm");
    const QModelIndex alarmItem = item(alarm);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(alarmItem).center());
    EXPECT_EQ(frame.shownCards, std::vector<CCard*>{&alarm});
    // A click both shows the card through the frame and makes it current.
    EXPECT_EQ(selectedNode(), &alarm);

    // Return on a card is the window's (it edits the card).
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(tree.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    // Left unaccepted, Return on a card goes to the parent widget, and no further card is shown.
    EXPECT_EQ(frame.shownCards, std::vector<CCard*>{&alarm});

    tree->setCurrentIndex(homeItem);
    QTest::keyClick(tree.get(), Qt::Key_Return);
    // Home is expanded at this point, so Return on it collapses it and Enter then expands it
    // again.
    EXPECT_FALSE(tree->isExpanded(homeItem));
    QTest::keyClick(tree.get(), Qt::Key_Enter);
    EXPECT_TRUE(tree->isExpanded(homeItem));
    EXPECT_EQ(frame.shownCards.size(), 1u);
}

TEST_F(TreeViewTest, ContextMenusCarryTheirItemsAndAnEncryptedCategoryNeedsThePassword)
{
    using Menu = std::vector<std::pair<int, std::string>>;
    // Pairs with id 0 and an empty caption sit between the command groups.
    const Menu categoryMenu = {{CommandId::NewCard, "New Card"}, {CommandId::NewCategory, "New Category"}, {0, ""},
                               {CommandId::EditCategory, "Edit"},  {CommandId::DeleteCategory, "Delete"},  {0, ""},
                               {CommandId::Cut, "Cut"},            {CommandId::Copy, "Copy"},              {CommandId::Paste, "Paste"}};
    const Menu cardMenu = {{CommandId::EditCard, "Edit"}, {CommandId::DeleteCard, "Delete"}, {0, ""}, {CommandId::Cut, "Cut"}, {CommandId::Copy, "Copy"}};

    contextMenuAt(item(home()));
    EXPECT_EQ(frame.contextNodes, std::vector<CNode*>{&home()});
    EXPECT_EQ(frame.menus, std::vector<Menu>{categoryMenu});
    // Opening a menu also makes the clicked item current.
    EXPECT_EQ(selectedNode(), &home());

    tree->expand(item(home()));
    CCard& bike = *cardNamed(home(), "Bike");
    contextMenuAt(item(bike));
    EXPECT_EQ(frame.menus.back(), cardMenu);
    EXPECT_EQ(selectedNode(), &bike);

    contextMenuAt(item(vault()));
    // Without the password no menu runs for Vault and the current item stays Bike.
    EXPECT_EQ(frame.menus.size(), 2u);
    EXPECT_EQ(selectedNode(), &bike);
    answerPassword("pw");
    contextMenuAt(item(vault()));
    EXPECT_EQ(frame.menus.size(), 3u);
    // Once the password is given the menu runs and Vault becomes current.
    EXPECT_EQ(selectedNode(), &vault());
}

TEST_F(TreeViewTest, TheDocumentsEditsShowWhereTheyBelongAndTheLookupFollows)
{
    const QModelIndex homeItem = item(home());
    tree->expand(homeItem);
    addCategory(home(), "Zoo");
    addCategory(home(), "Attic");
    addCard(home(), "Boat");
    addCard(home(), "Anchor");
    // New categories and cards are placed by name within their group, not added at the end.
    EXPECT_EQ(rowTexts(model(), homeItem), (Texts{"Attic", "Garden", "Zoo", "Alarm", "Anchor", "Bike", "Boat"}));
    expectLookupMatchesRows(homeItem);

    // A renamed card moves to its new place.
    CCard& alarm = *cardNamed(home(), "Alarm");
    const QPersistentModelIndex followed = item(alarm);
    ASSERT_TRUE(editCard(*doc, alarm, [](CCard& edited) { edited.setName("Zebra"); }));
    EXPECT_EQ(rowTexts(model(), homeItem), (Texts{"Attic", "Garden", "Zoo", "Anchor", "Bike", "Boat", "Zebra"}));
    // The persistent index moves with the renamed card to its new row, so it still equals a fresh
    // lookup.
    EXPECT_EQ(QModelIndex(followed), item(alarm));
    expectLookupMatchesRows(homeItem);

    CCategory& garden = *child(home(), "Garden");
    ASSERT_TRUE(editCategory(*doc, garden, [](CCategory& edited) { edited.setName("Orchard"); }));
    EXPECT_EQ(item(garden).data().toString(), "Orchard");

    // A pasted category comes with its subtree.
    CCategory& work = *child(root(), "Work");
    ASSERT_TRUE(doc->pasteNode(home(), work));
    const QModelIndex copy = item(*child(work, "Home"));
    // Pasting copies Home under Work; Work is then shown expanded and the copy can be expanded to
    // show the whole copied subtree.
    EXPECT_TRUE(tree->isExpanded(item(work)));
    EXPECT_TRUE(model().hasChildren(copy));
    tree->expand(copy);
    EXPECT_EQ(rowTexts(model(), copy), (Texts{"Attic", "Orchard", "Zoo", "Anchor", "Bike", "Boat", "Zebra"}));
    expectLookupMatchesRows(copy);
}

TEST_F(TreeViewTest, DeletingSelectsTheParentAndDropsTheWholeSubtree)
{
    const QModelIndex homeItem = item(home());
    tree->expand(homeItem);
    CCategory& garden = *child(home(), "Garden");
    addCard(garden, "Rake");
    CCard& rake = *cardNamed(garden, "Rake");
    // Rake's item exists only because Home was expanded and Garden filled by making Rake current.
    tree->setCurrentIndex(item(rake));
    const QPersistentModelIndex rakeItem = item(rake);
    frame.selections.clear();

    ASSERT_TRUE(doc->deleteCategory(&garden));
    // Deleting Garden drops every item below it, so the persistent index to Rake becomes invalid.
    EXPECT_FALSE(rakeItem.isValid());
    EXPECT_EQ(selectedNode(), &home());
    // The parent becomes current and is reported once, with the tree as sender and no card.
    EXPECT_EQ(frame.selections, (std::vector<Selection>{{tree.get(), &home(), nullptr, nullptr}}));
    EXPECT_EQ(rowTexts(model(), homeItem), (Texts{"Alarm", "Bike"}));
    expectLookupMatchesRows(homeItem);

    CCard& bike = *cardNamed(home(), "Bike");
    tree->setCurrentIndex(item(bike));
    ASSERT_TRUE(doc->deleteCard(&bike));
    EXPECT_EQ(rowTexts(model(), homeItem), Texts{"Alarm"});
    // Deleting the current card likewise makes its category current.
    EXPECT_EQ(selectedNode(), &home());
    expectLookupMatchesRows(homeItem);
}

TEST_F(TreeViewTest, LockingClosesOpenedEncryptedCategoriesAndSelectsTheRoot)
{
    answerPassword("pw");
    const QModelIndex vaultItem = item(vault());
    tree->expand(vaultItem);
    // The queued answer opened Vault, so it now holds its two cards; Inner is added while it is
    // open.
    ASSERT_EQ(model().rowCount(vaultItem), 2);
    CCategory& inner = addCategory(vault(), "Inner");
    ASSERT_TRUE(item(inner).isValid());

    doc->lock();
    EXPECT_FALSE(tree->isExpanded(vaultItem));
    EXPECT_EQ(rowTexts(model(), vaultItem), Texts{"Dummy"});
    // Locking collapses Vault, puts the placeholder back and makes the root current, reporting
    // that to the frame.
    EXPECT_EQ(selectedNode(), &root());
    EXPECT_EQ(frame.selections.back(), (Selection{tree.get(), &root(), nullptr, nullptr}));

    // Opened for a search, the category has its children again.
    answerPassword("pw");
    ASSERT_EQ(doc->obtainDocumentKey(), CWalletDoc::kKeyHeld);
    ASSERT_TRUE(doc->decryptAllCategories());
    EXPECT_TRUE(tree->refreshAfterDecrypting());
    // After the document decrypts every category, refreshAfterDecrypting refills Vault from the
    // document with Inner first, as subcategories come before cards.
    EXPECT_EQ(rowTexts(model(), vaultItem), (Texts{"Inner", "Bank login", "Mail"}));
    expectLookupMatchesRows(vaultItem);
}

} // namespace
