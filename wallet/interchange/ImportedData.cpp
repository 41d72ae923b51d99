/*
 * Builds the tree an import fills. Entries keep their non-empty values. groupAtPath walks or grows
 * the group tree while counting groups against kMaxGroups. liftDatabaseRoot collapses a lone top
 * group into the root, and splitGroupPath turns "A/B" into the names groupAtPath takes.
 */
#include "ImportedData.h"

#include "InterchangeLimits.h"

namespace Interchange {

void ImportedEntry::add(std::string_view key, std::string_view label, std::string_view value, bool derived)
{
    // Empty values are never stored, so `find` never returns an empty one.
    if (!value.empty())
        values.push_back({std::string(key), std::string(label), std::string(value), derived});
}

const EntryValue* ImportedEntry::find(std::string_view key) const
{
    for (const EntryValue& value : values) {
        // An empty key never matches, so keyless values cannot be looked up. With repeated keys,
        // the first one wins.
        if (!key.empty() && value.key == key)
            return &value;
    }
    return nullptr;
}

ImportedGroup* groupAtPath(ImportSource& source, const std::vector<std::string>& path)
{
    ImportedGroup* group = &source.root;
    for (const std::string& name : path) {
        const auto found = group->byName.find(name);
        if (found != group->byName.end()) {
            group = found->second;
            continue;
        }
        // The limit is checked only before a group is made. Groups that already exist cost
        // nothing, and groups made earlier on the path stay when it is hit. An empty path returns
        // the root.
        if (source.groupCount == kMaxGroups)
            return nullptr;
        ++source.groupCount;
        // Owned through unique_ptr, so the pointer kept in byName stays valid as the vector grows.
        ImportedGroup& made = *group->groups.emplace_back(std::make_unique<ImportedGroup>());
        made.name = name;
        group->byName.emplace(name, &made);
        group = &made;
    }
    return group;
}

void liftDatabaseRoot(ImportSource& source)
{
    if (!source.root.cards.empty() || source.root.groups.size() != 1)
        return;
    // The lifted group's name is dropped with it, and its notes replace the root's. It no longer
    // counts as a group.
    std::unique_ptr<ImportedGroup> databaseRoot = std::move(source.root.groups.front());
    source.root.groups = std::move(databaseRoot->groups);
    source.root.cards = std::move(databaseRoot->cards);
    source.root.byName = std::move(databaseRoot->byName);
    source.root.notes = std::move(databaseRoot->notes);
    --source.groupCount;
}

std::vector<std::string> splitGroupPath(std::string_view path)
{
    std::vector<std::string> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty())
            parts.emplace_back(part);
        // With no slash left, the view empties and the loop ends. For example, "/Bank//Cards/"
        // gives {"Bank", "Cards"}.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return parts;
}

} // namespace Interchange
