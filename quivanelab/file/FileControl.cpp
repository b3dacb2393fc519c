// One open file. The static operations on the writable root are in FileControlRoot.cpp.
#include "quivanelab/file/FileControl.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "quivanelab/core/io/ByteOrder.h"

#include <sys/stat.h>

#include <algorithm>
#include <limits>

namespace qv {
namespace {

/// Copies the first line of the text and returns the length of that line with the breaks after it.
size_t takeLine(std::string_view text, std::string& line) {
    constexpr std::string_view kLineBreaks = "\r\n";
    // For "ab\r\n\ncd" the line is "ab" and the result is 5, where "cd" begins. Without a break
    // both searches give `npos`: the line is then the whole text, and the minimum turns the result
    // into its length.
    line = text.substr(0, text.find_first_of(kLineBreaks));
    return std::min(text.find_first_not_of(kLineBreaks, line.size()), text.size());
}

/// 0 for anything but a plain file whose size fits the framework's 32-bit positions.
uint32_t sizeOnDisk(FILE* file) {
    struct stat status {};
    if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode))
        return 0;
    // A larger file counts as 0, the same as one that cannot be measured, so a caller that needs a
    // size sees it as empty.
    return status.st_size <= std::numeric_limits<int32_t>::max() ? static_cast<uint32_t>(status.st_size) : 0;
}

} // namespace

std::unique_ptr<FileControl> FileControl::createFileControl(std::string_view path, std::string_view mode,
                                                            FileLocation location, bool createParents) {
    auto file = std::make_unique<FileControl>();
    return file->init(path, mode, location, createParents) ? std::move(file) : nullptr;
}

bool FileControl::init(std::string_view path, std::string_view mode, FileLocation location,
                       bool createParents) {
    *this = FileControl();
    mode_ = mode;
    location_ = location;
    // An asset found in the zip leaves `file_` null, which is how the other methods tell it from a
    // plain file: they then serve `content_` by way of `assetCursor_`. A path that is not in the
    // zip goes on to `fopen`, at the engine's resolved path for `Assets` or under the writable
    // root for `AssetsThenWritable`.
    if (location != FileLocation::Writable) {
        fullPath_ = engine::FileUtils::fullPathFromRelativePath(std::string(path));
        if (engine::FileUtils::isFileExistInAndroidZip(fullPath_)) {
            if (const auto asset = engine::FileUtils::getFileData(fullPath_))
                content_ = FileData::copyOf(*asset);
            size_ = content_.length;
            return static_cast<bool>(content_);
        }
    }
    if (location != FileLocation::Assets) {
        fullPath_ = fullWritePathFromRelative(path);
        if (createParents && isWriteable() && !createFileParentsDir(path))
            return false;
    }
    file_.reset(std::fopen(fullPath_.c_str(), mode_.c_str()));
    return file_ != nullptr;
}

bool FileControl::isWriteable() const {
    return mode_ != "r" && mode_ != "rb";
}

bool FileControl::isReadable() const {
    return mode_ != "w" && mode_ != "wb";
}

uint32_t FileControl::getFileSize() {
    // 0 stands for "not measured", and `writeData` puts it back. The seek has to come first, as
    // `fstat` counts only bytes that have left the stream's buffer. An empty file stays at 0, so
    // it is measured and rewound on each call.
    if (size_ == 0 && file_) {
        seek(0, SEEK_SET); // which also flushes
        size_ = sizeOnDisk(file_.get());
    }
    return size_;
}

const uint8_t* FileControl::getFileData() {
    if (!isReadable())
        return nullptr;
    // The cached content serves until a write drops it, so a pointer from here must not be kept
    // across `writeData`, `takeFileData` or `init`.
    if (content_ || !file_)
        return content_.data.get();

    FileData content = FileData::allocate(getFileSize());
    if (!content || !seek(0, SEEK_SET))
        return nullptr;
    // A read may end before the measured size, so the length is cut to what arrived. The error
    // flag then tells a short file from a failed read, and `content_` is set only after that
    // check.
    content.shrink(static_cast<uint32_t>(getData(content.data.get(), content.length)));
    if (std::ferror(file_.get()))
        return nullptr;
    content_ = std::move(content);
    size_ = content_.length;
    return content_.data.get();
}

FileData FileControl::takeFileData() {
    // The exchange leaves `content_` empty: a plain file is read again on the next request, but an
    // asset has nothing left to give.
    return getFileData() ? std::exchange(content_, {}) : FileData();
}

size_t FileControl::getData(void* buffer, size_t length) {
    if (length == 0)
        return 0;
    if (file_)
        return std::fread(buffer, 1, length, file_.get());
    // The cursor is clamped because `substr` throws when it starts past the end, as it could once
    // the content has been handed over.
    const size_t copied = content_.text()
                              .substr(std::min<size_t>(assetCursor_, content_.length))
                              .copy(static_cast<char*>(buffer), length);
    assetCursor_ += copied;
    return copied;
}

size_t FileControl::writeData(const void* data, size_t length) {
    if (!file_ || !isWriteable() || length == 0)
        return 0;
    // Both caches describe the file before this write, so the next request has to measure and read
    // it again.
    size_ = 0;
    content_ = {};
    return std::fwrite(data, 1, length, file_.get());
}

