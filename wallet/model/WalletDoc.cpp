/*
 * Carries out the wallet document's edits. Each edit first checks that the file can be written: it
 * is open, no earlier write failed, the file on disk is still the held one, and it has been
 * compacted if it grew too much. The edit appends the new records at the file's end, then patches
 * the 4-byte offset slot in the parent's stored record, or the root pointer, so it leads to them.
 * Until that patch the appended bytes are dead space and the file still reads as the old wallet.
 * On any failure the tree gets back its children, values and record positions, failEdit notes
 * whether the stream itself broke, and observers hear of a change only once the file holds it.
 */
#include "model/WalletDoc.h"

#include "model/Category.h"
#include "model/CategoryNesting.h"
#include "model/CryptRecord.h"
#include "model/CryptUtil.h"
#include "model/DocumentCardSealer.h"
#include "model/DocumentKey.h"
#include "model/DocumentTexts.h"
#include "model/FileInputStream.h"
#include "model/FileOutputStream.h"
#include "model/NodeFactory.h"
#include "model/NodeIdentity.h"
#include "model/NodeValues.h"
#include "model/SearchResult.h"
#include "model/WalletFile.h"
#include "platform/CodePage.h"
#include "platform/FileLockHolder.h"
#include "platform/NativePath.h"
#include "platform/UnicodeText.h"
#include "zenthoLib/Base/SizedArray.h"
#include "zenthoLib/Base/UserInterface.h"

#include <algorithm>

namespace {

// The root's name in a document that holds no file (resetTree).
constexpr const char* kDefaultWalletName = "My Wallet";

// Position of the entry whose pointer is `child` itself (identity, not name), or -1 when no entry
// holds it.
template <class List, class Child>
int indexIn(const List& list, const Child* child)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == child; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Cards and subcategories sit in separate lists, so the index counts only within the child's own
// list; -1 when the parent does not hold the child.
int indexInParent(const CCategory& parent, const CNode& child)
{
    return child.isCard() ? indexIn(parent.getCards(), &child) : indexIn(parent.getSubcategories(), &child);
}

// Depth-first: the category itself, then its cards, then each subcategory's subtree in order; the
// first match is returned, null when none of the subtree has the id.
CNode* findIn(CCategory& category, std::uint32_t nodeId)
{
    if (category.getNodeId() == nodeId)
        return &category;
    for (const auto& card : category.getCards())
        if (card->getNodeId() == nodeId)
            return card.get();
    for (const auto& sub : category.getSubcategories())
        if (CNode* found = findIn(*sub, nodeId))
            return found;
    return nullptr;
}

} // namespace

// The context is constructed before the sealer gets it, and the sealer's pointer is put into the
// context afterwards; the document starts with the default root, no file and no root pointer.
CWalletDoc::CWalletDoc(IUserInterface& ui, CKeldraOptions& options, CKeldraRegistry& registry)
    : ui(ui), options(options), registry(registry), sealer(std::make_unique<CDocumentCardSealer>(context)),
      rootPointerOffset(Serializable::kNoPosition), lockout(options, registry)
{
    context.sealer = sealer.get();
    resetTree();
}

// Goes through deleteContents, so observers still get onContentsDeleting while the nodes exist.
CWalletDoc::~CWalletDoc() { deleteContents(); }

// Observers are not owned and not checked for duplicates: one added twice hears every event twice.
void CWalletDoc::addObserver(IDocumentObserver* observer) { observers.push_back(observer); }

// Removes every entry of this observer.
void CWalletDoc::removeObserver(IDocumentObserver* observer) { std::erase(observers, observer); }

// Observers hear the event in the order they were added.
void CWalletDoc::notify(const DocumentEvent& event)
{
    for (IDocumentObserver* observer : observers)
        observer->onEvent(event);
}

// The node's kind picks the event, so the same call serves both card and category rewrites.
void CWalletDoc::notifyWritten(CNode& node)
{
    if (node.isCard())
        notify(DocumentEvents::CardWritten{static_cast<CCard&>(node)});
    else
        notify(DocumentEvents::CategoryWritten{static_cast<CCategory&>(node)});
}

void CWalletDoc::showMessage(const char* text) { ui.messageBox(text, MessageButtons::Ok); }

// When no holder of the file's lock can be found, only the plain message is shown.
void CWalletDoc::showCannotOpen(const CString& path)
{
    const std::optional<FileLockHolder> holder = fileLockHolder(toNativePath(path));
    if (!holder)
        return showMessage(DocumentTexts::kCannotOpen);
    const std::string text =
        std::string(DocumentTexts::kCannotOpen) + " It is held by " + describeHolder(*holder) + ".";
    ui.messageBox(text.c_str(), MessageButtons::Ok);
}

