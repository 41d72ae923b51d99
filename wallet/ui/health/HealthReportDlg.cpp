/*
 * Builds the health report window: an options form, a Check button, the findings tree over a
 * HealthReportModel and a summary line, all in a scroll area above Go to Card and Close. Each
 * check reads the options into a request and hands it to the caller's checker. The result either
 * fills the model or clears it and shows the error. While the window lives it observes the
 * document: it drops the findings of deleted cards and closes on a reload, a lock or deletion of
 * the contents. Closing on a finding stores that card's node id for chosenCard.
 */
#include "health/HealthReportDlg.h"

#include "health/HealthReportModel.h"
#include "health/HealthTexts.h"
#include "model/Category.h"
#include "model/WalletDoc.h"
#include "zenthoLib/Ui/ControlNames.h"
#include "zenthoLib/Ui/DialogFixer.h"
#include "zenthoLib/Ui/ScreenFit.h"
#include "zenthoLib/Ui/UiText.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr int kMaxDays = 36500;
// The findings take this much room where the screen has it; on a small
// screen the list is smaller and the report scrolls above its buttons.
constexpr QSize kListMinimum(320, 120);
constexpr QSize kPreferredSize(720, 640);

// A control with its caption as its accessible name and its object name.
template <class Control>
Control* captioned(Control* control, const QString& caption, const char* name)
{
    // The object name is a fixed Latin-1 string, so it stays the same in any interface language.
    nameControl(*control, caption);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

CHealthReportDlg::CHealthReportDlg(CWalletDoc& document, const BreachCheckSettings& online, Checker checker, QWidget* parent)
    : QDialog(parent), m_document(document), m_checker(std::move(checker)), m_model(new HealthReportModel(this))
{
    using namespace HealthTexts;
    setWindowTitle(uiText("HealthTexts", kTitle));

    m_days = captioned(new QSpinBox(this), uiText("HealthTexts", kDays), "expiryDays");
    m_days->setRange(0, kMaxDays);
    // The box starts at the request's default of 60 days, not at a saved value.
    m_days->setValue(HealthRequest().days);
    m_breachList = captioned(new QLineEdit(this), uiText("HealthTexts", kBreachList), "breachList");
    auto* browse = captioned(new QPushButton(uiText("HealthTexts", kBrowse), this), uiText("HealthTexts", kBrowse),
                             "browseBreachList");
    connect(browse, &QPushButton::clicked, this, &CHealthReportDlg::chooseBreachList);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_breachList, 1);
    listRow->addWidget(browse);
    m_online =
        captioned(new QCheckBox(uiText("HealthTexts", kOnline), this), uiText("HealthTexts", kOnline), "onlineLookup");
    m_online->setChecked(online.online);
    auto* onlineDetails = new QLabel(uiText("HealthTexts", kOnlineDetails), this);
    // A 24-pixel left margin sets the details in under the check box.
    onlineDetails->setContentsMargins(24, 0, 0, 0);
    m_address = captioned(new QLineEdit(QString::fromStdString(online.rangeAddress), this),
                          uiText("HealthTexts", kAddress), "rangeAddress");
    // The address box is enabled only while the online lookup is checked, both at the start and on
    // every toggle after.
    m_address->setEnabled(online.online);
    connect(m_online, &QCheckBox::toggled, m_address, &QLineEdit::setEnabled);

    auto* form = new QFormLayout;
    form->addRow(uiText("HealthTexts", kDays), m_days);
    form->addRow(uiText("HealthTexts", kBreachList), listRow);
    form->addRow(m_online);
    form->addRow(onlineDetails);
    form->addRow(uiText("HealthTexts", kAddress), m_address);

    auto* checkButton =
        captioned(new QPushButton(uiText("HealthTexts", kCheck), this), uiText("HealthTexts", kCheck), "check");
    connect(checkButton, &QPushButton::clicked, this, &CHealthReportDlg::check);

    m_list = captioned(new QTreeView(this), uiText("HealthTexts", kTitle), "findings");
    m_list->setModel(m_model);
    // A long reason (a path, say) wraps within its column rather than being cut.
    m_list->setWordWrap(true);
    // One whole row at a time can be chosen and nothing edits, so the current index names one
    // finding, one group or nothing.
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setMinimumSize(kListMinimum);
    m_list->header()->setSectionsMovable(false);
    // A double click on a group row finds no finding in goToFinding, so the window stays open.
    connect(m_list, &QTreeView::doubleClicked, this, &CHealthReportDlg::goToFinding);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    m_goTo = captioned(buttons->addButton(uiText("HealthTexts", kGoToCard), QDialogButtonBox::AcceptRole),
                       uiText("HealthTexts", kGoToCard), "goToCard");
    captioned(buttons->addButton(uiText("HealthTexts", kClose), QDialogButtonBox::RejectRole),
              uiText("HealthTexts", kClose), "close");
    // As the default button, Go to Card takes Enter and acts on the current row.
    m_goTo->setDefault(true);
    // Accepting goes through goToFinding rather than straight to accept, so a current group row,
    // or no row, keeps the window open and m_chosen at 0.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { goToFinding(m_list->currentIndex()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* report = new QWidget;
    auto* column = new QVBoxLayout(report);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(form);
    column->addWidget(checkButton, 0, Qt::AlignLeft);
    column->addWidget(m_list, 1);
    column->addWidget(m_summary);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scrollingContents(report, this), 1);
    layout->addWidget(buttons);
    gDialogFixer.fixDialog(this);
    resize(kPreferredSize);
    // Observing starts before the first check and ends in the destructor, so every report shown is
    // kept up with deletions.
    m_document.addObserver(this);
    // The first check runs here, so the window opens with findings or an error already shown.
    check();
    m_list->setFocus();
}

