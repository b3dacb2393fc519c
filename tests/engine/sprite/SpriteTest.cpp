/*
 * Draws sprites, colour layers, progress timers and particles, and compares pixels read back with
 * the expected colours. Where a test has a table, the node is built once and each case sets it
 * anew and draws again, so nothing of the case before may stick. Pictures that must outlast a
 * context loss are checked again after it.
 */
#include "engine/sprite/Sprite.h"

#include "engine/sprite/ColorLayer.h"
#include "engine/sprite/ParticleEmitter.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "tests/engine/DrawingTest.h"

namespace engine {
namespace {

using namespace test;
using Sprites = DrawingTest;

TEST_F(Sprites, FlipsAndTurnsNestAndSurviveAContextLoss) {
    // Quarters list the top left, top right, bottom left and bottom right colour. The upright
    // picture is red, green, blue, white; a flip in y swaps the rows to blue, white, red, green.
    // In the last case the two flips cancel out, but the turn between them comes out
    // anticlockwise.
    const struct {
        const char* name;
        Point layerScale;
        Point spriteScale;
        float rotation;
        bool flipX;
        Quarters expected;
    } cases[] = {
        {"plain", {1, 1}, {1, 1}, 0, false, kUpright},
        {"in a flipped layer", {1, -1}, {1, 1}, 0, false, {kBlue, kWhite, kRed, kGreen}},
        {"flipped back", {1, -1}, {1, -1}, 0, false, kUpright},
        {"flipped on each axis", {-1, 1}, {1, -1}, 0, false, {kWhite, kBlue, kGreen, kRed}},
        {"mirrored", {1, 1}, {1, 1}, 0, true, {kGreen, kRed, kWhite, kBlue}},
        {"turned clockwise", {1, 1}, {1, 1}, 90, false, {kBlue, kRed, kWhite, kGreen}},
        {"turned in a flipped layer", {1, -1}, {1, -1}, 90, false, {kGreen, kWhite, kRed, kBlue}},
    };
    // A layer from create() flips about its own middle, so the sprite in the middle keeps its
    // place in each case.
    Layer* layer = show(Layer::create());
    Sprite* sprite = Sprite::create("quarters.png");
    sprite->setPosition(kMiddle);
    layer->addChild(sprite);
    for (const auto& [name, layerScale, spriteScale, rotation, flipX, expected] : cases) {
        layer->setScaleX(layerScale.x);
        layer->setScaleY(layerScale.y);
        sprite->setScaleX(spriteScale.x);
        sprite->setScaleY(spriteScale.y);
        sprite->setRotation(rotation);
        sprite->setFlipX(flipX);
        EXPECT_EQ(drawQuarters(), expected) << name;
    }
    const auto before = screenshot();
    loseContext();
    EXPECT_EQ(screenshot(), before);
}

TEST_F(Sprites, BlendsAlphaOpacityAndTintOverWhatIsBehind) {
    // Over blue, red with alpha 0x80 leaves 0x80 red and 0xFF - 0x80 = 0x7F blue. The
    // premultiplied texel already holds the scaled red and must give the same. Opacity 128 halves
    // the alpha again, to about 0x40, which leaves 0xBF blue.
    const struct {
        uint32_t texel;
        Image::Alpha alpha;
        uint32_t tint;
        uint8_t opacity;
        uint32_t expected;
    } cases[] = {
        {0xFF000080, Image::Alpha::Straight, kWhite, 255, 0x80007F},
        {0x80000080, Image::Alpha::Premultiplied, kWhite, 255, 0x80007F},
        {0xFF000080, Image::Alpha::Straight, kWhite, 128, 0x4000BF},
        {0xFFFFFFFF, Image::Alpha::None, 0x20C000, 255, 0x20C000},
        {0xFFFFFFFF, Image::Alpha::None, kGreen, 128, 0x00807F},
    };
    show(ColorLayer::create({0, 0, 255, 255}));
    const auto texture = makeRef<Texture2D>();
    // The texture has no image yet, so the sprite's rectangle is given outright. Each case then
    // fills the same texture, and the sprite must show the new content.
    Sprite* sprite = showInMiddle(Sprite::createWithTexture(texture, {0, 0, 32, 32}));
    for (const auto& [texel, alpha, tint, opacity, expected] : cases) {
        const Image source = filled(texel);
        texture->initWithImage({32, 32, {source.getData().begin(), source.getData().end()}, alpha});
        sprite->setColor(Color3::fromRgb(tint));
        sprite->setOpacity(opacity);
        runFrame();
        EXPECT_THAT(colorAt(kMiddle), IsColor(expected));
    }

    show(ColorLayer::create({255, 0, 0, 128}, 8, 8));
    loseContext();
    EXPECT_THAT(colorAt(kMiddle), IsColor(0x00807F));
    // The small layer is 8 wide: x = 7 is its last blended column, and x = 8 is plain blue again.
    EXPECT_THAT(colorAt({7, 56}), IsColor(0x80007F));
    EXPECT_EQ(colorAt({8, 56}), kBlue);
}

TEST_F(Sprites, FramesComeAndGoWithTheirFile) {
    // Accepted here: a comment line, a blank line, CRLF line ends and a last line without one.
    host.writeAsset("good.frames", std::string_view("# name x y w h\r\n\r\ntop 0 0 32 16\r\nleft 0 0 16 32"));
    host.writeAsset("bad.frames", std::string_view("first 0 0 1 1\nsecond 0 0 1\n"));
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    // The second line is one number short, which rejects the whole file. "first" is well formed
    // but must not stay behind in the cache.
    EXPECT_FALSE(frames.addSpriteFramesWithFile("bad.frames", "quarters.png"));
    EXPECT_FALSE(frames.addSpriteFramesWithFile("good.frames", "missing.png"));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("first"), nullptr);

