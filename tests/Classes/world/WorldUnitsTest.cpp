/*
 * Checks how the world builds, lists, orders, moves and removes its units from the server's
 * packets, and how settings and memory limits change what they show. A unit usually comes from two
 * steps: an information packet fills a record for its species, role or robot, then a spawn packet
 * with the unit's id builds it from that record. Later packets change the record, the unit, or
 * both, so many tests look at the two side by side. Pixel positions follow from tiles of 32
 * pixels: a tile's centre is its column and row times 32, plus 16. The tests share the game's
 * settings, limits and user data, so those that depend on a setting set it first.
 */
#include "Classes/app/GameSetData.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/settings/CSystem.h"
#include "Classes/app/widget/ParticleManage.h"
#include "Classes/net/messages/marriage.h"
#include "Classes/unit/InteractMetiral.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/Pet.h"
#include "Classes/unit/Robot.h"
#include "Classes/unit/player/Equipment.h"
#include "Classes/unit/player/PlayerListeners.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/Aura.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/TestHost.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

#include <set>

namespace test {
namespace {

using namespace quivane;
using engine::Point;
using sample::makeId;
using sample::OtherPlayer;

// These units are already in the sample town when a test starts. The ids join a kind with a
// number, so a player and a pet may carry the same number and still be different units.
const sample::Id kElder = makeId(sample::kNpcUnit, 101);
const sample::Id kBrenna = makeId(sample::kPlayerUnit, 2001);
const sample::Id kRider = makeId(sample::kPlayerUnit, 2002);
const sample::Id kFox = makeId(sample::kPetUnit, 1);
constexpr uint32_t kSlime = 201;

// Adds to the running game what the unit tests need: bringing in another player, supplying an
// effect to wear, and reading effect counts and list places.
class WorldUnits : public InGame {
protected:
    // The information and equipment must come before the spawn, because a player whose record is
    // unknown is not built. Only the last packet goes through push, which lets the client handle
    // all three. The result is null when the world chose not to show the player, and tests use
    // that as the answer.
    Player* appear(const OtherPlayer& player) {
        server.push(infoOf(player));
        server.push(equipmentOf(player));
        push(spawnOf(player));
        return unit<Player>(player.id());
    }

    /// Makes effect 9001 one that a player can wear.
    void provideEffect() {
        // The package is written first and then mounted, so that the effect can be found under its
        // usual path. ASSERT_TRUE needs a function that returns void, and on failure it leaves
        // only this helper, not the test that called it.
        writeFile(writableRoot() / "effects.mpq",
                  PackageBuilder()
                      .add("/g2d/project.g2d.save/objects/tavatar.obj/9001.xml",
                           "<object-stream><com.cell.rpg.template.TAvatar/></object-stream>")
                      .build());
        ASSERT_TRUE(qv::loadFileSystem("effects.mpq"));
    }

    // A player may have no particle manager, which counts as no effects.
    static int effectsOf(const Player& player) {
        return player.getParticleManage() ? player.getParticleManage()->getEffectNum() : 0;
    }

