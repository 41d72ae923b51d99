/*
 * Builds the Properties page of the card editor and writes its choices back into a card. The
 * colours live in m_cardColor and m_textColor; they change through the choosers' colour dialog and
 * show in two swatches. The check boxes and the Show/Hide pair hold the rest until applyTo reads
 * them. A new card starts white with black text, with a border and an icon.
 */
#include "CardProperties.h"

#include "ControlId.h"
#include "EditorChoosers.h"
#include "cards/CardType.h"
#include "model/Card.h"
#include "zenthoLib/Ui/ColorRef.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

void paintSwatch(QLabel* swatch, COLORREF color)
{
    // The colour's name, in #rrggbb form, becomes the swatch's background, with a thin gray
    // border.
    swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray;").arg(toQColor(color).name()));
}

} // namespace

CCardProperties::CCardProperties(const CCard* card, int typeId, bool hasHiddenFields, ICardEditorChoosers& choosers, QWidget* parent)
    : QWidget(parent),
      m_choosers(choosers),
      m_hasHiddenFields(hasHiddenFields),
      m_cardColor(card ? card->getCardColor() : CCard::kWhite),
      m_textColor(card ? card->getTextColor() : CCard::kBlack)
{
    auto* page = new QVBoxLayout(this);

    auto* colours = new QGroupBox(tr("Colors"), this);
    auto* colourGrid = new QGridLayout(colours);
    auto* cardColorButton = named(new QPushButton(tr("Card Color"), colours), kCardColorId);
    auto* textColorButton = named(new QPushButton(tr("Text Color"), colours), kTextColorId);
    m_cardSwatch = new QLabel(colours);
    m_textSwatch = new QLabel(colours);
    for (QLabel* swatch : {m_cardSwatch, m_textSwatch})
        swatch->setFixedSize(48, 20);
    colourGrid->addWidget(cardColorButton, 0, 0);
    colourGrid->addWidget(m_cardSwatch, 0, 1);
    colourGrid->addWidget(textColorButton, 1, 0);
    colourGrid->addWidget(m_textSwatch, 1, 1);
    colourGrid->setColumnStretch(2, 1);
    page->addWidget(colours);
    paintSwatch(m_cardSwatch, m_cardColor);
    paintSwatch(m_textSwatch, m_textColor);
    // Each button hands its own colour member by reference, so chooseColor changes that member and
    // repaints that swatch.
    connect(cardColorButton, &QPushButton::clicked, this, [this] { chooseColor(m_cardColor, m_cardSwatch); });
    connect(textColorButton, &QPushButton::clicked, this, [this] { chooseColor(m_textColor, m_textSwatch); });

    m_border = named(new QCheckBox(tr("Border"), this), kBorderId);
    m_showIcon = named(new QCheckBox(tr("Show Icon"), this), kShowIconId);
    page->addWidget(m_border);
    page->addWidget(m_showIcon);

    // "Hiddens" is the original's caption, kept as it wrote it.
    auto* hiddens = named(new QGroupBox(tr("Hiddens"), this), kHiddensId);
    auto* hiddenButtons = new QHBoxLayout(hiddens);
    auto* show = named(new QRadioButton(tr("Show"), hiddens), kShowId);
    m_hide = named(new QRadioButton(tr("Hide"), hiddens), kHideId);
    hiddenButtons->addWidget(show);
    hiddenButtons->addWidget(m_hide);
    hiddenButtons->addStretch(1);
    page->addWidget(hiddens);
    page->addStretch(1);

    // With no card, Border and Show Icon start checked. Show Icon is disabled only for an existing
    // credit card, so a new one may still choose it.
    m_border->setChecked(card ? card->getBorder() : true);
    m_showIcon->setChecked(card ? card->getShowIcon() : true);
    // The credit card shows its maker's picture in place of the icon.
    m_showIcon->setEnabled(!(card && typeId == typeIdOf(CardType::CreditCard)));
    // A card shows its hidden fields only when it says so; a card of another
    // age that says nothing hides them, and keeps saying nothing until the
    // choice is changed.
    m_hidOnOpen = !card || card->getHiddenMode() != CCard::kShowHidden;
    (hasHiddenFields && m_hidOnOpen ? m_hide : show)->setChecked(true);
    // A kind without hidden fields gets a disabled box with Show checked, because Hide is picked
    // only when hidden fields exist and the card hid them.
    hiddens->setEnabled(hasHiddenFields);
    show->setEnabled(hasHiddenFields);
    m_hide->setEnabled(hasHiddenFields);
}

void CCardProperties::chooseColor(COLORREF& color, QLabel* swatch)
{
    // A cancelled dialog leaves the colour and the swatch unchanged.
    if (const std::optional<QColor> chosen = m_choosers.chooseColor(this, toQColor(color))) {
        color = toColorRef(*chosen);
        paintSwatch(swatch, color);
    }
}

void CCardProperties::applyTo(CCard& card) const
{
    card.setCardColor(m_cardColor);
    card.setTextColor(m_textColor);
    card.setBorder(m_border->isChecked());
    card.setShowIcon(m_showIcon->isChecked());
    // The mode is written only when the page has hidden fields and the choice moved from how the
    // card opened. A card that said nothing opens on Hide; leaving Hide checked writes nothing, so
    // the card keeps saying nothing. A card that showed its hidden fields, with Hide now checked,
    // gets kHideHidden.
    if (m_hasHiddenFields && m_hide->isChecked() != m_hidOnOpen)
        card.setHiddenMode(m_hide->isChecked() ? CCard::kHideHidden : CCard::kShowHidden);
}
