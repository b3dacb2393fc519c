// Byte sources for the binary parsers. A read past the end never leaves the source: it comes back short and
// marks the stream, so a parser reads a whole record and then asks `truncated()` once.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>

namespace qv {

class InputStream {
public:
    virtual ~InputStream() = default;

    /// The next byte as 0..255, or -1 at the end.
    virtual int read() = 0;
    /// Copies up to `length` bytes and returns how many there were.
    virtual int read(char* buffer, int length) = 0;
    /// Moves to an absolute offset and returns it, or -1 when nothing can be read there.
    virtual int position(int offset) = 0;
    virtual int position() = 0;
    /// Moves by `count` bytes; the result is that of `position(offset)`.
    virtual int skip(int count) = 0;
    /// Bytes left to read.
    virtual int remaining() = 0;

    /// Whether `count` items of at least `itemBytes` each can still follow; marks the stream when they
    /// cannot. Ask before a count from the file sizes or drives anything.
    bool canHold(int64_t count, int itemBytes = 1);
    /// Exactly `length` bytes as they stand, such as a file's signature or a chunk's kind. When fewer are
    /// left it reads nothing, marks the stream and gives zeros.
    std::string readTag(int length);

    bool truncated() const { return shortReads_ > 0; }
    /// How many reads have come back short so far; a reader compares it around one item of its own.
    int shortReads() const { return shortReads_; }
    void markTruncated() { ++shortReads_; }

private:
    int shortReads_ = 0;
};

/// Reads a borrowed standard stream.
class FileInputStream final : public InputStream {
public:
    explicit FileInputStream(std::istream* stream) : stream_(stream) {}

    int read() override;
    int read(char* buffer, int length) override;
    int position(int offset) override;
    int position() override;
    int skip(int count) override;
    int remaining() override;

private:
    std::istream* stream_;
};

/// Reads a borrowed buffer.
class ByteArrayInputStream final : public InputStream {
public:
    ByteArrayInputStream(const void* data, int size);
    explicit ByteArrayInputStream(std::span<const uint8_t> bytes);

    int read() override;
    int read(char* buffer, int length) override;
    /// Moving exactly to the end is allowed but returns -1; an offset outside the buffer also marks the
    /// stream.
    int position(int offset) override;
    int position() override { return position_; }
    int skip(int count) override;
    int remaining() override { return size_ - position_; }

private:
    const uint8_t* data_;
    int size_;
    int position_ = 0;
};

} // namespace qv
