/*
 * A welcome widget with two pages in a stack: at index 0 the choices (create, open, import) and at
 * index 1 a form for a new wallet's name, folder and password. Opening, choosing an import file or
 * a folder, and creating all go through IWelcomeActions. Each edit reruns follow(), which updates
 * the shown path, the strength meter and the first problem, and enables creating only when there
 * is none. The password fields are wiped when going back, after a successful create and on
 * destruction.
 */
#include "app/WelcomePage.h"

#include "dialogs/EnterPasswordDlg.h"
#include "passwords/PasswordGenerator.h"
#include "platform/SecureWipe.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"

#include <QCommandLinkButton>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The page's column, in pixels: wide enough for its texts, narrow enough to read.
constexpr int kColumnWidth = 600;
// The meter is full at this many bits.
constexpr int kMeterBits = 128;

// These are only marked for extraction; uiText translates them in the context "CWelcomePage" where
// they are shown.
constexpr const char* kWelcome = QT_TRANSLATE_NOOP("CWelcomePage", "Welcome to Keldra");
constexpr const char* kIntro = QT_TRANSLATE_NOOP(
    "CWelcomePage",
    "Keldra keeps your passwords, bank and credit cards, identity papers and notes in a wallet: one file, "
    "encrypted with a password only you know. How would you like to start?");
constexpr const char* kFirstWalletName = QT_TRANSLATE_NOOP("CWelcomePage", "My Wallet");

// A command link's object name, which stays untranslated, and its title and details, which are
// marked for translation.
struct Choice {
    const char* objectName;
    const char* title;
    const char* details;
};
constexpr Choice kCreate{
    "createChoice", QT_TRANSLATE_NOOP("CWelcomePage", "Create a new wallet"),
    QT_TRANSLATE_NOOP("CWelcomePage",
                      "An empty wallet in your documents folder, encrypted with a password you choose.")};
constexpr Choice kOpen{
    "openChoice", QT_TRANSLATE_NOOP("CWelcomePage", "Open an existing wallet"),
    QT_TRANSLATE_NOOP("CWelcomePage", "A wallet file (.wal) you already have, also one the Windows program made.")};
constexpr Choice kImport{
    "importChoice", QT_TRANSLATE_NOOP("CWelcomePage", "Import from another password manager"),
    QT_TRANSLATE_NOOP("CWelcomePage",
                      "An export of KeePass or KeePassXC, Bitwarden, Chrome or Firefox, into a new wallet.")};

constexpr const char* kCreateTitle = QT_TRANSLATE_NOOP("CWelcomePage", "A new wallet");
constexpr const char* kImportTitle = QT_TRANSLATE_NOOP("CWelcomePage", "A new wallet with what you import");
constexpr const char* kEncrypted = QT_TRANSLATE_NOOP(
    "CWelcomePage",
    "The whole wallet is encrypted with this password. Keep it safe: without it nobody can open the wallet, "
    "not even you.");
constexpr const char* kNoName = QT_TRANSLATE_NOOP("CWelcomePage", "The wallet needs a name.");
constexpr const char* kSlashInName = QT_TRANSLATE_NOOP("CWelcomePage", "A wallet's name cannot hold \"/\".");
constexpr const char* kNoPassword = QT_TRANSLATE_NOOP("CWelcomePage", "Type the wallet's password twice.");
constexpr const char* kPasswordsDiffer = QT_TRANSLATE_NOOP("CWelcomePage", "The two passwords differ.");

QLabel* wrapped(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QLineEdit* passwordEdit(const char* objectName, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(objectName));
    field->setEchoMode(QLineEdit::Password);
    return field;
}

// A word for the strength, by the bits of a typed password.
const char* strengthWord(int bits)
{
    // 0 to 39 bits is weak, 40 to 63 fair, and 64 or more strong.
    if (bits < 40)
        return QT_TRANSLATE_NOOP("CWelcomePage", "weak");
    if (bits < 64)
        return QT_TRANSLATE_NOOP("CWelcomePage", "fair");
    return QT_TRANSLATE_NOOP("CWelcomePage", "strong");
}

} // namespace