void CWalletDoc::quit() { ui.requestQuit(DocumentTexts::kQuitExitCode); }

// Replaces the whole tree, so every node pointer held elsewhere dangles afterwards; deleteContents
// warns observers first.
void CWalletDoc::resetTree() { root = std::make_unique<CCategory>(kDefaultWalletName, kNewWalletRootIcon, 0, false); }

bool CWalletDoc::isFileOpen() const { return store && store->isOpen(); }

// Observers are told before anything is freed. The store is closed before the storage under it is
// released, and the merge base (length, saved slots, base storage, base and other keys) is cleared
// with the file.
void CWalletDoc::deleteContents()
{
    for (IDocumentObserver* observer : observers)
        observer->onContentsDeleting();
    searchResult.reset();
    context.recordVersion = kWalletFileVersion;
    resetTree();
    if (store)
        store->close();
    store.reset();
    viewed.reset();
    baseStorage.reset();
    storage.reset();
    unlockingKey.reset();
    setDocumentKey(nullptr);
    documentCheckBlock().done();
    rootPointerOffset = Serializable::kNoPosition;
    pathName.Empty();
    storageFailure = false;
    baseLength = 0;
    baseSlots.clear();
    baseKey.reset();
    otherKey.reset();
}

bool CWalletDoc::canEdit() const { return isFileOpen() && !storageFailure; }

// Short-circuits in order: following the file on disk, which may merge, runs only when editing is
// allowed, and compaction only once the held file is the one on disk.
bool CWalletDoc::readyToWrite(std::initializer_list<const CNode*> pinned)
{
    return canEdit() && followFileOnDisk(pinned) && compactWhenGrown();
}

// The open store's code page is changed only when a storage is open; codePageOf keeps a strong
// storage on UTF-8 whatever is chosen.
void CWalletDoc::setClassicCodePage(CodePage codePage)
{
    classicCodePage = codePage;
    if (store && storage)
        store->setCodePage(codePageOf(*storage));
}

CodePage CWalletDoc::codePageOf(const CWalletStorage& written) const
{
    // Example: with Windows-1252 chosen, a classic storage writes in Windows-1252 and a strong one
    // still in UTF-8.
    return written.format() == WalletFormat::Strong ? CodePage::Utf8 : classicCodePage;
}

bool CWalletDoc::tellSealRefusal()
{
    // takeRefusal hands the refusal over, so each refusal is told at most once.
    const std::optional<SealRefusal> refused = sealer->takeRefusal();
    if (!refused)
        return false;
    if (refused->character) {
        tellUnencodable("card", refused->cardName, "written", *refused->character);
    } else {
        ui.messageBox(FormatString(DocumentTexts::kCardTooLargeToSeal, refused->cardName.GetString(), refused->limit),
                      MessageButtons::Ok | MessageIcon::Warning);
    }
    return true;
}

void CWalletDoc::tellUnencodable(const char* kind, const CString& name, const char* action, char32_t character)
{
    // A character that Windows-1252 can encode gets the misread-text message; any other gets the
    // unencodable one.
    const bool held = !encodeText(characterToUtf8(character), CodePage::Windows1252).unencodable;
    const CString text = FormatString(held ? DocumentTexts::kMisreadText : DocumentTexts::kUnencodableText, kind,
                                      name.GetString(), action, describeCharacter(character).c_str());
    ui.messageBox(text, MessageButtons::Ok | MessageIcon::Warning);
}

// Always returns false, so callers can end with `return failEdit()`. A stream error sets
// storageFailure, which makes canEdit, and so every later edit, refuse; otherwise the storage
// notes the writes as the document's own.
bool CWalletDoc::failEdit()
{
    tellSealRefusal();
    if (store && store->getError() != 0)
        storageFailure = true;
    else if (storage)
        storage->noteOwnWrites();
    return false;
}

bool CWalletDoc::patch(std::uint32_t slot, std::uint32_t value)
{
    std::uint32_t old = 0;
    // Only the first overwrite of a slot lying wholly inside the base is saved, and later patches
    // keep that first old value. The sum is taken in 64 bits, so a slot near 2^32 cannot wrap
    // around. Example: with baseLength 1000, slot 996 is saved and slot 997 is not. While
    // baseStorage holds the base, nothing is saved.
    if (!baseStorage && std::uint64_t{slot} + 4 <= baseLength && !baseSlots.count(slot)) {
        if (!store->readValueAt(slot, old))
            return false;
        baseSlots[slot] = old;
    }
    if (!patchSlot(*store, slot, value))
        return false;
    storage->noteOwnWrites();
    return true;
}

