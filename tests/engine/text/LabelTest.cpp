/*
 * Runs the engine's text labels through real frames and judges them by their size, their texture
 * and the pixels of a screenshot. A test creates a label, shows it in the scene, changes it, then
 * compares colours or asks whether the texture object is still the same one. An unchanged texture
 * means the change was made by tinting, a new one means the text was rendered again. Pixels are
 * read only after a frame has run, because a setter alone does not draw.
 */
#include "engine/gl/QuadBatch.h"
#include "engine/sprite/ColorLayer.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/TextImage.h"
#include "engine/text/TextPages.h"
#include "engine/texture/Texture2D.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using test::IsColor;

class Label : public test::EngineTest {
protected:
    /// Puts the node's top left at a point of the view.
    template <class T> T* showAt(T* node, Point point) {
        // The anchor and the converted point together let tests count from the top left, so column
        // x, row y of a label lands at the given point plus (x, y) in the screenshot.
        node->setAnchorPoint({0, 1});
        node->setPosition(director().convertToGL(point));
        return show(node);
    }

    /// The greatest value of each channel in the next frame, as 0xRRGGBB.
    uint32_t brightest() {
        runFrame();
        const Image frame = screenshot();
        const auto bytes = frame.getData();
        uint8_t peak[3] = {};
        // Each channel peaks on its own, so the result may be a colour that no pixel has: red text
        // with a blue outline gives 0xFF00FF. The fourth byte, alpha, is skipped.
        for (size_t i = 0; i < bytes.size(); i += Image::kBytesPerPixel) {
            for (size_t channel = 0; channel < 3; ++channel)
                peak[channel] = std::max(peak[channel], bytes[i + channel]);
        }
        return Color3{peak[0], peak[1], peak[2]}.rgb();
    }
};

TEST_F(Label, HasItsSizeAsSoonAsItsTextIsSet) {
    auto* label = show(LabelTTF::create("", "Thonburi", 20));
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(brightest(), 0U);
    label->setString("word");
    const Size word = label->getContentSize();
    label->setString("word word");
    EXPECT_GT(label->getContentSize().width, 2 * word.width);
    // Two points more than one word leaves no room for the second, so the text must wrap. The zero
    // height sets no limit, and the label grows to its two lines.
    label->setDimensions({word.width + 2, 0});
    EXPECT_GT(label->getContentSize().height, 1.5f * word.height);
}

TEST_F(Label, AnOutlinedOneRecoloursOnlyItsTextAndFadesWithoutRendering) {
    auto* label = showAt(LabelTTF::labelWithStringCBG("H", "song", 60, 24, 0xFFFFFF, 0x0000FF), {10, 10});
    label->setColor({255, 0, 0});
    // Red comes from the text and blue from the outline, so the outline kept its colour when the
    // text changed.
    EXPECT_THAT(brightest(), IsColor(0xFF00FF));
    // Holding a reference keeps the old texture alive, so a newly made one cannot reuse its
    // address and pass for the same.
    const Ref<Texture2D> texture = label->getTexture();
    label->setOpacity(128);
    EXPECT_THAT(brightest(), IsColor(0x800080));
    EXPECT_EQ(label->getTexture(), texture);
}

TEST_F(Label, BothColoursRenderTheTextAgainWhateverTheOutlineButAnEmptyTextWaits) {
    for (const int outline : {0, 8}) {
        auto* label = LabelTTF::labelWithStringCBG("Gate", "song", 16, outline, 0xFFFFFF, 0);
        const Ref<Texture2D> before = label->getTexture();
        // The colours are the ones the label already has, yet a new texture is expected: the call
        // does not skip equal values.
        label->setColorCBG(0xFFFFFF, 0);
        EXPECT_NE(label->getTexture(), before) << outline;

        auto* empty = LabelTTF::labelWithStringCBG("", "song", 16, outline, 0xFFFFFF, 0);
        const Ref<Texture2D> blank = empty->getTexture();
        // With no text there is nothing to render, so both calls keep the blank texture, but the
        // label must still remember the last colour, green.
        empty->setColorCBG(0xFF0000, 0);
        empty->setColor({0, 255, 0});
        EXPECT_EQ(empty->getTexture(), blank) << outline;
        EXPECT_EQ(empty->getColor().rgb(), 0x00FF00U) << outline;
    }
}

