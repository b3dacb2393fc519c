// Extracts 7z archives under the writable root. Each folder of the archive is decoded through a bounded
// window (lzma/SzFolderDecode.h), and its bytes are spread over its files in database order as they come.
//
// Beyond that: an archive whose headers declare more than a phone could unpack, or whose dictionary is larger
// than the history that the window keeps, is refused when it is opened (SevenZipHeaders.h). A file appears
// only once it is whole and its checksum is right, so a damaged archive leaves no damaged file behind it. A
// directory entry becomes a directory. Links, and entries whose names would leave the destination, are never
// written; a file that cannot be created has its bytes skipped and the extraction goes on. Either makes the
// extraction fail, as a folder that cannot be decoded does, whichever folder it was: one that reported
// success with files missing would leave a broken tree behind it.
#pragma once

#include "quivanelab/file/SevenZipHeaders.h"
#include "quivanelab/file/lzma/SzFolderDecode.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class ExtractedFile;

class Un7zArchiveProcessListener {
public:
    virtual ~Un7zArchiveProcessListener() = default;
    /// `done` and `total` are bytes of the current folder, which is number `folderIndex` (from 0) of
    /// `folderCount`; `fileName` is the file that its bytes go to.
    virtual void un7zProcess(const std::string& fileName, uint32_t done, uint32_t total, uint32_t folderCount,
                             uint32_t folderIndex) = 0;
};

class Un7zArchive : public lzma::LzmaExtractListener {
public:
    Un7zArchive();
    ~Un7zArchive() override;

    bool open7zArchive(std::string_view relativePath, Un7zArchiveProcessListener* listener = nullptr);
    bool closeArchive();

    /// Extracts every file to `destDir` (empty or ending in "/") followed by its name; without one, to the
    /// last that was given.
    bool uncompressAllFile(std::string_view destDir = {});
    /// Extracting single files is not supported: always false.
    bool uncompressFile(std::string_view archive, std::string_view name);

    void lzmaExtractProcess(uint32_t done, uint32_t total) override;
    void lzmaWriteData(const void* data, size_t length) override;

private:
    /// Takes the current file's name and size from the database and creates it; false past the last file.
    bool readFileName();
    void completeFile();
    void resetFileState();
    /// Creates the entries without bytes that no folder's walk reached.
    void createEntriesLeft();

    std::string curFileName_;
    uint32_t curFileSize_ = 0;
    uint32_t curFileWritten_ = 0;
    uint32_t curFileIndex_ = 0;
    bool fileNameTaken_ = false;
    std::unique_ptr<ExtractedFile> curFile_;
    Un7zArchiveProcessListener* listener_ = nullptr;
    bool opened_ = false;
    SevenZipDatabase database_;
    lzma::FileInStream input_;
    std::string destDir_;
    uint32_t folderIndex_ = 0;

    uint32_t curFileCrc_ = 0;
    bool curPlaced_ = false;   ///< the current entry was not passed over and its file not lost
    std::vector<bool> placed_; ///< for each entry, whether the walk reached it
    bool complete_ = true;     ///< no file of this extraction was passed over or left unwritten
};

} // namespace qv
