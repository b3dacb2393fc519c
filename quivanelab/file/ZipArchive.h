// Writes zip archives under the writable root, and compresses whole buffers.
#pragma once

#include "quivanelab/core/io/FileData.h"

#include <string>
#include <string_view>

namespace qv {

class ZipArchive {
public:
    ZipArchive() = default;
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    virtual ~ZipArchive();

    /// Creates the archive or, with `append`, adds to an existing one. Opening while an archive is open
    /// closes that one and fails.
    bool openZipArchive(std::string_view relativePath, bool append, std::string_view password = {});
    /// Adds an asset or else a file under the writable root, by default under its own path.
    bool addFileToZipArchive(std::string_view sourcePath, std::string_view nameInZip = {});
    /// False when the archive's directory could not be written.
    bool closeZipArchive();

    /// Deflates into a zlib stream.
    static bool zipData(HeapBytes* out, uint32_t* outLength, const uint8_t* in, uint32_t inLength);

private:
    std::string path_; ///< under the writable root
    std::string password_;
    void* archive_ = nullptr; ///< minizip's handle
};

bool zipData(HeapBytes* out, uint32_t* outLength, const uint8_t* in, uint32_t inLength);

} // namespace qv