CWelcomePage::CWelcomePage(IWelcomeActions& actions, const QString& folder, QWidget* parent)
    : QWidget(parent), m_actions(actions), m_folder(folder)
{
    setObjectName(QStringLiteral("welcomePage"));
    // The page scrolls where the window is smaller than it, as on a small screen at a large scale.
    auto* content = new QWidget;
    auto* column = new QWidget(content);
    column->setMaximumWidth(kColumnWidth);
    auto* title = new QLabel(uiText("CWelcomePage", kWelcome), column);
    QFont large = title->font();
    // The title is 1.6 times the default size, so a 9 pt font becomes 14.4 pt.
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    title->setFont(large);
    m_pages = new QStackedWidget(column);
    // The order sets the indexes: choices at 0 and the form at 1, which showsForm, showForm and
    // showChoices rely on.
    m_pages->addWidget(makeChoices());
    m_pages->addWidget(makeForm());

    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->addWidget(title);
    columnLayout->addWidget(wrapped(uiText("CWelcomePage", kIntro), column));
    columnLayout->addSpacing(12);
    columnLayout->addWidget(m_pages);
    columnLayout->addStretch(1);
    auto* centred = new QHBoxLayout(content);
    centred->addStretch(1);
    // Stretches of 1, 100 and 1 with the column capped at kColumnWidth keep the column centred,
    // with margins on a wide window.
    centred->addWidget(column, 100);
    centred->addStretch(1);
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
    // Starts on the choices, with the focus on Create.
    showChoices();
}

CWelcomePage::~CWelcomePage()
{
    // The fields still exist here, because QWidget deletes its children only after this body has
    // run.
    wipePasswordField(*m_password);
    wipePasswordField(*m_confirm);
}

QWidget* CWelcomePage::makeChoices()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each button's accessible name and description repeat its visible title and details.
    const auto add = [&](const Choice& choice) {
        auto* button =
            new QCommandLinkButton(uiText("CWelcomePage", choice.title), uiText("CWelcomePage", choice.details), page);
        button->setObjectName(QString::fromLatin1(choice.objectName));
        button->setAccessibleName(uiText("CWelcomePage", choice.title));
        button->setAccessibleDescription(uiText("CWelcomePage", choice.details));
        layout->addWidget(button);
        return button;
    };
    m_createChoice = add(kCreate);
    m_openChoice = add(kOpen);
    m_importChoice = add(kImport);
    layout->addStretch(1);
    connect(m_createChoice, &QAbstractButton::clicked, this, [this] { showForm(std::nullopt); });
    connect(m_openChoice, &QAbstractButton::clicked, this, [this] { m_actions.openExistingWallet(); });
    // The form opens only when an import file was chosen; a cancel leaves the choices shown.
    connect(m_importChoice, &QAbstractButton::clicked, this, [this] {
        if (const std::optional<QString> source = m_actions.chooseImportFile())
            showForm(source);
    });
    return page;
}

QWidget* CWelcomePage::makeForm()
{
    auto* page = new QWidget;
    m_formTitle = new QLabel(page);
    QFont bold = m_formTitle->font();
    bold.setBold(true);
    m_formTitle->setFont(bold);
    m_source = wrapped(QString(), page);
    m_source->setObjectName(QStringLiteral("importSource"));
    m_name = new QLineEdit(uiText("CWelcomePage", kFirstWalletName), page);
    m_name->setObjectName(QStringLiteral("walletName"));
    m_place = wrapped(QString(), page);
    m_place->setObjectName(QStringLiteral("walletFile"));
    // The path can be selected and copied, but not edited.
    m_place->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_folderButton = new QPushButton(tr("Other folder..."), page);
    m_folderButton->setObjectName(QStringLiteral("otherFolder"));
    m_password = passwordEdit("password", page);
    m_confirm = passwordEdit("confirmPassword", page);
    m_meter = new QProgressBar(page);
    m_meter->setObjectName(QStringLiteral("strengthMeter"));
    m_meter->setRange(0, kMeterBits);
    m_meter->setTextVisible(false);
    m_strength = new QLabel(page);
    m_strength->setObjectName(QStringLiteral("strength"));
    m_problem = new QLabel(page);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_back = new QPushButton(tr("Back"), page);
    m_back->setObjectName(QStringLiteral("back"));
    m_create = new QPushButton(tr("Create wallet"), page);
    m_create->setObjectName(QStringLiteral("createWallet"));

    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(m_place, 1);
    placeRow->addWidget(m_folderButton);
    auto* strengthRow = new QHBoxLayout;
    strengthRow->addWidget(m_meter, 1);
    strengthRow->addWidget(m_strength);
    auto* form = new QFormLayout;
    // Each field's label is its buddy, so that its caption is the field's name.
    const auto row = [&](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, page);
        label->setBuddy(field);
        // The accessible name is the caption without its mnemonic and colon: "Wallet &name:" gives
        // "Wallet name".
        field->setAccessibleName(QString(caption).remove('&').remove(':'));
        form->addRow(label, field);
    };
    row(tr("Wallet &name:"), m_name);
    // The File and Strength rows hold layouts, so they get a plain caption without a buddy.
    form->addRow(tr("File:"), placeRow);
    row(tr("&Password:"), m_password);
    row(tr("&Confirm password:"), m_confirm);
    form->addRow(tr("Strength:"), strengthRow);
    m_meter->setAccessibleName(tr("Strength"));
    m_folderButton->setAccessibleName(m_folderButton->text());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_problem, 1);
    buttons->addWidget(m_back);
    buttons->addWidget(m_create);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_formTitle);
    layout->addWidget(m_source);
    layout->addLayout(form);
    layout->addWidget(wrapped(uiText("CWelcomePage", kEncrypted), page));
    layout->addLayout(buttons);
    layout->addStretch(1);

    // Every edit reruns follow. Enter in any of the three fields calls create, which checks the
    // button's state itself.
    for (QLineEdit* field : {m_name, m_password, m_confirm}) {
        connect(field, &QLineEdit::textChanged, this, &CWelcomePage::follow);
        connect(field, &QLineEdit::returnPressed, this, &CWelcomePage::create);
    }
    connect(m_folderButton, &QPushButton::clicked, this, &CWelcomePage::changeFolder);
    connect(m_back, &QPushButton::clicked, this, &CWelcomePage::showChoices);
    connect(m_create, &QPushButton::clicked, this, &CWelcomePage::create);
    return page;
}

