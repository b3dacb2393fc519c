// Walking, aiming and the minimap, as they are played. The role starts on tile (30, 22) of the town.

#include "Classes/app/GameScene.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/Fast.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/net/messages/combat.h"
#include "Classes/net/messages/guild.h"
#include "Classes/net/messages/player.h"
#include "Classes/net/messages/shortcut.h"
#include "Classes/net/messages/world.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/unit/Monster.h"
#include "Classes/unit/Robot.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/GameMap.h"
#include "Classes/world/map/TouchSmallMap.h"
#include "Classes/world/worldmap/WorldMapManager.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/InGame.h"

#include <algorithm>

namespace quivane {
namespace {

using engine::Point;
using sample::makeId;
using testing::HasSubstr;
using PickMode = GameWorld::PickMode;

// The number within an id also turns up bare: 101 and 106 name the elder and the ranger to the
// walk's listener, and 2001 is the body of the request about Brenna.
const sample::Id kElder = makeId(sample::kNpcUnit, 101);
const sample::Id kRanger = makeId(sample::kNpcUnit, 106);
const sample::Id kBrenna = makeId(sample::kPlayerUnit, 2001);
const sample::Id kUlfar = makeId(sample::kPlayerUnit, 2004);
const sample::Id kSlime = makeId(sample::kMonsterUnit, 1);
const sample::Id kWolf = makeId(sample::kMonsterUnit, 3);
const sample::Id kHerb = makeId(sample::kGatherableUnit, 1);

class InTown : public test::InGame {
protected:
    void move(Unit* unit, Point position) { world().setPosition(unit, position); }
    /// To that offset from the local player.
    Unit* bring(const sample::Id& id, Point offset) {
        // The offset counts from where the player stands at this call. The unit does not move
        // along afterwards, so a test brings it again once the player has walked.
        move(unit(id), user().getPosition() + offset);
        return unit(id);
    }

