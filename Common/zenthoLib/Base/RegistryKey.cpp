/*
 * Implements registry keys and value proxies over the Win32 registry calls: roots wrap predefined
 * handles, and OpenKey or CreateKey make child keys that keep their parent alive through a shared
 * pointer. Each key operation and value read or write first checks the key's recorded failure and
 * does nothing once it is negative, so calls made after a failed open stay quiet and the error
 * stays on that key for GetError. Values use their key's handle and record their failures on that
 * key. On destruction a key closes the handle it opened and, when propagation is on, passes its
 * failure to its parent.
 */
#include "RegistryKey.h"

#include <cstring>
#include <vector>

std::shared_ptr<CRegistryKey> CRegistryKey::HK_CLASSES_ROOT;
std::shared_ptr<CRegistryKey> CRegistryKey::HK_CURRENT_USER;
std::shared_ptr<CRegistryKey> CRegistryKey::HK_LOCAL_MACHINE;
std::shared_ptr<CRegistryKey> CRegistryKey::HK_USERS;
bool CRegistryKey::m_bPropagetErrOnDestruct = false;

std::shared_ptr<CRegistryKey> CRegistryKey::makeRoot(HKEY predefined)
{
    // Built with new rather than make_shared because the constructor is private.
    return std::shared_ptr<CRegistryKey>(new CRegistryKey(predefined, nullptr));
}

CRegistryKey::~CRegistryKey()
{
    // Root handles are left open; only handles obtained by child are closed here.
    if (m_hKey && !isPredefinedRegistryKey(m_hKey))
        RegCloseKey(m_hKey);
    // Only keys with a parent propagate, so roots never do; the parent's error is overwritten with
    // the child's code even when it already held one.
    if (failed() && m_bPropagetErrOnDestruct && m_parent)
        m_parent->fail(m_error);
}

std::shared_ptr<CRegistryKey> CRegistryKey::child(const char* name, DWORD access, bool create)
{
    // The child is made before any check, so a failed parent still returns a key; that key has a
    // null handle and gets E_FAIL, not the parent's own code.
    std::shared_ptr<CRegistryKey> key(new CRegistryKey(nullptr, shared_from_this()));
    if (failed()) {
        key->fail(E_FAIL);
        return key;
    }
    HKEY opened = nullptr;
    // RegCreateKeyExA takes a writable class string, hence the empty char array.
    char noClass[] = "";
    const LONG result = create ? RegCreateKeyExA(m_hKey, name, 0, noClass, 0, access, nullptr, &opened, nullptr)
                               : RegOpenKeyExA(m_hKey, name, 0, access, &opened);
    // On failure the child keeps its null handle and records the error; for example
    // ERROR_FILE_NOT_FOUND (2) becomes 0x80070002.
    if (result == ERROR_SUCCESS)
        key->m_hKey = opened;
    else
        key->failWin32(result);
    return key;
}

std::shared_ptr<CRegistryKey> CRegistryKey::OpenKey(const char* name, DWORD access)
{
    return child(name, access, false);
}

std::shared_ptr<CRegistryKey> CRegistryKey::CreateKey(const char* name, DWORD access)
{
    return child(name, access, true);
}

CRegistryValue CRegistryKey::GetVals(const char* name) { return CRegistryValue(shared_from_this(), name); }

CRegistryValue CRegistryKey::GetDefaultVal() { return CRegistryValue(shared_from_this(), ""); }

void CRegistryKey::PutVals(const char* name, const char* text) { GetVals(name) = text; }

void CRegistryKey::PutVals(const char* name, DWORD value) { GetVals(name) = value; }

void CRegistryKey::SetDefaultVal(const char* text) { GetDefaultVal() = text; }

void CRegistryKey::SetDefaultVal(DWORD value) { GetDefaultVal() = value; }

HRESULT CRegistryKey::Delete(const char* subkey)
{
    if (failed())
        return E_FAIL;
    // A non-zero result is recorded on this key, but S_OK is returned either way, so the outcome
    // is read from GetError.
    if (const LONG result = RegDeleteKeyA(m_hKey, subkey))
        failWin32(result);
    return S_OK;
}

bool CRegistryValue::describe(DWORD& type, DWORD& size) const
{
    if (m_key->failed())
        return false;
    // A null data buffer asks only for the type and the byte size the data needs.
    if (const LONG result = RegQueryValueExA(m_key->m_hKey, m_name, nullptr, &type, nullptr, &size)) {
        m_key->failWin32(result);
        return false;
    }
    return true;
}

CRegistryValue::operator CString() const
{
    DWORD type = 0;
    DWORD size = 0;
    if (!describe(type, size))
        return CString();
    if (type != REG_SZ) {
        m_key->fail(DISP_E_TYPEMISMATCH);
        return CString();
    }
    std::vector<BYTE> buffer(size);
    if (const LONG result = RegQueryValueExA(m_key->m_hKey, m_name, nullptr, nullptr, buffer.data(), &size)) {
        m_key->failWin32(result);
        return CString();
    }
    const auto* text = reinterpret_cast<const char*>(buffer.data());
    // strnlen bounds the text by the bytes returned, so the CString ends at the first null or at
    // the buffer's end.
    return CString(text, static_cast<int>(strnlen(text, size)));
}

CRegistryValue::operator DWORD() const
{
    DWORD type = 0;
    DWORD size = 0;
    if (!describe(type, size))
        return 0;
    if (type != REG_DWORD) {
        m_key->fail(DISP_E_TYPEMISMATCH);
        return 0;
    }
    DWORD value = 0;
    // Reset to the four bytes of value, since describe left the stored size here.
    size = sizeof value;
    if (const LONG result =
            RegQueryValueExA(m_key->m_hKey, m_name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size)) {
        m_key->failWin32(result);
        return 0;
    }
    return value;
}

int CRegistryValue::IsPresent() const
{
    DWORD size = 0;
    // Only the query's success counts; a missing value records nothing on the key.
    return !m_key->failed() && RegQueryValueExA(m_key->m_hKey, m_name, nullptr, nullptr, nullptr, &size) == 0;
}

void CRegistryValue::write(DWORD type, const BYTE* data, DWORD size)
{
    if (m_key->failed())
        return;
    if (const LONG result = RegSetValueExA(m_key->m_hKey, m_name, 0, type, data, size))
        m_key->failWin32(result);
}

CRegistryValue& CRegistryValue::operator=(const char* text)
{
    // The size includes the terminating null: "abc" writes 4 bytes.
    write(REG_SZ, reinterpret_cast<const BYTE*>(text), static_cast<DWORD>(std::strlen(text) + 1));
    return *this;
}

CRegistryValue& CRegistryValue::operator=(DWORD value)
{
    write(REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    return *this;
}
