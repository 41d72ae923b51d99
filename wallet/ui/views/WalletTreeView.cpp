/*
 * Shows the wallet as a tree through a CategoryTreeModel and turns document events into model
 * updates and selections. Selections and expansions the user makes pass an unlock check for
 * encrypted categories before they reach the frame; a refused unlock puts the old selection back
 * or collapses the item. While the view moves its own selection, scoped rollbacks set m_following,
 * so those moves are neither reported to the frame nor prompt for a password. Drags entering,
 * moving and dropping are handed to the CNodeDragTarget.
 */
#include "views/WalletTreeView.h"

#include "clipboard/NodeDragTarget.h"
#include "clipboard/NodeMimeData.h"
#include "frame/IWalletFrame.h"
#include "frame/UiServices.h"
#include "model/Category.h"
#include "model/WalletDoc.h"
#include "views/CategoryTreeModel.h"
#include "views/CategoryUnlock.h"
#include "views/NodeMenus.h"
#include "views/PlaceholderDelegate.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

CWalletTreeView::CWalletTreeView(UiServices& services, IWalletFrame& frame, QWidget* parent)
    : QTreeView(parent), m_services(services), m_frame(frame), m_model(new CategoryTreeModel(services.images, this)),
      m_dropTarget(std::make_unique<CNodeDragTarget>(services, *this))
{
    setModel(m_model);
    setItemDelegate(new CPlaceholderDelegate(*m_model, this));
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setExpandsOnDoubleClick(true);
    setDragEnabled(true);
    viewport()->setAcceptDrops(true);
    connect(this, &QTreeView::expanded, this, &CWalletTreeView::itemExpanded);
    connect(this, &QTreeView::clicked, this, &CWalletTreeView::itemClicked);
    // Registered last, once model and delegate exist; the destructor removes the observer again.
    m_services.document.addObserver(this);
}

CWalletTreeView::~CWalletTreeView() { m_services.document.removeObserver(this); }

// A null node gives an invalid index without asking the model.
QModelIndex CWalletTreeView::indexOf(CNode* node) const { return node ? m_model->reveal(node) : QModelIndex(); }

void CWalletTreeView::onEvent(const DocumentEvent& event)
{
    using namespace DocumentEvents;
    // Each event kind goes to one handler; CategoryOpened is followed as if the frame had selected
    // that category with no card.
    std::visit(Overloaded{
                   [this](const CardAdded& added) { nodeAdded(added.category, added.card); },
                   [this](const CategoryAdded& added) { nodeAdded(added.parent, added.category); },
                   [this](const CardDeleted& deleted) { nodeDeleted(deleted.card); },
                   [this](const CategoryDeleted& deleted) { nodeDeleted(deleted.category); },
                   [this](const CardWritten& written) { m_model->nodeWritten(written.card); },
                   [this](const CategoryWritten& written) { m_model->nodeWritten(written.category); },
                   [this](const TreeLoaded&) { showTree(); },
                   [this](const CategoryOpened& opened) { followSelection(&opened.category, nullptr, nullptr); },
               },
               event);
}

void CWalletTreeView::nodeAdded(CCategory& parent, CNode& node)
{
    m_model->nodeAdded(parent, node);
    // The parent is expanded so that the new child shows at once.
    expand(m_model->reveal(&parent));
}

void CWalletTreeView::nodeDeleted(const CNode* node)
{
    m_model->nodeGone(node);
    // The parent's index is taken while the node is still in the model, which is why nodeDeleted
    // comes after it. This move runs without m_following, so the parent is reported to the frame
    // as the new selection.
    selectItem(m_model->indexOf(node).parent());
    m_model->nodeDeleted(node);
}

void CWalletTreeView::showTree()
{
    m_model->setRoot(&m_services.document.getRoot());
    expand(m_model->indexOf(m_model->root()));
}

void CWalletTreeView::followSelection(CCategory* category, CCard* card, CCategory*)
{
    // The rollback restores the earlier value, so a follow nested inside another keeps the outer
    // true.
    const QScopedValueRollback<bool> following(m_following, true);
    // A card wins over the category; the third argument is not used by the tree.
    if (card) {
        selectItem(m_model->reveal(card));
        return;
    }
    if (!category)
        return;
    const QModelIndex item = m_model->reveal(category);
    // The model hears of the opened category before the item is expanded.
    m_model->categoryOpened(*category);
    expand(item);
    selectItem(item);
}

void CWalletTreeView::selectItem(const QModelIndex& item)
{
    if (!item.isValid())
        return;
    // Every ancestor is expanded first, so the item is visible when scrolled to.
    for (QModelIndex above = item.parent(); above.isValid(); above = above.parent())
        expand(above);
    setCurrentIndex(item);
    scrollTo(item);
}

void CWalletTreeView::selectQuietly(const QModelIndex& item)
{
    const QScopedValueRollback<bool> following(m_following, true);
    // An invalid item clears the selection, as when nothing was selected before a refused unlock.
    if (item.isValid())
        setCurrentIndex(item);
    else
        selectionModel()->clear();
}

