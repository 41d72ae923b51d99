/*
 * Turns a category tree into export text in two shapes: a CSV with fixed columns and a JSON object
 * of folders and items. Both walk the tree with eachCard, which visits a category's own cards
 * before descending into each subcategory with its name pushed on a shared path, and tallies cards
 * written and sealed cards left out in the ExportResult. Each card is first made an entry by
 * entryFromCard; values without a place of their own go into the notes for CSV and into custom
 * fields for JSON.
 */
#include "ExportWriters.h"

#include "CardMapping.h"
#include "CsvReader.h"
#include "InterchangeText.h"
#include "cards/CardCatalogue.h"
#include "model/Category.h"
#include "otp/CardOtp.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <span>
#include <string_view>

namespace Interchange {

namespace {

using Json = nlohmann::ordered_json;

// Calls `visit` with every card and the names of the categories above it
// (the root's left out); counts the cards of sealed categories.
void eachCard(const CCategory& category, std::vector<std::string>& path, ExportResult& result,
              const std::function<void(const CCard&, const std::vector<std::string>&)>& visit)
{
    // Sealed cards are only counted here, never handed to the visitor, so their contents stay out
    // of both exports.
    result.sealedLeftOut += category.getSealedCards().size();
    for (const auto& card : category.getCards()) {
        visit(*card, path);
        ++result.cards;
    }
    for (const auto& sub : category.getSubcategories()) {
        // Pushed before the recursion and popped after, so the visitor sees the names from the top
        // down to the card's own category.
        path.push_back(sub->getName().str());
        eachCard(*sub, path, result, visit);
        path.pop_back();
    }
}

// Joins with slashes and no leading one: {"A", "B"} gives "A/B", an empty list gives an empty
// string.
std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "/") + part;
    return text;
}

std::string valueOf(const ImportedEntry& entry, const char* key)
{
    const EntryValue* value = entry.find(key);
    return value ? value->value : std::string();
}

// Where a Bitwarden item puts a value of the mapping: the member of the
// item's part ("login", "card", "identity") that takes the key.
struct ItemPlace {
    const char* key;
    const char* member;
};

constexpr ItemPlace kCardPlaces[] = {{"cardholder", "cardholderName"}, {"brand", "brand"}, {"number", "number"}};
constexpr ItemPlace kIdentityPlaces[] = {
    {"personTitle", "title"}, {"firstName", "firstName"}, {"lastName", "lastName"}, {"company", "company"},
    {"email", "email"},       {"phone", "phone"},         {"address", "address1"},  {"city", "city"},
    {"state", "state"},       {"zip", "postalCode"},      {"country", "country"},
};

// Ties an entry kind to the item's type number, the item member holding its part, and the values
// that part takes by key.
struct ItemType {
    EntryKind kind;
    int type;
    const char* part;
    std::span<const ItemPlace> places;
};

constexpr ItemType kItemTypes[] = {
    {EntryKind::Login, 1, "login", {}},
    {EntryKind::Note, 2, "secureNote", {}},
    {EntryKind::PaymentCard, 3, "card", kCardPlaces},
    {EntryKind::Identity, 4, "identity", kIdentityPlaces},
};

// Whether an expiry text is a month and a year that Bitwarden's card keeps
// apart and its import puts together again as they were: "MM/YY" or
// "MM/YYYY" in digits. Any other text goes whole into a field of its own.
bool monthAndYear(const std::string& expires)
{
    // Without a slash month and year are both empty and the check fails; "03/27" and "03/2027"
    // pass, "3/27" and "03/7" do not.
    const std::size_t slash = expires.find('/');
    const auto digits = [](std::string_view text) {
        return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view month = std::string_view(expires).substr(0, slash == std::string::npos ? 0 : slash);
    const std::string_view year =
        slash == std::string::npos ? std::string_view() : std::string_view(expires).substr(slash + 1);
    return month.size() == 2 && digits(month) && (year.size() == 2 || year.size() == 4) && digits(year);
}

std::string itemId(const char* prefix, std::size_t number)
{
    char id[64];
    // For prefix "00000001" and number 7 this gives "00000001-0000-4000-8000-000000000007".
    std::snprintf(id, sizeof id, "%s-0000-4000-8000-%012zu", prefix, number);
    return id;
}

Json bitwardenItem(const CCard& card, const std::string& folderId, std::size_t number)
{
    ExportedEntry exported = entryFromCard(card);
    const ImportedEntry& entry = exported.entry;
    // A kind missing from kItemTypes falls back to the second row, a note item.
    const ItemType* type = &kItemTypes[1];
    for (const ItemType& candidate : kItemTypes) {
        if (candidate.kind == entry.kind)
            type = &candidate;
    }
    Json item = Json::object();
    item["id"] = itemId("00000001", number);
    item["organizationId"] = nullptr;
    item["folderId"] = folderId.empty() ? Json() : Json(folderId);
    item["type"] = type->type;
    item["reprompt"] = 0;
    item["name"] = entry.title;
    // Only a login has a place for a one-time code; other items keep its line in their notes.
    const std::string otp = valueOf(entry, "otp");
    // Only non-login items with a code get the OTP line in their notes; a login keeps the code in
    // its totp member.
    const std::string notes = type->type == 1 || otp.empty() ? valueOf(entry, "notes") : notesWithOtpLine(valueOf(entry, "notes"), otp);
    item["notes"] = notes.empty() ? Json() : Json(notes);
    item["favorite"] = false;
    Json part = Json::object();
    Json fields = Json::array();
    for (const EntryValue& value : entry.values) {
        // Notes are already written above, and a non-login's code went into them, so neither is
        // repeated as a field.
        if (value.key == "notes" || (value.key == "otp" && type->type != 1))
            continue;
        bool placed = false;
        if (type->type == 1 && value.key == "otp") {
            part["totp"] = value.value;
            placed = true;
        } else if (type->type == 1 && (value.key == "username" || value.key == "password")) {
            part[value.key] = value.value;
            placed = true;
        } else if (type->type == 1 && value.key == "url") {
            part["uris"] = Json::array({{{"match", nullptr}, {"uri", value.value}}});
            placed = true;
        } else if (type->type == 3 && value.key == "expires" && monthAndYear(value.value)) {
            part["expMonth"] = value.value.substr(0, value.value.find('/'));
            part["expYear"] = value.value.substr(value.value.find('/') + 1);
            placed = true;
        }
        for (const ItemPlace& place : type->places) {
            if (value.key == place.key) {
                part[place.member] = value.value;
                placed = true;
            }
        }
        // A value left without a member becomes a text custom field under its label, and the item
        // is marked for the kind field below.
        if (!placed) {
            fields.push_back({{"name", value.label}, {"value", value.value}, {"type", 0}, {"linkedId", nullptr}});
            exported.kindMarked = true;
        }
    }
    if (type->type == 2)
        part["type"] = 0;
    // Whether kindMarked came from entryFromCard or from the loop above, the card type's display
    // name goes in as the first field.
    if (exported.kindMarked)
        fields.insert(fields.begin(), Json{{"name", kKindLabel}, {"value", cardTypeRow(card.getTypeId()).displayName}, {"type", 0}, {"linkedId", nullptr}});
    item[type->part] = std::move(part);
    if (!fields.empty())
        item["fields"] = std::move(fields);
    item["revisionDate"] = formatIsoTime(entry.modified);
    item["collectionIds"] = nullptr;
    return item;
}

} // namespace

