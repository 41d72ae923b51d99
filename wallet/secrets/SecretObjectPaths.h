// The object paths of the Secret Service: the service, its one collection
// (also the alias "default"), and the numbered items, sessions and prompts.
// A path a client sends is taken apart here; only the exact form the service
// gives out names an object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace SecretPaths {

inline constexpr const char* kServiceName = "org.freedesktop.secrets";
inline constexpr const char* kService = "/org/freedesktop/secrets";
inline constexpr const char* kCollection = "/org/freedesktop/secrets/collection/wallet";
inline constexpr const char* kDefaultAlias = "/org/freedesktop/secrets/aliases/default";
// The path that stands for no object (no prompt, no collection).
inline constexpr const char* kNone = "/";

// What a path names below the service.
struct Object {
    enum Kind { Unknown, Service, Collection, Item, Session, Prompt };
    Kind kind = Unknown;
    std::uint32_t id = 0;

    bool operator==(const Object&) const = default;
};

Object parse(std::string_view path);
std::string itemPath(std::uint32_t id);
std::string sessionPath(std::uint32_t id);
std::string promptPath(std::uint32_t id);

} // namespace SecretPaths
