// The plug-in's four exports. The installer passes its user variables as one
// array of `string_size`-byte texts: the plug-in reads $1 and writes $0.
#include "Lookups.h"
#include "SetvaneHost.h"
#include "Trace.h"

#include <algorithm>
#include <cstring>
#include <string>

#ifdef _WIN32
#define SETVANE_EXPORT extern "C" __declspec(dllexport)
#else
#define SETVANE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

// The installer's variable array holds this many slots; indexes outside 0..23 are neither read nor
// written.
constexpr int kVariableCount = 24;

// The parameters of the latest installer call.
struct InstallerCall {
    HWND parent = nullptr;
    int stringSize = 0;
    char* variables = nullptr;
    stack_t** stacktop = nullptr;
} g_call;

// Each export stores its call first, since readVariable and writeVariable reach the array only
// through g_call.
void storeCall(HWND parent, int stringSize, char* variables, stack_t** stacktop)
{
    g_call = InstallerCall{parent, stringSize, variables, stacktop};
}

std::string readVariable(int index)
{
    if (!g_call.variables || g_call.stringSize <= 0 || index < 0 || index >= kVariableCount)
        return {};
    // Slot `index` starts index×stringSize bytes in: with stringSize 1024, $1 starts at byte 1024.
    const char* text = g_call.variables + static_cast<std::size_t>(index) * static_cast<std::size_t>(g_call.stringSize);
    // strnlen bounds the read to the slot, so a slot with no terminator yields at most stringSize
    // characters.
    return std::string(text, strnlen(text, static_cast<std::size_t>(g_call.stringSize)));
}

void writeVariable(int index, const std::string& value)
{
    if (!g_call.variables || g_call.stringSize <= 0 || index < 0 || index >= kVariableCount)
        return;
    char* text = g_call.variables + static_cast<std::size_t>(index) * static_cast<std::size_t>(g_call.stringSize);
    // One byte of the slot is kept for the terminator: with stringSize 1024, a 2000-character
    // value keeps 1023 characters.
    const std::size_t length = std::min(value.size(), static_cast<std::size_t>(g_call.stringSize) - 1);
    std::memcpy(text, value.data(), length);
    text[length] = '\0';
}

// A path longer than one character gets a closing "\" (a lone drive letter does not).
void closeFolder(std::string& path)
{
    // Unlike appendBackslash in Lookups.cpp, this leaves an empty or one-character path as it is.
    if (path.size() > 1 && path.back() != '\\')
        path += '\\';
}

void copyOut(const std::string& value, char* out)
{
    if (!out)
        return;
    // The caller's buffer is taken to hold kBufferSize bytes; longer values are cut to leave room
    // for the terminator.
    const std::size_t length = std::min<std::size_t>(value.size(), setvane::kBufferSize - 1);
    std::memcpy(out, value.data(), length);
    out[length] = '\0';
}

} // namespace

SETVANE_EXPORT void _getDefaultPartnershipDir(char* defaultValue, char* out)
{
    // A null default counts as empty. Unlike the variable-based export, neither the default nor
    // the result gets a closing backslash here.
    copyOut(setvane::defaultPartnershipDir(defaultValue ? defaultValue : ""), out);
}

SETVANE_EXPORT void getDefaultPartnershipDir(HWND hwndParent, int string_size, char* variables, stack_t** stacktop)
{
    setvane::TracedCall traced("getDefaultPartnershipDir(HWND hwndParent, int string_size,char *variables,stack_t **stacktop)");
    // Calling isNT first makes the operating-system trace line come before those of the lookup.
    setvane::isNT();
    storeCall(hwndParent, string_size, variables, stacktop);
    std::string defaultValue = readVariable(1).substr(0, setvane::kBufferSize - 1);
    closeFolder(defaultValue);
    std::string result = setvane::defaultPartnershipDir(defaultValue);
    closeFolder(result);
    writeVariable(0, result);
    // The original's trace line, doubled blank and all.
    setvane::traceLine({"Return Value is  ", result.c_str()});
}

SETVANE_EXPORT void getMyDocumentsDir(HWND hwndParent, int string_size, char* variables, stack_t** stacktop)
{
    setvane::TracedCall traced("getMyDocumentsDir(HWND hwndParent, int string_size,char *variables, stack_t **stacktop)");
    storeCall(hwndParent, string_size, variables, stacktop);
    std::string folder;
    // $0 becomes empty when the documents folder cannot be read.
    if (!setvane::getMyDocuments(folder))
        folder.clear();
    writeVariable(0, folder);
    setvane::traceLine({"return value is ", folder.c_str()});
}

SETVANE_EXPORT void getOperationSystem(HWND hwndParent, int string_size, char* variables, stack_t** stacktop)
{
    // This export traces nothing itself; isNT logs the detected system only on its first call.
    storeCall(hwndParent, string_size, variables, stacktop);
    writeVariable(0, setvane::isNT() ? "WINNT" : "WIN9X");
}
