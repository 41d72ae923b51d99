// Commands that change the tree, each through the document's operations:
// import, add-category, add-card, edit-card, edit-category, delete, copy, move.
#include "Commands.h"

#include "NodePath.h"
#include "TerminalText.h"
#include "WalletJson.h"
#include "WalletSession.h"
#include "cards/CardCatalogue.h"
#include "cards/FieldCard.h"
#include "images/IconIndex.h"
#include "interchange/ImportIntoWallet.h"
#include "model/Category.h"

#include <iostream>
#include <memory>

namespace {

// Starts the session before opening the wallet named by the first argument. The && stops at the
// first failure, so a wallet is never opened in a session that did not start. Every command in
// this file calls it before touching the document.
bool openAndStart(WalletSession& session, const CommandLine& line)
{
    return session.start() && session.open(line.arguments[0]);
}

// Prints on standard error and returns false. A bool function can write `return fail(...)`, and a
// command can write `return fail(...), 1` to return an exit status through the comma operator.
bool fail(const std::string& message)
{
    std::cerr << message << std::endl;
    return false;
}

// The parent category of a new node's path and the new node's name.
CCategory* newNodePlace(WalletSession& session, const std::string& path, CString& name)
{
    std::string error;
    const auto steps = parseNodePath(path, error);
    // A new node's path needs at least one step, and its last step must carry no "[N]", since an
    // occurrence only selects among nodes that already exist. "" and "/" parse to no steps and are
    // refused here. When parsing itself failed, the parser's error is printed instead.
    if (!steps || steps->empty() || steps->back().occurrence != 0) {
        fail(steps ? "\"" + path + "\" names no new node." : error);
        return nullptr;
    }
    name = steps->back().name;
    // The parent is looked up through every step but the last. When no node is found, this
    // function prints nothing of its own and returns null.
    CNode* parent = session.find(std::vector<PathStep>(steps->begin(), steps->end() - 1));
    // A card as parent gets its own message. It still yields null below, like a missing parent.
    if (parent && parent->isCard())
        fail("\"" + nodePath(*parent) + "\" is a card, not a category.");
    return parent && parent->isCategory() ? static_cast<CCategory*>(parent) : nullptr;
}

// Sets the NAME=VALUE arguments on the card, as the editor takes values: a
// value given here keeps to its field's length rule, the others stay as they
// are. A list position follows its text when the text is given and the
// position is not.
bool applyAssignments(CFieldCard& card, std::span<const std::string> assignments, const IIconIndex& icons)
{
    const Enumeration& enumeration = card.getKind().enumeration;
    bool textGiven = false, indexGiven = false;
    for (const std::string& assignment : assignments) {
        // Only the first "=" splits the argument, so a value may itself hold "=": "note=a=b" gives
        // the name "note" and the value "a=b".
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos)
            return fail("\"" + assignment + "\" is not NAME=VALUE.");
        const std::string name = assignment.substr(0, equals);
        Json value;
        std::string error;
        // The text is parsed for its field before it is set. A failure stops at this assignment,
        // with the earlier ones already on the card. edit-card works on a clone, so in that case
        // nothing reaches the stored card.
        if (!parseCardValue(card, name, assignment.substr(equals + 1), value, error) ||
            !setCardValue(card, name, value, icons, error))
            return fail(error);
        const int field = card.getKind().findField(name);
        card.applyLengthRule(field);
        // kNoField is excluded so that an unmatched lookup can never count as the text or the
        // position field.
        textGiven = textGiven || (field != kNoField && field == enumeration.textField);
        indexGiven = indexGiven || (field != kNoField && field == enumeration.indexField);
    }
    // Example: when only the list text is given, the edit rules derive the position from it. When
    // both are given, the given position stands and the rules do not run.
    if (textGiven && !indexGiven)
        card.applyEditRules();
    return true;
}

// The settings of add-category and edit-category that were given.
bool applyCategoryOptions(CCategory& category, const CommandLine& line, const IIconIndex& icons)
{
    if (line.has(CliOption::DefaultKind)) {
        // A negative id means an unknown kind name. This is checked first, so an unknown kind
        // fails before any other setting is changed.
        const int typeId = typeIdFromKindName(line.defaultKind);
        if (typeId < 0)
            return fail("Unknown card kind \"" + line.defaultKind + "\".");
        category.setDefaultCardType(typeId);
    }
    if (line.has(CliOption::Icon))
        category.setIconIndex(icons.imageIndex(fromTerminal(line.icon), false));
    if (line.has(CliOption::Notes))
        category.getNotes() = fromTerminal(line.notes);
    if (line.has(CliOption::Encrypt))
        category.setEncrypted(line.encrypt);
    return true;
}

