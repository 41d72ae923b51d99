// The top-level object of a JSON text read by its parse events, without a
// tree of the whole: its scalar members are kept, and the elements of the
// arrays it names are built one at a time, handed over and let go. So a
// file of any size holds one element in memory (of at most
// kMaxElementValues values) besides its text.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Interchange {

using Json = nlohmann::json;

// Numbers, texts, flags, arrays and objects that one element keeps; an
// element beyond it is handed over as far as it got, marked incomplete.
inline constexpr std::size_t kMaxElementValues = 100000;

struct JsonTopLevel {
    // Whether the text is one JSON object.
    bool isObject = false;
    // Its members that are no array or object, and the names of those that
    // are arrays (kMaxElementValues of each at most).
    std::map<std::string, Json> scalars;
    std::set<std::string> arrays;
};

// One element of a named array: its index, the element, and whether it was
// kept whole. False stops the reading.
using JsonElementVisit = std::function<bool(std::size_t index, Json& element, bool whole)>;

enum class JsonReadResult { Read, NotJson, Stopped };

// Reads `text`, handing each element of the top-level array `list` to `visit`.
JsonReadResult readJsonTopLevel(std::string_view text, const std::string& list, const JsonElementVisit& visit, JsonTopLevel& top);

} // namespace Interchange
