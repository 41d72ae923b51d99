/*
 * Drives the card editor sheet and its media page through their widgets, and checks how creating
 * or editing a card ends, how the properties page follows the kind, and how picture and sound
 * links behave. A sheet built from a type id alone creates a new card. A sheet built over an
 * existing card edits a copy, and takeCard() hands that copy over after OK. Controls are found by
 * id through the fixture's control() lookup, where id 1 is OK and id 2 is Cancel. ScriptedChoosers
 * answers colour and file requests from queues the test fills beforehand, and records each file
 * filter it is asked for.
 */
#include "EditorFixture.h"

#include "cards/CardKinds.h"
#include "cards/CardType.h"
#include "cards/edit/CardKindPage.h"
#include "cards/edit/CardMedia.h"
#include "cards/edit/CardProperties.h"
#include "cards/edit/CardSheet.h"
#include "cards/edit/KindPageTable.h"
#include "cards/edit/MediaPath.h"
#include "zenthoLib/Ui/DialogFixer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Program directory given to every sheet and media page; a chosen file below it is stored relative
// to it.
const QString kProgramDir = QStringLiteral("/opt/keldra");

// ui collects each message the sheet shows, and choosers serves queued colours and files to the
// clicks that ask for them.
class CardSheetTest : public ::testing::Test {
protected:
    // A real mouse click on control id 1, the OK button, so the button's own signal path runs.
    void clickOk(CCardSheet& sheet) { QTest::mouseClick(control<QPushButton>(sheet, 1), Qt::LeftButton); }

    ScriptedUserInterface ui;
    ScriptedChoosers choosers;
};

} // namespace

TEST_F(CardSheetTest, ABlankNameIsRefusedAndTheSheetStaysOpen)
{
    // Type id 0 with no card opens the sheet in create mode, hence the create title.
    CCardSheet sheet(0, ui, choosers, kProgramDir);
    EXPECT_EQ(sheet.windowTitle(), "Create New Card");
    sheet.show();
    // Another tab is put in front first, so the test can show that a refused name brings the kind
    // page back.
    sheet.tabs().setCurrentIndex(2);
    control<QLineEdit>(sheet, kNameControlId)->setText("   ");
    clickOk(sheet);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Card name can not be empty string"});
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.tabs().currentWidget(), &sheet.kindPage());
    // The kind page records the failed confirmation, and no card exists to take yet.
    EXPECT_FALSE(sheet.kindPage().lastConfirmationSucceeded());
    EXPECT_EQ(sheet.takeCard(), nullptr);

    // Blanks around a name pass the check; the card keeps the text as typed.
    control<QLineEdit>(sheet, kNameControlId)->setText(" Savings ");
    // The same open sheet is confirmed again and accepted, so a refusal leaves the sheet usable.
    clickOk(sheet);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    std::unique_ptr<CCard> made = sheet.takeCard();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getName(), " Savings ");
    // The hidden choice was never touched, yet the new card comes out with kHideHidden.
    EXPECT_EQ(made->getHiddenMode(), CCard::kHideHidden);
}

