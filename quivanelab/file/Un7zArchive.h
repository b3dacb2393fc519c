// Extracts 7z archives under the writable root, streaming through libarchive. Each file appears only once it
// is whole and its checksum is right. Links, and entries whose names would leave the destination, are never
// written, and the extraction fails; an archive whose headers declare more than a phone could unpack
// (SevenZipHeaders.h) is refused before libarchive reads it.
//
// The LZMA coder that the system packages offers carries no 7z archive database, so there is no folder
// decoder here (`SzFolder_DecodeToFile`) and no step that takes the next file's name from that database
// (`readFileName`): libarchive decodes each folder through a bounded window of its own and hands the bytes
// over file by file, in database order, so `lzmaWriteData` never spreads one piece over two files, and
// progress counts the bytes of the current file rather than of its folder. A file that cannot be created has
// its bytes skipped and the extraction goes on, but then reports failure: one that reported success with
// files missing would leave a broken tree behind it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace lzma {

/// Receives what the decoder produces.
class LzmaExtractListener {
public:
    virtual ~LzmaExtractListener() = default;
    virtual void lzmaExtractProcess(uint32_t done, uint32_t total) = 0;
    /// False stops the decoder.
    virtual bool lzmaWriteData(const void* data, size_t length) = 0;
};

} // namespace lzma

namespace qv {

class ExtractedFile;

class Un7zArchiveProcessListener {
public:
    virtual ~Un7zArchiveProcessListener() = default;
    /// `done` and `total` are bytes of the named entry, which is number `index` (from 0) of `count`.
    virtual void un7zProcess(const std::string& fileName, uint32_t done, uint32_t total, uint32_t count,
                             uint32_t index) = 0;
};

class Un7zArchive : private lzma::LzmaExtractListener {
public:
    Un7zArchive();
    ~Un7zArchive() override;

    bool open7zArchive(std::string_view relativePath, Un7zArchiveProcessListener* listener = nullptr);
    bool closeArchive();

    /// Extracts every entry to `destDir` (empty or ending in "/") followed by its name; without one, to the
    /// last that was given. An entry that cannot be placed (a file or directory that cannot be made, a link,
    /// a name that would leave the destination) is passed over; data that cannot be decoded ends the walk.
    /// Either makes it false, and the entries written stay.
    bool uncompressAllFile(std::string_view destDir = {});
    /// Extracting single entries is not supported: always false.
    bool uncompressFile(std::string_view archive, std::string_view name);

private:
    class Reader;
    enum class Outcome : uint8_t { Extracted, PassedOver, Failed };

    Outcome extractEntry(Reader& reader);
    void lzmaExtractProcess(uint32_t done, uint32_t total) override;
    bool lzmaWriteData(const void* data, size_t length) override;

    std::string fullPath_; ///< empty while closed
    std::string destDir_;
    Un7zArchiveProcessListener* listener_ = nullptr;
    uint32_t entryCount_ = 0;
    uint32_t entryIndex_ = 0;
    std::string entryName_;
    std::unique_ptr<ExtractedFile> output_;
};

} // namespace qv
