// The document and the file on disk: a wallet's file may be replaced by a
// sync tool (a new file renamed over its name) or written by someone else
// while it is open; nothing is then written to the file the document holds.
#include "model/WalletDoc.h"

#include "model/DocumentTexts.h"
#include "platform/NativePath.h"
#include "zenthoLib/Base/UserInterface.h"

bool CWalletDoc::followFileOnDisk()
{
    if (!storage || viewed || storage->onDisk(toNativePath(pathName)) == FileOnDisk::Held)
        return true;
    storage->abandon();
    storageFailure = true;
    showMessage(DocumentTexts::kFileReplaced);
    return false;
}
