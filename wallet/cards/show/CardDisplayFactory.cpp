/*
 * Picks the display class for a card and fits the new display to the base card width. Credit-card
 * and free-form cards get their own classes, and any other field card gets the generic display
 * built from its type's layout.
 */
#include "CardDisplayFactory.h"

#include "CardCreditCardShow.h"
#include "CardFreeFormShow.h"
#include "ShowCardDialog.h"
#include "cards/CardCreditCard.h"
#include "cards/CardFreeForm.h"
#include "cards/FieldCard.h"

namespace {

CShowCardDialog* makeDisplay(CCard& card, ICardSoundPlayer& sound, const CString& programDir, QWidget* parent)
{
    if (auto* creditCard = dynamic_cast<CCardCreditCard*>(&card))
        return new CCardCreditCardShow(*creditCard, sound, programDir, parent);
    if (auto* freeForm = dynamic_cast<CCardFreeForm*>(&card))
        return new CCardFreeFormShow(*freeForm, sound, programDir, parent);
    auto* fieldCard = dynamic_cast<CFieldCard*>(&card);
    const CardDisplayLayout* layout = cardDisplayLayout(card.getTypeId());
    // The result is null when the card is not a field card or when its type id has no entry in the
    // layout table.
    if (!fieldCard || !layout)
        return nullptr;
    return new CShowCardDialog(*fieldCard, *layout, sound, programDir, parent);
}

} // namespace

CShowCardDialog* createCardDisplay(CCard& card, ICardSoundPlayer& sound, const CString& programDir, QWidget* parent)
{
    CShowCardDialog* display = makeDisplay(card, sound, programDir, parent);
    // At the card's own width, as tall as its values need.
    if (display)
        display->fitWidth(CShowCardDialog::kBaseSize.width());
    return display;
}
