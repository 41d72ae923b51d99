/*
 * Performs a three-way merge of two wallet trees against an optional base, changing ours in place
 * and taking whole nodes out of theirs. mergeTrees drives TreeMerger in a fixed order:
 * openWhatMustBeCompared opens the sealed categories whose records must be compared, plan indexes
 * all three trees by node key and decides for each key whether the node lives, under which parent
 * and with which values, plannedLevels measures the depth, and only then apply changes the trees.
 * Planning and measuring change no node, so a refusal leaves ours as it was; apply removes nodes
 * first and places moved and added ones afterwards, parents before children.
 */
#include "model/TreeMerge.h"

#include "model/Category.h"
#include "model/CategoryNesting.h"
#include "model/NodeIdentity.h"
#include "model/NodeValues.h"
#include "model/TreeContext.h"
#include "zenthoLib/Base/SizedArray.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace {

// A node of one tree under its key, with its parent's key (0 for the root).
struct Entry {
    CNode* node = nullptr;
    std::uint64_t parent = 0;
};

// The nodes of one tree by key; the cards of sealed categories are not
// among them. Keys are made unique within the tree, in the order the tree
// is walked (a stable id seen twice, as between the halves of a move).
class TreeIndex {
public:
    // Without cards the index holds only categories. The root gets kRootKey and parent 0, which
    // every upward walk stops at.
    TreeIndex(CCategory& root, bool withCards) : withCards(withCards)
    {
        add(kRootKey, root, 0);
        below(root, kRootKey);
    }

    const Entry* find(std::uint64_t key) const
    {
        const auto found = entries.find(key);
        return found == entries.end() ? nullptr : &found->second;
    }
    // Parents before children.
    const std::vector<std::uint64_t>& keys() const { return order; }

private:
    std::uint64_t add(std::uint64_t key, CNode& node, std::uint64_t parent)
    {
        // A key already taken is derived again from itself until free; the first node met keeps
        // the real key, and the same walk over another tree derives the same keys.
        while (entries.count(key))
            key = key * 0x9E3779B97F4A7C15ull + 1;
        entries.emplace(key, Entry{&node, parent});
        order.push_back(key);
        return key;
    }
    void below(CCategory& category, std::uint64_t key)
    {
        // The keys come in the same order as getCards and getSubcategories, so index i matches on
        // both sides.
        const ChildKeys children = childKeys(category, key);
        // Sealed cards are opaque records, so a sealed category is indexed without cards.
        if (withCards && !category.hasSealedCards())
            for (std::size_t i = 0; i < children.cards.size(); ++i)
                add(children.cards[i], *category.getCards()[i], key);
        for (std::size_t i = 0; i < children.subcategories.size(); ++i) {
            CCategory& sub = *category.getSubcategories()[i];
            // The key add returns, possibly derived, is the parent key of this subcategory's
            // children.
            below(sub, add(children.subcategories[i], sub, key));
        }
    }

    bool withCards;
    std::unordered_map<std::uint64_t, Entry> entries;
    std::vector<std::uint64_t> order;
};

CCategory* categoryOf(const Entry* entry)
{
    return entry && entry->node->isCategory() ? static_cast<CCategory*>(entry->node) : nullptr;
}

bool sameSealedRecords(const CCategory* a, const CCategory* b)
{
    // An unsealed or missing category never compares equal here, so such a case always falls
    // through to opening.
    if (!a || !b || !a->hasSealedCards() || !b->hasSealedCards())
        return false;
    const auto& left = a->getSealedCards();
    const auto& right = b->getSealedCards();
    // Equal only with the same count of records, in the same order, byte for byte.
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](const CSizedArray& x, const CSizedArray& y) {
        return x.getSize() == y.getSize() && std::memcmp(x.getData(), y.getData(), x.getSize()) == 0;
    });
}

// A node into a category's list, sorted.
CNode* insertChild(CCategory& parent, std::unique_ptr<CNode> node)
{
    // Kept before release, since the unique_ptr is empty afterwards.
    CNode* inserted = node.get();
    if (inserted->isCard())
        parent.insertCard(std::unique_ptr<CCard>(static_cast<CCard*>(node.release())));
    else
        parent.insertCategory(std::unique_ptr<CCategory>(static_cast<CCategory*>(node.release())));
    return inserted;
}

