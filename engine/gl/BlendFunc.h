#pragma once

// How a drawn pixel combines with the one already on the surface.

#include <cstdint>

namespace engine {

/// A pair of GL blend factors.
struct BlendFunc {
    static constexpr uint32_t kZero = 0;
    static constexpr uint32_t kOne = 1;
    static constexpr uint32_t kSourceAlpha = 0x302;
    static constexpr uint32_t kOneMinusSourceAlpha = 0x303;

    uint32_t source = kSourceAlpha;
    uint32_t destination = kOneMinusSourceAlpha;

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendStraightAlpha{BlendFunc::kSourceAlpha, BlendFunc::kOneMinusSourceAlpha};
inline constexpr BlendFunc kBlendPremultiplied{BlendFunc::kOne, BlendFunc::kOneMinusSourceAlpha};
inline constexpr BlendFunc kBlendAdditive{BlendFunc::kSourceAlpha, BlendFunc::kOne};
inline constexpr BlendFunc kBlendOpaque{BlendFunc::kOne, BlendFunc::kZero};

} // namespace engine
