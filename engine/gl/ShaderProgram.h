#pragma once

// The engine's few shaders. Each is built on its first use in a context and lives as long as the process.
// All take the vertices of QuadBatch: colours travel with the vertices, so a tint never splits a batch.

#include "engine/gl/GLState.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

class ShaderProgram {
public:
    enum Attribute : uint32_t { kPosition, kColor, kTexCoord };

    /// Scale x, scale y, offset x, offset y: from design units to clip space.
    using Projection = std::array<float, 4>;

    /// The vertex colour alone.
    static const ShaderProgram& flat();
    /// The texture times the vertex colour.
    static const ShaderProgram& textured();
    /// The same, with alpha from the red channel of a mask texture.
    static const ShaderProgram& masked();
    /// Finds "ShaderPositionTextureColor", "ShaderPositionTextureColorAlphaMask",
    /// "ShaderPositionTexture_uColor" and "ShaderPositionTexture_uColor_Mask"; null for any other name.
    static const ShaderProgram* named(std::string_view name);

    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Makes this the current program. False when it cannot be built, which is logged once.
    bool use(const Projection& projection) const;

private:
    explicit ShaderProgram(const char* fragmentSource) : fragmentSource_(fragmentSource) {}
    void build() const;

    const char* fragmentSource_;
    mutable uint32_t generation_ = 0;
    mutable uint32_t program_ = 0;
    mutable int32_t projectionLocation_ = -1;
    mutable Projection projection_{};
    /// What the program's samplers are set to.
    mutable gl::TextureUnits units_;
};

} // namespace engine
