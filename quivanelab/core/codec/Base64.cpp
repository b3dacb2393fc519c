#include "quivanelab/core/codec/Base64.h"

#include <algorithm>

namespace qv {
namespace {

constexpr int kGroupBytes = 3;
constexpr int kGroupCharacters = 4;
constexpr char kPadding = '=';
constexpr uint8_t kNotInAlphabet = 255;

std::string_view viewOf(const char* in, int length) {
    return {in, static_cast<size_t>(std::max(length, 0))};
}

int copyWithTerminator(const std::string& text, char* out) {
    std::copy_n(text.c_str(), text.size() + 1, out);
    return static_cast<int>(text.size());
}

} // namespace

std::string base64Encode(std::string_view bytes) {
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += kGroupBytes) {
        const std::string_view present = bytes.substr(start, kGroupBytes);
        uint8_t group[kGroupBytes] = {};
        uint8_t values[kGroupCharacters];
        std::ranges::copy(present, group);
        a3_to_a4(values, group);
        for (size_t i = 0; i < kGroupCharacters; ++i)
            text += i <= present.size() ? b64_alphabet[values[i]] : kPadding;
    }
    return text;
}

std::string base64Decode(std::string_view text) {
    std::string bytes;
    uint8_t values[kGroupCharacters] = {};
    int count = 0;
    const auto emitGroup = [&] {
        uint8_t group[kGroupBytes];
        a4_to_a3(group, values);
        bytes.append(group, group + count - 1);
        count = 0;
    };
    for (const char character : text.substr(0, text.find(kPadding))) {
        if (const uint8_t value = b64_lookup(character); value != kNotInAlphabet)
            values[count++] = value;
        if (count == kGroupCharacters)
            emitGroup();
    }
    if (count > 0)
        emitGroup();
    return bytes;
}

int base64_enc_len(int length) {
    return (length + kGroupBytes - 1) / kGroupBytes * kGroupCharacters;
}

int base64_dec_len(const char* in, int length) {
    // Counting what precedes the padding also stays right for a text with too much of it.
    const size_t characters = viewOf(in, length).find_last_not_of(kPadding) + 1;
    return static_cast<int>(uint64_t{characters} * kGroupBytes / kGroupCharacters);
}

int base64_encode(char* out, const char* in, int length) {
    return copyWithTerminator(base64Encode(viewOf(in, length)), out);
}

int base64_decode(char* out, const char* in, int length) {
    return copyWithTerminator(base64Decode(viewOf(in, length)), out);
}

void a3_to_a4(uint8_t* out4, const uint8_t* in3) {
    out4[0] = in3[0] >> 2;
    out4[1] = (in3[0] & 0x03) << 4 | in3[1] >> 4;
    out4[2] = (in3[1] & 0x0F) << 2 | in3[2] >> 6;
    out4[3] = in3[2] & 0x3F;
}

void a4_to_a3(uint8_t* out3, const uint8_t* in4) {
    out3[0] = static_cast<uint8_t>(in4[0] << 2 | in4[1] >> 4);
    out3[1] = static_cast<uint8_t>(in4[1] << 4 | in4[2] >> 2);
    out3[2] = static_cast<uint8_t>(in4[2] << 6 | in4[3]);
}

uint8_t b64_lookup(char character) {
    const size_t value = b64_alphabet.find(character);
    return value == std::string_view::npos ? kNotInAlphabet : static_cast<uint8_t>(value);
}

} // namespace qv
