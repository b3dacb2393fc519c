#include "quivanelab/core/AndroidCpuUsage.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/platform/Host.h"

namespace qv {
namespace {

/// See proc(5): from the state to the children's major faults, and from the priority to the start time.
constexpr int kFieldsBeforeTimes = 11;
constexpr int kFieldsBeforeSizes = 5;

void skipFields(std::istream& fields, int count) {
    std::string skipped;
    for (int i = 0; i < count; ++i)
        fields >> skipped;
}

int64_t ticksOf(const systemCPUdata& sample) {
    return sample.userTime + sample.systemTime;
}

} // namespace

AndroidCpuUsage* AndroidCpuUsage::getAndroidCpuUsage() {
    static AndroidCpuUsage instance;
    return &instance;
}

AndroidCpuUsage::AndroidCpuUsage(std::string procDirectory) : procDirectory_(std::move(procDirectory)) {}

bool AndroidCpuUsage::getProcCPUStat(systemCPUdata* sample, int pid) const {
    std::ifstream file(procDirectory_ + "/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(file, line);

    // The command may itself hold blanks and parentheses.
    const size_t commandStart = line.find('(');
    const size_t commandEnd = line.rfind(')');
    if (commandEnd == std::string::npos || commandStart > commandEnd)
        return false;

    systemCPUdata read;
    read.command = line.substr(commandStart, commandEnd - commandStart + 1);
    std::istringstream fields(line.substr(commandEnd + 1));
    skipFields(fields, kFieldsBeforeTimes);
    fields >> read.userTime >> read.systemTime >> read.childrenUserTime >> read.childrenSystemTime;
    skipFields(fields, kFieldsBeforeSizes);
    fields >> read.virtualSize >> read.residentSize;
    if (!fields)
        return false;
    *sample = std::move(read);
    return true;
}

int AndroidCpuUsage::GetUsedCpu() {
    const double now = engine::Host::current().now();
    systemCPUdata current;
    if (!getProcCPUStat(&current, getpid()))
        return 0;

    int64_t ticksPerSecond = 0;
    if (previousTime_) {
        const auto wholeSeconds = static_cast<int64_t>(now - *previousTime_);
        // Two samples within one second would divide by no time: there is no figure yet, and the earlier
        // sample stays the one that the next call measures from.
        if (wholeSeconds == 0)
            return 0;
        ticksPerSecond = (ticksOf(current) - ticksOf(previous_)) / wholeSeconds;
    }
    previousTime_ = now;
    previous_ = std::move(current);
    return static_cast<int>(ticksPerSecond);
}

} // namespace qv
