/*
 * Reads zip archives through minizip, to files or to memory, and inflates single zlib buffers. An
 * entry with content takes one path: it is made current, its information is read, an `EntryReader`
 * opens it, `copyChunks` moves exactly the declared number of bytes, and closing the reader checks
 * the checksum before the result is accepted. Encrypted entries are opened raw, then decrypted and
 * inflated here instead of by minizip. A minizip handle has one current entry, so extractions on
 * one object must not overlap. The chunk size is one setting for all archives.
 */
#include "quivanelab/file/UnzipArchive.h"

#include "engine/base/Log.h"
#include "quivanelab/file/ExtractedFile.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/SafePath.h"
#include "quivanelab/file/ZipCipher.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <optional>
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
    // Minizip answers with the number of bytes read, 0 at the end of the entry or a negative
    // error, so one comparison catches short and failed reads.
    return unzReadCurrentFile(archive, buffer.data(), buffer.size()) == std::ssize(buffer);
}

/// Why a transfer of an entry's bytes stopped.
enum class Transfer { Done, ReadFailed, SinkFailed };

/// Passes exactly `size` bytes from `read` to `sink`.
template <class Read, class Sink> Transfer copyChunks(uint32_t size, const Read& read, const Sink& sink) {
    const FileData buffer = FileData::allocate(std::min(size, chunkSize.load()));
    if (!buffer)
        return Transfer::ReadFailed;
    for (uint32_t left = size; left > 0;) {
        // The last chunk is only as long as the rest: with a buffer of 65536, an entry of 100000
        // bytes comes as 65536 and then 34464.
        const std::span chunk(buffer.data.get(), std::min(left, buffer.length));
        if (!read(chunk))
            return Transfer::ReadFailed;
        if (!sink(chunk))
            return Transfer::SinkFailed;
        left -= static_cast<uint32_t>(chunk.size());
    }
    return Transfer::Done;
}

/// Decrypts, and unless it is stored also inflates, an entry that is open for raw reading.
class EncryptedReader {
public:
    EncryptedReader(unzFile archive, const unz_file_info& info, std::string_view password)
        : archive_(archive), info_(info), cipher_(password) {}
    EncryptedReader(const EncryptedReader&) = delete;
    EncryptedReader& operator=(const EncryptedReader&) = delete;
    // Also runs when `start` failed before `inflateInit2`; zlib answers a zeroed stream with an
    // error code and frees nothing.
    ~EncryptedReader() { inflateEnd(&inflater_); }

    /// False for all but one in 256 wrong passwords; the checksum catches the rest.
    bool start() {
        // The last byte of the decrypted header repeats one known byte: the high byte of the
        // checksum, or of the DOS time when the checksum follows the data. A checksum of
        // 0x12345678 gives 0x12; a date of 0x5A217C3E gives 0x7C, as the cast drops the upper
        // bits.
        const auto check =
            static_cast<uint8_t>(info_.flag & kStreamedFlag ? info_.dosDate >> 8 : info_.crc >> 24);
        ZipCipher::Header header;
        // The header must pass through the cipher before any content, because the keys advance
        // with each byte decrypted. Negative window bits select raw deflate, which is how zip
        // stores it, without a zlib header.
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
            // Refilled only when used up: what one call leaves over is already decrypted and
            // serves the next call.
            if (inflater_.avail_in == 0) {
                inflater_.next_in = input_.data();
                // An error counts as no input. Once `inflate` can make no progress it returns
                // Z_BUF_ERROR, which ends the loop with output missing.
                inflater_.avail_in = std::max(unzReadCurrentFile(archive_, input_.data(), input_.size()), 0);
                cipher_.decrypt({input_.data(), inflater_.avail_in});
            }
            result = inflate(&inflater_, Z_NO_FLUSH);
        }
        // Judged by the output and not by `result`, since the buffer may be filled with
        // Z_STREAM_END at the entry's end or with Z_OK before it.
        return inflater_.avail_out == 0;
    }

    unzFile archive_;
    unz_file_info info_;
    ZipCipher cipher_;
    z_stream inflater_{};
    std::array<uint8_t, kEncryptedInputBytes> input_;
    uLong checksum_ = 0;
};

/// The current entry of an archive, open for reading; closed when it goes.
class EntryReader {
public:
    EntryReader(unzFile archive, const unz_file_info& info, std::string_view password)
        : archive_(archive), info_(info), password_(password) {}
    EntryReader(const EntryReader&) = delete;
    EntryReader& operator=(const EntryReader&) = delete;
    ~EntryReader() { close(); }

    /// False, too, for all but one in 256 wrong passwords.
    bool open() {
        const bool encrypted = (info_.flag & ZipCipher::kEncryptedFlag) != 0;
        opened_ = unzOpenCurrentFile2(archive_, nullptr, nullptr, /*raw=*/encrypted) == UNZ_OK;
        // `opened_` stays true after a wrong password, so the destructor still closes the entry in
        // minizip.
        if (opened_ && encrypted)
            return encrypted_.emplace(archive_, info_, password_).start();
        return opened_;
    }

