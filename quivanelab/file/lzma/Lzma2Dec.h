#pragma once

// The LZMA2 decoder: a stream of chunks, each either stored or LZMA-coded, over the SDK's LZMA decoder and
// its dictionary. It decodes into the dictionary that the caller sets on `lzma()`, as `LzmaDec_DecodeToDic`
// does.
//
// A chunk begins with a control byte:
//   0x00          the end of the stream;
//   0x01, 0x02    a stored chunk, with (0x01) or without a dictionary reset; then its size − 1 (16 bits,
//                 most significant byte first) and its bytes;
//   0x80 to 0xFF  an LZMA chunk: bits 0 to 4 are bits 16 to 20 of its unpacked size − 1, whose low 16 bits
//                 follow (most significant byte first), then its packed size − 1 (16 bits, alike); bits 5 and
//                 6 tell what begins again: 0 nothing but the range coder, 1 the state, 2 the state with new
//                 properties (one byte, (pb × 5 + lp) × 9 + lc, after the sizes), 3 all that and the
//                 dictionary.
// The stream's first chunk resets the dictionary, and its first LZMA chunk brings properties.

#include "quivanelab/file/lzma/LzmaSdk.h"

#include <cstdint>

namespace lzma {

class Lzma2Decoder {
public:
    Lzma2Decoder();
    Lzma2Decoder(const Lzma2Decoder&) = delete;
    Lzma2Decoder& operator=(const Lzma2Decoder&) = delete;

    /// The coder's one property byte gives the dictionary size; the decoder's tables are allocated here.
    SRes allocate(const uint8_t* properties, size_t size, ISzAlloc* allocator);
    void free(ISzAlloc* allocator);

    /// The LZMA decoder whose `dic`, `dicPos` and `dicBufSize` are the window decoded into.
    CLzmaDec& lzma() { return lzma_; }

    /// Decodes from `source` (its length in, what was consumed out) into the window up to `dicLimit`.
    SRes decodeToDic(SizeT dicLimit, const Byte* source, SizeT* sourceLength);
    bool finished() const { return state_ == State::Finished; }

    /// The dictionary size that a property byte declares; false for a byte the format does not give.
    static bool dictionarySize(uint8_t property, uint32_t& size);

private:
    enum class State : uint8_t {
        Control,
        Unpacked1,
        Unpacked0,
        Packed1,
        Packed0,
        Properties,
        Lzma,
        Stored,
        Finished
    };

    SRes takeHeaderByte(uint8_t value);
    void beginChunk();

    CLzmaDec lzma_;
    State state_ = State::Control;
    uint8_t control_ = 0;
    uint32_t unpacked_ = 0;
    uint32_t packed_ = 0;
    bool needDictionaryReset_ = true;
    bool needProperties_ = true;
};

} // namespace lzma
