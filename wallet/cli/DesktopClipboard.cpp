#include "DesktopClipboard.h"

#include "X11Selection.h"
#include "platform/SecureWipe.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// wl-clipboard's text type; wl-copy offers the usual text names beside it.
constexpr const char* kWaylandTextType = "text/plain;charset=utf-8";
// wl-copy offers one type of its own choosing besides the text names, so the
// hint that keeps clipboard managers from keeping a copy cannot go with it.
constexpr const char* kWaylandNoHint =
    "Note: on Wayland the value cannot be marked secret (wl-copy offers no password-manager hint); a clipboard manager may keep a copy.";

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

bool onPath(const std::string& tool)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / tool;
        if (access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// Runs a tool with `input` on its standard input and its standard output in
// `output` (when given; else dropped, as a tool that leaves a server behind
// would keep the pipe open), its messages dropped; its exit status, or -1.
int runTool(std::vector<std::string> argv, const std::string& input, std::string* output)
{
    int in[2], out[2] = {-1, -1};
    if (pipe2(in, O_CLOEXEC) != 0)
        return -1;
    if (output && pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    if (output)
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (std::string& arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    pid_t pid = -1;
    const bool started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    for (std::size_t done = 0; started && done < input.size();) {
        const ssize_t n = write(in[1], input.data() + done, input.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    close(in[1]);
    if (output) {
        close(out[1]);
        char buffer[4096];
        for (ssize_t n; started && (n = read(out[0], buffer, sizeof buffer)) > 0;)
            output->append(buffer, static_cast<std::size_t>(n));
        close(out[0]);
    }
    int status = 0;
    if (!started || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Wayland: wl-copy serves the value from a process of its own; when the time
// is up and the clipboard still holds the value, it is cleared.
bool waylandCopy(const std::string& value, std::string& error)
{
    if (runTool({"wl-copy", "--type", kWaylandTextType}, value, nullptr) == 0)
        return true;
    error = "wl-copy could not put the value on the Wayland clipboard.";
    return false;
}

void waylandClearAfter(const std::string& value, int seconds)
{
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    std::string held;
    if (runTool({"wl-paste", "--no-newline", "--type", kWaylandTextType}, "", &held) == 0 && held == value)
        runTool({"wl-copy", "--clear"}, "", nullptr);
}

enum class Clipboard { None, Wayland, X11 };

Clipboard desktopClipboard()
{
    if (isSet("WAYLAND_DISPLAY") && onPath("wl-copy") && onPath("wl-paste"))
        return Clipboard::Wayland;
    return isSet("DISPLAY") ? Clipboard::X11 : Clipboard::None;
}

// Reads all of standard input.
std::string readStandardInput()
{
    std::string value;
    value.reserve(4096);
    char buffer[4096];
    for (ssize_t n; (n = read(STDIN_FILENO, buffer, sizeof buffer)) > 0;)
        value.append(buffer, static_cast<std::size_t>(n));
    secureWipe(buffer, sizeof buffer);
    return value;
}

// Starts the keeper: this program run anew, detached from the terminal, so
// that its memory holds the one value it is handed through a pipe and
// nothing of the wallet, its password or the tool. It answers through a
// second pipe whether the value is on the clipboard; the tool waits only
// for that answer.
bool startKeeper(const std::string& value, int seconds, std::string& error)
{
    error = "Cannot start the process that keeps the clipboard.";
    int input[2];
    int answer[2];
    if (pipe2(input, O_CLOEXEC) != 0)
        return false;
    if (pipe2(answer, O_CLOEXEC) != 0) {
        close(input[0]);
        close(input[1]);
        return false;
    }
    const std::string interval = std::to_string(seconds);
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        // A second fork leaves the keeper to init, so the tool leaves no zombie.
        if (fork() != 0)
            _exit(0);
        const int quiet = open("/dev/null", O_RDWR);
        dup2(input[0], STDIN_FILENO);
        dup2(answer[1], STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const char* argv[] = {"keldra-cli", kClipboardKeeperCommand, interval.c_str(), nullptr};
        execv("/proc/self/exe", const_cast<char* const*>(argv));
        _exit(127);
    }
    close(input[0]);
    close(answer[1]);
    if (pid > 0) {
        waitpid(pid, nullptr, 0);
        for (std::size_t done = 0; done < value.size();) {
            const ssize_t n = write(input[1], value.data() + done, value.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
    }
    close(input[1]);
    std::string message;
    char buffer[512];
    for (ssize_t n; pid > 0 && (n = read(answer[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(n));
    close(answer[0]);
    if (message == "+")
        return true;
    if (pid > 0)
        error = message.empty() ? "The process that keeps the clipboard ended early." : message.substr(1);
    return false;
}

} // namespace

bool copySecretToClipboard(const std::string& value, int seconds, std::string& error)
{
    switch (desktopClipboard()) {
    case Clipboard::Wayland:
        std::cerr << kWaylandNoHint << std::endl;
        return startKeeper(value, seconds, error);
    case Clipboard::X11:
        return startKeeper(value, seconds, error);
    case Clipboard::None:
        break;
    }
    error = isSet("WAYLAND_DISPLAY") ? "The Wayland clipboard needs wl-copy and wl-paste (Debian package wl-clipboard)."
                                     : "No desktop clipboard: neither DISPLAY nor WAYLAND_DISPLAY is set.";
    return false;
}

int keepClipboard(const char* seconds)
{
    const int interval = std::atoi(seconds);
    std::string value = readStandardInput();
    std::string failure;
    bool taken = false;
    std::unique_ptr<X11Selection> selection;
    if (desktopClipboard() == Clipboard::Wayland) {
        taken = waylandCopy(value, failure);
    } else {
        selection = std::make_unique<X11Selection>(value);
        taken = selection->take(failure);
    }
    const std::string message = taken ? std::string("+") : "-" + failure;
    (void)!write(STDOUT_FILENO, message.data(), message.size());
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    if (taken && selection)
        selection->serveFor(interval);
    else if (taken)
        waylandClearAfter(value, interval);
    selection.reset();
    secureWipe(value);
    return taken ? 0 : 1;
}
