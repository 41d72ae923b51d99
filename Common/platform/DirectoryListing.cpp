/*
 * Lists the entries of a folder whose names match a shell pattern, ignoring case. Each entry gets
 * Windows-style attribute flags worked out from stat. The list comes back in case-insensitive name
 * order.
 */
#include "DirectoryListing.h"

#include "platform/NativePath.h"
#include "platform/UnicodeText.h"

#include <algorithm>
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

namespace {

DWORD attributesOf(const std::string& nativeDir, const char* name)
{
    struct stat st {};
    // A name starting with a dot counts as hidden.
    DWORD attributes = name[0] == '.' ? FILE_ATTRIBUTE_HIDDEN : 0;
    // An entry that stat cannot follow, such as a dangling link, is marked system.
    if (stat((nativeDir + "/" + name).c_str(), &st) != 0)
        return attributes | FILE_ATTRIBUTE_SYSTEM;
    if (S_ISDIR(st.st_mode))
        return attributes | FILE_ATTRIBUTE_DIRECTORY;
    if (!S_ISREG(st.st_mode))
        return attributes | FILE_ATTRIBUTE_SYSTEM;
    // NORMAL is used only when no other flag applies, so a hidden regular file is just HIDDEN.
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

} // namespace

std::vector<FoundFile> findFiles(const CString& dir, const char* pattern)
{
    std::vector<FoundFile> found;
    const std::string nativeDir = toNativePath(dir);
    DIR* listing = opendir(nativeDir.c_str());
    if (!listing)
        return found;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || fnmatch(pattern, name.c_str(), FNM_CASEFOLD) != 0)
            continue;
        found.push_back(FoundFile{CString(name), attributesOf(nativeDir, name.c_str())});
    }
    closedir(listing);
    std::sort(found.begin(), found.end(), [](const FoundFile& a, const FoundFile& b) {
        const int order = textCompareNoCase(a.name.view(), b.name.view());
        // Names equal apart from case fall back to byte order, so the order never depends on
        // readdir.
        return order != 0 ? order < 0 : a.name < b.name;
    });
    return found;
}
