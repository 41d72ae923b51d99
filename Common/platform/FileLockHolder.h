// Who holds the lock of a file: the process and the name of its program, as
// the kernel's list of locks (/proc/locks) and the process's own entry
// (/proc/PID/comm) tell them. A wallet that will not open because another
// program keeps it open is named with its holder.
#pragma once

#include <optional>
#include <string>

struct FileLockHolder {
    int pid = 0;
    // The program's name as the kernel keeps it (at most 15 characters); empty when it could not be read.
    std::string program;
};

// The holder of a lock on the file `path` (native form) other than this
// process; nothing when none is held or the list cannot be read.
std::optional<FileLockHolder> fileLockHolder(const std::string& path);

// The holder of a line of /proc/locks when the line is about the file on
// device `major`:`minor` with inode `inode` and holds it (not one that waits
// for it); nothing for any other line.
std::optional<int> lockLineHolder(const std::string& line, unsigned major, unsigned minor, unsigned long long inode);

// "keldra (process 1234)", or "process 1234" without a program name.
std::string describeHolder(const FileLockHolder& holder);
