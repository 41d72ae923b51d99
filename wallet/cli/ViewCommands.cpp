// Commands that read the wallet without writing it: tree, show, dump, export
// and search.
#include "Commands.h"

#include "CardField.h"
#include "NodePath.h"
#include "TerminalText.h"
#include "WalletJson.h"
#include "WalletSession.h"
#include "cards/CardCatalogue.h"
#include "interchange/WalletExport.h"
#include "model/Category.h"
#include "model/MemoryFile.h"
#include "model/SearchResult.h"
#include "platform/FileReplace.h"
#include "zenthoLib/Base/ByteOutputStream.h"

#include <iostream>
#include <optional>
#include <vector>

namespace {

// Must match the document's question exactly, since answers are kept by their text.
constexpr const char* kDecryptQuestion = "Decrypt data before exporting?";
// Room for every line one card exports (each line's texts are cut at 2048 bytes).
constexpr std::uint32_t kCardExportCapacity = 1 << 17;

// Each level is indented two spaces; a category ends in "/", and its cards sit one level deeper
// with their type's name; the sealed-card count is shown instead of "[encrypted]" when both apply.
void printTree(const CCategory& category, int depth)
{
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    std::cout << indent << category.getName().str() << "/";
    if (category.hasSealedCards())
        std::cout << "  [locked: " << category.getSealedCards().size() << " sealed cards]";
    else if (category.isEncrypted())
        std::cout << "  [encrypted]";
    std::cout << "\n";
    for (const auto& sub : category.getSubcategories())
        printTree(*sub, depth + 1);
    for (const auto& card : category.getCards())
        std::cout << indent << "  " << card->getName().str() << "  (" << cardTypeRow(card->getTypeId()).displayName
                  << ")\n";
}

int fail(const std::string& message)
{
    std::cerr << message << std::endl;
    return 1;
}

bool startAndView(WalletSession& session, const CommandLine& line)
{
    return session.start() && session.view(line.arguments[0]);
}

// With --decrypt, every encrypted category is opened first.
bool decryptIfAsked(WalletSession& session, const CommandLine& line)
{
    if (!line.has(CliOption::Decrypt))
        return true;
    // Decrypting is tried only when obtainDocumentKey leaves the key held; either failure makes
    // the command fail.
    return session.document().obtainDocumentKey() == CWalletDoc::kKeyHeld && session.document().decryptAllCategories();
}

// One value for a script: exactly its text, with a newline only on a terminal.
int printField(const CNode& node, const std::string& name, const IIconIndex& icons)
{
    if (!node.isCard())
        return fail("\"" + nodePath(node) + "\" is a category; --field names a value of a card.");
    const auto& card = static_cast<const CCard&>(node);
    const std::optional<std::string> value = cardFieldText(card, name, icons);
    if (!value)
        return fail(unknownFieldMessage(card, name, icons));
    // No trailing newline when piped, so a script capturing the output gets the value exactly.
    std::cout << *value << (isatty(STDOUT_FILENO) ? "\n" : "");
    return std::cout.flush() ? 0 : 1;
}

} // namespace

// Without --output the text goes to standard output; with it, writePrivateFile must return 0 for
// success.
bool writeOutput(const CommandLine& line, const std::string& text)
{
    if (!line.has(CliOption::Output)) {
        std::cout << text;
        return static_cast<bool>(std::cout.flush());
    }
    const bool written = writePrivateFile(line.output, text) == 0;
    if (!written)
        std::cerr << "Cannot create file!" << std::endl;
    return written;
}

int runTree(WalletSession& session, const CommandLine& line)
{
    if (!startAndView(session, line) || !decryptIfAsked(session, line))
        return 1;
    // A strong wallet's root says so; a classic one's stays as it always was.
    if (session.document().getFileFormat() == WalletFormat::Strong)
        std::cout << "[strong]\n";
    printTree(session.document().getRoot(), 0);
    return 0;
}

