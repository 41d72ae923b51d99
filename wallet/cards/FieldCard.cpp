/*
 * Does, once for every card kind, the work that the kind tables describe. After the common card
 * data, load and save walk the values vector in kFields order. The export prints the name, the
 * kind's export lines and, when the kind asks for them, the notes. The search looks at the name,
 * the notes and the searched fields. Edits go through setText or assign, then applyLengthRule and
 * applyEditRules: these cut texts to their length rules and recompute the enumeration index from
 * its text field. The kind pointer is set once by the constructor and is shared by every copy.
 */
#include "FieldCard.h"

#include "model/StreamValues.h"
#include "platform/UnicodeText.h"

#include <algorithm>

namespace {

bool occursIn(const CString& field, const CString& text, bool caseSensitive)
{
    // A case-sensitive search is a plain byte substring find, so an empty text is found in any
    // field. Otherwise textLowerContains decides.
    return caseSensitive ? field.str().find(text.view()) != std::string::npos
                         : textLowerContains(field.view(), text.view());
}

} // namespace

// values gets one default entry (empty text, number 0) per kind field, so values[i] always
// corresponds to kind.fields[i]. The base card is given the numeric type id.
CFieldCard::CFieldCard(const CardKind& kind) : CCard(typeIdOf(kind.type)), kind(&kind), values(kind.fields.size())
{
    // A card that is about to be loaded also starts from these new-card settings, before
    // CCard::load reads the stored ones.
    setHiddenMode(kind.newHiddenMode);
    setShowIcon(kind.newShowIcon);
    setPicturePlacement(kind.newPicturePlacement);
}

bool CFieldCard::save(COutputStream& out, const TreeContext& context)
{
    // The common card data comes first and the fields follow it; load reads them in the same
    // order, so the two must change together.
    if (!CCard::save(out, context))
        return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const FieldValue& value = values[i];
        bool written = false;
        // The stored form depends only on the field type. A boolean is saved as number != 0, so a
        // number of 5 is saved as true and loads back as 1.
        switch (kind->fields[i].type) {
        case FieldType::Text:
            written = write(out, value.text);
            break;
        case FieldType::Integer:
        case FieldType::ListIndex:
            written = write(out, value.number);
            break;
        case FieldType::Boolean:
            written = write(out, value.number != 0);
            break;
        }
        // The first failed write ends the save with false; whatever was already written stays in
        // the stream.
        if (!written)
            return false;
    }
    return true;
}

bool CFieldCard::load(ZenthoIO::CInputStream& in, unsigned int version, TreeContext& context)
{
    if (!CCard::load(in, version, context))
        return false;
    // A failed read returns false at once, so the earlier fields are already overwritten while the
    // later ones keep their old values.
    for (std::size_t i = 0; i < values.size(); ++i) {
        FieldValue& value = values[i];
        bool flag = false;
        bool readOk = false;
        switch (kind->fields[i].type) {
        case FieldType::Text:
            readOk = read(in, value.text);
            break;
        case FieldType::Integer:
        case FieldType::ListIndex:
            readOk = read(in, value.number);
            break;
        case FieldType::Boolean:
            readOk = read(in, flag);
            // A boolean is read into a bool, then kept as 0 or 1 in number.
            value.number = flag ? 1 : 0;
            break;
        }
        if (!readOk)
            return false;
    }
    // A stored value is kept whole, however it came to be longer than a rule allows.
    return true;
}

CString CFieldCard::fieldText(int field) const
{
    switch (fieldType(field)) {
    case FieldType::Text:
        return text(field);
    case FieldType::Integer:
    case FieldType::Boolean:
        // An integer or a boolean is printed in decimal, so a true boolean shows as "1".
        return FormatString("%d", number(field));
    case FieldType::ListIndex: {
        // With three list texts, index 2 gives the third text, while -1 or 3 give an empty text.
        const int index = number(field);
        return index >= 0 && static_cast<std::size_t>(index) < kind->listTexts.size()
            ? CString(kind->listTexts[static_cast<std::size_t>(index)])
            : CString();
    }
    }
    // Reached only for a type value outside the enumerators.
    return CString();
}

