/*
 * Builds the category tree lazily as views ask for it. Each category with an item gets a Branch
 * whose CChildRows map its children to rows, and every index carries its parent's Branch as
 * internal pointer. fill announces a category's rows when fetchMore or reveal asks; the document's
 * changes arrive through nodeAdded, nodeGone, nodeDeleted and nodeWritten and are announced one
 * row at a time. Two hashes find a category's Branch and the Branch holding a card's row; each
 * path that drops rows drops their entries too.
 */
#include "views/CategoryTreeModel.h"

#include "images/qt/QtImageLists.h"
#include "model/Category.h"
#include "views/ViewTexts.h"
#include "zenthoLib/Ui/QtText.h"

#include <utility>

CategoryTreeModel::CategoryTreeModel(CImageServer& images, QObject* parent) : QAbstractItemModel(parent), m_images(images)
{
    // The top must count as filled: branchOf and node refuse any index whose parent branch is not
    // filled, and the root's item has the top as parent.
    m_top.state = Branch::State::Filled;
}

CategoryTreeModel::~CategoryTreeModel() = default;

void CategoryTreeModel::setRoot(CCategory* root)
{
    beginResetModel();
    m_top.children.clear();
    m_branches.clear();
    m_cardOwners.clear();
    if (root)
        m_top.children.push_back(makeBranch(*root, m_top));
    endResetModel();
}

CCategory* CategoryTreeModel::root() const { return m_top.children.empty() ? nullptr : m_top.children.front()->category; }

bool CategoryTreeModel::isSealed(const CCategory& category) { return category.isEncrypted() && category.hasSealedCards(); }

std::unique_ptr<CategoryTreeModel::Branch> CategoryTreeModel::makeBranch(CCategory& category, Branch& parent)
{
    auto branch = std::make_unique<Branch>();
    branch->category = &category;
    branch->parent = &parent;
    // Registered at once, so indexOf and reveal find the category as soon as its branch exists,
    // before its own rows are filled.
    m_branches.insert(&category, branch.get());
    return branch;
}

CategoryTreeModel::Branch* CategoryTreeModel::parentBranch(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<Branch*>(index.internalPointer()) : nullptr;
}

// Sub-categories take the first rows in the same order as children, so a card's row lies past
// children.size() and gives null; a placeholder parent gives null too, so neither cards nor the
// placeholder have children.
CategoryTreeModel::Branch* CategoryTreeModel::branchOf(const QModelIndex& index) const
{
    if (!index.isValid())
        return const_cast<Branch*>(&m_top);
    Branch* parent = parentBranch(index);
    if (parent->state != Branch::State::Filled || index.row() >= static_cast<int>(parent->children.size()))
        return nullptr;
    return parent->children[static_cast<std::size_t>(index.row())].get();
}

int CategoryTreeModel::rowInParent(const Branch& branch) const
{
    return branch.parent == &m_top ? 0 : branch.parent->rows.rowOf(branch.category);
}

QModelIndex CategoryTreeModel::indexOfBranch(const Branch& branch) const
{
    if (&branch == &m_top)
        return {};
    return createIndex(rowInParent(branch), 0, branch.parent);
}

CNode* CategoryTreeModel::node(const QModelIndex& index) const
{
    Branch* parent = parentBranch(index);
    if (!parent || parent->state != Branch::State::Filled)
        return nullptr;
    // The top holds the root's branch alone, with no rows of a category.
    if (parent == &m_top)
        return index.row() == 0 && !m_top.children.empty() ? m_top.children.front()->category : nullptr;
    return parent->rows.nodeAt(index.row());
}

bool CategoryTreeModel::isPlaceholder(const QModelIndex& index) const
{
    const Branch* parent = parentBranch(index);
    return parent && parent->state == Branch::State::Placeholder;
}

QModelIndex CategoryTreeModel::indexOf(const CNode* node) const
{
    if (const Branch* branch = m_branches.value(node))
        return indexOfBranch(*branch);
    if (Branch* owner = m_cardOwners.value(node))
        return createIndex(owner->rows.rowOf(node), 0, owner);
    return {};
}

// Fills the ancestors from the root down: for a card in root/A/B the path is collected as B, A,
// root and walked reversed; if A ends as a placeholder, the result is invalid.
QModelIndex CategoryTreeModel::reveal(const CNode* node)
{
    std::vector<const CCategory*> path;
    for (const CCategory* category = node->getParent(); category; category = category->getParent())
        path.push_back(category);
    for (auto category = path.rbegin(); category != path.rend(); ++category) {
        Branch* branch = m_branches.value(*category);
        if (!branch)
            return {};
        if (branch->state == Branch::State::Unfilled)
            fill(*branch);
        if (branch->state != Branch::State::Filled)
            return {};
    }
    return indexOf(node);
}

