/*
 * Holds one run of the tool. The constructor sets up the terminal user interface and routes the
 * library's messages to it; start then reads the settings, checks the lock-out and creates the
 * document, and only after start can create, open, view, find or prepareTarget use `doc`. Lookups
 * by path print their reasons to standard error and give null, and opening a sealed category's
 * cards may ask for a password through the document. The free helpers convert command-line paths,
 * test a subtree for encryption and add imported nodes through the document so that they are
 * saved.
 */
#include "WalletSession.h"

#include "NodePath.h"
#include "images/ImageLoader.h"
#include "model/Category.h"
#include "model/LibraryMessages.h"
#include "platform/NativePath.h"

#include <filesystem>
#include <iostream>
#include <memory>

WalletSession::WalletSession(const CommandLine& line) : terminal(line.passwords), codePage(line.codePage)
{
    // Either flag answers every question; when both are given, Yes wins, because has(Yes) decides
    // the answer.
    if (line.has(CliOption::Yes) || line.has(CliOption::No))
        terminal.answerAll(line.has(CliOption::Yes));
    routeLibraryMessages(&terminal);
}

WalletSession::~WalletSession()
{
    // The document goes first, while messages still reach the terminal; only then is the routing
    // removed.
    doc.reset();
    routeLibraryMessages(nullptr);
}

bool WalletSession::start()
{
    // Without the application key (or a readable options value) the
    // defaults hold and nothing is written.
    if (settingsRegistry.init() && settingsRegistry.readOptions(&options) == 1)
        options = CKeldraOptions();
    // A running lock-out ends the session; an expired one is cleared and saved before the wallet
    // is touched.
    switch (options.lockoutStateAt(CKeldraOptions::currentTime())) {
    case LockoutState::Running:
        terminal.messageBox("Wallet is locked!", MessageButtons::Ok | MessageIcon::Error);
        return false;
    case LockoutState::Expired:
        options.clearLockout();
        settingsRegistry.saveSettings(options, terminal);
        break;
    case LockoutState::None:
        break;
    }
    // Custom icon names must be known, or opening the wallet (which rewrites
    // it) would turn them into the missing icon.
    CString iconFolder;
    iconNames = std::make_unique<CIconNames>(
        settingsRegistry.isOpened() && settingsRegistry.getDefaultWalletDir(iconFolder) ? customIconFiles(iconFolder)
                                                                                        : std::vector<CString>());
    // The document stores a lock-out in the settings, but the program's last
    // wallet stays as it is.
    doc = std::make_unique<CWalletDoc>(terminal, options, settingsRegistry);
    doc->setRemembersLastFile(false);
    doc->setIconIndex(iconNames.get());
    if (codePage)
        doc->setClassicCodePage(*codePage);
    return true;
}

bool WalletSession::create(const std::string& file, const CString& walletName, WalletFormat format)
{
    return doc->createWalletFile(walletPath(file), walletName, format);
}

bool WalletSession::open(const std::string& file) { return doc->openWalletFile(walletPath(file)); }

bool WalletSession::view(const std::string& file) { return doc->viewWalletFile(walletPath(file)); }

bool WalletSession::openCards(CCategory& category)
{
    // A category without sealed cards needs nothing; otherwise the document opens it, which may
    // ask for the password.
    return !category.hasSealedCards() || doc->openEncryptedCategory(category);
}

CNode* WalletSession::find(const std::string& path)
{
    std::string error;
    const auto steps = parseNodePath(path, error);
    if (!steps) {
        std::cerr << error << std::endl;
        return nullptr;
    }
    return find(*steps);
}

CNode* WalletSession::find(const std::vector<PathStep>& steps)
{
    // Empty steps name the root, and no cards are opened.
    if (!steps.empty()) {
        // The last step may name a card of a sealed category.
        const PathLookup parent = findNode(doc->getRoot(), std::vector<PathStep>(steps.begin(), steps.end() - 1));
        // When the cards cannot be opened, null is returned without a message from here.
        if (parent.node && parent.node->isCategory() && !openCards(static_cast<CCategory&>(*parent.node)))
            return nullptr;
    }
    const PathLookup found = findNode(doc->getRoot(), steps);
    if (!found.node)
        std::cerr << found.error << std::endl;
    return found.node;
}

CCategory* WalletSession::findCategory(const std::string& path)
{
    CNode* node = find(path);
    // A null from find passes through, with its reason already printed.
    if (node && !node->isCategory()) {
        std::cerr << "\"" << nodePath(*node) << "\" is a card, not a category." << std::endl;
        return nullptr;
    }
    return static_cast<CCategory*>(node);
}

bool WalletSession::prepareTarget(CCategory& target, bool newNodesEncrypted)
{
    // The key is secured before the cards are opened, so a refusal leaves the target's sealed
    // cards unopened.
    if ((target.isEncrypted() || newNodesEncrypted) && !doc->ensureKeyForEncryption())
        return false;
    return openCards(target);
}

CString walletPath(const std::string& file)
{
    std::error_code ignored;
    // Relative paths are made absolute against the current directory and normalised; for example,
    // "dir/../w" becomes the current directory joined with "w".
    return fromNativePath(std::filesystem::absolute(file, ignored).lexically_normal().string());
}

bool holdsEncryption(const CNode& node)
{
    // Cards never count; the search goes down subcategories only and stops at the first encrypted
    // one.
    if (node.isCard())
        return false;
    const auto& category = static_cast<const CCategory&>(node);
    if (category.isEncrypted())
        return true;
    for (const auto& sub : category.getSubcategories()) {
        if (holdsEncryption(*sub))
            return true;
    }
    return false;
}

namespace {

bool fail(const char* message)
{
    std::cerr << message << std::endl;
    return false;
}

} // namespace

bool addNode(CWalletDoc& doc, CCategory& target, std::unique_ptr<CNode> node)
{
    // The parent is set before the document adds the node.
    node->setParent(&target);
    // The program's messages, word for word: "Cant" kept as the original wrote it.
    if (node->isCard())
        return doc.addCard(target, std::unique_ptr<CCard>(static_cast<CCard*>(node.release()))) || fail("Cant save the card");
    // The raw pointer is kept so that the flag can be cleared after ownership moves to the
    // document.
    auto* category = static_cast<CCategory*>(node.get());
    // The new category brings its subtree: every record below it is written with it.
    category->setWriteSubtree(true);
    if (!doc.addCategory(target, std::unique_ptr<CCategory>(static_cast<CCategory*>(node.release())), true))
        return fail("Cant save the category");
    category->setWriteSubtree(false);
    return true;
}
