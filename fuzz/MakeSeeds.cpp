// Writes the fuzz targets' seed inputs with the project's own code:
// make-seeds CORPUS_FOLDER. The icon seeds are icons of the shipped set.
#include "SecretCallBytes.h"
#include "SmallWallet.h"
#include "support/OldWalletFile.h"

#include "WalletJson.h"
#include "cards/CardCatalogue.h"
#include "cards/CardFreeForm.h"
#include "cards/CardPassword.h"
#include "health/BreachSource.h"
#include "model/Category.h"
#include "model/CryptUtil.h"
#include "model/StrongKeys.h"
#include "model/TreeContext.h"
#include "model/WalletDoc.h"
#include "model/WalletStorage.h"
#include "otp/OtpUri.h"
#include "platform/NativePath.h"
#include "platform/Registry.h"
#include "platform/RegistryText.h"
#include "settings/KeldraOptions.h"
#include "settings/KeldraRegistry.h"
#include "zenthoLib/Base/ByteOutputStream.h"
#include "zenthoLib/Base/UserInterface.h"

#include <sodium.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

// The corpus root from the command line; each target's seeds go into its own subfolder here.
std::filesystem::path g_corpus;

void writeSeed(const std::string& target, const std::string& name, const void* data, std::size_t size)
{
    const auto folder = g_corpus / target;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary).write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The options' saved form goes into a 2048-byte buffer, and only the bytes written are kept as the
// seed.
void writeOptions(const std::string& name, const CKeldraOptions& options)
{
    unsigned char buffer[2048];
    CByteOutputStream out(buffer, sizeof buffer);
    const_cast<CKeldraOptions&>(options).save(out);
    writeSeed("fuzzOptionsValue", name, buffer, out.getDataSize());
}

void writeBytesSeed(const std::string& target, const std::string& name, const std::vector<unsigned char>& bytes)
{
    writeSeed(target, name, bytes.data(), bytes.size());
}

// OTHER's length, OTHER and BASE, as the merge target reads them: a copy
// with one more card, alone or with the wallet it grew from as its base.
void writeMergeSeeds(const std::filesystem::path& folder)
{
    // The length goes low byte first, as the merge target reads it. For example, an OTHER of 300
    // bytes (0x12C) gives 2C 01 00 00.
    const auto mergeSeed = [](const std::vector<unsigned char>& other, const std::vector<unsigned char>& base) {
        std::vector<unsigned char> seed;
        for (int shift = 0; shift < 32; shift += 8)
            seed.push_back(static_cast<unsigned char>(other.size() >> shift & 0xFF));
        seed.insert(seed.end(), other.begin(), other.end());
        seed.insert(seed.end(), base.begin(), base.end());
        return seed;
    };
    const std::vector<unsigned char> base = smallWallet(folder / "base.wal", true);
    // OTHER is the same small wallet with one more card, named "Extra", so a merge has something
    // to add.
    const std::vector<unsigned char> other = smallWallet(folder / "other.wal", true, WalletFormat::Classic, "Extra");
    // With nothing after OTHER, the merge target runs its merge without a base.
    writeBytesSeed("fuzzMergeFiles", "other", mergeSeed(other, {}));
    writeBytesSeed("fuzzMergeFiles", "other-and-base", mergeSeed(other, base));
    // This runs after the caller has set the cheap key derivation, so the strong OTHER passes the
    // target's derivesCheaply test.
    writeBytesSeed("fuzzMergeFiles", "strong-other",
                   mergeSeed(smallWallet(folder / "strong.wal", true, WalletFormat::Strong, "Extra"), {}));
}

