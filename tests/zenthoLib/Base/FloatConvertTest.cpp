/*
 * Tests _ttod and _ttof, which parse optional leading spaces, one sign, digits and at most one
 * point, returning a CONVERTION_ERRORS code along with the value. Every case is checked against
 * both the double and the float form.
 */
#include "zenthoLib/Base/FloatConvert.h"

#include <gtest/gtest.h>

namespace {

struct ConversionCase {
    const char* text;
    CONVERTION_ERRORS code;
    double value;
};

// CE_END_OF_TEXT marks success, and a lone sign or empty text yields 0. A trailing space, a second
// point, a letter or a second sign gives CE_BAD_CHARACTER and sets the output to 0.
constexpr ConversionCase kCases[] = {
    {"  -12.5", CE_END_OF_TEXT, -12.5},
    {"+3", CE_END_OF_TEXT, 3},
    {"+", CE_END_OF_TEXT, 0},
    {"", CE_END_OF_TEXT, 0},
    {".25", CE_END_OF_TEXT, 0.25},
    {"1.2.3", CE_BAD_CHARACTER, 0},
    {"12a", CE_BAD_CHARACTER, 0},
    {"1 ", CE_BAD_CHARACTER, 0},
    {"--1", CE_BAD_CHARACTER, 0},
};

TEST(FloatConvertTest, ReadsSignDigitsAndOnePoint)
{
    for (const ConversionCase& c : kCases) {
        double out = 99;
        EXPECT_EQ(_ttod(c.text, out), c.code) << c.text;
        EXPECT_DOUBLE_EQ(out, c.value) << c.text;
        float outFloat = 99;
        EXPECT_EQ(_ttof(c.text, outFloat), c.code) << c.text;
        EXPECT_FLOAT_EQ(outFloat, static_cast<float>(c.value)) << c.text;
    }
}

TEST(FloatConvertTest, TooManyDigitsGiveTheirCodesAndZero)
{
    double out = 99;
    // 309 nines exceed the double range and give CE_TOO_BIG. A 1 in the 309th decimal place gives
    // CE_TOO_SMALL. Both set out to 0, while the 301st place still parses.
    EXPECT_EQ(_ttod(std::string(309, '9').c_str(), out), CE_TOO_BIG);
    EXPECT_EQ(out, 0);
    out = 99;
    EXPECT_EQ(_ttod(("0." + std::string(308, '0') + "1").c_str(), out), CE_TOO_SMALL);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(_ttod(("0." + std::string(300, '0') + "1").c_str(), out), CE_END_OF_TEXT);
}

} // namespace
