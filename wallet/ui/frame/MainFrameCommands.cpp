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

void CMainFrame::showMessage(const char* text, unsigned type) { m_services.ui.messageBox(CString(text), type); }

bool CMainFrame::requireKeyFor(CCategory& category)
{
    if (!category.isEncrypted())
        return true;
    CWalletDoc& document = m_services.document;
    if (!document.isUnlocked() && !document.ensureKeyForEncryption())
        return false;
    // New cards go in beside the opened ones.
    return !category.hasSealedCards() || document.openEncryptedCategory(category);
}

CCategory& CMainFrame::categoryAgain(std::uint32_t id)
{
    CCategory* category = findCategory(m_services.document, id);
    return category ? *category : m_services.document.getRoot();
}

void CMainFrame::newCard()
{
    if (!m_selectedCategory || !requireKeyFor(*m_selectedCategory))
        return;
    const std::uint32_t categoryId = m_selectedCategory->getNodeId();
    const auto typeId = m_dialogs.chooseCardType(m_selectedCategory->getDefaultCardType());
    if (!typeId)
        return;
    std::unique_ptr<CCard> card = m_dialogs.createCard(*typeId);
    if (!card)
        return;
    // A lock while the editor was open sealed the category's cards again.
    CCategory* category = &categoryAgain(categoryId);
    card->setParent(category);
    // "Cant" kept as the original wrote it.
    if (!requireKeyFor(*category) || !m_services.document.addCard(*category, std::move(card)))
        showMessage(QT_TRANSLATE_NOOP("Messages", "Cant save the card"), MB_OK | MB_ICONWARNING);
}

void CMainFrame::newCategory()
{
    if (!m_selectedCategory || !requireKeyFor(*m_selectedCategory))
        return;
    const std::uint32_t parentId = m_selectedCategory->getNodeId();
    const auto choice = m_dialogs.editCategory(nullptr);
    if (!choice)
        return;
    CCategory* parent = &categoryAgain(parentId);
    auto category = std::make_unique<CCategory>(choice->name, choice->iconIndex, choice->defaultCardType, choice->encrypt);
    category->setParent(parent);
    // "Cant" kept as the original wrote it.
    if (!requireKeyFor(*parent) || !m_services.document.addCategory(*parent, std::move(category)))
        showMessage(QT_TRANSLATE_NOOP("Messages", "Cant save the category"), MB_OK | MB_ICONWARNING);
}

void CMainFrame::editCard()
{
    if (!m_selectedCard)
        return;
    const CardPlace place(*m_selectedCard);
    std::unique_ptr<CCard> edited = m_dialogs.editCard(*m_selectedCard);
    if (!edited)
        return;
    const StoredEdit edit = storeCardEdit(m_services.document, m_services.ui, place, std::move(edited));
    if (!edit.card)
        return;
    if (!edit.stored)
        showMessage(QT_TRANSLATE_NOOP("Messages", "Warning!\nCannot update card in storage!"), MB_OK | MB_ICONWARNING);
    // The display is made afresh from the edited card.
    if (m_shownCard == edit.card) {
        m_shownCard = nullptr;
        showCard(*edit.card);
    }
}

CCategory* CMainFrame::editCategoryTarget() const
{
    if (!treeIsActive() && m_listCategory)
        return m_listCategory;
    return m_selectedCategory;
}

CCategory* CMainFrame::deleteCategoryTarget() const { return treeIsActive() ? m_selectedCategory : m_listCategory; }

bool CMainFrame::canDeleteCategory() const
{
    if (!treeIsActive())
        return m_listCategory != nullptr;
    // The root cannot be deleted.
    return m_selectedCategory && m_selectedCategory->getParent() && !m_selectedCard;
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
                    MB_OK | MB_ICONWARNING);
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
                    MB_OK | MB_ICONWARNING);
}

void CMainFrame::deleteCategory()
{
    CCategory* target = deleteCategoryTarget();
    if (!target || !target->getParent())
        return;
    const CString question =
        uiMessage(QT_TRANSLATE_NOOP("Messages", "Delete category '%1'. Are you sure?"), target->getName());
    if (m_services.ui.messageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!m_services.document.deleteCategory(target))
        showMessage(QT_TRANSLATE_NOOP("Messages", "Warning!\nCannot delete category in storage"),
                    MB_OK | MB_ICONWARNING);
}

void CMainFrame::editSelection() { m_selectedCard ? editCard() : editCategory(); }

void CMainFrame::deleteSelection() { m_selectedCard ? deleteCard() : deleteCategory(); }

void CMainFrame::deleteCard()
{
    CCard* card = m_selectedCard;
    if (!card)
        return;
    const CString question = uiMessage(QT_TRANSLATE_NOOP("Messages", "Delete '%1'.\n Are you sure?"), card->getName());
    if (m_services.ui.messageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!m_services.document.deleteCard(card))
        showMessage(QT_TRANSLATE_NOOP("Messages", "Warning!\nCannot delete card in storage"), MB_OK | MB_ICONWARNING);
    m_column->setWalletLayout(CWalletSplitter::ListLayout, m_outer->height());
}
