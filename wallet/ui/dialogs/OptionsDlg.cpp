/*
 * Builds the Options dialog over a CKeldraOptions and a language code, both held by reference. The
 * constructor loads each control from them, and only store, run by OK, writes them back, so Cancel
 * changes neither. The three number fields come from one table that gives each one its id, its
 * length in digits, and its getter and setter. Both loading and storing walk that table. Each of
 * two check boxes enables the controls of its own group.
 */
#include "OptionsDlg.h"

#include "DialogButtons.h"
#include "DialogTexts.h"
#include "app/Translations.h"
#include "cards/edit/ControlId.h"
#include "settings/KeldraOptions.h"
#include "zenthoLib/Base/UserInterface.h"
#include "zenthoLib/Ui/ControlNames.h"
#include "zenthoLib/Ui/DialogFixer.h"
#include "zenthoLib/Ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// A number of the settings with its field: the id, the digits it takes, and
// how it is read and stored. In the order the numbers are checked and stored.
struct NumberSetting {
    int id;
    // What a screen reader calls the field, whose caption is the text around it.
    const char* name;
    int digits;
    int (CKeldraOptions::*get)() const;
    void (CKeldraOptions::*set)(int);
};

// The table's order must match kAttempts, kLockoutMinutes and kInactivityMinutes below, which
// index both this table and m_numbers.
constexpr NumberSetting kNumberSettings[] = {
    {COptionsDlg::kAttemptsId, QT_TRANSLATE_NOOP("COptionsDlg", "Incorrect attempts"), 1, &CKeldraOptions::attempts,
     &CKeldraOptions::setAttempts},
    {COptionsDlg::kLockoutMinutesId, QT_TRANSLATE_NOOP("COptionsDlg", "Lock for minutes"), 3,
     &CKeldraOptions::lockoutMinutes, &CKeldraOptions::setLockoutMinutes},
    {COptionsDlg::kInactivityMinutesId, QT_TRANSLATE_NOOP("COptionsDlg", "Minutes of inactivity"), 3,
     &CKeldraOptions::inactivityMinutes, &CKeldraOptions::setInactivityMinutes},
};
// These indexes reach the fields by meaning for the layout and for enabling. They must stay equal
// to the table positions.
constexpr int kAttempts = 0;
constexpr int kLockoutMinutes = 1;
constexpr int kInactivityMinutes = 2;

template <class Button>
Button* checkable(QWidget* parent, const QString& text, int id, bool checked)
{
    auto* button = named(new Button(text, parent), id);
    button->setChecked(checked);
    return button;
}

QLabel* text(QWidget* parent, const QString& words) { return new QLabel(words, parent); }

} // namespace

COptionsDlg::COptionsDlg(CKeldraOptions& options, QString& language, IUserInterface& messages, QWidget* parent)
    : QDialog(parent), m_options(options), m_language(language), m_messages(messages)
{
    // The assert ties the table's length to m_numbers, which has kNumberCount fields, so the loops
    // cannot run past either.
    static_assert(std::size(kNumberSettings) == kNumberCount);
    setWindowTitle(uiText("DialogTexts", DialogTexts::kOptionsCaption));
    m_promptOnOpen =
        checkable<QCheckBox>(this, tr("Prompt for password on open"), kPromptOnOpenId, options.promptOnOpen());
    m_inactivity = checkable<QCheckBox>(this, tr("After "), kInactivityId, options.inactivityEnabled());
    m_lockWallet = checkable<QRadioButton>(this, tr("Lock Wallet "), kLockWalletId, options.inactivityLocks());
    m_closeWallet = checkable<QRadioButton>(this, tr("Close Wallet"), kCloseWalletId, options.inactivityCloses());
    m_lockout = checkable<QCheckBox>(this, tr("Lock for"), kLockoutId, options.lockoutEnabled());
    m_secretService = checkable<QCheckBox>(this, uiText("DialogTexts", DialogTexts::kSecretServiceSwitch),
                                           kSecretServiceId, options.servesSecrets());
    m_languages = languageChoice();
    for (int i = 0; i < kNumberCount; ++i) {
        const NumberSetting& setting = kNumberSettings[i];
        m_numbers[i] = numberField(setting.id, setting.digits);
        nameControl(*m_numbers[i], uiText("COptionsDlg", setting.name));
        // Each field starts with the stored number, read through the table's getter.
        m_numbers[i]->setText(QString::number((options.*setting.get)()));
    }

    auto* grid = new QGridLayout;
    grid->addWidget(m_promptOnOpen, 0, 0, 1, 3);
    grid->addWidget(m_inactivity, 1, 0);
    grid->addWidget(m_numbers[kInactivityMinutes], 1, 1);
    grid->addWidget(text(this, tr("minutes inactivity")), 1, 2);
    auto* choice = new QHBoxLayout;
    choice->addWidget(m_lockWallet);
    choice->addWidget(m_closeWallet);
    grid->addLayout(choice, 2, 1, 1, 2);
    grid->addWidget(m_lockout, 3, 0);
    grid->addWidget(m_numbers[kLockoutMinutes], 3, 1);
    grid->addWidget(text(this, tr("minutes")), 3, 2);
    grid->addWidget(m_numbers[kAttempts], 4, 1);
    grid->addWidget(text(this, tr("incorrect attempts")), 4, 2);
    grid->addWidget(m_secretService, 5, 0, 1, 3);
    auto* languageLabel = text(this, tr("&Language (from the next start):"));
    nameAfterLabel(*languageLabel, *m_languages);
    grid->addWidget(languageLabel, 6, 0, 1, 2);
    grid->addWidget(m_languages, 6, 2);

    // Each switch enables its group while it is on.
    const auto enableInactivity = [this](bool on) {
        for (QWidget* control : {static_cast<QWidget*>(m_numbers[kInactivityMinutes]), static_cast<QWidget*>(m_lockWallet),
                                 static_cast<QWidget*>(m_closeWallet)})
            control->setEnabled(on);
    };
    const auto enableLockout = [this](bool on) {
        m_numbers[kAttempts]->setEnabled(on);
        m_numbers[kLockoutMinutes]->setEnabled(on);
    };
    connect(m_inactivity, &QCheckBox::toggled, this, enableInactivity);
    connect(m_lockout, &QCheckBox::toggled, this, enableLockout);
    // toggled fires only on a change, so these calls set each group's initial state from the
    // switches as loaded.
    enableInactivity(m_inactivity->isChecked());
    enableLockout(m_lockout->isChecked());

    // The dialog takes the size its controls need.
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid);
    layout->addLayout(okCancelRow(*this));
    gDialogFixer.fixDialog(this);
}

