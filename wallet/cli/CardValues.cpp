/*
 * Reads, checks and writes a card's values by name. There are two sources: the shared settings in
 * `kShared`, each with its own getter and setter, and the fields of the card's kind.
 * `writeCardValues` dumps both into a JSON node. `parseCardValue` turns command-line text into a
 * JSON value. `setCardValue` checks a JSON value's name, type, range and NUL bytes before storing
 * it. An icon is a name in JSON and the wallet's number inside the card; `IIconIndex` maps between
 * the two.
 */
#include "CardValues.h"

#include "TerminalText.h"
#include "cards/CardCatalogue.h"
#include "cards/FieldCard.h"
#include "images/IconIndex.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// An icon is a text (its name) to the outside and the wallet's number of
// that icon to the card.
enum class ValueType { Text, Number, Flag, OptionalText, Icon };

// The numbers a value takes: what the wallet file keeps of it, and reads back the same.
struct NumberRange {
    // The default range is the full `int32_t` span, because kind fields are stored through
    // `setNumber` with a cast to `int`.
    std::int64_t least = std::numeric_limits<std::int32_t>::min();
    std::int64_t most = std::numeric_limits<std::int32_t>::max();
};
// Colours take any `uint32_t`, from 0 to its largest value, so they do not fit the signed default.
constexpr NumberRange kColourRange{0, std::numeric_limits<std::uint32_t>::max()};
constexpr NumberRange kHiddenModeRange{CCard::kNothingHidden, CCard::kHideHidden};

// One setting every card shares.
struct SharedSetting {
    const char* name;
    ValueType type;
    // `set` is only reached with a value that has already passed `hasType`; for the icon it gets
    // the wallet's number, not the name.
    Json (*get)(const CFieldCard&);
    void (*set)(CFieldCard&, const Json&);
    // Consulted only for `ValueType::Number`; the other types ignore it.
    NumberRange range = {};
};

Json textJson(const CString& text) { return text.str(); }
// Expects a JSON string; every caller checks the type before calling.
CString jsonText(const Json& value) { return fromTerminal(value.get<std::string>()); }
// An absent path becomes JSON null, and `jsonOptional` turns null back into no path.
Json optionalJson(const std::optional<CString>& text) { return text ? textJson(*text) : Json(nullptr); }
std::optional<CString> jsonOptional(const Json& value)
{
    return value.is_null() ? std::nullopt : std::optional<CString>(jsonText(value));
}

// The table's order is the order the settings are written in and listed by `unknownName`.
const SharedSetting kShared[] = {
    {"name", ValueType::Text, [](const CFieldCard& c) { return textJson(c.getName()); },
     [](CFieldCard& c, const Json& v) { c.setName(jsonText(v)); }},
    {"notes", ValueType::Text, [](const CFieldCard& c) { return textJson(c.getNotes()); },
     [](CFieldCard& c, const Json& v) { c.getNotes() = jsonText(v); }},
    {"icon", ValueType::Icon, [](const CFieldCard& c) { return Json(c.getIconIndex()); },
     [](CFieldCard& c, const Json& v) { c.setIconIndex(v.get<int>()); }},
    {"cardColor", ValueType::Number, [](const CFieldCard& c) { return Json(c.getCardColor()); },
     [](CFieldCard& c, const Json& v) { c.setCardColor(v.get<COLORREF>()); }, kColourRange},
    {"textColor", ValueType::Number, [](const CFieldCard& c) { return Json(c.getTextColor()); },
     [](CFieldCard& c, const Json& v) { c.setTextColor(v.get<COLORREF>()); }, kColourRange},
    {"hiddenMode", ValueType::Number, [](const CFieldCard& c) { return Json(c.getHiddenMode()); },
     [](CFieldCard& c, const Json& v) { c.setHiddenMode(v.get<int>()); }, kHiddenModeRange},
    {"cornerSetting", ValueType::Number, [](const CFieldCard& c) { return Json(c.getCornerSetting()); },
     [](CFieldCard& c, const Json& v) { c.setCornerSetting(v.get<int>()); }},
    {"picturePlacement", ValueType::Number, [](const CFieldCard& c) { return Json(c.getPicturePlacement()); },
     [](CFieldCard& c, const Json& v) { c.setPicturePlacement(v.get<int>()); }},
    {"playOnOpen", ValueType::Flag, [](const CFieldCard& c) { return Json(c.getPlayOnOpen()); },
     [](CFieldCard& c, const Json& v) { c.setPlayOnOpen(v.get<bool>()); }},
    {"border", ValueType::Flag, [](const CFieldCard& c) { return Json(c.getBorder()); },
     [](CFieldCard& c, const Json& v) { c.setBorder(v.get<bool>()); }},
    {"showIcon", ValueType::Flag, [](const CFieldCard& c) { return Json(c.getShowIcon()); },
     [](CFieldCard& c, const Json& v) { c.setShowIcon(v.get<bool>()); }},
    {"reservedFlag", ValueType::Flag, [](const CFieldCard& c) { return Json(c.getReservedFlag()); },
     [](CFieldCard& c, const Json& v) { c.setReservedFlag(v.get<bool>()); }},
    {"picturePath", ValueType::OptionalText, [](const CFieldCard& c) { return optionalJson(c.getPicturePath()); },
     [](CFieldCard& c, const Json& v) { c.setPicturePath(jsonOptional(v)); }},
    {"soundPath", ValueType::OptionalText, [](const CFieldCard& c) { return optionalJson(c.getSoundPath()); },
     [](CFieldCard& c, const Json& v) { c.setSoundPath(jsonOptional(v)); }},
};

