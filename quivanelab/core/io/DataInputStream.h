// A self-contained big-endian cursor over a buffer, with the vocabulary of Java's data streams. Reads past
// the end give zero.
#pragma once

#include "quivanelab/core/io/FileData.h"
#include "quivanelab/core/io/InputStream.h"

#include <string>

namespace qv {

class DataInputStream {
public:
    /// Borrows the bytes.
    explicit DataInputStream(std::span<const uint8_t> bytes) { set(bytes); }
    /// Owns the bytes.
    explicit DataInputStream(FileData data) { set(std::move(data)); }

    void set(std::span<const uint8_t> bytes);
    void set(FileData data);
    /// Continues at `offset` of another buffer, which is borrowed and has the current length.
    void setBuffer(const uint8_t* data, int offset);

    int postion() { return input_.position(); }
    int length() const { return length_; }
    bool truncated() const { return input_.truncated(); }

    bool readBoolean();
    int8_t readByte();
    uint8_t readUnsignedByte();
    int16_t readShort();
    uint16_t readUnsignedShort();
    char16_t readChar();
    int32_t readInt();
    int64_t readLong();
    /// A 16-bit length and that many bytes, undecoded.
    std::string readUTF();

    void skip(int count);
    void read(char* out, int count);
    /// Copies to `out + offset`; returns the number of bytes copied, or -1 for a null or negative argument.
    int read(char* out, int offset, int count);

private:
    FileData owned_;
    ByteArrayInputStream input_{nullptr, 0};
    int length_ = 0;
};

} // namespace qv
