// Edits as the program makes them: the change is made on a copy of the card
// or of the category's settings, which the document then gives to the node
// and writes, or refuses whole.
#pragma once

#include "model/Category.h"
#include "model/WalletDoc.h"

#include <memory>

template <class Change>
bool editCard(CWalletDoc& doc, CCard& card, Change change)
{
    const std::unique_ptr<CCard> edited(card.clone());
    change(*edited);
    return doc.updateCard(card, *edited);
}

template <class Change>
bool editCategory(CWalletDoc& doc, CCategory& category, Change change)
{
    const std::unique_ptr<CCategory> edited = category.copySettings();
    change(*edited);
    return doc.updateCategory(category, *edited);
}
