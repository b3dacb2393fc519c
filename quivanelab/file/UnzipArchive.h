// Reads zip archives: downloaded packages, and the application package itself. Files are extracted under the
// writable root, and each appears only once it is whole and its checksum is right. An entry whose name would
// leave the destination is never written, and the extraction fails.
#pragma once

#include "quivanelab/core/io/FileData.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qv {

/// Progress of `unzipAllFileFromZipArchive`.
struct tCurUnzipInfo {
    uint32_t index = 0; ///< entries completed
    uint32_t count = 0; ///< entries in the archive
    std::string name;
    std::string comment;
    uint32_t size = 0; ///< of the current entry, uncompressed
    uint32_t done = 0; ///< bytes of it written
};

/// Called on the extracting thread.
class UnzipListener {
public:
    static constexpr int kExtractionFailed = 1;

    virtual ~UnzipListener() = default;
    /// After every chunk.
    virtual void unZipData(tCurUnzipInfo info) = 0;
    virtual void unZipErro(int code) = 0;
};

class UnzipArchive {
public:
    static constexpr uint32_t kDefaultMaxBufSize = 5 * 1024 * 1024;

    /// Bytes written so far by the latest `unzipFileFormZipArchive`; other threads poll it.
    static inline std::atomic<uint32_t> m_pUnzipSize = 0;

    UnzipArchive();
    UnzipArchive(const UnzipArchive&) = delete;
    UnzipArchive& operator=(const UnzipArchive&) = delete;
    virtual ~UnzipArchive();

    // Opening while an archive is open closes that one and fails.
    bool openZipArchive(std::string_view relativePath, std::string_view password = {});
    /// Takes a path of the operating system.
    bool openAssetsArchive(const std::string& path);
    bool closeZipArchive();

    void setUnzipListener(UnzipListener* listener) { listener_ = listener; }
    void getCurUnzipInfo(tCurUnzipInfo* out) const { *out = current_; }
    void cleanCurZipInfo();

    /// Extracts every entry to `destDir` (empty or ending in "/") followed by its name. An entry whose
    /// information cannot be read, whose name would leave the destination or whose file cannot be made is
    /// passed over, and the walk goes on; the result is then false, since a package with files missing is not
    /// unzipped. An entry that cannot be opened, or whose data come short or wrong, ends the walk with false,
    /// and only these two tell the listener. The entries before stay.
    bool unzipAllFileFromZipArchive(std::string_view destDir = {});
    /// Extracts one entry to `target`, or under its own name; false, too, when the file cannot be made.
    bool unzipFileFormZipArchive(const std::string& entryName, std::string_view target = {});

    /// Opens an archive under the writable root and extracts all of it as the walk above does, without
    /// progress, except that an entry that cannot be opened is passed over (and the result is false).
    static bool unzip(std::string_view relativeZip, std::string_view destDir, std::string_view password = {});
    /// One entry of the archive at a path of the operating system, or null. `size` is set to 0 first, and to
    /// the entry's uncompressed size once the entry is open.
    static std::unique_ptr<uint8_t[]> getFileDataFromZip(const std::string& zipPath,
                                                         const std::string& entryName, uint32_t* size,
                                                         std::string_view password = {});
    /// Inflates a zlib stream into a buffer of the caller's; `outLength`, when given, gets its length. The
    /// buffer doubles until the output fits, but not once it exceeds the chunk size.
    static bool unzipData(HeapBytes* out, uint32_t* outLength, const uint8_t* in, uint32_t inLength);
    /// Sets the size of the chunks in which entries are extracted.
    static void setMaxBufSize(uint32_t size);

private:
    struct Entry;
    /// How one entry of a walk ended.
    enum class Outcome : uint8_t;

    /// For the static operations, which leave `m_pUnzipSize` alone.
    explicit UnzipArchive(std::string_view password) : password_(password) {}

    bool open(const std::string& fullPath);
    bool readEntry(Entry& entry);
    bool locate(const std::string& name, Entry& entry);
    Outcome writeEntry(const Entry& entry, const std::string& target,
                       const std::function<void(uint32_t)>& onWritten);
    Outcome extractCurrent(std::string_view destDir);
    bool extractAll(std::string_view destDir, bool passOverUnopened);

    std::string path_; ///< of the archive last asked for
    std::string password_;
    void* archive_ = nullptr; ///< minizip's handle
    tCurUnzipInfo current_;
    UnzipListener* listener_ = nullptr;
};

bool unzipData(HeapBytes* out, uint32_t* outLength, const uint8_t* in, uint32_t inLength);
bool unzipFileData(const FileData& in, FileData& out);

} // namespace qv
