// The merge of two hostile files into a small wallet, as `keldra-cli merge
// WALLET OTHER --base BASE` makes it. The input is OTHER's length (4 bytes,
// little-endian), OTHER, then BASE (no base when nothing follows). Whatever
// the two files hold, the merge ends with a message or a merged wallet; the
// wallet opens again afterwards, and a merge without a base has deleted
// nothing of it.
#include "FuzzWalletSupport.h"
#include "SmallWallet.h"
#include "model/StrongKeys.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::vector<unsigned char> g_wallet;

void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The cards and categories below `category`, its own sealed cards counted.
std::size_t nodesBelow(const CCategory& category)
{
    std::size_t count = category.getCards().size() + category.getSealedPositions().size();
    for (const auto& sub : category.getSubcategories())
        count += 1 + nodesBelow(*sub);
    return count;
}

// Opens the wallet with its password and every sealed card in it.
bool opensWhole(CWalletDoc& doc, const CString& path)
{
    return doc.openWalletFile(path) && doc.obtainDocumentKey() == CWalletDoc::kKeyHeld && doc.decryptAllCategories();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Strong files made here and read here derive their keys cheaply.
    static const KdfParameters cheap{static_cast<std::uint32_t>(crypto_pwhash_ALG_ARGON2ID13), 1,
                                     crypto_pwhash_MEMLIMIT_MIN};
    setKdfParametersForNewFiles(&cheap);
    g_wallet = smallWallet(fuzzFolder() / "made.wal", true);
    return g_wallet.empty() ? 1 : 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size < 4 || size > 128 * 1024)
        return 0;
    const std::size_t otherLength = data[0] | data[1] << 8 | data[2] << 16 | static_cast<std::size_t>(data[3]) << 24;
    if (otherLength > size - 4)
        return 0;
    const std::vector<unsigned char> other(data + 4, data + 4 + otherLength), base(data + 4 + otherLength, data + size);
    if (!derivesCheaply(other) || !derivesCheaply(base))
        return 0;
    const std::filesystem::path wallet = fuzzFolder() / "wallet.wal", otherFile = fuzzFolder() / "other.wal",
                                baseFile = fuzzFolder() / "base.wal";
    writeFuzzFile(wallet, g_wallet.data(), g_wallet.size());
    writeFuzzFile(otherFile, other.data(), other.size());
    writeFuzzFile(baseFile, base.data(), base.size());
    FuzzUserInterface ui;
    CKeldraOptions options;
    options.setLockoutEnabled(false);
    CKeldraRegistry registry;
    CWalletDoc doc(ui, options, registry);
    const CString path = fromNativePath(wallet.string());
    if (!opensWhole(doc, path))
        fail("the small wallet does not open");
    const std::size_t before = nodesBelow(doc.getRoot());
    const CString basePath = fromNativePath(baseFile.string());
    std::vector<MergeChange> changes;
    doc.mergeWalletFile(fromNativePath(otherFile.string()), base.empty() ? nullptr : &basePath, true, changes);
    doc.deleteContents();
    if (!opensWhole(doc, path))
        fail("the wallet does not open after the merge");
    if (base.empty() && nodesBelow(doc.getRoot()) < before)
        fail("a merge without a base deleted a node");
    return 0;
}