bool FileControl::refresh() {
    // The flush alone may succeed after an earlier write has failed; the stream's error flag still
    // remembers that one.
    return !file_ || (std::fflush(file_.get()) == 0 && !std::ferror(file_.get()));
}

bool FileControl::seek(int32_t offset, int whence) {
    if (file_)
        return std::fseek(file_.get(), offset, whence) == 0;
    // In an asset of 10 bytes, -4 from the end gives 6, and 5 more from there gives 11, which is
    // refused and leaves the cursor at 6. The end itself is a valid position. The sum is signed
    // and 64 bits wide so that a negative target shows as such.
    const size_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? assetCursor_ : content_.length;
    const int64_t target = static_cast<int64_t>(origin) + offset;
    if (target < 0 || target > content_.length)
        return false;
    assetCursor_ = static_cast<size_t>(target);
    return true;
}

size_t FileControl::remaining() {
    // Measured directly, as `getFileSize` would rewind the file in the middle of a read. A failed
    // `ftell` gives -1, which becomes the largest `size_t`, and the minimum turns it into nothing
    // remaining.
    const size_t size = file_ ? sizeOnDisk(file_.get()) : content_.length;
    const size_t position = file_ ? static_cast<size_t>(std::ftell(file_.get())) : assetCursor_;
    return size - std::min(position, size);
}

template <class Unsigned> Unsigned FileControl::readValue() {
    uint8_t bytes[sizeof(Unsigned)];
    if (getData(bytes, sizeof bytes) == sizeof bytes)
        return loadLittleEndian<Unsigned>(bytes);
    truncated_ = true;
    return 0;
}

bool FileControl::readBool() {
    return readValue<uint8_t>() == 1;
}

int8_t FileControl::readChar() {
    return static_cast<int8_t>(readValue<uint8_t>());
}

int16_t FileControl::readShort() {
    return static_cast<int16_t>(readValue<uint16_t>());
}

int32_t FileControl::readInt() {
    return static_cast<int32_t>(readValue<uint32_t>());
}

std::string FileControl::readString() {
    // The length comes from the file, so it is held against the bytes left before any memory is
    // taken for it. If the length itself is cut short, it reads as 0 and the result is empty, with
    // `truncated_` already set by `readValue`.
    if (const uint32_t length = readValue<uint32_t>(); length <= remaining()) {
        std::string text(length, '\0');
        if (getData(text.data(), length) == length)
            return text;
    }
    truncated_ = true;
    // What follows a bad length cannot be told apart into values, so the reads after it are made
    // to find nothing.
    seek(0, SEEK_END);
    return {};
}

template <class Unsigned> bool FileControl::writeValue(Unsigned value) {
    uint8_t bytes[sizeof(Unsigned)];
    storeLittleEndian(value, bytes);
    return writeData(bytes, sizeof bytes) == sizeof bytes;
}

bool FileControl::writeBool(bool value) {
    return writeValue<uint8_t>(value);
}

bool FileControl::writeChar(int8_t value) {
    // The conversion keeps the bits: -1 is stored as 0xFF, and `readChar` turns it back into -1.
    return writeValue<uint8_t>(value);
}

bool FileControl::writeShort(int16_t value) {
    return writeValue<uint16_t>(value);
}

bool FileControl::writeInt(int32_t value) {
    return writeValue<uint32_t>(value);
}

bool FileControl::writeString(std::string_view text) {
    // "ab\0c" is written as the length 2 and the bytes of "ab". An empty text writes just its
    // length and succeeds, as `writeData` returns 0 for 0 bytes.
    text = text.substr(0, text.find('\0'));
    return writeValue(static_cast<uint32_t>(text.size())) &&
           writeData(text.data(), text.size()) == text.size();
}

bool FileControl::getLineTextWithAllData(std::string& line) {
    // `lineCursor_` is apart from the position that `getData` and `seek` move, but the first call
    // on a plain file reads it whole and so leaves that position at its end.
    const std::string_view text = getFileData() ? content_.text() : std::string_view();
    lineCursor_ += takeLine(text.substr(std::min(lineCursor_, text.size())), line);
    return !line.empty();
}

const char* FileControl::getLineTextFromBuf(std::string& line, const char* buffer, size_t length) {
    if (!buffer)
        return nullptr;
    const size_t consumed = takeLine({buffer, length}, line);
    return line.empty() ? nullptr : buffer + consumed;
}

bool FileControl::saveToFile(std::string_view relativePath, bool createParents) {
    // Opening the target with "wb" empties it, so saving onto the file held here is refused, and
    // the content is loaded before the target is opened.
    if (fullWritePathFromRelative(relativePath) == fullPath_ || !getFileData())
        return false;
    const auto target = createFileControl(relativePath, "wb", FileLocation::Writable, createParents);
    if (!target)
        return false;
    engine::log("Open saved file success %s", target->getFullPath().c_str());
    return target->writeData(content_.data.get(), content_.length) == content_.length && target->refresh();
}

size_t readFileToEnd(void* buffer, size_t capacity, FILE* stream) {
    return std::fread(buffer, 1, capacity, stream);
}

} // namespace qv
