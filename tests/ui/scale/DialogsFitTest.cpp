// At scale factor 2 a 1366 x 768 screen is 683 x 384 in Qt's units: every
// dialog opens no larger than the screen and wholly on it, its buttons in
// reach (what has no room scrolls inside).
#include "ui/frame/FrameFixture.h"

#include "cards/edit/CardSheet.h"
#include "cards/edit/OtpSetupDlg.h"
#include "cards/edit/SelectCardDlg.h"
#include "dialogs/CreateCategoryDlg.h"
#include "dialogs/EnterPasswordDlg.h"
#include "dialogs/LastFilePrompt.h"
#include "dialogs/OptionsDlg.h"
#include "health/HealthReportDlg.h"
#include "help/HelpWindow.h"
#include "images/qt/SelectIconDlg.h"
#include "importexport/FormatChoiceDlg.h"
#include "importexport/ImportSummaryDlg.h"
#include "model/SearchResult.h"
#include "search/SearchResultsDlg.h"
#include "search/TextSearch.h"
#include "security/SecurityDlg.h"
#include "support/ShotFolder.h"
#include "zenthoLib/Ui/AppAboutDlg.h"
#include "zenthoLib/Ui/ScreenFit.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Every window the test creates is shown after the constructor's call to fitEveryWindowOnScreen,
// so each dialog is placed by the same rule that expectFits then measures.
class DialogsFitTest : public FrameTest {
protected:
    DialogsFitTest() { fitEveryWindowOnScreen(); }

    // Shows the window as the program does and checks that it and its buttons lie on the screen.
    void expectFits(QWidget& window, const char* name)
    {
        // One test checks many windows, so each failure is labelled with the name of the window
        // being checked.
        SCOPED_TRACE(name);
        window.show();
        // Lets the layout and placement that follow show() take effect, so the geometry read below
        // is the shown one.
        QApplication::processEvents();
        const QRect screen = window.screen()->availableGeometry();
        // Being an ASSERT inside a helper, a failure returns only from expectFits, so that window
        // stays open and the test goes on with the next one. 683 x 384 is 1366 x 768 halved by the
        // scale factor of 2.
        ASSERT_EQ(screen.size(), QSize(683, 384)) << "the screen of the test";
        // frameGeometry includes the title bar and border, so the whole window must lie inside the
        // available area, not just its client area.
        EXPECT_TRUE(screen.contains(window.frameGeometry()))
            << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " at " << window.x() << ","
            << window.y();
        // Only visible buttons whose parent is a QDialogButtonBox are checked; other push buttons
        // may lie in parts that scroll inside the dialog.
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            if (button->isVisibleTo(&window) && qobject_cast<QDialogButtonBox*>(button->parentWidget())) {
                // mapTo gives the button's top-left corner in the window's own coordinates, which
                // is the frame that window.rect() uses, with its origin at 0,0.
                const QRect placed(button->mapTo(&window, QPoint(0, 0)), button->size());
                EXPECT_TRUE(window.rect().contains(placed)) << button->text().toStdString() << " is cut off";
            }
        }
        // For example, the name "options" gives the file "scale2-options.png".
        saveShot(window, (std::string("scale2-") + name + ".png").c_str());
        // Closed so that the next window is shown and measured on its own, while this one still
        // lives until the end of the test.
        window.close();
    }
};

TEST_F(DialogsFitTest, EveryDialogFitsA1366x768ScreenAtScaleTwo)
{
    openFrame();
    expectFits(*frame, "main-window");
    // One editor for each card type, 0 to kCardTypeCount - 1, each saved as "editor-<type>".
    for (int typeId = 0; typeId < kCardTypeCount; ++typeId) {
        CCardSheet sheet(typeId, ui, choosers, QStringLiteral("/opt/keldra"));
        expectFits(sheet, ("editor-" + std::to_string(typeId)).c_str());
    }
    // The request callback returns an empty HealthReport at once and leaves the error string
    // untouched, so the dialog opens on an empty report.
    CHealthReportDlg health(*doc, BreachCheckSettings(), [](const HealthRequest&, std::string&) {
        return std::optional<HealthReport>(HealthReport());
    });
    expectFits(health, "health-report");
    COtpSetupDlg otp(QString(), QStringLiteral("anna@example.org"));
    expectFits(otp, "one-time-code");
    // All three modes are saved under the name "password", so each shot goes to the same file
    // name.
    for (const PasswordMode mode : {PasswordMode::Enter, PasswordMode::Set, PasswordMode::Change}) {
        CEnterPasswordDlg password(mode, ui, nullptr, true);
        // A long path checks that a long wallet name does not push the dialog past the screen's
        // width.
        password.nameWallet(QStringLiteral("/home/anna/Documents/a rather long folder name/My Wallet.wal"));
        expectFits(password, "password");
    }
    QString language;
    COptionsDlg optionsDialog(options, language, ui);
    expectFits(optionsDialog, "options");
    CCreateCategoryDlg category(services, nullptr);
    expectFits(category, "category");
    CLastOpenedFileDoesnotExistPrompt lastFile;
    expectFits(lastFile, "last-file");
    CTextSearch search(*doc);
    expectFits(search, "search");
    SearchResult results;
    CSearchResultsDlg found(*doc, server, results);
    expectFits(found, "search-results");
    CSecurityDlg security(WalletFormat::Classic);
    expectFits(security, "security");
    CFormatChoiceDlg format(QStringLiteral("/home/anna/export.csv"),
                            {Interchange::Format::KeePassXcCsv, Interchange::Format::ChromiumCsv}, false);
    expectFits(format, "format-choice");
    // Forty copies of a line, so the summary's text is far longer than usual.
    CImportSummaryDlg summary(QString(QStringLiteral("Imported 50 cards from KeePassXC CSV.\n")).repeated(40));
    expectFits(summary, "import-summary");
    server.startBackgroundLoading();
    CSelectCardDlg cardKinds(server, 0);
    expectFits(cardKinds, "select-card");
    CSelectIconDlg icons(server);
    expectFits(icons, "select-icon");
    CAppAboutDlg about(QImage(400, 300, QImage::Format_RGB32), QStringLiteral("https://example.org"),
                       QStringLiteral("v.2.6.0"));
    expectFits(about, "about");
    // The help window reads the man pages found relative to the test data folder.
    CHelpWindow help({QStringLiteral(KELDRA_TESTDATA "/../../setup/linux/man")});
    expectFits(help, "help");
}

} // namespace