    // A walk to a spot shows as an auto run and a walk up to a unit as a followed target, so both
    // must be over. The result has to be looked at, since false means that the walk did not end in
    // time.
    [[nodiscard]] bool walkEnds() {
        return runUntil([&] { return !user().getAutoRun() && !user().isFollowTarget(); });
    }
};

class InField : public InTown {
protected:
    // Changes the role that the server holds, so that the game comes up in the field, with the
    // player on tile (6, 22), which is at (208, 720) in pixels.
    void prepare(sample::Realm& realm) override {
        auto& role = realm.state<sample::Role>();
        role.map.id = sample::kField;
        role.tile = {6, 22};
    }
};

TEST_F(InTown, ATapWalksStraightThereOrRoundAWallAndTheCameraFollows) {
    // The player starts at (976, 720), and the garden's wall spans y from 960 to 992. This point
    // lies above the wall, so the way to it is straight.
    const Point inFrontOfTheWall{990, 900};
    tap(onScreen(inFrontOfTheWall));
    ASSERT_TRUE(walkEnds());
    EXPECT_EQ(user().getPosition(), inFrontOfTheWall);

    // The centre of this tile is (976, 1008), on the other side of the wall, so the straight way
    // is blocked and the walk has to go round.
    tapTile({30, 31});
    saveScreenshot("map-before-wall");
    ASSERT_TRUE(walkEnds());
    EXPECT_EQ(user().getPosition(), tileCentre({30, 31}));
    // The camera's corner would be (576, 768), short of the map's edges, so the player stands in
    // the very middle of the 800 by 480 view.
    EXPECT_EQ(onScreen(user().getPosition()), Point(400, 240));
    saveScreenshot("map-behind-wall");
}

// A tap ends the walk under way with its destination: kept, that walk would be taken up again on the next
// map that the player is brought to.
TEST_F(InTown, ATapEndsTheWalkThatWasUnderWayOnEveryMap) {
    world().setAutoRun(sample::kField, 9, 20);
    // The tap must meet a walk that has really begun, so the test waits until the auto run is
    // there.
    ASSERT_TRUE(runUntil([&] { return user().getAutoRun() != nullptr; }));
    tap(onScreen(user().getPosition() + Point{0, 64}));
    // Setting out for another map asks the server for the roots. With the old requests dropped,
    // one that shows up later can only come from a walk that was taken up again.
    server.forgetRequests();
    travelTo(sample::kField, {10, 24});
    EXPECT_EQ(userData().mapId, sample::kField);
    runFor(3);
    EXPECT_FALSE(server.received(msg::GetRoots));
    EXPECT_FALSE(user().isAutoRunning());
}

TEST_F(InTown, ATapOnTheGroundForgetsWhatTheWalkUnderWayWasToDoOnArrival) {
    constexpr intptr_t kElderTemplate = 101;
    user().setAutoRunTargetLiser(&world(), kElderTemplate);
    // The elder stands 96 pixels above the start and this spot is 64 below it, so a walk on to the
    // elder would show in the final position.
    const Point spot = user().getPosition() + Point{0, 64};
    tap(onScreen(spot));
    EXPECT_EQ(user().getAutoRunTargetLiser(), nullptr);
    ASSERT_TRUE(walkEnds());
    runFor(2);
    EXPECT_EQ(user().getPosition(), spot) << "not walked on to the elder";
}

TEST_F(InTown, APlayerWithoutControlNeitherWalksNorAims) {
    user().setARL(User::kNoControl);
    tapTile({33, 23});
    tapUnit(kElder);
    EXPECT_FALSE(user().getAutoRun());
    EXPECT_FALSE(user().getAim());
}

TEST_F(InTown, ATapOnAGatherableSelectsItAndTheGatheringAssistantWalksUpAndGathers) {
    tapUnit(kHerb);
    EXPECT_EQ(user().getAim(), unit(kHerb));
    EXPECT_TRUE(world().isGather());
    // The tap selects the herb and starts the assistant at once, but the request waits until the
    // player has come within 96 pixels, which is three tiles.
    EXPECT_FALSE(server.received(msg::GatherItem));
    ASSERT_TRUE(runUntil([&] { return server.received(msg::GatherItem); }));
    EXPECT_LE(GameWorld::getDistance(&user(), unit(kHerb)), 96);
    // Only the bodies are compared, so the expected packet can carry 0 as its message number.
    EXPECT_EQ(server.next(msg::GatherItem).body, test::Packet(0).id(kHerb).u16(3003).body);
}

TEST_F(InTown, ATapOnTheGroundSendsTheGatheringAssistantAway) {
    // The herb lies to the right and the tap goes to the left, so an assistant that was still at
    // work would lead the player visibly away from the tapped spot.
    bring(kHerb, {200, 0});
    tapUnit(kHerb);
    ASSERT_TRUE(world().isGather());
    runFrames(2);
    // Taken after the two frames, since the assistant may already have moved the player by then.
    const Point away = user().getPosition() - Point{160, 0};
    tap(onScreen(away));
    EXPECT_FALSE(world().isGather());
    ASSERT_TRUE(walkEnds());
    runFor(3);
    EXPECT_EQ(user().getPosition(), away) << "not walked back to the herb";
    EXPECT_FALSE(server.received(msg::GatherItem));
}

TEST_F(InTown, TheActionButtonAsksAboutASelectedPlayerButNeverPicksOne) {
    move(&user(), tileCentre({10, 38}));
    bring(kBrenna, {40, 0});
    // Nothing is aimed at yet, so the button searches by itself. Brenna is 40 pixels away and
    // still is not taken, which leaves the warning.
    world().doOk(false);
    EXPECT_FALSE(user().getAim());
    EXPECT_THAT(warningLine(), HasSubstr("no target"));

    runFrames(1);
    tapUnit(kBrenna);
    world().doOk(false);
    EXPECT_TRUE(netWaitShown());
    EXPECT_EQ(server.next(msg::PlayerInfo).body, test::Packet(0).u32(2001).body);
}

TEST_F(InTown, TouchingTheAimAgainLeavesAFriendAloneAndWalksToAFarNpcBeforeTalking) {
    bring(kBrenna, {40, 0});
    tapUnit(kBrenna);
    tapUnit(kBrenna);
    runFrames(2);
    EXPECT_FALSE(server.received(msg::PlayerInfo));
    EXPECT_FALSE(user().isFollowTarget());
    EXPECT_TRUE(findAll<FunctionMenu>().empty()) << "no player menu";

    // At 200 pixels the elder is beyond the 96 at which talking starts. The first tap takes aim,
    // and the second sets the player walking up to him.
    bring(kElder, {200, 0});
    tapUnit(kElder);
    tapUnit(kElder);
    EXPECT_TRUE(user().isFollowTarget());
    EXPECT_EQ(NpcMenu::getNpcMenu(), nullptr) << "too far to talk yet";
    EXPECT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() != nullptr; }));
    EXPECT_LE(GameWorld::getDistance(&user(), unit(kElder)), 96);
    EXPECT_FALSE(user().isFollowTarget()) << "the menu ends the walk";
}

