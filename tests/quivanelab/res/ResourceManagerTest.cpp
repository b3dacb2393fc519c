/*
 * Loads resources through a ResourceManager and checks them by pointer and by the pixels they
 * draw. The ResourceCache tests write small assets to the test host, then follow a resource
 * through loading, unloading, background tasks and destruction. SampleScene draws one installed
 * scene from its binary and its XML form and compares the pictures. The last test needs no assets:
 * it records the paths that G2DStudio asks for.
 */
#include "quivanelab/res/ResourceManager.h"

#include "engine/platform/ShellClasses.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/g2d/world/CCellMap.h"
#include "quivanelab/g2d/world/CCellWorldImage.h"
#include "quivanelab/g2d/world/CCellWorldSprite.h"
#include "quivanelab/res/CellResource.h"
#include "quivanelab/res/G2DStudio.h"
#include "quivanelab/res/ResourceSets.h"
#include "tests/quivanelab/res/EditorTest.h"
#include "tests/support/SampleContent.h"

namespace qv {
namespace {

using test::IsColor;
using testing::ElementsAre;

class ResourceCache : public test::EditorTest {
protected:
    // Draws one tile at the origin. When renderBegin refuses, nothing is drawn and the frame stays
    // black, which is how the tests recognise an absent picture.
    void paintTile(ITiles& tiles, int index) {
        paint([&tiles, index](Graphics2D& g) {
            if (tiles.renderBegin(g))
                tiles.render(g, index, 0, 0, kTransNone);
        });
    }

    ResourceManager cache;
};

TEST_F(ResourceCache, KeepsOneResourceForEachPathUntilItIsDestroyed) {
    const std::string path = writeResource();
    EXPECT_EQ(cache.getResource(path), nullptr);
    CellResource* resource = cache.addResource(path, false);
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(cache.cacheResource(path, false), resource);
    EXPECT_EQ(cache.checkResouceExist(resource), path);
    // One picture of 32 x 32 pixels at four bytes each, 4096 bytes.
    EXPECT_EQ(cache.getMemSize(), 32U * 32 * 4);

    EXPECT_TRUE(cache.destoryResource(path));
    EXPECT_FALSE(cache.destoryResource(path));
    EXPECT_EQ(cache.getMemSize(), 0U);
}

TEST_F(ResourceCache, AFailedLoadIsReportedAndTriedAgain) {
    host.writeAsset("foreign.bin", std::string("PK not one of ours"));
    for (int round = 0; round < 2; ++round) {
        // The first file has foreign content, the second does not exist yet, and the third has an
        // ending that is turned down without a message. So each round adds two message boxes, and
        // the second round shows that a failure is not remembered.
        for (const char* path : {"res://foreign.bin", "res://hero/actor.xml", "res://other.txt"})
            EXPECT_EQ(cache.addResource(path, false), nullptr) << path;
    }
    EXPECT_THAT(host.messageBoxes(), ElementsAre("res://foreign.bin", "res://hero/actor.xml",
                                                 "res://foreign.bin", "res://hero/actor.xml"));
    EXPECT_EQ(cache.getResource("res://foreign.bin"), nullptr);
    EXPECT_NE(cache.addResource(writeResource(), false), nullptr);
}

TEST_F(ResourceCache, DeferredAndUnloadedPicturesComeWithReload) {
    CellResource& resource = *cache.cacheResource(writeResource(), false);
    // The first round starts from the picture that cacheResource left unloaded, the second from
    // the one that unload() dropped. Both must draw black until reload().
    for (int round = 0; round < 2; ++round) {
        paintTile(*resource.getImages("tiles"), 4);
        EXPECT_TRUE(resource.isUnload());
        EXPECT_THAT(at(8, 8), IsColor(kBlack));
        resource.reload();
        // The screen changes only with the next frame, so one has to run between reload() and the
        // check.
        runFrame();
        EXPECT_THAT(quartersAt(0, 0, 32, 32), AreQuarters());
        resource.unload();
    }
}

TEST_F(ResourceCache, FindsThePicturesOfEachStorageFormAndDrawsNothingOfAMissingOne) {
    const std::string clips = R"(size="2"><clip index="0" x="48" y="0" width="16" height="16"/>
                                          <clip index="1" x="0" y="32" width="16" height="16"/></images>)";
    host.writeAsset("set/o.xml",
                    "<o><IMAGE_TYPE>png</IMAGE_TYPE><resource>"
                    R"(<images name="each" output_type="tile" total_split="32" )" +
                        clips + R"(<images name="split" total_split="32" all_width="60" all_height="50" )" +
                        clips + R"(<images name="lost" )" + clips + "</resource></o>");
    host.writeAsset("set/each/0.png", quarters(16, 16).encodePng());
    host.writeAsset("set/split_1_0.png", quarters(32, 32).encodePng());
    CellResource& resource = *cache.addResource("res://set/o.xml", false);