// A node out of its category's list, with whatever it holds.
std::unique_ptr<CNode> takeChild(CNode& node)
{
    // The node must have a parent; the root is never taken.
    CCategory& parent = *node.getParent();
    if (node.isCard())
        return parent.takeCard(static_cast<CCard*>(&node));
    return parent.takeCategory(static_cast<CCategory*>(&node));
}

std::string pathOf(const CNode& node)
{
    std::string path;
    // Stops before the root, whose name is left out: a card Visa in category Banking gives
    // "Banking/Visa".
    for (const CNode* at = &node; at->getParent(); at = at->getParent())
        path = path.empty() ? at->getName().str() : at->getName().str() + "/" + path;
    return path;
}

// The values of a node changed on both sides: each from the side that
// changed it; none when a value was changed on both sides to different values.
std::optional<NodeValues> mergeValues(const NodeValues& ours, const NodeValues& theirs, const NodeValues& base)
{
    // Differing counts cannot be merged value by value, so they count as a conflict.
    if (ours.count() != theirs.count() || ours.count() != base.count())
        return std::nullopt;
    NodeValues merged;
    for (std::size_t i = 0; i < ours.count(); ++i) {
        const std::string_view o = ours.value(i), t = theirs.value(i), b = base.value(i);
        // Base name A and password x, ours B and x, theirs A and y: each value changed on one side
        // only, merged B and y. Both changed alike (o == t) also passes.
        if (o != t && o != b && t != b)
            return std::nullopt;
        merged.add(o == b ? t : o);
    }
    return merged;
}

// Whether `sibling` is a conflict copy of a node named `name` whose values
// are `theirs`: it is marked so, and all its values but the name and time
// are theirs.
bool isConflictCopyOf(CNode& sibling, const CString& name, const NodeValues& theirs, NodeValues& scratch,
                      const TreeContext& context)
{
    // Matches any date conflictCopyName put after the name.
    const std::string prefix = name.str() + " (conflict copy ";
    if (sibling.getName().str().rfind(prefix, 0) != 0)
        return false;
    readNodeValues(sibling, scratch, context);
    if (scratch.count() != theirs.count())
        return false;
    // The name and time of a copy differ from theirs by nature, so they are not compared.
    for (std::size_t i = 0; i < theirs.count(); ++i)
        if (i != kNameValue && i != kTimeValue && scratch.value(i) != theirs.value(i))
            return false;
    return true;
}

class TreeMerger {
public:
    TreeMerger(const MergeInput& input, std::vector<MergeChange>& changes) : input(input), changes(changes) {}

    bool openWhatMustBeCompared(const SealedOpener& openSealed);
    void plan();
    // The levels of categories of the merged tree, as planned.
    std::size_t plannedLevels() const;
    void apply();

private:
    // One decision per key: alive means it is in the merged tree, keptForBelow that it lives only
    // because something below it does, changedHere that ours changed or moved it against the base
    // while theirs lacks it, parent the key of its merged parent, and parentFromTheirs that
    // theirs' move is taken.
    struct Plan {
        const Entry* ours = nullptr;
        const Entry* theirs = nullptr;
        const Entry* base = nullptr;
        bool alive = false;
        bool keptForBelow = false;
        bool changedHere = false;
        std::uint64_t parent = 0;
        bool parentFromTheirs = false;
    };

    void planNode(std::uint64_t key);
    void breakCycles();
    void keepAncestors();
    int depthOf(std::uint64_t key) const;
    CCategory* mergedCategory(std::uint64_t key) const;
    void placeTaken();
    void setValues(std::uint64_t key, const NodeValues& values);
    void addConflictCopy(std::uint64_t key);
    void report(MergeChange::Kind kind, const CNode& node) { changes.push_back({kind, node.isCard(), pathOf(node)}); }

