// A wallet document over a temporary folder and registry, with the scripted
// user interface, and helpers that look at the wallet file's bytes.
#pragma once

#include "support/FaultyFileApi.h"
#include "support/NodeEdits.h"
#include "support/RecordStreams.h"
#include "support/RegistryScope.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempDir.h"

#include "cards/CardFreeForm.h"
#include "cards/CardPassword.h"
#include "cards/CardWebSite.h"
#include "images/IconNames.h"
#include "model/Category.h"
#include "model/WalletDoc.h"
#include "platform/NativePath.h"
#include "settings/KeldraOptions.h"
#include "settings/KeldraRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

// Returns the file's bytes. A file that cannot be opened gives no bytes.
inline Bytes readFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFileBytes(const std::string& path, const Bytes& bytes)
{
    // Truncates the file or creates it. The temporary stream closes at the end of the statement,
    // so the bytes are on disk when the call returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::uint32_t u32At(const Bytes& bytes, std::size_t offset)
{
    // Reads little-endian. Bytes 01 02 03 04 give 0x04030201. The top byte is cast before the
    // shift of 24. at() throws when fewer than four bytes remain.
    return bytes.at(offset) | bytes.at(offset + 1) << 8 | bytes.at(offset + 2) << 16 | static_cast<std::uint32_t>(bytes.at(offset + 3)) << 24;
}

// The tree as one line: names, notes, encrypted flags and sealed cards.
inline std::string describe(const CCategory& category)
{
    // An encrypted category opens with "*{". A root "R" holding card "a" with notes "n" and an
    // empty subcategory "S" gives "R{a=n;S{}}".
    std::string text = category.getName().str() + (category.isEncrypted() ? "*{" : "{");
    for (const auto& card : category.getCards())
        text += card->getName().str() + "=" + card->getNotes().str() + ";";
    if (category.hasSealedCards())
        text += "sealed;";
    for (const auto& sub : category.getSubcategories())
        text += describe(*sub);
    return text + "}";
}

// Records the events the document sends.
class EventRecorder : public IDocumentObserver {
public:
    // Every event in the order it was sent. Tests clear it before the step they check.
    std::vector<DocumentEvent> events;
    int contentsDeleting = 0;
    void onEvent(const DocumentEvent& event) override { events.push_back(event); }
    void onContentsDeleting() override { ++contentsDeleting; }
};

class DocumentTest : public ::testing::Test {
protected:
    DocumentTest()
    {
        // The registry is created before the document is built on it, and the recorder is attached
        // at once, so events from createWallet onward are recorded.
        registry.Create();
        doc = std::make_unique<CWalletDoc>(ui, options, registry);
        doc->addObserver(&recorder);
    }
    // Releases the document first, while the ui, options, registry and recorder it was given still
    // exist.
    ~DocumentTest() override { doc.reset(); }

    std::string nativePath(const std::string& name = "wallet.wal") const { return dir.file(name); }
    CString walletPath(const std::string& name = "wallet.wal") const { return fromNativePath(nativePath(name)); }
    Bytes fileBytes() const { return readFileBytes(nativePath()); }

    // An ASSERT here ends only this helper, not the calling test.
    void createWallet() { ASSERT_TRUE(doc->createWalletFile(walletPath(), "My Wallet")); }
    // Closes the wallet and opens it again.
    bool reopen()
    {
        // The open wallet is closed before the same path is opened again.
        doc->deleteContents();
        return doc->openWalletFile(walletPath());
    }

    void answerPassword(const std::string& first, const std::string& second = "", const std::string& third = "")
    {
        // Queues one accepted answer with up to three texts. It must be queued before the call
        // that asks for the password.
        ui.passwordAnswers.push_back({true, first, second, third});
    }

    CCategory& addCategory(CCategory& parent, const char* name, bool encrypted = false)
    {
        auto category = std::make_unique<CCategory>(name, 1, 0, encrypted);
        // The pointer is taken before the move, so after the document takes ownership the caller
        // still gets the node as it sits in the tree.
        CCategory* added = category.get();
        EXPECT_TRUE(doc->addCategory(parent, std::move(category)));
        return *added;
    }
    CCard& addCard(CCategory& category, std::unique_ptr<CCard> card)
    {
        CCard* added = card.get();
        EXPECT_TRUE(doc->addCard(category, std::move(card)));
        return *added;
    }
    static std::unique_ptr<CCard> freeForm(const char* name, const char* notes = "")
    {
        return std::make_unique<CCardFreeForm>(name, notes, false);
    }
    static std::unique_ptr<CCard> password(const char* name, const char* secret)
    {
        return std::make_unique<CCardPassword>(name, "", "sys", "me", secret, "");
    }

    // A wallet with a password "pw" and an encrypted category "Vault" that
    // holds a password card, a web site card and a free form card.
    CCategory& walletWithVault()
    {
        createWallet();
        // The answer is queued before setPassword asks for it.
        answerPassword("pw", "pw");
        EXPECT_TRUE(doc->setPassword());
        CCategory& vault = addCategory(doc->getRoot(), "Vault", true);
        addCard(vault, password("Bank login", "s3cret"));
        addCard(vault, std::make_unique<CCardWebSite>("Mail", "n", "mail.example", "user", "webpw", "site info"));
        addCard(vault, freeForm("Diary", "private"));
        return vault;
    }

    // Looks only at direct subcategories and returns the first one with that name, or nullptr.
    static CCategory* child(CCategory& parent, const char* name)
    {
        for (const auto& sub : parent.getSubcategories())
            if (sub->getName() == name)
                return sub.get();
        return nullptr;
    }

    // Members are built in this order and destroyed in reverse, so registryScope and dir outlive
    // the registry and the document that use them.
    RegistryScope registryScope;
    TempDir dir;
    ScriptedUserInterface ui;
    CKeldraOptions options;
    CKeldraRegistry registry;
    EventRecorder recorder;
    std::unique_ptr<CWalletDoc> doc;
};
