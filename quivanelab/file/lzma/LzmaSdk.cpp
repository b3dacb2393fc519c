/*
 * Compiles the SDK's decoder inside the namespace and adjusts its history bookkeeping for LZMA2
 * chunks.
 */
#include "quivanelab/file/lzma/LzmaSdk.h"

#include <cstring>

namespace lzma {
#include <lzma/LzmaDec.c>

void LzmaDec_Restart(CLzmaDec* decoder, bool resetDictionary, bool resetState) {
    LzmaDec_InitDicAndState(decoder, resetDictionary, resetState);
}

void LzmaDec_TakeUncompressed(CLzmaDec* decoder, size_t size) {
    // This must precede the addition: with a 4096-byte dictionary at position 4000, 96 more bytes
    // fill it, and distances are then checked against the full size.
    if (decoder->checkDicSize == 0 && decoder->prop.dicSize - decoder->processedPos <= size)
        decoder->checkDicSize = decoder->prop.dicSize;
    decoder->processedPos += static_cast<UInt32>(size);
}

} // namespace lzma
