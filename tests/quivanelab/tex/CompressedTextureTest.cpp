/*
 * Builds small KTX, PVR, ATC and container files byte by byte, then checks how they are parsed,
 * uploaded and drawn. Helper functions assemble a file as a string, and many samples spoil one
 * word at a known offset to reach a single check. The fixture writes such a file as an asset and
 * either reads it into data without a texture or loads and paints it. The supported GPU formats
 * are global state that tests overwrite, so the fixture probes them first and puts them back at
 * the end.
 */
#include "engine/base/Log.h"
#include "engine/gl/GLState.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/tex/GpuFormats.h"
#include "quivanelab/tex/QVTexture2DManager.h"
#include "quivanelab/tex/compressed/M3ZTextureData.h"
#include "quivanelab/tex/compressed/TextureATC.h"
#include "quivanelab/tex/compressed/TextureETC.h"
#include "quivanelab/tex/compressed/TexturePVR.h"
#include "tests/quivanelab/g2d/CanvasTest.h"

#include <zlib.h>

#include <random>
#include <thread>

namespace qv {
namespace {

using engine::Image;
using engine::PixelFormat;
using test::IsColor;

constexpr uint32_t kEtc1 = 0x8D64;
constexpr int kEtcTolerance = 8;

// Writes the low 32 bits of each value, lowest byte first unless `bigEndian`: 0x04030201 becomes
// 01 02 03 04, or 04 03 02 01. With size_t, string sizes fit in the list without a narrowing
// error.
std::string words(std::initializer_list<size_t> values, bool bigEndian = false) {
    std::string bytes;
    for (const size_t value : values) {
        for (int i = 0; i < 4; ++i)
            bytes += char(value >> 8 * (bigEndian ? 3 - i : i));
    }
    return bytes;
}

std::string withWord(std::string file, size_t offset, size_t value) {
    return file.replace(offset, 4, words({value}));
}

const std::string kKtxIdentifier = "\xABKTX 11\xBB\r\n\x1A\n";

// The header is 64 bytes: 12 of identifier and 13 words. That puts the byte order word at 12, the
// type at 16, width at 36, height at 40, array elements at 48, faces at 52, levels at 56 and the
// length of the key-values at 60. "skip" is the key-value data, the level's size is at 68 and its
// blocks start at 72. Tests patch these offsets, so moving a word breaks them.
std::string ktx(size_t width, size_t height, const std::string& blocks) {
    return kKtxIdentifier + words({0x04030201, 0, 1, 0, kEtc1, GL_RGB, width, height, 0, 0, 1, 1, 4}) +
           "skip" + words({blocks.size()}) + blocks;
}

// Thirteen words make a header of 52 bytes, in which height comes before width and the sixth word
// states the length of the data.
std::string pvr(size_t width, size_t height, size_t type, const std::string& data) {
    return words({52, height, width, 0, type, data.size(), 0, 0, 0, 0, 1}) + "PVR!" + words({1}) + data;
}

// The file is 160 bytes whatever its stated size: height at 12, width at 16, the four-letter code
// at 84 and zeros elsewhere.
std::string atc(size_t width, size_t height, const std::string& code) {
    return withWord(withWord(std::string(160, '\0'), 12, height), 16, width).replace(84, 4, code);
}

using Trunks = std::vector<std::pair<std::string, std::string>>;

/// A picture of 48 x 24 in data of 64 x 32.
std::string container(const Trunks& trunks, size_t version = 256) {
    const bool current = version == 256;
    // The length 4 is given because a plain literal would end at the zero byte. In the current
    // layout this puts the trunk count at 21, the first trunk's data width at 30, its data length
    // at 50 and its data at 54, which the malformed samples rely on.
    const std::string name = current ? std::string("\2\0ab", 4) : "";
    std::string file = "QV3Z" + words({version, 48, 24}) + '\1' + name + words({trunks.size()});
    for (const auto& [kind, data] : trunks) {
        file += kind + (current ? '\0' + words({64, 32, 48, 24}) : words({7}) + '\0' + words({64, 32}));
        file += name + words({data.size()}) + data;
    }
    return file;
}

// `statedSize` is separate from the real size, so a test can make the two disagree. compressBound
// gives room for the worst case, compress sets `length` to what it used, and only that much is
// kept.
std::string deflated(const std::string& file, size_t statedSize) {
    uLongf length = compressBound(file.size());
    std::string stream(length, '\0');
    compress(reinterpret_cast<Bytef*>(stream.data()), &length, asBytes(file).data(), file.size());
    return words({0, statedSize}) + stream.substr(0, length);
}

const std::string kBlankKtx = ktx(64, 32, std::string(1024, '\0'));

class CompressedTextureTest : public test::CanvasTest {
protected:
    // Probing before the copy matters: `probed_` must hold what this GPU supports, since the
    // destructor writes it back over whatever a test left, for the tests that follow.
    CompressedTextureTest() {
        QVTexture2DManager::getInstance()->listSupportCompressedFormats();
        probed_ = gpuFormats();
    }
    ~CompressedTextureTest() override { gpuFormats() = probed_; }

