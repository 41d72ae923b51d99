// The terminal, the command line, password files and JSON speak UTF-8, as
// the wallet's texts are held; what comes from them is made valid UTF-8.
#pragma once

#include "platform/CString.h"

#include <string_view>

// UTF-8 text as a wallet text; a malformed sequence becomes U+FFFD.
CString fromTerminal(std::string_view utf8);
