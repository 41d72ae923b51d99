// The card editor run by the frame: OK on a card nobody changed writes every
// value back whole, however long; a lock while it is open hides it as it
// stands and gives it back after the password, and what was typed is stored
// into the card as the wallet holds it then.
#include "FrameFixture.h"

#include "cards/CardKinds.h"
#include "cards/edit/CardSheet.h"
#include "cards/edit/KindPageTable.h"
#include "frame/CardEditing.h"
#include "frame/CommandIds.h"
#include "security/LockedPage.h"
#include "views/CardView.h"
#include "support/CheapKdfScope.h"
#include "support/ShotFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

using namespace CommandId;

// Every value a card stores but its time, which OK makes now.
std::vector<std::string> storedValues(const CCard& card)
{
    const auto& fields = fieldCard(card);
    std::vector<std::string> values{card.getName().str(), card.getNotes().str(), std::to_string(card.getHiddenMode()),
                                    std::to_string(card.getCardColor()), std::to_string(card.getBorder())};
    for (int field = 0; field < fields.fieldCount(); ++field)
        values.push_back(fields.fieldType(field) == FieldType::Text ? fields.text(field).str()
                                                                    : std::to_string(fields.number(field)));
    return values;
}

// `length` characters that say whose they are.
std::string longText(const std::string& what, std::size_t length)
{
    std::string text;
    while (text.size() < length)
        text += what + " " + std::to_string(text.size()) + " ";
    return text.substr(0, length);
}

// A card of `typeId` as an import or another program may leave it: every
// value longer than any limit of the editor, numbers and list positions out
// of their fields' reach, an enumeration index that does not match its text.
std::unique_ptr<CCard> overlongCard(int typeId)
{
    std::unique_ptr<CCard> card = createCard(typeId);
    CFieldCard& fields = fieldCard(*card);
    card->setName(CString(longText("name", 45)));
    card->getNotes() = CString("First line\r\nsecond\xC2\xA0"
                               "line\xE2\x80\xA8" +
                               longText("notes", 200));
    for (int field = 0; field < fields.fieldCount(); ++field) {
        switch (fields.fieldType(field)) {
        case FieldType::Text:
            fields.setText(field, CString(longText(fields.fieldName(field), 150)));
            break;
        case FieldType::Integer:
            fields.setNumber(field, -1234567);
            break;
        case FieldType::ListIndex:
            fields.setNumber(field, 7);
            break;
        case FieldType::Boolean:
            fields.setNumber(field, 1);
            break;
        }
    }
    if (const int index = fields.getKind().enumeration.indexField; index != kNoField)
        fields.setNumber(index, 3);
    return card;
}

