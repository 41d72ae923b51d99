// Every control of every dialog and of every card editor page that the
// keyboard reaches has a name a screen reader speaks, taken from its caption,
// and no two controls of one window share a name.
#include "DialogControl.h"
#include "DialogServices.h"
#include "cards/edit/EditorFixture.h"

#include "cards/CardBankAccount.h"
#include "cards/CardEmergensyNumbers.h"
#include "cards/CardLensPrescription.h"
#include "cards/edit/CardSheet.h"
#include "cards/edit/KindPageTable.h"
#include "cards/edit/OtpSetupDlg.h"
#include "cards/edit/SelectCardDlg.h"
#include "dialogs/CreateCategoryDlg.h"
#include "dialogs/EnterPasswordDlg.h"
#include "dialogs/LastFilePrompt.h"
#include "dialogs/OptionsDlg.h"
#include "health/HealthReportDlg.h"
#include "images/qt/SelectIconDlg.h"
#include "importexport/FormatChoiceDlg.h"
#include "importexport/ImportSummaryDlg.h"
#include "model/Category.h"
#include "model/SearchResult.h"
#include "search/SearchResultsDlg.h"
#include "search/TextSearch.h"
#include "security/SecurityDlg.h"
#include "zenthoLib/Ui/AppAboutDlg.h"
#include "zenthoLib/Ui/ControlNames.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QTabWidget>

#include <map>
#include <memory>
#include <string>

namespace {

// The name a screen reader gets for `control`. A list box's own name is the
// entry it shows, so its caption comes from the label beside it (the colon unsaid).
QString spokenName(QWidget& control)
{
    // A widget with no accessible interface gets an empty name, which expectNamed then reports as
    // unnamed.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
    if (!accessible)
        return QString();
    if (qobject_cast<QComboBox*>(&control)) {
        const auto labels = accessible->relations(QAccessible::Label);
        // Uses the name of the first label linked to the combo box, passed through spokenCaption.
        // When no label is linked, it falls back to the box's own accessible name.
        return labels.isEmpty() ? control.accessibleName() : spokenCaption(labels.front().first->text(QAccessible::Name));
    }
    return accessible->text(QAccessible::Name);
}

// The controls of `window` the Tab key stops at, as the window shows them
// now; the edit inside a list box or a number box is part of that box.
std::vector<QWidget*> tabStops(QWidget& window)
{
    std::vector<QWidget*> stops;
    // Searches all descendants, not just direct children. A control counts only if Tab reaches it
    // and it is visible within the window, so controls on hidden tab pages are left out.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(&window))
            continue;
        QWidget* parent = control->parentWidget();
        // Skips the line edit inside an editable combo box or a spin box, so it is not checked on
        // its own and does not collide with the name of its box.
        if (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent))
            continue;
        stops.push_back(control);
    }
    return stops;
}

// Two controls of one kind (two buttons, two edits) are told apart by their names.
void expectNamed(QWidget& window, const std::string& what)
{
    // Keys on role and name together, so a button and an edit may share a name, but two buttons
    // may not.
    std::map<std::pair<QAccessible::Role, QString>, QString> owners;
    const std::vector<QWidget*> stops = tabStops(window);
    // An empty list fails, so a window whose controls were never created cannot pass by having
    // nothing to check.
    EXPECT_FALSE(stops.empty()) << what;
    for (QWidget* control : stops) {
        const QString name = spokenName(*control);
        const std::string id = what + ": " + control->metaObject()->className() + " " + control->objectName().toStdString();
        EXPECT_FALSE(name.trimmed().isEmpty()) << id;
        const QAccessible::Role role = QAccessible::queryAccessibleInterface(control)->role();
        // When the key is already present, emplace keeps the first control, and the message names
        // that first control's object name.
        const auto [owner, fresh] = owners.emplace(std::pair(role, name), control->objectName());
        EXPECT_TRUE(fresh) << id << " shares the name \"" << name.toStdString() << "\" with " << owner->second.toStdString();
    }
}

class ControlNamesTest : public DialogServicesTest {};

TEST(ControlNames, ACaptionIsSpokenWithoutMnemonicAndColon)
{
    const struct {
        const char* caption;
        const char* spoken;
    } table[] = {
        {"Card Name:", "Card Name"}, {"Date Of Expiry :", "Date Of Expiry"}, {"&Find", "Find"},
        {"Salt && Pepper", "Salt & Pepper"}, {"Encrypt", "Encrypt"}, {"", ""},
    };
    // The table shows a colon with a space before it dropped, "&&" spoken as one "&", a lone "&"
    // mnemonic removed, and an empty caption left empty.
    for (const auto& row : table)
        EXPECT_EQ(spokenCaption(QString::fromLatin1(row.caption)), QString::fromLatin1(row.spoken)) << row.caption;
}

