#pragma once

// How a texture's texels are stored.

namespace engine {

enum class PixelFormat {
    RGBA8888 = 0,
    RGB888 = 1,
    RGB565 = 2,
    A8 = 3,
    I8 = 4,
    AI88 = 5,
    RGBA4444 = 6,
    RGB5A1 = 7,
    PVRTC4 = 8,
    PVRTC2 = 9,
    ATC = 10,
    ETC1 = 11,
    /// No reader produces these two, but a texture container may name them.
    Reserved12 = 12,
    Reserved13 = 13,
};

/// The format of the new textures that are not given one: RGBA8888 until it is set. Any thread.
PixelFormat defaultAlphaPixelFormat();
void setDefaultAlphaPixelFormat(PixelFormat format);

} // namespace engine
