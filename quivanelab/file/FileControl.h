// The one gate to files. An object is one open file: an asset, which is read whole, or a plain file under the
// writable root. The static operations resolve relative paths against that root and manage what lies in it.
#pragma once

#include "quivanelab/core/io/FileData.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// Where a file is looked for.
enum class FileLocation : int16_t { Assets = 1, Writable = 2, AssetsThenWritable = 3 };

/// Selects the sub-directory of the writable root that relative paths lie in. Only `Resources` ever has one
/// (see `setRootPath`). While the SD card is in use, every location resolves as `Resources` does.
enum class eDirectoryLocation : int { Resources = 0, Documents = 1, Temporary = 2 };

class FileControl {
public:
    using PathConverter = std::function<void(std::string& relativePath)>;

    /// Opens a file in a mode of `fopen`; null on failure.
    static std::unique_ptr<FileControl> createFileControl(std::string_view path, std::string_view mode,
                                                          FileLocation location = FileLocation::Writable,
                                                          bool createParents = false);

    FileControl() = default;
    FileControl(FileControl&&) = default;
    FileControl& operator=(FileControl&&) = default;
    virtual ~FileControl() = default;

    virtual bool init(std::string_view path, std::string_view mode, FileLocation location,
                      bool createParents);

    const std::string& getFullPath() const { return fullPath_; }
    /// Null for an asset.
    FILE* getFileHandle() const { return file_.get(); }
    bool isWriteable() const;
    bool isReadable() const;

    /// Measuring a plain file, first and after each write, rewinds it.
    uint32_t getFileSize();
    /// The whole content, owned by this object; null when the file is write-only or unreadable.
    const uint8_t* getFileData();
    /// Hands the whole content over to the caller.
    FileData takeFileData();

    /// Reads up to `length` bytes at the current position and returns how many there were.
    size_t getData(void* buffer, size_t length);
    /// Returns the number of bytes written. Writes are buffered: `refresh` tells whether they reached the
    /// file.
    size_t writeData(const void* data, size_t length);
    bool refresh();
    bool seek(int32_t offset, int whence);

    // Little-endian values; a string is a 32-bit length and that many bytes. A value that the file ends
    // inside reads as zero or empty, and `truncated` is true from then on.
    bool readBool();
    int8_t readChar();
    int16_t readShort();
    int32_t readInt();
    std::string readString();
    bool truncated() const { return truncated_; }

    bool writeBool(bool value);
    bool writeChar(int8_t value);
    bool writeShort(int16_t value);
    bool writeInt(int32_t value);
    /// Writes the text up to its first zero byte.
    bool writeString(std::string_view text);

    /// The next line of the content, skipping every line break after it; false when that line is empty.
    bool getLineTextWithAllData(std::string& line);
    /// The same over a buffer; returns where the next line begins, or null when this one is empty.
    static const char* getLineTextFromBuf(std::string& line, const char* buffer, size_t length);

    /// Copies the content to another file under the writable root.
    bool saveToFile(std::string_view relativePath, bool createParents);

    // Paths

    static std::string fullWritePathFromRelative(std::string_view relativePath, bool skipHook = false);
    /// `name` in the directory of `relativeFile`; no root is put in front.
    static std::string fullWritePathFromRelativeFile(std::string_view name, std::string_view relativeFile);
    // The full path among the assets, else under the writable root, else the empty text.
    static std::string fullPathFromRelativePathIfExist(std::string_view path);
    static std::string fullPathFromRelativeFileIfExist(std::string_view name, std::string_view relativeFile);

    // Files and directories under the writable root

    static bool isFileOrDirExist(std::string_view path, FileLocation location);
    static bool createDir(std::string_view relativeDir);
    static bool createDirRecursion(std::string_view relativeDir);
    static bool createFileParentsDir(std::string_view relativeFile);
    // Both return the number of bytes that reached the file: `length`, or 0 on any failure.
    static size_t saveDataToFile(std::string_view relativeFile, const void* data, size_t length,
                                 bool createParents);
    static size_t addDataToFile(std::string_view relativeFile, const void* data, size_t length);
    /// Creates or empties the file, with its parent directories.
    static bool touch(std::string_view relativeFile);
    static bool removeFile(std::string_view relativeFile);
    static bool renameFile(std::string_view from, std::string_view to);
    /// Removes an empty directory.
    static bool removeDir(std::string_view relativeDir);
    /// Removes a tree of plain files and directories. `dir` may be absolute.
    static bool removeDirRecursion(std::string_view dir);
    /// Appends the names of a directory's direct entries and returns how many. `dir` may be absolute.
    static int searchAllFile(std::string_view dir, std::vector<std::string>& names);

    // The writable root

    static void setSDCardData(bool mounted, std::string_view pathWhenUnmounted,
                              std::string_view pathWhenMounted);
    static std::string getSdCardPath();
    /// Moves the root to the folder `name` on the card, creating it. On failure the root is the engine's.
    static bool setWriteablePathInSD(std::string_view name);
    static std::string getWriteablePathInSD();
    /// Sets the sub-directory of the `Resources` location, creating it; the empty text clears it.
    static bool setRootPath(std::string_view relativeDir);
    static std::string getRootPath();
    static std::string getRootPath(eDirectoryLocation location);
    static void cdUserDirectory(eDirectoryLocation location);
    static eDirectoryLocation getUserLocation();
    /// Installs a hook that rewrites every relative path.
    static void setPathConvertFunc(PathConverter converter);
    /// Puts all of the above back to how the process starts.
    static void resetPathState();

    /// Sets the engine's resource directory.
    static void setResourcePath(std::string_view path);
    /// Android has no such attribute: always false.
    static bool addSkipBackupAttribute(std::string_view path);

private:
    struct CloseFile {
        void operator()(FILE* file) const { std::fclose(file); }
    };

    template <class Unsigned> Unsigned readValue();
    template <class Unsigned> bool writeValue(Unsigned value);
    size_t remaining();

    std::unique_ptr<FILE, CloseFile> file_;
    FileData content_;
    size_t assetCursor_ = 0;
    size_t lineCursor_ = 0;
    uint32_t size_ = 0;
    std::string fullPath_;
    std::string mode_;
    /// Where the file was asked for.
    FileLocation location_ = FileLocation::Writable;
    bool truncated_ = false;
};

/// Switches the user location for the life of the object.
class ScopedUserLocation {
public:
    explicit ScopedUserLocation(eDirectoryLocation location) : previous_(FileControl::getUserLocation()) {
        FileControl::cdUserDirectory(location);
    }
    ScopedUserLocation(const ScopedUserLocation&) = delete;
    ScopedUserLocation& operator=(const ScopedUserLocation&) = delete;
    ~ScopedUserLocation() { FileControl::cdUserDirectory(previous_); }

private:
    eDirectoryLocation previous_;
};

/// Reads until the stream ends or the buffer is full; returns the number of bytes read.
size_t readFileToEnd(void* buffer, size_t capacity, FILE* stream);

} // namespace qv
