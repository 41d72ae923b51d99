/*
 * Converts between node paths written as text and the nodes of the wallet tree. A path is a list
 * of steps split at "/", where "\" escapes "/", "\" or "[", and a trailing "[N]" picks the N-th of
 * several children with the same name, counting subcategories before cards. parseNodePath turns
 * text into steps and findNode walks those steps down from the root. nodePath, stepText and
 * childSteps write paths back out, using escapePathName and the same numbering that namedChildren
 * gives.
 */
#include "NodePath.h"

#include "TerminalText.h"
#include "cards/CardCatalogue.h"
#include "model/Category.h"

#include <unordered_map>

namespace {

constexpr char kEscape = '\\';

// The nodes of `category` called `name`: subcategories first, then (unless
// only categories may follow) the cards, each list in its order.
std::vector<CNode*> namedChildren(const CCategory& category, const CString& name, bool categoriesOnly)
{
    // Steps before the last pass categoriesOnly, since only a category can hold the rest of the
    // path. Subcategories are listed first, so a category's number is the same with or without the
    // cards.
    std::vector<CNode*> found;
    for (const auto& sub : category.getSubcategories()) {
        if (sub->getName() == name)
            found.push_back(sub.get());
    }
    if (!categoriesOnly) {
        for (const auto& card : category.getCards()) {
            if (card->getName() == name)
                found.push_back(card.get());
        }
    }
    return found;
}

// The step's trailing "[N]", taken off `name`; 0 when there is none. A
// bracket written with the escape (at `escapedBracket`) never selects.
int takeOccurrence(std::string& name, std::size_t escapedBracket)
{
    // "[N]" needs at least three characters, so shorter names carry no occurrence.
    if (name.size() < 3 || name.back() != ']')
        return 0;
    const std::size_t open = name.rfind('[');
    // Only the last "[" is considered. The last condition refuses empty brackets: for "a[]", open
    // + 2 is 3, which is more than 2.
    if (open == std::string::npos || open == escapedBracket || open + 2 > name.size() - 1)
        return 0;
    const std::string digits = name.substr(open + 1, name.size() - open - 2);
    // Up to six digits with no leading zero, so "[0]", "[01]" and "[1234567]" stay part of the
    // name and stoi cannot overflow.
    if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0')
        return 0;
    // "Bank[2]" leaves the name "Bank" and returns 2.
    name.erase(open);
    return std::stoi(digits);
}

std::string stepText(const CNode& node)
{
    std::string text = escapePathName(node.getName());
    const CCategory* parent = node.getParent();
    if (!parent)
        return text;
    // A number is added only when the name is shared. It is the node's 1-based place among all
    // same-named children of its parent.
    const std::vector<CNode*> same = namedChildren(*parent, node.getName(), false);
    if (same.size() > 1) {
        for (std::size_t i = 0; i < same.size(); ++i) {
            if (same[i] == &node)
                text += "[" + std::to_string(i + 1) + "]";
        }
    }
    return text;
}

std::string describe(const CNode& node)
{
    return nodePath(node) + " (" + cardTypeRow(node.getTypeId()).displayName + ")";
}

} // namespace

std::optional<std::vector<PathStep>> parseNodePath(const std::string& path, std::string& error)
{
    std::vector<PathStep> steps;
    // "" and "/" both name the root, as zero steps.
    if (path.empty() || path == "/")
        return steps;
    // The leading "/" is optional, so "a/b" parses like "/a/b".
    std::size_t i = path[0] == '/' ? 1 : 0;
    std::string name;
    std::size_t escapedBracket = std::string::npos;
    for (;; ++i) {
        // A step ends at an unescaped "/" or at the end. A trailing "/", as in "a/", yields a last
        // step with an empty name.
        if (i == path.size() || path[i] == '/') {
            const int occurrence = takeOccurrence(name, escapedBracket);
            steps.push_back({fromTerminal(name), occurrence});
            if (i == path.size())
                break;
            name.clear();
            escapedBracket = std::string::npos;
            continue;
        }
        if (path[i] == kEscape) {
            if (i + 1 == path.size() || (path[i + 1] != '/' && path[i + 1] != kEscape && path[i + 1] != '[')) {
                error = "Invalid path \"" + path + "\": \"\\\" must be followed by \"/\", \"\\\" or \"[\".";
                return std::nullopt;
            }
            ++i;
            // Only the last escaped bracket's place is kept. takeOccurrence looks only at the last
            // "[", so that is the one it must recognise.
            if (path[i] == '[')
                escapedBracket = name.size();
        }
        name += path[i];
    }
    return steps;
}

