#pragma once

// DXT data. No package is built with it, so it is recognised and passed over, but never uploaded.

#include "quivanelab/tex/compressed/TextureReader.h"

#include <span>

namespace qv {

class TextureDXT : public TextureReader {
public:
    bool unpackDXTData(std::span<const uint8_t> /*file*/) { return true; }
    /// False: an upload of nothing must not pass for a loaded texture, which would then draw garbage.
    bool createGLTexture(uint32_t /*glName*/) override { return false; }
};

} // namespace qv
