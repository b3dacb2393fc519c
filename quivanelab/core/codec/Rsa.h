// Byte-wise RSA with 32-bit keys. It only obscures; secrets go through the platform's RSA.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

/// Each byte raised to `exponent` modulo `modulus`, as a little-endian 32-bit word; empty for a modulus of 0.
std::string rsaEncrypt(uint32_t exponent, uint32_t modulus, const void* data, size_t length);

} // namespace qv
