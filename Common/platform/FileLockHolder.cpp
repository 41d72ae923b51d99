/*
 * Finds which other process holds a lock on a file. It matches the file's device and inode against
 * each line of /proc/locks, then reads that process's program name from /proc/PID/comm.
 * lockLineHolder parses one line. fileLockHolder walks the list and stops at the first holder that
 * is not this process.
 */
#include "platform/FileLockHolder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

std::optional<int> lockLineHolder(const std::string& line, unsigned major, unsigned minor, unsigned long long inode)
{
    // "1: FLOCK  ADVISORY  WRITE 2345 08:02:1234567 0 EOF"; a waiter's line has "->" after the number.
    std::istringstream words(line);
    std::string number, kind, mode, access, pid, file;
    // A waiter's line has "->" where the lock kind would stand, so it is rejected here.
    if (!(words >> number >> kind) || kind == "->" || !(words >> mode >> access >> pid >> file))
        return std::nullopt;
    unsigned fileMajor = 0, fileMinor = 0;
    unsigned long long fileInode = 0;
    char end = 0;
    // Major and minor are read as hex; exactly three conversions are required, because a fourth
    // (the trailing %c) means extra characters after the inode.
    if (std::sscanf(file.c_str(), "%x:%x:%llu%c", &fileMajor, &fileMinor, &fileInode, &end) != 3)
        return std::nullopt;
    if (fileMajor != major || fileMinor != minor || fileInode != inode)
        return std::nullopt;
    // An open file description's lock names no process (-1).
    const int holder = std::atoi(pid.c_str());
    // A pid of -1, 0 or a non-number (atoi gives 0) yields nothing.
    return holder > 0 ? std::optional<int>(holder) : std::nullopt;
}

std::optional<FileLockHolder> fileLockHolder(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    std::ifstream locks("/proc/locks");
    const int own = static_cast<int>(::getpid());
    for (std::string line; std::getline(locks, line);) {
        const std::optional<int> pid =
            lockLineHolder(line, ::major(status.st_dev), ::minor(status.st_dev), status.st_ino);
        // This process's own locks are skipped, so only another process is named.
        if (!pid || *pid == own)
            continue;
        FileLockHolder holder;
        holder.pid = *pid;
        std::ifstream comm("/proc/" + std::to_string(*pid) + "/comm");
        // If comm cannot be read, program stays empty and describeHolder names the pid alone.
        std::getline(comm, holder.program);
        return holder;
    }
    return std::nullopt;
}

std::string describeHolder(const FileLockHolder& holder)
{
    const std::string process = "process " + std::to_string(holder.pid);
    return holder.program.empty() ? process : holder.program + " (" + process + ")";
}
