/*
 * Checks that pictures in PNG, JPEG, TIFF and WebP decode to the same four-byte pixels, and that
 * bad data or bad rectangles are refused. The helpers encode a small two-coloured sample, or a
 * single pixel, with the format libraries themselves, so the decoder is tested against files it
 * did not write, except for the sample PNG, which comes from the image's own encoder. The tests
 * then decode those bytes in memory and compare colours as 0xRRGGBBAA.
 */
#include "engine/texture/Image.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <tuple>

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>
#include <webp/encode.h>

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kSide = 16;
constexpr uint32_t kTopColor = 0xFF0000FF;
// The alpha of 0x80 shows whether a format keeps transparency and whether the colour stays
// unmultiplied.
constexpr uint32_t kBottomColor = 0x00FF0080;

Image sample() {
    Image image;
    image.initWithSize(kSide, kSide);
    image.setPixels(kTopColor, 0, 0, kSide, kSide / 2);
    image.setPixels(kBottomColor, 0, kSide / 2, kSide, kSide / 2);
    return image;
}

// The image is taken by value because libjpeg wants a writable pointer to each row.
Bytes asJpeg(Image image) {
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    uint8_t* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one with malloc and does not release it on destroy,
    // so it is freed here after the copy.
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = jpeg.image_height = kSide;
    jpeg.input_components = Image::kBytesPerPixel;
    jpeg.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on the input colour space, so that has to be set first. Quality comes
    // after, or the defaults would overwrite it.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 100, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (size_t y = 0; y < kSide; ++y) {
        JSAMPROW row = &image.getData()[y * kSide * Image::kBytesPerPixel];
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

Bytes asTiff(Image image) {
    // The folder must live until the file has been read back.
    const test::TempFolder folder;
    const std::string path = folder.path() / "sample.tif";
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    const uint16_t alphaKind = EXTRASAMPLE_UNASSALPHA;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, kSide);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, kSide);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, Image::kBytesPerPixel);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    // Marks the fourth sample as alpha that is not multiplied into the colours. The test expects
    // the decoded image to report the same.
    TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &alphaKind);
    // With no rows per strip set, the whole picture is one strip, number 0.
    TIFFWriteEncodedStrip(tiff, 0, image.getData().data(), tmsize_t(image.getData().size()));
    // Closing writes the directory and the remaining data, so the file can be read only after
    // this.
    TIFFClose(tiff);
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

Bytes asWebP(const Image& image) {
    uint8_t* buffer = nullptr;
    const size_t size =
        WebPEncodeLosslessRGBA(image.getData().data(), kSide, kSide, kSide * Image::kBytesPerPixel, &buffer);
    Bytes bytes(buffer, buffer + size);
    // The encoder allocated this memory, and libwebp's own function has to release it.
    WebPFree(buffer);
    return bytes;
}

/// A PNG of one pixel.
Bytes pngOf(uint32_t format, const void* pixel, const uint8_t* palette = nullptr) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // One palette entry is enough for one pixel. The other formats ignore this field.
    png.width = png.height = png.colormap_entries = 1;
    png.format = format;
    Bytes bytes(1024);
    png_alloc_size_t size = bytes.size();
    // The size goes in as the room in the buffer and comes back as the bytes written, to which the
    // buffer is then cut. The 0 before the pixel keeps 16-bit input at 16 bits.
    png_image_write_to_memory(&png, bytes.data(), &size, 0, pixel, 0, palette);
    bytes.resize(size);
    return bytes;
}

