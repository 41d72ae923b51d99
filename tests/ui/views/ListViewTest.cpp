/*
 * Drives the wallet list view against a real sample wallet and a recording frame. It checks what
 * the view lists, what it reports to the frame and how it follows the document's changes. SetUp
 * builds the list, watches its model and loads the sample into it, so every test starts with the
 * root listed and Vault sealed. Tests act through mouse clicks, key presses, context-menu events
 * or frame.select. They then read the results back through rowTexts and the frame's recorded
 * selections, shown cards and menus.
 */
#include "ViewsFixture.h"
#include "support/DefaultLocale.h"
#include "support/NodeEdits.h"

#include "frame/CommandIds.h"
#include "views/CardListModel.h"
#include "views/WalletListView.h"

#include <QContextMenuEvent>
#include <QDateTime>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

class ListViewTest : public ViewsTest {
protected:
    void SetUp() override
    {
        // The view is built on the fixture's services and frame; showSampleIn later adds it to
        // frame.views so it also hears selections that other senders make.
        list = std::make_unique<CWalletListView>(services, frame);
        watchModel(list->listModel());
        showSampleIn(*list, QSize(700, 400));
    }
    // Runs before the fixture's members are destroyed, so the list goes while the document and
    // frame it points into are still alive; frame.views keeps a raw pointer to it.
    void TearDown() override { list.reset(); }

    CardListModel& model() const { return list->listModel(); }
    CCategory& home() { return *child(root(), "Home"); }
    CCategory& vault() { return *child(root(), "Vault"); }
    // Looks the row of `node` up through the model, in column 0 of the listed category.
    QModelIndex row(const CNode* node) const { return model().indexOf(node); }
    // In any category but the root, row 0 is the Up row; the root lists none, so there this is its
    // first real row.
    QModelIndex upRow() const { return model().index(0, 0); }
    // Only the first selected row counts; yields nullptr when nothing is selected.
    CNode* selectedNode() const
    {
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        return rows.isEmpty() ? nullptr : model().node(rows.front());
    }
    void doubleClick(const QModelIndex& at)
    {
        // QTest::mouseDClick sends only the double-click event, so the single click first supplies
        // the press and release that a real double-click begins with.
        const QPoint point = list->visualRect(at).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
    }
    void contextMenuAt(const QModelIndex& at)
    {
        const QPoint point = list->visualRect(at).center();
        // Built by hand and sent to the viewport, where item views receive context-menu events;
        // the global position is what a real right-click would carry.
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, list->viewport()->mapToGlobal(point));
        QApplication::sendEvent(list->viewport(), &event);
    }
    // Lists `category` as the frame does when another view selects it.
    void showCategory(CCategory& category) { frame.select(nullptr, &category, nullptr, nullptr); }

    std::unique_ptr<CWalletListView> list;
};

TEST_F(ListViewTest, TheRootListsSubcategoriesThenCardsWithTypeAndTimeAndNoUpRow)
{
    addCard(root(), "Note");
    // Listing order puts subcategories before cards, so this card lands after Home, Vault and
    // Work.
    CCard& note = *cardNamed(root(), "Note");
    ASSERT_TRUE(editCard(*doc, note, [](CCard& edited) {
        edited.setModifiedTime(QDateTime(QDate(2024, 3, 7), QTime(9, 5)).toSecsSinceEpoch());
    }));

    EXPECT_EQ(list->shownCategory(), &root());
    EXPECT_EQ(rowTexts(model()), (Texts{"Home", "Vault", "Work", "Note"}));
    EXPECT_EQ(rowTexts(model(), {}, CardListModel::TypeColumn), (Texts{"Category", "Category", "Category", "Free Form"}));
    // Categories leave Type and Modified empty; a card's time is formatted by the current locale,
    // here day-first with a 24-hour clock.
    EXPECT_EQ(rowTexts(model(), {}, CardListModel::ModifiedColumn), (Texts{"", "", "", "07.03.2024 09:05"}));
    {
        // The scoped locale switches formatting only inside this block, giving month-first with
        // AM; after the block the default applies again.
        DefaultLocale american{QLocale(QLocale::English, QLocale::UnitedStates)};
        EXPECT_EQ(rowTexts(model(), {}, CardListModel::ModifiedColumn), (Texts{"", "", "", "3/7/2024 9:05 AM"}));
    }
    EXPECT_EQ(model().headerData(0, Qt::Horizontal).toString(), "Name");
    EXPECT_EQ(model().headerData(1, Qt::Horizontal).toString(), "Type");
    EXPECT_EQ(model().headerData(2, Qt::Horizontal).toString(), "Modified");
    // Type and Modified keep fixed widths of 180 and 150 and Name takes the rest, so a viewport
    // 680 wide would give Name 350.
    EXPECT_EQ(list->header()->sectionSize(0), list->viewport()->width() - 330);
    EXPECT_EQ(list->header()->sectionSize(1), 180);
    EXPECT_EQ(list->header()->sectionSize(2), 150);
    EXPECT_FALSE(model().data(row(&note), Qt::DecorationRole).value<QIcon>().isNull());
}

