#pragma once

// How what is drawn mixes with what is already there.

#include <GLES2/gl2.h>

#include <cstdint>

namespace qv {

/// A pair of GL blend factors.
struct Blend {
    int32_t source = GL_ONE;
    int32_t destination = GL_ONE_MINUS_SRC_ALPHA;

    constexpr Blend() = default;
    constexpr Blend(int32_t sourceFactor, int32_t destinationFactor)
        : source(sourceFactor), destination(destinationFactor) {}

    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend BLEND_PREMULTIPLIED{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
inline constexpr Blend BLEND_ADDITIVE{GL_SRC_ALPHA, GL_ONE};
inline constexpr Blend BLEND_ALPHA{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};

} // namespace qv
