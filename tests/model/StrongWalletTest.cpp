// Strong wallets through the document: what their bytes hide, how they round
// trip with the classic format, and how damaged or hostile files are refused.
#include "StrongFixture.h"

#include "model/CryptUtil.h"
#include "zenthoLib/Base/SizedArray.h"
#include "model/StrongFile.h"
#include "platform/CodePage.h"

#include <functional>
#include <set>

namespace {

constexpr std::size_t kLogStart = CStrongFile::kHeaderSize;

// The file offsets of the log's frames.
std::vector<std::size_t> frameStarts(const Bytes& bytes)
{
    std::vector<std::size_t> starts;
    for (std::size_t at = kLogStart; at + 4 <= bytes.size(); at += 4 + 24 + u32At(bytes, at))
        starts.push_back(at);
    return starts;
}

std::size_t frameLength(const Bytes& bytes, std::size_t start) { return 4 + 24 + u32At(bytes, start); }

using StrongWallet = StrongTest;

TEST_F(StrongWallet, EveryKindAndTheTreeRoundTripToTheSameClassicBytes)
{
    createWallet();
    answerPassword("pw", "pw");
    ASSERT_TRUE(doc->setPassword());
    fillEveryKind();
    // The classic wallet as its own open writes it.
    doc->deleteContents();
    answerPassword("pw");
    ASSERT_TRUE(doc->openWalletFile(walletPath()));
    doc->deleteContents();
    const Bytes classic = fileBytes();
    const std::string content = contentOf();

    ASSERT_TRUE(doc->openWalletFile(walletPath()));
    answerPassword("pw");
    ASSERT_TRUE(doc->convertWalletFile(WalletFormat::Strong));
    EXPECT_EQ(doc->getFileFormat(), WalletFormat::Strong);
    doc->deleteContents();
    EXPECT_EQ(u32At(fileBytes(), 60), 4u);
    EXPECT_EQ(contentOf(), "strong:" + content.substr(content.find(':') + 1));
    ASSERT_TRUE(openWith("pw"));
    ASSERT_TRUE(doc->convertWalletFile(WalletFormat::Classic));
    EXPECT_EQ(doc->getFileFormat(), WalletFormat::Classic);
    doc->deleteContents();
    EXPECT_EQ(fileBytes(), classic);
}

// Large card lists are read by two threads, each with its own view of the
// inner image; a wallet of several MiB is written in several chunks and read
// in several windows of the strong file.
TEST_F(StrongWallet, AWalletOfManyCardsRoundTrips)
{
    writeClassicWallet(5000, 700);
    answerPassword("pw", "pw");
    ASSERT_TRUE(openWith("pw"));
    const std::string content = describe(doc->getRoot());
    ASSERT_NE(content.find("card 4999=34993n"), std::string::npos);
    ASSERT_TRUE(doc->convertWalletFile(WalletFormat::Strong));
    EXPECT_GT(fileBytes().size(), 3u << 20);
    EXPECT_EQ(describe(doc->getRoot()), content);
    ASSERT_TRUE(openWith("pw"));
    EXPECT_EQ(doc->getFileFormat(), WalletFormat::Strong);
    EXPECT_EQ(describe(doc->getRoot()), content);
}

TEST_F(StrongWallet, TheBytesHoldNoNameNoteOrValue)
{
    createStrong();
    fillEveryKind();
    const Bytes edited = fileBytes();
    ASSERT_TRUE(openWith("pw"));
    doc->deleteContents();
    const Bytes compacted = fileBytes();
    ASSERT_GT(secrets.size(), 100u);
    for (const Bytes* bytes : {&edited, &compacted})
        for (const std::string& secret : secrets) {
            EXPECT_FALSE(contains(*bytes, Bytes(secret.begin(), secret.end()))) << secret;
            EXPECT_FALSE(contains(*bytes, utf16le(secret))) << secret;
        }
    EXPECT_NE(contentOf().find("Card26\xC3\xBC"), std::string::npos);
}

// The open leaves a file that is as its compaction would write it in place,
// byte for byte, and rewrites any other; either way the wallet is what was
// committed, and the next edit goes into the file the open kept.
TEST_F(StrongWallet, TheOpenRewritesOnlyAFileThatIsNotCompact)
{
    const auto nothing = [] {};
    const auto addB = [this] {
        ASSERT_TRUE(openWith("pw"));
        addCard(*child(doc->getRoot(), "Home"), freeForm("B", "b"));
        doc->deleteContents();
    };
    const auto bytesAfterTheEnd = [this] {
        Bytes bytes = fileBytes();
        bytes.insert(bytes.end(), 300, 0xA5);
        writeFileBytes(nativePath(), bytes);
    };
    const auto convertedBothWays = [this] {
        ASSERT_TRUE(openWith("pw"));
        ASSERT_TRUE(doc->convertWalletFile(WalletFormat::Classic));
        ASSERT_TRUE(openWith("pw"));
        answerPassword("pw");
        ASSERT_TRUE(doc->convertWalletFile(WalletFormat::Strong));
        doc->deleteContents();
    };
    const struct {
        const char* name;
        std::function<void()> since;
        bool kept;
        const char* content;
    } cases[] = {
        {"nothing since the last open", nothing, true, "strong:My Wallet{Home{A=a;}}"},
        {"a card added since", addB, false, "strong:My Wallet{Home{A=a;B=b;}}"},
        {"bytes after the committed end", bytesAfterTheEnd, false, "strong:My Wallet{Home{A=a;}}"},
        {"converted to classic and back", convertedBothWays, true, "strong:My Wallet{Home{A=a;}}"},
    };
    for (const auto& c : cases) {
        createStrong();
        addCard(addCategory(doc->getRoot(), "Home"), freeForm("A", "a"));
        ASSERT_TRUE(openWith("pw")) << c.name;
        doc->deleteContents();
        c.since();
        const Bytes before = fileBytes();
        ASSERT_TRUE(openWith("pw")) << c.name;
        doc->deleteContents();
        EXPECT_EQ(fileBytes() == before, c.kept) << c.name;
        EXPECT_EQ(contentOf(), c.content) << c.name;
        std::filesystem::remove(nativePath());
    }
}

// The Password command may convert a classic wallet with its new password;
// the box is offered nowhere else, and a strong wallet's password just changes.
TEST_F(StrongWallet, ThePasswordCommandConvertsWhenTheBoxIsTicked)
{
    using Answer = ScriptedUserInterface::PasswordAnswer;
    const struct {
        const char* name;
        bool strongFirst;
        bool passwordFirst;
        Answer answer;
        bool offered;
        const char* content;
    } cases[] = {
        {"a first password, ticked", false, false, {true, "new", "new", "", true}, true, "strong:My Wallet{Home{A=a;}}"},
        {"a changed password, ticked", false, true, {true, "pw", "new", "new", true}, true, "strong:My Wallet{Home{A=a;}}"},
        {"a changed password, not ticked", false, true, {true, "pw", "new", "new", false}, true, "classic:My Wallet{Home{A=a;}}"},
        {"a strong wallet's password", true, true, {true, "pw", "new", "new", true}, false, "strong:My Wallet{Home{A=a;}}"},
    };
    for (const auto& c : cases) {
        if (c.strongFirst) {
            createStrong();
        } else {
            createWallet();
            if (c.passwordFirst) {
                answerPassword("pw", "pw");
                ASSERT_TRUE(doc->setPassword()) << c.name;
            }
        }
        addCard(addCategory(doc->getRoot(), "Home"), freeForm("A", "a"));
        ui.strongOffers.clear();
        ui.passwordAnswers.push_back(c.answer);
        ASSERT_TRUE(doc->changePassword()) << c.name;
        EXPECT_EQ(ui.strongOffers, std::vector<bool>{c.offered}) << c.name;
        doc->deleteContents();
        EXPECT_EQ(contentOf("wallet.wal", "new"), c.content) << c.name;
        std::filesystem::remove(nativePath());
    }
    // Where a node is being made, a first password never converts.
    createWallet();
    ui.strongOffers.clear();
    answerPassword("pw", "pw");
    ASSERT_TRUE(doc->ensureKeyForEncryption());
    EXPECT_EQ(ui.strongOffers, std::vector<bool>{false});
}

// A small strong wallet: one category with a card, one edit after the open.
class SmallStrong : public StrongTest {
protected:
    void SetUp() override
    {
        createStrong();
        CCategory& home = addCategory(doc->getRoot(), "Home");
        addCard(home, freeForm("A", "a"));
        ASSERT_TRUE(openWith("pw")) << ::testing::PrintToString(ui.messages);
        addCard(*child(doc->getRoot(), "Home"), freeForm("B", "b"));
        doc->deleteContents();
        whole = fileBytes();
        content = contentOf();
        ASSERT_EQ(content, "strong:My Wallet{Home{A=a;B=b;}}");
    }
    Bytes whole;
    std::string content;
};

// Any byte changed gives the message or, for a byte no reader looks at, the
// same content; never other content, never a change on disk.
TEST_F(SmallStrong, EveryChangedByteIsRefusedOrChangesNothing)
{
    const std::set<std::string> classicRefusals = {DocumentTexts::kInvalidFormat, DocumentTexts::kNewerVersion, DocumentTexts::kCannotOpen};
    for (std::size_t at = 0; at < whole.size(); ++at) {
        Bytes bytes = whole;
        bytes[at] ^= 0x5A;
        writeFileBytes(nativePath(), bytes);
        const std::string seen = contentOf();
        EXPECT_EQ(readFileBytes(nativePath()), bytes) << at;
        if (seen == content)
            continue;
        const std::string message = seen.substr(std::min(seen.size(), std::string("refused: ").size()));
        if (at < 64)
            EXPECT_TRUE(message == DocumentTexts::kDamaged || classicRefusals.count(message)) << at << ": " << seen;
        else
            EXPECT_EQ(seen, std::string("refused: ") + DocumentTexts::kDamaged) << at;
    }
}

TEST_F(SmallStrong, EveryCutIsRefusedAndLeftAsItWas)
{
    const std::set<std::string> allowed = {DocumentTexts::kDamaged, DocumentTexts::kInvalidFormat, DocumentTexts::kCannotOpen};
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<long>(length));
        writeFileBytes(nativePath(), cut);
        ui = ScriptedUserInterface();
        answerPassword("pw");
        EXPECT_FALSE(doc->openWalletFile(walletPath())) << length;
        ASSERT_EQ(ui.messages.size(), 1u) << length;
        EXPECT_TRUE(allowed.count(ui.messages[0])) << length << ": " << ui.messages[0];
        EXPECT_EQ(readFileBytes(nativePath()), cut) << length;
    }
}