TEST_F(Label, APlainOneIsTintedAndOnlyTheShortOutlinedInitStartsItUntinted) {
    auto* label = LabelTTF::create("Gate", {80, 0}, TextAlignment::Right, "song", 16);
    const Ref<Texture2D> texture = label->getTexture();
    label->setColor({255, 0, 0});
    EXPECT_EQ(label->getTexture(), texture);
    EXPECT_EQ(label->getColor().rgb(), 0xFF0000U);

    // The init that takes dimensions leaves the red tint from before in place, even with an
    // outline of 0.
    label->initWithStringCBG("Gate", {60, 0}, TextAlignment::Left, "song", 16, 0, 0xFFFFFF, 0);
    EXPECT_EQ(label->getColor().rgb(), 0xFF0000U);
    EXPECT_EQ(label->getHorizontalAlignment(), TextAlignment::Left);

    label->setVerticalAlignment(VerticalAlignment::Bottom);
    // The short init resets the tint to white and the dimensions to zero, while both alignments
    // stay as they were set earlier.
    label->initWithStringCBG("Gate", "song", 16, 0, 0xFFFFFF, 0);
    EXPECT_EQ(label->getColor().rgb(), 0xFFFFFFU);
    EXPECT_EQ(label->getDimensions(), Size());
    EXPECT_EQ(label->getHorizontalAlignment(), TextAlignment::Left);
    EXPECT_EQ(label->getVerticalAlignment(), VerticalAlignment::Bottom);
}

TEST_F(Label, AnOutlinedOneBlendsItsPremultipliedTextureByAlphaAtItsOpacity) {
    constexpr uint32_t kBackground = 0x5A7850;
    show(ColorLayer::create(Color4::fromArgb(0xFF000000 | kBackground)));
    // The request must repeat what the label below asks for, character for character and size for
    // size, since its picture is the reference for each pixel on screen.
    const TextRequest request{.text = "Aldric 12",
                              .face = "song",
                              .size = 18,
                              .alignment = alignmentCode(TextAlignment::Center, VerticalAlignment::Center),
                              .outlineWidth = 8,
                              .color = 0xFFFF00,
                              .outlineColor = 0x2060FF};
    const Image drawn = renderText(request);
    ASSERT_FALSE(drawn.isEmpty());
    auto* label =
        showAt(LabelTTF::labelWithStringCBG("Aldric 12", "song", 18, 8, 0xFFFF00, 0x2060FF), {40, 30});
    for (const int opacity : {255, 128}) {
        label->setOpacity(uint8_t(opacity));
        runFrame();
        const Image frame = screenshot();
        int wrong = 0;
        int edges = 0;
        for (int y = 0; y < drawn.getHeight(); ++y) {
            for (int x = 0; x < drawn.getWidth(); ++x) {
                const uint32_t text = drawn.getColor(x, y);
                const uint32_t shown = frame.getColor(40 + x, 30 + y);
                // The low byte of a colour is its alpha. Coverage 128 at opacity 128 gives 128/255
                // * 128/255, about 0.25.
                const float alpha = float(text & 0xFF) / 255 * float(opacity) / 255;
                // Counts partly covered pixels. Without enough of them the test would prove
                // little, as fully opaque or empty pixels look the same at full opacity whether or
                // not the colour is multiplied by alpha twice.
                edges += (text & 0xFF) > 25 && (text & 0xFF) < 230 ? 1 : 0;
                // The shifts pick red, green and blue out of 0xRRGGBBAA. The background is
                // 0xRRGGBB, hence 8 less: red is bits 16 to 23, 0x5A.
                for (const int shift : {24, 16, 8}) {
                    const auto back = float(kBackground >> (shift - 8) & 0xFF);
                    // A red of 255 at alpha 0.25 over 90 gives about 64 + 67 = 131. The check
                    // below allows 3 steps for rounding.
                    const float expected = float(text >> shift & 0xFF) * alpha + back * (1 - alpha);
                    wrong += std::abs(float(shown >> shift & 0xFF) - expected) > 3 ? 1 : 0;
                }
            }
        }
        EXPECT_GT(edges, 50) << opacity;
        EXPECT_EQ(wrong, 0) << opacity;
    }
}

TEST_F(Label, TheUnderlineIsDrawnUnderEitherKindAndKeepsTheLengthItWasGiven) {
    for (const int outline : {0, 8}) {
        // Black text on black: whatever red shows is the line.
        auto* label =
            showAt(LabelTTF::labelWithStringCBG("", "song", 16, outline, 0xFF000000, 0xFF000000), {10, 10});
        label->setColor({0, 0, 0});
        // The line takes its length from the text at the time of the call, which is 0 for an empty
        // label.
        label->setUnderLine({255, 0, 0});
        EXPECT_EQ(label->getUnderLine()->first, 0) << outline;
        label->setString("Gate");
        const float gate = label->getTextureRect().size.width;
        // Set again, the line now gets the width of "Gate", and the longer string that follows
        // must not stretch it.
        label->setUnderLine({255, 0, 0});
        label->setString("Gate of the north");
        EXPECT_EQ(label->getUnderLine()->first, gate) << outline;
        EXPECT_EQ(label->getUnderLine()->second.rgb(), 0xFF0000U) << outline;
        EXPECT_THAT(brightest(), IsColor(0xFF0000)) << outline;
        // Otherwise the first label's red line would still be on screen and satisfy the second
        // round.
        label->removeFromParent();
    }
}

