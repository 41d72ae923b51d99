/*
 * Tests how the card display behaves on screen: the switch for the hidden value, clicks that go to
 * the editor through an edit hook, rows that are left out, links, background pictures, the opening
 * sound and the layout of several card kinds. A shared helper gives each test a temporary folder
 * as the program folder and a sound player that records what it is asked to play. It builds
 * displays through the factory. Most checks paint the display onto an image and read back the
 * texts it reports as painted. Clicks are sent with QTest at points taken from the switch rect or
 * from painted pixels.
 */
#include "cards/CardCatalogue.h"
#include "cards/CardKinds.h"
#include "cards/show/CardDisplayFactory.h"
#include "cards/show/CardSound.h"
#include "cards/show/ShowCardDialog.h"
#include "platform/NativePath.h"
#include "support/TempDir.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UrlOpener.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class FakeSoundPlayer : public ICardSoundPlayer {
public:
    // Records each path passed to play, in order, so a test can count the plays and check the
    // path. stop does nothing.
    void play(const std::string& nativePath) override { played.push_back(nativePath); }
    void stop() override {}
    std::vector<std::string> played;
};

struct Fixture {
    FakeSoundPlayer sound;
    TempDir folder;
    // The temporary folder, converted from its native path, serves as the program folder. The
    // sound and picture tests below show relative paths on a card being found in it.
    CString programDir = fromNativePath(folder.path().string());

    std::unique_ptr<CShowCardDialog> display(CCard& card)
    {
        // The caller owns the returned display.
        return std::unique_ptr<CShowCardDialog>(createCardDisplay(card, sound, programDir, nullptr));
    }
};

// Paints the display as the window would and gives the painted texts.
QStringList paint(CShowCardDialog& display)
{
    // The image is left unfilled because only the painted texts are read.
    QImage image(display.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    display.paintCard(painter, display.rect().adjusted(0, 0, -5, -5));
    return display.paintedTexts();
}

std::unique_ptr<CCardPassword> hiddenPasswordCard()
{
    // Each call makes a new password card whose password, s3cret, starts concealed.
    auto card = std::make_unique<CCardPassword>(CString("Mail"), CString(""), CString("mail.example.org"), CString("ann"),
                                                CString("s3cret"), CString(""));
    card->setHiddenMode(CCard::kHideHidden);
    return card;
}

TEST(ShowCardDialogTest, TheSwitchTogglesTheHiddenValueAndANewDisplayHidesItAgain)
{
    Fixture f;
    const auto card = hiddenPasswordCard();
    const auto display = f.display(*card);
    ASSERT_TRUE(display);
    QStringList texts = paint(*display);
    EXPECT_TRUE(texts.contains("Show Password"));
    EXPECT_FALSE(texts.contains("s3cret"));

    // A click on the centre of the switch rect reveals the password and changes the caption to
    // Hide Password.
    QTest::mouseClick(display.get(), Qt::LeftButton, {}, display->hiddenSwitchRect().center());
    texts = paint(*display);
    EXPECT_TRUE(texts.contains("Hide Password"));
    EXPECT_TRUE(texts.contains("s3cret"));

    // A second display of the same card starts concealed again, so the click changed only the
    // display and not the card's hidden mode.
    const auto reopened = f.display(*card);
    texts = paint(*reopened);
    EXPECT_TRUE(texts.contains("Show Password"));
    EXPECT_FALSE(texts.contains("s3cret"));

    // Print mode paints the password and no switch caption, even on a display that conceals it.
    reopened->setPrintMode(true);
    texts = paint(*reopened);
    EXPECT_FALSE(texts.contains("Show Password"));
    EXPECT_TRUE(texts.contains("s3cret"));
}

TEST(ShowCardDialogTest, AClickOutsideTheSwitchEditsAndAConfirmedEditRepaintsFromTheCard)
{
    Fixture f;
    const auto card = hiddenPasswordCard();
    const auto display = f.display(*card);
    std::vector<CCard*> changed;
    // Records each card the display announces as changed.
    QObject::connect(display.get(), &CShowCardDialog::cardChanged, [&](CCard* c) { changed.push_back(c); });
    int edits = 0;
    bool confirm = false;
    // The hook changes the system name, sets the card to show its hidden value and returns
    // confirm. The display reads true as a confirmed edit.
    display->setEditHook([&](CCard& edited) {
        ++edits;
        auto& password = static_cast<CCardPassword&>(edited);
        password.setText(CCardPassword::field("system"), CString("intranet"));
        password.setHiddenMode(CCard::kShowHidden);
        return confirm;
    });
    paint(*display);

    // The click at 120,60 lands away from the switch and calls the hook. Since the edit is not
    // confirmed, no change is announced and the display still conceals the password, although the
    // hook set the card to show it.
    QTest::mouseClick(display.get(), Qt::LeftButton, {}, QPoint(120, 60));
    EXPECT_EQ(edits, 1);
    EXPECT_TRUE(changed.empty());
    EXPECT_FALSE(display->showsHidden());

    confirm = true;
    // Once confirmed, the display announces the same card once and takes up its new hidden mode.
    // It then paints the new system name along with the password.
    QTest::mouseClick(display.get(), Qt::LeftButton, {}, QPoint(120, 60));
    EXPECT_EQ(edits, 2);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], card.get());
    EXPECT_TRUE(display->showsHidden());
    const QStringList texts = paint(*display);
    EXPECT_TRUE(texts.contains("intranet"));
    EXPECT_TRUE(texts.contains("s3cret"));
}

