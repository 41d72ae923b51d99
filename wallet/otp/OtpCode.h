// The time-based one-time code (RFC 6238) of a card's parameters, made by
// oath-toolkit's library.
#pragma once

#include "OtpUri.h"

#include <cstdint>
#include <optional>
#include <string>

// The code at `unixTime` (seconds since 1970, UTC), as many digits as the
// parameters say; nothing when the library refuses the parameters.
std::optional<std::string> totpCode(const OtpParameters& parameters, std::int64_t unixTime);
// How many seconds the code of `unixTime` stays valid: 1 to the period.
int totpSecondsLeft(const OtpParameters& parameters, std::int64_t unixTime);
