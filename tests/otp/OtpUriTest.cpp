// Reading one-time codes as people hand them over, and the messages for what
// cannot be read.
#include "otp/OtpCode.h"
#include "otp/OtpUri.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kSecret = "JBFHX9CSUMMI2IFV"; // "Hello!\xDE\xAD\xBE\xEF"

TEST(OtpUri, ReadsTheParametersAndTheirDefaults)
{
    struct Case {
        const char* uri;
        const char* issuer;
        const char* account;
        OtpAlgorithm algorithm;
        int digits;
        int period;
    };
    // With no algorithm, digits or period given, these come out as SHA1, 6 and 30. Scheme, type
    // and parameter names are read in any letter case. A lowercase secret with %20 blanks and =
    // padding is accepted. An unknown parameter, a #fragment and surrounding blanks are ignored. A
    // label without a colon is all account, with an empty issuer.
    const Case cases[] = {
        {"otpauth://totp/Mail:anna?secret=JBFHX9CSUMMI2IFV", "Mail", "anna", OtpAlgorithm::Sha1, 6, 30},
        // The issuer parameter wins over the label's; blanks after the colon are not the account's.
        {"otpauth://totp/Old:%20anna%40example.org?secret=JBFHX9CSUMMI2IFV&issuer=New%20Bank", "New Bank", "anna@example.org", OtpAlgorithm::Sha1, 6, 30},
        {"OTPAUTH://TOTP/anna?SECRET=jbsw%20y3dp%20ehpk%203pxp&Algorithm=sha256&digits=8&period=60", "", "anna", OtpAlgorithm::Sha256, 8, 60},
        {"  otpauth://totp/x?algorithm=SHA512&secret=JBFHX9CSUMMI2IFV====&digits=7&image=https%3A%2F%2Fa.example%2Fi.png#top \r\n", "", "x",
         OtpAlgorithm::Sha512, 7, 30},
    };
    for (const Case& c : cases) {
        // readOtpInput rather than readOtpUri, so the trimmed blanks of the last case go through
        // the same entry as pasted text.
        const OtpReading reading = readOtpInput(c.uri);
        ASSERT_TRUE(reading.parameters) << c.uri << ": " << reading.error;
        const OtpParameters& p = *reading.parameters;
        EXPECT_EQ(p.secret, "Hello!\xDE\xAD\xBE\xEF") << c.uri;
        EXPECT_EQ(p.issuer, c.issuer) << c.uri;
        EXPECT_EQ(p.account, c.account) << c.uri;
        EXPECT_EQ(p.algorithm, c.algorithm) << c.uri;
        EXPECT_EQ(p.digits, c.digits) << c.uri;
        EXPECT_EQ(p.period, c.period) << c.uri;
    }
}

TEST(OtpUri, NamesWhatIsWrongWithoutRepeatingTheSecret)
{
    struct Case {
        const char* input;
        const char* message;
    };
    // Base32 positions count from 1: in "JBRUF4RFHVWA9RB8" the bad character is the sixteenth.
    // Fourteen characters leave six after the last full group of eight, a count that base32 never
    // ends on. The hotp case is refused by name, before its secret is read.
    const Case cases[] = {
        {"https://example.org/?secret=JBFHX9CSUMMI2IFV", "This is not a one-time code's URI: it must start with otpauth://totp/."},
        {"otpauth://hotp/Mail?secret=JBFHX9CSUMMI2IFV&counter=1", "Counter-based codes (otpauth://hotp/) are not supported, only time-based ones (otpauth://totp/)."},
        {"otpauth://mail?secret=JBFHX9CSUMMI2IFV", "The URI names no time-based code: it must start with otpauth://totp/."},
        {"otpauth://totp/Mail", "The URI has no parameters: it needs at least secret=... after a \"?\"."},
        {"otpauth://totp/Mail?issuer=Mail", "The URI has no secret (secret=...)."},
        {"otpauth://totp/Mail?secret=JBRUF4RFHVWA9RB8", "The secret is not base32: character 16 is not one of the letters A to Z or the digits 2 to 7."},
        {"otpauth://totp/Mail?secret=JBSWY3DPEHPK3P", "The secret is not base32: 14 characters cannot end a base32 text."},
        {"otpauth://totp/Mail?secret=", "The secret is empty."},
        {"otpauth://totp/Mail?secret=JBFHX9CSUMMI2IFV&algorithm=MD5", "The algorithm \"MD5\" is not known: a one-time code uses SHA1, SHA256 or SHA512."},
        {"otpauth://totp/Mail?secret=JBFHX9CSUMMI2IFV&digits=9", "The number of digits must be 6, 7 or 8, not \"9\"."},
        {"otpauth://totp/Mail?secret=JBFHX9CSUMMI2IFV&digits=six", "The number of digits must be 6, 7 or 8, not \"six\"."},
        {"otpauth://totp/Mail?secret=JBFHX9CSUMMI2IFV&period=0", "The period must be a whole number of seconds from 1 to 3600, not \"0\"."},
        {"otpauth://totp/Mail?secret=JBFHX9CSUMMI2IFV&period=30s", "The period must be a whole number of seconds from 1 to 3600, not \"30s\"."},
        {"otpauth://totp/Mail%2?secret=JBFHX9CSUMMI2IFV", "The URI's label has a broken %-escape."},
        {"otpauth://totp/Mail?secret=JBFHX9CSUMMI2IFV%G1", "The value of \"secret\" has a broken %-escape."},
        {"otpauth://totp/Mail?secret=JBFHX9CSUMMI2IFV&digits=6&digits=8", "The parameter \"digits\" is given twice."},
        // What is pasted without "otpauth:" is taken for a bare secret.
        {"JBSWY3DPEHPK3PX!", "The secret is not base32: character 16 is not one of the letters A to Z or the digits 2 to 7."},
        {"   ", "The secret is empty."},
    };
    for (const Case& c : cases) {
        const OtpReading reading = readOtpInput(c.input);
        EXPECT_FALSE(reading.parameters) << c.input;
        EXPECT_EQ(reading.error, c.message) << c.input;
        // Every secret here begins with these eight characters, so an error that echoed any of
        // them, even a bare secret's, would fail.
        EXPECT_EQ(reading.error.find("JBSWY3DP"), std::string::npos) << c.input;
    }
}

