#pragma once

// Memory figures of the device and of this process, read from the kernel's proc files. GL thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class AndroidMemInfo {
public:
    /// What `getCurrentMem` reports when it cannot measure.
    static constexpr int64_t kUnknownProcessMemory = 100 << 20;

    static AndroidMemInfo* getAndroidMemInfo();

    explicit AndroidMemInfo(std::string procDirectory = "/proc");

    void setPID(int pid) { pid_ = pid; }

    /// Each refreshes one figure and returns it: bytes, or 0 when it cannot be read. The byte figures are
    /// 64-bit: 32 bits would wrap the figure of any device of 2 GiB or more, which would then pass for a
    /// small one.
    int64_t GetTotalPhys();
    int64_t GetAvailPhys();
    int64_t GetInActivePhys();
    /// The kernel's figure is not used: this resets `active` to 0.
    int64_t GetActivePhys();
    /// Reads the system's figures and keeps none; tells whether they could be read.
    bool GetMenuinfo() const;

    /// Refreshes `active` with the process's virtual size in kB. Returns 0.
    int getProcessMem();
    /// The process's resident bytes, less the host's own overhead.
    int64_t getCurrentMem() const;

    int64_t total() const { return total_; }
    int64_t free() const { return free_; }
    int64_t active() const { return active_; }
    int64_t inactive() const { return inactive_; }

private:
    int64_t systemBytes(std::string_view key) const;
    /// The figure of the first or last line of `key` in the process's status.
    std::optional<int32_t> processKilobytes(std::string_view key, bool last) const;

    std::string procDirectory_;
    int pid_ = 0;
    int64_t total_ = 0;
    int64_t free_ = 0;
    int64_t active_ = 0;
    int64_t inactive_ = 0;
};

} // namespace qv
