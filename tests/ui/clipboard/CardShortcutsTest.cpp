// The selected card's values by shortcut: Ctrl+Shift+C its secret, Ctrl+B its
// user name or number, Ctrl+U its address; the status bar's countdown to the
// clearing; the card display's menu by the Menu key and Shift+F10.
#include "ClipboardFixture.h"

#include "cards/CardContact.h"
#include "cards/CardCreditCard.h"
#include "cards/CardPassword.h"
#include "cards/CardWebSite.h"
#include "clipboard/CardFieldMenu.h"
#include "clipboard/CardQuickCopies.h"
#include "clipboard/SecretClipboard.h"
#include "search/QuickSearch.h"
#include "cards/show/ShowCardDialog.h"
#include "views/CardView.h"
#include "views/WalletTreeView.h"
#include "zenthoLib/Ui/UrlOpener.h"

#include <QClipboard>
#include <QMenu>
#include <QStatusBar>
#include <QTest>

namespace {

using namespace CommandId;

// Gives "label=value" for a quick copy, or empty when the card has none, so each table cell states
// the label and the value in one string.
std::string valueOf(const std::optional<QuickCopy>& copy) { return copy ? (copy->label + "=" + copy->value).toStdString() : ""; }

// Empty when the card has no address, matching the table's empty cells.
std::string addressOf(const CCard& card)
{
    const std::optional<QUrl> address = cardAddress(card);
    return address ? address->toString().toStdString() : "";
}

TEST(CardQuickCopies, EachKindGivesItsSecretItsUserNameAndItsAddress)
{
    const CCardPassword vpn("VPN", "", "corp", "anna", "s3cret", "vpn.example.org");
    const CCardPassword phone("Phone", "", "bank", "", "1234", "0800 555 0100");
    const CCardWebSite site("Shop", "", "Shop", "ann", "hunter2", "https://shop.example.org/login");
    const CCardCreditCard visa("Visa", "", "4111 1111", "Bank", "VISA", "12/29", "J DOE", "", "9876");
    CCardContact contact("Anna", "", "Anna", "Lind", "", "", "", "", "", "anna@example.org", "", "", "", "", "");
    const struct {
        const CCard& card;
        const char* secret;
        const char* userName;
        const char* address;
    } cases[] = {
        {vpn, "Password=s3cret", "Username=anna", "http://vpn.example.org"},
        {phone, "Password=1234", "", ""},
        {site, "Password=hunter2", "Username=ann", "https://shop.example.org/login"},
        {visa, "Pin=9876", "Card Number=4111 1111", ""},
        {contact, "", "Email=anna@example.org", "mailto:anna@example.org"},
    };
    for (const auto& c : cases) {
        // Names the card in any failure inside the loop.
        SCOPED_TRACE(c.card.getName().str());
        EXPECT_EQ(valueOf(cardSecret(c.card)), c.secret);
        EXPECT_EQ(valueOf(cardUserName(c.card)), c.userName);
        EXPECT_EQ(addressOf(c.card), c.address);
    }
}

class CardShortcutsTest : public ClipboardTest {
protected:
    // Clears the clipboard and any URL opener a test set, so neither carries over into the next
    // test.
    ~CardShortcutsTest() override
    {
        QGuiApplication::clipboard()->clear();
        setUrlOpener({});
    }
    void selectCard()
    {
        // The window has to be active before keys are sent, because press delivers them to
        // whatever widget has focus.
        openFrame();
        auto owned = std::make_unique<CCardPassword>("VPN", "", "corp", "anna", "s3cret", "vpn.example.org");
        card = owned.get();
        ASSERT_TRUE(doc->addCard(root(), std::move(owned)));
        frame->select(nullptr, &root(), card, nullptr);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        // The keys go to the window from the tree; an edit field keeps some of them for itself.
        frame->treeView().setFocus();
        QApplication::processEvents();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // Sends the key to the focus widget as a real key press would; processEvents lets the
        // shortcut's effects land before the checks.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }
    std::string status() const { return frame->statusBar()->currentMessage().toStdString(); }
    // The clipboard owner whose two timers drive the countdown and the clearing.
    CSecretClipboard& secrets() const { return frame->cardView().fieldMenu().clipboard(); }

    CCard* card = nullptr;
};

TEST_F(CardShortcutsTest, CopiesGoToTheClipboardAndTheStatusBarCountsDownToTheClearing)
{
    selectCard();
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "s3cret");
    // Every copy starts the countdown at 30 s, and the second copy restarts it with its own label.
    EXPECT_EQ(status(), "Password copied to the clipboard, cleared in 30 s");
    press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "anna");
    EXPECT_EQ(status(), "Username copied to the clipboard, cleared in 30 s");

