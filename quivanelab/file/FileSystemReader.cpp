#include "quivanelab/file/FileSystemReader.h"

#include "quivanelab/core/io/ByteOrder.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <mutex>
#include <typeinfo>

namespace qv {
namespace {

constexpr uint32_t kNameHashSeed = 0xEE6B27EB;
constexpr size_t kFirstSlots = 64;

/// Takes the slot from bits that all of the hash's bits reach, whatever few of them vary. It is the same
/// whatever the size of the table, which takes as many of its low bits as it needs.
uint32_t spread(uint64_t hash) {
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    return static_cast<uint32_t>(hash * kGoldenRatio >> 32);
}

FileData readRange(const FileSystemStream* stream, int32_t offset, int32_t size) {
    return stream ? stream->readTrunk(offset, size) : FileData();
}

/// MurmurHash64B of the bytes that `Bytes` gives: `word(at)` the four from `at` on, the lowest first, and
/// `operator[]` one.
template <typename Bytes>
[[gnu::always_inline]] inline uint64_t murmurHash64B(Bytes bytes, size_t length, uint32_t seed) {
    constexpr uint32_t kMultiplier = 0x5BD1E995;
    constexpr size_t kWordBytes = sizeof(uint32_t);
    uint32_t state[] = {seed ^ static_cast<uint32_t>(length), 0};

    auto& [high, low] = state;
    const auto mix = [bytes](uint32_t& half, size_t word) {
        const uint32_t value = bytes.word(word * kWordBytes) * kMultiplier;
        half = half * kMultiplier ^ (value ^ value >> 24) * kMultiplier;
    };
    // Whole words go to the two halves of the state in turn, a pair at a time so that the two can be worked
    // at once; what is left over goes to the second.
    const size_t words = length / kWordBytes;
    size_t word = 0;
    for (; word + 1 < words; word += 2) {
        mix(high, word);
        mix(low, word + 1);
    }
    if (word < words)
        mix(high, word);
    if (const size_t left = length % kWordBytes; left != 0) {
        // The last bytes, the lowest first, as a word would hold them: the top of the word that ends the run.
        uint32_t tail = 0;
        if (words > 0) {
            tail = bytes.word(length - kWordBytes) >> (kWordBytes - left) * 8;
        } else {
            for (size_t at = 0; at < length; ++at)
                tail |= uint32_t{bytes[at]} << at * 8;
        }
        low = (low ^ tail) * kMultiplier;
    }

    high = (high ^ low >> 18) * kMultiplier;
    low = (low ^ high >> 22) * kMultiplier;
    high = (high ^ low >> 17) * kMultiplier;
    low = (low ^ high >> 19) * kMultiplier;
    return uint64_t{high} << 32 | low;
}

/// The bytes of a name where they lie.
struct NameBytes {
    const uint8_t* stored;

