// The wallet as the document loaded it (or last merged it), read back from
// the file it still holds. Records are only ever appended, so the bytes up
// to the length the file had then are still there, but for the offset slots
// the edits since overwrote: the document notes the old value of each, and
// this view puts them back. Every path names that state; nothing is written.
#pragma once

#include "platform/FileApi.h"

#include <cstdint>
#include <map>

class CBaseImage : public IFileApi {
public:
    // `files` are the calls of the held file (every open gives it, whatever
    // the path); `slots` the old value of each slot overwritten since.
    CBaseImage(IFileApi& files, std::uint64_t length, const std::map<std::uint32_t, std::uint32_t>& slots)
        : files(files), length(length), slots(slots)
    {
    }

    int open(const std::string& path, int flags, mode_t mode) override { return files.open(path, flags, mode); }
    // The held file is locked already, and stays open.
    bool lockExclusive(int) override { return true; }
    bool lockShared(int) override { return true; }
    bool namesFile(int, const std::string&) override { return true; }
    bool close(int) override { return true; }
    ssize_t readAt(int handle, void* buffer, std::size_t size, off_t offset) override;
    bool size(int, std::uint64_t& size) override
    {
        size = length;
        return true;
    }
    bool isReadOnly(const std::string&, bool& readOnly) override
    {
        readOnly = true;
        return true;
    }
    ssize_t write(int, const void*, std::size_t) override;
    off_t seek(int, off_t, int) override;
    bool truncate(int, off_t) override { return false; }
    bool sync(int) override { return false; }
    void startWriteback(int) override {}
    bool createUnique(const std::string&, const std::string&, std::string&) override { return false; }
    bool rename(const std::string&, const std::string&) override { return false; }
    bool remove(const std::string&) override { return false; }
    bool syncFolder(const std::string&) override { return false; }

private:
    IFileApi& files;
    std::uint64_t length;
    const std::map<std::uint32_t, std::uint32_t>& slots;
};
