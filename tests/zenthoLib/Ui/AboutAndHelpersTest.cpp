/*
 * Drives several small Qt widgets and helpers through real events: the about box and its link
 * label, the DIB drawing helpers, the number-only edit and the tool tip's placement. OpenedUrls
 * swaps in a recording URL opener for its lifetime, so link activations are captured instead of
 * launched, and puts the previous opener back on destruction. Controls are looked up by object
 * names of the form "id<number>".
 */
#include "zenthoLib/Ui/AppAboutDlg.h"
#include "zenthoLib/Ui/ColorRef.h"
#include "zenthoLib/Ui/DibDrawing.h"
#include "zenthoLib/Ui/FloatEdit.h"
#include "zenthoLib/Ui/ToolTip.h"
#include "zenthoLib/Ui/UrlOpener.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts a recording opener in for one test.
class OpenedUrls {
public:
    // setUrlOpener returns the opener it replaces, which is kept for the destructor; the recording
    // lambda returns true for each URL.
    OpenedUrls()
    {
        m_previous = setUrlOpener([this](const QUrl& url) {
            urls.push_back(url);
            return true;
        });
    }
    ~OpenedUrls() { setUrlOpener(m_previous); }
    std::vector<QUrl> urls;

private:
    UrlOpener m_previous;
};

TEST(AppAboutDlgTest, LaysOutTheBoxAndOpensTheLinkOnAClickOnIt)
{
    OpenedUrls opened;
    CAppAboutDlg about(QImage(), QStringLiteral("https://keldra.example.org"), QStringLiteral("1.0"));
    about.show();
    // The box and its OK button have fixed pixel geometry, checked exactly.
    EXPECT_EQ(about.size(), QSize(240, 284));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Keldra"));
    auto* ok = about.findChild<QPushButton*>(QStringLiteral("id1"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(90, 227, 60, 20));
    auto* link = about.findChild<QLabel*>(QStringLiteral("id30000"));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), toQColor(kLinkColor));

    // A click at (10, 20), away from the link, is expected to mark the link visited and switch it
    // to the visited colour while opening nothing.
    QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_TRUE(about.isVisited());
    EXPECT_TRUE(opened.urls.empty());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), toQColor(kVisitedLinkColor));

    // A click at the centre of linkRect opens the URL exactly once.
    QTest::mouseClick(&about, Qt::LeftButton, {}, about.linkRect().center());
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], QUrl(QStringLiteral("https://keldra.example.org")));
}

TEST(AppAboutDlgTest, ReturnClosesTheBoxAndTabThenReturnOpensTheLink)
{
    OpenedUrls opened;
    CAppAboutDlg about(QImage(), QStringLiteral("https://keldra.example.org"), QStringLiteral("1.0"));
    about.show();
    about.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    auto* ok = about.findChild<QPushButton*>(QStringLiteral("id1"));
    auto* link = about.findChild<QLabel*>(QStringLiteral("id30000"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->accessibleName(), QStringLiteral("https://keldra.example.org"));
    // OK starts with the focus, and Tab moves it to the link label, so the label must accept
    // keyboard focus.
    ASSERT_TRUE(ok->hasFocus());
    QTest::keyClick(ok, Qt::Key_Tab);
    ASSERT_TRUE(link->hasFocus());
    // Return on the focused link opens the URL but leaves the box open; Return on OK later closes
    // the box without opening it again.
    QTest::keyClick(link, Qt::Key_Return);
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], QUrl(QStringLiteral("https://keldra.example.org")));
    EXPECT_TRUE(about.isVisible()) << "Return on the link opens it and leaves the box";

    QTest::keyClick(link, Qt::Key_Tab);
    ASSERT_TRUE(ok->hasFocus());
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(opened.urls.size(), 1u);
}

TEST(DibDrawingTest, DrawsUnscaledAndBlackBeyondTheBitmap)
{
    // The expected pixels fix where each helper paints: red inside the bitmap's own 2×2 area at
    // (5, 5), black at (7, 7), and white at (8, 8) even though it lies inside the 3×3 rectangle,
    // so nothing is stretched; (0, 0) and (1, 1) pin the result at the target's origin too.
    QImage bitmap(2, 2, QImage::Format_ARGB32);
    bitmap.fill(Qt::red);
    QImage target(10, 10, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter painter(&target);
        DrawAsDib(painter, bitmap, QRect(5, 5, 3, 3));
        CopyAsDib(painter, bitmap, QRect(7, 7, 1, 1));
    }
    EXPECT_EQ(target.pixelColor(6, 6), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(7, 7), QColor(Qt::black));
    EXPECT_EQ(target.pixelColor(8, 8), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(1, 1), QColor(Qt::white));
}

TEST(FloatEditTest, DropsOtherCharactersAndTellsTheBounds)
{
    QWidget window;
    CFloatEdit edit(&window);
    std::vector<QString> messages;
    edit.setMessageSink([&messages](const QString& message) { messages.push_back(message); });
    edit.SetBounds(-5, 10);
    // Only digits, one point and a leading minus are kept, so "1a2,.5" becomes "12.5", which is
    // above the upper bound 10.
    QTest::keyClicks(&edit, QStringLiteral("1a2,.5"));
    EXPECT_EQ(edit.text(), QStringLiteral("12.5"));
    EXPECT_FALSE(edit.Validate());
    edit.setText(QStringLiteral("-7"));
    EXPECT_FALSE(edit.Validate());
    ASSERT_EQ(messages.size(), 2u);
    // Each failed Validate sends one message naming the bound that was broken, with two decimals;
    // the double space is part of the expected text.
    EXPECT_EQ(messages[0], QStringLiteral("The number must be smaller than  10.00"));
    EXPECT_EQ(messages[1], QStringLiteral("The number must be greater than  -5.00"));

    // With negatives refused, the typed minus is dropped, so "-3" becomes "3", which lies inside
    // the bounds.
    edit.SetAcceptNegative(false);
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("-3"));
    EXPECT_EQ(edit.text(), QStringLiteral("3"));
    EXPECT_TRUE(edit.Validate());
    EXPECT_DOUBLE_EQ(edit.value(), 3);
}

TEST(ToolTipTest, CentresWhenItFitsAndSpansOtherwise)
{
    QWidget parent;
    auto* tip = new CToolTip;
    tip->Create(QStringLiteral("Hint"), &parent, 12, 400, 77);
    // The tip's width is the text's advance plus kMargin; it fits within 400, so it is centred at
    // left (400 - width) / 2 and at the given top 12, and named "id" plus the id.
    const int width = tip->fontMetrics().horizontalAdvance(QStringLiteral("Hint")) + CToolTip::kMargin;
    EXPECT_EQ(tip->geometry().topLeft(), QPoint((400 - width) / 2, 12));
    EXPECT_EQ(tip->width(), width);
    EXPECT_EQ(tip->objectName(), QStringLiteral("id77"));

    auto* wide = new CToolTip;
    // When the text is wider than the 30-pixel span, the tip is not centred: it starts at 0 and
    // takes exactly the span's width.
    wide->Create(QStringLiteral("A much longer hint than fits"), &parent, 0, 30, 78);
    EXPECT_EQ(wide->geometry().left(), 0);
    EXPECT_EQ(wide->width(), 30);
}

} // namespace
