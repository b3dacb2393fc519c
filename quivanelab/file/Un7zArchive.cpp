/*
 * Unpacks a 7z archive folder by folder and cuts each folder's decoded stream into files. Opening
 * loads the database; extraction then hands the object itself to the folder decoder, which calls
 * back with chunks that need not end where files do. The cursor, made of the entry index, the
 * bytes written and the checksum, therefore survives between callbacks, and an entry is finished
 * as soon as its last byte arrives. Entries that no stream reached are made afterwards, and a
 * failed entry or folder turns the result false without stopping the rest.
 */
#include "quivanelab/file/Un7zArchive.h"

#include "engine/base/Log.h"
#include "quivanelab/file/ExtractedFile.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/SafePath.h"

#include <zlib.h>

#include <algorithm>

namespace qv {

Un7zArchive::Un7zArchive() = default;

Un7zArchive::~Un7zArchive() {
    closeArchive();
}

bool Un7zArchive::open7zArchive(std::string_view relativePath, Un7zArchiveProcessListener* listener) {
    closeArchive();
    const std::string fullPath = FileControl::fullWritePathFromRelative(relativePath);
    if (const SevenZipHeaders headers = readSevenZipDatabase(fullPath, database_);
        headers != SevenZipHeaders::Fit) {
        engine::log("The archive %s %s", fullPath.c_str(), describe(headers).data());
        // `closeArchive` clears nothing while `opened_` is false, so each refusal has to empty the
        // database itself.
        database_ = {};
        return false;
    }
    if (!std::ranges::all_of(database_.folders, [](const lzma::SzFolder& folder) {
            return lzma::SzFolder_FitsWindow(folder);
        })) {
        engine::log("The archive %s has a dictionary larger than the history kept", fullPath.c_str());
        database_ = {};
        return false;
    }
    if (!input_.open(fullPath.c_str())) {
        database_ = {};
        return false;
    }
    listener_ = listener;
    opened_ = true;
    return opened_;
}

bool Un7zArchive::closeArchive() {
    if (opened_) {
        database_ = {};
        input_.close();
        listener_ = nullptr;
        opened_ = false;
    }
    return true;
}

bool Un7zArchive::uncompressAllFile(std::string_view destDir) {
    if (!opened_)
        return false;
    if (!destDir.empty())
        destDir_ = destDir;
    complete_ = true;
    // Sized anew so that a second extraction of the same open archive starts with no entry marked.
    placed_.assign(database_.entries.size(), false);
    bool decoded = true;
    for (size_t folder = 0; folder < database_.folders.size(); ++folder) {
        resetFileState();
        folderIndex_ = static_cast<uint32_t>(folder);
        const lzma::SzFolder& record = database_.folders[folder];
        const uint64_t unpackSize = record.unpackSize();
        const uint64_t position = database_.folderStreamPosition(folder);
        input_.seekTo(position);
        // Every folder starts from its own recorded first entry, so a folder that broke off
        // halfway does not shift the files of the next one.
        curFileIndex_ = database_.folderFirstEntry[folder];
        const lzma::SRes result =
            lzma::SzFolder_DecodeToFile(record, database_.folderPackSizes(folder), input_, position,
                                        unpackSize, lzma::heapAllocator(), *this);
        curFile_.reset();
        if (result != SZ_OK) {
            engine::log("Folder %zu of a 7z archive could not be decoded (%d)", folder, result);
            decoded = false;
        }
    }
    resetFileState();
    createEntriesLeft();
    return decoded && complete_;
}

bool Un7zArchive::uncompressFile(std::string_view, std::string_view) {
    return false;
}

void Un7zArchive::lzmaExtractProcess(uint32_t done, uint32_t total) {
    if (listener_)
        listener_->un7zProcess(curFileName_, done, total, static_cast<uint32_t>(database_.folders.size()),
                               folderIndex_);
}

void Un7zArchive::lzmaWriteData(const void* data, size_t length) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    // Each pass takes what the current file still lacks or what the chunk still holds, whichever
    // is less. With entries of 3, 0 and 10 bytes and a chunk of 8, the first pass ends the first
    // file, the second completes the empty one with a count of 0, and the third puts 5 bytes in
    // the last, which waits for the next chunk.
    for (;;) {
        if (!fileNameTaken_ && !readFileName()) {
            complete_ = false; // bytes beyond the last file
            return;
        }
        const auto count = static_cast<uint32_t>(std::min<uint64_t>(length, curFileSize_ - curFileWritten_));
        if (curFile_ && curFile_->created()) {
            if (!curFile_->write({bytes, count})) {
                // The bytes of a lost file are still counted below, since the next file begins
                // only where this one ends in the stream.
                curFile_.reset();
                curPlaced_ = false;
            }
            curFileCrc_ = static_cast<uint32_t>(crc32(curFileCrc_, bytes, count));
        }
        curFileWritten_ += count;
        bytes += count;
        length -= count;
        // A file is completed with its last byte: one still unfinished when its folder ends is let go.
        if (curFileWritten_ == curFileSize_)
            completeFile();
        if (length == 0)
            return;
    }
}

bool Un7zArchive::readFileName() {
    if (curFileIndex_ >= database_.entries.size())
        return false;
    const SevenZipEntry& entry = database_.entries[curFileIndex_];
    curFileName_ = entry.name;
    curFileSize_ = static_cast<uint32_t>(entry.size);
    curFileWritten_ = 0;
    curFileCrc_ = 0;
    fileNameTaken_ = true;
    curPlaced_ = true;
    // An anti-item counts as placed although nothing is created, so it does not fail the
    // extraction.
    if (entry.isAnti)
        return true;
    if (entry.isLink || !staysInsideRoot(entry.name)) {
        engine::log("The 7z entry %s is passed over", entry.name.c_str());
        // With no file open, the entry's bytes are counted and dropped, and `completeFile` turns
        // this flag into a failed extraction.
        curPlaced_ = false;
        return true;
    }
    const std::string target = destDir_ + entry.name;
    // A directory made as an empty file would stand where the files inside it must go.
    if (entry.isDirectory && !entry.hasStream)
        curPlaced_ = ExtractedFile::createDirectory(target);
    else
        curFile_ = std::make_unique<ExtractedFile>(target);
    return true;
}

void Un7zArchive::completeFile() {
    const SevenZipEntry& entry = database_.entries[curFileIndex_];
    if (curFile_) {
        // A damaged archive may decode to other bytes without an error: only its checksum shows it.
        curPlaced_ = (!entry.crc || *entry.crc == curFileCrc_) && curFile_->commit();
        curFile_.reset();
    }
    if (!curPlaced_)
        engine::log("The 7z entry %s could not be written whole", entry.name.c_str());
    complete_ = complete_ && curPlaced_;
    placed_[curFileIndex_] = true;
    ++curFileIndex_;
    fileNameTaken_ = false;
}

void Un7zArchive::resetFileState() {
    curFileName_.clear();
    curFileSize_ = 0;
    curFileWritten_ = 0;
    fileNameTaken_ = false;
    curFile_.reset();
}

// Only entries without a stream can still be made here. They go through the same two steps as the
// streamed ones, so the name check and the failure flag apply to them as well.
void Un7zArchive::createEntriesLeft() {
    for (uint32_t index = 0; index < database_.entries.size(); ++index) {
        if (placed_[index])
            continue;
        if (database_.entries[index].hasStream) {
            complete_ = false; // its folder could not be decoded
            continue;
        }
        curFileIndex_ = index;
        readFileName();
        completeFile();
    }
}

} // namespace qv