TEST_F(InTown, ThePanelOpensTheMenuOfAPlayerAtOnceAndTheButtonCannotInspectARobot) {
    const Point standing = user().getPosition();
    // 250 pixels are not quite eight tiles, so the menu opens where the player stands, although
    // the distance is well over the 96 pixels at which a walk up to a unit ends.
    bring(kBrenna, {-250, 0});
    tapUnit(kBrenna);
    ASSERT_TRUE(waitFor("tm"));
    ASSERT_TRUE(tap("tm"));
    EXPECT_EQ(findAll<FunctionMenu>().size(), 1u) << "twenty tiles are near enough";
    EXPECT_FALSE(user().isFollowTarget());
    EXPECT_EQ(user().getPosition(), standing);

    Robot* robot = Robot::initRobot();
    robot->reset();
    UnitId id(990001);
    id.setType(UnitId::kRobot);
    robot->setUId(id);
    // Marks the robot as a friend. In the field, a robot made in the same way but without this
    // counts as an enemy.
    robot->setFriendly(1);
    robot->setPosition(standing + Point{40, 0});
    world().addSp(robot, true, true, GameWorld::kUnitLayer);
    // The aim is set directly, so the button has only to act on it and its own search plays no
    // part.
    user().setAim(robot);
    world().doOk(false);
    EXPECT_EQ(warningLine(), "This character cannot be inspected.");
}

TEST_F(InTown, ThePanelWalksUpToAPlayerBeyondTwentyTilesBeforeItOpensTheMenu) {
    bring(kBrenna, {-250, 0});
    tapUnit(kBrenna);
    ASSERT_TRUE(waitFor("tm"));
    // 660 pixels are a little over twenty tiles, which are 640. Brenna is tapped while near and
    // moved only then, because at this distance she is outside the view and could not be tapped.
    bring(kBrenna, {660, 0});
    ASSERT_TRUE(tap("tm"));
    EXPECT_TRUE(findAll<FunctionMenu>().empty());
    EXPECT_TRUE(user().isFollowTarget());
    ASSERT_TRUE(runUntil([&] { return !findAll<FunctionMenu>().empty(); }));
    EXPECT_LE(GameWorld::getDistance(&user(), unit(kBrenna)), 96);
    EXPECT_FALSE(user().isFollowTarget()) << "the menu ends the walk";
}

// What a touch on a unit and the action button leave of a walk under way: the touch forgets what the walk was
// to do on arrival, and the button ends the walk.
TEST_F(InTown, ATouchOnAUnitForgetsTheWalksErrandAndTheActionButtonEndsTheWalk) {
    user().setAutoRunTargetLiser(&world(), 101);
    tapUnit(kBrenna);
    EXPECT_EQ(user().getAutoRunTargetLiser(), nullptr);

    world().setAutoRun(sample::kField, 9, 20);
    ASSERT_TRUE(runUntil([&] { return user().getAutoRun() != nullptr; }));
    world().doOk(false);
    EXPECT_FALSE(user().isAutoRunning());
    const Point standing = user().getPosition();
    // Time has to pass here: a walk that was only hidden and not ended would move the player on.
    runFor(1);
    EXPECT_EQ(user().getPosition(), standing);
}

