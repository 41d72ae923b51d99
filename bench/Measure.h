// Timing and the outside tools the benchmark compares against: wall-clock
// seconds of a step, the median of repeated runs, shell commands, file sizes
// and the peak memory of a process.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The wall-clock seconds `step` took; `ok` is false when the step said it failed.
double secondsOf(const std::function<bool()>& step, bool& ok);

class Samples;
// Times `step` into `samples`; false when the step failed.
bool timeInto(Samples& samples, const std::function<bool()>& step);

// Repeated measurements of one step.
class Samples {
public:
    void add(double seconds) { values.push_back(seconds); }
    double median() const;
    bool empty() const { return values.empty(); }

private:
    std::vector<double> values;
};

// Runs a command through the shell; true when it exited with status 0.
bool runCommand(const std::string& command);
// Single quotes for the shell.
std::string shellQuoted(const std::string& text);
std::uint64_t fileSize(const std::string& path);

// Runs `command`, a child that prints its resident bytes before its work
// and its peak after it; false when it printed no such pair.
bool childMemory(const std::string& command, std::uint64_t& before, std::uint64_t& peak);

// The process's resident memory now and its peak so far, in bytes (VmRSS and VmHWM).
std::uint64_t residentBytes();
std::uint64_t peakResidentBytes();
