/*
 * Checks the dialog fixer that runs over a dialog before it is shown. It scales the dialog's size
 * and its children's edges to 85 percent in place, and shows the hidden button named id1. A dialog
 * that was never placed still opens centred over its parent window. Fonts left unset or set to the
 * raw SYSTEM family are replaced with the fixer's font, while other explicit fonts are kept. The
 * shared gDialogFixer uses its built-in font, and a CDialogFixer built with a font hands out that
 * font instead.
 */
#include "zenthoLib/Ui/DialogFixer.h"
#include "zenthoLib/Ui/FontSetup.h"

#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(DialogFixerTest, ShrinksTheDialogAndItsControlsInPlace)
{
    QDialog dialog;
    dialog.setGeometry(30, 40, 200, 100);
    auto* label = new QLabel(QStringLiteral("Name"), &dialog);
    label->setGeometry(20, 10, 100, 50);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("id1"));
    ok->hide();

    // fixDialog returns 1 here, and the hidden button named id1 is shown again.
    EXPECT_EQ(gDialogFixer.fixDialog(&dialog), 1);
    // The dialog keeps its position at (30, 40) and only its size is scaled, 200×100 to 170×85;
    // the label's size comes from its scaled edges, 102 - 17 by 51 - 8, rather than from scaling
    // 100×50 directly.
    EXPECT_EQ(dialog.geometry(), QRect(30, 40, 170, 85));
    // Edges 20, 10, 120, 60 become 17, 8, 102, 51.
    EXPECT_EQ(label->geometry(), QRect(17, 8, 85, 43));
    EXPECT_FALSE(ok->isHidden());
}

TEST(DialogFixerTest, ADialogNeverPlacedStillOpensCentredOverItsWindow)
{
    QWidget window;
    window.setGeometry(300, 200, 400, 300);
    window.show();
    QDialog dialog(&window);
    dialog.resize(200, 100);
    gDialogFixer.fixDialog(&dialog);
    dialog.show();
    // Up to two pixels of rounding are allowed between the two frame centres.
    EXPECT_LE((dialog.frameGeometry().center() - window.frameGeometry().center()).manhattanLength(), 2);
}

TEST(DialogFixerTest, OnlyTheRawSystemFontIsReplaced)
{
    QDialog dialog;
    auto* plain = new QLabel(&dialog);
    auto* system = new QLabel(&dialog);
    // A font whose family is SYSTEM counts as the raw system font and is replaced just like an
    // unset one.
    system->setFont(QFont(QStringLiteral("SYSTEM")));
    auto* own = new QLabel(&dialog);
    const QFont ownFont = windowsFont("Areal", 20, 700);
    own->setFont(ownFont);

    gDialogFixer.fixDialog(&dialog);
    const QFont& fixed = gDialogFixer.font();
    EXPECT_EQ(fixed.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(fixed.pixelSize(), 12); // 9 points at 96 dots per inch
    EXPECT_TRUE(resolvesToRealFont(fixed));
    EXPECT_EQ(plain->font(), fixed);
    EXPECT_EQ(system->font(), fixed);
    EXPECT_EQ(dialog.font(), fixed);
    // An explicitly chosen font other than the system one survives the fix.
    EXPECT_EQ(own->font(), ownFont);
}

TEST(DialogFixerTest, AFixerWithItsOwnFontHandsThatOut)
{
    const QFont font = windowsFont("Areal", 15, 400);
    CDialogFixer fixer(font);
    QDialog dialog;
    auto* label = new QLabel(&dialog);
    fixer.fixDialog(&dialog);
    EXPECT_EQ(label->font(), font);
}

} // namespace
