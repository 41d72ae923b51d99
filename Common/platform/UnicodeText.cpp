/*
 * Converts between UTF-8, UTF-16 strings, little-endian UTF-16 unit buffers and Windows-1252
 * bytes, and folds, compares, counts and cuts UTF-8 text by character. Decoding goes through
 * decodeUtf8At(), which rejects overlong forms, surrogates and values past U+10FFFF; callers turn
 * each rejected byte into U+FFFD, or into a Windows-1252 character in textFromLegacyBytes(). ASCII
 * folds directly, other characters through towlower_l/towupper_l in a C.UTF-8 locale with a cached
 * table below U+0800, and search and comparison stay on byte-wise ASCII paths until a non-ASCII
 * byte forces a full fold.
 */
#include "platform/UnicodeText.h"

#include "platform/Windows1252.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <cwctype>
#include <locale.h>
#include <vector>
#include <wctype.h>

namespace {

void appendUtf16(std::u16string& out, char32_t cp)
{
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        // Past U+FFFF, 20 bits are split over two units: U+1F600 leaves 0xF600, giving D83D then
        // DE00.
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

// Calls f(codePoint) for every character of UTF-16 text; a lone surrogate is U+FFFD.
template <typename F>
void forEachWideCharacter(std::u16string_view w, F f)
{
    for (std::size_t i = 0; i < w.size(); ++i) {
        char32_t cp = w[i];
        // Only a high surrogate followed by a low one combines: D83D DE00 gives U+1F600.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < w.size() && w[i + 1] >= 0xDC00 && w[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (w[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        f(cp);
    }
}

// Writes 1 to 4 bytes with no bounds check; callers size the buffer.
char* putUtf8(char* out, char32_t cp)
{
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp)
{
    char bytes[4];
    out.append(bytes, static_cast<std::size_t>(putUtf8(bytes, cp) - bytes));
}

unsigned char* putUnit(unsigned char* units, char32_t unit)
{
    // Low byte first, as the little-endian unit buffers store it.
    units[0] = static_cast<unsigned char>(unit & 0xFF);
    units[1] = static_cast<unsigned char>(unit >> 8);
    return units + 2;
}

// Four units read as one little-endian word whatever the machine's order.
std::uint64_t fourUnits(const unsigned char* units)
{
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // On a little-endian machine the eight bytes already are the word.
        std::memcpy(&word, units, sizeof word);
    } else {
        for (std::size_t i = 0; i < sizeof word; ++i)
            word |= static_cast<std::uint64_t>(units[i]) << (8 * i);
    }
    return word;
}

// Whether four units are all ASCII and none is zero.
bool asciiUnits(std::uint64_t word)
{
    constexpr std::uint64_t kNotAscii = 0xFF80FF80FF80FF80u;
    // Added to units below 0x80, it sets their bit 7 exactly when they are not zero.
    constexpr std::uint64_t kZeroTest = 0x007F007F007F007Fu;
    constexpr std::uint64_t kBit7 = 0x0080008000800080u;
    // The first test leaves every unit at most 0x7F, so adding 0x7F never carries into the next
    // unit: 0x0041 becomes 0x00C0 with bit 7 set, while 0x0000 becomes 0x007F without it.
    return (word & kNotAscii) == 0 && ((word + kZeroTest) & kBit7) == kBit7;
}

locale_t unicodeLocale()
{
    // Created once, on the first call; when C.UTF-8 is unavailable it is null and foldCodePoint()
    // leaves non-ASCII characters unchanged.
    static const locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return loc;
}

char32_t foldCodePoint(char32_t cp, bool upper)
{
    // ASCII folds here without the locale, so it still folds when the locale is missing.
    if (cp < 0x80) {
        if (upper)
            return (cp >= 'a' && cp <= 'z') ? cp - 32 : cp;
        return (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
    }
    const locale_t loc = unicodeLocale();
    if (!loc)
        return cp;
    return static_cast<char32_t>(upper ? towupper_l(static_cast<wint_t>(cp), loc)
                                       : towlower_l(static_cast<wint_t>(cp), loc));
}

// ASCII folds byte by byte, which spares most texts the decoding.
bool isAscii(std::string_view text)
{
    unsigned char seen = 0;
    for (const char c : text)
        seen |= static_cast<unsigned char>(c);
    return seen < 0x80;
}

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// The folded code point of every character below U+0800 (the two-byte
// sequences of UTF-8: the Latin, Greek and Cyrillic letters), for one direction.
struct TwoByteFolding {
    char32_t codePoints[0x800];
    explicit TwoByteFolding(bool upper)
    {
        for (char32_t cp = 0; cp < 0x800; ++cp)
            codePoints[cp] = foldCodePoint(cp, upper);
    }
};

void foldUtf8(std::string_view text, bool upper, std::string& folded)
{
    // Each table of 2048 code points is built once, on first use.
    static const TwoByteFolding lower(false);
    static const TwoByteFolding higher(true);
    const char32_t* const table = (upper ? higher : lower).codePoints;
    // Three bytes per input byte is enough: ASCII folds to ASCII, any other character becomes at
    // most four bytes from at least two, and a malformed byte becomes the three-byte U+FFFD.
    folded.resize(text.size() * 3);
    char* out = folded.data();
    forEachCharacter(text, [&](char32_t cp) { out = putUtf8(out, cp < 0x800 ? table[cp] : foldCodePoint(cp, upper)); });
    folded.resize(static_cast<std::size_t>(out - folded.data()));
}

// The UTF-8 sequences of the characters beyond ASCII whose lower case is
// ASCII (the capital I with a dot, the kelvin sign).
const std::vector<std::string>& loweredToAscii()
{
    // Folds every code point once, on first use, and keeps the result for the whole run.
    static const std::vector<std::string> sequences = [] {
        std::vector<std::string> found;
        for (char32_t cp = 0x80; cp <= 0x10FFFF; ++cp) {
            // Surrogates have no UTF-8 form and are skipped.
            if ((cp < 0xD800 || cp > 0xDFFF) && foldCodePoint(cp, false) < 0x80) {
                found.emplace_back();
                appendUtf8(found.back(), cp);
            }
        }
        return found;
    }();
    return sequences;
}

bool holdsCharacterLoweredToAscii(std::string_view text)
{
    for (const std::string& sequence : loweredToAscii())
        if (text.find(sequence) != std::string_view::npos)
            return true;
    return false;
}

// Folds into `folded`, whose room is kept for the next text.
void foldCaseInto(std::string_view text, bool upper, std::string& folded)
{
    // Pure ASCII folds byte by byte into the kept buffer without decoding.
    if (isAscii(text)) {
        folded.assign(text);
        for (char& c : folded)
            c = static_cast<char>(foldCodePoint(static_cast<unsigned char>(c), upper));
    } else {
        foldUtf8(text, upper, folded);
    }
}

std::string foldCase(std::string_view text, bool upper)
{
    std::string folded;
    foldCaseInto(text, upper, folded);
    return folded;
}

} // namespace

std::size_t decodeUtf8At(std::string_view s, std::size_t i, char32_t& cp)
{
    // Requires i < s.size().
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t len;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        // A continuation byte, or 0xF8 and above, cannot start a sequence.
        return 0;
    }
    // A sequence cut off by the end of the text is malformed.
    if (i + len > s.size())
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms fail the minimum: C0 80 decodes to 0, below 0x80.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

std::u16string utf8ToWide(std::string_view utf8)
{
    std::u16string out;
    // One unit per byte is reserved, which every input fits: a four-byte sequence gives only two
    // units.
    out.reserve(utf8.size());
    forEachCharacter(utf8, [&](char32_t cp) { appendUtf16(out, cp); });
    return out;
}

std::string wideToUtf8(std::u16string_view wide)
{
    std::string out;
    out.reserve(wide.size());
    forEachWideCharacter(wide, [&](char32_t cp) { appendUtf8(out, cp); });
    return out;
}

std::string characterToUtf8(char32_t codePoint)
{
    std::string out;
    appendUtf8(out, codePoint);
    return out;
}

bool isValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t cp;
        const std::size_t length = decodeUtf8At(bytes, i, cp);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string validUtf8(std::string_view bytes)
{
    // Valid input is copied unchanged, without rebuilding it character by character.
    if (isValidUtf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 8);
    forEachCharacter(bytes, [&](char32_t cp) { appendUtf8(out, cp); });
    return out;
}

std::string textFromLegacyBytes(std::string_view bytes)
{
    if (isValidUtf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t cp;
        const std::size_t length = decodeUtf8At(bytes, i, cp);
        if (length == 0) {
            // Each byte that starts no valid sequence is mapped on its own through
            // windows1252ToUnicode(); valid sequences around it are copied as they are.
            appendUtf8(out, windows1252ToUnicode(static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::size_t unitsToUtf8(const unsigned char* units, std::size_t count, char* out)
{
    char* const start = out;
    std::size_t i = 0;
    while (i < count) {
        // Four ASCII units at once while at least four remain; a zero unit fails the test and is
        // left to the slower path, which stops there.
        if (i + 4 <= count) {
            const std::uint64_t word = fourUnits(units + 2 * i);
            if (asciiUnits(word)) {
                for (int k = 0; k < 4; ++k)
                    *out++ = static_cast<char>(word >> (16 * k));
                i += 4;
                continue;
            }
        }
        char32_t cp = static_cast<char32_t>(units[2 * i] | units[2 * i + 1] << 8);
        // A zero unit ends the text; later units are not read.
        if (cp == 0)
            break;
        ++i;
        // A high surrogate combines only with a following low one; otherwise it becomes U+FFFD
        // below and the next unit is read on its own.
        if (cp >= 0xD800 && cp <= 0xDBFF && i < count) {
            const char32_t low = static_cast<char32_t>(units[2 * i] | units[2 * i + 1] << 8);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if (cp >= 0xD800 && cp <= 0xDFFF)
            cp = 0xFFFD;
        out = putUtf8(out, cp);
    }
    return static_cast<std::size_t>(out - start);
}

std::size_t utf8ToUnits(std::string_view utf8, unsigned char* units)
{
    unsigned char* const start = units;
    for (std::size_t i = 0; i < utf8.size();) {
        std::uint64_t eight;
        // Eight ASCII bytes become eight units at once; the byte order of the copy does not
        // matter, as only bit 7 of each byte is tested.
        if (i + sizeof eight <= utf8.size()) {
            std::memcpy(&eight, utf8.data() + i, sizeof eight);
            if ((eight & 0x8080808080808080u) == 0) {
                for (std::size_t k = 0; k < sizeof eight; ++k)
                    units = putUnit(units, static_cast<unsigned char>(utf8[i + k]));
                i += sizeof eight;
                continue;
            }
        }
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            units = putUnit(units, b);
            ++i;
            continue;
        }
        char32_t cp;
        const std::size_t len = decodeUtf8At(utf8, i, cp);
        if (len == 0) {
            // A byte that starts no valid sequence gives one U+FFFD unit, and decoding resumes at
            // the next byte.
            units = putUnit(units, 0xFFFD);
            ++i;
        } else if (cp < 0x10000) {
            units = putUnit(units, cp);
            i += len;
        } else {
            units = putUnit(units, 0xD800 + ((cp - 0x10000) >> 10));
            units = putUnit(units, 0xDC00 + ((cp - 0x10000) & 0x3FF));
            i += len;
        }
    }
    return static_cast<std::size_t>(units - start) / 2;
}

std::string textToLower(std::string_view text) { return foldCase(text, false); }
std::string textToUpper(std::string_view text) { return foldCase(text, true); }

bool textLowerContains(std::string_view text, std::string_view lowered)
{
    // Folded, a character beyond ASCII stays beyond it, except the few whose
    // lower case is ASCII: without those, an ASCII text is found where the
    // ASCII bytes hold it, and the rest need not be folded.
    if (!isAscii(text) && !(isAscii(lowered) && !holdsCharacterLoweredToAscii(text))) {
        // One buffer per thread, so repeated searches reuse its allocation.
        thread_local std::string folded;
        foldCaseInto(text, false, folded);
        return folded.find(lowered) != std::string::npos;
    }
    if (lowered.empty())
        return true;
    // A plain scan in which only the text's bytes are lowered, since `lowered` already is.
    for (std::size_t start = 0; start + lowered.size() <= text.size(); ++start) {
        if (asciiLower(text[start]) != lowered[0])
            continue;
        std::size_t k = 1;
        while (k < lowered.size() && asciiLower(text[start + k]) == lowered[k])
            ++k;
        if (k == lowered.size())
            return true;
    }
    return false;
}

int textCompareNoCase(std::string_view a, std::string_view b)
{
    // The order is that of the folded bytes, compared unsigned, which in
    // UTF-8 is code-point order. While both are ASCII the first difference
    // decides; the rest of the longer text cannot make it shorter. A
    // character outside ASCII may fold into ASCII, so from the first one on
    // the rest is folded as a whole.
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    std::size_t i = 0;
    for (; i < common; ++i) {
        if (((static_cast<unsigned char>(a[i]) | static_cast<unsigned char>(b[i])) & 0x80) != 0)
            break;
        const unsigned char ca = static_cast<unsigned char>(asciiLower(a[i]));
        const unsigned char cb = static_cast<unsigned char>(asciiLower(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (i == common)
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    // std::string compares its bytes as unsigned char.
    const int r = textToLower(a.substr(i)).compare(textToLower(b.substr(i)));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

std::size_t textPrefixLength(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text.size();
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp;
        std::size_t len = decodeUtf8At(text, i, cp);
        // A malformed byte counts as a one-byte character, so the scan always advances.
        if (len == 0)
            len = 1;
        // Stops before a character that would cross the limit: "aé" (61 C3 A9) with maxBytes 2
        // gives 1.
        if (i + len > maxBytes)
            break;
        i += len;
    }
    return i;
}

std::size_t textCharsToBytes(std::string_view text, std::size_t chars)
{
    std::size_t i = 0;
    for (std::size_t n = 0; n < chars && i < text.size(); ++n) {
        char32_t cp;
        const std::size_t len = decodeUtf8At(text, i, cp);
        // A malformed byte counts as one character here as well.
        i += len == 0 ? 1 : len;
    }
    return i;
}

std::size_t textCharCount(std::string_view text)
{
    std::size_t n = 0;
    // Each malformed byte counts as one character, as it becomes one U+FFFD.
    forEachCharacter(text, [&n](char32_t) { ++n; });
    return n;
}
