// The three-way merge of two copies of a wallet's tree: "ours" (the tree the
// document holds, changed in place, so that every node it keeps stays the
// same object), "theirs" (another copy, whose nodes are taken over) and the
// base both grew from (none: a two-way merge that never deletes). Nodes are
// matched by NodeIdentity.h; a node's own values and its place are compared
// with the base's:
// - a node added on one side is kept; deleted on one side and unchanged on
//   the other, it goes; a node changed on one side takes that change;
// - changed on both sides, values changed on one side only are taken from
//   it; a value changed on both sides to different values keeps ours, and
//   theirs goes beside it, named as a conflict copy with the date;
// - a deletion against a change keeps the changed node (and every category
//   above it); a move on one side is taken, on both sides ours is kept, and
//   a move that would put a category into itself is not taken;
// - a merge that would nest categories deeper than a wallet holds is
//   refused whole.
// The cards of an encrypted category are compared only when their sealed
// records differ in a way that needs it; they are opened first.
#pragma once

#include "platform/CString.h"

#include <cstddef>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

class CCategory;
class TreeContext;
class CNode;

enum class MergeSide { Ours, Theirs, Base };

// One change the merge made to ours.
struct MergeChange {
    enum Kind {
        Added,        // a node of theirs, added
        Changed,      // values of theirs taken
        Deleted,      // theirs deleted it
        Moved,        // theirs moved it
        Kept,         // theirs deleted it, but it was changed here (or below)
        ConflictCopy, // theirs changed the same values otherwise: their node beside ours
    };
    Kind kind;
    bool card;
    // The node's names from the root, "/" between them (not the root's).
    std::string path;
};

// Whether the change changed ours (a node kept against a deletion did not).
inline bool changesTree(const MergeChange& change) { return change.kind != MergeChange::Kept; }

// "added card Banking/Visa", as the tool lists it.
std::string describeChange(const MergeChange& change);
// "1 category added, 2 cards changed, 1 conflict copy", or "nothing".
std::string summarizeChanges(const std::vector<MergeChange>& changes);

// The name of the conflict copy of a node named `name`: "NAME (conflict copy YYYY-MM-DD)".
CString conflictCopyName(const CString& name, std::time_t when);

struct MergeInput {
    CCategory& ours;
    CCategory& theirs;
    CCategory* base = nullptr;
    // The context of ours, whose icon numbering all three trees were read with.
    const TreeContext& context;
    // Whether theirs' sealed records are sealed as ours are (the same key,
    // the record version of ours' storage), so that they may be taken as they are.
    bool theirsSealedLikeOurs = false;
    // Nodes of ours that the caller goes on to use: never deleted.
    std::vector<const CNode*> pinned;
    // The date of the conflict copies.
    std::time_t now = 0;
};

// Opens the sealed cards of a category of one of the trees; false when it cannot.
using SealedOpener = std::function<bool(CCategory& category, MergeSide side)>;

enum class MergeOutcome {
    Merged,
    // A category that must be compared could not be opened.
    NotOpened,
    // Together the two would nest categories deeper than a wallet holds
    // (kMaxCategoryLevels): moves on both sides may each be sound alone.
    TooDeep,
};

struct MergeResult {
    MergeOutcome outcome;
    // How many levels of categories the merged tree has (or would have).
    std::size_t levels = 0;
};

// Merges theirs into ours, as the header says; theirs is left in pieces.
// Anything but Merged leaves ours unchanged.
MergeResult mergeTrees(const MergeInput& input, const SealedOpener& openSealed, std::vector<MergeChange>& changes);
