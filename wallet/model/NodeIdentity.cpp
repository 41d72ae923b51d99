/*
 * Gives nodes the ids by which copies of a wallet recognise them. A new node gets a random id from
 * newStableId. For a child without a stable id, placeKeys hashes its parent key, type id, the low
 * 32 bits of its modified time and its name, and tells apart children that hash alike by how many
 * came before them in the list. childKeys does this for both lists of one category, and
 * assignPlaceIds walks the whole tree from kRootKey and writes the keys in. copyStableIds carries
 * ids from a tree onto its clone by pairing list positions.
 */
#include "model/NodeIdentity.h"

#include "model/Category.h"
#include "model/StrongKeys.h"

#include <sodium.h>

#include <cstring>
#include <unordered_map>

namespace {

// An 8-byte unkeyed BLAKE2b digest (crypto_generichash), read as a number in host byte order. A
// digest of 0 becomes 1, because a stable id of 0 means the node has none.
std::uint64_t hashOf(const unsigned char* bytes, std::size_t size)
{
    unsigned char digest[8];
    crypto_generichash(digest, sizeof digest, bytes, size, nullptr, 0);
    std::uint64_t value = 0;
    std::memcpy(&value, digest, sizeof value);
    return value == 0 ? 1 : value;
}

// The place ids of a list's children without ids; 0 for those that have one.
template <class List>
std::vector<std::uint64_t> placeKeys(const List& children, std::uint64_t parentKey)
{
    std::vector<std::uint64_t> keys;
    keys.reserve(children.size());
    std::unordered_map<std::uint64_t, std::uint32_t> seen;
    std::vector<unsigned char> bytes;
    for (const auto& child : children) {
        if (child->getStableId() != 0) {
            keys.push_back(child->getStableId());
            continue;
        }
        const std::uint32_t typeId = static_cast<std::uint32_t>(child->getTypeId());
        const auto time = static_cast<std::uint32_t>(child->getModifiedTime());
        const std::string& name = child->getName().str();
        // The bytes hashed are 8 of parent key, 4 of type id and 4 of time, all in host byte
        // order, then the name's bytes with no length before them.
        bytes.resize(8 + 4 + 4 + name.size());
        std::memcpy(bytes.data(), &parentKey, 8);
        std::memcpy(bytes.data() + 8, &typeId, 4);
        std::memcpy(bytes.data() + 12, &time, 4);
        std::memcpy(bytes.data() + 16, name.data(), name.size());
        const std::uint64_t place = hashOf(bytes.data(), bytes.size());
        // The first child at a place keeps the place's hash. Later children with the same hash get
        // a hash of the place and their occurrence number; for example, the third of three equal
        // children hashes the place with occurrence 2.
        const std::uint32_t occurrence = seen[place]++;
        if (occurrence == 0) {
            keys.push_back(place);
            continue;
        }
        unsigned char again[12];
        std::memcpy(again, &place, 8);
        std::memcpy(again + 8, &occurrence, 4);
        keys.push_back(hashOf(again, sizeof again));
    }
    return keys;
}

} // namespace

std::uint64_t newStableId()
{
    std::uint64_t id = 0;
    // A draw that comes out as 0 is drawn again.
    while (id == 0 && sodiumReady())
        randombytes_buf(&id, sizeof id);
    return id;
}

ChildKeys childKeys(const CCategory& category, std::uint64_t categoryKey)
{
    return {placeKeys(category.getSubcategories(), categoryKey), placeKeys(category.getCards(), categoryKey)};
}

namespace {

void assignBelow(CCategory& category, std::uint64_t key)
{
    // The keys are taken from the lists before any id is written into them. A child that already
    // had a stable id is given that same id back.
    const ChildKeys keys = childKeys(category, key);
    for (std::size_t i = 0; i < keys.cards.size(); ++i)
        category.getCards()[i]->setStableId(keys.cards[i]);
    for (std::size_t i = 0; i < keys.subcategories.size(); ++i) {
        CCategory& sub = *category.getSubcategories()[i];
        sub.setStableId(keys.subcategories[i]);
        // A subcategory's children are keyed below its own key, whether that key is its old stable
        // id or its new place id.
        assignBelow(sub, keys.subcategories[i]);
    }
}

} // namespace

void copyStableIds(const CNode& source, CNode& copy)
{
    copy.setStableId(source.getStableId());
    if (source.isCard())
        return;
    // A node that is not a card is taken to be a category, and the copy is taken to be of the same
    // kind as the source.
    const auto& from = static_cast<const CCategory&>(source);
    auto& to = static_cast<CCategory&>(copy);
    // Lists are paired by position and stop at the shorter list, so children beyond it on either
    // side get no id from here.
    for (std::size_t i = 0; i < from.getCards().size() && i < to.getCards().size(); ++i)
        to.getCards()[i]->setStableId(from.getCards()[i]->getStableId());
    for (std::size_t i = 0; i < from.getSubcategories().size() && i < to.getSubcategories().size(); ++i)
        copyStableIds(*from.getSubcategories()[i], *to.getSubcategories()[i]);
}

void assignPlaceIds(CCategory& root)
{
    // A root that already has a stable id keeps it, but its children are still keyed below
    // kRootKey, so every copy places them alike.
    if (root.getStableId() == 0)
        root.setStableId(kRootKey);
    assignBelow(root, kRootKey);
}
