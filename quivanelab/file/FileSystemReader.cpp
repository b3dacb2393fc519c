#include "quivanelab/file/FileSystemReader.h"

#include "quivanelab/core/io/ByteOrder.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <mutex>

namespace qv {
namespace {

constexpr uint32_t kNameHashSeed = 0xEE6B27EB;

} // namespace

uint64_t MurmurHash64B(const void* data, size_t length, uint32_t seed) {
    constexpr uint32_t kMultiplier = 0x5BD1E995;
    constexpr size_t kWordBytes = sizeof(uint32_t);
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint32_t state[] = {seed ^ static_cast<uint32_t>(length), 0};

    // Whole words go to the two halves of the state in turn; what is left over goes to the second.
    const size_t words = length / kWordBytes;
    for (size_t i = 0; i < words; ++i) {
        const uint32_t word = ConvertBytesToU32(bytes + i * kWordBytes) * kMultiplier;
        state[i % 2] = state[i % 2] * kMultiplier ^ (word ^ word >> 24) * kMultiplier;
    }
    auto& [high, low] = state;
    if (length % kWordBytes != 0) {
        uint8_t tail[kWordBytes] = {};
        std::copy(bytes + words * kWordBytes, bytes + length, tail);
        low = (low ^ ConvertBytesToU32(tail)) * kMultiplier;
    }

    high = (high ^ low >> 18) * kMultiplier;
    low = (low ^ high >> 22) * kMultiplier;
    high = (high ^ low >> 17) * kMultiplier;
    low = (low ^ high >> 19) * kMultiplier;
    return uint64_t{high} << 32 | low;
}

FileSystemReader::FileSystemReader() = default;

FileSystemReader::~FileSystemReader() {
    unloadAll();
    std::puts("FileSystem : destory");
}

bool FileSystemReader::load(const std::string& path) {
    std::printf("FileSystem : [%s] init...\n", path.c_str());
    auto stream = std::make_unique<FileSystemStream>(path);
    auto entries = stream->open() ? stream->readIndex() : std::nullopt;
    if (!entries)
        return false;

    const std::lock_guard lock(mutex_);
    std::unique_ptr<FileSystemStream>& mounted = streams_[path];
    if (mounted)
        dropEntriesOf(mounted.get());
    mounted = std::move(stream);
    for (FileEntry& entry : *entries) {
        entry.hash = hashString(entry.name);
        addToIndex(std::move(entry));
    }
    entryCount_ += static_cast<int>(entries->size());
    std::printf("FileSystem : [%s] (%zu files) loaded!\n", path.c_str(), entries->size());
    return true;
}

void FileSystemReader::unloadAll() {
    const std::lock_guard lock(mutex_);
    index_.clear();
    entryCount_ = 0;
    for (const auto& [path, stream] : std::exchange(streams_, {}))
        std::printf("FileSystem : [%s] unload!\n", path.c_str());
}

bool FileSystemReader::exist(std::string_view name) const {
    const std::shared_lock lock(mutex_);
    return index_.contains(hashString(name));
}

std::optional<FileEntry> FileSystemReader::findEntry(std::string_view name) const {
    const std::shared_lock lock(mutex_);
    const FileEntry* entry = lookUp(name);
    return entry ? std::optional(*entry) : std::nullopt;
}

FileData FileSystemReader::getData(std::string_view name) const {
    const std::shared_lock lock(mutex_);
    const FileEntry* entry = lookUp(name);
    return entry ? getData(*entry) : FileData();
}

FileData FileSystemReader::getData(const FileEntry& entry) const {
    if (!entry.stream || !entry.stream->holds(entry.offset, entry.size))
        return {};
    FileData content = FileData::allocate(entry.size);
    if (!content || !entry.stream->readTrunk(content.data.get(), entry.offset, entry.size))
        return {};
    return content;
}

void FileSystemReader::insertEntry(FileEntry entry) {
    const std::lock_guard lock(mutex_);
    addToIndex(std::move(entry));
}

int FileSystemReader::getEntryCount() const {
    const std::shared_lock lock(mutex_);
    return entryCount_;
}

void FileSystemReader::getEntrys(std::vector<FileEntry>& out) const {
    const std::shared_lock lock(mutex_);
    const auto first = std::ssize(out);
    for (const auto& [hash, bucket] : index_)
        out.insert(out.end(), bucket.begin(), bucket.end());
    std::ranges::stable_sort(out.begin() + first, out.end(), {}, &FileEntry::hash);
}

bool FileSystemReader::validate() const {
    std::vector<FileEntry> entries;
    getEntrys(entries);
    return std::ranges::all_of(
        entries, [this](const FileEntry& entry) { return entry.hash == hashString(entry.name); });
}

uint64_t FileSystemReader::hashString(std::string_view name) const {
    return MurmurHash64B(name.data(), name.size(), kNameHashSeed);
}

const FileEntry* FileSystemReader::lookUp(std::string_view name) const {
    const auto found = index_.find(hashString(name));
    if (found == index_.end())
        return nullptr;
    const Bucket& bucket = found->second;
    const auto entry =
        bucket.size() == 1 ? bucket.begin() : std::ranges::find(bucket, name, &FileEntry::name);
    return entry != bucket.end() ? &*entry : nullptr;
}

void FileSystemReader::addToIndex(FileEntry entry) {
    Bucket& bucket = index_[entry.hash];
    if (const auto held = std::ranges::find(bucket, entry.name, &FileEntry::name); held != bucket.end()) {
        if (held->version >= entry.version)
            return;
        std::printf("FileSystem update version : %s - %" PRIu64 " -> %" PRIu64 " \n", entry.name.c_str(),
                    static_cast<uint64_t>(held->version), static_cast<uint64_t>(entry.version));
        bucket.erase(held);
    } else if (!bucket.empty()) {
        std::printf("FileSystem hash conflict : %s <-> %s : %" PRIX64 "\n", entry.name.c_str(),
                    bucket.front().name.c_str(), entry.hash);
    }
    bucket.push_back(std::move(entry));
}

void FileSystemReader::dropEntriesOf(const FileSystemStream* stream) {
    for (auto& [hash, bucket] : index_)
        std::erase_if(bucket, [stream](const FileEntry& entry) { return entry.stream == stream; });
    std::erase_if(index_, [](const auto& slot) { return slot.second.empty(); });
}

} // namespace qv
