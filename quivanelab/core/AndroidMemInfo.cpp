#include "quivanelab/core/AndroidMemInfo.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "engine/platform/Host.h"
#include "quivanelab/core/Strings.h"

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

/// Whether digits that end at `digitsEnd` run on to the end of a read that the limit cut short: such a
/// number is only the start of the figure, and does not count.
bool cutShort(const std::string& text, size_t digitsEnd, size_t limit) {
    return digitsEnd == text.size() && text.size() == limit;
}

/// The sum, in kB, of the numbers that follow each occurrence of `key`, wherever it stands, after blanks.
int64_t keyFigures(const std::string& text, std::string_view key, size_t limit) {
    int64_t kilobytes = 0;
    for (size_t position = text.find(key); position != std::string::npos;
         position = text.find(key, position + 1)) {
        const size_t digits = std::min(text.find_first_not_of(" \t", position + key.size()), text.size());
        const size_t digitsEnd = std::min(text.find_first_not_of("0123456789", digits), text.size());
        int64_t figure = 0;
        std::from_chars(text.data() + digits, text.data() + digitsEnd, figure);
        if (!cutShort(text, digitsEnd, limit))
            kilobytes += figure;
    }
    return kilobytes;
}

/// The value of the lines "key: value kB" whose key is exactly `key`: the first or the last of them. A line
/// that the limit of the read cut short is not read.
std::optional<int32_t> statusFigure(std::string_view text, std::string_view key, bool last, size_t limit) {
    if (text.size() == limit && !text.ends_with('\n'))
        text = text.substr(0, text.rfind('\n') + 1);
    std::optional<int32_t> figure;
    for (const std::string& line : stringSplit(text, "\n")) {
        const std::vector<std::string> parts = stringSplit(line, ":");
        if (parts.size() < 2 || parts[0] != key)
            continue;
        figure = stringToInt(stringTrim(stringReplace(stringToLowerCase(stringTrim(parts[1])), "kb", "")));
        if (!last)
            break;
    }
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
    active_ = processKilobytes("VmSize", true).value_or(active_);
    return 0;
}

int64_t AndroidMemInfo::getCurrentMem() const {
    const int64_t resident = processKilobytes("VmRSS", false).value_or(0) * kBytesPerKilobyte;
    if (resident == 0)
        return kUnknownProcessMemory;
    const engine::Host* host = engine::Host::find();
    return std::max<int64_t>(resident - (host ? host->memoryOverhead() : 0), 0);
}

int64_t AndroidMemInfo::systemBytes(std::string_view key) const {
    const std::string text = readStart(procDirectory_ + "/meminfo", kMeminfoBytesRead);
    return keyFigures(text, key, kMeminfoBytesRead) * kBytesPerKilobyte;
}

std::optional<int32_t> AndroidMemInfo::processKilobytes(std::string_view key, bool last) const {
    const std::string path = procDirectory_ + "/" + std::to_string(pid_) + "/status";
    return statusFigure(readStart(path, kStatusBytesRead), key, last, kStatusBytesRead);
}

} // namespace qv
