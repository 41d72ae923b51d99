/*
 * Drives CSecretCollection over the document that the DocumentTest fixture provides. Items are
 * Password cards in a category named kCategoryName, which appears only when the first item is
 * stored. A RecordingListener logs created, deleted and changed events in order. The tests follow
 * item numbers through lock, unlock and reopen, check what reaches the file through fileBytes and
 * reopen, and check that edits made through the document show up in the collection. Password
 * answers are queued on the fixture's ui before the call that asks for them.
 */
#include "model/DocumentFixture.h"
#include "secrets/SecretCollection.h"

#include <string>
#include <vector>

namespace {

using ItemId = CSecretCollection::ItemId;
using Outcome = CSecretCollection::Outcome;

// Copies the text's bytes one for one into a SecretBytes.
SecretBytes bytesOf(const std::string& text) { return SecretBytes(text.begin(), text.end()); }

// Searches the raw file bytes for a byte sequence. The tests use it to show that a name is stored
// and that secrets and attributes are not stored in the clear.
bool containsBytes(const Bytes& haystack, const std::string& needle)
{
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// Puts a zero byte after each ASCII character, which is the little-endian UTF-16 form; "ab"
// becomes a,0,b,0. This lets the file checks look for names and secrets stored as UTF-16 too.
std::string utf16(const std::string& ascii)
{
    std::string units;
    for (char c : ascii)
        units += {c, '\0'};
    return units;
}

// Records each callback as "created N", "deleted N" or "changed N", so a test can compare the
// whole sequence of events and their order.
class RecordingListener : public CSecretCollection::IListener {
public:
    std::vector<std::string> events;
    void itemCreated(ItemId id) override { events.push_back("created " + std::to_string(id)); }
    void itemDeleted(ItemId id) override { events.push_back("deleted " + std::to_string(id)); }
    void itemChanged(ItemId id) override { events.push_back("changed " + std::to_string(id)); }
};

class SecretCollectionTest : public DocumentTest {
protected:
    // The wallet must exist before the collection is built over doc.
    void SetUp() override
    {
        createWallet();
        collection = std::make_unique<CSecretCollection>(*doc, listener);
    }

    // Asserts that the create succeeded and returns the id it wrote. If create never set made, the
    // result stays 0, which a later check can spot.
    ItemId store(const std::string& label, const SecretAttributes& attributes, const std::string& secret, bool replace = false)
    {
        ItemId made = 0;
        EXPECT_EQ(collection->create({label, attributes}, bytesOf(secret), replace, made), Outcome::Done);
        return made;
    }
    // The first item of a wallet whose password becomes "pw".
    ItemId storeFirst()
    {
        // Two answers because setting a first password asks twice; the first test sees two
        // PasswordMode::Set prompts.
        answerPassword("pw", "pw");
        return store("Mail", {{"service", "smtp"}, {"user", "joe"}}, "hunter2");
    }
    std::string secretOf(ItemId id)
    {
        SecretBytes secret;
        EXPECT_EQ(collection->secret(id, secret), Outcome::Done);
        return std::string(secret.begin(), secret.end());
    }
    // Looks up the category by its fixed name under the root. The result is nullptr until the
    // first item is stored.
    CCategory* secretsCategory() { return child(doc->getRoot(), CSecretCollection::kCategoryName); }

    // Declared before collection, so the listener is built first and destroyed last, outliving any
    // use the collection makes of it.
    RecordingListener listener;
    std::unique_ptr<CSecretCollection> collection;
};

} // namespace

TEST_F(SecretCollectionTest, TheFirstItemOfAClassicWalletSetsItsPasswordAndMakesAnEncryptedCategory)
{
    EXPECT_TRUE(collection->needsPassword());
    ItemId made = 0;
    // No answer is queued, so no password can be set. The next line shows the refused create left
    // no category behind.
    EXPECT_EQ(collection->create({"Mail", {}}, bytesOf("hunter2"), false, made), Outcome::Refused) << "no password given";
    EXPECT_EQ(secretsCategory(), nullptr);

    const ItemId id = storeFirst();
    // Both prompts of the first store were in Set mode, one per queued answer.
    EXPECT_EQ(ui.passwordModes, (std::vector<PasswordMode>{PasswordMode::Set, PasswordMode::Set}));
    EXPECT_FALSE(collection->needsPassword());
    CCategory* category = secretsCategory();
    ASSERT_NE(category, nullptr);
    EXPECT_TRUE(category->isEncrypted());
    // The category's default card type must be 19, the value the collection gives the category it
    // creates.
    EXPECT_EQ(category->getDefaultCardType(), 19);
    ASSERT_EQ(category->getCards().size(), 1u);
    EXPECT_EQ(category->getCards()[0]->getName().str(), "Mail");
    EXPECT_EQ(listener.events, std::vector<std::string>{"created " + std::to_string(id)});
    EXPECT_EQ(secretOf(id), "hunter2");

    // The category name is found in the file in UTF-16, but neither the secret nor an attribute
    // value appears there in either form.
    const Bytes file = fileBytes();
    EXPECT_TRUE(containsBytes(file, utf16(CSecretCollection::kCategoryName)));
    for (const std::string& clear : {std::string("hunter2"), utf16("hunter2"), utf16("smtp")})
        EXPECT_FALSE(containsBytes(file, clear)) << "the item's card is sealed in the file";
}

TEST_F(SecretCollectionTest, ItemsKeepTheirNumbersThroughLockAndUnlock)
{
    const ItemId mail = storeFirst();
    const ItemId chat = store("Chat", {{"service", "xmpp"}}, "pass2");
    listener.events.clear();

    // Locks the document directly, then refresh makes the collection pick up the new state.
    doc->lock();
    collection->refresh();
    EXPECT_TRUE(collection->isLocked());
    // Item numbers and their order stay the same while locked, because the items are still listed.
    EXPECT_EQ(collection->items(), (std::vector<ItemId>{mail, chat}));
    EXPECT_EQ(collection->search({{"service", "xmpp"}}), std::vector<ItemId>{chat}) << "attributes stay known while locked";
    SecretBytes secret;
    EXPECT_EQ(collection->secret(mail, secret), Outcome::Locked);
    ItemId made = 0;
    EXPECT_EQ(collection->create({"New", {}}, bytesOf("x"), false, made), Outcome::Locked);
    EXPECT_EQ(collection->remove(chat), Outcome::Locked);

    // The first unlock gets a declined answer and fails; only the second answer, the right
    // password, opens the wallet.
    ui.passwordAnswers.push_back({false, "", "", ""});
    EXPECT_FALSE(collection->unlock());
    answerPassword("pw");
    EXPECT_TRUE(collection->unlock());
    EXPECT_FALSE(collection->isLocked());
    EXPECT_EQ(collection->items(), (std::vector<ItemId>{mail, chat}));
    EXPECT_EQ(secretOf(chat), "pass2");
    // Unlocking only reveals items already listed, so no create or delete event fires.
    EXPECT_TRUE(listener.events.empty()) << "no item came or went";
}

TEST_F(SecretCollectionTest, AWalletOpenedAgainShowsItsSealedItemsOnlyAfterTheUnlock)
{
    storeFirst();
    // After reopen, the sealed category's cards cannot be read until the wallet is unlocked.
    ASSERT_TRUE(reopen());
    EXPECT_TRUE(collection->isLocked());
    const std::vector<ItemId> sealed = collection->items();
    ASSERT_EQ(sealed.size(), 1u);
    // The item exists but known is false, because its label and attributes are still sealed.
    EXPECT_FALSE(collection->item(sealed[0])->known);
    EXPECT_TRUE(collection->search({}).empty()) << "an item of unknown attributes matches nothing";

    listener.events.clear();
    answerPassword("pw");
    ASSERT_TRUE(collection->unlock());
    EXPECT_EQ(collection->items(), sealed);
    EXPECT_EQ(collection->search({{"user", "joe"}}), sealed);
    EXPECT_EQ(collection->item(sealed[0])->text, (SecretItemText{"Mail", {{"service", "smtp"}, {"user", "joe"}}}));
    // Unlocking fills in an item that already had a number, so the listener hears "changed" and
    // not "created".
    EXPECT_EQ(listener.events, std::vector<std::string>{"changed " + std::to_string(sealed[0])});
    EXPECT_EQ(secretOf(sealed[0]), "hunter2");
}

TEST_F(SecretCollectionTest, ClientsChangeItemsThroughTheDocument)
{
    const ItemId mail = storeFirst();
    // With replace set, an item with the same attributes is overwritten in place and keeps its
    // number; without replace, the next store adds a second item.
    EXPECT_EQ(store("Mail again", {{"service", "smtp"}, {"user", "joe"}}, "hunter3", true), mail) << "replace takes the same attributes";
    EXPECT_NE(store("Mail twice", {{"service", "smtp"}, {"user", "joe"}}, "hunter4"), mail);
    EXPECT_EQ(secretsCategory()->getCards().size(), 2u);

    EXPECT_EQ(collection->setSecret(mail, bytesOf("changed")), Outcome::Done);
    EXPECT_EQ(collection->setText(mail, {"Renamed", {{"service", "imap"}}}), Outcome::Done);
    // A byte that cannot be text is refused with NotText before anything is written.
    EXPECT_EQ(collection->setSecret(mail, bytesOf("\xff")), Outcome::NotText);
    // A number the collection never gave out gets NoSuchItem.
    EXPECT_EQ(collection->setSecret(12345, bytesOf("x")), Outcome::NoSuchItem);
    recorder.events.clear();
    // setText dropped the user attribute from mail, so only the "Mail twice" item still matches
    // and is removed. That leaves the renamed mail as the single item that reopen finds.
    EXPECT_EQ(collection->remove(collection->search({{"user", "joe"}}).at(0)), Outcome::Done);
    ASSERT_FALSE(recorder.events.empty());
    EXPECT_TRUE(std::holds_alternative<DocumentEvents::CardDeleted>(recorder.events.back()))
        << "the views hear of every change";

    // Reopening reads back only what was saved, so the checks that follow show that each change
    // reached the file.
    ASSERT_TRUE(reopen());
    answerPassword("pw");
    ASSERT_TRUE(collection->unlock());
    const std::vector<ItemId> items = collection->items();
    ASSERT_EQ(items.size(), 1u) << "every change is in the file";
    EXPECT_EQ(collection->item(items[0])->text, (SecretItemText{"Renamed", {{"service", "imap"}}}));
    EXPECT_EQ(secretOf(items[0]), "changed");
}

TEST_F(SecretCollectionTest, ASecretTooLongForASealedCardIsRefusedAndTheWalletGoesOn)
{
    const ItemId mail = storeFirst();
    // A sealed card takes 4096 bytes at most, four per character.
    const std::string tooLong(1100, 'x');
    ItemId made = 0;
    // 1100 characters at four bytes each come to 4400 bytes, past the 4096 a sealed card holds.
    // Both a new item and a change to an existing one fail with StorageFailed.
    EXPECT_EQ(collection->create({"Token", {{"service", "api"}}}, bytesOf(tooLong), false, made), Outcome::StorageFailed);
    EXPECT_EQ(collection->setSecret(mail, bytesOf(tooLong)), Outcome::StorageFailed);
    EXPECT_EQ(secretOf(mail), "hunter2") << "the card is as the file holds it";
    EXPECT_EQ(collection->items(), std::vector<ItemId>{mail});
    // After both failures the wallet still takes a normal item, and reopen finds exactly the two
    // that were stored.
    EXPECT_NE(store("Chat", {{"service", "xmpp"}}, "pass2"), 0u);
    ASSERT_TRUE(reopen());
    answerPassword("pw");
    ASSERT_TRUE(collection->unlock());
    EXPECT_EQ(collection->items().size(), 2u);
}

TEST_F(SecretCollectionTest, ThePersonsChangesInTheProgramReachTheCollection)
{
    const ItemId mail = storeFirst();
    CCategory& category = *secretsCategory();
    CCategory& elsewhere = addCategory(doc->getRoot(), "Elsewhere");
    // A Password card with matching text, but in another category, so it must not count as an
    // item.
    auto outside = std::make_unique<CCardPassword>("Mail", "user=joe", "smtp", "joe", "outside", "");
    addCard(elsewhere, std::move(outside));
    // A free-form card inside the category; only Password cards there count as items.
    addCard(category, freeForm("Not an item", "service=smtp"));
    listener.events.clear();

    EXPECT_EQ(collection->search({{"service", "smtp"}}), std::vector<ItemId>{mail}) << "only Password cards of the category are items";
    CCardPassword& card = static_cast<CCardPassword&>(*category.getCards().front());
    ASSERT_EQ(card.getName().str(), "Mail");
    // Editing the username field through the document changes the item's "user" attribute, and the
    // listener hears "changed".
    ASSERT_TRUE(editCard(*doc, card, [](CCard& edited) {
        static_cast<CCardPassword&>(edited).setText(CCardPassword::field("username"), "ann");
    }));
    EXPECT_EQ(collection->item(mail)->text.attributes.at("user"), "ann");
    // A card added by hand becomes a new item, which takes the last place in items().
    const ItemId added = [&] {
        addCard(category, password("Typed in", "by hand"));
        return collection->items().back();
    }();
    ASSERT_TRUE(doc->deleteCard(&card));
    // Edit, add and delete each reach the listener once, in the order they happened.
    EXPECT_EQ(listener.events, (std::vector<std::string>{"changed " + std::to_string(mail), "created " + std::to_string(added),
                                                          "deleted " + std::to_string(mail)}));
    EXPECT_EQ(collection->item(mail), nullptr);
}

TEST_F(SecretCollectionTest, TheLabelStandsInTheCategorysNotesAndOutlivesTheRun)
{
    EXPECT_EQ(collection->label(), CSecretCollection::kCategoryName);
    // setLabel is refused with NoCategoryYet before the first item exists, and no category is
    // created for it.
    EXPECT_EQ(collection->setLabel("Desktop"), Outcome::NoCategoryYet) << "the first item sets the wallet's first password";
    EXPECT_EQ(secretsCategory(), nullptr);
    storeFirst();
    EXPECT_EQ(collection->setLabel("Desktop \xe2\x9c\x93"), Outcome::Done);
    // A 4-byte string with an embedded NUL is refused as NotText, and the label set before it
    // stays.
    EXPECT_EQ(collection->setLabel(std::string("nul\0", 4)), Outcome::NotText);
    EXPECT_EQ(collection->label(), "Desktop \xe2\x9c\x93");
    // The label is kept in the notes, so the category's name, which the collection looks the
    // category up by, never changes.
    EXPECT_EQ(secretsCategory()->getName().str(), CSecretCollection::kCategoryName) << "the collection finds its category by its name";

    ASSERT_TRUE(reopen());
    EXPECT_EQ(collection->label(), "Desktop \xe2\x9c\x93");
    // After reopen, the label can still be read from the notes, but changing it waits for the
    // unlock.
    EXPECT_EQ(collection->setLabel("Other"), Outcome::Locked);
    answerPassword("pw");
    ASSERT_TRUE(collection->unlock());
    // Setting the label back to the category's own name clears the notes instead of storing the
    // name again.
    EXPECT_EQ(collection->setLabel(CSecretCollection::kCategoryName), Outcome::Done);
    EXPECT_TRUE(secretsCategory()->getNotes().IsEmpty()) << "the category's own name leaves no notes";
    EXPECT_EQ(collection->items().size(), 1u);
}

// Each item added writes the category's record anew, four bytes longer:
// the file stays within twice its compacted length (and the slack) instead
// of growing with the square of the items.
TEST_F(SecretCollectionTest, ThousandsOfItemsGrowTheFileInProportionToThem)
{
    storeFirst();
    // Tracks the largest size the file reaches after any of the 1499 further writes.
    std::uintmax_t largest = 0;
    for (int i = 1; i < 1500; ++i) {
        store("Item " + std::to_string(i), {{"service", "s" + std::to_string(i)}}, "secret");
        largest = std::max(largest, std::filesystem::file_size(nativePath()));
    }
    EXPECT_EQ(collection->items().size(), 1500u);
    ASSERT_TRUE(reopen());
    const std::uintmax_t compacted = std::filesystem::file_size(nativePath());
    // The peak allowed is twice the compacted size, plus kCompactionSlack, plus a 64 KiB margin.
    // Reopening is what gives the compacted size.
    EXPECT_LE(largest, 2 * compacted + CWalletDoc::kCompactionSlack + 64 * 1024) << "compacted: " << compacted;
    answerPassword("pw");
    ASSERT_TRUE(collection->unlock());
    EXPECT_EQ(collection->items().size(), 1500u);
    // Each item has a distinct service, so exactly one matches "s1499".
    EXPECT_EQ(collection->search({{"service", "s1499"}}).size(), 1u);
}

class SecretCollectionStrongTest : public DocumentTest {};

TEST_F(SecretCollectionStrongTest, AStrongWalletKeepsItsItemsInAPlainCategory)
{
    RecordingListener listener;
    // The two answers are queued before createWalletFile, which asks for the new file's password.
    answerPassword("pw", "pw");
    ASSERT_TRUE(doc->createWalletFile(walletPath(), "Strong", WalletFormat::Strong));
    CSecretCollection collection(*doc, listener);
    // A Strong wallet has its password from creation, so the collection asks for none.
    EXPECT_FALSE(collection.needsPassword());
    ItemId made = 0;
    ASSERT_EQ(collection.create({"Mail", {{"service", "smtp"}}}, bytesOf("hunter2"), false, made), Outcome::Done);
    const CCategory* category = child(doc->getRoot(), CSecretCollection::kCategoryName);
    ASSERT_NE(category, nullptr);
    // Only a classic wallet needs an encrypted category; here the whole file is sealed already.
    EXPECT_FALSE(category->isEncrypted()) << "the whole file is sealed already";
    for (const std::string& clear : {std::string("hunter2"), utf16("hunter2")})
        EXPECT_FALSE(containsBytes(fileBytes(), clear));
}
