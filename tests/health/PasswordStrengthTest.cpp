// zxcvbn's estimate as the health report uses it: a score and the hint of
// the pattern that makes a password weak.
#include "health/PasswordStrength.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordStrength, ScoresAndHintsAsZxcvbnCountsThem)
{
    struct Case {
        const char* password;
        // Words of the card itself, such as its name or user name; a password built from them gets
        // the own-name hint.
        std::vector<std::string> ownWords;
        int score;
        // Empty when nothing marks the password as weak, as for each score-4 case here.
        const char* hint;
    };
    const Case cases[] = {
        {"password", {}, 0, "Common words and passwords are easy to guess."},
        {"abcdef123", {}, 0, "Sequences like \"abc\" or \"6543\" are easy to guess."},
        {"aaaaaaaaaaaa", {}, 0, "Repeats like \"aaa\" or \"abcabc\" are easy to guess."},
        {"hunter2", {}, 1, "Common words and passwords are easy to guess."},
        {"mailanna", {"Mail", "anna"}, 0, "It holds the card's own name or user name."},
        {"Sommer2023!", {}, 2, "Common words and passwords are easy to guess."},
        {"Tr0ub4dor&3", {}, 4, ""},
        {"correct horse battery staple", {}, 4, ""},
        {"x7$Kq!9zLm#2", {}, 4, ""},
    };
    for (const Case& c : cases) {
        const PasswordStrength strength = estimatePasswordStrength(c.password, c.ownWords);
        // The bits are printed only to help read a failing score.
        EXPECT_EQ(strength.score, c.score) << c.password << " (" << strength.bits << " bits)";
        // STREQ because the hint is a C string, compared by text rather than by pointer.
        EXPECT_STREQ(strength.hint, c.hint) << c.password;
    }
}

} // namespace