class CardEditTest : public FrameTest {
protected:
    // The editor as the frame runs it, modal; `whileOpen` runs inside its event loop.
    std::function<std::unique_ptr<CCard>(CCard&)> editor(std::function<void(CCardSheet&)> whileOpen)
    {
        return [this, whileOpen](CCard& card) -> std::unique_ptr<CCard> {
            CCardSheet sheet(card, ui, choosers, QString(), frame.get());
            QTimer::singleShot(0, &sheet, [&sheet, whileOpen] {
                whileOpen(sheet);
                // A failed expectation leaves the editor open: it ends all the same.
                if (sheet.result() != QDialog::Accepted) {
                    sheet.show();
                    sheet.reject();
                }
            });
            return sheet.exec() == QDialog::Accepted ? sheet.takeCard() : nullptr;
        };
    }
    // OK at once on whatever the editor shows.
    std::function<std::unique_ptr<CCard>(CCard&)> untouchedOk()
    {
        return [this](CCard& card) {
            CCardSheet sheet(card, ui, choosers, QString(), frame.get());
            sheet.accept();
            return sheet.takeCard();
        };
    }
    void reopen()
    {
        frame.reset();
        doc->deleteContents();
        ASSERT_TRUE(doc->openWalletFile(walletPath()));
    }
    std::string fileBytes() const
    {
        std::ifstream in(base.file("wallet.wal"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    CLockedPage& page() const { return frame->lockedPage(); }
    void unlock(const char* password)
    {
        ui.passwordAnswers.push_back({true, password, "", ""});
        page().findChild<QPushButton*>(QStringLiteral("unlockWallet"))->click();
    }
    static void typeName(CCardSheet& sheet, const char* name)
    {
        auto* edit = control<QLineEdit>(sheet, kNameControlId);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(name));
    }
};

} // namespace

// An imported login without a URL (a 45-character name, a 40-character
// password), a long bank PIN and a card of every kind with a value too long
// for each control: OK without a change writes each of them back whole.
TEST_F(CardEditTest, OkOnAnUntouchedCardWritesEveryValueWhole)
{
    openFrame();
    CCategory& imported = addCategory(doc->getRoot(), "Imported");
    std::vector<std::unique_ptr<CCard>> cards;
    auto login =
        std::make_unique<CCardPassword>(longText("Mail", 45).c_str(), "", "", "ines", longText("pw", 40).c_str(), "");
    cards.push_back(std::move(login));
    auto bank = createCard(CardType::BankAccount);
    fieldCard(*bank).setText(CCardBankAccount::field("pin"), "12345678");
    bank->setName("Bank");
    cards.push_back(std::move(bank));
    for (int typeId = 0; typeId < kCardTypeCount; ++typeId)
        cards.push_back(overlongCard(typeId));

    std::vector<std::vector<std::string>> before;
    for (std::unique_ptr<CCard>& made : cards) {
        before.push_back(storedValues(*made));
        made->setParent(&imported);
        CCard* card = made.get();
        ASSERT_TRUE(doc->addCard(imported, std::move(made)));
        frame->select(nullptr, &imported, card, nullptr);
        dialogs.cardEdits.push_back(untouchedOk());
        run(EditCard);
        EXPECT_TRUE(dialogs.cardEdits.empty());
    }
    EXPECT_TRUE(ui.messages.empty());
    reopen();
    const CCategory& again = *doc->getRoot().getSubcategories().at(0);
    ASSERT_EQ(again.getCards().size(), before.size());
    std::vector<std::vector<std::string>> after;
    for (const auto& card : again.getCards())
        after.push_back(storedValues(*card));
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
}

// Tools > Lock can only be chosen where no dialog is open; the keyring's Lock
// comes through the same command at any time, and the inactivity and the
// session's lock (tests/ui/session) take the same way.
TEST_F(CardEditTest, ALockKeepsTheOpenEditorForAfterThePassword)
{
    CheapKdfScope cheapKdf;
    options.setInactivityEnabled(true);
    options.setInactivityMinutes(2);
    options.setLockoutEnabled(false);
    const struct {
        const char* what;
        WalletFormat format;
        bool sealed;
        bool byInactivity;
    } cases[] = {
        {"a sealed card of a classic wallet, the inactivity", WalletFormat::Classic, true, true},
        {"a card of a strong wallet, the keyring's Lock", WalletFormat::Strong, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frame.reset();
        doc->deleteContents();
        std::remove(base.file("wallet.wal").c_str());
        ui.passwordAnswers.clear();
        ui.passwordAnswers.push_back({true, "pw", "pw", ""});
        ASSERT_TRUE(doc->createWalletFile(walletPath(), "Test", c.format));
        makeFrame();
        if (c.format == WalletFormat::Classic) {
            ui.passwordAnswers.push_back({true, "pw", "pw", ""});
            ASSERT_TRUE(doc->setPassword());
        }
        CCategory& category = addCategory(doc->getRoot(), "Cards", c.sealed);
        CCard& card = addCard(category, 0, "Visa");
        frame->select(nullptr, &category, &card, nullptr);
        const std::uint32_t categoryId = category.getNodeId();
        std::string stored;

        dialogs.cardEdits.push_back(editor([&](CCardSheet& sheet) {
            typeName(sheet, "Amex Gold");
            stored = fileBytes();
            // A message over the editor, which holds nothing, closes as with Cancel.
            QMessageBox message(QMessageBox::Information, QString(), QStringLiteral("Over the editor"), QMessageBox::Ok,
                                &sheet);
            QTimer::singleShot(0, &message, [&] {
                if (c.byInactivity)
                    QMetaObject::invokeMethod(const_cast<QTimer*>(&frame->inactivityTimer()), "timeout");
                else
                    frame->dispatch(Lock);
            });
            EXPECT_EQ(message.exec(), QDialog::Rejected);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !doc->isUnlocked() && page().covers(); }));

            // The editor waits hidden, as it was; the locked page stands in the panes' place and says so.
            saveShot(*frame, c.sealed ? "locked-classic-editor-kept.png" : "locked-strong-editor-kept.png");
            EXPECT_FALSE(sheet.isVisible());
            EXPECT_EQ(control<QLineEdit>(sheet, kNameControlId)->text(), "Amex Gold");
            EXPECT_TRUE(page().findChild<QLabel*>(QStringLiteral("lockedKeeping"))->isVisibleTo(&page()));
            EXPECT_FALSE(frame->treeView().isVisible());
            EXPECT_EQ(category.getCards().empty(), c.sealed) << "a sealed category's cards are sealed away";
            EXPECT_EQ(fileBytes(), stored) << "nothing is written while the wallet is locked";
            application.ran.clear();
            frame->dispatch(Open);
            EXPECT_TRUE(application.ran.empty()) << "another wallet would come under the editor";

            // Closing the window now would lose the edit: the person is asked.
            ui.messageAnswers.push_back(MessageAnswer::No);
            frame->close();
            EXPECT_TRUE(frame->isVisible());
            EXPECT_NE(ui.messages.back().find("would be lost"), std::string::npos);

            unlock("pw");
            ASSERT_TRUE(QTest::qWaitFor([&] { return sheet.isVisible(); }));
            EXPECT_FALSE(page().covers());
            EXPECT_EQ(control<QLineEdit>(sheet, kNameControlId)->text(), "Amex Gold");
            QTest::mouseClick(control<QPushButton>(sheet, 1), Qt::LeftButton);
        }));
        run(EditCard);
        EXPECT_TRUE(dialogs.cardEdits.empty());
        CCategory* again = findCategory(*doc, categoryId);
        ASSERT_NE(again, nullptr);
        ASSERT_EQ(again->getCards().size(), 1u);
        EXPECT_EQ(again->getCards().front()->getName(), "Amex Gold");
        if (c.sealed) {
            EXPECT_EQ(fileBytes().find("Amex Gold"), std::string::npos) << "a sealed card is stored sealed";
        }

