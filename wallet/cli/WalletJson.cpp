/*
 * Converts wallet nodes to JSON and back. nodeToJson and walletDump write a tree recursively. An
 * import goes through parseImportFile or parseImport, which refuse text that nests too deeply
 * while it is parsed, and then through importedNodes, which picks out the node objects and hands
 * each one to nodeFromJson. nodeFromJson builds one node at a time with shallowNodeFromJson, which
 * sends cards to cardFromJson and categories to categoryFromJson, and it keeps a list of the
 * categories whose children are still to be read. Every reader reports failure through a shared
 * `error` string and a null or false result, so the first problem found stops the import.
 */
#include "WalletJson.h"

#include "TerminalText.h"
#include "cards/CardCatalogue.h"
#include "cards/FieldCard.h"
#include "images/IconIndex.h"
#include "images/IconNames.h"
#include "model/Category.h"
#include "model/CategoryNesting.h"
#include "model/DocumentKey.h"
#include "model/WalletDoc.h"
#include "zenthoLib/Base/SizedArray.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <limits>

namespace {

// How deep the dump of the deepest wallet the reader takes nests its arrays
// and objects: the dump, then a node and its children for each level of
// categories, then a card and its fields.
constexpr std::size_t kMaxJsonLevels = 1 + 2 * kMaxCategoryLevels + 2;

// Keys every node has besides the card values.
constexpr const char* kNodeKeys[] = {"kind", "typeId", "name", "icon", "notes", "modified"};
// Keys only a category may carry: cardFromJson refuses them, and categoryFromJson accepts them
// alongside kNodeKeys.
constexpr const char* kCategoryKeys[] = {"defaultCardType", "encrypted", "sealedCards", "children"};

// Exact, case-sensitive comparison against each known key; an empty list gives false.
bool isOneOf(const std::string& key, std::span<const char* const> keys)
{
    for (const char* known : keys) {
        if (key == known)
            return true;
    }
    return false;
}

// Suffix for messages: the node's name in quotes, or " (unnamed)" when "name" is absent or is not
// a string, so a message still reads well when the name itself is the problem.
std::string where(const Json& json)
{
    const auto name = json.find("name");
    return name != json.end() && name->is_string() ? " \"" + name->get<std::string>() + "\"" : std::string(" (unnamed)");
}

// The type id the object names through "kind" and "typeId"; kNoKind with `error` when they are missing or disagree.
int jsonTypeId(const Json& json, std::string& error)
{
    const auto kind = json.find("kind");
    const auto typeId = json.find("typeId");
    int fromKind = kNoKind;
    if (kind != json.end())
        fromKind = kind->is_string() ? typeIdFromKindName(kind->get<std::string>()) : kNoKind;
    int fromId = kNoKind;
    // A numeric typeId is turned into its decimal text and looked up like a kind name, so both
    // keys go through typeIdFromKindName; a kind that is not a string, or a typeId that is not an
    // integer, counts as unknown.
    if (typeId != json.end())
        fromId = typeId->is_number_integer() ? typeIdFromKindName(std::to_string(typeId->get<std::int64_t>())) : kNoKind;
    // Errors are checked in this order: both keys missing, then either one unknown, then a
    // disagreement. For example, {"kind":"Category","typeId":3} fails unless 3 resolves to the
    // same type id as "Category".
    if (kind == json.end() && typeId == json.end())
        error = "A node" + where(json) + " has neither \"kind\" nor \"typeId\".";
    else if ((kind != json.end() && fromKind == kNoKind) || (typeId != json.end() && fromId == kNoKind))
        error = "A node" + where(json) + " names an unknown kind.";
    else if (kind != json.end() && typeId != json.end() && fromKind != fromId)
        error = "A node" + where(json) + " has a \"kind\" and a \"typeId\" that disagree.";
    else
        return kind != json.end() ? fromKind : fromId;
    // Reached only after one of the three errors was set.
    return kNoKind;
}

// An absent key returns true and leaves `out` as it was, so the new node's default stays. A value
// that is not a string, or a text that keepsWhole refuses, fails with the key and the node named.
bool takeText(const Json& json, const char* key, CString& out, std::string& error)
{
    const auto value = json.find(key);
    if (value == json.end())
        return true;
    if (!value->is_string()) {
        error = "\"" + std::string(key) + "\" of" + where(json) + " must be a text.";
        return false;
    }
    if (!keepsWhole(*value)) {
        error = "\"" + std::string(key) + "\" of" + where(json) + " " + kNulInText;
        return false;
    }
    out = fromTerminal(value->get<std::string>());
    return true;
}

// Name, notes, icon and time; the time last, since naming a node sets it to now.
bool takeNodePart(const Json& json, CNode& node, const IIconIndex& icons, std::string& error)
{
    CString name;
    CString icon;
    // Notes are read straight into the node; name and icon go through locals because they need
    // setName and an icon lookup.
    if (!takeText(json, "name", name, error) || !takeText(json, "notes", node.getNotes(), error) || !takeText(json, "icon", icon, error))
        return false;
    // The name is set even when "name" is absent, and then it is an empty text.
    node.setName(name);
    // The icon index is replaced only when the key is present, and the lookup is told whether the
    // node is a card.
    if (json.contains("icon"))
        node.setIconIndex(icons.imageIndex(icon, node.isCard()));
    if (const auto modified = json.find("modified"); modified != json.end()) {
        // The file keeps the time as a signed 32-bit number.
        using Stored = std::numeric_limits<std::int32_t>;
        // Unsigned JSON numbers are checked on their own, since reading a value above the int64
        // range as signed would wrap. For example, 4294967296 and -2147483649 both fail, while
        // 2147483647 passes.
        const bool kept = modified->is_number_unsigned()
                              ? modified->get<std::uint64_t>() <= std::uint64_t{Stored::max()}
                              : modified->is_number_integer() && modified->get<std::int64_t>() >= Stored::min() &&
                                    modified->get<std::int64_t>() <= Stored::max();
        if (!kept) {
            error = "\"modified\" of" + where(json) + " must be a whole number of seconds from " +
                    std::to_string(Stored::min()) + " to " + std::to_string(Stored::max()) +
                    ", as the wallet file keeps it.";
            return false;
        }
        // After the range check, the value fits both int64 and int32.
        node.setModifiedTime(modified->get<std::int64_t>());
    }
    return true;
}

std::unique_ptr<CNode> cardFromJson(const Json& json, int typeId, const IIconIndex& icons, std::string& error)
{
    // createCard gives a card with new-card settings, which every key left out of the JSON keeps.
    std::unique_ptr<CCard> card = createCard(typeId);
    CFieldCard& values = fieldCard(*card);
    for (const auto& [key, value] : json.items()) {
        // First pass: top-level keys other than the node keys and "fields" are card settings,
        // handed to setCardValue.
        if (isOneOf(key, kNodeKeys) || key == "fields")
            continue;
        if (isOneOf(key, kCategoryKeys) || !setCardValue(values, key, value, icons, error)) {
            // A category key reaches here with `error` still empty, hence the fallback message;
            // otherwise setCardValue's own message is kept and the card is named after it.
            error = (error.empty() ? "\"" + key + "\" belongs to categories" : error) + " (card" + where(json) + ")";
            return nullptr;
        }
    }
    if (const auto fields = json.find("fields"); fields != json.end()) {
        if (!fields->is_object()) {
            error = "\"fields\" of" + where(json) + " must be an object.";
            return nullptr;
        }
        for (const auto& [key, value] : fields->items()) {
            // A field name that the card's kind does not list is refused before setCardValue sees
            // it.
            if (values.getKind().findField(key) == kNoField || !setCardValue(values, key, value, icons, error)) {
                error = (error.empty() ? "A " + std::string(cardTypeRow(typeId).displayName) + " has no field \"" + key + "\"" : error) +
                    " (card" + where(json) + ")";
                return nullptr;
            }
        }
    }
    // An enumeration index left out is worked out from its text, as the editor does; the values are kept whole.
    const int indexField = values.getKind().enumeration.indexField;
    const auto fields = json.find("fields");
    // The index is worked out only when "fields" is absent or lacks the index field's name; an
    // index that is given is taken as written.
    if (indexField != kNoField && (fields == json.end() || !fields->contains(values.fieldName(indexField))))
        values.applyEditRules();
    if (!takeNodePart(json, *card, icons, error))
        return nullptr;
    return card;
}

// A category without its children; `children` is left pointing at the
// array of them, or null when it has none.
std::unique_ptr<CNode> categoryFromJson(const Json& json, const Json*& children, const IIconIndex& icons,
                                        std::string& error)
{
    // Every key is checked before the category is built, so a misspelt key fails even if all else
    // is valid.
    for (const auto& item : json.items()) {
        if (!isOneOf(item.key(), kNodeKeys) && !isOneOf(item.key(), kCategoryKeys)) {
            error = "A category" + where(json) + " has no value \"" + item.key() + "\".";
            return nullptr;
        }
    }
    auto category = std::make_unique<CCategory>(CString(), IconNames::kDefaultCategoryIndex, 0, false);
    // sealedCards must be absent or the integer 0. A dump lists no sealed cards, so any other
    // value means cards are missing from the JSON.
    if (const auto sealed = json.find("sealedCards"); sealed != json.end() && !(sealed->is_number_integer() && *sealed == 0)) {
        error = "The category" + where(json) + " holds sealed cards, which cannot be imported: dump it with --decrypt.";
        return nullptr;
    }
    if (const auto type = json.find("defaultCardType"); type != json.end()) {
        if (!type->is_number_integer() || *type < 0 || *type >= kCardTypeCount) {
            error = "\"defaultCardType\" of" + where(json) + " must be a card type id from 0 to 26.";
            return nullptr;
        }
        category->setDefaultCardType(type->get<int>());
    }
    if (const auto encrypted = json.find("encrypted"); encrypted != json.end()) {
        if (!encrypted->is_boolean()) {
            error = "\"encrypted\" of" + where(json) + " must be true or false.";
            return nullptr;
        }
        category->setEncrypted(encrypted->get<bool>());
    }
    if (const auto list = json.find("children"); list != json.end()) {
        if (!list->is_array()) {
            error = "\"children\" of" + where(json) + " must be an array.";
            return nullptr;
        }
        // `children` points into `json`, so it is valid only while the caller's JSON lives;
        // nodeFromJson reads the array later.
        children = &*list;
    }
    if (!takeNodePart(json, *category, icons, error))
        return nullptr;
    return category;
}

// The node an object describes, a category without its children (see categoryFromJson).
std::unique_ptr<CNode> shallowNodeFromJson(const Json& json, const Json*& children, const IIconIndex& icons,
                                           std::string& error)
{
    // Cleared first, so a card or a childless category never leaves a previous node's array
    // behind; nodeFromJson reuses one pointer for every element.
    children = nullptr;
    if (!json.is_object()) {
        error = "A node must be a JSON object.";
        return nullptr;
    }
    const int typeId = jsonTypeId(json, error);
    if (typeId == kNoKind)
        return nullptr;
    return typeId == CNode::kCategoryTypeId ? categoryFromJson(json, children, icons, error)
                                            : cardFromJson(json, typeId, icons, error);
}

} // namespace

