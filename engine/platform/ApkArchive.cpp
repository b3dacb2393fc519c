#include "engine/platform/ApkArchive.h"

#include <minizip/unzip.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// The buffer grows by this much at most, so a false size in the directory cannot exhaust memory.
constexpr uint64_t kReadChunk = 4 << 20;

bool readOpenEntry(unzFile zip, uint64_t size, std::vector<uint8_t>& data) {
    while (data.size() < size) {
        const size_t done = data.size();
        const auto wanted = static_cast<unsigned>(std::min(kReadChunk, size - done));
        data.resize(done + wanted);
        if (unzReadCurrentFile(zip, data.data() + done, wanted) != static_cast<int>(wanted))
            return false;
    }
    return true;
}

} // namespace

ApkArchive::ApkArchive(const std::string& path) : zip_(unzOpen64(path.c_str())) {
    if (!zip_) {
        log("Cannot open the application package %s", path.c_str());
        return;
    }
    for (int status = unzGoToFirstFile(zip_); status == UNZ_OK; status = unzGoToNextFile(zip_))
        indexCurrentEntry();
}

ApkArchive::~ApkArchive() {
    if (zip_)
        unzClose(zip_);
}

void ApkArchive::indexCurrentEntry() {
    unz_file_info64 info{};
    unz64_file_pos position{};
    if (unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzGetFilePos64(zip_, &position) != UNZ_OK)
        return;
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo64(zip_, nullptr, name.data(), name.size(), nullptr, 0, nullptr, 0) == UNZ_OK)
        entries_[name] = {position.pos_in_zip_directory, position.num_of_file, info.uncompressed_size};
}

bool ApkArchive::contains(const std::string& name) const {
    if (entries_.contains(name))
        return true;
    const std::string folder = name.ends_with('/') ? name : name + '/';
    const auto first = entries_.lower_bound(folder);
    return first != entries_.end() && first->first.starts_with(folder);
}

std::optional<std::vector<uint8_t>> ApkArchive::read(const std::string& name) {
    const auto found = entries_.find(name);
    if (found == entries_.end() || name.ends_with('/'))
        return std::nullopt;
    const Entry& entry = found->second;
    const unz64_file_pos position{entry.directoryOffset, entry.index};

    const std::lock_guard lock(zipMutex_);
    if (unzGoToFilePos64(zip_, &position) != UNZ_OK || unzOpenCurrentFile(zip_) != UNZ_OK)
        return std::nullopt;
    std::vector<uint8_t> data;
    const bool complete = readOpenEntry(zip_, entry.size, data);
    const bool checksumMatches = unzCloseCurrentFile(zip_) == UNZ_OK;
    if (!complete || !checksumMatches)
        return std::nullopt;
    return data;
}

} // namespace engine
