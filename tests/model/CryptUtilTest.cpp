#include "model/CryptUtil.h"
#include "model/CheckBlock.h"
#include "model/CryptRecord.h"
#include "model/DocumentKey.h"
#include "platform/UnicodeText.h"
#include "support/CryptoVectors.h"
#include "zenthoLib/Base/SizedArray.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

CSizedArray arrayOf(const Bytes& bytes)
{
    CSizedArray array;
    array.init(static_cast<std::uint32_t>(bytes.size()));
    if (!bytes.empty())
        std::copy(bytes.begin(), bytes.end(), array.getData());
    return array;
}

Bytes bytesOf(const CSizedArray& array) { return Bytes(array.getData(), array.getData() + array.getSize()); }

// The vectors recorded from the Windows program's provider: the key the
// password text derives (MD5 of its UTF-16 units, 40 bits of it with zero
// salt) encrypts each plaintext to the recorded bytes and decrypts them back.
TEST(CryptUtil, PasswordTextGivesTheWindowsProvidersCiphertext)
{
    const std::vector<CryptoVector> vectors = loadCryptoVectors();
    EXPECT_EQ(vectors.size(), 24u);
    for (const CryptoVector& v : vectors) {
        // "päss" takes 5 bytes in UTF-8 but 4 UTF-16 units: the key hashes the units.
        const CString password(wideToUtf8(v.passwordUnits()));
        SCOPED_TRACE("password \"" + password.str() + "\", " + std::to_string(v.plaintext.size()) + " bytes");
        const CCryptUtil key(password);
        CSizedArray sealed, opened;
        ASSERT_TRUE(key.encrypt(arrayOf(v.plaintext), sealed));
        EXPECT_EQ(bytesOf(sealed), v.ciphertext);
        ASSERT_TRUE(CCryptUtil(password).decrypt(arrayOf(v.ciphertext), opened)) << "a fresh key decrypts alone";
        EXPECT_EQ(bytesOf(opened), v.plaintext);
    }
}

// Every call starts from the freshly keyed cipher, as every call of the
// Windows program passed the provider's final flag.
TEST(CryptUtil, EqualInputGivesEqualOutput)
{
    const CCryptUtil key("Secret");
    const CSizedArray plain = arrayOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    CSizedArray first, second, empty;
    ASSERT_TRUE(key.encrypt(plain, first));
    ASSERT_TRUE(key.encrypt(plain, second));
    EXPECT_EQ(bytesOf(first), bytesOf(second));
    EXPECT_NE(bytesOf(first), bytesOf(plain));
    ASSERT_TRUE(key.encrypt(CSizedArray(), empty));
    EXPECT_EQ(empty.getSize(), 0u);
}

TEST(CheckBlock, FreshBlocksHaveEveryLengthAndThePairProperty)
{
    std::set<std::uint32_t> lengths;
    for (int i = 0; i < 200; ++i) {
        CSizedArray block;
        ASSERT_TRUE(makeCheckBlock(block));
        lengths.insert(block.getSize());
        EXPECT_TRUE(verifyCheckBlock(block));
        for (std::uint32_t j = 0; j < block.getSize() / 2; ++j)
            EXPECT_EQ(block.getData()[j] + block.getData()[block.getSize() - 1 - j], 255 - static_cast<int>(j));
    }
    EXPECT_EQ(lengths, (std::set<std::uint32_t>{8, 10, 12, 14}));
}

