/*
 * Shows one category's contents as a single-selection list, kept in step with the document and the
 * frame. The frame's selection comes in through refill and followSelection, which set m_following
 * so their own selection is not reported back; the user's selection goes out through
 * selectionChanged and reportRow. Document events refill the list or pass single changes to the
 * model; activating a category row asks the frame to select it, opening sealed cards first.
 */
#include "views/WalletListView.h"

#include "clipboard/NodeDragTarget.h"
#include "clipboard/NodeMimeData.h"
#include "frame/IWalletFrame.h"
#include "frame/UiServices.h"
#include "model/Category.h"
#include "model/WalletDoc.h"
#include "views/CardListModel.h"
#include "views/CategoryUnlock.h"
#include "views/NodeMenus.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>

CWalletListView::CWalletListView(UiServices& services, IWalletFrame& frame, QWidget* parent)
    : QTreeView(parent), m_services(services), m_frame(frame), m_model(new CardListModel(services.images, this)),
      m_dropTarget(std::make_unique<CNodeDragTarget>(services, *this))
{
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragEnabled(true);
    viewport()->setAcceptDrops(true);
    header()->setStretchLastSection(false);
    // Type and modified columns keep fixed widths; the name column takes the rest in
    // fitNameColumn.
    header()->resizeSection(CardListModel::TypeColumn, kTypeWidth);
    header()->resizeSection(CardListModel::ModifiedColumn, kModifiedWidth);
    connect(this, &QTreeView::clicked, this, &CWalletListView::rowClicked);
    connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex& row) { activateRow(row); });
    m_services.document.addObserver(this);
}

CWalletListView::~CWalletListView() { m_services.document.removeObserver(this); }

CCategory* CWalletListView::shownCategory() const { return m_model->category(); }

void CWalletListView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    fitNameColumn();
}

void CWalletListView::fitNameColumn()
{
    // Clamped at 0 when the viewport is narrower than the reserve.
    header()->resizeSection(CardListModel::NameColumn, std::max(0, viewport()->width() - kNameWidthReserve));
}

void CWalletListView::onEvent(const DocumentEvent& event)
{
    using namespace DocumentEvents;
    std::visit(Overloaded{
                   [this](const CardAdded&) { refillAfterAdd(); },
                   [this](const CategoryAdded&) { refillAfterAdd(); },
                   [this](const CardDeleted& deleted) { nodeDeleted(deleted.card); },
                   [this](const CategoryDeleted& deleted) { nodeDeleted(deleted.category); },
                   [this](const CardWritten& written) { m_model->nodeWritten(written.card); },
                   [this](const CategoryWritten& written) { m_model->nodeWritten(written.category); },
                   // Whatever the frame held belonged to the tree that went.
                   [this](const TreeLoaded&) { refill(&m_services.document.getRoot(), nullptr, nullptr); },
                   [this](const CategoryOpened& opened) { followSelection(&opened.category, nullptr, nullptr); },
               },
               event);
}

void CWalletListView::refillAfterAdd()
{
    CCategory* selected = m_frame.selectedCategory();
    // Refilled with the frame's current selection, falling back to the root, so the new row
    // appears and the selection stays.
    refill(selected ? selected : &m_services.document.getRoot(), m_frame.selectedCard(), m_frame.listCategory());
}

void CWalletListView::nodeDeleted(const CNode* node)
{
    // When the model says its list lies within the deleted node, the list goes to the root with
    // nothing selected.
    if (m_model->listsWithin(node)) {
        refill(&m_services.document.getRoot(), nullptr, nullptr);
        return;
    }
    // The row goes and leaves nothing selected: without a current row the
    // view does not select the next one by itself.
    m_model->nodeGone(node);
    if (currentIndex().row() == m_model->indexOf(node).row())
        selectionModel()->clearCurrentIndex();
    m_model->nodeDeleted(node);
}

void CWalletListView::onLocking()
{
    CCategory* shown = m_model->category();
    // Only an encrypted shown category makes the list go back to the root.
    if (shown && shown->isEncrypted())
        refill(&m_services.document.getRoot(), nullptr, nullptr);
}

void CWalletListView::refill(CCategory* category, CCard* card, CCategory* subcategory)
{
    // The selection made while refilling is the frame's own and must not be reported back; the
    // rollback restores the flag on return.
    const QScopedValueRollback<bool> following(m_following, true);
    m_model->show(category);
    fitNameColumn();
    selectRows(card, subcategory);
    // Until the first refill, no selection change is reported.
    m_filled = true;
}

