// A card whose own fields are described by its kind: storing, copying,
// exporting and searching them is the same for every kind.
#pragma once

#include "CardKind.h"
#include "model/Card.h"

#include <initializer_list>
#include <vector>

class CFieldCard : public CCard {
public:
    bool save(COutputStream& out, const TreeContext& context) override;
    bool load(ZenthoIO::CInputStream& in, unsigned int version, TreeContext& context) override;
    bool exportText(COutputStream& out) override;
    bool matches(const CString& text, bool includeHidden, bool caseSensitive) const override;

    // The value as the export and the search see it: a text as it is, an
    // integer or a boolean in decimal, a list index as its list text (empty
    // when unlisted). Fields are numbered in stored order.
    CString fieldText(int field) const;
    int fieldCount() const { return static_cast<int>(values.size()); }
    const CardKind& getKind() const { return *kind; }
    FieldType fieldType(int field) const { return kind->fields[static_cast<std::size_t>(field)].type; }
    const char* fieldName(int field) const { return kind->fields[static_cast<std::size_t>(field)].name; }
    // The label of `field` as its export line names it (or the text of the
    // field that captions it), without the " : " after it; empty for a field
    // the export leaves out.
    CString fieldLabel(int field) const;
    // The stored values: the text of a text field, the number of any other.
    const CString& text(int field) const { return values[static_cast<std::size_t>(field)].text; }
    int number(int field) const { return values[static_cast<std::size_t>(field)].number; }

    // Sets one stored value as it is. A tool that takes values as the editor
    // does then calls applyEditRules, and applyLengthRule for each value given
    // in that edit; a value the card held already or an import brings is kept whole.
    void setText(int field, const CString& value) { values[static_cast<std::size_t>(field)].text = value; }
    void setNumber(int field, int value) { values[static_cast<std::size_t>(field)].number = value; }
    // Cuts a text given in an edit (typed, or a command's NAME=VALUE) to the
    // length rule of its field, when the kind has one; any other field number
    // (the name, the notes: kNoField) is left alone.
    void applyLengthRule(int field);
    // The enumeration index worked out anew from its text.
    void applyEditRules();

protected:
    // A card of the kind with the settings of a new card.
    explicit CFieldCard(const CardKind& kind);
    CFieldCard(const CFieldCard&) = default;

    // A text field's number and its value.
    struct FieldText {
        int field;
        const CString& text;
    };
    // Takes the name, the notes and the texts, each into its field and cut to
    // its length rule (a new card's values are all given in its edit), then
    // works out the enumeration index.
    void assign(const CString& name, const CString& notes, std::initializer_list<FieldText> texts);

private:
    struct FieldValue {
        CString text;
        int number = 0;
    };

    int enumerationIndex() const;

    const CardKind* kind;
    std::vector<FieldValue> values;
};

// The card as a CFieldCard (every kind is one).
inline CFieldCard& fieldCard(CCard& card) { return static_cast<CFieldCard&>(card); }
inline const CFieldCard& fieldCard(const CCard& card) { return static_cast<const CFieldCard&>(card); }
