// How secrets travel between a client and the wallet over the session bus:
// as they are ("plain"), or under an AES-128 key that the two sides agree on
// by Diffie-Hellman in the 1024-bit group of RFC 2409
// ("dh-ietf1024-sha256-aes128-cbc-pkcs7").
#pragma once

#include "model/SecretBytes.h"

#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

using ByteVector = std::vector<unsigned char>;

inline constexpr std::string_view kPlainAlgorithm = "plain";
inline constexpr std::string_view kDhAesAlgorithm = "dh-ietf1024-sha256-aes128-cbc-pkcs7";

// A secret as it travels: the algorithm's parameters (the AES IV) and the value.
struct SealedSecret {
    ByteVector parameters;
    SecretBytes value;
};

// One session's way of sealing the secrets it sends and opening those it receives.
class SessionCipher {
public:
    virtual ~SessionCipher() = default;

    virtual SealedSecret seal(const SecretBytes& secret) const = 0;
    // None when the value does not open (a wrong IV, a broken padding).
    virtual std::optional<SecretBytes> open(const SealedSecret& sealed) const = 0;
};

// Why a session cannot start.
enum class SessionRefusal {
    UnknownAlgorithm,
    BadInput, // the client's public key is no fit member of the group
};

// The wallet's side of a new session: what goes back to the client (the
// wallet's public key; nothing for "plain") and the session's cipher.
struct SessionStart {
    ByteVector output;
    std::unique_ptr<SessionCipher> cipher;
};

std::variant<SessionStart, SessionRefusal> startSession(std::string_view algorithm, const ByteVector& input);
