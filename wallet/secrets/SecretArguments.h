// What the clients of the Secret Service send, checked before the wallet
// keeps or uses any of it. Every text and list a client gives has a bound
// (beyond it the call gets org.freedesktop.DBus.Error.LimitsExceeded), and a
// value of another type than the interface names is refused with
// org.freedesktop.DBus.Error.InvalidArgs, as gnome-keyring refuses it. The
// provider takes the values off the bus into the plain types below.
#pragma once

#include "secrets/SecretItemCard.h"
#include "secrets/SessionCrypto.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SecretLimits {

// A label, an alias, an algorithm's name, a window id, a property's name, an
// object path: any text a call carries.
inline constexpr std::size_t kTextBytes = 4096;
// An attribute's name, and its value.
inline constexpr std::size_t kAttributeBytes = 4096;
// The attributes of an item or of a search, the properties of a new item.
inline constexpr std::size_t kAttributes = 256;
// The object paths of one Unlock, Lock or GetSecrets.
inline constexpr std::size_t kPaths = 4096;
// A secret's value as it travels (sealed by its session).
inline constexpr std::size_t kSecretBytes = 1024 * 1024;
// A session's public key, a secret's parameters, its content type.
inline constexpr std::size_t kParameterBytes = 1024;
// What one client connection may hold open at once.
inline constexpr std::size_t kSessionsPerClient = 64;
inline constexpr std::size_t kPromptsPerClient = 64;

} // namespace SecretLimits

inline constexpr const char* kInvalidArgs = "org.freedesktop.DBus.Error.InvalidArgs";
inline constexpr const char* kLimitsExceeded = "org.freedesktop.DBus.Error.LimitsExceeded";

// Why a call is refused: the D-Bus error's name and its text.
struct SecretRefusal {
    const char* error;
    std::string text;
};
// None when what the client sent is taken.
using SecretCheck = std::optional<SecretRefusal>;

// A value a client gave as a variant: the D-Bus signature of its type and,
// for the types the service reads, the value itself.
struct ClientVariant {
    std::string signature;
    std::string text;            // "s"
    ByteVector bytes;            // "ay"
    SecretAttributes attributes; // "a{ss}"
};
// Named values (a{sv}), as CreateItem's properties.
using ClientProperties = std::vector<std::pair<std::string, ClientVariant>>;

// A secret as a client sends it, (oayays).
struct ClientSecret {
    std::string session;
    ByteVector parameters;
    SecretBytes value;
    std::string contentType;
};

// `what` names the argument in the refusal's text ("The label").
SecretCheck checkText(std::string_view what, std::string_view text);
SecretCheck checkAttributes(const SecretAttributes& attributes);
SecretCheck checkPathCount(std::size_t count);
SecretCheck checkSecret(const ClientSecret& secret);
// OpenSession's input: the Diffie-Hellman session takes a public key (ay).
SecretCheck checkSessionInput(std::string_view algorithm, const ClientVariant& input);

// The value of a Label property (s).
SecretCheck readLabel(const ClientVariant& value, std::string& label);
// The value of an Attributes property (a{ss}).
SecretCheck readAttributes(const ClientVariant& value, SecretAttributes& attributes);
// CreateItem's properties: org.freedesktop.Secret.Item.Label (s) and
// org.freedesktop.Secret.Item.Attributes (a{ss}); other names are passed over.
SecretCheck readItemProperties(const ClientProperties& properties, SecretItemText& text);
