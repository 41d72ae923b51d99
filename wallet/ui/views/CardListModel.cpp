/*
 * Table model for the card list. show resets it to one category: it records the category and every
 * category above it in m_path and fills m_rows from the category's children. An "Up" row comes
 * first when the category has a parent, so each model row is the m_rows row plus upRows().
 * Deletions and writes arrive through nodeGone, nodeDeleted and nodeWritten, which announce row
 * removals, moves and data changes rather than resetting the model.
 */
#include "views/CardListModel.h"

#include "cards/CardCatalogue.h"
#include "images/IconNames.h"
#include "images/qt/QtImageLists.h"
#include "model/Category.h"
#include "views/ViewTexts.h"
#include "zenthoLib/Ui/LocalDates.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"

#include <QDateTime>

#include <algorithm>

CardListModel::CardListModel(CImageServer& images, QObject* parent) : QAbstractTableModel(parent), m_images(images) {}

void CardListModel::show(CCategory* category)
{
    beginResetModel();
    m_category = category;
    m_path.clear();
    m_rows.clear();
    // The walk follows parent links to the root: listing C under B under the root gives m_path =
    // [C, B, root].
    for (const CNode* above = category; above; above = above->getParent())
        m_path.push_back(above);
    // A null category leaves m_rows empty, and rowCount then answers 0.
    if (category)
        m_rows.fill(*category);
    endResetModel();
}

bool CardListModel::listsWithin(const CNode* node) const { return std::find(m_path.begin(), m_path.end(), node) != m_path.end(); }

// The root has no parent, so its listing has no "Up" row.
int CardListModel::upRows() const { return m_category && m_category->getParent() ? 1 : 0; }

bool CardListModel::isUpRow(const QModelIndex& index) const { return index.isValid() && index.row() < upRows(); }

CNode* CardListModel::node(const QModelIndex& index) const
{
    if (!index.isValid() || isUpRow(index))
        return nullptr;
    // The "Up" offset is taken off: with an "Up" row, model row 3 is m_rows row 2.
    return m_rows.nodeAt(index.row() - upRows());
}

QModelIndex CardListModel::indexOf(const CNode* node) const
{
    const int row = m_rows.rowOf(node);
    // A negative row means the node is not listed, and the index is invalid.
    return row < 0 ? QModelIndex() : index(row + upRows(), NameColumn);
}

void CardListModel::nodeGone(const CNode* node) { m_rows.vacate(node); }

void CardListModel::nodeDeleted(const CNode* node)
{
    const int row = m_rows.rowOf(node);
    // Nodes outside this listing, such as another category's cards, are ignored.
    if (row < 0)
        return;
    nodeGone(node);
    beginRemoveRows({}, row + upRows(), row + upRows());
    m_rows.remove(*m_category, node);
    endRemoveRows();
}

void CardListModel::nodeWritten(CNode& node)
{
    const int from = m_rows.rowOf(&node);
    if (from < 0)
        return;
    // rowFor gives the node's position in the category's order after its change.
    const int to = m_rows.rowFor(*m_category, node);
    const bool moves =
        from != to && beginMoveRows({}, from + upRows(), from + upRows(), {}, upRows() + (to > from ? to + 1 : to));
    // Renumbering runs whether or not a move was announced.
    m_rows.renumber(*m_category);
    if (moves)
        endMoveRows();
    const int row = to + upRows();
    // The whole row is refreshed, since the name, the type's icon or the time may have changed.
    emit dataChanged(index(row, NameColumn), index(row, ModifiedColumn));
}

int CardListModel::rowCount(const QModelIndex& parent) const
{
    // The rows are flat: no index has children, and with no category there is not even an "Up"
    // row.
    return parent.isValid() || !m_category ? 0 : upRows() + m_rows.count();
}

int CardListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant CardListModel::data(const QModelIndex& index, int role) const
{
    if (isUpRow(index)) {
        // The "Up" row has only a name and an icon, both in the Name column.
        if (index.column() != NameColumn)
            return {};
        if (role == Qt::DisplayRole)
            return uiText("ViewTexts", ViewTexts::kUpRow);
        if (role == Qt::DecorationRole)
            return catalogueIcon(m_images, IconNames::kUpIndex);
        return {};
    }
    const CNode* item = node(index);
    if (!item)
        return {};
    if (role == Qt::DisplayRole)
        return text(*item, index.column());
    if (role == Qt::DecorationRole && index.column() == NameColumn)
        return nodeIcon(m_images, *item);
    return {};
}

QVariant CardListModel::text(const CNode& node, int column) const
{
    switch (column) {
    case NameColumn:
        return toQString(node.getName());
    case TypeColumn:
        return uiText("CardKind", cardTypeRow(node.getTypeId()).displayName);
    case ModifiedColumn:
        if (node.isCard())
            return localDateTimeText(QDateTime::fromSecsSinceEpoch(node.getModifiedTime()));
        break;
    }
    return {};
}

QVariant CardListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The array is indexed by Column, so its order must follow the enum.
    static constexpr const char* kTitles[ColumnCount] = {ViewTexts::kNameColumn, ViewTexts::kTypeColumn, ViewTexts::kModifiedColumn};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return uiText("ViewTexts", kTitles[section]);
}

Qt::ItemFlags CardListModel::flags(const QModelIndex& index) const
{
    // The "Up" row cannot be dragged.
    return QAbstractTableModel::flags(index) | (index.isValid() && !isUpRow(index) ? Qt::ItemIsDragEnabled : Qt::NoItemFlags);
}
