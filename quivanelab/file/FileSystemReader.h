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

/// An entry's name as the packages file it, which may be held as the text after its leading "/": a caller's
/// spelling that only lacks the slash is looked up as it stands, without being copied.
class EntryName {
public:
    /// The name as it stands.
    explicit EntryName(std::string_view name) : rest_(name) {}
    /// "/" and then `rest`.
    static EntryName afterSlash(std::string_view rest) {
        EntryName name(rest);
        name.slash_ = true;
        return name;
    }

    size_t size() const { return rest_.size() + (slash_ ? 1 : 0); }
    /// What the name holds of itself: all of it, or what comes after the slash.
    std::string_view stored() const { return rest_; }
    bool slashAdded() const { return slash_; }
    bool operator==(std::string_view filed) const {
        return filed.size() == size() && (!slash_ || filed.starts_with('/')) && filed.ends_with(rest_);
    }
    /// The whole name in a string of its own.
    std::string spelt() const { return std::string(slash_ ? "/" : "").append(rest_); }

private:
    std::string_view rest_;
    bool slash_ = false;
};

class FileSystemReader {
public:
    FileSystemReader();
    virtual ~FileSystemReader();

    /// Mounts the package at a full path, in place of an earlier mount of that path. A failure changes
    /// nothing.
    virtual bool load(const std::string& path);
    /// Forgets every package, as at the start of the process.
    void unloadAll();

    // Names are taken as they are, so they begin with "/". They are compared only where hashes collide.
    virtual bool exist(std::string_view name) const { return exist(EntryName(name)); }
    bool exist(const EntryName& name) const;
    virtual std::optional<FileEntry> findEntry(std::string_view name) const {
        return findEntry(EntryName(name));
    }
    std::optional<FileEntry> findEntry(const EntryName& name) const;
    /// A buffer of the caller's, with `length` set to its size, or null with `length` left as it was.
    virtual HeapBytes getData(std::string_view name, uint32_t* length) const;
    FileData getData(const EntryName& name) const;
    /// The entry's package must still be mounted.
    virtual FileData getData(const FileEntry& entry) const;

    /// Adds an entry under its hash, unless one of that name and at least that version is there.
    virtual void insertEntry(FileEntry entry);
    /// Entry records read so far, including those that lost to a newer version.
    virtual int getEntryCount() const;
    /// Appends every entry, in the order of their hashes.
    virtual void getEntrys(std::vector<FileEntry>& out) const;
    /// Whether every entry is filed under the hash of its name.
    virtual bool validate() const;

    /// The hash that names are filed and looked up under.
    virtual uint64_t hashString(std::string_view name) const { return packerHash(EntryName(name)); }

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

    /// The packer's hash, which the index is built with.
    static uint64_t packerHash(const EntryName& name);
    /// `hashString` of the name, without spelling it out for a reader of the plain kind.
    uint64_t hashOf(const EntryName& name) const;
    // The caller holds the mutex.
    const FileEntry* lookUp(const Slot& slot, const EntryName& name) const;
    /// The slot of that hash, or the free one where it would go.
    size_t slotOf(uint64_t hash) const;
    /// Copies the first entry's place into the slot after its entries have changed.
    void refresh(Slot& slot) const;
    void addToIndex(FileEntry entry, uint64_t followingHash);
    /// Points each slot at the one that its first entry's package reads next, once the table has changed.
    void linkFollowing();
    /// Makes room for one more hash, keeping the table at most half full.
    void reserveSlot();
    void dropEntriesOf(const FileSystemStream* stream);

    /// Null for the packer's own hash, which a look-up then works out without a call.
    mutable std::shared_mutex mutex_;
    // The index lies in two flat arrays, so that a look-up touches a slot and an entry and nothing else.
    std::vector<Slot> slots_;
    size_t usedSlots_ = 0;
    std::vector<Indexed> entries_;
    std::map<std::string, std::unique_ptr<FileSystemStream>> streams_;
    int entryCount_ = 0;
};

} // namespace qv
