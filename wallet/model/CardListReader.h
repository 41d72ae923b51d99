// Reading a large tree is mostly reading card records, and a card record
// holds no offsets of its own. While the tree's context names a
// CCardListReader, the tree walk only notes each plain category's card list; readAll then has the
// noted lists read (CCategory::loadCards) on two threads, each with its own
// view of the file, each card going into its category in list order.
// Afterwards the offsets each list reached are taken as reached, in list
// order, as a category reading its list at once does, so the tree and its
// failures are the same either way.
//
// Card loading is safe on a second thread: it touches nothing the tree
// shares, each thread reads with its own copy of the tree's context, and the
// icon numbering it asks is safe to ask from several threads.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

class CCategory;
class CFileInputStream;
class TreeContext;
namespace ZenthoIO {
class CInputStream;
}

class CCardListReader {
public:
    // Below this many cards every list is read on the calling thread.
    static constexpr std::size_t kCardsForSecondThread = 4096;

    // Notes the list and the context its tree is read with; true (a failing
    // list fails the read later).
    bool defer(CCategory& category, std::vector<std::uint32_t> offsets, unsigned int version, TreeContext& context);

    // Reads every noted list through `in` and a view of it (one thread when
    // there are fewer cards than `cardsForSecondThread`); false when a list
    // fails to read or reaches a record reached before, as the category's
    // load would have failed (a record of a version no reader knows is
    // noted in the context).
    bool readAll(CFileInputStream& in, std::size_t cardsForSecondThread = kCardsForSecondThread);

private:
    struct CardList {
        CCategory* category;
        std::vector<std::uint32_t> offsets;
        unsigned int version;
        std::size_t reached = 0;
    };

    // Takes the next list not taken yet and reads it, until none is left or
    // one has failed; both threads run this, so neither waits for the other.
    void readLists(ZenthoIO::CInputStream& in);
    // The context the lists were noted with.
    TreeContext* context = nullptr;
    bool eachOffsetReachedOnce() const;

    std::vector<CardList> lists;
    std::size_t cardCount = 0;
    std::atomic<std::size_t> nextList = 0;
    std::atomic<bool> failed = false;
    std::atomic<bool> unsupportedVersion = false;
};