    const MergeInput& input;
    std::vector<MergeChange>& changes;
    std::optional<TreeIndex> ours, theirs, base;
    std::vector<std::uint64_t> order;
    std::unordered_map<std::uint64_t, Plan> plans;
    std::unordered_set<const CNode*> pinned;
    // Values of theirs to give a node of ours, and theirs' values of a conflict.
    std::unordered_map<std::uint64_t, NodeValues> takenValues;
    std::unordered_map<std::uint64_t, NodeValues> conflictValues;
    std::unordered_map<std::uint64_t, CString> conflictNames;
    // Built in apply while theirs is whole, inserted only at the end.
    std::unordered_map<std::uint64_t, std::unique_ptr<CNode>> conflictCopies;
    // Categories of ours that take theirs' sealed records as they are.
    std::vector<std::pair<CCategory*, CCategory*>> sealedTaken;
    // Nodes out of their trees until they are placed.
    std::unordered_map<std::uint64_t, std::unique_ptr<CNode>> taken;
    NodeValues oursValues, theirsValues, baseValues;
};

// The cards of a category are compared only when their sealed records must
// be: every side's record the same, or one side's as the base had them,
// needs no key.
bool TreeMerger::openWhatMustBeCompared(const SealedOpener& openSealed)
{
    // Categories only: deciding whether records must be compared never needs the cards.
    const TreeIndex oursCategories(input.ours, false), theirsCategories(input.theirs, false);
    std::optional<TreeIndex> baseCategories;
    if (input.base)
        baseCategories.emplace(*input.base, false);
    // Ours' keys, then those only theirs has, so each category is looked at once.
    std::vector<std::uint64_t> keys = oursCategories.keys();
    for (std::uint64_t key : theirsCategories.keys())
        if (!oursCategories.find(key))
            keys.push_back(key);
    for (std::uint64_t key : keys) {
        CCategory* o = categoryOf(oursCategories.find(key));
        CCategory* t = categoryOf(theirsCategories.find(key));
        CCategory* b = baseCategories ? categoryOf(baseCategories->find(key)) : nullptr;
        const std::array<std::pair<CCategory*, MergeSide>, 3> sides{{{o, MergeSide::Ours}, {t, MergeSide::Theirs}, {b, MergeSide::Base}}};
        bool sealed = false, flagsDiffer = false;
        for (const auto& [category, side] : sides) {
            sealed = sealed || (category && category->hasSealedCards());
            // The encryption flag of every side is compared with ours', or theirs' where ours
            // lacks the category; any difference forces opening.
            const CCategory* first = o ? o : t;
            flagsDiffer = flagsDiffer || (category && category->isEncrypted() != first->isEncrypted());
        }
        if (!sealed)
            continue;
        const bool takeable = t && input.theirsSealedLikeOurs;
        if (!flagsDiffer) {
            // No opening when ours and theirs hold the same records, ours added it without a base,
            // theirs left it as the base had it, theirs deleted a category ours left unchanged, or
            // only theirs has it, new, in records ours can take.
            if ((o && t && sameSealedRecords(o, t)) || (o && !t && !b) || (t && b && sameSealedRecords(t, b)) ||
                (o && !t && sameSealedRecords(o, b)) || (!o && t && !b && takeable))
                continue;
            // Ours unchanged, theirs changed: theirs' records are copied over ours' as they are in
            // apply, without a key.
            if (o && t && b && sameSealedRecords(o, b) && takeable) {
                sealedTaken.emplace_back(o, t);
                continue;
            }
        }
        // Otherwise every sealed side is opened; one failure stops the merge before anything is
        // planned, giving NotOpened.
        for (const auto& [category, side] : sides)
            if (category && category->hasSealedCards() && !openSealed(*category, side))
                return false;
    }
    return true;
}

void TreeMerger::plan()
{
    for (const CNode* node : input.pinned)
        pinned.insert(node);
    ours.emplace(input.ours, true);
    theirs.emplace(input.theirs, true);
    if (input.base)
        base.emplace(*input.base, true);
    // Parents still come before children: a node only theirs has sits under a parent from ours'
    // part or earlier in theirs' walk.
    order = ours->keys();
    for (std::uint64_t key : theirs->keys())
        if (!ours->find(key))
            order.push_back(key);
    for (std::uint64_t key : order)
        planNode(key);
    breakCycles();
    keepAncestors();
}

