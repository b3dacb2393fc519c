#include "quivanelab/core/codec/Md5.h"

#include "quivanelab/core/StringFormat.h"
#include "quivanelab/core/io/ByteOrder.h"
#include "quivanelab/core/io/FileData.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>

namespace qv {
namespace {

constexpr size_t kBlockBytes = 64;
constexpr size_t kWordsInBlock = 16;
constexpr size_t kStepsInRound = 16;
constexpr size_t kFileChunkBytes = 1024;
constexpr std::string_view kHexDigits = "0123456789abcdef";

/// floor(2^32 * |sin(step + 1)|)
constexpr uint32_t kSines[] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391};

/// A round's left rotations, and the order in which it takes the block's words.
struct Round {
    int rotations[4];
    size_t firstWord;
    size_t wordStride;
};

constexpr Round kRounds[] = {
    {{7, 12, 17, 22}, 0, 1},
    {{5, 9, 14, 20}, 1, 5},
    {{4, 11, 16, 23}, 5, 3},
    {{6, 10, 15, 21}, 0, 7},
};

struct md5_context {
    uint64_t byteCount;
    std::array<uint32_t, 4> state;
    std::array<uint8_t, kBlockBytes> block;
};

uint32_t mix(size_t round, uint32_t b, uint32_t c, uint32_t d) {
    switch (round) {
    case 0:
        return (b & c) | (~b & d);
    case 1:
        return (b & d) | (c & ~d);
    case 2:
        return b ^ c ^ d;
    default:
        return c ^ (b | ~d);
    }
}

md5_context md5_starts() {
    return {.state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476}};
}

void md5_process(md5_context& context) {
    std::array<uint32_t, 4> words = context.state;
    for (size_t step = 0; step < std::size(kSines); ++step) {
        const auto [a, b, c, d] = words;
        const Round& round = kRounds[step / kStepsInRound];
        const size_t word = (round.firstWord + round.wordStride * step) % kWordsInBlock;
        const uint32_t input = ConvertBytesToU32(&context.block[word * sizeof(uint32_t)]);
        const uint32_t sum = a + mix(step / kStepsInRound, b, c, d) + kSines[step] + input;
        words = {d, b + std::rotl(sum, round.rotations[step % 4]), b, c};
    }
    for (size_t i = 0; i < words.size(); ++i)
        context.state[i] += words[i];
}

void md5_update(md5_context& context, std::span<const uint8_t> bytes) {
    for (const uint8_t byte : bytes) {
        context.block[context.byteCount++ % kBlockBytes] = byte;
        if (context.byteCount % kBlockBytes == 0)
            md5_process(context);
    }
}

CMD5::Digest md5_finish(md5_context& context) {
    static constexpr uint8_t kPadding[kBlockBytes] = {0x80};
    uint8_t bitCount[sizeof(uint64_t)];
    ConvertU64ToBytes(context.byteCount * 8, bitCount);
    const size_t paddingBytes = kBlockBytes - (context.byteCount + sizeof bitCount) % kBlockBytes;
    md5_update(context, {kPadding, paddingBytes});
    md5_update(context, bitCount);

    CMD5::Digest digest;
    ConvertArrayToBytes(context.state.data(), sizeof(uint32_t), context.state.size(), digest.data());
    return digest;
}

} // namespace

CMD5::CMD5(const unsigned long* words) {
    std::memcpy(digest_.data(), words, digest_.size());
}

CMD5::CMD5(std::string_view hex) {
    for (size_t i = 0; i < digest_.size() && 2 * i < hex.size(); ++i)
        digest_[i] = static_cast<uint8_t>(_httoi(hex.substr(2 * i, 2)));
}

void CMD5::GenerateMD5(const uint8_t* data, int length) {
    md5_context context = md5_starts();
    md5_update(context, {data, static_cast<size_t>(std::max(length, 0))});
    digest_ = md5_finish(context);
}

void CMD5::GenerateMD5(std::istream& in) {
    md5_context context = md5_starts();
    char chunk[kFileChunkBytes];
    while (const auto length = static_cast<size_t>(in.read(chunk, sizeof chunk).gcount()))
        md5_update(context, asBytes({chunk, length}));
    digest_ = md5_finish(context);
}

std::string CMD5::ToString() const {
    std::string text;
    for (const uint8_t byte : digest_)
        AddFormatValueToString(text, "%02x", byte);
    return text;
}

CMD5 CMD5::operator+(const CMD5& other) const {
    CMD5 result;
    std::ranges::transform(digest_, other.digest_, result.digest_.begin(), std::bit_xor<uint8_t>());
    return result;
}

std::string getMd5WithString(std::string_view bytes) {
    CMD5 md5;
    md5.GenerateMD5(asBytes(bytes).data(), static_cast<int>(bytes.size()));
    return md5.ToString();
}

std::string getMd5WithFilePath(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    CMD5 md5;
    md5.GenerateMD5(file);
    return file.eof() && !file.bad() ? md5.ToString() : std::string();
}

int _httoi(std::string_view text) {
    if (text.starts_with("0X"))
        text.remove_prefix(2);
    uint32_t value = 0;
    for (const char digit : text.substr(0, text.find_first_not_of(kHexDigits)))
        value = value << 4 | static_cast<uint32_t>(kHexDigits.find(digit));
    return static_cast<int>(value);
}

} // namespace qv
