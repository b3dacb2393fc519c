// Any number of resource packages mounted into one read-only name space. Where several hold a name, the entry
// with the highest version wins, whatever the order of mounting. Safe to use from any thread.
#pragma once

#include "quivanelab/core/io/FileData.h"
#include "quivanelab/file/FileSystemStream.h"

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace qv {

uint64_t MurmurHash64B(const void* data, size_t length, uint32_t seed);

class FileSystemReader {
public:
    FileSystemReader();
    virtual ~FileSystemReader();

    /// Mounts the package at a full path, in place of an earlier mount of that path, filing each of its
    /// entries through `insertEntry`. A failure leaves no entry of it, and the earlier mount of that path as
    /// it was.
    virtual bool load(const std::string& path);
    /// Forgets every package, as at the start of the process.
    void unloadAll();

    // Names are taken as they are, so they begin with "/". They are compared only where hashes collide.

    /// Whether any entry is filed under the name's hash.
    virtual bool exist(std::string_view name) const;
    virtual std::optional<FileEntry> findEntry(std::string_view name) const;
    /// The bytes of the entry that `findEntry` gives, in a buffer of the caller's, with `length` set to the
    /// entry's size; null with `length` left as it was when there is no such entry, and null when it cannot
    /// be read.
    virtual HeapBytes getData(std::string_view name, uint32_t* length) const;
    /// The entry's package must still be mounted.
    virtual FileData getData(const FileEntry& entry) const;

    /// Adds an entry under its hash, unless one of that name and at least that version is there.
    virtual void insertEntry(FileEntry entry);
    /// Entry records read so far, including those that lost to a newer version and those of damaged packages.
    virtual int getEntryCount() const;
    /// Appends every entry, in the order of their hashes.
    virtual void getEntrys(std::vector<FileEntry>& out) const;
    /// Whether every entry is filed under the hash of its name.
    virtual bool validate() const;

    /// The hash that names are filed and looked up under.
    virtual uint64_t hashString(std::string_view name) const { return packerHash(name); }

private:
    /// Fits the 31 bits of `Slot::first`.
    static constexpr uint32_t kNoEntry = INT32_MAX;

    /// An entry and the next one whose name has the same hash.
    struct Indexed {
        FileEntry entry;
        uint32_t next = kNoEntry;
        /// The hash of the record after this one in its package, or its own for the last.
        uint64_t followingHash = 0;
    };
    /// A place in the open-addressed table: a hash and the first of its entries, or `kNoEntry` when free. It
    /// also holds where in its package's file the first entry's bytes lie, when they lie inside the data
    /// area, so that reading a name that no other shares the hash of touches this slot alone; and where the
    /// package's next record is filed: a package keeps together what is read together, so the slot of the
    /// next read is fetched while this one's bytes are read.
    struct alignas(32) Slot {
        uint64_t hash = 0;
        /// In the file, or -1 when the range lies outside its package's data area or it has no package.
        int64_t position = -1;
        int32_t size = 0;
        int32_t descriptor = -1;
        uint32_t first : 31 = kNoEntry;
        uint32_t alone : 1 = false;
        /// The slot of the first entry's `followingHash`.
        uint32_t following = 0;
    };
    static_assert(sizeof(Slot) == 32, "two slots to a cache line");

    class Reading;
    class Writing;

    /// The packer's hash, which the index is built with.
    static uint64_t packerHash(std::string_view name);
    /// `hashString` of the name, without a virtual call for a reader of the plain kind.
    uint64_t hashOf(std::string_view name) const;
    /// Whether this is a reader of another kind, whose look-ups and reads go through its own operations.
    bool isDerived() const;
    /// The plain reader's `getData`, which reads a name that no other shares the hash of from its slot.
    HeapBytes readNamed(std::string_view name, uint32_t* length) const;
    // The caller holds the mutex.
    const FileEntry* lookUp(const Slot& slot, std::string_view name) const;
    /// The slot of that hash, or the free one where it would go.
    size_t slotOf(uint64_t hash) const;
    /// Copies the first entry's place into the slot after its entries have changed.
    void refresh(Slot& slot) const;
    void addToIndex(FileEntry entry, uint64_t followingHash);
    /// Gives each entry of a package that was just filed the hash of the record after it.
    void linkPackageOrder(const FileSystemStream* stream, const std::vector<FileEntry>& records);
    /// Points each slot at the one that its first entry's package reads next, once the table has changed.
    void linkFollowing();
    /// Makes room for one more hash, keeping the table at most half full. True when the table was rebuilt.
    bool reserveSlot();
    void dropEntriesOf(const FileSystemStream* stream);

    mutable std::shared_mutex mutex_;
    /// The thread that holds `mutex_` to change the index, so that what `load` calls may call the reader
    /// again.
    mutable std::atomic<std::thread::id> writer_{};
    // The index lies in two flat arrays, so that a look-up touches a slot and an entry and nothing else.
    std::vector<Slot> slots_;
    size_t usedSlots_ = 0;
    std::vector<Indexed> entries_;
    std::map<std::string, std::unique_ptr<FileSystemStream>> streams_;
    int entryCount_ = 0;
};

} // namespace qv
