// The results dialog: one row per hit ("Card" with its icon, "Category"),
// the first row selected. OK, or a double click on a row, gives the index
// of the selected hit. A card deleted while it is open (by the keyring, or
// a merge of another copy), a lock or a tree loaded anew closes it as with
// Cancel, since its hits may then name cards that are gone.
#pragma once

#include "model/DocumentEvents.h"

#include <QDialog>

class CImageServer;
class CWalletDoc;
class QTreeView;
class SearchResult;
class SearchResultsModel;

class CSearchResultsDlg : public QDialog, public IDocumentObserver {
    Q_OBJECT
public:
    static constexpr int kListId = 1046;

    // The document, the result set and the catalogue outlive the dialog.
    CSearchResultsDlg(CWalletDoc& document, CImageServer& images, const SearchResult& results, QWidget* parent = nullptr);
    ~CSearchResultsDlg() override;

    int selectedIndex() const { return m_selected; }
    const QTreeView& list() const { return *m_list; }

    void onEvent(const DocumentEvent& event) override;
    void onLocking() override { closeOnGoneHits(); }
    void onContentsDeleting() override { closeOnGoneHits(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void closeOnGoneHits();

    // "Card" takes two thirds of the list's width, "Category" the rest.
    void fitColumns();

    CWalletDoc& m_document;
    SearchResultsModel* m_model;
    QTreeView* m_list;
    int m_selected = 0;
};