// Frames swapped, moved or taken from another file with the same password.
TEST_F(SmallStrong, FramesOutOfPlaceAreRefused)
{
    const std::vector<std::size_t> starts = frameStarts(whole);
    ASSERT_GE(starts.size(), 3u);
    const auto spliced = [&](std::size_t first, std::size_t second) {
        Bytes bytes(whole.begin(), whole.begin() + static_cast<long>(starts[first]));
        const auto frame = [&](std::size_t i) {
            return std::pair(whole.begin() + static_cast<long>(starts[i]), whole.begin() + static_cast<long>(starts[i] + frameLength(whole, starts[i])));
        };
        const auto [secondBegin, secondEnd] = frame(second);
        const auto [firstBegin, firstEnd] = frame(first);
        bytes.insert(bytes.end(), secondBegin, secondEnd);
        bytes.insert(bytes.end(), whole.begin() + static_cast<long>(starts[first] + frameLength(whole, starts[first])), whole.begin() + static_cast<long>(starts[second]));
        bytes.insert(bytes.end(), firstBegin, firstEnd);
        bytes.insert(bytes.end(), secondEnd, whole.end());
        return bytes;
    };
    const std::string refused = std::string("refused: ") + DocumentTexts::kDamaged;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        writeFileBytes(nativePath(), spliced(i, i + 1));
        EXPECT_EQ(contentOf(), refused) << "frames " << i << " and " << i + 1;
    }
    // The open's compaction keeps the file's id and key: the frames of one
    // state of the file do not pass for those of another.
    writeFileBytes(nativePath(), whole);
    ASSERT_TRUE(openWith("pw"));
    doc->deleteContents();
    const Bytes compacted = fileBytes();
    const auto joined = [](const Bytes& headerFrom, const Bytes& logFrom) {
        Bytes bytes(headerFrom.begin(), headerFrom.begin() + kLogStart);
        bytes.insert(bytes.end(), logFrom.begin() + kLogStart, logFrom.end());
        return bytes;
    };
    for (const Bytes& bytes : {joined(whole, compacted), joined(compacted, whole)}) {
        writeFileBytes(nativePath(), bytes);
        EXPECT_EQ(contentOf(), refused);
    }
    Bytes firstFrame = whole;
    const std::size_t length = frameLength(compacted, kLogStart);
    if (length <= frameLength(whole, kLogStart)) {
        std::copy(compacted.begin() + kLogStart, compacted.begin() + static_cast<long>(kLogStart + length), firstFrame.begin() + kLogStart);
        writeFileBytes(nativePath(), firstFrame);
        EXPECT_EQ(contentOf(), refused) << "the first frame of another state";
    }
}

