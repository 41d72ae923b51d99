/*
 * Keeps an options record and string values in the application's key under HKEY_LOCAL_MACHINE.
 * Create or init opens m_key and sets isOpen, and every read and write checks isOpen first. The
 * options record goes through a stack buffer of kOptionsCapacity bytes, and the record's own save
 * or load fills or reads that buffer through byte streams.
 */
#include "AppRegistry.h"

#include "ByteInputStream.h"
#include "ByteOutputStream.h"

#include <cstring>

LONG CAppRegistry::openKey(RegKey& key, DWORD access) { return key.Open(HKEY_LOCAL_MACHINE, getKeyPath(), access); }

int CAppRegistry::Create()
{
    char noClass[] = "";
    isOpen = m_key.Create(HKEY_LOCAL_MACHINE, getKeyPath(), noClass, 0, KEY_ALL_ACCESS) == ERROR_SUCCESS;
    return isOpen;
}

int CAppRegistry::init()
{
    isOpen = openKey(m_key, KEY_ALL_ACCESS) == ERROR_SUCCESS;
    return isOpen;
}

int CAppRegistry::readOptions(CAppOptions* opts)
{
    if (!isOpen)
        return 1;
    unsigned char buffer[kOptionsCapacity];
    DWORD size = sizeof buffer;
    if (m_key.QueryValue(buffer, getOptionsValueName(), &size) != ERROR_SUCCESS)
        return 1;
    // The stream covers only the size bytes the query reported, not the whole buffer.
    ZenthoIO::CByteInputStream stream(buffer, size);
    // load's 0, 1 or 2 is returned as it is, so 2 means only the base flags word could be used.
    return opts->load(stream);
}

int CAppRegistry::saveOptions(CAppOptions* opts)
{
    if (!isOpen)
        return 1;
    unsigned char buffer[kOptionsCapacity];
    CByteOutputStream stream(buffer, sizeof buffer);
    // A record larger than the buffer makes save fail, and then nothing is written to the
    // registry.
    if (opts->save(stream) != 0)
        return 1;
    return m_key.SetValue(buffer, stream.getDataSize(), getOptionsValueName()) == ERROR_SUCCESS ? 0 : 1;
}

int CAppRegistry::ClearOptions()
{
    // init reopens m_key with full access, so ClearOptions works even when no earlier Create or
    // init was made.
    if (!init())
        return 1;
    const std::unique_ptr<CAppOptions> options = createOptions();
    options->setFirstRun(1);
    return saveOptions(options.get());
}

int CAppRegistry::GetString(CString name, CString& out)
{
    if (!isOpen)
        return 0;
    // Each read opens its own read-only handle, but isOpen must still be set by an earlier
    // successful init or Create.
    RegKey key;
    if (openKey(key, KEY_READ) != ERROR_SUCCESS)
        return 0;
    char buffer[kStringCapacity];
    DWORD size = sizeof buffer;
    if (key.QueryValue(reinterpret_cast<unsigned char*>(buffer), name, &size) != ERROR_SUCCESS)
        return 0;
    // strnlen stops at the first null or after size bytes, so a value stored without a terminator
    // still gives a bounded string.
    out = CString(buffer, static_cast<int>(strnlen(buffer, size)));
    return 1;
}

int CAppRegistry::SetString(CString name, CString value)
{
    if (!isOpen)
        return 0;
    // m_key is reopened with full access before the write; only the write's result decides the
    // return value.
    openKey(m_key, KEY_ALL_ACCESS);
    return m_key.SetValue(value.GetString(), name) == ERROR_SUCCESS;
}

int CAppRegistry::getProgramDir(CString& out) { return GetString(getProgramDirValueName(), out); }

int CAppRegistry::isInstalledProperly(AppRegistryFactory create)
{
    const std::unique_ptr<CAppRegistry> registry = create();
    // The registry object is temporary. Proper installation means the key opens and its options
    // value can be read.
    if (!registry || !registry->init())
        return 0;
    RegKey key;
    if (registry->openKey(key, KEY_READ) != ERROR_SUCCESS)
        return 0;
    unsigned char buffer[kOptionsCapacity];
    DWORD size = sizeof buffer;
    return key.QueryValue(buffer, registry->getOptionsValueName(), &size) == ERROR_SUCCESS;
}