TEST(OtpUri, WritesAUriThatReadsBackTheSame)
{
    // An issuer without an account, or an account with a colon and no issuer,
    // still reads back into the same parts.
    struct Case {
        const char* issuer;
        const char* account;
        const char* label;
        const char* issuerParameter;
    };
    // Label and issuer escape ':', blanks, '&' and each UTF-8 byte of a non-ASCII letter. An empty
    // issuer writes no issuer parameter. An issuer without account keeps its colon ("Bank:"). An
    // account holding a colon gets a leading colon, with its own colon escaped, so it is not split
    // as issuer:account.
    const Case cases[] = {
        {"Bank: Zürich & Co", "anna@example.org", "Bank%3A%20Z%C3%BCrich%20%26%20Co:anna%40example.org",
         "&issuer=Bank%3A%20Z%C3%BCrich%20%26%20Co"},
        {"", "anna", "anna", ""},
        {"Bank", "", "Bank:", "&issuer=Bank"},
        {"", "ops:anna", ":ops%3Aanna", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        // The bare secret gives a full parameter set whose other fields are overwritten below.
        OtpParameters parameters = *readOtpSecret(kSecret).parameters;
        parameters.issuer = c.issuer;
        parameters.account = c.account;
        parameters.algorithm = OtpAlgorithm::Sha512;
        parameters.digits = 8;
        parameters.period = 45;
        const std::string uri = otpUri(parameters);
        // The expected text fixes the parameter order: secret, issuer, algorithm, digits, period.
        EXPECT_EQ(uri, std::string("otpauth://totp/") + c.label + "?secret=JBFHX9CSUMMI2IFV" + c.issuerParameter +
                           "&algorithm=SHA512&digits=8&period=45");
        const OtpReading back = readOtpUri(uri);
        ASSERT_TRUE(back.parameters) << uri << ": " << back.error;
        EXPECT_EQ(back.parameters->secret, parameters.secret) << uri;
        EXPECT_EQ(back.parameters->issuer, parameters.issuer) << uri;
        EXPECT_EQ(back.parameters->account, parameters.account) << uri;
        EXPECT_EQ(back.parameters->algorithm, parameters.algorithm) << uri;
        EXPECT_EQ(back.parameters->digits, 8) << uri;
        EXPECT_EQ(back.parameters->period, 45) << uri;
        // Writing the secret back must give exactly kSecret: upper case, with no = padding.
        EXPECT_EQ(otpSecretBase32(*back.parameters), kSecret) << uri;
    }
}

TEST(OtpCode, SixDigitsEveryThirtySecondsByDefault)
{
    // RFC 6238's SHA-1 key; its 8-digit code at 59 s is 94287082.
    const OtpReading reading = readOtpUri("otpauth://totp/Test?secret=GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ");
    ASSERT_TRUE(reading.parameters);
    // Six digits are the last six of the eight-digit code named above; at 60 s a new 30 s window
    // begins, so the code changes.
    EXPECT_EQ(totpCode(*reading.parameters, 59), "287082");
    EXPECT_EQ(totpCode(*reading.parameters, 60), "359152");
    // Seconds left run to the end of the window: 59 is in 30..59, so 1 remains. At 60 it is the
    // full 30, never 0; at 89 it is 1 again.
    EXPECT_EQ(totpSecondsLeft(*reading.parameters, 59), 1);
    EXPECT_EQ(totpSecondsLeft(*reading.parameters, 60), 30);
    EXPECT_EQ(totpSecondsLeft(*reading.parameters, 89), 1);
}

} // namespace
