/*
 * Checks that a property page and a dialog built from a fixed-size template scroll their controls
 * once the window is smaller than the template. The fixture puts a label near the template's
 * bottom edge, calls initPage with the template size and shows the page. Tests then resize the
 * window, or feed size and scroll codes straight to the page's CContentScroller, and read back the
 * positions, the bar visibility and where the label has moved. Scrolling moves the controls
 * themselves, so growing back to full size must return them to their template positions.
 */
#include "zenthoLib/Ui/ScrollDialog.h"
#include "zenthoLib/Ui/ScrollPropertyPage.h"

#include <QLabel>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

constexpr QSize kTemplate(200, 300);

class ScrollPageTest : public ::testing::Test {
protected:
    ScrollPageTest()
    {
        bottomLabel = new QLabel(QStringLiteral("last"), &page);
        bottomLabel->setGeometry(10, 280, 100, 20);
        // The label is created before initPage, and it later moves by the scroll offset.
        page.initPage(kTemplate);
        page.show();
    }

    CContentScroller& scroller() { return page.scroller(); }
    // Returns the page's scroll bar of the given orientation among its children, or nullptr if
    // there is none.
    QScrollBar* bar(Qt::Orientation orientation)
    {
        for (QScrollBar* candidate : page.findChildren<QScrollBar*>())
            if (candidate->orientation() == orientation)
                return candidate;
        return nullptr;
    }

    CScrollPropertyPage page{1234};
    QLabel* bottomLabel;
};

TEST_F(ScrollPageTest, FullSizeNeverScrolls)
{
    page.resize(kTemplate);
    // Sizing to the template and then larger keeps the content at the template's 200×300, with no
    // scrolling either way.
    page.resize(300, 400);
    EXPECT_EQ(scroller().contentWidth(), 200);
    EXPECT_EQ(scroller().contentHeight(), 300);
    EXPECT_FALSE(scroller().vScrolling());
    EXPECT_FALSE(scroller().hScrolling());
    EXPECT_EQ(page.templateId(), 1234u);
}

TEST_F(ScrollPageTest, ShrinkingShowsABarAndGrowingBackReturnsTheControls)
{
    // A height of 150 is less than the template's 300, so the vertical bar appears.
    page.resize(kTemplate.width(), 150);
    ASSERT_TRUE(scroller().vScrolling());
    EXPECT_FALSE(bar(Qt::Vertical)->isHidden());
    // The bar takes its width from the client area, which now scrolls sideways too.
    EXPECT_TRUE(scroller().hScrolling());

    scroller().onVScroll(SB_BOTTOM, 0);
    const int pos = scroller().vPosition();
    EXPECT_GT(pos, 0);
    // Scrolling down by pos moves the control up by the same amount.
    EXPECT_EQ(bottomLabel->y(), 280 - pos);

    // Back at full size both kinds of scrolling stop, the position resets to 0 and the label
    // returns to y 280.
    page.resize(kTemplate);
    EXPECT_FALSE(scroller().vScrolling());
    EXPECT_FALSE(scroller().hScrolling());
    EXPECT_EQ(scroller().vPosition(), 0);
    EXPECT_EQ(bottomLabel->pos(), QPoint(10, 280));
    EXPECT_TRUE(bar(Qt::Vertical)->isHidden());
}

TEST_F(ScrollPageTest, GrowingWhileScrolledToTheEndKeepsTheLastLineInView)
{
    // On a client 100 high the last vertical position is 300 - 100 = 200; once the client grows to
    // 200 high the limit is 300 - 200 = 100, so the position is pulled back and the label sits at
    // 280 - 100 = 180.
    scroller().onSize(SIZE_RESTORED, 200, 100);
    scroller().onVScroll(SB_BOTTOM, 0);
    ASSERT_EQ(scroller().vPosition(), 200);
    scroller().onSize(SIZE_RESTORED, 200, 200);
    EXPECT_EQ(scroller().vPosition(), 100);
    EXPECT_EQ(bottomLabel->y(), 180);
}

