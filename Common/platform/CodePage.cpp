/*
 * Picks a code page from a name or from the KELDRA_CODEPAGE variable, and converts UTF-8 text to
 * the bytes that the classic format stores. encodeText gives either the full byte form or the
 * first character that has no byte. firstMisreadCharacter checks what those bytes would read back
 * as through textFromLegacyBytes. storedTextLength gives the length count that is written before a
 * text.
 */
#include "platform/CodePage.h"

#include "platform/UnicodeText.h"
#include "platform/Windows1252.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

std::optional<CodePage> parseCodePageName(std::string_view name)
{
    std::string lower;
    // Only ASCII A-Z are lowered, which is enough for the accepted names.
    for (char c : name)
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    if (lower == "1252" || lower == "cp1252" || lower == "windows-1252")
        return CodePage::Windows1252;
    if (lower == "65001" || lower == "utf-8" || lower == "utf8")
        return CodePage::Utf8;
    return std::nullopt;
}

CodePage codePageFromEnvironment()
{
    const char* named = std::getenv("KELDRA_CODEPAGE");
    // An unset or unrecognised value falls back to UTF-8.
    return named ? parseCodePageName(named).value_or(CodePage::Utf8) : CodePage::Utf8;
}

EncodedText encodeText(std::string_view utf8, CodePage codePage)
{
    EncodedText encoded;
    if (codePage == CodePage::Utf8) {
        encoded.bytes = utf8;
        return encoded;
    }
    encoded.bytes.reserve(utf8.size());
    forEachCharacter(utf8, [&encoded](char32_t cp) {
        // Once one character has no byte, the rest are skipped, so only the first such character
        // is reported.
        if (encoded.unencodable)
            return;
        const int byte = unicodeToWindows1252(cp);
        if (byte < 0)
            encoded.unencodable = cp;
        else
            encoded.bytes += static_cast<char>(byte);
    });
    if (encoded.unencodable)
        encoded.bytes.clear();
    return encoded;
}

std::optional<char32_t> firstMisreadCharacter(std::string_view utf8, std::string_view bytes)
{
    const std::string readBack = textFromLegacyBytes(bytes);
    if (readBack == utf8)
        return std::nullopt;
    const auto characters = [](std::string_view text) {
        std::u32string all;
        forEachCharacter(text, [&all](char32_t cp) { all += cp; });
        return all;
    };
    const std::u32string written = characters(utf8), read = characters(readBack);
    const auto differ = std::mismatch(written.begin(), written.end(), read.begin(), read.end());
    // When every written character matches but the read-back has more characters, the last written
    // character is named.
    return differ.first == written.end() ? written.back() : *differ.first;
}

std::size_t storedTextLength(std::string_view utf8, CodePage codePage)
{
    if (codePage == CodePage::Utf8)
        return utf8.size();
    std::size_t units = 0;
    // Code points at or above 0x10000 take two UTF-16 units: "a😀" counts 3.
    forEachCharacter(utf8, [&units](char32_t cp) { units += cp >= 0x10000 ? 2 : 1; });
    return units;
}

std::string describeCharacter(char32_t codePoint)
{
    char number[16];
    std::snprintf(number, sizeof number, " (U+%04X)", static_cast<unsigned>(codePoint));
    return "\"" + characterToUtf8(codePoint) + "\"" + number;
}