    // Gives the index in the world's list. A unit that is not listed yields the size of the list,
    // one past the last valid place.
    size_t placeInList(const Unit* listed) const {
        const auto& units = world().getAllSprite();
        return std::find(units.begin(), units.end(), listed) - units.begin();
    }
};

TEST_F(WorldUnits, TheRoleArrivesInATownFullOfPeople) {
    // The role starts on tile 30, 22: 30 * 32 + 16 is 976 and 22 * 32 + 16 is 720.
    EXPECT_EQ(user().getPosition(), Point(976, 720));
    EXPECT_EQ(world().getAllSprite().front(), &user());
    EXPECT_EQ(user().getAutoRunTargetLiser(), &world()) << "the world hears of a walk that asks for nobody";
    for (const uint16_t request : {0x5600, 0x5602, 0x9012, 0x3417, 0xA302})
        EXPECT_TRUE(server.received(request)) << std::hex << request;
    // No way may be asked for on arrival, since nobody has set a walk going yet.
    EXPECT_FALSE(server.received(0x9300));

    EXPECT_EQ(world().getSpNearNpc(), unit(kElder));
    EXPECT_EQ(world().getSpFromTemId(401), unit<InteractMetiral>(makeId(sample::kGatherableUnit, 1)));
    EXPECT_EQ(world().playerFindPet(toUnitId(kBrenna)), unit<Pet>(kFox));
    ASSERT_TRUE(unit<Player>(kRider));
    EXPECT_TRUE(unit<Player>(kRider)->isMounted());
    // Elder and Brenna are drawn on different sides of the hero, the elder behind him and Brenna
    // in front.
    EXPECT_LT(unit(kElder)->getZOrder(), user().getZOrder());
    EXPECT_GT(unit(kBrenna)->getZOrder(), user().getZOrder());
    runFor(3);
    tapUnit(kElder);
    EXPECT_EQ(user().getAim(), unit(kElder));
    tapTile({32, 24});
    EXPECT_TRUE(runUntil([&] { return tileAt(user().getPosition()) == Point(32, 24); }));
    saveScreenshot("world-town");
}

TEST_F(WorldUnits, OthersWalkTheirRoundsLeaveAndComeBack) {
    letOthersWalk();
    // Near means less than one tile, 32 pixels, from the tile's centre. Walkers pass through
    // points between centres, so an exact match could be missed from one frame to the next.
    const auto isNear = [&](const sample::Id& id, Point tile) {
        return GameWorld::getDistance(tileCentre(tile), unit(id)) < kTileSize;
    };
    ASSERT_TRUE(runUntil([&] { return isNear(kBrenna, {30, 26}); }));
    saveScreenshot("world-walking");
    ASSERT_TRUE(runUntil([&] { return isNear(kBrenna, {34, 26}) && isNear(kFox, {32, 27}); }));

    // The rider is aimed at before he leaves, because removing a unit must also clear an aim at
    // it. The hero would otherwise keep a pointer to a unit that is no longer on the map.
    user().setAim(unit(kRider));
    ASSERT_TRUE(runUntil([&] { return !unit(kRider); }));
    EXPECT_EQ(user().getAim(), nullptr);
    ASSERT_TRUE(runUntil([&] { return unit(kRider); }));
    EXPECT_EQ(unit<Player>(kRider)->getPlayerName(), "Corwin");
}

TEST_F(WorldUnits, AGatherablesStateAndItsHidingComeFromTheServer) {
    const sample::Id herbId = makeId(sample::kGatherableUnit, 1);
    auto* herb = unit<InteractMetiral>(herbId);
    ASSERT_NE(herb, nullptr);
    ASSERT_TRUE(herb->isInteract());
    ASSERT_FALSE(user().gatherDone);

    // The first value after the id switches the gathering off with 0 and on with 1, the second is
    // its time. Switching also changes the friendliness, to 255 when off and 1 when on.
    push(Packet(0x9009).id(herbId).u16(0).u16(25));
    EXPECT_FALSE(herb->isInteract());
    EXPECT_EQ(herb->getFriendly(), 255);
    push(Packet(0x9009).id(herbId).u16(1).u16(25));
    EXPECT_TRUE(herb->isInteract());
    EXPECT_FLOAT_EQ(herb->getInteractTime(), 2.5f) << "sent in tenths of a second";
    EXPECT_EQ(herb->getFriendly(), 1);

    // Addressed to a unit that is not gathered, they change nothing.
    push(Packet(0x9009).id(kElder).u16(0).u16(25));
    push(Packet(0x9010).id(kElder).u16(5));
    EXPECT_FALSE(user().gatherDone);
    // The same packet now names the herb and takes effect. This shows that the one above was
    // ignored because of its id and not because of its content.
    push(Packet(0x9010).id(herbId).u16(5));
    EXPECT_FALSE(herb->isInteract());
    EXPECT_TRUE(user().gatherDone);
}

TEST_F(WorldUnits, ASpawnThatCannotBeBuiltCreatesNothing) {
    Packet cutShort = spawnOf(sample::Monster{1, kSlime});
    // Dropping the last byte leaves the final field incomplete, while the id and everything before
    // it can still be read. A reader that built the unit as it went along would leave half a
    // monster behind.
    cutShort.body.pop_back();
    const size_t before = world().getAllSprite().size();
    for (const Packet& packet : {
             // The cases fail for different reasons: a body that is too short, a species without a
             // record, an id already on the map, a player without information, and an id of a kind
             // not built here. The last packet removes a unit that was never there. The list must
             // keep its size through all of them.
             cutShort,
             spawnOf(sample::Monster{2, 999}),
             spawnOf(sample::Npc{999}),
             spawnOf(sample::Npc{101}), // There already.
             spawnOf(OtherPlayer{999}),
             Packet(0x9006).id(makeId(17, 5)).u16(30).u16(20).u8(0).bytes(Bytes(40)),
             sample::leaveOf(makeId(sample::kMonsterUnit, 999)),
         })
        server.push(packet);
    waitForReplies();
    EXPECT_EQ(world().getAllSprite().size(), before);

    // The local player's own id going out of view would leave the map without its hero.
    sample::Id own{};
    // The hero's own id is copied byte by byte from his unit, so that the leave packet names
    // exactly the id that the client knows him by.
    std::copy_n(user().getUnitId()->getData(), own.size(), own.begin());
    push(sample::leaveOf(own));
    EXPECT_EQ(world().getAllSprite().size(), before);
    EXPECT_EQ(world().getAllSprite().front(), &user());
    EXPECT_TRUE(user().getParent());
}

TEST_F(WorldUnits, WhatCanBeTouchedReportsItsTouchesAndFightersTheirAdditionsToTheWorld) {
    const sample::Monster slime{1, kSlime, {.tile{10, 4}}};
    push(spawnOf(slime));
    ASSERT_TRUE(unit<Monster>(slime.id()));
    // The kinds seen are collected so that the final check can prove that the loop met an NPC, a
    // monster, a player and a gatherable. Without it, a loop that skipped them all would pass.
    std::set<int16_t> kinds;
    for (const Unit* each : world().getAllSprite()) {
        if (each == &user() || !each->getCanTouch())
            continue;
        kinds.insert(each->getKind());
        // The world is several kinds of listener at once, and each base may lie at its own address
        // inside it. The cast picks the base that the unit stores.
        EXPECT_EQ(each->getTouchListner(), static_cast<SpriteTouchListener*>(&world())) << each->getKind();
        if (dynamic_cast<const Monster*>(each) || dynamic_cast<const Player*>(each)) {
            EXPECT_EQ(each->getAddSpriteListner(), static_cast<AddSpriteListener*>(&world()))
                << each->getKind();
        }
    }
    EXPECT_TRUE(kinds.contains(UnitId::kNpc) && kinds.contains(UnitId::kMonster) &&
                kinds.contains(UnitId::kPlayer) && kinds.contains(UnitId::kGatherable));
}

TEST_F(WorldUnits, MonstersAndRobotsAreBuiltFromTheFirstRecordAtTheCentreOfTheirTile) {
    // A second record for the same species arrives before the monster. The name expected below is
    // still the first one, so a later record does not replace what is known.
    server.push(infoOf(kSlime, sample::Species{2002, "Impostor"}));
    const sample::Monster slime{1, kSlime, {.tile{10, 4}, .direction = 200, .level = 7, .hp = 0}};
    push(spawnOf(slime));
    const auto* monster = unit<Monster>(slime.id());
    ASSERT_TRUE(monster);
    // Tile 10, 4 gives 10 * 32 + 16 = 336 and 4 * 32 + 16 = 144. The monster is built although its
    // direction, 200, does not exist, and its 0 hit points make it dead from the start.
    EXPECT_EQ(monster->getPosition(), Point(336, 144));
    EXPECT_EQ(monster->getMonsterName(), "Pond Slime");
    EXPECT_EQ(monster->getLevel(), 7);
    EXPECT_TRUE(monster->isDead());

    const sample::Id robotId = makeId(UnitId::kRobot, 8);
    // A robot's name and weapon come with 0x9011 and its place with 0x9006, so the information has
    // to be there first. The second small value, 1, is the weapon type checked below.
    server.push(Packet(0x9011).id(robotId).string("Echo").u8(2).u8(1).u8(0).u32(1).u32(1).u64(0));
    push(Packet(0x9006).id(robotId).u16(28).u16(22).u8(3).u32(77).u8(9).u16(0).u32(50).u32(50).u64(0).u32(0));
    const auto* robot = unit<Robot>(robotId);
    ASSERT_TRUE(robot);
    EXPECT_EQ(robot->getPosition(), Point(912, 720));
    EXPECT_EQ(robot->getWeaponType(), 1);
    EXPECT_EQ(robot->getUnitTouchPriority(), -10);

    // One that spawns walking to the right keeps to the row of its tile: robots walk in pixels.
    const sample::Id walkerId = makeId(UnitId::kRobot, 9);
    server.push(Packet(0x9011).id(walkerId).string("Echo").u8(2).u8(1).u8(0).u32(1).u32(1).u64(0));
    // The two last values take the place of the single 32-bit zero that ends the spawn above,
    // which is the same four bytes: 60 and 0 here, where the standing robot has 0 and 0. After a
    // second the robot must be right of 912 and within a pixel of its row at 720.
    push(Packet(0x9006)
             .id(walkerId)
             .u16(28)
             .u16(22)
             .u8(3)
             .u32(78)
             .u8(9)
             .u16(0)
             .u32(50)
             .u32(50)
             .u64(0)
             .u16(60)
             .u16(0));
    runFor(1);
    ASSERT_TRUE(unit<Robot>(walkerId));
    EXPECT_GT(unit<Robot>(walkerId)->getPositionX(), 912);
    EXPECT_NEAR(unit<Robot>(walkerId)->getPositionY(), 720, 1);
}

TEST_F(WorldUnits, AtLowQualityFiveOfTheOwnNationAreShown) {
    GameSetData::getInstance()->setFrameQuality(GameSetData::kLowQuality, false);
    // The limit is asked for again after the quality has been set, so that it belongs to the low
    // quality.
    world().setNationCounterMax();
    // The town has three players and a pet.
    EXPECT_TRUE(appear({1}));
    // Four places are taken at the start and player 1 takes the fifth, so player 2 is turned away.
    // Player 3 is of another nation and is shown without a place.
    EXPECT_FALSE(appear({2}));
    EXPECT_TRUE(appear({.roleId = 3, .nation = 2}));
    push(sample::leaveOf(kFox));
    // A pet that cannot be built takes no place.
    push(spawnOf(sample::Pet{.number = 8, .species = 999}));
    // The fox's leaving brings the count from five to four, and the pet that could not be built
    // does not use up the gap. Player 2 therefore gets in now and the count is five again.
    EXPECT_TRUE(appear({2}));

    const sample::Pet own{.number = 9, .species = 301, .ofRole = true};
    // The role's own pet is shown although all five places are taken, but it does count, making
    // six. When Brenna leaves there are still five, so player 4 is refused.
    push(spawnOf(own));
    EXPECT_TRUE(unit(own.id()));
    push(sample::leaveOf(kBrenna));
    EXPECT_FALSE(appear({4}));
}

// The settings screen changes the world as soon as a switch is touched, not at the next map.
TEST_F(WorldUnits, TheSettingsHideNamesAndThinTheCrowdAtOnce) {
    // Names and quality are set to a known state, and the world is told of both. Each tap switches
    // from whatever is set, so the meaning of the first tap depends on this.
    GameSetData::getInstance()->setPlayerInfo(true);
    GameSetData::getInstance()->setFrameQuality(GameSetData::kHighQuality, false);
    world().resetPlayerInfoShow();
    world().setNationCounterMax();
    const Unit* brenna = unit(kBrenna);
    ASSERT_TRUE(brenna && brenna->getChildByTag(unit_tag::kName));
    openScreen(CSystem::create());
    runFrames(1);

    tap("checkbox0");
    EXPECT_FALSE(brenna->getChildByTag(unit_tag::kName));
    tap("checkbox0");
    EXPECT_TRUE(brenna->getChildByTag(unit_tag::kName));

    const Pet* fox = unit<Pet>(kFox);
    ASSERT_TRUE(fox);
    EXPECT_NE(fox->getBody()->getId(), "001082");
    // The caped player is of another nation and takes no place in the budget. The last two checks
    // can then count as in a town without that player: four places taken, a fifth for player 1,
    // none for player 2.
    OtherPlayer caped{.roleId = 7, .nation = 2};
    caped.equipment[equip_slot::kBack] = {.type = 0, .look = 1};
    const Player* wearer = appear(caped);
    ASSERT_TRUE(wearer);
    // The layer has to be loaded as well as visible, since one that is still loading shows nothing
    // even when it is not hidden.
    const auto capeShown = [wearer] {
        const SpriteExt1* back = wearer->getLayer(Player::kBackLayer);
        return back->isLoadFinish() && back->isVisible();
    };
    EXPECT_TRUE(capeShown());
    tap("checkbox6");
    EXPECT_EQ(fox->getBody()->getId(), "001082") << "another player's pet turns plain at once";
    EXPECT_FALSE(capeShown()) << "and other players lose their finery at once";
    tap("close");
    runFrames(1);
    EXPECT_TRUE(appear({1}));
    EXPECT_FALSE(appear({2}));
}

TEST_F(WorldUnits, AUnitRisesOnePlaceATickAndSinksAtOnce) {
    Unit* guard = unit(makeId(sample::kNpcUnit, 103));
    const size_t last = world().getAllSprite().size() - 1;
    // The guard must start at the very end, as the places counted below are all relative to it.
    ASSERT_EQ(placeInList(guard), last);
    world().setPosition(guard, user().getPosition());
    world().sortAllsprite(0.5f);
    EXPECT_EQ(placeInList(guard), last - 1);
    // The time allows one tick of half a second for each place up to last. One step is already
    // done and place 1 is the goal, so last - 2 are needed; with last at 8 that is six steps in
    // eight ticks. Place 0 stays the hero's own.
    runFor(0.5 * double(last));
    EXPECT_EQ(placeInList(guard), 1u);

    world().setPosition(guard, {0, 0});
    // One tick takes the guard from place 1 to the end, where rising the same way took a tick for
    // each place.
    world().sortAllsprite(0.5f);
    EXPECT_EQ(placeInList(guard), last);
}

TEST_F(WorldUnits, AWallStopsAWalkerUnlessItCanSlideRoundTheEnd) {
    // The garden wall runs along row 30, from column 26 to 34.
    const auto walkDown = [&](int column) {
        // Each walk starts from the centre of the tile just above the wall, so the three results
        // do not depend on one another.
        world().setPosition(&user(), tileCentre({column, 29}));
        user().setMoveData(dir::kDown, true, 270);
        runFor(0.45);
        return tileAt(user().getPosition());
    };
    // In the middle the hero stays on row 29. At either end he slips to the first free column, 35
    // or 25, and only the column is compared there because he may already be walking on down.
    EXPECT_EQ(walkDown(30), Point(30, 29));
    EXPECT_EQ(walkDown(34).x, 35);
    EXPECT_EQ(walkDown(26).x, 25);
    // A speed of 100 over a time of 1 moves the unit by 20, not by 100. The step thus stays
    // shorter than a tile of 32, even when a frame takes long.
    EXPECT_EQ(GameWorld::unitMove({.vx = 100, .moving = true}, {}, 1), Point(20, 0));
}

// Orders are looked at as queued, before the units take them in their next frame.
TEST_F(WorldUnits, TheServersOrdersAreQueuedAsEachKindOfUnitTakesThem) {
    auto& brenna = *unit<Player>(kBrenna);
    auto& fox = *unit<UnitSprite>(kFox);
    // Returns a copy of the order that was queued last, so it stays valid when the list changes.
    // The list must not be empty.
    const auto lastOrder = [](UnitSprite& walker) { return walker.getActList().back(); };
    constexpr int16_t kFromDirection = ActPack::kAngleFromDirection;

    // A robot's attack comes with its tile, and is queued at the tile's centre. It comes first: the frames
    // that bring the robot would play the orders queued below.
    const sample::Id robotId = makeId(UnitId::kRobot, 8);
    server.push(Packet(0x9011).id(robotId).string("Echo").u8(2).u8(1).u8(0).u32(1).u32(1).u64(0));
    push(Packet(0x9006).id(robotId).u16(28).u16(22).u8(3).u32(77).u8(9).u16(0).u32(50).u32(50).u64(0).u32(0));
    auto* robot = unit<Robot>(robotId);
    ASSERT_TRUE(robot);
    world().spActAddAttack(ActPack::kAttack, {30, 22}, dir::kUp, toUnitId(robotId), 300, {}, nullptr, 0, 0);
    // Tile 30, 22 becomes its centre, 976, 720. The null aim that was passed leaves the order
    // without one.
    EXPECT_EQ(lastOrder(*robot).position, Point(976, 720));
    EXPECT_FALSE(lastOrder(*robot).aim);
    // So does a robot's move; any other unit's keeps the point as it is sent.
    const auto move = [&](const sample::Id& id, uint16_t x, uint16_t y) {
        EXPECT_TRUE(world().processMess(
            *received(Packet(0x9101, ActPack::kMove).u16(x).u16(y).u8(dir::kLeft).u16(75).id(id))));
    };
    move(robotId, 29, 21);
    // The same pair, 29 and 21, means two things: for the robot a tile whose centre is 944, 688,
    // for the fox the pixel point itself.
    EXPECT_EQ(lastOrder(*robot).position, Point(944, 688));
    EXPECT_EQ(lastOrder(*robot).speed, 75);
    move(kFox, 29, 21);
    EXPECT_EQ(lastOrder(fox).position, Point(29, 21));
    EXPECT_EQ(lastOrder(fox).kind, ActPack::kMove);

    world().addMove(&brenna, ActPack::kMove, {640, 640}, dir::kLeft, 90, kFromDirection);
    EXPECT_EQ(lastOrder(brenna).angle, 180) << "a player's heading comes from its direction";
    EXPECT_EQ(brenna.getMoveSpeed(), 90);
    world().addMove(&fox, ActPack::kMove, {20, 20}, dir::kLeft, 70, kFromDirection);
    EXPECT_EQ(lastOrder(fox).angle, kFromDirection) << "a pet's is kept";
    EXPECT_EQ(fox.getMoveData().speed, 70);
    // Other kinds take no move order: a player of the second kind among them.
    const engine::Ref<Player> stranger(Player::initPlayer());
    stranger->setUId(toUnitId(makeId(UnitId::kSecondPlayer, 9)));
    world().addMove(stranger.get(), ActPack::kMove, {20, 20}, dir::kLeft, 70, kFromDirection);
    EXPECT_TRUE(stranger->getActList().empty());

    // Sounds and effects of a skill go below the best quality, but a plain attack keeps its own.
    const SkillDisplay display{.castSound = 1, .castEffect = 2, .fireSound = 3, .flyEffect = 4};
    const UnitId aim = toUnitId(kBrenna);
    const struct {
        GameSetData::FrameQuality quality;
        uint32_t skill;
        bool keepsEffects;
    } cases[] = {{GameSetData::kHighQuality, 300, true},
                 {GameSetData::kMiddleQuality, 300, false},
                 {GameSetData::kMiddleQuality, kPlainAttackSkill, true}};
    // The middle quality appears twice with different skills, which shows that the skill and not
    // the quality alone decides. The skill, place, aim and attack values must arrive unchanged in
    // each case; only the four sounds and effects may turn to 0.
    for (const auto& [quality, skill, keepsEffects] : cases) {
        SCOPED_TRACE(skill);
        GameSetData::getInstance()->setFrameQuality(quality, false);
        world().spActAddAttack(ActPack::kAttack, {3, 4}, dir::kUp, toUnitId(kFox), skill, display, &aim, 5,
                               6);
        const ActPack order = lastOrder(fox);
        EXPECT_EQ(std::tuple(order.skillId, order.position, order.attackParam, order.attackSound),
                  std::tuple(skill, Point(3, 4), uint8_t(5), uint8_t(6)));
        EXPECT_EQ(order.aim, aim);
        const SkillDisplay& shown = order.display;
        EXPECT_EQ(std::vector<int>({shown.castSound, shown.castEffect, shown.fireSound, shown.flyEffect}),
                  keepsEffects ? std::vector<int>({1, 2, 3, 4}) : std::vector<int>(4, 0));
    }
}

TEST_F(WorldUnits, AnEnemyRobotWhoMayFightIsYellowToARoleWhoMayNot) {
    const sample::Id robotId = makeId(UnitId::kRobot, 8);
    server.push(Packet(0x9011).id(robotId).string("Echo").u8(2).u8(1).u8(0).u32(1).u32(1).u64(0));
    push(Packet(0x9006).id(robotId).u16(28).u16(22).u8(3).u32(77).u8(9).u16(0).u32(50).u32(50).u64(0).u32(0));
    auto* robot = unit<Robot>(robotId);
    ASSERT_TRUE(robot);
    robot->setFriendly(0);
    // The name is shown anew before its colour is read, because a change of the role's flag does
    // not have to recolour a label that is already there.
    const auto nameColour = [&] {
        robot->setShowName(true);
        return robot->getChildByTag<engine::LabelTTF>(unit_tag::kName)->getColor().rgb();
    };
    constexpr uint16_t kOutOfFights = 1;
    user().setPVPFlag(kOutOfFights);
    EXPECT_EQ(nameColour(), rgb::kYellow);
    user().setPVPFlag(0);
    EXPECT_EQ(nameColour(), rgb::kRed);
}

TEST_F(WorldUnits, AnEquipmentUpdateReplacesTheWholeRecordOrNothing) {
    // Brenna already wears something in slot 1, which this update does not mention, so a replaced
    // record must end with that slot empty. Slot 200 lies outside the record and has to be passed
    // over without spoiling slots 2 and 20.
    OtherPlayer brenna{
        .roleId = 2001, .title = "Warden", .equipment{{2, {0, 7}}, {20, {0, 11}}, {200, {0, 9}}}};
    const PlayerInfo& info = *world().getPlayerModeByRoleId(2001);
    Packet cutShort = equipmentOf(brenna);
    cutShort.body.pop_back();
    push(cutShort);
    // The cut packet must not have cleared anything: slot 1 would be empty if the old record were
    // wiped before the new one had been read to its end.
    EXPECT_NE(info.equipment[1].itemId, 0);

    push(equipmentOf(brenna));
    EXPECT_EQ(info.equipment[1].itemId, 0);
    EXPECT_EQ(info.equipment[2].itemId, 7);
    EXPECT_EQ(info.equipment[20].itemId, 11) << "the record holds all that the wire carries";
    EXPECT_EQ(unit<Player>(kBrenna)->getEquipArray()[2], 7u) << "the unit the slots that it shows";
    EXPECT_EQ(unit<Player>(kBrenna)->getPlayerTitle(), "Warden");

    // A change of display takes slot 2 but leaves slot 18 at 0, although the record itself has
    // room for it, as slot 20 above shows.
    world().playerChangeDisplay(2001, 3, 2, 8, 0);
    world().playerChangeDisplay(2001, 3, 18, 8, 0);
    EXPECT_EQ(info.equipment[2].itemId, 8);
    EXPECT_EQ(info.equipment[18].itemId, 0);
}

TEST_F(WorldUnits, AnotherPlayersDisplayAndEffectChangesReachItsUnitAndItsRecord) {
    const PlayerInfo& info = *world().getPlayerModeByRoleId(2002);
    // The item is the second of four values; while the local player is transformed one more follows.
    const auto display = [](uint8_t slot) {
        return Packet(0x2807).u32(2002).u16(0x0105).u8(slot).u16(7).u16(1).u16(3).u16(4);
    };
    // A preview of the player hears the look that it takes on: while transformed, the value that follows.
    struct Mirror : ChangeEquipListener {
        void changeEquip(int16_t, uint32_t id, uint8_t) override { heard.push_back(id); }
        void createParticleEffect(int, int) override {}
        void removeParticleEffect(int, int) override {}
        std::vector<uint32_t> heard;
    } mirror;
    Player& rider = *unit<Player>(kRider);
    rider.setChangeEquipListener(&mirror);
    // Neither slot may hold item 1 beforehand, or the checks after the packets would pass without
    // any change.
    ASSERT_NE(info.equipment[2].itemId, 1);
    ASSERT_NE(info.equipment[3].itemId, 1);
    push(display(2));
    EXPECT_EQ(info.equipment[2].itemId, 1);
    EXPECT_EQ(info.equipment[2].weaponType, 5) << "the low byte of the display id";
    // From here on the local player counts as transformed, and the same four values are one too
    // few. The packet is dropped whole until the fifth value, 6, is added.
    userData().setAvator(2);
    push(display(3));
    EXPECT_NE(info.equipment[3].itemId, 1) << "cut short";
    push(display(3).u16(6));
    EXPECT_EQ(info.equipment[3].itemId, 1);
    userData().setAvator(0);
    // The listener is a local object, so it is taken off the rider before it goes out of scope.
    // The rider outlives it.
    rider.setChangeEquipListener(nullptr);
    // Two entries for three packets: the one that was cut short told the listener nothing. The
    // first is the item itself, the second the extra value sent while transformed.
    EXPECT_THAT(mirror.heard, testing::ElementsAre(1, 6));

    provideEffect();
    // The packet names the role, the old effect, the new effect and the kind. Here 0 replaced by
    // 9001 puts an effect on, and the reverse below takes it off.
    push(Packet(0x2818).u32(2002).u32(0).u32(9001).u32(1));
    EXPECT_EQ(info.particleEffects[0], 9001u);
    EXPECT_EQ(effectsOf(rider), 1);
    push(Packet(0x2818).u32(2002).u32(9001).u32(0).u32(1));
    EXPECT_EQ(info.particleEffects[0], 0u);
    EXPECT_EQ(effectsOf(rider), 0) << "the old one is taken off";
    push(Packet(0x2818).u32(2002).u32(0).u32(77).u32(2));
    // Kind 1 wrote to the first place and kind 2 writes to the second. Effect 77 is recorded even
    // though no file was provided for it.
    EXPECT_EQ(info.particleEffects, (std::array<uint32_t, 2>{0, 77})) << "kind 2 has a field of its own";
}

TEST_F(WorldUnits, AHorseNoticeChangesTheRiderOnTheMapAndInItsRecord) {
    Player& rider = *unit<Player>(kRider);
    const PlayerInfo* info = world().getPlayerModeByRoleId(2002);
    ASSERT_TRUE(info);
    Packet horse(0x6000);
    // The offset travels in an unsigned field, where -6 is sent as 65530. It has to be read as a
    // signed value to come back as -6.
    horse.u32(2002).u16(5).u16(uint16_t(-6));
    Packet cutShort = horse;
    cutShort.body.pop_back();
    push(cutShort);
    EXPECT_NE(rider.getHorse(), 5);
    EXPECT_NE(info->mountId, 5);

    push(horse);
    EXPECT_EQ(rider.getHorse(), 5);
    EXPECT_EQ(rider.getHorseOffset(), -6);
    EXPECT_EQ(info->mountId, 5);
    EXPECT_EQ(info->mountOffset, -6) << "the offset is signed";

    // On a map that shows no mounts the rider only keeps the mount for later.
    userData().showHorse = false;
    // Mount and offset are still stored with the mounts hidden, so nothing has to be sent again
    // when they may be shown.
    push(Packet(0x6000).u32(2002).u16(7).u16(3));
    EXPECT_EQ(rider.getHorse(), 7);
    EXPECT_EQ(rider.getHorseOffset(), 3);
    EXPECT_FALSE(rider.isMounted());
}

TEST_F(WorldUnits, ACoupleWearsItsAuraWithin200Pixels) {
    Player* wife = appear({.roleId = 1, .name = "Isa", .spouseId = 2, .body{.tile{27, 22}}});
    Player* husband = appear({.roleId = 2, .name = "Jon", .spouseId = 1, .body{.tile{28, 22}}});
    const UnitId aura(kMarriageAuraId);
    // Both checks ask for the two spouses together. If only one of them wore the aura, neither
    // would hold, so a half-finished change fails whichever is expected.
    const auto wearing = [&] { return wife->getStateFromUID(aura) && husband->getStateFromUID(aura); };
    const auto bare = [&] { return !wife->getStateFromUID(aura) && !husband->getStateFromUID(aura); };
    // The square of the farthest overflows 32 bits.
    for (const float distance : {200.f, 201.f, 46341.f, 150.f}) {
        world().setPosition(husband, wife->getPosition() + Point{distance, 0});
        runFrames(2);
        EXPECT_TRUE(distance <= 200 ? wearing() : bare()) << distance;
    }
    husband->setCoupleId(0);
    runFrames(2);
    EXPECT_TRUE(bare()) << "one of them no longer married";
    // Only the husband's spouse id is put back and nothing is sent again, yet the aura returns.
    // The pair is therefore still known to the world and is judged anew as the frames run.
    husband->setCoupleId(1);
    runFrames(2);
    EXPECT_TRUE(wearing()) << "the couple stays in the table";
    runFor(2);
    saveScreenshot("world-couple");
    push(sample::leaveOf(makeId(sample::kPlayerUnit, 2)));
    // Once the husband has left, only the wife is asked, as his unit is no longer on the map. No
    // frame has to run for her aura to go.
    EXPECT_FALSE(wife->getStateFromUID(aura));
}

// A wedding on the map: the notice of each new spouse marries them in the record and on the unit.
TEST_F(WorldUnits, TwoPlayersWhoMarryOnTheMapWearTheAura) {
    Player* wife = appear({.roleId = 1, .name = "Isa", .body{.tile{27, 22}}});
    Player* husband = appear({.roleId = 2, .name = "Jon", .body{.tile{28, 22}}});
    const UnitId aura(kMarriageAuraId);
    runFrames(2);
    ASSERT_FALSE(wife->getStateFromUID(aura));

    // Each notice names one role and its spouse, so a wedding takes two, one for either side.
    push(Packet(msg::Couple).u32(1).u32(2));
    push(Packet(msg::Couple).u32(2).u32(1));
    EXPECT_EQ(world().getPlayerModeByRoleId(1)->spouseRoleId, 2u);
    EXPECT_EQ(wife->getCoupleId(), 2u);
    runFrames(2);
    EXPECT_TRUE(wife->getStateFromUID(aura) && husband->getStateFromUID(aura));
}

// Once in sixty frames the world looks at the budget: a small one has the pictures of closed screens let go.
TEST_F(WorldUnits, TheBudgetDecidesOnceInSixtyFramesWhetherClosedScreensKeepTheirPictures) {
    // The constant is 64 bits wide because 4096 MiB are 4294967296 bytes, more than 32 bits can
    // hold.
    constexpr int64_t kMiB = int64_t{1} << 20;
    const ui::UEEditDecode& layouts = *ui::UEEditDecode::getInstance();
    for (const auto& [deviceMiB, released] : {std::pair{512, true}, std::pair{4096, false}}) {
        host.setDeviceMemory(deviceMiB * kMiB);
        // The new amount of memory counts only after the total has been worked out again. Sixty
        // frames then contain one look at the budget, wherever in the cycle the test begins.
        PublicConst::getInstance()->caculateTotalMemory(false);
        runFrames(60);
        EXPECT_EQ(layouts.getIsAutoReleaseRes(), released) << deviceMiB;
    }
}

TEST_F(WorldUnits, TheMemoryGuardLimitsStepByStepAndLiftsOnlyWithPlentyFree) {
    const PublicConst& limits = *PublicConst::getInstance();
    // Both wear an effect; short memory takes away only the other player's.
    provideEffect();
    Player& rider = *unit<Player>(kRider);
    const auto effects = effectsOf;
    for (Player* wearer : {static_cast<Player*>(&user()), &rider})
        wearer->createParticleEffect(9001, int(ParticleManage::Kind::OnOwner));
    ASSERT_EQ(effects(user()), 1);
    ASSERT_EQ(effects(rider), 1);
    const struct {
        // Equipment and skills are limited below 30 and pets below 25, but both limits are lifted
        // only above 100. So 100 still keeps them and 101 frees them, which stops the limits from
        // flickering when memory hovers near a threshold.
        int32_t freeMemory;
        bool equipment;
        bool pets;
    } steps[] = {{30, false, false}, {29, true, false}, {25, true, false},  {24, true, true},
                 {19, true, true},   {100, true, true}, {101, false, false}};
    for (const auto& step : steps) {
        // The amount is handed in directly, so every step is judged at once and in the order of
        // the table. The order matters, because a limit depends on the steps before it.
        world().checkMemory(step.freeMemory);
        EXPECT_EQ(limits.equipLimited, step.equipment) << step.freeMemory;
        EXPECT_EQ(limits.skillLimited, step.equipment) << step.freeMemory;
        EXPECT_EQ(limits.petLimited, step.pets) << step.freeMemory;
    }
    EXPECT_EQ(effects(user()), 1);
    // By now the limits have been lifted again, yet the rider's effect is still gone: lifting a
    // limit does not give back what it took away.
    EXPECT_EQ(effects(rider), 0);
    runFor(3);
    EXPECT_EQ(unit<Player>(kRider)->getHorse(), 0);
    saveScreenshot("world-low-memory");
}

} // namespace
} // namespace test
