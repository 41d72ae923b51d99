/*
 * Qt implementation of the search dialogs: each call runs a modal dialog over m_parent and gives
 * nullopt unless it is accepted.
 */
#include "search/SearchDialogs.h"

#include "frame/UiServices.h"
#include "search/SearchResultsDlg.h"
#include "search/TextSearch.h"

std::optional<SearchRequest> CQtSearchDialogs::askSearch()
{
    CTextSearch dialog(m_services.document, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.request();
}

std::optional<int> CQtSearchDialogs::chooseHit(const SearchResult& results)
{
    // The dialog closes itself, as with Cancel, if the wallet changes under it.
    CSearchResultsDlg dialog(m_services.document, m_services.images, results, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedIndex();
}
