#pragma once

// Reads entries of the application package. The zip directory is indexed once, when the file is opened.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Safe to share between threads. A file that is not a zip archive has no entries.
class ApkArchive {
public:
    explicit ApkArchive(const std::string& path);
    ~ApkArchive();
    ApkArchive(const ApkArchive&) = delete;
    ApkArchive& operator=(const ApkArchive&) = delete;

    /// Whether there is such an entry, or any entry in a folder of that name.
    bool contains(const std::string& name) const;
    /// Nothing when the entry is missing or damaged.
    std::optional<std::vector<uint8_t>> read(const std::string& name);

private:
    struct Entry {
        uint64_t directoryOffset = 0;
        uint64_t index = 0;
        uint64_t size = 0;
    };

    void indexCurrentEntry();

    std::mutex zipMutex_;
    void* zip_;
    std::map<std::string, Entry> entries_;
};

} // namespace engine