void CWalletTreeView::onLocking()
{
    // The root is selected before the encrypted categories close, so the current item cannot sit
    // inside one; this selection is reported to the frame.
    selectItem(m_model->indexOf(m_model->root()));
    for (const QModelIndex& closed : m_model->closeEncryptedCategories())
        collapse(closed);
}

bool CWalletTreeView::refreshAfterDecrypting()
{
    m_model->refreshOpenedCategories();
    // The result is true on every call.
    return true;
}

bool CWalletTreeView::needsUnlocking(const CCategory& category) const
{
    if (!category.isEncrypted())
        return false;
    // An encrypted category needs unlocking while it still holds sealed cards or while the
    // document is locked.
    return category.hasSealedCards() || !m_services.document.isUnlocked();
}

bool CWalletTreeView::unlock(CCategory& category)
{
    // Without the document key the category stays closed; with it, a category with no sealed cards
    // needs nothing more.
    if (m_services.document.obtainDocumentKey() != CWalletDoc::kKeyHeld)
        return false;
    if (!category.hasSealedCards())
        return true;
    return openSealedCategory(m_services, category);
}

void CWalletTreeView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    // With single selection only the first selected index counts; an empty selection is not
    // reported.
    if (m_following || selected.indexes().isEmpty())
        return;
    const QModelIndex item = selected.indexes().front();
    CNode* node = m_model->node(item);
    if (node && node->isCategory() && needsUnlocking(static_cast<CCategory&>(*node))) {
        if (!unlock(static_cast<CCategory&>(*node))) {
            // The previous item is restored quietly so the rollback is not reported and does not
            // ask for the password again.
            selectQuietly(deselected.indexes().isEmpty() ? QModelIndex() : deselected.indexes().front());
            return;
        }
    }
    reportSelection(item);
}

void CWalletTreeView::reportSelection(const QModelIndex& item)
{
    CNode* node = m_model->node(item);
    if (!node)
        return;
    if (node->isCategory())
        m_frame.select(this, static_cast<CCategory*>(node), nullptr, nullptr);
    else
        m_frame.select(this, node->getParent(), static_cast<CCard*>(node), nullptr);
}

void CWalletTreeView::itemExpanded(const QModelIndex& item)
{
    // The children are there at once, not only at the next layout.
    if (m_model->canFetchMore(item))
        m_model->fetchMore(item);
    CNode* node = m_model->node(item);
    // Expansions made while following skip the unlock, since followSelection has already expanded
    // the category.
    if (m_following || !node || !node->isCategory() || !needsUnlocking(static_cast<CCategory&>(*node)))
        return;
    CCategory& category = static_cast<CCategory&>(*node);
    const bool sealed = category.hasSealedCards();
    if (!unlock(category))
        collapse(item);
    else if (sealed)
        reportSelection(currentIndex()); // the document's event selected the opened category
}

void CWalletTreeView::itemClicked(const QModelIndex& item)
{
    CNode* node = m_model->node(item);
    if (node && node->isCard())
        m_frame.showCard(static_cast<CCard&>(*node));
}

void CWalletTreeView::keyPressEvent(QKeyEvent* event)
{
    // Every other key keeps the tree's default handling.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QTreeView::keyPressEvent(event);
        return;
    }
    const QModelIndex item = currentIndex();
    CNode* node = m_model->node(item);
    if (!node)
        return;
    // A card shows as it is selected: Return on it goes on to the window, which edits it.
    if (node->isCard())
        event->ignore();
    else
        setExpanded(item, !isExpanded(item));
}

void CWalletTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex item = indexAt(event->pos());
    CNode* node = m_model->node(item);
    if (!node)
        return;
    m_frame.setContextNode(node);
    // The frame still gets the context node, but without the document key an encrypted category
    // gets neither selection nor menu.
    if (node->isCategory() && static_cast<CCategory&>(*node).isEncrypted() &&
        m_services.document.obtainDocumentKey() != CWalletDoc::kKeyHeld)
        return;
    setCurrentIndex(item);
    m_frame.runContextMenu(nodeMenuItems(*node), event->globalPos());
}

void CWalletTreeView::startDrag(Qt::DropActions)
{
    CNode* node = m_model->node(currentIndex());
    // An encrypted category is not dragged out of the tree.
    if (node && !(node->isCategory() && static_cast<CCategory*>(node)->isEncrypted()))
        dragNode(*this, *node);
}

// Entering and moving both go to dragMoved, which judges the current position.
void CWalletTreeView::dragEnterEvent(QDragEnterEvent* event) { m_dropTarget->dragMoved(*event); }

void CWalletTreeView::dragMoveEvent(QDragMoveEvent* event) { m_dropTarget->dragMoved(*event); }

void CWalletTreeView::dropEvent(QDropEvent* event) { m_dropTarget->dropped(*event); }
