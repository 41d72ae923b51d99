// Tests that run outside programs (the message bus, a desktop client) skip,
// saying which program is missing, on a machine without them;
// scripts/install-deps.sh installs every one.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

// Whether an executable `program` is in a folder of PATH.
inline bool programOnPath(std::string_view program)
{
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        const std::size_t end = folders.find(':');
        const std::string_view folder = folders.substr(0, end);
        const std::string candidate = std::string(folder.empty() ? "." : folder) + "/" + std::string(program);
        if (::access(candidate.c_str(), X_OK) == 0)
            return true;
        folders = end == std::string_view::npos ? std::string_view() : folders.substr(end + 1);
    }
    return false;
}

// The first of `programs` that is not on PATH; null when all are.
inline const char* missingProgram(std::initializer_list<const char*> programs)
{
    for (const char* program : programs)
        if (!programOnPath(program))
            return program;
    return nullptr;
}

// Ends the test as skipped when `missing` names a program.
#define KELDRA_SKIP_IF_MISSING(missing)                                                                                \
    if (const char* keldraMissing = (missing))                                                                         \
    GTEST_SKIP() << keldraMissing << " is not installed (scripts/install-deps.sh installs it)"
