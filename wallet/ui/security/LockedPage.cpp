/*
 * Builds the page that replaces the main window's panes while the wallet is locked: a title, the
 * file's name, two explanatory lines and an Unlock button. It observes the document and recomputes
 * walletHidden() after each event, lock or unlock. It swaps itself with the panes and emits
 * coveringChanged only when the answer changes. A lock is handled on a later turn of the event
 * loop, and several locks in a row lead to a single check.
 */
#include "security/LockedPage.h"

#include "model/WalletDoc.h"
#include "platform/NativePath.h"
#include "security/SecurityTexts.h"
#include "zenthoLib/Ui/UiText.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

CLockedPage::CLockedPage(CWalletDoc& document, QWidget& panes, QWidget* parent)
    : QWidget(parent), m_document(document), m_panes(panes)
{
    setObjectName(QStringLiteral("lockedPage"));
    auto* title = new QLabel(uiText("SecurityTexts", SecurityTexts::kLockedTitle), this);
    QFont large = title->font();
    // Scales the label's own font, e.g. 10 pt becomes 14 pt.
    large.setPointSizeF(large.pointSizeF() * 1.4);
    large.setBold(true);
    title->setFont(large);
    m_file = new QLabel(this);
    m_file->setObjectName(QStringLiteral("lockedWallet"));
    m_details = new QLabel(uiText("SecurityTexts", SecurityTexts::kLockedDetails), this);
    m_keeping = new QLabel(uiText("SecurityTexts", SecurityTexts::kLockedKeeping), this);
    m_keeping->setObjectName(QStringLiteral("lockedKeeping"));
    for (QLabel* text : {m_details, m_keeping})
        text->setWordWrap(true);
    m_unlock = new QPushButton(uiText("SecurityTexts", SecurityTexts::kUnlockButton), this);
    m_unlock->setObjectName(QStringLiteral("unlockWallet"));
    m_unlock->setAccessibleName(uiText("SecurityTexts", SecurityTexts::kUnlockName));
    m_unlock->setAutoDefault(true);
    connect(m_unlock, &QPushButton::clicked, this, &CLockedPage::unlock);

    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    for (QLabel* label : {title, m_file, m_details, m_keeping}) {
        label->setAlignment(Qt::AlignHCenter);
        column->addWidget(label);
    }
    column->addSpacing(12);
    column->addWidget(m_unlock, 0, Qt::AlignHCenter);
    column->addStretch(2);

    // Hidden to match m_covers being false, so the first follow() acts only when the wallet turns
    // out to be locked.
    hide();
    m_document.addObserver(this);
}

CLockedPage::~CLockedPage() { m_document.removeObserver(this); }

bool CLockedPage::walletHidden() const
{
    // All three must hold; a wallet without a password never counts as locked.
    const bool locked = m_document.isFileOpen() && m_document.hasPassword() && !m_document.isUnlocked();
    // A strong wallet is always covered when locked. A locked classic wallet is covered only while
    // dialogs are kept, otherwise its panes stay.
    return locked && (m_document.getFileFormat() == WalletFormat::Strong || m_keepsDialogs);
}

void CLockedPage::setKeeping(bool keeping)
{
    m_keepsDialogs = keeping;
    m_keeping->setVisible(keeping);
    follow();
}

// A right password reaches the page as onUnlocked.
void CLockedPage::unlock() { m_document.obtainDocumentKey(); }

void CLockedPage::follow()
{
    const bool hidden = walletHidden();
    // Repeated events with no change cause no flicker and no duplicate signal.
    if (hidden == m_covers)
        return;
    m_covers = hidden;
    if (hidden) {
        // Shows only the file's name, with no directory.
        m_file->setText(QFileInfo(QString::fromStdString(toNativePath(m_document.getPathName()))).fileName());
        // The details line applies to strong wallets only; a classic wallet covered for kept
        // dialogs shows just the keeping line.
        m_details->setVisible(m_document.getFileFormat() == WalletFormat::Strong);
        m_keeping->setVisible(m_keepsDialogs);
        m_panes.hide();
        show();
        // With autoDefault set, focus on the button lets Enter start unlocking.
        m_unlock->setFocus(Qt::OtherFocusReason);
    } else {
        hide();
        m_panes.show();
    }
    emit coveringChanged(hidden);
}

void CLockedPage::onEvent(const DocumentEvent&) { follow(); }

void CLockedPage::onLocking()
{
    // The key is let go once every observer has heard of the lock.
    if (m_followQueued)
        return;
    // The flag makes several onLocking calls before the timer fires lead to one follow().
    m_followQueued = true;
    // With the page as context, the queued call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_followQueued = false;
        follow();
    });
}

void CLockedPage::onUnlocked() { follow(); }
