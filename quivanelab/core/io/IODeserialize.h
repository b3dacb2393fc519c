// Typed readers over an InputStream, in either byte order. A value that the stream ends inside reads as zero
// and marks the stream.
#pragma once

#include "quivanelab/core/io/InputStream.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

template <std::endian Order> class IODeserialize {
public:
    static bool getBool(InputStream* in);
    static int8_t getS8(InputStream* in);
    static uint8_t getUB8(InputStream* in);
    static int16_t getS16(InputStream* in);
    static uint16_t getU16(InputStream* in);
    static int32_t getS32(InputStream* in);
    static uint32_t getU32(InputStream* in);
    static int64_t getS64(InputStream* in);
    static float getFloat(InputStream* in);
    static double getDouble(InputStream* in);
    /// A 16-bit length and that many bytes; the text ends at the first zero byte among them.
    static std::string getString(InputStream* in);

    // A 32-bit count and that many items, appended to `out`. False, with `out` unchanged, when the stream
    // does not hold them all.
    static bool getBoolArray(InputStream* in, std::vector<bool>& out);
    static bool getS8Array(InputStream* in, std::vector<int8_t>& out);
    static bool getUB8Array(InputStream* in, std::vector<uint8_t>& out);
    static bool getS16Array(InputStream* in, std::vector<int16_t>& out);
    static bool getU16Array(InputStream* in, std::vector<uint16_t>& out);
    static bool getS32Array(InputStream* in, std::vector<int32_t>& out);
    static bool getU32Array(InputStream* in, std::vector<uint32_t>& out);
    static bool getS64Array(InputStream* in, std::vector<int64_t>& out);
    static bool getFloatArray(InputStream* in, std::vector<float>& out);
    static bool getDoubleArray(InputStream* in, std::vector<double>& out);
    static bool getStringArray(InputStream* in, std::vector<std::string>& out);
};

extern template class IODeserialize<std::endian::little>;
extern template class IODeserialize<std::endian::big>;

using LittleIODeserialize = IODeserialize<std::endian::little>;
using BigIODeserialize = IODeserialize<std::endian::big>;

} // namespace qv
