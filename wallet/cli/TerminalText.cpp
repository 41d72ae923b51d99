/*
 * Turns terminal UTF-8 into wallet text, replacing malformed sequences first.
 */
#include "TerminalText.h"

#include "platform/UnicodeText.h"

CString fromTerminal(std::string_view utf8) { return CString(validUtf8(utf8)); }
