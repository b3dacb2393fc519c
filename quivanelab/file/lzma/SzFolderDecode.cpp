/*
 * Decodes a folder of one LZMA or LZMA2 coder from a file to a listener without holding the whole
 * output in memory. `SzFolder_DecodeToFile` checks the folder's shape, seeks to the packed data
 * and allocates the coder, and `decodeStreaming` then loops: read a step of input, slide the
 * window when it is nearly full, decode. The window replaces a full dictionary, so folders whose
 * matches could reach further back than the history it keeps are refused beforehand.
 */
#include "quivanelab/file/lzma/SzFolderDecode.h"

#include "quivanelab/file/lzma/Lzma2Dec.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace lzma {
namespace {

// After a move the position is `kHistoryKept`, and without one it is at most `kWindowMoveAt`; both
// lie below the window's end, so a pass lacks room only when the output is complete.
static_assert(kWindowBytes > kWindowMoveAt && kHistoryKept <= kWindowMoveAt, "a move leaves room to decode");

void* heapAlloc(void*, size_t size) {
    return size == 0 ? nullptr : std::malloc(size);
}

void heapFree(void*, void* address) {
    std::free(address);
}

ISzAlloc heap{heapAlloc, heapFree};

/// The dictionary that a coder's properties declare, or nothing for a coder without one.
std::optional<uint64_t> dictionaryOf(const SzCoderInfo& coder) {
    if (coder.methodId == kMethodLzma && coder.properties.size() == LZMA_PROPS_SIZE) {
        uint32_t size = 0;
        // The size is little-endian after the first byte: 00 00 01 00 gives 65536.
        for (int index = 4; index >= 1; --index)
            size = size << 8 | coder.properties[index];
        return size;
    }
    uint32_t size = 0;
    if (coder.methodId == kMethodLzma2 && coder.properties.size() == 1 &&
        Lzma2Decoder::dictionarySize(coder.properties[0], size))
        return size;
    return std::nullopt;
}

/// LZMA through the SDK's dictionary interface, LZMA2 through ours; both decode into the window on `lzma()`.
class CoderStep {
public:
    // Construction clears the table pointers, so the destructor may free them even when `allocate`
    // failed or never ran.
    explicit CoderStep(ISzAlloc* allocator) : allocator_(allocator) { LzmaDec_Construct(&lzma_); }
    CoderStep(const CoderStep&) = delete;
    CoderStep& operator=(const CoderStep&) = delete;

    ~CoderStep() {
        if (isLzma2_)
            lzma2_.free(allocator_);
        else
            LzmaDec_FreeProbs(&lzma_, allocator_);
    }

    SRes allocate(const SzCoderInfo& coder) {
        // Set before allocating, because the destructor and the other methods use it to choose the
        // decoder.
        isLzma2_ = coder.methodId == kMethodLzma2;
        if (isLzma2_)
            return lzma2_.allocate(coder.properties.data(), coder.properties.size(), allocator_);
        return LzmaDec_AllocateProbs(&lzma_, coder.properties.data(),
                                     static_cast<unsigned>(coder.properties.size()), allocator_);
    }

    CLzmaDec& lzma() { return isLzma2_ ? lzma2_.lzma() : lzma_; }

    /// An LZMA2 stream begins itself with its first chunk.
    void begin() {
        if (!isLzma2_)
            LzmaDec_Init(&lzma_);
    }

    SRes decode(SizeT dicLimit, const Byte* source, SizeT* sourceLength) {
        if (isLzma2_)
            return lzma2_.decodeToDic(dicLimit, source, sourceLength);
        ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
        return LzmaDec_DecodeToDic(&lzma_, dicLimit, source, sourceLength, LZMA_FINISH_ANY, &status);
    }

private:
    ISzAlloc* allocator_;
    bool isLzma2_ = false;
    CLzmaDec lzma_;
    Lzma2Decoder lzma2_;
};

/// The streaming step: one coder's packed stream through the window into the listener.
SRes decodeStreaming(CoderStep& coder, FileInStream& input, uint64_t packSize, uint64_t unpackSize,
                     ISzAlloc* allocator, LzmaExtractListener& listener) {
    // A folder smaller than the window gets a buffer of exactly its own size. An empty one gets a
    // null buffer, which the check below does not take for a lack of memory.
    const size_t windowBytes = static_cast<size_t>(std::min<uint64_t>(unpackSize, kWindowBytes));
    auto* bytes = static_cast<Byte*>(allocator->Alloc(allocator, windowBytes));
    std::vector<Byte> step(kInputStepBytes);
    if ((windowBytes && !bytes) || step.empty()) {
        allocator->Free(allocator, bytes);
        return SZ_ERROR_MEM;
    }
    CLzmaDec& lzma = coder.lzma();
    lzma.dic = bytes;
    lzma.dicBufSize = windowBytes;
    lzma.dicPos = 0;
    coder.begin();

    uint64_t packedLeft = packSize;
    uint64_t beforeWindow = 0; // bytes of the folder that left the front of the window
    size_t delivered = 0;      // the window position up to which the listener has the bytes
    size_t stepBytes = 0;
    SRes result = SZ_OK;
    // Hands over what was decoded since the last delivery, so each byte reaches the listener once
    // and in order.
    const auto deliver = [&] {
        if (lzma.dicPos > delivered)
            listener.lzmaWriteData(bytes + delivered, lzma.dicPos - delivered);
        delivered = lzma.dicPos;
    };
    for (;;) {
        // Tops up the bytes left over from the last pass. Once all packed data are read, `wanted`
        // is 0 and so is the read, which is no error; a shorter read than asked for is.
        const size_t wanted = static_cast<size_t>(std::min<uint64_t>(step.size() - stepBytes, packedLeft));
        const size_t read = input.read(step.data() + stepBytes, wanted);
        packedLeft -= read;
        stepBytes += read;
        if (read != wanted) {
            result = SZ_ERROR_READ;
            break;
        }
        listener.lzmaExtractProcess(static_cast<uint32_t>(beforeWindow + lzma.dicPos),
                                    static_cast<uint32_t>(unpackSize));
        if (lzma.dicPos > kWindowMoveAt) {
            // Bytes must be delivered before the move overwrites them.
            deliver();
            // Keeps the newest history, which later matches may copy from. With a position of 10
            // and a history of 4, bytes 6 to 9 go to the front, `beforeWindow` grows by 6, and the
            // sum of it and `dicPos` is still 10.
            const size_t from = lzma.dicPos - kHistoryKept;
            std::memmove(bytes, bytes + from, kHistoryKept);
            beforeWindow += from;
            lzma.dicPos = kHistoryKept;
            delivered = kHistoryKept;
        }
        // The limit stops at the folder's declared size as well as at the window's end, so a
        // stream that holds more cannot write past either.
        const uint64_t left = unpackSize - beforeWindow - lzma.dicPos;
        const size_t limit =
            lzma.dicPos + static_cast<size_t>(std::min<uint64_t>(left, windowBytes - lzma.dicPos));
        SizeT consumed = stepBytes;
        result = coder.decode(limit, step.data(), &consumed);
        // The unconsumed tail goes to the front, where the next read continues it.
        std::memmove(step.data(), step.data() + consumed, stepBytes - consumed);
        stepBytes -= consumed;
        // A pass that consumes nothing ends the loop too; the size check below then tells a
        // complete folder from one cut short.
        if (result != SZ_OK || consumed == 0 || (packedLeft == 0 && stepBytes == 0))
            break;
    }
    if (result == SZ_OK) {
        deliver();
        // A stream that ends before the size that the database gives it is damaged.
        if (beforeWindow + lzma.dicPos != unpackSize)
            result = SZ_ERROR_DATA;
    }
    // The window belongs to this function, so the decoder, which outlives it, must not keep the
    // pointer.
    lzma.dic = nullptr;
    allocator->Free(allocator, bytes);
    return result;
}

} // namespace