// Key URIs and a bare secret, as the one-time code reader's own writer makes them.
void writeOtpSeeds()
{
    OtpParameters code;
    code.secret = "12345678901234567890";
    code.issuer = "ACME Co";
    code.account = "alice@example.com";
    const std::string sha1 = otpUri(code);
    // The first URI keeps OtpParameters' own default algorithm, digits and period. The second
    // changes all three.
    code.algorithm = OtpAlgorithm::Sha512;
    code.digits = 8;
    code.period = 60;
    const std::string sha512 = otpUri(code);
    // The base32 seed carries the same secret, since the changes above do not touch it.
    const std::string base32 = otpSecretBase32(code);
    for (const auto& [name, text] :
         {std::pair<const char*, const std::string&>{"uri-sha1", sha1}, {"uri-sha512", sha512}, {"base32", base32}})
        writeSeed("fuzzOtpUri", name, text.data(), text.size());
}

// Lists in the published form (sorted by hash, CR LF or LF), and one with two neighbours swapped.
void writeBreachListSeeds()
{
    std::vector<std::pair<Sha1Digest, int>> lines;
    // Forty lines hash "pw0" to "pw39", with counts 1, 8, 15 and so on (i*7+1).
    for (int i = 0; i < 40; ++i)
        lines.emplace_back(sha1Of("pw" + std::to_string(i)), i * 7 + 1);
    // Pairs compare by digest first, so the sort gives the list's hash order.
    std::sort(lines.begin(), lines.end());
    const auto listText = [](const std::vector<std::pair<Sha1Digest, int>>& listed, const char* end) {
        std::string text;
        for (const auto& [hash, count] : listed)
            text += sha1Hex(hash) + ":" + std::to_string(count) + end;
        return text;
    };
    std::vector<std::pair<Sha1Digest, int>> swapped = lines;
    // Swapping two neighbours in the middle puts exactly one pair out of order.
    std::swap(swapped[20], swapped[21]);
    for (const auto& [name, text] : {std::pair<const char*, std::string>{"crlf", listText(lines, "\r\n")},
                                     {"lf", listText(lines, "\n")},
                                     {"swapped", listText(swapped, "\r\n")}})
        writeSeed("fuzzBreachList", name, text.data(), text.size());
}

// Calls of a client: a path, a new item's properties with its secret, a search and two sessions.
void writeSecretCallSeeds()
{
    using namespace SecretCallBytes;
    std::vector<unsigned char> calls;
    // Each byte and text here is read back in the order the target's call handlers read them.
    putByte(calls, Path);
    putText(calls, "/org/freedesktop/secrets/collection/wallet/7");
    putByte(calls, ItemProperties);
    // The number of properties that follow.
    putByte(calls, 2);
    putByte(calls, 1); // a property of the item's own ...
    putByte(calls, 1); // ... its label
    putByte(calls, 0); // "s"
    putText(calls, "Mail");
    putByte(calls, 1);
    putByte(calls, 0); // its attributes
    putByte(calls, 1); // "a{ss}"
    // Two name–value pairs follow.
    putByte(calls, 2);
    for (const char* text : {"service", "smtp", "user", "joe"})
        putText(calls, text);
    // The item's secret, read after its properties.
    putText(calls, "hunter2");
    putByte(calls, SearchAttributes);
    // The search variant: a signature byte, then one attribute pair.
    putByte(calls, 1);
    putByte(calls, 1);
    putText(calls, "user");
    putText(calls, "joe");
    putByte(calls, Session);
    putByte(calls, 0); // plain
    // The session input's signature byte, then its empty text.
    putByte(calls, 0);
    putText(calls, "");
    // The empty parameters and the value go to the first open. The value is also sealed and opened
    // again.
    putText(calls, "");
    putText(calls, "secret");
    putByte(calls, Session);
    putByte(calls, 1); // Diffie-Hellman
    putByte(calls, 2); // "ay": a public key
    putText(calls, std::string(128, '\x42'));
    // The parameters and the value for the open that follows the start.
    putText(calls, std::string(16, '\x01'));
    putText(calls, std::string(32, '\x02'));
    writeBytesSeed("fuzzSecretArguments", "calls", calls);
}

