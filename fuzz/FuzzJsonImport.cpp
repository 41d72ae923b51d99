// The tool's own JSON import (what `keldra-cli import` reads: a dump, a
// node, an array of nodes), read as the tool reads it. Whatever it takes
// dumps and reads back as the same nodes, goes into a wallet as one edit
// (always below the root, where every node it takes fits), and the wallet
// then opens again holding exactly what the document held.
#include "FuzzWalletSupport.h"
#include "WalletJson.h"

#include "images/IconNames.h"
#include "model/Category.h"
#include "model/CategoryNesting.h"
#include "model/WalletDoc.h"
#include "platform/NativePath.h"
#include "settings/KeldraOptions.h"
#include "settings/KeldraRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

// The icon names of a wallet without custom icons, as the new wallet has them.
const CIconNames g_icons{std::vector<CString>()};

// Reads the text as the tool reads an import file.
bool readJsonImport(std::istream& text, const std::string& name, std::vector<std::unique_ptr<CNode>>& nodes,
                    std::string& error)
{
    Json json;
    return parseImport(text, name, json, error) && importedNodes(json, g_icons, nodes, error);
}

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

std::string dumpOf(const std::vector<std::unique_ptr<CNode>>& nodes)
{
    Json dumped = Json::array();
    for (const auto& node : nodes)
        dumped.push_back(nodeToJson(*node, g_icons));
    return dumped.dump();
}

// The wallet's nodes below its root, every sealed card opened.
std::string rootChildren(CWalletDoc& doc)
{
    require(doc.obtainDocumentKey() == CWalletDoc::kKeyHeld && doc.decryptAllCategories(),
            "the wallet's sealed cards do not open");
    return nodeToJson(doc.getRoot(), doc.icons())["children"].dump();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size > 1024 * 1024)
        return 0;
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::unique_ptr<CNode>> nodes;
    std::string error;
    if (!readJsonImport(text, "fuzz.json", nodes, error)) {
        require(!error.empty(), "a refusal without a message");
        return 0;
    }
    const std::string dumped = dumpOf(nodes);
    std::istringstream again(dumped);
    std::vector<std::unique_ptr<CNode>> reread;
    require(readJsonImport(again, "dump.json", reread, error), "the dump of an import does not read back");
    require(dumpOf(reread) == dumped, "the dump of an import reads back as other nodes");

    FuzzUserInterface ui;
    CKeldraOptions options;
    options.setLockoutEnabled(false);
    CKeldraRegistry registry;
    CWalletDoc doc(ui, options, registry);
    const CString path = fromNativePath((fuzzFolder() / "fuzz.wal").string());
    require(doc.createWalletFile(path, "W"), "no wallet to import into");
    for (const auto& node : nodes)
        require(levelsBelow(doc.getRoot(), *node) <= kMaxCategoryLevels, "the import took nodes too deep for the root");
    require(doc.ensureKeyForEncryption(), "no key for encrypted categories");
    // A card too large to be sealed refuses the whole edit, and the tree stays as it was.
    const bool added = doc.addNodes(doc.getRoot(), std::move(nodes));
    const std::string held = rootChildren(doc);
    require(added || held == "[]", "a refused import left nodes in the tree");
    doc.deleteContents();
    require(doc.openWalletFile(path), "the wallet does not open after the import");
    const std::string opened = rootChildren(doc);
    if (opened != held)
        std::fprintf(stderr, "held:   %s\nopened: %s\n", held.c_str(), opened.c_str());
    require(opened == held, "the wallet opens with other nodes than the document held");
    return 0;
}
