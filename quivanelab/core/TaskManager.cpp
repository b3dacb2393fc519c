#include "quivanelab/core/TaskManager.h"

#include <memory>

#include "engine/platform/JavaBridge.h"
#include "engine/platform/ShellClasses.h"

namespace qv {
namespace {

using engine::callJava;
using engine::JavaMethod;

constexpr JavaMethod kExecuteTask{engine::shell::kTaskPool, "executeTask", "(JLjava/lang/String;ZI)I"};
constexpr JavaMethod kCancelTask{engine::shell::kTaskPool, "cancelTask", "(I)Z"};
constexpr JavaMethod kSleep{"java/lang/Thread", "sleep", "(J)V"};

std::unique_ptr<TaskManager> instance;

} // namespace

TaskManager* TaskManager::getInstance() {
    if (!instance)
        instance = std::make_unique<TaskManager>();
    return instance.get();
}

void TaskManager::destory() {
    instance.reset();
}

TaskFuture TaskManager::executeTask(Runnable* task, const std::string& name, bool autoDelete, int priority) {
    const auto address = static_cast<int64_t>(reinterpret_cast<intptr_t>(task));
    const auto taskId = callJava<int32_t>(kExecuteTask, address, name, autoDelete, priority);
    if (!taskId && autoDelete)
        delete task;
    return {taskId.value_or(0), this};
}

bool TaskManager::cancelTask(const TaskFuture* future) {
    return future && callJava<bool>(kCancelTask, future->taskId).value_or(false);
}

void TaskManager::sleep(unsigned int ms) {
    if (ms != 0)
        callJava(kSleep, int64_t{ms});
}

void TaskManager::nativeRun(int64_t taskAddress, const std::string& name, bool autoDelete, bool canceled) {
    auto* task = reinterpret_cast<Runnable*>(static_cast<intptr_t>(taskAddress));
    if (task && !canceled)
        task->run(name);
    if (autoDelete)
        delete task;
}

} // namespace qv
