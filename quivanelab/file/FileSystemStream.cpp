/*
 * Opens a package, checks its frame and returns its entries, each tied to the stream that holds
 * its bytes. The index is parsed through a file stream of its own, while data is read through the
 * descriptor that `open` gets. `open` must come before `readIndex`, which checks the end tag
 * against the length found there, and `readIndex` before `readTrunk`, which counts offsets from
 * the data start it stores.
 */
#include "quivanelab/file/FileSystemStream.h"

#include "quivanelab/core/io/IODeserialize.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace qv {
namespace {

using Read = LittleIODeserialize;

constexpr int kTagBytes = 4;
constexpr std::string_view kFileTag = "QVFS";
constexpr std::string_view kEntriesTag = "QVET";
constexpr std::string_view kDataTag = "QVTK";
constexpr std::string_view kEndTag = "QVED";

/// An entry record whose three strings are empty.
constexpr int kSmallestRecordBytes = 38;

std::optional<std::vector<FileEntry>> readEntries(InputStream& input, int& recordsRead) {
    if (input.readTag(kTagBytes) != kEntriesTag)
        return std::nullopt;
    const int32_t count = Read::getS32(&input);
    // A count that the bytes left cannot hold is damage, and starts no record. Otherwise every record it
    // names is counted as read, also when one of them proves short.
    if (!input.canHold(count, kSmallestRecordBytes))
        return std::nullopt;
    recordsRead = count;
    // The count is checked first because a damaged one would otherwise decide how much is
    // allocated here.
    std::vector<FileEntry> entries(static_cast<size_t>(count));
    for (FileEntry& entry : entries) {
        if (!entry.load(&input))
            return std::nullopt;
    }
    return entries;
}

} // namespace

// The fixed fields take 32 bytes and the three string lengths 2 each, which makes the 38 of
// `kSmallestRecordBytes`; change them together.
bool FileEntry::load(InputStream* input) {
    hash = static_cast<uint64_t>(Read::getS64(input));
    firstNumber = Read::getS32(input);
    name = Read::getString(input);
    secondNumber = Read::getS32(input);
    Read::getString(input);
    offset = Read::getS32(input);
    size = Read::getS32(input);
    version = Read::getS64(input);
    Read::getString(input);
    return !input->truncated();
}

bool FileSystemStream::open() {
    close();
    descriptor_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor_ < 0 || fstat(descriptor_, &status) != 0)
        return false;
    length_ = status.st_size;
    return true;
}

void FileSystemStream::close() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
}

std::optional<std::vector<FileEntry>> FileSystemStream::readIndex(int* recordsRead) {
    std::ifstream file(path_, std::ios::binary);
    FileInputStream input(&file);
    if (input.readTag(kTagBytes) != kFileTag)
        return std::nullopt;
    const int64_t total = Read::getS64(&input);
    int records = 0;
    auto entries = readEntries(input, records);
    if (recordsRead)
        *recordsRead = records;
    if (!entries || input.readTag(kTagBytes) != kDataTag)
        return std::nullopt;

    // The total only says where the end tag stands.
    const int64_t dataStart = input.position();
    // With a total of 100 the tag fills bytes 96 to 99.
    const int64_t endTag = total - kTagBytes;
    if (endTag < 0 || endTag > length_)
        return std::nullopt;
    file.seekg(endTag);
    if (input.readTag(kTagBytes) != kEndTag)
        return std::nullopt;

    // Stored only now, so a damaged package leaves the earlier data start in place. The entries
    // keep a bare pointer to this stream, which must outlive them.
    dataStart_ = dataStart;
    for (FileEntry& entry : *entries)
        entry.stream = this;
    return entries;
}

// With the data area at 500, offset 20 reads from byte 520. After a failure the buffer may be
// partly filled.
bool FileSystemStream::readTrunk(void* buffer, int32_t offset, int32_t size) const {
    return holds(offset, size) && readAll(descriptor_, buffer, dataStart_ + offset, size);
}

} // namespace qv
