// A named pipe that nobody writes into, for the tests that give one where a
// file is expected. An open that waited for a writer would never return: so
// that such a test fails instead of hanging, a watchdog opens the writing end
// after a minute and closes it again, which lets the waiting open go on to
// read an empty pipe. (A safety net, not a measure of time.)
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class NamedPipe {
public:
    explicit NamedPipe(std::string path) : m_path(std::move(path))
    {
        m_made = ::mkfifo(m_path.c_str(), 0600) == 0;
        m_watchdog = std::jthread([this](std::stop_token stop) {
            std::mutex mutex;
            std::condition_variable_any stopped;
            std::unique_lock lock(mutex);
            if (stopped.wait_for(lock, stop, std::chrono::minutes(1), [] { return false; }) || stop.stop_requested())
                return;
            const int writer = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
        });
    }
    ~NamedPipe()
    {
        m_watchdog.request_stop();
        m_watchdog.join();
        ::unlink(m_path.c_str());
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool made() const { return m_made; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    bool m_made = false;
    std::jthread m_watchdog;
};
