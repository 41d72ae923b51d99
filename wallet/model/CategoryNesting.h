// How deep categories may nest. The reader of the wallet file follows
// kMaxCategoryLevels levels of categories, the root's included, and takes a
// file that nests deeper for a damaged one (it would otherwise exhaust the
// stack); so every write that puts categories into others (an import, a
// paste, a drop, a move, a merge) measures first, and refuses before
// anything is written what the reader would not take back.
#pragma once

#include <cstddef>
#include <string>

class CCategory;
class CNode;

inline constexpr std::size_t kMaxCategoryLevels = 1024;

// The level of a category: 1 for the root, one more for each category above it.
std::size_t categoryLevel(const CCategory& category);

// How many levels of categories a node brings with it: 0 for a card, 1 for
// a category without subcategories. Walks the subtree without recursion.
std::size_t categoryLevels(const CNode& node);

// The levels `node` would reach below `parent`.
inline std::size_t levelsBelow(const CCategory& parent, const CNode& node)
{
    return categoryLevel(parent) + categoryLevels(node);
}

// What the person is told when a write would nest categories `levels` deep.
std::string tooDeepMessage(std::size_t levels);
