// Tools > Health Report...: the sealed category opened with the password,
// the findings grouped by kind with their reasons, and a double click that
// goes to the card; in Russian the reasons take the plural of their count
// and the dates the Russian form.
#include "support/NodeEdits.h"
#include "ui/frame/FrameFixture.h"

#include "app/Translations.h"
#include "cards/CardCatalogue.h"
#include "cards/FieldCard.h"
#include "frame/CommandIds.h"
#include "health/HealthCommands.h"
#include "health/HealthReportDlg.h"
#include "health/HealthReportModel.h"
#include "health/TypedDates.h"
#include "support/DefaultLocale.h"
#include "support/NamedPipe.h"
#include "support/ShotFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <fstream>

namespace {

// Fixture on top of the frame test that adds cards by raw type id and reads the report model back
// as text.
class HealthReportTest : public FrameTest {
protected:
    // Adds a card of the given type id and sets one field. Here cardKind is looked up by type id
    // and used through "->", unlike the CardType lookup used in the other test file.
    CCard& card(CCategory& category, int typeId, const char* name, const char* field, const char* value)
    {
        CCard& added = addCard(category, typeId, name);
        EXPECT_TRUE(editCard(
            *doc, added, [&](CCard& edited) { fieldCard(edited).setText(cardKind(typeId)->findField(field), value); }));
        return added;
    }
    // The rows of the report: each kind's title, then its findings as "card | reason".
    static std::vector<std::string> rows(const HealthReportModel& model)
    {
        std::vector<std::string> texts;
        for (int kind = 0; kind < model.rowCount(); ++kind) {
            const QModelIndex group = model.index(kind, 0);
            texts.push_back(group.data().toString().toStdString());
            for (int row = 0; row < model.rowCount(group); ++row)
                texts.push_back(model.index(row, 0, group).data().toString().toStdString() + " | " +
                                model.index(row, 1, group).data().toString().toStdString());
        }
        return texts;
    }
};

TEST_F(HealthReportTest, FindingsAreGroupedByKindAndADoubleClickGoesToTheCard)
{
    openFrame();
    CCategory& web = addCategory(doc->getRoot(), "Web");
    CCategory& papers = addCategory(doc->getRoot(), "Papers");
    // This answer is queued for setPassword to consume. The wallet's password is set before the
    // sealed Vault is added at the next line.
    ui.passwordAnswers.push_back({true, "pw", "pw", ""});
    ASSERT_TRUE(doc->setPassword());
    CCategory& vault = addCategory(doc->getRoot(), "Vault", true);
    // The only card inside the sealed category. It can appear in the report only if the report
    // opens the category again.
    card(vault, 19, "Old", "password", "123456");
    card(web, 26, "Weak", "password", "sunshine");
    card(web, 26, "Shop", "password", "Vq8#mT2!rLp9&xZ4");
    card(web, 26, "Forum", "password", "Vq8#mT2!rLp9&xZ4");
    card(web, 26, "Strong", "password", "b7#Qw!e9Zr2$Lp4x");
    // A dotted date in the past, which gives the "Expired" finding. The reason keeps the text as
    // typed and adds the ISO day.
    CCard& passport = card(papers, 18, "Passport", "dateOfExpiry", "01.02.2020");
    // "soon" cannot be read as a date, so it lands in its own group instead of being dropped.
    card(papers, 8, "Licence", "expirationDate", "soon");
    // The vault is sealed again, as after opening the wallet.
    doc->lock();
    // Second queued answer, used when the report asks for the password to open the sealed Vault.
    // Without it, "Vault / Old" would be missing from the rows.
    ui.passwordAnswers.push_back({true, "pw", "", ""});

    CHealthCommands commands(services, *frame);
    EXPECT_EQ(commands.commandEnabled(CommandId::HealthReport), true);
    std::vector<std::string> seen;
    commands.setDialogRunner([&](CHealthReportDlg& dialog) {
        // The online lookup starts unchecked, and its address field stays disabled until the
        // lookup is turned on.
        EXPECT_FALSE(dialog.online().isChecked()) << "the online lookup is off unless turned on";
        EXPECT_FALSE(dialog.address().isEnabled());
        seen = rows(dialog.model());
        EXPECT_EQ(dialog.summary().text().toStdString(),
                  "7 cards checked: 6 findings. Breaches were not looked up: choose a breach list or turn on the online lookup.");
        dialog.resize(820, 560);
        dialog.show();
        QApplication::processEvents();
        saveShot(dialog, "health-report.png");
        QTreeView& list = dialog.list();
        // Group row 2 is "Expired", and its row 0 is the passport. The row is clicked first and
        // then double-clicked, as a user would do.
        const QModelIndex expired = dialog.model().index(0, 0, dialog.model().index(2, 0));
        const QPoint where = list.visualRect(expired).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, where);
        // The double click is expected to close the dialog and choose the card, so its result is
        // passed back to runCommand.
        return dialog.result();
    });
    EXPECT_TRUE(commands.runCommand(CommandId::HealthReport));
    // Each group title carries its count. Inside a group, rows are ordered by card path, so Vault
    // comes before Web and Forum before Shop.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Weak passwords (2)",
                        "Vault / Old | strength 0 of 4: Common words and passwords are easy to guess.",
                        "Web / Weak | strength 0 of 4: Common words and passwords are easy to guess.",
                        "Reused passwords (2)",
                        "Web / Forum | the same password as 1 other card: Web / Shop",
                        "Web / Shop | the same password as 1 other card: Web / Forum",
                        "Expired (1)",
                        "Papers / Passport | Date Of Expiry \"01.02.2020\": expired on 2020-02-01",
                        "Dates that cannot be read (1)",
                        "Papers / Licence | Expiration Date \"soon\": not a date this can read",
                    }));
    // After the double click, the frame both selects and shows the chosen card.
    EXPECT_EQ(frame->selectedCard(), &passport);
    EXPECT_EQ(frame->shownCard(), &passport);
}

