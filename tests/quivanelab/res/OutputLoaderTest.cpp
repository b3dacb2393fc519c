/*
 * Feeds hand-written binary and XML resource files to two loaders and checks the sets that come
 * out. Writer builds binary content value by value, binaryFile joins one set of each kind, and the
 * read helpers turn bytes or text into a loader. Both forms meet in expectTown, which holds the
 * one expected scene, so a change there must be made in binaryFile and in the XML scene alike.
 * Further tests cover damaged and cut files, the tiles and maps built from sets, and terrain
 * access on a bare WorldSet.
 */
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/core/io/InputStream.h"
#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/g2d/world/CMapMeta.h"
#include "quivanelab/res/BINOutputLoader.h"
#include "quivanelab/res/DirTiles.h"
#include "quivanelab/res/XMLOutputLoader.h"

#include <gmock/gmock.h>

#include <optional>

namespace qv {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

struct Writer {
    std::string bytes;

    // Copies the values as they lie in memory, without padding, so numbers get the byte order of
    // the machine that runs the test. T sets the width: two bytes for each int16_t, four for each
    // int32_t.
    template <typename T> Writer& put(std::initializer_list<T> values) {
        for (const T value : values)
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    Writer& raw(std::string_view text) {
        bytes += text;
        return *this;
    }
    Writer& u8(uint8_t value) { return put({value}); }
    Writer& shorts(std::initializer_list<int16_t> values) { return put(values); }
    Writer& ints(std::initializer_list<int32_t> values) { return put(values); }
    Writer& floats(std::initializer_list<float> values) { return put(values); }
    // A string is a 16-bit length and then its bytes, with no terminator: "png" takes five bytes,
    // an empty string just the two of its length.
    Writer& text(std::string_view value) { return shorts({int16_t(value.size())}).raw(value); }
};

/// One set of each kind.
std::string binaryFile(uint32_t version, bool tiledImages = true) {
    const bool modern = version >= 0x02000000;
    Writer w;
    // Swapped because put writes in machine order: on a little-endian machine the version then
    // stands with its highest byte first, unlike the other numbers.
    w.raw("CEFS").put({__builtin_bswap32(version)}).ints({0, 0}).u8(0).u8(1).text("png");

    // Two clips follow the name. The flag 0 stores nothing more for the first, which keeps zeros;
    // the flag 1 announces a rectangle and a text for the second. Hence the expected heights 0 and
    // 4.
    w.raw("CEIM").ints({1, 7}).text("tiles").ints({2}).u8(0).u8(1).ints({1, 2, 3, 4}).text("clip");
    w.text("jpg").u8(tiledImages).text("png8");
    if (version > 0x01000001)
        w.ints({1000, 300, 256});
    // A line break ends an entry, so the last one adds no fourth entry, while the empty line in
    // the middle counts.
    w.text("a\n\nb\n");

    w.raw("CESP").ints({1, 0}).text("hero").text("tiles");
    if (version > 0x01000000)
        w.u8(1);
    w.ints({1});
    modern ? w.floats({-5, 6, 7}) : w.shorts({-5, 6, 7});
    // All six floats are written for every version, but the last two, the anchor, count only from
    // 0x02000000 on: partAnchorY is then 9, otherwise 0. An older file must still be read past
    // them, or all that follows would be out of step.
    w.ints({1}).u8(3).floats({0.5f, 90, 2, 3, 8, 9});
    w.ints({2, 0, 1}).shorts({0}).ints({1, 15});
    modern ? w.floats({1, 2, 3, -4}) : w.shorts({1, 2, 3, -4});
    w.ints({1, 1}).shorts({0}).ints({1}).text("walk").ints({1}).shorts({1, 2, 3, 4, -1}).floats({0.25f});
    w.text("step").text("speed=2");

    w.raw("CEMP").ints({1, 0}).text("ground").text("tiles").ints({2, 1, 48, 24, 2});
    // One collision part of type 2 becomes the line from 1, 2 to 3, 4. Then come 2 x 1 x 2 cells
    // of tile, flip and flag: the third cell opens layer 1 with tile 7, the fourth ends with flag
    // 12.
    w.ints({1, 2, 9, 1, 2, 3, 4, 5, 6}).ints({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}).text("");

    // A grid of 2 columns and 3 rows, stored column by column: 1, 2, 3 fill column 0. Map cells
    // run along the rows instead.
    w.raw("CEWD").ints({1, 0}).text("town").ints({2, 3, 32, 32, 64, 96}).ints({1, 2, 3, 4, 5, 6});
    w.ints({1, 4}).text("guard").text("hero").text("tiles").ints({1, 2, 30, 40, 3}).text("s");
    w.ints({1, 5}).text("floor").text("ground").text("tiles").ints({6, 7, 1}).text("m");
    w.ints({1, 6}).text("tree").text("tiles").ints({1, 10, 20, 2, 4, 5}).text("i");
    // Both links of waypoint 7 lead back to itself, so loading and destruction have to cope with a
    // cycle.
    w.ints({1, 7, 8, 9}).text("p").ints({2, 7, 7});
    w.ints({1, 8, 1, 2, 3, 4}).text("r");
    w.ints({1, 9, 5, 1}).text("door").text("door.xml").ints({11, 12}).text("e");
    return w.text("notes").bytes;
}

// The stream ends with this call while the loader lives on, so all reading has to happen during
// construction.
std::unique_ptr<BINOutputLoader> readBinary(std::string_view bytes) {
    ByteArrayInputStream stream(bytes.data(), int(bytes.size()));
    return std::make_unique<BINOutputLoader>(&stream, "g2d/actor/hero/output/actor.bin");
}

// The added root lets a test pass several elements side by side. Only a temporary holds the parsed
// tree, so the loader must not keep pointers into it.
std::unique_ptr<XMLOutputLoader> readXml(const std::string& content) {
    return std::make_unique<XMLOutputLoader>(XMLNode::parseFromText("<o>" + content + "</o>").get(),
                                             "d/o.xml");
}

std::unique_ptr<XMLOutputLoader> readResources(const std::string& content) {
    return readXml("<resource>" + content + "</resource>");
}

/// Both forms of these tests describe this scene.
void expectTown(const OutputLoader& loader) {
    const WorldSet& world = *loader.worldSets().at("town");
    // The outer index is the column. Cell (1, 2) is therefore the last of the second list, 6, and
    // column 2 is past the grid and reads as -1.
    EXPECT_THAT(world.terrain, ElementsAre(ElementsAre(1, 2, 3), ElementsAre(4, 5, 6)));
    EXPECT_EQ(world.getTerrainCell(1, 2), 6);
    EXPECT_EQ(world.getTerrainCell(2, 0), -1);
    EXPECT_THAT(world.sprites.at(4), FieldsAre(4, "guard", "hero", "tiles", 1, 2, 30, 40, 3, "s"));
    EXPECT_THAT(world.maps.at(5), FieldsAre(5, "floor", "ground", "tiles", 6, 7, 1, "m"));
    EXPECT_THAT(world.images.at(6), FieldsAre(6, "tree", "tiles", 1, 4, 5, 10, 20, 2, "i"));
    EXPECT_EQ(world.waypoints.at(7).pathData, "p");
    EXPECT_THAT(world.regions.at(8), FieldsAre(8, 1, 2, 3, 4, "r"));
    EXPECT_THAT(world.events.at(9), FieldsAre(9, 5, "door", "door.xml", 11, 12, "e"));
    EXPECT_EQ(world.data, "notes");
}

TEST(BINOutputLoader, ReadsEveryVersion) {
    // Each step changes the format: the second version adds the complexMode byte, the third the
    // split numbers, and the last turns coordinates into floats.
    for (const uint32_t version : {0x01000000U, 0x01000001U, 0x01000002U, 0x02000000U}) {
        SCOPED_TRACE(version);
        const auto loader = readBinary(binaryFile(version));
        ASSERT_TRUE(loader->isValid());
        EXPECT_EQ(loader->getFileDir(), "g2d/actor/hero/output");
        EXPECT_TRUE(loader->isTile() && !loader->isGroup());

        const ImagesSet& images = *loader->imagesSets().at("tiles");
        EXPECT_THAT(images.h, ElementsAre(0, 4));
        EXPECT_EQ(images.ext, "jpg");
        EXPECT_TRUE(images.isTile && !images.isGroup);
        EXPECT_EQ(images.totalSplit, version > 0x01000001 ? 256 : 0);
        EXPECT_THAT(images.appendData, ElementsAre("a", "", "b"));

        const SpriteSet& sprite = *loader->spriteSets().at("tiles").at("hero");
        EXPECT_EQ(sprite.complexMode, version > 0x01000000);
        EXPECT_EQ(sprite.getPartX(0, 0, 0), -5);
        EXPECT_EQ(sprite.getPartTrans(0, 0, 0), 3);
        EXPECT_EQ(sprite.frames, (SpriteSet::IndexLists{{}, {0}}));
        EXPECT_THAT(sprite.partScaleY, ElementsAre(3));
        EXPECT_THAT(sprite.partAnchorY, ElementsAre(version >= 0x02000000 ? 9 : 0));
        EXPECT_THAT(sprite.cdH, ElementsAre(-4));
        EXPECT_THAT(sprite.animateCdExt, ElementsAre(ElementsAre(-1)));
        EXPECT_THAT(sprite.appendData, ElementsAre("speed=2"));

        const auto map = loader->createMapFromSet(*loader->mapSets().at("tiles").at("ground"), nullptr);
        EXPECT_EQ(map->getTile(1, 0, 0), 7);
        EXPECT_EQ(map->getFlag(1, 1, 0), 12);
        EXPECT_EQ(map->blockTypes()[0], CCD::createCDLine(9, 1, 2, 3, 4));
        expectTown(*loader);
    }
}

// The binary form stores one byte for both flags, so they are always opposites. The XML form can
// set both.
TEST(BINOutputLoader, AnImageSetIsAGroupExactlyWhenItIsNotTiled) {
    for (const bool tiled : {true, false}) {
        const auto loader = readBinary(binaryFile(0x02000000, tiled));
        const ImagesSet& images = *loader->imagesSets().at("tiles");
        EXPECT_EQ(std::pair(images.isTile, images.isGroup), std::pair(tiled, !tiled));
    }
}

TEST(BINOutputLoader, APlacementReplacesAnEarlierOneOfTheSameIndex) {
    Writer w;
    w.raw("CEFS").put({__builtin_bswap32(0x02000000U)}).ints({0, 0}).u8(0).u8(1).text("");
    w.raw("CEIM").ints({0}).raw("CESP").ints({0}).raw("CEMP").ints({0});
    w.raw("CEWD").ints({1, 0}).text("town").ints({0, 0, 0, 0, 0, 0}).ints({2});
    for (const char* name : {"first", "second"})
        w.ints({3}).text(name).text("").text("").ints({0, 0, 0, 0, 0}).text("");
    // Zero maps, images, waypoints, regions and events, then an empty text for the world's data.
    w.ints({0, 0, 0, 0, 0}).text("");
    const auto loader = readBinary(w.bytes);
    ASSERT_TRUE(loader->isValid());
    const auto& sprites = loader->worldSets().at("town")->sprites;
    ASSERT_EQ(sprites.size(), 1U);
    EXPECT_EQ(sprites.at(3).sprName, "second");
}

TEST(BINOutputLoader, MapCellsRunAlongARowThenDownTheRowsThenThroughTheLayers) {
    // Three different sizes, so that swapped axes cannot give the right numbers by chance.
    constexpr int kColumns = 4;
    constexpr int kRows = 3;
    constexpr int kLayers = 2;
    Writer w;
    w.raw("CEFS").put({__builtin_bswap32(0x02000000U)}).ints({0, 0}).u8(0).u8(1).text("");
    w.raw("CEIM").ints({0}).raw("CESP").ints({0});
    w.raw("CEMP").ints({1, 0}).text("ground").text("tiles").ints({kColumns, kRows, 16, 16, kLayers, 0});
    // Cell n of the file holds tile n, flip 100 + n and flag 200 + n.
    for (int n = 0; n < kColumns * kRows * kLayers; ++n)
        w.ints({n, 100 + n, 200 + n});
    w.text("").raw("CEWD").ints({0});
    const auto loader = readBinary(w.bytes);
    ASSERT_TRUE(loader->isValid());
    const MapSet& map = *loader->mapSets().at("tiles").at("ground");
    EXPECT_EQ(std::tuple(map.xCount, map.yCount, map.layerCount), std::tuple(kColumns, kRows, kLayers));
    // layer, row, column and the file's cell there
    for (const auto& [layer, row, column, n] :
         {std::tuple{0, 0, 1, 1}, {0, 1, 0, 4}, {0, 2, 3, 11}, {1, 0, 0, 12}, {1, 2, 3, 23}}) {
        // The cell number is layer x 12 + row x 4 + column: layer 1, row 2, column 3 gives 12 + 8
        // + 3 = 23, the last cell.
        EXPECT_EQ(std::tuple(map.tileMatrix[layer][row][column], map.flipMatrix[layer][row][column],
                             map.flagMatrix[layer][row][column]),
                  std::tuple(n, 100 + n, 200 + n))
            << layer << " " << row << " " << column;
    }
}

TEST(BINOutputLoader, RefusesAForeignFileAndOneCutAnywhere) {
    const std::string file = binaryFile(0x02000000);
    for (size_t byte = 0; byte < 4; ++byte) {
        std::string foreign = file;
        foreign[byte] = 'X';
        EXPECT_FALSE(readBinary(foreign)->isValid()) << byte;
    }
    // The cuts run from an empty file to one that lacks only its last byte. Even when a cut lies
    // far behind the image sets, none may remain: a refused loader shows no half-read content.
    for (size_t length = 0; length < file.size(); ++length) {
        const auto loader = readBinary(file.substr(0, length));
        ASSERT_FALSE(loader->isValid()) << length;
        ASSERT_THAT(loader->imagesSets(), IsEmpty());
    }
}

TEST(BINOutputLoader, NoDamagedNumberLeadsOutsideTheData) {
    const std::string file = binaryFile(0x02000000);
    const int32_t setsBefore = g_TotalSetObjectCount;
    // The window moves byte by byte, so counts, lengths, indices and text are all hit, whether
    // aligned to a field or not. Either verdict of the loader is accepted; the test is about
    // staying inside the data.
    for (size_t offset = 0; offset + 4 <= file.size(); ++offset) {
        for (const int32_t damage : {0, -1, 0xFFFF, INT32_MAX, INT32_MIN}) {
            std::string damaged = file;
            std::memcpy(&damaged[offset], &damage, sizeof damage);
            const auto loader = readBinary(damaged);
            // Sets that survive the damage are built too, because a bad index or size may only
            // matter then.
            for (const auto& [name, set] : loader->imagesSets())
                loader->createImagesFromSet(*set, false, true);
            for (const auto& [images, sets] : loader->spriteSets())
                loader->createSpriteFromSet(*sets.begin()->second, nullptr);
            for (const auto& [images, sets] : loader->mapSets())
                loader->createMapFromSet(*sets.begin()->second, nullptr);
        }
    }
    // Every loader is gone by now, so the sets of loads given up halfway must be released as well.
    EXPECT_EQ(g_TotalSetObjectCount, setsBefore);
}

// The links stand before the waypoints they name, so they can be resolved only once those are
// read; the one to 99 finds no target and is dropped. The second sprite of index 4 replaces the
// first.
TEST(XMLOutputLoader, ReadsAScene) {
    const auto loader = readXml(R"(<level>
        <world name="town" grid_x_count="2" grid_y_count="3" terrain="1,2,3,4,5,6" data="notes">
          <waypoint_link start="7" end="8"/><waypoint_link start="7" end="99"/>
          <unit_sprite index="4" spr_name="replaced"/>
          <unit_sprite index="4" spr_name="guard" id="hero" images="tiles" animate_id="1" frame_id="2"
                       x="30" y="40" priority="3" spr_data="s"/>
          <unit_map index="5" map_name="floor" id="ground" images="tiles" x="6" y="7" priority="1" data="m"/>
          <unit_image index="6" img_name="tree" id="tiles" tile_id="1" anchor="C_C" trans="MR_90"
                      x="10" y="20" priority="2" img_data="i"/>
          <waypoint index="7" path_data="p"/><waypoint index="8"/>
          <region index="8" x="1" y="2" width="3" height="4" region_data="r"/>
          <event index="9" id="5" event_name="door" event_file="door.xml" x="11" y="12" event_data="e"/>
        </world></level>)");
    // The names C_C and MR_90 have to arrive as the numbers 4 and 5 that the binary form stores.
    expectTown(*loader);
    const auto& waypoints = loader->worldSets().at("town")->waypoints;
    EXPECT_THAT(waypoints.at(7).links, ElementsAre(testing::Pair(8, &waypoints.at(8))));

    // A scene keeps a copy of the set it shows; the copy's paths still lead through the loader's set.
    auto copy = std::make_optional(*loader->worldSets().at("town"));
    EXPECT_THAT(copy->waypoints.at(7).links, ElementsAre(testing::Pair(8, &waypoints.at(8))));
    // A copy that released the targets of its links would take the loader's waypoints with it and
    // break the read below.
    copy.reset();
    EXPECT_EQ(waypoints.at(8).index, 8);
}

// A default takes effect where it stands and changes nothing read before it, so "early" keeps no
// type and no flags.
TEST(XMLOutputLoader, FileWideDefaultsHoldForTheImageSetsAfterThem) {
    const auto loader = readXml(R"(<resource><images name="early"/></resource>
        <IMAGE_TYPE>png</IMAGE_TYPE><IMAGE_GROUP>true</IMAGE_GROUP>
        <resource><images name="late"/><images name="own" output_file="jpg" output_type="group tile"/></resource>
        <IMAGE_TILE>true</IMAGE_TILE><resource><images name="tiled"/></resource>)");
    const auto form = [&](const char* name) {
        const ImagesSet& set = *loader->imagesSets().at(name);
        return std::tuple(set.ext, set.isTile, set.isGroup);
    };
    EXPECT_EQ(form("early"), std::tuple("", false, false));
    EXPECT_EQ(form("late"), std::tuple("png", false, true));
    // The set's own attributes replace the defaults. Of the two words in output_type, tile wins,
    // so isGroup is false despite IMAGE_GROUP.
    EXPECT_EQ(form("own"), std::tuple("jpg", true, false));
    EXPECT_EQ(form("tiled"), std::tuple("png", true, true));
}

TEST(XMLOutputLoader, PassesOverStrayIndicesAndFillsShortTextsWithZero) {
    const auto loader = readResources(R"(
        <images name="i" size="1"><clip index="1" x="5"/><clip index="-1" x="5"/></images>
        <map name="m" xcount="2" ycount="3" layer_count="1" cd_part_count="1">
          <layer index="0" tile_matrix="{1,2,3},{4}"/><layer index="1" tile_matrix="{9}"/>
          <cd_part index="0" type="2" mask="3" x1="7"/>
        </map>
        <sprite name="s" animate_count="3">
          <scene_part index="0"/><cd_frame index="0" data_size="1"/><Append data="2,3,a,b,1,c,"/>
          <frames names="1,4,walk," counts="2,1" animates="{0,1},{2},"/>
        </sprite>)");
    // Clips 1 and -1 lie outside a set of size 1, so the single entry keeps its 0.
    EXPECT_THAT(loader->imagesSets().at("i")->x, ElementsAre(0));
    const MapSet& map = *loader->mapSets().at("").at("m");
    // Three rows of 2: the surplus 3 is dropped, {4} is filled up to 4, 0 and the absent row
    // becomes 0, 0. Layer 1 is past the count.
    EXPECT_EQ(map.tileMatrix, (MapSet::Matrix{{{1, 2}, {4, 0}, {0, 0}}}));
    // A map's collision parts are always rectangles in this form.
    EXPECT_THAT(map.cdType, ElementsAre(1));
    EXPECT_THAT(map.cdX1, ElementsAre(7));
    const SpriteSet& sprite = *loader->spriteSets().at("").at("s");
    EXPECT_THAT(sprite.animateNames, ElementsAre("walk", "", ""));
    EXPECT_EQ(sprite.animateFrames, (SpriteSet::IndexLists{{0, 1}, {2}, {}}));
    // The text is a count, then a length before each entry: 2 entries, "a,b" of 3 characters and
    // "c" of 1. The length is what lets an entry contain a comma.
    EXPECT_THAT(sprite.appendData, ElementsAre("a,b", "c"));
}

TEST(XMLOutputLoader, RefusesImpossibleCounts) {
    // In turn: not wholly a number, far too large, 3.6 billion cells from two modest sides, which
    // overflows 32 bits, and negative.
    for (const char* set : {R"(<images size="12x"/>)", R"(<images size="2000000000"/>)",
                            R"(<map xcount="60000" ycount="60000" layer_count="1"/>)",
                            R"(<sprite animate_count="1"><frames counts="-3"/></sprite>)"})
        EXPECT_FALSE(readResources(set)->isValid()) << set;
}

TEST(OutputLoader, MakesNothingOfASetThatCannotBeUsed) {
    // Loading is not where these fail, but building: a name that climbs out of its folder, a cell
    // width of 0, and a map width of 9 x 2000000000, which exceeds 32 bits.
    const auto loader = readResources(R"(
        <images name="../secret"/>
        <map name="flat" xcount="1" ycount="1" cellw="0" cellh="32"/>
        <map name="vast" xcount="9" ycount="1" cellw="2000000000" cellh="32"/>)");
    for (const auto& [name, set] : loader->imagesSets())
        EXPECT_FALSE(loader->createImagesFromSet(*set, false, true)) << name;
    for (const auto& [name, set] : loader->mapSets().at(""))
        EXPECT_FALSE(loader->createMapFromSet(*set, nullptr)) << name;
}

TEST(OutputLoader, TheTileFlagWinsOverPiecesAndPiecesAreCountedInEightBits) {
    const auto loader = readResources(R"(
        <images name="both" output_type="tile" all_width="1024" all_height="512" total_split="512"/>
        <images name="crumbs" all_width="4096" all_height="8" total_split="8"/>)");
    const auto tiles = [&](const char* name) {
        return loader->createImagesFromSet(*loader->imagesSets().at(name), false, true);
    };
    EXPECT_NE(dynamic_cast<DirTilesClips*>(tiles("both").get()), nullptr);
    // 4096 / 8 is 512 columns, whose low eight bits are 0, and 8 / 8 is 1 row. The variable keeps
    // the object alive while split points into it.
    const auto crumbs = tiles("crumbs");
    const auto* split = dynamic_cast<const DirTilesSplitGroup*>(crumbs.get());
    ASSERT_NE(split, nullptr);
    // 512 pieces across do not fit in eight bits.
    EXPECT_EQ(std::tuple(split->getColumns(), split->getRows()), std::tuple(0, 1));
}

TEST(WorldSet, ATerrainCellOutsideTheGridReadsAsBlankAndCannotBeCleared) {
    WorldSet world;
    world.gridXCount = 3;
    world.gridYCount = 2;
    // The terrain holds more than the grid, whose counts alone say where it ends.
    const std::vector<std::vector<int32_t>> terrain{{1, 2, 7}, {3, 4, 7}, {5, 6, 7}, {8, 8, 8}};
    world.terrain = terrain;
    // One step over each edge. At (3, 0) and (0, 2) the terrain does hold 8 and 7, so -1 shows
    // that the counts decide, not the vectors.
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}}) {
        EXPECT_EQ(world.getTerrainCell(x, y), -1) << x << "," << y;
        world.setTerrainCell(x, y);
    }
    EXPECT_EQ(world.terrain, terrain);
    // Called without a value, this writes -1. Only the 6 at (2, 1) goes; the 5 beside it stays.
    world.setTerrainCell(2, 1);
    EXPECT_EQ(world.getTerrainCell(2, 1), -1);
    EXPECT_EQ(world.getTerrainCell(2, 0), 5);
}

} // namespace
} // namespace qv
