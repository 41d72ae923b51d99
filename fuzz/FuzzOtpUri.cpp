// The reading of a one-time code as people paste it: a Key URI or a bare
// base32 secret. Whatever the text, it reads or gives one message; a code
// that reads is written out as a URI and as base32 again, and both read back
// to the very same parameters.
#include "otp/OtpUri.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

bool sameParameters(const OtpParameters& a, const OtpParameters& b)
{
    return a.secret == b.secret && a.issuer == b.issuer && a.account == b.account && a.algorithm == b.algorithm &&
           a.digits == b.digits && a.period == b.period;
}

void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size > 16 * 1024)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const OtpReading reading = readOtpInput(text);
    if (!reading.parameters) {
        if (reading.error.empty())
            fail("a refusal without a message");
        return 0;
    }
    const OtpParameters& read = *reading.parameters;
    if (read.digits < kMinOtpDigits || read.digits > kMaxOtpDigits || read.period < 1 || read.period > kMaxOtpPeriod ||
        read.secret.empty())
        fail("parameters out of their bounds were taken");
    const OtpReading again = readOtpUri(otpUri(read));
    if (!again.parameters || !sameParameters(*again.parameters, read))
        fail("the URI written does not read back to the same code");
    const OtpReading secret = readOtpSecret(otpSecretBase32(read));
    if (!secret.parameters || secret.parameters->secret != read.secret)
        fail("the base32 secret written does not read back");
    return 0;
}