        ui.passwordAnswers.push_back({true, "pw", "", ""});
        reopen();
        ui.passwordAnswers.push_back({true, "pw", "", ""});
        CCategory& reread = *doc->getRoot().getSubcategories().at(0);
        ASSERT_TRUE(!reread.hasSealedCards() || doc->openEncryptedCategory(reread));
        ASSERT_EQ(reread.getCards().size(), 1u);
        EXPECT_EQ(reread.getCards().front()->getName(), "Amex Gold");
    }
}

// The card is removed while its editor waits (a merge, the keyring): the
// edit is stored nowhere it should not be, and offered as a new card.
TEST_F(CardEditTest, AnEditWhoseCardWentMeanwhileIsOfferedAsANewCard)
{
    options.setLockoutEnabled(false);
    openFrameWithPassword();
    CCategory& sealed = addCategory(doc->getRoot(), "Sealed", true);
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        CCard& card = addCard(sealed, 0, "Visa");
        frame->select(nullptr, &sealed, &card, nullptr);
        dialogs.cardEdits.push_back(editor([&](CCardSheet& sheet) {
            typeName(sheet, "Amex Gold");
            frame->dispatch(Lock);
            ASSERT_FALSE(doc->isUnlocked());
            unlock("secret");
            ASSERT_TRUE(QTest::qWaitFor([&] { return sheet.isVisible(); }));
            ASSERT_TRUE(doc->openEncryptedCategory(sealed));
            ASSERT_EQ(sealed.getCards().size(), 1u);
            ASSERT_TRUE(doc->deleteCard(sealed.getCards().front().get()));
            sheet.accept();
        }));
        ui.messageAnswers.push_back(answer);
        ui.messages.clear();
        run(EditCard);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(
            ui.messages.front(),
            "The card \"Amex Gold\" was removed while its editor was open.\nKeep what you entered as a new card?");
        ASSERT_TRUE(!sealed.hasSealedCards() || doc->openEncryptedCategory(sealed));
        ASSERT_EQ(sealed.getCards().size(), answer == MessageAnswer::Yes ? 1u : 0u);
    }
    EXPECT_EQ(sealed.getCards().front()->getName(), "Amex Gold");
}

// While the editor is open, another copy of the wallet that deleted its card
// is renamed over the wallet and merged in, as the keyring's next edit does
// before it writes: the editor's OK writes into no removed card and offers
// the edit as a new card, from the Edit command as from the card shown.
TEST_F(CardEditTest, AnEditorOpenWhileAMergeRemovesItsCardOffersTheEditAsANewCard)
{
    for (const bool fromDisplay : {false, true}) {
        SCOPED_TRACE(fromDisplay ? "opened on the card shown" : "opened by Edit");
        openFrameWithLaptopCopy();
        const auto whileOpen = [this](CCardSheet& sheet) {
            typeName(sheet, "Shop edited");
            bringLaptopCopy();
            ASSERT_TRUE(doc->followFileOnDisk());
            ASSERT_EQ(cardNamed(web(), "Shop"), nullptr);
            QApplication::processEvents();
            sheet.accept();
        };
        ui.messages.clear();
        ui.messageAnswers = {MessageAnswer::Ok, MessageAnswer::Yes};
        if (fromDisplay) {
            frame->cardView().setSheetRunner([&](CCardSheet& sheet) {
                QTimer::singleShot(0, &sheet, [&] { whileOpen(sheet); });
                return sheet.exec();
            });
            frame->cardView().editShownCard();
        } else {
            dialogs.cardEdits.push_back(editor(whileOpen));
            run(EditCard);
        }
        ASSERT_EQ(ui.messages.size(), 2u);
        EXPECT_EQ(ui.messages.back(),
                  "The card \"Shop edited\" was removed while its editor was open.\nKeep what you entered as a new card?");
        EXPECT_NE(cardNamed(web(), "Shop edited"), nullptr);
        EXPECT_NE(cardNamed(web(), "Forum"), nullptr);
        EXPECT_EQ(web().getCards().size(), 2u);
    }
}
