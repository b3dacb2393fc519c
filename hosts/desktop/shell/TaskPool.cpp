#include "hosts/desktop/shell/TaskPool.h"

#include <algorithm>

namespace desktop {

TaskPool::~TaskPool() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

int32_t TaskPool::add(Job job, int32_t priority) {
    const std::lock_guard lock(mutex_);
    while (workers_.size() < threadCount_)
        workers_.emplace_back(&TaskPool::work, this);
    const auto place = std::ranges::upper_bound(queue_, priority, std::greater{}, &Task::priority);
    queue_.insert(place, {++lastId_, priority, std::move(job)});
    changed_.notify_all();
    return lastId_;
}

bool TaskPool::cancel(int32_t id) {
    const std::lock_guard lock(mutex_);
    const auto task = std::ranges::find(queue_, id, &Task::id);
    if (task == queue_.end() || task->canceled)
        return false;
    task->canceled = true;
    return true;
}

void TaskPool::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

void TaskPool::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
        if (queue_.empty())
            return;
        const Task task = std::move(queue_.front());
        const bool canceled = task.canceled || closing_;
        queue_.pop_front();
        ++running_;

        lock.unlock();
        task.job(canceled);
        lock.lock();

        --running_;
        changed_.notify_all();
    }
}

} // namespace desktop
