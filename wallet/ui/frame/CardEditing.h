// The card editor works on a copy of its card and hands back the changed copy
// on OK; by then the card may no longer be where it was: a lock seals the
// cards of encrypted categories away and opens them anew as other objects,
// and a merge or the keyring may remove a card meanwhile. The card is found
// again by its place and the document gives it the copy's values; an edit
// whose card is gone may be kept as a new card.
#pragma once

#include "frame/NodeLookup.h"

#include <cstdint>
#include <memory>

class CCard;
class CCategory;
class CWalletDoc;
class IUserInterface;

// Where a card stood when its editor opened.
struct CardPlace {
    explicit CardPlace(const CCard& card);

    std::uint32_t card;
    std::uint32_t category;
    // The offset of its record, which a card keeps while a lock has it sealed.
    std::uint32_t position;
    int typeId;
};

// The card of `place` as the document holds it now, its category's sealed
// cards opened first when a lock sealed them again; null when it is gone.
CCard* findCardAgain(CWalletDoc& document, const CardPlace& place);

// What became of an editor's OK.
struct StoredEdit {
    // The card of the edit as the document holds it now; null when it was gone.
    CCard* card = nullptr;
    // Whether the document stored the edit into it (else it keeps its values).
    bool stored = false;
};

// Gives the card of `place` the values of `edited`, the editor's changed
// copy, through the document. When the card is gone, the person is asked
// whether to keep the edit as a new card, which then goes into the card's
// category (the top one when that went too).
StoredEdit storeCardEdit(CWalletDoc& document, IUserInterface& ui, const CardPlace& place,
                         std::unique_ptr<CCard> edited);
