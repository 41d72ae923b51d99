/*
 * Runs the dialog that creates or edits a category: its name, default card type, category icon and
 * Encrypt box. When editing, the controls start from the category. The icon is held as a plain
 * icon index and turned into the image server's variant only in iconIndex. Each Change button
 * opens its chooser and, unless cancelled, redraws both pictures. The Encrypt box asks the
 * document for a key before a click stands, and accept refuses an empty name.
 */
#include "CreateCategoryDlg.h"

#include "DialogButtons.h"
#include "DialogTexts.h"
#include "cards/edit/ControlId.h"
#include "frame/UiServices.h"
#include "images/IconNames.h"
#include "images/ImageServer.h"
#include "images/qt/QtImageLists.h"
#include "model/Category.h"
#include "model/WalletDoc.h"
#include "zenthoLib/Base/UserInterface.h"
#include "zenthoLib/Ui/ControlNames.h"
#include "zenthoLib/Ui/DialogFixer.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both Change buttons share one caption; named gives each its own control id.
QPushButton* changeButton(QWidget* parent, int id)
{
    return named(new QPushButton(QCoreApplication::translate("CCreateCategoryDlg", "Change"), parent), id);
}

QLabel* picture(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(CCreateCategoryDlg::kIconSize, CCreateCategoryDlg::kIconSize);
    return label;
}

} // namespace

CCreateCategoryDlg::CCreateCategoryDlg(UiServices& services, CCategory* editing, QWidget* parent)
    : QDialog(parent), m_services(services), m_qtChoosers(services.images), m_choosers(&m_qtChoosers),
      m_plainIcon(IconNames::cardTypeIconIndex(0))
{
    setWindowTitle(
        uiText("DialogTexts", editing ? DialogTexts::kEditCategoryCaption : DialogTexts::kCreateCategoryCaption));
    m_name = named(new QLineEdit(this), kNameId);
    m_encrypt = named(new QCheckBox(tr("Encrypt"), this), kEncryptId);
    if (editing) {
        m_cardType = editing->getDefaultCardType();
        // The category keeps the variant; the dialog works with the plain icon it stands for.
        CImageServer& images = services.images;
        // The stored index goes to its icon name and back through imageIndex to the plain index
        // that the choosers and iconIndex work with.
        m_plainIcon = images.imageIndex(images.iconName(editing->getIconIndex()), true);
        m_storedName = editing->getName();
        m_name->setText(toQString(m_storedName));
        // Keeping the stored name and its shown text lets name() hand back the stored CString
        // untouched when the field was not edited.
        m_shownName = m_name->text();
        m_encrypt->setChecked(editing->isEncrypted());
        // A category without a parent gets a disabled box, so its encryption state cannot be
        // changed here.
        m_encrypt->setEnabled(editing->getParent() != nullptr);
    }
    m_cardTypePicture = picture(this);
    m_iconPicture = picture(this);
    QPushButton* changeCard = changeButton(this, kChangeCardId);
    QPushButton* changeIconButton = changeButton(this, kChangeIconId);
    // The two "Change" buttons are told apart by what they change.
    nameControl(*changeCard, tr("Change default card icon"));
    nameControl(*changeIconButton, tr("Change category icon"));
    connect(changeCard, &QPushButton::clicked, this, &CCreateCategoryDlg::changeCardType);
    connect(changeIconButton, &QPushButton::clicked, this, &CCreateCategoryDlg::changeIcon);
    connect(m_encrypt, &QCheckBox::clicked, this, &CCreateCategoryDlg::encryptClicked);

    auto* grid = new QGridLayout;
    auto* nameLabel = new QLabel(tr("Name:"), this);
    nameAfterLabel(*nameLabel, *m_name);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 3);
    grid->addWidget(named(new QLabel(tr("Default Card:"), this), kDefaultCardLabelId), 1, 0);
    grid->addWidget(m_cardTypePicture, 1, 1);
    grid->addWidget(changeCard, 1, 2);
    grid->addWidget(named(new QLabel(tr("Category Icon:"), this), kCategoryIconLabelId), 2, 0);
    grid->addWidget(m_iconPicture, 2, 1);
    grid->addWidget(changeIconButton, 2, 2);
    grid->addWidget(m_encrypt, 3, 0, 1, 2);

    // The dialog takes the size its controls need.
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid);
    layout->addLayout(okCancelRow(*this, QCoreApplication::translate("DialogButtons", "Ok")));
    showPictures();
    m_name->setFocus();
    gDialogFixer.fixDialog(this);
}

CString CCreateCategoryDlg::name() const
{
    // m_shownName stays null for a new category, so its name is always trimmed. Example: an
    // untouched stored "Bank " comes back as "Bank ", while a typed " Bank " gives "Bank".
    if (!m_shownName.isNull() && m_name->text() == m_shownName)
        return m_storedName;
    return fromQString(m_name->text().trimmed());
}

int CCreateCategoryDlg::iconIndex() const
{
    // Turns the plain icon back into the variant index that the category stores.
    return m_services.images.variantIndex(m_plainIcon);
}

bool CCreateCategoryDlg::encrypt() const
{
    return m_encrypt->isChecked();
}

void CCreateCategoryDlg::accept()
{
    // A name of blanks only trims to empty and is refused as well.
    if (name().IsEmpty()) {
        m_services.ui.messageBox(DialogTexts::kEmptyCategoryName, MessageButtons::Ok | MessageIcon::Warning);
        m_name->setFocus();
        return;
    }
    QDialog::accept();
}

void CCreateCategoryDlg::changeCardType()
{
    // The chooser gives nothing on Cancel, which leaves the card type and pictures as they were.
    if (const std::optional<int> chosen = m_choosers->chooseCardType(this, m_cardType)) {
        m_cardType = *chosen;
        showPictures();
    }
}

void CCreateCategoryDlg::changeIcon()
{
    if (const std::optional<int> chosen = m_choosers->chooseIcon(this)) {
        m_plainIcon = *chosen;
        showPictures();
    }
}

void CCreateCategoryDlg::encryptClicked(bool on)
{
    // Encrypting needs a key (a first password when the wallet has none);
    // so does ending it, since the sealed cards must be opened.
    CWalletDoc& document = m_services.document;
    // Switching on needs ensureKeyForEncryption to succeed; switching off needs the document to
    // report the key as held.
    const bool allowed = on ? document.ensureKeyForEncryption() : document.obtainDocumentKey() == CWalletDoc::kKeyHeld;
    if (!allowed)
        m_encrypt->setChecked(!on);
}

void CCreateCategoryDlg::showPictures()
{
    // The background loader may not have reached these icons yet.
    CImageServer& images = m_services.images;
    images.CreateIcon(images.iconName(IconNames::cardTypeIconIndex(m_cardType)));
    images.CreateIcon(images.iconName(m_plainIcon));
    // The pictures are drawn at kIconSize, the fixed size of their labels.
    m_cardTypePicture->setPixmap(cardTypeIcon(images, m_cardType).pixmap(kIconSize, kIconSize));
    m_iconPicture->setPixmap(catalogueIcon(images, iconIndex()).pixmap(kIconSize, kIconSize));
}