// Walks from `node` up through its parents to the root. It is also true when `node` is `ancestor`
// itself, which is how copyNode refuses a category going into itself.
bool isWithin(const CNode& node, const CCategory& ancestor)
{
    for (const CNode* step = &node; step; step = step->getParent()) {
        if (step == &ancestor)
            return true;
    }
    return false;
}

} // namespace

int runImport(WalletSession& session, const CommandLine& line)
{
    // The text is read whole before the wallet is opened; its nodes take the
    // icon numbering of the wallet they go into.
    Json json;
    std::string error;
    if (!parseImportFile(line.arguments[1], json, error))
        return fail(error), 1;
    if (!openAndStart(session, line))
        return 1;
    CWalletDoc& doc = session.document();
    std::vector<std::unique_ptr<CNode>> nodes;
    if (!importedNodes(json, doc.icons(), nodes, error))
        return fail(error), 1;
    // Without --into the nodes go into the root, "/".
    CCategory* target = session.findCategory(line.has(CliOption::Into) ? line.into : "/");
    if (!target)
        return 1;
    // Measured before a first password may be set for encrypted nodes.
    bool encrypted = false;
    // Every node must be allowed into the target before anything is written. One refusal ends the
    // command with nothing added.
    for (const auto& node : nodes) {
        if (!doc.canNestIn(*target, *node))
            return 1;
        encrypted = encrypted || holdsEncryption(*node);
    }
    if (!session.prepareTarget(*target, encrypted))
        return 1;
    // An empty import still opens the wallet and prepares the target, then ends with status 0 and
    // no edit.
    if (nodes.empty())
        return 0;
    // One edit for the whole file: all of it or nothing.
    if (!doc.addNodes(*target, std::move(nodes)))
        return fail(Interchange::kNothingImported), 1;
    return 0;
}

int runAddCategory(WalletSession& session, const CommandLine& line)
{
    if (!openAndStart(session, line))
        return 1;
    CString name;
    CCategory* parent = newNodePlace(session, line.arguments[1], name);
    if (!parent)
        return 1;
    // The new category takes the parent's default card kind and the default icon, whose number is
    // then replaced by the wallet's variant of it. The options are applied after this, so --icon
    // and --default-kind override both.
    auto category = std::make_unique<CCategory>(name, IconNames::kDefaultCategoryIndex, parent->getDefaultCardType(), false);
    category->setIconIndex(session.document().icons().variantIndex(IconNames::kDefaultCategoryIndex));
    // The options come before prepareTarget because only after them does isEncrypted() reflect
    // --encrypt.
    if (!applyCategoryOptions(*category, line, session.document().icons()) ||
        !session.document().canNestIn(*parent, *category) || !session.prepareTarget(*parent, category->isEncrypted()))
        return 1;
    return addNode(session.document(), *parent, std::move(category)) ? 0 : 1;
}

int runAddCard(WalletSession& session, const CommandLine& line)
{
    // The kind is checked before the wallet is opened. An unknown kind exits with 2, like other
    // bad argument values in these commands, rather than 1.
    const int typeId = typeIdFromKindName(line.arguments[2]);
    if (typeId < 0)
        return fail("Unknown card kind \"" + line.arguments[2] + "\"."), 2;
    if (!openAndStart(session, line))
        return 1;
    CString name;
    CCategory* category = newNodePlace(session, line.arguments[1], name);
    if (!category)
        return 1;
    std::unique_ptr<CCard> card = createCard(typeId);
    card->setName(name);
    // Arguments from the fourth on are NAME=VALUE. With exactly three arguments the subspan is
    // empty, and the card is added with only its name.
    if (!applyAssignments(fieldCard(*card), std::span(line.arguments).subspan(3), session.document().icons()) ||
        !session.prepareTarget(*category, false))
        return 1;
    return addNode(session.document(), *category, std::move(card)) ? 0 : 1;
}

int runEditCard(WalletSession& session, const CommandLine& line)
{
    if (!openAndStart(session, line))
        return 1;
    CNode* node = session.find(line.arguments[1]);
    if (!node)
        return 1;
    if (node->isCategory())
        return fail("\"" + nodePath(*node) + "\" is a category: use edit-category."), 1;
    auto& card = static_cast<CCard&>(*node);
    // Assignments go to a clone. The stored card changes only through updateCard, so a bad
    // assignment leaves the wallet as it was.
    const std::unique_ptr<CCard> edited(card.clone());
    if (!applyAssignments(fieldCard(*edited), std::span(line.arguments).subspan(2), session.document().icons()))
        return 1;
    return session.document().updateCard(card, *edited) ? 0 : (fail("Warning!\nCannot update card in storage!"), 1);
}

