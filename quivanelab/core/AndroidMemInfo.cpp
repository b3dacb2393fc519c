#include "quivanelab/core/AndroidMemInfo.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "engine/platform/Host.h"

namespace qv {
namespace {

constexpr int64_t kBytesPerKilobyte = 1024;
/// The figures that matter stand at the top of their files, and one of them is read every frame.
constexpr size_t kMeminfoBytesRead = 255;
constexpr size_t kStatusBytesRead = 1023;

std::string readStart(const std::string& path, size_t limit) {
    std::string text(limit, '\0');
    std::ifstream file(path);
    file.read(text.data(), static_cast<std::streamsize>(limit));
    text.resize(static_cast<size_t>(file.gcount()));
    return text;
}

/// The number of the line "key   123 kB". One that the end of the text cuts short doesn't count.
std::optional<int64_t> figureOf(const std::string& text, std::string_view key) {
    size_t position = text.find(key);
    while (position != std::string::npos && position != 0 && text[position - 1] != '\n')
        position = text.find(key, position + 1);
    if (position == std::string::npos)
        return std::nullopt;

    const size_t digits = std::min(text.find_first_not_of(" \t", position + key.size()), text.size());
    const char* textEnd = text.data() + text.size();
    int64_t figure = 0;
    const auto [end, error] = std::from_chars(text.data() + digits, textEnd, figure);
    if (error != std::errc{} || end == textEnd)
        return std::nullopt;
    return figure;
}

} // namespace

AndroidMemInfo* AndroidMemInfo::getAndroidMemInfo() {
    static AndroidMemInfo instance;
    return &instance;
}

AndroidMemInfo::AndroidMemInfo(std::string procDirectory) : procDirectory_(std::move(procDirectory)) {}

int64_t AndroidMemInfo::GetTotalPhys() {
    const engine::Host* host = engine::Host::find();
    if (const int64_t given = host ? host->deviceMemory() : 0; given > 0)
        return total_ = given;
    return total_ = systemBytes("MemTotal:");
}

int64_t AndroidMemInfo::GetAvailPhys() {
    return free_ = systemBytes("MemFree:");
}

int64_t AndroidMemInfo::GetInActivePhys() {
    return inactive_ = systemBytes("Inactive:");
}

int64_t AndroidMemInfo::GetActivePhys() {
    return active_ = 0;
}

bool AndroidMemInfo::GetMenuinfo() const {
    return !readStart(procDirectory_ + "/meminfo", kMeminfoBytesRead).empty();
}

int AndroidMemInfo::getProcessMem() {
    active_ = processKilobytes("VmSize:").value_or(active_);
    return 0;
}

int64_t AndroidMemInfo::getCurrentMem() const {
    const int64_t resident = processKilobytes("VmRSS:").value_or(0) * kBytesPerKilobyte;
    if (resident == 0)
        return kUnknownProcessMemory;
    const engine::Host* host = engine::Host::find();
    return std::max<int64_t>(resident - (host ? host->memoryOverhead() : 0), 0);
}

int64_t AndroidMemInfo::systemBytes(std::string_view key) const {
    const std::string text = readStart(procDirectory_ + "/meminfo", kMeminfoBytesRead);
    return figureOf(text, key).value_or(0) * kBytesPerKilobyte;
}

std::optional<int64_t> AndroidMemInfo::processKilobytes(std::string_view key) const {
    const std::string path = procDirectory_ + "/" + std::to_string(pid_) + "/status";
    return figureOf(readStart(path, kStatusBytesRead), key);
}

} // namespace qv
