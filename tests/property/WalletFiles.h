// The generated wallets on disk: made in a format through the document,
// read back into their values, and the seeds a run takes.
#pragma once

#include "GeneratedWallet.h"
#include "ValueSnapshot.h"

#include "model/Category.h"
#include "model/WalletDoc.h"
#include "platform/CodePage.h"
#include "platform/NativePath.h"
#include "settings/KeldraOptions.h"
#include "settings/KeldraRegistry.h"
#include "support/ScriptedUserInterface.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// Every generated wallet's password.
inline constexpr const char* kPassword = "pw";

// Answers every password question with kPassword.
class PasswordUserInterface : public ScriptedUserInterface {
public:
    bool askPassword(PasswordMode mode, PasswordEntry& entry) override
    {
        passwordAnswers.push_back({true, kPassword, kPassword, kPassword});
        return ScriptedUserInterface::askPassword(mode, entry);
    }
};

struct Variant {
    WalletFormat format;
    CodePage codePage;
};

inline const Variant kVariants[] = {
    {WalletFormat::Classic, CodePage::Utf8},
    {WalletFormat::Classic, CodePage::Windows1252},
    {WalletFormat::Strong, CodePage::Utf8},
    {WalletFormat::Strong, CodePage::Windows1252},
};

inline std::string variantName(const Variant& variant)
{
    return std::string(variant.format == WalletFormat::Strong ? "Strong" : "Classic") +
           (variant.codePage == CodePage::Windows1252 ? "Windows1252" : "Utf8");
}

// The seeds of a run: 1 and 2, 1 to N with KELDRA_PROPERTY_SEEDS=N, or M to
// N with KELDRA_PROPERTY_SEEDS=M-N (to go back to a seed that failed).
inline std::vector<std::uint32_t> propertySeeds()
{
    const char* range = std::getenv("KELDRA_PROPERTY_SEEDS");
    unsigned long first = 1, last = 2;
    if (range && *range) {
        char* end = nullptr;
        last = std::strtoul(range, &end, 10);
        if (*end == '-') {
            first = last;
            last = std::strtoul(end + 1, nullptr, 10);
        }
    }
    std::vector<std::uint32_t> seeds;
    for (unsigned long seed = first; seed <= last; ++seed)
        seeds.push_back(static_cast<std::uint32_t>(seed));
    return seeds;
}

// A document with its own settings that answers the password.
struct OpenedWallet {
    PasswordUserInterface ui;
    CKeldraOptions options;
    CKeldraRegistry registry;
    CWalletDoc doc{ui, options, registry};

    OpenedWallet() { doc.setRemembersLastFile(false); }
};

// A new wallet at `path` of the variant's format with the password, filled
// from `seed`. New strong files take the key derivation the caller's scope
// sets.
inline void makeWallet(const std::string& path, const Variant& variant, std::uint32_t seed, Generated::Shape shape = {})
{
    OpenedWallet wallet;
    wallet.doc.setClassicCodePage(CodePage::Utf8);
    if (variant.format == WalletFormat::Strong) {
        ASSERT_TRUE(wallet.doc.createStrongWalletFile(fromNativePath(path), "Generated", kPassword));
    } else {
        ASSERT_TRUE(wallet.doc.createWalletFile(fromNativePath(path), "Generated"));
        ASSERT_TRUE(wallet.doc.setPassword());
    }
    if (variant.format == WalletFormat::Classic && variant.codePage == CodePage::Windows1252)
        shape.sealedAlphabet = Generated::Alphabet::Windows1252;
    Generated::fill(wallet.doc, seed, shape);
    for (const std::string& message : wallet.ui.messages)
        ADD_FAILURE() << "making the wallet of seed " << seed << " said: " << message;
}

// Every value of the wallet at `path`, its sealed cards opened; none when it
// does not open (read as the tool's viewing commands read it).
inline std::optional<Snapshot> readSnapshot(const std::string& path)
{
    OpenedWallet wallet;
    if (!wallet.doc.viewWalletFile(fromNativePath(path)) ||
        (wallet.doc.hasPassword() &&
         (wallet.doc.obtainDocumentKey() != CWalletDoc::kKeyHeld || !wallet.doc.decryptAllCategories()))) {
        for (const std::string& message : wallet.ui.messages)
            ADD_FAILURE() << "opening the wallet said: " << message;
        return std::nullopt;
    }
    Snapshot snapshot;
    collectValues(wallet.doc.getRoot(), "", snapshot);
    return snapshot;
}

// The format of the wallet at `path`.
inline WalletFormat formatOf(const std::string& path)
{
    OpenedWallet wallet;
    wallet.doc.viewWalletFile(fromNativePath(path));
    return wallet.doc.getFileFormat();
}
