// Windows-1252, the code page the Windows program wrote its texts in: each of
// its 256 bytes is one character.
#pragma once

// The character of a byte; the five unassigned bytes map to the C1 control
// of the same number, as the Windows conversion does.
char16_t windows1252ToUnicode(unsigned char byte);
// The byte of a character, or -1 when the code page has none.
int unicodeToWindows1252(char32_t codePoint);
