/*
 * Holds the table of supported formats and the entry points that detect a format from a file's
 * opening bytes and read a whole file as a chosen format. Detection tries the XML and JSON checks
 * first, either of which settles the format alone, and only then parses the first CSV record and
 * offers every CSV flavour whose header check accepts it. Reading checks the size limit, then
 * dispatches to the format's own reader.
 */
#include "ImportFormats.h"

#include "BitwardenJson.h"
#include "CsvFormats.h"
#include "CsvReader.h"
#include "InterchangeLimits.h"
#include "KeePassXml.h"

#include <filesystem>
#include <fstream>

namespace Interchange {

namespace {

constexpr FormatInfo kFormats[] = {
    {Format::KeePassXml, "keepass-xml", "KeePass 2 XML", false},
    {Format::KeePassXcCsv, "keepassxc-csv", "KeePassXC CSV", true},
    {Format::BitwardenJson, "bitwarden-json", "Bitwarden JSON", true},
    {Format::ChromiumCsv, "chromium-csv", "Chromium CSV", false},
    {Format::FirefoxCsv, "firefox-csv", "Firefox CSV", false},
};

struct CsvFormat {
    Format format;
    CsvFlavour flavour;
};
constexpr CsvFormat kCsvFormats[] = {
    {Format::KeePassXcCsv, CsvFlavour::KeePassXc},
    {Format::ChromiumCsv, CsvFlavour::Chromium},
    {Format::FirefoxCsv, CsvFlavour::Firefox},
};

// The first record of a CSV text (at most its first 64 KiB), or nothing.
std::vector<std::string> csvHeader(std::string_view text)
{
    const std::size_t end = text.find('\n');
    const std::string_view head = text.substr(0, end == std::string_view::npos ? end : end + 1);
    std::vector<std::string> header;
    std::string ignored;
    // A head over 65536 bytes is not parsed, so the header stays empty and no CSV format matches;
    // the visitor keeps the first record and returns false to stop there.
    if (head.size() <= 65536)
        readCsv(head, [&](const CsvRecord& record) { header = record.fields; return false; }, ignored);
    return header;
}

// The limit is shown in whole MiB, the byte count divided by 1024 * 1024 and rounded down.
std::string tooLarge() { return "The file is larger than " + std::to_string(kMaxInputBytes / (1024 * 1024)) + " MiB."; }

} // namespace

std::span<const FormatInfo> formats() { return kFormats; }

const FormatInfo& formatInfo(Format format)
{
    for (const FormatInfo& info : kFormats) {
        if (info.format == format)
            return info;
    }
    // A value missing from the table falls back to the first row.
    return kFormats[0];
}

std::optional<Format> formatByName(std::string_view name)
{
    for (const FormatInfo& info : kFormats) {
        if (name == info.name)
            return info.format;
    }
    return std::nullopt;
}

std::string formatNames(bool exportedOnly)
{
    std::string names;
    for (const FormatInfo& info : kFormats) {
        if (!exportedOnly || info.exported)
            names += (names.empty() ? "" : ", ") + std::string(info.name);
    }
    return names;
}

std::vector<Format> detectFormats(std::string_view text)
{
    if (looksLikeKeePassXml(text))
        return {Format::KeePassXml};
    if (looksLikeBitwardenJson(text))
        return {Format::BitwardenJson};
    const std::vector<std::string> header = csvHeader(text);
    std::vector<Format> matching;
    for (const CsvFormat& csv : kCsvFormats) {
        // Several flavours can accept one header, hence a list for the caller to choose from.
        if (!header.empty() && csvHeaderMatches(csv.flavour, header))
            matching.push_back(csv.format);
    }
    return matching;
}

bool readImport(Format format, std::string_view text, ImportSource& source, std::string& error)
{
    // Checked here too, since text can be passed in without readImportFile's check.
    if (text.size() > kMaxInputBytes) {
        error = tooLarge();
        return false;
    }
    switch (format) {
    case Format::KeePassXml:
        return readKeePassXml(text, source, error);
    case Format::BitwardenJson:
        return readBitwardenJson(text, source, error);
    default:
        break;
    }
    for (const CsvFormat& csv : kCsvFormats) {
        if (csv.format == format)
            return readCsvExport(csv.flavour, text, source, error);
    }
    return false;
}

bool readImportFile(Format format, const std::string& path, ImportSource& source, std::string& error)
{
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    if (failure) {
        error = "Cannot open file!";
        return false;
    }
    // Checked before reading, so an oversized file is refused without being loaded.
    if (size > kMaxInputBytes) {
        error = tooLarge();
        return false;
    }
    if (format == Format::KeePassXml)
        return readKeePassXmlFile(path, source, error);
    std::ifstream in(path, std::ios::binary);
    // Sized from file_size, then cut to the bytes actually read, in case the file changed in
    // between.
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        error = "Cannot open file!";
        return false;
    }
    return readImport(format, text, source, error);
}

} // namespace Interchange