ExportResult writeKeePassXcCsv(const CCategory& root)
{
    ExportResult result;
    result.text = "\"Group\",\"Title\",\"Username\",\"Password\",\"URL\",\"Notes\",\"TOTP\",\"Icon\",\"Last Modified\",\"Created\"\n";
    // Starting the path with the root's name puts it at the head of every Group cell, so a card in
    // subcategory Sub gets "<root name>/Sub".
    std::vector<std::string> path{root.getName().str()};
    eachCard(root, path, result, [&](const CCard& card, const std::vector<std::string>& groups) {
        const ImportedEntry entry = entryFromCard(card).entry;
        std::string notes = valueOf(entry, "notes");
        for (const EntryValue& value : entry.values) {
            // Values with a column of their own stay out of the notes; each other value is
            // appended as a "label: value" line.
            const bool hasColumn =
                value.key == "notes" || value.key == "username" || value.key == "password" || value.key == "url" || value.key == "otp";
            if (!hasColumn)
                notes += (notes.empty() ? "" : "\n") + value.label + ": " + value.value;
        }
        // Icon is always "0" and Created always empty; the cells follow the header's column order.
        result.text += csvField(joined(groups)) + "," + csvField(entry.title) + "," + csvField(valueOf(entry, "username")) + "," +
            csvField(valueOf(entry, "password")) + "," + csvField(valueOf(entry, "url")) + "," + csvField(notes) + "," +
            csvField(valueOf(entry, "otp")) + ",\"0\"," +
            csvField(formatIsoTime(entry.modified)) + ",\"\"\n";
    });
    return result;
}

ExportResult writeBitwardenJson(const CCategory& root)
{
    ExportResult result;
    Json folders = Json::array();
    Json items = Json::array();
    // Every category is a folder, also one without cards of its own.
    std::map<std::string, std::string> folderIds;
    // Unlike the CSV, the path starts empty, so folder names and card groups leave the root's name
    // out.
    std::vector<std::string> path;
    const std::function<void(const CCategory&)> addFolders = [&](const CCategory& category) {
        for (const auto& sub : category.getSubcategories()) {
            path.push_back(sub->getName().str());
            const std::string name = joined(path);
            // Ids count distinct folders in the order they are met, so the third gets one ending
            // in 3; a name already present adds no second folder.
            if (folderIds.try_emplace(name, itemId("00000000", folderIds.size() + 1)).second)
                folders.push_back({{"id", folderIds[name]}, {"name", name}});
            addFolders(*sub);
            path.pop_back();
        }
    };
    addFolders(root);
    eachCard(root, path, result, [&](const CCard& card, const std::vector<std::string>& groups) {
        // Cards directly in the root have no groups and get a null folderId; item numbers count
        // from 1.
        items.push_back(bitwardenItem(card, groups.empty() ? std::string() : folderIds[joined(groups)], items.size() + 1));
    });
    Json file = Json::object();
    file["encrypted"] = false;
    file["folders"] = std::move(folders);
    file["items"] = std::move(items);
    // Dumped with two-space indentation; ordered_json keeps keys in insertion order.
    result.text = file.dump(2) + "\n";
    return result;
}

} // namespace Interchange