TEST_F(InTown, AMaterialOutOfReachIsNotWalkedToWhileAGatheringRunsAndOfTwoAsNearTheFirstIsTheNearest) {
    Unit* herb = bring(kHerb, {40, 0});
    user().setAim(herb);
    world().doInteract(&user(), herb);
    ASSERT_TRUE(runUntil([&] { return server.received(msg::GatherItem); }));
    // A total above zero shows that the gathering is still running. This is the state in which a
    // herb moved 300 pixels away must not start a walk.
    ASSERT_GT(user().getGatherTotal(), 0);
    bring(kHerb, {300, 0});
    world().doInteract(&user(), herb);
    EXPECT_FALSE(user().isFollowTarget());

    // Both now stand exactly 60 pixels from the player, so distance cannot decide between them and
    // their order in the world's list has to.
    Unit* elder = bring(kElder, {0, 60});
    bring(kHerb, {60, 0});
    runFor(1);
    const auto place = [&](const Unit* unit) {
        // Gives the unit's place in the list by comparing the bare pointers. Two places can be
        // compared with each other as long as the list does not change in between.
        return std::ranges::find(world().getAllSprite(), unit, &engine::Ref<Unit>::get);
    };
    // The search for an NPC takes a herb into account as well, so either may come back; the search
    // for a material below passes over the elder.
    EXPECT_EQ(world().getTargetToNearNPC(96), place(elder) < place(herb) ? elder : herb);
    EXPECT_EQ(world().getTargetToNearMaterial(96), herb);
}

TEST_F(InField, TheActionButtonTurnsFromADeadAimToTheNextLivingEnemyAndAsksAboutASacrificeThere) {
    move(&user(), tileCentre({45, 25}));
    user().setAim(bring(kSlime, {40, 0}));
    unit<Monster>(kSlime)->toDeath();
    // The wolf is five times as far away as the slime, so it can be chosen only because the slime
    // is dead. The same press of the button also sends the question about the sacrifice.
    bring(kWolf, {200, 0});
    unit<Monster>(kWolf)->touchMode = Monster::kSacrificeTouch;
    world().doOk(false);
    EXPECT_EQ(user().getAim(), unit(kWolf));
    EXPECT_EQ(server.next(msg::ReqLegionUndercitySacrificeCheck).body, test::Packet(0).id(kWolf).body);
    // Waits out the whole time limit for an attack that must not come.
    EXPECT_FALSE(runUntil([&] { return server.received(msg::UserAttack); })) << "a sacrifice is not struck";
}

TEST_F(InField, TouchingTheAimedEnemyAgainAttacksIt) {
    move(&user(), tileCentre({45, 25}));
    bring(kSlime, {40, 0});
    tapUnit(kSlime);
    runFrames(5);
    EXPECT_FALSE(server.received(msg::UserAttack)) << "the first touch only takes aim";
    tapUnit(kSlime);
    EXPECT_TRUE(runUntil([&] { return server.received(msg::UserAttack); }));
}

TEST_F(InField, ATouchAndTheActionButtonRankUnitsDifferently) {
    constexpr uint16_t kMayNotFight = 1;
    const Point spot = user().getPosition() + Point{60, 0};
    // The touch falls ten pixels above the spot where the units stand, while the button searches
    // an area of 100 by 100 at the spot itself.
    const auto touched = [&] { return world().checkTouchUnit(PickMode::Touch, spot - Point{0, 10}); };
    const auto found = [&] { return world().checkTouchUnit(PickMode::ActionButton, spot, {100, 100}); };
    // The wolf stands 8 pixels lower and so in front, which decides for the touch. The slime is
    // nearer both to the player, 60 against about 60.5 pixels, and to the spot, 0 against 8.
    Unit* slime = bring(kSlime, {60, 0});
    Unit* wolf = bring(kWolf, {60, 8});
    EXPECT_EQ(touched(), wolf) << "in front";
    EXPECT_EQ(found(), slime) << "nearer";

    Unit* foe = bring(kUlfar, {60, 0});
    // Where players may fight, Ulfar counts as a foe and wins the touch, though the wolf still
    // stands in front of him.
    userData().pkMap = true;
    user().setPVPFlag(0);
    EXPECT_EQ(touched(), foe);
    unit<Player>(kUlfar)->setPVPFlag(kMayNotFight);
    EXPECT_EQ(touched(), wolf) << "a foe who may not fight ranks as a friend";
    unit<Player>(kUlfar)->setPVPFlag(0);
    // With an NPC on the same spot the two part ways again: the touch prefers the ranger, and the
    // button the foe.
    Unit* ranger = bring(kRanger, {60, 0});
    EXPECT_EQ(touched(), ranger);
    EXPECT_EQ(found(), foe);

    // With fighting off, Ulfar is no longer a target for the button, which falls back to the slime
    // at the same distance.
    userData().pkMap = false;
    EXPECT_EQ(touched(), ranger);
    EXPECT_EQ(found(), slime);
    EXPECT_EQ(world().checkTouchUnitByPoint(spot - Point{0, 10}), foe) << "by the touch priority alone";

    // Puts the wolf level with the slime, so that both are equally near. The search for a near NPC
    // or material settles such a tie the other way, for the first in the list.
    bring(kWolf, {60, 0});
    const auto place = [&](const Unit* unit) {
        return std::ranges::find(world().getAllSprite(), unit, &engine::Ref<Unit>::get);
    };
    const Unit* later = place(wolf) > place(slime) ? wolf : slime;
    EXPECT_EQ(found(), later) << "of two as near, the later in the list";
}

