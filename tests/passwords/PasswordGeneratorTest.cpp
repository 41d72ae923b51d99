// The generator: lengths, classes, look-alikes, the strength in bits, and
// that its passwords do not repeat and use every allowed character.
#include "cards/CardCatalogue.h"
#include "passwords/PassphraseWords.h"
#include "passwords/PasswordGenerator.h"
#include "passwords/SecretFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Fields in order: length, digits, lower, upper, symbols, noLookalikes. The last defaults to
// false.
PasswordRules rules(int length, bool digits, bool lower, bool upper, bool symbols, bool noLookalikes = false)
{
    return {length, digits, lower, upper, symbols, noLookalikes};
}

} // namespace

TEST(PasswordGenerator, LengthsAndClasses)
{
    struct Case {
        const char* name;
        PasswordRules rules;
        std::string allowed;
    };
    // No class named means all four. Without look-alikes, 0, 1, l, o, I, O, double quote,
    // apostrophe, backquote and bar are dropped, leaving 84 of the 94.
    const Case cases[] = {
        {"digits", rules(4, true, false, false, false), "0123456789"},
        {"lower and upper", rules(12, false, true, true, false), "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"symbols", rules(30, false, false, false, true), "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"},
        {"none named: all four", rules(64, false, false, false, false),
         "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"},
        {"no look-alikes", rules(40, true, true, true, true, true),
         "23456789abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ!#$%&()*+,-./:;<=>?@[\\]^_{}~"},
        {"longest", rules(kMaxPasswordLength, true, false, false, false), "0123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Output is random, so 50 runs per case; each named class must show up at least once in
        // every password.
        for (int run = 0; run < 50; ++run) {
            const std::optional<std::string> password = generatePassword(c.rules);
            ASSERT_TRUE(password);
            EXPECT_EQ(password->size(), static_cast<std::size_t>(c.rules.length));
            EXPECT_EQ(password->find_first_not_of(c.allowed), std::string::npos) << *password;
            for (const std::string& characters : passwordClasses(c.rules))
                EXPECT_NE(password->find_first_of(characters), std::string::npos) << "a class is missing from " << *password;
        }
    }
    // Three characters cannot hold one of four required classes, so the generator gives nothing;
    // neither does a length over the maximum.
    EXPECT_FALSE(generatePassword(rules(3, true, true, true, true)));
    EXPECT_FALSE(generatePassword(rules(kMaxPasswordLength + 1, true, false, false, false)));
}

TEST(PasswordGenerator, StrengthInBits)
{
    struct Case {
        const char* name;
        PasswordRules rules;
        double bits;
    };
    // Bits are log2 of the number of passwords the rules allow. For 2 letters both cases must
    // appear: 2704 minus 676 all-lower minus 676 all-upper leaves 1352. Likewise 130.93 and 101.93
    // sit below 20·log2(94) and 16·log2(84), since passwords lacking a class are excluded.
    const Case cases[] = {
        {"4 digits: 10^4", rules(4, true, false, false, false), std::log2(1e4)},
        {"2 letters of both cases: 52^2 - 2 * 26^2", rules(2, false, true, true, false), std::log2(52.0 * 52 - 2 * 26 * 26)},
        {"20 of all 94, each class once at least", rules(20, false, false, false, false), 130.93},
        {"no look-alikes leave 84 characters", rules(16, true, true, true, true, true), 101.93},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(passwordBits(c.rules), c.bits, 0.01);
    }
    EXPECT_NEAR(passphraseBits(5), 5 * std::log2(7776.0), 1e-9);
    // A typed password counts length times log2 of a pool set by the classes it uses: 26 for
    // lowercase only, 95 once all four appear.
    EXPECT_NEAR(typedPasswordBits("abc"), 3 * std::log2(26.0), 1e-9);
    EXPECT_NEAR(typedPasswordBits("aB3!"), 4 * std::log2(95.0), 1e-9);
    // Five characters, not seven bytes, although two of the letters take two bytes each in UTF-8.
    EXPECT_NEAR(typedPasswordBits("Grüße"), 5 * std::log2(152.0), 1e-9);
    EXPECT_EQ(typedPasswordBits(""), 0);
}

TEST(PasswordGenerator, TenThousandWithoutRepeatsAndEveryCharacter)
{
    const PasswordRules all = rules(16, true, true, true, true, true);
    std::set<std::string> seen;
    std::set<char> used;
    for (int i = 0; i < 10000; ++i) {
        // value() throws if the generator refuses, which fails the test rather than passing an
        // empty text.
        const std::string password = generatePassword(all).value();
        EXPECT_TRUE(seen.insert(password).second) << "repeated: " << password;
        used.insert(password.begin(), password.end());
    }
    std::string allowed;
    for (const std::string& characters : passwordClasses(all))
        allowed += characters;
    EXPECT_EQ(used, std::set<char>(allowed.begin(), allowed.end()));
}

TEST(PasswordGenerator, PassphrasesFromTheWordList)
{
    const auto& words = passphraseWords();
    // The size matches the 7776 in the passphrase bits above; the first and last words show the
    // list is in order.
    ASSERT_EQ(words.size(), 7776u);
    EXPECT_EQ(words.front(), "abacus");
    EXPECT_EQ(words.back(), "zoom");
    const std::set<std::string_view> list(words.begin(), words.end());
    for (const int count : {1, 6, kMaxPassphraseWords}) {
        const std::string phrase = generatePassphrase(count).value();
        std::size_t parts = 0;
        // Splits on single blanks; running while start is at most the size also counts the word
        // after the last blank. For "a b": "a", start 2, then no blank, so the end is 3 and "b" is
        // taken, start 4, stop, two parts.
        for (std::size_t start = 0; start <= phrase.size(); ++parts) {
            const std::size_t blank = std::min(phrase.find(' ', start), phrase.size());
            EXPECT_TRUE(list.count(std::string_view(phrase).substr(start, blank - start))) << phrase;
            start = blank + 1;
        }
        EXPECT_EQ(parts, static_cast<std::size_t>(count));
    }
    EXPECT_FALSE(generatePassphrase(0));
    EXPECT_FALSE(generatePassphrase(kMaxPassphraseWords + 1));
}

TEST(PasswordGenerator, RulesOfTheFieldsThatHoldSecrets)
{
    struct Case {
        CardType type;
        const char* field;
        int limit;
        std::optional<std::pair<int, bool>> lengthAndDigitsOnly;
    };
    // A limit of 0 leaves the field's own length: 6 for a credit-card PIN, 20 for a password. A
    // positive limit caps it, as 12 does. Fields that hold no secret give no rules.
    const Case cases[] = {
        {CardType::BankAccount, "pin", 4, std::pair{4, true}},    // bank PIN: 4 digits
        {CardType::CreditCard, "pin", 6, std::pair{6, true}},     // credit-card PIN: up to 6
        {CardType::CreditCard, "pin", 0, std::pair{6, true}},
        {CardType::Calling, "pin", 4, std::pair{4, true}},        // calling card, as its editor takes it
        {CardType::Password, "password", 30, std::pair{20, false}},  // a password: the default length within the limit
        {CardType::Password, "password", 12, std::pair{12, false}},
        {CardType::WebSite, "password", 0, std::pair{20, false}},
        {CardType::WebSite, "username", 0, std::nullopt},
        {CardType::CreditCard, "cardNumber", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const CardKind& kind = cardKind(c.type);
        SCOPED_TRACE(std::string(kind.displayName) + " " + c.field);
        const std::optional<PasswordRules> rules = generatorRulesFor(kind, kind.findField(c.field), c.limit);
        ASSERT_EQ(rules.has_value(), c.lengthAndDigitsOnly.has_value());
        if (!rules)
            continue;
        const std::string secret = generatePassword(*rules).value();
        EXPECT_EQ(secret.size(), static_cast<std::size_t>(c.lengthAndDigitsOnly->first));
        // For the password fields, a 20- or 12-character result must contain a letter, since each
        // class is required, so it is never digits only.
        EXPECT_EQ(secret.find_first_not_of("0123456789") == std::string::npos, c.lengthAndDigitsOnly->second) << secret;
    }
}
