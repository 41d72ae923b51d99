/*
 * Builds the password dialog with three label and field rows in every mode and hides the rows the
 * mode has no label for. OK runs the mode's checks, then takeTexts copies the texts into m_entry
 * and wipes the fields. takeEntry then swaps those texts into the caller's entry and wipes the
 * dialog's copies. Cancel and the destructor wipe the fields too, so no exit leaves a password in
 * them.
 */
#include "EnterPasswordDlg.h"

#include "DialogButtons.h"
#include "DialogTexts.h"
#include "zenthoLib/Ui/DialogFixer.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The longest the wallet's folder is shown, in pixels; the middle of a longer one is left out.
constexpr int kWalletLineWidth = 360;

// The labels of each mode; a mode shows as many fields as it has labels.
struct ModeLabels {
    PasswordMode mode;
    const char* labels[CEnterPasswordDlg::kFieldCount];
};

constexpr ModeLabels kModeLabels[] = {
    {PasswordMode::Enter, {QT_TRANSLATE_NOOP("CEnterPasswordDlg", "Password:"), nullptr, nullptr}},
    {PasswordMode::Set,
     {QT_TRANSLATE_NOOP("CEnterPasswordDlg", "Enter password:"),
      QT_TRANSLATE_NOOP("CEnterPasswordDlg", "Confirm password:"), nullptr}},
    {PasswordMode::Change,
     {QT_TRANSLATE_NOOP("CEnterPasswordDlg", "Old password:"), QT_TRANSLATE_NOOP("CEnterPasswordDlg", "New password:"),
      QT_TRANSLATE_NOOP("CEnterPasswordDlg", "Confirm password:")}},
};

// Finds the mode's row in kModeLabels; a mode the table lacks falls back to the first row, which
// shows a single field.
const ModeLabels& labelsOf(PasswordMode mode)
{
    for (const ModeLabels& labels : kModeLabels) {
        if (labels.mode == mode)
            return labels;
    }
    return kModeLabels[0];
}

} // namespace

// The copy `text()` gives shares the field's own buffer, so writing through
// it reaches that buffer; clearing also drops the field's undo history.
void wipePasswordField(QLineEdit& field)
{
    const QString text = field.text();
    std::fill_n(const_cast<QChar*>(text.constData()), text.size(), QChar(u'\0'));
    field.clear();
}

CEnterPasswordDlg::CEnterPasswordDlg(PasswordMode mode, IUserInterface& messages, QWidget* parent, bool offerStrong)
    : QDialog(parent), m_mode(mode), m_messages(messages)
{
    setWindowTitle(uiText("DialogTexts", DialogTexts::kPasswordCaption));
    const ModeLabels& modeLabels = labelsOf(mode);
    auto* fields = new QGridLayout;
    // All three rows exist even when hidden, so a hidden field reads as empty text; in Set mode
    // the third field is never checked.
    for (int i = 0; i < kFieldCount; ++i) {
        const char* text = modeLabels.labels[i];
        m_labels[i] = new QLabel(text ? uiText("CEnterPasswordDlg", text) : QString(), this);
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setEchoMode(QLineEdit::Password);
        m_labels[i]->setBuddy(m_fields[i]);
        m_labels[i]->setVisible(text != nullptr);
        m_fields[i]->setVisible(text != nullptr);
        fields->addWidget(m_labels[i], i, 0);
        fields->addWidget(m_fields[i], i, 1);
    }
    fields->setColumnMinimumWidth(1, 160);

    // A fixed size: the buttons and the dialog's height follow the last shown field.
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_wallet = new QLabel(this);
    m_wallet->setObjectName(QStringLiteral("walletName"));
    m_wallet->hide();
    layout->addWidget(m_wallet);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("passwordProblem"));
    QFont bold = m_problem->font();
    bold.setBold(true);
    m_problem->setFont(bold);
    m_problem->hide();
    layout->addWidget(m_problem);
    layout->addLayout(fields);
    // Without the offer, or in Enter mode, m_strongBox stays null, and takeEntry then reports
    // strong as false.
    if (offerStrong && mode != PasswordMode::Enter) {
        m_strongBox = new QCheckBox(uiText("DialogTexts", DialogTexts::kStrongFormatChoice), this);
        m_strongBox->setObjectName(QStringLiteral("strongFormat"));
        layout->addWidget(m_strongBox);
    }
    layout->addLayout(okCancelRow(*this));
    m_fields[0]->setFocus();
    gDialogFixer.fixDialog(this);
}

CEnterPasswordDlg::~CEnterPasswordDlg()
{
    wipeFields();
}

bool CEnterPasswordDlg::textsAgree()
{
    const QString first = m_fields[0]->text();
    const QString second = m_fields[1]->text();
    const QString third = m_fields[2]->text();
    const char* problem = nullptr;
    // In Change mode the same-as-old check comes first: old "a", new "a", confirm "b" reports
    // kSameAsOld, not the mismatch. Enter mode has no check, so it always passes.
    if (m_mode == PasswordMode::Change && first == second)
        problem = DialogTexts::kSameAsOld;
    else if (m_mode == PasswordMode::Change && second != third)
        problem = DialogTexts::kConfirmMismatch;
    else if (m_mode == PasswordMode::Set && first != second)
        problem = DialogTexts::kConfirmMismatch;
    if (!problem)
        return true;
    m_messages.messageBox(problem, MessageButtons::Ok | MessageIcon::Warning);
    return false;
}

void CEnterPasswordDlg::accept()
{
    if (!textsAgree())
        return;
    takeTexts();
    QDialog::accept();
}

void CEnterPasswordDlg::reject()
{
    wipeFields();
    QDialog::reject();
}

void CEnterPasswordDlg::takeTexts()
{
    // The guard keeps a second call from copying the already wiped, empty fields over texts taken
    // earlier, e.g. when OK has run and takeEntry calls this again.
    if (m_taken)
        return;
    CString* texts[kFieldCount] = {&m_entry.first, &m_entry.second, &m_entry.third};
    for (int i = 0; i < kFieldCount; ++i)
        *texts[i] = fromQString(m_fields[i]->text());
    wipeFields();
    m_taken = true;
}

void CEnterPasswordDlg::takeEntry(PasswordEntry& entry)
{
    takeTexts();
    // The caller's previous texts are wiped before the swap; the swap then leaves them in m_entry,
    // which the last line wipes.
    entry.wipe();
    std::swap(entry.first, m_entry.first);
    std::swap(entry.second, m_entry.second);
    std::swap(entry.third, m_entry.third);
    entry.strong = m_strongBox && m_strongBox->isChecked();
    m_entry.wipe();
}

void CEnterPasswordDlg::nameWallet(const QString& path)
{
    const QFileInfo file(path);
    // A folder wider than kWalletLineWidth loses its middle. The tooltip keeps the full path.
    const QString folder = m_wallet->fontMetrics().elidedText(file.absolutePath(), Qt::ElideMiddle, kWalletLineWidth);
    m_wallet->setText(tr("For the wallet “%1”\nin %2").arg(file.fileName(), folder));
    m_wallet->setToolTip(file.absoluteFilePath());
    m_wallet->show();
}

void CEnterPasswordDlg::showProblem(const QString& text)
{
    m_problem->setText(text);
    m_problem->show();
    // A screen reader says it with the field the keyboard is in.
    m_fields[0]->setAccessibleDescription(text);
    // The first field gets the focus back so the person can type the password again at once.
    m_fields[0]->setFocus();
}

void CEnterPasswordDlg::wipeFields()
{
    for (QLineEdit* field : m_fields)
        wipePasswordField(*field);
}
