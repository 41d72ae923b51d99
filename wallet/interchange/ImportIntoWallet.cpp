/*
 * Carries a parsed import into the wallet: it asks about the wallet format, maps the entries into
 * a holder category, asks whether oversized entries may stay unencrypted, obtains the encryption
 * key, and adds the holder under the root as one document edit. importAsNewCategory runs these
 * steps in that order and stops at the first refusal or failure with the wallet unchanged;
 * takeImportedNodes serves callers that put the import into an existing category instead.
 */
#include "ImportIntoWallet.h"

#include "ImportFile.h"
#include "images/IconIndex.h"
#include "images/IconNames.h"
#include "model/Category.h"
#include "model/CryptRecord.h"
#include "model/WalletDoc.h"
#include "platform/TranslatableText.h"
#include "zenthoLib/Base/UserInterface.h"

#include <filesystem>

namespace Interchange {

namespace {

// How many of the entries too large to be sealed the question names.
constexpr std::size_t kNamedEntries = 10;

const char* const kStrongFormatOffer = QT_TRANSLATE_NOOP(
    "Messages",
    "This wallet is kept in the classic format, the one the Windows program reads: it seals each card of an encrypted "
    "category in 4096 bytes at most and leaves the rest of the file readable.\n"
    "Convert it to the strong format before the import? The whole wallet is then encrypted and takes every "
    "entry whole; the Windows program cannot open it.\n"
    "Yes: convert, then import. No: import into the classic wallet. Cancel: import nothing.");
// "Cant" kept as the original wrote it, like every message the person sees.
const char* const kCannotSaveCategory = QT_TRANSLATE_NOOP("Messages", "Cant save the category");

bool holdsCategoryNamed(const CCategory& parent, const CString& name)
{
    // Names compare without regard to case, so "Passwords" blocks "passwords" too.
    for (const auto& sub : parent.getSubcategories())
        if (sub->getName().CompareNoCase(name) == 0)
            return true;
    return false;
}

std::string unsealedQuestion(const ImportSummary& summary)
{
    const std::size_t count = summary.unsealed.size();
    std::string text = std::to_string(count) + " entries are too large for a card of an encrypted category (" +
                       std::to_string(kSealBufferSize) + " bytes at most):\n";
    // Names at most kNamedEntries: with 13 entries ten are listed and the text adds "and 3 more".
    for (std::size_t i = 0; i < count && i < kNamedEntries; ++i)
        text += "  " + summary.unsealed[i] + "\n";
    if (count > kNamedEntries)
        text += "  and " + std::to_string(count - kNamedEntries) + " more\n";
    return text + "Import them whole into the category \"" + kUnsealedCategory +
           "\", which is not encrypted, so that anyone who has the wallet file can read them? No imports nothing.";
}

} // namespace

std::string importCategoryName(const std::string& path, Format format, const CCategory& parent)
{
    std::string stem = std::filesystem::path(path).stem().string();
    // A path with no stem, such as an empty one, takes the format's name for people instead.
    if (stem.empty())
        stem = formatInfo(format).source;
    std::string name = stem;
    // Tries the stem, then "stem (2)", "stem (3)" and so on until no sibling has that name.
    for (int copy = 2; holdsCategoryNamed(parent, CString(name)); ++copy)
        name = stem + " (" + std::to_string(copy) + ")";
    return name;
}

bool addImportAsCategory(CWalletDoc& document, CCategory& target, MappedImport& mapped, const std::string& name)
{
    mapped.holder->setName(CString(name));
    mapped.holder->setIconIndex(document.icons().variantIndex(IconNames::kDefaultCategoryIndex));
    ++mapped.summary.categories;
    // Added as pasted: the new category brings every record below it.
    return document.addCategory(target, std::move(mapped.holder), true);
}

std::vector<std::unique_ptr<CNode>> takeImportedNodes(MappedImport& mapped)
{
    // Only the holder's children are handed out, so its notes would be lost; they are reported as
    // skipped.
    if (!mapped.holder->getNotes().IsEmpty())
        mapped.summary.skipped.push_back(
            {"the database's root group", "its notes, which an import into an existing category has no place for"});
    return mapped.holder->takeChildren();
}

bool offerStrongFormat(CWalletDoc& document, IUserInterface& ui, FormatAnswer answer)
{
    // A strong wallet needs no offer, and a Classic answer keeps the wallet as it is without
    // asking.
    if (document.getFileFormat() == WalletFormat::Strong || answer == FormatAnswer::Classic)
        return true;
    // Yes falls through to the conversion, No keeps the classic format, and Cancel or any other
    // answer stops the import; a Strong answer converts without asking.
    if (answer == FormatAnswer::Ask) {
        switch (ui.messageBox(CString(kStrongFormatOffer), MessageButtons::YesNoCancel | MessageIcon::Question)) {
        case MessageAnswer::Yes:
            break;
        case MessageAnswer::No:
            return true;
        default:
            return false;
        }
    }
    return document.convertWalletFile(WalletFormat::Strong);
}

bool acceptUnsealed(IUserInterface& ui, const ImportSummary& summary)
{
    if (summary.unsealed.empty())
        return true;
    if (ui.messageBox(CString(unsealedQuestion(summary)), MessageButtons::YesNo | MessageIcon::Warning) ==
        MessageAnswer::Yes)
        return true;
    ui.messageBox(CString(kNothingImported), MessageButtons::Ok | MessageIcon::Information);
    return false;
}

std::optional<ImportedInto> importAsNewCategory(CWalletDoc& document, IUserInterface& ui, ImportFile& file, Format format,
                                                FormatAnswer answer)
{
    if (!offerStrongFormat(document, ui, answer))
        return std::nullopt;
    // A classic wallet keeps the imported secrets in a new encrypted category:
    // once the person accepted what it cannot hold, its password is asked
    // for, or its first one set (which writes to the file).
    const bool sealed = document.getFileFormat() == WalletFormat::Classic;
    // The format is read after the offer, since a conversion there turns a classic wallet strong
    // and the mapping then seals nothing.
    MappedImport mapped = file.map(sealed, document.icons());
    // Consent to unsealed entries is asked before the key, so a refusal stops before a first
    // password is set and written.
    if (!acceptUnsealed(ui, mapped.summary) || (sealed && !document.ensureKeyForEncryption()))
        return std::nullopt;
    const std::string name = importCategoryName(file.path(), format, document.getRoot());
    // Taken before the holder is moved into the document, which then holds it.
    CCategory* added = mapped.holder.get();
    if (!addImportAsCategory(document, document.getRoot(), mapped, name)) {
        ui.messageBox(CString(kCannotSaveCategory), MessageButtons::Ok | MessageIcon::Warning);
        return std::nullopt;
    }
    return ImportedInto{added, (sealed ? "the new encrypted category \"" : "the new category \"") + name + "\"",
                        std::move(mapped.summary)};
}

} // namespace Interchange
