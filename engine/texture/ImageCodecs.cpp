/*
 * Decodes PNG, JPEG, TIFF and WebP from memory into four-byte pixels, and encodes PNG. Each
 * decoder reads the size from the header, allocates the image through its size limits and lets the
 * library write straight into it. A failure at any step gives an empty image, so a half-filled one
 * never reaches the caller. PNG and TIFF read through MemoryFile, while JPEG and WebP take the
 * bytes directly.
 */
#include "engine/texture/ImageCodecs.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>
// Needs the header above.
#include <jerror.h>
#include <png.h>
#include <tiffio.h>
#include <webp/decode.h>

namespace engine::codecs {
namespace {

/// Sizes the image from a file's header, which may claim anything.
bool allocate(Image& image, uint32_t width, uint32_t height, Image::Alpha alpha) {
    // Compared while still unsigned: a claimed width of 0x80000000 would turn negative as an int.
    constexpr auto kLimit = uint32_t(Image::kMaxSide);
    return width <= kLimit && height <= kLimit && image.initWithSize(int(width), int(height), alpha);
}

// Does not check y, which must be below the image's height.
uint8_t* rowOf(Image& image, uint32_t y) {
    return image.getData().data() + size_t(y) * size_t(image.getWidth()) * Image::kBytesPerPixel;
}

// A read position over bytes it does not own, so the data must outlive it. The position may lie
// beyond the end after a seek; reading there gives 0 bytes.
struct MemoryFile {
    std::span<const uint8_t> data;
    uint64_t position = 0;

    size_t read(void* target, size_t wanted) {
        if (position >= data.size())
            return 0;
        const size_t count = std::min(wanted, data.size() - size_t(position));
        std::memcpy(target, data.data() + position, count);
        position += count;
        return count;
    }
};

// libpng and libjpeg leave by longjmp, so the functions that call setjmp own nothing with a destructor.

bool readPng(png_structp png, png_infop info, Image& image) {
    // Errors raised by libpng in the calls below land here a second time, with a nonzero result.
    // The image may then be partly filled, and decodePng() discards it.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    // A tRNS chunk counts as alpha too, since the expansion below turns it into an alpha channel.
    const bool hasAlpha =
        (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    const uint32_t height = png_get_image_height(png, info);
    if (!allocate(image, png_get_image_width(png, info), height,
                  hasAlpha ? Image::Alpha::Straight : Image::Alpha::None))
        return false;
    // A palette's entries have 8 bits a component, whatever the depth of the indices.
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE)
        image.setBitsPerComponent(png_get_bit_depth(png, info));

    // No gamma correction: the stored values are what the artist saw.
    png_set_expand(png);
    // Together these settings bring every kind of PNG to the four bytes a pixel that rowOf()
    // assumes; without one of them, rows could have another length. The filler of 0xFF goes only
    // to pictures without alpha, which keeps the promise of Alpha::None.
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // An interlaced file takes several passes over all rows, and each adds pixels to what the
    // earlier ones left there. Other files take one pass.
    for (int pass = 0; pass < passes; ++pass) {
        for (uint32_t y = 0; y < height; ++y)
            png_read_row(png, rowOf(image, y), nullptr);
    }
    return true;
}

// Replaces the library's default handler, which ends the process. The jump target is a local of
// readJpeg(), so this may run only while that function does.
void failJpeg(j_common_ptr jpeg) {
    std::longjmp(*static_cast<std::jmp_buf*>(jpeg->client_data), 1);
}

/// The library merely warns of a file that ends early, and pads the picture with grey.
void checkJpegMessage(j_common_ptr jpeg, int) {
    // Turns the early end into a failure. Other warnings and trace messages are dropped without a
    // word.
    if (jpeg->err->msg_code == JWRN_JPEG_EOF)
        failJpeg(jpeg);
}

bool readJpeg(jpeg_decompress_struct& jpeg, std::span<const uint8_t> data, Image& image) {
    std::jmp_buf escape;
    // Set before the decompressor is created, because creating it can already fail. The library
    // keeps this field and the error manager when it clears the rest of the struct.
    jpeg.client_data = &escape;
    if (setjmp(escape))
        return false;
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, data.data(), data.size());
    jpeg_read_header(&jpeg, TRUE);
    if (!allocate(image, jpeg.image_width, jpeg.image_height, Image::Alpha::None))
        return false;
    // Must stand between reading the header, which sets a default, and starting. This
    // libjpeg-turbo colour space writes four bytes a pixel with alpha 255.
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    // The library advances output_scanline itself. No scaling is asked for, so the output has the
    // height that was allocated.
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = rowOf(image, jpeg.output_scanline);
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return true;
}

MemoryFile& fileOf(thandle_t handle) {
    return *static_cast<MemoryFile*>(handle);
}

// The offset is unsigned, but the sum wraps, so a step back works: from position 10, an offset of
// -4 passed as a huge number gives 6.
toff_t seekTiff(thandle_t handle, toff_t offset, int whence) {
    MemoryFile& file = fileOf(handle);
    const uint64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.position : file.data.size();
    file.position = base + offset;
    return file.position;
}

// The handle keeps the address of file, so file must outlive it. The options are needed only
// during the opening and are freed on return.
TIFF* openTiff(MemoryFile& file) {
    // Without handlers of its own, the library complains on the standard error stream.
    const auto ignore = [](TIFF*, void*, const char*, const char*, va_list) { return 1; };
    const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                                   TIFFOpenOptionsFree);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), ignore, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), ignore, nullptr);
    // Bounds any single allocation by the library to the bytes of the largest image, 256 MiB,
    // whatever the file claims.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), Image::kMaxPixels * Image::kBytesPerPixel);

    const auto read = [](thandle_t handle, void* target, tmsize_t count) {
        return tmsize_t(fileOf(handle).read(target, size_t(count)));
    };
    const auto write = [](thandle_t, void*, tmsize_t) { return tmsize_t(0); };
    // Nothing to close, as the caller owns the bytes.
    const auto close = [](thandle_t) { return 0; };
    const auto size = [](thandle_t handle) { return toff_t(fileOf(handle).data.size()); };
    // The m in the mode turns memory mapping off, which is why the two mapping callbacks may be
    // null.
    return TIFFClientOpenExt("image", "rm", &file, read, write, seekTiff, close, size, nullptr, nullptr,
                             options.get());
}

} // namespace

