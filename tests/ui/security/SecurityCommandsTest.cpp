/*
 * Tests the Security command, which moves an open wallet between the classic and the strong file
 * formats, and the hint that shows on a classic wallet. Each test builds the main window through
 * FrameTest, then a CSecurityCommands over it that asks ScriptedSecurityDialogs for the format.
 * The prompts the command raises are answered from the `ui` password and message queues, so every
 * run needs its answers queued before it starts. The saved file is read back as raw bytes to check
 * the version byte and whether card names appear in it as plain text.
 */
#include "ui/frame/FrameFixture.h"

#include "frame/CommandIds.h"
#include "support/CheapKdfScope.h"
#include "security/SecurityCommands.h"
#include "security/SecurityDlg.h"
#include "security/SecurityHint.h"
#include "security/SecurityTexts.h"

#include <QRadioButton>
#include <QToolButton>

#include <deque>
#include <fstream>
#include <iterator>

namespace {

// Answers the Security dialog from a queue; an empty queue is Cancel.
class ScriptedSecurityDialogs : public ISecurityDialogs {
public:
    // Consumed from the front, one per chooseFormat call; once it runs dry every further call
    // answers as Cancel.
    std::deque<WalletFormat> answers;
    // The format each call was opened with, in call order, so a test can check that the dialog
    // starts at the wallet's current format.
    std::vector<WalletFormat> shownWith;

