#include "quivanelab/core/io/InputStream.h"

#include <algorithm>
#include <istream>
#include <limits>

namespace qv {
namespace {

int clampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The one rule of both streams: a move relative to where the stream stands.
int skipBy(InputStream& in, int count) {
    return in.position(clampToInt(int64_t{in.position()} + count));
}

} // namespace

bool InputStream::canHold(int64_t count, int itemBytes) {
    if (count >= 0 && count <= remaining() / std::max(itemBytes, 1))
        return true;
    markTruncated();
    return false;
}

std::string InputStream::readTag(int length) {
    std::string tag(size_t(std::max(length, 0)), '\0');
    if (canHold(length))
        read(tag.data(), length);
    return tag;
}

int FileInputStream::read() {
    char byte = 0;
    return read(&byte, 1) == 1 ? static_cast<uint8_t>(byte) : -1;
}

int FileInputStream::read(char* buffer, int length) {
    // The count of what arrived, not of what was asked: a file that ends early must not read as whole.
    const auto copied = static_cast<int>(stream_->read(buffer, std::max(length, 0)).gcount());
    if (copied != length)
        markTruncated();
    return copied;
}

int FileInputStream::position(int offset) {
    stream_->seekg(offset);
    return position();
}

int FileInputStream::position() {
    return clampToInt(stream_->tellg());
}

int FileInputStream::skip(int count) {
    return skipBy(*this, count);
}

int FileInputStream::remaining() {
    const std::streampos here = stream_->tellg();
    const std::streampos end = stream_->seekg(0, std::ios::end).tellg();
    stream_->seekg(here);
    return std::max(clampToInt(end - here), 0);
}

ByteArrayInputStream::ByteArrayInputStream(const void* data, int size)
    : data_(static_cast<const uint8_t*>(data)), size_(data ? std::max(size, 0) : 0) {}

ByteArrayInputStream::ByteArrayInputStream(std::span<const uint8_t> bytes)
    : ByteArrayInputStream(bytes.data(), clampToInt(bytes.size())) {}

int ByteArrayInputStream::read() {
    if (position_ < size_)
        return data_[position_++];
    markTruncated();
    return -1;
}

int ByteArrayInputStream::read(char* buffer, int length) {
    const int copied = std::clamp(length, 0, remaining());
    if (copied != length)
        markTruncated();
    std::copy_n(data_ + position_, copied, reinterpret_cast<uint8_t*>(buffer));
    position_ += copied;
    return copied;
}

int ByteArrayInputStream::skip(int count) {
    return skipBy(*this, count);
}

int ByteArrayInputStream::position(int offset) {
    // An offset outside the buffer is not kept: offsets come from the files, and callers cut spans at
    // `position()`, so one past the end would reach memory that is not ours.
    const bool outside = offset < 0 || offset > size_;
    if (outside)
        markTruncated();
    position_ = outside ? size_ : offset;
    return position_ == size_ ? -1 : position_;
}

} // namespace qv
