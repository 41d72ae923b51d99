// How a node is known in every copy of a wallet. A node written in a
// record of CNode::kStableIdVersion carries its stable id. A node without
// one (read from a classic file, or new) is known by its place: the key of
// its parent, its kind, its name, its modified time (the low 32 bits the
// file keeps) and, among the children of its list equal in all of these
// and without an id, its position. A whole tree written with ids for the
// first time gives each node the id of its place, so that two copies of a
// wallet upgraded apart give the same node the same id.
#pragma once

#include <cstdint>
#include <vector>

class CCategory;
class CNode;

// The key of every root: copies of a wallet always share their root.
inline constexpr std::uint64_t kRootKey = 1;

// A fresh random stable id (never 0).
std::uint64_t newStableId();

// The keys of the category's children (stable ids, or the ids of their
// places below a parent of key `categoryKey`), in the order of its lists.
struct ChildKeys {
    std::vector<std::uint64_t> subcategories;
    std::vector<std::uint64_t> cards;
};
ChildKeys childKeys(const CCategory& category, std::uint64_t categoryKey);

// Gives every node of the tree that has no stable id the id of its place
// (the root kRootKey).
void assignPlaceIds(CCategory& root);

// Gives `copy` (a clone of `source`, children in the same order) and every
// node below it the stable id of its original.
void copyStableIds(const CNode& source, CNode& copy);