    // The countdown ticks every millisecond and the clear falls due in 1500 ms, so the status
    // passes through "1 s" before the clipboard is cleared.
    secrets().countdownTimer().setInterval(1);
    secrets().clearTimer().start(1500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return status() == "Username copied to the clipboard, cleared in 1 s"; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return status() == "Clipboard cleared"; }));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(CardShortcutsTest, TheCountdownStopsWhenSomethingElseIsCopied)
{
    selectCard();
    run(CopySecret);
    // Something copied elsewhere ends the countdown: the status goes back to Ready, the clear
    // timer stops, and the other text stays on the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("elsewhere"));
    secrets().countdownTimer().setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return status() == "Ready"; }));
    EXPECT_FALSE(secrets().clearTimer().isActive());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "elsewhere");
}

// The keys always answer: a card without the value, or no card at all, is
// said in the status bar instead of a silent nothing.
TEST_F(CardShortcutsTest, CtrlUOpensTheAddressAndAMissingValueIsSaid)
{
    std::vector<QUrl> opened;
    // Records URLs instead of opening them; returning true reports the open as a success.
    setUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    selectCard();
    press(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(opened, std::vector<QUrl>{QUrl("http://vpn.example.org")});

    auto bare = std::make_unique<CCardPassword>("Bare", "", "", "", "", "");
    CCard* empty = bare.get();
    ASSERT_TRUE(doc->addCard(root(), std::move(bare)));
    frame->select(nullptr, &root(), empty, nullptr);
    frame->treeView().setFocus();
    // "before" stays on the clipboard through every failing key below, which shows that none of
    // them copied anything.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* said;
    } cases[] = {
        {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "Nothing to copy: \"Bare\" has no password or PIN"},
        {Qt::Key_B, Qt::ControlModifier, "Nothing to copy: \"Bare\" has no user name or number"},
        {Qt::Key_U, Qt::ControlModifier, "Nothing to open: \"Bare\" has no web or mail address"},
        {Qt::Key_T, Qt::ControlModifier, "Nothing to copy: \"Bare\" has no one-time code"},
    };
    // The status is cleared before each key, so the check sees only that key's message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        frame->statusBar()->clearMessage();
        press(c.key, c.modifiers);
        EXPECT_EQ(status(), c.said);
    }
    frame->select(nullptr, &root(), nullptr, nullptr);
    frame->treeView().setFocus();
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(status(), "Nothing to copy: no card is selected");
    // Only the first Ctrl+U, on the VPN card, opened anything.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

// In the search field, and on its highlighted hit, the keys copy from the
// hit without opening its card first; then from the card chosen in the list.
TEST_F(CardShortcutsTest, TheKeysCopyFromTheHighlightedHitAndTheListsCard)
{
    selectCard();
    auto other = std::make_unique<CCardPassword>("Webmail", "", "mail", "bob", "m41l", "mail.example.org");
    CCard* webmail = other.get();
    ASSERT_TRUE(doc->addCard(root(), std::move(other)));
    // No card is selected, so any copy has to come from the search's hit.
    frame->select(nullptr, &root(), nullptr, nullptr);
    press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), &frame->quickSearch().field());
    QTest::keyClicks(&frame->quickSearch().field(), QStringLiteral("webm"));
    QApplication::processEvents();
    EXPECT_EQ(frame->selectedCard(), nullptr) << "the hit's card is not opened";
    // Copies the highlighted hit's password while focus is still in the search field.
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "m41l");
    // Down moves focus into the hit list, and the same hit stays the source.
    press(Qt::Key_Down, Qt::NoModifier);
    ASSERT_EQ(QApplication::focusWidget(), &frame->quickSearch().hitsView());
    press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "bob");

    press(Qt::Key_Escape, Qt::NoModifier);
    // After Escape, the card selected in the list is the source again.
    frame->select(nullptr, &root(), card, nullptr);
    frame->listView().setFocus();
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "s3cret");
    EXPECT_NE(webmail, card);
}

TEST_F(CardShortcutsTest, TheMenuKeyAndShiftF10OpenTheCardsCopyMenu)
{
    selectCard();
    CCardView& view = frame->cardView();
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}, std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        QStringList entries;
        // Queued before the key is sent, it runs inside the menu's own event loop: it reads the
        // entries and closes the menu, so keyClick can return and the check can follow.
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions())
                    entries << action->text();
                menu->close();
            }
        });
        // The keys reach the display, which holds the pane's keyboard focus.
        ASSERT_EQ(view.focusProxy(), static_cast<QWidget*>(view.display()));
        QTest::keyClick(view.display(), key, modifiers);
        EXPECT_EQ(entries, (QStringList{"Copy System", "Copy Username", "Copy Password", "Copy Access Info"})) << key;
    }
}

} // namespace
