// MD5 digests (RFC 1321), which identify files and texts.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace qv {

class CMD5 {
public:
    using Digest = std::array<uint8_t, 16>;

    CMD5() = default;
    /// Copies the 16 bytes of a digest held in words.
    explicit CMD5(const unsigned long* words);
    /// Parses the lower-case form that `ToString` gives; missing digits read as zero.
    explicit CMD5(std::string_view hex);

    /// A negative length digests no bytes.
    void GenerateMD5(const uint8_t* data, int length);
    /// Digests the stream up to its end.
    void GenerateMD5(std::istream& in);

    /// 32 lower-case hexadecimal digits.
    std::string ToString() const;

    bool operator==(const CMD5&) const = default;
    /// The exclusive-or of the two digests.
    CMD5 operator+(const CMD5& other) const;

private:
    Digest digest_{};
};

std::string getMd5WithString(std::string_view bytes);
/// Takes a path of the operating system, not a scheme path; empty when the file cannot be read.
std::string getMd5WithFilePath(const std::string& path);

/// Reads lower-case hexadecimal digits after an optional "0X", up to the first other character.
int _httoi(std::string_view text);

} // namespace qv
