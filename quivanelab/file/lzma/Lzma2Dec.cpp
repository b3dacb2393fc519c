/*
 * Decodes an LZMA2 stream as a state machine that can stop at any byte of input or output and
 * resume on the next call. Header bytes pass one by one through `takeHeaderByte`, which gathers
 * the chunk's sizes and properties until `beginChunk` readies the LZMA decoder. `decodeToDic` then
 * copies or decodes the chunk's data into the caller's window. Tables must be allocated, and the
 * window set, before decoding.
 */
#include "quivanelab/file/lzma/Lzma2Dec.h"

#include <algorithm>
#include <cstring>

namespace lzma {
namespace {

constexpr uint8_t kEndOfStream = 0x00;
constexpr uint8_t kStoredWithReset = 0x01;
constexpr uint8_t kStored = 0x02;
constexpr uint8_t kLzmaChunk = 0x80;
constexpr uint8_t kLargestDictionaryProperty = 40;

/// What an LZMA chunk's control byte begins again.
enum Reset : uint8_t { kRangeCoder = 0, kState = 1, kProperties = 2, kDictionary = 3 };

// 0xE0 shifted is 7, and the mask drops the top bit to leave 3, a dictionary reset; 0x80 gives 0.
Reset resetOf(uint8_t control) {
    return static_cast<Reset>(control >> 5 & 3);
}

/// LZMA2 allows no more than four literal context and position bits together.
constexpr unsigned kMostLiteralBits = 4;

} // namespace

Lzma2Decoder::Lzma2Decoder() {
    LzmaDec_Construct(&lzma_);
}

bool Lzma2Decoder::dictionarySize(uint8_t property, uint32_t& size) {
    if (property > kLargestDictionaryProperty)
        return false;
    // Sizes alternate between 2 and 3 times a power of two: property 0 gives 4096, 1 gives 6144
    // and 39 gives 3 GiB. Property 40 would shift to 2^32, which does not fit, hence its own case.
    size =
        property == kLargestDictionaryProperty ? UINT32_MAX : (2u | (property & 1u)) << (property / 2 + 11);
    return true;
}

SRes Lzma2Decoder::allocate(const uint8_t* properties, size_t size, ISzAlloc* allocator) {
    uint32_t dictionary = 0;
    if (size != 1 || !dictionarySize(properties[0], dictionary))
        return SZ_ERROR_UNSUPPORTED;
    // Tables for the most literal bits that a chunk may ask for; each chunk's properties then only choose.
    const Byte largest[LZMA_PROPS_SIZE] = {Byte(2 * 45 + kMostLiteralBits), Byte(dictionary),
                                           Byte(dictionary >> 8), Byte(dictionary >> 16),
                                           Byte(dictionary >> 24)};
    RINOK(LzmaDec_AllocateProbs(&lzma_, largest, LZMA_PROPS_SIZE, allocator));
    state_ = State::Control;
    needDictionaryReset_ = true;
    needProperties_ = true;
    return SZ_OK;
}

void Lzma2Decoder::free(ISzAlloc* allocator) {
    LzmaDec_FreeProbs(&lzma_, allocator);
}

SRes Lzma2Decoder::takeHeaderByte(uint8_t value) {
    switch (state_) {
    case State::Control:
        control_ = value;
        unpacked_ = 0;
        if (value == kEndOfStream) {
            state_ = State::Finished;
        } else if (value == kStoredWithReset || value == kStored) {
            // Until a chunk has reset the dictionary there is no valid history, so a chunk that
            // would build on it is refused.
            if (value == kStored && needDictionaryReset_)
                return SZ_ERROR_DATA;
            state_ = State::Unpacked1;
        } else if (value >= kLzmaChunk) {
            const Reset reset = resetOf(value);
            if ((needDictionaryReset_ && reset != kDictionary) || (needProperties_ && reset < kProperties))
                return SZ_ERROR_DATA;
            // These are the top bits of the size. Control 0xE1 followed by 0x00 and 0x0F gives
            // 65536 + 15 + 1 = 65552 bytes.
            unpacked_ = uint32_t{value & 0x1Fu} << 16;
            state_ = State::Unpacked1;
        } else {
            return SZ_ERROR_DATA;
        }
        return SZ_OK;
    case State::Unpacked1:
        unpacked_ |= uint32_t{value} << 8;
        state_ = State::Unpacked0;
        return SZ_OK;
    case State::Unpacked0:
        // Sizes are coded as one less, so a chunk is never empty and `unpacked_` reaches 0 only at
        // its end.
        unpacked_ = (unpacked_ | value) + 1;
        if (control_ < kLzmaChunk) {
            beginChunk();
            return SZ_OK;
        }
        state_ = State::Packed1;
        return SZ_OK;
    case State::Packed1:
        packed_ = uint32_t{value} << 8;
        state_ = State::Packed0;
        return SZ_OK;
    case State::Packed0:
        packed_ = (packed_ | value) + 1;
        if (resetOf(control_) >= kProperties) {
            state_ = State::Properties;
            return SZ_OK;
        }
        beginChunk();
        return SZ_OK;
    case State::Properties: {
        const unsigned lc = value % 9;
        const unsigned lp = value / 9 % 5;
        const unsigned pb = value / 45;
        // Byte 93 gives lc 3, lp 0 and pb 2. The limit on lc + lp keeps the chunk within the
        // tables made by `allocate`; values from 225 up fail on pb.
        if (pb > 4 || lc + lp > kMostLiteralBits)
            return SZ_ERROR_DATA;
        lzma_.prop.lc = lc;
        lzma_.prop.lp = lp;
        lzma_.prop.pb = pb;
        needProperties_ = false;
        beginChunk();
        return SZ_OK;
    }
    case State::Lzma:
    case State::Stored:
    case State::Finished:
        break;
    }
    // The data states and the finished state take no header bytes.
    return SZ_ERROR_DATA;
}

void Lzma2Decoder::beginChunk() {
    if (control_ < kLzmaChunk) {
        LzmaDec_Restart(&lzma_, control_ == kStoredWithReset, false);
        state_ = State::Stored;
    } else {
        LzmaDec_Restart(&lzma_, resetOf(control_) == kDictionary, resetOf(control_) >= kState);
        state_ = State::Lzma;
    }
    // `takeHeaderByte` has refused a first chunk without a dictionary reset, so by now one has
    // happened.
    needDictionaryReset_ = false;
}

SRes Lzma2Decoder::decodeToDic(SizeT dicLimit, const Byte* source, SizeT* sourceLength) {
    // Whatever is left unconsumed must be at the front of the source on the next call.
    const SizeT available = *sourceLength;
    SizeT used = 0;
    SRes result = SZ_OK;
    while (result == SZ_OK && state_ != State::Finished) {
        if (state_ == State::Stored || state_ == State::Lzma) {
            // No room means that the caller's limit is reached in the middle of a chunk; the state
            // stays, and the next call goes on from here.
            const SizeT room = std::min<SizeT>(unpacked_, dicLimit - lzma_.dicPos);
            if (room == 0)
                break;
            if (state_ == State::Stored) {
                const SizeT count = std::min(room, available - used);
                if (count == 0)
                    break;
                std::memcpy(lzma_.dic + lzma_.dicPos, source + used, count);
                lzma_.dicPos += count;
                // The LZMA decoder must count copied bytes as history, or later matches that reach
                // back to them would be rejected.
                LzmaDec_TakeUncompressed(&lzma_, count);
                used += count;
                unpacked_ -= static_cast<uint32_t>(count);
            } else {
                // The input is capped at the chunk's packed size, so the LZMA decoder cannot read
                // into the next chunk's header.
                SizeT consumed = std::min<SizeT>(packed_, available - used);
                const SizeT before = lzma_.dicPos;
                ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
                result = LzmaDec_DecodeToDic(&lzma_, before + room, source + used, &consumed, LZMA_FINISH_ANY,
                                             &status);
                const SizeT produced = lzma_.dicPos - before;
                used += consumed;
                packed_ -= static_cast<uint32_t>(consumed);
                unpacked_ -= static_cast<uint32_t>(produced);
                if (result != SZ_OK)
                    break;
                // A chunk's packed bytes are used up by the time its last byte is decoded; the last bytes may
                // still come from the range coder's state after its input ran out.
                const bool stuck = consumed == 0 && produced == 0;
                // Being stuck while packed bytes are still due only means that the source ran dry,
                // so the call ends and waits for more; with none due, the missing output can never
                // come.
                if ((unpacked_ == 0 && packed_ != 0) || (stuck && packed_ == 0))
                    result = SZ_ERROR_DATA;
                else if (stuck)
                    break;
            }
            if (unpacked_ == 0)
                state_ = State::Control;
            continue;
        }
        if (used == available)
            break;
        // The loop ends once the end marker is taken, so bytes after it stay unconsumed.
        result = takeHeaderByte(source[used++]);
    }
    *sourceLength = used;
    return result;
}

} // namespace lzma
