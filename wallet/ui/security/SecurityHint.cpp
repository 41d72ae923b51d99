/*
 * Shows a hint bar while the open wallet is in the classic format and the person has not dismissed
 * it. It shows one text when some category is encrypted and another when the wallet has no
 * password. The frame observes the document and re-evaluates through follow on tree and category
 * events, and after the password command; follow sets both the text and the visibility. Dismissing
 * writes a flag under the user's settings key, and isDismissed reads it again at every evaluation,
 * so the hint stays away in later runs too.
 */
#include "zenthoLib/Base/TraceLog.h"

#include "security/SecurityHint.h"

#include "model/Category.h"
#include "model/DocumentCardSealer.h"
#include "model/WalletDoc.h"
#include "security/SecurityTexts.h"
#include "zenthoLib/Base/RegKey.h"
#include "zenthoLib/Ui/UiText.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr const char* kSettingsKey = "Software\\Local AppWizard-Generated Applications\\Keldra\\Settings";
constexpr const char* kDismissedValue = "SecurityHintDismissed";

} // namespace

CSecurityHint::CSecurityHint(CWalletDoc& document, QAction& security, QAction& password, QWidget* parent)
    : QFrame(parent), m_document(document)
{
    setObjectName(QStringLiteral("securityHint"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // The bar borrows the tooltip colours of the current palette, so it stands apart from the
    // panes in any theme without a fixed colour.
    QPalette quiet = palette();
    quiet.setColor(QPalette::Window, quiet.color(QPalette::ToolTipBase));
    quiet.setColor(QPalette::WindowText, quiet.color(QPalette::ToolTipText));
    setPalette(quiet);

    m_text = new QLabel(this);
    m_text->setWordWrap(true);
    auto* open = new QToolButton(this);
    open->setText(uiText("SecurityTexts", SecurityTexts::kHintButton));
    // The button triggers the Security action itself, so whatever is connected to that action runs
    // just as it does from the menu.
    connect(open, &QToolButton::clicked, &security, &QAction::trigger);
    m_dismiss = new QToolButton(this);
    m_dismiss->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_dismiss->setAutoRaise(true);
    m_dismiss->setToolTip(uiText("SecurityTexts", SecurityTexts::kHintDismiss));
    m_dismiss->setAccessibleName(uiText("SecurityTexts", SecurityTexts::kHintDismiss));
    connect(m_dismiss, &QToolButton::clicked, this, &CSecurityHint::dismiss);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 2, 2);
    layout->addWidget(m_text, 1);
    layout->addWidget(open);
    layout->addWidget(m_dismiss);

    // The frame's own connection runs the command first.
    connect(&password, &QAction::triggered, this, &CSecurityHint::follow);
    // The observer is registered before the first follow, so no event between the two is missed.
    // The direct call evaluates the wallet as it is now, since no event has arrived yet.
    m_document.addObserver(this);
    follow();
}

// Unregistering here keeps the document from calling a destroyed observer.
CSecurityHint::~CSecurityHint() { m_document.removeObserver(this); }

void CSecurityHint::onEvent(const DocumentEvent& event)
{
    using namespace DocumentEvents;
    // Only a change to the tree's categories can change the answer.
    if (std::holds_alternative<TreeLoaded>(event) || std::holds_alternative<CategoryAdded>(event) ||
        std::holds_alternative<CategoryDeleted>(event) || std::holds_alternative<CategoryWritten>(event))
        follow();
}

// The bar hides while the contents go; the TreeLoaded that follows runs follow, which shows it
// again if it is still wanted.
void CSecurityHint::onContentsDeleting() { hide(); }

bool CSecurityHint::isDismissed()
{
    RegKey key;
    // dismissed starts at 0, so a missing key, a missing value or a failed read all count as not
    // dismissed. Only a stored 1 counts as dismissed.
    DWORD dismissed = 0;
    return key.Open(HKEY_CURRENT_USER, kSettingsKey, KEY_READ) == ERROR_SUCCESS &&
           key.QueryValue(dismissed, kDismissedValue) == ERROR_SUCCESS && dismissed == 1;
}

QString CSecurityHint::text() const { return m_text->text(); }

void CSecurityHint::follow()
{
    const char* text = nullptr;
    // A closed wallet, a strong wallet or a dismissed hint leaves text null, which hides the bar.
    // The encrypted-category text wins over the password text: a classic wallet with an encrypted
    // category and no password shows kHint.
    if (m_document.isFileOpen() && m_document.getFileFormat() == WalletFormat::Classic && !isDismissed()) {
        if (hasEncryptedCategory(m_document.getRoot()))
            text = SecurityTexts::kHint;
        else if (!m_document.hasPassword())
            text = SecurityTexts::kHintNoPassword;
    }
    // With no text the label keeps its last text, but the bar is hidden below.
    if (text)
        m_text->setText(uiText("SecurityTexts", text));
    setVisible(text != nullptr);
}

void CSecurityHint::dismiss()
{
    RegKey key;
    // Create opens the key or makes it. The value written is the 1 that isDismissed compares
    // against. If Create fails, the bar still hides now, but the next follow shows it again.
    if (key.Create(HKEY_CURRENT_USER, kSettingsKey) == ERROR_SUCCESS)
        key.SetValue(DWORD{1}, kDismissedValue);
    hide();
}
