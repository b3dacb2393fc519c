// Any number of resource packages mounted into one read-only name space. Where several hold a name, the entry
// with the highest version wins, whatever the order of mounting. Safe to use from any thread.
#pragma once

#include "quivanelab/core/io/FileData.h"
#include "quivanelab/file/FileSystemStream.h"

#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

uint64_t MurmurHash64B(const void* data, size_t length, uint32_t seed);

class FileSystemReader {
public:
    FileSystemReader();
    virtual ~FileSystemReader();

    /// Mounts the package at a full path, in place of an earlier mount of that path. A failure changes
    /// nothing.
    bool load(const std::string& path);
    /// Forgets every package, as at the start of the process.
    void unloadAll();

    // Names are taken as they are, so they begin with "/". They are compared only where hashes collide.
    bool exist(std::string_view name) const;
    std::optional<FileEntry> findEntry(std::string_view name) const;
    FileData getData(std::string_view name) const;
    /// The entry's package must still be mounted.
    FileData getData(const FileEntry& entry) const;

    /// Adds an entry under its hash, unless one of that name and at least that version is there.
    void insertEntry(FileEntry entry);
    /// Entry records read so far, including those that lost to a newer version.
    int getEntryCount() const;
    /// Appends every entry, in the order of their hashes.
    void getEntrys(std::vector<FileEntry>& out) const;
    /// Whether every entry is filed under the hash of its name.
    bool validate() const;

    virtual uint64_t hashString(std::string_view name) const;

private:
    /// Fits the 31 bits of `Slot::first`.
    static constexpr uint32_t kNoEntry = INT32_MAX;

    /// An entry and the next one whose name has the same hash.
    struct Indexed {
        FileEntry entry;
        uint32_t next = kNoEntry;
        /// Where the record after this one in its package is filed, as `spread` gives it.
        uint32_t following = 0;
    };
    /// A place in the open-addressed table: a hash and the first of its entries, or `kNoEntry` when free. It
    /// also holds where the first entry's bytes lie, so that reading a name that no other shares the hash of
    /// touches this slot alone, and where the package's next record is filed: a package keeps together what
    /// is read together, so the slot of the next read is fetched while this one's bytes are read.
    struct alignas(32) Slot {
        uint64_t hash = 0;
        const FileSystemStream* stream = nullptr;
        int32_t offset = 0;
        int32_t size = 0;
        uint32_t first : 31 = kNoEntry;
        uint32_t alone : 1 = false;
        uint32_t following = 0;
    };
    static_assert(sizeof(Slot) == 32, "two slots to a cache line");

    // The caller holds the mutex.
    const FileEntry* lookUp(std::string_view name) const;
    const FileEntry* lookUp(const Slot& slot, std::string_view name) const;
    /// The slot of that hash, or the free one where it would go.
    size_t slotOf(uint64_t hash) const;
    /// Copies the first entry's place into the slot after its entries have changed.
    void refresh(Slot& slot) const;
    void addToIndex(FileEntry entry, uint32_t following);
    /// Makes room for one more hash, keeping the table at most half full.
    void reserveSlot();
    void dropEntriesOf(const FileSystemStream* stream);

    mutable std::shared_mutex mutex_;
    // The index lies in two flat arrays, so that a look-up touches a slot and an entry and nothing else.
    std::vector<Slot> slots_;
    size_t usedSlots_ = 0;
    std::vector<Indexed> entries_;
    std::map<std::string, std::unique_ptr<FileSystemStream>> streams_;
    int entryCount_ = 0;
};

} // namespace qv
