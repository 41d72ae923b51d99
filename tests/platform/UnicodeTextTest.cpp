#include "platform/UnicodeText.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <wctype.h>

#include <string>
#include <vector>

namespace {

TEST(UnicodeText, Utf8RoundTripsThroughUtf16)
{
    const std::string text =
        "Kon\xC3\xA9 \xD0\x96 \xE2\x82\xAC \xF0\x9F\x94\x91"; // e-acute, Zhe, euro, key (outside the BMP)
    const std::u16string wide = utf8ToWide(text);
    EXPECT_EQ(wide, u"Kon\u00E9 \u0416 \u20AC \U0001F511");
    EXPECT_EQ(wideToUtf8(wide), text);
    EXPECT_EQ(utf8ToWide("a\xE9"
                         "b"),
              u"a\uFFFDb"); // malformed: replaced
    EXPECT_EQ(wideToUtf8(u"lone \xD800"), "lone \xEF\xBF\xBD");
}

// Bytes of unknown age: valid UTF-8 is kept, every other byte is the
// Windows-1252 character the Windows program meant by it.
TEST(UnicodeText, LegacyBytesAreUtf8OrWindows1252)
{
    const struct {
        std::string bytes;
        std::u16string wide;
    } cases[] = {
        {"caf\xE9", u"caf\u00E9"},               // a lone Latin-1 byte
        {"\x80 5", u"\u20AC 5"},                 // a 1252 euro sign
        {"\xC3", u"\u00C3"},                     // a lead byte at the end
        {"\xC0\xAF", u"\u00C0\u00AF"},           // an overlong form
        {"\xED\xA0\x80", u"\u00ED\u00A0\u20AC"}, // an encoded surrogate
        {"ok \xC3\xA9", u"ok \u00E9"},           // valid UTF-8 stays as it is
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textFromLegacyBytes(c.bytes), wideToUtf8(c.wide)) << c.bytes;
        EXPECT_TRUE(isValidUtf8(textFromLegacyBytes(c.bytes))) << c.bytes;
    }
    EXPECT_EQ(validUtf8("a\xE9"
                        "b \xC3\xA9"),
              "a\xEF\xBF\xBD"
              "b \xC3\xA9");
}

std::vector<unsigned char> littleEndianUnits(std::u16string_view wide)
{
    std::vector<unsigned char> units;
    for (const char16_t unit : wide) {
        units.push_back(static_cast<unsigned char>(unit & 0xFF));
        units.push_back(static_cast<unsigned char>(unit >> 8));
    }
    return units;
}

std::u16string unitsOf(const std::string& utf8)
{
    std::vector<unsigned char> units(2 * utf8.size());
    std::u16string wide(utf8ToUnits(utf8, units.data()), u'\0');
    for (std::size_t i = 0; i < wide.size(); ++i)
        wide[i] = static_cast<char16_t>(units[2 * i] | units[2 * i + 1] << 8);
    return wide;
}

// The straight conversions between little-endian units and UTF-8 give what
// the conversions through a wide string give.
TEST(UnicodeText, UnitsConvertAsTheWideStringsDo)
{
    using namespace std::string_literals;
    const std::u16string texts[] = {
        u""s,
        u"plain ASCII longer than a block of units"s,
        u"caf\u00E9 cr\u00E8me \u20AC 12"s,
        u"\u0152uvre \u2026 \u017D"s,
        u"key \U0001F511 end"s,
        u"lone \xD800 surrogate \xDC00"s,
        u"\u0416\u0443\u043A"s,
        u"\x0081\x008D control"s,
        u"abc\0after the zero unit"s,
        u"abcd\0after a block"s,
    };
    for (const std::u16string& wide : texts) {
        const std::vector<unsigned char> units = littleEndianUnits(wide);
        std::string utf8(3 * wide.size(), '\0');
        utf8.resize(unitsToUtf8(units.data(), wide.size(), utf8.data()));
        EXPECT_EQ(utf8, wideToUtf8(wide.substr(0, wide.find(u'\0'))));
        EXPECT_EQ(unitsOf(utf8), utf8ToWide(utf8));
    }
}

TEST(UnicodeText, CaseFoldingIsUnicode)
{
    EXPECT_EQ(textToLower("AB\xC3\x84\xD0\x96"), "ab\xC3\xA4\xD0\xB6");
    EXPECT_EQ(textToUpper("\xC3\xA4\xC5\xA1"), "\xC3\x84\xC5\xA0");
    EXPECT_EQ(textCompareNoCase("\xC3\x84pfel", "\xC3\xA4PFEL"), 0);
}