    ASSERT_TRUE(frames.addSpriteFramesWithFile("good.frames", "quarters.png"));
    // The frame is the upper half of the picture, 32 x 16; doubled in height it fills all four
    // quarters, with red on the left and green on the right.
    showInMiddle(Sprite::createWithSpriteFrameName("top"))->setScaleY(2);
    // Only the names leave the cache; the sprite already made keeps its picture.
    frames.removeSpriteFramesFromFile("good.frames");
    EXPECT_EQ(Sprite::createWithSpriteFrameName("left"), nullptr);
    EXPECT_EQ(drawQuarters(), (Quarters{kRed, kGreen, kRed, kGreen}));
}

TEST_F(Sprites, AProgressTimerUncoversItsShareOfThePicture) {
    using enum ProgressTimer::Type;
    // Radial goes clockwise from the top: 25 percent uncovers the top right quarter, and 70
    // percent is 252 degrees, past the middle of the bottom left one at 225. Values below 0 and
    // above 100 act as the limits, and NaN shows nothing.
    const struct {
        ProgressTimer::Type type;
        float percentage;
        Quarters expected;
    } cases[] = {
        {Radial, -5, {kBlack, kBlack, kBlack, kBlack}},
        {Radial, 25, {kBlack, kGreen, kBlack, kBlack}},
        {Radial, 70, {kBlack, kGreen, kBlue, kWhite}},
        {Radial, 130, kUpright},
        {BarFromLeft, 60, {kRed, kBlack, kBlue, kBlack}},
        {BarFromRight, 60, {kBlack, kGreen, kBlack, kWhite}},
        {BarFromRight, NAN, {kBlack, kBlack, kBlack, kBlack}},
        {Bar, 50, {kBlack, kBlack, kBlue, kWhite}},
    };
    ProgressTimer* timer = showInMiddle(ProgressTimer::create(Sprite::create("quarters.png")));
    // The midpoint on the lower edge and a change in y alone make Bar grow upwards at full width,
    // so 50 percent shows the lower half.
    timer->setMidpoint({0.5f, 0});
    timer->setBarChangeRate({0, 1});
    for (const auto& [type, percentage, expected] : cases) {
        timer->setType(type);
        timer->setPercentage(percentage);
        EXPECT_EQ(drawQuarters(), expected) << int(type) << " at " << percentage;
    }
}

TEST_F(Sprites, ParticlesStayInTheirSpaceAndDieOut) {
    host.writeAsset("spark.png", filled(0xFFFFFFFF).encodePng());
    for (const auto space : {ParticleEmitter::Space::World, ParticleEmitter::Space::Parent}) {
        auto* emitter =
            ParticleEmitter::createSwirl(TextureCache::sharedTextureCache()->addImage("spark.png"));
        ParticleEmitter::Settings& settings = emitter->settings();
        settings.space = space;
        // Without speed the particles stay where they were born, so any shift seen later comes
        // from the nodes.
        settings.speed = {};
        settings.startSize = {8, 0};
        settings.life = {1, 0};
        Node* parent = show(Node::create());
        parent->addChild(emitter);
        emitter->setPosition(16, 32);
        runFrames(6);
        EXPECT_NEAR(emitter->getParticleCount(), 6 * kFrame * settings.particlesPerSecond, 1);

        // No new particles from here on, so the moves act only on those already there. In World
        // space they stay at x = 16. In Parent space they follow the parent to 16 + 32 = 48 but
        // ignore the emitter's own move.
        settings.particlesPerSecond = 0;
        emitter->setPosition(0, 0);
        parent->setPosition(32, 0);
        runFrame();
        EXPECT_EQ(colorAt({16, 32}) != kBlack, space == ParticleEmitter::Space::World);
        EXPECT_EQ(colorAt({48, 32}) != kBlack, space == ParticleEmitter::Space::Parent);

        // One second is the whole life set above, so even the youngest particle is gone.
        runFor(1);
        EXPECT_EQ(emitter->getParticleCount(), 0u);
    }
}

} // namespace
} // namespace engine