bool CWalletDoc::readyForCards(CCategory& category)
{
    // A plain category always takes cards; an encrypted one only when a key is held and its sealed
    // cards open.
    return !category.isEncrypted() || (sealer->hasDocumentKey() && sealer->openSealedCards(category));
}

bool CWalletDoc::appendCard(CCategory& category, CCard& card)
{
    if (!store->seekToEnd())
        return false;
    if (!category.isEncrypted())
        return card.save(*store, context);
    // The card is sealed in the store's code page, and the offset is taken before the sealed bytes
    // are written so that it becomes the card's position.
    CSizedArray sealed;
    std::uint32_t offset = 0;
    if (!sealer->sealCard(card, sealed, context, store->codePage()) || !store->getCurrentStreamPosition(offset) ||
        !(*store << sealed))
        return false;
    card.setPosition(offset);
    return true;
}

bool CWalletDoc::appendNode(CCategory& category, CNode& node)
{
    if (node.isCard())
        return appendCard(category, static_cast<CCard&>(node));
    auto& subtree = static_cast<CCategory&>(node);
    // The subtree flag makes the save write every record below the category; it is cleared
    // afterwards even when the save failed.
    subtree.setWriteSubtree(true);
    const bool written = store->seekToEnd() && subtree.save(*store, context);
    subtree.setWriteSubtree(false);
    return written;
}

bool CWalletDoc::updateSlot(CCategory* parent, CNode& child, bool writeChild, int childIndex)
{
    if (writeChild) {
        // A card under a parent goes through appendCard so it is sealed when the parent is
        // encrypted; a category, or the root, saves itself at the end.
        const bool written = child.isCard() && parent ? appendCard(*parent, static_cast<CCard&>(child))
                                                      : store->seekToEnd() && child.save(*store, context);
        if (!written)
            return false;
    }
    // Without a parent the node is the root, and the file's root pointer is patched instead.
    if (!parent)
        return patch(rootPointerOffset, child.getPosition());
    // A given index is used as is, so updateCard can patch the card's stored slot even after
    // re-sorting has moved it in the list.
    const int index = childIndex >= 0 ? childIndex : indexInParent(*parent, child);
    if (index < 0)
        return false;
    const auto subcategoryCount = static_cast<std::uint32_t>(parent->getSubcategories().size());
    // Subcategory slots start 8 bytes into the record, and card slots after them at 12 + 4 ×
    // subcategories. Example: a record at 5000 with 2 subcategories puts card index 3 at
    // 5000+12+8+12 = 5032 and subcategory index 1 at 5012.
    const std::uint32_t slot = parent->getPosition() + (child.isCard() ? 12 + 4 * subcategoryCount : 8) + 4 * static_cast<std::uint32_t>(index);
    return patch(slot, child.getPosition());
}

bool CWalletDoc::writeNodeAndSlot(CNode& node)
{
    const std::uint32_t stored = node.getPosition();
    if (!updateSlot(node.getParent(), node, true)) {
        // The slot still leads to the record the node had.
        node.setRecordPosition(stored);
        return false;
    }
    notifyWritten(node);
    return true;
}

bool CWalletDoc::addCard(CCategory& category, std::unique_ptr<CCard> card)
{
    if (!card || !readyToWrite({&category}) || !readyForCards(category))
        return false;
    CCard* added = card.get();
    if (!appendCard(category, *added))
        return failEdit();
    const std::uint32_t stored = category.getPosition();
    // insertCard places the card sorted and returns the neighbour the CardAdded event names.
    CCard* neighbour = category.insertCard(std::move(card));
    // A failure after insertion takes the card out again and restores the category's old position,
    // so the tree matches the slots the file still holds.
    if (!store->seekToEnd() || !category.save(*store, context) || !updateSlot(category.getParent(), category, false)) {
        category.removeCard(added);
        category.setRecordPosition(stored);
        return failEdit();
    }
    notify(DocumentEvents::CardAdded{category, neighbour, *added});
    return true;
}

bool CWalletDoc::canNestIn(const CCategory& parent, const CNode& node)
{
    // Compares the depth the node would reach under `parent` with kMaxCategoryLevels; on refusal
    // nothing has been written.
    const std::size_t levels = levelsBelow(parent, node);
    if (levels <= kMaxCategoryLevels)
        return true;
    ui.messageBox(CString(tooDeepMessage(levels)), MessageButtons::Ok | MessageIcon::Warning);
    return false;
}

