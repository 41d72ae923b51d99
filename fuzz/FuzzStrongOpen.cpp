// The open of a strong wallet file: its header, the key derivation's
// bounds, the commit record and the replay of the log, then an edit and the
// open again. Inputs whose key derivation would cost more than the cheapest
// parameters are skipped (the bounds are tested on their own), and the
// header's checksum is put right so that changes reach the records behind it.
#include "FuzzWalletSupport.h"
#include "model/Category.h"
#include "model/StrongFile.h"
#include "model/WalletDoc.h"
#include "platform/NativePath.h"
#include "settings/KeldraOptions.h"
#include "settings/KeldraRegistry.h"

#include "cards/CardFreeForm.h"

#include <sodium.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    std::vector<unsigned char> bytes(data, data + size);
    if (!derivesCheaply(bytes))
        return 0;
    if (bytes.size() >= CStrongFile::kHeaderSize && size % 3 != 0)
        crypto_generichash(bytes.data() + 188, 32, bytes.data(), 188, nullptr, 0);
    const std::filesystem::path file = fuzzFolder() / "fuzz.wal";
    writeFuzzFile(file, bytes.data(), bytes.size());
    FuzzUserInterface ui;
    CKeldraOptions options;
    options.setLockoutEnabled(false);
    CKeldraRegistry registry;
    CWalletDoc doc(ui, options, registry);
    const CString path = fromNativePath(file.string());
    if (!doc.openWalletFile(path))
        return 0;
    doc.decryptAllCategories();
    doc.addCard(doc.getRoot(), std::make_unique<CCardFreeForm>("Fuzz", "fuzz", false));
    doc.lock();
    doc.deleteContents();
    if (!doc.openWalletFile(path))
        std::abort();
    return 0;
}
