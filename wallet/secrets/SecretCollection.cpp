/*
 * Keeps a map from item numbers, fixed for the run, to the Password cards of the collection's
 * category, rebuilds it in refresh on each document event, and serves the secret service's reads
 * and edits from it. Reads look only at m_entries. Every edit first passes cardFor, which checks
 * that a wallet is open and unlocked and opens sealed cards, then makes its change on a copy that
 * it hands to the document. The listener hears of items only from refresh and dropAll, so an edit
 * reaches it only when a document event leads to refresh.
 */
#include "secrets/SecretCollection.h"

#include "cards/CardPassword.h"
#include "images/IconNames.h"
#include "model/Category.h"
#include "model/WalletDoc.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <unordered_map>
#include <unordered_set>

CSecretCollection::CSecretCollection(CWalletDoc& document, IListener& listener) : m_document(document), m_listener(listener)
{
    // Registering before the first refresh means no document event can be missed; the destructor
    // removes the registration again.
    m_document.addObserver(this);
    refresh();
}

CSecretCollection::~CSecretCollection() { m_document.removeObserver(this); }

bool CSecretCollection::hasWallet() const { return m_document.isFileOpen(); }

// A wallet without a password is never locked, whatever isUnlocked says.
bool CSecretCollection::isLocked() const { return m_document.hasPassword() && !m_document.isUnlocked(); }

bool CSecretCollection::needsPassword() const
{
    // True only while the category is absent, so its value changes once makeCategory succeeds.
    return !category() && m_document.getFileFormat() == WalletFormat::Classic && !m_document.hasPassword();
}

std::int64_t CSecretCollection::modifiedTime() const
{
    const CCategory* found = category();
    return found ? found->getModifiedTime() : 0;
}

std::string CSecretCollection::label() const
{
    const CCategory* found = category();
    // Empty notes show the category's name, and setLabel turns that name back into empty notes, so
    // both directions agree.
    return found && !found->getNotes().IsEmpty() ? found->getNotes().str() : std::string(kCategoryName);
}

CSecretCollection::Outcome CSecretCollection::setLabel(const std::string& label)
{
    if (!hasWallet())
        return Outcome::NoWallet;
    if (isLocked())
        return Outcome::Locked;
    // The category's own name as the label leaves the notes empty.
    const std::optional<CString> notes = walletTextOf(label == kCategoryName ? std::string_view() : std::string_view(label));
    if (!notes)
        return Outcome::NotText;
    CCategory* target = category();
    // With no category and a label that maps to empty notes, there is nothing to store, so the
    // category is not made just for this.
    if (!target && notes->IsEmpty())
        return Outcome::Done;
    // A label alone never makes the category that would set the first password; only create does
    // that.
    if (!target && needsPassword())
        return Outcome::NoCategoryYet;
    if (!target)
        target = makeCategory();
    if (!target)
        return Outcome::StorageFailed;
    if (target->getNotes() == *notes)
        return Outcome::Done;
    // The edit goes on a copy of the settings, so a refused update leaves the category's notes as
    // they were.
    const std::unique_ptr<CCategory> edited = target->copySettings();
    edited->getNotes() = *notes;
    return m_document.updateCategory(*target, *edited) ? Outcome::Done : Outcome::StorageFailed;
}

CCategory* CSecretCollection::category() const
{
    if (!hasWallet())
        return nullptr;
    // Only direct children of the root are searched, and the first whose name matches is taken.
    for (const auto& sub : m_document.getRoot().getSubcategories())
        if (sub->getName() == kCategoryName)
            return sub.get();
    return nullptr;
}

std::vector<CSecretCollection::ItemId> CSecretCollection::items() const
{
    std::vector<ItemId> ids;
    for (const auto& [id, entry] : m_entries)
        ids.push_back(id);
    return ids;
}

std::vector<CSecretCollection::ItemId> CSecretCollection::search(const SecretAttributes& wanted) const
{
    std::vector<ItemId> ids;
    for (const auto& [id, entry] : m_entries)
        if (entry.item.known && attributesMatch(entry.item.text.attributes, wanted))
            ids.push_back(id);
    return ids;
}

bool CSecretCollection::hasUnknownItems() const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [](const auto& pair) { return !pair.second.item.known; });
}

const CSecretCollection::Item* CSecretCollection::item(ItemId id) const
{
    const auto found = m_entries.find(id);
    return found == m_entries.end() ? nullptr : &found->second.item;
}

void CSecretCollection::onEvent(const DocumentEvent&) { refresh(); }

void CSecretCollection::onContentsDeleting() { dropAll(); }