TEST(CheckBlock, VerifyTestsEveryPair)
{
    const struct {
        Bytes bytes;
        bool valid;
    } cases[] = {
        {{0, 1, 2, 3, 249, 251, 253, 255}, true},
        {{10, 20, 30, 40, 212, 223, 234, 245}, true},
        {{0, 1, 2, 3, 249, 251, 253, 254}, false}, // the outer pair is one short
        {{0, 1, 2, 4, 249, 251, 253, 255}, false}, // the inner pair is one over
        {{0, 1, 2, 251, 253, 255}, true},          // the property alone decides, not the length
        {{0, 127, 128, 255, 1}, false},           // odd length
        {{}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(verifyCheckBlock(arrayOf(c.bytes)), c.valid) << ::testing::PrintToString(c.bytes);
}

TEST(CheckBlock, StoredBlockAcceptsOnlyItsPassword)
{
    const CCryptUtil right("Wallet-pass 1"), wrong("another"), sameLetters("wallet-pass 1");
    // A wrong key gives random bytes, which pass by chance with odds of
    // about one in four billion per block.
    int wrongAccepted = 0;
    for (int i = 0; i < 50; ++i) {
        CSizedArray stored;
        ASSERT_TRUE(makeStoredCheckBlock(right, stored));
        EXPECT_EQ(testStoredCheckBlock(right, stored), CheckBlockResult::Accepted);
        wrongAccepted += testStoredCheckBlock(wrong, stored) == CheckBlockResult::Accepted;
        wrongAccepted += testStoredCheckBlock(sameLetters, stored) == CheckBlockResult::Accepted;
    }
    EXPECT_EQ(wrongAccepted, 0);
}

// A classic file seals records of up to 4096 bytes; the image of a strong
// file larger ones, written once more into a buffer of the size they need.
TEST(CryptRecord, SealsRecordsUpToTheLimitAndOpensThem)
{
    const CCryptUtil key("pw");
    const struct {
        std::uint32_t size;
        std::uint32_t limit;
    } cases[] = {{1, kSealBufferSize}, {4096, kSealBufferSize}, {4097, kStrongSealLimit}, {kStrongSealLimit, kStrongSealLimit}};
    for (const auto [size, limit] : cases) {
        const auto write = [size](COutputStream& out) {
            for (std::uint32_t i = 0; i < size; ++i)
                out << static_cast<unsigned char>(i * 7);
            return true;
        };
        CSizedArray sealed, again;
        std::optional<char32_t> unencodable;
        ASSERT_TRUE(sealRecord(key, CodePage::Utf8, limit, write, sealed, unencodable)) << size;
        ASSERT_TRUE(sealRecord(key, CodePage::Utf8, limit, write, again, unencodable));
        EXPECT_EQ(bytesOf(sealed), bytesOf(again)) << "the same record seals to the same bytes";
        EXPECT_EQ(sealed.getSize(), size);
        Bytes opened(size);
        EXPECT_TRUE(openSealedRecord(key, sealed, [&](ZenthoIO::CInputStream& in) {
            return in.ReadBytes(opened.data(), size) == size;
        }));
        for (std::uint32_t i = 0; i < size; ++i)
            ASSERT_EQ(opened[i], static_cast<unsigned char>(i * 7)) << i;
    }
    for (const std::uint32_t limit : {kSealBufferSize, kStrongSealLimit}) {
        const auto oneTooMany = [limit](COutputStream& out) {
            return out.WriteBytes(Bytes(limit + 1).data(), limit + 1) == limit + 1;
        };
        CSizedArray sealed;
        std::optional<char32_t> unencodable;
        EXPECT_FALSE(sealRecord(key, CodePage::Utf8, limit, oneTooMany, sealed, unencodable)) << limit;
        EXPECT_FALSE(fitsSealBuffer(CodePage::Utf8, limit, oneTooMany)) << limit;
    }
    CSizedArray sealed;
    std::optional<char32_t> unencodable;
    EXPECT_FALSE(sealRecord(
        key, CodePage::Utf8, kStrongSealLimit,
        [](COutputStream& out) {
            out << 1;
            return false;
        },
        sealed, unencodable))
        << "a record that failed to write";
    EXPECT_FALSE(unencodable);
    EXPECT_FALSE(openSealedRecord(key, arrayOf({1, 2}), [](ZenthoIO::CInputStream& in) {
        unsigned int value = 0;
        in >> value;
        return true;
    })) << "a record shorter than what is read";
}

// A sealed record keeps its texts as bytes of the code page it is written
// in: each byte a 32-bit unit after a count. A text the code page cannot
// hold is refused, naming its character, and seals nothing.
TEST(CryptRecord, TextsAreSealedInTheirCodePageOrRefused)
{
    const CCryptUtil key("pw");
    const struct {
        const char* text;
        CodePage codePage;
        std::vector<unsigned int> units; // empty: refused
        char32_t refused;
    } cases[] = {
        {"caf\xC3\xA9", CodePage::Windows1252, {4, 'c', 'a', 'f', 0xE9}, 0},
        {"caf\xC3\xA9", CodePage::Utf8, {5, 'c', 'a', 'f', 0xC3, 0xA9}, 0},
        {"\xE2\x82\xAC", CodePage::Windows1252, {1, 0x80}, 0},
        {"\xD0\x9F\xD0\xBE", CodePage::Windows1252, {}, 0x041F},
        {"a\xF0\x9F\x94\x91", CodePage::Windows1252, {}, 0x1F511},
        {"\xD0\x9F\xD0\xBE", CodePage::Utf8, {4, 0xD0, 0x9F, 0xD0, 0xBE}, 0},
    };
    for (const auto& c : cases) {
        CSizedArray sealed;
        std::optional<char32_t> unencodable;
        const bool sealedOk = sealRecord(
            key, c.codePage, kSealBufferSize, [&](COutputStream& out) { return (out << CString(c.text)).getError() == 0; }, sealed,
            unencodable);
        ASSERT_EQ(sealedOk, !c.units.empty()) << c.text;
        if (!sealedOk) {
            EXPECT_EQ(unencodable, c.refused) << c.text;
            continue;
        }
        std::vector<unsigned int> units(c.units.size());
        EXPECT_TRUE(openSealedRecord(key, sealed, [&](ZenthoIO::CInputStream& in) {
            for (unsigned int& unit : units)
                in >> unit;
            return true;
        }));
        EXPECT_EQ(units, c.units) << c.text;
        CString back;
        EXPECT_TRUE(
            openSealedRecord(key, sealed, [&](ZenthoIO::CInputStream& in) { return (in >> back).getError() == 0; }));
        EXPECT_EQ(back, c.text) << "read back as UTF-8 whatever it was written in";
    }
}

TEST(DocumentKey, HeldKeyLivesWhileAnotherHolderHasIt)
{
    const std::shared_ptr<const CCryptUtil> key = makePasswordKey("pw");
    setDocumentKey(key);
    EXPECT_EQ(documentKey(), key);
    setDocumentKey(nullptr);
    EXPECT_EQ(documentKey(), nullptr);
    EXPECT_EQ(key.use_count(), 1) << "the test's own holder is the last";
}

} // namespace
