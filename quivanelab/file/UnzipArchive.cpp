#include "quivanelab/file/UnzipArchive.h"

#include "engine/base/Log.h"
#include "quivanelab/file/ExtractedFile.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/SafePath.h"
#include "quivanelab/file/ZipCipher.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <vector>

namespace qv {
namespace {

constexpr int kMatchCase = 1;
/// The entry's checksum follows its data instead of preceding it.
constexpr uLong kStreamedFlag = 8;
constexpr size_t kEncryptedInputBytes = 16 * 1024;

std::atomic<uint32_t> chunkSize = UnzipArchive::kDefaultMaxBufSize;

/// Fills the buffer from the open entry.
bool readExactly(unzFile archive, std::span<uint8_t> buffer) {
    return unzReadCurrentFile(archive, buffer.data(), buffer.size()) == std::ssize(buffer);
}

/// Passes exactly `size` bytes from `read` to `sink`.
template <class Read, class Sink> bool copyChunks(uint32_t size, const Read& read, const Sink& sink) {
    const FileData buffer = FileData::allocate(std::min(size, chunkSize.load()));
    if (!buffer)
        return false;
    for (uint32_t left = size; left > 0;) {
        const std::span chunk(buffer.data.get(), std::min(left, buffer.length));
        if (!read(chunk) || !sink(chunk))
            return false;
        left -= static_cast<uint32_t>(chunk.size());
    }
    return true;
}

/// Decrypts, and unless it is stored also inflates, an entry that is open for raw reading.
class EncryptedReader {
public:
    EncryptedReader(unzFile archive, const unz_file_info& info, std::string_view password)
        : archive_(archive), info_(info), cipher_(password) {}
    EncryptedReader(const EncryptedReader&) = delete;
    EncryptedReader& operator=(const EncryptedReader&) = delete;
    ~EncryptedReader() { inflateEnd(&inflater_); }

    /// False for all but one in 256 wrong passwords; the checksum catches the rest.
    bool start() {
        const auto check =
            static_cast<uint8_t>(info_.flag & kStreamedFlag ? info_.dosDate >> 8 : info_.crc >> 24);
        ZipCipher::Header header;
        return readStored(header) && header.back() == check && inflateInit2(&inflater_, -MAX_WBITS) == Z_OK;
    }

    bool read(std::span<uint8_t> buffer) {
        if (!(info_.compression_method == Z_DEFLATED ? readDeflated(buffer) : readStored(buffer)))
            return false;
        checksum_ = crc32(checksum_, buffer.data(), buffer.size());
        return true;
    }

    bool checksumMatches() const { return checksum_ == info_.crc; }

private:
    bool readStored(std::span<uint8_t> buffer) {
        if (!readExactly(archive_, buffer))
            return false;
        cipher_.decrypt(buffer);
        return true;
    }

    bool readDeflated(std::span<uint8_t> buffer) {
        inflater_.next_out = buffer.data();
        inflater_.avail_out = buffer.size();
        for (int result = Z_OK; result == Z_OK && inflater_.avail_out > 0;) {
            if (inflater_.avail_in == 0) {
                inflater_.next_in = input_.data();
                inflater_.avail_in = std::max(unzReadCurrentFile(archive_, input_.data(), input_.size()), 0);
                cipher_.decrypt({input_.data(), inflater_.avail_in});
            }
            result = inflate(&inflater_, Z_NO_FLUSH);
        }
        return inflater_.avail_out == 0;
    }

    unzFile archive_;
    unz_file_info info_;
    ZipCipher cipher_;
    z_stream inflater_{};
    std::array<uint8_t, kEncryptedInputBytes> input_;
    uLong checksum_ = 0;
};

} // namespace

struct UnzipArchive::Entry {
    std::string name;
    std::string comment;
    uint32_t size = 0;
    unz_file_info info{};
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
    unz_file_info& info = entry.info;
    if (unzGetCurrentFileInfo(archive_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    entry.name.resize(info.size_filename);
    entry.comment.resize(info.size_file_comment);
    entry.size = static_cast<uint32_t>(info.uncompressed_size);
    return entry.size == info.uncompressed_size &&
           unzGetCurrentFileInfo(archive_, &info, entry.name.data(), entry.name.size(), nullptr, 0,
                                 entry.comment.data(), entry.comment.size()) == UNZ_OK;
}

bool UnzipArchive::locate(const std::string& name, Entry& entry) {
    return archive_ && unzLocateFile(archive_, name.c_str(), kMatchCase) == UNZ_OK && readEntry(entry);
}

bool UnzipArchive::inflateEntry(const Entry& entry, const ChunkSink& sink) {
    const bool encrypted = (entry.info.flag & ZipCipher::kEncryptedFlag) != 0;
    if (unzOpenCurrentFile2(archive_, nullptr, nullptr, /*raw=*/encrypted) != UNZ_OK)
        return false;
    bool complete = false;
    if (encrypted) {
        EncryptedReader reader(archive_, entry.info, password_);
        const auto read = std::bind_front(&EncryptedReader::read, &reader);
        complete = reader.start() && copyChunks(entry.size, read, sink) && reader.checksumMatches();
    } else {
        complete = copyChunks(entry.size, std::bind_front(readExactly, archive_), sink);
    }
    // Closing compares the checksum of an entry that is not encrypted.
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
