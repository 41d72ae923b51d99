// How hard a password someone chose is to guess, by zxcvbn's estimate: a
// score from 0 (guessed at once) to 4 (very hard), as zxcvbn counts it from
// the guesses, and a hint that says what makes it weak. The hint names the
// kind of pattern, never the password or a part of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct PasswordStrength {
    int score = 0;
    double bits = 0;
    // Marked for translation in the context "HealthReport"; empty for none.
    const char* hint = "";
};

// Passwords that score below this are weak.
inline constexpr int kStrongScore = 3;

// `ownWords` are the card's own texts (its name, the user name), which count
// as guessed when the password holds them.
PasswordStrength estimatePasswordStrength(std::string_view utf8Password, const std::vector<std::string>& ownWords = {});
