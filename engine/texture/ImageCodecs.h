#pragma once

// The file formats behind Image. Each decoder gives an empty image for data that it cannot read whole.

#include "engine/texture/Image.h"

namespace engine::codecs {

Image decodePng(std::span<const uint8_t> data);
Image decodeJpeg(std::span<const uint8_t> data);
Image decodeTiff(std::span<const uint8_t> data);
Image decodeWebP(std::span<const uint8_t> data);

/// Takes the pixels as having straight alpha. Empty on failure.
std::vector<uint8_t> encodePng(const Image& image);

} // namespace engine::codecs