    bool read(std::span<uint8_t> buffer) {
        return encrypted_ ? encrypted_->read(buffer) : readExactly(archive_, buffer);
    }

    /// False when the checksum of what was read is wrong. Minizip compares it for an entry that is not
    /// encrypted, as it closes one that was read to the end.
    bool close() {
        if (!std::exchange(opened_, false))
            return false;
        return unzCloseCurrentFile(archive_) == UNZ_OK && (!encrypted_ || encrypted_->checksumMatches());
    }

private:
    unzFile archive_;
    unz_file_info info_;
    // Not owned: the string behind it must outlive the reader.
    std::string_view password_;
    std::optional<EncryptedReader> encrypted_;
    bool opened_ = false;
};

/// Inflates a zlib stream. The buffer doubles until the output fits, but not once it exceeds the chunk size.
FileData inflateWhole(std::span<const uint8_t> compressed) {
    if (compressed.empty())
        return {};
    // For 100 compressed bytes and a chunk size of 1000 the tries are 200, 400, 800 and 1600
    // bytes; 1600 is over the limit, so it is the last.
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
        // Only a buffer that was too small is worth another try; other errors would not go away
        // with more room.
        if (result != Z_BUF_ERROR || capacity > chunkSize)
            return {};
    }
}

} // namespace

enum class UnzipArchive::Outcome : uint8_t {
    Extracted,
    /// Its information, or a name that stays inside the destination.
    Unreadable,
    Unopened,
    /// Its file could not be made or written.
    NotWritten,
    /// Its data came short, or with a wrong checksum.
    ShortRead,
};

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
    path_ = relativePath;
    if (!password.empty())
        password_ = password;
    return open(FileControl::fullWritePathFromRelative(relativePath));
}

bool UnzipArchive::openAssetsArchive(const std::string& path) {
    path_ = path;
    return open(path);
}

