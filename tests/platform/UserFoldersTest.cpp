/*
 * Checks where userDocumentsFolder points inside a temporary home: the home itself, then an
 * existing ~/Documents, then the XDG_DOCUMENTS_DIR line of user-dirs.dirs, with $HOME expanded and
 * a trailing slash dropped.
 */
#include "platform/UserFolders.h"

#include "support/EnvScope.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(UserDocumentsFolder, FollowsTheUsersFolderSettings)
{
    TempDir home;
    EnvScope homeScope("HOME", home.path().string());
    // The settings folder lies inside the temporary home but does not exist yet, so the first two
    // checks read no settings.
    EnvScope configScope("XDG_CONFIG_HOME", home.file("config"));
    EXPECT_EQ(userDocumentsFolder(), home.path().string()); // no settings, no ~/Documents

    std::filesystem::create_directories(home.file("Documents"));
    EXPECT_EQ(userDocumentsFolder(), home.file("Documents"));

    std::filesystem::create_directories(home.file("config"));
    const struct {
        const char* line;
        std::string expected;
    } cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Papiere\"", home.file("Papiere")},
        {"XDG_DOCUMENTS_DIR=\"/srv/docs/\"", "/srv/docs"},
        {"XDG_DOCUMENTS_DIR=\"relative\"", home.file("Documents")},
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"", home.file("Documents")},
    };
    for (const auto& c : cases) {
        // Each case rewrites the whole file, so only its one line is there; a relative path or
        // another key gives ~/Documents.
        std::ofstream(home.file("config/user-dirs.dirs")) << "# written by xdg-user-dirs-update\n" << c.line << "\n";
        EXPECT_EQ(userDocumentsFolder(), c.expected) << c.line;
    }
}

} // namespace
