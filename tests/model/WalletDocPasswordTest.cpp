// The wallet password end to end: encrypted categories sealed on lock and
// opened with the password, the prompt on open, the lock-out, the change of
// the password, and the export of sealed cards.
#include "DocumentFixture.h"

#include "model/SearchResult.h"
#include "zenthoLib/Base/TraceLog.h"

namespace {

using Messages = std::vector<std::string>;

class Password : public DocumentTest {};

TEST_F(Password, LockedVaultOpensOnlyWithThePasswordAfterReopening)
{
    // Runs once with the prompt on open off and once with it on; each pass builds the vault wallet
    // anew and clears the document at the end.
    for (const bool promptOnOpen : {false, true}) {
        SCOPED_TRACE(promptOnOpen);
        walletWithVault();
        // Locking moves the vault's cards to its sealed list, leaving the visible list empty.
        doc->lock();
        CCategory* vault = child(doc->getRoot(), "Vault");
        ASSERT_TRUE(vault->hasSealedCards());
        EXPECT_TRUE(vault->getCards().empty());
        EXPECT_FALSE(doc->isUnlocked());

        options.setPromptOnOpen(promptOnOpen);
        // A fresh scripted UI drops earlier answers and messages before the reopen.
        ui = ScriptedUserInterface();
        doc->deleteContents();
        if (promptOnOpen) {
            // With the prompt on, a wrong password fails the whole open with one message, and the
            // next open answered with "pw" succeeds; both prompts name the wallet's path.
            answerPassword("wrong");
            EXPECT_FALSE(doc->openWalletFile(walletPath()));
            EXPECT_EQ(ui.messages, Messages{"Password is incorrect!"});
            answerPassword("pw");
        }
        ASSERT_TRUE(doc->openWalletFile(walletPath()));
        if (promptOnOpen) {
            EXPECT_EQ(ui.passwordWallets, std::vector<std::string>(2, walletPath().str())) << "the prompt names the wallet";
        }
        vault = child(doc->getRoot(), "Vault");
        ASSERT_NE(vault, nullptr);
        EXPECT_TRUE(vault->isEncrypted());
        // When the password was given on open the key is already held; otherwise an answer is
        // queued for openEncryptedCategory.
        EXPECT_EQ(doc->isUnlocked(), promptOnOpen) << "the key entered on open is kept";
        if (!promptOnOpen)
            answerPassword("pw");
        ASSERT_TRUE(doc->openEncryptedCategory(*vault));
        EXPECT_TRUE(std::holds_alternative<DocumentEvents::CategoryOpened>(recorder.events.back()));
        ASSERT_EQ(vault->getCards().size(), 3u);
        // The cards come back as Bank login, then the card with notes "private", then Mail.
        const auto& login = dynamic_cast<const CCardPassword&>(*vault->getCards()[0]);
        EXPECT_EQ(login.getName(), "Bank login");
        EXPECT_EQ(login.text(CCardPassword::field("password")), "s3cret");
        const auto& mail = dynamic_cast<const CCardWebSite&>(*vault->getCards()[2]);
        EXPECT_EQ(mail.getName(), "Mail");
        EXPECT_EQ(vault->getCards()[1]->getNotes(), "private");
        doc->deleteContents();
    }
}

TEST_F(Password, ThirdWrongPasswordBlocksTheWalletAndQuits)
{
    walletWithVault();
    doc->lock();
    options.setLockoutEnabled(true);
    options.setAttempts(3);
    options.setLockoutMinutes(5);
    ui = ScriptedUserInterface();
    CCategory* vault = child(doc->getRoot(), "Vault");
    // `before` and `after` bracket the three attempts, so the block's end can be checked without a
    // fixed clock: 5 minutes is 300, so lockedUntil must lie within [before + 300, after + 300].
    const DWORD before = CKeldraOptions::currentTime();
    for (int attempt = 0; attempt < 3; ++attempt) {
        answerPassword("nope");
        EXPECT_FALSE(doc->openEncryptedCategory(*vault));
    }
    const DWORD after = CKeldraOptions::currentTime();
    // Each wrong entry shows one message, and the third also shows the block message and asks to
    // quit with -1.
    EXPECT_EQ(ui.messages, (Messages{"Password is incorrect!", "Password is incorrect!", "Password is incorrect!", "Wallet is blocked!"}));
    EXPECT_EQ(ui.quitRequests, std::vector<int>{-1});
    EXPECT_TRUE(options.isLockedOut());
    EXPECT_GE(options.lockedUntil(), before + 300);
    EXPECT_LE(options.lockedUntil(), after + 300);

    // A fresh registry reads the options back to show that the block was stored; the test needs
    // init to give 1 and readOptions to give 0.
    CKeldraRegistry stored;
    ASSERT_EQ(stored.init(), 1);
    CKeldraOptions loaded;
    ASSERT_EQ(stored.readOptions(&loaded), 0);
    EXPECT_TRUE(loaded.isLockedOut()) << "the block is saved";
    EXPECT_EQ(loaded.lockedUntil(), options.lockedUntil());
}

TEST_F(Password, WrongEntriesDoNotCountWithTheLockOutOff)
{
    walletWithVault();
    doc->lock();
    options.setLockoutEnabled(false);
    ui = ScriptedUserInterface();
    // Four wrong entries in a row neither ask to quit nor lock out while the lock-out is off.
    for (int attempt = 0; attempt < 4; ++attempt) {
        answerPassword("nope");
        EXPECT_EQ(doc->obtainDocumentKey(), CWalletDoc::kKeyRefused);
    }
    EXPECT_TRUE(ui.quitRequests.empty());
    EXPECT_FALSE(options.isLockedOut());
    // No answer is queued for this prompt, and the result is again kKeyRefused.
    EXPECT_EQ(doc->obtainDocumentKey(), CWalletDoc::kKeyRefused) << "cancelled";
}

TEST_F(Password, SetAndChangeRefuseMismatchedEntries)
{
    createWallet();
    // Each case gives the dialog mode expected, the scripted answer and the one message expected.
    const struct {
        PasswordMode mode;
        ScriptedUserInterface::PasswordAnswer answer;
        const char* message;
    } cases[] = {
        {PasswordMode::Set, {true, "a", "b", ""}, "Passwords entered do not match!"},
        {PasswordMode::Change, {true, "pw", "x", "y"}, "New password and retyped password are not the same!"},
        {PasswordMode::Change, {true, "bad", "x", "x"}, "Unable to change password\nOld password is wrong!"},
    };
    for (const auto& c : cases) {
        // The Change cases need a password, so "pw" is set before the first of them; from then on
        // changePassword shows the Change dialog, not the Set one.
        if (c.mode == PasswordMode::Change && !doc->hasPassword()) {
            answerPassword("pw", "pw");
            ASSERT_TRUE(doc->setPassword());
        }
        ui.messages.clear();
        ui.passwordAnswers.push_back(c.answer);
        EXPECT_FALSE(doc->changePassword());
        EXPECT_EQ(ui.messages, Messages{c.message});
        EXPECT_EQ(ui.passwordModes.back(), c.mode);
    }
    // After all three refusals the wallet still opens with "pw".
    ASSERT_TRUE(reopen());
    answerPassword("pw");
    EXPECT_EQ(doc->obtainDocumentKey(), CWalletDoc::kKeyHeld) << "the password is unchanged";
}

TEST_F(Password, KeyIsNeededForEncryptionAndLockReseals)
{
    createWallet();
    answerPassword("pw", "pw");
    // With no password yet, asking for the key opens the Set dialog, once.
    ASSERT_TRUE(doc->ensureKeyForEncryption()) << "sets a first password";
    EXPECT_EQ(ui.passwordModes, std::vector<PasswordMode>{PasswordMode::Set});
    CCategory& vault = addCategory(doc->getRoot(), "Vault", true);
    addCard(vault, password("Pin", "1234"));
    const Bytes before = fileBytes();
    doc->lock();
    // Locking seals the cards only in memory; the file's bytes are unchanged.
    EXPECT_EQ(fileBytes(), before) << "locking writes nothing";
    EXPECT_EQ(vault.getSealedCards().size(), 1u);
    // A locked encrypted category takes no new card until the key is obtained again.
    EXPECT_FALSE(doc->addCard(vault, freeForm("No key")));
    answerPassword("pw");
    ASSERT_TRUE(doc->ensureKeyForEncryption());
    EXPECT_TRUE(doc->addCard(vault, freeForm("With key")));
    EXPECT_EQ(vault.getCards().size(), 2u);

    // The re-sealed cards kept their offsets in the file.
    ASSERT_TRUE(reopen());
    answerPassword("pw");
    CCategory* reread = child(doc->getRoot(), "Vault");
    ASSERT_TRUE(doc->openEncryptedCategory(*reread));
    ASSERT_EQ(reread->getCards().size(), 2u);
    EXPECT_EQ(reread->getCards()[0]->getName(), "Pin");
    EXPECT_EQ(reread->getCards()[1]->getName(), "With key");
}

// A card of an encrypted category whose record is too long to seal cannot be
// stored, and the category never keeps it: locking still works.
TEST_F(Password, UnsealableCardNeverStaysInAnEncryptedCategory)
{
    // The vault holds three cards, and the password is "pw".
    CCategory& vault = walletWithVault();
    // 5000 characters make a record too long to seal.
    const CString huge(std::string(5000, 'x'));
    EXPECT_FALSE(doc->addCard(vault, freeForm("Huge", huge.GetString())));
    EXPECT_EQ(vault.getCards().size(), 3u);

    CCard& diary = *vault.getCards()[1];
    ASSERT_EQ(diary.getName(), "Diary");
    // The refused edit both lengthens the notes and renames the card; after the refusal the card
    // at index 1 has its old name and notes again.
    EXPECT_FALSE(editCard(*doc, diary, [&](CCard& edited) {
        edited.getNotes() = huge;
        edited.setName("Zz diary");
    }));
    ASSERT_EQ(vault.getCards().size(), 3u);
    EXPECT_EQ(vault.getCards()[1]->getName(), "Diary") << "the stored card is back";
    EXPECT_EQ(vault.getCards()[1]->getNotes(), "private");

    CCategory& plain = addCategory(doc->getRoot(), "Plain");
    addCard(plain, freeForm("Big", huge.GetString()));
    // Making a category encrypted while it holds an oversized card is refused, and the flag stays
    // off.
    EXPECT_FALSE(editCategory(*doc, plain, [](CCategory& edited) { edited.setEncrypted(true); }));
    EXPECT_FALSE(plain.isEncrypted());

    ui.messages.clear();
    // Locking after the refusals asks no quit, shows no message and marks no storage failure,
    // because no unsealable card was left in an encrypted category.
    doc->lock();
    EXPECT_TRUE(ui.quitRequests.empty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(doc->storageFailed());
    ASSERT_TRUE(reopen());
    answerPassword("pw");
    CCategory* reread = child(doc->getRoot(), "Vault");
    ASSERT_TRUE(doc->openEncryptedCategory(*reread));
    EXPECT_EQ(reread->getCards()[1]->getNotes(), "private");
    // The plain category's 5000-character note survives in full, unencrypted.
    EXPECT_EQ(child(doc->getRoot(), "Plain")->getCards().front()->getNotes().GetLength(), 5000);
}

TEST_F(Password, NoSecretReachesTheTraceLog)
{
    const std::string log = dir.file("trace.log");
    // The trace log is pointed at this file while the operations below run, and it is read back
    // after DeInitLib.
    InitLib(fromNativePath(log).GetString());
    createWallet();
    answerPassword("Tr4ce-Secret", "Tr4ce-Secret");
    ASSERT_TRUE(doc->setPassword());
    CCategory& vault = addCategory(doc->getRoot(), "Vault", true);
    addCard(vault, password("Card", "Card-Secret-9"));
    doc->lock();
    answerPassword("Wrong-Secret-7");
    EXPECT_FALSE(doc->openEncryptedCategory(vault));
    ui.passwordAnswers.push_back({true, "Tr4ce-Secret", "New-Secret-8", "New-Secret-8"});
    EXPECT_TRUE(doc->changePassword());
    doc->deleteContents();
    DeInitLib();
    const Bytes written = readFileBytes(log);
    const std::string text(written.begin(), written.end());
    // None of the four passwords typed in (set, card secret, wrong try, new) may appear in the
    // log.
    for (const char* secret : {"Tr4ce-Secret", "Card-Secret-9", "Wrong-Secret-7", "New-Secret-8"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

class Export : public DocumentTest {
protected:
    std::string exportPath() const { return dir.file("out.txt"); }
    std::string exported() const
    {
        const Bytes bytes = readFileBytes(exportPath());
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(Export, SealedCardsAreExportedOnlyWhenTheyMayBeOpened)
{
    walletWithVault();
    addCard(doc->getRoot(), freeForm("V"));
    addCategory(doc->getRoot(), "");
    doc->lock();
    // The expected pieces of the export, with CRLF line ends; the root and its card V come before
    // the vault.
    const std::string header = "Wallet version 1.0 Export file\r\n\r\nCategory : My Wallet\r\n\r\nCard Name : V\r\n\r\n";
    const std::string tail = "\r\n\r\n";
    const std::string vaultLine = "Category : Vault\r\n\r\n";
    const std::string vaultCards =
        "Card Name : Bank login\r\nSystem : sys\r\nUsername : me\r\nPassword : s3cret\r\n\r\n"
        "Card Name : Diary\r\nNotes : private\r\n\r\n";

    // Cancel at the decrypt question ends the export before any file dialog opens.
    ui.messageAnswers = {MessageAnswer::Cancel};
    doc->exportWallet();
    EXPECT_TRUE(ui.saveFileFilters.empty());

    // Answering No exports the vault only as its category line, with none of its sealed cards.
    ui.messageAnswers = {MessageAnswer::No};
    ui.saveFileAnswers = {exportPath()};
    doc->exportWallet();
    EXPECT_EQ(ui.messages.back(), "Export is done!");
    EXPECT_EQ(exported(), header + tail + vaultLine + "\r\n");
    EXPECT_EQ(ui.saveFileFilters.back(), "Text Files (*.txt)|*.txt|");

    // Answering Yes asks for the password and writes the vault's cards; `messages` has not been
    // cleared, so its front is the decrypt question from the first export.
    ui.messageAnswers = {MessageAnswer::Yes};
    ui.saveFileAnswers = {exportPath()};
    answerPassword("pw");
    doc->exportWallet();
    const std::string text = exported();
    EXPECT_EQ(text.substr(0, header.size() + tail.size() + vaultLine.size()), header + tail + vaultLine);
    EXPECT_NE(text.find(vaultCards), std::string::npos) << text;
    EXPECT_EQ(ui.messages.front(), "Decrypt data before exporting?");
}

TEST_F(Export, LongValuesAreCutAtAWholeCharacter)
{
    createWallet();
    // 2047 bytes of ASCII and a two-byte character that would end at byte 2049.
    const std::string value = std::string(2047, 'a') + "\xC3\xA9" + "tail";
    addCard(doc->getRoot(), freeForm(value.c_str()));
    ui.saveFileAnswers = {exportPath()};
    doc->exportWallet();
    const std::string text = exported();
    // The name line keeps only the 2047 ASCII bytes: the two-byte character is dropped whole
    // rather than split, and "tail" goes with it.
    const std::string line = "Card Name : " + std::string(2047, 'a') + "\r\n";
    EXPECT_NE(text.find(line), std::string::npos);
    // A path inside a directory that does not exist makes the export report that the file cannot
    // be created.
    ui.saveFileAnswers = {dir.file("missing/out.txt")};
    doc->exportWallet();
    EXPECT_EQ(ui.messages.back(), "Cannot create file!");
}

class Search : public DocumentTest {
protected:
    // Collects the names of the current hits in order; with no result the list is empty.
    std::vector<std::string> hitNames()
    {
        std::vector<std::string> names;
        SearchResult* result = doc->getSearchResult();
        for (int i = 0; result && i < result->getCount(); ++i)
            names.push_back(result->getAt(i)->getName().str());
        return names;
    }
};

TEST_F(Search, HiddenFieldsCaseOrderAndEncryptedCategories)
{
    CCategory& vault = walletWithVault();
    CCategory& root = doc->getRoot();
    // The targets below are the system field "NetGear" and the hidden password "hunter2"; the sub
    // note holds a lowercase "netgear".
    addCard(root, std::make_unique<CCardPassword>("Router", "", "NetGear", "admin", "hunter2", ""));
    CCategory& sub = addCategory(root, "Sub");
    addCard(sub, freeForm("Sub note", "netgear manual"));
    (void)vault;

    // Each case gives the text, whether hidden fields are searched, case sensitivity, and the
    // expected hit names in order.
    const struct {
        const char* text;
        bool hidden, caseSensitive;
        std::vector<std::string> hits;
    } cases[] = {
        {"NETGEAR", false, false, {"Router", "Sub note"}},
        {"NetGear", false, true, {"Router"}},
        {"hunter2", false, false, {}},
        {"hunter2", true, false, {"Router"}},
        {"", false, false, {"Router", "Sub note", "Bank login", "Diary", "Mail"}},
    };
    for (const auto& c : cases) {
        ui.messages.clear();
        // search returns true exactly when there are hits and shows "No matches found!" otherwise;
        // empty text lists every card, the root's first, then Sub's, then the vault's.
        EXPECT_EQ(doc->search(c.text, c.hidden, c.caseSensitive, false), !c.hits.empty()) << c.text;
        EXPECT_EQ(hitNames(), c.hits) << c.text;
        EXPECT_EQ(ui.messages, c.hits.empty() ? Messages{"No matches found!"} : Messages{}) << c.text;
    }

    doc->lock();
    // Once locked, sealed cards are not searched; with the fourth argument true and the password
    // answered, the sealed Bank login is found.
    EXPECT_FALSE(doc->search("s3cret", true, false, false)) << "sealed cards are not searched";
    answerPassword("pw");
    EXPECT_TRUE(doc->search("s3cret", true, false, true));
    EXPECT_EQ(hitNames(), std::vector<std::string>{"Bank login"});

    // A single hit is both first and last, so neither next nor prev moves off it.
    SearchResult& result = *doc->getSearchResult();
    EXPECT_TRUE(result.isFirst());
    EXPECT_TRUE(result.isLast());
    EXPECT_EQ(result.next(), nullptr);
    EXPECT_EQ(result.prev(), nullptr);
    EXPECT_EQ(result.getCurrent()->getName(), "Bank login");
}

} // namespace
