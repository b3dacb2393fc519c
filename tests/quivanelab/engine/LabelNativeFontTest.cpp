/*
 * Checks the label that draws text from a shared glyph atlas, from packing glyphs up to pixels on
 * screen. A label asks the manager for the atlas of its font size, the atlas loads missing
 * characters and packs them in rows, and the label places a sprite for each shown character,
 * tagged by its index in the text. When an atlas is full it starts over larger and empty and
 * raises an event, after which existing labels must look as before. Expected positions are derived
 * from measured glyphs, so they do not depend on the font installed.
 */
#include "quivanelab/engine/LabelNativeFont.h"

#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/core/StringConvert.h"
#include "quivanelab/engine/NativeFont.h"
#include "quivanelab/engine/NativeFontCache.h"
#include "quivanelab/engine/NativeFontManager.h"
#include "tests/support/FrameworkTest.h"

#include <functional>

namespace qv {
namespace {

using engine::Sprite;

class NativeFontLabel : public test::FrameworkTest {
protected:
    // The manager is shared by the whole process. Without this, a test would find atlases that an
    // earlier one had filled or enlarged, and the size checks would depend on the order of the
    // tests.
    ~NativeFontLabel() override { NativeFontManager::sharedNativeFontManager()->removeAllFontCaches(); }

    static std::string distinctCharacters(char32_t count) {
        std::u32string text;
        // Consecutive code points never repeat, so a count of n asks the atlas for n different
        // glyphs.
        for (char32_t i = 0; i < count; ++i)
            text += char32_t(U'一' + i);
        return StringConvert::wsToUTF8(text);
    }

    /// How many glyphs each line shows, from the top.
    static std::vector<int> lineLengths(const LabelNativeFont& label) {
        // Glyphs belong to one line when their y is exactly equal, and the largest y, the top
        // line, comes first. Hidden glyphs are left out, and so are the copies that form an
        // outline, which have a z-order of -1.
        std::map<float, int, std::greater<>> lines;
        for (const engine::Node* glyph : label.getChildren()) {
            if (glyph->isVisible() && glyph->getZOrder() == 0)
                ++lines[glyph->getPositionY()];
        }
        std::vector<int> lengths;
        for (const auto& [y, length] : lines)
            lengths.push_back(length);
        return lengths;
    }
};

TEST_F(NativeFontLabel, TheAtlasPacksRowsAndStartsOverLargerWhenFull) {
    auto* atlas = NativeFontCache::create("song", 30, false, {64, 128});
    // A row is as high as the font's default height plus a gap, whatever the height of the glyphs
    // in it.
    const auto rowPitch = float(atlas->getDefaultHeight() + 2);
    int rebuilds = 0;
    atlas->rebuildEvent += [&](NativeFontCache*) { ++rebuilds; };
    const auto save = [&](char32_t code, int width) {
        Glyph glyph{float(width), 5, float(width), 0, 0};
        glyph.bitmap.resize(size_t(width) * 5 * Glyph::kBytesPerPixel);
        return atlas->saveGlyph(code, glyph);
    };
    // One pixel is kept free after a glyph: the second starts at 21 and ends at 63, which with its
    // gap fills the 64 pixels. Even a glyph one pixel wide then has to open the next row.
    EXPECT_EQ(save(1, 20)->rect, engine::Rect(0, 0, 20, 5));
    EXPECT_EQ(save(2, 42)->rect, engine::Rect(21, 0, 42, 5));
    EXPECT_EQ(save(3, 1)->rect, engine::Rect(0, rowPitch, 1, 5));
    // With true the atlas is searched but nothing is loaded, so a character that was not saved
    // gives null.
    EXPECT_EQ(atlas->getGlyph(U'a', true), nullptr);

    // At 63 pixels wide, each of these takes a row for itself until one no longer fits and
    // saveGlyph gives null. The assertion keeps the loop from running on if that never happens.
    for (char32_t code = 4; save(code, 63); ++code)
        ASSERT_LT(code, 8U);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(atlas->getTexture()->getPixelsWide(), 128);
    // Growing empties the atlas: glyph 1 is gone and has to be saved again.
    EXPECT_EQ(atlas->getGlyph(1, true), nullptr);
}

TEST_F(NativeFontLabel, AGlyphThatWouldReachOutsideTheAtlasFindsItFull) {
    auto* atlas = NativeFontCache::create("song", 30, false, {64, 64});
    const auto save = [&](char32_t code, int width, int height) {
        Glyph glyph{float(width), float(height), float(width), 0, 0};
        glyph.bitmap.assign(size_t(width) * size_t(height) * Glyph::kBytesPerPixel, 0xFF);
        return atlas->saveGlyph(code, glyph);
    };
    // Wider than a row, then taller than what is left below the first row.
    EXPECT_EQ(save(1, 80, 5), nullptr);
    // The glyph that did not fit is not stored. The atlas has only doubled, from 64 to 128 and
    // then to 256, and the caller has to try again, as the third save does with the same width of
    // 80.
    EXPECT_EQ(atlas->getTexture()->getPixelsWide(), 128);
    EXPECT_EQ(save(2, 10, 200), nullptr);
    EXPECT_EQ(atlas->getTexture()->getPixelsHigh(), 256);
    EXPECT_EQ(save(3, 80, 5)->rect, engine::Rect(0, 0, 80, 5));
}

TEST_F(NativeFontLabel, AGlyphIsPackedByItsWholeWidthAndShowsThePixelsItsSizeCovers) {
    auto* atlas = NativeFontCache::create("song", 30, false, {64, 128});
    // 42.5 wide: the pen moves to 43, where 20.5 more and the gap pass the 64 pixels.
    Glyph wide{42.5f, 2, 42.5f, 0, 0};
    EXPECT_EQ(atlas->saveGlyph(1, wide)->rect, engine::Rect(0, 0, 42.5f, 2));
    Glyph narrow{20.5f, 2, 20.5f, 0, 0};
    const NativeFontCache::GlyphRecord* next = atlas->saveGlyph(2, narrow);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->rect.origin, engine::Point(0, float(atlas->getDefaultHeight() + 2)));

