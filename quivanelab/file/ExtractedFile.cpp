/*
 * Writes under a temporary name and renames to the final one on commit, so an extraction cut short
 * never touches the final path.
 */
#include "quivanelab/file/ExtractedFile.h"

#include "quivanelab/file/FileControl.h"

#include <cstdio>

namespace qv {
namespace {

constexpr char kUnfinishedSuffix[] = ".extracting";

} // namespace

ExtractedFile::ExtractedFile(const std::string& relativePath)
    : finalPath_(FileControl::fullWritePathFromRelative(relativePath)),
      file_(FileControl::createFileControl(relativePath + kUnfinishedSuffix, "wb", FileLocation::Writable,
                                           true)) {}

ExtractedFile::~ExtractedFile() {
    if (file_)
        std::remove(file_->getFullPath().c_str());
}

// A short write counts as a failure.
bool ExtractedFile::write(std::span<const uint8_t> bytes) {
    return file_ && file_->writeData(bytes.data(), bytes.size()) == bytes.size();
}

// If refresh or the rename fails, the handle stays, so the destructor still removes the unfinished
// file.
bool ExtractedFile::commit() {
    if (!file_ || !file_->refresh() || std::rename(file_->getFullPath().c_str(), finalPath_.c_str()) != 0)
        return false;
    // With the handle gone the destructor removes nothing, and further writes or commits return
    // false.
    file_.reset();
    return true;
}

bool ExtractedFile::createDirectory(const std::string& relativePath) {
    // With the trailing slash only a directory counts as existing.
    return FileControl::createDirRecursion(relativePath + '/');
}

} // namespace qv
