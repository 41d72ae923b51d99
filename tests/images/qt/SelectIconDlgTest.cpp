/*
 * Tests the Qt side of the catalogue: icons and pixmaps built from the server's lists, and the
 * icon chooser, on a catalogue with two custom icons added before init. The chooser lists the 27
 * card types then the custom icons and reports the chosen row as a catalogue index.
 */
#include "images/CatalogueFixture.h"
#include "images/qt/QtImageLists.h"
#include "images/qt/SelectIconDlg.h"

#include <QListWidget>

namespace {

class QtCatalogueTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        addCustom("Mine.ico");
        addCustom("Yours.ico");
        ASSERT_TRUE(server.init(baseDir()));
    }
};

TEST_F(QtCatalogueTest, IconsHoldTheCataloguesPixelsAtBothSizes)
{
    const int bank = IconNames::cardTypeIconIndex(0);
    // Loads card type 0 first, so the pixmap holds its own pixels rather than the missing icon.
    ASSERT_TRUE(server.CreateIcon(server.iconName(bank)));
    const QIcon icon = catalogueIcon(server, bank);
    ASSERT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    const QImage big = listPixmap(server.bigImages(), bank).toImage().convertToFormat(QImage::Format_ARGB32);
    const Image expected = server.bigImages().image(bank);
    ASSERT_EQ(std::make_pair(expected.width, expected.height), std::make_pair(32, 32));
    // A pixmap keeps colours premultiplied: opaque pixels come back exactly.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb want = expected.pixel(x, y);
            ASSERT_EQ(qAlpha(big.pixel(x, y)), qAlpha(want)) << x << "," << y;
            if (qAlpha(want) == 255) {
                ASSERT_EQ(big.pixel(x, y), want) << x << "," << y;
            }
        }
    EXPECT_EQ(cardTypeIcon(server, 0).availableSizes().size(), 2);
    // An index past the list gives a null pixmap.
    EXPECT_TRUE(listPixmap(server.bigImages(), 10000).isNull());
}

TEST_F(QtCatalogueTest, ChooserWaitsForTheLoadAndListsTypesThenCustomIcons)
{
    server.startBackgroundLoading();
    CSelectIconDlg dialog(server);
    // Constructing the chooser waits until background loading is done.
    EXPECT_TRUE(server.allLoaded());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Icon"));
    QListWidget* list = dialog.findChild<QListWidget*>(QStringLiteral("id1018"));
    ASSERT_EQ(list, dialog.list());
    EXPECT_EQ(list->count(), 27 + 2);
    EXPECT_EQ(dialog.result(), 5);

    list->setCurrentRow(28);
    // Rows map to plain indices from 5: row 28 is the second custom icon at 33.
    EXPECT_EQ(dialog.result(), 5 + 28);
    list->clearSelection();
    // Clearing the selection keeps the last choice.
    EXPECT_EQ(dialog.result(), 5 + 28);
    list->setCurrentRow(3);
    EXPECT_EQ(dialog.result(), 8);
}

} // namespace