// The import's three shapes, made by the dump: the dump of a wallet with a
// card of every kind (every text field set), nested and encrypted
// categories; the root's children as an array; one card alone.
void writeJsonImportSeeds(const std::filesystem::path& folder)
{
    FuzzUserInterface ui;
    CKeldraOptions options;
    CKeldraRegistry registry;
    CWalletDoc doc(ui, options, registry);
    // If the file or its password cannot be made, no JSON seeds are written.
    if (!doc.createWalletFile(fromNativePath((folder / "dump.wal").string()), "My Wallet") || !doc.setPassword())
        return;
    CCategory& root = doc.getRoot();
    auto kinds = std::make_unique<CCategory>("Kinds", 1, 0, false);
    // One card per type, named by its display name. Each text field holds its field name and the
    // type number, for example "<field name> 3".
    for (int typeId = 0; typeId < kCardTypeCount; ++typeId) {
        std::unique_ptr<CCard> card = createCard(typeId);
        card->setName(cardTypeRow(typeId).displayName);
        CFieldCard& fields = fieldCard(*card);
        for (int field = 0; field < fields.fieldCount(); ++field) {
            if (fields.fieldType(field) == FieldType::Text)
                fields.setText(field, CString(fields.fieldName(field)) + " " + std::to_string(typeId).c_str());
        }
        fields.applyEditRules();
        kinds->insertCard(std::move(card));
    }
    // The pointer is kept before the category moves into the document, so the single-card seed can
    // reach its first card.
    CCategory* everyKind = kinds.get();
    doc.addCategory(root, std::move(kinds), true);
    auto home = std::make_unique<CCategory>("Home", 1, 0, false);
    home->getNotes() = "Where we live";
    auto kitchen = std::make_unique<CCategory>("Kitchen", 1, 10, false);
    kitchen->insertCard(std::make_unique<CCardFreeForm>("Oven", "caf\xc3\xa9 \xe2\x82\xac", false));
    home->insertCategory(std::move(kitchen));
    doc.addCategory(root, std::move(home), true);
    auto vault = std::make_unique<CCategory>("Vault", 1, 0, true);
    vault->insertCard(std::make_unique<CCardPassword>("Bank", "notes", "bank", "me", "pw2", "info"));
    doc.addCategory(root, std::move(vault), true);
    // The dump needs every category opened; if that fails, nothing is written.
    if (!doc.decryptAllCategories())
        return;
    const std::string dump = walletDump(doc).dump(2);
    writeSeed("fuzzJsonImport", "dump", dump.data(), dump.size());
    // Only the root's "children" member is kept, which gives the array shape.
    const std::string nodes = nodeToJson(root, doc.icons())["children"].dump(2);
    writeSeed("fuzzJsonImport", "nodes", nodes.data(), nodes.size());
    const std::string card = nodeToJson(*everyKind->getCards().front(), doc.icons()).dump(2);
    writeSeed("fuzzJsonImport", "card", card.data(), card.size());
    // The document is emptied before the folder holding its file is removed at the end.
    doc.deleteContents();
}