// Folding through UTF-16, character by character: what the folding of whole
// texts must give.
std::string foldedThroughUtf16(const std::string& utf8, bool upper)
{
    const locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    std::u16string folded;
    for (const char16_t unit : utf8ToWide(utf8))
        folded += static_cast<char16_t>(upper ? towupper_l(unit, loc) : towlower_l(unit, loc));
    freelocale(loc);
    return wideToUtf8(folded);
}

TEST(UnicodeText, FoldingATextFoldsEachOfItsCharacters)
{
    // Every character below U+3000.
    std::string text;
    for (char16_t unit = 0x20; unit < 0x3000; ++unit)
        if (unit < 0xD800)
            text += wideToUtf8(std::u16string(1, unit));
    EXPECT_EQ(textToLower(text), foldedThroughUtf16(text, false));
    EXPECT_EQ(textToUpper(text), foldedThroughUtf16(text, true));
}

// An ASCII text is looked for in the ASCII bytes of a text beyond ASCII,
// except where a character folds into ASCII; only the text is folded.
TEST(UnicodeText, LowerContainsFindsTextsThroughTheirFoldedCharacters)
{
    const struct {
        const char* text;
        const char* lowered;
        bool found;
    } cases[] = {
        {"\xC3\x84rger im HARBOUR", "harbour", true},
        {"\xC3\x84rger im HARB\xC3\x96UR", "harbour", false},
        {"\xD0\x96\xD0\x96", "\xD0\xB6\xD0\xB6", true},
        {"P\xC4\xB0N \xC3\xA9", "pin", true},     // capital I with a dot
        {"5 \xE2\x84\xAA \xC3\xA9", "5 k", true}, // kelvin sign
        {"\xC3\xA9t\xC3\xA9", "", true},
        {"Harbour Bank", "harbour", true},
        {"HARBOUR", "bour", true},
        {"harbou", "harbour", false},
        {"Harbour", "Harbour", false},
        {"", "a", false},
        {"Gr\xC3\x9c\xC3\x9f", "\xC3\xBC", true},
        {"Strasse", "\xC3\x9f", false},
        {"aab", "ab", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textLowerContains(c.text, c.lowered), c.found) << c.text << " / " << c.lowered;
}

// Names order by their folded bytes compared unsigned: code-point order.
TEST(UnicodeText, NoCaseOrderIsCodePointOrder)
{
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"\xE2\x80\xA6", "\xC3\xA0", 1},     // ellipsis after a-grave
        {"\xC5\x93uvre", "\xC3\x84", 1},     // oe after A-umlaut folded
        {"\xC5\x92UVRE", "\xC5\x93uvre", 0}, // OE folds to oe
        {"\xC5\xB8", "\xC3\xBD", 1},         // Y-diaeresis folds to U+00FF, after y-acute
        {"\xC3\x84pfel", "\xC3\xA4PFEL", 0},
        {"Zebra", "\xC3\x84pfel", -1},
        {"_x", "a", -1}, // folding to lower case puts "_" before letters
        {"apple", "Banana", -1},
        {"b", "A", 1},
        {"ab", "ABC", -1},
        {"", "", 0},
        // Past an equal ASCII start, what follows is folded as a whole.
        {"Card \xC3\x84", "card \xC3\xA4", 0},
        {"Card \xC3\x84", "card \xC3\xA4x", -1},
        {"card z", "Card \xC3\xA4", -1},
        {"Card \xC3\xA4"
         "b",
         "CARD \xC3\x84"
         "A",
         1},
    };
    const auto sign = [](int r) { return r < 0 ? -1 : (r > 0 ? 1 : 0); };
    for (const auto& c : cases) {
        EXPECT_EQ(sign(textCompareNoCase(c.a, c.b)), c.order) << c.a << " / " << c.b;
        EXPECT_EQ(sign(textCompareNoCase(c.b, c.a)), -c.order) << c.b << " / " << c.a;
    }
}

TEST(UnicodeText, CutsNeverSplitACharacter)
{
    const std::string text = "a\xE2\x82\xAC"
                             "b"; // a, euro (3 bytes), b
    EXPECT_EQ(textPrefixLength(text, 1), 1u);
    EXPECT_EQ(textPrefixLength(text, 3), 1u);
    EXPECT_EQ(textPrefixLength(text, 4), 4u);
    EXPECT_EQ(textPrefixLength(text, 10), 5u);
    EXPECT_EQ(textCharsToBytes(text, 2), 4u);
    EXPECT_EQ(textCharCount(text), 3u);
}

} // namespace
