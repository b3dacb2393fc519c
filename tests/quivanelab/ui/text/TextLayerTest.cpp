/*
 * Checks how rich text is broken into lines, measured, drawn, scrolled and clicked, by comparing
 * positions and screen pixels with numbers worked out by hand. Much of the text gives its
 * characters a picture of known size instead of a font glyph, and linesOf turns a finished layout
 * into a string with a bar after each line. Some tests lay out a bare TextLayer; those that look
 * at pixels or touches put a box or node on the stage and run a frame before they read colours.
 */
#include "quivanelab/ui/text/TextLayer.h"

#include "engine/gl/GLState.h"
#include "engine/text/TextImage.h"
#include "quivanelab/core/StringConvert.h"
#include "quivanelab/ui/text/QVLabel.h"
#include "quivanelab/ui/text/SimpleTextBox.h"
#include "quivanelab/ui/text/SimpleTextLayer.h"
#include "quivanelab/ui/text/TextLayerLine.h"
#include "tests/quivanelab/ui/StageFixture.h"

#include <type_traits>

namespace qv {
namespace {

using test::IsColor;

// Keeps the link of each clicked character in the order of the clicks, so one list shows both
// which taps hit text and what they hit. A tap that reaches no character must leave no entry.
class LinkBox : public SimpleTextBox {
public:
    using SimpleTextBox::SimpleTextBox;

    void onTextClicked(const TouchEvent*, const TextLayerClickInfo& info) override {
        links.push_back(info.attribute.link);
    }
    /// How far down the text is drawn.
    float viewY() const { return viewOffset_.y; }

    std::vector<std::string> links;
};

class TextLayout : public test::StageFixture {
protected:
    // The pictures differ in height and colour, white 10 x 10 and blue 10 x 20, with alpha in the
    // lowest byte. A line that mixes them shows how unequal heights are aligned and which
    // character was drawn at a point.
    TextLayout() {
        writePicture("block.png", 10, 10, 0xFFFFFFFF);
        writePicture("tall.png", 10, 20, 0x0000FFFF);
    }

    /// Every character is a white square of ten pixels, so that no font decides the layout.
    static AttributedString blocks(std::u32string_view text) {
        AttributedString result;
        // Each character becomes a run of its own. A newline gets no picture and so adds no square
        // to its line: "4\n567" laid out as a single line measures 40, not 50.
        for (const char32_t c : text)
            result.append({&c, 1}, {COLOR_WHITE, 10, "", c == U'\n' ? "" : "res://block.png"});
        return result;
    }