TEST_F(ListViewTest, DoubleClicksOpenASubcategoryAndUpReturnsWithTheLeftCategorySelected)
{
    doubleClick(row(&home()));
    // The recorded selection has no sender, so RecordingFrame::select passes it to every view, the
    // list included, and that is how the list comes to show Home.
    EXPECT_EQ(frame.selections.back(), (Selection{nullptr, &home(), nullptr, nullptr}));
    EXPECT_EQ(list->shownCategory(), &home());
    EXPECT_EQ(rowTexts(model()), (Texts{"Up", "Garden", "Alarm", "Bike"}));
    EXPECT_TRUE(model().isUpRow(upRow()));
    EXPECT_FALSE(model().data(upRow(), Qt::DecorationRole).value<QIcon>().isNull());

    frame.selections.clear();
    doubleClick(upRow());
    ASSERT_FALSE(frame.selections.empty());
    // Going up names the category just left in the last field, so the list can select its row in
    // the parent.
    EXPECT_EQ(frame.selections.back(), (Selection{nullptr, &root(), nullptr, &home()}));
    EXPECT_EQ(list->shownCategory(), &root());
    EXPECT_EQ(selectedNode(), &home());
    EXPECT_EQ(list->currentIndex().row(), row(&home()).row());

    // Double-clicking a card opens nothing.
    showCategory(home());
    frame.selections.clear();
    doubleClick(row(cardNamed(home(), "Bike")));
    EXPECT_EQ(list->shownCategory(), &home());
    // Any selection the card's clicks caused came from the list itself; none came back through the
    // frame to open something.
    for (const Selection& selection : frame.selections)
        EXPECT_EQ(selection.sender, list.get());
}

TEST_F(ListViewTest, SelectingRowsTellsTheFrameWhatTheRowIs)
{
    showCategory(home());
    frame.selections.clear();
    CCard& bike = *cardNamed(home(), "Bike");
    CCategory& garden = *child(home(), "Garden");
    list->setCurrentIndex(row(&bike));
    list->setCurrentIndex(row(&garden));
    list->setCurrentIndex(upRow());
    list->selectionModel()->clearSelection();
    // Each current-row change reports once: a card in the card field, a subcategory in the last
    // field, and the Up row or a cleared selection as nulls in both.
    EXPECT_EQ(frame.selections, (std::vector<Selection>{{list.get(), &home(), &bike, nullptr},
                                                        {list.get(), &home(), nullptr, &garden},
                                                        {list.get(), &home(), nullptr, nullptr},
                                                        {list.get(), &home(), nullptr, nullptr}}));
    // The frame's selected category stays the listed one.
    EXPECT_EQ(frame.selectedCategory(), &home());
}