void CWalletListView::followSelection(CCategory* category, CCard* card, CCategory* subcategory)
{
    // Another category needs a refill; the same one only moves the selection, a card taking
    // precedence over a sub-category.
    if (category != m_model->category()) {
        refill(category, card, subcategory);
        return;
    }
    const QScopedValueRollback<bool> following(m_following, true);
    const QModelIndex row = m_model->indexOf(card ? static_cast<CNode*>(card) : subcategory);
    if (row.isValid()) {
        selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(row);
    } else {
        selectionModel()->clearSelection();
    }
}

void CWalletListView::selectRows(CCard* card, CCategory* subcategory)
{
    const QModelIndex cardRow = m_model->indexOf(card);
    const QModelIndex subcategoryRow = m_model->indexOf(subcategory);
    // The card row is selected without becoming current; a sub-category row becomes current with
    // ClearAndSelect, which clears the card's selection when both are given.
    if (cardRow.isValid()) {
        selectionModel()->select(cardRow, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(cardRow);
    }
    if (subcategoryRow.isValid()) {
        selectionModel()->setCurrentIndex(subcategoryRow, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(subcategoryRow);
    }
    // Row 0 becomes current without being selected, so keyboard moves start at the top.
    if (!cardRow.isValid() && !subcategoryRow.isValid()) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(m_model->index(0, CardListModel::NameColumn), QItemSelectionModel::NoUpdate);
    }
}

void CWalletListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    // Changes made while following, before the first fill, or with no category shown are not
    // reported.
    if (m_following || !m_filled || !m_model->category())
        return;
    if (!selected.indexes().isEmpty())
        reportRow(selected.indexes().front());
    else if (!deselected.indexes().isEmpty())
        m_frame.select(this, m_model->category(), nullptr, nullptr);
}

void CWalletListView::reportRow(const QModelIndex& row)
{
    CCategory* shown = m_model->category();
    CNode* node = m_model->node(row);
    if (!node)
        m_frame.select(this, shown, nullptr, nullptr);
    else if (node->isCard())
        m_frame.select(this, shown, static_cast<CCard*>(node), nullptr);
    else
        m_frame.select(this, shown, nullptr, static_cast<CCategory*>(node));
}

void CWalletListView::rowClicked(const QModelIndex& row)
{
    CNode* node = m_model->node(row);
    // A card shows on a single click; categories open only on activation.
    if (node && node->isCard())
        m_frame.showCard(static_cast<CCard&>(*node));
}

void CWalletListView::activateRow(const QModelIndex& row)
{
    CCategory* shown = m_model->category();
    // Opens the shown category's parent and asks for the category left behind to be selected in
    // it.
    if (m_model->isUpRow(row)) {
        openCategory(*shown->getParent(), true);
        return;
    }
    CNode* node = m_model->node(row);
    if (!node)
        return;
    if (node->isCategory())
        openCategory(static_cast<CCategory&>(*node), false);
}

void CWalletListView::openCategory(CCategory& category, bool selectLeftBehind)
{
    CCategory* leftBehind = m_model->category();
    // A sealed category is opened first; if the key is not held or decryption fails, nothing is
    // selected.
    if (category.isEncrypted() && category.hasSealedCards() && !openSealedCategory(m_services, category))
        return;
    // No source view is given, unlike the reports from selectionChanged, which pass this view.
    m_frame.select(nullptr, &category, nullptr, selectLeftBehind ? leftBehind : nullptr);
}

void CWalletListView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A card shows as it is selected: Return on it goes on to the window, which edits it.
        const QModelIndexList rows = selectionModel()->selectedRows();
        CNode* node = rows.isEmpty() ? nullptr : m_model->node(rows.front());
        if (node && node->isCard())
            event->ignore();
        else if (!rows.isEmpty())
            activateRow(rows.front());
        // Return is consumed even with nothing selected, so QTreeView's own handling never runs.
        return;
    }
    QTreeView::keyPressEvent(event);
}

void CWalletListView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex row = indexAt(event->pos());
    CNode* node = m_model->node(row);
    if (!node)
        return;
    // The frame gets the node first, so the menu's commands act on it.
    m_frame.setContextNode(node);
    m_frame.runContextMenu(nodeMenuItems(*node), event->globalPos());
}

void CWalletListView::startDrag(Qt::DropActions)
{
    // Drags the current row's node; the requested drop actions are not used.
    if (CNode* node = m_model->node(currentIndex()))
        dragNode(*this, *node);
}

void CWalletListView::dragEnterEvent(QDragEnterEvent* event) { m_dropTarget->dragMoved(*event); }

void CWalletListView::dragMoveEvent(QDragMoveEvent* event) { m_dropTarget->dragMoved(*event); }

void CWalletListView::dropEvent(QDropEvent* event) { m_dropTarget->dropped(*event); }
