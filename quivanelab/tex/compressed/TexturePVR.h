#pragma once

// Reads a PVR file with the version 2 header: PVRTC or plain texels, power-of-two sizes only.

#include "quivanelab/tex/Texels.h"
#include "quivanelab/tex/compressed/TextureReader.h"

#include <span>
#include <vector>

namespace qv {

class TexturePVR : public TextureReader {
public:
    bool unpackPVRData(std::span<const uint8_t> file);
    bool createGLTexture(uint32_t glName) override;

    /// Largest first.
    std::span<const TextureLevel> getLevels() const { return levels_; }

private:
    /// 0 for plain texels.
    uint32_t compressedFormat_ = 0;
    std::vector<TextureLevel> levels_;
};

} // namespace qv
