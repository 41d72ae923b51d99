/*
 * Finds the documents folder by reading XDG_DOCUMENTS_DIR from user-dirs.dirs in the XDG config
 * folder, then falling back to ~/Documents and finally to $HOME.
 */
#include "UserFolders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value of `key` in a user-dirs.dirs text: XDG_DOCUMENTS_DIR="$HOME/Documents".
std::string userDirsEntry(std::istream& in, const std::string& key, const std::string& home)
{
    std::string line;
    while (std::getline(in, line)) {
        // Only lines of the exact form KEY="value" count; an empty line fails the prefix test
        // before back() is reached.
        if (line.compare(0, key.size() + 2, key + "=\"") != 0 || line.back() != '"')
            continue;
        std::string value = line.substr(key.size() + 2, line.size() - key.size() - 3);
        // Only a leading $HOME is expanded.
        if (value.compare(0, 5, "$HOME") == 0)
            value = home + value.substr(5);
        // A value that is not absolute gives nothing, so the caller falls back.
        return value.empty() || value[0] != '/' ? std::string() : value;
    }
    return {};
}

std::string withoutTrailingSlash(const std::string& path)
{
    // A lone "/" keeps its slash.
    return path.size() > 1 && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
}

} // namespace

std::string userDocumentsFolder()
{
    const std::string home = environment("HOME");
    std::string config = environment("XDG_CONFIG_HOME");
    // An unset or relative XDG_CONFIG_HOME gives way to ~/.config.
    if (config.empty() || config[0] != '/')
        config = home + "/.config";
    // A missing file reads as empty, so no entry is found.
    std::ifstream dirs(config + "/user-dirs.dirs");
    if (const std::string configured = userDirsEntry(dirs, "XDG_DOCUMENTS_DIR", home); !configured.empty())
        return withoutTrailingSlash(configured);
    // The error_code overload keeps a failing check from throwing.
    std::error_code ignored;
    if (std::filesystem::is_directory(home + "/Documents", ignored))
        return home + "/Documents";
    return home;
}
