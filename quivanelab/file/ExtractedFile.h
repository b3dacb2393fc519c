// A file being extracted from an archive. It is written under a temporary name and takes its own only when it
// is committed, so a failed extraction leaves no partial file and spares the one it would have replaced.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace qv {

class FileControl;

class ExtractedFile {
public:
    /// Takes a path under the writable root and creates its parent directories.
    explicit ExtractedFile(const std::string& relativePath);
    ExtractedFile(const ExtractedFile&) = delete;
    ExtractedFile& operator=(const ExtractedFile&) = delete;
    ~ExtractedFile();

    bool created() const { return file_ != nullptr; }
    // Both fail when the file could not be created.
    bool write(std::span<const uint8_t> bytes);
    bool commit();

    /// Creates a directory entry with its parents; false also when a file stands in its place.
    static bool createDirectory(const std::string& relativePath);

private:
    std::string finalPath_;
    std::unique_ptr<FileControl> file_;
};

} // namespace qv