    // Seven pixels three wide make a glyph two high, with one pixel to spare.
    Glyph glyph{3, 2, 3, 0, 0};
    glyph.bitmap.assign(7 * Glyph::kBytesPerPixel, 0xFF);
    const NativeFontCache::GlyphRecord* record = atlas->saveGlyph(3, glyph);
    ASSERT_NE(record, nullptr);
    auto* sprite = show(Sprite::createWithTexture(atlas->getTexture(), record->rect));
    sprite->setPosition({100, 100});
    // The three by two pixels become thirty by twenty around the position, so the sampled point
    // lies well inside them.
    sprite->setScale(10);
    runFrame();
    const engine::Image shot = screenshot();
    // Image rows are counted from the top and view positions from the bottom, hence the
    // subtraction.
    EXPECT_EQ(shot.getColor(100, shot.getHeight() - 100), 0xFFFFFFFFU);
}

TEST_F(NativeFontLabel, KeepsItsSizeAndSharesTheAtlasOfTheEvenSizeBelow) {
    const auto* odd = LabelNativeFont::create("a", "song", 15.5f);
    EXPECT_EQ(odd->getFontSize(), 15.5f);
    // 15.5 goes down to 14, the even number below, so both labels draw from one atlas. 16 is even
    // itself and gets another.
    EXPECT_EQ(odd->getTexture(), LabelNativeFont::create("b", "song", 14)->getTexture());
    EXPECT_NE(odd->getTexture(), LabelNativeFont::create("c", "song", 16)->getTexture());
    EXPECT_NE(NativeFontManager::sharedNativeFontManager()->getFontCacheForName("Default_14"), nullptr);
}

TEST_F(NativeFontLabel, TheAtlasHoldsLuminanceAndAlphaInTwoBytesAPixel) {
    const std::unique_ptr<NativeFont> font = NativeFont::create();
    font->setFont("song", 20, false);
    // The glyph given is the one filled.
    Glyph given(0, 0, 0, 0, 0);
    const Glyph* glyph = font->loadCharactor(U'W', &given);
    ASSERT_EQ(glyph, &given);
    EXPECT_EQ(glyph->advance, glyph->width);
    ASSERT_EQ(glyph->bitmap.size(), size_t(glyph->width * glyph->height) * 2);
    bool inked = false;
    // The first byte of a pixel is full luminance throughout and the second, the alpha, carries
    // the shape. At least one alpha must differ from zero, or an empty picture would pass.
    for (size_t i = 0; i < glyph->bitmap.size(); i += 2) {
        EXPECT_EQ(glyph->bitmap[i], 0xFF);
        inked = inked || glyph->bitmap[i + 1] != 0;
    }
    EXPECT_TRUE(inked);

    auto* atlas = NativeFontCache::create("song", 20, false, {100, 128});
    const engine::Texture2D& texture = *atlas->getTexture();
    EXPECT_EQ(texture.getPixelFormat(), engine::PixelFormat::AI88);
    // The texture is rounded up from 100 to a power of two, while the content size keeps the width
    // asked for.
    EXPECT_EQ(texture.getPixelsWide(), 128);
    EXPECT_EQ(texture.getContentSize(), engine::Size(100, 128));
    NativeFontManager& manager = *NativeFontManager::sharedNativeFontManager();
    manager.setFontCacheForName("Default_20", atlas);
    manager.setFontCacheForName("Default_22", NativeFontCache::create("song", 22, false, {256, 256}));
    std::vector<std::string> logged;
    // The sink writes to a local vector, so the previous one has to be put back before the test
    // ends.
    const engine::LogSink before =
        engine::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    manager.dumpFontCacheMemory();
    engine::setLogSink(before);
    EXPECT_THAT(logged, testing::Contains("mFontCaches name(Default_20)(128*128)"));
    // At two bytes a pixel, 128 * 128 is 32K and 256 * 256 is 128K.
    EXPECT_THAT(logged, testing::Contains("mFontCaches memory(160K)"));
}

TEST_F(NativeFontLabel, ACharacterIsLoadedOnceAndOneTheFontLacksIsKeptAsASpace) {
    auto* atlas = NativeFontCache::create("song", 20, false, {128, 128});
    const NativeFontCache::GlyphRecord* a = atlas->getGlyph(U'a', false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(atlas->getGlyph(U'a', false), a);
    const NativeFontCache::GlyphRecord* space = atlas->getGlyph(U' ', false);
    EXPECT_EQ(space->rect.origin.x, a->rect.size.width + 1) << "the second look-up packed nothing";

    const NativeFontCache::GlyphRecord* lacking = atlas->getGlyph(U'\U0001F600', false);
    ASSERT_NE(lacking, nullptr);
    EXPECT_EQ(lacking->character, U'\U0001F600');
    EXPECT_EQ(lacking->rect.size, space->rect.size);
    EXPECT_EQ(lacking->xAdvance, space->xAdvance);
    EXPECT_EQ(atlas->getGlyph(U'\U0001F600', true), lacking);

    // The shell takes one UTF-16 unit: cut to it, this one would be drawn as an "A".
    const NativeFontCache::GlyphRecord* beyond = atlas->getGlyph(U'\U00010041', false);
    ASSERT_NE(beyond, nullptr);
    EXPECT_EQ(beyond->rect.size, space->rect.size);
    // Shows that "A" and the space differ in size; otherwise the comparison above could not tell
    // them apart.
    EXPECT_NE(atlas->getGlyph(U'A', false)->rect.size, space->rect.size);
}

TEST_F(NativeFontLabel, LooksTheSameAfterItsAtlasGrowsOrTheContextIsLost) {
    auto* label =
        show(LabelNativeFont::create("Hello, 世界\nand more", "song", 25, -1, engine::TextAlignment::Right));
    label->setPosition({200, 200});
    label->setColorCBG(0xFFFF00, 0xFF0000);
    label->setUnderLine({0, 255, 0});
    label->updateLabel();
    runFrame();
    const engine::Image before = screenshot();
    saveScreenshot("native-font-label");

    // Size 25 goes down to 24, so this label shares the first one's atlas. Its hundred new
    // characters force the atlas to grow, which moves the glyphs that the first label is showing.
    auto* other = LabelNativeFont::create(distinctCharacters(100), "song", 24);
    EXPECT_EQ(other->getTexture(), label->getTexture());
    EXPECT_GT(label->getTexture()->getPixelsWide(), 128);
    runFrame();
    EXPECT_EQ(screenshot(), before);
    // Losing the context takes the textures with it, so the same picture now depends on the atlas
    // being filled again.
    loseContext();
    EXPECT_EQ(screenshot(), before);
}

TEST_F(NativeFontLabel, GivesUpOnMoreGlyphsThanTheLargestAtlasHolds) {
    auto* label = LabelNativeFont::create(distinctCharacters(60), "song", 200);
    // The atlas stops growing at 1024 pixels. The layout then has to end with the glyphs it has,
    // instead of clearing the atlas and starting over for ever.
    EXPECT_EQ(label->getTexture()->getPixelsWide(), 1024);
    EXPECT_LT(label->getChildrenCount(), 60);
}

TEST_F(NativeFontLabel, WrapsAtWordsOrAnywhereWithOrWithoutAnOutline) {
    for (const bool outlined : {false, true}) {
        auto* label = LabelNativeFont::create("00000", "song", 16);
        if (outlined)
            label->setColorCBG(0xFFFFFF, 0);
        const float lineHeight = label->getContentSize().height;
        // Five zeros set the width, so the line lengths expected below hold for whatever width the
        // font gives a zero.
        label->setWidth(label->getContentSize().width);
        label->setString("00 0000\n0000000");
        // Breaking at words, the seven zeros in a row have no place to break and stay together,
        // though five would fit.
        EXPECT_THAT(lineLengths(*label), testing::ElementsAre(2, 4, 7));
        label->setLineBreakWithoutSpace(true);
        // Breaking anywhere, the first five characters include the space, which counts as a shown
        // glyph here.
        EXPECT_THAT(lineLengths(*label), testing::ElementsAre(5, 2, 5, 2));
        label->setWidth(1);
        // No glyph fits into a width of 1, so each of the 13 zeros gets its own line and the space
        // gets none.
        EXPECT_EQ(lineLengths(*label).size(), 13U);
        EXPECT_EQ(label->getContentSize().height, 13 * lineHeight)
            << "no empty line before a line's first glyph";
    }
}

TEST_F(NativeFontLabel, AWordTooLongForItsLineStaysWholeAndTrimsTheEmptyLinesAboveIt) {
    auto* label = LabelNativeFont::create("00000", "song", 16);
    label->setWidth(label->getContentSize().width);
    const float lineHeight = label->getContentSize().height;
    label->setString("0\n\n0000000");
    // Three lines were written, but the empty one above the overlong word is taken away, which
    // leaves two.
    EXPECT_EQ(label->getContentSize().height, 2 * lineHeight);
    EXPECT_THAT(lineLengths(*label), testing::ElementsAre(1, 7));
    label->setString("0\n\n00");
    EXPECT_EQ(label->getContentSize().height, 3 * lineHeight) << "a word that fits keeps them";

    const engine::Size laidOut = label->getContentSize();
    label->setString("");
    EXPECT_TRUE(lineLengths(*label).empty());
    // Empty text hides the glyphs but leaves the size of the last layout in place.
    EXPECT_EQ(label->getContentSize(), laidOut);
}

TEST_F(NativeFontLabel, TopAlignsEachGlyphInItsLineWithTheFirstLineAtTheTop) {
    const auto* label = LabelNativeFont::create("ab\ncd", "song", 16);
    NativeFontCache& atlas = *NativeFontManager::sharedNativeFontManager()->getFontCacheForName("Default_16");
    const auto lineHeight = float(atlas.getDefaultHeight());
    EXPECT_EQ(label->getContentSize().height, 2 * lineHeight);
    // The newline still uses up its index, which is why "c" has tag 3 and not 2.
    EXPECT_EQ(label->getChildByTag(2), nullptr) << "a newline has no glyph";
    EXPECT_EQ(label->getAnchorPoint(), engine::Point(0.5f, 0.5f)) << "centred on its position";

    // A glyph is positioned by its centre, so half its size leads to the edge that the layout
    // aligned.
    const auto top = [&](int tag) {
        const engine::Node& glyph = *label->getChildByTag(tag);
        return glyph.getPositionY() + glyph.getContentSize().height / 2;
    };
    const auto left = [&](int tag) {
        const engine::Node& glyph = *label->getChildByTag(tag);
        return glyph.getPositionX() - glyph.getContentSize().width / 2;
    };
    const struct {
        int tag;
        char32_t character;
        int line;
    } glyphs[] = {{0, U'a', 0}, {1, U'b', 0}, {3, U'c', 1}, {4, U'd', 1}};
    for (const auto& [tag, character, line] : glyphs) {
        const NativeFontCache::GlyphRecord& record = *atlas.getGlyph(character, true);
        // Y grows upwards: the first line begins at twice the line height and the second at once
        // the line height, and the glyph hangs below that by its offset.
        EXPECT_FLOAT_EQ(top(tag), (2 - line) * lineHeight - record.yOffset) << tag;
    }
    const NativeFontCache::GlyphRecord& a = *atlas.getGlyph(U'a', true);
    EXPECT_FLOAT_EQ(left(0), a.xOffset);
    EXPECT_FLOAT_EQ(left(1), a.xAdvance + atlas.getGlyph(U'b', true)->xOffset) << "after a's advance";
    EXPECT_FLOAT_EQ(left(3), atlas.getGlyph(U'c', true)->xOffset) << "the second line starts at the left";
}

TEST_F(NativeFontLabel, CentresOrRightAlignsEachLineInTheWidestOne) {
    const auto rightEdge = [](const LabelNativeFont& label, int tag) {
        const engine::Node& glyph = *label.getChildByTag(tag);
        return glyph.getPositionX() + glyph.getContentSize().width / 2;
    };
    // The left-aligned label serves as the ruler: its right edges show how much room the lines
    // leave.
    const auto* left = LabelNativeFont::create("a\nbbbb", "song", 16);
    const float width = left->getContentSize().width;
    const float shortLine = rightEdge(*left, 0);
    const float longLine = rightEdge(*left, 5);
    ASSERT_LT(shortLine, longLine);

    const struct {
        engine::TextAlignment alignment;
        float share;
    } cases[] = {{engine::TextAlignment::Center, 0.5f}, {engine::TextAlignment::Right, 1}};
    for (const auto& [alignment, share] : cases) {
        const auto* label = LabelNativeFont::create("a\nbbbb", "song", 16, -1, alignment);
        // If the width were 40 and the short line ended at 10, centring would add half of the 30
        // left and end it at 25, and right alignment would end it at 40.
        EXPECT_FLOAT_EQ(rightEdge(*label, 0), shortLine + (width - shortLine) * share) << share;
        EXPECT_FLOAT_EQ(rightEdge(*label, 5), longLine + (width - longLine) * share) << share;
        // Compares the first glyph of the long line in both labels: it has to move as far as the
        // last one does.
        EXPECT_FLOAT_EQ(label->getChildByTag(2)->getPositionX() - left->getChildByTag(2)->getPositionX(),
                        (width - longLine) * share)
            << "the whole line moves";
    }
}

TEST_F(NativeFontLabel, KeepsItsAtlasWhenTheManagerLetsGoOfAll) {
    auto* label = show(LabelNativeFont::create("ab", "song", 16));
    label->setPosition({100, 100});
    runFrame();
    // The label has to keep its atlas alive by itself. The "c" set next is a new character, so
    // that atlas must also still be able to load.
    NativeFontManager::sharedNativeFontManager()->removeAllFontCaches();
    label->setString("abc");
    EXPECT_THAT(lineLengths(*label), testing::ElementsAre(3));
    runFrame();
    EXPECT_NE(LabelNativeFont::create("d", "song", 16)->getTexture(), label->getTexture())
        << "the manager makes a new one";
}

TEST_F(NativeFontLabel, MovesEachGlyphsPictureByTheImageOffset) {
    const auto* plain = LabelNativeFont::create("ab", "song", 16);
    const auto* moved = LabelNativeFont::create("ab", "song", 16, -1, engine::TextAlignment::Left, {3, 5});
    for (const int tag : {0, 1}) {
        const engine::Rect& from = plain->getChildByTag<Sprite>(tag)->getTextureRect();
        const engine::Rect& to = moved->getChildByTag<Sprite>(tag)->getTextureRect();
        // The offset shifts the part of the atlas that is shown, not the glyph's place in the
        // label, and its size stays the same.
        EXPECT_EQ(to.origin - from.origin, engine::Point(3, 5)) << tag;
        EXPECT_EQ(to.size, from.size) << tag;
    }
}

TEST_F(NativeFontLabel, DrawsItsUnderlineOpaqueAlongItsBottomEdge) {
    auto* label = show(LabelNativeFont::create("abc", "song", 16));
    label->setPosition({100, 100});
    // Makes the glyphs invisible, so the colours sampled below can come from the underline alone.
    label->setOpacity(0);
    label->setUnderLine({0, 255, 0});
    runFrame();
    const float width = label->getContentSize().width;
    const auto at = [&](float x, float y) { return colorAt(toView(*label, {x, y})); };
    // Samples half a pixel inside both ends, so a line that starts late or stops early is noticed.
    for (const float x : {0.5f, width / 2, width - 0.5f})
        EXPECT_THAT(at(x, 0), test::IsColor(0x00FF00)) << x;
    EXPECT_EQ(at(width + 1.5f, 0), 0U) << "it ends there";
    EXPECT_EQ(at(width / 2, 2), 0U) << "one row";
    EXPECT_EQ(at(width / 2, -2), 0U) << "one row";
}

TEST_F(NativeFontLabel, LaysOutAgainWhenScaledOrAnchoredElsewhereAndWrapsAtItsScaledWidth) {
    auto* label = LabelNativeFont::create("00000", "song", 16);
    const float width = label->getContentSize().width;
    label->setLineBreakWithoutSpace(true);
    label->setString("0000000000");
    label->setWidth(width);
    EXPECT_THAT(lineLengths(*label), testing::ElementsAre(5, 5));
    label->setScale(2);
    // The glyphs have doubled but the wrapping width has not, so fewer fit into a line. Doubling
    // the width as well brings back five and five.
    EXPECT_GT(lineLengths(*label).size(), 2U);
    label->setWidth(2 * width);
    EXPECT_THAT(lineLengths(*label), testing::ElementsAre(5, 5)) << "both edges of a glyph are scaled";
    // Without wrapping, the ten zeros form one line, which the table below relies on.
    label->setWidth(LabelNativeFont::kNoWrapping);

    // Shown without keeping it, a text lasts until the next layout.
    const engine::Point corner(0, 1);
    const struct {
        const char* change;
        std::function<void()> apply;
        bool laysOut;
    } cases[] = {
        {"scale", [&] { label->setScale(1); }, true},
        {"scale x", [&] { label->setScaleX(1.5f); }, true},
        {"scale y", [&] { label->setScaleY(3); }, true},
        {"anchor", [&] { label->setAnchorPoint(corner); }, true},
        {"same anchor", [&] { label->setAnchorPoint(corner); }, false},
    };
    for (const auto& [change, apply, laysOut] : cases) {
        // False shows "0" without keeping it as the label's text. If the change lays out again,
        // the ten kept zeros return; if not, the single one stays. The last case needs the anchor
        // set by the one before it.
        label->setString("0", false);
        apply();
        EXPECT_THAT(lineLengths(*label), testing::ElementsAre(laysOut ? 10 : 1)) << change;
    }
}

TEST_F(NativeFontLabel, AWrappedCentredLabelThatFillsItsAtlasComesOutAsInAFreshOne) {
    // Six words of six characters, none of which the atlas has yet.
    std::u32string words;
    for (char32_t i = 0; i < 36; ++i) {
        words += char32_t(U'一' + i);
        if (i % 6 == 5)
            words += U' ';
    }
    const std::string text = StringConvert::wsToUTF8(words);
    const auto create = [&] {
        return LabelNativeFont::create(text, "song", 24, 150, engine::TextAlignment::Center);
    };
    const auto* filling = create();
    // The first label has to outgrow its atlas halfway through, or both would be laid out alike
    // and the test would show nothing. The second finds all its glyphs loaded.
    ASSERT_GT(filling->getTexture()->getPixelsWide(), 128) << "its own pass filled the atlas";
    const auto* fresh = create();
    ASSERT_GT(lineLengths(*fresh).size(), 1U);
    EXPECT_EQ(filling->getContentSize(), fresh->getContentSize());
    ASSERT_EQ(filling->getChildrenCount(), fresh->getChildrenCount());
    for (const engine::Node* glyph : fresh->getChildren()) {
        // Glyphs are matched by tag, since the order of the children may differ after a restart.
        const engine::Node& other = *filling->getChildByTag(glyph->getTag());
        EXPECT_EQ(other.isVisible(), glyph->isVisible()) << glyph->getTag();
        EXPECT_EQ(other.getPosition(), glyph->getPosition()) << glyph->getTag();
    }
}

/// Hears the UTF-16 setter, which the other forms and the layout come down to.
class HearingLabel : public LabelNativeFont {
public:
    using LabelNativeFont::setString;
    // The using declaration above is needed because this override would otherwise hide the other
    // forms of setString. The text is copied into the list, as a view may not outlive the call.
    void setString(std::u16string_view text, bool update) override {
        heard.emplace_back(text, update);
        LabelNativeFont::setString(text, update);
    }

    std::vector<std::pair<std::u16string, bool>> heard;
};

TEST_F(NativeFontLabel, LaysUtf16TextOutAUnitAtATimeAndKeepsTheUtf8TextForGetString) {
    auto* label = engine::create<HearingLabel>();
    label->setString("kept", true);
    // The units are a, é, the newline, two halves of a pair and one unpaired half, so the tags 3
    // to 5 make up the second line. This form does not touch the text that getString returns.
    label->setString(u"a\u00e9\n\U0001D11E\xD800", true);
    EXPECT_EQ(label->getString(), "kept");
    // Both halves of the pair, and the unpaired one, show as the font's space.
    EXPECT_THAT(lineLengths(*label), testing::ElementsAre(2, 3));
    const engine::Node* half = label->getChildByTag(3);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->getContentSize(), label->getChildByTag(5)->getContentSize());

    label->setLineBreakWithoutSpace(true);
    label->setWidth(1);
    // Forgets the calls made so far, so that what is found below comes from the next setString.
    label->heard.clear();
    label->setString("\U0001D11E", true);
    EXPECT_EQ(label->getString(), "\U0001D11E");
    EXPECT_THAT(lineLengths(*label), testing::ElementsAre(1, 1));
    EXPECT_THAT(label->heard, testing::Contains(std::pair<std::u16string, bool>(u"\U0001D11E", true)));
    // The width of 1 puts a newline between the two halves, and false keeps this wrapped text from
    // replacing the real one.
    EXPECT_THAT(label->heard, testing::Contains(std::pair<std::u16string, bool>(u"\xD834\n\xDD1E", false)))
        << "the wrapped text is laid out through it too";
}

TEST_F(NativeFontLabel, AnOutlineIsFourCopiesBehindEachGlyph) {
    auto* label = LabelNativeFont::create("ab", "song", 16);
    label->setColorCBG(0xFF0000, 0x0000FF);
    EXPECT_EQ(label->getColor().rgb(), 0xFF0000U);
    EXPECT_EQ(label->getDisplayedColor().rgb(), 0xFF0000U);
    // Set after the colours, so the outline must also be applied to a text that comes later.
    label->setString("a");
    const engine::Point offsets[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int tag = 0; tag < 5; ++tag) {
        const auto* sprite = label->getChildByTag<Sprite>(tag);
        EXPECT_EQ(sprite->getPosition() - label->getChildByTag(0)->getPosition(), offsets[tag]);
        // The copies lie one pixel to each side at a z-order of -1, so they are drawn behind the
        // glyph and show only around its edge.
        EXPECT_EQ(sprite->getZOrder(), tag == 0 ? 0 : -1);
        EXPECT_EQ(sprite->getColor().rgb(), tag == 0 ? 0xFF0000U : 0x0000FFU);
    }
}

// A parent that passes a grey colour and half its opacity on.
class Dimmer : public engine::Node, public engine::Tintable {
public:
    // The setters do nothing, which keeps the grey and the half opacity fixed whatever is passed
    // down. Only the switch below changes.
    void setColor(engine::Color3) override {}
    engine::Color3 getColor() const override { return {0x80, 0x80, 0x80}; }
    void setOpacity(uint8_t) override {}
    uint8_t getOpacity() const override { return 0x80; }
    bool isCascadeColorEnabled() const override { return cascades; }
    bool isCascadeOpacityEnabled() const override { return cascades; }