// Cards leave the tree while the report is open (the keyring deletes its
// items, another window a category): their findings go with them, and what
// the window shows and the card it goes to are of cards still there (the
// sanitizer build watches for freed memory). A tree read anew closes it.
TEST_F(HealthReportTest, FindingsOfCardsDeletedMeanwhileLeaveTheOpenReport)
{
    openFrame();
    CCategory& web = addCategory(doc->getRoot(), "Web");
    CCategory& papers = addCategory(doc->getRoot(), "Papers");
    // At the start there are four findings: Weak is weak, Shop and Forum share a password, and the
    // passport has expired.
    CCard& weak = card(web, 26, "Weak", "password", "sunshine");
    CCard& shop = card(web, 26, "Shop", "password", "Vq8#mT2!rLp9&xZ4");
    card(web, 26, "Forum", "password", "Vq8#mT2!rLp9&xZ4");
    card(papers, 18, "Passport", "dateOfExpiry", "01.02.2020");
    CHealthCommands commands(services, *frame);
    std::vector<std::string> seen;
    commands.setDialogRunner([&](CHealthReportDlg& dialog) {
        // The report is shown before the deletions, so it is the already-open window that must
        // drop the findings of the removed cards.
        dialog.show();
        EXPECT_TRUE(doc->deleteCard(&weak));
        // Deleting the category also removes the passport inside it, which takes its "Expired"
        // finding away.
        EXPECT_TRUE(doc->deleteCategory(&papers));
        seen = rows(dialog.model());
        dialog.resize(820, 560);
        // Expanding and repainting after the deletions makes the view draw its rows again, so
        // painting touches only the cards that are left.
        dialog.list().expandAll();
        dialog.list().viewport()->repaint();
        saveShot(dialog, "health-report-after-deletes.png");
        // The "4 cards checked" count still reflects the run that built the report. Only the
        // findings drop, from 4 to 2, leaving the reused pair.
        EXPECT_EQ(dialog.summary().text().toStdString(), "4 cards checked: 2 findings. Breaches were not looked up: "
                                                         "choose a breach list or turn on the online lookup.");
        // With the weak group gone, group 0 is "Reused passwords". Its row 1 is Shop, because
        // Forum sorts first.
        const QModelIndex shopRow = dialog.model().index(1, 0, dialog.model().index(0, 0));
        const QPoint where = dialog.list().visualRect(shopRow).center();
        QTest::mouseClick(dialog.list().viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(dialog.list().viewport(), Qt::LeftButton, {}, where);
        return dialog.result();
    });
    EXPECT_TRUE(commands.runCommand(CommandId::HealthReport));
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Reused passwords (2)",
                        "Web / Forum | the same password as 1 other card: Web / Shop",
                        "Web / Shop | the same password as 1 other card: Web / Forum",
                    }));
    EXPECT_EQ(frame->selectedCard(), &shop);

    commands.setDialogRunner([&](CHealthReportDlg& dialog) {
        dialog.show();
        // Reopening the wallet file reads the tree anew. The open report is expected to close as
        // Rejected with an empty model and no chosen card.
        EXPECT_TRUE(doc->openWalletFile(walletPath()));
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(dialog.model().rowCount(), 0);
        EXPECT_EQ(dialog.chosenCard(), 0u);
        return dialog.result();
    });
    EXPECT_TRUE(commands.runCommand(CommandId::HealthReport));
    // Because the report closed without choosing a card, nothing is selected.
    EXPECT_EQ(frame->selectedCard(), nullptr);
}

