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

/// A name's bytes where they lie, after a leading slash that is not stored when `kSlash` is true.
template <bool kSlash> struct NameBytes {
    const uint8_t* stored;

    uint8_t operator[](size_t at) const { return kSlash && at == 0 ? uint8_t{'/'} : stored[at - kSlash]; }
    uint32_t word(size_t at) const {
        if (kSlash && at == 0)
            return uint32_t{'/'} | uint32_t{stored[0]} << 8 | uint32_t{stored[1]} << 16 |
                   uint32_t{stored[2]} << 24;
        return ConvertBytesToU32(stored + at - kSlash);
    }
};

} // namespace

uint64_t MurmurHash64B(const void* data, size_t length, uint32_t seed) {
    return murmurHash64B(NameBytes<false>{static_cast<const uint8_t*>(data)}, length, seed);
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
    for (FileEntry& entry : *entries)
        entry.hash = hashString(entry.name);
    for (size_t i = 0; i < entries->size(); ++i) {
        const size_t following = i + 1 < entries->size() ? i + 1 : i;
        addToIndex(std::move((*entries)[i]), (*entries)[following].hash);
    }
    linkFollowing();
    entryCount_ += static_cast<int>(entries->size());
    std::printf("FileSystem : [%s] (%zu files) loaded!\n", path.c_str(), entries->size());
    return true;
}

void FileSystemReader::unloadAll() {
    const std::lock_guard lock(mutex_);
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

bool FileSystemReader::exist(const EntryName& name) const {
    const uint64_t hash = hashOf(name);
    const std::shared_lock lock(mutex_);
    return !slots_.empty() && slots_[slotOf(hash)].first != kNoEntry;
}

std::optional<FileEntry> FileSystemReader::findEntry(const EntryName& name) const {
    const uint64_t hash = hashOf(name);
    const std::shared_lock lock(mutex_);
    const FileEntry* entry = slots_.empty() ? nullptr : lookUp(slots_[slotOf(hash)], name);
    return entry ? std::optional(*entry) : std::nullopt;
}

FileData FileSystemReader::getData(const EntryName& name) const {
    const uint64_t hash = hashOf(name);
    const std::shared_lock lock(mutex_);
    if (slots_.empty())
        return {};
    const Slot& slot = slots_[slotOf(hash)];
    // Entries are mostly read in the order of their package: the next one's slot comes while this one's bytes
    // are read, and is asked for again after them, as copying them may have pushed it out.
    const Slot* next = &slots_[slot.following & (slots_.size() - 1)];
    __builtin_prefetch(next);
    if (slot.alone && slot.position >= 0) {
        FileData data = FileSystemStream::read({slot.descriptor, slot.position, slot.size});
        __builtin_prefetch(next);
        return data;
    }
    const FileEntry* entry = lookUp(slot, name);
    return entry ? getData(*entry) : FileData();
}

HeapBytes FileSystemReader::getData(std::string_view name, uint32_t* length) const {
    FileData data = getData(EntryName(name));
    if (data)
        *length = data.length;
    return std::move(data.data);
}

FileData FileSystemReader::getData(const FileEntry& entry) const {
    return readRange(entry.stream, entry.offset, entry.size);
}

void FileSystemReader::insertEntry(FileEntry entry) {
    const std::lock_guard lock(mutex_);
    // An entry of no package is followed by nothing but itself.
    const uint64_t following = entry.hash;
    addToIndex(std::move(entry), following);
    linkFollowing();
}

int FileSystemReader::getEntryCount() const {
    const std::shared_lock lock(mutex_);
    return entryCount_;
}

void FileSystemReader::getEntrys(std::vector<FileEntry>& out) const {
    const std::shared_lock lock(mutex_);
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

uint64_t FileSystemReader::hashOf(const EntryName& name) const {
    if (typeid(*this) != typeid(FileSystemReader)) [[unlikely]]
        return hashString(name.spelt());
    return packerHash(name);
}

uint64_t FileSystemReader::packerHash(const EntryName& name) {
    const auto* stored = reinterpret_cast<const uint8_t*>(name.stored().data());
    if (name.slashAdded())
        return murmurHash64B(NameBytes<true>{stored}, name.size(), kNameHashSeed);
    return murmurHash64B(NameBytes<false>{stored}, name.size(), kNameHashSeed);
}

const FileEntry* FileSystemReader::lookUp(const Slot& slot, const EntryName& name) const {
    // A hash that no other name has decides alone.
    if (slot.alone)
        return &entries_[slot.first].entry;
    for (uint32_t at = slot.first; at != kNoEntry; at = entries_[at].next) {
        if (name == entries_[at].entry.name)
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
    reserveSlot();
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

void FileSystemReader::linkFollowing() {
    for (Slot& slot : slots_) {
        if (slot.first != kNoEntry)
            slot.following = static_cast<uint32_t>(slotOf(entries_[slot.first].followingHash));
    }
}

void FileSystemReader::reserveSlot() {
    if ((usedSlots_ + 1) * 2 <= slots_.size())
        return;
    std::vector<Slot> old(std::max(kFirstSlots, slots_.size() * 2));
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.first != kNoEntry)
            slots_[slotOf(slot.hash)] = slot;
    }
}

void FileSystemReader::dropEntriesOf(const FileSystemStream* stream) {
    const std::vector<Slot> slots = std::exchange(slots_, {});
    std::vector<Indexed> entries = std::exchange(entries_, {});
    usedSlots_ = 0;
    // Chain by chain, so that names of one hash stay in their order.
    for (const Slot& slot : slots) {
        for (uint32_t at = slot.first; at != kNoEntry; at = entries[at].next) {
            if (entries[at].entry.stream != stream)
                addToIndex(std::move(entries[at].entry), entries[at].followingHash);
        }
    }
}

} // namespace qv
