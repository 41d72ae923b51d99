/*
 * Tests CCardView, the pane that shows a card's display widget centred on a grey background, with
 * a read-only notes view it fills. Clicking the card opens an editor sheet. setSheetRunner hands
 * that sheet to runSheet, which renames and accepts the card, or cancels it when renameTo is null.
 * Dropped displays are deleted later, so tests flush DeferredDelete events before checking a
 * QPointer for null.
 */
#include "ViewsFixture.h"
#include "support/NodeEdits.h"

#include "cards/edit/CardSheet.h"
#include "cards/edit/KindPageTable.h"
#include "cards/show/CardDisplayFactory.h"
#include "cards/show/ShowCardDialog.h"
#include "views/CardView.h"
#include "views/NotesView.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

class CardViewTest : public ViewsTest {
protected:
    void SetUp() override
    {
        createWallet();
        home = &addCategory(root(), "Home");
        card = &addPassword(*home, "Bank login");
        // The notes are stored through editCard, so the notes view and a reopened wallet can see
        // them.
        ASSERT_TRUE(editCard(*doc, *card, [](CCard& edited) { edited.getNotes() = "first notes"; }));
        // The notes view and the card view are children of `pane`, so they are deleted along with
        // it.
        notes = new CNotesView(&pane);
        view = new CCardView(services, frame, &pane);
        view->setNotesView(notes);
        view->setSheetRunner([this](CCardSheet& sheet) { return runSheet(sheet); });
        view->resize(400, 500);
        pane.show();
    }

    // The person renames the card in the editor and confirms, or cancels;
    // `whileEditing` runs while the editor is open.
    int runSheet(CCardSheet& sheet)
    {
        // Counted before the cancel check, so cancelled editors count as opened too.
        ++sheetsOpened;
        if (!renameTo)
            return QDialog::Rejected;
        sheet.show();
        if (whileEditing)
            whileEditing();
        control<QLineEdit>(sheet, kNameControlId)->setText(renameTo);
        sheet.accept();
        // After accept(), this is QDialog::Accepted.
        return sheet.result();
    }

    CShowCardDialog* showCard(CCard& shown)
    {
        // Made without a parent; showDisplay puts it inside the view, as the first test checks.
        CShowCardDialog* display = createCardDisplay(shown, sound, services.programDir.toStdString().c_str(), nullptr);
        view->showDisplay(display, &shown);
        return display;
    }
    // The point (3, 3) is inside the display, not on the grey around it.
    void clickDisplay() { QTest::mouseClick(view->display(), Qt::LeftButton, {}, QPoint(3, 3)); }
    static void destroyDroppedDisplays() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QWidget pane;
    CNotesView* notes = nullptr;
    CCardView* view = nullptr;
    CCategory* home = nullptr;
    CCard* card = nullptr;
    // Null makes runSheet cancel the editor.
    const char* renameTo = nullptr;
    // Runs after the sheet is shown and before the rename, so a test can change the document while
    // the editor is open.
    std::function<void()> whileEditing;
    int sheetsOpened = 0;
};

