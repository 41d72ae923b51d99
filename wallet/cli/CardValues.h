// The values of a card by name, as the dump writes them and as the import
// and the NAME=VALUE arguments of add-card and edit-card set them: the
// settings every card shares ("notes", "cardColor", ...) and the fields of
// its kind (the names its descriptor gives them). A text is a JSON string, a
// number a JSON integer, a flag a JSON boolean; an absent picture or sound
// path is null.
#pragma once

#include "cards/FieldCard.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

class CCard;
class CFieldCard;
class IIconIndex;

using Json = nlohmann::ordered_json;

// A text of the file ends at its first NUL character: a text holding one
// would not read back as it was given, and is refused.
inline constexpr const char* kNulInText = "holds a NUL character, which the wallet file cannot keep.";
bool keepsWhole(const Json& value);

// Every shared setting at the top level of `node`, the kind's fields in
// "fields"; the icon by its name as `icons` names it.
void writeCardValues(const CFieldCard& card, const IIconIndex& icons, Json& node);

// Sets the value called `name`. False, with `error` set, for a name the card
// does not have or a value of the wrong type. Neither the length rules nor
// the enumeration index are applied here. An icon's name is looked up in `icons`.
bool setCardValue(CFieldCard& card, std::string_view name, const Json& value, const IIconIndex& icons,
                  std::string& error);

// The typed value that `text` stands for when given as NAME=VALUE: texts as
// they are; numbers in decimal or as 0x hexadecimal; flags as on/off,
// yes/no, true/false or 1/0; a list field (lens type, cylinders) as its list
// text or its position; an empty picture or sound path as absent.
bool parseCardValue(const CFieldCard& card, std::string_view name, const std::string& text, Json& value, std::string& error);

