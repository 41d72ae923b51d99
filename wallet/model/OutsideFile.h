// Files that come from outside the open wallet (another copy to merge, the
// base of a merge, the file a sync tool put in the wallet's place) are
// looked at before they are read: a named pipe would hold the open until
// someone writes into it, and a device or a folder is no wallet. Such a path
// is opened without waiting (O_NONBLOCK) and taken only when it is a
// regular file.
#pragma once

#include <string>

bool isRegularFile(const std::string& nativePath);
