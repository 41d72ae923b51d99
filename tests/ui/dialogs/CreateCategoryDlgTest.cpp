/*
 * Tests the category dialog both when creating, with a null category, and when editing one, on the
 * wallet, icon catalogue and scripted user interface that DialogServicesTest sets up. Every dialog
 * is built through dialog(), which attaches the ScriptedChoosers. Clicking a Change button
 * therefore takes the next queued answer instead of opening a picker. Checks find controls by id
 * and compare the pictures the dialog shows with images rendered from the same catalogue. The
 * encryption tests queue password answers on the fixture's ui before each click, then read back
 * the prompt modes it was asked in.
 */
#include "dialogs/CreateCategoryDlg.h"

#include "DialogControl.h"
#include "DialogServices.h"

#include "images/qt/QtImageLists.h"
#include "model/Category.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <deque>
#include <memory>

namespace {

// Replaces the card-type and icon pickers: each call pops the front of its own queue, so a test
// queues one answer per click it makes, and nullopt plays a cancelled picker.
class ScriptedChoosers : public ICategoryChoosers {
public:
    std::deque<std::optional<int>> cardTypes;
    std::deque<std::optional<int>> icons;
    // The current card type handed to each chooseCardType call, in call order, so a test can check
    // which value the dialog offered as the starting choice.
    std::vector<int> offeredTypes;