// Writes both "kind" and "typeId" so that an import can check them against each other. A
// category's children are its subcategories first and then its cards, each converted by a
// recursive call, and sealed cards appear only as their count.
Json nodeToJson(const CNode& node, const IIconIndex& icons)
{
    Json json = Json::object();
    json["kind"] = cardTypeRow(node.getTypeId()).displayName;
    json["typeId"] = node.getTypeId();
    json["name"] = node.getName().str();
    json["icon"] = icons.iconName(node.getIconIndex()).str();
    json["notes"] = node.getNotes().str();
    json["modified"] = node.getModifiedTime();
    if (node.isCard()) {
        writeCardValues(fieldCard(static_cast<const CCard&>(node)), icons, json);
        return json;
    }
    const auto& category = static_cast<const CCategory&>(node);
    json["defaultCardType"] = category.getDefaultCardType();
    json["encrypted"] = category.isEncrypted();
    json["sealedCards"] = category.getSealedCards().size();
    Json children = Json::array();
    for (const auto& sub : category.getSubcategories())
        children.push_back(nodeToJson(*sub, icons));
    for (const auto& card : category.getCards())
        children.push_back(nodeToJson(*card, icons));
    json["children"] = std::move(children);
    return json;
}

std::unique_ptr<CNode> nodeFromJson(const Json& json, const IIconIndex& icons, std::string& error)
{
    const Json* children = nullptr;
    std::unique_ptr<CNode> top = shallowNodeFromJson(json, children, icons, error);
    // The categories whose children are still to be read, each with its
    // level in the file (the top node's is 1): a list rather than recursion,
    // so that no file's nesting can exhaust the stack.
    struct Pending {
        CCategory* category;
        const Json* children;
        std::size_t level;
    };
    std::vector<Pending> pending;
    // Only the top node's children start the list; a card, a childless category or a failed read
    // returns at once.
    if (top && children)
        pending.push_back({static_cast<CCategory*>(top.get()), children, 1});
    while (!pending.empty()) {
        // Taken from the back, so the tree is filled depth-first. The raw category pointers stay
        // valid because each category is already owned by its parent under `top`.
        const Pending at = pending.back();
        pending.pop_back();
        for (const Json& element : *at.children) {
            std::unique_ptr<CNode> node = shallowNodeFromJson(element, children, icons, error);
            // On failure, `top` and everything attached to it are freed, and `error` holds the
            // element's message.
            if (!node)
                return nullptr;
            if (node->isCard()) {
                at.category->insertCard(std::unique_ptr<CCard>(static_cast<CCard*>(node.release())));
                continue;
            }
            // Below the category it goes into, the top node lies at level 2 of the wallet at least.
            if (at.level + 1 >= kMaxCategoryLevels) {
                error = "The category" + where(element) + " lies deeper than a wallet holds categories (" +
                        std::to_string(kMaxCategoryLevels) + " levels at most, its own top category counted).";
                return nullptr;
            }
            auto* category = static_cast<CCategory*>(node.get());
            at.category->insertCategory(std::unique_ptr<CCategory>(static_cast<CCategory*>(node.release())));
            // `children` was set by this element's own shallowNodeFromJson call.
            if (children)
                pending.push_back({category, children, at.level + 1});
        }
    }
    return top;
}