std::string escapePathName(const CString& name)
{
    std::string escaped;
    // Each "/", "\" or "[" gets the escape before it: "a/b" becomes "a\/b".
    for (const char c : name.str()) {
        if (c == '/' || c == kEscape || c == '[')
            escaped += kEscape;
        escaped += c;
    }
    return escaped;
}

std::vector<std::string> childSteps(const CCategory& category)
{
    std::vector<const CNode*> children;
    for (const auto& sub : category.getSubcategories())
        children.push_back(sub.get());
    for (const auto& card : category.getCards())
        children.push_back(card.get());
    // How often each name occurs, then which occurrence each child is.
    std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> names;
    // The first pass counts each name. The second numbers only the names counted more than once.
    for (const CNode* child : children)
        ++names[child->getName().str()].first;
    std::vector<std::string> steps;
    steps.reserve(children.size());
    for (const CNode* child : children) {
        auto& [count, seen] = names[child->getName().str()];
        std::string step = escapePathName(child->getName());
        // Example: children "x" (category), "x" (card) and "y" give "x[1]", "x[2]" and "y".
        if (count > 1)
            step += "[" + std::to_string(++seen) + "]";
        steps.push_back(std::move(step));
    }
    return steps;
}

std::string nodePath(const CNode& node)
{
    if (!node.getParent())
        return "/";
    std::string path;
    // The path is built from the node upward, prepending each step. The root adds nothing, so card
    // "c" in category "a" gives "/a/c".
    for (const CNode* step = &node; step->getParent(); step = step->getParent())
        path = "/" + stepText(*step) + path;
    return path;
}

PathLookup findNode(CCategory& root, const std::vector<PathStep>& steps)
{
    CNode* current = &root;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const PathStep& step = steps[i];
        // A card was reached while steps remain.
        if (!current->isCategory())
            return {nullptr, "\"" + nodePath(*current) + "\" is a card and holds nothing."};
        const bool last = i + 1 == steps.size();
        const auto& category = static_cast<CCategory&>(*current);
        const std::vector<CNode*> found = namedChildren(category, step.name, !last);
        // A prefix for messages: "/" for the root, and the category's path plus "/" otherwise.
        const std::string where = nodePath(category) == "/" ? "/" : nodePath(category) + "/";
        if (step.occurrence > 0) {
            // "[N]" selects even among a single match. An N beyond the count is an error.
            if (static_cast<std::size_t>(step.occurrence) > found.size())
                return {nullptr, "No node " + where + escapePathName(step.name) + "[" + std::to_string(step.occurrence) + "]."};
            current = found[static_cast<std::size_t>(step.occurrence - 1)];
            continue;
        }
        if (found.empty())
            return {nullptr, "No " + std::string(last ? "node " : "category ") + where + escapePathName(step.name) + "."};
        // Without "[N]", several matches are ambiguous. The error lists each one with its path and
        // kind, so the user can add the number.
        if (found.size() > 1) {
            std::string error = "The path " + where + escapePathName(step.name) + " is ambiguous; it names:";
            for (const CNode* candidate : found)
                error += "\n  " + describe(*candidate);
            return {nullptr, error};
        }
        current = found.front();
    }
    // With no steps, the root itself is returned with an empty error.
    return {current, {}};
}
