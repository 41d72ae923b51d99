// The sealing of the cards of encrypted categories under the document key:
// one card into a sealed record, a category's sealed records into cards and
// back, and the same over a whole subtree.
#pragma once

#include "model/CardSealer.h"
#include "platform/CString.h"

#include <cstdint>
#include <optional>

class CCategory;
class CCryptUtil;

// A card that could not be sealed for a cause of its own: one of its
// characters has no byte in the code page the wallet is written in
// (`character`), or its record is larger than a sealed record of the file
// can be (`limit`).
struct SealRefusal {
    CString cardName;
    std::optional<char32_t> character;
    CodePage codePage;
    std::uint32_t limit;
};

class CDocumentCardSealer : public ICardSealer {
public:
    // Seals and opens the cards of the tree that `tree` is the context of.
    explicit CDocumentCardSealer(TreeContext& tree) : context(tree) {}

    bool hasDocumentKey() const override;
    // All records or none: a record that cannot be opened leaves the category as it was.
    bool openSealedCards(CCategory& category) override;
    bool sealCard(CCard& card, CSizedArray& sealed, const TreeContext& written, CodePage codePage) override;
    // Seals the open cards of an encrypted category back into records and
    // deletes them; all or none. The file is not written: the same key and
    // card give the same sealed bytes. The texts go in `codePage`, or in
    // UTF-8 where it cannot hold them: such a card was read from UTF-8
    // bytes, since no write in that code page took it.
    bool resealCards(CCategory& category, CodePage codePage);

    // The same over `category` and every category below it; stops at the first failure.
    bool openAll(CCategory& category);
    bool resealAll(CCategory& category, CodePage codePage);

    // The card the last sealing refused for a cause of its own, once;
    // nothing when no sealing was refused for that.
    std::optional<SealRefusal> takeRefusal();

private:
    TreeContext& context;
    std::optional<SealRefusal> refusal;
};

// Opens the category's sealed records with `key` (a key other than the
// document's: another copy of the wallet), reading them with the context of
// the category's tree; all or none.
bool openSealedCardsWith(const CCryptUtil& key, CCategory& category, TreeContext& context);

// Whether the category or one below it is encrypted.
bool hasEncryptedCategory(const CCategory& category);