    static std::string linesOf(const TextLayer& layer) {
        const std::u32string text = layer.getText().toWString();
        std::u32string lines;
        // getLast is the index of the last character itself, hence the + 1: a line from 3 to 4
        // holds two characters. The walk ends at the null that getLine returns past the last line,
        // so empty text gives an empty string.
        for (uint16_t i = 0; const TextLayerLine* line = layer.getLine(i); ++i)
            lines +=
                text.substr(size_t(line->getFirst()), size_t(line->getLast() - line->getFirst() + 1)) + U"|";
        return StringConvert::wsToUTF8(lines);
    }
};

static_assert(std::has_virtual_destructor_v<TextLayer>);

TEST_F(TextLayout, BreaksBetweenWordsAndAnywhereInOtherScripts) {
    // Each case is a width, a text and the lines expected, at ten pixels a character. In 80, "one,
    // three" needs 100, so it breaks before the space, which then opens the next line. In 70, "qua
    // băng" may break inside the second word, because ă is not a plain Latin letter. An apostrophe
    // allows a break after "the tower", while a hyphen keeps "tower-s" whole. In 5, narrower than
    // any square, a line still takes one character, and a width of 0 turns wrapping off.
    const std::tuple<float, std::u32string, std::string> cases[] = {
        {50, U"1234567", "12345|67|"},
        {80, U"one, three", "one,| three|"},
        {130, U"abcdefghijklmno", "abc|defghijklmno|"},
        {70, U"qua băng", "qua b|ăng|"},
        {90, U"the tower's", "the tower|'s|"},
        {90, U"the tower-s", "the| tower-s|"},
        {5, U"12", "1|2|"},
        {5, U"1\n2", "1|\n|2|"},
        {0, U"no wrapping\nhere", "no wrapping\n|here|"},
        {50, U"a\n\n", "a\n|\n|"},
        {50, U"full\nword", "full|\n|word|"},
        {50, U"", ""},
    };
    for (const auto& [width, text, lines] : cases) {
        TextLayer layer(width, TextAnchor::Left);
        layer.setString(blocks(text));
        EXPECT_EQ(linesOf(layer), lines);
    }
}

TEST_F(TextLayout, ALineThatWrapsAtASpaceKeepsItInsideTheWidth) {
    constexpr float kWidth = 60;
    for (const TextAnchor anchor : {TextAnchor::Left, TextAnchor::Center, TextAnchor::Right}) {
        SCOPED_TRACE(int(anchor));
        TextLayer layer(kWidth, anchor);
        // The space before "second" is character 5 and opens the second line; "s" is character 6.
        layer.setString({U"first second\n third", {COLOR_WHITE, 14, "song"}});
        ASSERT_EQ(linesOf(layer), "first| second\n| third|");
        // What the line leaves free decides where it starts: nothing is skipped on the left, half
        // of it when centred, all of it on the right. If the leading space were left out of the
        // line's width, the shift would be too large and the last letters would run past the edge.
        const float spare = kWidth - layer.getLine(1)->getW();
        const float shift = anchor == TextAnchor::Left ? 0 : anchor == TextAnchor::Center ? spare / 2 : spare;
        const Rectangle2D space = layer.getCharRect(5);
        EXPECT_EQ(space.x, shift);
        EXPECT_GT(space.width, 0);
        EXPECT_EQ(layer.getCharRect(6).x, shift + space.width);
    }
}

/// Counts the glyph images that it renders.
class CountingLayer : public TextLayer {
public:
    CountingLayer() : TextLayer(0, TextAnchor::Left) {}