bool CFieldCard::exportText(COutputStream& out)
{
    if (!writeExportLine(out, "Card Name : ", name))
        return false;
    for (const ExportLine& line : kind->exportLines) {
        // A line with a captionField uses that field's current text as its label, in place of its
        // fixed label.
        const CString label = line.captionField == kNoField ? CString(line.label) : text(line.captionField);
        if (!writeExportLine(out, label, fieldText(line.field)))
            return false;
    }
    // When the kind does not export notes, this returns true without writing them.
    return !kind->exportsNotes || writeExportLine(out, "Notes : ", notes);
}

CString CFieldCard::fieldLabel(int field) const
{
    // The first export line for the field decides its label.
    const auto line = std::ranges::find(kind->exportLines, field, &ExportLine::field);
    if (line == kind->exportLines.end())
        return CString();
    std::string label = (line->captionField == kNoField ? CString(line->label) : text(line->captionField)).str();
    // Trailing colons and blanks are cut, then leading blanks, so "Access Number : " becomes
    // "Access Number" and an all-blank label becomes empty.
    while (!label.empty() && (label.back() == ':' || label.back() == ' '))
        label.pop_back();
    const std::size_t start = label.find_first_not_of(' ');
    return CString(start == std::string::npos ? std::string() : label.substr(start));
}

bool CFieldCard::matches(const CString& text, bool includeHidden, bool caseSensitive) const
{
    // The name and notes are always searched, whatever includeHidden says.
    if (occursIn(name, text, caseSensitive) || occursIn(notes, text, caseSensitive))
        return true;
    // The fields not marked hidden are searched first; the hidden ones are searched in a second
    // pass, and only when includeHidden is set.
    for (const bool hiddenPass : {false, true}) {
        if (hiddenPass && !includeHidden)
            break;
        for (const SearchField& searched : kind->searched) {
            if (searched.hidden != hiddenPass)
                continue;
            // A text field is searched in place, the others as the text they show.
            const bool found = fieldType(searched.field) == FieldType::Text ? occursIn(this->text(searched.field), text, caseSensitive)
                                                                             : occursIn(fieldText(searched.field), text, caseSensitive);
            if (found)
                return true;
        }
    }
    return false;
}

void CFieldCard::assign(const CString& newName, const CString& newNotes, std::initializer_list<FieldText> texts)
{
    setName(newName);
    notes = newNotes;
    // Each text is cut as soon as it is set, so the length rule sees exactly the given value.
    for (const FieldText& value : texts) {
        setText(value.field, value.text);
        applyLengthRule(value.field);
    }
    // This runs once, after every text is in place, because the index depends on the final value
    // of the enumeration's text field.
    applyEditRules();
}

void CFieldCard::applyEditRules()
{
    const Enumeration& enumeration = kind->enumeration;
    // A kind without an enumeration has kNoField here, and nothing changes.
    if (enumeration.indexField != kNoField)
        setNumber(enumeration.indexField, enumerationIndex());
}

void CFieldCard::applyLengthRule(int field)
{
    const auto rule = std::ranges::find(kind->lengthRules, field, &LengthRule::field);
    // Only the first rule for the field applies; a field number with no rule, kNoField included,
    // returns here unchanged.
    if (rule == kind->lengthRules.end())
        return;
    CString& value = values[static_cast<std::size_t>(field)].text;
    // The cut falls at the byte count that textCharsToBytes gives for maxChars characters; a value
    // already within that count is left as it is.
    const std::size_t kept = textCharsToBytes(value.view(), static_cast<std::size_t>(rule->maxChars));
    if (kept < value.view().size())
        value = CString(value.view().substr(0, kept));
}

int CFieldCard::enumerationIndex() const
{
    const Enumeration& enumeration = kind->enumeration;
    const CString& value = text(enumeration.textField);
    for (std::size_t i = 0; i < enumeration.list.size(); ++i) {
        // With the list {"A", "B"} and the text "b", the result is 1 with ignoreCase and -1
        // without.
        const bool equal = enumeration.ignoreCase ? value.CompareNoCase(enumeration.list[i]) == 0 : value == enumeration.list[i];
        if (equal)
            return static_cast<int>(i);
    }
    // -1 also marks an empty list or a text that is in no entry.
    return -1;
}
