#pragma once

// The engine's few shaders. Each is built on its first use in a context and lives as long as the process.
// All take the vertices of QuadBatch: colours travel with the vertices, so a tint never splits a batch.

#include "engine/gl/GLState.h"
#include "engine/gl/UnitBinding.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

class ShaderProgram {
public:
    enum Attribute : uint32_t { kPosition, kColor, kTexCoord };

    /// Scale x, scale y, offset x, offset y: from design units to clip space.
    using Projection = std::array<float, 4>;
    /// A column-major matrix that takes a vertex from (x, y, 0, 1) to (x', y', w'); the identity leaves the
    /// batch's vertices, which come placed, as they are.
    using Placement = std::array<float, 16>;
    static constexpr Placement kPlaced{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// The vertex colour alone.
    static const ShaderProgram& flat();
    /// The texture times the vertex colour, for the engine's own textures: sampled from GL_TEXTURE0.
    static const ShaderProgram& textured();
    /// The same, with alpha from the red channel of a mask texture on GL_TEXTURE1.
    static const ShaderProgram& masked();
    /// The same two for the framework's textures, sampled from the units that `gl::setTextureUnits` chose.
    static const ShaderProgram& texturedOnSetUnits();
    static const ShaderProgram& maskedOnSetUnits();
    /// Finds "ShaderPositionTextureColor" and "ShaderPositionTextureColorAlphaMask" (the engine's own), and
    /// "ShaderPositionTexture_uColor" and "ShaderPositionTexture_uColor_Mask"; null for any other name.
    static const ShaderProgram* named(std::string_view name);

    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Makes this the current program. False when it cannot be built, which is logged once.
    bool use(const Projection& projection, const Placement& placement = kPlaced) const;
    /// Where its textures must be bound.
    gl::TextureUnits samplerUnits() const {
        return onSetUnits_ ? gl::textureUnits() : gl::kEngineTextureUnits;
    }

private:
    ShaderProgram(const char* fragmentSource, bool onSetUnits)
        : fragmentSource_(fragmentSource), onSetUnits_(onSetUnits) {}
    void build() const;

    const char* fragmentSource_;
    bool onSetUnits_;
    mutable uint32_t generation_ = 0;
    mutable uint32_t program_ = 0;
    mutable int32_t projectionLocation_ = -1;
    mutable Projection projection_{};
    mutable int32_t placementLocation_ = -1;
    mutable Placement placement_{};
    /// What the program's samplers are set to.
    mutable gl::TextureUnits units_;
};

} // namespace engine