    // "each" keeps a file per tile, and only that of tile 0 exists. "split" is cut into pieces of
    // 32 pixels named by column and row: tile 0 at x 48 lies in column 48 / 32 = 1, row 0, at
    // offset 16, the green quarter. Its tile 1 needs the piece of column 0, row 1, which is
    // absent, as is the picture of "lost".
    const std::tuple<const char*, int, uint32_t> cases[] = {{"each", 0, kRed},
                                                            {"each", 1, kBlack},
                                                            {"split", 0, kGreen},
                                                            {"split", 1, kBlack},
                                                            {"lost", 0, kBlack}};
    for (const auto& [name, tile, colour] : cases) {
        paintTile(*resource.getImages(name), tile);
        EXPECT_THAT(at(4, 4), IsColor(colour)) << name << tile;
    }
    // Without pieces the height reaches to the lowest clip, 32 + 16 = 48. With pieces, the
    // declared 50 is rounded up to two of 32, 64.
    EXPECT_EQ(resource.getImages("each")->getImageHeight(), 48);
    EXPECT_EQ(resource.getImages("split")->getImageHeight(), 64);
}

TEST_F(ResourceCache, ALookUpByNameAloneTakesTheImageSetThatSortsFirst) {
    std::string sets;
    // "b" is written first, so taking the first set in the file would give the wrong answer.
    for (const char* images : {"b", "a"}) {
        sets += std::string(R"(<images name=")") + images + R"(" size="0"/>)";
        sets += std::string(R"(<sprite name="s" images_name=")") + images + R"("/>)";
        sets += std::string(R"(<map name="m" images_name=")") + images +
                R"(" xcount="1" ycount="1" cellw="8" cellh="8" layer_count="1"/>)";
    }
    host.writeAsset("two/o.xml", "<o><IMAGE_TYPE>png</IMAGE_TYPE><resource>" + sets + "</resource></o>");
    CellResource& resource = *cache.addResource("res://two/o.xml", false);
    for (const char* images : {"a", "b"}) {
        // Checked before the comparisons below, where two null pointers would pass as equal.
        ASSERT_NE(resource.getSpriteMeta(images, "s"), nullptr) << images;
        ASSERT_NE(resource.getMapMeta(images, "m"), nullptr) << images;
    }
    EXPECT_EQ(resource.getSpriteMeta("s"), resource.getSpriteMeta("a", "s"));
    EXPECT_EQ(resource.getMapMeta("m"), resource.getMapMeta("a", "m"));
    EXPECT_EQ(resource.getSetSprite("s"), resource.getSetSprite("a", "s"));
    EXPECT_EQ(resource.getSetMap("m")->imagesName, "a");
    EXPECT_EQ(resource.getSpriteMeta("t"), nullptr);
}

TEST_F(ResourceCache, ABackgroundLoadLeavesTheUploadToTheFirstDraw) {
    const std::string path = writeResource();
    ResourceManager::Holder holder;
    cache.loadResourceAsync(path, &holder, 0);
    host.waitForTasks();
    ASSERT_NE(holder.get(), nullptr);

    auto& tiles = dynamic_cast<TilesGroup&>(*holder.get()->getImages("tiles"));
    // The name 0 means that no GL texture exists yet; the background task has only prepared the
    // picture, and paintTile brings the upload.
    EXPECT_EQ(tiles.getTextuer2D()->getGLName(), 0U);
    paintTile(tiles, 4);
    EXPECT_THAT(quartersAt(0, 0, 32, 32), AreQuarters());
}

TEST_F(ResourceCache, RequestsShareOneTaskAndEndWithItHoweverItEnds) {
    std::vector<int64_t> tasks;
    // Replaces the shell's task pool with one that only notes the task, so each request stays
    // pending until the test runs it by hand.
    host.shell().define(std::string(engine::shell::kTaskPool), "executeTask",
                        [&](int64_t task, std::string, bool, int32_t) {
                            tasks.push_back(task);
                            return int32_t(tasks.size());
                        });
    // Path, whether the task is canceled, and whether a resource arrives: a good load, an absent
    // file, and a good file whose task is canceled.
    const std::tuple<std::string, bool, bool> cases[] = {{writeResource(), false, true},
                                                         {"res://none.xml", false, false},
                                                         {writeResource("other"), true, false}};
    for (const auto& [path, canceled, delivered] : cases) {
        ResourceManager::Holder holders[2];
        for (auto& holder : holders)
            cache.loadResourceAsync(path, &holder, 0);
        ASSERT_EQ(tasks.size(), 1U);
        EXPECT_TRUE(cache.isLoading(path));

        // The exchange empties the list, so the next case again counts only its own task.
        TaskManager::nativeRun(std::exchange(tasks, {}).front(), path, true, canceled);
        EXPECT_FALSE(cache.isLoading(path));
        for (const auto& holder : holders) {
            EXPECT_EQ(holder.get() != nullptr, delivered) << path;
            // The finished task must have let go of the holders in each case, also when it
            // delivered nothing.
            EXPECT_TRUE(holder.isSingleRefrence());
        }
    }
}

class SampleScene : public test::FrameworkTest {
protected:
    SampleScene() : FrameworkTest({800, 480}, test::sampleContent() / "installed") {}

    engine::Image draw(const std::string& form) {
        CellResource& resource = *cache.addResource("g2d/scene/showcase/output/scene." + form, false);
        const WorldSet& world = *resource.getSetWorld("meadow");
        QVNode* root = show(QVNode::create());
        // The scene counts y downwards and the nodes upwards. Mirroring and then lifting by the
        // screen height puts y 16 at 480 - 16 = 464.
        root->setScaleY(-1);
        root->setPositionY(480);
        for (const auto& [index, map] : world.maps)
            root->addChild(
                engine::create<CCellMapDirect>(resource.getMapMeta(map.images, map.id), 800.f, 480.f));
        for (const auto& [index, image] : world.images)
            root->addChild(engine::create<CCellWorldImage>(resource.getImages(image.id), image));
        for (const auto& [index, sprite] : world.sprites)
            root->addChild(
                engine::create<CCellWorldSprite>(resource.getSpriteMeta(sprite.images, sprite.id), sprite));
        // Both forms get the same number of frames, so that animations stand at the same step when
        // the pictures are compared.
        runFrames(8);
        saveScreenshot("meadow-" + form);
        const engine::Image picture = screenshot();
        // The screenshot is already taken; without this the next form would be drawn together with
        // this one.
        root->removeFromParent();
        return picture;
    }

    ResourceManager cache;
};

TEST_F(SampleScene, DrawsTheSamePixelsFromItsBinaryAndItsXmlForm) {
    ASSERT_TRUE(loadFileSystem("res/updates__etc_g3z/030/world.mpq"));
    const engine::Image binary = draw("bin");
    // Two blank pictures would also be equal, so these checks first make sure that ground and
    // sprites are really there.
    EXPECT_NE(binary.getColor(16, 16), binary.getColor(368, 16)) << "grass and water";
    EXPECT_NE(binary.getColor(144, 72), binary.getColor(144, 40)) << "the walker on the road";
    EXPECT_EQ(draw("xml"), binary);
}

TEST(G2DStudio, FindsTheOutputOfEachKindInItsOwnFolder) {
    struct Project : G2DStudio {
        Project() : G2DStudio("g2d") { setExt("bin"); }
        // Records the request instead of loading. The suffix would reveal an asynchronous hint,
        // and the expected paths have none.
        CellResource* addResource(const std::string& path, bool asyncHint) override {
            asked.push_back(path + (asyncHint ? " async" : ""));
            return nullptr;
        }
        std::vector<std::string> asked;
    } project;
    project.getActorResource("10001");
    // An avatar's file is named after the part before the underscore, item.bin for "item_1"; the
    // other kinds use a fixed name.
    project.getAvatarResource("item_1");
    project.getEffectResource("spark");
    project.getSceneResource("town");
    EXPECT_THAT(project.asked,
                ElementsAre("g2d/actor/10001/output/actor.bin", "g2d/avatar/item_1/output/item.bin",
                            "g2d/effect/spark/output/effect.bin", "g2d/scene/town/output/scene.bin"));
}

} // namespace
} // namespace qv
