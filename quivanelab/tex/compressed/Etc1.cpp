#include "quivanelab/tex/compressed/Etc1.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {

constexpr uint32_t kBlockSide = 4;
constexpr size_t kBlockBytes = 8;
constexpr int kChannels = 3;

/// The small and the large step in brightness, by table code.
constexpr int kSteps[8][2] = {{2, 8}, {5, 17}, {9, 29}, {13, 42}, {18, 60}, {24, 80}, {33, 106}, {47, 183}};

/// Two halves, side by side or (flipped) one above the other, each with a base colour and a table of steps.
/// Bytes 0 to 2 hold the colours, byte 3 the tables and two flags, bytes 4 to 7 two bits for each pixel.
class Block {
public:
    explicit Block(const uint8_t* bytes)
        : tables_{bytes[3] >> 5, bytes[3] >> 2 & 7}, flipped_(bytes[3] & 1), signs_(bytes[4] << 8 | bytes[5]),
          sizes_(bytes[6] << 8 | bytes[7]) {
        const bool differential = bytes[3] & 2;
        for (int channel = 0; channel < kChannels; ++channel)
            bases_[channel] = differential ? differentialPair(bytes[channel]) : separatePair(bytes[channel]);
    }

    void writePixel(uint32_t x, uint32_t y, uint8_t* rgb) const {
        const uint32_t half = (flipped_ ? y : x) / 2;
        const uint32_t bit = x * kBlockSide + y;
        const int step = kSteps[tables_[half]][sizes_ >> bit & 1];
        const int offset = signs_ >> bit & 1 ? -step : step;
        for (int channel = 0; channel < kChannels; ++channel)
            rgb[channel] = uint8_t(std::clamp(bases_[channel][half] + offset, 0, 255));
    }

private:
    using Pair = std::array<int, 2>;

    /// Four bits for each half.
    static Pair separatePair(int byte) { return {(byte >> 4) * 0x11, (byte & 0xF) * 0x11}; }

    /// Five bits, and a signed difference of three.
    static Pair differentialPair(int byte) {
        const auto widen = [](int value) { return value << 3 | value >> 2; };
        const int first = byte >> 3;
        const int difference = (byte & 3) - (byte & 4);
        return {widen(first), widen((first + difference) & 0x1F)};
    }

    std::array<Pair, kChannels> bases_;
    Pair tables_;
    bool flipped_;
    int signs_;
    int sizes_;
};

} // namespace

std::vector<uint8_t> decodeEtc1(std::span<const uint8_t> blocks, uint32_t width, uint32_t height) {
    const uint64_t across = (uint64_t(width) + kBlockSide - 1) / kBlockSide;
    const uint64_t down = (uint64_t(height) + kBlockSide - 1) / kBlockSide;
    if (across * down > blocks.size() / kBlockBytes)
        return {};

    std::vector<uint8_t> pixels(size_t(width) * height * kChannels);
    const uint8_t* next = blocks.data();
    for (uint32_t top = 0; top < height; top += kBlockSide) {
        for (uint32_t left = 0; left < width; left += kBlockSide, next += kBlockBytes) {
            const Block block(next);
            for (uint32_t y = top; y < std::min(top + kBlockSide, height); ++y) {
                for (uint32_t x = left; x < std::min(left + kBlockSide, width); ++x)
                    block.writePixel(x - left, y - top, &pixels[(size_t(y) * width + x) * kChannels]);
            }
        }
    }
    return pixels;
}

} // namespace qv
