#include "quivanelab/core/codec/Rsa.h"

#include "quivanelab/core/io/ByteOrder.h"

#include <iterator>
#include <span>

namespace qv {
namespace {

/// The product wraps at 32 bits before it is reduced. That is part of the format, so the faster way of
/// repeated squaring, which would wrap elsewhere, cannot be used.
uint32_t wrappingPower(uint32_t base, uint32_t exponent, uint32_t modulus) {
    uint32_t result = 1;
    for (; exponent > 0 && result != 0; --exponent)
        result = result * base % modulus;
    return result;
}

} // namespace

std::string rsaEncrypt(uint32_t exponent, uint32_t modulus, const void* data, size_t length) {
    std::string encrypted;
    if (modulus == 0)
        return encrypted;
    for (const uint8_t byte : std::span(static_cast<const uint8_t*>(data), length)) {
        uint8_t word[sizeof(uint32_t)];
        ConvertU32ToBytes(wrappingPower(byte, exponent, modulus), word);
        encrypted.append(std::begin(word), std::end(word));
    }
    return encrypted;
}

} // namespace qv
