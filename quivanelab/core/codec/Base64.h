// Base64 as in RFC 4648, for strings and for buffers that the caller owns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

inline constexpr std::string_view b64_alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64Encode(std::string_view bytes);
/// Stops at the first "="; characters outside the alphabet, such as line breaks, are skipped.
std::string base64Decode(std::string_view text);

int base64_enc_len(int length);
int base64_dec_len(const char* in, int length);

// Both write a zero byte after their output and return its length; `out` holds one byte more than the
// matching length function says.
int base64_encode(char* out, const char* in, int length);
int base64_decode(char* out, const char* in, int length);

// One group: three bytes to four 6-bit values and back.
void a3_to_a4(uint8_t* out4, const uint8_t* in3);
void a4_to_a3(uint8_t* out3, const uint8_t* in4);

/// The value of an alphabet character; 255 for any other.
uint8_t b64_lookup(char character);

} // namespace qv