void CSecretCollection::dropAll()
{
    // The numbers are collected before clearing so that item(id) already returns null while the
    // listener is told.
    std::vector<ItemId> gone = items();
    m_entries.clear();
    m_categoryId = 0;
    for (ItemId id : gone)
        m_listener.itemDeleted(id);
}

void CSecretCollection::refresh()
{
    CCategory* found = category();
    const std::uint32_t categoryId = found ? found->getNodeId() : 0;
    // A different category node, or its loss (0), makes every old number invalid, so all are
    // dropped before matching starts.
    if (categoryId != m_categoryId) {
        dropAll();
        m_categoryId = categoryId;
    }
    if (!found)
        return;
    // A card keeps its item by its node while it is open, by its record's offset while it is sealed.
    std::unordered_map<std::uint32_t, ItemId> byNode, byPosition;
    // Entries are indexed by node and by record offset, so a card that went from open to sealed,
    // or back, can be matched to its old number.
    for (const auto& [id, entry] : m_entries) {
        byNode.emplace(entry.nodeId, id);
        if (entry.position != Serializable::kNoPosition)
            byPosition.emplace(entry.position, id);
    }
    std::unordered_set<ItemId> present;
    std::vector<ItemId> created, changed;
    // claim hands out each entry at most once per refresh, so two cards cannot share a number.
    const auto claim = [&](const std::unordered_map<std::uint32_t, ItemId>& index, std::uint32_t key) -> Entry* {
        const auto hit = index.find(key);
        if (hit == index.end() || present.contains(hit->second))
            return nullptr;
        present.insert(hit->second);
        return &m_entries.at(hit->second);
    };
    const auto add = [&](Entry entry) {
        // Numbers start at 1 and only grow, so a deleted item's number is not given out again
        // during the run.
        entry.item.id = ++m_lastId;
        present.insert(entry.item.id);
        created.push_back(entry.item.id);
        m_entries.emplace(entry.item.id, std::move(entry));
    };
    for (const auto& card : found->getCards()) {
        if (!isSecretItemCard(*card))
            continue;
        Entry now;
        now.nodeId = card->getNodeId();
        now.position = card->getPosition();
        now.item.known = true;
        now.item.text = itemTextOf(static_cast<const CCardPassword&>(*card));
        now.item.modified = card->getModifiedTime();
        // A card is matched by node first and then by offset; an open card with no match gets a
        // new number.
        Entry* entry = claim(byNode, now.nodeId);
        if (!entry)
            entry = claim(byPosition, now.position);
        if (!entry) {
            add(std::move(now));
            continue;
        }
        now.item.id = entry->item.id;
        // Listeners are told of a change only when the card was unknown before, or its text or
        // time differs.
        if (!entry->item.known || entry->item.text != now.item.text || entry->item.modified != now.item.modified)
            changed.push_back(entry->item.id);
        *entry = std::move(now);
    }
    for (const std::uint32_t position : found->getSealedPositions()) {
        // A sealed record only keeps its entry, which is left as it was, so an item that was known
        // before the lock still shows its label and attributes.
        if (!claim(byPosition, position)) {
            Entry sealed;
            sealed.position = position;
            add(std::move(sealed));
        }
    }
    std::vector<ItemId> deleted;
    // Any entry not claimed above has lost its card and is removed.
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (present.contains(it->first)) {
            ++it;
            continue;
        }
        deleted.push_back(it->first);
        it = m_entries.erase(it);
    }
    // Deletions are told first, then creations, then changes.
    for (ItemId id : deleted)
        m_listener.itemDeleted(id);
    for (ItemId id : created)
        m_listener.itemCreated(id);
    for (ItemId id : changed)
        m_listener.itemChanged(id);
}

bool CSecretCollection::openCards()
{
    CCategory* found = category();
    // True when there is nothing sealed to open; otherwise the wallet must be unlocked and the
    // category opened without asking.
    return !found || !found->hasSealedCards() || (!isLocked() && m_document.openEncryptedCategory(*found));
}

bool CSecretCollection::unlock()
{
    if (!hasWallet())
        return false;
    CCategory* found = category();
    // With sealed cards, opening them is the unlock; otherwise holding the document key is enough.
    if (found && found->hasSealedCards())
        return m_document.openEncryptedCategory(*found);
    return m_document.obtainDocumentKey() == CWalletDoc::kKeyHeld;
}

