/*
 * Parses CSV text in one pass, building each record field by field and handing it to a visitor
 * before the next is read, and writes single fields back in quoted form. Checks run in order:
 * UTF-8 validity of the whole text, then per field the quoting, the byte limit and the column
 * limit, then the record count; the first failure stops the reading with a message led by a line
 * number.
 */
#include "CsvReader.h"

#include "InterchangeLimits.h"
#include "InterchangeText.h"

#include <algorithm>

namespace Interchange {

namespace {

std::string atLine(std::size_t line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

} // namespace

bool readCsv(std::string_view text, const CsvVisit& visit, std::string& error)
{
    text = withoutBom(text);
    if (const std::size_t bad = firstInvalidUtf8(text); bad != std::string_view::npos) {
        error = atLine(lineAt(text, bad), "the text is not UTF-8.");
        return false;
    }
    // Counts physical lines, so line breaks inside quoted fields advance it too and later records
    // report where they really start.
    std::size_t line = 1;
    std::size_t pos = 0;
    std::size_t records = 0;
    const std::size_t size = text.size();
    while (pos < size) {
        CsvRecord record;
        record.line = line;
        bool endOfRecord = false;
        while (!endOfRecord) {
            std::string field;
            if (pos < size && text[pos] == '"') {
                // Kept so an unclosed or oversized quoted field is reported at the line where its
                // quote opened.
                const std::size_t openedOn = line;
                ++pos;
                for (;;) {
                    if (pos >= size) {
                        error = atLine(openedOn, "a quoted field is not closed.");
                        return false;
                    }
                    const char c = text[pos++];
                    if (c == '"') {
                        if (pos < size && text[pos] == '"') {
                            field += '"';
                            ++pos;
                            continue;
                        }
                        break;
                    }
                    if (c == '\n')
                        ++line;
                    field += c;
                    if (field.size() > kMaxValueBytes) {
                        error = atLine(openedOn, "a field is longer than " + std::to_string(kMaxValueBytes) + " bytes.");
                        return false;
                    }
                }
                // After a closing quote only a comma, a line end or the end of text may follow:
                // "ab"c fails here.
                if (pos < size && text[pos] != ',' && text[pos] != '\n' && text[pos] != '\r') {
                    error = atLine(line, "text follows a closing quote.");
                    return false;
                }
            } else {
                // An unquoted field runs to the next comma, CR or LF, or to the end when
                // find_first_of gives npos; quotes inside it are kept as they are.
                const std::size_t end = std::min(text.find_first_of(",\r\n", pos), size);
                if (end - pos > kMaxValueBytes) {
                    error = atLine(line, "a field is longer than " + std::to_string(kMaxValueBytes) + " bytes.");
                    return false;
                }
                field = text.substr(pos, end - pos);
                pos = end;
            }
            record.fields.push_back(std::move(field));
            if (record.fields.size() > kMaxColumns) {
                error = atLine(record.line, "more than " + std::to_string(kMaxColumns) + " columns.");
                return false;
            }
            // A trailing comma, as in "a,", leaves pos at a line end or the end, so the next pass
            // reads an empty second field.
            if (pos < size && text[pos] == ',') {
                ++pos;
                continue;
            }
            if (pos < size && text[pos] == '\r')
                ++pos;
            if (pos < size && text[pos] == '\n')
                ++pos;
            ++line;
            endOfRecord = true;
        }
        // A blank line, or one holding only "", yields one empty field and is skipped without
        // being counted.
        if (record.fields.size() == 1 && record.fields[0].empty())
            continue;
        // The first record is the header.
        if (++records > kMaxEntries + 1) {
            error = atLine(record.line, "more than " + std::to_string(kMaxEntries) + " entries.");
            return false;
        }
        if (!visit(record))
            return false;
    }
    return true;
}

// Always quotes, doubling each quote inside: a"b becomes "a""b".
std::string csvField(std::string_view value)
{
    std::string out = "\"";
    for (const char c : value) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

} // namespace Interchange
