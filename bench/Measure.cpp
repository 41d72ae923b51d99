/*
 * Gives the benchmark wall-clock timing with steady_clock, medians of samples, shell commands
 * through std::system and sizes through stat. Memory figures are read from /proc/self/status, and
 * childMemory reads such figures back from a child process's output.
 */
#include "Measure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// Finds the line that starts with `key:` and reads the number after it. /proc gives these values
// in kB, hence the times 1024, and a missing key gives 0.
std::uint64_t statusValue(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::strtoull(line.c_str() + key.size() + 1, nullptr, 10) * 1024;
    }
    return 0;
}

} // namespace

double secondsOf(const std::function<bool()>& step, bool& ok)
{
    const auto start = std::chrono::steady_clock::now();
    ok = step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Samples::median() const
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    // An even count averages the two middle values: {3, 1, 4, 2} sorts to {1, 2, 3, 4} and gives
    // (2 + 3) / 2 = 2.5.
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

bool runCommand(const std::string& command)
{
    const int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::uint64_t fileSize(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
}

std::uint64_t residentBytes() { return statusValue("VmRSS"); }

std::uint64_t peakResidentBytes() { return statusValue("VmHWM"); }

bool timeInto(Samples& samples, const std::function<bool()>& step)
{
    bool ok = false;
    samples.add(secondsOf(step, ok));
    return ok;
}

bool childMemory(const std::string& command, std::uint64_t& before, std::uint64_t& peak)
{
    FILE* child = popen(command.c_str(), "r");
    unsigned long long start = 0, top = 0;
    // Success needs both numbers to be read, and the child is closed either way.
    const bool read = child && std::fscanf(child, "%llu %llu", &start, &top) == 2;
    if (child)
        pclose(child);
    before = start;
    peak = top;
    return read;
}
