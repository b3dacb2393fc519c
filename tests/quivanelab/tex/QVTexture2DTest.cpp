/*
 * Exercises a texture from the picture it is made of to the pixels on the canvas. An image, file,
 * text, listener or raw texels can fill a texture; one with a record of its source can be
 * unloaded, rebuilt after a lost context, or prepared on a thread without GL and uploaded at first
 * use. Tests paint the result and compare screen colours, or ask the registry for memory totals
 * and redirected names. The registry and the shared cache are global: tests of the cache purge it
 * first, and a registry made later takes over from the earlier one.
 */
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/tex/QVTexture2DManager.h"
#include "quivanelab/tex/Texels.h"
#include "quivanelab/tex/UITextureCache.h"
#include "tests/quivanelab/g2d/CanvasTest.h"

#include <GLES2/gl2.h>

#include <thread>

namespace qv {
namespace {

using engine::Image;
using engine::PixelFormat;
using test::IsColor;
using testing::Each;
using QVTexture2DTest = test::CanvasTest;

constexpr uint8_t kRedPixel[] = {0xFF, 0, 0, 0xFF};
constexpr uint8_t kBluePixel[] = {0, 0, 0xFF, 0xFF};

TEST(TexelsTest, APixelIsPackedAtTheTopLeftOfTransparentStorage) {
    const Image image(1, 2, {0, 0, 0, 0, 0xFF, 0x80, 0x40, 0xFF}, Image::Alpha::Straight);
    // The second pixel of the 1 by 2 image lands at the start of the second row of 2, which is
    // texel 2. FF 80 40 becomes 31, 32 and 8 in RGB565, so FC08, stored low byte first as 08 FC;
    // RGB5A1 gives 31, 16, 8 and 1, so FC11.
    const std::pair<PixelFormat, std::vector<uint8_t>> cases[] = {
        {PixelFormat::RGBA8888, {0xFF, 0x80, 0x40, 0xFF}},
        {PixelFormat::RGB888, {0xFF, 0x80, 0x40}},
        {PixelFormat::RGB565, {0x08, 0xFC}},
        {PixelFormat::RGBA4444, {0xF84F & 0xFF, 0xF84F >> 8}},
        {PixelFormat::RGB5A1, {0x11, 0xFC}},
    };
    for (const auto& [format, texel] : cases) {
        std::vector<uint8_t> expected(4 * texel.size());
        std::ranges::copy(texel, &expected[2 * texel.size()]);
        EXPECT_EQ(packTexels(image, format, 2, 2), expected) << int(format);
    }
}

TEST_F(QVTexture2DTest, TheStorageFormatFollowsTheRequestAndThePicturesAlpha) {
    const Image withAlpha = quarters(100, 60);
    // The same pixels, marked as having no alpha: the mark alone moves the request for RGBA4444 to
    // RGB888.
    const Image opaque(100, 60, {withAlpha.getData().begin(), withAlpha.getData().end()}, Image::Alpha::None);
    Image shallow = opaque;
    shallow.setBitsPerComponent(4);
    const struct {
        PixelFormat requested;
        const Image& image;
        PixelFormat stored;
        uint64_t bytesPerTexel;
    } cases[] = {
        {PixelFormat::RGBA8888, withAlpha, PixelFormat::RGBA8888, 4},
        {PixelFormat::A8, withAlpha, PixelFormat::RGBA8888, 4},
        {PixelFormat::RGBA4444, withAlpha, PixelFormat::RGBA4444, 2},
        {PixelFormat::RGBA4444, opaque, PixelFormat::RGB888, 3},
        {PixelFormat::RGBA8888, shallow, PixelFormat::RGB565, 2},
    };
    for (const auto& example : cases) {
        QVTexture2D texture(example.requested);
        ASSERT_TRUE(texture.initWithImage(&example.image));
        EXPECT_EQ(texture.getPixelFormat(), example.stored);
        // 100 by 60 is stored as 128 by 64, so RGB565 counts 16384 bytes.
        EXPECT_EQ(texture.getMemSize(), 128 * 64 * example.bytesPerTexel);
        paint([&](Graphics2D&) { texture.drawAtPoint({10, 10}); });
        EXPECT_THAT(quartersAt(10, 10, 100, 60), AreQuarters());
        // One column right of the picture: the unused storage up to 128 must not be drawn.
        EXPECT_EQ(at(110, 69), kBlack);
    }
}

TEST_F(QVTexture2DTest, ATranslucentFileKeepsItsStraightAlpha) {
    const auto texture = load(Image(1, 1, {0xFF, 0, 0, 0x80}, Image::Alpha::Straight));
    paint([&](Graphics2D&) { texture->drawInRect({0, 0, 10, 10}); });
    // Red FF at alpha 80 over black gives 80. Multiplying by alpha twice would give about 40.
    EXPECT_THAT(at(5, 5), IsColor(0x800000));
}

TEST_F(QVTexture2DTest, ANarrowOpaquePictureIsReadRowByRow) {
    const Image withAlpha = quarters(2, 2);
    const Image opaque(2, 2, {withAlpha.getData().begin(), withAlpha.getData().end()}, Image::Alpha::None);
    QVTexture2D texture(PixelFormat::RGBA8888, false);
    ASSERT_TRUE(texture.initWithImage(&opaque));
    paint([&](Graphics2D&) { texture.drawInRect({0, 0, 20, 20}); });
    EXPECT_THAT(quartersAt(0, 0, 20, 20), AreQuarters());
}

TEST_F(QVTexture2DTest, AnUnloadedTextureDrawsNothingUntilItIsBuiltAgainFromItsRecord) {
    const Image image = quarters(20, 20);
    const Image white(1, 1, {0xFF, 0xFF, 0xFF, 0xFF}, Image::Alpha::None);
    QVTexture2D ground(PixelFormat::RGBA8888, false);
    QVTexture2D texture(PixelFormat::RGBA8888, false);
    ASSERT_TRUE(ground.initWithImage(&white) && texture.initWithImage(&image));
    // Unloading twice must be the same as once. The content size stays known while the memory
    // drops to zero.
    texture.unload();
    texture.unload();
    EXPECT_EQ(texture.getContentW(), 20U);
    EXPECT_EQ(texture.getMemSize(), 0U);
    // Such a picture could not be brought back.
    EXPECT_FALSE(texture.initWithImageData(&image));
    paint([&](Graphics2D&) {
        ground.drawInRect({0, 0, 20, 20});
        texture.drawAtPoint({0, 0});
    });
    EXPECT_THAT(quartersAt(0, 0, 20, 20), Each(IsColor(kWhite)));

    texture.reload();
    runFrame();
    EXPECT_THAT(quartersAt(0, 0, 20, 20), AreQuarters());
    const uint32_t name = texture.getGLName();
    // Reloading what is already loaded keeps the GL name instead of making a second texture.
    texture.reload();
    EXPECT_EQ(texture.getGLName(), name);
}

TEST_F(QVTexture2DTest, QuadsDrawnTogetherLeaveTheSpaceBetweenThemEmpty) {
    const Image white(1, 1, {0xFF, 0xFF, 0xFF, 0xFF}, Image::Alpha::None);
    QVTexture2D texture(PixelFormat::RGBA8888, false);
    ASSERT_TRUE(texture.initWithImage(&white));
    QuadCorners vertices[2], texcoords[2];
    qvSetVertices(vertices[0], 0, 0, 10, 10);
    qvSetVertices(vertices[1], 30, 20, 10, 10);
    qvSetVertices(texcoords[0], 0, 0, 1, 1);
    qvSetVertices(texcoords[1], 0, 0, 1, 1);
    paint([&](Graphics2D&) { texture.drawQuards(vertices, texcoords, COLOR_WHITE); });
    EXPECT_EQ(at(5, 5), kWhite);
    EXPECT_EQ(at(35, 25), kWhite);
    // Where one strip through both would join them.
    EXPECT_EQ(at(13, 13), kBlack);
    EXPECT_EQ(at(26, 16), kBlack);
}

TEST_F(QVTexture2DTest, ATextureMadeAgainLetsItsOldStorageGo) {
    const Image image = quarters(4, 4);
    QVTexture2D texture(PixelFormat::RGBA8888, false);
    ASSERT_TRUE(texture.initWithImage(&image));
    const uint32_t first = texture.getGLName();
    ASSERT_TRUE(texture.initWithImage(&image));
    // GL may hand the freed name out again, so either the name is the same or the old one must no
    // longer be a texture.
    EXPECT_TRUE(texture.getGLName() == first || !glIsTexture(first));
}

TEST_F(QVTexture2DTest, WhatCannotBeStoredFailsAndHoldsNothing) {
    const Image picture = quarters(4, 4);
    host.writeAsset("corrupt.png", std::string_view("not a picture"));
    QVTexture2D texture(PixelFormat::I8);
    EXPECT_FALSE(texture.initWithImageFile("res://missing.png"));
    EXPECT_FALSE(texture.initWithImageFile("res://corrupt.png"));
    EXPECT_FALSE(texture.initWithImage(&picture));
    // 4 by 5 texels of four bytes need 80 bytes, and the picture has 64.
    EXPECT_FALSE(texture.initWithData(picture.getData(), PixelFormat::RGBA8888, 4, 5, {4, 5}));
    // Plain texels cannot be uploaded as compressed data.
    EXPECT_FALSE(texture.initWithData(picture.getData(), PixelFormat::ETC1, 4, 4, {4, 4}));
    // Twice the largest size with one byte per texel: the length is right, so the width is what
    // gets refused.
    const auto tooWide = uint32_t(engine::gl::maxTextureSize()) * 2;
    EXPECT_FALSE(texture.initWithData(std::vector<uint8_t>(tooWide), PixelFormat::A8, tooWide, 1, {1, 1}));
    // True only says that the request was taken; the missing file shows afterwards as a texture
    // with no name.
    EXPECT_TRUE(texture.initWithImageFileAsync("res://missing.png"));
    EXPECT_EQ(texture.beginRender(), 0U);
    EXPECT_EQ(texture.getMemSize(), 0U);
    // A file that exists but cannot be decoded raises a box; a missing one does not.
    EXPECT_THAT(host.messageBoxes(), testing::ElementsAre("res://corrupt.png"));
}

TEST_F(QVTexture2DTest, ATextureDescribesWhatItWasMadeFrom) {
    const Image image = quarters(100, 60);
    QVTexture2D fromImage, fromText, fromNothing;
    ASSERT_TRUE(fromImage.initWithImage(&image) && fromText.initWithString("Ironpeak", "", 12));
    const auto fromFile = load(image);
    // The description joins width and height with nothing between, so 100 by 60 reads 10060. A
    // texture made from nothing gives empty strings.
    const std::tuple<const QVTexture2D&, std::string, std::string> cases[] = {
        {fromImage, "Image-100x60", "INIT_WithImage : 10060"},
        {*fromFile, "File-res://picture.png", "INIT_WithImageFile : res://picture.png"},
        {fromText, "String-Ironpeak", "INIT_WithString : Ironpeak"},
        {fromNothing, "", ""},
    };
    for (const auto& [texture, res, desc] : cases) {
        EXPECT_EQ(texture.getCreateRes(), res);
        EXPECT_EQ(texture.getCreateDesc(), desc);
    }
}

TEST_F(QVTexture2DTest, NarrowOpaqueRowsAreReadAsTheyArePacked) {
    // One and two texels wide, rows of RGB888 are 3 and 6 bytes long: no multiple of 4.
    for (const int width : {1, 2}) {
        std::vector<uint8_t> pixels;
        for (const uint8_t* pixel : {kRedPixel, kBluePixel}) {
            for (int x = 0; x < width; ++x)
                pixels.insert(pixels.end(), pixel, pixel + 4);
        }
        const Image image(width, 2, std::move(pixels), Image::Alpha::None);
        QVTexture2D texture(engine::defaultAlphaPixelFormat(), false);
        ASSERT_TRUE(texture.initWithImage(&image)) << width;
        EXPECT_EQ(texture.getPixelFormat(), PixelFormat::RGB888);
        // The top texel row fills y 0 to 10 and the bottom one 10 to 20. Rows read as if padded to
        // 4 bytes would shift the blue row's bytes.
        paint([&](Graphics2D&) { texture.drawInRect({0, 0, 20, 20}); });
        EXPECT_EQ(at(10, 5), kRed) << width;
        EXPECT_EQ(at(10, 15), kBlue) << width;
    }
}

TEST_F(QVTexture2DTest, AnUnloadedTextureTakesOnlyAPictureThatItCanRebuild) {
    const Image image = quarters(20, 20);
    QVTexture2D texture;
    // Unloading an empty texture still marks it, so a picture given later is recorded but gets no
    // GL name until reload.
    texture.unload();
    EXPECT_FALSE(texture.initWithImageData(&image)) << "nothing would keep the picture";
    EXPECT_TRUE(texture.initWithImage(&image));
    EXPECT_EQ(texture.getGLName(), 0U);
    texture.reload();
    paint([&](Graphics2D&) { texture.drawAtPoint({0, 0}); });
    EXPECT_THAT(quartersAt(0, 0, 20, 20), AreQuarters());
}

TEST_F(QVTexture2DTest, ALostContextBringsBackWhatHasARecordOrAListener) {
    // The listener supplies the picture again after a loss. It is declared before the textures and
    // so outlives `fromLoader`.
    struct Loader : QVTexture2DListener {
        bool onContentReload(QVTexture2D* texture) override {
            const Image image = quarters(20, 20);
            return texture->initWithImageData(&image);
        }
    } loader;
    const Image image = quarters(20, 20);
    QVTexture2D raw, fromImage, fromLoader, unloaded;
    ASSERT_TRUE(raw.initWithImageData(&image) && fromImage.initWithImage(&image) &&
                fromLoader.initWithLoader(&loader) && unloaded.initWithImage(&image));
    unloaded.unload();
    const auto fromFile = load(image);
    paint([&](Graphics2D&) {
        raw.drawAtPoint({0, 0});
        fromImage.drawAtPoint({20, 0});
        fromLoader.drawAtPoint({40, 0});
        fromFile->drawAtPoint({60, 0});
    });
    // Taken while `raw` still holds storage. 20 by 20 is stored as 32 by 32, so its loss takes
    // 4096 bytes off the total; `unloaded` counts nothing before or after.
    const uint64_t memory = QVTexture2DManager::getInstance()->allTexMemSize();

    loseContext();
    // Its old name is now another texture's, which it must neither draw nor delete.
    raw.release();
    runFrame();
    EXPECT_THAT(quartersAt(0, 0, 20, 20), Each(kBlack));
    for (const int x : {20, 40, 60})
        EXPECT_THAT(quartersAt(x, 0, 20, 20), AreQuarters()) << x;
    EXPECT_EQ(QVTexture2DManager::getInstance()->allTexMemSize(), memory - 32 * 32 * 4);
    EXPECT_EQ(unloaded.getGLName(), 0U) << "what was unloaded stays so";
}

TEST_F(QVTexture2DTest, ALoadingThreadOnlyDecodes) {
    std::unique_ptr<QVTexture2D> texture;
    std::thread([&] { texture = load(quarters(20, 12)); }).join();
    EXPECT_EQ(texture->getGLName(), 0U);
    EXPECT_EQ(texture->getContentH(), 12U);

    // With the file gone, the texture can only come from what the thread decoded, even though the
    // context is lost before the first upload.
    std::filesystem::remove(host.assets() / "picture.png");
    loseContext();
    paint([&](Graphics2D& g) { g.drawImage(texture.get(), 0, 0); });
    EXPECT_THAT(quartersAt(0, 0, 20, 12), AreQuarters());
}

TEST_F(QVTexture2DTest, ThePicturesPremultipliedAlphaIsKeptUntilItIsUploaded) {
    for (const auto alpha : {Image::Alpha::Premultiplied, Image::Alpha::Straight}) {
        // 80 at alpha 80 is valid in both senses: full red premultiplied, or half red straight.
        const Image image(1, 1, {0x80, 0, 0, 0x80}, alpha);
        const auto texture = std::make_unique<QVTexture2D>(PixelFormat::RGBA8888, false);
        // Loading off the GL thread puts the upload off, which leaves a moment to see the flag
        // before beginRender clears it.
        std::thread([&] { EXPECT_TRUE(texture->initWithImage(&image)); }).join();
        EXPECT_EQ(texture->hasPremultipliedAlpha(), alpha == Image::Alpha::Premultiplied);
        EXPECT_NE(texture->beginRender(), 0U);
        EXPECT_FALSE(texture->hasPremultipliedAlpha());
    }
}

TEST_F(QVTexture2DTest, TheRegistryTotalsAndListsTheLiveTextures) {
    const Image square = quarters(64, 64), wide = quarters(64, 32), small = quarters(32, 16);
    QVTexture2D first, second, third;
    ASSERT_TRUE(first.initWithImage(&square) && second.initWithImage(&wide) && third.initWithImage(&small));
    auto* registry = QVTexture2DManager::getInstance();
    ASSERT_EQ(registry->getTextureCount(), 3U);
    // At four bytes a texel this is 16384 + 8192 + 2048.
    EXPECT_EQ(registry->allTexMemSize(), 26624U);

    std::vector<std::string> lines;
    const auto before = engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    registry->dumpTextureInfo();
    engine::setLogSink(before);
    // The order of the three lines in between is left open. The total is in whole megabytes, so
    // 26624 bytes print as 0M.
    EXPECT_THAT(lines, testing::ElementsAre("begin dumpTextureInfo", testing::_, testing::_, testing::_,
                                            "end dumpTextureInfo(3),total mem(0M)"));
    EXPECT_THAT(lines, testing::Contains("texture(Image-64x32),size(64*32),mem(8K)"));
}

TEST_F(QVTexture2DTest, APictureIsDecodedAsAJpegByItsEndingAndAsAPngOtherwise) {
    const std::vector<uint8_t> png = quarters(4, 4).encodePng();
    // The files all hold PNG bytes, so a name that picks the JPEG decoder fails. The case of the
    // ending does not matter, and in b.jpg/c the dot belongs to a folder, so the file has no
    // ending.
    const std::pair<std::string, bool> decodes[] = {
        {"a.PNG", true},   {"a.tif", true},  {"plain", true},
        {"b.jpg/c", true}, {"a.JPG", false}, {"a.jpeg", false},
    };
    for (const auto& [name, decoded] : decodes) {
        host.writeAsset(name, png);
        EXPECT_EQ(QVTexture2DManager::createEngineImage("res://" + name) != nullptr, decoded) << name;
    }
    EXPECT_EQ(QVTexture2DManager::createEngineImage("res://missing.png"), nullptr);
    EXPECT_THAT(host.messageBoxes(), testing::ElementsAre("res://a.JPG", "res://a.jpeg"));
}

TEST_F(QVTexture2DTest, TheNewestRegistryRedirectsBothKindsOfTexture) {
    // Constructing a registry makes it the current one, so nothing has to install it.
    struct Redirecting : QVTexture2DManager {
        std::string redirectTextureFile(const std::string&) override { return "res://other.png"; }
    } registry;
    host.writeAsset("other.png", quarters(6, 4).encodePng());
    // The load asks for picture.png; both the recorded name and, later, the sprite's size of 6 by
    // 4 are those of the other file.
    EXPECT_EQ(load(quarters(20, 20))->getCreateRes(), "File-res://other.png");

    // A cache made earlier would be returned as it is, so it is purged for a new `UITextureCache`
    // to be made.
    engine::TextureCache::purgeSharedTextureCache();
    auto* cache = dynamic_cast<UITextureCache*>(UITextureCache::sharedTextureCache());
    ASSERT_NE(cache, nullptr);
    const engine::Sprite* sprite = cache->spriteByName("res://picture.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(6, 4));
}

TEST_F(QVTexture2DTest, TheSharedCacheIsTheEnginesOwnOnceItHasOne) {
    engine::TextureCache::purgeSharedTextureCache();
    // Asking the engine first makes a plain cache, which the call below then returns instead of
    // making its own.
    engine::TextureCache* engines = engine::TextureCache::sharedTextureCache();
    EXPECT_EQ(UITextureCache::sharedTextureCache(), engines);
    EXPECT_EQ(dynamic_cast<UITextureCache*>(engines), nullptr);

    // Now the order is reversed: `UITextureCache` is asked first after the purge, so its own kind
    // is made and then kept.
    engine::TextureCache::purgeSharedTextureCache();
    auto* cache = dynamic_cast<UITextureCache*>(UITextureCache::sharedTextureCache());
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(UITextureCache::sharedTextureCache(), cache);
    EXPECT_EQ(cache->spriteByName("res://missing.png"), nullptr);
    EXPECT_EQ(cache->spriteByName("res://missing.png", {0, 0, 2, 2}), nullptr);

    // A sprite of a rectangle shows that rectangle only.
    host.writeAsset("sheet.png", quarters(8, 6).encodePng());
    const engine::Sprite* part = cache->spriteByName("res://sheet.png", {4, 2, 3, 2});
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getTextureRect(), engine::Rect(4, 2, 3, 2));
    EXPECT_EQ(part->getContentSize(), engine::Size(3, 2));
}

} // namespace
} // namespace qv
