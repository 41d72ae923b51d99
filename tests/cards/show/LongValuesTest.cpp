// Values of any length on the card display: shown whole at the card's own
// size (wrapped onto further lines, the card growing to hold them), never
// under the icon, and the same size whether the hidden value shows or not.
#include "cards/CardKinds.h"
#include "cards/show/CardDisplayFactory.h"
#include "cards/show/CardSound.h"
#include "cards/show/ShowCardDialog.h"

#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QuietPlayer : public ICardSoundPlayer {
public:
    void play(const std::string&) override {}
    void stop() override {}
};

const char* const kPassword40 = "Tr0ub4dor&3-correct-horse-battery-staple";
const char* const kLongUser = "anna.maria.lindqvist-bergstrom@mail.example.org";

// Builds a display with the hidden value shown, a 32 pixel dark green icon and a width fitted to
// the base size. It then paints the display once, after which the tests read its rows and icon
// rect. The painted image is copied out only when a pointer is given. The card's hidden mode stays
// changed after the call.
std::unique_ptr<CShowCardDialog> shown(CCard& card, QuietPlayer& sound, QImage* picture = nullptr)
{
    card.setHiddenMode(CCard::kShowHidden);
    std::unique_ptr<CShowCardDialog> display(createCardDisplay(card, sound, CString(""), nullptr));
    QPixmap icon(32, 32);
    icon.fill(Qt::darkGreen);
    display->setIcon(icon);
    display->fitWidth(CShowCardDialog::kBaseSize.width());
    QImage image(display->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    // The card is painted into the widget's rect less 5 pixels on the right and bottom, as the
    // rows are checked against.
    display->paintCard(painter, display->rect().adjusted(0, 0, -5, -5));
    if (picture)
        *picture = image;
    return display;
}

// Whether every pixel of `area` has the card's white.
bool blank(const QImage& image, const QRect& area)
{
    // The bounds are inclusive, since a QRect's right and bottom are the last pixels inside it.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

TEST(LongValues, EveryValueIsShownWholeInsideTheCardAboveTheNotesAndNeverUnderTheIcon)
{
    QuietPlayer sound;
    CCardPassword password("Mail", "", "mail.example.org", kLongUser, kPassword40, "https://mail.example.org/a/very/long/path/to/the/login");
    CCardWebSite site("Shop", "", "Corner Shop", kLongUser, kPassword40, "https://shop.example.org/account/login?next=/orders");
    CCardBankAccount bank("Bank", "", "Checking", "GB29 NWBK 6016 1331 9268 19 0044 1287 5530", "First Harbour Bank of the North Sea Coast",
                          "4821", "20-45-77", "FHBKGB2LXXX", "+44 20 7946 0321 extension 4411");
    CCardPassportInfo passport("Passport", "", "P", "GBR", "533380006123", "LINDQVIST-BERGSTROM", "04 MAY 1988", "F",
                               "ANNA MARIA KRISTINA", "BRISTOL", "BRITISH", "12 JAN 2021", "12 JAN 2031", "HMPO");
    CCardCreditCard credit("Visa", "", "4000 1234 5678 9010 1234", "First Cooperative Savings Bank of Harbour", "VISA", "09/28",
                           "JOHAN ALEXANDER BERGSTROM-LINDQVIST", "+44 20 7946 0999 0000", "4321");
    // Each card keeps the base width but may grow taller.
    for (CCard* card : std::initializer_list<CCard*>{&password, &site, &bank, &passport, &credit}) {
        SCOPED_TRACE(card->getName().str());
        const auto display = shown(*card, sound);
        EXPECT_EQ(display->width(), CShowCardDialog::kBaseSize.width());
        EXPECT_GE(display->height(), CShowCardDialog::kBaseSize.height());
        const QRect painted = display->rect().adjusted(0, 0, -5, -5);
        // The notes box is found by its object name, and its top is the line that no row may
        // reach.
        const int notesTop = display->findChild<QPlainTextEdit*>("id1027")->geometry().top();
        for (const DisplayRow& row : display->rows()) {
            // Every row's rect must lie inside the painted area and end above the notes box,
            // however much the card grew.
            EXPECT_TRUE(painted.contains(row.rect)) << row.value.toStdString();
            EXPECT_LT(row.rect.bottom(), notesTop) << row.value.toStdString();
        }
        // A card that does not show its icon skips the icon checks.
        if (!card->getShowIcon())
            continue;
        // Painted without its icon, the card has nothing where the icon goes.
        const QRect icon = display->iconRect();
        ASSERT_TRUE(icon.isValid());
        EXPECT_LT(icon.bottom(), notesTop);
        // With the icon turned off, a second painting must leave the old icon rect white. This
        // shows that no row's text was drawn under the icon.
        card->setShowIcon(false);
        QImage withoutIcon;
        shown(*card, sound, &withoutIcon);
        EXPECT_TRUE(blank(withoutIcon, icon));
    }
    // The password card is shown again to check that the long password and username are each
    // painted as one whole text.
    const auto display = shown(password, sound);
    EXPECT_TRUE(display->paintedTexts().contains(kPassword40));
    EXPECT_TRUE(display->paintedTexts().contains(kLongUser));
}

TEST(LongValues, ShowingTheHiddenValueKeepsTheCardsSize)
{
    QuietPlayer sound;
    CCardPassword password("Mail", "", "mail.example.org", "ann", kPassword40, "");
    // The password starts concealed, yet the height already exceeds the base. Revealing it must
    // leave heightFor at the same width unchanged.
    password.setHiddenMode(CCard::kHideHidden);
    std::unique_ptr<CShowCardDialog> display(createCardDisplay(password, sound, CString(""), nullptr));
    const int hiddenHeight = display->height();
    EXPECT_GT(hiddenHeight, CShowCardDialog::kBaseSize.height()) << "room for the long password below its switch";
    display->toggleHidden();
    EXPECT_EQ(display->heightFor(display->width()), hiddenHeight);
}

TEST(LongValues, AWiderDisplayTakesTheValueOnFewerLines)
{
    QuietPlayer sound;
    CCardPassword password("Mail", "", "", kLongUser, "", "");
    const auto narrow = shown(password, sound);
    // The first row holds the long username. Its height at the base width is compared with its
    // height after widening to 520 pixels, where the value takes fewer lines.
    const int narrowHeight = narrow->rows().front().rect.height();
    narrow->fitWidth(520);
    EXPECT_EQ(narrow->width(), 520);
    EXPECT_LT(narrow->rows().front().rect.height(), narrowHeight);
}

} // namespace
