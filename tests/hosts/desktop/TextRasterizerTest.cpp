/*
 * Draws short strings and checks the size and pixels of the bitmaps. Most expectations come from a
 * second drawing that must match or differ, so few depend on the exact shapes of a font. The
 * fixture's `draw` fixes the face and size, while `rgbaAt` and `inkOf` read the pixels back. The
 * last test turns to the glyph font, whose bitmaps hold two bytes a pixel and not four.
 */
#include "hosts/desktop/TextRasterizer.h"

#include <gmock/gmock.h>

namespace desktop {
namespace {

using engine::TextBitmap;
namespace align = engine::text_align;

// Puts the first byte on top and alpha in the low byte, so opaque red reads 0xFF0000FF. The caller
// keeps the point inside the bitmap.
uint32_t rgbaAt(const TextBitmap& bitmap, int x, int y) {
    const uint8_t* pixel = &bitmap.pixels[(y * bitmap.width + x) * 4];
    return uint32_t{pixel[0]} << 24 | pixel[1] << 16 | pixel[2] << 8 | pixel[3];
}

// Inclusive bounds of the pixels with any alpha. Without ink `right` and `bottom` stay -1, which
// is how a test recognises an empty picture.
struct InkBounds {
    int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
};

InkBounds inkOf(const TextBitmap& bitmap) {
    InkBounds ink;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Rows are visited downwards, so the latest row with ink is the bottom one.
            if ((rgbaAt(bitmap, x, y) & 0xFF) != 0)
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), y};
        }
    }
    return ink;
}

class Rasterizer : public testing::Test {
protected:
    TextBitmap draw(const std::string& text, int width = 0) {
        return rasterizer.render({.text = text, .face = "song", .size = 20, .width = width});
    }

    TextRasterizer rasterizer;
    // Measured by drawing, so it has to stay declared after `rasterizer`.
    const int lineHeight = draw("x").height;
};

TEST_F(Rasterizer, EveryScriptHasItsOwnGlyphsOnLinesOfOneHeight) {
    // A private-use character, taken to have no glyph, gives the picture that a missing one would
    // leave.
    const TextBitmap missingGlyph = draw("\U0010FFFD");
    for (const char* text : {"g", "中", "國", "ก", "ệ", "Ữ"}) {
        const TextBitmap bitmap = draw(text);
        EXPECT_EQ(bitmap.height, lineHeight) << text;
        EXPECT_GE(inkOf(bitmap).right, 0) << text;
        EXPECT_NE(bitmap.pixels, missingGlyph.pixels) << text;
    }
}

TEST_F(Rasterizer, EachSizeDrawsAsOnAFreshRasterizerWhateverCameBefore) {
    const auto at = [](TextRasterizer& rasterizer, int size) {
        return rasterizer.render({.text = "Ag中ก", .face = "song", .size = size});
    };
    // More sizes than the rasterizer keeps open, and the first again after them.
    for (const int size : {12, 20, 31, 9, 44, 16, 12}) {
        // A new rasterizer has seen no other size, so its picture is the one to match.
        TextRasterizer fresh;
        const TextBitmap expected = at(fresh, size);
        const TextBitmap drawn = at(rasterizer, size);
        EXPECT_EQ(drawn.width, expected.width) << size;
        EXPECT_EQ(drawn.height, expected.height) << size;
        EXPECT_EQ(drawn.pixels, expected.pixels) << size;
    }
    EXPECT_EQ(draw("x").height, lineHeight);
}

TEST_F(Rasterizer, ThaiMarksStackAboveTheirLetter) {
    // The marks add no width. With both, the tone mark stands above the vowel, so the ink starts
    // higher, at a smaller y, while the foot of the letter stays put.
    EXPECT_NEAR(draw("ที่").width, draw("ท").width, 1);
    EXPECT_LT(inkOf(draw("ที่")).top, inkOf(draw("ที")).top);
    EXPECT_EQ(inkOf(draw("ที่")).bottom, inkOf(draw("ท")).bottom);
    // A mark with no letter before it takes no room.
    EXPECT_EQ(draw("\u0E48").width, 0);
}

TEST_F(Rasterizer, WrapsBetweenWordsOrIdeographsAndInsideOverlongWords) {
    // Wide enough for "hello wo" but not for the whole second word, so the break has to fall back
    // to the space, which leaves no trace.
    const int width = draw("hello wo").width;
    EXPECT_EQ(draw("hello world", width).pixels, draw("hello\nworld", width).pixels);
    // Three ideographs of 20 pixels fit into 65; a fourth would need 80.
    EXPECT_EQ(draw("一二三四五", 65).pixels, draw("一二三\n四五", 65).pixels);
    // A line takes at least one letter, however narrow it is.
    EXPECT_EQ(draw("www", 1).height, 3 * lineHeight);
    // `\r\n` is one break, and the empty line between the letters keeps its height.
    EXPECT_EQ(draw("a\r\n\nb").height, 3 * lineHeight);
}

TEST_F(Rasterizer, AlignsInsideAGivenSize) {
    const auto inkAt = [this](int alignment) {
        return inkOf(rasterizer.render(
            {.text = "x", .size = 20, .width = 100, .height = 100, .alignment = alignment}));
    };
    const InkBounds start = inkAt(align::kLeft | align::kTop);
    const InkBounds centre = inkAt(align::kCenter | align::kMiddle);
    const InkBounds end = inkAt(align::kRight | align::kBottom);
    // From left to right the ink moves by all the free room: the 100 of the box less the width of
    // the text.
    EXPECT_EQ(end.left - start.left, 100 - draw("x").width);
    EXPECT_EQ(end.top - start.top, 100 - lineHeight);
    EXPECT_EQ(centre.left, (start.left + end.left) / 2);
    EXPECT_EQ(centre.top, (start.top + end.top) / 2);
}

