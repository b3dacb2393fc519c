#pragma once

// Slow work off the GL thread. The worker threads are the shell's: a task's address goes to its pool and
// comes back on a worker. Nobody waits for a task; results are left in shared state that the owner polls.

#include <cstdint>
#include <string>

namespace qv {

class TaskManager;

class Runnable {
public:
    virtual ~Runnable() = default;

    /// Runs on a worker thread, so it must not create or change engine objects. `name` is the one given
    /// to `executeTask`.
    virtual void run(const std::string& name) = 0;
};

struct TaskFuture {
    /// 0 when the task was not started.
    int32_t taskId = 0;
    TaskManager* manager = nullptr;
};

class TaskManager {
public:
    static TaskManager* getInstance();
    /// Tasks that are queued still run.
    static void destory();

    virtual ~TaskManager() = default;

    /// With `autoDelete` the task is deleted once it has run, was cancelled or could not be queued.
    /// Without, it must stay alive until it has run.
    virtual TaskFuture executeTask(Runnable* task, const std::string& name, bool autoDelete, int priority);
    /// True when the task was withdrawn before it started.
    virtual bool cancelTask(const TaskFuture* future);
    /// Puts the calling thread to sleep.
    virtual void sleep(unsigned int ms);

    /// The pool's call-back, made exactly once for each task with the arguments that it was queued with.
    static void nativeRun(int64_t taskAddress, const std::string& name, bool autoDelete, bool canceled);
};

} // namespace qv
