// How the document tells its views what changed: one event per change, sent
// to every registered observer after the change is in memory and in the file.
// An observer picks the events it follows with std::visit and Overloaded:
//
//     std::visit(Overloaded{[&](const DocumentEvents::CardAdded& added) { ... },
//                           [](const auto&) {}},
//                event);
#pragma once

#include <variant>

class CNode;
class CCategory;
class CCard;

namespace DocumentEvents {

// The card went into `category`, after `neighbour` (null: first).
struct CardAdded {
    CCategory& category;
    CCard* neighbour;
    CCard& card;
};

// The category went into `parent`, after `neighbour` (null: first), with its
// subtree when it was pasted.
struct CategoryAdded {
    CCategory& parent;
    CCategory* neighbour;
    CCategory& category;
};

// The card has left the tree; it is freed once the event has been sent, so
// it is a key to forget, not a node to read.
struct CardDeleted {
    const CCard* card;
};

// The category has left the tree with its subtree; a key to forget, as above.
struct CategoryDeleted {
    const CCategory* category;
};

// The card was written anew (changed, or re-sorted in its category).
struct CardWritten {
    CCard& card;
};

// The category was written anew (its settings, or the order of its children).
struct CategoryWritten {
    CCategory& category;
};

// A whole tree was loaded or created.
struct TreeLoaded {};

// The sealed cards of an encrypted category were opened.
struct CategoryOpened {
    CCategory& category;
};

} // namespace DocumentEvents

using DocumentEvent =
    std::variant<DocumentEvents::CardAdded, DocumentEvents::CategoryAdded, DocumentEvents::CardDeleted,
                 DocumentEvents::CategoryDeleted, DocumentEvents::CardWritten, DocumentEvents::CategoryWritten,
                 DocumentEvents::TreeLoaded, DocumentEvents::CategoryOpened>;

// One handler per event type, for std::visit.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

class IDocumentObserver {
public:
    virtual ~IDocumentObserver() = default;

    virtual void onEvent(const DocumentEvent& event) = 0;
    // The cards of encrypted categories are about to be sealed and deleted
    // (lock): drop every reference to them.
    virtual void onLocking() {}
    // The wallet's password was given: the document holds its key again.
    virtual void onUnlocked() {}
    // The whole tree is about to be deleted (another wallet, a new one, or
    // an open that failed): drop every reference to its nodes. TreeLoaded
    // follows once a new tree is in place.
    virtual void onContentsDeleting() {}
};