bool importedNodes(const Json& json, const IIconIndex& icons, std::vector<std::unique_ptr<CNode>>& nodes,
                   std::string& error)
{
    // An object with "root" is taken as a whole dump; any other object is a single node, and an
    // array is a list of nodes.
    const Json* list = &json;
    if (json.is_object() && json.contains("root")) {
        const Json& root = json.at("root");
        if (!root.is_object() || !root.contains("children") || !root.at("children").is_array()) {
            error = "The dump's \"root\" holds no \"children\" array.";
            return false;
        }
        list = &root.at("children");
    }
    if (!list->is_array()) {
        std::unique_ptr<CNode> node = nodeFromJson(*list, icons, error);
        if (!node)
            return false;
        nodes.push_back(std::move(node));
        return true;
    }
    // Nodes read before a failing element stay in `nodes`; an empty array gives true and adds
    // nothing.
    for (const Json& element : *list) {
        std::unique_ptr<CNode> node = nodeFromJson(element, icons, error);
        if (!node)
            return false;
        nodes.push_back(std::move(node));
    }
    return true;
}

bool parseImport(std::istream& in, const std::string& name, Json& json, std::string& error)
{
    // Containers nested deeper than the dump of the deepest wallet are let
    // go as they come: the text is refused without a tree of them.
    bool tooDeep = false;
    // The callback sees each parse event with its nesting depth. Returning false on an opening
    // event drops that container, and once tooDeep is set, every later event is dropped too.
    const auto measure = [&](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        tooDeep = tooDeep || (opens && static_cast<std::size_t>(depth) >= kMaxJsonLevels);
        return !tooDeep;
    };
    // Without exceptions, malformed text yields a discarded value instead of a throw.
    json = Json::parse(in, measure, false);
    // Checked before is_discarded, so text that was dropped for its depth reports the depth rather
    // than invalid JSON.
    if (tooDeep) {
        error = "\"" + name + "\" nests its nodes deeper than a wallet holds categories (" +
                std::to_string(kMaxCategoryLevels) + " levels at most, its own top category counted).";
        return false;
    }
    if (json.is_discarded()) {
        error = "\"" + name + "\" is not valid JSON.";
        return false;
    }
    return true;
}

bool parseImportFile(const std::string& file, Json& json, std::string& error)
{
    if (file == "-")
        return parseImport(std::cin, file, json, error);
    // Opened in binary mode so that the bytes reach the parser unaltered.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "Cannot open file!";
        return false;
    }
    return parseImport(in, file, json, error);
}

Json walletDump(CWalletDoc& document)
{
    Json dump = Json::object();
    dump["format"] = "keldra-dump";
    dump["formatVersion"] = 1;
    // Beside the node tree, the "file" part records the document's file version, the root's
    // position and the check block's size.
    dump["file"] = {
        {"version", document.getFileVersion()},
        {"rootOffset", document.getRoot().getPosition()},
        {"checkBlockLength", documentCheckBlock().getSize()},
    };
    dump["root"] = nodeToJson(document.getRoot(), document.icons());
    return dump;
}
