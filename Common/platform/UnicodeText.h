// Text in memory is Unicode, held as UTF-8 wherever the program keeps it: in
// `CString`, in the node tree, in every value a card holds. These are the
// conversions at its edges (UTF-16, as wallet files and the windows keep text;
// bytes of unknown origin) and the operations on it that know characters
// (case folding, counting, cutting without splitting a character).
//
// Code pages belong to the classic file format alone: see CodePage.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 and UTF-16. A malformed UTF-8 sequence gives U+FFFD for its first
// byte; a lone surrogate gives U+FFFD.
std::u16string utf8ToWide(std::string_view utf8);
std::string wideToUtf8(std::u16string_view wide);
// One character as UTF-8.
std::string characterToUtf8(char32_t codePoint);

// Whether the bytes are valid UTF-8 (shortest forms, no surrogates).
bool isValidUtf8(std::string_view bytes);
// The bytes as valid UTF-8: a malformed sequence becomes U+FFFD.
std::string validUtf8(std::string_view bytes);
// Bytes written by a program of either age, as text: valid UTF-8 stays as it
// is, and every byte that is not part of a valid UTF-8 sequence is taken as a
// Windows-1252 character (as the Windows program wrote its texts).
std::string textFromLegacyBytes(std::string_view bytes);

// Text kept as little-endian UTF-16 units (as wallet files store it),
// straight to and from UTF-8, without a wide string in between. The first
// writes the text of at most `count` units, ending at a zero unit, into `out`,
// which has room for 3 * count bytes, and returns the bytes written. The
// second writes the units of `utf8` into `units`, which has room for one unit
// per byte, and returns the units written.
std::size_t unitsToUtf8(const unsigned char* units, std::size_t count, char* out);
std::size_t utf8ToUnits(std::string_view utf8, unsigned char* units);

// Calls f(codePoint) for every character of the text; a malformed sequence
// gives U+FFFD for its first byte.
template <typename F>
void forEachCharacter(std::string_view utf8, F f);

// Lower- and upper-case folding by Unicode case.
std::string textToLower(std::string_view text);
std::string textToUpper(std::string_view text);
// Whether `text`, folded to lower case, contains `lowered` (already in lower case).
bool textLowerContains(std::string_view text, std::string_view lowered);
// Compares after folding both texts to lower case, in code-point order: <0, 0 or >0.
int textCompareNoCase(std::string_view a, std::string_view b);

// The longest prefix of `text` of at most maxBytes bytes that does not split a character.
std::size_t textPrefixLength(std::string_view text, std::size_t maxBytes);
// The byte length of the first `chars` characters of `text` (all of it when shorter).
std::size_t textCharsToBytes(std::string_view text, std::size_t chars);
// The number of characters in `text`.
std::size_t textCharCount(std::string_view text);

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when the
// bytes there are not a valid, shortest-form sequence.
std::size_t decodeUtf8At(std::string_view text, std::size_t i, char32_t& codePoint);

template <typename F>
void forEachCharacter(std::string_view utf8, F f)
{
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp;
        const std::size_t length = decodeUtf8At(utf8, i, cp);
        f(length == 0 ? U'\xFFFD' : cp);
        i += length == 0 ? 1 : length;
    }
}
