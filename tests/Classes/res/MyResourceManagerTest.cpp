/*
 * Checks when the resource manager drops pictures to save memory and when it loads them again,
 * judged by the free share of memory, the frames a resource has gone undrawn and the level
 * reported for it. Manager turns the two memory readings into plain fields and lets frames pass in
 * which nothing is drawn. MemoryStrategy writes small resources of its own, while SampleProject
 * loads effects from the installed sample content.
 */
#include "Classes/res/MyResourceManager.h"

#include "quivanelab/fx/ParticleAppearance.h"
#include "quivanelab/fx/TEffect.h"
#include "quivanelab/g2d/world/CSpriteMeta.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "tests/quivanelab/res/EditorTest.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/SampleContent.h"

namespace quivane {
namespace {

using test::IsColor;

/// A manager with a budget of 200 MB, of which the test says how much is free.
struct Manager : MyResourceManager {
    int32_t freeMemory() const override { return free; }
    int32_t totalMemory() const override { return total; }

    void idle(int frames) {
        while (frames-- > 0) {
            beginRender();
            endRender();
        }
    }

    int32_t free = 200;
    int32_t total = 200;
};

class MemoryStrategy : public test::EditorTest {
protected:
    // Reporting a draw at once starts the idle count here, so the frames a test lets pass
    // afterwards are the resource's whole idle time.
    ui::MyResInfo& add(const std::string& folder) {
        auto& info = dynamic_cast<ui::MyResInfo&>(*manager.addResource(writeResource(folder), false));
        manager.onRenderResource(&info);
        return info;
    }

    Manager manager;
};

TEST_F(MemoryStrategy, IdleResourcesGoSoonerTheLessIsFree) {
    // The values stand on both sides of each step for a total of 200: 50 free, a quarter, gives
    // 180000 frames and 49 gives 1800. The next steps lie between 36 and 35 and between 21 and 20,
    // and a negative reading counts as the lowest step.
    const std::pair<int32_t, int> idleFramesByFree[] = {{50, 180000}, {49, 1800}, {36, 1800}, {35, 900},
                                                        {21, 900},    {20, 300},  {-5, 300}};
    for (const auto& [free, frames] : idleFramesByFree) {
        manager.free = free;
        ui::MyResInfo& info = add("hero");
        manager.idle(frames + 1);
        EXPECT_FALSE(info.isUnload()) << free;
        // Past its limit, but reported at the top level in that frame.
        manager.beginRender();
        manager.setResourceInfo(&info, false, 100, 0);
        manager.endRender();
        EXPECT_FALSE(info.isUnload()) << free;
        // The report spared the resource for its own frame without restarting the idle count: one
        // quiet frame unloads it, where a fresh count would need at least 300.
        manager.idle(1);
        EXPECT_TRUE(info.isUnload()) << free;
    }
}

TEST_F(MemoryStrategy, ReleasingSparesWhatIsProtectedImportantOrRecent) {
    ui::MyResInfo& plain = add("plain");
    ui::MyResInfo& important = add("important");
    ui::MyResInfo* spared[] = {&add("resident"), &add("particle"), &add("used"), &add("recent")};
    manager.setResourceInfo(spared[0], true, 0, 0);
    // Passing false does not take the mark back: the resource must survive releaseRes(100) below,
    // and level 0 cannot be what protects it.
    manager.setResourceInfo(spared[0], false, 0, 0);
    spared[1]->isParticle = true;
    engine::Ref<ui::SimpleAnimat> animation = show(
        ui::SimpleAnimat::createFromPathAndSrcId(&manager, manager.checkResouceExist(spared[2]), "blink"));
    runFrame();
    manager.idle(1);
    manager.onRenderResource(spared[3]);
    // Leaves "recent" undrawn for 30 frames, which still protects it, and "plain" and "important"
    // for 31, which does not.
    manager.idle(30);

    manager.setResourceInfo(&important, false, 100, 0);
    // The lower report does not replace the higher one: at level 10 the resource would go with
    // releaseRes(99), at 100 it stays until releaseRes(100).
    manager.setResourceInfo(&important, false, 10, 0);
    manager.releaseRes(99);
    EXPECT_TRUE(plain.isUnload());
    EXPECT_FALSE(important.isUnload());
    manager.releaseRes(100);
    EXPECT_TRUE(important.isUnload());
    for (const ui::MyResInfo* info : spared)
        EXPECT_FALSE(info->isUnload()) << manager.checkResouceExist(info);

    // An animation that ends no longer holds its resource.
    animation->removeFromParent();
    animation.reset();
    manager.releaseRes(100);
    EXPECT_TRUE(spared[2]->isUnload());
}

TEST_F(MemoryStrategy, ReleasedTexturesComeBackWhenTheyAreDrawnAndThereIsRoom) {
    ui::MyResInfo& hero = add("hero");
    manager.idle(31);
    manager.releaseRes(80);
    EXPECT_EQ(manager.getMemSize(), 0U);

    // Draws one frame and reads a pixel: red if the textures were back in time for render, black
    // if nothing was drawn. The level and the draw are therefore reported before render is called.
    const auto drawWith = [&](int32_t free, uint32_t level) {
        manager.free = free;
        paint([&, level](qv::Graphics2D& g) {
            manager.beginRender();
            manager.setResourceInfo(&hero, false, level, 0);
            manager.onRenderResource(&hero);
            hero.getSpriteMeta("blink")->render(g, 0, 0);
            manager.endRender();
        });
        return at(4, 4);
    };
    EXPECT_THAT(drawWith(39, 80), IsColor(kBlack));
    EXPECT_THAT(drawWith(-1, 80), IsColor(kBlack));
    // A total of zero gives no share to compare, so nothing is loaded. The same 40 of 200, a
    // fifth, is enough in the next call, while 39 was not.
    manager.total = 0;
    EXPECT_THAT(drawWith(40, 80), IsColor(kBlack));
    manager.total = 200;
    EXPECT_THAT(drawWith(40, 80), IsColor(kRed));
    hero.unload();
    EXPECT_THAT(drawWith(-1, 100), IsColor(kRed));
}

TEST_F(MemoryStrategy, ABackgroundLoadBringsBackTheTexturesOfACachedResource) {
    ui::MyResInfo& hero = add("hero");
    hero.unload();
    qv::ResourceManager::Holder holder;
    manager.loadResourceAsync("res://hero/actor.xml", &holder, 0);
    host.waitForTasks();
    // The load fills the cached object again instead of making a second one, so references such as
    // hero stay good.
    EXPECT_EQ(holder.get(), &hero);
    EXPECT_FALSE(hero.isUnload());
    paint([&](qv::Graphics2D& g) { hero.getSpriteMeta("blink")->render(g, 0, 0); });
    EXPECT_THAT(at(4, 4), IsColor(kRed));
}

TEST_F(MemoryStrategy, ResourcesAreClearedByType) {
    using enum MyResourceManager::ResType;
    const ui::MyResInfo& actor = add("g2d/actor/1");
    const ui::MyResInfo& scene = add("g2d/scene/1");
    const ui::MyResInfo& button = add("ui/button");
    add("ui/spark").isParticle = true;
    manager.idle(31);

    manager.ClearByResType(Actor, false);
    manager.ClearByResType(OtherParticle, false);
    EXPECT_TRUE(actor.isUnload());
    EXPECT_FALSE(scene.isUnload() || button.isUnload());
    EXPECT_EQ(manager.getResource("res://ui/spark/actor.xml"), nullptr);
    // With true the button leaves the manager altogether, so it is looked up by path and not
    // through the reference taken above.
    manager.ClearByResType(Other, true);
    EXPECT_EQ(manager.getResource("res://ui/button/actor.xml"), nullptr);
    EXPECT_EQ(manager.getResource("res://g2d/scene/1/actor.xml"), &scene);
}

TEST_F(MemoryStrategy, TheProjectsListsNameSceneFilesAndResourcesToRegister) {
    host.writeAsset("lists.mpq",
                    test::PackageBuilder()
                        .add("/g2d/project.g2d.save/scenes/scene.list",
                             " 12.xml ?name=Meadow(012)\r\n13.xml\nfar.xml?name=Cave-1\n")
                        .add("/g2d/project.g2d.save/resources/avatar_list.list", "0;hat\nstray\n")
                        .add("/g2d/avatar/hat/output/item.xml", "<output/>")
                        .build());
    ASSERT_TRUE(qv::loadFileSystem("lists.mpq"));
    manager.loadSceneList();
    // The key is the number in the name, with 012 read as 12, and not the file's own: 13.xml has
    // no name and is not found under 13.
    EXPECT_EQ(manager.getParticleFile("12"), "12.xml");
    EXPECT_EQ(manager.getParticleFile("13"), "");
    // A name that is not a number looks under -1.
    EXPECT_EQ(manager.getParticleFile("hill"), "far.xml");

    manager.initCaches();
    const qv::CellResource* hat = manager.ResourceManager::getResource("g2d/avatar/hat/output/item.xml");
    ASSERT_NE(hat, nullptr);
    EXPECT_TRUE(hat->isUnload());
}

TEST(MyResourceManagerInstance, AnInstanceThatIsDeletedIsNoLongerHandedOut) {
    // The destructor has to clear the stored pointer, or getInstance(false), which creates
    // nothing, would hand out a dangling one.
    delete MyResourceManager::getInstance(true);
    EXPECT_EQ(MyResourceManager::getInstance(false), nullptr);
}

class SampleProject : public test::FrameworkTest {
protected:
    SampleProject() : FrameworkTest({800, 480}, test::sampleContent() / "installed") {}