// The sheet changes a copy, which OK hands over: the card itself stays as it
// is while the sheet is open (a lock may seal it away meanwhile).
TEST_F(CardSheetTest, EditingChangesACopyThatOkHandsOverAndCancelLeavesNothing)
{
    std::unique_ptr<CFieldCard> card = filledCard(19);
    card->setName("Mail");
    {
        // This first sheet is cancelled within its own scope, so the second sheet later starts
        // from the untouched card.
        CCardSheet sheet(*card, ui, choosers, kProgramDir);
        EXPECT_EQ(sheet.windowTitle(), "Edit Mail");
        control<QLineEdit>(sheet, kFieldControlBase + CCardPassword::field("username"))->setText("ines");
        sheet.reject();
        EXPECT_EQ(sheet.takeCard(), nullptr);
    }
    CCardSheet sheet(*card, ui, choosers, kProgramDir);
    control<QLineEdit>(sheet, kFieldControlBase + CCardPassword::field("username"))->setText("ines");
    // The colour button's click pops this queued colour; with an empty queue the chooser returns
    // no colour.
    choosers.colors = {QColor(0x10, 0x20, 0x30)};
    QTest::mouseClick(control<QPushButton>(sheet.properties(), CCardProperties::kCardColorId), Qt::LeftButton);
    control<QRadioButton>(sheet.properties(), CCardProperties::kShowId)->setChecked(true);
    clickOk(sheet);
    // The original keeps filledCard's value '1' for the username and its white colour, because
    // every edit went to the copy.
    EXPECT_EQ(card->text(CCardPassword::field("username")), "1");
    EXPECT_EQ(card->getCardColor(), CCard::kWhite);
    const std::unique_ptr<CCard> edited = sheet.takeCard();
    ASSERT_NE(edited, nullptr);
    EXPECT_NE(edited.get(), card.get());
    const auto& password = dynamic_cast<const CCardPassword&>(*edited);
    EXPECT_EQ(password.text(CCardPassword::field("username")), "ines");
    EXPECT_EQ(password.text(CCardPassword::field("password")), "2");
    // Red lands in the low byte: red 0x10, green 0x20 and blue 0x30 give 0x302010.
    EXPECT_EQ(edited->getCardColor(), 0x302010u);
    EXPECT_EQ(edited->getHiddenMode(), CCard::kShowHidden);
    // takeCard moves the copy out, so a second call finds nothing.
    EXPECT_EQ(sheet.takeCard(), nullptr) << "handed over once";
}

TEST_F(CardSheetTest, PropertiesFollowTheKind)
{
    // One row per case: whether the sheet is built over an existing card, and which property
    // controls must then be enabled.
    struct Case {
        int typeId;
        bool existing;
        bool hiddensEnabled;
        bool showIconEnabled;
    };
    const Case cases[] = {
        {1, true, false, true},  // a birthday card hides nothing
        {22, false, false, true},
        {7, true, true, false},  // an existing credit card keeps its show-icon state
        {7, false, true, true},
        {26, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeId);
        std::unique_ptr<CFieldCard> card = filledCard(c.typeId);
        const auto sheet = c.existing ? std::make_unique<CCardSheet>(*card, ui, choosers, kProgramDir)
                                      : std::make_unique<CCardSheet>(c.typeId, ui, choosers, kProgramDir);
        const CCardProperties& page = sheet->properties();
        for (int id : {CCardProperties::kShowId, CCardProperties::kHideId, CCardProperties::kHiddensId})
            EXPECT_EQ(control<QWidget>(page, id)->isEnabled(), c.hiddensEnabled) << id;
        EXPECT_EQ(control<QCheckBox>(page, CCardProperties::kShowIconId)->isEnabled(), c.showIconEnabled);
        // Only a new card has fixed defaults: border and show icon are checked, and Hide is
        // checked only where hidden fields exist.
        if (!c.existing) {
            EXPECT_TRUE(control<QCheckBox>(page, CCardProperties::kBorderId)->isChecked());
            EXPECT_TRUE(control<QCheckBox>(page, CCardProperties::kShowIconId)->isChecked());
            EXPECT_EQ(control<QRadioButton>(page, CCardProperties::kHideId)->isChecked(), c.hiddensEnabled);
        }
    }
    // A kind without hidden fields keeps its mode.
    std::unique_ptr<CFieldCard> birthday = filledCard(1);
    // OK without any change must not force a hiding mode onto a kind whose hidden controls are
    // disabled.
    CCardSheet sheet(*birthday, ui, choosers, kProgramDir);
    clickOk(sheet);
    EXPECT_EQ(sheet.takeCard()->getHiddenMode(), CCard::kNothingHidden);
}

// A card that says nothing of its hidden fields hides them on its display:
// the editor shows Hide, and OK without a change of it keeps the card's mode.
TEST_F(CardSheetTest, AnUntouchedHiddenChoiceKeepsTheCardsMode)
{
    // Only kShowHidden leaves Hide unchecked, yet every mode comes back unchanged after OK.
    for (const int mode : {CCard::kNothingHidden, CCard::kShowHidden, CCard::kHideHidden}) {
        SCOPED_TRACE(mode);
        std::unique_ptr<CFieldCard> card = filledCard(19);
        card->setHiddenMode(mode);
        CCardSheet sheet(*card, ui, choosers, kProgramDir);
        EXPECT_EQ(control<QRadioButton>(sheet.properties(), CCardProperties::kHideId)->isChecked(),
                  mode != CCard::kShowHidden);
        clickOk(sheet);
        EXPECT_EQ(sheet.takeCard()->getHiddenMode(), mode);
    }
}

