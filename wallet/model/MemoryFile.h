// One file kept in memory, behind the file calls the streams write through,
// so that a text the wallet writes in the clear (the export) is built without
// ever touching the disk. Its bytes are wiped when they are freed.
#pragma once

#include "model/SecretBytes.h"
#include "platform/FileApi.h"

#include <string_view>

class CMemoryFile : public IFileApi {
public:
    // What was written so far.
    std::string_view contents() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

    int open(const std::string& path, int flags, mode_t mode) override;
    bool lockExclusive(int) override { return true; }
    bool lockShared(int) override { return true; }
    bool namesFile(int, const std::string&) override { return true; }
    ssize_t readAt(int handle, void* buffer, std::size_t size, off_t offset) override;
    ssize_t write(int handle, const void* buffer, std::size_t size) override;
    off_t seek(int handle, off_t offset, int whence) override;
    bool truncate(int handle, off_t size) override;
    bool sync(int) override { return true; }
    void startWriteback(int) override {}
    bool close(int) override { return true; }
    bool size(int handle, std::uint64_t& size) override;
    // The memory file has no folder: nothing beside it is made, renamed or removed.
    bool isReadOnly(const std::string&, bool& readOnly) override;
    bool createUnique(const std::string&, const std::string&, std::string&) override { return false; }
    bool rename(const std::string&, const std::string&) override { return false; }
    bool remove(const std::string&) override { return false; }
    bool syncFolder(const std::string&) override { return true; }

private:
    static constexpr int kHandle = 1;

    SecretBytes bytes;
    std::size_t position = 0;
};