    /// The image at the top left of 64 x 32, compressed by `etc1tool`.
    std::string encode(const Image& image) {
        constexpr size_t kPkmHeaderSize = 16;
        Image padded;
        padded.initWithSize(64, 32);
        padded.copyPixels(image, 0, 0, image.getWidth(), image.getHeight(), 0, 0);
        host.writeHome("source.png", padded.encodePng());
        const std::string command = "cd '" + host.home().string() + "' && etc1tool source.png -o source.pkm";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return ktx(64, 32, test::readFile(host.home() / "source.pkm").substr(kPkmHeaderSize));
    }

    std::unique_ptr<CompressedTextureData> read(const std::string& name, const std::string& file) {
        host.writeAsset(name, file);
        return CompressedTextureData::createCompressedTextureDataWithFile("res://" + name);
    }

    /// Draws the file at the origin through `texture`.
    bool draw(const std::string& name, const std::string& file) {
        host.writeAsset(name, file);
        const bool loaded = texture.initWithImageFile("res://" + name);
        // Painting happens even after a failed load, and `texture` is shared by all draws of a
        // test, so a later file has to replace what an earlier one left.
        paint([this](Graphics2D&) { texture.drawAtPoint({0, 0}); });
        return loaded;
    }

    QVTexture2D texture{PixelFormat::RGBA8888, false};
    GpuFormats probed_;
};

TEST_F(CompressedTextureTest, Etc1DrawsAsItsSource) {
    ASSERT_TRUE(draw("a.ktx", encode(quarters(64, 32))));
    EXPECT_THAT(quartersAt(0, 0, 64, 32), AreQuarters(kEtcTolerance));
}

TEST_F(CompressedTextureTest, TheSoftwareDecoderAgreesWithTheGpu) {
    if (!gpuFormats().etc1)
        GTEST_SKIP() << "this GL has no ETC1 to compare with";
    Image noise = quarters(64, 32);
    std::minstd_rand random(1);
    for (uint8_t& byte : noise.getData().first(noise.getData().size() / 2))
        byte = uint8_t(random());
    // Not a whole number of blocks either way.
    const std::string file = withWord(withWord(encode(noise), 36, 62), 40, 29);
    ASSERT_TRUE(draw("a.ktx", file));
    const Image byGpu = screenshot();

    // 64 bytes of header, 4 of key-values and 4 of level size. 62 by 29 still rounds up to 16 by 8
    // blocks, so the patched size matches the 1024 bytes of data.
    constexpr size_t kBlocksOffset = 72;
    std::vector<uint8_t> rgb;
    ASSERT_EQ(TextureETC::_ktxUnpackETC(asBytes(file).subspan(kBlocksOffset), rgb, 62, 29),
              KtxStatus::Success);
    ASSERT_TRUE(texture.initWithData(rgb, PixelFormat::RGB888, 62, 29, {62, 29}));
    paint([this](Graphics2D&) { texture.drawAtPoint({0, 0}); });
    EXPECT_EQ(screenshot(), byGpu);
}

TEST_F(CompressedTextureTest, AContainersMaskIsTheAlphaOfBothKindsOfTexture) {
    // The PVRTC form comes first in the order of preference, and is passed over.
    gpuFormats().pvrtc = false;
    const Trunks trunks{{"PVR4", pvr(64, 32, 25, std::string(1024, '\0'))},
                        {"ETC1", encode(quarters(48, 24))},
                        {"ETCA", encode(quarters(48, 24))}};
    // Picture and mask are the same image. Its first and last quarters come out opaque and the
    // other two wholly transparent, so the black ground shows there.
    const auto masked = testing::ElementsAre(IsColor(kRed, kEtcTolerance), IsColor(kBlack, kEtcTolerance),
                                             IsColor(kBlack, kEtcTolerance), IsColor(kWhite, kEtcTolerance));
    const std::string current = container(trunks);
    for (const auto& [name, file] : Trunks{{"old.m3z", container(trunks, 1)},
                                           {"a.m3z", current},
                                           {"a.g3z", deflated(current, current.size())}}) {
        ASSERT_TRUE(draw(name, file)) << name;
        EXPECT_EQ(texture.getContentSize(), engine::Size(48, 24));
        // The older layout takes the picture's part of the data from the header's size.
        EXPECT_FLOAT_EQ(texture.getMaxS(), 0.75F) << name;
        EXPECT_FLOAT_EQ(texture.getMaxT(), 0.75F) << name;
        // Three bytes are counted for each stored texel, 6144 in all, and the mask adds nothing: a
        // file without one counts the same.
        EXPECT_EQ(texture.getMemSize(), 64U * 32 * 3);
        EXPECT_THAT(quartersAt(0, 0, 48, 24), masked) << name;
    }

    auto* sprite = engine::Sprite::create("res://a.g3z");
    ASSERT_NE(sprite, nullptr);
    show(sprite)->setPosition(124, 12);
    loseContext();
    EXPECT_THAT(quartersAt(0, 0, 48, 24), masked);
    EXPECT_THAT(at(112, 18), IsColor(kRed, kEtcTolerance));
    EXPECT_THAT(at(136, 18), IsColor(kBlack, kEtcTolerance));
}

TEST_F(CompressedTextureTest, PicturesAndMasksAreSampledFromTheUnitsThatTheRegistryNames) {
    constexpr uint32_t kUnit0 = 0x84C0;
    // The units are global. Resetting them in a destructor also covers an ASSERT that leaves the
    // test early.
    const struct Restore {
        ~Restore() { engine::gl::setTextureUnits({}); }
    } restore;
    EXPECT_FALSE(QVTexture2DManager::setActiveNormalTexture(kUnit0 + 8));
    const std::string file =
        container({{"ETC1", encode(quarters(48, 24))}, {"ETCA", encode(quarters(48, 24))}});
    const auto masked = testing::ElementsAre(IsColor(kRed, kEtcTolerance), IsColor(kBlack, kEtcTolerance),
                                             IsColor(kBlack, kEtcTolerance), IsColor(kWhite, kEtcTolerance));
    // The two units swapped, and then two others.
    ASSERT_TRUE(QVTexture2DManager::setActiveMaskTexture(kUnit0));
    ASSERT_TRUE(QVTexture2DManager::setActiveNormalTexture(kUnit0 + 1));
    ASSERT_TRUE(draw("a.m3z", file));
    EXPECT_THAT(quartersAt(0, 0, 48, 24), masked);
    ASSERT_TRUE(QVTexture2DManager::setActiveMaskTexture(kUnit0 + 5));
    ASSERT_TRUE(QVTexture2DManager::setActiveNormalTexture(kUnit0 + 2));
    ASSERT_TRUE(draw("a.m3z", file));
    EXPECT_THAT(quartersAt(0, 0, 48, 24), masked);
    ASSERT_TRUE(draw("a.ktx", encode(quarters(64, 32))));
    EXPECT_THAT(quartersAt(0, 0, 64, 32), AreQuarters(kEtcTolerance));
}

TEST_F(CompressedTextureTest, PlainTexelsUploadFromPvrAndFromKtxOfTheOtherByteOrder) {
    const Image image = quarters(8, 4);
    ASSERT_TRUE(draw("a.pvr", pvr(8, 4, 18, {image.getData().begin(), image.getData().end()})));
    EXPECT_THAT(quartersAt(0, 0, 8, 4), AreQuarters());

    // Two texels by one with two levels, in 16-bit units. The word F800001F holds the red texel
    // F800 and then the blue 001F. The second level is a single texel of 2 bytes padded to 4,
    // which is why its size is also 4.
    const std::string header =
        words({0x04030201, GL_UNSIGNED_SHORT_5_6_5, 2, GL_RGB, GL_RGB, GL_RGB, 2, 1, 0, 0, 1, 2, 0}, true);
    ASSERT_TRUE(draw("a.ktx", kKtxIdentifier + header + words({4, 0xF800001F, 4, 0}, true)));
    EXPECT_EQ(at(0, 0), kRed);
    EXPECT_EQ(at(1, 0), kBlue);

    // Words of four bytes are turned whole: the file's bytes FF 00 FF FF become FF FF 00 FF.
    const std::string wide =
        words({0x04030201, GL_UNSIGNED_BYTE, 4, GL_RGBA, GL_RGBA, GL_RGBA, 1, 1, 0, 0, 1, 1, 0}, true);
    ASSERT_TRUE(draw("b.ktx", kKtxIdentifier + wide + words({4, 0xFF00FFFF}, true)));
    EXPECT_EQ(at(0, 0), 0xFFFF00U);
}

TEST_F(CompressedTextureTest, APvrFileUploadsIntoTheTextureItIsGivenWhateverIsBound) {
    const Image image = quarters(8, 4);
    const std::string file = pvr(8, 4, 18, {image.getData().begin(), image.getData().end()});
    const auto reader = TextureReader::parse(TextureFamily::Pvr, asBytes(file));
    ASSERT_NE(reader, nullptr);
    const uint32_t given = engine::gl::createTexture({});
    const uint32_t other = engine::gl::createTexture({});
    EXPECT_TRUE(reader->createGLTexture(given));
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(uint32_t(bound), given);
    engine::gl::deleteTexture(other);
    engine::gl::deleteTexture(given);
}

TEST_F(CompressedTextureTest, AtcDataIsStoredInPowersOfTwoAndEachFileUploadsOnce) {
    // 100 rounds up to 128 and 60 to 64. The used size equals the rounded one, so ATC data counts
    // as filling its storage, while width and height keep the picture's own.
    const auto atcData = read("wide.atc", atc(100, 60, "ATCA"));
    ASSERT_NE(atcData, nullptr);
    EXPECT_EQ(atcData->getWidth(), 100U);
    EXPECT_EQ(atcData->getHeight(), 60U);
    EXPECT_EQ(atcData->getPowW(), 128U);
    EXPECT_EQ(atcData->getPowH(), 64U);
    EXPECT_EQ(atcData->getUsedW(), 128U);
    EXPECT_EQ(atcData->getUsedH(), 64U);
    EXPECT_EQ(atcData->getPixelFormat(), PixelFormat::ATC);
    const auto atcFirst =
        read("atc-first.m3z", container({{"ATC3", atc(64, 32, "ATCA")}, {"ETC1", kBlankKtx}}));
    ASSERT_NE(atcFirst, nullptr);
    EXPECT_EQ(atcFirst->getPixelFormat(), PixelFormat::ATC) << "no trunk after an ATC one is read";

    const Image image = quarters(8, 4);
    const auto pvrData = read("a.pvr", pvr(8, 4, 18, {image.getData().begin(), image.getData().end()}));
    ASSERT_NE(pvrData, nullptr);
    EXPECT_EQ(pvrData->getPowW(), 8U);
    EXPECT_EQ(pvrData->getUsedH(), 4U);
    const uint32_t name = engine::gl::createTexture({});
    EXPECT_TRUE(pvrData->initGLData(name));
    EXPECT_FALSE(pvrData->initGLData(name)) << "the file went with the first upload";
    engine::gl::deleteTexture(name);
}

TEST_F(CompressedTextureTest, CompressedDataCountsNoMemoryUntilItIsUploaded) {
    host.writeAsset("blank.ktx", kBlankKtx);
    // A new thread has no GL context, so it can only keep the data. The upload waits for
    // beginRender on the main thread, and only then are the 6144 bytes counted.
    std::thread([this] { EXPECT_TRUE(texture.initWithImageFile("res://blank.ktx")); }).join();
    EXPECT_EQ(texture.getGLName(), 0U);
    EXPECT_EQ(texture.getMemSize(), 0U);
    EXPECT_NE(texture.beginRender(), 0U);
    EXPECT_EQ(texture.getMemSize(), 64U * 32 * 3);
}

TEST_F(CompressedTextureTest, AKtxPathThatHoldsNoKtxIsDecodedAsAPicture) {
    const std::vector<uint8_t> bytes = quarters(8, 4).encodePng();
    const std::string png(bytes.begin(), bytes.end());
    EXPECT_EQ(read("picture.ktx", png), nullptr);
    ASSERT_TRUE(draw("picture.ktx", png));
    EXPECT_THAT(quartersAt(0, 0, 8, 4), AreQuarters());

    // A zero byte order word spoils the KTX, and decoding it as a picture fails too. The single
    // message box shows that the earlier fallback, which worked, raised none.
    EXPECT_FALSE(draw("bad.ktx", withWord(kBlankKtx, 12, 0)));
    EXPECT_THAT(host.messageBoxes(), testing::ElementsAre("res://bad.ktx"));
}

TEST_F(CompressedTextureTest, WhatTheGpuCannotTakeIsAFailure) {
    gpuFormats() = {};
    // These files get past reading and fail only at upload. 8 by 8 texels need 256 bytes, so 255
    // is one short; 1016 lacks one 8-byte block; FFFFFFF0 of key-values plus the header would wrap
    // round in 32 bits. Of the two growing levels the first is 32 bytes, and the 4 by 4 one after
    // it needs 8 but states 64. A bad mask fails the whole container.
    const Trunks files{
        {"pvrtc.pvr", pvr(8, 8, 25, std::string(32, '\0'))},
        {"short.pvr", pvr(8, 8, 18, std::string(255, '\0'))},
        {"empty.pvr", pvr(8, 8, 18, "")},
        {"a.atc", atc(8, 8, "ATC ")},
        {"a.dds", "any data"},
        {"cube.ktx", withWord(kBlankKtx, 52, 6)},
        {"short.ktx", ktx(64, 32, std::string(1016, '\0'))},
        {"key-values.ktx", withWord(kBlankKtx, 60, 0xFFFFFFF0)},
        {"growing-levels.ktx", kKtxIdentifier +
                                   words({0x04030201, 0, 1, 0, kEtc1, GL_RGB, 8, 8, 0, 0, 1, 2, 4}) + "skip" +
                                   words({32}) + std::string(32, '\0') + words({64}) + std::string(64, '\0')},
        {"mask-only.m3z", container({{"ETCA", kBlankKtx}})},
        {"bad-mask.m3z", container({{"ETC1", kBlankKtx}, {"ETCA", ktx(64, 32, "")}})},
    };
    for (const auto& [name, file] : files) {
        EXPECT_NE(read(name, file), nullptr) << name;
        EXPECT_FALSE(draw(name, file)) << name;
        EXPECT_EQ(texture.getGLName(), 0U) << name;
    }
}

TEST_F(CompressedTextureTest, MalformedFilesGiveNothing) {
    const std::string good = container({{"ETC1", kBlankKtx}});
    // The patched offsets follow from `container`: 8 is the picture's width, 21 the trunk count,
    // 30 the first trunk's data width and 50 its data length. 100 by 100 with 40000 bytes has the
    // right length, so only the size is at fault. The size stated in a .g3z file must match
    // exactly: one less or one more is refused. The stub is shorter than the 8 bytes that precede
    // the stream.
    const Trunks files{
        {"upper-case.KTX", kBlankKtx},
        {"only-the-last-ending-counts.pvr.png", pvr(2, 2, 18, std::string(16, '\0'))},
        {"not-a-power.pvr", pvr(100, 100, 18, std::string(40000, '\0'))},
        {"bgra.pvr", pvr(2, 2, 26, std::string(16, '\0'))},
        {"code.atc", atc(8, 8, "DXT5")},
        {"unknown-kind.m3z", container({{"ABCD", kBlankKtx}})},
        {"width.m3z", withWord(good, 8, 0xFFFFFFFF)},
        {"count.m3z", withWord(good, 21, 0x7FFFFFFF)},
        {"data-width.m3z", withWord(good, 30, 0)},
        {"negative-length.m3z", withWord(good, 50, 0xFFFFFFFF)},
        {"small.g3z", deflated(good, good.size() - 1)},
        {"large.g3z", deflated(good, good.size() + 1)},
        {"huge.g3z", deflated(good, 0xFFFFFFFF)},
        {"stub.g3z", "1234"},
    };
    for (const auto& [name, file] : files)
        EXPECT_EQ(read(name, file), nullptr) << name;
}

TEST_F(CompressedTextureTest, ATruncatedFileIsKnownByItsHeaderAndFailsToUpload) {
    // `etc` is known from 64 bytes on and whole at 80; `texels` is known from 52 and whole at 68.
    const std::string etc = ktx(4, 4, "8 bytes.");
    const std::string texels = pvr(2, 2, 18, std::string(16, '\x7F'));
    const std::string both = container({{"ETC1", etc}, {"PVR4", pvr(8, 8, 25, std::string(32, '\0'))}});
    const uint32_t name = engine::gl::createTexture({});
    // What each file gives when it is cut short: a reader and whether it uploads.
    const auto cut = [&](TextureFamily family, const std::string& file, size_t size) {
        // The copy has exactly the cut size, so a read past its end does not find the rest of the
        // file. It is declared before the reader and so outlives it.
        const FileData bytes = FileData::copyOf(asBytes(file).first(std::min(size, file.size())));
        const auto reader = TextureReader::parse(family, bytes.bytes());
        return std::pair(reader != nullptr, reader && reader->createGLTexture(name));
    };
    for (size_t size = 1; size <= both.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_EQ(cut(TextureFamily::Etc, etc, size), std::pair(size >= 64, size >= etc.size()));
        EXPECT_EQ(cut(TextureFamily::Pvr, texels, size), std::pair(size >= 52, size >= texels.size()));
        // A container has no such middle state: a cut anywhere, even inside the last trunk, makes
        // it unreadable. It is the longest of the three, so the other two reach their full length
        // within the loop.
        EXPECT_EQ(M3ZTextureData().decodeData(FileData::copyOf(asBytes(both).first(size))),
                  size == both.size());
    }
    engine::gl::deleteTexture(name);
}

TEST(TextureReaderTest, AKtxFileIsAsLargeAsItsTopLevel) {
    const std::string file = kKtxIdentifier +
                             words({0x04030201, 0, 1, 0, kEtc1, GL_RGB, 8, 8, 0, 0, 1, 2, 4}) + "skip" +
                             words({32}) + std::string(32, '\0') + words({8}) + std::string(8, '\0');
    // The second level is 4 by 4, a single block of 8 bytes. The reader must report the 8 of the
    // top level and not the 4 of the last one.
    const auto reader = TextureReader::parse(TextureFamily::Etc, asBytes(file));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->getWidth(), 8U);
    EXPECT_EQ(reader->getHeight(), 8U);
}

TEST(TextureReaderTest, BigEndianWordsAreReadFromAStream) {
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    std::fwrite("\x12\x34\x56\x78\x9A\xBC\xDE", 1, 7, stream);
    std::rewind(stream);
    uint16_t shortWord = 0;
    uint32_t word = 0;
    EXPECT_TRUE(TextureETC::readBigEndian2byteWord(stream, shortWord));
    EXPECT_TRUE(TextureETC::readBigEndian4byteWord(stream, word));
    // Seven bytes hold one 2-byte and one 4-byte word, which leaves a single byte. The failed read
    // keeps `shortWord` as it was.
    EXPECT_FALSE(TextureETC::readBigEndian2byteWord(stream, shortWord));
    EXPECT_EQ(shortWord, 0x1234);
    EXPECT_EQ(word, 0x56789ABCU);
    std::fclose(stream);
}

TEST(TextureReaderTest, PvrtcLevelsNeverHaveFewerThanTwoBlocksEachWay) {
    const std::string file = pvr(256, 128, 25, std::string(21952, '\0'));
    TexturePVR reader;
    ASSERT_TRUE(reader.unpackPVRData(asBytes(file)));
    std::vector<size_t> sizes;
    for (const TextureLevel& level : reader.getLevels())
        sizes.push_back(level.data.size());
    // A level takes half a byte per texel: 256 by 128 makes 16384, and 16 by 8 makes 64. From 8 by
    // 4 down each is held at two by two blocks of 8 bytes, which is 32. The nine levels add up to
    // the 21952 bytes given.
    EXPECT_THAT(sizes, testing::ElementsAre(16384, 4096, 1024, 256, 64, 32, 32, 32, 32));
    EXPECT_EQ(reader.getFormat(), PixelFormat::PVRTC4);
}

TEST(TextureReaderTest, AnAtcTrunkEndsAContainer) {
    const std::string file = atc(48, 24, "ATCA");
    TextureATC reader;
    ASSERT_TRUE(reader.InitATCData(asBytes(file)));
    EXPECT_EQ(reader.getInternalFormat(), 0x87EEU);
    EXPECT_EQ(reader.getWidth(), 48U);

    M3ZTextureData data;
    ASSERT_TRUE(data.decodeData(FileData::copyOf(asBytes(container({{"ATC3", file}, {"ETCA", kBlankKtx}})))));
    EXPECT_EQ(data.getPixelFormat(), PixelFormat::ATC);
    EXPECT_FALSE(data.hasMask());
}

TEST(TextureReaderTest, KtxHeadersAreChecked) {
    // 64 by 32 shrinks to 1 by 1 in seven levels, so 7 passes and 8 does not; 0 passes as well. A
    // type at 16 needs a format at 24, which stays 0 here. Two faces are a bad value, while an
    // array of cubes is well formed but not supported.
    const struct {
        const char* change;
        std::string file;
        KtxStatus status;
    } cases[] = {
        {"no levels", withWord(kBlankKtx, 56, 0), KtxStatus::Success},
        {"all levels", withWord(kBlankKtx, 56, 7), KtxStatus::Success},
        {"too many levels", withWord(kBlankKtx, 56, 8), KtxStatus::InvalidValue},
        {"identifier", withWord(kBlankKtx, 8, 0), KtxStatus::NotKtx},
        {"byte order", withWord(kBlankKtx, 12, 1), KtxStatus::InvalidValue},
        {"type without format", withWord(kBlankKtx, 16, GL_UNSIGNED_BYTE), KtxStatus::InvalidValue},
        {"no width", withWord(kBlankKtx, 36, 0), KtxStatus::InvalidValue},
        {"two faces", withWord(kBlankKtx, 52, 2), KtxStatus::InvalidValue},
        {"array of cubes", withWord(withWord(kBlankKtx, 52, 6), 48, 2), KtxStatus::UnsupportedType},
    };
    for (const auto& [change, file, status] : cases) {
        KTX_header_t header;
        KTX_texinfo_t info;
        std::memcpy(&header, file.data(), sizeof header);
        EXPECT_EQ(TextureETC::_ktxCheckHeader(header, info), status) << change;
    }
}

TEST(TextureReaderTest, Etc1IsDecodedInSoftwareToThePicturesOwnSize) {
    // Base colour 88 44 22, the first table, every pixel one small step up.
    const std::string block("\x88\x44\x22\0\0\0\0\0", 8);
    std::vector<uint8_t> blocks;
    for (int count = 0; count < 4; ++count)
        blocks.insert(blocks.end(), block.begin(), block.end());
    std::vector<uint8_t> rgb;
    // The nibbles 8, 4 and 2 widen to 88, 44 and 22, and the small step adds 2 to each. 6 by 6
    // pixels need two by two blocks, 32 bytes in, and give 6 * 6 * 3 = 108 bytes out with no
    // padding between rows.
    ASSERT_EQ(TextureETC::_ktxUnpackETC(blocks, rgb, 6, 6), KtxStatus::Success);
    ASSERT_EQ(rgb.size(), 108u);
    for (size_t at = 0; at < rgb.size(); at += 3)
        ASSERT_EQ(std::vector(rgb.begin() + at, rgb.begin() + at + 3),
                  (std::vector<uint8_t>{0x8A, 0x46, 0x24}));

    rgb.clear();
    EXPECT_EQ(TextureETC::_ktxUnpackETC(std::span(blocks).first(31), rgb, 6, 6), KtxStatus::InvalidValue);
    EXPECT_TRUE(rgb.empty());
}

TEST_F(CompressedTextureTest, TheGpuIsAskedOnlyOnceThoughTheContextIsLost) {
    // Answers that the GPU would not give, so that asking again would show.
    const GpuFormats standIn{.pvrtc = !probed_.pvrtc, .s3tc = !probed_.s3tc};
    gpuFormats() = standIn;
    std::vector<std::string> logged;
    const engine::LogSink before =
        engine::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    loseContext();
    QVTexture2DManager::listSupportCompressedFormats();
    // The sink captures `logged` by reference, so it has to go before the test returns.
    engine::setLogSink(before);
    EXPECT_EQ(gpuFormats(), standIn);
    EXPECT_THAT(logged, testing::Not(testing::Contains(testing::HasSubstr("GL_"))));
}

TEST(GpuFormatsTest, FamiliesAreFoundByExtensionName) {
    EXPECT_EQ(GpuFormats::fromExtensions("GL_AMD_compressed_ATC_texture"), GpuFormats{.atc = true});
    EXPECT_EQ(
        GpuFormats::fromExtensions("GL_IMG_texture_compression_pvrtc GL_OES_compressed_ETC1_RGB8_texture"),
        (GpuFormats{.pvrtc = true, .etc1 = true}));
}

} // namespace
} // namespace qv