void TreeMerger::planNode(std::uint64_t key)
{
    Plan& plan = plans[key];
    plan.ours = ours->find(key);
    plan.theirs = theirs->find(key);
    plan.base = base ? base->find(key) : nullptr;
    if (plan.ours)
        readNodeValues(*plan.ours->node, oursValues, input.context);
    if (plan.theirs)
        readNodeValues(*plan.theirs->node, theirsValues, input.context);
    if (plan.base)
        readNodeValues(*plan.base->node, baseValues, input.context);
    // Without a base nothing counts as changed or moved, which is why a two-way merge never
    // deletes.
    const bool oursChanged = plan.base && plan.ours && !(oursValues == baseValues);
    const bool theirsChanged = plan.base && plan.theirs && !(theirsValues == baseValues);
    const bool oursMoved = plan.base && plan.ours && plan.ours->parent != plan.base->parent;
    const bool theirsMoved = plan.base && plan.theirs && plan.theirs->parent != plan.base->parent;
    if (plan.ours && plan.theirs) {
        plan.alive = true;
        // A move on both sides keeps ours' place.
        plan.parentFromTheirs = theirsMoved && !oursMoved;
        plan.parent = plan.parentFromTheirs ? plan.theirs->parent : plan.ours->parent;
        // No value work when both sides agree or theirs left the base's values.
        if (oursValues == theirsValues || (plan.base && !theirsChanged))
            return;
        const bool sameKind = plan.ours->node->getTypeId() == plan.theirs->node->getTypeId();
        std::optional<NodeValues> merged;
        // Differing kinds, or no base to compare with, leave merged empty, which gives a conflict
        // copy.
        if (sameKind && plan.base)
            merged = oursChanged ? mergeValues(oursValues, theirsValues, baseValues) : theirsValues;
        if (!merged)
            conflictValues[key] = theirsValues;
        else if (!(*merged == oursValues))
            takenValues[key] = std::move(*merged);
    } else if (plan.ours) {
        plan.parent = plan.ours->parent;
        plan.changedHere = oursChanged || oursMoved;
        // Only ours has it: without a base ours added it; with one theirs deleted it, and it lives
        // only when ours changed or moved it or the caller pinned it.
        plan.alive = !plan.base || plan.changedHere || pinned.count(plan.ours->node);
    } else {
        plan.parent = plan.theirs->parent;
        // Only theirs has it: new without a base; otherwise ours deleted it, and it comes back
        // only if theirs changed or moved it.
        plan.alive = !plan.base || theirsChanged || theirsMoved;
    }
}

// A move of theirs that would put a category into itself (ours moved the
// other way) is not taken.
void TreeMerger::breakCycles()
{
    for (std::uint64_t key : order) {
        Plan& plan = plans[key];
        if (!plan.parentFromTheirs)
            continue;
        std::unordered_set<std::uint64_t> seen;
        std::uint64_t above = plan.parent;
        // Walks up the planned parents from the new one; reaching the node itself means a cycle,
        // and seen stops on any other loop. Ours moved B under A and theirs moved A under B: A's
        // new parent B leads back to A, so A keeps ours' place.
        while (above != 0 && above != key && seen.insert(above).second)
            above = plans[above].parent;
        if (above == key) {
            plan.parentFromTheirs = false;
            plan.parent = plan.ours->parent;
        }
    }
}

// Whatever stays keeps the categories above it.
void TreeMerger::keepAncestors()
{
    for (std::uint64_t key : order) {
        if (!plans[key].alive)
            continue;
        // Dead ancestors are revived and marked; the walk stops at the first living one, whose own
        // ancestors were already handled.
        for (std::uint64_t above = plans[key].parent; above != 0 && !plans[above].alive; above = plans[above].parent) {
            plans[above].alive = true;
            plans[above].keptForBelow = true;
        }
    }
}

int TreeMerger::depthOf(std::uint64_t key) const
{
    int depth = 0;
    // Counts the planned ancestors, so the root has depth 0; used only to order placement.
    for (std::uint64_t above = plans.at(key).parent; above != 0; above = plans.at(above).parent)
        ++depth;
    return depth;
}