// A linear scan that returns null for a name that is not shared. Callers try this before the
// kind's fields, so a kind field with a shared name can never be reached.
const SharedSetting* findShared(std::string_view name)
{
    for (const SharedSetting& setting : kShared) {
        if (name == setting.name)
            return &setting;
    }
    return nullptr;
}

// Integer and list-index fields are both plain numbers here.
ValueType kindValueType(FieldType type)
{
    switch (type) {
    case FieldType::Text:
        return ValueType::Text;
    case FieldType::Boolean:
        return ValueType::Flag;
    case FieldType::Integer:
    case FieldType::ListIndex:
        break;
    }
    return ValueType::Number;
}

// A non-negative JSON integer is read as unsigned and compared only against `most`, so a colour
// such as 4294967295 is not wrapped by a signed read. A negative integer takes the signed path,
// e.g. -1 for a colour fails `least` 0. Floats fail both tests.
bool hasType(const Json& value, ValueType type, const NumberRange& range)
{
    switch (type) {
    case ValueType::Text:
    case ValueType::Icon:
        return value.is_string();
    case ValueType::OptionalText:
        return value.is_string() || value.is_null();
    case ValueType::Flag:
        return value.is_boolean();
    case ValueType::Number:
        break;
    }
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(range.most);
    return value.is_number_integer() && value.get<std::int64_t>() >= range.least &&
           value.get<std::int64_t>() <= range.most;
}

// The wording names exactly what `hasType` accepts for the same type and range.
std::string typeName(ValueType type, const NumberRange& range)
{
    switch (type) {
    case ValueType::Text:
    case ValueType::Icon:
        return "a text";
    case ValueType::OptionalText:
        return "a text or null";
    case ValueType::Flag:
        return "true or false";
    case ValueType::Number:
        break;
    }
    return "a whole number from " + std::to_string(range.least) + " to " + std::to_string(range.most);
}

// The numbers the setting or the field called so takes.
NumberRange rangeOf(const SharedSetting* shared) { return shared ? shared->range : NumberRange{}; }

// A "0x" or "0X" prefix selects base 16, e.g. "0xFF" gives 255. A bare "0x" is too short to count
// as hex and fails as decimal. Empty text, trailing characters, a leading '+' and values beyond
// `int64_t` all give nothing.
std::optional<std::int64_t> parseNumber(const std::string& text)
{
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* begin = text.data() + (hex ? 2 : 0);
    const char* end = text.data() + text.size();
    std::int64_t number = 0;
    const auto [stop, failure] = std::from_chars(begin, end, number, hex ? 16 : 10);
    if (failure != std::errc() || stop != end || begin == end)
        return std::nullopt;
    return number;
}

// Matching is exact and case-sensitive, so "On" or "TRUE" is rejected.
std::optional<bool> parseFlag(const std::string& text)
{
    for (const char* yes : {"on", "yes", "true", "1"}) {
        if (text == yes)
            return true;
    }
    for (const char* no : {"off", "no", "false", "0"}) {
        if (text == no)
            return false;
    }
    return std::nullopt;
}

// Lists the shared settings first, then the kind's fields, each preceded by a space.
std::string unknownName(const CFieldCard& card, std::string_view name)
{
    std::string error = "A " + std::string(cardTypeRow(card.getTypeId()).displayName) + " card has no value \"" + std::string(name) + "\"; it has:";
    for (const SharedSetting& setting : kShared)
        error += std::string(" ") + setting.name;
    for (const CardField& field : card.getKind().fields)
        error += std::string(" ") + field.name;
    return error;
}

} // namespace

