#pragma once

// The LZMA SDK's decoder, which the framework keeps in namespace `lzma`. Its C source is compiled once, in
// LzmaSdk.cpp, inside the same namespace.

#include <cstddef>

namespace lzma {
#include <lzma/LzmaDec.h>

/// Starts a new stream on `decoder`: always a fresh range coder; the history when `resetDictionary`, and the
/// probabilities and repeat distances when `resetState`, are begun again too.
void LzmaDec_Restart(CLzmaDec* decoder, bool resetDictionary, bool resetState);

/// Takes `size` bytes copied into the dictionary at its position as if they had been decoded.
void LzmaDec_TakeUncompressed(CLzmaDec* decoder, size_t size);

} // namespace lzma
