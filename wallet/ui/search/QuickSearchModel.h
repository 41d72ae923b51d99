// Find as you type: the cards of the whole wallet that hold a text, as the
// rows of a list ("Card" with its icon, "Category" with the path of the
// category that holds it). Each card answers with its own matcher, under
// the choices of the last search of the Search dialog (hidden fields, case);
// the cards of a category still sealed are not in the tree, so not found.
// A text that holds the previous one narrows the previous hits; any change
// of the wallet searches it anew.
#pragma once

#include "model/DocumentEvents.h"
#include "platform/CString.h"
#include "search/SearchRequest.h"

#include <QAbstractTableModel>

#include <vector>

class CCard;
class CCategory;
class CImageServer;
class CWalletDoc;

class QuickSearchModel : public QAbstractTableModel, public IDocumentObserver {
public:
    enum Column { CardColumn, CategoryColumn, ColumnCount };

    // The document and the catalogue outlive the model.
    QuickSearchModel(CWalletDoc& document, CImageServer& images, QObject* parent = nullptr);
    ~QuickSearchModel() override;

    // Looks for `text`; an empty text has no hits.
    void setText(const QString& text);
    const QString& text() const { return m_text; }
    CCard* card(const QModelIndex& index) const;
    int hitCount() const { return static_cast<int>(m_hits.size()); }

    // The names of the categories from the wallet's root down to `category`, joined by " / ".
    static QString categoryPath(const CCategory& category);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void onEvent(const DocumentEvent& event) override;
    void onLocking() override;
    void onContentsDeleting() override;

private:
    // Searches the whole wallet, or only the previous hits when `narrowing`.
    void search(bool narrowing);
    // Drops the hits at once; the search runs again when control is back in the event loop.
    void forgetHits();

    CWalletDoc& m_document;
    CImageServer& m_images;
    QString m_text;
    std::vector<CCard*> m_hits;
    // What the hits were found with; a text that holds it may narrow them.
    CString m_searched;
    SearchFlags m_flags;
    bool m_hitsCurrent = false;
    bool m_researchScheduled = false;
};
