// The whole open of a wallet file: the header, the index block, the password
// check, the records, the sealed cards and the rewrite. Whatever the bytes,
// the open ends with a message or a readable wallet, and a wallet that opened
// opens again from its rewritten file.
#include "FuzzWalletSupport.h"
#include "model/Category.h"
#include "model/WalletDoc.h"
#include "platform/NativePath.h"
#include "settings/KeldraOptions.h"
#include "settings/KeldraRegistry.h"

#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const std::filesystem::path file = fuzzFolder() / "fuzz.wal";
    writeFuzzFile(file, data, size);
    FuzzUserInterface ui;
    CKeldraOptions options;
    options.setLockoutEnabled(false);
    options.setPromptOnOpen(size % 2 == 0);
    CKeldraRegistry registry;
    CWalletDoc doc(ui, options, registry);
    const CString path = fromNativePath(file.string());
    if (!doc.openWalletFile(path))
        return 0;
    doc.decryptAllCategories();
    doc.search("a", true, false, false);
    doc.lock();
    doc.deleteContents();
    if (!doc.openWalletFile(path))
        std::abort();
    return 0;
}