    std::optional<WalletFormat> chooseFormat(WalletFormat current) override
    {
        // Recorded before the queue is checked, so calls that end as Cancel are counted too.
        shownWith.push_back(current);
        if (answers.empty())
            return std::nullopt;
        const WalletFormat answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class SecurityTest : public FrameTest {
protected:
    SecurityTest() { options.setLockoutEnabled(false); }

    CheapKdfScope cheapKdf;

    // The commands take the frame by reference, so they can only be built after openFrame has made
    // it.
    void openSecurity()
    {
        openFrame();
        // The commands hold a pointer to securityDialogs. That member is declared before
        // `commands`, so it is destroyed after them and the pointer stays valid.
        commands = std::make_unique<CSecurityCommands>(services, *frame, &securityDialogs);
    }
    // Reads the whole file, zero bytes included, through istreambuf_iterator. A missing file gives
    // an empty string, and then fileVersion's at(60) throws std::out_of_range.
    std::string fileBytes() const
    {
        std::ifstream in(base.file("wallet.wal"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The file version at offset 60.
    int fileVersion() const { return static_cast<unsigned char>(fileBytes().at(60)); }

    ScriptedSecurityDialogs securityDialogs;
    // Reset or rebuilt per test; a test that never opens the window leaves it empty.
    std::unique_ptr<CSecurityCommands> commands;
};

TEST_F(SecurityTest, SecurityMovesTheWalletBetweenTheFormatsAndAsksBeforeTheClassicOne)
{
    openSecurity();
    addCard(addCategory(doc->getRoot(), "Bank"), 19, "Mail login");
    EXPECT_TRUE(enabled(CommandId::Security));

    // Into the strong format the wallet gets its first password.
    securityDialogs.answers = {WalletFormat::Strong};
    // Queued answer for the password prompt that moving into the strong format raises.
    ui.passwordAnswers.push_back({true, "secret", "secret", ""});
    EXPECT_TRUE(commands->runCommand(CommandId::Security));
    EXPECT_EQ(doc->getFileFormat(), WalletFormat::Strong);
    // The version byte reads 4 after the move to strong and 3 after the move back to classic.
    EXPECT_EQ(fileVersion(), 4);
    // In the strong file the card's name no longer appears anywhere in the bytes.
    EXPECT_EQ(fileBytes().find("Mail login"), std::string::npos);

    // Back to classic only on Yes to the question.
    securityDialogs.answers = {WalletFormat::Classic, WalletFormat::Classic};
    ui.messageAnswers.push_back(MessageAnswer::No);
    // The first queued Classic is consumed here; the No leaves the wallet strong, and the second
    // Classic is left for the next run.
    commands->runCommand(CommandId::Security);
    EXPECT_EQ(doc->getFileFormat(), WalletFormat::Strong);
    ui.messageAnswers.push_back(MessageAnswer::Yes);
    ui.passwordAnswers.push_back({true, "secret", "", ""});
    commands->runCommand(CommandId::Security);
    EXPECT_EQ(doc->getFileFormat(), WalletFormat::Classic);
    EXPECT_EQ(fileVersion(), 3);
    // The card added before the first move survives both conversions.
    EXPECT_EQ(doc->getRoot().getSubcategories().front()->getCards().front()->getName(), "Mail login");
    // Three dialogs: one opened while the new wallet was classic, then two while it was strong, on
    // the No run and the Yes run.
    EXPECT_EQ(securityDialogs.shownWith,
              (std::vector<WalletFormat>{WalletFormat::Classic, WalletFormat::Strong, WalletFormat::Strong}));
    // The question was asked on both the No run and the Yes run.
    EXPECT_EQ(std::count(ui.messages.begin(), ui.messages.end(), std::string(SecurityTexts::kToClassicQuestion)), 2);

    // Cancel, or the format the wallet has, changes nothing.
    const std::string before = fileBytes();
    // The first run picks the format the wallet already has. The second finds the queue empty and
    // cancels. Neither may rewrite the file.
    securityDialogs.answers = {WalletFormat::Classic};
    commands->runCommand(CommandId::Security);
    commands->runCommand(CommandId::Security);
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(SecurityTest, SecurityNeedsAnOpenWallet)
{
    // Only the frame is made, with no wallet opened.
    makeFrame();
    commands = std::make_unique<CSecurityCommands>(services, *frame, &securityDialogs);
    // Security is answered as disabled, while Lock gets no answer at all from this command set
    // (nullopt rather than false).
    EXPECT_EQ(commands->commandEnabled(CommandId::Security), std::optional<bool>(false));
    EXPECT_EQ(commands->commandEnabled(CommandId::Lock), std::nullopt);
}

// A classic wallet without a password, or with sealed categories, shows
// the hint; a strong one never does.
TEST_F(SecurityTest, TheHintShowsWhileAClassicWalletHasNoPasswordOrHoldsSealedCategoriesUntilPutAway)
{
    // A freshly opened classic wallet has no password, so the hint is wanted with its no-password
    // text.
    openSecurity();
    CSecurityHint& hint = frame->securityHint();
    EXPECT_TRUE(hint.isWanted());
    EXPECT_EQ(hint.text(), SecurityTexts::kHintNoPassword);
    ui.passwordAnswers.push_back({true, "secret", "secret", ""});
    // The password is set through the frame's own action, not through `commands`.
    frame->commandAction(CommandId::Password)->trigger();
    ASSERT_TRUE(doc->hasPassword());
    EXPECT_FALSE(hint.isWanted()) << "a password and nothing sealed";
    // The third argument makes the category sealed, so the hint returns with its general text.
    CCategory& vault = addCategory(doc->getRoot(), "Vault", true);
    EXPECT_TRUE(hint.isWanted());
    EXPECT_EQ(hint.text(), SecurityTexts::kHint);

    // A strong wallet needs no hint.
    securityDialogs.answers = {WalletFormat::Strong};
    ui.passwordAnswers.push_back({true, "secret", "", ""});
    // Once strong, the hint is no longer wanted even though Vault still exists.
    commands->runCommand(CommandId::Security);
    ASSERT_EQ(doc->getFileFormat(), WalletFormat::Strong);
    EXPECT_FALSE(hint.isWanted());
    securityDialogs.answers = {WalletFormat::Classic};
    ui.messageAnswers.push_back(MessageAnswer::Yes);
    ui.passwordAnswers.push_back({true, "secret", "", ""});
    commands->runCommand(CommandId::Security);
    // Back to classic with Vault still sealed, the hint is wanted again.
    EXPECT_TRUE(hint.isWanted());

    // Put away, it stays away, also for the next window.
    hint.dismissButton().click();
    EXPECT_FALSE(hint.isWanted());
    // Dismissal is asked of the class, not of this hint object.
    EXPECT_TRUE(CSecurityHint::isDismissed());
    (void)vault;
    // The window is destroyed and rebuilt, and the new window's hint still stays away.
    frame.reset();
    makeFrame();
    EXPECT_FALSE(frame->securityHint().isWanted());
}

TEST_F(SecurityTest, TheDialogStartsAtTheWalletsFormatAndGivesTheChosenOne)
{
    // The dialog is built on its own, without a frame.
    CSecurityDlg classic(WalletFormat::Classic);
    EXPECT_TRUE(classic.classicButton().isChecked());
    classic.strongButton().click();
    EXPECT_EQ(classic.chosenFormat(), WalletFormat::Strong);
    CSecurityDlg strong(WalletFormat::Strong);
    EXPECT_EQ(strong.chosenFormat(), WalletFormat::Strong);
}

} // namespace
