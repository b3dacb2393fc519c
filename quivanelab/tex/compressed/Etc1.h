#pragma once

// The ETC1 block decoding, for a GPU without the extension.

#include <cstdint>

namespace qv {

constexpr uint32_t kEtc1BlockSide = 4;
constexpr uint32_t kEtc1BlockBytes = 8;

/// Decodes one 4 x 4 block, given as the two big-endian words of its 8 bytes, into the picture `rgb` of
/// `width` x `height` pixels of three bytes, with the block's top left at (`left`, `top`). Pixels that fall
/// outside the picture are left out.
void decompressBlockDiffFlip(uint32_t high, uint32_t low, uint8_t* rgb, uint32_t width, uint32_t height,
                             uint32_t left, uint32_t top);

} // namespace qv
