// The folders of the person using the program, as the desktop names them.
#pragma once

#include <string>

// The user's documents folder (native path, no trailing slash):
// XDG_DOCUMENTS_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (~/.config), else
// ~/Documents when it exists, else the home folder.
std::string userDocumentsFolder();
