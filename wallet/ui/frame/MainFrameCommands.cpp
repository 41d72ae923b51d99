// The main window's card and category commands: new, edit and delete, each
// through the document, with the messages the person sees when one fails.
// No card or category is held across a dialog: a lock may seal cards away
// while one is open, so each is found again by its identity afterwards.
#include "frame/CardEditing.h"
#include "frame/FrameDialogs.h"
#include "frame/MainFrame.h"
#include "frame/WalletSplitter.h"
#include "model/Category.h"
#include "model/WalletDoc.h"
#include "zenthoLib/Base/UserInterface.h"
#include "zenthoLib/Ui/UiText.h"

void CMainFrame::showMessage(const char* text, MessageKind kind) { m_services.ui.messageBox(CString(text), kind); }

CCategory* CMainFrame::categoryReadyForCards(std::uint32_t id)
{
    CWalletDoc& document = m_services.document;
    CCategory* category = findCategory(document, id);
    if (!category || !category->isEncrypted())
        return category;
    if (!document.isUnlocked() && !document.ensureKeyForEncryption())
        return nullptr;
    // Found again: while the password was asked for, a merge may have taken it.
    category = findCategory(document, id);
    // New cards go in beside the opened ones.
    return category && (!category->hasSealedCards() || document.openEncryptedCategory(*category)) ? category : nullptr;
}

CCategory& CMainFrame::categoryAgain(std::uint32_t id)
{
    CCategory* category = findCategory(m_services.document, id);
    return category ? *category : m_services.document.getRoot();
}

void CMainFrame::newCard()
{
    const std::uint32_t categoryId = m_selectedCategory;
    const CCategory* selected = categoryReadyForCards(categoryId);
    if (!selected)
        return;
    const auto typeId = m_dialogs.chooseCardType(selected->getDefaultCardType());
    if (!typeId)
        return;
    std::unique_ptr<CCard> card = m_dialogs.createCard(*typeId);
    if (!card)
        return;
    // A lock while the editor was open sealed the category's cards again.
    CCategory* category = categoryReadyForCards(categoryAgain(categoryId).getNodeId());
    card->setParent(category);
    // "Cant" kept as the original wrote it.
    if (!category || !m_services.document.addCard(*category, std::move(card)))
        showMessage(QT_TRANSLATE_NOOP("Messages", "Cant save the card"), MessageButtons::Ok | MessageIcon::Warning);
}

void CMainFrame::newCategory()
{
    const std::uint32_t parentId = m_selectedCategory;
    if (!categoryReadyForCards(parentId))
        return;
    const auto choice = m_dialogs.editCategory(nullptr);
    if (!choice)
        return;
    CCategory* parent = categoryReadyForCards(categoryAgain(parentId).getNodeId());
    auto category = std::make_unique<CCategory>(choice->name, choice->iconIndex, choice->defaultCardType, choice->encrypt);
    category->setParent(parent);
    // "Cant" kept as the original wrote it.
    if (!parent || !m_services.document.addCategory(*parent, std::move(category)))
        showMessage(QT_TRANSLATE_NOOP("Messages", "Cant save the category"), MessageButtons::Ok | MessageIcon::Warning);
}

void CMainFrame::editCard()
{
    CCard* selected = selectedCard();
    if (!selected)
        return;
    const CardPlace place(*selected);
    std::unique_ptr<CCard> edited = m_dialogs.editCard(*selected);
    if (!edited)
        return;
    const StoredEdit edit = storeCardEdit(m_services.document, m_services.ui, place, std::move(edited));
    if (!edit.card)
        return;
    if (!edit.stored)
        showMessage(QT_TRANSLATE_NOOP("Messages", "Warning!\nCannot update card in storage!"),
                    MessageButtons::Ok | MessageIcon::Warning);
    // The display is made afresh from the edited card.
    if (m_shownCard == edit.card->getNodeId()) {
        m_shownCard = 0;
        showCard(*edit.card);
    }
}