int runShow(WalletSession& session, const CommandLine& line)
{
    if (!startAndView(session, line))
        return 1;
    CNode* node = session.find(line.arguments[1]);
    if (!node)
        return 1;
    if (line.has(CliOption::Field))
        return printField(*node, line.field, session.document().icons());
    if (node->isCategory()) {
        auto& category = static_cast<CCategory&>(*node);
        std::cout << "Category : " << category.getName().str() << "\n"
                  << "Default Card : " << cardTypeRow(category.getDefaultCardType()).displayName << "\n"
                  << "Encrypt : " << (category.isEncrypted() ? "yes" : "no") << "\n";
        if (!category.getNotes().IsEmpty())
            std::cout << "Notes : " << category.getNotes().str() << "\n";
        return 0;
    }
    // exportText fails when the card's lines do not fit in this buffer.
    std::vector<unsigned char> buffer(kCardExportCapacity);
    CByteOutputStream out(buffer.data(), kCardExportCapacity);
    if (!static_cast<CCard&>(*node).exportText(out)) {
        std::cerr << "Cannot show the card." << std::endl;
        return 1;
    }
    std::string text(reinterpret_cast<const char*>(buffer.data()), out.getDataSize());
    // Each "\r\n" loses its '\r', e.g. "a\r\nb\r\n" becomes "a\nb\n"; a lone '\r' stays.
    for (std::size_t cr; (cr = text.find("\r\n")) != std::string::npos;)
        text.erase(cr, 1);
    std::cout << text;
    return 0;
}

int runDump(WalletSession& session, const CommandLine& line)
{
    if (!startAndView(session, line) || !decryptIfAsked(session, line))
        return 1;
    return writeOutput(line, walletDump(session.document()).dump(2) + "\n") ? 0 : 1;
}

int runExport(WalletSession& session, const CommandLine& line)
{
    // With --format the whole command goes elsewhere, before the session starts.
    if (line.has(CliOption::Format))
        return runFormatExport(session, line);
    if (!startAndView(session, line))
        return 1;
    TerminalUserInterface& ui = session.ui();
    // Either flag answers the decrypt question in advance, Yes for --decrypt and No for
    // --no-decrypt; without them it is asked as usual.
    if (line.has(CliOption::Decrypt) || line.has(CliOption::NoDecrypt))
        ui.answer(kDecryptQuestion, line.has(CliOption::Decrypt));
    if (line.has(CliOption::Output)) {
        // exportWallet asks the chooser for a file, and chooseSaveFile gives back this path.
        ui.setSaveFile(walletPath(line.output));
        session.document().exportWallet();
        // Success is judged by whether the completion message was shown.
        return ui.wasShown("Export is done!") ? 0 : 1;
    }
    // To standard output the text goes from memory: no file the person did
    // not name ever holds it.
    CMemoryFile text;
    if (!session.document().exportWalletText(text))
        return 1;
    std::cout << text.contents();
    return std::cout.flush() ? 0 : 1;
}

int runSearch(WalletSession& session, const CommandLine& line)
{
    if (!startAndView(session, line))
        return 1;
    CWalletDoc& doc = session.document();
    // With --decrypt, the key must be held before searching.
    if (line.has(CliOption::Decrypt) && doc.obtainDocumentKey() != CWalletDoc::kKeyHeld)
        return 1;
    if (!doc.search(fromTerminal(line.arguments[1]), line.has(CliOption::Hidden), line.has(CliOption::Case), line.has(CliOption::Decrypt)))
        return 1;
    const SearchResult* hits = doc.getSearchResult();
    for (int i = 0; i < hits->getCount(); ++i) {
        const CCard* card = hits->getAt(i);
        // Each hit is its category's path, a tab, then the card's name, which is not escaped as a
        // path step.
        std::cout << nodePath(*card->getParent()) << "\t" << card->getName().str() << "\n";
    }
    return 0;
}
