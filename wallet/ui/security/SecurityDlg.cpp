/*
 * Builds the Security dialog. It has a line naming the format the wallet is kept in, then a radio
 * button for each format, each followed by an indented explanation, and an OK/Cancel row. The
 * button for the current format starts checked. Once the dialog is accepted, the caller reads
 * chosenFormat.
 */
#include "zenthoLib/Base/TraceLog.h"

#include "security/SecurityDlg.h"

#include "dialogs/DialogButtons.h"
#include "security/SecurityTexts.h"
#include "zenthoLib/Ui/DialogFixer.h"
#include "zenthoLib/Ui/UiText.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The explanation under a choice, indented to its text.
QLabel* details(const char* text, QWidget* parent)
{
    auto* label = new QLabel(uiText("SecurityTexts", text), parent);
    // The 8-pixel bottom margin separates each explanation from the next choice, since the layout
    // adds no spacing between these widgets.
    label->setContentsMargins(24, 0, 0, 8);
    return label;
}

} // namespace

CSecurityDlg::CSecurityDlg(WalletFormat current, QWidget* parent) : QDialog(parent)
{
    using namespace SecurityTexts;
    setWindowTitle(uiText("SecurityTexts", kTitle));
    // The dialog takes the size its texts need.
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* kept =
        new QLabel(uiText("SecurityTexts", current == WalletFormat::Strong ? kKeptStrong : kKeptClassic), this);
    layout->addWidget(kept);
    layout->addSpacing(6);
    m_classic = new QRadioButton(uiText("SecurityTexts", kClassic), this);
    m_strong = new QRadioButton(uiText("SecurityTexts", kStrong), this);
    // Stable object names let code find each button with findChild without relying on its
    // translated label.
    m_classic->setObjectName(QStringLiteral("classicFormat"));
    m_strong->setObjectName(QStringLiteral("strongFormat"));
    layout->addWidget(m_classic);
    layout->addWidget(details(kClassicDetails, this));
    layout->addWidget(m_strong);
    layout->addWidget(details(kStrongDetails, this));
    (current == WalletFormat::Strong ? m_strong : m_classic)->setChecked(true);
    layout->addLayout(okCancelRow(*this));
    gDialogFixer.fixDialog(this);
}

// Only the strong button is read. One of the two exclusive buttons is always checked, so an
// unchecked strong button means classic.
WalletFormat CSecurityDlg::chosenFormat() const { return m_strong->isChecked() ? WalletFormat::Strong : WalletFormat::Classic; }