TEST(ShowCardDialogTest, RowsWithAnEmptyValueOrAnEmptyCaptionAreLeftOut)
{
    struct Case {
        const char* accountType;
        const char* sortCode;
        bool numberRow;
        bool sortCodeRow;
    };
    // An empty account type removes the number row and its caption "Checking Account", even though
    // a number is set. An empty sort code removes only the sort code row.
    const Case cases[] = {
        {"", "20-00-00", false, true},
        {"Checking", "", true, false},
    };
    Fixture f;
    for (const Case& c : cases) {
        CCardBankAccount card(CString("Bank"), CString(""), CString(c.accountType), CString("12345678"), CString("First Bank"),
                              CString(""), CString(c.sortCode), CString(""), CString(""));
        const auto display = f.display(card);
        const QStringList texts = paint(*display);
        // The number row's caption is the account type followed by " Account", so "Checking"
        // paints "Checking Account".
        EXPECT_EQ(texts.contains("12345678"), c.numberRow) << c.accountType;
        EXPECT_EQ(texts.contains("Checking Account"), c.numberRow) << c.accountType;
        EXPECT_EQ(texts.contains("Sort Code : "), c.sortCodeRow) << c.sortCode;
        EXPECT_TRUE(texts.contains("First Bank"));
        // The PIN is empty in both cases, so no switch is drawn.
        EXPECT_FALSE(texts.contains("Show Pin")) << "no switch without a PIN";
    }
}

TEST(ShowCardDialogTest, LinksOpenTheirAddressThroughTheUrlOpenerAndNotTheEditor)
{
    Fixture f;
    CCardWebSite site(CString("Shop"), CString(""), CString("Corner Shop"), CString("ann"), CString(""), CString("www.example.org/shop"));
    auto contact = createCard(CardType::Contact);
    static_cast<CFieldCard&>(*contact).setText(CCardContact::field("email"), CString("ann@example.org"));
    struct Case {
        CCard* card;
        QUrl address;
    };
    // The web address reaches the opener with an http scheme added, and the email address as a
    // mailto address.
    const Case cases[] = {{&site, QUrl("http://www.example.org/shop")}, {contact.get(), QUrl("mailto:ann@example.org")}};
    for (const Case& c : cases) {
        const auto display = f.display(*c.card);
        int edits = 0;
        // Counts editor openings. The comma expression adds one and returns false.
        display->setEditHook([&](CCard&) { return ++edits, false; });
        std::vector<QUrl> opened;
        // Swaps the global URL opener for one that records the address and reports success. The
        // previous opener is put back straight after the click.
        const UrlOpener previous = setUrlOpener([&](const QUrl& url) { return opened.push_back(url), true; });
        QImage image(display->size(), QImage::Format_RGB32);
        {
            QPainter painter(&image);
            display->paintCard(painter, display->rect().adjusted(0, 0, -5, -5));
        }
        QPoint onLink;
        // Scans rows below 200 and columns below 240 for the first pure blue pixel, the link
        // colour, to find a point on the drawn address. The outer loop stops once a point is
        // found.
        for (int y = 0; y < 200 && onLink.isNull(); ++y)
            for (int x = 0; x < 240; ++x)
                if (image.pixelColor(x, y) == QColor(0, 0, 255)) {
                    onLink = QPoint(x, y);
                    break;
                }
        ASSERT_FALSE(onLink.isNull()) << "the address is drawn in the link colour";
        // The click must reach the opener exactly once with the expected address and must never
        // reach the edit hook.
        QTest::mouseClick(display.get(), Qt::LeftButton, {}, onLink);
        setUrlOpener(previous);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], c.address);
        EXPECT_EQ(edits, 0);
    }
}

