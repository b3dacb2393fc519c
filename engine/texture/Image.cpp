/*
 * Holds, edits and converts pixels, and leaves file formats to the codecs. New pictures pass
 * through the checking constructor or a decoder and replace the whole value, so a failure leaves
 * an empty image rather than the old one. The drawing methods check their rectangles with
 * contains() before they compute an address with offsetOf(). The alpha mode is kept in step with
 * the bytes, since the premultiply conversions act on it alone.
 */
#include "engine/texture/Image.h"

#include "engine/texture/ImageCodecs.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// The offset of alpha within a pixel, and so also the number of colour channels before it.
constexpr size_t kAlphaByte = 3;

// Both limits count: 16384 by 4096 is just allowed, while 16384 by 4097 has sides within the limit
// but too many pixels.
bool isValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide &&
           int64_t(width) * height <= Image::kMaxPixels;
}

size_t byteCount(int width, int height) {
    return size_t(width) * size_t(height) * Image::kBytesPerPixel;
}

// Looks only at the first bytes; whether the rest is sound is left to the decoder. Data shorter
// than a signature does not match it.
Image::Format recognise(std::span<const uint8_t> data) {
    const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    if (bytes.starts_with("\x89PNG"))
        return Image::Format::Png;
    if (bytes.starts_with("\xFF\xD8"))
        return Image::Format::Jpeg;
    if (bytes.starts_with("II") || bytes.starts_with("MM"))
        return Image::Format::Tiff;
    if (bytes.starts_with("RIFF"))
        return Image::Format::WebP;
    return Image::Format::Unknown;
}

Image decode(std::span<const uint8_t> data, Image::Format format) {
    switch (format) {
    case Image::Format::Png:
        return codecs::decodePng(data);
    case Image::Format::Jpeg:
        return codecs::decodeJpeg(data);
    case Image::Format::Tiff:
        return codecs::decodeTiff(data);
    case Image::Format::WebP:
        return codecs::decodeWebP(data);
    case Image::Format::Unknown:
        break;
    }
    return {};
}

/// Replaces the colour channels of every pixel that is not opaque by `convert(channel, alpha)`.
template <typename Convert> void convertChannels(std::vector<uint8_t>& pixels, Convert convert) {
    uint8_t* const end = pixels.data() + pixels.size();
    for (uint8_t* pixel = pixels.data(); pixel != end; pixel += Image::kBytesPerPixel) {
        const int alpha = pixel[kAlphaByte];
        // At full alpha both conversions would return the channel unchanged.
        if (alpha == 255)
            continue;
        for (size_t channel = 0; channel < kAlphaByte; ++channel)
            pixel[channel] = uint8_t(convert(pixel[channel], alpha));
    }
}

} // namespace

Image::Format Image::formatOfPath(std::string_view path) {
    // Without a dot, rfind gives npos, which min turns into the path's length, so the ending is
    // empty and the format Unknown.
    std::string ending(path.substr(std::min(path.rfind('.'), path.size())));
    std::ranges::transform(ending, ending.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ending == ".png")
        return Format::Png;
    if (ending == ".jpg" || ending == ".jpeg")
        return Format::Jpeg;
    if (ending == ".tif" || ending == ".tiff")
        return Format::Tiff;
    return Format::Unknown;
}

// A rejected size or pixel count leaves the members at their defaults. A picture of 2 by 2 needs
// exactly 16 bytes.
Image::Image(int width, int height, std::vector<uint8_t> pixels, Alpha alpha) {
    if (!isValidSize(width, height) || pixels.size() != byteCount(width, height))
        return;
    width_ = width;
    height_ = height;
    alpha_ = alpha;
    pixels_ = std::move(pixels);
}

bool Image::initWithImageData(std::span<const uint8_t> data, Format format) {
    *this = decode(data, format == Format::Unknown ? recognise(data) : format);
    return !isEmpty();
}

bool Image::initWithSize(int width, int height, Alpha alpha) {
    // An invalid size asks for 0 bytes, so nothing large is allocated before the constructor
    // rejects it.
    const size_t bytes = isValidSize(width, height) ? byteCount(width, height) : 0;
    *this = Image(width, height, std::vector<uint8_t>(bytes), alpha);
    return !isEmpty();
}