void CategoryTreeModel::fill(Branch& branch)
{
    CCategory& category = *branch.category;
    const QModelIndex parent = indexOfBranch(branch);
    // Whoever hears of the rows coming may ask for more: they are coming.
    branch.state = Branch::State::Filling;
    // A sealed category gets only the placeholder row; its cards are not read until
    // categoryOpened.
    if (isSealed(category)) {
        beginInsertRows(parent, 0, 0);
        branch.state = Branch::State::Placeholder;
        endInsertRows();
        return;
    }
    const int count = static_cast<int>(category.getSubcategories().size() + category.getCards().size());
    // An empty category is marked filled without a signal, so canFetchMore stops offering it.
    if (count == 0) {
        branch.state = Branch::State::Filled;
        return;
    }
    beginInsertRows(parent, 0, count - 1);
    branch.rows.fill(category);
    for (const auto& subcategory : category.getSubcategories())
        branch.children.push_back(makeBranch(*subcategory, branch));
    for (const auto& card : category.getCards())
        m_cardOwners.insert(card.get(), &branch);
    // Set before endInsertRows, so views reacting to the new rows already get them from rowCount
    // and index.
    branch.state = Branch::State::Filled;
    endInsertRows();
}

// The branches go only after the views have let go of their indexes.
void CategoryTreeModel::empty(Branch& branch)
{
    // Taken from the state before the change: 1 for a placeholder, the row count for a filled
    // branch.
    const int count = rowCount(indexOfBranch(branch));
    if (count > 0)
        beginRemoveRows(indexOfBranch(branch), 0, count - 1);
    forget(branch);
    // Moved into a local that is destroyed only after endRemoveRows; Unfilled below lets the next
    // fetchMore fill the branch anew.
    const std::vector<std::unique_ptr<Branch>> removed = std::move(branch.children);
    branch.children.clear();
    branch.rows.clear();
    branch.state = Branch::State::Unfilled;
    if (count > 0)
        endRemoveRows();
}

// Drops the lookups of everything below the branch; its nodes may be deleted already.
void CategoryTreeModel::forget(Branch& branch)
{
    for (const auto& child : branch.children) {
        forget(*child);
        m_branches.remove(child->category);
    }
    // Rows below subcategoryCount are sub-categories, the rest cards, so only cards leave
    // m_cardOwners; the branch's own entry stays for its caller.
    for (auto row = branch.rows.rows().cbegin(); row != branch.rows.rows().cend(); ++row)
        if (row.value() >= branch.rows.subcategoryCount())
            m_cardOwners.remove(row.key());
}

void CategoryTreeModel::nodeAdded(CCategory& parent, CNode& node)
{
    Branch* branch = m_branches.value(&parent);
    // An unfilled branch reads the new node from the lists when it fills; a placeholder has no
    // rows to shift.
    if (!branch || branch->state != Branch::State::Filled)
        return;
    // Example: rows hold sub-category A at 0 and a card at 1; a new sub-category B listed after A
    // counts only A before it and takes row 1.
    const int row = branch->rows.rowFor(parent, node);
    if (row < 0)
        return;
    beginInsertRows(indexOfBranch(*branch), row, row);
    branch->rows.insert(parent, node);
    if (node.isCategory())
        branch->children.insert(branch->children.begin() + row, makeBranch(static_cast<CCategory&>(node), *branch));
    else
        m_cardOwners.insert(&node, branch);
    endInsertRows();
}

void CategoryTreeModel::nodeGone(const CNode* node)
{
    // Only the row's node is cleared; the row stays, so views' indexes still count while node()
    // answers null for it.
    if (const Branch* doomed = m_branches.value(node))
        doomed->parent->rows.vacate(node);
    else if (Branch* owner = m_cardOwners.value(node))
        owner->rows.vacate(node);
}

void CategoryTreeModel::nodeDeleted(const CNode* node)
{
    if (Branch* doomed = m_branches.value(node)) {
        Branch& parent = *doomed->parent;
        const int row = rowInParent(*doomed);
        nodeGone(node);
        beginRemoveRows(indexOfBranch(parent), row, row);
        // Moved out and destroyed at the end of the block, after endRemoveRows, so no index
        // reaches freed memory while views still hold it; its descendants' lookups go first, then
        // its own.
        const std::unique_ptr<Branch> removed = std::move(parent.children[static_cast<std::size_t>(row)]);
        parent.children.erase(parent.children.begin() + row);
        forget(*removed);
        m_branches.remove(node);
        parent.rows.remove(*parent.category, node);
        endRemoveRows();
    } else if (Branch* owner = m_cardOwners.value(node)) {
        const int row = owner->rows.rowOf(node);
        nodeGone(node);
        beginRemoveRows(indexOfBranch(*owner), row, row);
        owner->rows.remove(*owner->category, node);
        m_cardOwners.remove(node);
        endRemoveRows();
    }
}

void CategoryTreeModel::nodeWritten(CNode& node)
{
    // Only a card's row is moved here; a category's row stays where it is.
    if (Branch* owner = m_cardOwners.value(&node)) {
        const QModelIndex parent = indexOfBranch(*owner);
        const int from = owner->rows.rowOf(&node);
        const int to = owner->rows.rowFor(*owner->category, node);
        // Qt's destination is the row before which the card goes in the old numbering, hence to +
        // 1 when moving down: from 2 to 4 gives 5. When from equals to, nothing is announced and
        // renumber still runs.
        const bool moves = from != to && beginMoveRows(parent, from, from, parent, to > from ? to + 1 : to);
        owner->rows.renumber(*owner->category);
        if (moves)
            endMoveRows();
    }
    // Categories get dataChanged too, as indexOf finds them through their branch.
    const QModelIndex item = indexOf(&node);
    if (item.isValid())
        emit dataChanged(item, item);
}

