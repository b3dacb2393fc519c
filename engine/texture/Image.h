#pragma once

// A picture in memory: always four bytes a pixel (red, green, blue, alpha), top row first, rows unpadded.
// A plain value that any thread may use.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Image {
public:
    enum class Format { Png, Jpeg, Tiff, WebP, Unknown };
    /// None: the source had no alpha channel, and every alpha byte is 255.
    enum class Alpha { None, Straight, Premultiplied };

    static constexpr int kBytesPerPixel = 4;
    static constexpr int kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = 8192 * 8192;

    /// By the path's ending, in any case.
    static Format formatOfPath(std::string_view path);

    Image() = default;
    /// Takes over the pixels; the image is empty when their number does not match the size.
    Image(int width, int height, std::vector<uint8_t> pixels, Alpha alpha);

    /// Decodes to straight alpha; an Unknown format is recognised from the data. Failure leaves it empty.
    bool initWithImageData(std::span<const uint8_t> data, Format format = Format::Unknown);
    /// All bytes 0. False, and empty, for a size that is not positive or beyond the limits.
    bool initWithSize(int width, int height, Alpha alpha = Alpha::Straight);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool isEmpty() const { return pixels_.empty(); }
    bool hasAlpha() const { return alpha_ != Alpha::None; }
    bool isPremultipliedAlpha() const { return alpha_ == Alpha::Premultiplied; }
    /// The depth of a colour component in the source, 8 unless a decoder found less or more. The pixels
    /// hold 8 bits a component whatever it is.
    int getBitsPerComponent() const { return bitsPerComponent_; }
    void setBitsPerComponent(int bits) { bitsPerComponent_ = bits; }
    std::span<const uint8_t> getData() const { return pixels_; }
    std::span<uint8_t> getData() { return pixels_; }

    /// The alpha of a pixel; 0 outside the image.
    uint8_t getPixel(int x, int y) const;
    /// A pixel as 0xRRGGBBAA; 0 outside the image.
    uint32_t getColor(int x, int y) const;

    /// Fills a rectangle with 0xRRGGBBAA. False, with nothing changed, when it does not lie inside.
    bool setPixels(uint32_t color, int x, int y, int width, int height);
    /// Copies bytes as they are. False, with nothing changed, when either rectangle leaves its image.
    bool copyPixels(const Image& source, int sourceX, int sourceY, int width, int height, int x, int y);

    /// Each does nothing when the alpha is that way already, or absent.
    void premultiplyAlpha();
    void unpremultiplyAlpha();

    /// Both fail for an empty image.
    std::vector<uint8_t> encodePng() const;
    bool saveToPng(const std::string& path) const;

    bool operator==(const Image&) const = default;

private:
    bool contains(int x, int y, int width, int height) const;
    size_t offsetOf(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    Alpha alpha_ = Alpha::Straight;
    int bitsPerComponent_ = 8;
    std::vector<uint8_t> pixels_;
};

} // namespace engine
