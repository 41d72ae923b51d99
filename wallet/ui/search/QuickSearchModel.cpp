/*
 * Keeps the find-as-you-type hits for the text typed so far. setText decides whether the new text
 * can filter the current hits or must search the whole wallet tree; search then swaps the new hits
 * in during a model reset, and data shows each hit's name, icon and category path. As a document
 * observer, the model handles most changes by searching again at once. An opened category, a lock
 * or deleted contents instead drop the hits and queue one search on the event loop. The search
 * flags come from quickSearchFlags, which the Search dialog's commands overwrite.
 */
#include "search/QuickSearchModel.h"

#include "images/ImageServer.h"
#include "images/qt/QtImageLists.h"
#include "model/Card.h"
#include "model/Category.h"
#include "model/SearchResult.h"
#include "model/WalletDoc.h"
#include "platform/UnicodeText.h"
#include "search/SearchTexts.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"

#include <QTimer>

#include <algorithm>

// A function-local static: one set of flags for the whole run, both false until
// CSearchCommands::find stores the choices of a confirmed search.
SearchFlags& quickSearchFlags()
{
    static SearchFlags flags;
    return flags;
}

QuickSearchModel::QuickSearchModel(CWalletDoc& document, CImageServer& images, QObject* parent)
    : QAbstractTableModel(parent), m_document(document), m_images(images)
{
    m_document.addObserver(this);
}

QuickSearchModel::~QuickSearchModel() { m_document.removeObserver(this); }

void QuickSearchModel::setText(const QString& text)
{
    // After forgetHits m_hitsCurrent is false, so even an unchanged text searches again.
    if (text == m_text && m_hitsCurrent)
        return;
    m_text = text;
    const SearchFlags flags = quickSearchFlags();
    // Brought into the same form as m_searched so the containment test below compares like with
    // like; for example, with "ab" searched, typing "abc" narrows, but deleting back to "a" does
    // not and searches the whole wallet.
    const CString searched = flags.caseSensitive ? fromQString(text) : CString(textToLower(fromQString(text).view()));
    // A card that holds the longer text holds the shorter one too.
    const bool narrowing = m_hitsCurrent && flags == m_flags && !m_searched.IsEmpty() && searched.str().find(m_searched.view()) != std::string::npos;
    search(narrowing);
}

void QuickSearchModel::search(bool narrowing)
{
    // Flags and the searched form are read again here because onEvent and the queued search call
    // this with the stored m_text and no new text.
    m_flags = quickSearchFlags();
    m_searched = m_flags.caseSensitive ? fromQString(m_text) : CString(textToLower(fromQString(m_text).view()));
    std::vector<CCard*> hits;
    if (m_text.isEmpty()) {
        // Nothing typed, nothing found.
    } else if (narrowing) {
        // Keeps the previous hits' order and lets each card's own matcher decide again.
        std::ranges::copy_if(m_hits, std::back_inserter(hits),
                             [&](const CCard* card) { return card->matches(m_searched, m_flags.includeHidden, m_flags.caseSensitive); });
    } else {
        SearchResult found;
        // The rows follow the order in which searchCards filled the result set.
        m_document.getRoot().searchCards(m_searched, found, m_flags.includeHidden, m_flags.caseSensitive);
        hits.reserve(static_cast<std::size_t>(found.getCount()));
        for (int i = 0; i < found.getCount(); ++i)
            hits.push_back(found.getAt(i));
    }
    // A reset, since the whole list is replaced; views drop their indices into the old rows.
    beginResetModel();
    m_hits = std::move(hits);
    m_hitsCurrent = true;
    endResetModel();
}

void QuickSearchModel::forgetHits()
{
    beginResetModel();
    m_hits.clear();
    m_hitsCurrent = false;
    endResetModel();
    // Several events in one pass queue a single search.
    if (m_researchScheduled)
        return;
    m_researchScheduled = true;
    // With the model as context, the queued call is dropped if the model is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_researchScheduled = false;
        // A setText or onEvent that ran in between has already brought the hits up to date.
        if (!m_hitsCurrent)
            search(false);
    });
}

void QuickSearchModel::onEvent(const DocumentEvent& event)
{
    // An empty text has no hits, so no change can alter them.
    if (m_text.isEmpty())
        return;
    // A category opened behind the password brings cards that may match;
    // every other change may have taken hit cards away.
    if (std::holds_alternative<DocumentEvents::CategoryOpened>(event))
        forgetHits();
    else
        search(false);
}

void QuickSearchModel::onLocking() { forgetHits(); }

void QuickSearchModel::onContentsDeleting() { forgetHits(); }

CCard* QuickSearchModel::card(const QModelIndex& index) const
{
    // Rows past the end, as from an index kept across a reset, give no card.
    if (!index.isValid() || index.row() < 0 || index.row() >= hitCount())
        return nullptr;
    return m_hits[static_cast<std::size_t>(index.row())];
}

QString QuickSearchModel::categoryPath(const CCategory& category)
{
    QStringList names;
    // Walks up to the root and prepends each name, so the root comes first: a card in "Bank" under
    // "Wallet" gives "Wallet / Bank".
    for (const CCategory* step = &category; step; step = step->getParent())
        names.prepend(toQString(step->getName()));
    return names.join(QStringLiteral(" / "));
}

int QuickSearchModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : hitCount(); }

int QuickSearchModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant QuickSearchModel::data(const QModelIndex& index, int role) const
{
    const CCard* hit = card(index);
    if (!hit)
        return {};
    if (index.column() == CardColumn) {
        if (role == Qt::DisplayRole)
            return toQString(hit->getName());
        if (role == Qt::DecorationRole) {
            // The background loader may not have reached the icon yet.
            m_images.CreateIcon(m_images.iconName(hit->getIconIndex()));
            return nodeIcon(m_images, *hit);
        }
        return {};
    }
    // A card without a parent has an empty category cell.
    if (role == Qt::DisplayRole && hit->getParent())
        return categoryPath(*hit->getParent());
    return {};
}

QVariant QuickSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Any section other than CardColumn is labelled as the category column.
    return uiText("SearchTexts", section == CardColumn ? SearchTexts::kCardColumn : SearchTexts::kCategoryColumn);
}
