// A node's own values, one by one, as a merge compares them: what the node
// itself holds (name, icon, notes, time and the rest of its record), not its
// children or its place. Two nodes of one kind have as many values in the
// same order, so that a change is found value by value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CNode;
class TreeContext;

// Where the common values stand in every node's list.
inline constexpr std::size_t kNameValue = 1;
inline constexpr std::size_t kTimeValue = 4;

struct NodeValues {
    // The values one after the other, and where each ends.
    std::string bytes;
    std::vector<std::uint32_t> ends;

    std::size_t count() const { return ends.size(); }
    std::string_view value(std::size_t i) const
    {
        const std::uint32_t start = i == 0 ? 0 : ends[i - 1];
        return std::string_view(bytes).substr(start, ends[i] - start);
    }
    void add(std::string_view value)
    {
        bytes += value;
        ends.push_back(static_cast<std::uint32_t>(bytes.size()));
    }
    bool operator==(const NodeValues& other) const { return bytes == other.bytes && ends == other.ends; }
};

// Fills `values` (its memory is reused). A card: the values of its record
// in stored order (type id, name, icon name, notes, time, the card's
// settings, the kind's fields). A category: its type id, name, icon, notes,
// time, default card type and encrypted flag. Icons are named as the tree's
// context numbers them.
void readNodeValues(CNode& node, NodeValues& values, const TreeContext& tree);

// Gives the node the values (of a node of its kind); false when they do not fit it.
bool setNodeValues(CNode& node, const NodeValues& values, const TreeContext& tree);
