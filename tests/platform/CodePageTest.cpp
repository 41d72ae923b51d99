#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace {

// Windows-1252 holds Latin letters, the euro and the typographic marks; a
// text with any other character is refused whole, never given a '?'.
TEST(CodePage, TextsAreEncodedWholeOrRefusedNamingTheCharacter)
{
    std::string all;
    for (char32_t cp = 1; cp < 0x80; ++cp)
        all += static_cast<char>(cp);
    const struct {
        std::string text;
        std::string windows1252; // empty with `refused` set: refused
        char32_t refused;
    } cases[] = {
        {"caf\xC3\xA9 \xE2\x82\xAC 5 \xE2\x80\xA6 \xC5\x92", "caf\xE9 \x80 5 \x85 \x8C", 0},
        {all, all, 0},
        {"\xD0\x9F\xD0\xBE\xD1\x87\xD1\x82\xD0\xB0", "", 0x041F},
        {"ok \xC3\xA9 \xE2\x98\x83", "", 0x2603},
        {"key \xF0\x9F\x94\x91", "", 0x1F511},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        const EncodedText windows = encodeText(c.text, CodePage::Windows1252);
        EXPECT_EQ(windows.bytes, c.windows1252) << c.text;
        EXPECT_EQ(windows.unencodable.value_or(0), c.refused) << c.text;
        const EncodedText utf8 = encodeText(c.text, CodePage::Utf8);
        EXPECT_EQ(utf8.bytes, c.text);
        EXPECT_FALSE(utf8.unencodable);
    }
}

// Windows-1252 bytes that also form UTF-8 would be read back as other
// characters; the first character written that would not come back is named.
TEST(CodePage, BytesThatAlsoFormUtf8AreFoundByTheirFirstCharacter)
{
    const struct {
        const char* text;
        char32_t misread; // 0: reads back whole
    } cases[] = {
        {"Stra\xC3\x9F\xE2\x82\xAC", 0xDF},               // "Straß€": DF 80 is U+07C0
        {"CAF\xC3\x89\xC2\xAE bar", 0xC9},                 // "CAFÉ®": C9 AE is U+026E
        {"x \xC3\xA9\xE2\x82\xAC\xE2\x84\xA2", 0xE9},      // "é€™": E9 80 99 is U+9019
        {"\xC3\x9F \xE2\x82\xAC caf\xC3\xA9 \xC2\xA0", 0}, // "ß €", "café", a space between
        {"plain ASCII", 0},
    };
    for (const auto& c : cases) {
        const EncodedText windows = encodeText(c.text, CodePage::Windows1252);
        ASSERT_FALSE(windows.unencodable) << c.text;
        EXPECT_EQ(firstMisreadCharacter(c.text, windows.bytes).value_or(0), c.misread) << c.text;
        EXPECT_FALSE(firstMisreadCharacter(c.text, c.text)) << "UTF-8 reads back whole: " << c.text;
    }
}

// The count before a text of a wallet file: bytes in UTF-8, characters
// (one per UTF-16 unit) in Windows-1252, never fewer than the units after it.
TEST(CodePage, StoredLengthIsTheLengthInTheCodePage)
{
    EXPECT_EQ(storedTextLength("caf\xC3\xA9", CodePage::Utf8), 5u);
    EXPECT_EQ(storedTextLength("caf\xC3\xA9", CodePage::Windows1252), 4u);
    EXPECT_EQ(storedTextLength("\xD0\x96 \xF0\x9F\x94\x91", CodePage::Windows1252), 4u);
}

TEST(CodePage, ParsesCodePageNamesAndDescribesCharacters)
{
    EXPECT_EQ(parseCodePageName("1252"), CodePage::Windows1252);
    EXPECT_EQ(parseCodePageName("Windows-1252"), CodePage::Windows1252);
    EXPECT_EQ(parseCodePageName("UTF-8"), CodePage::Utf8);
    EXPECT_EQ(parseCodePageName("65001"), CodePage::Utf8);
    EXPECT_FALSE(parseCodePageName("437"));
    EXPECT_EQ(describeCharacter(0x0416), "\"\xD0\x96\" (U+0416)");
    EXPECT_EQ(describeCharacter(0x1F511), "\"\xF0\x9F\x94\x91\" (U+1F511)");
}

} // namespace
