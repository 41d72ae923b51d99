// A locked strong wallet shows nothing of itself until its password is
// given again; a classic one keeps its panes and locks its sealed cards.
#include "ui/frame/FrameFixture.h"

#include "frame/CommandIds.h"
#include "search/QuickSearch.h"
#include "security/LockedPage.h"
#include "support/CheapKdfScope.h"
#include "views/WalletTreeView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace CommandId;

class LockedPageTest : public FrameTest {
protected:
    LockedPageTest() { options.setLockoutEnabled(false); }

    // The main window on a wallet of `format` with the password "pw", a card
    // of a plain category shown.
    void openWallet(WalletFormat format)
    {
        ui.passwordAnswers.push_back({true, "pw", "pw", ""});
        ASSERT_TRUE(doc->createWalletFile(walletPath(), "Test", format));
        makeFrame();
        if (format == WalletFormat::Classic) {
            ui.passwordAnswers.push_back({true, "pw", "pw", ""});
            ASSERT_TRUE(doc->setPassword());
        }
        CCategory& mail = addCategory(doc->getRoot(), "Mail");
        CCard& card = addCard(mail, 0, "Webmail");
        frame->select(nullptr, &mail, &card, nullptr);
        ASSERT_TRUE(doc->isUnlocked());
    }
    CLockedPage& page() const { return frame->lockedPage(); }
    bool panesShown() const { return frame->treeView().isVisible(); }

    CheapKdfScope cheapKdf;
};

TEST_F(LockedPageTest, AStrongWalletIsHiddenWholeUntilItsPasswordIsGiven)
{
    openWallet(WalletFormat::Strong);
    run(Lock);
    ASSERT_TRUE(page().covers());
    EXPECT_TRUE(page().isVisible());
    EXPECT_FALSE(panesShown());
    EXPECT_EQ(page().findChild<QLabel*>(QStringLiteral("lockedWallet"))->text(), QStringLiteral("wallet.wal"));
    EXPECT_FALSE(frame->quickSearch().field().isEnabled());
    // Nothing that shows, copies, prints or changes the wallet runs.
    for (int id : {NewCard, NewCategory, EditCard, Delete, Copy, CopySecret, Print, Find, QuickSearch, Export, ExportTo,
                   HealthReport, Security})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(Options));
    dialogs.categoryChoices.push_back(CategoryChoice{"Spare"});
    run(NewCategory);
    EXPECT_EQ(doc->getRoot().getSubcategories().size(), 1u) << "a command run past its menu does nothing either";
    run(Open);
    EXPECT_EQ(application.ran, std::vector<int>{Open}) << "another wallet may be opened";

    auto* unlock = page().findChild<QPushButton*>(QStringLiteral("unlockWallet"));
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->accessibleName(), QStringLiteral("Unlock"));
    ui.passwordAnswers.push_back({true, "wrong", "", ""});
    unlock->click();
    EXPECT_TRUE(page().covers());
    EXPECT_EQ(ui.messages.back(), "Password is incorrect!");
    ui.passwordAnswers.push_back({true, "pw", "", ""});
    unlock->click();
    EXPECT_FALSE(page().covers());
    EXPECT_FALSE(page().isVisible());
    EXPECT_TRUE(panesShown());
    EXPECT_TRUE(frame->quickSearch().field().isEnabled());
    EXPECT_TRUE(enabled(NewCategory));
}

// The keyring's prompt, or any other that takes the password, shows the wallet again.
TEST_F(LockedPageTest, APasswordGivenElsewhereShowsTheWalletAgain)
{
    openWallet(WalletFormat::Strong);
    run(Lock);
    ASSERT_TRUE(page().covers());
    ui.passwordAnswers.push_back({true, "pw", "", ""});
    ASSERT_EQ(doc->obtainDocumentKey(), CWalletDoc::kKeyHeld);
    EXPECT_FALSE(page().covers());
    EXPECT_TRUE(panesShown());
}

TEST_F(LockedPageTest, AClassicWalletKeepsItsPanes)
{
    openWallet(WalletFormat::Classic);
    run(Lock);
    EXPECT_FALSE(doc->isUnlocked());
    EXPECT_FALSE(page().covers());
    EXPECT_TRUE(frame->treeView().isVisible());
    EXPECT_TRUE(enabled(NewCategory));
}

} // namespace