// Removing the observer here keeps the document from calling a destroyed window.
CHealthReportDlg::~CHealthReportDlg() { m_document.removeObserver(this); }

HealthRequest CHealthReportDlg::request() const
{
    HealthRequest asked;
    asked.days = m_days->value();
    // Both texts are trimmed, so a list path of only spaces counts as none.
    asked.breachList = m_breachList->text().trimmed().toStdString();
    asked.online.online = m_online->isChecked();
    asked.online.rangeAddress = m_address->text().trimmed().toStdString();
    return asked;
}

void CHealthReportDlg::check()
{
    // The request is kept before the check so the summary describes the options behind these
    // findings, even if the form is changed afterwards.
    m_asked = request();
    std::string error;
    // The wait cursor is restored as soon as the checker returns, whether it returned a report or
    // an error.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<HealthReport> report = m_checker(m_asked, error);
    QApplication::restoreOverrideCursor();
    // A failed check empties the list and puts the error text where the summary goes.
    if (!report) {
        m_model->clear();
        m_summary->setText(QString::fromStdString(error));
        return;
    }
    m_model->setReport(std::move(*report));
    showFindings();
}

void CHealthReportDlg::showFindings()
{
    m_summary->setText(summaryText(m_model->report(), m_asked));
    m_list->expandAll();
    m_list->resizeColumnToContents(HealthReportModel::CardColumn);
    // The first finding is current, so that Go to Card (Enter) has one.
    m_list->setCurrentIndex(m_model->index(0, 0, m_model->index(0, 0)));
    // Groups exist only with findings in them, so one or more rows means a finding to go to. With
    // no groups, the index set above is invalid and nothing is current.
    m_goTo->setEnabled(m_model->rowCount() > 0);
}

QString CHealthReportDlg::summaryText(const HealthReport& report, const HealthRequest& asked) const
{
    // lupdate reads a count only without a cast in it.
    const int checked = static_cast<int>(report.cardsChecked);
    const int findings = static_cast<int>(report.findings.size());
    const int sealed = static_cast<int>(report.sealedCards);
    // For 12 cards and 3 findings, tr fills %n to give "12 cards checked: 3 findings."
    QString text = tr("%n cards checked: %1.", nullptr, checked).arg(tr("%n findings", nullptr, findings));
    // No list and no online lookup says breaches were skipped, and the online lookup alone names
    // its address; when a list is given nothing is added, online or not.
    if (asked.breachList.empty() && !asked.online.online)
        text +=
            QLatin1Char(' ') + tr("Breaches were not looked up: choose a breach list or turn on the online lookup.");
    else if (asked.breachList.empty())
        text += QLatin1Char(' ') +
                tr("Breaches were looked up online at %1.").arg(QString::fromStdString(asked.online.rangeAddress));
    // Sealed cards are mentioned only when there are some.
    if (sealed > 0)
        text += QLatin1Char(' ') +
                tr("%n cards of locked categories were not checked (they open with the wallet's password).", nullptr,
                   sealed);
    return text;
}

void CHealthReportDlg::goToFinding(const QModelIndex& index)
{
    // findingAt gives null for a group row or an invalid index, which leaves the window open.
    const HealthFinding* finding = m_model->findingAt(index);
    if (!finding)
        return;
    // Only the node id is kept, since the card may be gone by the time the frame looks it up.
    m_chosen = finding->card->getNodeId();
    accept();
}

void CHealthReportDlg::chooseBreachList()
{
    const QString path =
        QFileDialog::getOpenFileName(this, uiText("HealthTexts", HealthTexts::kChooseList), m_breachList->text());
    // A cancelled file dialog gives an empty path, which leaves the current text alone.
    if (!path.isEmpty())
        m_breachList->setText(path);
}

void CHealthReportDlg::onEvent(const DocumentEvent& event)
{
    const auto inCategory = [](const CCard& card, const CCategory* category) {
        // Walks up every ancestor, so a card anywhere beneath the deleted category counts, not
        // only its direct children.
        for (const CCategory* above = card.getParent(); above; above = above->getParent())
            if (above == category)
                return true;
        return false;
    };
    std::visit(Overloaded{
                   [&](const DocumentEvents::CardDeleted& deleted) {
                       // showFindings runs only when findings were actually dropped, so deletions
                       // of other cards leave the current row as it was.
                       if (m_model->dropFindings([&](const CCard& card) { return &card == deleted.card; }))
                           showFindings();
                   },
                   [&](const DocumentEvents::CategoryDeleted& deleted) {
                       if (m_model->dropFindings([&](const CCard& card) { return inCategory(card, deleted.category); }))
                           showFindings();
                   },
                   [this](const DocumentEvents::TreeLoaded&) { closeOnGoneTree(); },
                   [](const auto&) {},
               },
               event);
}

// The findings name cards that locking takes away.
void CHealthReportDlg::onLocking() { closeOnGoneTree(); }

// Deleting the contents takes the findings' cards with it.
void CHealthReportDlg::onContentsDeleting() { closeOnGoneTree(); }

void CHealthReportDlg::closeOnGoneTree()
{
    // The chosen id is reset so the window holds no card, even if a finding was chosen before.
    m_chosen = 0;
    // Emptying the model first leaves no row pointing at a card being removed.
    m_model->clear();
    reject();
}