QLineEdit* COptionsDlg::numberField(int id, int digits)
{
    auto* field = named(new QLineEdit(this), id);
    // The length and the digits-only validator bound each number: attempts take 0 to 9, and the
    // minutes take 0 to 999.
    field->setMaxLength(digits);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
    // The width fits two more zeros than the digits, so a three-digit field is as wide as "00000".
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QString(digits + 2, QLatin1Char('0'))));
    return field;
}

QComboBox* COptionsDlg::languageChoice()
{
    auto* choice = named(new QComboBox(this), kLanguageId);
    // "System language" carries an empty code, so an empty m_language selects this item.
    choice->addItem(tr("System language"), QString());
    for (const QString& language : CTranslations::available())
        choice->addItem(CTranslations::nativeName(language), language);
    // A choice of a language this build lacks is shown and kept as it is, until another is chosen.
    if (choice->findData(m_language) < 0) {
        const QString name = CTranslations::nativeName(m_language);
        choice->addItem(name.isEmpty() ? m_language : name, m_language);
    }
    choice->setCurrentIndex(choice->findData(m_language));
    return choice;
}

QLineEdit* COptionsDlg::firstInvalidNumber()
{
    // Disabled fields are checked too: their numbers are stored all the same.
    for (QLineEdit* field : m_numbers) {
        const char* problem = nullptr;
        if (field->text().isEmpty())
            problem = DialogTexts::kFieldEmpty;
        else if (field->text().toInt() == 0)
            problem = DialogTexts::kFieldZero;
        if (problem) {
            m_messages.messageBox(problem, MessageButtons::Ok | MessageIcon::Warning);
            return field;
        }
    }
    return nullptr;
}

void COptionsDlg::accept()
{
    if (QLineEdit* invalid = firstInvalidNumber()) {
        invalid->setFocus();
        return;
    }
    // All numbers are checked before store runs, so a refused OK writes none of the settings.
    store();
    QDialog::accept();
}

void COptionsDlg::store()
{
    for (int i = 0; i < kNumberCount; ++i) {
        const NumberSetting& setting = kNumberSettings[i];
        (m_options.*setting.set)(m_numbers[i]->text().toInt());
    }
    m_options.setInactivityEnabled(m_inactivity->isChecked());
    // Only the close choice is stored. Lock Wallet is its other radio button, so not closing means
    // locking.
    m_options.setInactivityCloses(m_closeWallet->isChecked());
    m_options.setLockoutEnabled(m_lockout->isChecked());
    m_options.setPromptOnOpen(m_promptOnOpen->isChecked());
    m_options.setServesSecrets(m_secretService->isChecked());
    // The item's data is stored, not its visible name: an empty code for the system language,
    // otherwise the language code.
    m_language = m_languages->currentData().toString();
}
