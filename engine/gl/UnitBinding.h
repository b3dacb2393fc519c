#pragma once

// Binding on a pair of texture units of the caller's choice: the engine's own textures keep GL_TEXTURE0 and
// GL_TEXTURE1, whatever units `setTextureUnits` gives the others.

#include "engine/gl/GLState.h"

namespace engine::gl {

/// The units that the engine's own textures are bound on and its own shaders sample.
inline constexpr TextureUnits kEngineTextureUnits{};

/// Binds a colour texture and, unless 0, its mask on those units, and leaves the colour unit active.
void bindTextures(TextureUnits units, uint32_t colour, uint32_t mask);

} // namespace engine::gl
