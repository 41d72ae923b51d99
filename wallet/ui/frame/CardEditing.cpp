#include "frame/CardEditing.h"

#include "model/Category.h"
#include "model/WalletDoc.h"
#include "zenthoLib/Base/UserInterface.h"
#include "zenthoLib/Ui/UiText.h"

namespace {

// "Cant" kept as the original wrote it.
const char* const kCannotSave = QT_TRANSLATE_NOOP("Messages", "Cant save the card");

// Keeps an edit whose card is gone as a new card, when the person wants it.
void keepAsNewCard(CWalletDoc& document, IUserInterface& ui, const CardPlace& place, std::unique_ptr<CCard> edited)
{
    const CString question = uiMessage(
        QT_TRANSLATE_NOOP(
            "Messages", "The card \"%1\" was removed while its editor was open.\nKeep what you entered as a new card?"),
        edited->getName());
    if (ui.messageBox(question, MessageButtons::YesNo | MessageIcon::Question) != MessageAnswer::Yes)
        return;
    CCategory* category = findCategory(document, place.category);
    if (!category)
        category = &document.getRoot();
    const bool ready =
        !category->isEncrypted() || !category->hasSealedCards() || document.openEncryptedCategory(*category);
    edited->setParent(category);
    if (!ready || !document.addCard(*category, std::move(edited)))
        ui.messageBox(CString(kCannotSave), MessageButtons::Ok | MessageIcon::Warning);
}

} // namespace

CardPlace::CardPlace(const CCard& card)
    : card(card.getNodeId()), category(card.getParent() ? card.getParent()->getNodeId() : 0),
      position(card.getPosition()), typeId(card.getTypeId())
{
}

CCard* findCardAgain(CWalletDoc& document, const CardPlace& place)
{
    if (CCard* card = findCard(document, place.card))
        return card;
    CCategory* category = findCategory(document, place.category);
    if (!category || place.position == Serializable::kNoPosition)
        return nullptr;
    // A lock sealed the category's cards again: opened, each card stands at its record once more.
    if (category->isEncrypted() && category->hasSealedCards() && !document.openEncryptedCategory(*category))
        return nullptr;
    for (const auto& card : category->getCards()) {
        if (card->getPosition() == place.position && card->getTypeId() == place.typeId)
            return card.get();
    }
    return nullptr;
}

StoredEdit storeCardEdit(CWalletDoc& document, IUserInterface& ui, const CardPlace& place,
                         std::unique_ptr<CCard> edited)
{
    StoredEdit result;
    result.card = findCardAgain(document, place);
    if (!result.card) {
        keepAsNewCard(document, ui, place, std::move(edited));
        return result;
    }
    result.stored = document.updateCard(*result.card, *edited);
    // Not a stored value: the display reloads a picture linked or unlinked in the editor.
    if (result.stored)
        result.card->setPictureReload(edited->getPictureReload());
    return result;
}
