// The main window in the person's language: started in German it shows
// German menus, prompts and status; in every shipped language the main window
// with a card, the card editor, the health report and the welcome page cut no
// text (their pictures go to the folder KELDRA_SHOTS names, to be
// looked at).
#include "FrameFixture.h"

#include "app/Translations.h"
#include "app/WelcomePage.h"
#include "cards/CardCatalogue.h"
#include "cards/FieldCard.h"
#include "cards/edit/CardSheet.h"
#include "frame/CommandIds.h"
#include "health/HealthCommands.h"
#include "health/HealthReportDlg.h"
#include "health/HealthReportModel.h"
#include "health/TypedDates.h"
#include "support/ClippedTexts.h"
#include "support/NodeEdits.h"
#include "support/ShotFolder.h"

#include <QMenuBar>
#include <QStatusBar>

namespace {

// Stub that lets the welcome page be built only to be measured and photographed: opening does
// nothing, both choosers return no choice, and creating a wallet reports failure.
class NoWelcomeActions : public IWelcomeActions {
public:
    void openExistingWallet() override {}
    std::optional<QString> chooseImportFile() override { return std::nullopt; }
    std::optional<QString> chooseFolder(const QString&) override { return std::nullopt; }
    bool createWallet(const QString&, const QString&, const CString&, bool) override { return false; }
};

class TranslatedFrameTest : public FrameTest {
protected:
    // Adds a credit card under a new "Bank" category and fills six of its fields, so the card view
    // and the editor show realistic texts that could be cut. It returns the card even if the edit
    // failed; the EXPECT only records that failure.
    CCard& creditCard()
    {
        CCard& card = addCard(addCategory(doc->getRoot(), "Bank"), typeIdOf(CardType::CreditCard), "Visa Gold");
        // EXPECT and not ASSERT, because gtest's ASSERT macros can only be used in functions that
        // return void, and this one returns a reference.
        EXPECT_TRUE(editCard(*doc, card, [](CCard& edited) {
            CFieldCard& fields = fieldCard(edited);
            const CardKind& kind = fields.getKind();
            fields.setText(kind.findField("cardProvider"), "First Bank");
            fields.setText(kind.findField("cardType"), "Visa");
            fields.setText(kind.findField("cardNumber"), "4111 1111 1111 1111");
            fields.setText(kind.findField("expires"), "09/29");
            fields.setText(kind.findField("nameOnCard"), "ANNA MUSTER");
            fields.setText(kind.findField("lostCardNumber"), "+49 69 740 987");
        }));
        return card;
    }
    // Cards the health report finds: a weak password, one password on two cards, a passport that ends in five days.
    void findings()
    {
        // Helper that adds a card of the given type at the root and sets one named field to the
        // given value.
        const auto with = [this](CardType type, const char* name, const char* field, const std::string& value) {
            CCard& card = addCard(doc->getRoot(), typeIdOf(type), name);
            EXPECT_TRUE(editCard(*doc, card, [&](CCard& edited) { fieldCard(edited).setText(cardKind(type).findField(field), value.c_str()); }));
        };
        with(CardType::Password, "Mail", "password", "sunshine");
        // Giving this card and the next one the same password is what produces the finding that
        // one password is used on two cards.
        with(CardType::WebSite, "Shop", "password", "Vq8#mT2!rLp9&xZ4");
        with(CardType::WebSite, "Forum", "password", "Vq8#mT2!rLp9&xZ4");
        // The expiry date is counted from the local today and written in ISO form, so the passport
        // always ends five days after the day the test runs.
        with(CardType::PassportInfo, "Passport", "dateOfExpiry", isoDate(dateOfDays(daysSinceEpoch(localToday()) + 5)));
    }
};

} // namespace

