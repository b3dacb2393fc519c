// The loading of a new map's resources, stage by stage, and the scene that shows it.

#include "Classes/app/LoadingScene.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/unit/player/Equipment.h"
#include "Classes/world/map/CCellWorld.h"
#include "engine/scene/Director.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/TextureCache.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/game/GameTest.h"

#include <algorithm>

namespace quivane {
namespace {

using test::PackageBuilder;

/// Looks that the content has not, so that each asking shows in the log.
constexpr uint32_t kFirstLook = 60000;
/// A prologue's resource list with one common actor and an effect for each profession, numbered after it.
constexpr char kPrologueList[] = R"(<r><all><actor><a id="910001"/></actor></all>)"
                                 R"(<pro1><effect><e id="910101"/></effect></pro1>)"
                                 R"(<pro11><effect><e id="910111"/></effect></pro11>)"
                                 R"(<pro21><effect><e id="910121"/></effect></pro21>)"
                                 R"(<pro31><effect><e id="910131"/></effect></pro31></r>)";

// The fixture runs the loader's stages by hand and reads from the log what each of them asked for.
// Stages are numbered from 1 and the tests run them in rising order. The role, the map and the
// looks sit in the one shared user data, so a test sets what it depends on before the stage that
// reads it.
class Preloading : public test::OnBareStage {
protected:
    // The allowed names are beginnings that cover the tests' made-up numbers: look 60000 becomes
    // actor_060000, which starts with actor_0600, and map 12 becomes scene_000012. The looks are
    // emptied because giveLooks appends to the shared list, and the counts hold only from an empty
    // one.
    void SetUp() override {
        OnBareStage::SetUp();
        allowMissing("actor_0600");
        allowMissing("actor_9100");
        allowMissing("effect_9");
        allowMissing("scene_0000");
        user().monsterLooks.clear();
    }

    static UserData& user() { return *MainController::userData; }

