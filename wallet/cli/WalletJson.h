// The wallet as JSON (the dump) and JSON as new nodes (the import).
//
// A node is an object with "kind" (the display name of its type, "Category"
// for a category), "typeId", "name", "icon" (the icon's name), "notes" and
// "modified" (seconds since 1970, UTC). A category adds "defaultCardType"
// (a type id), "encrypted", "sealedCards" (how many of its cards are still
// sealed and therefore not listed) and "children" (its subcategories, then
// its cards, each list in its order). A card adds the settings of
// CardValues.h and "fields", the fields of its kind by name. The dump wraps
// the root as {"format": "keldra-dump", "formatVersion": 1, "file": {...},
// "root": {...}}.
#pragma once

#include "CardValues.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class CCategory;
class CNode;
class CWalletDoc;
class IIconIndex;

Json nodeToJson(const CNode& node, const IIconIndex& icons);

// Icons are named and looked up as the wallet's `icons` number them.

// The node a JSON object describes, with its subtree. Values left out keep
// the settings of a new node; "typeId" may stand in for "kind". Null, with
// `error` naming the place, when the object is not a valid node, or when
// its categories nest deeper than a wallet could take them below its root
// (kMaxCategoryLevels). Built without recursion, whatever the nesting.
std::unique_ptr<CNode> nodeFromJson(const Json& json, const IIconIndex& icons, std::string& error);

// The nodes an import file holds: a whole dump gives its root's children, a
// node object itself, an array its elements.
bool importedNodes(const Json& json, const IIconIndex& icons, std::vector<std::unique_ptr<CNode>>& nodes,
                   std::string& error);

// Reads the text of an import as JSON, to be given to importedNodes; `name`
// names the text in messages. Arrays and objects nested deeper than in the
// dump of the deepest wallet are refused as the text is read, before a tree
// of them is built. False, with `error` saying why.
bool parseImport(std::istream& in, const std::string& name, Json& json, std::string& error);
// The same from a file ("-": standard input).
bool parseImportFile(const std::string& file, Json& json, std::string& error);

// The dump of the document's wallet, as the dump command writes it.
Json walletDump(CWalletDoc& document);
