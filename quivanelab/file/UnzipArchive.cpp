#include "quivanelab/file/UnzipArchive.h"

#include "engine/base/Log.h"
#include "quivanelab/file/ExtractedFile.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/SafePath.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <vector>

namespace qv {
namespace {

constexpr int kMatchCase = 1;
constexpr uLong kEncryptedFlag = 1;

std::atomic<uint32_t> chunkSize = UnzipArchive::kDefaultMaxBufSize;

/// Passes exactly `size` bytes of the open entry to the sink.
template <class Sink> bool readChunks(unzFile archive, uint32_t size, const Sink& sink) {
    const FileData buffer = FileData::allocate(std::min(size, chunkSize.load()));
    if (!buffer)
        return false;
    for (uint32_t left = size; left > 0;) {
        const uint32_t wanted = std::min(left, buffer.length);
        if (unzReadCurrentFile(archive, buffer.data.get(), wanted) != static_cast<int>(wanted))
            return false;
        if (!sink(buffer.bytes().first(wanted)))
            return false;
        left -= wanted;
    }
    return true;
}

} // namespace

struct UnzipArchive::Entry {
    std::string name;
    std::string comment;
    uint32_t size = 0;
    bool encrypted = false;
};

UnzipArchive::UnzipArchive() {
    m_pUnzipSize = 0;
}

UnzipArchive::~UnzipArchive() {
    closeZipArchive();
}

bool UnzipArchive::openZipArchive(std::string_view relativePath, std::string_view password) {
    if (!password.empty())
        password_ = password;
    return open(FileControl::fullWritePathFromRelative(relativePath));
}

bool UnzipArchive::openAssetsArchive(const std::string& path) {
    return open(path);
}

bool UnzipArchive::open(const std::string& fullPath) {
    if (archive_) {
        closeZipArchive();
        return false;
    }
    archive_ = unzOpen(fullPath.c_str());
    unz_global_info info{};
    if (archive_ && unzGetGlobalInfo(archive_, &info) == UNZ_OK)
        current_.count = static_cast<uint32_t>(info.number_entry);
    return archive_ != nullptr;
}

bool UnzipArchive::closeZipArchive() {
    if (archive_)
        unzClose(std::exchange(archive_, nullptr));
    return true;
}

void UnzipArchive::cleanCurZipInfo() {
    current_ = {.count = current_.count};
}

bool UnzipArchive::readEntry(Entry& entry) {
    unz_file_info info{};
    if (unzGetCurrentFileInfo(archive_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    entry.name.resize(info.size_filename);
    entry.comment.resize(info.size_file_comment);
    entry.size = static_cast<uint32_t>(info.uncompressed_size);
    entry.encrypted = (info.flag & kEncryptedFlag) != 0;
    return entry.size == info.uncompressed_size &&
           unzGetCurrentFileInfo(archive_, nullptr, entry.name.data(), entry.name.size(), nullptr, 0,
                                 entry.comment.data(), entry.comment.size()) == UNZ_OK;
}

bool UnzipArchive::locate(const std::string& name, Entry& entry) {
    return archive_ && unzLocateFile(archive_, name.c_str(), kMatchCase) == UNZ_OK && readEntry(entry);
}

bool UnzipArchive::inflateEntry(const Entry& entry, const ChunkSink& sink) {
    if (unzOpenCurrentFilePassword(archive_, entry.encrypted ? password_.c_str() : nullptr) != UNZ_OK)
        return false;
    const bool complete = readChunks(archive_, entry.size, sink);
    // Closing compares the checksum, which is also what shows a wrong password.
    return unzCloseCurrentFile(archive_) == UNZ_OK && complete;
}

bool UnzipArchive::writeEntry(const Entry& entry, const std::string& target,
                              const std::function<void(uint32_t)>& onWritten) {
    if (entry.name.ends_with('/'))
        return ExtractedFile::createDirectory(target);
    ExtractedFile file(target);
    const auto writeChunk = [&](std::span<const uint8_t> chunk) {
        if (!file.write(chunk))
            return false;
        onWritten(static_cast<uint32_t>(chunk.size()));
        return true;
    };
    return inflateEntry(entry, writeChunk) && file.commit();
}

bool UnzipArchive::extractCurrent(std::string_view destDir) {
    Entry entry;
    if (!readEntry(entry) || !staysInsideRoot(entry.name))
        return false;
    current_ = {current_.index, current_.count, entry.name, entry.comment, entry.size, 0};
    const auto reportProgress = [this](uint32_t written) {
        current_.done += written;
        if (listener_)
            listener_->unZipData(current_);
    };
    const std::string target = std::string(destDir) + entry.name;
    if (!writeEntry(entry, target, reportProgress))
        return false;
    engine::log("Unzip file <%s> ", target.c_str());
    return true;
}

bool UnzipArchive::extractAll(std::string_view destDir) {
    for (; current_.index < current_.count; ++current_.index) {
        const int step = current_.index == 0 ? unzGoToFirstFile(archive_) : unzGoToNextFile(archive_);
        if (step != UNZ_OK || !extractCurrent(destDir))
            return false;
    }
    return true;
}

bool UnzipArchive::unzipAllFileFromZipArchive(std::string_view destDir) {
    cleanCurZipInfo();
    const bool extracted = archive_ && extractAll(destDir);
    if (!extracted && listener_)
        listener_->unZipErro(UnzipListener::kExtractionFailed);
    return extracted;
}

bool UnzipArchive::unzipFileFormZipArchive(const std::string& entryName, std::string_view target) {
    m_pUnzipSize = 0;
    Entry entry;
    if (!locate(entryName, entry) || (target.empty() && !staysInsideRoot(entryName)))
        return false;
    return writeEntry(entry, target.empty() ? entryName : std::string(target),
                      [](uint32_t written) { m_pUnzipSize += written; });
}

bool UnzipArchive::unzip(std::string_view relativeZip, std::string_view destDir, std::string_view password) {
    UnzipArchive archive(password);
    return archive.openZipArchive(relativeZip) && archive.unzipAllFileFromZipArchive(destDir);
}

FileData UnzipArchive::getFileDataFromZip(const std::string& zipPath, const std::string& entryName,
                                          std::string_view password) {
    UnzipArchive archive(password);
    Entry entry;
    if (!archive.open(zipPath) || !archive.locate(entryName, entry))
        return {};
    // Grown as bytes arrive, since the size that the entry declares may be a lie.
    std::vector<uint8_t> content;
    const auto collect = [&](std::span<const uint8_t> chunk) {
        content.insert(content.end(), chunk.begin(), chunk.end());
        return true;
    };
    return archive.inflateEntry(entry, collect) ? FileData::copyOf(content) : FileData();
}

FileData UnzipArchive::unzipData(std::span<const uint8_t> compressed) {
    if (compressed.empty())
        return {};
    for (size_t capacity = 2 * compressed.size();; capacity *= 2) {
        FileData inflated = FileData::allocate(capacity);
        if (!inflated)
            return {};
        uLongf length = inflated.length;
        const int result = uncompress(inflated.data.get(), &length, compressed.data(), compressed.size());
        if (result == Z_OK) {
            inflated.shrink(static_cast<uint32_t>(length));
            return inflated;
        }
        if (result != Z_BUF_ERROR || capacity > chunkSize)
            return {};
    }
}

void UnzipArchive::setMaxBufSize(uint32_t size) {
    chunkSize = std::max<uint32_t>(size, 1);
}

FileData unzipData(std::span<const uint8_t> compressed) {
    return UnzipArchive::unzipData(compressed);
}

bool unzipFileData(const FileData& in, FileData& out) {
    out = unzipData(in.bytes());
    return static_cast<bool>(out);
}

} // namespace qv
