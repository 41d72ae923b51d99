// Drops onto the card list and the tree, driven through their drop targets
// with the data a drag of this program carries.
#include "ClipboardFixture.h"

#include "cards/CardPassword.h"
#include "clipboard/NodeDragTarget.h"
#include "clipboard/NodeMimeData.h"
#include "model/CategoryNesting.h"
#include "views/CardListModel.h"
#include "views/CategoryTreeModel.h"
#include "views/WalletListView.h"
#include "views/WalletTreeView.h"

#include <QDropEvent>

#include <fstream>
#include <iterator>

namespace {

// Drives the drop targets of the list and tree views directly with positions taken from the views,
// so no real mouse drag is needed.
class DragTest : public ClipboardTest {
protected:
    // The list shows Home: "Up", Garden, Bike.
    void listHome()
    {
        // Showing Home and then processing events lets the list rebuild its rows before any row
        // position is read.
        frame->select(nullptr, home, nullptr, nullptr);
        QApplication::processEvents();
    }
    CWalletListView& list() { return frame->listView(); }
    CWalletTreeView& tree() { return frame->treeView(); }
    // Finds the node's row through the list model and takes the centre of its rectangle, so the
    // drop lands inside that row.
    QPoint listRow(const CNode* node) { return list().visualRect(list().listModel().indexOf(node)).center(); }
    QPoint upRow() { return list().visualRect(list().listModel().index(0, 0)).center(); }
    // A point 5 px in from the left and 3 px above the viewport's bottom. This is below every row
    // only while the rows do not fill the viewport; the test at 478 checks that indexAt finds no
    // row there.
    QPoint belowRows() { return {5, list().viewport()->height() - 3}; }
    QPoint treeItem(CNode* node)
    {
        // Expands every item first, because a collapsed item such as Garden or Seeds would have no
        // visible rectangle to drop on.
        tree().expandAll();
        return tree().visualRect(tree().indexOf(node)).center();
    }
    bool dropOnList(CNode& node, QPoint pos, Qt::DropAction effect = Qt::MoveAction)
    {
        // Calls drop without any drag-move event before it. The effect is passed in directly and
        // defaults to a move.
        return list().dropTarget().drop(CNodeMimeData(node), pos, effect);
    }
};

TEST_F(DragTest, CopyWithCtrlMoveWithoutAndNothingButThisProgramsNodes)
{
    sampleWallet();
    CNodeDragTarget& target = list().dropTarget();
    const CNodeMimeData bikeData(*bike);
    // Ctrl alone or with Shift gives a copy. Without Ctrl the effect is a move, and Shift has no
    // effect either way.
    EXPECT_EQ(target.dragEffect(bikeData, Qt::ControlModifier), Qt::CopyAction);
    EXPECT_EQ(target.dragEffect(bikeData, Qt::ControlModifier | Qt::ShiftModifier), Qt::CopyAction);
    EXPECT_EQ(target.dragEffect(bikeData, Qt::NoModifier), Qt::MoveAction);
    EXPECT_EQ(target.dragEffect(bikeData, Qt::ShiftModifier), Qt::MoveAction);

    // The same bytes from elsewhere (another program's drag) are not taken.
    QMimeData foreign;
    foreign.setData(QString::fromLatin1(ClipboardTexts::kNodeFormat), bikeData.data(QString::fromLatin1(ClipboardTexts::kNodeFormat)));
    // The node format holds just 4 bytes. The same bytes in a plain QMimeData are refused, so the
    // target recognises this program's drags by the CNodeMimeData object, not by the payload.
    EXPECT_EQ(bikeData.data(QString::fromLatin1(ClipboardTexts::kNodeFormat)).size(), 4);
    EXPECT_EQ(target.dragEffect(foreign, Qt::NoModifier), Qt::IgnoreAction);
    EXPECT_FALSE(target.drop(foreign, QPoint(), Qt::CopyAction));
    EXPECT_EQ(tree().dropTarget().dragEffect(QMimeData(), Qt::NoModifier), Qt::IgnoreAction);

    // A node deleted during the drag is no longer offered.
    ASSERT_TRUE(doc->deleteCard(bike));
    // bikeData still exists after the delete, yet the target now ignores it, so the held node is
    // checked against the document on every drag move.
    EXPECT_EQ(target.dragEffect(bikeData, Qt::NoModifier), Qt::IgnoreAction);
}

TEST_F(DragTest, TheDropTakesTheEffectOfTheLastDragOver)
{
    sampleWallet();
    listHome();
    CNodeDragTarget& target = list().dropTarget();
    const CNodeMimeData data(*seeds);
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

    // Without a drag over the view first, a drop is not taken.
    QDropEvent early(QPointF(belowRows()), offered, &data, Qt::LeftButton, Qt::NoModifier);
    // A drop with no earlier dragMoved is not accepted, because the effect comes from the last
    // drag over.
    target.dropped(early);
    EXPECT_FALSE(early.isAccepted());

    QDragMoveEvent over(belowRows(), offered, &data, Qt::LeftButton, Qt::ControlModifier);
    target.dragMoved(over);
    EXPECT_TRUE(over.isAccepted());
    // Ctrl during the drag over makes the effect a copy, and the event is accepted with that
    // action.
    EXPECT_EQ(over.dropAction(), Qt::CopyAction);
    // Ctrl was let go at the drop itself: still a copy.
    QDropEvent drop(QPointF(belowRows()), offered, &data, Qt::LeftButton, Qt::NoModifier);
    target.dropped(drop);
    EXPECT_TRUE(drop.isAccepted());
    // Although the drop event has no modifiers, Seeds is copied, not moved: Garden still holds it
    // and Home has a second one.
    EXPECT_EQ(names(*home), (std::vector<std::string>{"Garden/", "Bike", "Seeds"}));
    EXPECT_EQ(names(*garden), (std::vector<std::string>{"Seeds"}));

    QMimeData other;
    other.setText(QStringLiteral("Seeds"));
    QDragMoveEvent foreign(belowRows(), offered, &other, Qt::LeftButton, Qt::NoModifier);
    // Text-only data, even text that names a card, is refused while the drag passes over the view.
    target.dragMoved(foreign);
    EXPECT_FALSE(foreign.isAccepted());
}

TEST_F(DragTest, TheListTakesDropsOnCategoryRowsAndOutsideTheRows)
{
    sampleWallet();
    listHome();
    // A card of Garden dropped below the rows goes into the shown category.
    ASSERT_TRUE(dropOnList(*seeds, belowRows(), Qt::CopyAction));
    // A drop below the rows lands in Home, the category the list shows. The copy leaves Garden's
    // Seeds where it was.
    EXPECT_EQ(names(*home), (std::vector<std::string>{"Garden/", "Bike", "Seeds"}));
    EXPECT_EQ(names(*garden), (std::vector<std::string>{"Seeds"}));

    // A move onto the Garden row: the copy arrives, then the node goes.
    ASSERT_TRUE(dropOnList(*bike, listRow(garden)));
    EXPECT_EQ(names(*garden), (std::vector<std::string>{"Bike", "Seeds"}));
    EXPECT_EQ(names(*home), (std::vector<std::string>{"Garden/", "Seeds"}));
    // No failure message is shown for either drop.
    EXPECT_EQ(failureMessages(), 0);
}

TEST_F(DragTest, RefusedDropsChangeNothing)
{
    sampleWallet();
    listHome();
    enum Where { ListRow, ListOutside, TreeItem, TreeOutside };
    const struct {
        const char* what;
        CNode* dragged;
        QPoint pos;
        Where where;
    } cases[] = {
        {"onto a card row", work, listRow(bike), ListRow},
        {"onto Up", work, upRow(), ListRow},
        {"category onto its own row", garden, listRow(garden), ListRow},
        {"category outside the rows of its own list", home, belowRows(), ListOutside},
        {"category onto a category row below it", home, listRow(garden), ListRow},
        {"onto a card item", work, treeItem(bike), TreeItem},
        {"category onto its own item", home, treeItem(home), TreeItem},
        {"category onto an item below it", home, treeItem(garden), TreeItem},
        {"nowhere in the tree", work, QPoint(5, tree().viewport()->height() - 3), TreeOutside},
    };
    // For each case the position is checked first: it must hit an item, or miss one, as the case
    // says. This shows the refusal comes from the target and not from a drop that hit the wrong
    // place.
    for (const auto& test : cases) {
        const bool onTree = test.where == TreeItem || test.where == TreeOutside;
        const QAbstractItemView& view = onTree ? static_cast<QAbstractItemView&>(tree()) : list();
        EXPECT_EQ(view.indexAt(test.pos).isValid(), test.where == ListRow || test.where == TreeItem) << test.what;
        CNodeDragTarget& target = onTree ? tree().dropTarget() : list().dropTarget();
        // The drop must return false for a move onto a card, onto "Up", onto the category itself,
        // below it, or onto empty tree space.
        EXPECT_FALSE(target.drop(CNodeMimeData(*test.dragged), test.pos, Qt::MoveAction)) << test.what;
    }
    EXPECT_EQ(names(root()), (std::vector<std::string>{"Home/", "Work/"}));
    EXPECT_EQ(names(*home), (std::vector<std::string>{"Garden/", "Bike"}));
    EXPECT_EQ(names(*garden), (std::vector<std::string>{"Seeds"}));
    // The refusals are silent: no message is shown, and the tree is unchanged.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DragTest, TheTreeTakesDropsOnCategoryItems)
{
    sampleWallet();
    // Drops Garden on Work in the tree: Garden moves with its card, so Home keeps only Bike.
    ASSERT_TRUE(tree().dropTarget().drop(CNodeMimeData(*garden), treeItem(work), Qt::MoveAction));
    EXPECT_EQ(names(*home), (std::vector<std::string>{"Bike"}));
    ASSERT_EQ(names(*work), (std::vector<std::string>{"Garden/"}));
    CCategory* moved = work->getSubcategories().front().get();
    EXPECT_EQ(names(*moved), (std::vector<std::string>{"Seeds"}));
    // The tree follows: the moved category shows under Work.
    EXPECT_TRUE(tree().indexOf(moved).isValid());
    // The tree model is rebuilt after the move, and the moved category's index now has Work's
    // index as its parent.
    EXPECT_EQ(tree().indexOf(moved).parent(), tree().indexOf(work));

    // The root shows as an item of its own, so a copy can be dropped on it; the card then shows
    // among the root's own entries.
    ASSERT_TRUE(tree().dropTarget().drop(CNodeMimeData(*bike), treeItem(&root()), Qt::CopyAction));
    EXPECT_EQ(names(root()), (std::vector<std::string>{"Home/", "Work/", "Bike"}));
    EXPECT_EQ(names(*home), (std::vector<std::string>{"Bike"}));
}

TEST_F(DragTest, EncryptedCategoriesLeaveTheListOnlyAndBehindThePassword)
{
    sampleWallet();
    ui.passwordAnswers.push_back({true, "pw", "pw", ""});
    ASSERT_TRUE(doc->setPassword());
    CCategory& vault = addCategory(*home, "Vault", true);
    ASSERT_TRUE(doc->addCard(vault, std::make_unique<CCardPassword>("Bank login", "", "sys", "me", "s3cret", "")));
    // Reopens without giving the password, so Vault is read back still sealed.
    reopen();
    CCategory* sealed = child(*home, "Vault");
    listHome();
    ui.messages.clear();

    // The list offers a drag of every row but "Up".
    const CardListModel& rows = list().listModel();
    EXPECT_TRUE(rows.flags(rows.indexOf(sealed)).testFlag(Qt::ItemIsDragEnabled));
    // Row 0 is "Up", which cannot be dragged; the sealed category's row can.
    EXPECT_FALSE(rows.flags(rows.index(0, 0)).testFlag(Qt::ItemIsDragEnabled)); // "Up"

    // Refused password: the drop fails and says so.
    EXPECT_FALSE(dropOnList(*sealed, listRow(garden)));
    EXPECT_EQ(ui.messages, (std::vector<std::string>{ClipboardTexts::kOperationFailed}));
    EXPECT_EQ(names(*home), (std::vector<std::string>{"Garden/", "Vault/", "Bike"}));

    ui.passwordAnswers.push_back({true, "pw", "", ""});
    // With "pw" queued, the same drop succeeds, and the Vault that arrives in Garden holds its
    // card with the name readable.
    ASSERT_TRUE(dropOnList(*sealed, listRow(garden)));
    EXPECT_EQ(names(*home), (std::vector<std::string>{"Garden/", "Bike"}));
    CCategory* moved = child(*garden, "Vault");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(names(*moved), (std::vector<std::string>{"Bank login"}));
    EXPECT_EQ(failureMessages(), 1);
}

// Paste and a drop that would nest categories deeper than a wallet holds
// are refused with the document's message alone, and write nothing.
TEST_F(DragTest, NestingDeeperThanAWalletHoldsIsRefusedWithTheDocumentsMessage)
{
    sampleWallet();
    // Work is level 2: the chain below it reaches the last level the reader takes.
    std::unique_ptr<CCategory> chain;
    // Builds the chain from the bottom up. Each new category takes the chain so far as its child,
    // for levels kMaxCategoryLevels-1 down to 2. If kMaxCategoryLevels were 5, this makes c2 > c3
    // > c4, and under Work (level 2) they sit at levels 3, 4 and 5.
    for (std::size_t level = kMaxCategoryLevels; level-- > 2;) {
        auto category = std::make_unique<CCategory>(("c" + std::to_string(level)).c_str(), 1, 0, false);
        if (chain)
            category->insertCategory(std::move(chain));
        chain = std::move(category);
    }
    ASSERT_TRUE(doc->addCategory(*work, std::move(chain), true));
    // Reopens so that the deep chain is read back from the file, which shows the reader accepts
    // the deepest allowed level.
    reopen();
    CCategory* deepest = work;
    while (!deepest->getSubcategories().empty())
        deepest = deepest->getSubcategories().front().get();
    ASSERT_EQ(categoryLevel(*deepest), kMaxCategoryLevels);
    std::ifstream file(base.file("wallet.wal"), std::ios::binary);
    // Keeps the file's bytes so it can be checked at the end that none of the three refused
    // operations wrote to it.
    const std::string before{std::istreambuf_iterator<char>(file), {}};
    ui.messages.clear();

    runOn(garden, CommandId::Copy);
    // Garden holds a card, so pasting it below the deepest category would put it at
    // kMaxCategoryLevels + 1. The paste, the copy drop and the move drop below are all refused.
    runOn(deepest, CommandId::Paste);
    frame->select(nullptr, deepest, nullptr, nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(dropOnList(*garden, belowRows(), Qt::CopyAction));
    EXPECT_FALSE(dropOnList(*garden, belowRows()));
    // Each refusal shows exactly the document's too-deep message for that level, with no failure
    // message added.
    EXPECT_EQ(ui.messages, std::vector<std::string>(3, tooDeepMessage(kMaxCategoryLevels + 1)));
    EXPECT_TRUE(deepest->getSubcategories().empty());
    EXPECT_EQ(names(*home), (std::vector<std::string>{"Garden/", "Bike"}));
    std::ifstream after(base.file("wallet.wal"), std::ios::binary);
    // The wallet file is identical byte for byte.
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(after), {}) == before);
}

} // namespace
