/*
 * Writes files by way of a temporary file and a rename: the contents go to a new file beside the
 * target, which is synced and renamed over the target, and then the folder is synced. Those steps
 * run through fileApi(), so tests can fail any of them. Outside that interface, writePrivateFile
 * calls stat and realpath directly, and FileLock calls open and flock directly. writePrivateFile
 * chooses between the rename route and an in-place write by what the path names. FileLock is a
 * separate blocking lock held for the lifetime of an object.
 */
#include "platform/FileReplace.h"

#include "platform/FileApi.h"

#include <cerrno>
#include <fcntl.h>
#include <climits>
#include <cstdlib>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// errno of the step that just failed, never 0.
int failure() { return errno != 0 ? errno : EIO; }

bool writeAll(IFileApi& api, int handle, std::string_view contents)
{
    while (!contents.empty()) {
        const ssize_t written = api.write(handle, contents.data(), contents.size());
        // An interrupted write is retried; a short write continues with the rest.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of zero bytes makes no progress, so it is reported as ENOSPC to give callers
            // a nonzero error.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool syncFile(IFileApi& api, const std::string& path)
{
    const int handle = api.open(path, O_RDONLY, 0);
    if (handle < 0)
        return false;
    const bool synced = api.sync(handle);
    // Succeeds only when both the sync and the close succeed.
    return api.close(handle) && synced;
}

std::string fileNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Writes to what is not a regular file (a pipe, a terminal) in place.
int writeInPlace(IFileApi& api, const std::string& path, std::string_view contents)
{
    const int handle = api.open(path, O_WRONLY, 0);
    if (handle < 0)
        return failure();
    const int error = writeAll(api, handle, contents) ? 0 : failure();
    api.close(handle);
    return error;
}

// Whether somebody holds the file at `path` locked.
bool isLocked(IFileApi& api, const std::string& path)
{
    const int handle = api.open(path, O_RDONLY, 0);
    if (handle < 0)
        return false;
    // If even a shared lock is refused, someone holds an exclusive one; a file that cannot be
    // opened counts as unlocked.
    const bool locked = !api.lockShared(handle);
    api.close(handle);
    return locked;
}

} // namespace

bool createTemporaryFileBeside(const std::string& path, const std::string& prefix, std::string& temporaryPath)
{
    return fileApi().createUnique(nativeFolderOf(path), prefix, temporaryPath);
}

bool replaceFileWith(const std::string& path, const std::string& temporaryPath)
{
    IFileApi& api = fileApi();
    return syncFile(api, temporaryPath) && api.rename(temporaryPath, path) && api.syncFolder(nativeFolderOf(path));
}

int replaceFileAtomically(const std::string& path, std::string_view contents, int* keptFd)
{
    IFileApi& api = fileApi();
    std::string temporary;
    // errno is cleared so that failure() reports EIO for a step that fails without setting it.
    errno = 0;
    // For "/w/data.kw" this creates a hidden ".data.kw.XXXXXX.tmp" in "/w", with the six Xs made
    // unique.
    if (!createTemporaryFileBeside(path, "." + fileNameOf(path) + ".", temporary))
        return failure();
    // The file already exists with mode 0600; without O_CREAT the mode given here has no effect.
    const int handle = api.open(temporary, O_RDWR, 0600);
    if (handle < 0) {
        const int error = failure();
        api.remove(temporary);
        return error;
    }
    // The sync comes before the rename, so the name never points at contents that are not yet on
    // disk.
    if (!writeAll(api, handle, contents) || !api.sync(handle) || !api.rename(temporary, path)) {
        const int error = failure();
        api.close(handle);
        api.remove(temporary);
        return error;
    }
    // The new file is in place; a failed folder sync only weakens its durability.
    api.syncFolder(nativeFolderOf(path));
    if (keptFd)
        *keptFd = handle;
    else
        api.close(handle);
    return 0;
}

int writePrivateFile(const std::string& path, std::string_view contents)
{
    IFileApi& api = fileApi();
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT ? replaceFileAtomically(path, contents) : failure();
    if (!S_ISREG(status.st_mode))
        return writeInPlace(api, path, contents);
    char resolved[PATH_MAX];
    // realpath follows links, so the file they lead to is replaced rather than the link itself.
    if (!::realpath(path.c_str(), resolved))
        return failure();
    if (isLocked(api, resolved))
        return EBUSY;
    return replaceFileAtomically(resolved, contents);
}

FileLock::FileLock(const std::string& lockPath)
{
    m_fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        m_error = errno;
        return;
    }
    // Unlike the lock in SystemFileApi, this waits until the lock is free and retries only on
    // EINTR.
    while (::flock(m_fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            // m_fd stays open after this failure; the destructor closes it.
            m_error = errno;
            return;
        }
    }
}

FileLock::~FileLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}