bool UnzipArchive::open(const std::string& fullPath) {
    // An archive still open is closed and the call fails; only the next call opens the new one.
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

// Asks twice: first for the lengths, then for the texts, into strings of just that size.
bool UnzipArchive::readEntry(Entry& entry) {
    unz_file_info& info = entry.info;
    if (unzGetCurrentFileInfo(archive_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    entry.name.resize(info.size_filename);
    entry.comment.resize(info.size_file_comment);
    entry.size = static_cast<uint32_t>(info.uncompressed_size);
    // Where `uLong` has 64 bits, a size that does not fit is refused: 4294967301 would be cut to 5
    // and differ.
    return entry.size == info.uncompressed_size &&
           unzGetCurrentFileInfo(archive_, &info, entry.name.data(), entry.name.size(), nullptr, 0,
                                 entry.comment.data(), entry.comment.size()) == UNZ_OK;
}

bool UnzipArchive::locate(const std::string& name, Entry& entry) {
    return archive_ && unzLocateFile(archive_, name.c_str(), kMatchCase) == UNZ_OK && readEntry(entry);
}

// `entry` must describe minizip's current entry, since the reader opens whichever is current.
// Opening comes before anything is created, so an entry that cannot be opened leaves no directory
// or file behind.
UnzipArchive::Outcome UnzipArchive::writeEntry(const Entry& entry, const std::string& target,
                                               const std::function<void(uint32_t)>& onWritten) {
    EntryReader reader(archive_, entry.info, password_);
    if (!reader.open())
        return Outcome::Unopened;
    if (entry.name.ends_with('/'))
        return ExtractedFile::createDirectory(target) ? Outcome::Extracted : Outcome::NotWritten;
    ExtractedFile file(target);
    if (!file.created())
        return Outcome::NotWritten;
    const auto writeChunk = [&](std::span<const uint8_t> chunk) {
        if (!file.write(chunk))
            return false;
        onWritten(static_cast<uint32_t>(chunk.size()));
        return true;
    };
    switch (copyChunks(entry.size, std::bind_front(&EntryReader::read, &reader), writeChunk)) {
    case Transfer::ReadFailed:
        return Outcome::ShortRead;
    case Transfer::SinkFailed:
        return Outcome::NotWritten;
    case Transfer::Done:
        break;
    }
    // All bytes having come does not prove them right; the checksum is compared on closing, so
    // this must come before `commit`.
    if (!reader.close())
        return Outcome::ShortRead;
    return file.commit() ? Outcome::Extracted : Outcome::NotWritten;
}

UnzipArchive::Outcome UnzipArchive::extractCurrent(std::string_view destDir) {
    Entry entry;
    if (!readEntry(entry) || !staysInsideRoot(entry.name))
        return Outcome::Unreadable;
    // The record turns to an entry only once it is open; after a refusal it still shows the one before.
    const tCurUnzipInfo before = current_;
    current_ = {current_.index, current_.count, entry.name, entry.comment, entry.size, 0};
    const auto reportProgress = [this](uint32_t written) {
        current_.done += written;
        if (listener_)
            listener_->unZipData(current_);
    };
    // Joined without a separator: `destDir` must be empty or end in "/".
    const std::string target = std::string(destDir) + entry.name;
    const Outcome outcome = writeEntry(entry, target, reportProgress);
    if (outcome == Outcome::Unopened)
        current_ = before;
    if (outcome == Outcome::Extracted || outcome == Outcome::NotWritten)
        engine::log("Unzip file <%s> ", target.c_str());
    return outcome;
}

// Entries that could not be written or had an unusable name are passed over and make the result
// false at the end; one whose data is short or wrong stops the walk at once. Files already
// extracted are left in place.
bool UnzipArchive::extractAll(std::string_view destDir, bool passOverUnopened) {
    if (!archive_)
        return false;
    bool complete = true;
    int step = unzGoToFirstFile(archive_);
    for (; step == UNZ_OK; step = unzGoToNextFile(archive_)) {
        switch (extractCurrent(destDir)) {
        case Outcome::Extracted:
            ++current_.index;
            break;
        case Outcome::NotWritten:
            complete = false;
            ++current_.index;
            break;
        case Outcome::Unreadable:
            complete = false;
            break;
        case Outcome::Unopened:
            if (passOverUnopened) {
                complete = false;
                break;
            }
            [[fallthrough]];
        case Outcome::ShortRead:
            if (listener_)
                listener_->unZipErro(UnzipListener::kExtractionFailed);
            return false;
        }
    }
    // The loop also ends on an error of minizip, and only the end of the list means that every
    // entry was seen.
    return complete && step == UNZ_END_OF_LIST_OF_FILE;
}

bool UnzipArchive::unzipAllFileFromZipArchive(std::string_view destDir) {
    cleanCurZipInfo();
    return extractAll(destDir, /*passOverUnopened=*/false);
}

bool UnzipArchive::unzipFileFormZipArchive(const std::string& entryName, std::string_view target) {
    // Zeroed before the search, so that a name that is not found shows no progress from an earlier
    // extraction.
    m_pUnzipSize = 0;
    Entry entry;
    // A target given by the caller is used as it is; the entry's own name is checked only when it
    // becomes the path.
    if (!locate(entryName, entry) || (target.empty() && !staysInsideRoot(entryName)))
        return false;
    return writeEntry(entry, target.empty() ? entryName : std::string(target),
                      [](uint32_t written) { m_pUnzipSize += written; }) == Outcome::Extracted;
}

bool UnzipArchive::unzip(std::string_view relativeZip, std::string_view destDir, std::string_view password) {
    UnzipArchive archive(password);
    return archive.openZipArchive(relativeZip) && archive.extractAll(destDir, /*passOverUnopened=*/true);
}

std::unique_ptr<uint8_t[]> UnzipArchive::getFileDataFromZip(const std::string& zipPath,
                                                            const std::string& entryName, uint32_t* size,
                                                            std::string_view password) {
    *size = 0;
    UnzipArchive archive(password);
    Entry entry;
    if (!archive.open(zipPath) || !archive.locate(entryName, entry))
        return nullptr;
    EntryReader reader(archive.archive_, entry.info, archive.password_);
    if (!reader.open())
        return nullptr;
    *size = entry.size;
    // Grown as bytes arrive, since the size that the entry declares may be a lie.
    std::vector<uint8_t> content;
    const auto collect = [&](std::span<const uint8_t> chunk) {
        content.insert(content.end(), chunk.begin(), chunk.end());
        return true;
    };
    const bool read =
        copyChunks(entry.size, std::bind_front(&EntryReader::read, &reader), collect) == Transfer::Done;
    if (!read || !reader.close())
        return nullptr;
    // `copyChunks` reported Done, so `content` holds exactly `entry.size` bytes, the length
    // already given to the caller.
    auto bytes = std::make_unique_for_overwrite<uint8_t[]>(content.size());
    std::ranges::copy(content, bytes.get());
    return bytes;
}

// Leaves `out` and `outLength` alone on failure; `outLength` may be null.
bool UnzipArchive::unzipData(HeapBytes* out, uint32_t* outLength, const uint8_t* in, uint32_t inLength) {
    FileData inflated = inflateWhole({in, inLength});
    if (!inflated)
        return false;
    if (outLength)
        *outLength = inflated.length;
    *out = std::move(inflated.data);
    return true;
}

void UnzipArchive::setMaxBufSize(uint32_t size) {
    // Chunks of no bytes would never finish an entry.
    chunkSize = std::max<uint32_t>(size, 1);
}

bool unzipData(HeapBytes* out, uint32_t* outLength, const uint8_t* in, uint32_t inLength) {
    return UnzipArchive::unzipData(out, outLength, in, inLength);
}

bool unzipFileData(const FileData& in, FileData& out) {
    // Unlike `unzipData`, this replaces `out` on failure too.
    out = inflateWhole(in.bytes());
    return static_cast<bool>(out);
}

} // namespace qv