TEST_F(CardSheetTest, EveryPageTakesTheDialogFontAndFitsTheSheet)
{
    for (const int typeId : {0, 6, 15}) {
        SCOPED_TRACE(typeId);
        std::unique_ptr<CFieldCard> card = filledCard(typeId);
        CCardSheet sheet(*card, ui, choosers, kProgramDir);
        sheet.show();
        // One control from each part of the sheet: the name, the border check box, the picture
        // link, and OK.
        const QWidget* controls[] = {control<QLineEdit>(sheet, kNameControlId), control<QCheckBox>(sheet, CCardProperties::kBorderId),
                                     control<QPushButton>(sheet, CCardMedia::kPictureLinkId), control<QPushButton>(sheet, 1)};
        for (const QWidget* c : controls) {
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->font(), gDialogFixer.font()) << c->objectName().toStdString();
        }
        EXPECT_TRUE(control<QPushButton>(sheet, 1)->isVisible());
        // The pages are made for that font: at the size the sheet opens with, none scrolls.
        for (CCardDialog* page : {static_cast<CCardDialog*>(&sheet.kindPage()), static_cast<CCardDialog*>(&sheet.media())}) {
            sheet.tabs().setCurrentWidget(page);
            QApplication::processEvents();
            EXPECT_FALSE(page->scroller().vScrolling()) << sheet.tabs().currentIndex();
            EXPECT_FALSE(page->scroller().hScrolling()) << sheet.tabs().currentIndex();
        }
    }
}

TEST_F(CardSheetTest, PicturePlacementIsTheChosenButtonTileTenNoneZero)
{
    std::unique_ptr<CFieldCard> card = filledCard(4);
    choosers.files = {"/opt/keldra/media/pictures/coat.jpg"};
    CCardMedia media(card.get(), choosers, kProgramDir);
    auto* link = control<QPushButton>(media, CCardMedia::kPictureLinkId);
    auto* tile = control<QRadioButton>(media, CCardMedia::kPlacementIds[9]);
    // The placement buttons stay disabled until a picture is linked.
    EXPECT_FALSE(tile->isEnabled());
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(link->text(), "Change");
    // The link asked for graphic files with a filter made of description and pattern pairs
    // separated by bars.
    EXPECT_EQ(choosers.filters.back(), "Graphic files|*.bmp;*.jpg;*.gif|All files(*.*)|*.*||");
    // Linking a picture chooses no placement, which reads as 0.
    EXPECT_EQ(media.placement(), 0);
    tile->setChecked(true);
    media.applyTo(*card);
    // The tile button, index 9 of kPlacementIds, gives placement 10; the path is stored relative
    // with backslashes and marked for reload.
    EXPECT_EQ(card->getPicturePlacement(), 10);
    EXPECT_EQ(card->getPicturePath(), std::optional<CString>("media\\pictures\\coat.jpg"));
    EXPECT_TRUE(card->getPictureReload());
    // The button with id 1103 reads back as placement 2.
    control<QRadioButton>(media, 1103)->setChecked(true);
    EXPECT_EQ(media.placement(), 2);
}

