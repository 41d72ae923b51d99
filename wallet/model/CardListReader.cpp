/*
 * Collects card lists through defer during the tree walk; readAll runs readLists on the calling
 * thread and, past the card threshold, on a jthread, both drawing from the atomic list cursor,
 * then after the join copies the version flag back and checks the reached offsets.
 */
#include "model/CardListReader.h"

#include "model/Category.h"
#include "model/FileInputStream.h"
#include "model/TreeContext.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

bool CCardListReader::defer(CCategory& category, std::vector<std::uint32_t> offsets, unsigned int version,
                            TreeContext& tree)
{
    context = &tree;
    cardCount += offsets.size();
    lists.push_back({&category, std::move(offsets), version});
    return true;
}

void CCardListReader::readLists(ZenthoIO::CInputStream& in)
{
    if (lists.empty())
        return;
    // A private copy with no card list reader, so nothing is deferred again and the shared context
    // is not written by two threads.
    TreeContext own = *context;
    own.cardLists = nullptr;
    try {
        // The atomic fetch-add gives each index to one thread: with 3 lists, 0, 1 and 2 are taken
        // once each, and taking 3 ends the loop.
        for (std::size_t i = nextList++; i < lists.size() && !failed; i = nextList++) {
            CardList& list = lists[i];
            if (!list.category->loadCards(in, list.offsets, list.version, own, list.reached))
                failed = true;
        }
    } catch (const std::bad_alloc&) {
        // Caught here so it cannot leave the thread function, where an escaping exception would
        // call std::terminate.
        failed = true;
    }
    if (own.unsupportedVersion)
        unsupportedVersion = true;
}

bool CCardListReader::eachOffsetReachedOnce() const
{
    return std::all_of(lists.begin(), lists.end(),
                       [](const CardList& list) { return CCategory::reachRecordsFirstTime(list.offsets, list.reached); });
}

bool CCardListReader::readAll(CFileInputStream& in, std::size_t cardsForSecondThread)
{
    nextList = 0;
    failed = false;
    CFileInputStream view(in.files());
    std::jthread second;
    if (cardCount >= cardsForSecondThread && view.openView(in)) {
        try {
            second = std::jthread([this, &view] { readLists(view); });
        } catch (const std::system_error&) {
            // The calling thread reads every list.
        }
    }
    readLists(in);
    if (second.joinable())
        second.join();
    if (unsupportedVersion)
        context->unsupportedVersion = true;
    return !failed && eachOffsetReachedOnce();
}
