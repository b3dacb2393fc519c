#pragma once

// Literal bytes for tests of wire formats: hex("0c 00 | 02") is three bytes. Anything but a digit is ignored.

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace test {

inline std::vector<uint8_t> hex(std::string_view text) {
    std::vector<uint8_t> bytes;
    std::string digits;
    for (const char character : text) {
        if (std::isxdigit(static_cast<unsigned char>(character)))
            digits += character;
        if (digits.size() == 2) {
            bytes.push_back(static_cast<uint8_t>(std::stoi(digits, nullptr, 16)));
            digits.clear();
        }
    }
    return bytes;
}

} // namespace test
