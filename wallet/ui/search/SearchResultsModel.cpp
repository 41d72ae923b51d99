/*
 * Presents a SearchResult, held by reference, as a two-column table: rows follow getCount and each
 * cell reads its card through getAt. After drop the model has no rows and gives no data for good.
 * Unlike the quick search list, the category cell holds only the parent category's own name.
 */
#include "search/SearchResultsModel.h"

#include "images/qt/QtImageLists.h"
#include "model/Card.h"
#include "model/Category.h"
#include "model/SearchResult.h"
#include "search/SearchTexts.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"

SearchResultsModel::SearchResultsModel(CImageServer& images, const SearchResult& results, QObject* parent)
    : QAbstractTableModel(parent), m_images(images), m_results(results)
{
}

void SearchResultsModel::drop()
{
    beginResetModel();
    m_dropped = true;
    endResetModel();
}

int SearchResultsModel::rowCount(const QModelIndex& parent) const
{
    // A dropped model has no rows, so views stop asking for cards.
    return parent.isValid() || m_dropped ? 0 : m_results.getCount();
}

int SearchResultsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant SearchResultsModel::data(const QModelIndex& index, int role) const
{
    // Dropped, or an invalid index: no card, and so no data in any role.
    const CCard* card = index.isValid() && !m_dropped ? m_results.getAt(index.row()) : nullptr;
    if (!card)
        return {};
    if (index.column() == CardColumn) {
        if (role == Qt::DisplayRole)
            return toQString(card->getName());
        if (role == Qt::DecorationRole)
            return nodeIcon(m_images, *card);
        return {};
    }
    // A card without a parent leaves the category cell empty.
    if (role == Qt::DisplayRole && card->getParent())
        return toQString(card->getParent()->getName());
    return {};
}

QVariant SearchResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Any section other than CardColumn gets the category label.
    return uiText("SearchTexts", section == CardColumn ? SearchTexts::kCardColumn : SearchTexts::kCategoryColumn);
}
