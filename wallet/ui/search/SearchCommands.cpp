/*
 * Runs the Find, Find Next and Find Previous commands. find asks for a search through the dialogs,
 * stores its flags for find as you type, runs the document's search and lets the user pick a hit,
 * which the frame then shows. step moves through the same set. m_shown remembers the set last
 * shown, and shownResults hands it out only while the frame still shows that same set; this also
 * decides whether Next and Previous are enabled.
 */
#include "search/SearchCommands.h"

#include "frame/CommandIds.h"
#include "frame/IWalletFrame.h"
#include "frame/UiServices.h"
#include "model/SearchResult.h"
#include "model/WalletDoc.h"
#include "search/SearchDialogs.h"
#include "zenthoLib/Ui/QtText.h"

#include <QWidget>

CSearchCommands::CSearchCommands(UiServices& services, IWalletFrame& frame, ISearchDialogs* dialogs)
    : m_services(services), m_frame(frame),
      m_ownDialogs(dialogs ? nullptr : std::make_unique<CQtSearchDialogs>(services, dynamic_cast<QWidget*>(&frame))),
      m_dialogs(dialogs ? *dialogs : *m_ownDialogs)
{
}

CSearchCommands::~CSearchCommands() = default;

// False leaves commands other than these three to other handlers; each search command restarts the
// inactivity timer.
bool CSearchCommands::runCommand(int id)
{
    switch (id) {
    case CommandId::Find:
        m_frame.restartInactivityTimer();
        find();
        return true;
    case CommandId::FindNext:
    case CommandId::FindPrev:
        m_frame.restartInactivityTimer();
        step(id == CommandId::FindNext);
        return true;
    default:
        return false;
    }
}

// nullopt means the command is not one of these; Find needs a selected category.
std::optional<bool> CSearchCommands::commandEnabled(int id)
{
    switch (id) {
    case CommandId::Find:
        return m_frame.selectedCategory() != nullptr;
    case CommandId::FindNext: {
        const SearchResult* results = shownResults();
        return results && !results->isLast();
    }
    case CommandId::FindPrev: {
        const SearchResult* results = shownResults();
        return results && !results->isFirst();
    }
    default:
        return std::nullopt;
    }
}

// Compares pointers only: once the frame shows another set or none, Next and Previous stay
// disabled until the next confirmed search.
SearchResult* CSearchCommands::shownResults() const
{
    // The frame drops its set when nodes are deleted, a tree is loaded or the wallet locked.
    return m_shown && m_frame.searchResult() == m_shown ? m_shown : nullptr;
}

void CSearchCommands::find()
{
    // Cleared first, so a cancelled dialog or a search without hits leaves stepping disabled.
    m_shown = nullptr;
    const std::optional<SearchRequest> request = m_dialogs.askSearch();
    if (!request)
        return;
    // Stored even when the search then finds nothing.
    quickSearchFlags() = {request->includeHidden, request->caseSensitive};
    CWalletDoc& document = m_services.document;
    const bool found = document.search(fromQString(request->text), request->includeHidden, request->caseSensitive, request->decryptCategories);
    if (request->decryptCategories) {
        // Each opened category was announced as if selected: the tree shows
        // the cards now open, and the views go back to the frame's selection.
        m_frame.refreshAfterDecrypting();
        m_frame.select(nullptr, m_frame.selectedCategory(), m_frame.selectedCard(), m_frame.listCategory());
    }
    SearchResult* results = document.getSearchResult();
    // No hit, or no result set: the results dialog is not shown.
    if (!found || !results)
        return;
    // Cancel in the results dialog leaves m_shown null.
    if (const std::optional<int> chosen = m_dialogs.chooseHit(*results)) {
        results->setIndex(*chosen);
        show(*results);
    }
}

void CSearchCommands::step(bool forward)
{
    SearchResult* results = shownResults();
    // Does nothing at either end of the set, as commandEnabled reports.
    if (!results || (forward ? results->isLast() : results->isFirst()))
        return;
    forward ? results->next() : results->prev();
    show(*results);
}

void CSearchCommands::show(SearchResult& results)
{
    m_shown = &results;
    m_frame.showSearchResult(&results);
}