TEST_F(InField, AChosenAimIsKeptFartherThanOneThatCameByItself) {
    // Places the slime and lets the world choose again, then tells what is aimed at. The calls
    // build on each other, because the aim left by one is what the next may keep or drop.
    const auto aimWith = [&](float distance) {
        bring(kSlime, {distance, 0});
        world().changeMoveTarget();
        return user().getAim();
    };
    EXPECT_EQ(aimWith(96), unit(kSlime));
    EXPECT_EQ(aimWith(97), nullptr);
    // A tap makes the aim a chosen one, and its limit goes up from 96 pixels to 384, from three
    // tiles to twelve. Each limit still counts as within reach, and one pixel more loses the aim.
    tapUnit(kSlime);
    saveScreenshot("map-field");
    EXPECT_EQ(aimWith(384), unit(kSlime));
    EXPECT_EQ(aimWith(385), nullptr);
}

// Automatic play keeps a living enemy that it aimed at, and with no enemy near takes a near NPC.
TEST_F(InField, AReChoiceKeepsALivingAimThatCameByItselfAndWithNoEnemyNearTakesAnNpc) {
    bring(kSlime, {90, 0});
    bring(kWolf, {0, 60});
    // Either enemy may come first. The test then aims at the other one, so a fresh search would
    // change the aim and only keeping it leaves it as it is.
    Unit* first = world().getTargetToNearEnemy(&user(), 96, GameWorld::EnemyFilter::Fighters);
    ASSERT_TRUE(first == unit(kSlime) || first == unit(kWolf));
    Unit* other = first == unit(kSlime) ? unit(kWolf) : unit(kSlime);
    user().setAim(other);
    world().changeMoveTarget();
    EXPECT_EQ(user().getAim(), other);

    user().removeAim();
    // Both enemies must be out of reach for the NPC to be taken: the slime at 300 is beyond the 96
    // of a search, and the wolf, aimed at by a tap, has to go past 384.
    bring(kSlime, {-300, 0});
    bring(kWolf, {40, 0});
    tapUnit(kWolf);
    ASSERT_EQ(user().getAim(), unit(kWolf));
    ASSERT_TRUE(user().aimChosen);
    bring(kWolf, {400, 0});
    Unit* ranger = bring(kRanger, {0, 60});
    world().changeMoveTarget();
    EXPECT_EQ(user().getAim(), ranger);
    EXPECT_FALSE(user().aimChosen) << "it came by itself";
}

TEST_F(InField, TheSearchesForAnEnemyPassOverAFoeWhoMayNotFightAndTheRandomOneOverRobots) {
    constexpr uint16_t kMayNotFight = 1;
    using enum GameWorld::EnemyFilter;
    Unit* foe = bring(kUlfar, {40, 0});
    unit<Player>(kUlfar)->setPVPFlag(kMayNotFight);
    EXPECT_EQ(world().getTargetToNearEnemy(&user(), 96, Players), nullptr);
    unit<Player>(kUlfar)->setPVPFlag(0);
    EXPECT_EQ(world().getTargetToNearEnemy(&user(), 96, Players), foe);
    // Takes Ulfar out of the 96 pixels, so the robot is the only one left for the two searches to
    // differ on.
    bring(kUlfar, {400, 0});

    Robot* robot = Robot::initRobot();
    robot->reset();
    UnitId id(990001);
    id.setType(UnitId::kRobot);
    robot->setUId(id);
    robot->setPosition(user().getPosition() + Point{40, 0});
    world().addSp(robot, true, true, GameWorld::kUnitLayer);
    // Both searches look for enemies. Were the robot a friend, the random search would find
    // nothing for that reason alone and prove nothing about robots.
    ASSERT_TRUE(robot->isEnemy());
    EXPECT_EQ(world().getTargetToNearEnemy(&user(), 96, Fighters), robot);
    EXPECT_EQ(world().getRandomTargetToNearEnemy(&user(), 96, Fighters), nullptr);
}