// The root counts as level 1 and each subcategory below adds one; cards are skipped. Each
// category's level is stored once, so a walk stops at the nearest known ancestor.
std::size_t TreeMerger::plannedLevels() const
{
    // Each category's level once, from the nearest one known above it.
    std::unordered_map<std::uint64_t, std::size_t> levels;
    std::vector<std::uint64_t> path;
    std::size_t deepest = 0;
    for (std::uint64_t key : order) {
        if (!plans.at(key).alive || !mergedCategory(key))
            continue;
        path.clear();
        std::size_t level = 0;
        for (std::uint64_t at = key; at != 0; at = plans.at(at).parent) {
            if (const auto known = levels.find(at); known != levels.end()) {
                level = known->second;
                break;
            }
            path.push_back(at);
        }
        // Levels are given back down the path: above a known level 2, a path of two categories
        // gets 3 and 4.
        for (auto step = path.rbegin(); step != path.rend(); ++step)
            levels[*step] = ++level;
        deepest = std::max(deepest, level);
    }
    return deepest;
}

CCategory* TreeMerger::mergedCategory(std::uint64_t key) const
{
    const Plan& plan = plans.at(key);
    // A category only theirs has is the node taken from theirs; the object stays the same whether
    // it waits in taken or sits in a tree.
    CNode* node = plan.ours ? plan.ours->node : plan.theirs->node;
    return node->isCategory() ? static_cast<CCategory*>(node) : nullptr;
}

void TreeMerger::placeTaken()
{
    std::vector<std::pair<int, std::uint64_t>> placing;
    for (const auto& entry : taken)
        placing.emplace_back(depthOf(entry.first), entry.first);
    // Sorted by depth so that a taken category is in place before anything is inserted into it.
    std::sort(placing.begin(), placing.end());
    for (const auto& [depth, key] : placing)
        insertChild(*mergedCategory(plans[key].parent), std::move(taken[key]));
}

void TreeMerger::setValues(std::uint64_t key, const NodeValues& values)
{
    // Only ours' nodes get values; theirs' are taken with theirs as they are.
    CNode& node = *plans[key].ours->node;
    const CString name = node.getName();
    setNodeValues(node, values, input.context);
    CCategory* parent = node.getParent();
    if (!parent || node.getName() == name)
        return;
    // Lists are kept sorted, so a renamed node is taken out and inserted again at its new place.
    insertChild(*parent, takeChild(node));
}

void TreeMerger::addConflictCopy(std::uint64_t key)
{
    CNode& node = *plans[key].ours->node;
    CCategory* parent = node.getParent();
    // The root has no siblings to put a copy beside.
    if (!parent)
        return;
    const NodeValues& values = conflictValues[key];
    const CString& name = conflictNames[key];
    NodeValues scratch;
    // A copy of the same values already beside the node, such as from merging the same copies
    // earlier, is not added again.
    const auto exists = [&](const auto& siblings) {
        return std::any_of(siblings.begin(), siblings.end(), [&](const auto& sibling) {
            return isConflictCopyOf(*sibling, name, values, scratch, input.context);
        });
    };
    if (exists(parent->getCards()) || exists(parent->getSubcategories()))
        return;
    report(MergeChange::ConflictCopy, *insertChild(*parent, std::move(conflictCopies[key])));
}