TEST_F(CardSheetTest, UnlinkingTheSoundDisablesItsButtons)
{
    std::unique_ptr<CFieldCard> card = filledCard(24);
    card->setSoundPath(CString("media\\ring.wav"));
    CCardMedia media(card.get(), choosers, kProgramDir);
    const int soundControls[] = {CCardMedia::kPlayId, CCardMedia::kSoundUnlinkId, CCardMedia::kPlayOnOpenId};
    for (int id : soundControls)
        EXPECT_TRUE(control<QWidget>(media, id)->isEnabled()) << id;
    // Unlinking disables Play, Stop, Unlink and play-on-open, turns the link button back to Link,
    // and applyTo then clears the sound path.
    QTest::mouseClick(control<QPushButton>(media, CCardMedia::kSoundUnlinkId), Qt::LeftButton);
    for (int id : {CCardMedia::kPlayId, CCardMedia::kStopId, CCardMedia::kSoundUnlinkId, CCardMedia::kPlayOnOpenId})
        EXPECT_FALSE(control<QWidget>(media, id)->isEnabled()) << id;
    EXPECT_EQ(control<QPushButton>(media, CCardMedia::kSoundLinkId)->text(), "Link");
    media.applyTo(*card);
    EXPECT_FALSE(card->getSoundPath().has_value());
}

TEST_F(CardSheetTest, PlayingASoundThatCannotPlayGivesTheButtonsBack)
{
    std::unique_ptr<CFieldCard> card = filledCard(24);
    card->setSoundPath(CString("media\\gone.wav"));
    CCardMedia media(card.get(), choosers, kProgramDir);
    // Playing a sound that cannot play must leave the page out of its playing state: Play and
    // Unlink come back and Stop stays off.
    QTest::mouseClick(control<QPushButton>(media, CCardMedia::kPlayId), Qt::LeftButton);
    EXPECT_TRUE(control<QWidget>(media, CCardMedia::kPlayId)->isEnabled());
    EXPECT_TRUE(control<QWidget>(media, CCardMedia::kSoundUnlinkId)->isEnabled());
    EXPECT_FALSE(control<QWidget>(media, CCardMedia::kStopId)->isEnabled());
}

// A path below the directory stays relative whether or not the directory ends in a slash. Whole
// path parts must match, so keldra2 is not below keldra and that path stays absolute, with only
// its separators turned into backslashes.
TEST(MediaPath, FilesBelowTheProgramDirectoryAreKeptRelative)
{
    EXPECT_EQ(cardMediaPath("/opt/keldra/media/a.wav", "/opt/keldra"), "media\\a.wav");
    EXPECT_EQ(cardMediaPath("/opt/keldra/a.bmp", "/opt/keldra/"), "a.bmp");
    EXPECT_EQ(cardMediaPath("/opt/keldra2/a.bmp", "/opt/keldra"), "\\opt\\keldra2\\a.bmp");
}

// The sheet opens with the keyboard in the card's name; Tab runs through
// every field of the kind's page (the notes too) before it reaches OK.
TEST_F(CardSheetTest, TheKeyboardStartsInTheNameAndTabRunsThroughTheFieldsBeforeTheButtons)
{
    CCardSheet sheet(typeIdOf(CardType::Password), ui, choosers, kProgramDir);
    sheet.show();
    sheet.activateWindow();
    // Focus can only be read once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(sheet, kNameControlId));
    std::vector<QWidget*> visited;
    // Tab is pressed until OK has focus; the 40-step bound ends the loop if the focus order never
    // reaches OK.
    for (int step = 0; step < 40 && QApplication::focusWidget() != control<QWidget>(sheet, 1); ++step) {
        visited.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), control<QWidget>(sheet, 1)) << "Tab reaches OK";
    // Every visible line edit on the kind page, and the notes box found by its control name, must
    // have had focus on the way.
    for (const QWidget* field : sheet.kindPage().findChildren<QWidget*>()) {
        const bool isField = qobject_cast<const QLineEdit*>(field) || field->objectName() == controlName(kNotesControlId);
        if (isField && field->isVisible()) {
            EXPECT_NE(std::find(visited.begin(), visited.end(), field), visited.end())
                << field->objectName().toStdString();
        }
    }
    EXPECT_EQ(std::find(visited.begin(), visited.end(), control<QWidget>(sheet, 2)), visited.end())
        << "Cancel comes after OK";
    // Return in a field is the sheet's OK, with what was typed.
    QTest::keyClicks(control<QWidget>(sheet, kNameControlId), QStringLiteral(" VPN"));
    QTest::keyClick(control<QWidget>(sheet, kNameControlId), Qt::Key_Return);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}