TEST(ShowCardDialogTest, TiledPictureRepeatsAndAPictureLargerThanTheCardIsClipped)
{
    Fixture f;
    // A 100 by 70 green tile with a red top left pixel, so each copy's start can be located.
    QImage picture(100, 70, QImage::Format_RGB32);
    picture.fill(Qt::green);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    ASSERT_TRUE(picture.save(QString::fromStdString(f.folder.file("tile.png"))));
    QImage large(400, 400, QImage::Format_RGB32);
    large.fill(Qt::blue);
    ASSERT_TRUE(large.save(QString::fromStdString(f.folder.file("large.png"))));

    CCardLibraryCard card;
    card.setBorder(false);
    card.setShowIcon(false);
    card.setPicturePlacement(CCard::kTiledPicture);
    card.setPicturePath(CString("tile.png"));
    const auto display = f.display(card);
    // The card is painted at 10,10 on a larger white canvas, so any pixels outside it would show
    // overflow.
    const QRect cardRect(10, 10, 240, 305);
    QImage canvas(300, 360, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        display->paintCard(painter, cardRect);
    }
    // Copies start every 100 pixels across and 70 down from the card's corner. Offsets 100,0 and
    // 200,70 are tile corners, and so is 200,280, since 280 is four tiles of 70.
    for (const QPoint copy : {QPoint(0, 0), QPoint(100, 0), QPoint(200, 70), QPoint(200, 280)})
        EXPECT_EQ(canvas.pixel(cardRect.topLeft() + copy), qRgb(255, 0, 0)) << copy.x() << "," << copy.y();
    // The card's last pixel, at offset 239,304, falls inside a tile (39 and 24 pixels past a
    // corner), so it is green.
    EXPECT_EQ(canvas.pixel(cardRect.right(), cardRect.bottom()), QColor(Qt::green).rgb());
    EXPECT_EQ(canvas.pixel(cardRect.right() + 1, cardRect.bottom() + 1), QColor(Qt::white).rgb()) << "tiles stay inside the card";

    // The new path is given with the reload flag set. The 400 pixel picture then covers the card
    // up to its last pixel and nothing beyond its right or bottom edge.
    card.setPicturePath(CString("large.png"));
    card.setPictureReload(true);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        display->paintCard(painter, cardRect);
    }
    EXPECT_EQ(canvas.pixel(cardRect.bottomRight()), QColor(Qt::blue).rgb());
    EXPECT_EQ(canvas.pixel(cardRect.right() + 1, cardRect.top()), QColor(Qt::white).rgb());
    EXPECT_EQ(canvas.pixel(cardRect.left(), cardRect.bottom() + 1), QColor(Qt::white).rgb());
}

TEST(ShowCardDialogTest, TheSoundPlaysOnTheFirstPaintingOnly)
{
    Fixture f;
    QFile sound(QString::fromStdString(f.folder.file("ring.wav")));
    // The sound file only has to exist, so it is created empty. The fake player never reads it.
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.close();
    CCardLibraryCard card;
    card.setSoundPath(CString("ring.wav"));
    card.setPlayOnOpen(true);
    const auto display = f.display(card);
    // Two paintings of one display give a single play, with the path resolved to the file in the
    // program folder.
    paint(*display);
    paint(*display);
    ASSERT_EQ(f.sound.played.size(), 1u);
    EXPECT_EQ(f.sound.played[0], f.folder.file("ring.wav"));

    // With playing on open turned off, a new display plays nothing.
    card.setPlayOnOpen(false);
    paint(*f.display(card));
    EXPECT_EQ(f.sound.played.size(), 1u);
}