TEST_F(ListViewTest, ASelectionMadeElsewhereIsFollowedWithoutBouncingBack)
{
    CCard& alarm = *cardNamed(home(), "Alarm");
    // Sent with no sender, so the list follows it; being a follower, it must not call select
    // again.
    frame.select(nullptr, &home(), &alarm, nullptr);
    EXPECT_EQ(list->shownCategory(), &home());
    EXPECT_EQ(selectedNode(), &alarm);
    frame.select(nullptr, &home(), nullptr, child(home(), "Garden"));
    EXPECT_EQ(selectedNode(), child(home(), "Garden"));
    frame.select(nullptr, &home(), nullptr, nullptr);
    EXPECT_EQ(selectedNode(), nullptr);
    // Three calls here and three records means following never produced a selection of its own.
    EXPECT_EQ(frame.selections.size(), 3u);
}

TEST_F(ListViewTest, ClickAndEnterOpenWhatTheRowHolds)
{
    showCategory(home());
    CCard& alarm = *cardNamed(home(), "Alarm");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row(&alarm)).center());
    // A single click on a card shows it through the frame without opening anything.
    EXPECT_EQ(frame.shownCards, std::vector<CCard*>{&alarm});
    // Return on a card is the window's (it edits the card).
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list.get(), &enter);
    // Left unaccepted, the key press propagates to the parent widget instead of being consumed by
    // the list.
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_EQ(frame.shownCards.size(), 1u);

    list->setCurrentIndex(row(child(home(), "Garden")));
    // On a subcategory both Enter and Return open it, as does Return on the Up row below.
    QTest::keyClick(list.get(), Qt::Key_Enter);
    EXPECT_EQ(list->shownCategory(), child(home(), "Garden"));
    list->setCurrentIndex(upRow());
    QTest::keyClick(list.get(), Qt::Key_Return);
    EXPECT_EQ(list->shownCategory(), &home());
    EXPECT_EQ(selectedNode(), child(home(), "Garden"));
}

TEST_F(ListViewTest, OpeningASealedCategoryNeedsThePassword)
{
    doubleClick(row(&vault()));
    // No answer was queued, so the prompt fails and the root stays listed, with the one prompt
    // recorded.
    EXPECT_EQ(list->shownCategory(), &root());
    EXPECT_EQ(ui.passwordModes.size(), 1u);

    // Queued before the double-click, so the prompt it triggers is answered.
    answerPassword("pw");
    doubleClick(row(&vault()));
    EXPECT_EQ(list->shownCategory(), &vault());
    EXPECT_EQ(rowTexts(model()), (Texts{"Up", "Bank login", "Mail"}));
    // The Up row has no type, unlike the two password cards below it.
    EXPECT_EQ(rowTexts(model(), {}, CardListModel::TypeColumn), (Texts{"", "Password", "Password"}));

    // Locking lists the root again: the cards listed are about to go.
    doc->lock();
    // The list falls back to the root as soon as the document locks, without any selection from
    // the frame.
    EXPECT_EQ(list->shownCategory(), &root());
}

TEST_F(ListViewTest, TheDocumentsChangesUpdateTheRows)
{
    showCategory(home());
    CCard& alarm = *cardNamed(home(), "Alarm");
    ASSERT_TRUE(editCard(*doc, alarm, [](CCard& edited) { edited.setName("Zebra"); }));
    // A renamed card re-sorts among the cards, and its row lookup follows it to the new place.
    EXPECT_EQ(rowTexts(model()), (Texts{"Up", "Garden", "Bike", "Zebra"}));
    EXPECT_EQ(model().node(row(&alarm)), &alarm);

    CCategory& garden = *child(home(), "Garden");
    ASSERT_TRUE(editCategory(*doc, garden, [](CCategory& edited) { edited.setName("Orchard"); }));
    EXPECT_EQ(row(&garden).data().toString(), "Orchard");

    // The selected card deleted: the frame no longer holds it.
    CCard* bike = cardNamed(home(), "Bike");
    list->setCurrentIndex(row(bike));
    // Selecting the row must first make the frame hold the card, otherwise the later check would
    // prove nothing.
    ASSERT_EQ(frame.selectedCard(), bike);
    ASSERT_TRUE(doc->deleteCard(bike));
    EXPECT_EQ(rowTexts(model()), (Texts{"Up", "Orchard", "Zebra"}));
    EXPECT_EQ(model().node(row(&alarm)), &alarm);
    EXPECT_EQ(frame.selectedCard(), nullptr);
    // The category stays selected while the card field clears.
    EXPECT_EQ(frame.selectedCategory(), &home());

    // A card added anywhere lists the frame's category anew.
    addCard(home(), "Anchor");
    EXPECT_EQ(rowTexts(model()), (Texts{"Up", "Orchard", "Anchor", "Zebra"}));

    // The listed category deleted: the root is listed.
    ASSERT_TRUE(doc->deleteCategory(&garden));
    // Garden's row goes while Home stays listed, so the Up row remains.
    EXPECT_EQ(rowTexts(model()), (Texts{"Up", "Anchor", "Zebra"}));
    ASSERT_TRUE(doc->deleteCategory(&home()));
    EXPECT_EQ(list->shownCategory(), &root());
    // Home's own deletion lists the root, which has no Up row.
    EXPECT_EQ(rowTexts(model()), (Texts{"Vault", "Work"}));
}

