// The file calls of a classic wallet that is open for editing. The wallet's
// descriptor is opened and locked once, by the first open, and held until
// the storage goes: every later open of the wallet (the read, the store the
// edits go through, the read after a compaction) is that same descriptor,
// never the name again. So the exclusive lock is never let go between the
// first read and the close, not even while the compacted copy is renamed
// over the old file, and no second editor can slip in between.
#pragma once

#include "platform/FileApi.h"

#include <string>

class CHeldFile : public IFileApi {
public:
    CHeldFile() = default;
    ~CHeldFile() override;
    CHeldFile(const CHeldFile&) = delete;
    CHeldFile& operator=(const CHeldFile&) = delete;

    // The first open opens `path` for reading and writing (for reading alone
    // when the file allows no more); each later one gives the held
    // descriptor again, at offset 0, whatever the path.
    int open(const std::string& path, int flags, mode_t mode) override;
    // Closing the held descriptor keeps it: the storage closes it when it goes.
    bool close(int handle) override;
    // The held descriptor; -1 before the first open.
    int handle() const { return held; }

    bool lockExclusive(int handle) override { return files().lockExclusive(handle); }
    bool lockShared(int handle) override { return files().lockShared(handle); }
    bool namesFile(int handle, const std::string& path) override { return files().namesFile(handle, path); }
    ssize_t readAt(int handle, void* buffer, std::size_t size, off_t offset) override
    {
        return files().readAt(handle, buffer, size, offset);
    }
    ssize_t write(int handle, const void* buffer, std::size_t size) override { return files().write(handle, buffer, size); }
    off_t seek(int handle, off_t offset, int whence) override { return files().seek(handle, offset, whence); }
    bool truncate(int handle, off_t size) override { return files().truncate(handle, size); }
    bool sync(int handle) override { return files().sync(handle); }
    void startWriteback(int handle) override { files().startWriteback(handle); }
    bool size(int handle, std::uint64_t& size) override { return files().size(handle, size); }
    bool isReadOnly(const std::string& path, bool& readOnly) override { return files().isReadOnly(path, readOnly); }
    bool createUnique(const std::string& folder, const std::string& prefix, std::string& path) override
    {
        return files().createUnique(folder, prefix, path);
    }
    bool rename(const std::string& from, const std::string& to) override { return files().rename(from, to); }
    bool remove(const std::string& path) override { return files().remove(path); }
    bool syncFolder(const std::string& folder) override { return files().syncFolder(folder); }

private:
    // The installed calls, read at each use as the streams do.
    static IFileApi& files() { return fileApi(); }

    int held = -1;
};
