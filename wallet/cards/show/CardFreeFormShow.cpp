/*
 * Shows a free-form card through the shared card display and adds Small and Large radio buttons
 * that reflect the card's small-font flag. They are created hidden, and showFontChoice checks the
 * matching one now and again after each edit the display reports.
 */
#include "CardFreeFormShow.h"

#include "cards/CardFreeForm.h"
#include "cards/edit/ControlId.h"

#include <QButtonGroup>
#include <QRadioButton>

CCardFreeFormShow::CCardFreeFormShow(CCardFreeForm& card, ICardSoundPlayer& sound, const CString& programDir,
                                     QWidget* parent)
    : CShowCardDialog(card, *cardDisplayLayout(card.getTypeId()), sound, programDir, parent), m_freeForm(card),
      m_small(named(new QRadioButton(tr("Small"), this), kSmallId)),
      m_large(named(new QRadioButton(tr("Large"), this), kLargeId))
{
    // The group is exclusive by default, so checking one button unchecks the other.
    auto* choice = new QButtonGroup(this);
    choice->addButton(m_small);
    choice->addButton(m_large);
    m_small->hide();
    m_large->hide();
    showFontChoice();
    // An edit through a click may have changed the flag.
    connect(this, &CShowCardDialog::cardChanged, this, &CCardFreeFormShow::showFontChoice);
}

void CCardFreeFormShow::showFontChoice() { (m_freeForm.isSmallFont() ? m_small : m_large)->setChecked(true); }
