// The map's touch unit: what a touch left to the map hands on, and what the new-player guide lets through.

#include "Classes/unit/player/MapTouchUnit.h"
#include "Classes/battle/BlinkSkill.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/unit/UnitListeners.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/WeakListener.h"
#include "engine/input/Touch.h"
#include "quivanelab/file/LoadData.h"
#include "sample/server/modules/World.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const sample::Id kElder = sample::makeId(sample::kNpcUnit, 101);
/// Over a unit's chest, above its feet.
constexpr float kChestHeight = 24;

// Notes the units it is handed in order, repeats included, so a test can check both who was
// touched and how often. It keeps bare pointers and does not own the units.
struct Receiver : SpriteTouchListener {
    void spriteTouched(Unit* unit) override { touched.push_back(unit); }
    std::vector<Unit*> touched;
};

// Puts recording receivers in place of those of the touch marker and of one NPC, so a test sees
// where a touch ended up without setting off what the world would do with it.
class MapTouch : public InGame {
protected:
    void prepare(sample::Realm& realm) override { sample::placeRole(realm, sample::kTown, {35, 21}); }

    void SetUp() override {
        InGame::SetUp();
        marker = MapTouchUnit::getInstance();
        elder = unit(kElder);
        ASSERT_TRUE(marker && elder);
        // The receivers found here are noted before they are replaced: TearDown gives them back,
        // and the tap mark test needs the ground's real one.
        groundReceiver = marker->getTouchListner();
        elderReceiver = elder->getTouchListner();
        marker->setTouchListner(&ground);
        elder->setTouchListner(&npc);
    }

    // The recorders are members of the fixture, so the marker and the elder must let go of them
    // before the fixture is destroyed. The guide is closed before the last frames run and the game
    // is torn down.
    void TearDown() override {
        marker->setTouchListner(groundReceiver.get());
        elder->setTouchListner(elderReceiver.get());
        if (NewPlayerHelper* guide = NewPlayerHelper::getInstance())
            guide->setClose(false);
        runFrames(2);
        InGame::TearDown();
    }

    // Calls the marker directly, without a dispatcher, and returns whether it claims the touch.
    // The point is in view coordinates, which is why the helpers below go through onScreen.
    bool touch(engine::Point viewPoint) {
        engine::Touch finger(0, viewPoint);
        engine::Event event;
        return marker->targetedTouchBegan(finger, &event);
    }
    // Map y grows downwards, so taking 24 from the feet's y gives a point on the body.
    engine::Point overElder() const {
        return onScreen(elder->getPosition() - engine::Point{0, kChestHeight});
    }
    /// Beside the role, where nobody stands.
    engine::Point openGround() const { return onScreen(user().getPosition() + engine::Point{0, 120}); }

    /// A guide of one step, made by `create`.
    NewPlayerHelper* startGuide(const std::string& create) {
        // The names have to agree: the package holds /new_player/maptouch.ini, initInstance asks
        // for maptouch.ini, and its step 1 is the section [1]. The package must be written and
        // loaded before the guide is made. If it cannot be loaded the result is null, so callers
        // assert it first.
        PackageBuilder package;
        package.add("/new_player/maptouch.ini", "[Condition]\nno_jump=1\n[1]\nInitAction=" + create + "\n",
                    1'000'000);
        host.writeAsset("map_touch.mpq", package.build());
        if (!qv::loadFileSystem("map_touch.mpq"))
            return nullptr;
        NewPlayerHelper* guide = NewPlayerHelper::initInstance("maptouch.ini", 1);
        // Callers ask for the step's nodes as soon as this returns, so the guide gets two frames
        // first.
        runFrames(2);
        return guide;
    }

    // Strong references: the marker can still be asked for its parent after its map is gone.
    engine::Ref<MapTouchUnit> marker;
    engine::Ref<Unit> elder;
    // The world's, which a change of map ends.
    engine::WeakListener<SpriteTouchListener> groundReceiver;
    engine::WeakListener<SpriteTouchListener> elderReceiver;
    Receiver ground;
    Receiver npc;
};

TEST_F(MapTouch, OpenGroundHandsOnTheMarkerAndAUnitItsReceiver) {
    const engine::Point point = openGround();
    // The point has to be free of units, or the touch would go to one of them and say nothing
    // about the ground. The check takes a point in the marker's own space, hence the conversion.
    ASSERT_FALSE(GameWorld::current()->checkTouchUnit(GameWorld::PickMode::Touch,
                                                      engine::Touch(0, point).getLocationIn(*marker)));
    EXPECT_TRUE(touch(point));
    EXPECT_THAT(ground.touched, ElementsAre(marker.get()));
    EXPECT_EQ(marker->getTouchPoint(), engine::Touch(0, point).getLocationIn(*marker));

    EXPECT_TRUE(touch(overElder()));
    EXPECT_THAT(npc.touched, ElementsAre(elder.get()));
    // Still one: the touch that went to the elder did not reach the ground's receiver as well.
    EXPECT_EQ(ground.touched.size(), 1u);

    // A unit without a receiver takes the touch all the same.
    elder->setTouchListner(nullptr);
    EXPECT_TRUE(touch(overElder()));
    EXPECT_EQ(ground.touched.size(), 1u);
}

