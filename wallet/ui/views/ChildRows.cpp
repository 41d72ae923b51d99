#include "views/ChildRows.h"

#include "model/Category.h"

namespace {

// Every child of the category in row order: sub-categories, then cards.
template <class Visit> void forEachChild(const CCategory& category, Visit visit)
{
    for (const auto& subcategory : category.getSubcategories())
        visit(subcategory.get());
    for (const auto& card : category.getCards())
        visit(card.get());
}

} // namespace

void CChildRows::fill(const CCategory& category)
{
    clear();
    m_subcategories = static_cast<int>(category.getSubcategories().size());
    m_cards = static_cast<int>(category.getCards().size());
    m_rows.reserve(count());
    m_nodes.reserve(static_cast<std::size_t>(count()));
    forEachChild(category, [&](CNode* node) {
        m_rows.insert(node, static_cast<int>(m_nodes.size()));
        m_nodes.push_back(node);
    });
}

void CChildRows::clear()
{
    m_rows.clear();
    m_nodes.clear();
    m_subcategories = 0;
    m_cards = 0;
}

int CChildRows::rowOf(const CNode* node) const { return m_rows.value(node, -1); }

CNode* CChildRows::nodeAt(int row) const
{
    return row >= 0 && row < static_cast<int>(m_nodes.size()) ? m_nodes[static_cast<std::size_t>(row)] : nullptr;
}

int CChildRows::rowFor(const CCategory& category, const CNode& node) const
{
    int row = 0;
    int found = -1;
    forEachChild(category, [&](const CNode* child) {
        if (child == &node)
            found = row;
        else if (found < 0 && m_rows.contains(child))
            ++row;
    });
    return found;
}

void CChildRows::insert(const CCategory& category, const CNode& node)
{
    ++(node.isCategory() ? m_subcategories : m_cards);
    m_rows.insert(&node, -1);
    renumber(category);
}

void CChildRows::vacate(const CNode* node)
{
    const int row = rowOf(node);
    if (row >= 0)
        m_nodes[static_cast<std::size_t>(row)] = nullptr;
}

void CChildRows::remove(const CCategory& category, const CNode* node)
{
    if (!m_rows.contains(node))
        return;
    // The node may be gone already: which count it was in comes from its row.
    --(m_rows.take(node) < m_subcategories ? m_subcategories : m_cards);
    renumber(category);
}

// Only the nodes that have a row move: a node the document has put in the
// lists but not announced yet keeps none until its own change arrives.
void CChildRows::renumber(const CCategory& category)
{
    m_nodes.clear();
    forEachChild(category, [&](CNode* node) {
        const auto found = m_rows.find(node);
        if (found == m_rows.end())
            return;
        *found = static_cast<int>(m_nodes.size());
        m_nodes.push_back(node);
    });
}