// The touch strikes with a soul skill in the attack's slot; the button only with a skill.
TEST_F(InField, ASoulSkillInTheAttackSlotStrikesOnASecondTouchButNotFromTheButton) {
    move(&user(), tileCentre({45, 25}));
    user().getFast(UserData::kBasicAttackSlot)->setType(FastKind::Soul);
    // Full power rules out a lack of it as the reason why the button does not strike.
    user().setPower(user().getMaxPower());
    bring(kSlime, {40, 0});
    tapUnit(kSlime);
    // The slime is already aimed at by the tap before, so the button has its target and still
    // sends no attack. The next tap is the second touch on the same aim, and that one strikes.
    world().doOk(false);
    EXPECT_FALSE(runUntil([&] { return server.received(msg::UserAttack); }));
    tapUnit(kSlime);
    EXPECT_TRUE(runUntil([&] { return server.received(msg::UserAttack); }));
}

TEST_F(InField, TheMinimapCentresTheMapsNameOnItsPlateWhateverItsLengthInTheColourOfItsRules) {
    // Seven to the right of the frame's middle, which is half the frame's 140 from the screen's edge.
    constexpr Point kNameCentre{800 - 70 + 7, 12};
    const auto colourOf = [](const test::Widget& text) {
        return dynamic_cast<engine::LabelTTF&>(*text.node).getColor().rgb();
    };
    const auto name = findText("Windmere");
    ASSERT_TRUE(name);
    EXPECT_EQ(test::viewRect(*name->node).centre(), kNameCentre);
    EXPECT_EQ(colourOf(*name), 0xFF0000u) << "players may fight here";

    // The new name and rules are set before the second minimap is made, which must show them from
    // the start: a name too long for the plate, and green instead of red.
    userData().mapName = "The Long Road Past the Mill";
    userData().pkMap = false;
    TouchSmallMap* another = TouchSmallMap::create();
    ASSERT_TRUE(another);
    // Turned upside down and moved up by 480, the minimap counts y from the top of the screen: a
    // child at 12 lies at 480 - 12 = 468 in the scene.
    another->setScaleY(-1);
    another->setPosition(0, 480);
    GameScene::getInstance()->addChild(another, 1);
    const auto longName = findText("The Long Road Past the Mill");
    ASSERT_TRUE(longName);
    const engine::Rect whole = test::viewRect(*longName->node);
    EXPECT_EQ(whole.centre(), kNameCentre) << "not pulled back from the screen's edge";
    EXPECT_GT(whole.maxX(), 800);
    EXPECT_EQ(colourOf(*longName), 0x00FF00u);
}

class MinimapOnABareStage : public test::OnBareStage {};

TEST_F(MinimapOnABareStage, IsNotMadeWhenAPictureIsMissing) {
    loseFile("zjm36.png");
    EXPECT_EQ(TouchSmallMap::create(), nullptr);
}

TEST_F(InField, TheActionButtonAttacksAnEnemyButAsksAboutASacrifice) {
    move(&user(), tileCentre({45, 25}));
    bring(kSlime, {40, 0});
    unit<Monster>(kSlime)->touchMode = Monster::kSacrificeTouch;
    // The first press finds the slime and takes aim at it. The request is looked for after the
    // second, when the aim is already there.
    world().doOk(false);
    EXPECT_EQ(user().getAim(), unit(kSlime));
    world().doOk(false);
    EXPECT_EQ(server.next(msg::ReqLegionUndercitySacrificeCheck).body, test::Packet(0).id(kSlime).body);
    runFrames(5);
    EXPECT_FALSE(server.received(msg::UserAttack));

    // With the mode back at zero the same slime is an ordinary enemy, and the same button attacks
    // it.
    unit<Monster>(kSlime)->touchMode = 0;
    world().doOk(false);
    EXPECT_TRUE(runUntil([&] { return server.received(msg::UserAttack); }));
}

