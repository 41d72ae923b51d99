/*
 * Tests of the text search dialog and the search results dialog, built directly on the wallet that
 * the SearchTest fixture opens. The controls of the text search dialog are found by their object
 * names, "id" followed by a number. Its tests check their texts, the remembering of the search
 * text in rememberedSearchText() when OK is pressed, and how the Decrypt Categories box asks for
 * the wallet's password. Since that remembered text outlives each test, TextSearchTest clears it
 * both before and after a test. The results tests fill a SearchResult with three cards and check
 * the dialog's columns, selection, double-click and what happens when a hit is deleted.
 */
#include "SearchFixture.h"

#include "search/SearchResultsDlg.h"
#include "search/SearchResultsModel.h"
#include "search/TextSearch.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace {

// Every card made here with a kind other than 4 uses this one.
constexpr int kPasswordKind = 19;

// For example, id 1000 looks up the child named "id1000". findChild searches all descendants and
// returns null when there is none.
template <class Widget> Widget* control(QWidget& dialog, int id)
{
    return dialog.findChild<Widget*>(QStringLiteral("id%1").arg(id));
}

// Every label and button shows its whole text.
void expectNoClippedText(QWidget& dialog)
{
    // A button or label narrower than its size hint cannot show its whole text.
    for (const auto* button : dialog.findChildren<QAbstractButton*>())
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    for (const auto* label : dialog.findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
}

void savePicture(QWidget& dialog, const char* name)
{
    // A picture is saved only when KELDRA_SHOTS names a folder. The file goes into that folder
    // under the given name.
    if (const QByteArray folder = qgetenv("KELDRA_SHOTS"); !folder.isEmpty())
        dialog.grab().save(QString::fromLocal8Bit(folder) + '/' + name);
}

class TextSearchTest : public SearchTest {
protected:
    // Cleared on both sides, so a test neither sees nor leaves a remembered text.
    TextSearchTest() { rememberedSearchText() = {}; }
    ~TextSearchTest() override { rememberedSearchText() = {}; }
};

TEST_F(TextSearchTest, ControlsCarryTheirIdsAndTexts)
{
    openSearch();
    CTextSearch dialog(*doc);
    EXPECT_EQ(dialog.windowTitle(), "Search");
    const struct {
        int id;
        const char* text;
    } boxes[] = {{1165, "Search in Hidden Fields"}, {1148, "Case Sensitive"}, {1177, "Decrypt Categories"}};
    // Each of the three boxes must exist, carry its text and start unchecked.
    for (const auto& box : boxes) {
        auto* check = control<QCheckBox>(dialog, box.id);
        ASSERT_NE(check, nullptr) << box.id;
        EXPECT_EQ(check->text(), box.text);
        EXPECT_FALSE(check->isChecked());
    }
    ASSERT_NE(control<QLineEdit>(dialog, 1000), nullptr);
    EXPECT_TRUE(control<QLineEdit>(dialog, 1000)->text().isEmpty());
    EXPECT_EQ(control<QPushButton>(dialog, 1)->text(), "OK");
    EXPECT_EQ(control<QPushButton>(dialog, 2)->text(), "Cancel");
    ASSERT_NE(dialog.findChild<QLabel*>(), nullptr);
    EXPECT_EQ(dialog.findChild<QLabel*>()->text(), "Search For:");
    dialog.show();
    QApplication::processEvents();
    expectNoClippedText(dialog);
    savePicture(dialog, "search.png");
}

TEST_F(TextSearchTest, OkRemembersTheTextCutAt39CharactersForTheNextSearch)
{
    openSearch();
    // 39 'a' followed by 'b' makes 40 characters; the remembered text keeps the first 39.
    const QString forty = QString(39, 'a') + 'b';
    const struct {
        QString typed;
        QString remembered;
    } cases[] = {
        {"bank", "bank"},
        {forty, QString(39, 'a')},
        // A character outside the basic plane is never cut in half.
        {QString(38, 'a') + QString::fromUtf8("\xF0\x9F\x94\x91") + 'c', QString(38, 'a')},
        {"", ""},
    };
    // In the third case, the 38 'a' are followed by a character that, as the comment says, lies
    // outside the basic plane and so takes two UTF-16 units. Cutting at 39 would split those
    // units, so only the 38 'a' are kept. The empty text is remembered as empty.
    for (const auto& c : cases) {
        CTextSearch dialog(*doc);
        control<QLineEdit>(dialog, 1000)->setText(c.typed);
        control<QCheckBox>(dialog, 1148)->setChecked(true);
        // The request carries the whole typed text; only the remembered copy is cut.
        EXPECT_EQ(dialog.request().text, c.typed) << "the search itself takes the whole text";
        EXPECT_TRUE(dialog.request().caseSensitive);
        dialog.accept();
        EXPECT_TRUE(rememberedSearchText().remembered);
        EXPECT_EQ(rememberedSearchText().text, c.remembered);
        CTextSearch next(*doc);
        EXPECT_EQ(control<QLineEdit>(next, 1000)->text(), c.remembered);
        EXPECT_FALSE(control<QCheckBox>(next, 1148)->isChecked()) << "the boxes start cleared";
    }
    CTextSearch cancelled(*doc);
    control<QLineEdit>(cancelled, 1000)->setText("other");
    // Reject leaves the remembered text as it was, which after the last case is "", so "other" was
    // not stored.
    cancelled.reject();
    EXPECT_EQ(rememberedSearchText().text, "");
}

TEST_F(TextSearchTest, DecryptCategoriesAsksForThePasswordAndARefusalClearsIt)
{
    openSearch();
    // Setting the password uses one prompt, so ui.passwordModes already holds one entry before the
    // box is clicked.
    ui.passwordAnswers.push_back({true, "pw", "pw", ""});
    ASSERT_TRUE(doc->setPassword());
    doc->lock();
    CTextSearch dialog(*doc);
    auto* decrypt = control<QCheckBox>(dialog, 1177);

    // The refused prompt is the second. The box unchecks itself, so Decrypt Categories is never
    // left on without the password.
    ui.passwordAnswers.push_back({false, "", "", ""});
    decrypt->click();
    EXPECT_FALSE(decrypt->isChecked());
    EXPECT_EQ(ui.passwordModes.size(), 2u);

    ui.passwordAnswers.push_back({true, "pw", "", ""});
    decrypt->click();
    EXPECT_TRUE(decrypt->isChecked());
    EXPECT_TRUE(doc->isUnlocked());
    EXPECT_TRUE(dialog.request().decryptCategories);

    // The wallet stays unlocked, so unchecking and checking the box again opens no third prompt:
    // the count stays at 3.
    decrypt->click();
    EXPECT_FALSE(decrypt->isChecked());
    decrypt->click();
    EXPECT_TRUE(decrypt->isChecked());
    EXPECT_EQ(ui.passwordModes.size(), 3u) << "the held key is not asked for again";
}

class SearchResultsDlgTest : public SearchTest {
protected:
    // Three hits are added in the order Home router, then the cards of Travel. The rows are
    // expected with "Hotel contact" before "Hotel wifi...", although the wifi card was added
    // first.
    void fill()
    {
        openSearch();
        CCategory& travel = addCategory(doc->getRoot(), "Travel");
        addCard(doc->getRoot(), kPasswordKind, "Home router");
        addCard(travel, kPasswordKind, "Hotel wifi with a rather long name");
        // Kind 4 gives the third hit a different card kind from the other two.
        addCard(travel, 4, "Hotel contact");
        results.add(doc->getRoot().getCards()[0].get());
        for (const auto& card : travel.getCards())
            results.add(card.get());
    }
    SearchResult results;
};

TEST_F(SearchResultsDlgTest, RowsShowCardAndCategoryInTwoColumnsWithTheFirstSelected)
{
    fill();
    CSearchResultsDlg dialog(*doc, server, results);
    watchModel(*dialog.list().model());
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), "Search Results");
    const QTreeView& list = dialog.list();
    EXPECT_EQ(list.objectName(), "id1046");
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
    const QAbstractItemModel& model = *list.model();
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Card");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Category");
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"Home router", "Test"}, {"Hotel contact", "Travel"}, {"Hotel wifi with a rather long name", "Travel"}};
    ASSERT_EQ(model.rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(model.index(row, 0).data().toString(), rows[row].first);
        EXPECT_EQ(model.index(row, 1).data().toString(), rows[row].second);
        // Only the Card column carries an icon; the Category column has none.
        EXPECT_FALSE(model.index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull()) << "the card's icon";
        EXPECT_FALSE(model.index(row, 1).data(Qt::DecorationRole).isValid());
    }
    const int width = list.viewport()->width();
    // The columns split the viewport two to one, with 1 allowed for integer rounding; for example,
    // a viewport 600 wide gives 400 and 200.
    EXPECT_NEAR(list.columnWidth(0), width * 2 / 3, 1);
    EXPECT_NEAR(list.columnWidth(1), width / 3, 1);
    EXPECT_EQ(list.currentIndex().row(), 0);
    EXPECT_TRUE(list.selectionModel()->isRowSelected(0, {}));
    EXPECT_EQ(dialog.selectedIndex(), 0);
    EXPECT_EQ(list.iconSize(), QSize(16, 16));
    expectNoClippedText(dialog);
    savePicture(dialog, "results.png");
}

