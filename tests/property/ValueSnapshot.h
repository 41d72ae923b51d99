// Every value of a wallet by the path of its node, as the tool names the
// node ("Bank/Cards/" a category, "Bank/Cards/Visa" a card, "" the root),
// and what differs between two of them, each value shown as it was and as
// it came back.
#pragma once

#include "model/Category.h"
#include "model/NodeValues.h"
#include "model/TreeContext.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using Snapshot = std::map<std::string, std::vector<std::string>>;

// A value an expectation takes whatever it is (a time an edit sets).
inline const std::string kAnyValue = "\x01(any value)";

// A name as a step of the tool's paths.
inline std::string pathStep(const std::string& name)
{
    std::string step;
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == '[')
            step += '\\';
        step += c;
    }
    return step;
}

// A text as a value of a card's node values: its byte count, then its
// bytes (a category's values are the texts alone).
inline std::string textValue(const std::string& text)
{
    const auto length = static_cast<std::uint32_t>(text.size());
    char count[4];
    std::memcpy(count, &length, 4);
    return std::string(count, 4) + text;
}

inline std::vector<std::string> nodeValuesOf(CNode& node, const TreeContext& context)
{
    NodeValues values;
    readNodeValues(node, values, context);
    std::vector<std::string> each;
    for (std::size_t i = 0; i < values.count(); ++i)
        each.emplace_back(values.value(i));
    return each;
}

// The values of `category` and everything below it, its cards opened already.
inline void collectValues(CCategory& category, const std::string& path, Snapshot& snapshot)
{
    const TreeContext context;
    snapshot[path] = nodeValuesOf(category, context);
    for (const auto& sub : category.getSubcategories())
        collectValues(*sub, path + pathStep(sub->getName().str()) + "/", snapshot);
    for (const auto& card : category.getCards())
        snapshot[path + pathStep(card->getName().str())] = nodeValuesOf(*card, context);
}

inline bool isCategoryPath(const std::string& path) { return path.empty() || path.back() == '/'; }

// The path's node as the tool takes it: without the slash of a category.
inline std::string toolPath(const std::string& path)
{
    return isCategoryPath(path) && !path.empty() ? path.substr(0, path.size() - 1) : path;
}

// The value shown readably: printable ASCII as it is, other bytes as \xNN,
// at most 100 bytes and the length.
inline std::string shownValue(const std::string& value)
{
    std::string shown;
    for (std::size_t i = 0; i < value.size() && i < 100; ++i) {
        const auto byte = static_cast<unsigned char>(value[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += static_cast<char>(byte);
        } else {
            static const char kHex[] = "0123456789abcdef";
            shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
        }
    }
    return "\"" + shown + (value.size() > 100 ? "\"..." : "\"") + " (" + std::to_string(value.size()) + " bytes)";
}

// What differs, one line each (the first few); empty when nothing does.
// kAnyValue in `expected` takes any value.
inline std::string differences(const Snapshot& expected, const Snapshot& actual)
{
    std::string lines;
    int shown = 0;
    const auto note = [&](const std::string& line) {
        if (++shown <= 8)
            lines += line + "\n";
    };
    for (const auto& [path, values] : expected) {
        const auto found = actual.find(path);
        if (found == actual.end()) {
            note("missing: " + shownValue(path));
            continue;
        }
        if (found->second.size() != values.size()) {
            note("another record: " + shownValue(path));
            continue;
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values[i] != kAnyValue && values[i] != found->second[i])
                note(shownValue(path) + " value " + std::to_string(i) + ": was " + shownValue(values[i]) + ", now " +
                     shownValue(found->second[i]));
        }
    }
    for (const auto& entry : actual) {
        if (!expected.contains(entry.first))
            note("unexpected: " + shownValue(entry.first));
    }
    if (shown > 8)
        lines += std::to_string(shown - 8) + " more\n";
    return lines;
}
