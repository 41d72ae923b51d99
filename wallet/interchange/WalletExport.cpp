/*
 * Opens sealed cards first when asked, giving nothing if that fails, then writes the root as
 * KeePassXC CSV or, for any other format, Bitwarden JSON.
 */
#include "WalletExport.h"

#include "model/SealedCards.h"
#include "model/WalletDoc.h"

namespace Interchange {

std::optional<ExportResult> exportWallet(CWalletDoc& document, Format format, bool openSealed)
{
    if (openSealed && !openSealedCards(document))
        return std::nullopt;
    return format == Format::KeePassXcCsv ? writeKeePassXcCsv(document.getRoot()) : writeBitwardenJson(document.getRoot());
}

} // namespace Interchange