TEST_F(SearchResultsDlgTest, SelectingARowPicksItsHitAndADoubleClickConfirms)
{
    fill();
    CSearchResultsDlg dialog(*doc, server, results);
    dialog.show();
    QApplication::processEvents();
    // list() returns a const reference, while the test sends events to the view.
    auto* list = const_cast<QTreeView*>(&dialog.list());
    const QRect third = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(dialog.selectedIndex(), 2);
    // The keyboard moves the hit too: Up from row 2 selects row 1.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(dialog.selectedIndex(), 1);
    // Selecting a row alone does not close the dialog; result() is still Rejected.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    const QRect first = list->visualRect(list->model()->index(0, 1));
    // The click and the double-click fall on the Category column, which also selects and confirms
    // the whole row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedIndex(), 0);
}

} // namespace

// The keyring, or a merge of another copy, deletes a hit while the results
// are open: the dialog closes as with Cancel and draws no card that is gone.
TEST_F(SearchResultsDlgTest, AHitDeletedWhileTheResultsAreOpenClosesThemAsWithCancel)
{
    // Deletes the first hit, Home router, while the dialog is open.
    fill();
    CSearchResultsDlg dialog(*doc, server, results);
    dialog.show();
    QApplication::processEvents();
    ASSERT_TRUE(doc->deleteCard(doc->getRoot().getCards()[0].get()));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    // The model is emptied, so no row refers to the deleted card.
    EXPECT_EQ(dialog.list().model()->rowCount(), 0);
    // grab() paints the dialog, so drawing it after the deletion is exercised.
    dialog.grab();
}
