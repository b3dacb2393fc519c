#pragma once

// Colours of eight bits a channel.

#include <cstdint>

namespace engine {

struct Color3 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    /// From 0xRRGGBB. The top byte is ignored.
    static constexpr Color3 fromRgb(uint32_t rgb) {
        return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)};
    }
    constexpr uint32_t rgb() const { return uint32_t(r) << 16 | uint32_t(g) << 8 | b; }

    constexpr bool operator==(const Color3&) const = default;
};

/// Laid out as GL reads it: red first.
struct Color4 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    static constexpr Color4 from(Color3 color, uint8_t alpha = 255) {
        return {color.r, color.g, color.b, alpha};
    }
    static constexpr Color4 fromArgb(uint32_t argb) {
        return from(Color3::fromRgb(argb), uint8_t(argb >> 24));
    }
    constexpr Color3 withoutAlpha() const { return {r, g, b}; }
    constexpr uint32_t argb() const { return uint32_t(a) << 24 | withoutAlpha().rgb(); }

    constexpr bool operator==(const Color4&) const = default;
};

} // namespace engine