TEST_F(Rasterizer, AnOutlineSurroundsTheTextWhateverTheAlphaBytes) {
    // The top byte of a colour must not count as alpha: the fill has 0x00 there and still comes
    // out opaque in the middle.
    const TextBitmap bitmap = rasterizer.render(
        {.text = "█", .size = 20, .outlineWidth = 8, .color = 0x00FF0000, .outlineColor = 0x110000FF});
    EXPECT_EQ(bitmap.height, lineHeight + 2);
    EXPECT_EQ(rgbaAt(bitmap, bitmap.width / 2, bitmap.height / 2), 0xFF0000FFu);
    // The leftmost ink is the soft edge of the outline. Its alpha is partial, and pure blue
    // premultiplied by it makes the two bytes equal.
    const uint32_t edge = rgbaAt(bitmap, inkOf(bitmap).left, bitmap.height / 2);
    EXPECT_EQ(edge >> 16, 0u);
    EXPECT_EQ(edge >> 8 & 0xFF, edge & 0xFF) << "blue, premultiplied";
    EXPECT_LT(edge & 0xFF, 0xFFu);
}

TEST_F(Rasterizer, GivesItsColourPremultipliedByTheCoverage) {
    // The flag marks text without an outline. Where an outline blends two colours, the test can
    // only demand that no channel exceeds alpha.
    const std::tuple<engine::TextRequest, bool> requests[] = {
        {{.text = "Wave", .face = "song", .size = 20, .color = 0xFFC08040}, true},
        {{.text = "中ก", .face = "song", .size = 16, .color = 0x00FFFFFF}, true},
        {{.text = "Aldric",
          .face = "song",
          .size = 18,
          .outlineWidth = 8,
          .color = 0xFFFF00,
          .outlineColor = 0x2060FF},
         false},
    };
    for (const auto& [request, plain] : requests) {
        const TextBitmap bitmap = rasterizer.render(request);
        int edges = 0;
        int wrong = 0;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const uint32_t pixel = rgbaAt(bitmap, x, y);
                const uint32_t alpha = pixel & 0xFF;
                edges += alpha > 0 && alpha < 0xFF ? 1 : 0;
                for (const int shift : {24, 16, 8}) {
                    const uint32_t channel = pixel >> shift & 0xFF;
                    // Red sits at bit 24 of the pixel but at bit 16 of the requested colour, hence
                    // the 8 less. A channel of 0xC0 at alpha 0x80 must give 192 * 128 / 255 = 96,
                    // rounded down.
                    const uint32_t colour = request.color >> (shift - 8) & 0xFF;
                    wrong += channel > alpha || (plain && channel != colour * alpha / 0xFF) ? 1 : 0;
                }
            }
        }
        // Only partly covered pixels put the multiplication to the test, so there must be enough
        // of them.
        EXPECT_GT(edges, 20) << request.text;
        EXPECT_EQ(wrong, 0) << request.text;
    }
}

TEST_F(Rasterizer, OddRequestsAreHarmless) {
    EXPECT_EQ(draw("").width, 0);
    EXPECT_GT(draw(" ").width, 0);
    // Two bytes of a cut three-byte character draw as two question marks.
    EXPECT_EQ(draw("\xE4\xB8").pixels, draw("??").pixels);
    // A picture that would be too large comes back empty.
    EXPECT_EQ(draw("x", 1 << 30).width, 0);
    // Many lines of a long text from outside, or a picture as large as it is asked for.
    EXPECT_EQ(draw(std::string(100'000, 'x'), 6000).width, 0);
    EXPECT_EQ(rasterizer.render({.text = "x", .size = 20, .width = 8000, .height = 8000}).width, 0);
    EXPECT_EQ(rasterizer.render({.text = "x", .size = -3}).width, 0);
    EXPECT_EQ(
        rasterizer.render({.text = "clipped", .size = 40, .width = 3, .height = 2, .alignment = 0x33}).height,
        2);
}

TEST(GlyphFont, DrawsCellsAsHighAsALineAndRefusesUnknownCharacters) {
    const auto font = TextRasterizer::createGlyphFont();
    font->setFont("Arial", 16, false, false);
    engine::Glyph glyph(0, 0, 0, 0, 0);
    ASSERT_TRUE(font->loadCharactor(U'中', &glyph));
    EXPECT_EQ(glyph.width, 16);
    EXPECT_EQ(glyph.advance, 16);
    EXPECT_EQ(glyph.height, float(font->getHeight()));
    // The first byte of a pixel is 0xFF throughout, and the second holds the coverage.
    ASSERT_EQ(glyph.bitmap.size(), size_t(glyph.width * glyph.height) * 2);
    bool inked = false;
    for (size_t i = 0; i < glyph.bitmap.size(); i += 2) {
        EXPECT_EQ(glyph.bitmap[i], 0xFF);
        inked = inked || glyph.bitmap[i + 1] > 200;
    }
    EXPECT_TRUE(inked);
    // A space is a known character though it shows nothing; the Tamil letter is refused, not drawn
    // as a missing glyph.
    EXPECT_TRUE(font->loadCharactor(U' ', &glyph));
    EXPECT_FALSE(font->loadCharactor(U'\u0B85', &glyph));
}

} // namespace
} // namespace desktop
