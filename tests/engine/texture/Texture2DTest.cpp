/*
 * Draws textures from picture files, compressed containers with masks, and rendered text, and
 * checks their pixels, their GL state and their return after a lost context. The fixture is itself
 * the installed set of texture hooks: it swaps one path for a container made in memory and records
 * the calls it gets, so tests can check their order. Textures come from the shared cache or are
 * made directly, and are shown through sprites or painted in each frame.
 */
#include "engine/texture/Texture2D.h"

#include "engine/texture/TextureCache.h"
#include "engine/texture/TextureHooks.h"
#include "tests/engine/DrawingTest.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

using namespace test;

/// A picture of 32 x 16 in a storage of 32 x 32, with a mask of half strength.
struct MaskedImage : CompressedImage {
    MaskedImage(Image colourImage, Image maskImage)
        : colour(std::move(colourImage)), mask(std::move(maskImage)) {}

    // Fills whichever texture the caller has bound. The pixels are plain RGBA although the layout
    // says ETC1, so no ETC1 support is needed. An empty image reports failure, which one test uses
    // to make only the mask fail.
    static bool upload(const Image& image) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 32, 32, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.getData().data());
        return !image.isEmpty();
    }
    Layout layout() const override { return {32, 16, 32, 32, PixelFormat::ETC1}; }
    bool hasMask() const override { return true; }
    bool initGLData(uint32_t) override { return upload(colour); }
    bool initMaskGLData(uint32_t) override { return upload(mask); }

    Image colour;
    Image mask;
};

class Textures : public DrawingTest, public TextureHooks {
protected:
    Textures() { install(this); }
    // The hooks must be taken out before this object goes, or the engine would keep a pointer to a
    // destroyed fixture.
    ~Textures() override { install(nullptr); }

    std::string redirect(const std::string& path) override {
        return path == "hero.png" ? "hero.packed" : path;
    }
    std::unique_ptr<CompressedImage> loadCompressed(const std::string& path) override {
        calls.push_back(path);
        // The mask's red byte of 0x80 halves the colours. For other paths the null result leaves
        // the loading to the ordinary picture formats, as "quarters.png" relies on.
        return path == "hero.packed" ? std::make_unique<MaskedImage>(quarters(), filled(0x800000FF))
                                     : nullptr;
    }
    void onGLDefaultsSet() override { calls.push_back("defaults"); }
    void onTexturesRebuilt() override { calls.push_back("rebuilt"); }

    static TextureCache& cache() { return *TextureCache::sharedTextureCache(); }

    std::vector<std::string> calls;
};

TEST_F(Textures, ARedirectedContainerDrawsThroughItsMaskAndIsRebuiltBetweenTheHooks) {
    Sprite* sprite = showInMiddle(Sprite::create("hero.png"));
    // The sprite takes the size of the picture, 32 x 16, and not that of its storage.
    EXPECT_EQ(sprite->getContentSize(), Size(32, 16));
    runFrame();
    EXPECT_THAT(colorAt({24, 38}), IsColor(0x800000));
    EXPECT_THAT(colorAt({40, 26}), IsColor(0x008000));

    const auto before = screenshot();
    // Forgets the first load, so the list holds just what the context loss causes: the container
    // is read again, under its redirected path, after the defaults are set and before the rebuilt
    // call.
    calls.clear();
    loseContext();
    EXPECT_THAT(calls, testing::ElementsAre("defaults", "hero.packed", "rebuilt"));
    EXPECT_EQ(screenshot(), before);
}

TEST_F(Textures, AMaskKeepsTheSecondUnitWhateverUnitsAreChosenForOtherTextures) {
    // A failed ASSERT returns from the test early, and the destructor still puts the default units
    // back for later tests.
    const struct Restore {
        ~Restore() { gl::setTextureUnits({}); }
    } restore;
    ASSERT_TRUE(gl::setTextureUnits({.colour = GL_TEXTURE2, .mask = GL_TEXTURE5}));
    Sprite* sprite = showInMiddle(Sprite::create("hero.png"));
    runFrame();
    EXPECT_THAT(colorAt({24, 38}), IsColor(0x800000));
    EXPECT_THAT(colorAt({40, 26}), IsColor(0x008000));

    // Reading a binding means making its unit active, so the test selects unit 0 again at the end.
    const auto boundOn = [](GLenum unit) {
        GLint name = 0;
        glActiveTexture(unit);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        return GLuint(name);
    };
    const Texture2D& texture = *sprite->getTexture();
    // The mask is found on unit 1 and the colour on unit 0, although units 5 and 2 were chosen.
    EXPECT_EQ(boundOn(GL_TEXTURE1), texture.getNameMask());
    EXPECT_EQ(boundOn(GL_TEXTURE0), texture.getName());
    EXPECT_NE(boundOn(GL_TEXTURE5), texture.getNameMask());
    glActiveTexture(GL_TEXTURE0);
}

TEST_F(Textures, DrawAtPointOpacityCoversTheWholeStorage) {
    // All four quarters appear, including the two that the 32 x 16 picture leaves out. Mask and
    // opacity each halve the colour: 255 * 128/255 * 0.5 = 64, or 0x40.
    showPainter([] { cache().addImage("hero.png")->drawAtPointOpacity({16, 16}, 0.5f); });
    EXPECT_THAT(drawQuarters(), testing::ElementsAre(IsColor(0x400000), IsColor(0x004000), IsColor(0x000040),
                                                     IsColor(0x404040)));
}