TEST(ShowCardDialogTest, TheContactNameLineNeedsAName)
{
    struct Case {
        const char* title;
        const char* firstName;
        const char* lastName;
        const char* nameLine; // null: no name line
    };
    // Title, first name and last name are joined with single spaces, skipping empty parts. A title
    // with no name draws no name line, which leaves the company as the only text.
    const Case cases[] = {
        {"Dr", "Anna", "Lindqvist", "Dr Anna Lindqvist"},
        {"", "", "Lindqvist", "Lindqvist"},
        {"Dr", "Anna", "", "Dr Anna"},
        {"Dr", "", "", nullptr},
        {"", "", "", nullptr},
    };
    Fixture f;
    for (const Case& c : cases) {
        auto card = createCard(CardType::Contact);
        auto& contact = static_cast<CFieldCard&>(*card);
        contact.setText(CCardContact::field("title"), CString(c.title));
        contact.setText(CCardContact::field("firstName"), CString(c.firstName));
        contact.setText(CCardContact::field("lastName"), CString(c.lastName));
        contact.setText(CCardContact::field("company"), CString("Harbour Hospital"));
        const QStringList texts = paint(*f.display(*card));
        ASSERT_FALSE(texts.isEmpty()) << c.title << "|" << c.firstName << "|" << c.lastName;
        if (c.nameLine)
            EXPECT_EQ(texts.first(), c.nameLine);
        else
            EXPECT_EQ(texts, QStringList{"Harbour Hospital"}) << "a title alone draws nothing: " << c.title;
        // None of the painted texts may be blank once trimmed.
        for (const QString& text : texts)
            EXPECT_FALSE(text.trimmed().isEmpty()) << "no blank line is drawn";
    }
}

TEST(ShowCardDialogTest, AnEmptyHiddenValueHasNoSwitchAndAClickThereEdits)
{
    struct Case {
        int typeId;
        int hiddenField;
        const char* showCaption;
    };
    // Each case pairs a card type number for createCard with the field that holds its hidden value
    // and the caption of its switch. For the combination lock the caption is just Show.
    const Case cases[] = {
        {0, CCardBankAccount::field("pin"), "Show Pin"},     {2, CCardCalling::field("pin"), "Show Pin"},
        {5, CCardCombinationLock::field("combination"), "Show"}, {7, CCardCreditCard::field("pin"), "Show Pin"},
        {19, CCardPassword::field("password"), "Show Password"}, {26, CCardWebSite::field("password"), "Show Password"},
    };
    Fixture f;
    for (const Case& c : cases) {
        auto card = createCard(c.typeId);
        card->setHiddenMode(CCard::kHideHidden);
        const auto display = f.display(*card);
        int edits = 0;
        display->setEditHook([&](CCard&) { return ++edits, false; });
        QStringList texts = paint(*display);
        // A new card leaves that field empty, so no switch is drawn and its rect is empty.
        EXPECT_FALSE(texts.contains(c.showCaption)) << c.typeId;
        EXPECT_TRUE(display->hiddenSwitchRect().isEmpty()) << c.typeId;

        // Once the field has a value the switch appears, and its centre is kept for the click
        // below.
        static_cast<CFieldCard&>(*card).setText(c.hiddenField, CString("1234"));
        texts = paint(*display);
        EXPECT_TRUE(texts.contains(c.showCaption)) << c.typeId;
        const QPoint onSwitch = display->hiddenSwitchRect().center();
        ASSERT_FALSE(display->hiddenSwitchRect().isEmpty()) << c.typeId;

        // Where the switch was, a card without the value opens the editor instead.
        static_cast<CFieldCard&>(*card).setText(c.hiddenField, CString(""));
        // Painting again, after the value is cleared, lays the display out without the switch
        // before the click.
        paint(*display);
        QTest::mouseClick(display.get(), Qt::LeftButton, {}, onSwitch);
        EXPECT_EQ(edits, 1) << c.typeId;
        // The click opened the editor instead and revealed nothing.
        EXPECT_FALSE(display->showsHidden()) << c.typeId;
    }
}