    std::optional<int> chooseCardType(QWidget*, int current) override
    {
        offeredTypes.push_back(current);
        return next(cardTypes);
    }
    std::optional<int> chooseIcon(QWidget*) override { return next(icons); }

private:
    // Returns the first queued answer and removes it, so successive clicks get successive answers.
    static std::optional<int> next(std::deque<std::optional<int>>& answers)
    {
        const std::optional<int> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class CreateCategoryDlgTest : public DialogServicesTest {
protected:
    // A null category builds the create dialog, a non-null one the edit dialog. The scripted
    // choosers are set before any test clicks a button.
    std::unique_ptr<CCreateCategoryDlg> dialog(CCategory* editing)
    {
        auto dlg = std::make_unique<CCreateCategoryDlg>(services, editing);
        dlg->setChoosers(choosers);
        return dlg;
    }
    template <class Control> static Control& control(CCreateCategoryDlg& dlg, int id) { return controlOf<Control>(dlg, id); }
    static QCheckBox& encryptBox(CCreateCategoryDlg& dlg) { return control<QCheckBox>(dlg, 1165); }
    // Adds the category under the wallet's root and returns a reference to it. The raw pointer is
    // taken before the unique_ptr is moved into the document, which then owns the category.
    CCategory& addCategory(const char* name, int typeId, int icon, bool encrypted)
    {
        auto category = std::make_unique<CCategory>(name, icon, typeId, encrypted);
        CCategory* added = category.get();
        EXPECT_TRUE(doc.addCategory(doc.getRoot(), std::move(category)));
        return *added;
    }
    // Converts the label's pixmap to a QImage, so EXPECT_EQ compares pixel contents rather than
    // pixmap objects.
    static QImage shown(const QLabel& picture) { return picture.pixmap().toImage(); }
    // Renders the icon at 32x32 so it can be compared with the image a label shows.
    QImage iconImage(const QIcon& icon) const { return icon.pixmap(32, 32).toImage(); }

    ScriptedChoosers choosers;
};

TEST_F(CreateCategoryDlgTest, CreatingStartsFromCardTypeZeroWithItsIconAndDrawsBoth)
{
    auto dlg = dialog(nullptr);
    EXPECT_EQ(dlg->windowTitle(), "Create category");
    const struct {
        int id;
        const char* text;
    } texts[] = {{1172, "Default Card:"}, {1173, "Category Icon:"}};
    for (const auto& t : texts)
        EXPECT_EQ(control<QLabel>(*dlg, t.id).text(), t.text);
    const struct {
        int id;
        const char* text;
    } buttons[] = {{1014, "Change"}, {1013, "Change"}, {1165, "Encrypt"}, {1, "Ok"}, {2, "Cancel"}};
    for (const auto& b : buttons)
        EXPECT_EQ(control<QAbstractButton>(*dlg, b.id).text(), b.text);
    EXPECT_TRUE(control<QLineEdit>(*dlg, 1000).text().isEmpty());

    // A new category starts from card type 0 and takes the variant of that type's icon, and that
    // variant index differs from the plain card-type index.
    EXPECT_EQ(dlg->defaultCardType(), 0);
    EXPECT_EQ(dlg->iconIndex(), server.variantIndex(IconNames::cardTypeIconIndex(0)));
    EXPECT_NE(dlg->iconIndex(), IconNames::cardTypeIconIndex(0)) << "a category keeps the variant";
    EXPECT_FALSE(dlg->encrypt());
    EXPECT_TRUE(encryptBox(*dlg).isEnabled());
    EXPECT_EQ(shown(dlg->cardTypePicture()), iconImage(cardTypeIcon(server, 0)));
    EXPECT_EQ(shown(dlg->iconPicture()), iconImage(catalogueIcon(server, dlg->iconIndex())));
    // The icons are loaded for the dialog, whatever the background loader has reached.
    const QImage missing = iconImage(catalogueIcon(server, IconNames::kMissingIconIndex));
    EXPECT_NE(shown(dlg->cardTypePicture()), missing);
    EXPECT_NE(shown(dlg->iconPicture()), missing);
}

TEST_F(CreateCategoryDlgTest, TheChoosersChangeTheCardTypeAndTheIconAndCancelKeepsThem)
{
    auto dlg = dialog(nullptr);
    // Each queue holds a real answer for the first round of clicks and a cancel for the second, so
    // the loop's second pass shows that cancelling keeps the first pass's choices.
    choosers.cardTypes = {7, std::nullopt};
    choosers.icons = {IconNames::cardTypeIconIndex(19), std::nullopt};
    for (int click = 0; click < 2; ++click) {
        control<QAbstractButton>(*dlg, 1014).click();
        control<QAbstractButton>(*dlg, 1013).click();
        EXPECT_EQ(dlg->defaultCardType(), 7) << click;
        EXPECT_EQ(dlg->iconIndex(), server.variantIndex(IconNames::cardTypeIconIndex(19))) << click;
        EXPECT_EQ(shown(dlg->cardTypePicture()), iconImage(cardTypeIcon(server, 7))) << click;
        EXPECT_EQ(shown(dlg->iconPicture()), iconImage(catalogueIcon(server, dlg->iconIndex()))) << click;
    }
    // The first card-type click offers 0, the initial type; the second offers 7, the type chosen
    // before, so the chooser starts from the current value.
    EXPECT_EQ(choosers.offeredTypes, (std::vector<int>{0, 7}));
    EXPECT_NE(shown(dlg->cardTypePicture()), iconImage(cardTypeIcon(server, 0)));
}

TEST_F(CreateCategoryDlgTest, EditingShowsTheCategoryAndKeepsItsIconAsItIs)
{
    // The stored index is already a variant, and editing reads it back as it is, without mapping
    // it again.
    const int stored = server.variantIndex(IconNames::cardTypeIconIndex(12));
    CCategory& banks = addCategory("Banks", 7, stored, false);
    auto dlg = dialog(&banks);
    EXPECT_EQ(dlg->windowTitle(), "Edit category");
    EXPECT_EQ(control<QLineEdit>(*dlg, 1000).text(), "Banks");
    EXPECT_EQ(dlg->name(), "Banks");
    EXPECT_EQ(dlg->defaultCardType(), 7);
    EXPECT_EQ(dlg->iconIndex(), stored);
    EXPECT_TRUE(encryptBox(*dlg).isEnabled());

    // The root shows the wallet icon, which has no variant, and cannot be encrypted.
    doc.getRoot().setIconIndex(IconNames::kWalletIndex);
    auto root = dialog(&doc.getRoot());
    EXPECT_EQ(root->iconIndex(), IconNames::kWalletIndex);
    EXPECT_FALSE(encryptBox(*root).isEnabled());
}

TEST_F(CreateCategoryDlgTest, OkTrimsTheNameAndRefusesAnEmptyOne)
{
    const struct {
        const char* typed;
        const char* name; // null: refused
    } cases[] = {{"  Bank  ", "Bank"}, {"\tTravel plans\n", "Travel plans"}, {"", nullptr}, {"   ", nullptr}};
    for (const auto& c : cases) {
        // The fixture's ui is shared across the cases, so its messages are cleared before each
        // one.
        ui.messages.clear();
        auto dlg = dialog(nullptr);
        // Showing the dialog lets isVisible tell a refused Ok, which keeps it open, from an
        // accepted one.
        dlg->show();
        control<QLineEdit>(*dlg, 1000).setText(c.typed);
        control<QAbstractButton>(*dlg, 1).click();
        if (c.name) {
            EXPECT_EQ(dlg->result(), QDialog::Accepted) << c.typed;
            EXPECT_EQ(dlg->name(), c.name);
            EXPECT_TRUE(ui.messages.empty());
        } else {
            EXPECT_TRUE(dlg->isVisible()) << c.typed;
            EXPECT_EQ(ui.messages, std::vector<std::string>{"Category name can not be empty string"});
        }
    }
}

// A stored name with blanks around it (another program's, an import's) stays
// as it is while the person leaves it alone; a changed one is trimmed.
TEST_F(CreateCategoryDlgTest, AnUntouchedNameStaysAsTheCategoryHasIt)
{
    CCategory& spaced = addCategory("  Bank  ", 0, server.variantIndex(IconNames::cardTypeIconIndex(0)), false);
    auto dlg = dialog(&spaced);
    dlg->show();
    control<QAbstractButton>(*dlg, 1).click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->name(), "  Bank  ");
    // Once the field is edited, name() reads the new text and trims it.
    control<QLineEdit>(*dlg, 1000).setText("  Bank 2  ");
    EXPECT_EQ(dlg->name(), "Bank 2");
}

TEST_F(CreateCategoryDlgTest, EncryptNeedsAFirstPasswordAndIsClearedWhenItIsRefused)
{
    auto dlg = dialog(nullptr);
    // No password answer is queued, so the Set prompt is refused and the box does not stay ticked.
    // The recorded mode shows that a first password was asked for.
    encryptBox(*dlg).click();
    EXPECT_FALSE(dlg->encrypt()) << "the password was not given";
    EXPECT_EQ(ui.passwordModes, std::vector<PasswordMode>{PasswordMode::Set});

    // An accepted answer whose password and confirmation match lets the second click set the
    // wallet's password, and the wallet is left unlocked.
    ui.passwordAnswers.push_back({true, "pw", "pw", ""});
    encryptBox(*dlg).click();
    EXPECT_TRUE(dlg->encrypt());
    EXPECT_TRUE(doc.hasPassword());
    EXPECT_TRUE(doc.isUnlocked());
}

TEST_F(CreateCategoryDlgTest, EndingEncryptionNeedsTheKeyAndIsSetAgainWhenItIsRefused)
{
    // The wallet gets a password and an encrypted category and is then locked, so unticking the
    // box has to ask for the key.
    ui.passwordAnswers.push_back({true, "pw", "pw", ""});
    ASSERT_TRUE(doc.setPassword());
    CCategory& vault = addCategory("Vault", 19, server.variantIndex(IconNames::cardTypeIconIndex(19)), true);
    doc.lock();
    ui.passwordModes.clear();

    auto dlg = dialog(&vault);
    ASSERT_TRUE(dlg->encrypt());
    // Each refused Enter prompt ticks the box again: first with no answer queued, then with a
    // wrong password. Only the third click, with the right password, clears it.
    encryptBox(*dlg).click();
    EXPECT_TRUE(dlg->encrypt()) << "no password was given";
    ui.passwordAnswers.push_back({true, "wrong", "", ""});
    encryptBox(*dlg).click();
    EXPECT_TRUE(dlg->encrypt()) << "a wrong password";
    ui.passwordAnswers.push_back({true, "pw", "", ""});
    encryptBox(*dlg).click();
    EXPECT_FALSE(dlg->encrypt());
    // Each of the three clicks raised one Enter prompt. Only the wrong password produced a
    // message; the unanswered prompt showed none.
    EXPECT_EQ(ui.passwordModes, std::vector<PasswordMode>(3, PasswordMode::Enter));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Password is incorrect!"});
}

} // namespace