TEST_F(CardViewTest, TheDisplayGrowsWithThePaneStaysCentredAndASmallPaneScrolls)
{
    EXPECT_EQ(view->grab().toImage().pixel(5, 5), CCardView::kBackground);
    CShowCardDialog* display = showCard(*card);
    EXPECT_TRUE(view->isAncestorOf(display));
    EXPECT_TRUE(display->isVisible());
    EXPECT_EQ(notes->toPlainText(), "first notes");
    EXPECT_TRUE(notes->isReadOnly());
    // For the 900 by 400 pane the display stops at 550 by 310 and is centred at ((900-550)/2,
    // (400-310)/2) = (175, 45). At 400 by 500 it is 390 wide, leaving 5 on each side, at y =
    // (500-310)/2 = 95.
    const struct {
        QSize pane;
        QSize display;
        QPoint origin;
        bool scrolls;
    } cases[] = {
        {{400, 500}, {390, 310}, {5, 95}, false},
        {{900, 400}, {550, 310}, {175, 45}, false},
        {{285, 320}, {275, 310}, {5, 5}, false},
        // A card that fits scrolls not for the grey margin around it.
        {{400, 314}, {390, 310}, {5, 2}, false},
        // Never below the card's own size: the pane scrolls instead.
        {{200, 101}, {275, 310}, {5, 5}, true},
    };
    // processEvents lets the resize be laid out before the sizes are read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pane.width());
        view->resize(c.pane);
        QApplication::processEvents();
        EXPECT_EQ(display->size(), c.display);
        EXPECT_EQ(view->origin(), c.origin);
        EXPECT_EQ(view->horizontalScrollBar()->maximum() > 0, c.scrolls);
        EXPECT_EQ(view->verticalScrollBar()->maximum() > 0, c.scrolls);
    }
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    // Scrolled fully down, exactly kMargin of grey is left below the card.
    EXPECT_EQ(view->origin().y() + display->height(), view->viewport()->height() - CCardView::kMargin) << "the card's bottom scrolls into view";
}

TEST_F(CardViewTest, ANewDisplayReplacesTheOldOneAndNullLeavesTheGreyOnly)
{
    // A QPointer turns null when the first display is actually deleted.
    const QPointer<CShowCardDialog> first = showCard(*card);
    CCard& other = addPassword(*home, "Mail");
    showCard(other);
    destroyDroppedDisplays();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(view->card(), &other);
    // The second card has no notes, so the notes view is emptied rather than left with the first
    // card's.
    EXPECT_EQ(notes->toPlainText(), "");

    view->showDisplay(nullptr, nullptr);
    EXPECT_EQ(view->display(), nullptr);
    EXPECT_EQ(view->card(), nullptr);
}

TEST_F(CardViewTest, AClickOnTheCardEditsItAndTheDocumentStoresIt)
{
    showCard(*card);
    // The stale text is replaced from the card after the edit, which shows that the view is
    // refreshed.
    notes->setPlainText("stale");
    renameTo = "Savings login";
    clickDisplay();
    EXPECT_EQ(sheetsOpened, 1);
    EXPECT_EQ(card->getName(), "Savings login");
    EXPECT_EQ(notes->toPlainText(), "first notes");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_GE(frame.timerRestarts, 1);
    // Reopening the wallet shows that the rename reached the file, not just the tree.
    ASSERT_TRUE(reopen());
    EXPECT_NE(cardNamed(*child(root(), "Home"), "Savings login"), nullptr);
}