    bool cascades = true;
};

TEST_F(NativeFontLabel, TakesTheColourAndOpacityThatItsParentPassesOn) {
    auto* parent = engine::create<Dimmer>();
    auto* label = LabelNativeFont::create("a", "song", 16);
    parent->addChild(label);
    label->setColor({0xFF, 0x00, 0x40});
    label->setOpacity(0xFF);
    const auto* glyph = label->getChildByTag<Sprite>(0);
    EXPECT_EQ(label->getColor().rgb(), 0xFF0040U);
    // Each channel is multiplied by the parent's 0x80 and divided by 255: 0xFF becomes 0x80 and
    // 0x40 becomes 0x20. The label's own colour stays as it was set.
    EXPECT_EQ(label->getDisplayedColor().rgb(), 0x800020U);
    EXPECT_EQ(glyph->getColor().rgb(), 0x800020U);
    EXPECT_EQ(glyph->getOpacity(), 0x80);

    // Nothing cascades into a label inside this one, whatever its switches say.
    auto* inner = LabelNativeFont::create("b", "song", 16);
    label->addChild(inner);
    label->setCascadeColorEnabled(true);
    inner->setColor({0xFF, 0x00, 0x40});
    inner->setOpacity(0xFF);
    EXPECT_EQ(inner->getDisplayedColor().rgb(), 0xFF0040U);
    EXPECT_EQ(inner->getDisplayedOpacity(), 0xFF);
    label->removeChild(inner);

    // A label that does not take its parent's values shows its own under a parent that passes them on.
    label->setCascadeColorEnabled(false);
    label->setCascadeOpacityEnabled(false);
    label->setColor({0xFF, 0x00, 0x40});
    label->setOpacity(0xFF);
    EXPECT_EQ(label->getDisplayedColor().rgb(), 0xFF0040U);
    EXPECT_EQ(glyph->getColor().rgb(), 0xFF0040U);
    EXPECT_EQ(glyph->getOpacity(), 0xFF);

    label->setCascadeColorEnabled(true);
    label->setCascadeOpacityEnabled(true);
    // A plain field that tells nobody about its change. The colour and opacity are set again so
    // that the label works out what it displays from the new value.
    parent->cascades = false;
    label->setColor({0xFF, 0x00, 0x40});
    label->setOpacity(0xFF);
    EXPECT_EQ(glyph->getColor().rgb(), 0xFF0040U);
    EXPECT_EQ(glyph->getOpacity(), 0xFF);
}

} // namespace
} // namespace qv
