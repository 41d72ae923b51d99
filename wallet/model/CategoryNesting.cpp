/*
 * Measures category depth: categoryLevel counts parents upward, categoryLevels walks a subtree
 * with an explicit stack, and tooDeepMessage words the refusal.
 */
#include "model/CategoryNesting.h"

#include "model/Category.h"

#include <algorithm>
#include <utility>
#include <vector>

std::size_t categoryLevel(const CCategory& category)
{
    std::size_t level = 1;
    for (const CCategory* above = category.getParent(); above; above = above->getParent())
        ++level;
    return level;
}

std::size_t categoryLevels(const CNode& node)
{
    if (node.isCard())
        return 0;
    std::size_t deepest = 0;
    // Each entry pairs a category with its level; a root whose child has a child pops levels 1, 2
    // and 3, so 3 is returned.
    std::vector<std::pair<const CCategory*, std::size_t>> pending{{static_cast<const CCategory*>(&node), 1}};
    while (!pending.empty()) {
        const auto [category, level] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, level);
        for (const auto& sub : category->getSubcategories())
            pending.emplace_back(sub.get(), level + 1);
    }
    return deepest;
}

std::string tooDeepMessage(std::size_t levels)
{
    return "This would nest categories " + std::to_string(levels) + " levels deep, and a wallet holds " +
           std::to_string(kMaxCategoryLevels) + " at most (its own top category counted): nothing was changed.";
}
