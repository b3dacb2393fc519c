/*
 * Masks bytes with a stream drawn from three keys, which take in the password and then each plain
 * byte, so both directions must process the same bytes in the same order.
 */
#include "quivanelab/file/ZipCipher.h"

#include <zlib.h>

namespace qv {
namespace {

constexpr uint32_t kKeyMultiplier = 134775813;

uint32_t crcStep(uint32_t crc, uint8_t byte) {
    static const z_crc_t* const table = get_crc_table();
    return table[(crc ^ byte) & 0xFF] ^ crc >> 8;
}

} // namespace

ZipCipher::ZipCipher(std::string_view password) {
    for (const char character : password)
        absorb(static_cast<uint8_t>(character));
}

void ZipCipher::encrypt(std::span<uint8_t> bytes) {
    for (uint8_t& byte : bytes) {
        const uint8_t mask = nextMask();
        // The keys take in the plain byte, so this must come before the mask is applied; `decrypt`
        // unmasks first for the same reason.
        absorb(byte);
        byte ^= mask;
    }
}

void ZipCipher::decrypt(std::span<uint8_t> bytes) {
    for (uint8_t& byte : bytes) {
        byte ^= nextMask();
        absorb(byte);
    }
}

uint8_t ZipCipher::nextMask() const {
    const uint32_t seed = keys_[2] | 2;
    return static_cast<uint8_t>(seed * (seed ^ 1) >> 8);
}

void ZipCipher::absorb(uint8_t plain) {
    keys_[0] = crcStep(keys_[0], plain);
    keys_[1] = (keys_[1] + (keys_[0] & 0xFF)) * kKeyMultiplier + 1;
    keys_[2] = crcStep(keys_[2], keys_[1] >> 24);
}

} // namespace qv
