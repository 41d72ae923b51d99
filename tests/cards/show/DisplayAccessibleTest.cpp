// The card display as a screen reader finds it: one child per line with its
// label and value, the hidden value read as hidden until the switch (a
// button with a press action) shows it, then the notes box.
#include "cards/CardKinds.h"
#include "cards/show/CardDisplayAccessible.h"
#include "cards/show/CardDisplayFactory.h"
#include "cards/show/CardSound.h"
#include "cards/show/ShowCardDialog.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives the factory a sound player that does nothing.
class QuietPlayer : public ICardSoundPlayer {
public:
    void play(const std::string&) override {}
    void stop() override {}
};

// One accessible child as the tests compare it: the name it reads and its role. operator== and
// PrintTo below let gtest compare and print vectors of these.
struct Line {
    QString name;
    QAccessible::Role role;
};

// Walks the children in index order. For each one it also checks that the child maps back to its
// own index and names the pane as its parent, so a broken child tree fails here too.
std::vector<Line> linesOf(QAccessibleInterface& display)
{
    std::vector<Line> lines;
    for (int i = 0; i < display.childCount(); ++i) {
        QAccessibleInterface* line = display.child(i);
        EXPECT_EQ(display.indexOfChild(line), i);
        EXPECT_EQ(line->parent(), &display);
        lines.push_back({line->text(QAccessible::Name), line->role()});
    }
    return lines;
}

bool operator==(const Line& a, const Line& b) { return a.name == b.name && a.role == b.role; }

void PrintTo(const Line& line, std::ostream* out) { *out << line.name.toStdString() << " (" << line.role << ")"; }

TEST(DisplayAccessible, EveryLineReadsWithItsLabelAndTheHiddenValueReadsAsHiddenUntilShown)
{
    QuietPlayer sound;
    CCardWebSite site("Shop", "Gift card in the drawer.", "Corner Shop", "anna", "Tr0ub4dor&3-correct-horse-battery-staple",
                      "shop.example.org");
    // With the password concealed, its line reads "Password: hidden" and the switch before it
    // reads Show Password, unchecked.
    site.setHiddenMode(CCard::kHideHidden);
    const std::unique_ptr<CShowCardDialog> display(createCardDisplay(site, sound, CString(""), nullptr));
    // The pane takes the card's name as its name and the card kind as its description.
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(display.get());
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->role(), QAccessible::Pane);
    EXPECT_EQ(pane->text(QAccessible::Name), "Shop");
    EXPECT_EQ(pane->text(QAccessible::Description), "Web Site");

    // The switch comes before the value it guards, and the URL is a link. The notes are the last
    // child, an editable text whose value is the card's notes.
    const auto hidden = linesOf(*pane);
    EXPECT_EQ(hidden, (std::vector<Line>{{"Site Name: Corner Shop", QAccessible::StaticText},
                                         {"Username: anna", QAccessible::StaticText},
                                         {"URL: shop.example.org", QAccessible::Link},
                                         {"Show Password", QAccessible::Button},
                                         {"Password: hidden", QAccessible::StaticText},
                                         {"Notes", QAccessible::EditableText}}));
    EXPECT_EQ(pane->child(5)->text(QAccessible::Value), "Gift card in the drawer.");
    QAccessibleInterface* toggle = pane->child(3);
    EXPECT_FALSE(toggle->state().checked);
    // Each of the first five children, all but the notes, reports a screen rect inside the
    // window's global rect.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(QRect(display->mapToGlobal(QPoint(0, 0)), display->size()).contains(pane->child(i)->rect())) << i;

    // The reader presses the switch as the keyboard's Space does.
    QAccessibleActionInterface* press = toggle->actionInterface();
    ASSERT_NE(press, nullptr);
    EXPECT_EQ(press->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"Space"});
    // Pressing reveals the value. The switch then reads Hide Password and is checked, and the
    // password line carries the plain password both in its name and as its value.
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(display->showsHidden());
    EXPECT_EQ(pane->child(3)->text(QAccessible::Name), "Hide Password");
    EXPECT_TRUE(pane->child(3)->state().checked);
    EXPECT_EQ(pane->child(4)->text(QAccessible::Name), "Password: Tr0ub4dor&3-correct-horse-battery-staple");
    EXPECT_EQ(pane->child(4)->text(QAccessible::Value), "Tr0ub4dor&3-correct-horse-battery-staple");
    // The URL link exposes no action interface.
    EXPECT_EQ(pane->child(2)->actionInterface(), nullptr) << "only the switch is pressed";

    // The window has to be shown and active before a key click reaches it.
    display->show();
    display->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(display.get()));
    display->setFocus();
    // Space on the focused display conceals the value again, and the pane reports the switch as
    // its focused child.
    QTest::keyClick(display.get(), Qt::Key_Space);
    EXPECT_EQ(pane->child(4)->text(QAccessible::Value), "hidden");
    EXPECT_EQ(pane->focusChild(), pane->child(3)) << "the keyboard rests on the switch";
}

TEST(DisplayAccessible, LinesDrawnWithoutALabelReadTheLabelTheExportGivesThem)
{
    QuietPlayer sound;
    // The PIN is set to be shown, so its switch reads Hide Pin. The empty lost-card phone gives no
    // line at all.
    CCardCreditCard credit("Visa", "", "4000 1234 5678 9010", "Northern Bank", "VISA", "09/28", "ANNA LINDQVIST", "", "4321");
    credit.setHiddenMode(CCard::kShowHidden);
    CCardLibraryCard library("Library", "", "City Library", "LIB-0042");
    // Each case pairs a card with the children expected. Labels such as Card Provider and Expires
    // are read in full, even where the painted card draws the value without them.
    const struct {
        CCard* card;
        std::vector<Line> lines;
    } cases[] = {
        {&credit,
         {{"Card Provider: Northern Bank", QAccessible::StaticText},
          {"Card Number: 4000 1234 5678 9010", QAccessible::StaticText},
          {"Expires: 09/28", QAccessible::StaticText},
          {"Name On Card: ANNA LINDQVIST", QAccessible::StaticText},
          {"Hide Pin", QAccessible::Button},
          {"Pin: 4321", QAccessible::StaticText},
          {"Notes", QAccessible::EditableText}}},
        {&library,
         {{"Library: City Library", QAccessible::StaticText}, {"Library Card Number: LIB-0042", QAccessible::StaticText}, {"Notes", QAccessible::EditableText}}},
    };
    for (const auto& c : cases) {
        // Tracing by card name shows which card a failing comparison came from.
        SCOPED_TRACE(c.card->getName().str());
        const std::unique_ptr<CShowCardDialog> display(createCardDisplay(*c.card, sound, CString(""), nullptr));
        QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(display.get());
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(linesOf(*pane), c.lines);
    }
}

} // namespace