bool CWelcomePage::showsForm() const { return m_pages->currentIndex() == 1; }

// The trimmed name plus ".wal" inside m_folder: the folder "/home/a/Documents" and the name "
// Family " give "/home/a/Documents/Family.wal".
QString CWelcomePage::walletPath() const { return QDir(m_folder).filePath(m_name->text().trimmed() + QStringLiteral(".wal")); }

void CWelcomePage::showForm(const std::optional<QString>& importing)
{
    // The import line shows only when importing, and the title and button text follow the same
    // choice.
    m_importing = importing.has_value();
    m_formTitle->setText(uiText("CWelcomePage", m_importing ? kImportTitle : kCreateTitle));
    m_source->setText(m_importing ? tr("Import: %1").arg(*importing) : QString());
    m_source->setVisible(m_importing);
    m_create->setText(m_importing ? tr("Create wallet and import") : tr("Create wallet"));
    m_pages->setCurrentIndex(1);
    // Brings the path, meter and problem up to date for the current fields before the password
    // takes the focus.
    follow();
    m_password->setFocus();
}

void CWelcomePage::showChoices()
{
    // Going back wipes both password fields but keeps the name and folder.
    wipePasswordField(*m_password);
    wipePasswordField(*m_confirm);
    m_pages->setCurrentIndex(0);
    m_createChoice->setFocus();
}

void CWelcomePage::changeFolder()
{
    // A cancelled folder dialog keeps the current folder.
    if (const std::optional<QString> folder = m_actions.chooseFolder(m_folder)) {
        m_folder = *folder;
        follow();
    }
}

void CWelcomePage::follow()
{
    m_place->setText(QDir::toNativeSeparators(walletPath()));
    const QString password = m_password->text();
    // The bits are rounded down, so 52.7 gives 52, "fair". An empty password counts as 0 without
    // being measured.
    const int bits = password.isEmpty() ? 0 : static_cast<int>(std::floor(typedPasswordBits(password.toStdString())));
    // The meter is capped at kMeterBits, so a 150-bit password just fills it.
    m_meter->setValue(std::min(bits, kMeterBits));
    m_strength->setText(
        password.isEmpty() ? QString() : tr("%1 bits, %2").arg(bits).arg(uiText("CWelcomePage", strengthWord(bits))));
    const QString name = m_name->text().trimmed();
    const char* problem = nullptr;
    // The first problem in this order is the only one shown: with an empty name and differing
    // passwords, only the missing name is reported.
    if (name.isEmpty())
        problem = kNoName;
    else if (name.contains('/'))
        problem = kSlashInName;
    else if (password.isEmpty())
        problem = kNoPassword;
    else if (password != m_confirm->text())
        problem = kPasswordsDiffer;
    m_problem->setText(problem ? uiText("CWelcomePage", problem) : QString());
    m_create->setEnabled(problem == nullptr);
}

void CWelcomePage::create()
{
    // Stops Enter from creating while a problem stands.
    if (!m_create->isEnabled())
        return;
    // The copy is wiped whatever the outcome. After a failure, the fields keep their text so the
    // person can try again.
    CString password = fromQString(m_password->text());
    if (m_actions.createWallet(walletPath(), m_name->text().trimmed(), password, m_importing)) {
        wipePasswordField(*m_password);
        wipePasswordField(*m_confirm);
    }
    secureWipe(password);
}
