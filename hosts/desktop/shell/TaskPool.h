#pragma once

// The shell's worker threads. Higher priorities go first, equal ones in order of arrival.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace desktop {

class TaskPool {
public:
    /// Called exactly once, on a worker; with `canceled` it should only clean up.
    using Job = std::function<void(bool canceled)>;

    /// The threads start with the first job.
    explicit TaskPool(size_t threadCount) : threadCount_(threadCount) {}
    /// Cancels what is queued and waits for what is running.
    ~TaskPool();

    /// Returns an id above 0.
    int32_t add(Job job, int32_t priority);
    /// False once the job has started or been cancelled.
    bool cancel(int32_t id);
    /// Returns when no job is queued or running.
    void waitUntilIdle();

private:
    struct Task {
        int32_t id = 0;
        int32_t priority = 0;
        Job job;
        bool canceled = false;
    };

    void work();

    const size_t threadCount_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Task> queue_;
    std::vector<std::thread> workers_;
    int32_t lastId_ = 0;
    int running_ = 0;
    bool closing_ = false;
};

} // namespace desktop
