/*
 * Holds a colour as four floats and converts it to and from a packed 32-bit ARGB number. All of it
 * is constexpr, so the named colours are compile-time constants.
 */
#pragma once

// The framework's colour and its named values.

#include <cstdint>

namespace qv {

/// Four components from 0 to 1, not premultiplied. A new one is white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}

    /// From 0xAARRGGBB.
    static constexpr Color fromARGB(uint32_t argb) {
        // The shift binds tighter than the mask, so the wanted byte is moved down first and then
        // cut out. 0x80FF4000 gives alpha 128/255, about 0.5, red 1, green 64/255, about 0.25, and
        // blue 0.
        const auto component = [argb](int shift) { return float(argb >> shift & 0xFF) / 255; };
        return {component(16), component(8), component(0), component(24)};
    }

    constexpr void set(float red, float green, float blue, float alpha) { *this = {red, green, blue, alpha}; }
    constexpr void setARGB(uint32_t argb) { *this = fromARGB(argb); }

    /// To 0xAARRGGBB, truncating. A component above 1 spills into its neighbour.
    constexpr uint32_t toARGB() const {
        // Zero and negative components become 0, and 0.5 becomes 127, from 127.5. A green of 2
        // gives 510, or 0x1FE, whose top bit lands in the lowest bit of red.
        const auto byte = [](float component) { return component > 0 ? uint32_t(component * 255) : 0; };
        return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
    }

    // Compares the floats exactly, so colours that pack to the same number can still differ here.
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color COLOR_CLEAR{0, 0, 0, 0};
inline constexpr Color COLOR_WHITE{1, 1, 1, 1};
inline constexpr Color COLOR_LIGHT_GRAY{0.75f, 0.75f, 0.75f, 1};
inline constexpr Color COLOR_GRAY{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color COLOR_DARK_GRAY{0.25f, 0.25f, 0.25f, 1};
inline constexpr Color COLOR_BLACK{0, 0, 0, 1};
inline constexpr Color COLOR_RED{1, 0, 0, 1};
inline constexpr Color COLOR_PINK{1, 0.68f, 0.68f, 1};
inline constexpr Color COLOR_ORANGE{1, 0.78f, 0, 1};
inline constexpr Color COLOR_YELLOW{1, 1, 0, 1};
inline constexpr Color COLOR_GREEN{0, 1, 0, 1};
inline constexpr Color COLOR_MAGENTA{1, 0, 1, 1};
inline constexpr Color COLOR_CYAN{0, 1, 1, 1};
inline constexpr Color COLOR_BLUE{0, 0, 1, 1};

} // namespace qv
