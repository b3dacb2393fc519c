#pragma once

// Reads a KTX 1.1 file of either byte order. A GPU without the file's family gets no texture from it; the
// software ETC1 decoder is there for tools and checks.

#include "quivanelab/tex/Texels.h"
#include "quivanelab/tex/compressed/TextureReader.h"

#include <array>
#include <cstdio>
#include <span>
#include <vector>

namespace qv {

namespace ktx {
/// The status numbers of the container checks; 0 is success.
enum Status : int {
    Success = 0,
    GlError = 3,
    InvalidValue = 5,
    OutOfMemory = 7,
    NotKtx = 9,
    UnsupportedType = 10
};
} // namespace ktx
using KtxStatus = ktx::Status;

/// The first 64 bytes of the file.
struct KTX_header_t {
    std::array<uint8_t, 12> identifier;
    uint32_t endianness;
    uint32_t glType;
    uint32_t glTypeSize;
    uint32_t glFormat;
    uint32_t glInternalFormat;
    uint32_t glBaseInternalFormat;
    uint32_t pixelWidth;
    uint32_t pixelHeight;
    uint32_t pixelDepth;
    uint32_t numberOfArrayElements;
    uint32_t numberOfFaces;
    uint32_t numberOfMipmapLevels;
    uint32_t bytesOfKeyValueData;
};

/// What follows from a header.
struct KTX_texinfo_t {
    uint32_t dimensions = 0;
    uint32_t glTarget = 0;
    bool compressed = false;
    bool generateMipmaps = false;
};

class TextureETC : public TextureReader {
public:
    bool unpackETCData(std::span<const uint8_t> file);
    /// False for anything but a two-dimensional texture of one face.
    bool createGLTexture(uint32_t glName) override;

    /// Brings the header into this machine's byte order and gives it at least one level.
    static int _ktxCheckHeader(KTX_header_t& header, KTX_texinfo_t& info);

    /// Decodes ETC1 blocks, rows of blocks from the top, into `width` x `height` pixels of three bytes.
    /// `InvalidValue`, with `rgb` untouched, when `blocks` is too short for that size.
    static int _ktxUnpackETC(std::span<const uint8_t> blocks, std::vector<uint8_t>& rgb, uint32_t width,
                             uint32_t height);

    /// In place.
    static void _ktxSwapEndian32(std::span<uint32_t> words);
    static void _ktxSwapEndian16(std::span<uint16_t> words);
    /// The first byte is the most significant.
    static void readBigEndian4byteWord(uint32_t* out, const uint8_t* bytes);
    /// The same from a file stream; false, with `word` untouched, when the stream ends first.
    static bool readBigEndian2byteWord(std::FILE* stream, uint16_t& word);
    static bool readBigEndian4byteWord(std::FILE* stream, uint32_t& word);

private:
    bool isByteSwapped() const;
    bool splitLevels(std::span<const uint8_t> data);
    bool upload(TextureLevel level) const;

    KTX_header_t header_{};
    KTX_texinfo_t info_;
    /// Of the first face.
    std::vector<TextureLevel> levels_;
    /// False when the file ends before its last level does.
    bool whole_ = false;
};

} // namespace qv
