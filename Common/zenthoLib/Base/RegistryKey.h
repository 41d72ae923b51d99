// A registry key tree with value proxies. Keys are shared: a child key keeps
// its parent, and a value its key, for as long as it lives. A key keeps its
// first failure as a result code (a Windows error e becomes
// 0x80070000 | (e & 0xFFFF)); while that code is negative, the key and its
// values do nothing and reads give "" or 0. Nothing throws.
#pragma once

#include "platform/CString.h"
#include "platform/Registry.h"

#include <memory>

class CRegistryValue;

class CRegistryKey : public std::enable_shared_from_this<CRegistryKey> {
public:
    // The four roots, made by InitLib.
    static std::shared_ptr<CRegistryKey> HK_CLASSES_ROOT;
    static std::shared_ptr<CRegistryKey> HK_CURRENT_USER;
    static std::shared_ptr<CRegistryKey> HK_LOCAL_MACHINE;
    static std::shared_ptr<CRegistryKey> HK_USERS;
    static bool m_bPropagetErrOnDestruct;

    // A new root key over one of the predefined handles.
    static std::shared_ptr<CRegistryKey> makeRoot(HKEY predefined);
    // Copy a child's failure into its parent when the child goes.
    static void PropagateErrorOnDestruction(bool propagate) { m_bPropagetErrOnDestruct = propagate; }

    // Closes the key; a failed key hands its failure to its parent when told to.
    ~CRegistryKey();
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    std::shared_ptr<CRegistryKey> OpenKey(const char* name, DWORD access = KEY_ALL_ACCESS);
    std::shared_ptr<CRegistryKey> CreateKey(const char* name, DWORD access = KEY_ALL_ACCESS);

    CRegistryValue GetVals(const char* name);
    CRegistryValue GetDefaultVal();
    void PutVals(const char* name, const char* text);
    void PutVals(const char* name, DWORD value);
    void SetDefaultVal(const char* text);
    void SetDefaultVal(DWORD value);

    // E_FAIL when the key is already failed; otherwise deletes the subkey,
    // records a failure in the key and returns 0.
    HRESULT Delete(const char* subkey);

    HRESULT GetError() const { return m_error; }
    void CleareError() { m_error = 0; }
    HKEY handle() const { return m_hKey; }

private:
    friend class CRegistryValue;

    CRegistryKey(HKEY key, std::shared_ptr<CRegistryKey> parent) : m_hKey(key), m_parent(std::move(parent)) {}
    bool failed() const { return m_error < 0; }
    void fail(HRESULT code) { m_error = code; }
    void failWin32(LONG error) { m_error = HRESULT_FROM_WIN32(static_cast<DWORD>(error)); }
    std::shared_ptr<CRegistryKey> child(const char* name, DWORD access, bool create);

    HKEY m_hKey;
    HRESULT m_error = 0;
    std::shared_ptr<CRegistryKey> m_parent;
};

// One value of a key; an empty name stands for the key's default value.
class CRegistryValue {
public:
    CRegistryValue(std::shared_ptr<CRegistryKey> key, const char* name) : m_key(std::move(key)), m_name(name) {}
    CRegistryValue(const CRegistryValue& other) = default;

    // A REG_SZ value's text; any other type records DISP_E_TYPEMISMATCH.
    operator CString() const;
    // A REG_DWORD value; any other type records DISP_E_TYPEMISMATCH.
    operator DWORD() const;
    // Non-zero when the value can be queried.
    int IsPresent() const;

    CRegistryValue& operator=(const char* text);
    CRegistryValue& operator=(DWORD value);
    CRegistryValue& operator=(const CRegistryValue&) = delete;

private:
    // The value's type and size, or false after recording the failure.
    bool describe(DWORD& type, DWORD& size) const;
    void write(DWORD type, const BYTE* data, DWORD size);

    std::shared_ptr<CRegistryKey> m_key;
    CString m_name;
};