TEST_F(InField, AProtectedPlayerIsAskedOnceBeforeAttackingAnother) {
    // The lowest bit is the one that other tests here set by itself for a player who may not
    // fight.
    constexpr uint16_t kUnderProtection = 0b11;
    user().setPVPFlag(kUnderProtection);
    user().setAim(bring(kUlfar, {40, 0}));
    world().doOk(false);
    // Stands for a second attempt while the question is still open: it is answered with 1, and no
    // other box is needed. Confirming then sends the request to end the protection, and the attack
    // itself is not sent along with it.
    EXPECT_EQ(world().checkPVP(), 1) << "the box is open already";
    confirm();
    EXPECT_TRUE(server.received(msg::RemovePvpProtect));
    EXPECT_FALSE(server.received(msg::UserAttack));
}

TEST_F(InTown, AnAutoRunCrossesToAnotherMapAndTurnsToTheNpcThere) {
    // There is no way to map 0, so the run is refused with a warning and the server is not asked
    // for the roots.
    world().setAutoRun(0, 9, 20);
    EXPECT_THAT(warningLine(), HasSubstr("no way"));
    EXPECT_FALSE(server.received(msg::GetRoots));

    // Set before the walk starts, the listener is kept across the map.
    user().setAutoRunTargetLiser(&world(), 106);
    world().setAutoRun(sample::kField, 9, 20);
    waitForMap();
    EXPECT_EQ(userData().mapId, sample::kField);
    // Set by hand so that the check after the walk can tell that turning to the NPC clears it.
    user().gatherDone = true;
    ASSERT_TRUE(walkEnds());
    EXPECT_EQ(tileAt(user().getPosition()), Point(9, 20));
    EXPECT_EQ(user().getAim(), unit(kRanger));
    EXPECT_TRUE(user().aimChosen);
    EXPECT_FALSE(user().gatherDone);
    EXPECT_EQ(user().getDirection(), dir::kUp);
}

class Minimap : public InTown {
protected:
    void SetUp() override {
        InTown::SetUp();
        // The pointer is shared by the whole program. A minimap that the game has already made is
        // used as it is; otherwise one is made here and given the elder's dot, on his tile three
        // above the player's.
        if (TouchSmallMap::SmallMap)
            return;
        TouchSmallMap::SmallMap = TouchSmallMap::create();
        TouchSmallMap::SmallMap->setScaleY(-1);
        TouchSmallMap::SmallMap->setPosition(0, 480);
        GameScene::getInstance()->addChild(TouchSmallMap::SmallMap.get(), 1);
        TouchSmallMap::SmallMap->addNpc({30, 19});
    }

    // The player's place on the minimap. Other dots are set off from it by an eighth of their
    // distance on the map.
    static constexpr Point kArrow{750, 70};

    /// Null when no dot is shown at that offset from the arrow.
    const engine::Texture2D* dotAt(Point offset) {
        // Lets the dots catch up with units that the test has just moved.
        runFrames(2);
        for (engine::Node* child : TouchSmallMap::SmallMap->getChildren()) {
            auto* dot = dynamic_cast<engine::Sprite*>(child);
            // A hidden dot counts as none. The positions can be compared exactly, because an
            // eighth of a whole number has an exact binary value. The texture is returned so that
            // a test can tell one kind of dot from another.
            if (dot && dot->isVisible() && dot->getPosition() == kArrow + offset)
                return dot->getTexture();
        }
        return nullptr;
    }
};

TEST_F(Minimap, DotsFollowTheUnitsThatAreInRange) {
    EXPECT_TRUE(dotAt({0, -12})) << "the elder";
    // Brenna stands 128 pixels to the left and 128 below, an eighth of which is 16. As a team mate
    // she must keep her place but get another picture.
    const auto* stranger = dotAt({-16, 16});
    ASSERT_TRUE(stranger);
    unit<Player>(kBrenna)->setTeamMate(true);
    EXPECT_THAT(dotAt({-16, 16}), testing::AllOf(testing::NotNull(), testing::Ne(stranger)));

    // On the minimap 312 and 320 pixels become 39 and 40, and 232 and 240 become 29 and 30, so the
    // range reaches farther to the side than downwards. The last case leaves Brenna's dot at (-10,
    // 1), the place that has to be empty once she has left.
    const std::pair<Point, bool> cases[] = {
        {{312, 0}, true}, {{320, 0}, false}, {{0, 232}, true}, {{0, 240}, false}, {{-80, 8}, true}};
    for (const auto& [offset, shown] : cases) {
        bring(kBrenna, offset);
        EXPECT_EQ(dotAt(offset * 0.125f) != nullptr, shown) << offset.x << ", " << offset.y;
    }
    push(sample::leaveOf(kBrenna));
    runFor(3);
    EXPECT_FALSE(dotAt({-10, 1}));
}

