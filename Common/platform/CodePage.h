// The code pages of the classic wallet format. The Windows program wrote the
// byte count before every text of a wallet file, the texts inside sealed
// records and the text export in its code page; Keldra writes them in UTF-8
// (65001) unless the person asks for Windows-1252 (`--codepage 1252`,
// `KELDRA_CODEPAGE=1252`) for a Windows program that reads those bytes. The
// code page is a parameter of those writers alone: text in memory is UTF-8
// whatever it is (UnicodeText.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class CodePage : unsigned {
    Windows1252 = 1252,
    Utf8 = 65001,
};

// "1252", "cp1252", "windows-1252", "utf-8", "utf8" or "65001"; nothing when
// the text names no code page the classic format is written in.
std::optional<CodePage> parseCodePageName(std::string_view name);
// The code page KELDRA_CODEPAGE names; UTF-8 when it names none.
CodePage codePageFromEnvironment();

// A text in a code page: its bytes, or the first character the code page has
// no byte for (and no bytes). Nothing is ever replaced by a question mark;
// in UTF-8 the bytes are the text's own.
struct EncodedText {
    std::string bytes;
    std::optional<char32_t> unencodable;
};
EncodedText encodeText(std::string_view utf8, CodePage codePage);
// The first character of `utf8` that `bytes`, its text in a code page, would
// not read back as: bytes are read as UTF-8 where they form it
// (textFromLegacyBytes), so Windows-1252 bytes such as "\xDF\x80" ("ß€")
// would come back as one other character. Nothing when they read back whole.
std::optional<char32_t> firstMisreadCharacter(std::string_view utf8, std::string_view bytes);

// The byte count the Windows program stored before a text of a wallet file:
// the length of the text in the code page, where a character the code page
// cannot hold took one byte for each of its UTF-16 units (it wrote '?' for
// them). Never less than the text's UTF-16 units, which follow the count.
std::size_t storedTextLength(std::string_view utf8, CodePage codePage);

// A character for a message: the character itself and its code point
// ("Ж" (U+0416)).
std::string describeCharacter(char32_t codePoint);