// Non-text values always pass; a text fails if it contains a NUL byte.
bool keepsWhole(const Json& value)
{
    return !value.is_string() || value.get_ref<const std::string&>().find('\0') == std::string::npos;
}

// Each icon number is written as its name from `icons`. A Boolean field stored as a number is
// written as true for any nonzero value, e.g. 2 gives true.
void writeCardValues(const CFieldCard& card, const IIconIndex& icons, Json& node)
{
    for (const SharedSetting& setting : kShared) {
        const Json value = setting.get(card);
        node[setting.name] = setting.type == ValueType::Icon ? Json(icons.iconName(value.get<int>()).str()) : value;
    }
    Json fields = Json::object();
    for (int i = 0; i < card.fieldCount(); ++i) {
        const char* name = card.fieldName(i);
        switch (card.fieldType(i)) {
        case FieldType::Text:
            fields[name] = textJson(card.text(i));
            break;
        case FieldType::Boolean:
            fields[name] = card.number(i) != 0;
            break;
        case FieldType::Integer:
        case FieldType::ListIndex:
            fields[name] = card.number(i);
            break;
        }
    }
    node["fields"] = std::move(fields);
}

// The checks run in order: the name exists, the type and range match, and a text has no NUL. Only
// after all three pass is anything stored, so a failure leaves the card unchanged and sets
// `error`.
bool setCardValue(CFieldCard& card, std::string_view name, const Json& value, const IIconIndex& icons,
                  std::string& error)
{
    const SharedSetting* shared = findShared(name);
    const int field = shared ? kNoField : card.getKind().findField(name);
    if (!shared && field < 0) {
        error = unknownName(card, name);
        return false;
    }
    const ValueType type = shared ? shared->type : kindValueType(card.fieldType(field));
    if (!hasType(value, type, rangeOf(shared))) {
        error = "\"" + std::string(name) + "\" takes " + typeName(type, rangeOf(shared)) + ".";
        return false;
    }
    if (!keepsWhole(value)) {
        error = "\"" + std::string(name) + "\" " + kNulInText;
        return false;
    }
    // `imageIndex` turns the icon's name into the number stored on the card.
    if (shared && type == ValueType::Icon)
        shared->set(card, Json(icons.imageIndex(jsonText(value), true)));
    else if (shared)
        shared->set(card, value);
    else if (type == ValueType::Text)
        card.setText(field, jsonText(value));
    else if (type == ValueType::Flag)
        card.setNumber(field, value.get<bool>() ? 1 : 0);
    else
        card.setNumber(field, static_cast<int>(value.get<std::int64_t>()));
    // The range check above keeps numbers within `int32_t`, so the cast to `int` above does not
    // truncate.
    return true;
}

// Produces the JSON value that `setCardValue` expects. This function does not check the text for
// NUL bytes; `setCardValue` does that later.
bool parseCardValue(const CFieldCard& card, std::string_view name, const std::string& text, Json& value, std::string& error)
{
    const SharedSetting* shared = findShared(name);
    const int field = shared ? kNoField : card.getKind().findField(name);
    if (!shared && field < 0) {
        error = unknownName(card, name);
        return false;
    }
    const ValueType type = shared ? shared->type : kindValueType(card.fieldType(field));
    if (type == ValueType::Text || type == ValueType::Icon) {
        value = text;
        return true;
    }
    if (type == ValueType::OptionalText) {
        // Empty text clears an optional path, because it becomes null.
        value = text.empty() ? Json(nullptr) : Json(text);
        return true;
    }
    if (type == ValueType::Flag) {
        const std::optional<bool> flag = parseFlag(text);
        if (flag)
            value = *flag;
        else
            error = "\"" + std::string(name) + "\" takes on or off, not \"" + text + "\".";
        return flag.has_value();
    }
    // A list-index field first accepts one of the kind's list texts by its position, e.g. with the
    // list {"Visa", "Amex"}, "Amex" gives 1. Any other text is parsed as a number.
    if (field >= 0 && card.fieldType(field) == FieldType::ListIndex) {
        const auto& list = card.getKind().listTexts;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // An empty text never matches an entry, even an empty one, and falls through to number
            // parsing.
            if (text == list[i] && !text.empty()) {
                value = static_cast<int>(i);
                return true;
            }
        }
    }
    const std::optional<std::int64_t> number = parseNumber(text);
    // A number outside the setting's range is rejected here with the same wording as
    // `setCardValue` uses.
    if (number && hasType(Json(*number), type, rangeOf(shared))) {
        value = *number;
        return true;
    }
    error = "\"" + std::string(name) + "\" takes " + typeName(type, rangeOf(shared)) + ", not \"" + text + "\".";
    return false;
}