TEST_F(TranslatedFrameTest, TheMainWindowStartedInGermanShowsGermanMenus)
{
    CTranslations translations;
    // ASSERT, because if the German catalogue failed to install, every text compared below would
    // fail as well.
    ASSERT_TRUE(translations.install(QLocale(QLocale::German, QLocale::Germany)));
    // The window is opened only after the translation is installed, so its menus and texts are
    // created in German.
    openFrame();
    QStringList titles;
    for (const QAction* menu : frame->menuBar()->actions())
        titles << menu->text();
    // The titles are listed in the order the menu bar holds them. Each "&" marks the letter used
    // as that menu's keyboard shortcut.
    EXPECT_EQ(titles, QStringList({QStringLiteral("&Datei"), QStringLiteral("E&xtras"), QStringLiteral("B&rieftasche"),
                                   QStringLiteral("&Bearbeiten"), QStringLiteral("&Hilfe")}));
    const QAction* lock = frame->commandAction(CommandId::Lock);
    EXPECT_EQ(lock->text(), QStringLiteral("&Sperren"));
    EXPECT_EQ(lock->statusTip(), QStringLiteral("Brieftasche sperren"));
    EXPECT_EQ(lock->toolTip(), QStringLiteral("Sperren"));
    // The message the status bar shows while idle.
    EXPECT_EQ(frame->statusBar()->currentMessage(), QStringLiteral("Bereit"));
}

TEST_F(TranslatedFrameTest, NoShippedLanguageCutsAText)
{
    for (const QString& name : CTranslations::available()) {
        const std::string language = name.toStdString();
        CTranslations translations;
        ASSERT_TRUE(translations.install(QLocale(name)));
        // The windows are made anew in the language, as at a start, on a wallet of their own.
        frame.reset();
        // Each language gets a wallet file named after it, so this pass adds its cards to a fresh
        // tree and not to the previous pass's cards.
        ASSERT_TRUE(doc->createWalletFile(walletPath((language + ".wal").c_str()), "Test"));
        makeFrame();
        CCard& card = creditCard();
        findings();
        // A fixed size makes the clipping check and the pictures comparable from one language to
        // the next.
        frame->resize(1024, 680);
        frame->select(nullptr, card.getParent(), &card, card.getParent());
        frame->showCard(card);
        // Lets the pending layout and paint events run before the texts are measured.
        QApplication::processEvents();
        // An empty string means no text was cut. The language name is streamed after the check, so
        // a failure names the language that caused it.
        EXPECT_EQ(clippedTexts(*frame), "") << language;
        saveShot(*frame, (language + "-main-window.png").c_str());

        CCardSheet sheet(card, ui, choosers, QString(), frame.get());
        sheet.show();
        QApplication::processEvents();
        EXPECT_EQ(clippedTexts(sheet), "") << language;
        saveShot(sheet, (language + "-card-editor.png").c_str());

        CHealthCommands health(services, *frame);
        // The runner takes the place of running the dialog modally. Returning Rejected closes it
        // without going to any card.
        health.setDialogRunner([&](CHealthReportDlg& report) {
            report.resize(820, 560);
            report.show();
            QApplication::processEvents();
            // Three rows: one group for each kind of finding the cards from findings() produce.
            EXPECT_EQ(report.model().rowCount(), 3) << language;
            EXPECT_EQ(clippedTexts(report), "") << language;
            saveShot(report, (language + "-health-report.png").c_str());
            return static_cast<int>(QDialog::Rejected);
        });
        EXPECT_TRUE(health.runCommand(CommandId::HealthReport));

        NoWelcomeActions actions;
        // The folder is only shown on the page. With NoWelcomeActions, none of its buttons lead
        // anywhere.
        CWelcomePage welcome(actions, QStringLiteral("/home/anna/Documents"));
        welcome.resize(1024, 620);
        welcome.show();
        QApplication::processEvents();
        EXPECT_EQ(clippedTexts(welcome), "") << language;
        saveShot(welcome, (language + "-welcome-page.png").c_str());
    }
}
