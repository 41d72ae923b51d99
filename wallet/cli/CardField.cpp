/*
 * Looks up one value of a card by name in the card's JSON dump from `nodeToJson`. Both functions
 * walk the dump the same way: the kind's fields, then the card's top-level values that are not
 * objects. `cardFieldText` keeps the first match, so a kind field hides a shared setting of the
 * same name. `unknownFieldMessage` lists the names in that same order.
 */
#include "CardField.h"

#include "NodePath.h"
#include "WalletJson.h"
#include "model/Card.h"

namespace {

// The card's values by name: the kind's fields first, then the shared
// settings (everything of the dump's object that is no object itself).
template <class Visit>
void forEachValue(const Json& card, Visit visit)
{
    for (const auto& [name, value] : card["fields"].items())
        visit(name, value);
    for (const auto& [name, value] : card.items()) {
        if (!value.is_object())
            visit(name, value);
    }
}

// Texts come out without JSON quotes and null comes out as the empty text; numbers and flags take
// their JSON form, e.g. 42 gives "42" and true gives "true".
std::string valueText(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    return value.is_null() ? std::string() : value.dump();
}

} // namespace

std::optional<std::string> cardFieldText(const CCard& card, std::string_view name, const IIconIndex& icons)
{
    std::optional<std::string> found;
    forEachValue(nodeToJson(card, icons), [&](const std::string& key, const Json& value) {
        // The `!found` test keeps the first match.
        if (!found && key == name)
            found = valueText(value);
    });
    return found;
}

std::string unknownFieldMessage(const CCard& card, std::string_view name, const IIconIndex& icons)
{
    std::string names;
    forEachValue(nodeToJson(card, icons),
                 [&](const std::string& key, const Json&) { names += (names.empty() ? "" : ", ") + key; });
    return "The card \"" + nodePath(card) + "\" has no field \"" + std::string(name) + "\". Its fields: " + names + ".";
}
