/*
 * Makes TOTP codes and their remaining lifetime with liboath, checking the parameters before the
 * library sees them.
 */
#include "OtpCode.h"

#include "OtpLibrary.h"

#include <liboath/oath.h>

namespace {

int libraryFlags(OtpAlgorithm algorithm)
{
    switch (algorithm) {
    case OtpAlgorithm::Sha1:
        break;
    case OtpAlgorithm::Sha256:
        return OATH_TOTP_HMAC_SHA256;
    case OtpAlgorithm::Sha512:
        return OATH_TOTP_HMAC_SHA512;
    }
    // SHA-1 maps to 0, the library's default HMAC.
    return 0;
}

} // namespace

std::optional<std::string> totpCode(const OtpParameters& parameters, std::int64_t unixTime)
{
    startOtpLibrary();
    char code[kMaxOtpDigits + 1] = {};
    // Negative times, periods below 1 and digit counts outside kMinOtpDigits to kMaxOtpDigits
    // never reach the library. The zeroed buffer holds at most kMaxOtpDigits digits plus the
    // terminator.
    if (unixTime < 0 || parameters.period < 1 || parameters.digits < kMinOtpDigits || parameters.digits > kMaxOtpDigits ||
        oath_totp_generate2(parameters.secret.data(), parameters.secret.size(), static_cast<time_t>(unixTime),
                            static_cast<unsigned>(parameters.period), OATH_TOTP_DEFAULT_START_TIME, static_cast<unsigned>(parameters.digits),
                            libraryFlags(parameters.algorithm), code) != OATH_OK)
        return std::nullopt;
    return std::string(code);
}

int totpSecondsLeft(const OtpParameters& parameters, std::int64_t unixTime)
{
    const std::int64_t period = parameters.period > 0 ? parameters.period : 30;
    // At time 95 with period 30, into is 5 and 25 seconds are left; at 90 the full 30 are left; a
    // negative time counts as the start of a period.
    const std::int64_t into = unixTime >= 0 ? unixTime % period : 0;
    return static_cast<int>(period - into);
}