/// A PNG of one grey pixel in the old interface, which writes depths below 8 bits.
Bytes greyPngOf(int depth, uint8_t packedPixel) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    Bytes bytes;
    png_set_write_fn(
        png, &bytes,
        [](png_structp writer, png_bytep data, size_t size) {
            auto& out = *static_cast<Bytes*>(png_get_io_ptr(writer));
            out.insert(out.end(), data, data + size);
        },
        nullptr);
    png_set_IHDR(png, info, 1, 1, depth, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Pixels below 8 bits are packed from the high end of the byte, so at depth 4 the value 0xA0
    // holds the pixel 0xA.
    png_write_row(png, &packedPixel);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

int largestDifference(uint32_t a, uint32_t b) {
    int largest = 0;
    // Compares byte by byte, since one step in red would be a huge difference between the whole
    // numbers. The bytes are promoted to int, so a negative difference does not wrap.
    for (int shift = 0; shift < 32; shift += 8)
        largest = std::max(largest, std::abs(uint8_t(a >> shift) - uint8_t(b >> shift)));
    return largest;
}

TEST(Image, RecognisesAndDecodesEachFormatButNoDamagedFile) {
    const struct {
        const char* name;
        Bytes file;
        bool keepsAlpha;
    } cases[] = {
        {"png", sample().encodePng(), true},
        {"jpeg", asJpeg(sample()), false},
        {"tiff", asTiff(sample()), true},
        {"webp", asWebP(sample()), true},
    };
    for (const auto& [name, file, keepsAlpha] : cases) {
        SCOPED_TRACE(name);
        Image image;
        // No format is passed, so it has to be recognised from the data.
        ASSERT_TRUE(image.initWithImageData(file));
        EXPECT_EQ(image.hasAlpha(), keepsAlpha);
        EXPECT_FALSE(image.isPremultipliedAlpha());
        EXPECT_LE(largestDifference(image.getColor(0, 0), kTopColor), 3);
        // JPEG has no alpha, so its lower half is expected as opaque green, 0x00FF00FF. The
        // tolerance of 3 is there for its lossy coding.
        EXPECT_LE(largestDifference(image.getColor(15, 15), keepsAlpha ? kBottomColor : kBottomColor | 0xFF),
                  3);

        // Tries each shorter length, starting with no bytes at all. The image held a decoded
        // picture before, so being empty afterwards shows that a failed init clears it.
        for (size_t length = 0; length < file.size() * 2 / 3; ++length)
            EXPECT_FALSE(image.initWithImageData(Bytes(file.begin(), file.begin() + length))) << length;
        EXPECT_TRUE(image.isEmpty());
    }
}

TEST(Image, RefusesDataOfAnotherFormatAndAJpegThatEndsInsideItsPixels) {
    Bytes jpeg = asJpeg(sample());
    Image image;
    // Only the ending of the last path component counts, in either case: this path names PNG, and
    // the JPEG data is refused.
    EXPECT_FALSE(image.initWithImageData(jpeg, Image::formatOfPath("a.jpg/b.PNG")));
    EXPECT_TRUE(image.initWithImageData(jpeg, Image::formatOfPath("b.JPG")));
    // The end marker takes 2 bytes, so cutting 10 also removes pixel data. libjpeg by itself only
    // warns about this and fills in the rest, so the decoder has to treat it as a failure.
    jpeg.resize(jpeg.size() - 10);
    EXPECT_FALSE(image.initWithImageData(jpeg));
}

TEST(Image, ExpandsEveryKindOfPngToFourBytes) {
    const uint8_t grey[] = {0x40, 0x80};
    // Expected is the high byte of each component, 0x12, 0x56 and 0x9A, with no gamma applied. The
    // grey pixel 0xA of depth 4 is instead spread over the byte: 10 * 17 = 170, or 0xAA.
    const uint16_t deep[] = {0x1234, 0x5678, 0x9ABC};
    const uint8_t index = 0;
    const uint8_t palette[] = {1, 2, 3, 4};
    // The depth of a component is the source's; a palette's entries have 8 bits, however narrow the indices.
    const std::tuple<Bytes, uint32_t, int> cases[] = {
        {pngOf(PNG_FORMAT_GRAY, grey), 0x404040FF, 8},
        {pngOf(PNG_FORMAT_GA, grey), 0x40404080, 8},
        {pngOf(PNG_FORMAT_LINEAR_RGB, deep), 0x12569AFF, 16},
        {pngOf(PNG_FORMAT_RGBA_COLORMAP, &index, palette), 0x01020304, 8},
        {greyPngOf(4, 0xA0), 0xAAAAAAFF, 4},
    };
    for (const auto& [file, color, bits] : cases) {
        Image image;
        ASSERT_TRUE(image.initWithImageData(file));
        EXPECT_EQ(image.getColor(0, 0), color);
        EXPECT_EQ(image.hasAlpha(), uint8_t(color) != 0xFF);
        EXPECT_EQ(image.getBitsPerComponent(), bits) << std::hex << color;
    }
}

TEST(Image, ChangesNothingForARectangleThatLeavesIt) {
    Image image = sample();
    // In turn these start left of the image, pass its right edge (15 + 2 > 16), pass its bottom,
    // have a negative width, and have a width that would overflow when added to x.
    const std::array<int, 4> rectangles[] = {
        {-1, 0, 2, 2}, {15, 0, 2, 1}, {0, 15, 1, 2}, {4, 4, -1, 1}, {1, 1, INT32_MAX, 1}};
    for (const auto& [x, y, width, height] : rectangles) {
        EXPECT_FALSE(image.setPixels(0x11223344, x, y, width, height));
        // The rectangle is first the destination, then the source. Both must be checked before a
        // pixel is written, as the image is compared with a fresh sample below.
        EXPECT_FALSE(image.copyPixels(sample(), 0, 0, width, height, x, y));
        EXPECT_FALSE(image.copyPixels(sample(), x, y, width, height, 0, 0));
    }
    EXPECT_EQ(image, sample());
    // A single pixel reads as its alpha, and as 0 outside the image.
    EXPECT_EQ(image.getPixel(15, 15), 0x80);
    EXPECT_EQ(image.getPixel(16, 0), 0);
    EXPECT_FALSE(image.initWithSize(Image::kMaxSide, Image::kMaxSide));
}

TEST(Image, CopiesOverlappingRowsOfItself) {
    Image image = sample();
    // Rows 7 to 9 go to rows 8 to 10, two columns to the right, so source and destination share
    // pixels. Row 7 is the last red one, so row 8 turns red and row 9 stays green. Column 6 lies
    // just past the copied four.
    ASSERT_TRUE(image.copyPixels(image, 0, 7, 4, 3, 2, 8));
    EXPECT_EQ(image.getColor(2, 8), kTopColor);
    EXPECT_EQ(image.getColor(2, 9), kBottomColor);
    EXPECT_EQ(image.getColor(6, 8), kBottomColor);
}

} // namespace
} // namespace engine
