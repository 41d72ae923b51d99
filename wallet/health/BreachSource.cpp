/*
 * Computes SHA-1 digests with nettle and converts them to and from the 40-digit hexadecimal form
 * that the breach lists use.
 */
#include "BreachSource.h"

#include <nettle/sha1.h>

Sha1Digest sha1Of(std::string_view bytes)
{
    sha1_ctx context;
    sha1_init(&context);
    sha1_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    Sha1Digest digest;
    sha1_digest(&context, digest.size(), digest.data());
    return digest;
}

std::string sha1Hex(const Sha1Digest& hash)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const unsigned char byte : hash) {
        // The high nibble comes first, so byte 0x3C becomes "3C".
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

std::optional<Sha1Digest> sha1FromHex(std::string_view hex)
{
    const auto value = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    // Only exactly 40 characters are accepted, and any character that is not a hex digit, such as
    // a space or a sign, gives nothing.
    if (hex.size() != 40)
        return std::nullopt;
    Sha1Digest digest;
    for (std::size_t i = 0; i < digest.size(); ++i) {
        const int high = value(hex[2 * i]);
        const int low = value(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // For the pair "aB", the digits 10 and 11 give 10*16+11 = 171.
        digest[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return digest;
}