uint64_t SzFolder::unpackSize() const {
    // The folder's result is the output that no bind pair feeds to another coder. With two outputs
    // and output 1 bound, the size of output 0 is returned; with no free output, 0.
    for (size_t output = unpackSizes.size(); output-- > 0;) {
        if (std::ranges::none_of(bindPairs,
                                 [output](const SzBindPair& pair) { return pair.outIndex == output; }))
            return unpackSizes[output];
    }
    return 0;
}

bool FileInStream::open(const char* path) {
    close();
    file_ = std::fopen(path, "rb");
    return file_ != nullptr;
}

void FileInStream::close() {
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}

bool FileInStream::seekTo(uint64_t position) {
    // A position too large for `off_t` is refused, as the cast could turn it negative.
    return file_ && position <= uint64_t{std::numeric_limits<off_t>::max()} &&
           fseeko(file_, static_cast<off_t>(position), SEEK_SET) == 0;
}

size_t FileInStream::read(uint8_t* into, size_t length) {
    // No file, a zero length and a failed read all give 0, so callers compare the count with what
    // they asked for.
    return file_ && length ? std::fread(into, 1, length, file_) : 0;
}

bool SzFolder_FitsWindow(const SzFolder& folder) {
    // Output this small never makes the window move, so its whole history stays in reach whatever
    // dictionary is declared.
    if (folder.unpackSize() <= kWindowMoveAt)
        return true;
    return std::ranges::all_of(folder.coders, [](const SzCoderInfo& coder) {
        // A coder without a known dictionary counts as fitting; whether it is supported is decided
        // elsewhere.
        return dictionaryOf(coder).value_or(0) <= kHistoryKept;
    });
}

SRes SzFolder_DecodeToFile(const SzFolder& folder, std::span<const uint64_t> packSizes, FileInStream& input,
                           uint64_t startPosition, uint64_t unpackSize, ISzAlloc* allocator,
                           LzmaExtractListener& listener) {
    // The SDK's own folders of two and four coders put a branch filter after LZMA; no filter is decoded
    // here, so only a folder of one LZMA or LZMA2 coder is supported.
    for (const SzCoderInfo& coder : folder.coders) {
        if (coder.methodId != kMethodLzma && coder.methodId != kMethodLzma2)
            return SZ_ERROR_UNSUPPORTED;
    }
    if (folder.coders.size() != 1 || folder.coders[0].numInStreams != 1 ||
        folder.coders[0].numOutStreams != 1 || folder.packStreams.size() != 1 || !folder.bindPairs.empty() ||
        folder.unpackSizes.size() != 1)
        return SZ_ERROR_UNSUPPORTED;
    // The sizes must agree because the window check below goes by the folder's own size, while
    // decoding goes by the argument.
    if (packSizes.empty() || !allocator || folder.unpackSizes[0] != unpackSize)
        return SZ_ERROR_PARAM;
    if (!SzFolder_FitsWindow(folder))
        return SZ_ERROR_UNSUPPORTED;
    if (!input.seekTo(startPosition))
        return SZ_ERROR_READ;
    // Its destructor frees the tables on every way out, including the early return of a failed
    // allocation.
    CoderStep coder(allocator);
    RINOK(coder.allocate(folder.coders[0]));
    return decodeStreaming(coder, input, packSizes[0], unpackSize, allocator, listener);
}

ISzAlloc* heapAllocator() {
    return &heap;
}

} // namespace lzma
