#include "quivanelab/file/ZipArchive.h"

#include "quivanelab/file/FileControl.h"

#include <minizip/zip.h>

#include <utility>

namespace qv {

ZipArchive::~ZipArchive() {
    closeZipArchive();
}

bool ZipArchive::openZipArchive(std::string_view relativePath, bool append, std::string_view password) {
    if (archive_) {
        closeZipArchive();
        return false;
    }
    password_ = password;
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
    if (!content)
        return false;

    const std::string name(nameInZip.empty() ? sourcePath : nameInZip);
    const char* password = password_.empty() ? nullptr : password_.c_str();
    const uLong checksum = password ? crc32(0, content.data.get(), content.length) : 0;
    const zip_fileinfo info{};
    if (zipOpenNewFileInZip3(archive_, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                             Z_DEFAULT_COMPRESSION, /*raw=*/0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                             password, checksum) != ZIP_OK)
        return false;
    const bool written = zipWriteInFileInZip(archive_, content.data.get(), content.length) == ZIP_OK;
    return zipCloseFileInZip(archive_) == ZIP_OK && written;
}

bool ZipArchive::closeZipArchive() {
    return !archive_ || zipClose(std::exchange(archive_, nullptr), nullptr) == ZIP_OK;
}

FileData ZipArchive::zipData(std::span<const uint8_t> bytes) {
    FileData deflated = FileData::allocate(compressBound(bytes.size()));
    uLongf length = deflated.length;
    if (!deflated || compress(deflated.data.get(), &length, bytes.data(), bytes.size()) != Z_OK)
        return {};
    deflated.shrink(static_cast<uint32_t>(length));
    return deflated;
}

FileData zipData(std::span<const uint8_t> bytes) {
    return ZipArchive::zipData(bytes);
}

} // namespace qv
