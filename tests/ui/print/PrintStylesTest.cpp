#include "ui/print/PrintFixture.h"

#include "cards/CardBankAccount.h"
#include "cards/CardContact.h"
#include "cards/CardFreeForm.h"
#include "print/PrintTexts.h"
#include "support/ShotFolder.h"

#include <QCheckBox>
#include <QPrintDialog>
#include <QTest>
#include <QTimer>

namespace {

using Texts = std::vector<QString>;

QString squeezed(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

constexpr const char* kLongSystem = "Accounts payable portal of the regional office";
constexpr const char* kLongUser = "anna@example-longdomain-for-testing.org";
constexpr const char* kLongPassword = "4KL6C^97xQ!m2Rz8@pLw5Tn3#vYb0Hs";
constexpr const char* kLongAccount = "92507418363305729118";
constexpr const char* kLongBank = "First Harbour Savings and Loan Association";
constexpr const char* kLongAddress = "Flat 12, Wellington Court, 148 Upper Richmond Road";
// Wider than the page: the list breaks it where it must.
constexpr const char* kLoginNotes =
    "Recovery token: Zq7Xw2Lp9Vb4Nm6Kt1Hr8Jd3Fs5Gc0Ay7Ue2Io9Pw4Qx6Rz1Sv8Tb3Yn5Wm0Lk7Jh2Gf9Dd4Sa6Pq1Zx8Cv3Bn5Mm0Kl7Jj2Hh9Gg4Ff6Dd1Ss8Aa3";
constexpr const char* kFreeText = "The spare key is under the third flower pot by the door";

// A category "Bank" with a login, an account and a contact whose values are
// too long for one line of their cards, a free-form card, and a category
// "Inner" below it with a card.
class PrintStylesTest : public PrintTest {
protected:
    CCategory& fillBank()
    {
        openPrint();
        CCategory& bank = addCategory(doc->getRoot(), "Bank");
        addLogin(bank, "Anna's mail", kLongSystem, kLongUser, kLongPassword, kLoginNotes);
        add(bank, std::make_unique<CCardBankAccount>("Savings", "", "Checking", kLongAccount, kLongBank, "4821", "20-45-77", "FHBKGB2L",
                                                     "+44 20 7946 0321"));
        add(bank, std::make_unique<CCardContact>("Anna", "", "Anna", "Lindqvist", "Dr", "Harbour", "", "", "", kLongUser, kLongAddress,
                                                 "Kingston upon Thames", "Surrey", "KT2 6QX", "United Kingdom"));
        add(bank, std::make_unique<CCardFreeForm>("Spare key", kFreeText, false));
        addLogin(addCategory(bank, "Inner"), "Inner login", "Inner system");
        return bank;
    }
    void add(CCategory& category, std::unique_ptr<CCard> card)
    {
        card->setParent(&category);
        EXPECT_TRUE(doc->addCard(category, std::move(card)));
    }
};

TEST_F(PrintStylesTest, EveryValueIsPrintedWholeInEitherStyle)
{
    const Texts longValues = {kLongSystem, kLongUser, kLongPassword, kLongAccount, kLongBank, kLongAddress, "Kingston upon Thames"};
    const struct {
        PrintStyle style;
        const char* shot;
        Texts printed;
        Texts left;
    } cases[] = {
        // The cards' pictures: the category's own cards, without notes, as the card view draws them.
        {PrintStyle::CardGrid, "print-grid-long", longValues, {kFreeText, kLoginNotes, "Inner system"}},
        // The list: every card below the category, free-form ones too, with every field and the notes.
        {PrintStyle::List,
         "print-list",
         {kLongSystem, kLongUser, kLongPassword, kLongAccount, kLongBank, kLongAddress, kLoginNotes, "Spare key", kFreeText,
          "Test / Bank / Inner", "Inner system", "Notes"},
         {}},
    };
    CCategory& bank = fillBank();
    for (const auto& c : cases) {
        printToPdf({8.5, 11}, pdf(), c.style);
        print(bank);
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(pages(), 1);
        savePages(c.shot);
        const QString text = drawnText();
        EXPECT_FALSE(text.contains(QChar(0x2026))) << "no value is cut short";
        for (const QString& value : c.printed)
            EXPECT_TRUE(text.contains(squeezed(value))) << value.toStdString() << "\n" << text.toStdString();
        for (const QString& value : c.left)
            EXPECT_FALSE(text.contains(squeezed(value))) << value.toStdString();
    }
    EXPECT_EQ(printDialogs.presets, (std::vector{PrintStyle::CardGrid, PrintStyle::CardGrid})) << "the dialog offers the last style";
}

// Two rows of cells fit on a page 4.5 inches high; a card whose values wrap
// makes its row taller, and the next row goes onto the next page. On a page
// with room for one cell only, the taller row is drawn smaller, still whole.
TEST_F(PrintStylesTest, ARowGrowsWithTheLinesItsValuesWrapOnto)
{
    openPrint();
    const struct {
        const char* name;
        const char* password;
        double pageHeight;
        int pages;
    } cases[] = {
        {"Short", "secret", 4.3, 1},
        {"Long", kLongPassword, 4.3, 2},
        {"Low page", kLongPassword, 2.2, 2},
    };
    for (const auto& c : cases) {
        CCategory& category = addCategory(doc->getRoot(), c.name);
        addLogin(category, "Card A", c.name, kLongUser, c.password);
        addLogin(category, "Card B", "System B");
        addLogin(category, "Card C", "System C");
        printToPdf({6, c.pageHeight}, pdf());
        print(category);
        EXPECT_EQ(pages(), c.pages) << c.name;
        EXPECT_TRUE(pageText(c.pages).contains("System C")) << c.name;
        EXPECT_TRUE(drawnText().contains(squeezed(c.password))) << c.name;
        EXPECT_TRUE(drawnText().contains(squeezed(kLongUser))) << c.name;
    }
    savePages("print-grid-low-page");
}

// A list longer than a page goes on over the next ones, each numbered.
TEST_F(PrintStylesTest, TheListNumbersItsPages)
{
    openPrint();
    CCategory& logins = addCategory(doc->getRoot(), "Logins");
    for (const char* name : {"Card A", "Card B", "Card C", "Card D", "Card E", "Card F"})
        addLogin(logins, name, name, kLongUser, kLongPassword);
    printToPdf({6, 3}, pdf(), PrintStyle::List);
    print(logins);
    const int count = pages();
    ASSERT_GT(count, 1);
    for (int page = 1; page <= count; ++page)
        EXPECT_TRUE(pageText(page).remove(QLatin1Char(' ')).contains(QStringLiteral("%1/%2").arg(page).arg(count)))
            << pageText(page).toStdString();
    EXPECT_TRUE(drawnText().contains(squeezed("Card F")));
}

TEST_F(PrintStylesTest, TheListOfAnEmptyCategoryPrintsNothing)
{
    openPrint();
    CCategory& empty = addCategory(doc->getRoot(), "Empty");
    addCategory(empty, "Also empty");
    printToPdf({8.5, 11}, pdf(), PrintStyle::List);
    print(empty);
    EXPECT_EQ(ui.messages, std::vector<std::string>{PrintTexts::kNoCards});
    EXPECT_EQ(pages(), 0);
}

// The whole wallet as a list: a sealed category is listed only once the
// wallet's password is given, which is asked for once.
TEST_F(PrintStylesTest, TheListOpensSealedCategoriesWithThePasswordOnly)
{
    openPrint();
    ui.passwordAnswers.push_back({true, "pw", "pw", ""});
    ASSERT_TRUE(doc->setPassword());
    addLogin(addCategory(doc->getRoot(), "Vault", true), "Sealed key", "Sealed system");
    addLogin(addCategory(doc->getRoot(), "Safe", true), "Other key", "Other system");
    addLogin(doc->getRoot(), "Plain key", "Plain system");
    const struct {
        bool passwordGiven;
        Texts printed;
        Texts left;
    } cases[] = {
        {false, {"Plain system", PrintTexts::kSealedNotListed}, {"Sealed system", "Other system"}},
        {true, {"Plain system", "Sealed system", "Other system"}, {PrintTexts::kSealedNotListed}},
    };
    for (const auto& c : cases) {
        doc->lock();
        ui.passwordModes.clear();
        if (c.passwordGiven)
            ui.passwordAnswers.push_back({true, "pw", "", ""});
        printToPdf({8.5, 11}, pdf(), PrintStyle::List);
        print(doc->getRoot());
        EXPECT_EQ(ui.passwordModes.size(), 1u) << "asked once for both categories";
        const QString text = drawnText();
        for (const QString& value : c.printed)
            EXPECT_TRUE(text.contains(squeezed(value))) << value.toStdString();
        for (const QString& value : c.left)
            EXPECT_FALSE(text.contains(squeezed(value))) << value.toStdString();
    }
    EXPECT_TRUE(ui.messages.empty());
}

// The system's print dialog holds the choice, named for screen readers and
// switched by its mnemonic.
TEST_F(PrintStylesTest, ThePrintDialogOffersTheListByKeyboard)
{
    CQtPrintDialogs dialogs(nullptr);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf()));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QCheckBox* asList = nullptr;
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            if (box->accessibleName() == "Print as list")
                asList = box;
        ASSERT_NE(asList, nullptr);
        seen = true;
        EXPECT_FALSE(asList->isChecked());
        EXPECT_TRUE(asList->isVisibleTo(dialog));
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        // The mnemonic clicks the box the way a click shows, after a moment.
        QTest::keyClick(dialog, Qt::Key_L, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return asList->isChecked(); }));
        saveShot(*dialog, "print-dialog.png");
        dialog->accept();
    });
    EXPECT_EQ(dialogs.choosePrinter(printer, PrintStyle::CardGrid), PrintStyle::List);
    EXPECT_TRUE(seen);
}

} // namespace
