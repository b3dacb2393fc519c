#pragma once

// DXT data. No package is built with it, so it is recognised and passed over, but never uploaded.

#include "quivanelab/tex/compressed/TextureReader.h"

#include <span>

namespace qv {

class TextureDXT : public TextureReader {
public:
    bool unpackDXTData(std::span<const uint8_t> /*file*/) { return true; }
    bool createGLTexture(uint32_t /*glName*/) override { return false; }
};

} // namespace qv