    Manager manager;
};

TEST_F(SampleProject, AnEffectIsFoundInThePackagesAndKeptLoaded) {
    ASSERT_TRUE(qv::loadFileSystem("res/updates__etc_g3z/all/world.mpq"));
    ASSERT_NE(manager.createEffectMeta(9000), nullptr);
    const auto* pictures =
        dynamic_cast<ui::MyResInfo*>(manager.getResource("g2d/effect/showcase/output/effect.bin"));
    ASSERT_NE(pictures, nullptr);
    EXPECT_TRUE(pictures->isParticle);
    EXPECT_THAT(host.messageBoxes(), testing::IsEmpty());
}

TEST_F(SampleProject, AnEffectKeptPastItsPicturesNoLongerDrawsFromThem) {
    ASSERT_TRUE(qv::loadFileSystem("res/updates__etc_g3z/all/world.mpq"));
    const qv_g2d::TEffect* effect = manager.createEffectMeta(9000);
    ASSERT_NE(effect, nullptr);
    // Counts the layers tied to a picture resource. It reads effect again after destoryAll, so the
    // definition must outlive the pictures.
    const auto bound = [&] {
        return std::ranges::count_if(effect->layers(), [](const qv_g2d::ParticleLayer& layer) {
            return layer.appearance && layer.appearance->resource();
        });
    };
    ASSERT_GT(bound(), 0);
    manager.destoryAll();
    EXPECT_EQ(bound(), 0);
    // The definition stays, and binds to the pictures loaded again.
    EXPECT_EQ(manager.createEffectMeta(9000), effect);
    EXPECT_GT(bound(), 0);
}

} // namespace
} // namespace quivane
