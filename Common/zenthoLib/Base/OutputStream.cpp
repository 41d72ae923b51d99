/*
 * Encodes values in little-endian order through WriteByte, splitting each wider value into single
 * bytes with the lowest first, in the layout CInputStream reads. Signed types are written as the
 * bits of their unsigned counterparts and bools as two bytes. A string is a 32-bit count followed
 * by one 32-bit unit per byte or UTF-16 unit. Narrow texts are first encoded in textCodePage. When
 * a character cannot be held, or would read back as another character, that character is kept in
 * unencodable, STREAM_E_UNENCODABLE_TEXT is set, and the text is not written.
 */
#include "OutputStream.h"

#include "ErrorUtil.h"
#include "SizedArray.h"
#include "platform/UnicodeText.h"

#include <algorithm>
#include <cstring>
#include <string>

void COutputStream::setError(HRESULT code)
{
    error = code;
    recordFailure(code);
}

void COutputStream::writeUInt16(std::uint16_t value)
{
    WriteByte(static_cast<unsigned char>(value & 0xFF));
    // The high byte goes second: 0x1234 is written as 34 12.
    WriteByte(static_cast<unsigned char>(value >> 8));
}

void COutputStream::writeUInt32(std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        WriteByte(static_cast<unsigned char>((value >> shift) & 0xFF));
}

COutputStream& COutputStream::operator<<(unsigned int value)
{
    writeUInt32(value);
    return *this;
}

COutputStream& COutputStream::operator<<(int value) { return *this << static_cast<unsigned int>(value); }

COutputStream& COutputStream::operator<<(unsigned long value) { return *this << static_cast<unsigned int>(value); }

// A long is cut to its low 32 bits, so it always takes four bytes, whatever the width of long.
COutputStream& COutputStream::operator<<(long value) { return *this << static_cast<unsigned long>(static_cast<std::uint32_t>(value)); }

COutputStream& COutputStream::operator<<(unsigned short value)
{
    writeUInt16(value);
    return *this;
}

COutputStream& COutputStream::operator<<(short value) { return *this << static_cast<unsigned short>(value); }

COutputStream& COutputStream::operator<<(unsigned char value)
{
    WriteByte(value);
    return *this;
}

COutputStream& COutputStream::operator<<(char value) { return *this << static_cast<unsigned char>(value); }

// A bool is written as 01 00 or 00 00; the reader tests only the low byte.
COutputStream& COutputStream::operator<<(bool value) { return *this << static_cast<unsigned short>(value ? 1 : 0); }

COutputStream& COutputStream::operator<<(float value)
{
    unsigned char bytes[sizeof(float)];
    std::memcpy(bytes, &value, sizeof bytes);
    for (unsigned char b : bytes)
        WriteByte(b);
    return *this;
}

COutputStream& COutputStream::operator<<(double value)
{
    unsigned char bytes[sizeof(double)];
    std::memcpy(bytes, &value, sizeof bytes);
    for (unsigned char b : bytes)
        WriteByte(b);
    return *this;
}

std::optional<std::string> COutputStream::encoded(std::string_view utf8)
{
    // On success the encoded bytes are moved out. Otherwise the character encodeText could not
    // encode is recorded.
    EncodedText text = encodeText(utf8, textCodePage);
    if (!text.unencodable)
        return std::move(text.bytes);
    unencodable = text.unencodable;
    setError(STREAM_E_UNENCODABLE_TEXT);
    return std::nullopt;
}

// The texts written here are read back by bytes (CInputStream): code-page
// bytes that would read back as other characters are refused like a
// character the code page cannot hold.
void COutputStream::writeCharacters(std::string_view text)
{
    // When encoding fails, nothing is written, not even the count.
    const std::optional<std::string> bytes = encoded(text);
    if (!bytes)
        return;
    if (textCodePage != CodePage::Utf8) {
        if (const std::optional<char32_t> misread = firstMisreadCharacter(text, *bytes)) {
            unencodable = misread;
            setError(STREAM_E_UNENCODABLE_TEXT);
            return;
        }
    }
    *this << static_cast<unsigned int>(bytes->size());
    // Each byte goes out as a 4-byte int, so "AB" becomes 02 00 00 00 41 00 00 00 42 00 00 00.
    for (char c : *bytes)
        *this << static_cast<int>(static_cast<unsigned char>(c));
}

bool COutputStream::writeEncoded(std::string_view utf8, std::size_t maxBytes)
{
    const std::optional<std::string> bytes = encoded(utf8);
    if (!bytes)
        return false;
    // For UTF-8, textPrefixLength decides how much of maxBytes is kept; other code pages are cut
    // at exactly maxBytes. Unlike writeCharacters, no count is written.
    const std::size_t kept =
        textCodePage == CodePage::Utf8 ? textPrefixLength(*bytes, maxBytes) : std::min(bytes->size(), maxBytes);
    const auto size = static_cast<std::uint32_t>(kept);
    // True only when every kept byte was written and no error is set.
    return WriteBytes(reinterpret_cast<const unsigned char*>(bytes->data()), size) == size && error == 0;
}

COutputStream& COutputStream::operator<<(const char* value)
{
    // A null pointer is written as an empty string, that is, a count of 0.
    writeCharacters(value ? std::string_view(value) : std::string_view());
    return *this;
}

COutputStream& COutputStream::operator<<(const CString& value)
{
    writeCharacters(value.view());
    return *this;
}

COutputStream& COutputStream::operator<<(const WCHAR* value)
{
    // The UTF-16 units are written as they are, one 32-bit unit each, with no code-page encoding
    // or check.
    const std::u16string_view text = value ? std::u16string_view(value) : std::u16string_view();
    *this << static_cast<unsigned int>(text.size());
    for (char16_t unit : text)
        *this << static_cast<int>(unit);
    return *this;
}

bool COutputStream::operator<<(CSizedArray& array)
{
    *this << static_cast<unsigned int>(array.getSize());
    // When the count cannot be written, no data bytes follow it.
    if (error != 0)
        return false;
    if (array.getSize() != 0)
        WriteBytes(array.getData(), array.getSize());
    return error == 0;
}

COutputStream& COutputStream::operator<<(const _variant_t& value)
{
    *this << static_cast<unsigned short>(value.vt);
    // The tag is written before the switch, so an unknown vt still leaves its two tag bytes in the
    // stream when the error is set.
    switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL:
        break;
    case VT_I2:
    case VT_UI2:
        *this << value.uiVal;
        break;
    case VT_I4:
    case VT_UI4:
        *this << value.ulVal;
        break;
    case VT_R4:
        *this << value.fltVal;
        break;
    case VT_R8:
    case VT_DATE:
        *this << value.dblVal;
        break;
    case VT_BSTR:
        *this << CString(wideToUtf8(value.bstrVal));
        break;
    case VT_BOOL:
        *this << static_cast<unsigned char>(value.boolVal != 0 ? 1 : 0);
        break;
    case VT_I1:
    case VT_UI1:
        *this << value.bVal;
        break;
    default:
        setError(DISP_E_BADVARTYPE);
        break;
    }
    return *this;
}

std::uint32_t COutputStream::WriteBytes(const unsigned char* buffer, std::uint32_t n)
{
    std::uint32_t count = 0;
    // Only end of data stops the loop. count is raised before each write, so the byte whose write
    // met the end is still counted.
    while (count < n && error != STREAM_E_END_OF_DATA)
        *this << buffer[count++];
    return count;
}