bool CWalletDoc::addCategory(CCategory& parent, std::unique_ptr<CCategory> category, bool pasted)
{
    if (!category || !readyToWrite({&parent}) || !canNestIn(parent, *category))
        return false;
    CCategory* added = category.get();
    // A pasted category writes its whole subtree with it; a new one writes only its own record.
    added->setWriteSubtree(pasted);
    const bool written = store->seekToEnd() && added->save(*store, context);
    added->setWriteSubtree(false);
    if (!written)
        return failEdit();
    const std::uint32_t stored = parent.getPosition();
    CCategory* neighbour = parent.insertCategory(std::move(category));
    if (!store->seekToEnd() || !parent.save(*store, context) || !updateSlot(parent.getParent(), parent, pasted)) {
        parent.removeCategory(added);
        parent.setRecordPosition(stored);
        return failEdit();
    }
    notify(DocumentEvents::CategoryAdded{parent, neighbour, *added});
    return true;
}

bool CWalletDoc::addNodes(CCategory& category, std::vector<std::unique_ptr<CNode>> nodes)
{
    if (!readyToWrite({&category}) || !readyForCards(category))
        return false;
    // Every node is checked before any record is written, so a null or too-deep node refuses the
    // whole edit with the file untouched.
    for (const auto& node : nodes) {
        if (!node || !canNestIn(category, *node))
            return false;
    }
    // Until the category's record points at them, the records appended are
    // dead space: the file holds the wallet as it was.
    for (const auto& node : nodes) {
        if (!appendNode(category, *node))
            return failEdit();
    }
    // Cards by name, and categories by name from the last, find their places
    // at once (CCategory's sorted inserts); equal names keep their order.
    std::stable_sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) {
        // Categories sort before cards.
        if (a->isCard() != b->isCard())
            return b->isCard();
        const int order = a->getName().CompareNoCase(b->getName());
        return a->isCard() ? order < 0 : order > 0;
    });
    const std::uint32_t stored = category.getPosition();
    std::vector<CNode*> added;
    for (auto& node : nodes) {
        added.push_back(node.get());
        if (node->isCard())
            category.insertCard(std::unique_ptr<CCard>(static_cast<CCard*>(node.release())));
        else
            category.insertCategory(std::unique_ptr<CCategory>(static_cast<CCategory*>(node.release())));
    }
    if (!store->seekToEnd() || !category.save(*store, context) || !updateSlot(category.getParent(), category, false)) {
        // Takes out every node inserted and restores the old position; the appended records stay
        // as unreferenced space.
        category.removeChildren(added);
        category.setRecordPosition(stored);
        return failEdit();
    }
    // One TreeLoaded stands for all the nodes added.
    notify(DocumentEvents::TreeLoaded{});
    return true;
}

// The card's record goes into the file with its slot in the category's stored
// record, which makes the new values the file's; until then a refusal gives
// the card back its values, record and place. The category's record is then
// written anew for the new order (the file orders a list when it is read).
bool CWalletDoc::updateCard(CCard& card, CCard& edited)
{
    // An edited copy of another card type is refused before anything changes.
    if (!card.getParent() || edited.getTypeId() != card.getTypeId() || !readyToWrite({&card}))
        return false;
    // A merge may have moved it.
    CCategory* category = card.getParent();
    NodeValues stored, values;
    readNodeValues(card, stored, context);
    readNodeValues(edited, values, context);
    const std::uint32_t storedPosition = card.getPosition();
    // The slot to patch is the card's place in the category's stored record,
    // which is its place before re-sorting.
    const int storedIndex = indexInParent(*category, card);
    // Restores the values and the record position, and puts the card back at its stored index when
    // re-sorting moved it.
    const auto giveBack = [&] {
        setNodeValues(card, stored, context);
        card.setRecordPosition(storedPosition);
        if (indexInParent(*category, card) != storedIndex)
            category->putBackCard(category->takeCard(&card), static_cast<std::size_t>(storedIndex));
    };
    if (!setNodeValues(card, values, context)) {
        giveBack();
        return false;
    }
    category->resortCard(&card);
    if (!updateSlot(category, card, true, storedIndex)) {
        giveBack();
        return failEdit();
    }
    notifyWritten(card);
    // The card's new record is already in the file, so a failure writing the category reports the
    // failure without giving the card back.
    return writeNodeAndSlot(*category) || failEdit();
}

