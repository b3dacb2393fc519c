#pragma once

// The one gate to GL's state. Drawing is deferred (see QuadBatch), so a change made behind this gate would
// also reach quads that were drawn before it. GL thread only.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/gl/BlendFunc.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

class Image;
struct Material;

/// GL enums for sampling a texture.
struct TextureParameters {
    static constexpr uint32_t kNearest = 0x2600;
    static constexpr uint32_t kLinear = 0x2601;
    static constexpr uint32_t kClampToEdge = 0x812F;

    uint32_t minFilter = kLinear;
    uint32_t magFilter = kLinear;
    uint32_t wrapS = kClampToEdge;
    uint32_t wrapT = kClampToEdge;
};

namespace gl {

/// GL enums of the units that textures and their masks are bound on and sampled from.
struct TextureUnits {
    static constexpr uint32_t kFirst = 0x84C0; ///< GL_TEXTURE0
    /// Every GL ES 2 context has at least this many.
    static constexpr uint32_t kCount = 8;

    uint32_t colour = kFirst;
    uint32_t mask = 0x84C1; ///< GL_TEXTURE1

    bool operator==(const TextureUnits&) const = default;
};

/// Starts over in a new context, in which every earlier GL name is meaningless. Hosts and the director
/// reach it through `onGLContextCreated` (engine/texture/TextureHooks.h), which also rebuilds the textures.
void resetContext();
/// Changes with every new context.
uint32_t contextGeneration();
/// Whether the caller is the thread that the latest context was made current on. Any thread may ask.
bool isContextThread();

/// The device's largest texture side. Any thread may ask: elsewhere than on the context's thread it is the
/// figure that the latest context gave, 0 before there was one.
int maxTextureSize();
/// The space-separated extension names; empty when the driver gives none.
std::string_view extensions();

/// Maps `visibleArea` (design units, y up, letterbox margins included) onto the whole surface.
void setViewport(int pixelWidth, int pixelHeight, const Rect& visibleArea);
/// Clears the whole surface, and resets the model-view matrix, the scissor, the blend and the statistics.
void beginFrame(Color4 background = {0, 0, 0, 255});
/// Draws what is still queued.
void endFrame();
/// What has been drawn so far, opaque, top row first.
Image readPixels();

/// The blend of immediate-mode drawing. Sprites and layers bring their own and leave this one alone.
void setBlend(BlendFunc blend);
BlendFunc blend();

/// The scissor rectangle is in design units and ignores the model-view matrix.
void setScissor(const Rect& area);
/// The rectangle last set; the visible area at the start of a frame.
Rect scissor();
void setScissorEnabled(bool enabled);
bool isScissorEnabled();

/// Generates a texture with the given sampling and leaves it bound, ready for an upload.
uint32_t createTexture(const TextureParameters& parameters);
/// Binds a texture (a mask too) on the colour unit in order to change it.
void bindTexture(uint32_t name);
/// Binds a colour texture and, unless 0, its mask on the units that the shaders sample.
void bindTextures(uint32_t colour, uint32_t mask);
void setTextureParameters(uint32_t name, const TextureParameters& parameters);
/// False, and nothing changes, for a unit beyond the guaranteed ones. Both may be one unit for a while, as
/// when the two are swapped one after the other; nothing is drawn in between.
bool setTextureUnits(TextureUnits units);
TextureUnits textureUnits();
void deleteTexture(uint32_t name);
/// A vertex buffer that was made with glGenBuffers in this context.
void deleteBuffer(uint32_t name);

/// For QuadBatch: makes GL ready to draw with the material. False when its shader cannot be built.
/// `placement` is the shader's (see ShaderProgram::Placement); the batch's own vertices need none.
bool apply(const Material& material);
bool apply(const Material& material, const std::array<float, 16>& placement);

} // namespace gl
} // namespace engine
