// Where the health report learns whether a password was seen in breaches:
// the SHA-1 of its UTF-8 bytes looked up in the published lists, offline in
// a file or online by the first five hexadecimal digits of the hash.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using Sha1Digest = std::array<unsigned char, 20>;

Sha1Digest sha1Of(std::string_view bytes);
// The 40 hexadecimal digits of the hash, upper case, as the lists write them.
std::string sha1Hex(const Sha1Digest& hash);
// The hash from its 40 hexadecimal digits (either case); nothing when the text is not one.
std::optional<Sha1Digest> sha1FromHex(std::string_view hex);

class IBreachSource {
public:
    virtual ~IBreachSource() = default;
    // How often the password of this hash was seen (0: never); nothing, with
    // the reason in `error`, when the source cannot answer.
    virtual std::optional<std::uint64_t> timesSeen(const Sha1Digest& hash, std::string& error) = 0;
    // Where it was seen, for the finding: "in the breach list", ... (marked
    // for translation in the context "HealthReport").
    virtual const char* where() const = 0;
};
