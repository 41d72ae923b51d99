// A card kind described as data: its type and display name, its fields in
// stored order with their names, the lines it writes into the text export,
// the fields the search looks at, its length rules, its enumeration, the
// settings of a new card of the kind and the fields that hold a secret. The
// Qt side keeps the editor page and the display of each kind in tables of
// its own, found by the same CardType.
#pragma once

#include "CardType.h"
#include "platform/TranslatableText.h"

#include <span>
#include <string_view>

enum class FieldType {
    Text,
    Integer,
    // An integer that stands for an entry of the kind's list and is shown as its text.
    ListIndex,
    Boolean,
};

struct CardField {
    // The name the tool, the dump and other managers' files know the field by.
    const char* name;
    FieldType type = FieldType::Text;
};

// Field numbers are the positions in the stored order.
inline constexpr int kNoField = -1;

// The number of the field called `name`; a name that is not among `fields`
// stops the compiler.
template <std::size_t N> consteval int fieldIndex(const CardField (&fields)[N], std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (name == fields[i].name)
            return static_cast<int>(i);
    }
    throw "the kind has no field of this name";
}

struct ExportLine {
    const char* label;
    int field;
    // When set, the line's label is the text of this field instead.
    int captionField = kNoField;
};

struct SearchField {
    int field;
    // Searched only when hidden fields are included.
    bool hidden = false;
};

// A text field whose value, when given in an edit, keeps only its leftmost
// characters, as the Windows program's record kept them. A value the card
// holds already (read from a file, brought by an import, left alone in an
// edit) is never cut.
struct LengthRule {
    int field;
    int maxChars;
};

// An integer field that holds the position of a text field's value in a
// fixed list (first entry the empty text), or -1 when the value is not listed.
struct Enumeration {
    int textField = kNoField;
    int indexField = kNoField;
    std::span<const char* const> list;
    bool ignoreCase = false;
};

// A field that holds a password or a PIN, which the editor offers to generate.
struct SecretField {
    int field;
    // The digits of a generated PIN when the editor sets no limit; 0 for a password.
    int pinLength = 0;
};

struct CardKind {
    CardType type;
    // The kind's name wherever it is shown to the user.
    const char* displayName;
    std::span<const CardField> fields;
    std::span<const ExportLine> exportLines = {};
    std::span<const SearchField> searched = {};
    // The texts of the ListIndex fields.
    std::span<const char* const> listTexts = {};
    std::span<const LengthRule> lengthRules = {};
    Enumeration enumeration = {};
    // Settings a new card of the kind starts with.
    int newHiddenMode = 0;
    bool newShowIcon = true;
    int newPicturePlacement = 0;
    // Whether the export ends with the notes.
    bool exportsNotes = true;
    std::span<const SecretField> secrets = {};

    // The number of the field called `name` (a name from outside: a file, a
    // command line); kNoField when the kind has none.
    int findField(std::string_view name) const
    {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (name == fields[i].name)
                return static_cast<int>(i);
        }
        return kNoField;
    }
};
