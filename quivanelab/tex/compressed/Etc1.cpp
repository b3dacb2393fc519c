#include "quivanelab/tex/compressed/Etc1.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {

constexpr int kChannels = 3;

/// The small and the large step in brightness, by table code.
constexpr int kSteps[8][2] = {{2, 8}, {5, 17}, {9, 29}, {13, 42}, {18, 60}, {24, 80}, {33, 106}, {47, 183}};

/// Two halves, side by side or (flipped) one above the other, each with a base colour and a table of steps.
/// The high word holds the colours in its three upper bytes, then the tables and two flags; the low word
/// has two bits for each pixel.
class Block {
public:
    Block(uint32_t high, uint32_t low)
        : tables_{int(high >> 5 & 7), int(high >> 2 & 7)}, flipped_(high & 1), signs_(int(low >> 16)),
          sizes_(int(low & 0xFFFF)) {
        const bool differential = high & 2;
        for (int channel = 0; channel < kChannels; ++channel) {
            const int byte = int(high >> (24 - 8 * channel) & 0xFF);
            bases_[channel] = differential ? differentialPair(byte) : separatePair(byte);
        }
    }

    void writePixel(uint32_t x, uint32_t y, uint8_t* rgb) const {
        const uint32_t half = (flipped_ ? y : x) / 2;
        const uint32_t bit = x * kEtc1BlockSide + y;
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

void decompressBlockDiffFlip(uint32_t high, uint32_t low, uint8_t* rgb, uint32_t width, uint32_t height,
                             uint32_t left, uint32_t top) {
    const Block block(high, low);
    for (uint32_t y = top; y < std::min(top + kEtc1BlockSide, height); ++y) {
        for (uint32_t x = left; x < std::min(left + kEtc1BlockSide, width); ++x)
            block.writePixel(x - left, y - top, &rgb[(size_t(y) * width + x) * kChannels]);
    }
}

} // namespace qv
