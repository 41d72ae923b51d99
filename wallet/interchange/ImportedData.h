// What an import reads from another manager's file: groups with their
// entries, each entry a kind and a list of values under the keys the card
// mapping knows ("username", "url", ...) or under no key, with the label that
// the card's notes will show. An entry becomes its card as soon as it is
// read (addEntry in CardMapping.h), so that a file's entries are never all
// held at once.
#pragma once

#include "model/Card.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Interchange {

enum class EntryKind { Login, PaymentCard, Identity, Note };

struct EntryValue {
    // A key of the card mapping, or empty for a value no field takes.
    std::string key;
    // The value's name as the source calls it ("TOTP", "Security question").
    std::string label;
    std::string value;
    // Made up from other values (a full name from its parts): left out when
    // no field of the chosen kind takes it, since its parts are kept.
    bool derived = false;
};

struct ImportedEntry {
    EntryKind kind = EntryKind::Login;
    std::string title;
    // Where the entry stands in the source ("line 4", "entry 3"), for messages.
    std::string where;
    std::vector<EntryValue> values;
    // Seconds since 1970 of the last change, or -1 when the source has none.
    std::int64_t modified = -1;

    // Adds a value unless it is empty.
    void add(std::string_view key, std::string_view label, std::string_view value, bool derived = false);
    // The value under `key`, or null.
    const EntryValue* find(std::string_view key) const;
};

struct SkippedItem {
    std::string where;
    std::string reason;
};

// A card made from an entry, kept until the import knows whether its
// categories are encrypted.
struct ImportedCard {
    std::unique_ptr<CCard> card;
    // Values that no field of its kind took, now lines of its notes.
    std::size_t valuesInNotes = 0;
    // Where its entry stood, kept only when the card is too large for a
    // card of an encrypted category.
    std::string tooLargeToSeal;
};

struct ImportedGroup {
    std::string name;
    // What the source notes of the group itself: its category's notes.
    std::string notes;
    // Each on its own, so that a group stays where it is while others are added.
    std::vector<std::unique_ptr<ImportedGroup>> groups;
    std::vector<ImportedCard> cards;
    // The groups made by groupAtPath, by name.
    std::map<std::string, ImportedGroup*, std::less<>> byName;
};

struct ImportSource {
    ImportedGroup root;
    std::vector<SkippedItem> skipped;
    std::size_t entryCount = 0;
    std::size_t groupCount = 0;
};

// The group a path of names leads to below `root`, made where missing (two
// entries naming the same path share the group); null when that would make
// more than kMaxGroups groups.
ImportedGroup* groupAtPath(ImportSource& source, const std::vector<std::string>& path);

// A KeePass database keeps every group and entry in its one root group
// ("Root" unless renamed), and the import's own category stands for that
// group: what it holds comes up one level, its notes become the source's
// own (the import's category's). A source with entries of its own
// at the top, or with more than one group there, stays as it is.
void liftDatabaseRoot(ImportSource& source);

// Splits a group path at "/" ("Bank/Cards"); empty parts are left out.
std::vector<std::string> splitGroupPath(std::string_view path);

} // namespace Interchange
