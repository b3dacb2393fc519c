/*
 * Builds zip entries by deflating each source whole in memory and handing minizip the finished raw
 * data, so checksums, sizes and encryption are settled here. An archive is opened, takes files one
 * after another and is closed, which writes its directory; destruction closes it too. The password
 * given at opening decides whether the entries added are encrypted.
 */
#include "quivanelab/file/ZipArchive.h"

#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/ZipCipher.h"

#include <minizip/zip.h>

#include <algorithm>
#include <random>
#include <utility>

namespace qv {
namespace {

// A zlib stream is the raw deflate data of a zip entry between a header and a checksum of its own.
constexpr size_t kZlibHeaderBytes = 2;
constexpr size_t kZlibTrailerBytes = 4;

// Opens a raw entry: minizip stores the bytes it is given unchanged, so they must already be
// deflate data, and the size and checksum are supplied at closing.
bool openRawEntry(zipFile archive, const std::string& name, uint16_t flags) {
    const zip_fileinfo info{};
    return zipOpenNewFileInZip4(archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION, /*raw=*/1, -MAX_WBITS, DEF_MEM_LEVEL,
                                Z_DEFAULT_STRATEGY, /*password=*/nullptr, 0, /*versionMadeBy=*/0,
                                flags) == ZIP_OK;
}

bool write(zipFile archive, std::span<const uint8_t> bytes) {
    return zipWriteInFileInZip(archive, bytes.data(), bytes.size()) == ZIP_OK;
}

// Encrypts the caller's buffer in place. The header goes through the cipher first because the key
// stream runs on from it into the data.
bool writeEncrypted(zipFile archive, std::span<uint8_t> bytes, std::string_view password, uLong checksum) {
    ZipCipher::Header header;
    std::random_device random;
    std::ranges::generate(header, std::ref(random));
    // A checksum of 0xA1B2C3D4 gives 0xA1; a reader that decrypts a different value here knows
    // that the password is wrong.
    header.back() = static_cast<uint8_t>(checksum >> 24);
    ZipCipher cipher(password);
    cipher.encrypt(header);
    cipher.encrypt(bytes);
    return write(archive, header) && write(archive, bytes);
}

/// Deflates into a zlib stream at the default level, in a buffer shrunk to what it holds.
FileData deflateWhole(std::span<const uint8_t> bytes) {
    // The bound is the worst case, so deflating cannot run out of room; `length` goes in as the
    // capacity and comes out as the bytes used.
    FileData deflated = FileData::allocate(compressBound(bytes.size()));
    uLongf length = deflated.length;
    if (!deflated || compress(deflated.data.get(), &length, bytes.data(), bytes.size()) != Z_OK)
        return {};
    deflated.shrink(static_cast<uint32_t>(length));
    return deflated;
}

} // namespace

ZipArchive::~ZipArchive() {
    closeZipArchive();
}

bool ZipArchive::openZipArchive(std::string_view relativePath, bool append, std::string_view password) {
    if (archive_) {
        closeZipArchive();
        return false;
    }
    path_ = relativePath;
    password_ = password;
    // Appending needs a file that exists, so a missing one is created instead; without `append` an
    // existing file is overwritten.
    const bool adding = append && FileControl::isFileOrDirExist(relativePath, FileLocation::Writable);
    archive_ = zipOpen(FileControl::fullWritePathFromRelative(relativePath).c_str(),
                       adding ? APPEND_STATUS_ADDINZIP : APPEND_STATUS_CREATE);
    return archive_ != nullptr;
}

bool ZipArchive::addFileToZipArchive(std::string_view sourcePath, std::string_view nameInZip) {
    if (!archive_)
        return false;
    const auto source = FileControl::createFileControl(sourcePath, "rb", FileLocation::AssetsThenWritable);
    const FileData content = source ? source->takeFileData() : FileData();
    const FileData stream = content ? deflateWhole(content.bytes()) : FileData();
    const bool encrypted = !password_.empty();
    const std::string name(nameInZip.empty() ? sourcePath : nameInZip);
    if (!stream || !openRawEntry(archive_, name, encrypted ? ZipCipher::kEncryptedFlag : 0))
        return false;

    // A single byte of content makes a 9-byte stream, of which the 3 bytes between header and
    // trailer are stored.
    const std::span deflated(&stream.data[kZlibHeaderBytes],
                             stream.length - kZlibHeaderBytes - kZlibTrailerBytes);
    const uLong checksum = crc32(0, content.data.get(), content.length);
    const bool written =
        encrypted ? writeEncrypted(archive_, deflated, password_, checksum) : write(archive_, deflated);
    // The close stands before `written` so that the entry is ended even after a failed write.
    return zipCloseFileInZipRaw(archive_, content.length, checksum) == ZIP_OK && written;
}

bool ZipArchive::closeZipArchive() {
    // The handle is cleared whatever the outcome, so a second close does nothing and succeeds.
    return !archive_ || zipClose(std::exchange(archive_, nullptr), nullptr) == ZIP_OK;
}

bool ZipArchive::zipData(HeapBytes* out, uint32_t* outLength, const uint8_t* in, uint32_t inLength) {
    FileData deflated = deflateWhole({in, inLength});
    if (!deflated)
        return false;
    if (outLength)
        *outLength = deflated.length;
    *out = std::move(deflated.data);
    return true;
}

bool zipData(HeapBytes* out, uint32_t* outLength, const uint8_t* in, uint32_t inLength) {
    return ZipArchive::zipData(out, outLength, in, inLength);
}

} // namespace qv