    uint8_t operator[](size_t at) const { return stored[at]; }
    uint32_t word(size_t at) const { return ConvertBytesToU32(stored + at); }
};

} // namespace

uint64_t MurmurHash64B(const void* data, size_t length, uint32_t seed) {
    return murmurHash64B(NameBytes{static_cast<const uint8_t*>(data)}, length, seed);
}

/// Holds the index for reading, unless this thread holds it already to change it.
class FileSystemReader::Reading {
public:
    explicit Reading(const FileSystemReader& reader) : lock_(reader.mutex_, std::defer_lock) {
        if (reader.writer_.load(std::memory_order_relaxed) != std::this_thread::get_id())
            lock_.lock();
    }

private:
    std::shared_lock<std::shared_mutex> lock_;
};

/// Holds the index to change it. The thread that holds it may take it again, as from an `insertEntry` that
/// `load` calls.
class FileSystemReader::Writing {
public:
    explicit Writing(const FileSystemReader& reader) : reader_(reader) {
        if (reader.writer_.load(std::memory_order_relaxed) == std::this_thread::get_id())
            return;
        reader.mutex_.lock();
        reader.writer_.store(std::this_thread::get_id(), std::memory_order_relaxed);
        outer_ = true;
    }
    ~Writing() {
        if (!outer_)
            return;
        reader_.writer_.store(std::thread::id(), std::memory_order_relaxed);
        reader_.mutex_.unlock();
    }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;

private:
    const FileSystemReader& reader_;
    bool outer_ = false;
};

FileSystemReader::FileSystemReader() = default;

FileSystemReader::~FileSystemReader() {
    unloadAll();
    std::puts("FileSystem : destory");
}

bool FileSystemReader::load(const std::string& path) {
    std::printf("FileSystem : [%s] init...\n", path.c_str());
    auto stream = std::make_unique<FileSystemStream>(path);
    int recordsRead = 0;
    auto records = stream->open() ? stream->readIndex(&recordsRead) : std::nullopt;
    if (!records) {
        // What a damaged package held is forgotten, but its records were read.
        const Writing writing(*this);
        entryCount_ += recordsRead;
        return false;
    }

    // Readers see the package all at once, and the one it replaces until then.
    const Writing writing(*this);
    std::unique_ptr<FileSystemStream>& mounted = streams_[path];
    if (mounted)
        dropEntriesOf(mounted.get());
    mounted = std::move(stream);
    for (FileEntry& record : *records) {
        ++entryCount_;
        record.hash = hashString(record.name);
        insertEntry(record);
    }
    linkPackageOrder(mounted.get(), *records);
    std::printf("FileSystem : [%s] (%zu files) loaded!\n", path.c_str(), records->size());
    return true;
}

void FileSystemReader::unloadAll() {
    const Writing writing(*this);
    slots_.clear();
    usedSlots_ = 0;
    entries_.clear();
    entryCount_ = 0;
    for (const auto& [path, stream] : std::exchange(streams_, {})) {
        stream->close();
        std::printf("FileSystem : [%s] unload!\n", path.c_str());
    }
}

// The look-ups work out the name's hash before they take the lock, as it needs none.

bool FileSystemReader::exist(std::string_view name) const {
    const uint64_t hash = hashOf(name);
    const Reading reading(*this);
    return !slots_.empty() && slots_[slotOf(hash)].first != kNoEntry;
}

std::optional<FileEntry> FileSystemReader::findEntry(std::string_view name) const {
    const uint64_t hash = hashOf(name);
    const Reading reading(*this);
    const FileEntry* entry = slots_.empty() ? nullptr : lookUp(slots_[slotOf(hash)], name);
    return entry ? std::optional(*entry) : std::nullopt;
}

HeapBytes FileSystemReader::getData(std::string_view name, uint32_t* length) const {
    if (isDerived()) [[unlikely]] {
        const std::optional<FileEntry> entry = findEntry(name);
        if (!entry)
            return nullptr;
        *length = static_cast<uint32_t>(entry->size);
        return getData(*entry).data;
    }
    return readNamed(name, length);
}

HeapBytes FileSystemReader::readNamed(std::string_view name, uint32_t* length) const {
    const uint64_t hash = packerHash(name);
    const Reading reading(*this);
    if (slots_.empty())
        return nullptr;
    const Slot& slot = slots_[slotOf(hash)];
    // Entries are mostly read in the order of their package: the next one's slot comes while this one's bytes
    // are read, and is asked for again after them, as copying them may have pushed it out.
    const Slot* next = &slots_[slot.following & (slots_.size() - 1)];
    __builtin_prefetch(next);
    if (slot.alone && slot.position >= 0) {
        *length = static_cast<uint32_t>(slot.size);
        FileData data = FileSystemStream::read({slot.descriptor, slot.position, slot.size});
        __builtin_prefetch(next);
        return std::move(data.data);
    }
    const FileEntry* entry = lookUp(slot, name);
    if (!entry)
        return nullptr;
    *length = static_cast<uint32_t>(entry->size);
    return readRange(entry->stream, entry->offset, entry->size).data;
}

FileData FileSystemReader::getData(const FileEntry& entry) const {
    return readRange(entry.stream, entry.offset, entry.size);
}

void FileSystemReader::insertEntry(FileEntry entry) {
    const Writing writing(*this);
    // Until its package links it to the record after it, an entry is followed by nothing but itself.
    const uint64_t hash = entry.hash;
    const bool rebuilt = reserveSlot();
    addToIndex(std::move(entry), hash);
    if (rebuilt) {
        linkFollowing();
    } else {
        Slot& slot = slots_[slotOf(hash)];
        slot.following = static_cast<uint32_t>(slotOf(entries_[slot.first].followingHash));
    }
}

int FileSystemReader::getEntryCount() const {
    const Reading reading(*this);
    return entryCount_;
}

void FileSystemReader::getEntrys(std::vector<FileEntry>& out) const {
    const Reading reading(*this);
    const auto first = std::ssize(out);
    for (const Slot& slot : slots_) {
        for (uint32_t at = slot.first; at != kNoEntry; at = entries_[at].next)
            out.push_back(entries_[at].entry);
    }
    std::ranges::stable_sort(out.begin() + first, out.end(), {}, &FileEntry::hash);
}

bool FileSystemReader::validate() const {
    std::vector<FileEntry> entries;
    getEntrys(entries);
    return std::ranges::all_of(
        entries, [this](const FileEntry& entry) { return entry.hash == hashString(entry.name); });
}

bool FileSystemReader::isDerived() const {
    return typeid(*this) != typeid(FileSystemReader);
}

uint64_t FileSystemReader::hashOf(std::string_view name) const {
    if (isDerived()) [[unlikely]]
        return hashString(name);
    return packerHash(name);
}

uint64_t FileSystemReader::packerHash(std::string_view name) {
    return murmurHash64B(NameBytes{reinterpret_cast<const uint8_t*>(name.data())}, name.size(),
                         kNameHashSeed);
}

const FileEntry* FileSystemReader::lookUp(const Slot& slot, std::string_view name) const {
    // A hash that no other name has decides alone.
    if (slot.alone)
        return &entries_[slot.first].entry;
    for (uint32_t at = slot.first; at != kNoEntry; at = entries_[at].next) {
        if (entries_[at].entry.name == name)
            return &entries_[at].entry;
    }
    return nullptr;
}

size_t FileSystemReader::slotOf(uint64_t hash) const {
    const size_t mask = slots_.size() - 1;
    for (size_t at = spread(hash) & mask;; at = (at + 1) & mask) {
        if (slots_[at].first == kNoEntry || slots_[at].hash == hash)
            return at;
    }
}

void FileSystemReader::addToIndex(FileEntry entry, uint64_t followingHash) {
    Slot& slot = slots_[slotOf(entry.hash)];
    const bool wasFree = slot.first == kNoEntry;
    // The storage of the entry that this one replaces, and the last of the others of its hash.
    uint32_t place = kNoEntry;
    uint32_t last = kNoEntry;
    // Makes `at` come after `last`, or first of all.
    const auto linkAfterLast = [&](uint32_t at) {
        if (last == kNoEntry)
            slot.first = at;
        else
            entries_[last].next = at;
    };
    for (uint32_t at = slot.first; at != kNoEntry;) {
        Indexed& held = entries_[at];
        const uint32_t next = held.next;
        if (held.entry.name != entry.name) {
            last = at;
        } else if (held.entry.version >= entry.version) {
            return;
        } else {
            std::printf("FileSystem update version : %s - %" PRIu64 " -> %" PRIu64 " \n", entry.name.c_str(),
                        static_cast<uint64_t>(held.entry.version), static_cast<uint64_t>(entry.version));
            linkAfterLast(next);
            place = at;
        }
        at = next;
    }
    if (place == kNoEntry && !wasFree) {
        std::printf("FileSystem hash conflict : %s <-> %s : %" PRIX64 "\n", entry.name.c_str(),
                    entries_[slot.first].entry.name.c_str(), entry.hash);
    }
    if (place == kNoEntry) {
        place = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    usedSlots_ += wasFree ? 1 : 0;
    slot.hash = entry.hash;
    entries_[place] = {std::move(entry), kNoEntry, followingHash};
    linkAfterLast(place);
    refresh(slot);
}

void FileSystemReader::refresh(Slot& slot) const {
    const Indexed& first = entries_[slot.first];
    const FileEntry& entry = first.entry;
    const auto place = entry.stream ? entry.stream->placeOf(entry.offset, entry.size) : std::nullopt;
    slot.position = place ? place->position : -1;
    slot.size = place ? place->size : 0;
    slot.descriptor = place ? place->descriptor : -1;
    slot.alone = first.next == kNoEntry;
}

void FileSystemReader::linkPackageOrder(const FileSystemStream* stream,
                                        const std::vector<FileEntry>& records) {
    for (size_t i = 0; i < records.size(); ++i) {
        const uint64_t following = records[i + 1 < records.size() ? i + 1 : i].hash;
        const Slot& slot = slots_[slotOf(records[i].hash)];
        for (uint32_t at = slot.first; at != kNoEntry; at = entries_[at].next) {
            FileEntry& held = entries_[at].entry;
            if (held.stream == stream && held.name == records[i].name)
                entries_[at].followingHash = following;
        }
    }
    linkFollowing();
}

void FileSystemReader::linkFollowing() {
    for (Slot& slot : slots_) {
        if (slot.first != kNoEntry)
            slot.following = static_cast<uint32_t>(slotOf(entries_[slot.first].followingHash));
    }
}

bool FileSystemReader::reserveSlot() {
    if ((usedSlots_ + 1) * 2 <= slots_.size())
        return false;
    std::vector<Slot> old(std::max(kFirstSlots, slots_.size() * 2));
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.first != kNoEntry)
            slots_[slotOf(slot.hash)] = slot;
    }
    return true;
}

void FileSystemReader::dropEntriesOf(const FileSystemStream* stream) {
    const std::vector<Slot> slots = std::exchange(slots_, {});
    std::vector<Indexed> entries = std::exchange(entries_, {});
    usedSlots_ = 0;
    // Chain by chain, so that names of one hash stay in their order.
    for (const Slot& slot : slots) {
        for (uint32_t at = slot.first; at != kNoEntry; at = entries[at].next) {
            if (entries[at].entry.stream == stream)
                continue;
            reserveSlot();
            addToIndex(std::move(entries[at].entry), entries[at].followingHash);
        }
    }
}

} // namespace qv
