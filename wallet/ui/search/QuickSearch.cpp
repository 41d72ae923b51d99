/*
 * Provides find-as-you-type: a search field, a list of hits and a controller that connects them to
 * the model and the frame. Each edit of the field sets the model's text, makes the first hit
 * current and emits hitsWanted. The field and the view turn Down, Enter and Escape into signals.
 * Going to a hit selects the card in the frame and emits wentToCard.
 */
#include "search/QuickSearch.h"

#include "frame/IWalletFrame.h"
#include "frame/UiServices.h"
#include "model/Card.h"
#include "search/QuickSearchModel.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>

namespace {

// The field's greatest width and the hit icons' size, in pixels.
constexpr int kFieldWidth = 220;
constexpr int kIconSize = 16;

} // namespace

CQuickSearchField::CQuickSearchField(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("quickSearch"));
    // The caption serves as both the placeholder and the accessible name.
    setPlaceholderText(QString::fromLatin1(CQuickSearch::kCaption));
    setAccessibleName(QString::fromLatin1(CQuickSearch::kCaption));
    setClearButtonEnabled(true);
    // The clear button Qt adds is the one action of the field.
    if (QAction* clear = findChild<QAction*>())
        clear->setText(QStringLiteral("Clear the search"));
    setMaximumWidth(kFieldWidth);
}

void CQuickSearchField::keyPressEvent(QKeyEvent* event)
{
    // These keys are taken from the line edit and become signals; every other key edits the text
    // as usual.
    switch (event->key()) {
    case Qt::Key_Down:
        emit downPressed();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit returnPressed();
        return;
    case Qt::Key_Escape:
        emit escapePressed();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

CQuickSearchView::CQuickSearchView(QWidget* parent) : QTreeView(parent)
{
    setObjectName(QStringLiteral("quickSearchHits"));
    setAccessibleName(QStringLiteral("Search results"));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setIconSize(QSize(kIconSize, kIconSize));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(true);
    // Activation, such as a double-click, has the same effect as Enter.
    connect(this, &QTreeView::activated, this, &CQuickSearchView::chosen);
}

void CQuickSearchView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The current index may be invalid; goToHit then falls back to currentHit.
        emit chosen(currentIndex());
        return;
    case Qt::Key_Escape:
        emit escapePressed();
        return;
    default:
        QTreeView::keyPressEvent(event);
    }
}

void CQuickSearchView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    // The card's name takes half of the width, its category the rest.
    header()->resizeSection(0, viewport()->width() / 2);
}

CQuickSearch::CQuickSearch(UiServices& services, IWalletFrame& frame, QWidget* parent)
    : QObject(parent), m_frame(frame), m_model(new QuickSearchModel(services.document, services.images, this)),
      m_field(new CQuickSearchField(parent)), m_view(new CQuickSearchView(parent))
{
    m_view->setModel(m_model);
    // The view starts hidden; hitsWanted tells the owner when hits should be seen.
    m_view->hide();
    connect(m_field, &QLineEdit::textChanged, this, &CQuickSearch::textChanged);
    connect(m_field, &CQuickSearchField::downPressed, this, &CQuickSearch::enterHits);
    // With no index given, goToHit goes to the current hit, or else the first one.
    connect(m_field, &CQuickSearchField::returnPressed, this, [this] { goToHit(); });
    connect(m_field, &CQuickSearchField::escapePressed, this, [this] {
        clear();
        emit left();
    });
    // A click goes to the card, as a click on a card of the card list does.
    connect(m_view, &QTreeView::clicked, this, &CQuickSearch::goToHit);
    connect(m_view, &CQuickSearchView::chosen, this, &CQuickSearch::goToHit);
    connect(m_view, &CQuickSearchView::escapePressed, this, [this] {
        clear();
        emit left();
    });
}

void CQuickSearch::focusField()
{
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
}

void CQuickSearch::clear() { m_field->clear(); }

void CQuickSearch::textChanged(const QString& text)
{
    m_model->setText(text);
    // With no hits, the current index is left as it was.
    if (m_model->hitCount() > 0)
        m_view->setCurrentIndex(m_model->index(0, QuickSearchModel::CardColumn));
    // Hits are wanted only while there is text to search for.
    emit hitsWanted(!text.isEmpty());
}

void CQuickSearch::enterHits()
{
    // Down in an empty field does nothing.
    if (m_field->text().isEmpty())
        return;
    emit hitsWanted(true);
    // If no row is current yet, the first hit is chosen before the focus moves into the list.
    if (!m_view->currentIndex().isValid())
        m_view->setCurrentIndex(m_model->index(0, QuickSearchModel::CardColumn));
    m_view->setFocus(Qt::TabFocusReason);
}

CCard* CQuickSearch::currentHit() const
{
    // An empty field means there is no hit, whatever the view still holds.
    if (m_field->text().isEmpty())
        return nullptr;
    const QModelIndex current = m_view->currentIndex();
    // With no current row, the first row is used.
    return m_model->card(current.isValid() ? current : m_model->index(0, QuickSearchModel::CardColumn));
}

void CQuickSearch::goToHit(const QModelIndex& row)
{
    CCard* card = row.isValid() ? m_model->card(row) : currentHit();
    if (!card)
        return;
    // Selects the card's own category and the card itself; the first and last arguments are left
    // null.
    m_frame.select(nullptr, card->getParent(), card, nullptr);
    emit wentToCard(card);
}