TEST_F(Label, AnAtlasLabelCutsItsGlyphsRowByRow) {
    Image glyphs;
    // Cells of 4 x 6 make two columns and two rows: '0' is red, '1' green, '2' starts the second
    // row in blue, and the fourth cell stays empty.
    glyphs.initWithSize(8, 12);
    glyphs.setPixels(0xFF0000FF, 0, 0, 4, 6);
    glyphs.setPixels(0x00FF00FF, 4, 0, 4, 6);
    glyphs.setPixels(0x0000FFFF, 0, 6, 4, 6);
    host.writeAsset("digits.png", glyphs.encodePng());
    EXPECT_EQ(LabelAtlas::create("1", "missing.png", 4, 6, '0'), nullptr);

    auto* label = showAt(LabelAtlas::create("", "digits.png", 4, 6, '0'), {0, 0});
    // The space lies before the first character and '9' beyond the last cell. Neither draws
    // anything, but both take up a cell, so the width is 5 * 4 = 20.
    label->setString("2 091");
    runFrame();
    EXPECT_EQ(label->getContentSize(), Size(20, 6));
    const uint32_t expected[] = {0x0000FF, 0, 0xFF0000, 0, 0x00FF00};
    for (int i = 0; i < 5; ++i)
        EXPECT_THAT(colorAt({4 * i + 2, 3}), IsColor(expected[i])) << "character " << i;
}

TEST_F(Label, FourScriptsComeBackAfterALostContext) {
    show(ColorLayer::create(Color4::fromArgb(0xFF5A7850)));
    float y = 10;
    // Each script goes through a plain label with an underline, an outlined one with a named face,
    // an outlined one with a font file, and a right-aligned one wrapped in a box.
    for (const char* text :
         {"Level 12 Swordsman", "十二级剑客的背包", "นักดาบผู้ยิ่งใหญ่ น้ำ", "Kiếm sĩ cấp mười hai"}) {
        showAt(LabelTTF::create(text, "Arial", 18), {10, y})->setUnderLine({255, 255, 0});
        showAt(LabelTTF::labelWithStringCBG(text, "song", 12, 8, 0xFFFFFF, 0), {220, y});
        showAt(LabelTTF::labelWithStringCBG(text, "fonts/123.ttf", 18, 8, 0x33FFFF, 0), {380, y});
        showAt(LabelTTF::create(text, {100, 70}, TextAlignment::Right, "Thonburi", 18), {620, y});
        y += 80;
    }
    runFrame();
    saveScreenshot("labels");
    const Image before = screenshot();
    loseContext();
    EXPECT_EQ(screenshot(), before);
}

TEST_F(Label, SharedTexturesLookTheSameAsOwnOnesAndDrawInOneCall) {
    show(ColorLayer::create(Color4::fromArgb(0xFF5A7850)));
    // The second row overlaps the first; the last text is too tall to share.
    const char* const texts[] = {"Crowd 12", "Throng",    "Aldric the Bold",
                                 "7",        "Crowd 108", "Wide\nand\ntall"};
    // Builds the same scene with or without sharing, so that the two screenshots can be compared
    // exactly.
    const auto showAll = [&](bool shared) {
        std::vector<LabelTTF*> labels;
        for (size_t i = 0; i < std::size(texts); ++i) {
            auto* label = LabelTTF::labelWithStringCBG(texts[i], "song", 16, 8, 0xFFFF00, 0);
            if (shared)
                label->shareTexture();
            label->setScale(i == 3 ? 2.5f : 1);
            labels.push_back(showAt(label, {10 + float(i % 3) * 150, 10 + float(i / 3) * 12}));
        }
        // These changes come after sharing, so the shared page has to take a longer text and a
        // recoloured one as well.
        labels[1]->setString("Throng of many");
        labels[4]->setColor({0, 255, 255});
        runFrame();
        return labels;
    };
    // The vector holds plain pointers, so the labels in it must not be used after this. The frame
    // runs before the pages are counted.
    const auto removeAll = [&](const std::vector<LabelTTF*>& labels) {
        for (LabelTTF* label : labels)
            label->removeFromParent();
        runFrame();
    };

    // The comma operator makes the scene first and takes the screenshot second.
    const Image own = (showAll(false), screenshot());
    // Without sharing each text has its own texture and needs its own call: 6 texts and the layer
    // make 7.
    EXPECT_EQ(quadBatch().statistics().drawCalls, 1 + std::size(texts));
    scene().removeAllChildren();
    show(ColorLayer::create(Color4::fromArgb(0xFF5A7850)));

    const auto labels = showAll(true);
    EXPECT_EQ(screenshot(), own);
    EXPECT_EQ(quadBatch().statistics().drawCalls, 3u); // the layer, the shared page, the tall text
    // The tall text is shown last, so it does not split the run of quads that use the shared page.
    EXPECT_EQ(labels[0]->getTexture(), labels[2]->getTexture());
    EXPECT_NE(labels[0]->getTexture(), labels[5]->getTexture());
    loseContext();
    EXPECT_EQ(screenshot(), own);

    EXPECT_EQ(TextPages::pageCount(), 1u);
    removeAll(labels);
    EXPECT_EQ(TextPages::pageCount(), 0u);
}

} // namespace
} // namespace engine
