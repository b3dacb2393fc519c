#pragma once

// What the engine asks of the host's font machinery: whole texts as pictures, and single glyphs.

#include "engine/base/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// An alignment code is a horizontal value plus a vertical one: 0x11 is top left, 0x33 the centre.
namespace text_align {
constexpr int kLeft = 0x01;
constexpr int kRight = 0x02;
constexpr int kCenter = 0x03;
constexpr int kHorizontalMask = 0x0F;
constexpr int kTop = 0x10;
constexpr int kBottom = 0x20;
constexpr int kMiddle = 0x30;
constexpr int kVerticalMask = 0xF0;
} // namespace text_align

struct TextRequest {
    /// UTF-8; "\n" starts a line.
    std::string text;
    /// Unknown faces, and characters that a face lacks, fall back to the system's fonts.
    std::string face;
    /// The em size in pixels.
    int size = 12;
    /// The size of the picture; 0 takes the text's own. Lines wrap at a given width.
    int width = 0;
    int height = 0;
    int alignment = text_align::kLeft | text_align::kTop;
    /// In eighths of a pixel, rounded up; the picture grows by as much on every side. 0 draws none.
    int outlineWidth = 0;
    /// 0xRRGGBB; the top byte is ignored.
    uint32_t color = 0xFFFFFF;
    uint32_t outlineColor = 0;
};

struct TextBitmap {
    int width = 0;
    int height = 0;
    /// RGBA with 8 bits a channel, alpha premultiplied, top row first.
    std::vector<uint8_t> pixels;
};

/// One character as a glyph font drew it.
class Glyph : public Object {
public:
    static constexpr int kBytesPerPixel = 2;

    Glyph(float width, float height, float advance, float xOffset, float yOffset)
        : width(width), height(height), advance(advance), xOffset(xOffset), yOffset(yOffset) {}

    // In pixels.
    float width;
    float height;
    float advance;
    /// Of the bitmap inside its cell; the fonts leave both at 0.
    float xOffset;
    float yOffset;
    /// Width x height pixels, top row first, each a luminance and an alpha byte: white with the coverage.
    std::vector<uint8_t> bitmap;
};

/// One font at one size, drawn a character at a time into cells as high as a line.
class GlyphFont {
public:
    virtual ~GlyphFont() = default;

    virtual void setFont(const std::string& face, int size, bool bold, bool italic) = 0;
    /// The height of a line in pixels.
    virtual int getHeight() = 0;
    /// Fills the glyph; false when no font has the character. The character is cut to one UTF-16 unit.
    virtual bool loadCharactor(char32_t code, Glyph* glyph) = 0;
};

} // namespace engine