// Bytes after the committed end are what an interrupted edit leaves: they
// are not read, and the open's compaction drops them.
TEST_F(SmallStrong, BytesBeyondTheCommittedEndAreIgnoredAndDropped)
{
    Bytes padded = whole;
    padded.insert(padded.end(), 300, 0xA5);
    writeFileBytes(nativePath(), padded);
    EXPECT_EQ(contentOf(), content);
    ASSERT_TRUE(openWith("pw"));
    doc->deleteContents();
    EXPECT_LT(fileBytes().size(), padded.size());
    EXPECT_EQ(contentOf(), content);
}

TEST_F(SmallStrong, WrongPasswordIsIncorrectAndCountsToTheLockOut)
{
    options.setLockoutEnabled(true);
    options.setAttempts(2);
    options.setLockoutMinutes(5);
    ui = ScriptedUserInterface();
    EXPECT_FALSE(openWith("nope"));
    EXPECT_EQ(ui.messages, Messages{"Password is incorrect!"});
    EXPECT_FALSE(options.isLockedOut());
    EXPECT_FALSE(openWith("Pw"));
    EXPECT_EQ(ui.messages, (Messages{"Password is incorrect!", "Password is incorrect!", "Wallet is blocked!"}));
    EXPECT_EQ(ui.quitRequests, std::vector<int>{-1});
    EXPECT_TRUE(options.isLockedOut());
    EXPECT_EQ(fileBytes(), whole);
}

