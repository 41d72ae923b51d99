/*
 * Obtains the document key, then opens the sealed category; a failed decryption gets a message
 * box. True only when the cards were opened.
 */
#include "views/CategoryUnlock.h"

#include "frame/UiServices.h"
#include "model/WalletDoc.h"
#include "views/ViewTexts.h"
#include "zenthoLib/Base/UserInterface.h"

bool openSealedCategory(UiServices& services, CCategory& category)
{
    if (services.document.obtainDocumentKey() != CWalletDoc::kKeyHeld)
        return false;
    if (services.document.openEncryptedCategory(category))
        return true;
    services.ui.messageBox(ViewTexts::kDecryptError, MessageButtons::Ok);
    return false;
}
