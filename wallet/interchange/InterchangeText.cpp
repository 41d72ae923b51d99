/*
 * Gives the importers UTF-8 validation, line numbers for messages, BOM removal, ISO 8601 times in
 * UTC, line-break normalising and shortened names for messages. Each function stands alone and
 * keeps no state.
 */
#include "InterchangeText.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace Interchange {

std::size_t firstInvalidUtf8(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t point = 0;
        // C0 and C1 are refused as leads because they can only start overlong two-byte forms.
        // Continuation bytes 0x80..0xBF cannot lead, and F5 and above would go past U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
        } else {
            return i;
        }
        // A sequence cut off by the end of the text is reported at its lead byte.
        if (size - i < length)
            return i;
        for (std::size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80)
                return i;
            point = (point << 6) | (bytes[i + k] & 0x3F);
        }
        // For example, E0 80 80 decodes to 0, which needs only one byte, so it is refused.
        // Two-byte overlongs were already refused through their lead.
        const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
        // F4 90 80 80 decodes to 0x110000 and is refused. So are UTF-16 surrogate halves.
        if (overlong || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return i;
        i += length;
    }
    return std::string_view::npos;
}

bool isUtf8(std::string_view text) { return firstInvalidUtf8(text) == std::string_view::npos; }

std::size_t lineAt(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

std::string_view withoutBom(std::string_view text)
{
    return text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
}

std::optional<std::int64_t> parseIsoTime(std::string_view text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // A bounded copy gives sscanf a terminated string, which the view need not have.
    const std::string copy(text.substr(0, 64));
    // %n stores how many characters were read but does not count toward sscanf's result, so 6
    // means every field was read.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &used) != 6)
        return std::nullopt;
    // What follows the seconds may be only a fraction of digits and then nothing or "Z".
    std::string_view rest = text.substr(static_cast<std::size_t>(used));
    if (!rest.empty() && rest[0] == '.') {
        rest.remove_prefix(1);
        while (!rest.empty() && rest[0] >= '0' && rest[0] <= '9')
            rest.remove_prefix(1);
    }
    if (!(rest.empty() || rest == "Z") || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // timegm reads the fields as UTC, where mktime would apply the local zone.
    return static_cast<std::int64_t>(timegm(&parts));
}

std::string formatIsoTime(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    // The result is 20 characters for a four-digit year, well within the buffer.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::string normalizeLines(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The CR of a CR LF is dropped and its LF is copied on the next pass. For example,
        // "a\r\nb\rc" gives "a\nb\nc".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i] == '\r' ? '\n' : text[i];
    }
    return out;
}

std::string nameInMessage(std::string_view name)
{
    constexpr std::size_t kShown = 40;
    if (name.size() <= kShown)
        return std::string(name);
    std::size_t cut = kShown;
    // Steps back from byte 40 while that byte continues a character, so the cut falls before the
    // character it would split. name[40] exists because the name is longer than 40 bytes.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(name.substr(0, cut)) + "...";
}

} // namespace Interchange
