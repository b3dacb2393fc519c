#pragma once

// Reads one level of ATC data behind a 128-byte DDS-style header.

#include "quivanelab/tex/compressed/TextureReader.h"

#include <span>

namespace qv {

class TextureATC : public TextureReader {
public:
    bool InitATCData(std::span<const uint8_t> file);
    bool createGLTexture(uint32_t glName) override;

    uint32_t getInternalFormat() const { return internalFormat_; }

private:
    uint32_t internalFormat_ = 0;
    std::span<const uint8_t> data_;
};

} // namespace qv