Image decodePng(std::span<const uint8_t> data) {
    // An error handler must not return to libpng. This one jumps to the setjmp in readPng().
    const auto fail = [](png_structp png, const char*) { png_longjmp(png, 1); };
    const auto ignore = [](png_structp, const char*) {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
    png_infop info = png_create_info_struct(png);

    MemoryFile file{data};
    png_set_read_fn(png, &file, [](png_structp reader, png_bytep target, size_t count) {
        // A short read has to be raised as an error, as libpng takes a plain return to mean that
        // all bytes arrived.
        if (fileOf(png_get_io_ptr(reader)).read(target, count) != count)
            png_error(reader, "truncated");
    });
    Image image;
    // If either struct could not be created, info is null and reading is skipped; the destroy call
    // below accepts null pointers.
    const bool complete = info && readPng(png, info, image);
    png_destroy_read_struct(&png, &info, nullptr);
    return complete ? std::move(image) : Image();
}

Image decodeJpeg(std::span<const uint8_t> data) {
    jpeg_error_mgr errors{};
    // Zeroed, so that the destroy call below is valid even when creation failed.
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    // Set after jpeg_std_error(), which fills in all handlers and would overwrite these.
    errors.error_exit = failJpeg;
    errors.emit_message = checkJpegMessage;

    Image image;
    const bool complete = readJpeg(jpeg, data, image);
    jpeg_destroy_decompress(&jpeg);
    return complete ? std::move(image) : Image();
}

Image decodeTiff(std::span<const uint8_t> data) {
    MemoryFile file{data};
    // Declared after file, so it is closed first, while file still exists.
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff(openTiff(file), TIFFClose);
    if (!tiff)
        return {};
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t extraSamples = 0;
    const uint16_t* extraKinds = nullptr;
    // A missing tag leaves its variable at 0. Without a size the allocation below then fails, and
    // without extra samples the picture counts as opaque.
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(tiff.get(), TIFFTAG_EXTRASAMPLES, &extraSamples, &extraKinds);

    // The library gives premultiplied words with red in the lowest byte.
    static_assert(std::endian::native == std::endian::little);
    Image image;
    if (!allocate(image, width, height, extraSamples > 0 ? Image::Alpha::Premultiplied : Image::Alpha::None))
        return {};
    auto* const words = reinterpret_cast<uint32_t*>(image.getData().data());
    // Makes a damaged strip or tile fail the whole picture instead of leaving a gap in it.
    constexpr int kStopOnError = 1;
    if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, words, ORIENTATION_TOPLEFT, kStopOnError))
        return {};
    // Callers expect straight alpha. For a picture without alpha this does nothing.
    image.unpremultiplyAlpha();
    return image;
}

Image decodeWebP(std::span<const uint8_t> data) {
    WebPBitstreamFeatures features{};
    Image image;
    if (WebPGetFeatures(data.data(), data.size(), &features) != VP8_STATUS_OK ||
        !image.initWithSize(features.width, features.height,
                            features.has_alpha ? Image::Alpha::Straight : Image::Alpha::None))
        return {};
    const std::span<uint8_t> pixels = image.getData();
    const int stride = features.width * Image::kBytesPerPixel;
    // Decodes into the image's own memory; the buffer size and stride tell the library where it
    // ends. Without alpha in the file, the alpha bytes are set to 255.
    if (!WebPDecodeRGBAInto(data.data(), data.size(), pixels.data(), pixels.size(), stride))
        return {};
    return image;
}

// Expects a picture that is not empty and has straight alpha, as Image::encodePng() provides.
std::vector<uint8_t> encodePng(const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = uint32_t(image.getWidth());
    png.height = uint32_t(image.getHeight());
    png.format = PNG_FORMAT_RGBA;

    // An upper bound for the compressed size. The write replaces it by the real size, to which the
    // buffer is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::vector<uint8_t> bytes(size);
    // The row stride of 0 means rows without padding, which is how Image stores them.
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.getData().data(), 0, nullptr))
        return {};
    bytes.resize(size);
    return bytes;
}

} // namespace engine::codecs
