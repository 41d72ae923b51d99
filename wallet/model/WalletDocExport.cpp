// The text export of the whole wallet and the search over its cards.
#include "model/WalletDoc.h"

#include "model/Category.h"
#include "model/DocumentCardSealer.h"
#include "model/DocumentTexts.h"
#include "model/FileOutputStream.h"
#include "model/MemoryFile.h"
#include "model/SearchResult.h"
#include "platform/FileReplace.h"
#include "platform/NativePath.h"
#include "platform/UnicodeText.h"
#include "zenthoLib/Base/UserInterface.h"

#include <cstring>

namespace {

// Writes the string's bytes without the terminating NUL, with the length narrowed to 32 bits, and
// passes on writeRaw's result.
bool writeText(CFileOutputStream& out, const char* text)
{
    return out.writeRaw(reinterpret_cast<const unsigned char*>(text), static_cast<std::uint32_t>(std::strlen(text)));
}

// Every export line ends in a CR LF pair, whatever the platform.
bool endLine(CFileOutputStream& out) { return writeText(out, "\r\n"); }

} // namespace

// Writes the category's label line, then each card's text, then each subcategory, depth first,
// with an empty line after each item; the first failed write stops the whole export.
bool CWalletDoc::exportCategory(CFileOutputStream& out, CCategory& category)
{
    // When a write failed on a character the stream's code page cannot encode, this names the
    // category or card and the character; it returns false either way, so callers can return its
    // result directly.
    const auto refused = [this, &out](const char* kind, const CNode& node) {
        if (out.unencodableCharacter())
            tellUnencodable(kind, node.getName(), "exported", *out.unencodableCharacter());
        return false;
    };
    if (!CNode::writeExportLine(out, DocumentTexts::kCategoryLabel, category.getName()) || !endLine(out))
        return refused("category", category);
    for (const auto& card : category.getCards())
        if (!card->exportText(out) || !endLine(out))
            return refused("card", *card);
    // A failing subcategory has already told the person in its own call, so it returns without
    // calling refused.
    for (const auto& subcategory : category.getSubcategories())
        if (!exportCategory(out, *subcategory) || !endLine(out))
            return false;
    return true;
}

// Whether the export may go on: the sealed cards are opened first when the
// person wants them (and always while the wallet is unlocked).
bool CWalletDoc::decryptForExport()
{
    if (!hasEncryptedCategory(*root))
        return true;
    // The person is asked only while the wallet is locked and has a password; No goes on with the
    // sealed cards left as they are, and Yes needs the key before anything is opened.
    if (!isUnlocked() && hasPassword()) {
        const MessageAnswer answer =
            ui.messageBox(DocumentTexts::kDecryptBeforeExport, MessageButtons::YesNoCancel | MessageIcon::Question);
        if (answer == MessageAnswer::Cancel)
            return false;
        if (answer == MessageAnswer::No)
            return true;
        if (obtainDocumentKey() != kKeyHeld)
            return false;
    }
    // Still locked (answer No, or no password) means the export goes on without opening anything;
    // unlocked means every sealed category is opened first.
    return !isUnlocked() || decryptAllCategories();
}

void CWalletDoc::exportWallet()
{
    if (!decryptForExport())
        return;
    CString path;
    if (!ui.chooseSaveFile(DocumentTexts::kExportFilter, "txt", path))
        return;
    // The text is built in memory, so nothing reaches the chosen file unless the whole export
    // succeeded.
    CMemoryFile text;
    if (!writeExportText(text))
        return;
    const bool written = writePrivateFile(toNativePath(path), text.contents()) == 0;
    showMessage(written ? DocumentTexts::kExportDone : DocumentTexts::kCannotCreate);
}

// The same export as exportWallet, into the caller's memory file, with no file chooser and no
// closing message.
bool CWalletDoc::exportWalletText(CMemoryFile& out) { return decryptForExport() && writeExportText(out); }

bool CWalletDoc::writeExportText(CMemoryFile& text)
{
    CFileOutputStream out(text);
    // The classic code page is used, so a character outside it makes the write fail with
    // unencodableCharacter set.
    out.setCodePage(classicCodePage);
    if (!out.open("export", true)) {
        showMessage(DocumentTexts::kCannotCreate);
        return false;
    }
    if (!writeText(out, DocumentTexts::kExportHeader) || !exportCategory(out, *root)) {
        // A failure on an unencodable character has already been reported by exportCategory, so a
        // second message is avoided.
        if (!out.unencodableCharacter())
            showMessage(DocumentTexts::kCannotCreate);
        return false;
    }
    if (out.close())
        return true;
    showMessage(DocumentTexts::kCannotCreate);
    return false;
}

bool CWalletDoc::decryptAllCategories()
{
    // Walks the tree with an explicit stack; the children are pushed in reverse so that they pop
    // in their stored order, giving the same pre-order as the export.
    std::vector<CCategory*> pending{root.get()};
    while (!pending.empty()) {
        CCategory* category = pending.back();
        pending.pop_back();
        // The first category that fails to open stops the walk, and the categories opened before
        // it stay open.
        if (category->isEncrypted() && category->hasSealedCards()) {
            if (!sealer->openSealedCards(*category)) {
                showMessage(DocumentTexts::kUnableToDecrypt);
                return false;
            }
            notify(DocumentEvents::CategoryOpened{*category});
        }
        const auto& subcategories = category->getSubcategories();
        for (auto it = subcategories.rbegin(); it != subcategories.rend(); ++it)
            pending.push_back(it->get());
    }
    return true;
}

bool CWalletDoc::search(const CString& text, bool includeHidden, bool caseSensitive, bool decryptCategories)
{
    // The result is replaced first, so a search that fails or finds nothing leaves an empty result
    // rather than the previous one.
    searchResult = std::make_unique<SearchResult>();
    if (decryptCategories && (obtainDocumentKey() != kKeyHeld || !decryptAllCategories()))
        return false;
    // A case-insensitive search lowercases the query, and searchCards gets the flag to compare the
    // cards the same way.
    const CString searched = caseSensitive ? text : CString(textToLower(text.view()));
    root->searchCards(searched, *searchResult, includeHidden, caseSensitive);
    if (searchResult->getCount() == 0) {
        showMessage(DocumentTexts::kNoMatches);
        return false;
    }
    return true;
}