CSecretCollection::Outcome CSecretCollection::cardFor(ItemId id, CCardPassword*& card)
{
    if (!hasWallet())
        return Outcome::NoWallet;
    if (isLocked())
        return Outcome::Locked;
    if (!m_entries.contains(id))
        return Outcome::NoSuchItem;
    if (!openCards())
        return Outcome::StorageFailed;
    // The entry is looked up again after openCards instead of reusing the check above, so an entry
    // that went while the cards were opened gives NoSuchItem.
    const auto found = m_entries.find(id);
    if (found == m_entries.end())
        return Outcome::NoSuchItem;
    for (const auto& held : category()->getCards()) {
        if (held->getNodeId() == found->second.nodeId && isSecretItemCard(*held)) {
            card = static_cast<CCardPassword*>(held.get());
            return Outcome::Done;
        }
    }
    return Outcome::NoSuchItem;
}

CSecretCollection::Outcome CSecretCollection::change(ItemId id, const SecretItemText* text, const SecretBytes* secret)
{
    CCardPassword* card = nullptr;
    const Outcome outcome = cardFor(id, card);
    if (outcome != Outcome::Done)
        return outcome;
    // The change is made on a copy, which the document gives to the card: a
    // text that cannot be kept, or a file that refuses the card, leaves it as
    // it was.
    const std::unique_ptr<CCardPassword> edited(card->clone());
    // The secret is written before the text, both on the copy. Either failing returns before
    // updateCard, so the stored card is untouched.
    if ((secret && !writeSecret(*edited, *secret)) || (text && !writeItemText(*edited, *text)))
        return Outcome::NotText;
    // Only a new secret moves the card's modified time; a text change alone keeps it.
    if (secret)
        edited->setModifiedTime(std::time(nullptr));
    return m_document.updateCard(*card, *edited) ? Outcome::Done : Outcome::StorageFailed;
}

CSecretCollection::Outcome CSecretCollection::secret(ItemId id, SecretBytes& secret)
{
    CCardPassword* card = nullptr;
    const Outcome outcome = cardFor(id, card);
    if (outcome == Outcome::Done)
        secret = secretOf(*card);
    return outcome;
}

CSecretCollection::Outcome CSecretCollection::setSecret(ItemId id, const SecretBytes& secret) { return change(id, nullptr, &secret); }

CSecretCollection::Outcome CSecretCollection::setText(ItemId id, const SecretItemText& text) { return change(id, &text, nullptr); }

CSecretCollection::Outcome CSecretCollection::remove(ItemId id)
{
    CCardPassword* card = nullptr;
    const Outcome outcome = cardFor(id, card);
    if (outcome != Outcome::Done)
        return outcome;
    return m_document.deleteCard(card) ? Outcome::Done : Outcome::StorageFailed;
}

CCategory* CSecretCollection::makeCategory()
{
    // A classic wallet keeps other categories in clear, so this one is made encrypted, and a key
    // must exist before that.
    const bool encrypted = m_document.getFileFormat() == WalletFormat::Classic;
    if (encrypted && !m_document.ensureKeyForEncryption())
        return nullptr;
    auto made = std::make_unique<CCategory>(kCategoryName, IconNames::kDefaultCategoryIndex, typeIdOf(CardType::Password), encrypted);
    CCategory* added = made.get();
    return m_document.addCategory(m_document.getRoot(), std::move(made)) ? added : nullptr;
}

CSecretCollection::Outcome CSecretCollection::create(const SecretItemText& text, const SecretBytes& secret, bool replace,
                                                     ItemId& made)
{
    if (!hasWallet())
        return Outcome::NoWallet;
    if (isLocked())
        return Outcome::Locked;
    if (!openCards())
        return Outcome::StorageFailed;
    if (replace) {
        // std::map walks numbers in ascending order, so the lowest-numbered known item with equal
        // attributes is the one replaced.
        for (const auto& [id, entry] : m_entries) {
            if (!entry.item.known || entry.item.text.attributes != text.attributes)
                continue;
            made = id;
            return change(id, &text, &secret);
        }
    }
    auto card = std::make_unique<CCardPassword>();
    if (!writeItemText(*card, text) || !writeSecret(*card, secret))
        return Outcome::NotText;
    // Read before makeCategory, because once the category exists needsPassword() is false; it
    // tells a refused password apart from a storage failure.
    const bool needed = needsPassword();
    CCategory* target = category();
    if (!target)
        target = makeCategory();
    if (!target)
        return needed ? Outcome::Refused : Outcome::StorageFailed;
    card->setParent(target);
    // The node id is taken before the card is moved into the document.
    const std::uint32_t nodeId = card->getNodeId();
    if (!m_document.addCard(*target, std::move(card)))
        return Outcome::StorageFailed;
    // The new number is found by node id, which is only there if the document's event already ran
    // refresh; otherwise StorageFailed is returned.
    for (const auto& [id, entry] : m_entries) {
        if (entry.nodeId == nodeId) {
            made = id;
            return Outcome::Done;
        }
    }
    return Outcome::StorageFailed;
}