uint8_t Image::getPixel(int x, int y) const {
    // The cast keeps the lowest byte of 0xRRGGBBAA, which is alpha.
    return uint8_t(getColor(x, y));
}

uint32_t Image::getColor(int x, int y) const {
    if (!contains(x, y, 1, 1))
        return 0;
    const uint8_t* pixel = &pixels_[offsetOf(x, y)];
    return uint32_t(pixel[0]) << 24 | uint32_t(pixel[1]) << 16 | uint32_t(pixel[2]) << 8 | pixel[3];
}

// The colour is stored as given, so on a premultiplied image the caller passes a premultiplied
// one.
bool Image::setPixels(uint32_t color, int x, int y, int width, int height) {
    if (!contains(x, y, width, height))
        return false;
    const uint8_t pixel[] = {uint8_t(color >> 24), uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color)};
    for (int row = y; row < y + height; ++row) {
        uint8_t* target = pixels_.data() + offsetOf(x, row);
        for (int column = 0; column < width; ++column, target += kBytesPerPixel)
            std::memcpy(target, pixel, kBytesPerPixel);
    }
    // An image without alpha promises that every alpha byte is 255. A fill such as 0xFF000080
    // breaks that, so the image becomes one with straight alpha.
    if (!hasAlpha() && pixel[kAlphaByte] != 255)
        alpha_ = Alpha::Straight;
    return true;
}

bool Image::copyPixels(const Image& source, int sourceX, int sourceY, int width, int height, int x, int y) {
    if (!source.contains(sourceX, sourceY, width, height) || !contains(x, y, width, height))
        return false;
    // Within one image, a copy downwards must start at the bottom.
    for (int step = 0; step < height; ++step) {
        // Moving 3 rows from 0 to 1 copies rows 2, 1, 0, so none is overwritten before it is read.
        // An overlap within a row is left to memmove.
        const int row = y > sourceY ? height - 1 - step : step;
        std::memmove(pixels_.data() + offsetOf(x, y + row),
                     source.pixels_.data() + source.offsetOf(sourceX, sourceY + row), byteCount(width, 1));
    }
    // Opaque pixels read the same in either mode, so a target without alpha can take on the
    // source's. A target with alpha keeps its own mode and the bytes are not converted, so the
    // caller must see that the two modes agree.
    if (!hasAlpha())
        alpha_ = source.alpha_;
    return true;
}

void Image::premultiplyAlpha() {
    if (alpha_ != Alpha::Straight)
        return;
    // Adding 127 rounds to the nearest value: channel 200 at alpha 128 gives 25727 / 255 = 100.
    convertChannels(pixels_, [](int channel, int alpha) { return (channel * alpha + 127) / 255; });
    alpha_ = Alpha::Premultiplied;
}

void Image::unpremultiplyAlpha() {
    if (alpha_ != Alpha::Premultiplied)
        return;
    convertChannels(pixels_, [](int channel, int alpha) {
        // Not an exact inverse: 100 at alpha 128 gives 25564 / 128 = 199, not the 200 it may have
        // come from. At alpha 0 the colour is lost and stays 0, and the cap catches a channel that
        // is larger than its alpha.
        return alpha == 0 ? 0 : std::min((channel * 255 + alpha / 2) / alpha, 255);
    });
    alpha_ = Alpha::Straight;
}

std::vector<uint8_t> Image::encodePng() const {
    if (isEmpty())
        return {};
    // PNG stores straight alpha; the conversion works on a copy because this image is const.
    Image straight = *this;
    straight.unpremultiplyAlpha();
    return codecs::encodePng(straight);
}

bool Image::saveToPng(const std::string& path) const {
    const std::vector<uint8_t> bytes = encodePng();
    if (bytes.empty())
        return false;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so a write that fails only then still shows in good(), as does a
    // file that could not be opened.
    file.close();
    return file.good();
}

// Subtracts instead of adding x and width, which could overflow for large arguments. A rectangle
// of zero width or height is inside as long as its corner is not beyond the edge.
bool Image::contains(int x, int y, int width, int height) const {
    return x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= width_ - x && height <= height_ - y;
}

// In an image 10 pixels wide, (3, 2) lies at 80 + 12 = 92. The caller checks the range first.
size_t Image::offsetOf(int x, int y) const {
    return byteCount(width_, y) + byteCount(x, 1);
}

} // namespace engine
