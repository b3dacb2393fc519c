#include "quivanelab/file/Un7zArchive.h"

#include "engine/base/Log.h"
#include "quivanelab/file/ExtractedFile.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/SafePath.h"
#include "quivanelab/file/SevenZipHeaders.h"

#include <archive.h>
#include <archive_entry.h>
#include <locale.h>

namespace qv {
namespace {

constexpr size_t kInputStepBytes = 256 * 1024;

/// libarchive converts entry names to the thread's character set, which by default is ASCII.
class ScopedUtf8Locale {
public:
    ScopedUtf8Locale() : utf8_(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)), previous_(uselocale(utf8_)) {}
    ScopedUtf8Locale(const ScopedUtf8Locale&) = delete;
    ScopedUtf8Locale& operator=(const ScopedUtf8Locale&) = delete;

    ~ScopedUtf8Locale() {
        uselocale(previous_);
        if (utf8_)
            freelocale(utf8_);
    }

private:
    locale_t utf8_;
    locale_t previous_;
};

} // namespace

/// One pass over an archive's entries.
class Un7zArchive::Reader {
public:
    explicit Reader(const std::string& path) : archive_(archive_read_new(), archive_read_free) {
        if (archive_ && archive_read_support_format_7zip(archive_.get()) == ARCHIVE_OK)
            status_ = archive_read_open_filename(archive_.get(), path.c_str(), kInputStepBytes);
    }

    /// False after the last entry and on an error; `finished` tells which.
    bool nextEntry() {
        const ScopedUtf8Locale locale;
        if (status_ == ARCHIVE_OK)
            status_ = archive_read_next_header(archive_.get(), &entry_);
        if (status_ != ARCHIVE_OK)
            return false;
        const char* name = archive_entry_pathname(entry_);
        name_ = name ? name : "";
        return true;
    }

    bool finished() const { return status_ == ARCHIVE_EOF; }
    const std::string& name() const { return name_; }
    bool isDirectory() const { return archive_entry_filetype(entry_) == AE_IFDIR; }
    bool isFile() const { return archive_entry_filetype(entry_) == AE_IFREG; }

    /// Streams the current entry to the listener. A wrong checksum, which libarchive only warns of, fails.
    bool decode(lzma::LzmaExtractListener& listener) {
        const int64_t total = archive_entry_size(entry_);
        for (int64_t done = 0;;) {
            const void* data = nullptr;
            size_t length = 0;
            la_int64_t offset = 0;
            const int status = archive_read_data_block(archive_.get(), &data, &length, &offset);
            if (status != ARCHIVE_OK || length == 0)
                return status >= ARCHIVE_OK && done == total;
            if (!listener.lzmaWriteData(data, length))
                return false;
            done += static_cast<int64_t>(length);
            listener.lzmaExtractProcess(static_cast<uint32_t>(done), static_cast<uint32_t>(total));
        }
    }

private:
    std::unique_ptr<archive, int (*)(archive*)> archive_;
    int status_ = ARCHIVE_FATAL;
    archive_entry* entry_ = nullptr;
    std::string name_;
};

Un7zArchive::Un7zArchive() = default;

Un7zArchive::~Un7zArchive() = default;

bool Un7zArchive::open7zArchive(std::string_view relativePath, Un7zArchiveProcessListener* listener) {
    closeArchive();
    std::string fullPath = FileControl::fullWritePathFromRelative(relativePath);
    // The decoder allocates by what the headers declare before it checks them, so they are read first.
    if (const SevenZipHeaders headers = checkSevenZipHeaders(fullPath); headers != SevenZipHeaders::Fit) {
        engine::log("The archive %s %s", fullPath.c_str(), describe(headers).data());
        return false;
    }
    Reader reader(fullPath);
    for (entryCount_ = 0; reader.nextEntry();)
        ++entryCount_;
    if (!reader.finished())
        return false;
    fullPath_ = std::move(fullPath);
    listener_ = listener;
    return true;
}

bool Un7zArchive::closeArchive() {
    fullPath_.clear();
    listener_ = nullptr;
    return true;
}

bool Un7zArchive::uncompressAllFile(std::string_view destDir) {
    if (fullPath_.empty())
        return false;
    if (!destDir.empty())
        destDir_ = destDir;
    Reader reader(fullPath_);
    bool complete = true;
    for (entryIndex_ = 0; reader.nextEntry(); ++entryIndex_) {
        switch (extractEntry(reader)) {
        case Outcome::Extracted:
            break;
        case Outcome::PassedOver:
            complete = false;
            break;
        case Outcome::Failed:
            return false;
        }
    }
    return complete && reader.finished();
}

bool Un7zArchive::uncompressFile(std::string_view, std::string_view) {
    return false;
}

/// The reader skips what is left of an entry that is passed over when it moves to the next.
Un7zArchive::Outcome Un7zArchive::extractEntry(Reader& reader) {
    entryName_ = reader.name();
    if (!staysInsideRoot(entryName_))
        return Outcome::PassedOver;
    const std::string target = destDir_ + entryName_;
    // A directory entry becomes a directory. Made as an empty file, as entries of size 0 are, it would stand
    // where the files that the archive puts inside it must go, and they could not be written.
    if (!reader.isFile())
        return reader.isDirectory() && ExtractedFile::createDirectory(target) ? Outcome::Extracted
                                                                              : Outcome::PassedOver;
    output_ = std::make_unique<ExtractedFile>(target);
    Outcome outcome = Outcome::PassedOver;
    if (output_->created() && !reader.decode(*this))
        outcome = Outcome::Failed;
    else if (output_->created() && output_->commit())
        outcome = Outcome::Extracted;
    output_.reset();
    return outcome;
}

void Un7zArchive::lzmaExtractProcess(uint32_t done, uint32_t total) {
    if (listener_)
        listener_->un7zProcess(entryName_, done, total, entryCount_, entryIndex_);
}

bool Un7zArchive::lzmaWriteData(const void* data, size_t length) {
    return output_->write({static_cast<const uint8_t*>(data), length});
}

} // namespace qv
