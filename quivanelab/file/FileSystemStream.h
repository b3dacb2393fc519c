// One open resource package, and the record of one entry in it.
//
// A package is little-endian, and its strings are a 16-bit length and that many bytes:
//
//     "QVFS"  s64 length of the file
//     "QVET"  s32 count, then that many entry records
//     "QVTK"  the data area, from whose first byte entry offsets count
//     "QVED"
#pragma once

#include "quivanelab/core/io/FileData.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class FileSystemStream;
class InputStream;

struct FileEntry {
    uint64_t hash = 0;
    int32_t firstNumber = 0;  ///< written by the packer; the client does not use it
    std::string name;         ///< begins with "/"
    int32_t secondNumber = 0; ///< likewise unused
    int32_t offset = 0;
    int32_t size = 0;
    int64_t version = 0;
    const FileSystemStream* stream = nullptr;

    /// Reads the fields in the order above, skipping one string after `secondNumber` and one after `version`.
    bool load(InputStream* input);
};

class FileSystemStream {
public:
    explicit FileSystemStream(std::string path) : path_(std::move(path)) {}
    FileSystemStream(const FileSystemStream&) = delete;
    FileSystemStream& operator=(const FileSystemStream&) = delete;
    ~FileSystemStream() { close(); }

    bool open();
    void close();

    /// Checks the package's frame and reads its entries; nothing when it is damaged. `recordsRead` is the
    /// number of entry records that the package names, also when it then proves damaged, and 0 when the
    /// bytes left cannot hold that many.
    std::optional<std::vector<FileEntry>> readIndex(int* recordsRead = nullptr);

    /// Where a range of the package lies in the file, for `read`.
    struct Place {
        int descriptor = -1;
        int64_t position = 0;
        int32_t size = 0;
    };

    /// Whether the range, counted from the first byte of the data area, starts inside the file. A range that
    /// runs past the end of the file fails when it is read.
    bool holds(int32_t offset, int32_t size) const { return size >= 0 && dataStart_ + offset >= 0; }
    /// Where the range lies; nothing when it starts before the file.
    std::optional<Place> placeOf(int32_t offset, int32_t size) const {
        if (!holds(offset, size))
            return std::nullopt;
        return Place{descriptor_, dataStart_ + offset, size};
    }
    /// Reads a range counted from the first byte of the data area. Any number of threads may do so at once.
    bool readTrunk(void* buffer, int32_t offset, int32_t size) const;
    /// The range's bytes in a buffer of their own; false when it cannot be read.
    FileData readTrunk(int32_t offset, int32_t size) const {
        const std::optional<Place> place = placeOf(offset, size);
        return place ? read(*place) : FileData();
    }
    /// The bytes at a place of an open package. Inline, with what it calls, so that a read of an entry
    /// returns through as few calls as can be.
    static FileData read(const Place& place) {
        FileData content = FileData::allocate(place.size);
        if (!content || !readAll(place.descriptor, content.data.get(), place.position, place.size))
            return {};
        return content;
    }

private:
    static bool readAll(int descriptor, void* buffer, int64_t position, int32_t size) {
        // pread has no shared file position, so readers need no lock.
        for (int32_t done = 0; done < size;) {
            const ssize_t count =
                pread(descriptor, static_cast<char*>(buffer) + done, size - done, position + done);
            if (count > 0)
                done += static_cast<int32_t>(count);
            else if (count == 0 || errno != EINTR)
                return false;
        }
        return true;
    }

    std::string path_;
    int descriptor_ = -1;
    int64_t length_ = 0;
    int64_t dataStart_ = 0;
};

} // namespace qv
