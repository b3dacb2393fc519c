#pragma once

// How much processor time this process uses, from the kernel's proc files. GL thread only.

#include <cstdint>
#include <optional>
#include <string>

namespace qv {

/// One sample of a process. Times are in clock ticks.
struct systemCPUdata {
    int64_t userTime = 0;
    int64_t systemTime = 0;
    int64_t childrenUserTime = 0;
    int64_t childrenSystemTime = 0;
    /// In bytes.
    uint64_t virtualSize = 0;
    /// In pages.
    int64_t residentSize = 0;
    /// As the kernel writes it, in parentheses.
    std::string command;
};

class AndroidCpuUsage {
public:
    static AndroidCpuUsage* getAndroidCpuUsage();

    explicit AndroidCpuUsage(std::string procDirectory = "/proc");

    /// Leaves the sample alone when the process's figures cannot be read.
    bool getProcCPUStat(systemCPUdata* sample, int pid) const;
    /// Clock ticks used per second since the previous sample. 0 the first time, and while that sample is
    /// less than a second old.
    int GetUsedCpu();

private:
    std::string procDirectory_;
    std::optional<double> previousTime_;
    systemCPUdata previous_;
};

} // namespace qv
