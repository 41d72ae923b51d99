// One table from the entries of other managers to the wallet's card kinds,
// read one way by the import and the other way by the export: a login with
// a URL is a "Web Site" card, one without a "Password" card, a payment card
// a "Credit Card", an identity with an identity number an "ID Card", other
// identities a "Contact", a note a "Free Form" card. Every value that no
// field of the kind takes goes into the card's notes as a "Label: value" line.
#pragma once

#include "ImportedData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CCard;
class CCategory;
class IIconIndex;

namespace Interchange {

// A custom field of this name, in a file the wallet exported, names the
// card kind the entry came from; its other custom fields then carry the
// kind's fields by their names ("accessInfo", "lostCardNumber").
inline constexpr const char* kKindLabel = "Keldra card kind";

// The category, not encrypted, that takes the cards too large to be sealed
// when an import goes into encrypted categories; it stands in the imported
// category and repeats the groups of the cards it holds.
inline constexpr const char* kUnsealedCategory = "Too large to encrypt";

struct ImportSummary {
    std::size_t categories = 0;
    // Cards made, by type id (those in kUnsealedCategory too).
    std::map<int, std::size_t> cardsPerKind;
    std::size_t valuesInNotes = 0;
    std::vector<SkippedItem> skipped;
    // Where the entries stood whose cards went into kUnsealedCategory.
    std::vector<std::string> unsealed;
};

struct MappedImport {
    // The categories and cards made, below a category that stands for the
    // file and holds the notes of its top group (its own name and settings
    // are the caller's to give).
    std::unique_ptr<CCategory> holder;
    ImportSummary summary;
};

// Makes the entry into its card in `group` at once; an entry whose card
// would hold a value longer than an import takes is skipped, with its reason.
void addEntry(ImportSource& source, ImportedGroup& group, const ImportedEntry& entry);
// Skips the entry at `where` for that reason: what a reader says of an entry
// it did not keep whole, since its texts came to more than any card holds.
void skipEntryOverValueLimit(ImportSource& source, const std::string& where);

// The source's groups as categories holding its cards, taken out of the
// source. With `sealed`, every category is marked encrypted, and a card too
// large for an encrypted category goes whole into kUnsealedCategory. The
// categories get the default icon as the wallet's `icons` number it.
MappedImport mapImport(ImportSource&& source, bool sealed, const IIconIndex& icons);

// One card as an entry of another manager: its kind, and the values of its
// fields, each labelled with the field's name and keyed by the mapping's key
// where the table has one. `kindMarked` when the entry needs kKindLabel and
// its fields by name to come back as the same card.
struct ExportedEntry {
    ImportedEntry entry;
    bool kindMarked = false;
};
ExportedEntry entryFromCard(const CCard& card);

} // namespace Interchange
