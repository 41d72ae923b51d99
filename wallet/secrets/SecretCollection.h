// The wallet's one collection of desktop secrets: the Password cards of the
// category "Secret Service" right below the root (made when the first item
// is stored; marked "Encrypt" in a classic wallet, whose file keeps other
// categories in clear). The collection's label is the category's notes (its
// name while they are empty): the category keeps the name by which the
// collection finds it. Every card of that kind there is an item, with a
// number that stays its own for the run, through locking and unlocking:
// while the card is sealed, the offset of its record carries the number.
// A client sees nothing outside the category, and every change goes through
// the document's operations, so it is in the file at once and the views
// follow its events.
#pragma once

#include "model/DocumentEvents.h"
#include "secrets/SecretItemCard.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CCardPassword;
class CCategory;
class CWalletDoc;

class CSecretCollection : public IDocumentObserver {
public:
    using ItemId = std::uint32_t;

    static constexpr const char* kCategoryName = "Secret Service";

    // Told of every item that appears, goes or changes, whoever changed it.
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void itemCreated(ItemId id) = 0;
        virtual void itemDeleted(ItemId id) = 0;
        virtual void itemChanged(ItemId id) = 0;
    };

    enum class Outcome {
        Done,
        NoWallet,      // no wallet is open for editing
        Locked,        // the wallet's password is needed first
        NoSuchItem,
        NotText,       // a text the wallet cannot keep
        Refused,       // the person did not give the password
        StorageFailed, // the document could not store the change
        // The category is made with the first item, which sets the
        // wallet's first password (a classic wallet without one).
        NoCategoryYet,
    };

    struct Item {
        ItemId id = 0;
        // Whether the label and attributes are known: a card that has stayed
        // sealed since the wallet was opened shows neither.
        bool known = false;
        SecretItemText text;
        // Seconds since 1970: the card's last change.
        std::int64_t modified = 0;
    };

    CSecretCollection(CWalletDoc& document, IListener& listener);
    ~CSecretCollection() override;
    CSecretCollection(const CSecretCollection&) = delete;
    CSecretCollection& operator=(const CSecretCollection&) = delete;

    bool hasWallet() const;
    // Whether the wallet's password is needed to read or change items.
    bool isLocked() const;
    // Whether storing the first item sets the wallet's first password (a
    // classic wallet without one, whose secrets would otherwise lie in clear).
    bool needsPassword() const;
    // The time of the category's last change (0 before it exists).
    std::int64_t modifiedTime() const;
    // UTF-8.
    std::string label() const;
    Outcome setLabel(const std::string& label);

    std::vector<ItemId> items() const;
    // The known items whose attributes hold all of `wanted`.
    std::vector<ItemId> search(const SecretAttributes& wanted) const;
    // Whether some item's card has stayed sealed since the wallet was opened.
    bool hasUnknownItems() const;
    // Null when the collection has no item `id`.
    const Item* item(ItemId id) const;

    // Follows the category after a change the document announced no event
    // for (a lock): items that went are told, sealed cards keep their numbers.
    void refresh();
    // Opens the category's sealed cards, asking for the password (the
    // program's dialog) when no key is held; false when refused.
    bool unlock();

    Outcome secret(ItemId id, SecretBytes& secret);
    // A new item; with `replace`, an item with the very same attributes
    // takes the label and the secret instead. When needsPassword(), the
    // person is asked for the wallet's first password here.
    Outcome create(const SecretItemText& text, const SecretBytes& secret, bool replace, ItemId& made);
    Outcome setSecret(ItemId id, const SecretBytes& secret);
    Outcome setText(ItemId id, const SecretItemText& text);
    Outcome remove(ItemId id);

    void onEvent(const DocumentEvent& event) override;
    void onContentsDeleting() override;

private:
    struct Entry {
        Item item;
        std::uint32_t nodeId = 0;
        std::uint32_t position = 0;
    };

    CCategory* category() const;
    CCategory* makeCategory();
    // Opens sealed cards while the key is held (no dialog); false when that fails.
    bool openCards();
    // The card of an item, its cards opened; the outcome when there is none.
    Outcome cardFor(ItemId id, CCardPassword*& card);
    // Writes the text and the secret given into the item's card and stores it.
    Outcome change(ItemId id, const SecretItemText* text, const SecretBytes* secret);
    void dropAll();

    CWalletDoc& m_document;
    IListener& m_listener;
    std::map<ItemId, Entry> m_entries;
    std::uint32_t m_categoryId = 0;
    ItemId m_lastId = 0;
};
