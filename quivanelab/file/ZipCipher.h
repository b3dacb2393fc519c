// The zip format's traditional encryption. It is done here, over minizip's raw entries, because minizip is
// commonly built without decryption, and its encryption is wrong where `long` has 64 bits.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace qv {

class ZipCipher {
public:
    /// The bit of an entry's flags that says it is encrypted.
    static constexpr uint16_t kEncryptedFlag = 1;

    /// Precedes an entry's data and is encrypted with it: random bytes, then one that checks the password.
    using Header = std::array<uint8_t, 12>;

    explicit ZipCipher(std::string_view password);

    // In place; each call continues the stream.
    void encrypt(std::span<uint8_t> bytes);
    void decrypt(std::span<uint8_t> bytes);

private:
    uint8_t nextMask() const;
    void absorb(uint8_t plain);

    std::array<uint32_t, 3> keys_{0x12345678, 0x23456789, 0x34567890};
};

} // namespace qv
