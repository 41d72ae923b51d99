/*
 * Exercises the credit card's display. Each test builds a card and gets its display from the
 * factory, passing a player that makes no sound. It paints the display onto a white image, then
 * checks the list of texts the display reports as painted or the pixels it drew. The painted texts
 * show the order of the rows and the PIN switch. A click on the switch rect reveals the PIN, and
 * print mode drops the switch and the maker picture while keeping the PIN. Maker pictures are
 * compared pixel by pixel against Qt resources placed at fixed points near the top of the card.
 */
#include "cards/CardCreditCard.h"
#include "cards/show/CardDisplayFactory.h"
#include "cards/show/CardSound.h"
#include "cards/show/ShowCardDialog.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SilentPlayer : public ICardSoundPlayer {
public:
    void play(const std::string&) override {}
    void stop() override {}
};

struct Fixture {
    SilentPlayer sound;

    std::unique_ptr<CShowCardDialog> display(CCard& card)
    {
        // The caller owns the returned display. It gets a fixed program folder and no parent
        // widget.
        return std::unique_ptr<CShowCardDialog>(createCardDisplay(card, sound, CString("C:\\Keldra"), nullptr));
    }
};

CCardCreditCard filledCard(const char* cardType)
{
    CCardCreditCard card(CString("Travel card"), CString(""), CString("4000 1234 5678 9010"), CString("Northern Bank"), CString(cardType),
                         CString("09/28"), CString("ANNA LINDQVIST"), CString("+44 20 7946 0999"), CString("4321"));
    // The border is turned off before the card is painted on white, so the blank-area checks look
    // only at what the card's content draws.
    card.setBorder(false);
    return card;
}

// Paints the card on a white canvas as the window would.
QImage paint(CShowCardDialog& display)
{
    QImage image(display.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The card is painted into the widget's rect less 5 pixels on the right and bottom.
    display.paintCard(painter, display.rect().adjusted(0, 0, -5, -5));
    return image;
}

// Whether every pixel of the area where the maker pictures go is the card's white.
bool pictureAreaIsBlank(const QImage& image)
{
    // The area checked runs from x 100 to 249 and y 5 to 65. The maker pictures tested below start
    // between x 105 and 140 and y 8 and 15, inside this area.
    for (int y = 5; y < 66; ++y)
        for (int x = 100; x < 250; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

TEST(CreditCardShowTest, PaintsTheFieldsInOrderWithThePinBehindItsSwitch)
{
    Fixture f;
    CCardCreditCard card = filledCard("VISA");
    // The PIN starts concealed, so the texts end with the Show Pin caption and 4321 is absent.
    card.setHiddenMode(CCard::kHideHidden);
    const auto display = f.display(card);
    ASSERT_TRUE(display);
    paint(*display);
    EXPECT_EQ(display->paintedTexts(), QStringList({"Northern Bank", "4000 1234 5678 9010", "Expires : ", "09/28", "ANNA LINDQVIST",
                                                    "Call this number if card is lost:", "+44 20 7946 0999", "Show Pin"}));

    // Clicking the centre of the switch rect reveals the PIN. The caption becomes Hide Pin and the
    // PIN is painted after it, giving nine texts.
    QTest::mouseClick(display.get(), Qt::LeftButton, {}, display->hiddenSwitchRect().center());
    paint(*display);
    const QStringList shown = display->paintedTexts();
    ASSERT_EQ(shown.size(), 9);
    EXPECT_EQ(shown[7], "Hide Pin");
    EXPECT_EQ(shown[8], "4321");

    // In print mode neither switch caption is painted, but the PIN is.
    display->setPrintMode(true);
    paint(*display);
    EXPECT_FALSE(display->paintedTexts().contains("Hide Pin"));
    EXPECT_FALSE(display->paintedTexts().contains("Show Pin"));
    EXPECT_TRUE(display->paintedTexts().contains("4321")) << "printing always shows the PIN";
}

TEST(CreditCardShowTest, AnEmptyCardPaintsNoRowsAndNoSwitch)
{
    Fixture f;
    // A default card has no values to paint, so the test expects no texts, an empty switch rect
    // and a blank picture area.
    CCardCreditCard card;
    card.setBorder(false);
    const auto display = f.display(card);
    const QImage image = paint(*display);
    EXPECT_TRUE(display->paintedTexts().isEmpty()) << display->paintedTexts().join('|').toStdString();
    EXPECT_TRUE(display->hiddenSwitchRect().isEmpty());
    EXPECT_TRUE(pictureAreaIsBlank(image));
}

TEST(CreditCardShowTest, EachMakerHasItsPictureAtItsPlace)
{
    struct Case {
        const char* cardType;
        const char* resource;
        QPoint place;
    };
    // Each maker name maps to a resource and to the top left point where the card must draw it.
    const Case cases[] = {
        {"American Express", ":/cards/american-express.png", {130, 10}},
        {"Dinner's Club", ":/cards/dinners-club.png", {132, 15}},
        {"Discover", ":/cards/discover.png", {105, 8}},
        {"MasterCard", ":/cards/mastercard.png", {120, 8}},
        {"Switch", ":/cards/switch.png", {140, 12}},
        {"VISA", ":/cards/visa.png", {120, 8}},
    };
    Fixture f;
    CCardCreditCard card;
    card.setBorder(false);
    const auto display = f.display(card);
    for (const Case& c : cases) {
        // One display follows the type as it changes, as after an edit.
        card.setText(CCardCreditCard::field("cardType"), CString(c.cardType));
        // The expected pixels are the resource drawn onto white, so any transparent parts compare
        // as the white card would show them.
        const QImage picture(c.resource);
        ASSERT_FALSE(picture.isNull()) << c.resource;
        QImage expected(picture.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter(&expected).drawImage(0, 0, picture);
        const QImage image = paint(*display);
        EXPECT_EQ(image.copy(QRect(c.place, picture.size())), expected) << c.cardType;
        // Also demands ink 3 pixels down the picture's middle column, so an all-white area cannot
        // pass the comparison above.
        EXPECT_NE(image.pixel(c.place + QPoint(picture.width() / 2, 3)), qRgb(255, 255, 255)) << c.cardType;

        // Print mode is switched off again so the next case checks the on-screen picture.
        display->setPrintMode(true);
        EXPECT_TRUE(pictureAreaIsBlank(paint(*display))) << c.cardType << ": printing leaves the picture out";
        display->setPrintMode(false);
    }
}

TEST(CreditCardShowTest, ATypeNotListedExactlyHasNoPicture)
{
    Fixture f;
    // Matching is exact: an empty type, a lower-case name, another spelling and a trailing space
    // each get no picture. Each string gets a fresh card and display.
    for (const char* cardType : {"", "visa", "Diners Club", "VISA "}) {
        CCardCreditCard card;
        card.setBorder(false);
        card.setText(CCardCreditCard::field("cardType"), CString(cardType));
        EXPECT_TRUE(pictureAreaIsBlank(paint(*f.display(card)))) << "'" << cardType << "'";
    }
}

} // namespace