TEST_F(CardViewTest, ClicksOnTheGreyAndInTheNotesOpenTheEditorAndCancelChangesNothing)
{
    // With no card shown, a click in the notes opens nothing.
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    EXPECT_EQ(sheetsOpened, 0);

    showCard(*card);
    // The grey sheet around the card.
    QTest::mouseClick(view->widget(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    QTest::mouseClick(notes->viewport(), Qt::RightButton);
    // Of the three clicks after the card was shown, two opened an editor. Each was cancelled, so
    // the name is unchanged.
    EXPECT_EQ(sheetsOpened, 2);
    EXPECT_EQ(card->getName(), "Bank login");
}

TEST_F(CardViewTest, AFailedUpdateIsTold)
{
    // Storage is emptied and the card put into the tree only, so its update fails.
    doc->deleteContents();
    auto unstored = std::make_unique<CCardPassword>("Loose", "n", "sys", "me", "pw", "");
    CCard* loose = unstored.get();
    root().insertCard(std::move(unstored));
    showCard(*loose);
    renameTo = "Renamed";
    clickDisplay();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Can't update item in storage!"});
    EXPECT_EQ(ui.messageTypes, std::vector<MessageKind>{MessageButtons::Ok | MessageIcon::Warning});
    // The card stays shown after the failed update.
    EXPECT_EQ(view->card(), loose);
}

TEST_F(CardViewTest, TheDisplayGoesWithItsCardAndWithTheCategoryAboveIt)
{
    CCard& other = addPassword(*home, "Mail");
    const QPointer<CShowCardDialog> display = showCard(*card);
    // Deleting a different card leaves the display alone.
    ASSERT_TRUE(doc->deleteCard(&other));
    EXPECT_EQ(view->display(), display.data());

    ASSERT_TRUE(doc->deleteCard(card));
    EXPECT_EQ(view->display(), nullptr);
    EXPECT_EQ(view->card(), nullptr);
    EXPECT_EQ(notes->toPlainText(), "");
    destroyDroppedDisplays();
    EXPECT_TRUE(display.isNull());

    CCard& again = addPassword(*home, "Again");
    showCard(again);
    // Deleting the category drops the display of a card inside it.
    ASSERT_TRUE(doc->deleteCategory(home));
    EXPECT_EQ(view->display(), nullptr);

    // Another wallet loaded: nothing of the old tree stays.
    showCard(addPassword(root(), "Top"));
    // Reloading drops the display of a card from the old tree.
    ASSERT_TRUE(reopen());
    EXPECT_EQ(view->display(), nullptr);
    EXPECT_EQ(view->card(), nullptr);
}

// The card goes while its editor is open, deleted through the document as
// another window or the keyring would, alone or with its category: the
// display goes with it, the edit is offered as a new card (in the card's
// category, or the top one when that went too), and nothing reads the card
// or its display afterwards (the sanitizer build watches for freed memory).
TEST_F(CardViewTest, AnEditorWhoseCardIsDeletedMeanwhileOffersTheEditAsANewCard)
{
    // Both cases run in one wallet, in differently named categories, so the checks after reopening
    // see both results.
    for (const bool withCategory : {false, true}) {
        SCOPED_TRACE(withCategory ? "with its category" : "the card alone");
        CCategory& category = addCategory(root(), withCategory ? "Gone" : "Stays");
        CCard& edited = addPassword(category, "Bank login");
        const QPointer<CShowCardDialog> display = showCard(edited);
        whileEditing = [&] {
            // Deletes through the document while runSheet has the editor open, before the rename
            // is applied.
            ASSERT_TRUE(withCategory ? doc->deleteCategory(&category) : doc->deleteCard(&edited));
            EXPECT_EQ(view->card(), nullptr);
        };
        renameTo = "Savings login";
        ui.messages.clear();
        // Yes keeps the edit as a new card.
        ui.messageAnswers.push_back(MessageAnswer::Yes);
        clickDisplay();
        EXPECT_EQ(ui.messages, std::vector<std::string>{"The card \"Savings login\" was removed while its editor "
                                                        "was open.\nKeep what you entered as a new card?"});
        EXPECT_EQ(view->display(), nullptr);
        destroyDroppedDisplays();
        EXPECT_TRUE(display.isNull());
    }
    ASSERT_TRUE(reopen());
    // The case without the category put the new card into its still-existing category.
    EXPECT_NE(cardNamed(*child(root(), "Stays"), "Savings login"), nullptr);
    EXPECT_EQ(child(root(), "Gone"), nullptr);
    // When the category went too, the new card landed in the top category.
    EXPECT_NE(cardNamed(root(), "Savings login"), nullptr);
}

TEST_F(CardViewTest, LockingDropsACardOfAnEncryptedCategory)
{
    answerPassword("pw");
    ASSERT_TRUE(doc->setPassword());
    CCategory& vault = addCategory(root(), "Vault", true);
    addPassword(vault, "Secret");
    showCard(*card);
    doc->lock();
    // A card of a plain category stays shown across a lock.
    EXPECT_EQ(view->card(), card);

    answerPassword("pw");
    ASSERT_TRUE(doc->openEncryptedCategory(vault));
    showCard(*cardNamed(vault, "Secret"));
    doc->lock();
    // A shown card of an encrypted category is dropped when the wallet locks.
    EXPECT_EQ(view->display(), nullptr);
}

} // namespace