CCategory* CMainFrame::editCategoryTarget() const
{
    CCategory* listed = treeIsActive() ? nullptr : listCategory();
    return listed ? listed : selectedCategory();
}

CCategory* CMainFrame::deleteCategoryTarget() const { return treeIsActive() ? selectedCategory() : listCategory(); }

bool CMainFrame::canDeleteCategory() const
{
    if (!treeIsActive())
        return listCategory() != nullptr;
    // The root cannot be deleted.
    const CCategory* selected = selectedCategory();
    return selected && selected->getParent() && !selectedCard();
}

void CMainFrame::editCategory()
{
    CCategory* target = editCategoryTarget();
    if (!target)
        return;
    CWalletDoc& document = m_services.document;
    if (target->isEncrypted() && target->hasSealedCards() && !document.openEncryptedCategory(*target))
        return;
    const std::uint32_t targetId = target->getNodeId();
    const auto choice = m_dialogs.editCategory(target);
    if (!choice)
        return;
    target = findCategory(document, targetId);
    if (!target) {
        showMessage(QT_TRANSLATE_NOOP("Messages", "The category was removed while its dialog was open."),
                    MessageButtons::Ok | MessageIcon::Warning);
        return;
    }
    // A lock while the dialog was open sealed its cards again; a change of its encryption writes each anew.
    if (target->isEncrypted() && target->hasSealedCards() && !document.openEncryptedCategory(*target))
        return;
    const std::unique_ptr<CCategory> edited = target->copySettings();
    edited->setIconIndex(choice->iconIndex);
    edited->setDefaultCardType(choice->defaultCardType);
    edited->setName(choice->name);
    edited->setEncrypted(choice->encrypt);
    if (!document.updateCategory(*target, *edited))
        showMessage(QT_TRANSLATE_NOOP("Messages", "Warning!\nCannot update category in storage!"),
                    MessageButtons::Ok | MessageIcon::Warning);
}

void CMainFrame::deleteCategory()
{
    CCategory* target = deleteCategoryTarget();
    if (!target || !target->getParent())
        return;
    const std::uint32_t targetId = target->getNodeId();
    const CString question =
        uiMessage(QT_TRANSLATE_NOOP("Messages", "Delete category '%1'. Are you sure?"), target->getName());
    // Found again after the question: a merge or the keyring may have taken it meanwhile.
    if (m_services.ui.messageBox(question, MessageButtons::YesNo | MessageIcon::Question) != MessageAnswer::Yes ||
        !(target = findCategory(m_services.document, targetId)))
        return;
    if (!m_services.document.deleteCategory(target))
        showMessage(QT_TRANSLATE_NOOP("Messages", "Warning!\nCannot delete category in storage"),
                    MessageButtons::Ok | MessageIcon::Warning);
}

void CMainFrame::editSelection() { selectedCard() ? editCard() : editCategory(); }

void CMainFrame::deleteSelection() { selectedCard() ? deleteCard() : deleteCategory(); }

void CMainFrame::deleteCard()
{
    const std::uint32_t cardId = m_selectedCard;
    CCard* card = selectedCard();
    if (!card)
        return;
    const CString question = uiMessage(QT_TRANSLATE_NOOP("Messages", "Delete '%1'.\n Are you sure?"), card->getName());
    // Found again after the question: a merge or the keyring may have taken it meanwhile.
    if (m_services.ui.messageBox(question, MessageButtons::YesNo | MessageIcon::Question) != MessageAnswer::Yes ||
        !(card = findCard(m_services.document, cardId)))
        return;
    if (!m_services.document.deleteCard(card))
        showMessage(QT_TRANSLATE_NOOP("Messages", "Warning!\nCannot delete card in storage"),
                    MessageButtons::Ok | MessageIcon::Warning);
    m_column->setWalletLayout(CWalletSplitter::ListLayout, m_outer->height());
}