TEST_F(ScrollPageTest, OnlyARestoredPageScrolls)
{
    // A maximised size never turns scrolling on, even when it is smaller than the template.
    scroller().onSize(SIZE_MAXIMIZED, 200, 100);
    EXPECT_FALSE(scroller().vScrolling());
    scroller().onSize(SIZE_RESTORED, 200, 100);
    EXPECT_TRUE(scroller().vScrolling());
}

TEST(ScrollPageNoHorizontalTest, NeverScrollsSideways)
{
    CScrollPropertyPage page(1);
    // With sideways scrolling switched off, a 20-wide client still scrolls only vertically once it
    // is also too short.
    page.setNoHorizontal(true);
    page.initPage(kTemplate);
    page.show();
    page.scroller().onSize(SIZE_RESTORED, 20, 300);
    EXPECT_FALSE(page.scroller().hScrolling());
    page.resize(20, 100);
    EXPECT_FALSE(page.scroller().hScrolling());
    EXPECT_TRUE(page.scroller().vScrolling());
}

// Positions after one scroll code from a start position, on a page 100 high
// (range 0 ... 299, so the last position is 200) and 100 wide (range 0 ...
// 199, last position 98).
struct ScrollCase {
    // The scroll code that is applied after the start position has been set.
    UINT code;
    int start;
    // The thumb position passed along with the code; SB_THUMBPOSITION with 5 still ends at 60, so
    // it only counts for thumb tracking.
    int thumb;
    // Expected vertical position after the code.
    int vertical;
    // Expected horizontal position after the code.
    int horizontal;
};

// SB_LINEDOWN from 10 gives 30, so one line is 20 pixels; SB_PAGEUP from 150 gives 50, so a page
// is the 100-pixel client. SB_PAGEDOWN from 150 and a thumb at 500 are clamped to the last
// positions, 200 and 98, while SB_ENDSCROLL and SB_THUMBPOSITION leave the position where it was.
constexpr ScrollCase kScrollCases[] = {
    {SB_LINEUP, 10, 0, 0, 0},
    {SB_LINEDOWN, 10, 0, 30, 30},
    {SB_PAGEDOWN, 150, 0, 200, 98},
    {SB_PAGEUP, 150, 0, 50, 0},
    {SB_THUMBTRACK, 10, 77, 77, 77},
    {SB_THUMBTRACK, 10, 500, 200, 98},
    {SB_BOTTOM, 10, 0, 200, 98},
    {SB_TOP, 90, 0, 0, 0},
    {SB_ENDSCROLL, 60, 0, 60, 60},
    {SB_THUMBPOSITION, 60, 5, 60, 60},
};

TEST(ScrollCodeTest, EachCodeMovesAndStopsAtTheEnds)
{
    for (const ScrollCase& c : kScrollCases) {
        CScrollPropertyPage page(1);
        page.initPage(kTemplate);
        CContentScroller& scroller = page.scroller();
        // A 100×100 client is smaller than the 200×300 template in both directions, so both kinds
        // of scrolling are on.
        scroller.onSize(SIZE_RESTORED, 100, 100);
        ASSERT_TRUE(scroller.vScrolling() && scroller.hScrolling());
        // Thumb tracking to start sets the starting position before the code under test is
        // applied.
        scroller.onVScroll(SB_THUMBTRACK, c.start);
        scroller.onHScroll(SB_THUMBTRACK, c.start);
        scroller.onVScroll(c.code, c.thumb);
        scroller.onHScroll(c.code, c.thumb);
        EXPECT_EQ(scroller.vPosition(), c.vertical) << "code " << c.code << " from " << c.start;
        EXPECT_EQ(scroller.hPosition(), c.horizontal) << "code " << c.code << " from " << c.start;
    }
}

TEST(ScrollDialogTest, ScrollsAsThePageDoes)
{
    CScrollDialog dialog;
    auto* label = new QLabel(QStringLiteral("x"), &dialog);
    label->setGeometry(0, 250, 50, 20);
    dialog.initDialog(kTemplate);
    dialog.show();
    // A dialog 100 high is shorter than the template, and one line down moves the label at 250 up
    // by 20 to 230.
    dialog.resize(kTemplate.width() + 40, 100);
    ASSERT_TRUE(dialog.scroller().vScrolling());
    dialog.scroller().onVScroll(SB_LINEDOWN, 0);
    EXPECT_EQ(label->y(), 230);
}

} // namespace