TEST_F(MapTouch, AWalkOnOpenGroundLeavesTheTapMarkWhereTheFingerWas) {
    // The recorder would only note the touch; the mark comes from the world's own receiver.
    marker->setTouchListner(groundReceiver.get());
    const auto marks = [&] {
        std::vector<const BlinkSkill*> found;
        for (const engine::Node* child : marker->getChildren()) {
            if (const auto* mark = dynamic_cast<const BlinkSkill*>(child))
                found.push_back(mark);
        }
        return found;
    };
    // No mark before the touch, so the one found afterwards belongs to it.
    ASSERT_THAT(marks(), IsEmpty());
    ASSERT_TRUE(touch(openGround()));
    ASSERT_EQ(marks().size(), 1u);
    EXPECT_EQ(marks()[0]->getZOrder(), Unit::kOverlayZ);
    EXPECT_EQ(marks()[0]->getPosition(), marker->getTouchPoint());
}

TEST_F(MapTouch, AGuideLetsAUnitBeChosenOnlyOnItsSpriteStepAndKeepsOpenGround) {
    // The 101 in the step is the number in kElder, so the step points at the elder, and "sprite"
    // becomes the current tag.
    NewPlayerHelper* guide = startGuide("create:sprite,101,text=go");
    ASSERT_TRUE(guide);
    // As a step that holds the touches has it.
    guide->setEnable(true);
    ASSERT_EQ(guide->getCurTagString(), "sprite");
    ASSERT_THAT(guide->getCurStepNodes(), Contains(engine::Ref<engine::Node>(elder.get())));

    EXPECT_FALSE(touch(openGround())) << "open ground is left to the guide";
    EXPECT_THAT(ground.touched, IsEmpty());

    EXPECT_TRUE(touch(overElder()));
    EXPECT_THAT(npc.touched, ElementsAre(elder.get()));
    EXPECT_THAT(guide->getCurStepNodes(), Not(Contains(engine::Ref<engine::Node>(elder.get()))))
        << "the guide is told, and its step is done";
}

TEST_F(MapTouch, OnAnotherStepOnlyTheGuideHearsOfTheUnitUnlessItIsDisabled) {
    NewPlayerHelper* guide = startGuide("create:sprite,101,text=go");
    ASSERT_TRUE(guide);
    guide->setEnable(true);
    // The step points at the elder but under another tag.
    guide->setCurTagString("npcmenu");
    // The marker claims the touch although the elder's receiver hears nothing, so the result alone
    // does not tell whether a unit was chosen.
    EXPECT_TRUE(touch(overElder()));
    EXPECT_THAT(npc.touched, IsEmpty());
    EXPECT_THAT(guide->getCurStepNodes(), Not(Contains(engine::Ref<engine::Node>(elder.get()))))
        << "the guide is told all the same";

    // The tag is still "npcmenu" here, so it is the disabling alone that lets the touches through.
    guide->setEnable(false);
    EXPECT_TRUE(touch(overElder()));
    EXPECT_THAT(npc.touched, ElementsAre(elder.get()));
    EXPECT_TRUE(touch(openGround())) << "a disabled guide leaves the ground to the world";
    EXPECT_THAT(ground.touched, ElementsAre(marker.get()));
}

TEST_F(MapTouch, WhileAGuideRunsTheActionButtonFindsOnlyItsUnit) {
    // A material ranks before an NPC and lies nearer, so only the guide can make the elder the find.
    Unit* herb = unit(sample::makeId(sample::kGatherableUnit, 1));
    ASSERT_TRUE(herb);
    GameWorld& world = *GameWorld::current();
    world.setPosition(herb, user().getPosition() + engine::Point{40, 0});
    world.setPosition(elder.get(), user().getPosition() + engine::Point{200, 0});
    const auto found = [&] {
        return world.checkTouchUnit(GameWorld::PickMode::ActionButton, user().getPosition(), {640, 640});
    };
    // Without a guide the herb at 40 wins over the elder at 200; both lie within the area
    // searched, so the later change of result comes from the guide.
    ASSERT_EQ(found(), herb);

    NewPlayerHelper* guide = startGuide("create:sprite,101,text=go");
    ASSERT_TRUE(guide);
    guide->setEnable(true);
    ASSERT_EQ(guide->getCurSprite(), elder.get());
    EXPECT_EQ(found(), elder.get());
    guide->setEnable(false);
    EXPECT_EQ(found(), herb);
}

TEST_F(MapTouch, TheMarkerIsGoneWithItsMap) {
    travelTo(sample::kField, {12, 22});
    ASSERT_TRUE(MapTouchUnit::getInstance());
    // The fixture's reference keeps the old marker alive, so the new one cannot have been given
    // the same address.
    EXPECT_NE(MapTouchUnit::getInstance(), marker.get()) << "a new map makes a new marker";
    EXPECT_FALSE(marker->getParent());
}

TEST_F(MapTouch, AMarkerThatLeavesTheSceneIsNoLongerTheOne) {
    const engine::Ref<MapTouchUnit> spare = MapTouchUnit::initMapTouchUnit();
    EXPECT_EQ(spare->getUnitId()->getType(), UnitId::kTouchMarker);
    GameWorld::current()->addChild(spare.get());
    ASSERT_EQ(MapTouchUnit::getInstance(), spare.get());
    // An older marker that leaves after it leaves the newer one in place.
    engine::Node* map = marker->getParent();
    // The parent is noted first, because the marker has none once it is removed.
    ASSERT_TRUE(map);
    marker->removeFromParent();
    EXPECT_EQ(MapTouchUnit::getInstance(), spare.get());
    map->addChild(marker.get());
    spare->removeFromParent();
    // The first marker is back in the scene by now, yet there is no instance: returning to the
    // scene does not make a marker the current one again.
    EXPECT_EQ(MapTouchUnit::getInstance(), nullptr);
}

} // namespace
} // namespace test
