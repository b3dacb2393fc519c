#include "quivanelab/core/io/IODeserialize.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace qv {
namespace {

template <std::endian Order, class T> T readValue(InputStream* in) {
    std::array<char, sizeof(T)> bytes;
    if (in->read(bytes.data(), sizeof(T)) != sizeof(T))
        return T{};
    if constexpr (Order != std::endian::native)
        std::ranges::reverse(bytes);
    return std::bit_cast<T>(bytes);
}

template <std::endian Order, class T>
bool readArray(InputStream* in, std::vector<T>& out, T (*readItem)(InputStream*)) {
    constexpr int kLeastItemBytes = std::is_same_v<T, std::string> ? sizeof(uint16_t) : sizeof(T);
    // Only a short read within this array, its count included, drops it: one that an earlier item of the
    // record met says nothing of these bytes.
    const int shortReadsBefore = in->shortReads();
    const uint32_t count = readValue<Order, uint32_t>(in);
    if (in->shortReads() != shortReadsBefore || !in->canHold(count, kLeastItemBytes))
        return false;
    const size_t sizeBefore = out.size();
    for (uint32_t i = 0; i < count; ++i)
        out.push_back(readItem(in));
    if (in->shortReads() == shortReadsBefore)
        return true;
    out.resize(sizeBefore);
    return false;
}

} // namespace

template <std::endian Order> bool IODeserialize<Order>::getBool(InputStream* in) {
    return getUB8(in) != 0;
}

template <std::endian Order> int8_t IODeserialize<Order>::getS8(InputStream* in) {
    return readValue<Order, int8_t>(in);
}

template <std::endian Order> uint8_t IODeserialize<Order>::getUB8(InputStream* in) {
    return readValue<Order, uint8_t>(in);
}

template <std::endian Order> int16_t IODeserialize<Order>::getS16(InputStream* in) {
    return readValue<Order, int16_t>(in);
}

template <std::endian Order> uint16_t IODeserialize<Order>::getU16(InputStream* in) {
    return readValue<Order, uint16_t>(in);
}

template <std::endian Order> int32_t IODeserialize<Order>::getS32(InputStream* in) {
    return readValue<Order, int32_t>(in);
}

template <std::endian Order> uint32_t IODeserialize<Order>::getU32(InputStream* in) {
    return readValue<Order, uint32_t>(in);
}

template <std::endian Order> int64_t IODeserialize<Order>::getS64(InputStream* in) {
    return readValue<Order, int64_t>(in);
}

template <std::endian Order> float IODeserialize<Order>::getFloat(InputStream* in) {
    return readValue<Order, float>(in);
}

template <std::endian Order> double IODeserialize<Order>::getDouble(InputStream* in) {
    return readValue<Order, double>(in);
}

template <std::endian Order> std::string IODeserialize<Order>::getString(InputStream* in) {
    std::string text(getU16(in), '\0');
    in->read(text.data(), static_cast<int>(text.size()));
    text.resize(std::min(text.find('\0'), text.size()));
    return text;
}

template <std::endian Order>
bool IODeserialize<Order>::getBoolArray(InputStream* in, std::vector<bool>& out) {
    return readArray<Order>(in, out, getBool);
}

template <std::endian Order>
bool IODeserialize<Order>::getS8Array(InputStream* in, std::vector<int8_t>& out) {
    return readArray<Order>(in, out, getS8);
}

template <std::endian Order>
bool IODeserialize<Order>::getUB8Array(InputStream* in, std::vector<uint8_t>& out) {
    return readArray<Order>(in, out, getUB8);
}

template <std::endian Order>
bool IODeserialize<Order>::getS16Array(InputStream* in, std::vector<int16_t>& out) {
    return readArray<Order>(in, out, getS16);
}

template <std::endian Order>
bool IODeserialize<Order>::getU16Array(InputStream* in, std::vector<uint16_t>& out) {
    return readArray<Order>(in, out, getU16);
}

template <std::endian Order>
bool IODeserialize<Order>::getS32Array(InputStream* in, std::vector<int32_t>& out) {
    return readArray<Order>(in, out, getS32);
}

template <std::endian Order>
bool IODeserialize<Order>::getU32Array(InputStream* in, std::vector<uint32_t>& out) {
    return readArray<Order>(in, out, getU32);
}

template <std::endian Order>
bool IODeserialize<Order>::getS64Array(InputStream* in, std::vector<int64_t>& out) {
    return readArray<Order>(in, out, getS64);
}

template <std::endian Order>
bool IODeserialize<Order>::getFloatArray(InputStream* in, std::vector<float>& out) {
    return readArray<Order>(in, out, getFloat);
}

template <std::endian Order>
bool IODeserialize<Order>::getDoubleArray(InputStream* in, std::vector<double>& out) {
    return readArray<Order>(in, out, getDouble);
}

template <std::endian Order>
bool IODeserialize<Order>::getStringArray(InputStream* in, std::vector<std::string>& out) {
    return readArray<Order>(in, out, getString);
}

template class IODeserialize<std::endian::little>;
template class IODeserialize<std::endian::big>;

} // namespace qv
