// The card's one-time code lives in a line of its notes.
#include "otp/CardOtp.h"
#include "otp/QrCode.h"

#include <gtest/gtest.h>

namespace {

// The line each case sets; it is also what otpLineOf must find again, so it serves as both input
// and expected output.
constexpr const char* kLine = "otpauth://totp/Mail:anna?secret=JBFHX9CSUMMI2IFV";

TEST(CardOtpLine, IsFoundSetAndTakenOutOfTheNotes)
{
    struct Case {
        const char* notes;
        const char* withLine;    // notesWithOtpLine(notes, kLine)
        const char* withoutLine; // notesWithoutOtpLine(notes)
    };
    // The cases show how a line is joined to the notes: with the notes' own break (CRLF after
    // "a\r\nb"), with no second break after a trailing one ("a\n" stays "a\n" plus the line), and
    // alone in empty notes.
    const Case cases[] = {
        {"", kLine, ""},
        {"PIN letter in the desk.", "PIN letter in the desk.\notpauth://totp/Mail:anna?secret=JBFHX9CSUMMI2IFV", "PIN letter in the desk."},
        {"a\r\nb", "a\r\nb\r\notpauth://totp/Mail:anna?secret=JBFHX9CSUMMI2IFV", "a\r\nb"},
        {"a\n", "a\notpauth://totp/Mail:anna?secret=JBFHX9CSUMMI2IFV", "a\n"},
        // An old line is replaced where it stands, in any letter case, and taken out with its line break.
        {"a\nOTPAUTH://totp/Old?secret=ABCDEFGH\nb", "a\notpauth://totp/Mail:anna?secret=JBFHX9CSUMMI2IFV\nb", "a\nb"},
        {"a\r\notpauth://totp/Old?secret=ABCDEFGH\r\nb", "a\r\notpauth://totp/Mail:anna?secret=JBFHX9CSUMMI2IFV\r\nb", "a\r\nb"},
        {"a\notpauth://totp/Old?secret=ABCDEFGH", "a\notpauth://totp/Mail:anna?secret=JBFHX9CSUMMI2IFV", "a"},
        // A URI inside a line is no code's line.
        {"see otpauth://totp/x?secret=A", "see otpauth://totp/x?secret=A\notpauth://totp/Mail:anna?secret=JBFHX9CSUMMI2IFV",
         "see otpauth://totp/x?secret=A"},
    };
    // Each case checks both directions: the set line is found again whole, without its line break,
    // and notes with the line taken out hold no code line.
    for (const Case& c : cases) {
        EXPECT_EQ(notesWithOtpLine(c.notes, kLine), c.withLine) << c.notes;
        EXPECT_EQ(notesWithoutOtpLine(c.notes), c.withoutLine) << c.notes;
        EXPECT_EQ(otpLineOf(c.withLine), kLine) << c.notes;
        EXPECT_FALSE(otpLineOf(c.withoutLine)) << c.notes;
    }
}

TEST(QrCode, AUriDrawnAsQrCodeReadsBackToTheSameSecret)
{
    // Dereferencing presumes the 32-character bare secret reads without error.
    OtpParameters parameters = *readOtpSecret("JBMRJ6EKCWZR0FQOGWITP2VPTILP1DCI").parameters;
    parameters.issuer = "Mail";
    parameters.account = "anna@example.org";
    const std::string uri = otpUri(parameters);
    const std::optional<QrMatrix> code = encodeQrCode(uri);
    ASSERT_TRUE(code);
    int side = 0;
    const std::vector<unsigned char> picture = renderQrCode(*code, 3, side);
    ASSERT_EQ(picture.size(), static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    // In a wider picture, with rows padded, as an image file gives them.
    const int stride = side + 13;
    std::vector<unsigned char> padded(static_cast<std::size_t>(stride) * static_cast<std::size_t>(side), 255);
    for (int y = 0; y < side; ++y)
        std::copy_n(picture.begin() + static_cast<std::ptrdiff_t>(y) * side, side, padded.begin() + static_cast<std::ptrdiff_t>(y) * stride);
    // The arguments are width, height and the distance in bytes between row starts.
    const std::optional<std::string> text = decodeQrCode(padded.data(), side, side, stride);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, uri);
    const OtpReading back = readOtpUri(*text);
    ASSERT_TRUE(back.parameters) << back.error;
    // Only the secret is compared here: the issuer and account travel through the label and have
    // their own round-trip test.
    EXPECT_EQ(back.parameters->secret, parameters.secret);
}

TEST(QrCode, APictureWithoutOneGivesNothing)
{
    // 200 wide and 100 high, with a stride equal to the width.
    std::vector<unsigned char> blank(200 * 100, 255);
    // Every seventh byte is 0, and 200 is no multiple of 7, so the dots shift from row to row
    // rather than forming columns.
    for (std::size_t i = 0; i < blank.size(); i += 7)
        blank[i] = 0;
    EXPECT_FALSE(decodeQrCode(blank.data(), 200, 100, 200));
}

} // namespace
