/*
 * Tests CString's search, cutting, trimming, comparing, formatting, editing and case change.
 * Positions are zero-based byte offsets, with -1 when nothing is found. Out-of-range arguments to
 * the cutting methods are clamped. Trim calls change the string itself.
 */
#include "platform/CString.h"

#include <gtest/gtest.h>

namespace {

TEST(CString, FindsAndCutsByBytePosition)
{
    const CString s("Banking\\Cards\\Visa");
    EXPECT_EQ(s.Find('\\'), 7);
    // The search starts at 8, just past the first backslash at 7.
    EXPECT_EQ(s.Find('\\', 8), 13);
    EXPECT_EQ(s.Find("Cards"), 8);
    EXPECT_EQ(s.Find("Nope"), -1);
    EXPECT_EQ(s.Find('x', 99), -1);
    EXPECT_EQ(s.ReverseFind('\\'), 13);
    EXPECT_EQ(s.FindOneOf("VC"), 8);
    EXPECT_EQ(s.Left(7), "Banking");
    EXPECT_EQ(s.Mid(8, 5), "Cards");
    EXPECT_EQ(s.Mid(14), "Visa");
    EXPECT_EQ(s.Right(4), "Visa");
    // Out-of-range arguments are clamped, never undefined.
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Left(100), s);
    EXPECT_EQ(s.Mid(100), "");
    // A negative start is clamped to 0, so two characters from the start.
    EXPECT_EQ(s.Mid(-5, 2), "Ba");
    EXPECT_EQ(s.Right(100), s);
}

TEST(CString, TrimsBlanks)
{
    CString s(" \t name \r\n");
    EXPECT_EQ(s.Trim(), "name");
    CString dots("..a..");
    EXPECT_EQ(dots.TrimLeft('.'), "a..");
    // dots was changed by TrimLeft, so this trims "a..".
    EXPECT_EQ(dots.TrimRight('.'), "a");
    CString blank("   ");
    EXPECT_TRUE(blank.Trim().IsEmpty());
}

TEST(CString, ComparesWithAndWithoutCase)
{
    const CString s("Visa");
    EXPECT_EQ(s.Compare("Visa"), 0);
    // Case counts here: 'V' has a lower byte value than 'v'.
    EXPECT_LT(s.Compare("visa"), 0);
    EXPECT_EQ(s.CompareNoCase("VISA"), 0);
    EXPECT_GT(s.CompareNoCase("amex"), 0);
    // '_' lies between 'Z' and 'a', so this result shows letters are compared as lowercase;
    // folding to uppercase would rank "_x" after "a".
    EXPECT_LT(CString("_x").CompareNoCase("a"), 0);
}

TEST(CString, FormatsAnyLength)
{
    CString s;
    s.Format("%d-%s", 42, "x");
    EXPECT_EQ(s, "42-x");
    const std::string longText(10000, 'y');
    s.Format("[%s]", longText.c_str());
    // 10000 y's plus two brackets: the result is not cut to a fixed buffer.
    EXPECT_EQ(s.GetLength(), 10002);
    s.AppendFormat("%c", 'z');
    EXPECT_EQ(s.Right(2), "]z");
}

TEST(CString, ReplacesInsertsAndDeletes)
{
    CString s("a\tb\tc");
    // The return value is the number of replacements.
    EXPECT_EQ(s.Replace("\t", "--"), 2);
    EXPECT_EQ(s, "a--b--c");
    EXPECT_EQ(s.Replace('-', '+'), 4);
    s.Insert(1, "X");
    EXPECT_EQ(s, "aX++b++c");
    s.Delete(1, 3);
    EXPECT_EQ(s, "ab++c");
    // A count past the end is clamped, removing only "+c".
    s.Delete(3, 100);
    EXPECT_EQ(s, "ab+");
}

TEST(CString, ChangesCaseOfUnicodeLetters)
{
    // A two-byte UTF-8 capital letter is changed as a whole, and its bytes are rewritten with the
    // following ASCII letters.
    CString s("\xC3\x84rger");
    EXPECT_EQ(s.MakeLower(), "\xC3\xA4rger");
    EXPECT_EQ(s.MakeUpper(), "\xC3\x84RGER");
}

} // namespace