TEST(ShowCardDialogTest, TheFreeFormDisplayCarriesTheFontFlagInHiddenButtons)
{
    Fixture f;
    // The third argument sets the small font flag, which shows up as the checked Small button.
    CCardFreeForm card(CString("Note"), CString("Buy milk"), true);
    const auto display = f.display(card);
    // Both radio buttons are found by object name and stay invisible on the shown display. They
    // only carry the flag.
    auto* small = display->findChild<QRadioButton*>("id1158");
    auto* large = display->findChild<QRadioButton*>("id1159");
    ASSERT_TRUE(small && large);
    EXPECT_EQ(small->text(), "Small");
    EXPECT_EQ(large->text(), "Large");
    display->show();
    EXPECT_FALSE(small->isVisible());
    EXPECT_FALSE(large->isVisible());
    EXPECT_TRUE(small->isChecked());
    EXPECT_FALSE(large->isChecked());
    // A free-form card paints no texts, and its text is in the notes box.
    EXPECT_TRUE(paint(*display).isEmpty()) << "nothing is painted on a free-form card";
    auto* notes = display->findChild<QPlainTextEdit*>("id1027");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->toPlainText(), "Buy milk");

    // The hook clears the small font flag, changes the notes and confirms. The display then checks
    // Large and refreshes the notes box.
    display->setEditHook([](CCard& edited) {
        CFieldCard& freeForm = fieldCard(edited);
        freeForm.setName("Note");
        freeForm.getNotes() = "Buy bread";
        freeForm.setNumber(CCardFreeForm::field("smallFont"), 0);
        return true;
    });
    // A click 10 pixels below the notes box is still on the display but outside the box, so it
    // opens the editor.
    const QPoint belowTheText(display->width() / 2, notes->geometry().bottom() + 10);
    ASSERT_TRUE(display->rect().contains(belowTheText));
    QTest::mouseClick(display.get(), Qt::LeftButton, {}, belowTheText);
    EXPECT_TRUE(large->isChecked());
    EXPECT_FALSE(small->isChecked());
    EXPECT_EQ(notes->toPlainText(), "Buy bread");
}

TEST(ShowCardDialogTest, SideBySideFieldsKeepTheirColumnWhenTheOtherIsEmpty)
{
    Fixture f;
    // The state and the ZIP are drawn at the same places whether the city is there or not.
    const auto render = [&](const char* city) {
        auto card = createCard(CardType::Contact);
        auto& contact = static_cast<CFieldCard&>(*card);
        contact.setText(CCardContact::field("city"), CString(city));
        contact.setText(CCardContact::field("state"), CString("Avon"));
        contact.setText(CCardContact::field("zip"), CString("BS1 4DJ"));
        card->setBorder(false);
        const auto display = f.display(*card);
        QImage image(display->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        display->paintCard(painter, display->rect().adjusted(0, 0, -5, -5));
        return image;
    };
    const QImage withCity = render("Bristol");
    const QImage withoutCity = render("");
    // The middle of the painted area, which is 5 pixels narrower than the image.
    const int middle = (withCity.width() - 5) / 2;
    int differing = 0;
    // Counts the pixels that differ, to prove the city changed the picture at all.
    for (int y = 0; y < withCity.height(); ++y)
        for (int x = 0; x < withCity.width(); ++x)
            differing += withCity.pixel(x, y) != withoutCity.pixel(x, y);
    ASSERT_GT(differing, 0) << "the city is drawn";
    // Everything from the middle rightwards must be identical, so the state and ZIP keep their
    // column when the city is empty.
    EXPECT_EQ(withCity.copy(middle, 0, withCity.width() - middle, withCity.height()),
              withoutCity.copy(middle, 0, withCity.width() - middle, withCity.height()))
        << "the right column does not change";
}

} // namespace