void writeWalletSeeds()
{
    // KELDRA_REGISTRY points into this scratch folder, as fuzzFolder does for the targets. The
    // folder is removed once the seeds are written.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "keldra-seeds";
    std::filesystem::create_directories(folder / "registry");
    setenv("KELDRA_REGISTRY", (folder / "registry").c_str(), 1);
    const CCryptUtil key("pw");
    // Old files of versions 1 and 2, each with and without a password key.
    for (const unsigned int version : {1u, 2u}) {
        const std::string name = "version" + std::to_string(version);
        writeBytesSeed("fuzzWalletOpen", name, buildOldWallet(version, nullptr));
        writeBytesSeed("fuzzWalletOpen", name + "-password", buildOldWallet(version, &key));
    }
    writeJsonImportSeeds(folder);
    // Both version 3 seeds reuse seed.wal; each call rewrites it and returns its bytes.
    writeBytesSeed("fuzzWalletOpen", "version3", smallWallet(folder / "seed.wal", false));
    writeBytesSeed("fuzzWalletOpen", "version3-password", smallWallet(folder / "seed.wal", true));
    // Strong wallets with the fuzz target's cheap key derivation.
    const KdfParameters cheap{static_cast<std::uint32_t>(crypto_pwhash_ALG_ARGON2ID13), 1, crypto_pwhash_MEMLIMIT_MIN};
    // The cheap parameters cover the strong seeds and the merge seeds, then are cleared with
    // nullptr.
    setKdfParametersForNewFiles(&cheap);
    writeBytesSeed("fuzzStrongOpen", "strong", smallWallet(folder / "seed.wal", false, WalletFormat::Strong));
    writeBytesSeed("fuzzStrongOpen", "strong-vault", smallWallet(folder / "seed.wal", true, WalletFormat::Strong));
    writeMergeSeeds(folder);
    setKdfParametersForNewFiles(nullptr);

    // A sealed card of each version, behind the byte that picks the version.
    for (const unsigned int version : {1u, 2u, 3u}) {
        CSizedArray sealed;
        std::optional<char32_t> unencodable;
        const bool made = sealRecord(
            key, CodePage::Utf8, kSealBufferSize,
            [&](COutputStream& out) {
                if (version == 3)
                    return CCardPassword("Bank", "notes", "bank", "me", "pw2", "info").save(out, TreeContext());
                // Versions 1 and 2 are written by the old-file writer and count as made when the
                // stream has no error.
                OldWalletDetail::passwordCard(out, version, "Bank", "pw2");
                return out.getError() == 0;
            },
            sealed, unencodable);
        // A version that fails to seal is skipped, so it gets no seed.
        if (!made)
            continue;
        // The target picks the version as 1 + byte % 3, so a first byte of 0, 1 or 2 gives
        // versions 1, 2 or 3.
        std::vector<unsigned char> seed{static_cast<unsigned char>(version - 1)};
        seed.insert(seed.end(), sealed.getData(), sealed.getData() + sealed.getSize());
        writeBytesSeed("fuzzSealedRecord", "card-version" + std::to_string(version), seed);
    }
    std::filesystem::remove_all(folder);
}

} // namespace

int main(int argc, char** argv)
{
    // Exit code 2 when the command line is not exactly one corpus folder.
    if (argc != 2)
        return 2;
    g_corpus = argv[1];

    CKeldraOptions defaults;
    writeOptions("defaults", defaults);
    CKeldraOptions locked;
    // A seed with lockout on and a lockout already started, beside the default options.
    locked.setLockoutEnabled(true);
    locked.setAttempts(3);
    locked.setLockoutMinutes(5);
    locked.startLockout(1000000000);
    writeOptions("locked-out", locked);

    RegistryNode root("HKEY_LOCAL_MACHINE");
    bool created = false;
    RegistryNode& keldra = root.ensureSubkey("SOFTWARE", created).ensureSubkey("Quorvex", created).ensureSubkey("Keldra", created);
    const std::string lastFile = "C:\\My Documents\\My Wallet.wal";
    keldra.setValue("lastFile", REG_SZ, std::vector<BYTE>(lastFile.begin(), lastFile.end() + 1));
    // A DWORD's four bytes go low first, here the value 42.
    keldra.setValue("count", REG_DWORD, {0x2a, 0, 0, 0});
    keldra.setValue("options", REG_BINARY, {0x4c, 0, 0, 0, 5, 0, 0, 0});
    // The empty name is the key's default value.
    keldra.setValue("", REG_SZ, {'"', 'q', '"', 0});
    const std::string text = formatRegistryText(root, "HKEY_LOCAL_MACHINE");
    writeSeed("fuzzRegistryText", "keldra-key", text.data(), text.size());

    // Each fuzzPaths seed is two texts joined by a zero byte, the form the target splits.
    for (const auto& [name, pair] : {std::pair<std::string, std::string>{"relative", std::string("C:\\a\\b\\doc.wal") + '\0' + "..\\c\\pic.bmp"},
                                     {"codepage", std::string("caf\xe9 \xe2\x82\xac") + '\0' + "C:\\x\\y"}})
        writeSeed("fuzzPaths", name, pair.data(), pair.size());
    writeWalletSeeds();
    writeOtpSeeds();
    writeBreachListSeeds();
    writeSecretCallSeeds();
    return 0;
}