TEST_F(ListViewTest, ADeletedCardsRowAnswersNothingUntilItGoes)
{
    showCategory(home());
    CCard* bike = cardNamed(home(), "Bike");
    // Saved while the card still exists, since afterwards the row can no longer be looked up
    // through the card.
    const int bikeRow = row(bike).row();
    list->setCurrentIndex(row(bike));
    // The document has deleted the card when the views hear of it; whatever
    // they ask on the way must not reach it.
    std::vector<QVariant> asked;
    // Both handlers ask the model about the doomed row during the deletion, once as the selection
    // moves and once just before the rows go; each answer must be an invalid QVariant.
    QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list.get(),
                     [&] { asked.push_back(model().index(bikeRow, CardListModel::TypeColumn).data()); });
    QObject::connect(&model(), &QAbstractItemModel::rowsAboutToBeRemoved, list.get(),
                     [&] { asked.push_back(model().index(bikeRow, CardListModel::NameColumn).data()); });
    ASSERT_TRUE(doc->deleteCard(bike));
    ASSERT_FALSE(asked.empty());
    for (const QVariant& answer : asked)
        EXPECT_FALSE(answer.isValid()) << answer.toString().toStdString();
    EXPECT_EQ(rowTexts(model()), (Texts{"Up", "Garden", "Alarm"}));
}

TEST_F(ListViewTest, ContextMenusForCategoriesAndCardsButNotUp)
{
    using Menu = std::vector<std::pair<int, std::string>>;
    showCategory(home());
    contextMenuAt(upRow());
    // The Up row has no menu, and the frame is never asked for one.
    EXPECT_TRUE(frame.menus.empty());

    contextMenuAt(row(child(home(), "Garden")));
    ASSERT_EQ(frame.menus.size(), 1u);
    EXPECT_EQ(frame.menus[0].front(), (std::pair<int, std::string>{CommandId::NewCard, "New Card"}));
    EXPECT_EQ(frame.menus[0].back(), (std::pair<int, std::string>{CommandId::Paste, "Paste"}));
    // The frame is told which node the menu is about before the menu runs.
    EXPECT_EQ(frame.contextNodes, std::vector<CNode*>{child(home(), "Garden")});

    contextMenuAt(row(cardNamed(home(), "Bike")));
    // The pair with id 0 and an empty caption sits between the editing group and the clipboard
    // group.
    EXPECT_EQ(frame.menus.back(), (Menu{{CommandId::EditCard, "Edit"}, {CommandId::DeleteCard, "Delete"}, {0, ""}, {CommandId::Cut, "Cut"}, {CommandId::Copy, "Copy"}}));

    // No password before the menu of an encrypted category.
    showCategory(root());
    contextMenuAt(row(&vault()));
    // The menu for an encrypted category still runs in the list without a password prompt, making
    // three menus in all.
    EXPECT_EQ(frame.menus.size(), 3u);
    EXPECT_TRUE(ui.passwordModes.empty());
}

} // namespace