TEST_F(ControlNamesTest, EveryDialogNamesEveryControlTheKeyboardReaches)
{
    server.startBackgroundLoading();
    CCategory& category = doc.getRoot();
    SearchResult results;
    // Each window is owned by its unique_ptr and is destroyed only when the test ends, so every
    // window is still alive while the later ones are checked.
    std::vector<std::pair<std::string, std::unique_ptr<QWidget>>> windows;
    windows.emplace_back("Create category", std::make_unique<CCreateCategoryDlg>(services, nullptr));
    windows.emplace_back("Edit category", std::make_unique<CCreateCategoryDlg>(services, &category));
    QString language;
    windows.emplace_back("Options", std::make_unique<COptionsDlg>(options, language, ui));
    windows.emplace_back("Enter password", std::make_unique<CEnterPasswordDlg>(PasswordMode::Enter, ui));
    windows.emplace_back("Set password", std::make_unique<CEnterPasswordDlg>(PasswordMode::Set, ui, nullptr, true));
    windows.emplace_back("Change password", std::make_unique<CEnterPasswordDlg>(PasswordMode::Change, ui));
    windows.emplace_back("Last file missing", std::make_unique<CLastOpenedFileDoesnotExistPrompt>());
    windows.emplace_back("Find", std::make_unique<CTextSearch>(doc));
    windows.emplace_back("Search Results", std::make_unique<CSearchResultsDlg>(doc, server, results));
    // The health check given here returns no report, so the dialog is built without one.
    windows.emplace_back("Health report", std::make_unique<CHealthReportDlg>(doc, BreachCheckSettings{}, [](const HealthRequest&, std::string&) {
                             return std::optional<HealthReport>();
                         }));
    windows.emplace_back("Import summary", std::make_unique<CImportSummaryDlg>(QStringLiteral("3 cards")));
    windows.emplace_back("Import format",
                         std::make_unique<CFormatChoiceDlg>(QStringLiteral("/tmp/export.csv"),
                                                            std::vector<Interchange::Format>{Interchange::Format::KeePassXcCsv,
                                                                                             Interchange::Format::ChromiumCsv},
                                                            false));
    windows.emplace_back("Security", std::make_unique<CSecurityDlg>(WalletFormat::Classic));
    windows.emplace_back("Select icon", std::make_unique<CSelectIconDlg>(server));
    windows.emplace_back("Select card", std::make_unique<CSelectCardDlg>(server, 0));
    windows.emplace_back("One-time code", std::make_unique<COtpSetupDlg>(QString(), QStringLiteral("anna")));
    windows.emplace_back("About", std::make_unique<CAppAboutDlg>(QImage(), QStringLiteral("https://keldra.example.org"), QStringLiteral("1.0")));
    for (auto& [what, window] : windows) {
        // Some windows make their controls as they open.
        window->show();
        expectNamed(*window, what);
    }
}

// The three pages of the editor of each of the 27 kinds.
TEST_F(ControlNamesTest, EveryEditorPageNamesEveryControlTheKeyboardReaches)
{
    ScriptedChoosers choosers;
    // Builds a filled card of every kind, with a sheet for each.
    for (int typeId = 0; typeId < kCardTypeCount; ++typeId) {
        const std::unique_ptr<CFieldCard> card = filledCard(typeId);
        CCardSheet sheet(*card, ui, choosers, QStringLiteral("/opt/keldra"));
        for (int page = 0; page < sheet.tabs().count(); ++page) {
            // Makes each tab the current one before checking, because the pages that are not
            // current are hidden and tabStops would skip their controls.
            sheet.tabs().setCurrentIndex(page);
            expectNamed(sheet, "kind " + std::to_string(typeId) + " page " + sheet.tabs().tabText(page).toStdString());
        }
    }
}

// The names are the captions as the person reads them; where a caption is
// missing or said twice, the name says what it stands for.
TEST_F(ControlNamesTest, NamesAreTheCaptionsOrSayWhatTheControlIsFor)
{
    CCreateCategoryDlg category(services, nullptr);
    const std::pair<int, const char*> dialogNames[] = {
        {CCreateCategoryDlg::kNameId, "Name"},
        {CCreateCategoryDlg::kChangeCardId, "Change default card icon"},
        {CCreateCategoryDlg::kChangeIconId, "Change category icon"},
    };
    // Looks up each control by its dialog id and compares its spoken name with the expected text.
    for (const auto& [id, name] : dialogNames)
        EXPECT_EQ(spokenName(controlOf(category, id)), name) << id;

    ScriptedChoosers choosers;
    const struct {
        CardType type;
        int field;
        const char* name;
    } pageNames[] = {
        {CardType::BankAccount, CCardBankAccount::field("pin"), "PIN Number"},
        {CardType::BankAccount, CCardBankAccount::field("accountType"), "Account Type"},
        {CardType::EmergensyNumbers, CCardEmergensyNumbers::field("customValue2"), "Custom Value 2"},
        {CardType::LensPrescription, CCardLensPrescription::field("leftPower"), "L. eye Power"},
        {CardType::LensPrescription, CCardLensPrescription::field("rightPower"), "R. eye Power"},
        {CardType::FreeForm, kNotesField, "Notes"},
    };
    for (const auto& row : pageNames) {
        const std::unique_ptr<CFieldCard> card = filledCard(typeIdOf(row.type));
        CCardSheet sheet(*card, ui, choosers, QStringLiteral("/opt/keldra"));
        // The notes edit has an id of its own, and every other field's control sits at
        // kFieldControlBase plus its field index; field 3, for example, maps to kFieldControlBase
        // + 3.
        const int id = row.field == kNotesField ? kNotesControlId : kFieldControlBase + row.field;
        EXPECT_EQ(spokenName(controlOf(sheet, id)), row.name) << row.name;
    }
}

} // namespace
