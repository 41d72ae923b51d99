/*
 * Turns the secret service's D-Bus object paths into an object's kind and number and back. The
 * service, the collection and its default alias have fixed paths. Items, sessions and prompts are
 * numbered in decimal below a folder of their own, and parse accepts a number only in the form
 * that numbered writes it.
 */
#include "secrets/SecretObjectPaths.h"

#include <charconv>

namespace SecretPaths {

namespace {

// The kinds whose objects are numbered below a folder of their own.
struct NumberedKind {
    Object::Kind kind;
    std::string_view folder;
};
constexpr NumberedKind kNumbered[] = {
    {Object::Item, kCollection},
    {Object::Session, "/org/freedesktop/secrets/session"},
    {Object::Prompt, "/org/freedesktop/secrets/prompt"},
};

std::string numbered(Object::Kind kind, std::uint32_t id)
{
    for (const NumberedKind& numberedKind : kNumbered)
        if (numberedKind.kind == kind)
            return std::string(numberedKind.folder) + '/' + std::to_string(id);
    // A kind outside the table has no numbered path.
    return kNone;
}

} // namespace

Object parse(std::string_view path)
{
    if (path == kService)
        return {Object::Service};
    if (path == kCollection || path == kDefaultAlias)
        return {Object::Collection};
    for (const NumberedKind& numberedKind : kNumbered) {
        // The path must continue past the folder with a slash and at least one character.
        if (path.size() <= numberedKind.folder.size() + 1 || !path.starts_with(numberedKind.folder) || path[numberedKind.folder.size()] != '/')
            continue;
        const std::string_view number = path.substr(numberedKind.folder.size() + 1);
        std::uint32_t id = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), id);
        // The number as the service writes it: no sign, no leading zero, nothing after it.
        if (error == std::errc() && end == number.data() + number.size() && (number.size() == 1 || number[0] != '0'))
            return {numberedKind.kind, id};
    }
    // An unrecognised path gives a default Object.
    return {};
}

std::string itemPath(std::uint32_t id) { return numbered(Object::Item, id); }
std::string sessionPath(std::uint32_t id) { return numbered(Object::Session, id); }
std::string promptPath(std::uint32_t id) { return numbered(Object::Prompt, id); }

} // namespace SecretPaths
