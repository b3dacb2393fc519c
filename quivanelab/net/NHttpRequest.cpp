/*
 * Splits a port off a URL, sorts form options by the kind of value they carry, and owns the file
 * that a response body goes to. Opening for append takes the resume offset from the file's length,
 * and a restart clears both. Each opening closes the previous file first.
 */
#include "quivanelab/net/NHttpRequest.h"

#include "quivanelab/file/FileControl.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <utility>

namespace qv {

NHttpRequest::FormOptValue::FormOptValue(FormOption option, const char* value) : option(option) {
    if (kind() == Kind::Text && value)
        text = value;
    else if (kind() == Kind::Pointer)
        pointer = value;
}

NHttpRequest::FormOptValue::Kind NHttpRequest::FormOptValue::kind() const {
    using enum FormOption;
    switch (option) {
    case CopyName:
    case PtrName:
    case CopyContents:
    case PtrContents:
    case FileContent:
    case File:
    case Buffer:
    case ContentType:
    case FileName:
        return Kind::Text;
    case Array:
    case BufferPtr:
    case ContentHeader:
    case Stream:
        return Kind::Pointer;
    case NameLength:
    case ContentsLength:
    case BufferLength:
        return Kind::Number;
    }
    return Kind::Unknown;
}

NHttpRequest::~NHttpRequest() {
    closeWriteFile();
}

void NHttpRequest::parseURL(std::string_view url) {
    url_ = url;
    port_ = kDefaultPort;

    const size_t scheme = url.find("://");
    if (scheme == std::string_view::npos)
        return;
    const size_t host = url.find_first_not_of('/', scheme + 1);
    const size_t path = std::min(url.find('/', host), url.size());
    const size_t colon = url.find(':', host);
    if (colon >= path)
        return;
    uint16_t port = 0;
    const auto [end, error] = std::from_chars(url.data() + colon + 1, url.data() + path, port);
    if (error != std::errc() || end != url.data() + path)
        return;
    port_ = port;
    url_.erase(colon, path - colon);
}

bool NHttpRequest::setResponseSavedFile(std::string_view path, bool append, bool open) {
    closeWriteFile();
    fileName_ = path;
    range_ = 0;
    savesToFile_ = open;
    if (!open)
        return true;
    file_ = std::fopen(FileControl::fullWritePathFromRelative(path).c_str(), append ? "ab" : "wb");
    // Where an append stream starts is up to the C library, so it seeks before asking: 1000 bytes
    // give a range of 1000.
    if (file_ && append && std::fseek(file_, 0, SEEK_END) == 0)
        range_ = static_cast<uint32_t>(std::max(std::ftell(file_), 0L));
    return file_ != nullptr;
}

bool NHttpRequest::restartWriteFile() {
    range_ = 0;
    // Truncating does not move the file position, hence the seek.
    return file_ && ftruncate(fileno(file_), 0) == 0 && std::fseek(file_, 0, SEEK_SET) == 0;
}

bool NHttpRequest::closeWriteFile() {
    // The pointer is cleared first, so a second call closes nothing and gives true.
    return !file_ || std::fclose(std::exchange(file_, nullptr)) == 0;
}

} // namespace qv
