// The last step of an import: the cards made from another manager's file
// added to the wallet by the document's own operations, after the person
// said how the classic format's limits are to be met.
#pragma once

#include "CardMapping.h"
#include "ImportFormats.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CNode;
class CWalletDoc;
class IUserInterface;

namespace Interchange {

class ImportFile;

// What the person is told when an import stopped before the wallet changed.
inline constexpr const char* kNothingImported = "Nothing was imported: the wallet is as it was.";

// The name of the category an import makes below `parent`: the source
// file's name without its extension ("passwords" for "passwords.xml"), or
// the source's for a file without a name, with " (2)", " (3)", ... when
// `parent` already holds a category of that name.
std::string importCategoryName(const std::string& path, Format format, const CCategory& parent);

// Adds the whole import below `target` as one new category named `name`
// (UTF-8), with the default category icon: one edit of the document, so
// that it is in the file whole or not at all. The categories keep the
// marks mapImport gave them; the summary counts the new one.
bool addImportAsCategory(CWalletDoc& document, CCategory& target, MappedImport& mapped, const std::string& name);

// The categories and cards of the import, for a category of the wallet that
// takes them as they are: the notes of the file's own top group, which have
// no place there, are named in the summary.
std::vector<std::unique_ptr<CNode>> takeImportedNodes(MappedImport& mapped);

// What the person said beforehand about a classic wallet's format (the
// tool's --strong and --classic); Ask: the import asks.
enum class FormatAnswer { Ask, Strong, Classic };

// A classic wallet seals each card of an encrypted category in 4096 bytes at
// most and leaves the rest of its file readable: before an import into one,
// the person is offered the strong format (Yes converts the wallet, No keeps
// it classic). False when the person cancels or the conversion does not
// happen (the document has said why); the wallet is then as it was.
bool offerStrongFormat(CWalletDoc& document, IUserInterface& ui, FormatAnswer answer);

// When cards of the import went into kUnsealedCategory, asks whether they
// may be stored there, not encrypted. On No the person is told that nothing
// was imported, and false.
bool acceptUnsealed(IUserInterface& ui, const ImportSummary& summary);

struct ImportedInto {
    CCategory* category; // the new category, in the document's tree
    std::string place;   // "the new encrypted category \"...\"", for the summary
    ImportSummary summary;
};

// The parsed file as a new category below the wallet's root, named after
// the file: in a strong wallet a plain category (the whole
// file is encrypted), in a classic one after the offer of the strong format
// an encrypted category (its password asked for, or a first one set), with
// what is too large to be sealed in kUnsealedCategory when the person agrees.
// Nothing when nothing was imported (the person was told why).
std::optional<ImportedInto> importAsNewCategory(CWalletDoc& document, IUserInterface& ui, ImportFile& file, Format format,
                                                FormatAnswer answer);

} // namespace Interchange