int runEditCategory(WalletSession& session, const CommandLine& line)
{
    if (!openAndStart(session, line))
        return 1;
    CCategory* category = session.findCategory(line.arguments[1]);
    if (!category || !session.openCards(*category))
        return 1;
    // A key is needed only when encryption is being switched on. --encrypt on a category that is
    // already encrypted, or switching encryption off, goes on without one.
    if (line.has(CliOption::Encrypt) && line.encrypt && !category->isEncrypted() &&
        !session.document().ensureKeyForEncryption())
        return 1;
    // The edit works on a copy of the settings. An option that fails, such as an unknown kind,
    // therefore returns before updateCategory and changes nothing stored.
    const std::unique_ptr<CCategory> edited = category->copySettings();
    if (line.has(CliOption::Name))
        edited->setName(fromTerminal(line.name));
    if (!applyCategoryOptions(*edited, line, session.document().icons()))
        return 1;
    if (!session.document().updateCategory(*category, *edited))
        return fail("Warning!\nCannot update category in storage!"), 1;
    return 0;
}

int runDelete(WalletSession& session, const CommandLine& line)
{
    if (!openAndStart(session, line))
        return 1;
    CNode* node = session.find(line.arguments[1]);
    if (!node)
        return 1;
    // Only the root has no parent.
    if (!node->getParent())
        return fail("The wallet's root category cannot be deleted."), 1;
    CWalletDoc& doc = session.document();
    const CString name = node->getName();
    if (node->isCard()) {
        // Any answer but Yes ends with status 1 and nothing deleted. The same holds for the
        // category question below.
        if (session.ui().messageBox("Delete '" + name + "'.\n Are you sure?",
                                    MessageButtons::YesNo | MessageIcon::Question) != MessageAnswer::Yes)
            return 1;
        return doc.deleteCard(static_cast<CCard*>(node)) ? 0 : (fail("Warning!\nCannot delete card in storage"), 1);
    }
    if (session.ui().messageBox("Delete category '" + name + "'. Are you sure?",
                                MessageButtons::YesNo | MessageIcon::Question) != MessageAnswer::Yes)
        return 1;
    return doc.deleteCategory(static_cast<CCategory*>(node)) ? 0 : (fail("Warning!\nCannot delete category in storage"), 1);
}

namespace {

// Copy, and for a move the delete at the source after it.
int copyNode(WalletSession& session, const CommandLine& line, bool move)
{
    if (!openAndStart(session, line))
        return 1;
    CNode* node = session.find(line.arguments[1]);
    // The target is looked up only when the node was found, so a null target covers both misses.
    CCategory* target = node ? session.findCategory(line.arguments[2]) : nullptr;
    if (!target)
        return 1;
    if (!node->getParent())
        return fail("The wallet's root category cannot be copied or moved."), 1;
    // Example: moving "/a" into "/a/b" walks up from b, reaches a, and is refused. Moving "/a"
    // into "/a" itself is refused the same way.
    if (node->isCategory() && isWithin(*target, static_cast<CCategory&>(*node)))
        return fail("A category cannot go into itself or below itself."), 1;
    // A copy into the node's own parent is allowed, and lands beside the node. A move there is
    // refused.
    if (move && node->getParent() == target)
        return fail("\"" + nodePath(*node) + "\" is already there."), 1;
    CWalletDoc& doc = session.document();
    // Measured before a first password may be set for an encrypted node.
    if (!doc.canNestIn(*target, *node) || !session.prepareTarget(*target, holdsEncryption(*node)) ||
        !doc.pasteNode(*node, *target, move))
        return 1;
    // For a move, the source is deleted only after pasteNode succeeded, so a failed paste leaves
    // the node where it was.
    if (!move)
        return 0;
    if (node->isCard())
        return doc.deleteCard(static_cast<CCard*>(node)) ? 0 : (fail("Warning!\nCannot delete card in storage"), 1);
    return doc.deleteCategory(static_cast<CCategory*>(node)) ? 0 : (fail("Warning!\nCannot delete category in storage"), 1);
}

} // namespace

int runCopy(WalletSession& session, const CommandLine& line) { return copyNode(session, line, false); }

int runMove(WalletSession& session, const CommandLine& line) { return copyNode(session, line, true); }
