// The encryption of the cards of encrypted categories, as the node tree needs
// it: whether the document key is loaded, opening a category's sealed records
// into cards, and sealing one card into a record.
#pragma once

#include "platform/CodePage.h"

class CCard;
class CCategory;
class CSizedArray;
class TreeContext;

class ICardSealer {
public:
    virtual ~ICardSealer() = default;

    virtual bool hasDocumentKey() const = 0;
    // Turns the category's sealed records into cards in its list; false when one cannot be opened.
    virtual bool openSealedCards(CCategory& category) = 0;
    // The card's record as `context` writes it, its texts in `codePage`,
    // encrypted; false when it cannot be sealed (a character the code page
    // cannot hold among them). The card keeps its position.
    virtual bool sealCard(CCard& card, CSizedArray& sealed, const TreeContext& context, CodePage codePage) = 0;
};