void TreeMerger::apply()
{
    // Copies of theirs' nodes in conflict, while their nodes are whole: a
    // card with all its values, a category without its children.
    for (const auto& [key, values] : conflictValues) {
        CNode& source = *plans[key].theirs->node;
        std::unique_ptr<CNode> copy;
        if (source.isCard()) {
            copy.reset(static_cast<CNode*>(source.clone()));
        } else {
            copy = std::make_unique<CCategory>();
            setNodeValues(*copy, values, input.context);
        }
        conflictNames[key] = source.getName();
        copy->setName(conflictCopyName(source.getName(), input.now));
        conflictCopies[key] = std::move(copy);
    }
    // Theirs' sealed records, while theirs is whole.
    for (auto& [category, source] : sealedTaken) {
        // Done now because later steps take theirs apart.
        category->setSealedCards(source->getSealedCards(), source->getSealedPositions());
        category->setFormatVersion(source->getFormatVersion());
    }

    std::vector<std::uint64_t> deleted;
    for (std::uint64_t key : order) {
        const Plan& plan = plans[key];
        if (plan.ours && !plan.alive) {
            // Reported and deleted only at the top of a dead subtree; what lies below goes with
            // it.
            if (plans[plan.ours->parent].alive) {
                report(MergeChange::Deleted, *plan.ours->node);
                deleted.push_back(key);
            }
        } else if (plan.theirs && !plan.ours && plan.alive) {
            // Taken out of theirs with everything below it for now.
            taken[key] = takeChild(*plan.theirs->node);
        }
    }
    // A category taken from theirs keeps none of the children it still
    // holds: ours has them, or they go.
    for (auto& [key, node] : taken)
        if (node->isCategory()) {
            // Every child of theirs that lives is either ours' node under the same key or taken
            // out on its own, so what remains below goes.
            static_cast<CCategory&>(*node).deleteAllCards();
            static_cast<CCategory&>(*node).deleteAllSubcategories();
        }
    for (std::uint64_t key : order) {
        const Plan& plan = plans[key];
        // Moved nodes of ours come out before deletions, so a node moved out of a deleted category
        // survives.
        if (plan.ours && plan.alive && plan.parent != plan.ours->parent)
            taken[key] = takeChild(*plan.ours->node);
    }
    for (std::uint64_t key : deleted)
        takeChild(*plans[key].ours->node);
    placeTaken();
    for (const auto& taking : sealedTaken)
        report(MergeChange::Changed, *taking.first);
    // After placing, since a rename takes the node out and inserts it again in its parent.
    for (const auto& [key, values] : takenValues)
        setValues(key, values);
    for (std::uint64_t key : order) {
        const Plan& plan = plans[key];
        if (!plan.alive)
            continue;
        const CNode* node = plan.ours ? plan.ours->node : nullptr;
        if (!plan.ours)
            report(MergeChange::Added, *plans[key].theirs->node);
        else if (takenValues.count(key))
            report(MergeChange::Changed, *node);
        if (plan.ours && plan.parentFromTheirs)
            report(MergeChange::Moved, *node);
        // Kept: theirs deleted it, but ours changed it or needs it for a descendant.
        if (plan.ours && !plan.theirs && plan.base && (plan.changedHere || plan.keptForBelow))
            report(MergeChange::Kept, *node);
    }
    // Last, after renames and placement, so each copy goes beside its node's final place.
    for (std::uint64_t key : order)
        if (conflictValues.count(key))
            addConflictCopy(key);
}

// Indexed by MergeChange::Kind, so the order must stay that of the enum.
constexpr const char* kKindWords[] = {"added", "changed", "deleted", "moved", "kept", "conflict copy"};

} // namespace

std::string describeChange(const MergeChange& change)
{
    // {Moved, true, "Banking/Visa"} gives "moved card Banking/Visa".
    return std::string(kKindWords[change.kind]) + (change.card ? " card " : " category ") + change.path;
}

std::string summarizeChanges(const std::vector<MergeChange>& changes)
{
    // Counts by kind, cards and categories apart, in the order of the kinds.
    std::map<std::pair<int, bool>, int> counts;
    for (const MergeChange& change : changes)
        ++counts[{change.kind, change.card}];
    std::string summary;
    for (const auto& [what, count] : counts) {
        const auto [kind, card] = what;
        if (!summary.empty())
            summary += ", ";
        if (kind == MergeChange::ConflictCopy) {
            summary += std::to_string(count) + (count == 1 ? " conflict copy" : " conflict copies");
            continue;
        }
        const char* noun = card ? (count == 1 ? " card " : " cards ") : (count == 1 ? " category " : " categories ");
        summary += std::to_string(count) + noun + kKindWords[kind];
    }
    return summary.empty() ? "nothing" : summary;
}

CString conflictCopyName(const CString& name, std::time_t when)
{
    std::tm local{};
    // Local time, so the date follows the machine's time zone; "YYYY-MM-DD" and its end fit the 16
    // bytes.
    localtime_r(&when, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return name + " (conflict copy " + date + ")";
}

MergeResult mergeTrees(const MergeInput& input, const SealedOpener& openSealed, std::vector<MergeChange>& changes)
{
    TreeMerger merger(input, changes);
    // Returned before planning, with ours untouched.
    if (!merger.openWhatMustBeCompared(openSealed))
        return {MergeOutcome::NotOpened};
    merger.plan();
    const std::size_t levels = merger.plannedLevels();
    // Refused before apply, so ours keeps its shape; the levels still report how deep the merge
    // would go.
    if (levels > kMaxCategoryLevels)
        return {MergeOutcome::TooDeep, levels};
    merger.apply();
    return {MergeOutcome::Merged, levels};
}
