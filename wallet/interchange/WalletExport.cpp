#include "WalletExport.h"

#include "model/Category.h"
#include "model/WalletDoc.h"


namespace Interchange {

namespace {

bool holdsSealedCards(const CCategory& category)
{
    if (category.hasSealedCards())
        return true;
    for (const auto& sub : category.getSubcategories()) {
        if (holdsSealedCards(*sub))
            return true;
    }
    return false;
}

} // namespace

std::optional<ExportResult> exportWallet(CWalletDoc& document, Format format, bool openSealed)
{
    if (openSealed && holdsSealedCards(document.getRoot()) && document.obtainDocumentKey() == CWalletDoc::kKeyHeld &&
        !document.decryptAllCategories())
        return std::nullopt;
    return format == Format::KeePassXcCsv ? writeKeePassXcCsv(document.getRoot()) : writeBitwardenJson(document.getRoot());
}

} // namespace Interchange
