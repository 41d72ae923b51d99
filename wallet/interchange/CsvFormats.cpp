/*
 * Reads one flavour's CSV export into an ImportSource: readCsvExport hands each record from
 * readCsv to a lambda that takes the first record as the header and every later one as a row. The
 * header is matched against the flavour's column table, which gives each file column its table row
 * or null. Each row is then built into an ImportedEntry column by column, and addEntry makes its
 * card in the row's group at once. The first failure stops the read, leaving a message that names
 * the line.
 */
#include "CsvFormats.h"

#include "CardMapping.h"
#include "CsvReader.h"
#include "InterchangeLimits.h"
#include "InterchangeText.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>

namespace Interchange {

namespace {

enum class Use {
    Value,      // a value under `key` (none: into the notes)
    Title,      // the entry's name
    Group,      // the group path, "/" between names
    Modified,   // the last change, as ISO 8601
    MillisDate, // milliseconds since 1970, into the notes as a date
    MillisModified,
    Ignored, // presentation or bookkeeping of the source only (icon number, record id)
};

// A header matches a flavour only if it names every column with `required` set; optional columns
// may be missing, and header names are compared without regard to ASCII case.
struct Column {
    const char* header;
    Use use;
    const char* key = "";
    const char* label = "";
    bool required = true;
};

// KeePassX's export has no group column; its entries go into the import's category.
constexpr Column kKeePassXc[] = {
    {"Group", Use::Group, "", "", false},
    {"Title", Use::Title},
    {"Username", Use::Value, "username", "Username"},
    {"Password", Use::Value, "password", "Password"},
    {"URL", Use::Value, "url", "URL"},
    {"Notes", Use::Value, "notes", "Notes"},
    {"TOTP", Use::Value, "otp", "TOTP", false},
    {"Icon", Use::Ignored, "", "", false},
    {"Last Modified", Use::Modified, "", "", false},
    {"Created", Use::Value, "", "Created", false},
};

constexpr Column kChromium[] = {
    {"name", Use::Title},
    {"url", Use::Value, "url", "URL"},
    {"username", Use::Value, "username", "Username"},
    {"password", Use::Value, "password", "Password"},
    {"note", Use::Value, "notes", "Note", false},
};

constexpr Column kFirefox[] = {
    {"url", Use::Value, "url", "URL"},
    {"username", Use::Value, "username", "Username"},
    {"password", Use::Value, "password", "Password"},
    {"httpRealm", Use::Value, "", "HTTP Realm"},
    {"formActionOrigin", Use::Value, "", "Form Action Origin", false},
    {"guid", Use::Ignored, "", "", false},
    {"timeCreated", Use::MillisDate, "", "Created", false},
    {"timeLastUsed", Use::MillisDate, "", "Last Used", false},
    {"timePasswordChanged", Use::MillisModified, "", "", false},
};

// Firefox, and any value outside the two named cases, falls out of the switch to the Firefox
// table.
std::span<const Column> columnsOf(CsvFlavour flavour)
{
    switch (flavour) {
    case CsvFlavour::KeePassXc:
        return kKeePassXc;
    case CsvFlavour::Chromium:
        return kChromium;
    case CsvFlavour::Firefox:
        break;
    }
    return kFirefox;
}

// Equal sizes first, then a byte-by-byte comparison through tolower on unsigned char, so "Last
// Modified" equals "last modified" but bytes outside ASCII must match exactly.
bool sameHeader(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The column of the table that each column of the file is; null for one the table does not know.
std::vector<const Column*> columnsOfHeader(std::span<const Column> table, const std::vector<std::string>& header)
{
    std::vector<const Column*> columns;
    for (const std::string& name : header) {
        // The first table row with that name wins; if the file repeats a name, both columns point
        // at the same row, so two Title columns leave the later one's text as the title.
        const auto known = std::find_if(table.begin(), table.end(), [&](const Column& c) { return sameHeader(c.header, name); });
        columns.push_back(known != table.end() ? &*known : nullptr);
    }
    return columns;
}

// Only 1 to 18 ASCII digits are accepted, so stoll cannot overflow and signs or spaces are
// refused; integer division turns milliseconds into seconds, e.g. "1700000000123" gives
// 1700000000.
std::optional<std::int64_t> millis(std::string_view text)
{
    if (text.empty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(std::string(text)) / 1000;
}

// The host of a URL, for an entry that has no name of its own.
std::string hostOf(std::string_view url)
{
    if (const std::size_t scheme = url.find("://"); scheme != std::string_view::npos)
        url.remove_prefix(scheme + 3);
    return std::string(url.substr(0, url.find_first_of("/?#")));
}

// Returns false only for a time that cannot be read, with `error` set; an empty time cell is
// accepted and leaves `modified` as it was, and a Group cell replaces any path taken before.
bool takeValue(const Column& column, const std::string& header, const std::string& value, ImportedEntry& entry,
               std::vector<std::string>& groupPath, std::string& error)
{
    switch (column.use) {
    case Use::Title:
        entry.title = value;
        break;
    case Use::Group:
        groupPath = splitGroupPath(value);
        break;
    case Use::Value:
        entry.add(column.key, column.label, normalizeLines(value));
        break;
    case Use::Modified:
        if (value.empty())
            break;
        if (const auto time = parseIsoTime(value)) {
            entry.modified = *time;
            break;
        }
        error = entry.where + ": \"" + header + "\" is not a date and time (" + value + ").";
        return false;
    case Use::MillisDate:
    case Use::MillisModified:
        if (value.empty())
            break;
        if (const auto time = millis(value)) {
            if (column.use == Use::MillisModified)
                entry.modified = *time;
            else
                entry.add("", column.label, formatIsoTime(*time));
            break;
        }
        error = entry.where + ": \"" + header + "\" is not a time in milliseconds (" + value + ").";
        return false;
    case Use::Ignored:
        break;
    }
    return true;
}

// Also the message when the text holds no record at all, so an empty file is refused rather than
// read as an empty import.
const char* const kNotThisHeader = "line 1: the header does not name the columns of this format.";

bool takeHeader(CsvFlavour flavour, const CsvRecord& record, std::vector<std::string>& header, std::vector<const Column*>& columns,
                std::string& error)
{
    // Each name counts one extra byte for its separator, e.g. three four-byte names count 15; the
    // limit is checked before the match, so an over-long header gets its own message.
    std::size_t bytes = 0;
    for (const std::string& name : record.fields)
        bytes += name.size() + 1;
    if (bytes > kMaxCsvHeaderBytes) {
        error = "line " + std::to_string(record.line) + ": the header is longer than " + std::to_string(kMaxCsvHeaderBytes) + " bytes.";
        return false;
    }
    if (!csvHeaderMatches(flavour, record.fields)) {
        error = kNotThisHeader;
        return false;
    }
    header = record.fields;
    columns = columnsOfHeader(columnsOf(flavour), header);
    return true;
}

// One row as an entry, made into its card at once.
bool readRow(const CsvRecord& record, const std::vector<std::string>& header, const std::vector<const Column*>& columns, ImportSource& source,
             std::string& error)
{
    // Rows must have exactly the header's field count; short rows are not padded.
    if (record.fields.size() != header.size()) {
        error = "line " + std::to_string(record.line) + ": " + std::to_string(record.fields.size()) + " fields where the header has " +
            std::to_string(header.size()) + ".";
        return false;
    }
    // A row of separators only (a spreadsheet's empty line) holds no entry.
    if (std::all_of(record.fields.begin(), record.fields.end(), [](const std::string& field) { return field.empty(); }))
        return true;
    ImportedEntry entry;
    entry.where = "line " + std::to_string(record.line);
    std::vector<std::string> groupPath;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // A column the format does not list still goes into the notes.
        if (!columns[c])
            entry.add("", header[c], normalizeLines(record.fields[c]));
        else if (!takeValue(*columns[c], header[c], record.fields[c], entry, groupPath, error))
            return false;
    }
    // With none of the three login keys, the row becomes a note; otherwise the kind stays as
    // ImportedEntry starts it.
    if (!entry.find("username") && !entry.find("password") && !entry.find("url"))
        entry.kind = EntryKind::Note;
    // The host is used only when no Title column gave a name.
    if (entry.title.empty() && entry.find("url"))
        entry.title = hostOf(entry.find("url")->value);
    if (groupPath.size() > kMaxDepth) {
        error = entry.where + ": the group path is deeper than " + std::to_string(kMaxDepth) + " levels.";
        return false;
    }
    // A null group is reported as the group-count limit being reached.
    ImportedGroup* group = groupAtPath(source, groupPath);
    if (!group) {
        error = entry.where + ": more than " + std::to_string(kMaxGroups) + " groups.";
        return false;
    }
    addEntry(source, *group, entry);
    // The count rises even when addEntry records the entry as skipped for a value over the limit.
    ++source.entryCount;
    return true;
}

} // namespace

// Unknown extra columns never stop a match; only a required table column with no file column
// mapped to it does.
bool csvHeaderMatches(CsvFlavour flavour, const std::vector<std::string>& header)
{
    const std::span<const Column> table = columnsOf(flavour);
    const std::vector<const Column*> columns = columnsOfHeader(table, header);
    return std::all_of(table.begin(), table.end(), [&](const Column& c) {
        return !c.required || std::find(columns.begin(), columns.end(), &c) != columns.end();
    });
}

bool readCsvExport(CsvFlavour flavour, std::string_view text, ImportSource& source, std::string& error)
{
    std::vector<std::string> header;
    std::vector<const Column*> columns;
    // A successful takeHeader always leaves `header` non-empty, since each table has a required
    // column to match, so only the first record is read as the header.
    const auto readRecord = [&](const CsvRecord& record) {
        if (header.empty())
            return takeHeader(flavour, record, header, columns, error);
        return readRow(record, header, columns, source, error);
    };
    if (!readCsv(text, readRecord, error))
        return false;
    // No record reached the lambda, so there was no header to check.
    if (header.empty()) {
        error = kNotThisHeader;
        return false;
    }
    return true;
}

} // namespace Interchange