bool CWalletDoc::updateCategory(CCategory& category, CCategory& edited)
{
    if (!readyToWrite({&category}))
        return false;
    const bool encryptionChanged = edited.isEncrypted() != category.isEncrypted();
    // Every card is written anew under a new flag: sealed cards are opened first.
    if (encryptionChanged && !(sealer->hasDocumentKey() && sealer->openSealedCards(category)))
        return failEdit();
    NodeValues stored, values;
    readNodeValues(category, stored, context);
    readNodeValues(edited, values, context);
    // Card positions are kept by index and restored in the same order if the write fails.
    std::vector<std::uint32_t> storedPositions;
    for (const auto& card : category.getCards())
        storedPositions.push_back(card->getPosition());
    setNodeValues(category, values, context);
    category.setWriteSubtree(encryptionChanged);
    const bool written = writeNodeAndSlot(category);
    category.setWriteSubtree(false);
    if (written)
        return true;
    // The file still holds the category as it was, its cards at their records
    // under the old flag: no card that cannot be sealed stays in an
    // encrypted category.
    setNodeValues(category, stored, context);
    // Relies on the card list keeping the order it had when the positions were recorded.
    for (std::size_t i = 0; i < storedPositions.size(); ++i)
        category.getCards()[i]->setRecordPosition(storedPositions[i]);
    return failEdit();
}

bool CWalletDoc::deleteCard(CCard* card)
{
    if (!card || !card->getParent() || !readyToWrite({card}))
        return false;
    CCategory* category = card->getParent();
    // Recorded before the card is taken out, so a failed write puts it back at the same place.
    const int index = indexInParent(*category, *card);
    // Kept until the views have heard of the deletion: the write's event comes first.
    std::unique_ptr<CCard> removed = category->takeCard(card);
    if (!removed)
        return false;
    if (!writeNodeAndSlot(*category)) {
        category->putBackCard(std::move(removed), static_cast<std::size_t>(index));
        return failEdit();
    }
    notify(DocumentEvents::CardDeleted{card});
    return true;
}

bool CWalletDoc::deleteCategory(CCategory* category)
{
    if (!category || !category->getParent() || !readyToWrite({category}))
        return false;
    CCategory* parent = category->getParent();
    const int index = indexInParent(*parent, *category);
    // Kept until the views have heard of the deletion: the write's event comes first.
    std::unique_ptr<CCategory> removed = parent->takeCategory(category);
    if (!removed)
        return false;
    if (!writeNodeAndSlot(*parent)) {
        parent->putBackCategory(std::move(removed), static_cast<std::size_t>(index));
        return failEdit();
    }
    notify(DocumentEvents::CategoryDeleted{category});
    return true;
}

bool CWalletDoc::pasteNode(CNode& node, CCategory& target, bool moving)
{
    if (!canEdit() || !canNestIn(target, node))
        return false;
    // Encrypted categories inside a pasted category are opened whole under the key before cloning,
    // so the copy does not carry records sealed elsewhere.
    if (node.isCategory() && hasEncryptedCategory(static_cast<CCategory&>(node))) {
        if (obtainDocumentKey() != kKeyHeld)
            return false;
        if (!sealer->openAll(static_cast<CCategory&>(node))) {
            showMessage(DocumentTexts::kReadError);
            return false;
        }
    }
    // Cards going into an encrypted target need its sealed cards opened first (readyForCards).
    if (target.isEncrypted() && !openEncryptedCategory(target))
        return false;
    std::unique_ptr<CNode> copy(static_cast<CNode*>(node.clone()));
    if (!copy)
        return false;
    // Only a move gives the copy the node's stable ids; a plain paste keeps the clone's own.
    if (moving)
        copyStableIds(node, *copy);
    if (copy->isCard())
        return addCard(target, std::unique_ptr<CCard>(static_cast<CCard*>(copy.release())));
    // A category goes in as pasted, so its whole subtree is written.
    return addCategory(target, std::unique_ptr<CCategory>(static_cast<CCategory*>(copy.release())), true);
}

// Searches the whole tree from the root; null once the node has been deleted.
CNode* CWalletDoc::findNode(std::uint32_t nodeId) { return findIn(*root, nodeId); }

bool CWalletDoc::openEncryptedCategory(CCategory& category)
{
    // The key is asked for only when sealed cards remain; a category already open gets
    // CategoryOpened without a prompt.
    if (category.hasSealedCards()) {
        if (obtainDocumentKey() != kKeyHeld || !sealer->openSealedCards(category))
            return false;
    }
    notify(DocumentEvents::CategoryOpened{category});
    return true;
}
