#pragma once

// Decodes one folder of a 7z archive (its packed streams and coders) straight into a listener, through a
// bounded window, instead of into one buffer of the folder's whole unpacked size.
//
// The window holds min(unpacked size, 65 MiB). Once its position is past 64 MiB, what was decoded since the
// last delivery is handed on and the last 32 MiB move to its front as the history that later matches may
// reach back into; a coder whose dictionary is larger than that history cannot be decoded this way
// (`SzFolder_FitsWindow`).

#include "quivanelab/file/lzma/LzmaSdk.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <vector>

namespace lzma {

/// Receives what the decoder produces.
class LzmaExtractListener {
public:
    virtual ~LzmaExtractListener() = default;
    /// Bytes of the folder decoded so far, of its unpacked size.
    virtual void lzmaExtractProcess(uint32_t done, uint32_t total) = 0;
    /// The folder's decoded bytes, in order, in pieces.
    virtual void lzmaWriteData(const void* data, size_t length) = 0;
};

// Method ids as an archive writes them, most significant byte first.
inline constexpr uint64_t kMethodLzma = 0x030101;
inline constexpr uint64_t kMethodLzma2 = 0x21;

struct SzCoderInfo {
    uint64_t methodId = 0;
    std::vector<uint8_t> properties;
    uint32_t numInStreams = 1;
    uint32_t numOutStreams = 1;
};

struct SzBindPair {
    uint32_t inIndex = 0;
    uint32_t outIndex = 0;
};

/// One folder of an archive's database: its coders, how they are bound, which coder inputs are packed
/// streams, the size of each coder output and the checksum of what the folder unpacks to.
struct SzFolder {
    std::vector<SzCoderInfo> coders;
    std::vector<SzBindPair> bindPairs;
    std::vector<uint32_t> packStreams;
    std::vector<uint64_t> unpackSizes;
    std::optional<uint32_t> unpackCrc;

    /// The size of the output that no bind pair takes: what the folder unpacks to.
    uint64_t unpackSize() const;
};

/// The archive file, read at positions the decoder seeks to.
class FileInStream {
public:
    FileInStream() = default;
    FileInStream(const FileInStream&) = delete;
    FileInStream& operator=(const FileInStream&) = delete;
    ~FileInStream() { close(); }

    bool open(const char* path);
    void close();
    bool isOpen() const { return file_ != nullptr; }
    bool seekTo(uint64_t position);
    /// Fewer bytes than asked only at the end of the file or on an error.
    size_t read(uint8_t* into, size_t length);

private:
    std::FILE* file_ = nullptr;
};

// The streaming decoder's window, the position past which it moves, the history that a move keeps, and the
// most packed bytes that one step decodes.
inline constexpr size_t kWindowBytes = 0x4100000;
inline constexpr size_t kWindowMoveAt = 0x4000000;
inline constexpr size_t kHistoryKept = 0x2000000;
inline constexpr size_t kInputStepBytes = 0x40000;

/// Whether every coder's dictionary fits the history kept across a window move, or no move happens.
bool SzFolder_FitsWindow(const SzFolder& folder);

/// Decodes `folder`, whose packed streams (sizes in `packSizes`) begin at `startPosition` of `input`, and
/// hands its `unpackSize` bytes to `listener`. Gives SZ_OK, SZ_ERROR_MEM, SZ_ERROR_UNSUPPORTED (a coder other
/// than LZMA and LZMA2, or a folder of several coders), SZ_ERROR_PARAM, or the decoder's own errors.
SRes SzFolder_DecodeToFile(const SzFolder& folder, std::span<const uint64_t> packSizes, FileInStream& input,
                           uint64_t startPosition, uint64_t unpackSize, ISzAlloc* allocator,
                           LzmaExtractListener& listener);

/// The allocator over the C heap.
ISzAlloc* heapAllocator();

} // namespace lzma
