// The system's text for a Windows error code, as messages show it.
#pragma once

#include "platform/CString.h"
#include "platform/WinTypes.h"

// The system's message for `code` (what FormatMessageA gives from the system
// table), without the trailing line break; a generic text for unknown codes.
CString SystemErrorText(DWORD code);