    // Counts the log lines that announce the resource, stepping one character past each hit. The
    // path is matched as a beginning, so a longer path that starts with it would count too. The
    // count covers the whole log so far, not only the last stage, so a test that runs the loader
    // twice compares it with an earlier count.
    size_t timesAsked(const std::string& path) const {
        const std::string log = logged();
        const std::string line = "create new resource : " + path;
        size_t count = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++count;
        return count;
    }
    // The number is padded to six digits, so look 60000 gives
    // g2d/actor/actor_060000/output/actor.bin.
    static std::string actor(uint32_t look) {
        return qv::stringFormat("g2d/actor/actor_{0%06u}/output/actor.bin", look);
    }
    /// How many of the map's monster looks have been asked for.
    size_t monstersAsked() const {
        // A look adds one however often it was asked for, so this sum can't reveal a repeat. The
        // tests check timesAsked for that.
        size_t asked = 0;
        for (const uint32_t look : user().monsterLooks)
            asked += timesAsked(actor(look)) > 0 ? 1 : 0;
        return asked;
    }
    // Gives consecutive looks from kFirstLook: a count of 3 appends 60000, 60001 and 60002.
    void giveLooks(uint32_t count) {
        for (uint32_t index = 0; index < count; ++index)
            user().monsterLooks.push_back(kFirstLook + index);
    }
    /// A loading scene that is not on the stage, whose stages the test runs itself.
    static engine::Ref<LoadingScene> loader() {
        // The check is an EXPECT because a fatal ASSERT can't be used in a function that returns a
        // value.
        engine::Ref<LoadingScene> scene(LoadingScene::create());
        EXPECT_TRUE(scene);
        return scene;
    }
    // Packs the list under /new_player/singleres.xml and mounts the package, which must happen
    // before the loader's stages run. A failed ASSERT here leaves only this helper, and the
    // calling test goes on.
    void mountPrologueList(const char* list = kPrologueList) {
        test::writeFile(writableRoot() / "prologue-list.mpq",
                        PackageBuilder().add("/new_player/singleres.xml", list).build());
        ASSERT_TRUE(qv::loadFileSystem("prologue-list.mpq"));
    }
};

// Twenty looks are more than the single-look stages can take. Stages 81 to 94 bring fourteen,
// 60000 to 60013, and stage 95 brings the remaining six at once.
TEST_F(Preloading, TheMapSceneIsNamedBySixDigitsAndTheMonstersComeOneAFrameThenAllTheRest) {
    user().mapSceneId = 12;
    giveLooks(20);
    auto preloader = loader();
    for (int stage = 1; stage <= 80; ++stage)
        preloader->runStage(stage);
    EXPECT_EQ(timesAsked("g2d/scene/scene_000012/output/scene.xml"), 1u);
    // No monster may be asked for before stage 81, or the count per stage below would be off from
    // the start.
    EXPECT_EQ(monstersAsked(), 0u);
    for (int stage = 81; stage <= 94; ++stage) {
        preloader->runStage(stage);
        // Stage 81 must bring the total to 1 and stage 94 to 14. The next line checks that the
        // looks come in list order, stage 81 taking index 0.
        EXPECT_EQ(monstersAsked(), size_t(stage - 80)) << stage;
        EXPECT_EQ(timesAsked(actor(kFirstLook + uint32_t(stage - 81))), 1u) << stage;
    }
    preloader->runStage(95);
    EXPECT_EQ(monstersAsked(), 20u);
    EXPECT_EQ(timesAsked(actor(kFirstLook + 19)), 1u);
}

TEST_F(Preloading, AFewMonsterLooksComeOneAFrameAndNoneTwice) {
    giveLooks(3);
    auto preloader = loader();
    for (int stage = 1; stage <= 80; ++stage)
        preloader->runStage(stage);
    // The loop goes one stage past the last look: stage 84 finds the list used up, so the total
    // stays at min(4, 3) = 3.
    for (int stage = 81; stage <= 84; ++stage) {
        preloader->runStage(stage);
        EXPECT_EQ(monstersAsked(), size_t(std::min(stage - 80, 3))) << stage;
    }
    // The remaining stages include 95, which takes whatever is left of a longer list. Here it must
    // find nothing and ask for no look again.
    for (int stage = 85; stage <= LoadingScene::kStageCount; ++stage)
        preloader->runStage(stage);
    for (uint32_t index = 0; index < 3; ++index)
        EXPECT_EQ(timesAsked(actor(kFirstLook + index)), 1u) << index;
}

// The same list is mounted for both runs, so only the single mode decides whether it is read.
TEST_F(Preloading, OnlyThePrologueReadsItsOwnListAndBuildsItsRole) {
    mountPrologueList();
    // Stops before stage 70, where other tests expect the role's own avatar parts.
    const auto runAll = [](LoadingScene& preloader) {
        for (int stage = 1; stage <= 69; ++stage)
            preloader.runStage(stage);
    };
    // The effect's number is 910100 plus the profession: 1 gives 910101 and 31 gives 910131,
    // matching the entries of kPrologueList.
    const auto effectAsked = [&](int profession) {
        return timesAsked(
            qv::stringFormat("g2d/effect/effect_{0%06d}/output/effect.bin", 910100 + profession));
    };
    // With profession 1 the list would offer effect 910101, so the zero count below shows that an
    // online load leaves the list alone.
    user().pro = 1;
    user().mapSceneId = 12;
    auto online = loader();
    runAll(*online);
    EXPECT_FALSE(online->holdsPrologueList());
    EXPECT_EQ(user().mapSceneId, 12);
    EXPECT_EQ(timesAsked(actor(910001)), 0u);
    EXPECT_EQ(effectAsked(1), 0u);

    // Both runs share one log. The counts of zero after the online run are what let a count of 1
    // below belong to the prologue.
    user().setSingleMode(true);
    auto prologue = loader();
    runAll(*prologue);
    EXPECT_TRUE(prologue->holdsPrologueList());
    EXPECT_EQ(timesAsked(actor(910001)), 1u);
    // The prologue's role and map are its own.
    EXPECT_NE(user().mapSceneId, 12);
    // The profession is read after the run, because the prologue sets up its own role. Only that
    // profession's effect may be asked for; the other three stay at zero.
    for (const int profession : {1, 11, 21, 31})
        EXPECT_EQ(effectAsked(profession), profession == user().pro ? 1u : 0u) << profession;
}

// Only stages 5 and 30 run, so the eight parts must all come from these two. Adding 100000 to a
// part changes the gender, as 1000 and 101000 do for the clothes, and the last digit of the hair
// changes the nation.
TEST_F(Preloading, TheDefaultLooksOfBothGendersAndNationsAreLoadedAhead) {
    auto preloader = loader();
    preloader->runStage(5);
    preloader->runStage(30);
    // Hair by nation and gender; clothes and trousers by gender.
    for (const uint32_t part : {3001, 103001, 3000, 103000, 1000, 101000, 2000, 102000})
        EXPECT_EQ(timesAsked(qv::stringFormat("g2d/avatar/item_{0%06u}/output/item.bin", part)), 1u) << part;
}

// Each kind of entry leaves a different trace: an avatar number becomes an item path, other XML is
// asked for by its path as written, a picture lands in the texture cache, and the two sound kinds
// go to the audio's preloads from separate folders.
TEST_F(Preloading, EveryKindOfEntryOfThePrologueListIsLoadedItsOwnWay) {
    mountPrologueList(
        R"(<r><all><avatar><v id="910002"/></avatar><otherpng><p id="res://fonts/22.png"/></otherpng>)"
        R"(<otherxml><x id="g2d/other/more.xml"/></otherxml><soundxml><s id="7"/></soundxml>)"
        R"(<oggsoundxml><o id="chime"/></oggsoundxml></all></r>)");
    allowMissing("item_9100");
    allowMissing("more.xml");
    user().setSingleMode(true);
    auto preloader = loader();
    for (int stage = 1; stage <= 50; ++stage)
        preloader->runStage(stage);
    EXPECT_EQ(timesAsked("g2d/avatar/item_910002/output/item.bin"), 1u);
    EXPECT_EQ(timesAsked("g2d/other/more.xml"), 1u);
    // The picture is looked up by the path in the list, which is also its key in the cache.
    EXPECT_TRUE(engine::TextureCache::sharedTextureCache()->textureForKey("res://fonts/22.png"));
    const std::vector<std::string>& preloaded = host.audio().preloaded;
    // Compares only the end of each path, so whatever folder stands before it doesn't matter.
    const auto preloads = [&](const std::string& ending) {
        return std::ranges::any_of(preloaded,
                                   [&](const std::string& path) { return path.ends_with(ending); });
    };
    EXPECT_TRUE(preloads("sound/tone/7.mp3"));
    EXPECT_TRUE(preloads("sound/ogg/chime.mp3"));
}

// The test writes its own numbers into the configuration between stages 69 and 70, so the expected
// parts don't depend on the content's values. A weapon is 4000 plus the number, a mount 8000 plus
// it: p1 with 91 gives 4091, and nation 2 with 32 gives 8032.
TEST_F(Preloading, ThePrologueRoleTakesItsProfessionsWeaponAndItsNationsMount) {
    allowMissing("item_");
    const auto asked = [&](uint32_t part) {
        return timesAsked(qv::stringFormat("g2d/avatar/item_{0%06u}/output/item.bin", part));
    };
    for (const uint8_t nation : {1, 2}) {
        user().setSingleMode(true);
        user().setSingleRoleData(0, nation, 1);
        auto preloader = loader();
        for (int stage = 1; stage <= 69; ++stage)
            preloader->runStage(stage);
        // The configuration is fetched after the first 69 stages and changed before stage 70,
        // which has to see the new attributes.
        qv::XMLNode* config = user().getSingleConfig();
        ASSERT_NE(config, nullptr);
        // The configuration counts professions from 0, the players from 1.
        config->findChild("procfg")->findChild("p0")->setAttribute("anim", "90");
        config->findChild("procfg")->findChild("p1")->setAttribute("anim", "91");
        qv::XMLNode* horses = config->findChild("user")->findChild("horse");
        horses->findChild("n1")->setAttribute("horse", "31");
        horses->findChild("n2")->setAttribute("horse", "32");
        const uint32_t mount = nation == 1 ? 8031 : 8032;
        const uint32_t otherMount = nation == 1 ? 8032 : 8031;
        // The log runs on through both nations, so the second round starts with requests left from
        // the first. The checks after stage 70 therefore compare with these counts and not with
        // zero.
        const size_t weaponBefore = asked(4091);
        const size_t mountBefore = asked(mount);
        const size_t otherMountBefore = asked(otherMount);
        preloader->runStage(70);
        EXPECT_EQ(asked(4091), weaponBefore + 1) << int(nation);
        EXPECT_EQ(asked(4090), 0u) << int(nation);
        // A mount may be asked for more than once in a stage, so only a rise is required.
        EXPECT_GT(asked(mount), mountBefore) << int(nation);
        // In the second round the other mount, 8031, was already asked for by the first, so its
        // count must stand still and not be zero.
        EXPECT_EQ(asked(otherMount), otherMountBefore) << int(nation);
    }
}

// Parts 6119 and 7113 are the snowfield's face and back. With each equipment look at 0 the role
// wears neither, so neither may be asked for.
TEST_F(Preloading, ARoleWithoutAFaceOrBackLoadsNoneOnTheSnowfield) {
    // The snowfield dresses every face and back in its own, but only over one that the role wears.
    const auto snowPart = [](uint32_t part) {
        return qv::stringFormat("g2d/avatar/item_{0%06u}/output/item.bin", part);
    };
    allowMissing("item_006119");
    allowMissing("item_007113");
    user().mapKind = MapKind::SnowBattle;
    user().gender = 0;
    user().equipLook.fill(0);
    auto preloader = loader();
    preloader->runStage(70);
    EXPECT_EQ(timesAsked(snowPart(6119)), 0u);
    EXPECT_EQ(timesAsked(snowPart(7113)), 0u);
}

// Each slot gets a different number, so a part names the slot it came from: hair is 3000 plus the
// look, clothes 1000, weapon 4000, face 6000, back 7000 and mount 8000. Hair 77 must therefore
// show as 3077.
TEST_F(Preloading, TheRolesOwnLooksComeFirstAndTheDefaultsFillTheRest) {
    allowMissing("item_00");
    const auto asked = [&](uint32_t part) {
        return timesAsked(qv::stringFormat("g2d/avatar/item_{0%06u}/output/item.bin", part));
    };
    user().gender = 0;
    user().nation = 0;
    user().pro = 2;
    const uint32_t ownTrousers = defaultLook(equip_slot::kPants, user().pro);
    // A default of 0 would make the profession's trousers the same part as the bare 2000, and the
    // last two checks would contradict each other.
    ASSERT_NE(ownTrousers, 0u);
    user().equipLook.fill(0);
    user().equipLook[equip_slot::kFashionHair] = 77;
    user().equipLook[equip_slot::kFashionClothes] = 78;
    user().equipLook[equip_slot::kWeapon] = 80;
    user().equipLook[equip_slot::kFace] = 81;
    user().equipLook[equip_slot::kBack] = 82;
    user().horse = 83;
    auto preloader = loader();
    preloader->runStage(70);
    EXPECT_EQ(asked(3077), 1u);
    EXPECT_EQ(asked(1078), 1u);
    EXPECT_EQ(asked(4080), 1u);
    EXPECT_EQ(asked(6081), 1u) << "the face";
    EXPECT_EQ(asked(7082), 1u) << "the back";
    EXPECT_GT(asked(8083), 0u) << "the mount";
    // The trousers that the role does not wear are its profession's own.
    EXPECT_EQ(asked(2000 + ownTrousers), 1u);
    EXPECT_EQ(asked(2000), 0u);
}

// The scene is put on the stage here, so the passing frames drive its stages. The Ref keeps the
// scene alive after it leaves its parent, which lets the last check still ask it.
TEST_F(Preloading, TheLoadingSceneLetsThePrologueListGoWhenItLeaves) {
    mountPrologueList();
    user().setSingleMode(true);
    engine::Ref<LoadingScene> loading(LoadingScene::create());
    ASSERT_TRUE(loading);
    stage().addChild(loading.get());
    ASSERT_TRUE(runUntil([&] { return loading->holdsPrologueList(); }));
    loading->removeFromParent();
    EXPECT_FALSE(loading->holdsPrologueList());
}

TEST_F(Preloading, WhileAMapLoadsTheFramesComeFastAndTheTilesFollowTheBudget) {
    // A total memory of up to 160 asks for dynamic tiles. The flag is first set to the opposite,
    // so the later check passes only if the loading scene writes it.
    const bool dynamicTiles = PublicConst::getInstance()->getTotalMemory() <= 160;
    CCellWorld::IS_TILE_DYNAMIC = !dynamicTiles;
    user().loadStartTime = 0;
    engine::Ref<LoadingScene> loading(LoadingScene::create());
    // The start time was set to 0 before, so creating the scene must fill it in. A difference of
    // one is allowed because the second may change between the two readings.
    ASSERT_TRUE(loading);
    // The world measures the map's loading from here, in whole seconds.
    EXPECT_NEAR(double(user().loadStartTime), double(UserData::getCurrentTime()), 1);
    stage().addChild(loading.get());
    runFrames(1);
    EXPECT_EQ(CCellWorld::IS_TILE_DYNAMIC, dynamicTiles);
    EXPECT_DOUBLE_EQ(engine::Director::instance().getFrameInterval(), 0.01);
    // Leaving the stage must bring back the interval of 1/30 second, or the short 0.01 would last
    // beyond the loading.
    loading->removeFromParent();
    EXPECT_DOUBLE_EQ(engine::Director::instance().getFrameInterval(), 1.0 / 30);
}

TEST_F(Preloading, TheMapsMusicStartsOnlyWhenItIsAnotherTrack) {
    user().mapMusicId = 3;
    LoadingScene::playMusic();
    EXPECT_THAT(host.audio().music.path, testing::EndsWith("sound/bg/3.mp3"));
    // The record of the last music is emptied, so a path in it can only come from a new start. The
    // second call with track 3 leaves it empty, and track 4 fills it again.
    host.audio().music = {};
    LoadingScene::playMusic();
    EXPECT_EQ(host.audio().music.path, "");
    user().mapMusicId = 4;
    LoadingScene::playMusic();
    EXPECT_THAT(host.audio().music.path, testing::EndsWith("sound/bg/4.mp3"));
}

// Stages 1 to 4 keep the picture and stage 5 drops it. After that only the key is looked up, not
// the pointer.
TEST_F(Preloading, TheOldMapsPicturesGoBeforeTheNewMapLoads) {
    engine::TextureCache& textures = *engine::TextureCache::sharedTextureCache();
    engine::Texture2D* const held = textures.addImage("res://fonts/20.png");
    ASSERT_TRUE(held);
    auto preloader = loader();
    for (int stage = 1; stage <= 4; ++stage)
        preloader->runStage(stage);
    EXPECT_TRUE(textures.textureForKey("res://fonts/20.png"));
    preloader->runStage(5);
    EXPECT_FALSE(textures.textureForKey("res://fonts/20.png"));
}

// Each update advances one stage whatever time it is given, so updates of 0 seconds are enough.
// The loop stops one short of kStageCount to show that no game scene exists until the last stage.
TEST_F(Preloading, AtTheHundredthStageTheGameSceneIsAskedForOnce) {
    auto preloader = loader();
    for (int frame = 1; frame < LoadingScene::kStageCount; ++frame)
        preloader->update(0);
    EXPECT_EQ(GameScene::getInstance(), nullptr);
    preloader->update(0);
    GameScene* const asked = GameScene::getInstance();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(MainController::gameState, GAMESTATE::Game);
    // More updates than a whole loading has stages: if the count began again, another game scene
    // could replace the first one.
    for (int frame = 0; frame <= LoadingScene::kStageCount; ++frame)
        preloader->update(0);
    EXPECT_EQ(GameScene::getInstance(), asked) << "the loading is not run again";
    MainController::getInstance()->finishChange();
}

// A screen of 1024 by 600 has a shape for which the used area's origin lies left of zero, and the
// test asserts this first.
class LetterboxedLoading : public test::GameTest {
protected:
    LetterboxedLoading() : GameTest({1024, 600}) {}
    void SetUp() override { launchInstalled(); }
};

TEST_F(LetterboxedLoading, TheTipStandsAboveTheBarAndTheVersionAtTheCornerThatTheUsedAreaGives) {
    const engine::Point origin = ui::UEEditDecode::getRealZeroPositon();
    const engine::Size used = ui::UEEditDecode::getRealUsedScreenSize();
    // With an origin of 0 the version's place would be the same whether or not the origin was
    // added, and the check would prove nothing.
    ASSERT_LT(origin.x, 0);
    MainController::userData->tipsType = 2;
    MainController::getInstance()->changeScene(GAMESTATE::Loading);
    const std::string shown = PublicConst::getInstance()->getShowVer();
    // The label is known only by its text, so all labels are searched anew on each call. The
    // result is null until the scene has made it, which is what runUntil waits on.
    const auto versionLabel = [&]() -> engine::LabelTTF* {
        for (engine::LabelTTF* label : findAll<engine::LabelTTF>()) {
            if (label->getString() == shown)
                return label;
        }
        return nullptr;
    };
    ASSERT_TRUE(runUntil([&] { return versionLabel() != nullptr; }));
    saveScreenshot("loading-letterboxed");
    EXPECT_EQ(versionLabel()->getAnchorPoint(), engine::Point(1, 0));
    // The anchor (1, 0) is the label's lower right corner, so the text ends exactly at the used
    // area's right edge, origin.x + used.width.
    EXPECT_EQ(versionLabel()->getPosition(), engine::Point(origin.x + used.width, origin.y));

    const std::vector<TextShow*> tips = findAll<TextShow>();
    // The counts are asserted before front() is called, which is undefined on an empty vector.
    ASSERT_EQ(tips.size(), 1u);
    const TextShow& tip = *tips.front();
    const std::vector<engine::ProgressTimer*> progress = findAll<engine::ProgressTimer>();
    ASSERT_EQ(progress.size(), 1u);
    const engine::ProgressTimer& timer = *progress.front();
    const engine::Node& bar = *timer.getParent();
    EXPECT_EQ(bar.getPosition(), engine::Point(used.width / 2, 51));
    // The bar fills from the left over the frame's corner, under its cover.
    EXPECT_EQ(timer.getType(), engine::ProgressTimer::Type::BarFromLeft);
    EXPECT_EQ(timer.getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(timer.getPosition(), engine::Point(0, 0));
    // The bar holds only the timer and the cover. The cover is the second child, so it is drawn
    // over the filling.
    ASSERT_EQ(bar.getChildrenCount(), 2);
    const engine::Node& cover = *bar.getChildren()[1];
    EXPECT_NE(&cover, &timer);
    EXPECT_EQ(cover.getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(tip.getAnchorPoint(), engine::Point(0.5f, 0));
    EXPECT_EQ(tip.getScaleY(), -1);
    // The scale of -1 turns the tip over about its lower edge, so it hangs down from its position
    // and its own height must be added. With a tip 40 high and a bar 20 high centred on 51, y is
    // 51 + 40 + 10 + 10 = 111. The tip then covers 71 to 111, ten above the bar's top at 61.
    EXPECT_EQ(tip.getPosition(), engine::Point(used.width / 2, 51 + tip.getContentSize().height +
                                                                   bar.getContentSize().height / 2 + 10));
    // The tips type 2 set before the change may show either of two texts, so one word from each is
    // accepted.
    EXPECT_THAT(tip.displayedText(),
                testing::AnyOf(testing::HasSubstr("team"), testing::HasSubstr("potions")));
}

} // namespace
} // namespace quivane
