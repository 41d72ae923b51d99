// What the fuzz targets that read files share: the person, who answers
// every password question with "pw" and every other question with Cancel,
// a folder of the process's own with an empty registry, a writer of the
// input as a file, and the test that keeps the key derivation of strong
// files cheap.
#pragma once

#include "model/StrongFile.h"
#include "zenthoLib/Base/UserInterface.h"

#include <sodium.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

class FuzzUserInterface : public IUserInterface {
public:
    MessageAnswer messageBox(const CString&, MessageKind kind) override
    {
        return kind.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
    bool askPassword(PasswordMode, PasswordEntry& entry) override
    {
        entry.first = entry.second = entry.third = "pw";
        return true;
    }
    bool chooseSaveFile(const CString&, const CString&, CString&) override { return false; }
    void requestQuit(int) override {}
};

// Made on the first call; the registry (KELDRA_REGISTRY) is its folder "registry".
inline const std::filesystem::path& fuzzFolder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path made =
            std::filesystem::temp_directory_path() / ("keldra-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(made / "registry");
        setenv("KELDRA_REGISTRY", (made / "registry").c_str(), 1);
        return made;
    }();
    return folder;
}

// Writes `size` bytes as the whole of `file`.
inline void writeFuzzFile(const std::filesystem::path& file, const void* data, std::size_t size)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Whether the bytes, read as a strong file's header, ask for the cheapest key
// derivation at most (one pass, the least memory). Dearer inputs are
// skipped: each would take a second, and the bounds are tested on their own.
inline bool derivesCheaply(const std::vector<unsigned char>& file)
{
    const auto u64At = [&file](std::size_t at) {
        std::uint64_t value = 0;
        for (std::size_t i = 8; i-- > 0;)
            value = value << 8 | file[at + i];
        return value;
    };
    return file.size() < CStrongFile::kHeaderSize || (u64At(84) <= 1 && u64At(92) <= crypto_pwhash_MEMLIMIT_MIN);
}
