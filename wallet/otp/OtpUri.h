// A time-based one-time code as people and other managers hand it over: the
// Key URI (otpauth://totp/Issuer:account?secret=BASE32&issuer=...&algorithm=
// SHA1|SHA256|SHA512&digits=6|8&period=N) or only its base32 secret.
// Reading one either gives the code's parameters or one message that names
// what is wrong; neither the message nor anything else repeats the secret.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class OtpAlgorithm { Sha1, Sha256, Sha512 };

struct OtpParameters {
    OtpParameters() = default;
    OtpParameters(const OtpParameters&) = default;
    OtpParameters& operator=(const OtpParameters&) = default;
    ~OtpParameters();

    // The key's bytes, decoded from base32.
    std::string secret;
    // UTF-8, percent-decoded; either may be empty.
    std::string issuer;
    std::string account;
    OtpAlgorithm algorithm = OtpAlgorithm::Sha1;
    int digits = 6;
    int period = 30;
};

struct OtpReading {
    std::optional<OtpParameters> parameters;
    // Why there are none.
    std::string error;
};

// The digits and periods a code may have.
inline constexpr int kMinOtpDigits = 6;
inline constexpr int kMaxOtpDigits = 8;
inline constexpr int kMaxOtpPeriod = 3600;

OtpReading readOtpUri(std::string_view uri);
// A base32 secret as it is copied: any letter case, blanks between groups,
// '=' padding or none.
OtpReading readOtpSecret(std::string_view base32);
// A Key URI when the text starts like one (or is any other address), else a bare secret.
OtpReading readOtpInput(std::string_view text);

// Whether the text starts like a Key URI ("otpauth:", any letter case).
bool looksLikeOtpUri(std::string_view text);

// The Key URI of the parameters, issuer and account percent-encoded; the
// label is "Issuer:account", or what of them there is.
std::string otpUri(const OtpParameters& parameters);
// The secret in base32, without padding.
std::string otpSecretBase32(const OtpParameters& parameters);
// "SHA1", "SHA256" or "SHA512".
const char* otpAlgorithmName(OtpAlgorithm algorithm);
