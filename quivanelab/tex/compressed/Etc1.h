#pragma once

// ETC1 decoded in software, for a GPU without the extension.

#include <cstdint>
#include <span>
#include <vector>

namespace qv {

/// Three bytes a pixel, rows unpadded. Empty when there are too few blocks for that size.
std::vector<uint8_t> decodeEtc1(std::span<const uint8_t> blocks, uint32_t width, uint32_t height);

} // namespace qv
