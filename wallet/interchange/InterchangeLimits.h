// How much of another manager's export an import takes at most. Anything
// beyond is refused with a message, before the wallet is touched.
#pragma once

#include <cstddef>

namespace Interchange {

// The whole file.
inline constexpr std::size_t kMaxInputBytes = 256u * 1024 * 1024;
// Entries (logins, cards, notes, ...) in one file.
inline constexpr std::size_t kMaxEntries = 200000;
// Groups or folders in one file.
inline constexpr std::size_t kMaxGroups = 50000;
// One value (a password, a note, a custom field, a group's name).
inline constexpr std::size_t kMaxValueBytes = 64 * 1024;
// All the texts of one entry together: no card holds more (each of its
// texts takes kMaxValueBytes at most), so an entry beyond it is skipped.
inline constexpr std::size_t kMaxEntryBytes = 2 * 1024 * 1024;
// Groups inside groups; also the nesting of elements and arrays.
inline constexpr std::size_t kMaxDepth = 64;
// Columns of one CSV record.
inline constexpr std::size_t kMaxColumns = 256;
// The header record of a CSV file: its names are the labels of values in the
// notes of every card, so they are taken once per row.
inline constexpr std::size_t kMaxCsvHeaderBytes = 1024;
// Attributes of one XML element (a KeePass export writes two at most): the
// parser compares each attribute of an element with every other one.
inline constexpr std::size_t kMaxXmlAttributes = 64;
// Distinct names of elements and attributes in one XML file (a KeePass
// export uses about sixty): the parser's dictionary of names slows down
// with each one.
inline constexpr std::size_t kMaxXmlNames = 1000;
// Comments and processing instructions in one XML file (a KeePass export
// has one, its XML declaration): the parser holds every one of a run.
inline constexpr std::size_t kMaxXmlComments = 10000;

} // namespace Interchange
