// Windows basic types, constants and result codes, with their Windows sizes and values.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using BOOL = std::int32_t;
using HRESULT = std::int32_t;
using COLORREF = std::uint32_t;
using VARTYPE = std::uint16_t;
using WCHAR = char16_t;
using LPSTR = char*;
using LPCSTR = const char*;
using LPBYTE = BYTE*;
using REGSAM = DWORD;

// A pointer to a type never defined here, so it cannot be dereferenced and does not mix with other
// pointer types.
struct HKEY__;
using HKEY = HKEY__*;

struct SECURITY_ATTRIBUTES {
    DWORD nLength;
    void* lpSecurityDescriptor;
    BOOL bInheritHandle;
};

struct SIZE {
    LONG cx;
    LONG cy;
};

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;
constexpr DWORD MAX_PATH = 260;

// Result codes of the COM form.
constexpr HRESULT S_OK = 0;
// Values with the high bit set are cast from unsigned to fit the signed HRESULT.
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
constexpr HRESULT DISP_E_BADVARTYPE = static_cast<HRESULT>(0x80020008u);

// A Windows error code in the result-code form.
constexpr HRESULT HRESULT_FROM_WIN32(DWORD error)
{
    // Zero and values already negative as LONG pass through; a positive code keeps its low 16 bits
    // under 0x8007, so ERROR_ACCESS_DENIED, 5, becomes 0x80070005.
    return static_cast<LONG>(error) <= 0 ? static_cast<HRESULT>(error)
                                         : static_cast<HRESULT>((error & 0xFFFFu) | 0x80070000u);
}

// Windows error codes.
constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_DISK_FULL = 112;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;
constexpr LONG ERROR_BADDB = 1009;
constexpr LONG ERROR_CANTREAD = 1012;
constexpr LONG ERROR_CANTWRITE = 1013;
constexpr LONG ERROR_KEY_DELETED = 1018;

// Variant type tags (VARTYPE numbers).
enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_DECIMAL = 14,
    // VT_I1 follows VT_DECIMAL at 16; 15 has no tag here.
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
};

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    // Red is the lowest byte: RGB(0x11, 0x22, 0x33) is 0x00332211, the reverse of the 0xAARRGGBB
    // order Image uses.
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