TEST_F(Minimap, AnNpcThatComesBetweenTwoFramesHasItsDotWhereItStands) {
    TouchSmallMap* another = TouchSmallMap::create();
    ASSERT_TRUE(another);
    another->setScaleY(-1);
    another->setPosition(0, 480);
    GameScene::getInstance()->addChild(another, 1);
    another->addNpc({30, 19});
    // No frame runs between adding the NPC and this check, so the dot must get its place as it is
    // added: three tiles up are 96 pixels, and an eighth of that is 12.
    const engine::Node* dot = another->getChildByTag(0);
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->getPosition(), kArrow + Point(0, -12)) << "placed from the player, not from no place";
}

class MinimapInField : public Minimap {
protected:
    // The other class for the field does not have the minimap's set-up, so the same start is given
    // here once more.
    void prepare(sample::Realm& realm) override {
        auto& role = realm.state<sample::Role>();
        role.map.id = sample::kField;
        role.tile = {6, 22};
    }
};

TEST_F(MinimapInField, AMonsterHasADotWhileInRangeAndLosesItWhenItLeaves) {
    ASSERT_TRUE(bring(kSlime, {40, 24}));
    EXPECT_TRUE(dotAt({5, 3}));
    bring(kSlime, {336, 24});
    EXPECT_FALSE(dotAt({42, 3})) << "beyond the circle to the side";
    // Brings the slime back into range first, so that its dot is there to be lost when the slime
    // leaves.
    bring(kSlime, {-40, 24});
    ASSERT_TRUE(dotAt({-5, 3}));
    push(sample::leaveOf(kSlime));
    runFor(1);
    EXPECT_FALSE(dotAt({-5, 3}));
}

TEST_F(Minimap, ShowsTheNameAndTheClockAndKeepsATapFromTheMap) {
    // 90000 seconds are 25 hours, which is one o'clock on the next day. The rest is 7 minutes and
    // 59 seconds, and the seconds are dropped without rounding up, hence 01 and 07.
    push(test::Packet(msg::RequestSystemClockReply).u32(90000 + 7 * 60 + 59));
    const auto clock = findText("01 07");
    ASSERT_TRUE(clock);
    // Five glyphs of 16 by 24, narrowed to six tenths and kept at their full height.
    const engine::Size shown = test::viewRect(*clock->node).size;
    EXPECT_NEAR(shown.width, 48, 0.01);
    EXPECT_NEAR(shown.height, 24, 0.01);
    EXPECT_TRUE(showsText("Greenhollow"));
    const std::pair<int16_t, float> turns[] = {{dir::kRight, 270}, {dir::kDown, 180}, {dir::kLeft, 90}};
    for (const auto& [direction, degrees] : turns) {
        user().changeDir(direction);
        runFrames(1);
        EXPECT_EQ(TouchSmallMap::mapHero->getRotation(), degrees) << direction;
    }
    saveScreenshot("minimap");

    userData().setSingleMode(true);
    // Nothing may open now, yet the minimap still has to take the tap: if it went through to the
    // map below, the player would start walking or take aim.
    tap(kArrow);
    runFrames(2);
    EXPECT_FALSE(WorldMapManager::getWorldMapManager()) << "nothing opens in single-player mode";
    EXPECT_FALSE(user().getAutoRun());
    EXPECT_FALSE(user().getAim());

    userData().setSingleMode(false);
    tap(kArrow);
    // The world map is looked for only after the server has replied.
    waitForReplies();
    EXPECT_TRUE(WorldMapManager::getWorldMapManager());
    EXPECT_FALSE(user().getAutoRun());
    EXPECT_FALSE(user().getAim());
}

} // namespace
} // namespace quivane
