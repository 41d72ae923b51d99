/*
 * Searches a category tree depth-first for sealed cards. When some are found and the document's
 * key is held, it decrypts every category. When nothing is sealed, or obtaining the key gives any
 * other result, it reports success without decrypting.
 */
#include "model/SealedCards.h"

#include "model/Category.h"
#include "model/WalletDoc.h"

bool holdsSealedCards(const CCategory& category)
{
    if (category.hasSealedCards())
        return true;
    for (const auto& sub : category.getSubcategories()) {
        if (holdsSealedCards(*sub))
            return true;
    }
    return false;
}

bool openSealedCards(CWalletDoc& document)
{
    if (!holdsSealedCards(document.getRoot()) || document.obtainDocumentKey() != CWalletDoc::kKeyHeld)
        return true;
    return document.decryptAllCategories();
}
