// One task at a time on a second thread while the caller goes on with its
// own work; the caller waits for it before it touches what the task uses.
// Where no thread can be started, the task runs at once on the caller's.
#pragma once

#include <system_error>
#include <thread>

class CSideTask {
public:
    CSideTask() = default;
    ~CSideTask() { wait(); }
    CSideTask(const CSideTask&) = delete;
    CSideTask& operator=(const CSideTask&) = delete;

    // Waits for the task before, then starts `task` (copied to the thread).
    template <typename Task>
    void start(const Task& task)
    {
        wait();
        try {
            worker = std::jthread(task);
        } catch (const std::system_error&) {
            task();
        }
    }
    void wait()
    {
        if (worker.joinable())
            worker.join();
    }

private:
    std::jthread worker;
};