TEST_F(SmallStrong, OpenWithTheRightPasswordUnlocksTheInnerWallet)
{
    ui = ScriptedUserInterface();
    ASSERT_TRUE(openWith("pw"));
    EXPECT_EQ(ui.passwordModes, std::vector<PasswordMode>{PasswordMode::Enter});
    EXPECT_TRUE(doc->hasPassword());
    EXPECT_TRUE(doc->isUnlocked());
    EXPECT_TRUE(ui.messages.empty());
}

// A password change writes the wallet anew under a fresh file key and file
// id: the old password stops working, and someone who kept the old file and
// knows the old password can neither read what is written after the change
// nor make the new file open with it by putting the old key slot back.
TEST_F(SmallStrong, PasswordChangeWritesTheWalletAnewUnderAFreshKey)
{
    ASSERT_TRUE(openWith("pw"));
    const Bytes before = fileBytes();
    ui.passwordAnswers.push_back({true, "pw", "new", "new"});
    ASSERT_TRUE(doc->changePassword());
    addCard(*child(doc->getRoot(), "Home"), freeForm("After", "written after the change"));
    doc->deleteContents();
    const Bytes changed = fileBytes();
    EXPECT_FALSE(std::equal(before.begin() + 64, before.begin() + 80, changed.begin() + 64)) << "a new file id";
    EXPECT_EQ(contentOf("wallet.wal", "pw"), "refused: Password is incorrect!");
    EXPECT_EQ(contentOf("wallet.wal", "new"), "strong:My Wallet{Home{A=a;After=written after the change;B=b;}}");

    const struct {
        const char* name;
        std::size_t from, to;
    } splices[] = {{"the old key slot", 80, 220}, {"the old file id and key slot", 64, 220}, {"the old header", 0, kLogStart}};
    for (const auto& splice : splices) {
        Bytes spliced = changed;
        std::copy(before.begin() + splice.from, before.begin() + splice.to, spliced.begin() + splice.from);
        writeFileBytes(nativePath("spliced.wal"), spliced);
        EXPECT_EQ(contentOf("spliced.wal", "pw"), std::string("refused: ") + DocumentTexts::kDamaged) << splice.name;
    }
}

// Parameters out of bounds are refused before the password is even asked
// for, so a hostile file costs neither memory nor time.
TEST_F(SmallStrong, KeyDerivationBeyondBoundsIsRefusedBeforeAnyWork)
{
    const struct {
        const char* name;
        std::size_t at, size;
        std::uint64_t value;
    } cases[] = {
        {"memory over 1 GiB", 92, 8, (1ull << 30) + 1024},
        {"memory below the minimum", 92, 8, 1024},
        {"a thousand passes", 84, 8, 1000},
        {"no pass", 84, 8, 0},
        {"another algorithm", 80, 4, 1},
    };
    for (const auto& c : cases) {
        Bytes bytes = whole;
        for (std::size_t i = 0; i < c.size; ++i)
            bytes[c.at + i] = static_cast<unsigned char>(c.value >> (8 * i));
        crypto_generichash(bytes.data() + 188, 32, bytes.data(), 188, nullptr, 0);
        writeFileBytes(nativePath(), bytes);
        ui = ScriptedUserInterface();
        answerPassword("pw");
        EXPECT_FALSE(doc->openWalletFile(walletPath())) << c.name;
        EXPECT_TRUE(ui.passwordModes.empty()) << c.name;
        EXPECT_EQ(ui.messages, Messages{DocumentTexts::kDamaged}) << c.name;
    }
}

TEST_F(StrongWallet, AClassicBodyUnderTheStrongVersionIsDamaged)
{
    createWallet();
    doc->deleteContents();
    Bytes bytes = fileBytes();
    bytes[60] = 4;
    writeFileBytes(nativePath(), bytes);
    answerPassword("pw");
    EXPECT_FALSE(doc->openWalletFile(walletPath()));
    EXPECT_EQ(ui.messages, Messages{DocumentTexts::kDamaged});
}

} // namespace