void CategoryTreeModel::categoryOpened(CCategory& category)
{
    Branch* branch = m_branches.value(&category);
    if (!branch || branch->state != Branch::State::Placeholder)
        return;
    // empty removes the placeholder row and leaves the branch unfilled; fill then reads the opened
    // cards, or restores the placeholder if they are still sealed.
    empty(*branch);
    fill(*branch);
}

void CategoryTreeModel::refreshOpenedCategories()
{
    // Collected first: categoryOpened makes branches, which inserts into m_branches while it would
    // be iterated.
    std::vector<CCategory*> opened;
    for (const Branch* branch : std::as_const(m_branches))
        if (branch->state == Branch::State::Placeholder && !isSealed(*branch->category))
            opened.push_back(branch->category);
    for (CCategory* category : opened)
        categoryOpened(*category);
}

std::vector<QModelIndex> CategoryTreeModel::closeEncryptedCategories()
{
    std::vector<QModelIndex> closed;
    closeBelow(m_top, closed);
    return closed;
}

void CategoryTreeModel::closeBelow(Branch& branch, std::vector<QModelIndex>& closed)
{
    for (const auto& child : branch.children) {
        CCategory& category = *child->category;
        if (!category.isEncrypted()) {
            closeBelow(*child, closed);
            continue;
        }
        // An encrypted branch that is unfilled or shows its placeholder has nothing open below it
        // and is skipped, descendants included.
        if (child->state != Branch::State::Filled)
            continue;
        // Read before empty; an encrypted category holding no cards stays unfilled, without
        // placeholder, yet is still reported for collapsing.
        const bool holdsCards = !category.getCards().empty() || category.hasSealedCards();
        // The child's row in its parent, which empty leaves in place, so the index stays valid.
        const QModelIndex item = indexOfBranch(*child);
        empty(*child);
        if (holdsCards) {
            beginInsertRows(item, 0, 0);
            child->state = Branch::State::Placeholder;
            endInsertRows();
        }
        closed.push_back(item);
    }
}

QModelIndex CategoryTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    Branch* branch = branchOf(parent);
    if (!branch || column != 0 || row < 0 || row >= rowCount(parent))
        return {};
    return createIndex(row, column, branch);
}

QModelIndex CategoryTreeModel::parent(const QModelIndex& child) const
{
    const Branch* branch = parentBranch(child);
    return branch ? indexOfBranch(*branch) : QModelIndex();
}

int CategoryTreeModel::rowCount(const QModelIndex& parent) const
{
    const Branch* branch = parent.column() > 0 ? nullptr : branchOf(parent);
    if (!branch)
        return 0;
    if (branch == &m_top)
        return static_cast<int>(m_top.children.size());
    switch (branch->state) {
    case Branch::State::Placeholder:
        return 1;
    case Branch::State::Filled:
        return branch->rows.count();
    case Branch::State::Unfilled:
    // Unfilled and filling branches report no rows; views learn of their children through
    // hasChildren and canFetchMore.
    case Branch::State::Filling:
        break;
    }
    return 0;
}

int CategoryTreeModel::columnCount(const QModelIndex&) const { return 1; }

bool CategoryTreeModel::hasChildren(const QModelIndex& parent) const
{
    const Branch* branch = branchOf(parent);
    if (!branch || branch->state == Branch::State::Placeholder || branch->state == Branch::State::Filled)
        return rowCount(parent) > 0;
    const CCategory& category = *branch->category;
    // An unfilled branch answers from the category's lists without making rows, so a view can draw
    // an expand button before fetching; a sealed category counts as having children.
    return isSealed(category) || !category.getSubcategories().empty() || !category.getCards().empty();
}

QVariant CategoryTreeModel::data(const QModelIndex& index, int role) const
{
    if (isPlaceholder(index))
        return role == Qt::DisplayRole ? QVariant(QString::fromLatin1(ViewTexts::kPlaceholder)) : QVariant();
    const CNode* item = node(index);
    if (!item)
        return {};
    if (role == Qt::DisplayRole)
        return toQString(item->getName());
    if (role == Qt::DecorationRole)
        return nodeIcon(m_images, *item);
    return {};
}

Qt::ItemFlags CategoryTreeModel::flags(const QModelIndex& index) const
{
    if (isPlaceholder(index))
        return Qt::ItemIsEnabled;
    // Asked while the document's events are followed: no node is touched.
    return QAbstractItemModel::flags(index) | (index.isValid() ? Qt::ItemIsDragEnabled : Qt::NoItemFlags);
}

bool CategoryTreeModel::canFetchMore(const QModelIndex& parent) const
{
    const Branch* branch = branchOf(parent);
    return branch && branch != &m_top && branch->state == Branch::State::Unfilled;
}

void CategoryTreeModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        fill(*branchOf(parent));
}