TEST_F(Textures, EveryKindOfTextureSurvivesAContextLossWithItsSampling) {
    const Ref<Texture2D> textures[] = {cache().addImage("quarters.png"), makeRef<Texture2D>(),
                                       makeRef<Texture2D>()};
    textures[0]->setAliasTexParameters();
    ASSERT_TRUE(textures[1]->initWithImage(filled(0xFF00FF40)));
    ASSERT_TRUE(textures[2]->initWithStringCBG("Hi", {}, 1, 1, "Arial", 20, 8, 0xFFFF00, 0));
    for (const auto& texture : textures) {
        Sprite* sprite = showInMiddle(Sprite::createWithTexture(texture));
        // Scaled and turned, the picture shows its filter: pixel-exact and smooth sampling would
        // give different screenshots.
        sprite->setScale(1.7f);
        sprite->setRotation(20);
    }
    // Only the references above and the sprites now hold the textures, so their recovery cannot
    // depend on the cache.
    cache().removeAllTextures();
    runFrame();

    const auto before = screenshot();
    loseContext();
    EXPECT_EQ(screenshot(), before);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Textures, AQueuedQuadShowsTheTextureAsItWasThoughThatIsThenChangedAndDestroyed) {
    showPainter([] {
        const auto texture = makeRef<Texture2D>();
        texture->initWithImage(filled(0xFF0000FF));
        texture->drawAtPointOpacity({0, 16}, 1);
        // A full-size picture moved by one column would leave the texture, so this update is
        // refused and changes nothing.
        EXPECT_FALSE(texture->updateRegion(filled(0x00FF00FF), 1, 0));
        // The quad drawn before must still come out red, so it has to reach GL before the new
        // pixels do. The same holds when the texture is destroyed at the end of the painter.
        EXPECT_TRUE(texture->updateRegion(filled(0x00FF00FF), 0, 0));
        texture->drawAtPointOpacity({32, 16}, 1);
    });
    // The second frame's texture gets the first one's name.
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_EQ(drawQuarters(), (Quarters{kRed, kGreen, kRed, kGreen}));
}

TEST_F(Textures, AFailedInitLeavesNothingToDraw) {
    host.writeAsset("broken.png", std::string_view("not a picture"));
    for (const char* path : {"", "missing.png", "broken.png"})
        EXPECT_EQ(Sprite::create(path), nullptr) << path;
    EXPECT_EQ(cache().size(), 0u);

    Texture2D* texture = showInMiddle(Sprite::create("quarters.png"))->getTexture();
    // The colour half uploads and the empty mask fails. The whole init must then fail and leave
    // name 0, so the sprite that still uses this texture draws nothing.
    MaskedImage withoutMask(quarters(), {});
    EXPECT_FALSE(texture->initWithCompressedData(&withoutMask));
    EXPECT_EQ(texture->getName(), 0u);
    EXPECT_THAT(drawQuarters(), testing::Each(kBlack));
}

TEST_F(Textures, AFileOrCompressedInitSamplesSmoothlyThoughTheTextureWasPixelExactBefore) {
    const auto minFilterOf = [](GLuint name) {
        GLint filter = 0;
        gl::bindTexture(name);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        return filter;
    };
    const auto texture = makeRef<Texture2D>();
    // Set before each init, the pixel-exact setting must not carry over to the new storage, nor to
    // the mask below.
    texture->setAliasTexParameters();
    ASSERT_TRUE(texture->initWithFile("quarters.png"));
    EXPECT_EQ(minFilterOf(texture->getName()), GL_LINEAR);

    texture->setAliasTexParameters();
    MaskedImage image(quarters(), filled(0x800000FF));
    ASSERT_TRUE(texture->initWithCompressedData(&image));
    EXPECT_EQ(minFilterOf(texture->getName()), GL_LINEAR);
    EXPECT_EQ(minFilterOf(texture->getNameMask()), GL_LINEAR);
}

TEST_F(Textures, AFilesEndingNamesItsFormatWhateverItsCaseOrElseTheDataDoes) {
    const std::vector<uint8_t> png = quarters().encodePng();
    host.writeAsset("a.JPG", png);
    host.writeAsset("a.webp", png);
    // The ending names JPEG in spite of its capitals, so the PNG data is refused. The ending .webp
    // does not bind the decoder, and there the data decides.
    EXPECT_FALSE(makeRef<Texture2D>()->initWithFile("a.JPG"));
    EXPECT_TRUE(makeRef<Texture2D>()->initWithFile("a.webp"));
}

TEST_F(Textures, TheCacheSharesTexturesAndDropsOnlyUnusedOnes) {
    const Ref<Texture2D> used = cache().addImage("quarters.png");
    // The result is dropped, so only the cache holds this texture and the cleanup may remove it.
    // The other one is kept by the reference above.
    cache().addImage("hero.png");
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().textureForKey("hero.png"), nullptr);
    EXPECT_EQ(cache().addImage("quarters.png"), used.get());
}

} // namespace
} // namespace engine