TEST_F(HealthReportTest, ABreachListIsSearchedAndARefusedOneOrAPipeSaysWhy)
{
    openFrame();
    // The card sits at the root, so its row shows just "Leaked" with no category path in front of
    // it.
    card(doc->getRoot(), 19, "Leaked", "password", "K7!pw#Leaked-2019");
    const std::string sorted = base.file("breaches.txt");
    // Binary mode writes the CR LF endings exactly as given. The two lines are in ascending hex
    // order, since "1" comes before "5".
    std::ofstream(sorted, std::ios::binary) << "11DECE74C213F5870292DE15B619783678B4E342:52\r\n5BAA61E4C9B93F3F0682250B6CF8331B7EE68FD8:9\r\n";
    const std::string unsorted = base.file("unsorted.txt");
    // The same two lines in swapped order, so the second line sorts below the first.
    std::ofstream(unsorted, std::ios::binary) << "5BAA61E4C9B93F3F0682250B6CF8331B7EE68FD8:9\r\n11DECE74C213F5870292DE15B619783678B4E342:52\r\n";
    const NamedPipe pipe(base.file("breaches.fifo"));
    ASSERT_TRUE(pipe.made());

    CHealthCommands commands(services, *frame);
    commands.setDialogRunner([&](CHealthReportDlg& dialog) {
        dialog.breachList().setText(QString::fromStdString(sorted));
        // Each call to check() runs the report again with the breach list now in the field.
        dialog.check();
        // The expected 52 is the count after the colon on the first line of the sorted list.
        EXPECT_EQ(rows(dialog.model()), (std::vector<std::string>{"Breached passwords (1)", "Leaked | seen 52 times in the breach list"}));
        dialog.breachList().setText(QString::fromStdString(unsorted));
        dialog.check();
        // A refused list leaves no rows at all, not even the finding from the run before.
        EXPECT_EQ(dialog.model().rowCount(), 0);
        // Worked offset: the first line is 40 hex digits, then ":9", then CR LF, which is 44
        // bytes. So byte 44 is where the second line starts, the line that breaks the order.
        EXPECT_EQ(dialog.summary().text().toStdString(),
                  "The breach list is not sorted by hash (at byte 44): sort it, or use the list as it is published.");
        // A named pipe would have held the whole program in its open.
        dialog.breachList().setText(QString::fromStdString(pipe.path()));
        dialog.check();
        // The pipe is refused because it is not a regular file, and the message names its path.
        EXPECT_EQ(dialog.summary().text().toStdString(), "Cannot read the breach list " + pipe.path() + ": not a regular file.");
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_TRUE(commands.runCommand(CommandId::HealthReport));
    // No row was chosen, so nothing is selected in the frame.
    EXPECT_EQ(frame->selectedCard(), nullptr);
}

// The field's text stays as typed; the day the report works out is written as the session's locale does.
TEST_F(HealthReportTest, RussianReasonsTakeThePluralOfTheirDaysAndTheLocalesDates)
{
    openFrame();
    CCategory& papers = addCategory(doc->getRoot(), "Papers");
    std::vector<std::string> days;
    // The day counts cover the Russian plural forms: 1 and 21 take "день", 2 takes "дня", and 5
    // takes "дней".
    for (const auto& [name, ahead] : {std::pair{"a1", 1}, {"b2", 2}, {"c5", 5}, {"d21", 21}}) {
        // Each date is counted from the local today, so all four cards stay within days of expiry
        // whatever day the test runs.
        days.push_back(isoDate(dateOfDays(daysSinceEpoch(localToday()) + ahead)));
        card(papers, typeIdOf(CardType::InsurancePolicy), name, "expiresOn", days.back().c_str());
    }
    CTranslations translations;
    // The translation is installed after the cards are made and before the report runs. The
    // report's texts come out in Russian, while card and category names stay as typed.
    ASSERT_TRUE(translations.install(QLocale(QLocale::Russian, QLocale::Russia)));
    // Makes Russian the default QLocale for the rest of the test, which sets how the report writes
    // the day it works out.
    DefaultLocale russian{QLocale(QLocale::Russian, QLocale::Russia)};
    CHealthCommands commands(services, *frame);
    std::vector<std::string> seen;
    std::string summary;
    commands.setDialogRunner([&](CHealthReportDlg& dialog) {
        seen = rows(dialog.model());
        summary = dialog.summary().text().toStdString();
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_TRUE(commands.runCommand(CommandId::HealthReport));
    const auto reason = [](const std::string& date, const std::string& left) {
        // Rebuilds the locale's date from the ISO text: characters 8–9 are the day, 5–6 the month
        // and 0–3 the year, so YYYY-MM-DD becomes DD.MM.YYYY.
        const std::string shown = date.substr(8, 2) + "." + date.substr(5, 2) + "." + date.substr(0, 4);
        return "Действует до «" + date + "»: истекает через " + left + ", " + shown;
    };
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Скоро истекают (4)",
                        "Papers / a1 | " + reason(days[0], "1 день"),
                        "Papers / b2 | " + reason(days[1], "2 дня"),
                        "Papers / c5 | " + reason(days[2], "5 дней"),
                        "Papers / d21 | " + reason(days[3], "21 день"),
                    }));
    // The summary also takes the plural of its number, as in "4 карточки".
    EXPECT_EQ(
        summary,
        "Проверено 4 карточки: 4 находки. Утечки не проверялись: выберите список утечек или включите проверку в сети.");
}

} // namespace
