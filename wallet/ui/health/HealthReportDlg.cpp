#include "health/HealthReportDlg.h"

#include "health/HealthReportModel.h"
#include "health/HealthTexts.h"
#include "model/WalletDoc.h"
#include "zenthoLib/Ui/ControlNames.h"
#include "zenthoLib/Ui/DialogFixer.h"
#include "zenthoLib/Ui/ScreenFit.h"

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
template <class Control> Control* captioned(Control* control, const char* caption, const char* name)
{
    nameControl(*control, QString::fromLatin1(caption));
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

CHealthReportDlg::CHealthReportDlg(CWalletDoc& document, const BreachCheckSettings& online, Checker checker, QWidget* parent)
    : QDialog(parent), m_document(document), m_checker(std::move(checker)), m_model(new HealthReportModel(this))
{
    using namespace HealthTexts;
    setWindowTitle(QString::fromLatin1(kTitle));

    m_days = captioned(new QSpinBox(this), kDays, "expiryDays");
    m_days->setRange(0, kMaxDays);
    m_days->setValue(HealthRequest().days);
    m_breachList = captioned(new QLineEdit(this), kBreachList, "breachList");
    auto* browse = captioned(new QPushButton(QString::fromLatin1(kBrowse), this), kBrowse, "browseBreachList");
    connect(browse, &QPushButton::clicked, this, &CHealthReportDlg::chooseBreachList);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_breachList, 1);
    listRow->addWidget(browse);
    m_online = captioned(new QCheckBox(QString::fromLatin1(kOnline), this), kOnline, "onlineLookup");
    m_online->setChecked(online.online);
    auto* onlineDetails = new QLabel(QString::fromLatin1(kOnlineDetails), this);
    onlineDetails->setContentsMargins(24, 0, 0, 0);
    m_address = captioned(new QLineEdit(QString::fromStdString(online.rangeAddress), this), kAddress, "rangeAddress");
    m_address->setEnabled(online.online);
    connect(m_online, &QCheckBox::toggled, m_address, &QLineEdit::setEnabled);

    auto* form = new QFormLayout;
    form->addRow(QString::fromLatin1(kDays), m_days);
    form->addRow(QString::fromLatin1(kBreachList), listRow);
    form->addRow(m_online);
    form->addRow(onlineDetails);
    form->addRow(QString::fromLatin1(kAddress), m_address);

    auto* checkButton = captioned(new QPushButton(QString::fromLatin1(kCheck), this), kCheck, "check");
    connect(checkButton, &QPushButton::clicked, this, &CHealthReportDlg::check);

    m_list = captioned(new QTreeView(this), kTitle, "findings");
    m_list->setModel(m_model);
    // A long reason (a path, say) wraps within its column rather than being cut.
    m_list->setWordWrap(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setMinimumSize(kListMinimum);
    m_list->header()->setSectionsMovable(false);
    connect(m_list, &QTreeView::doubleClicked, this, &CHealthReportDlg::goToFinding);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    m_goTo = captioned(buttons->addButton(QString::fromLatin1(kGoToCard), QDialogButtonBox::AcceptRole), kGoToCard, "goToCard");
    captioned(buttons->addButton(QString::fromLatin1(kClose), QDialogButtonBox::RejectRole), kClose, "close");
    m_goTo->setDefault(true);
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
    m_document.addObserver(this);
    check();
    m_list->setFocus();
}

CHealthReportDlg::~CHealthReportDlg() { m_document.removeObserver(this); }

HealthRequest CHealthReportDlg::request() const
{
    HealthRequest asked;
    asked.days = m_days->value();
    asked.breachList = m_breachList->text().trimmed().toStdString();
    asked.online.online = m_online->isChecked();
    asked.online.rangeAddress = m_address->text().trimmed().toStdString();
    return asked;
}

void CHealthReportDlg::check()
{
    const HealthRequest asked = request();
    std::string error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<HealthReport> report = m_checker(asked, error);
    QApplication::restoreOverrideCursor();
    if (!report) {
        m_model->clear();
        m_summary->setText(QString::fromStdString(error));
        return;
    }
    m_summary->setText(summaryText(*report, asked));
    m_model->setReport(std::move(*report));
    m_list->expandAll();
    m_list->resizeColumnToContents(HealthReportModel::CardColumn);
    // The first finding is current, so that Go to Card (Enter) has one.
    m_list->setCurrentIndex(m_model->index(0, 0, m_model->index(0, 0)));
    m_goTo->setEnabled(m_model->rowCount() > 0);
}

QString CHealthReportDlg::summaryText(const HealthReport& report, const HealthRequest& asked) const
{
    QString text = QStringLiteral("%1 cards checked: %2 findings.").arg(report.cardsChecked).arg(report.findings.size());
    if (asked.breachList.empty() && !asked.online.online)
        text += QStringLiteral(" Breaches were not looked up: choose a breach list or turn on the online lookup.");
    else if (asked.breachList.empty())
        text += QStringLiteral(" Breaches were looked up online at %1.").arg(QString::fromStdString(asked.online.rangeAddress));
    if (report.sealedCards > 0)
        text += QStringLiteral(" %1 cards of locked categories were not checked (they open with the wallet's password).").arg(report.sealedCards);
    return text;
}

void CHealthReportDlg::goToFinding(const QModelIndex& index)
{
    const HealthFinding* finding = m_model->findingAt(index);
    if (!finding)
        return;
    m_chosen = finding->card;
    accept();
}

void CHealthReportDlg::chooseBreachList()
{
    const QString path = QFileDialog::getOpenFileName(this, QString::fromLatin1(HealthTexts::kChooseList), m_breachList->text());
    if (!path.isEmpty())
        m_breachList->setText(path);
}

void CHealthReportDlg::onLocking()
{
    // The findings name cards that locking takes away.
    m_chosen = nullptr;
    m_model->clear();
    reject();
}