    // Mutable because the hook that fills it is const.
    mutable std::u32string rendered;

protected:
    // Notes the character, then lets the base class make the real image, so the layout is the same
    // as without the counting.
    GlyphImage createCharImage(const std::u32string& text, size_t index,
                               const TextAttribute& attribute) const override {
        rendered += text[index];
        return TextLayer::createCharImage(text, index, attribute);
    }
};

TEST_F(TextLayout, EveryCharacterHasAnImageOfItsOwnRenderedOnceWhenItIsNew) {
    CountingLayer layer;
    layer.setString(blocks(U"aa\nb"));
    layer.append(blocks(U"bb"));
    // A new line space moves the lines but must not render again. The record therefore holds six
    // characters, four from setString and two from append, with equal letters rendered separately.
    // The widest line is "bbb", hence 30.
    layer.setLineSpace(2);
    EXPECT_EQ(StringConvert::wsToUTF8(layer.rendered), "aa\nbbb");
    EXPECT_EQ(layer.getCharRect(1), Rectangle2D(10, 0, 10, 10));
    EXPECT_EQ(layer.getContentWidth(), 30);
}

TEST_F(TextLayout, AnOutlineReachesOnlyTheCharactersAddedAfterIt) {
    TextLayer layer(0, TextAnchor::Left);
    layer.setString({U"x", {COLOR_WHITE, 20, "song"}});
    const Rectangle2D bare = layer.getCharRect(0);
    // With an empty glyph the equality below would hold for nothing, so a real width is required
    // first.
    ASSERT_GT(bare.width, 0);
    layer.setBorder(2, COLOR_BLACK);
    layer.append(U'x');
    EXPECT_EQ(layer.getCharRect(0).width, bare.width);
    EXPECT_GT(layer.getCharRect(1).width, bare.width);
}

TEST_F(TextLayout, ALineBeyondTheLargestTextureShowsAsARedBlockOfThatSize) {
    const int largest = engine::gl::maxTextureSize();
    // Four characters of this width just pass the limit: with a limit of 4096 each is 1025 wide
    // and the line would be 4100.
    writePicture("wide.png", largest / 4 + 1, 10, 0xFFFFFFFF);
    auto* box = add<SimpleTextBox>({0, 0, 100, 20});
    TextLayer& layer = *box->getTextLayer();
    // Without this the box, 100 wide, would wrap the text and leave no single line that is too
    // long.
    layer.setEnableMultiline(false);
    box->appendText({U"wide", {COLOR_WHITE, 10, "", "res://wide.png"}});
    runFrame();
    ASSERT_EQ(layer.getLineCount(), 1);
    EXPECT_EQ(layer.getLine(0)->getW(), float(largest));
    EXPECT_EQ(layer.getLine(0)->getH(), 10);
    EXPECT_THAT(colorAt({5, 5}), IsColor(0xFF0000));
}

TEST_F(TextLayout, SettingsAndEditsLayTheTextOutAgain) {
    TextLayer layer(30, TextAnchor::Left);
    layer.setLineSpace(4);
    EXPECT_EQ(layer.getHeight(), 0);
    layer.append(blocks(U"1234\n567"));
    // In a width of 30 the lines are "123", "4\n" and "567": three times 10 plus two gaps of 4
    // make 38. There is no gap after the last line.
    EXPECT_EQ(layer.getHeight(), 38);
    const AttributedString& before = layer.getText();
    layer.removeLine(0);
    layer.removeLine(9);
    EXPECT_EQ(linesOf(layer), "4\n|567|");
    // The layer's own text is down to 5 characters here, so 8 shows that the earlier result does
    // not follow later edits.
    EXPECT_EQ(before.length(), 8) << "the text asked for is a copy";
    layer.setEnableMultiline(false);
    EXPECT_EQ(linesOf(layer), "4\n567|");
    EXPECT_EQ(layer.getContentWidth(), 40);
    // A cut that runs past the end stops there; one that starts outside the text cuts nothing.
    layer.deleteString(3, 99);
    layer.deleteString(-1, 2);
    layer.deleteString(9, 1);
    EXPECT_EQ(linesOf(layer), "4\n5|");
    EXPECT_EQ(layer.getContentWidth(), 20);
}

TEST_F(TextLayout, FindsGlyphsWhereACentredLineDrawsThem) {
    auto* box = add<SimpleTextBox>({0, 0, 200, 100});
    TextLayer& layer = *box->getTextLayer();
    layer.setAnchor(TextAnchor::Center);
    layer.setLineSpace(6);
    box->initWithXMLText(
        R"(<f img="res://block.png">a<f img="res://tall.png">b</f><f img="gone.png">c</f></f>)");
    // The picture of "c" does not exist and takes no width, so the first line is 20 wide and
    // starts at 90 in a box of 200. That puts "b" at 100. Index 5 is past the five characters and
    // gives an empty rectangle.
    box->appendText(blocks(U"\nd"));
    runFrame();
    EXPECT_EQ(layer.getCharRect(1), Rectangle2D(100, 0, 10, 20));
    EXPECT_EQ(layer.getCharRect(3), Rectangle2D(0, 20, 1, 20));
    EXPECT_EQ(layer.getCharRect(5), Rectangle2D(0, 0, 0, 0));

    // The first line is 20 high and "a" stands at its bottom, from 10 to 20, so the point at 95, 5
    // above it hits nothing. The gap of 6 puts "d" from 26 to 36, which makes height 23 empty as
    // well. A character of 0 stands for a miss; there the screen must be black too.
    const std::tuple<engine::Point, char32_t, uint32_t> samples[] = {
        {{95, 15}, U'a', 0xFFFFFF},  {{105, 5}, U'b', 0x0000FF},
        {{100, 30}, U'd', 0xFFFFFF}, {{95, 5}, 0, 0},
        {{100, 23}, 0, 0},           {{5, 15}, 0, 0},
    };
    for (const auto& [point, character, color] : samples) {
        TextLayerClickInfo info;
        EXPECT_EQ(layer.click(point.x, point.y, info), character != 0);
        EXPECT_EQ(info.character, character);
        EXPECT_THAT(colorAt(point), IsColor(color));
    }
}

TEST_F(TextLayout, UnderlinesOnlyItsUnderlinedCharactersAlongTheBottomOfTheirLineInTheirColour) {
    auto* box = add<SimpleTextBox>({0, 0, 100, 40});
    TextLayer& layer = *box->getTextLayer();
    layer.setAnchor(TextAnchor::Center);
    // Black squares on black: what shows below them is the line alone. The second line is taller.
    writePicture("dark.png", 10, 10, 0x000000FF);
    writePicture("darkTall.png", 10, 16, 0x000000FF);
    const TextAttribute plain(COLOR_WHITE, 10, "", "res://dark.png");
    const TextAttribute red(COLOR_RED, 10, "", "res://dark.png", "", "", true);
    const TextAttribute green(COLOR_GREEN, 10, "", "res://darkTall.png", "", "", true);
    box->appendText({U"ab", plain});
    box->appendText({U"c", red});
    box->appendText({U"\n", {COLOR_WHITE, 10}});
    box->appendText({U"d", green});
    box->appendText({U"e", plain});
    runFrame();
    // The first line, 30 wide, starts at 35; the second, 20 wide, at 40 and 10 lower.
    const auto lineAt = [&](float x, float bottom) {
        // The underline lies on the edge of the line, and rounding may put it in the pixel row on
        // either side, so both rows are tried.
        const uint32_t above = colorAt({x, bottom - 0.5f});
        return above != 0 ? above : colorAt({x, bottom + 0.5f});
    };
    // "c" covers 55 to 65 and is sampled at 60; "a" and "b" at 40 and 50 must stay bare. On the
    // second line "d" covers 40 to 50, and the line's height of 16 puts its bottom at 10 + 16 =
    // 26.
    EXPECT_THAT(lineAt(60, 10), IsColor(0xFF0000));
    EXPECT_THAT(lineAt(40, 10), IsColor(0));
    EXPECT_THAT(lineAt(50, 10), IsColor(0));
    EXPECT_THAT(lineAt(45, 26), IsColor(0x00FF00));
    EXPECT_THAT(lineAt(55, 26), IsColor(0));
}

TEST_F(TextLayout, FadesWithItsComponentAndSurvivesALostContext) {
    auto* box = add<SimpleTextBox>({0, 0, 100, 100});
    box->appendText(blocks(U"x"));
    box->setAlpha(0.25f);
    runFrame();
    // White at a quarter opacity over black is 255 / 4, about 64, or 0x40. The same grey must be
    // there again after the context is lost, although textures do not outlive it.
    EXPECT_THAT(colorAt({5, 5}), IsColor(0x404040));
    loseContext();
    EXPECT_THAT(colorAt({5, 5}), IsColor(0x404040));
}

TEST_F(TextLayout, AGlyphKeepsItsCoverageAtFullOpacity) {
    writePicture("half.png", 10, 10, 0xFFFFFF80);
    auto* box = add<SimpleTextBox>({0, 0, 100, 100});
    box->appendText({U"x", {COLOR_WHITE, 10, "", "res://half.png"}});
    runFrame();
    // A coverage of 0x80 kept in four bits is 8, which widens back to 0x88. Applied twice it would
    // come to about 0x48, well outside the tolerance of 8.
    EXPECT_THAT(colorAt({5, 5}), IsColor(0x888888, 8));
}

TEST_F(TextLayout, BlendsItsPremultipliedGlyphsByAlphaWhenOpaqueAndAsTheyAreWhenFaded) {
    constexpr uint32_t kBackground = 0x5A7850;
    // Renders the same letter outside the layer as a reference. The box stands at the origin, so
    // pixel x, y of this image is compared with pixel x, y of the screen.
    const engine::Image glyph =
        engine::renderText({.text = "W", .face = "song", .size = 30, .color = 0xFFFF40});
    ASSERT_FALSE(glyph.isEmpty());
    // Opaque: the source by its alpha over one minus it. Faded: the source as it is, at the opacity in
    // every channel, over one minus its alpha.
    for (const float opacity : {1.0f, 0.5f}) {
        auto* box = add<SimpleTextBox>({0, 0, 100, 60});
        paint(box, Color::fromARGB(0xFF000000 | kBackground));
        box->appendText({U"W", {Color::fromARGB(0xFFFFFF40), 30, "song"}});
        box->setAlpha(opacity);
        runFrame();
        const engine::Image frame = screenshot();
        int edges = 0;
        int wrong = 0;
        for (int y = 0; y < glyph.getHeight(); ++y) {
            for (int x = 0; x < glyph.getWidth(); ++x) {
                const uint32_t drawn = glyph.getColor(x, y);
                const float alpha = float(drawn & 0xFF) / 255;
                // Take a colour value of 128 with alpha 0.5 over a background of 90. Opaque, it
                // gives 128 * 0.5 + 90 * 0.5 = 109; at opacity 0.5 it gives 128 * 0.5 + 90 * 0.75
                // = 131.5.
                const float sourceFactor = opacity == 1 ? alpha : opacity;
                // The two ways of blending differ from plain covering only where a pixel is partly
                // covered, so a glyph with too few soft edges would prove little.
                edges += alpha > 0.1f && alpha < 0.9f ? 1 : 0;
                // Image colours carry alpha in the lowest byte and the background has none, so its
                // channels sit 8 bits lower.
                for (const int shift : {24, 16, 8}) {
                    const auto back = float(kBackground >> (shift - 8) & 0xFF);
                    const float expected =
                        float(drawn >> shift & 0xFF) * sourceFactor + back * (1 - alpha * opacity);
                    // The line's texture keeps four bits a channel.
                    wrong += std::abs(float(frame.getColor(x, y) >> shift & 0xFF) - expected) > 24 ? 1 : 0;
                }
            }
        }
        EXPECT_GT(edges, 20) << opacity;
        EXPECT_EQ(wrong, 0) << opacity;
        // Clears the stage so that the next opacity is not drawn over this box.
        box->removeFromParent();
    }
}

TEST_F(TextLayout, AMarkIsDrawnOnceWithItsLetterHoweverItWasTyped) {
    const TextAttribute style(COLOR_WHITE, 30, "song");
    auto* box = add<SimpleTextBox>({0, 0, 200, 100});
    const auto picture = [&] {
        runFrame();
        return screenshot();
    };
    const auto pictureOf = [&](std::u32string_view text) {
        box->getTextLayer()->setString({text, style});
        return picture();
    };
    // Drawn a second time from the marks alone, they would stand again beside the letter's cluster.
    const auto inkRightOf = [](const engine::Image& picture, int left) {
        int ink = 0;
        for (int y = 0; y < picture.getHeight(); ++y) {
            for (int x = left; x < picture.getWidth(); ++x)
                ink += (picture.getColor(x, y) >> 8) != 0 ? 1 : 0;
        }
        return ink;
    };
    const engine::Image withMarks = pictureOf(U"\u0E19\u0E49\u0E33");
    const Rectangle2D letter = box->getTextLayer()->getCharRect(0);
    // The letter's image already holds its marks, so nothing may be drawn to the right of its
    // rectangle, and the last mark takes no width of its own.
    EXPECT_EQ(inkRightOf(withMarks, int(std::ceil(letter.x + letter.width))), 0);
    EXPECT_EQ(box->getTextLayer()->getCharRect(2).width, 0);
    const engine::Image bare = pictureOf(U"\u0E19");
    EXPECT_NE(bare, withMarks);

    // Each mark arrives after the letter was drawn, so the letter has to be rendered again with
    // it. Equal pictures also require the marks to take on the look of the letter, since these
    // calls pass no style.
    box->getTextLayer()->append(U'\u0E49');
    box->getTextLayer()->append(U'\u0E33');
    EXPECT_EQ(picture(), withMarks);
    // Removes both marks; the letter must lose them from its image as well.
    box->deleteText(1, 2);
    EXPECT_EQ(picture(), bare);
}

TEST_F(TextLayout, ABoxScrollsAndReportsTheLinkUnderTheFinger) {
    auto* box = add<LinkBox>({100, 100, 20, 20});
    ASSERT_TRUE(
        box->initWithXMLText(R"(<r img="res://block.png">12<l link="a">34</l><l link="b">5</l></r>)"));
    // In a width of 20 the lines are "12", "34" and "5". The tap is 15 below the top of the box
    // and hits "3", link "a".
    tap({105, 115});
    // The text is 30 high and the box 20, so the scroll stops at 10, reported as a negative
    // offset.
    EXPECT_EQ(box->setViewPosY(99), -10);
    tap({105, 115});
    // After the scroll this is the third line, but right of its only character, so no link is
    // added. The drag then brings the text back down by 10, and the last tap finds "3" again.
    tap({116, 116});
    drag({116, 112}, {116, 122});
    tap({105, 115});
    EXPECT_THAT(box->links, testing::ElementsAre("a", "b", "a"));
    // A drag is not held to the text: it carries it past the top, and the next scroll brings it back.
    drag({116, 102}, {116, 122});
    EXPECT_EQ(box->viewY(), 20);
    EXPECT_EQ(box->setViewPosY(-5), 0);

    // Markup that fails to parse also empties the box, which leaves nothing to scroll.
    EXPECT_FALSE(box->initWithXMLText("not markup"));
    EXPECT_EQ(box->displayedText(), "");
    EXPECT_EQ(box->setViewPosY(99), 0);
}

TEST_F(TextLayout, ABoxShowsOnlyThePartOfItsTextThatLiesInsideIt) {
    auto* box = add<SimpleTextBox>({0, 0, 20, 15});
    box->appendText(blocks(U"12345"));
    runFrame();
    // The second line meets the box and is drawn, but only its top half shows.
    EXPECT_THAT(colorAt({5, 12}), IsColor(0xFFFFFF));
    EXPECT_THAT(colorAt({5, 18}), IsColor(0));
    EXPECT_THAT(colorAt({5, 25}), IsColor(0));
    // The lines move up by 10, so the second now fills 0 to 10 and the third starts at 10, cut off
    // by the box at 15.
    box->setViewPosY(10);
    runFrame();
    EXPECT_THAT(colorAt({5, 2}), IsColor(0xFFFFFF));
    EXPECT_THAT(colorAt({5, 12}), IsColor(0xFFFFFF));
    EXPECT_THAT(colorAt({5, 18}), IsColor(0));
}

TEST_F(TextLayout, AResizedBoxWrapsItsTextAtTheNewWidth) {
    auto* box = add<SimpleTextBox>({0, 0, 200, 40});
    box->appendText(blocks(U"1234567"));
    ASSERT_EQ(linesOf(*box->getTextLayer()), "1234567|");
    box->setSize(50, 40);
    EXPECT_EQ(box->getTextLayerWidth(), 50);
    EXPECT_EQ(linesOf(*box->getTextLayer()), "12345|67|");
    EXPECT_EQ(box->getTextLayerHeigh(), 20);
}

/// A box that turns down every touch's end, so that each one ends cancelled.
class RefusingBox : public SimpleTextBox {
public:
    using SimpleTextBox::SimpleTextBox;
    bool testCacheTouchEnded(const TouchEvent&) override { return false; }
};

TEST_F(TextLayout, ACancelledTouchOnABoxIsReportedOnTheStandardOutput) {
    add<RefusingBox>({0, 0, 100, 100});
    touchDown({5, 5});
    runFrame();
    // Capturing starts after the press, so the expected text can come only from the release.
    testing::internal::CaptureStdout();
    touchUp({5, 5});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "onTouchCancelled\n");
}

/// A box that a drag moves sideways only.
class SidewaysBox : public SimpleTextBox {
public:
    SidewaysBox(uint16_t width, uint16_t height) : SimpleTextBox(width, height) {
        horizontalScroll_ = true;
        verticalScroll_ = false;
    }
    Point2D offset() const { return viewOffset_; }
};

TEST_F(TextLayout, ADragMovesTheTextOnlyTheWaysTheBoxScrolls) {
    auto* box = add<SidewaysBox>({100, 100, 40, 20});
    box->appendText(blocks(U"1234567890"));
    // The finger goes 20 to the left and 6 up, but only the 20 may move the text. setViewPosY is
    // held at 0 in the same way.
    drag({130, 110}, {110, 104});
    EXPECT_EQ(box->offset().x, -20);
    EXPECT_EQ(box->offset().y, 0);
    EXPECT_EQ(box->setViewPosY(5), 0);
}

TEST_F(TextLayout, APlainTextNodeIsAlignedAtItsPositionByItsAnchor) {
    const std::pair<TextAnchor, float> cases[] = {
        {TextAnchor::Left, 100}, {TextAnchor::Center, 90}, {TextAnchor::Right, 80}};
    for (const auto& [anchor, left] : cases) {
        // Takes away the node of the previous case, whose pixels would spoil the checks for black.
        stage->removeAllChildren();
        auto* node = SimpleTextLayer::node();
        node->setAnchor(anchor);
        node->appendText(blocks(U"12"));
        node->setPosition(100, 10);
        stage->addChild(node);
        runFrame();
        EXPECT_EQ(node->getContentSize(), engine::Size(20, 10));
        // The text is 20 wide, so centred on 100 it covers 90 to 110. One pixel inside and one
        // outside each end pin down both edges.
        EXPECT_THAT(colorAt({left + 1, 15}), IsColor(0xFFFFFF)) << int(anchor);
        EXPECT_THAT(colorAt({left + 19, 15}), IsColor(0xFFFFFF)) << int(anchor);
        EXPECT_THAT(colorAt({left - 1, 15}), IsColor(0)) << int(anchor);
        EXPECT_THAT(colorAt({left + 21, 15}), IsColor(0)) << int(anchor);
    }
}

TEST_F(TextLayout, ALabelRendersATextOnlyWhenItChanges) {
    auto* label = engine::create<QVLabel>();
    EXPECT_TRUE(label->initWithStringCBG("Gate", "song", 16, 1, COLOR_WHITE, COLOR_BLACK));
    const QVTexture2D* rendered = label->getTexture();
    ASSERT_NE(rendered, nullptr);
    EXPECT_GT(rendered->getContentW(), 0U);
    EXPECT_FALSE(label->setString("Gate"));
    // The same pointer shows that setting an equal string kept the texture, as the false result
    // says.
    EXPECT_EQ(label->getTexture(), rendered);
    EXPECT_TRUE(label->setString("Gates"));
    EXPECT_EQ(label->getString(), "Gates");
}

TEST_F(TextLayout, WrapsFourScriptsInsideTheirBoxes) {
    const std::string paragraphs[] = {
        "The quick brown fox jumps over the lazy dog, and then well-nigh everyone goes home to supper.",
        "勇士们穿过森林，来到古老的城门前。守卫点亮了火把，欢迎远方的客人进城休息。",
        "นักผจญภัยเดินผ่านป่าใหญ่มาถึงประตูเมืองเก่า ผู้เฝ้าประตูจุดคบเพลิงและให้น้ำดื่มแก่ทุกคน",
        "Những người lữ khách băng qua khu rừng để đến cổng thành cổ. Vie\u0323t ti\u0301nh ba\u0300n.",
    };
    float x = 10;
    for (const std::string& paragraph : paragraphs) {
        // The outline is also the row: 0 puts the box at a height of 10, and 1 puts it at 245 with
        // a border of one pixel.
        for (const int outline : {0, 1}) {
            auto* box = add<SimpleTextBox>({x, 10 + 235 * outline, 185, 225});
            paint(box, outline ? Color(0.7f, 0.6f, 0.4f, 1) : COLOR_DARK_GRAY);
            box->getTextLayer()->setBorder(outline, COLOR_BLACK);
            box->initWithXMLText("<r><br size='20' color='ffffd040'>Title</br><f>" + paragraph + "</f></r>");
            box->appendText({U"\nunderlined", {COLOR_CYAN, 12, "song", "", "", "", true}});
            EXPECT_GT(box->getTextLayer()->getLineCount(), 4);
            EXPECT_LE(box->getTextLayer()->getContentWidth(), 185);
        }
        x += 198;
    }
    runFrame();
    saveScreenshot("rich-text");
}

} // namespace
} // namespace qv
