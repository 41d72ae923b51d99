/*
 * Keeps the paths of recently opened wallets, newest first, in a registry key under the current
 * user. load() reads the values File1, File2, ... until one is missing and skips empty ones. add()
 * moves a path to the front, keeping at most kSize, and saves the list back at once.
 */
#include "app/RecentFileList.h"

#include "zenthoLib/Base/RegistryKey.h"

#include <algorithm>
#include <string>

namespace {

// Value names count from one, so index 0 gives "File1".
std::string valueName(int index) { return "File" + std::to_string(index + 1); }

} // namespace

void CRecentFileList::load()
{
    m_files.clear();
    const auto key = CRegistryKey::HK_CURRENT_USER->OpenKey(kKeyPath, KEY_READ);
    for (int index = 0; index < kSize; ++index) {
        CRegistryValue value = key->GetVals(valueName(index).c_str());
        if (!value.IsPresent())
            break;
        const CString path = value;
        if (!path.IsEmpty())
            m_files.push_back(path);
    }
}

void CRecentFileList::add(const CString& path)
{
    // Paths that differ only in letter case count as one; an earlier entry is dropped before the
    // path goes to the front.
    std::erase_if(m_files, [&](const CString& file) { return file.CompareNoCase(path) == 0; });
    m_files.insert(m_files.begin(), path);
    if (m_files.size() > kSize)
        m_files.resize(kSize);
    save();
}

void CRecentFileList::save() const
{
    const auto key = CRegistryKey::HK_CURRENT_USER->CreateKey(kKeyPath);
    for (std::size_t index = 0; index < m_files.size(); ++index)
        key->PutVals(valueName(static_cast<int>(index)).c_str(), m_files[index].GetString());
}
