/*
 * Rates a password with zxcvbn and, when it scores below the strong mark, picks a hint from the
 * listed pattern that zxcvbn matched over the most characters. The password is copied into a local
 * string only to give zxcvbn a terminated text. That copy is wiped right after matching, and the
 * match list is freed by its deleter on return.
 */
#include "PasswordStrength.h"

#include "platform/SecureWipe.h"
#include "platform/TranslatableText.h"

#include <zxcvbn.h>

#include <cmath>
#include <memory>

namespace {

struct PatternHint {
    ZxcTypeMatch_t type;
    const char* hint;
};

constexpr PatternHint kHints[] = {
    {DICTIONARY_MATCH, QT_TRANSLATE_NOOP("HealthReport", "Common words and passwords are easy to guess.")},
    {DICT_LEET_MATCH,
     QT_TRANSLATE_NOOP("HealthReport",
                       "Common words are easy to guess, also with \"@\" for \"a\" or \"0\" for \"o\".")},
    {USER_MATCH, QT_TRANSLATE_NOOP("HealthReport", "It holds the card's own name or user name.")},
    {USER_LEET_MATCH,
     QT_TRANSLATE_NOOP("HealthReport",
                       "It holds the card's own name or user name, with letters swapped for look-alikes.")},
    {REPEATS_MATCH, QT_TRANSLATE_NOOP("HealthReport", "Repeats like \"aaa\" or \"abcabc\" are easy to guess.")},
    {SEQUENCE_MATCH, QT_TRANSLATE_NOOP("HealthReport", "Sequences like \"abc\" or \"6543\" are easy to guess.")},
    {SPATIAL_MATCH, QT_TRANSLATE_NOOP("HealthReport", "Rows and patterns of keys on the keyboard are easy to guess.")},
    {DATE_MATCH, QT_TRANSLATE_NOOP("HealthReport", "Dates are easy to guess.")},
    {YEAR_MATCH, QT_TRANSLATE_NOOP("HealthReport", "Years are easy to guess.")},
};
constexpr const char* kShortHint = QT_TRANSLATE_NOOP("HealthReport", "It is too short: add a few uncommon words.");

// zxcvbn's score from the number of guesses: below 10^3, 10^6, 10^8, 10^10.
int scoreOfBits(double bits)
{
    // bits is log2 of the guesses, so multiplying by log10(2) gives decimal digits: 20 bits make
    // 6.02 digits, which is score 2, and 33 bits make 9.93, which is score 3.
    const double digits = bits * std::log10(2.0);
    return digits < 3 ? 0 : digits < 6 ? 1 : digits < 8 ? 2 : digits < 10 ? 3 : 4;
}

// The hint of the pattern that covers most of the password.
const char* hintOf(const ZxcMatch_t* matches)
{
    const char* hint = kShortHint;
    int covered = 0;
    for (const ZxcMatch_t* match = matches; match; match = match->Next) {
        // A part that repeats is a repeat, whatever it is made of.
        const ZxcTypeMatch_t type = (match->Type & MULTIPLE_MATCH) ? REPEATS_MATCH : match->Type;
        for (const PatternHint& known : kHints) {
            // Only a strictly longer match wins, so of two patterns of equal length the earlier
            // match keeps its hint; a password that no listed pattern covers keeps the short hint.
            if (known.type == type && match->Length > covered) {
                covered = match->Length;
                hint = known.hint;
            }
        }
    }
    return hint;
}

struct InfoDeleter {
    void operator()(ZxcMatch_t* info) const { ZxcvbnFreeInfo(info); }
};

} // namespace

PasswordStrength estimatePasswordStrength(std::string_view utf8Password, const std::vector<std::string>& ownWords)
{
    std::vector<const char*> words;
    for (const std::string& word : ownWords) {
        if (!word.empty())
            words.push_back(word.c_str());
    }
    // zxcvbn reads the word list up to a null pointer; the pointers point into ownWords, which
    // lives for the whole call.
    words.push_back(nullptr);
    std::string password(utf8Password);
    ZxcMatch_t* info = nullptr;
    PasswordStrength strength;
    strength.bits = ZxcvbnMatch(password.c_str(), words.data(), &info);
    // The list is owned at once, so it is freed on every return.
    const std::unique_ptr<ZxcMatch_t, InfoDeleter> matches(info);
    secureWipe(password);
    strength.score = scoreOfBits(strength.bits);
    // Strong passwords keep the empty hint.
    if (strength.score < kStrongScore)
        strength.hint = hintOf(matches.get());
    return strength;
}
