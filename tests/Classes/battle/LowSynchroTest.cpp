/*
 * Runs the game client against a sample server and checks the mode in which the client works out
 * fights itself: monsters, pets and other players are moved by the client, and the server hears of
 * the outcome in short reports. A test puts units into the world, through a pushed packet or
 * directly with addSp, then sets something off with a packet, a skill, an aim or a blow. It steps
 * frames until the outcome shows on the unit, or lets a set time pass to show that nothing
 * happens. Kills and deaths are also read back from the sample realm, so both ends are compared.
 * Times and distances in the checks are chosen just either side of a limit, so changing one
 * usually means working out its partner again.
 */
#include "sample/server/modules/LowSynchro.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/avatar/sheet/SingleAttributeResponse.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/NumEffectShow.h"
#include "Classes/battle/Parabola.h"
#include "Classes/battle/stage/SingleMonster.h"
#include "Classes/battle/stage/SinglePet.h"
#include "Classes/battle/stage/SinglePlayer.h"
#include "Classes/battle/stage/SingleUser.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/State.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/CCellWorld.h"
#include "Classes/world/map/CCellWorldLayer.h"
#include "Classes/world/map/GameMap.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

// The template number that packets and kill reports carry. The actor number below it is a separate
// value, used for the figure, so several templates can share it.
constexpr uint32_t kGhoul = 601;
constexpr uint16_t kGhoulActor = 2004;
// Unit number 1 of the monster kind. The monsters that tests add are numbered from 71 upwards, so
// they do not take its id.
const sample::Id kFirstGhoul = sample::makeId(sample::kMonsterUnit, 1);

// Positions on the player's bar, counted from 0: the cleave is 0 and the fireball 1. Slot 9 is
// where tests put skills of their own, each one replacing the last.
enum Slot { kCleave, kFireball, kSpareSlot = 9 };

/// On Barrow Hill, where the client fights the monsters itself, six tiles from a ghoul.
class LowSynchro : public InGame {
protected:
    // Tile distances to the player are counted from {6, 22} unless a test moves him: a monster on
    // {7, 22} stands beside him and one on {10, 22} is four tiles off.
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kBarrow, {6, 22}); }

    // The cast is to a reference, so a user of another type throws std::bad_cast here instead of
    // giving a null pointer to be used later.
    SingleUser& single() const { return dynamic_cast<SingleUser&>(user()); }
    // Looked up afresh on each call and null until the ghoul has arrived in the world, which is
    // why tests wait on it before they use it.
    SingleMonster* ghoul() const { return unit<SingleMonster>(kFirstGhoul); }

    /// The record of a monster of the map's kind that never strikes back.
    static SingleAttribute harmless() {
        // With 100000 HP it outlasts the ordinary blows of these tests, which take a few hundred
        // points at the most. Tests that want it dead deal 200000.
        SingleAttribute record;
        record.templateId = kGhoul;
        record.hp = 100000;
        record.actorNumber = kGhoulActor;
        // This stops the blows but not the fight: such a monster can still notice the player and
        // enter the Fighting state, as the wisp further down does.
        record.attackKind = SingleAttribute::kNeverAttacks;
        return record;
    }
    /// A monster that goes for the player within 4 tiles, chases to 6, and has the MP for two skills of 20.
    static SingleAttribute caster() {
        // Starts from harmless(), so the kind of attack has to be set back to 0 before it can
        // strike. Its MP runs 50, 30, 10, and 10 no longer pays for a skill of 20.
        SingleAttribute record = harmless();
        record.attackKind = 0;
        record.aggressive = SingleAttribute::kAggressive;
        record.aggroRange = 4;
        record.chaseRange = 6;
        record.actionValue = 64;
        record.mp = 50;
        return record;
    }

    /// Adds a monster of that record to the map, on that tile.
    SingleMonster* addMonster(const SingleAttribute& record, engine::Point tile) {
        SingleMonster* monster = SingleMonster::initSingleMonster();
        // The counter is raised before use, so the first monster of a test is number 91. The
        // fixture is built anew for each test, which starts the count again.
        const UnitId id = toUnitId(sample::makeId(sample::kMonsterUnit, ++lastAdded_));
        // The tile given here is also the spawn tile. Moving the monster later with setPosition
        // leaves that unchanged, and the patrol and rebirth tests depend on it.
        monster->setLowSynchroData(&id, kGhoul, &record, int32_t(tile.x), int32_t(tile.y), dir::kLeft);
        world().addSp(monster, true, true, GameWorld::kUnitLayer);
        return monster;
    }

    /// A harmless monster that neither moves nor falls soon, on that tile.
    SingleMonster* dummy(engine::Point tile) { return addMonster(harmless(), tile); }

    /// Puts a skill of that area on the bar and has it resolved.
    void castArea(uint32_t id, engine::Size area, uint8_t range) {
        // The skill has to be on the bar before preAttack, which is given only its id and no
        // target. The strike is resolved in the one frame that follows, so a caller can read HP as
        // soon as this returns. Width and height are narrowed to a byte, so an area must stay
        // below 256 tiles a side.
        auto skill = engine::makeRef<SkillFast>(SkillShortcutRecord{.available = true,
                                                                    .id = id,
                                                                    .targetType = SkillFast::kAreaTarget,
                                                                    .targetRange = range,
                                                                    .width = uint8_t(area.width),
                                                                    .height = uint8_t(area.height)});
        user().changeFast(skill, kSpareSlot);
        user().preAttack(id, nullptr);
        runFrames(1);
    }

    // Waits for the skill to become available before using it, so a test may call this while a
    // cooldown is still running. The ASSERT macros need a function that returns void, and a
    // failure in one leaves this helper only, not the test that called it.
    void cast(size_t slot) {
        auto* skill = dynamic_cast<SkillFast*>(user().getFast(slot));
        ASSERT_TRUE(runUntil([&] { return user().isAvaible(skill); }));
        ASSERT_TRUE(world().doSkillFast(skill, true, true));
    }

private:
    // Starts above the monster numbers that tests write out themselves, the highest of which is
    // 89, so the two never meet in one world.
    uint32_t lastAdded_ = 90;
};

// Follows one kill from the cast to the report: wind-up, falling HP, damage number, cooldown,
// death, then what the server was told.
TEST_F(LowSynchro, AGhoulFallsToSkillsAndBlowsAndTheKillIsReported) {
    ASSERT_TRUE(runUntil([&] { return ghoul() != nullptr; }));
    EXPECT_EQ(world().unitsOf<SingleMonster>().size(), sample::barrowMonsters().size());
    // Rates count in ten-thousandths, so 15000 makes a skill one and a half times as strong; 10000
    // would leave it unchanged.
    EXPECT_EQ(single().getFightValues().skillRate, 15000);
    ASSERT_TRUE(single().getSkillConfig(3));
    EXPECT_EQ(single().getSkillConfig(3)->anim, 8011);

    user().setAim(ghoul());
    cast(kFireball);
    // A charge total above 0 means that the fireball is still winding up. The 0.6 s after it put
    // the screenshot in the middle of the cast.
    ASSERT_TRUE(runUntil([&] { return user().getChargeTotal() > 0; }));
    runFor(0.6);
    saveScreenshot("lowsynchro-cast");
    // 160 is taken as the ghoul's full HP, so the first loss of any size ends the wait.
    ASSERT_TRUE(runUntil([&] { return ghoul()->getHP() < 160; }));
    ASSERT_TRUE(runUntil([&] { return findNode<NumEffectShow>() != nullptr; }, 2));
    saveScreenshot("lowsynchro-hit");
    EXPECT_GT(user().getFast(kFireball)->getCdNow(), 0);
    // The damage has already been dealt at this point, and it came about without this request
    // reaching the server.
    EXPECT_FALSE(server.received(0x9102));

    // The basic attack and a cleave finish it.
    cast(kCleave);
    ASSERT_TRUE(runUntil([&] { return !ghoul()->isLive(); }, 20));
    const sample::Request kill = server.next(0xAD04);
    ASSERT_EQ(kill.type, 0xAD04);
    server.with([&](sample::Realm& realm) {
        // A kill is kept as a pair, the template first and the unit's own id second. Both are
        // checked, since several monsters can share a template.
        const auto& kills = realm.state<sample::LowSynchroReports>().kills;
        ASSERT_EQ(kills.size(), 1u);
        EXPECT_EQ(kills[0].first, kGhoul);
        EXPECT_EQ(kills[0].second, kFirstGhoul);
    });
    // A fallen monster is hidden but stays in the world, so ghoul() still finds it here and may be
    // dereferenced.
    EXPECT_TRUE(runUntil([&] { return !ghoul()->isVisible(); }, 5));
}

// Two monsters share one record and differ only in their tile and direction byte. The one with a
// direction that is known shows that the byte is read at all.
TEST_F(LowSynchro, AMonsterFacingNoKnownWayIsAddedFacingDown) {
    ASSERT_TRUE(runUntil([&] { return ghoul() != nullptr; }));
    const sample::Id facingLeft = sample::makeId(sample::kMonsterUnit, 71);
    const sample::Id facingNowhere = sample::makeId(sample::kMonsterUnit, 72);
    Packet monsters(0xAD02);
    // The count of records comes first, then the record. The values have no names in the packet,
    // so the order and width of these writes are the format: one wrong width shifts whatever
    // follows it.
    monsters.u16(1).u32(kGhoul).u8(4).u32(160).u32(0).u8(0).u16(0).u8(1).string("Barrow Ghoul");
    monsters.u16(kGhoulActor).u16(kGhoulActor).u16(10).string("");
    for (int value = 0; value < 8; ++value)
        monsters.u32(10);
    monsters.u8(1).u16(3).u16(4).u16(6).u16(64).u8(1).u8(1);
    // The count of monsters, then for each its id, template, tile and direction byte.
    monsters.u16(2);
    monsters.id(facingLeft).u32(kGhoul).u16(8).u16(20).u8(uint8_t(dir::kLeft));
    // 9 is none of the known directions. The monster must still be added, facing down, and neither
    // be dropped nor keep the 9.
    monsters.id(facingNowhere).u32(kGhoul).u16(9).u16(20).u8(9);
    push(monsters);
    ASSERT_NE(unit<SingleMonster>(facingLeft), nullptr);
    EXPECT_EQ(unit<SingleMonster>(facingLeft)->getDirection(), dir::kLeft);
    ASSERT_NE(unit<SingleMonster>(facingNowhere), nullptr);
    EXPECT_EQ(unit<SingleMonster>(facingNowhere)->getDirection(), dir::kDown);
}

// Two records serve four monsters. Template 777 has no record of its own, so it takes what the bat
// before it was given, 250 HP and a scale of 1.5; the ghouls after it find their own record again.
TEST_F(LowSynchro, EachMonsterTakesTheRecordOfItsTemplateOrElseTheOneBeforeIt) {
    ASSERT_TRUE(runUntil([&] { return ghoul() != nullptr; }));
    constexpr uint32_t kBat = 602;
    // Only template, HP and scale vary between the records. The name and the actor are the same on
    // purpose, so nothing but the checked values can tell them apart.
    const auto record = [](Packet& packet, uint32_t templateId, uint32_t hp, uint16_t scaleTenths) {
        packet.u32(templateId).u8(4).u32(hp).u32(0).u8(0).u16(0).u8(1).string("Barrow Ghoul");
        packet.u16(kGhoulActor).u16(kGhoulActor).u16(scaleTenths).string("");
        for (int value = 0; value < 8; ++value)
            packet.u32(10);
        packet.u8(1).u16(3).u16(4).u16(6).u16(64).u8(1).u8(1);
    };
    Packet monsters(0xAD02);
    monsters.u16(2);
    record(monsters, kGhoul, 160, 10);
    record(monsters, kBat, 250, 15);
    // The maximum HP tells which record each monster took; the record's scale is the body's, in tenths.
    const struct {
        uint32_t templateId;
        uint32_t hp;
        float scale;
    } expected[] = {{kBat, 250, 1.5f}, {777, 250, 1.5f}, {kGhoul, 160, 1}, {kGhoul, 160, 1}};
    monsters.u16(uint16_t(std::size(expected)));
    // Raised before use, so the ids run from 81 to 84. The count is set back to 80 before the
    // checks so that the second loop meets the same ids in the same order.
    uint32_t number = 80;
    for (const auto& [templateId, hp, scale] : expected)
        monsters.id(sample::makeId(sample::kMonsterUnit, ++number)).u32(templateId).u16(8).u16(20).u8(0);
    push(monsters);
    EXPECT_TRUE(userData().monstersPresent);
    number = 80;
    for (const auto& [templateId, hp, scale] : expected) {
        const auto* monster = unit<SingleMonster>(sample::makeId(sample::kMonsterUnit, ++number));
        ASSERT_NE(monster, nullptr) << templateId;
        EXPECT_EQ(monster->getMaxHP(), hp) << templateId;
        ASSERT_NE(monster->getBody(), nullptr) << templateId;
        EXPECT_FLOAT_EQ(monster->getBody()->getScale(), scale) << templateId;
        // The world hears of touches on it and places what it adds.
        EXPECT_EQ(monster->getTouchListner(), static_cast<SpriteTouchListener*>(&world())) << templateId;
        EXPECT_EQ(monster->getAddSpriteListner(), static_cast<AddSpriteListener*>(&world())) << templateId;
    }

    // An empty list says the map has no simulated monsters left.
    push(Packet(0xAD02).u16(0).u16(0));
    // The two zeros are a count of no records and a count of no monsters. The flag was true after
    // the packet before, so this shows that an empty list clears it.
    EXPECT_FALSE(userData().monstersPresent);
}

// Covers the fight in both directions: the monster answers a cleave, then the player's death ends
// the fight at once and is reported a single time.
TEST_F(LowSynchro, AMonsterStrikesBackAndThePlayerWhoFallsSendsItHome) {
    ASSERT_TRUE(runUntil([&] { return ghoul() != nullptr; }));
    SingleMonster& monster = *ghoul();
    // Equal ends leave the blow no spread, and 1 is below the player's defence, so the smallest
    // loss of one point is the only result to expect.
    monster.fight.normalMin = monster.fight.normalMax = 1;
    user().setAim(&monster);
    cast(kCleave);
    ASSERT_TRUE(runUntil([&] { return monster.getState() == SingleMonster::State::Fighting; }, 5));
    // Read only once the monster is fighting. The wait below stops at the first loss, so the
    // difference is that of one blow.
    const uint32_t before = user().getHP();
    // A defence above the attack still takes one point a blow.
    ASSERT_TRUE(runUntil([&] { return user().getHP() < before; }, 10));
    EXPECT_EQ(before - user().getHP(), 1u);

    // Fifty points more than he has left: at 100 HP the blow is 150. HP is unsigned, so it has to
    // stop at 0 and not wrap round. The second call strikes a player who is already dead and must
    // not count as another death.
    DamagedData blow{.kind = DamagedData::kHit, .value = user().getHP() + 50};
    single().hpChange(blow);
    single().hpChange(blow);
    EXPECT_TRUE(user().isDead());
    EXPECT_EQ(user().getHP(), 0u);
    // No frame has run since the blow, so it is the death itself that sends the monster home and
    // fills up its HP, not a later step of the monster.
    EXPECT_EQ(monster.getState(), SingleMonster::State::Returning);
    EXPECT_EQ(monster.getHP(), monster.getMaxHP());
    ASSERT_EQ(server.next(0xAD05).type, 0xAD05);
    // Gives a second report time to arrive before the deaths are counted.
    runFor(0.5);
    server.with([](sample::Realm& realm) { EXPECT_EQ(realm.state<sample::LowSynchroReports>().deaths, 1u); });
}

// The wisp has the ranges of caster() but keeps the kind of attack that never strikes. One tile
// from the player it is well within its range of 4, so it enters the fight; in three seconds it
// must then neither leave its spawn point nor drop the fight.
TEST_F(LowSynchro, AMonsterThatMayNotAttackHoldsItsGroundBesideThePlayer) {
    ASSERT_TRUE(runUntil([&] { return ghoul() != nullptr; }));
    SingleAttribute record = harmless();
    record.level = 4;
    record.hp = 100;
    record.name = "Barrow Wisp";
    record.aggressive = SingleAttribute::kAggressive;
    record.aggroRange = 4;
    record.chaseRange = 6;
    record.actionValue = 64;
    SingleMonster* wisp = addMonster(record, {7, 22});
    const engine::Point spawn = wisp->getPosition();

    ASSERT_TRUE(runUntil([&] { return wisp->getState() == SingleMonster::State::Fighting; }, 5));
    runFor(3);
    EXPECT_EQ(wisp->getState(), SingleMonster::State::Fighting);
    EXPECT_EQ(wisp->getPosition(), spawn);
}

// The same record and skill are tried twice on the same tile beside the player, first rooted and
// then free to move, so mobility is the only difference between the two outcomes.
TEST_F(LowSynchro, AMonsterSpendsItsMpOnSkillsBetweenBlowsAndOneRootedToItsTileNeverStrikes) {
    ASSERT_TRUE(runUntil([&] { return ghoul() != nullptr; }));
    SingleAttribute record = caster();
    // The skill is handed over by unique_ptr, so the monster owns it from here on. The monster is
    // returned so that adding it and giving it the skill fit in one expression.
    const auto withSkill = [](SingleMonster* monster) {
        monster->addSkill(std::make_unique<MonsterSkill>(
            MonsterSkill{.min = 1, .max = 2, .range = 2, .interval = 0.5f, .mp = 20}));
        return monster;
    };

    record.mobility = SingleAttribute::kNeverMoves;
    SingleMonster* rooted = withSkill(addMonster(record, {7, 22}));
    ASSERT_TRUE(runUntil([&] { return rooted->getState() == SingleMonster::State::Fighting; }, 5));
    const uint32_t hp = user().getHP();
    runFor(4);
    EXPECT_EQ(rooted->getState(), SingleMonster::State::Fighting);
    // Being rooted rules out skills as well as blows: the player stands within the skill's reach
    // of 2 and the MP is there, yet none of it is spent in four seconds.
    EXPECT_EQ(rooted->getMP(), 50u);
    EXPECT_EQ(user().getHP(), hp);
    // Taken away before the next one is added, so that any HP lost from here on is the second
    // monster's doing.
    world().removeSp(rooted);

    record.mobility = 0;
    // From here the name means this monster and hides the fixture's caster(), which was called
    // above to make the record.
    SingleMonster* caster = withSkill(addMonster(record, {7, 22}));
    // One skill takes 50 to 30 and a second takes 30 to 10. The wait is for the exact value, so a
    // changed price has to be carried into these numbers.
    ASSERT_TRUE(runUntil([&] { return caster->getMP() == 30; }, 5));
    EXPECT_LT(user().getHP(), hp);
    ASSERT_TRUE(runUntil([&] { return caster->getMP() == 10; }, 5));
    runFor(3);
    EXPECT_EQ(caster->getMP(), 10u) << "too little left for another";
}

// Takes one monster through patrol, death, waiting and rebirth. Its spawn tile is {10, 22} and it
// is put on {15, 22}, so heading home and coming back to life on the right tile can both be told
// from staying where it is.
TEST_F(LowSynchro, AStrayMonsterPatrolsHomewardsAndIsRebornOnItsSpawnTile) {
    ASSERT_TRUE(runUntil([&] { return ghoul() != nullptr; }));
    SingleAttribute record = harmless();
    record.wanderRange = 3;
    record.actionValue = 64;
    SingleMonster* stray = addMonster(record, {10, 22});
    EXPECT_FALSE(stray->getBody()->isKept()) << "the cache may drop its figure";
    world().setPosition(stray, tileCentre({15, 22}));
    // A patrol begins only now and then, hence the long limit. Its first act already shows the way
    // chosen, so there is no need to follow the walk.
    ASSERT_TRUE(runUntil([&] { return !stray->getActList().empty(); }, 35));
    EXPECT_EQ(stray->getActList().front().direction, dir::kLeft) << "five tiles out, three allowed";

    // 15 of 40 is neither empty nor full, so the check at the end can tell MP that was left alone
    // from MP that was refilled or cleared.
    stray->setMaxMP(40);
    stray->setMP(15);
    const DamagedData deathBlow{.kind = DamagedData::kHit, .value = 200000};
    // The first blow of 200000 ends its 100000 HP. The second meets a dead monster and must not
    // lead to a second report.
    for (int blow = 0; blow < 2; ++blow)
        stray->hpChange(&deathBlow);
    EXPECT_EQ(stray->getState(), SingleMonster::State::Dead);
    runFor(0.5);
    server.with([](sample::Realm& realm) {
        EXPECT_EQ(realm.state<sample::LowSynchroReports>().kills.size(), 1u) << "the dead take no more blows";
    });
    // Death has two stages: Dead while the monster is still falling, then AwaitingRebirth, when it
    // is hidden. It becomes visible again only when it is reborn.
    ASSERT_TRUE(runUntil([&] { return stray->getState() == SingleMonster::State::AwaitingRebirth; }, 3));
    EXPECT_FALSE(stray->isVisible());
    ASSERT_TRUE(runUntil([&] { return stray->isVisible(); }, 21));
    EXPECT_TRUE(stray->isLive());
    EXPECT_EQ(tileAt(stray->getPosition()), engine::Point(10, 22));
    EXPECT_EQ(stray->getHP(), stray->getMaxHP());
    EXPECT_EQ(stray->getMP(), 15u) << "only its HP comes back";
}

// Counted in whole tiles, one tile beyond the range is outside it on the left and above as on the right.
TEST_F(LowSynchro, AStrayMonsterOneTileBeyondItsRangeHeadsHomeFromTheLeftAndFromAbove) {
    ASSERT_TRUE(runUntil([&] { return ghoul() != nullptr; }));
    SingleAttribute record = harmless();
    record.wanderRange = 3;
    record.actionValue = 64;
    // Both strays stand four tiles from their spawn with three allowed: 10 - 6 in the row and 23 -
    // 19 in the column. Rows count downwards, so the one above has to walk down.
    const struct {
        engine::Point spawn;
        engine::Point stray;
        int16_t home;
    } cases[] = {{{10, 22}, {6, 22}, dir::kRight}, {{24, 23}, {24, 19}, dir::kDown}};
    std::vector<SingleMonster*> monsters;
    for (const auto& [spawn, stray, home] : cases) {
        // Looks at the three tiles between stray and spawn, {7, 22} to {9, 22} in the first case.
        // A blocked one could turn the patrol another way, and the check would then fail for a
        // reason of the map's.
        for (int step = 1; step <= 3; ++step) {
            const engine::Point tile = stray + dir::step(home) * float(step);
            ASSERT_FALSE(world().getMap()->isBlock(int(tile.x), int(tile.y))) << "its way home is open";
        }
        monsters.push_back(addMonster(record, spawn));
        world().setPosition(monsters.back(), tileCentre(stray));
    }
    // -1 stands for no patrol seen yet, which works because directions are not negative.
    std::vector<int16_t> patrolled(monsters.size(), -1);
    ASSERT_TRUE(runUntil(
        [&] {
            // The two monsters set out at different times, and the first may have finished its
            // walk before the second begins. So the direction is noted when a list is first seen
            // filled and is not overwritten later.
            for (size_t index = 0; index < monsters.size(); ++index)
                if (patrolled[index] < 0 && !monsters[index]->getActList().empty())
                    patrolled[index] = monsters[index]->getActList().front().direction;
            return std::ranges::find(patrolled, -1) == patrolled.end();
        },
        35));
    for (size_t index = 0; index < monsters.size(); ++index)
        EXPECT_EQ(patrolled[index], cases[index].home) << "case " << index;
}

/// The same, with the soul button open.
class LowSynchroWithSouls : public LowSynchro {
protected:
    void prepare(sample::Realm& realm) override {
        // The base places the role first; the flag is then set on top of it.
        LowSynchro::prepare(realm);
        realm.state<sample::Role>().soulsOpen = true;
    }
};

// Power starts at 20 and a soul is worth 30. The reported monster leaves it at 20, the staged one
// brings it to 50, and at the full 200 a soul neither adds anything nor flies.
TEST_F(LowSynchroWithSouls, OnlyAMonsterThatReportsNoDeathSendsItsSoulToTheButton) {
    ASSERT_TRUE(runUntil([&] { return ghoul() != nullptr; }));
    ASSERT_TRUE(SoulButton::current());
    const Fast* soul = user().getFast(UserData::kSoulSkillSlot);
    ASSERT_TRUE(soul && soul->isSoulFast());
    user().setMaxPower(200);
    user().setPower(20);
    const DamagedData deathBlow{.kind = DamagedData::kHit, .value = 200000};

    SingleMonster* reported = addMonster(harmless(), {9, 22});
    reported->soulValue = 30;
    reported->hpChange(&deathBlow);
    ASSERT_EQ(reported->getState(), SingleMonster::State::Dead);
    EXPECT_EQ(user().getPower(), 20u) << "the server gives the soul of a monster that it is told of";
    EXPECT_TRUE(findAll<Parabola>().empty());

    // A monster of the opening stage reports nothing.
    SingleMonster* staged = SingleMonster::initSingleMonster();
    // Set up by hand with an id, a figure and HP, and never given a record through
    // setLowSynchroData as addMonster does. That is what makes it a monster whose death is not
    // reported.
    const UnitId id = toUnitId(sample::makeId(sample::kMonsterUnit, 88));
    staged->setUId(id);
    staged->setShow(0, kGhoulActor, true, false, 100);
    staged->setMaxHP(50);
    staged->soulValue = 30;
    world().addSp(staged, true, true, GameWorld::kUnitLayer);
    staged->initData(9, 23, dir::kLeft, false, false, 0, 0);
    staged->hpChange(&deathBlow);
    ASSERT_EQ(staged->getState(), SingleMonster::State::Dead);
    EXPECT_EQ(user().getPower(), 50u);
    const auto souls = findAll<Parabola>();
    // Fatal, because the checks below read the first element.
    ASSERT_EQ(souls.size(), 1u);
    const engine::Point camera = world().getMap()->getMap()->getCurrentLayer()->getMapCamera();
    const float height = ui::UEEditDecode::getRealUsedScreenSize().height;
    const engine::Point at = staged->getPosition();
    // The soul starts where the monster stands on the screen. The camera is taken off and the
    // height turned over, as map rows count downwards and screen rows upwards: with a camera at
    // (100, 50) and a height of 640, a monster at (304, 250) gives (204, 440). Fractions are cut
    // off.
    EXPECT_EQ(engine::Point(souls[0]->getCurrentX(), souls[0]->getCurrentY()),
              engine::Point(std::trunc(at.x - camera.x), std::trunc(height - (at.y - camera.y))));
    // It flies to the button's own position, which is already a place on the screen and needs no
    // conversion.
    EXPECT_EQ(engine::Point(souls[0]->getTargetX(), souls[0]->getTargetY()),
              SoulButton::current()->getPosition());

    // Nor at full power.
    user().setPower(200);
    SingleMonster* another = SingleMonster::initSingleMonster();
    another->setUId(toUnitId(sample::makeId(sample::kMonsterUnit, 89)));
    another->setShow(0, kGhoulActor, true, false, 100);
    another->soulValue = 30;
    world().addSp(another, true, true, GameWorld::kUnitLayer);
    another->initData(10, 23, dir::kLeft, false, false, 0, 0);
    another->hpChange(&deathBlow);
    EXPECT_EQ(user().getPower(), 200u);
    // The one counted is the staged monster's soul. No frame has run since it was launched, so it
    // is still in flight, and a new one would make two.
    EXPECT_EQ(findAll<Parabola>().size(), 1u);
}

// A monster has two ways to fight: Counterattacking against another player and Fighting against
// the local one. The second takes over from the first, and not the other way round.
TEST_F(LowSynchro, AMonsterStrikesBackAtAnotherPlayerUnlessItFightsTheLocalOne) {
    ASSERT_TRUE(runUntil([&] { return ghoul() != nullptr; }));
    SingleAttribute record = harmless();
    record.attackKind = 0;
    // Far from the local player and not aggressive, so only setCounterattack can set it off. It is
    // added facing left with the other player on its right, so the turn to the right proves that
    // it strikes at him.
    SingleMonster* monster = addMonster(record, {12, 26});
    SinglePlayer* other = SinglePlayer::initSinglePlayer();
    other->reset();
    other->setUId(toUnitId(sample::makeId(sample::kPlayerUnit, 56)));
    other->setPosition(tileCentre({13, 26}));
    world().addSp(other, true, true, GameWorld::kUnitLayer);
    runFrames(1);
    const uint32_t hp = user().getHP();

    monster->setCounterattack(other->getUnitId());
    EXPECT_EQ(monster->getState(), SingleMonster::State::Counterattacking);
    ASSERT_TRUE(runUntil([&] { return monster->getDirection() == dir::kRight; }, 1)) << "it turns to strike";
    runFor(2.5);
    EXPECT_EQ(monster->getState(), SingleMonster::State::Counterattacking);
    EXPECT_EQ(user().getHP(), hp) << "its blows at another hurt nobody here";
    // With its opponent gone from the world the monster must give up by itself and fall idle.
    world().removeSp(other);
    ASSERT_TRUE(runUntil([&] { return monster->getState() == SingleMonster::State::Idle; }, 3));

    // A blow from the local player turns it on him, and then another's blow is not answered.
    const UnitId stranger = toUnitId(sample::makeId(sample::kPlayerUnit, 57));
    // No unit with this id is in the world. It is enough to start a counterattack, which the local
    // player's one point of damage then turns into a fight.
    monster->setCounterattack(&stranger);
    const DamagedData slap{.kind = DamagedData::kHit, .value = 1};
    monster->hpChange(&slap);
    ASSERT_TRUE(runUntil([&] { return monster->getState() == SingleMonster::State::Fighting; }, 1));
    // The same call that started a counterattack from idle is ignored while the monster fights the
    // local player.
    monster->setCounterattack(&stranger);
    EXPECT_EQ(monster->getState(), SingleMonster::State::Fighting);
}

// The skill reaches 6 tiles and the player is 4 away, so by reach alone it could be used from the
// start. The MP has to stay at 50 until the monster has walked up to where its plain blow would
// land.
TEST_F(LowSynchro, AMonsterUsesASkillOfLongerReachOnlyOnceThePlayerIsWithinItsBlow) {
    ASSERT_TRUE(runUntil([&] { return ghoul() != nullptr; }));
    SingleAttribute record = caster();
    SingleMonster* caster = addMonster(record, {10, 22});
    caster->addSkill(std::make_unique<MonsterSkill>(
        MonsterSkill{.min = 1, .max = 2, .range = 6, .interval = 0.1f, .mp = 20}));
    // Each axis is measured apart from the other and cut to whole tiles, so 1.9 tiles count as 1
    // and a diagonal neighbour is as near as a straight one.
    const auto withinItsBlow = [&] {
        const engine::Point apart = (caster->getPosition() - user().getPosition()) / float(kTileSize);
        return int(std::abs(apart.x)) <= caster->attackRange && int(std::abs(apart.y)) <= caster->attackRange;
    };
    ASSERT_TRUE(runUntil([&] { return caster->getState() == SingleMonster::State::Fighting; }, 5));
    // Without this the loop below could end before its first pass and the test would show nothing.
    ASSERT_FALSE(withinItsBlow());
    // Also ends when the fight does, so a monster that gives up cannot keep the loop running; the
    // wait after the loop then fails.
    while (!withinItsBlow() && caster->getState() == SingleMonster::State::Fighting) {
        EXPECT_EQ(caster->getMP(), 50u);
        runFrames(1);
    }
    EXPECT_TRUE(runUntil([&] { return caster->getMP() == 30; }, 3));
}

// Two halves: an area cast once, checked tile by tile, and a ring that goes on striking after its
// skill has left the bar.
TEST_F(LowSynchro, AnAreaTurnsWithAPlayerWhoFacesSidewaysAndALastingOneStrikesEachTick) {
    SingleAttribute own;
    // The ninth figure is the skill rate and the tenth the bonus. 10000 and 0 leave the blow as
    // the first figures give it.
    own.attributes = {10, 20, 10, 20, 0, 0, 0, 0, 10000, 0};
    single().setLowSynchroData(own);
    user().setPosition(tileCentre({10, 10}));
    user().changeDir(dir::kRight);
    // Three tiles wide and one deep, two tiles ahead: facing right, it is the column two tiles on, three
    // high. A monster's place counts in tiles with their fraction, and the distance is cut towards zero, so
    // the reach is half a tile longer to the left and upwards.
    struct Case {
        engine::Point tile;
        bool struck;
    };
    // Counted from {12, 10} with one tile allowed above and below: a monster in the middle of {12,
    // 8} is at 8.5 - 10 = -1.5, which is cut to -1 and struck, while one on {12, 12} is at 2.5,
    // cut to 2 and missed. In the same way {11, 10} is -0.5, cut to 0, and struck.
    const std::vector<Case> cases = {{{12, 9}, true},   {{12, 10}, true}, {{12, 11}, true},
                                     {{12, 8}, true},   {{11, 10}, true}, {{12, 12}, false},
                                     {{13, 10}, false}, {{10, 10}, false}};
    std::vector<SingleMonster*> monsters;
    for (const Case& entry : cases)
        monsters.push_back(dummy(entry.tile));
    runFrames(1);
    castArea(7001, {3, 1}, 2);
    for (size_t index = 0; index < cases.size(); ++index)
        EXPECT_EQ(monsters[index]->getHP() < monsters[index]->getMaxHP(), cases[index].struck)
            << "tile " << cases[index].tile.x << ", " << cases[index].tile.y;

    // Around the player, for three seconds and a hit a second: the cast and then three ticks.
    SingleMonster& near = *monsters.back();
    // The times are in tenths of a second: 30 is three seconds in all and 10 a tick each second.
    const auto lasting =
        qv::XMLNode::parseFromText(R"(<ring min="1" max="1"><e type="1" maxtime="30" time="10"/>
                                                       </ring>)");
    single().addSkillCfg(*lasting, 7002);
    int hits = 0;
    // Read before the cast, so that the hit of the cast itself is the first one counted.
    uint32_t hp = near.getHP();
    castArea(7002, {3, 3}, 0);
    // What the slot holds meanwhile changes nothing: the ticks are the ring's.
    user().changeFast(nullptr, kSpareSlot);
    // The HP is compared before the frame is run, so the first pass sees the cast's own hit. The
    // frames have to outlast the ring's three seconds, or its last tick is missed: one hit and
    // three ticks make four.
    for (int frame = 0; frame < 150; ++frame) {
        if (near.getHP() < hp)
            ++hits;
        hp = near.getHP();
        runFrames(1);
    }
    EXPECT_EQ(hits, 4);
}

// 40000 does not fit a signed 16-bit number and would turn into -25536 there. That the visible
// monster is struck also proves that the cast worked, so the hidden one was passed over and not
// just missed.
TEST_F(LowSynchro, AnAreaPassesOverHiddenMonstersAndASkillNumberedAbove32767StillStrikes) {
    SingleAttribute own;
    own.attributes = {10, 20, 10, 20, 0, 0, 0, 0, 10000, 0};
    single().setLowSynchroData(own);
    user().setPosition(tileCentre({10, 10}));
    SingleMonster* shown = dummy({10, 11});
    SingleMonster* hidden = dummy({11, 10});
    runFrames(1);
    hidden->setVisible(false);
    castArea(40000, {3, 3}, 0);
    EXPECT_LT(shown->getHP(), shown->getMaxHP());
    EXPECT_EQ(hidden->getHP(), hidden->getMaxHP());
}

// The professions fight with one of two sets of the player's figures and meet the defence of the same set;
// the plain attack takes neither the skill rate nor the skill bonus.
TEST_F(LowSynchro, EachProfessionStrikesWithItsOwnSetAndThePlainAttackWithoutTheSkillRate) {
    SingleAttribute own;
    // No chance of a critical blow, a doubling skill rate and a bonus of 7.
    own.attributes = {100, 100, 300, 300, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0, 20000, 7};
    single().setLowSynchroData(own);
    user().setPosition(tileCentre({10, 10}));
    auto plain = engine::makeRef<SkillFast>(SkillShortcutRecord{.available = true, .id = 7010});
    auto bolt = engine::makeRef<SkillFast>(SkillShortcutRecord{.available = true, .id = 7011});
    // The slot makes the difference between the plain attack and a skill; apart from the id the
    // two records are alike.
    user().changeFast(plain, UserData::kBasicAttackSlot);
    user().changeFast(bolt, kSpareSlot);
    struct Case {
        uint8_t profession;
        uint32_t skill;
        uint32_t damage;
    };
    // A skill is figure times rate plus bonus, less defence: 100 * 2 + 7 - 10 = 197 from the first
    // set and 300 * 2 + 7 - 20 = 587 from the second. The plain attack is figure less defence, 100
    // - 10 = 90 and 300 - 20 = 280. Professions 3 and 24 use the first set, 15 and 30 the second.
    for (const Case entry : {Case{3, 7011, 197}, Case{3, 7010, 90}, Case{24, 7011, 197}, Case{15, 7011, 587},
                             Case{15, 7010, 280}, Case{30, 7011, 587}}) {
        SingleMonster* monster = dummy({11, 10});
        monster->fight.normalDefence = 10;
        monster->fight.skillDefence = 20;
        runFrames(1);
        user().setPro(entry.profession);
        const uint32_t hp = monster->getHP();
        user().preAttack(entry.skill, *monster->getUnitId());
        runFrames(1);
        EXPECT_EQ(hp - monster->getHP(), entry.damage)
            << "profession " << int(entry.profession) << ", skill " << entry.skill;
        // The next round puts a fresh monster with full HP on the same tile, so this one has to go
        // first.
        world().removeSp(monster);
    }
}

// A skill that strikes around its next target does so on its own cast, and a later cast strikes only its aim.
TEST_F(LowSynchro, ASkillThatStrikesAroundItsTargetHitsItsNeighboursOnce) {
    SingleAttribute own;
    own.attributes = {10, 20, 10, 20, 0, 0, 0, 0, 10000, 0};
    single().setLowSynchroData(own);
    user().setPosition(tileCentre({10, 10}));
    // An effect of type 3 carries the strike over to the area round the target, here 3 by 3 tiles.
    // The neighbour on {15, 11} is diagonal to the aim and inside it; {17, 10} is three tiles off
    // and outside.
    const auto around = qv::XMLNode::parseFromText(R"(<burst min="1" max="1"><e type="3"/></burst>)");
    single().addSkillCfg(*around, 7012);
    auto burst = engine::makeRef<SkillFast>(
        SkillShortcutRecord{.available = true, .id = 7012, .width = 3, .height = 3});
    user().changeFast(burst, kSpareSlot);
    SingleMonster* aim = dummy({14, 10});
    SingleMonster* beside = dummy({15, 11});
    SingleMonster* far = dummy({17, 10});
    runFrames(1);
    // Hides the fixture's cast(), which waits for a slot; this one goes straight to preAttack with
    // the aim's id.
    const auto cast = [&] {
        user().preAttack(7012, *aim->getUnitId());
        runFrames(1);
    };
    cast();
    EXPECT_LT(aim->getHP(), aim->getMaxHP());
    EXPECT_LT(beside->getHP(), beside->getMaxHP());
    EXPECT_EQ(far->getHP(), far->getMaxHP());

    // The next skill, of no effect of its own, strikes only the aim.
    const uint32_t aimHp = aim->getHP();
    const uint32_t besideHp = beside->getHP();
    // It has the same width and height as the burst but no configured effect. If the neighbour
    // lost HP now, the burst's effect would have been carried over to this cast.
    auto plain = engine::makeRef<SkillFast>(
        SkillShortcutRecord{.available = true, .id = 7013, .width = 3, .height = 3});
    user().changeFast(plain, kSpareSlot);
    user().preAttack(7013, *aim->getUnitId());
    runFrames(1);
    EXPECT_LT(aim->getHP(), aimHp);
    EXPECT_EQ(beside->getHP(), besideHp);
}

// The skill is taken off the bar between the start of its wind-up and its firing. The buff comes
// from the configuration and still appears; the price belonged to the skill in the slot and is not
// charged.
TEST_F(LowSynchro, ARingWhoseSkillLeftItsSlotWhileWindingUpStillLaysItsBuffButCostsNothing) {
    const auto ring = qv::XMLNode::parseFromText(
        R"(<ring min="1" max="1"><e type="1" maxtime="30" time="10" anim="8007"/></ring>)");
    single().addSkillCfg(*ring, 7005);
    auto skill = engine::makeRef<SkillFast>(SkillShortcutRecord{.available = true, .id = 7005, .mpCost = 10});
    // A long wind-up keeps the skill from firing by itself in the one frame that runs. The test
    // fires it by hand with toSkillFire.
    skill->display.chargeTime = 5;
    user().changeFast(skill, kSpareSlot);
    user().preAttack(7005, nullptr);
    runFrames(1);
    user().changeFast(nullptr, kSpareSlot);
    const uint32_t mp = user().getMP();
    single().toSkillFire(0);
    const State* buff = user().getStateFromUID(UnitId(5000));
    ASSERT_TRUE(buff);
    // No frame has run since the ring fired, so the whole time is left: 30 tenths are 3 seconds.
    EXPECT_FLOAT_EQ(buff->timeLeft, 3);
    EXPECT_EQ(user().getMP(), mp);
}

// A cast pays its MP and starts its cooldown; a dash takes the player to the aim, and a healing number shows
// 3000 on the player without changing the HP.
TEST_F(LowSynchro, ADashReachesTheAimAndAHealingNumberHealsNothing) {
    SingleAttribute own;
    own.attributes = {10, 20, 10, 20, 0, 0, 0, 0, 10000, 0};
    single().setLowSynchroData(own);
    user().setPosition(tileCentre({10, 10}));
    SingleMonster* aim = dummy({14, 10});
    runFrames(1);
    user().setAim(aim);
    user().setMaxMP(100);
    user().setMP(100);
    // Registers the effect under the id and then puts a skill with that id in the spare slot, at a
    // price of 15 MP and a cooldown of 4.
    const auto skill = [&](uint32_t id, const char* effect) {
        single().addSkillCfg(*qv::XMLNode::parseFromText(effect), id);
        auto shortcut =
            engine::makeRef<SkillFast>(SkillShortcutRecord{.available = true, .id = id, .mpCost = 15});
        shortcut->display.cooldownTotal = 4;
        user().changeFast(shortcut, kSpareSlot);
    };

    skill(7020, R"(<mend min="1" max="1"><e type="4"/></mend>)");
    const uint32_t hp = user().getHP();
    // Empties the list of numbers waiting to be shown, so that the one taken below is the
    // healing's.
    user().removeDamageList();
    user().preAttack(7020, nullptr);
    // Resolves the cast directly instead of running a frame, so nothing else has had a chance to
    // change the HP, the MP or the list when they are read.
    single().processSendSkill();
    const std::optional<DamagedData> shown = user().getDamageData();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->kind, DamagedData::kRecoveryHp);
    EXPECT_EQ(shown->value, 3000u);
    EXPECT_EQ(user().getHP(), hp);
    EXPECT_EQ(user().getMP(), 85u);
    EXPECT_GT(user().getFast(kSpareSlot)->getCdNow(), 0);

    skill(7021, R"(<dash min="1" max="1"><e type="2"/></dash>)");
    user().preAttack(7021, *aim->getUnitId());
    runFrames(1);
    // The second payment of 15: 100, then 85 after the healing, then 70.
    EXPECT_EQ(user().getMP(), 70u);
    EXPECT_TRUE(runUntil([&] { return user().getPosition() == aim->getPosition(); }, 2));
}

// Power that fills up shows on the button five seconds later; power that filled up from nothing empties it.
TEST_F(LowSynchroWithSouls, FilledPowerShowsFullFiveSecondsLaterUnlessItStartedFromNothing) {
    ASSERT_TRUE(runUntil([&] { return SoulButton::current() != nullptr; }));
    SoulButton& button = *SoulButton::current();
    user().setMaxPower(200);
    user().setPower(50);
    // 50 of 200 is a quarter. The button is set to match by hand, so that a change in what it
    // shows can come only from powerChange.
    button.setIconShowProportion(25, false);
    single().powerChange(300);
    // 50 + 300 would be 350 and is held at the maximum of 200. The power itself changes at once;
    // only the button waits.
    EXPECT_EQ(user().getPower(), 200u);
    // The two waits end at 4.8 and 5.2 seconds, just either side of the five.
    runFor(4.8);
    EXPECT_FLOAT_EQ(button.getShownPercent(), 25);
    runFor(0.4);
    EXPECT_FLOAT_EQ(button.getShownPercent(), 100);

    user().setPower(0);
    // Set to 60, which does not match the empty power, so that the drop to 0 can be seen. Waiting
    // past five seconds then shows that no delayed filling follows.
    button.setIconShowProportion(60, false);
    single().powerChange(300);
    EXPECT_EQ(user().getPower(), 200u);
    EXPECT_FLOAT_EQ(button.getShownPercent(), 0);
    runFor(5.4);
    EXPECT_FLOAT_EQ(button.getShownPercent(), 0);
}

// The change is signed but the power is not: 50 - 20 leaves 30, and 30 - 100 has to end at 0
// instead of wrapping round to a huge number.
TEST_F(LowSynchro, ASoulOfNegativeWorthTakesPowerAwayDownToNone) {
    user().setMaxPower(200);
    user().setPower(50);
    single().powerChange(-20);
    EXPECT_EQ(user().getPower(), 30u);
    single().powerChange(-100);
    EXPECT_EQ(user().getPower(), 0u);
}

TEST_F(LowSynchro, EachTickAddsItsFigureUpToTheMaximumAndANegativeOneDrains) {
    struct Case {
        int16_t perTick;
        uint32_t hpAfter;
    };
    for (const Case entry : {Case{20, 100}, Case{-20, 75}, Case{-200, 0}}) {
        SingleAttribute own;
        // The field is unsigned, so a drain travels as its two's complement: -20 becomes
        // 4294967276 and has to be read back as signed.
        own.p1 = uint32_t(int32_t(entry.perTick));
        single().setLowSynchroData(own);
        user().setMaxHP(100);
        user().setHP(95);
        // Long enough for one tick and no more. From 95 HP, +20 would make 115 and is held at 100,
        // -20 gives 75, where a second tick would give 55, and -200 stops at 0.
        runFor(5.2);
        EXPECT_EQ(user().getHP(), entry.hpAfter) << "per tick " << entry.perTick;
    }
}

// Follows one other player through a whole round: sent to a point, halted, idle, striking a
// neighbour, and sent on again. The pet beside him shows that its orders are counted in different
// units.
TEST_F(LowSynchro, AnotherPlayerAndAPetFindTheirOwnWayAndTheIdlePlayerStrikesANeighbour) {
    constexpr uint32_t kOtherRole = 5150;
    const sample::Id otherId = sample::makeId(sample::kPlayerUnit, 51);
    const sample::Id petId = sample::makeId(sample::kPetUnit, 52);
    SinglePlayer* other = SinglePlayer::initSinglePlayer();
    other->reset();
    other->setUId(toUnitId(otherId));
    other->setRoleId(kOtherRole);
    other->setPosition(tileCentre({6, 24}));
    world().addSp(other, true, true, GameWorld::kUnitLayer);
    SinglePet* pet = SinglePet::initSinglePet();
    pet->setUId(toUnitId(petId));
    pet->setPosition(tileCentre({5, 24}));
    pet->setShow(0, kGhoulActor, true, false, Monster::kReleaseLevel);
    world().addSp(pet, true, true, GameWorld::kUnitLayer);

    // Pixels for a player, tiles for a pet; the direction byte and the heading are not theirs to follow. The
    // player's walk ends at the waypoint before the last tile of its path, the pet's within a tile of its
    // last.
    const engine::Point goal = tileCentre({9, 24});
    const engine::Point halt = tileCentre({8, 24});
    push(Packet(0x9111).u16(uint64_t(goal.x)).u16(uint64_t(goal.y)).u8(0).u16(32).u32(kOtherRole).u16(0));
    push(Packet(0x9101).u16(9).u16(24).u8(0).u16(32).id(petId));
    ASSERT_FALSE(other->getActList().empty());
    EXPECT_EQ(other->getActList().back().kind, ActPack::kStop);
    // A player's acts hold positions in pixels, whereas the pet's below hold tile numbers.
    // Comparing one with the other would need a conversion.
    EXPECT_EQ(other->getActList().back().position, halt);
    ASSERT_FALSE(pet->getActList().empty());
    EXPECT_EQ(pet->getActList().back().kind, ActPack::kStop);
    EXPECT_EQ(pet->getActList().back().position, engine::Point(9, 24));
    EXPECT_EQ(pet->getActList().back().speed, 0);

    ASSERT_TRUE(runUntil([&] { return other->getActList().empty() && pet->getActList().empty(); }, 10));
    EXPECT_LT(other->getPosition().distanceTo(halt), 16);
    EXPECT_FALSE(other->getMoveData().moving);
    EXPECT_LT(pet->getPosition().distanceTo(tileCentre({9, 24})), 32)
        << "where it halted, not put onto the tile";
    EXPECT_FALSE(pet->getMoveData().moving);

    // With nothing to do it strikes a monster beside it once it has idled a little more than 4 s. Being sent
    // where it stands starts its idle time anew.
    SingleMonster* near = dummy({9, 24});
    push(Packet(0x9111).u16(uint64_t(halt.x)).u16(uint64_t(halt.y)).u8(0).u16(32).u32(kOtherRole).u16(0));
    // At 3.4 s he must still be idle and at 4.4 s he must have struck, which puts the limit of a
    // little over 4 s between the two checks.
    runFor(3.4);
    EXPECT_EQ(other->getAim(), nullptr);
    runFor(1);
    EXPECT_EQ(other->getAim(), near);
    // The monster's own state is the proof that it was struck, not merely aimed at.
    EXPECT_EQ(near->getState(), SingleMonster::State::Counterattacking);
    // Sent on, it lets the monster go.
    push(Packet(0x9111).u16(uint64_t(goal.x)).u16(uint64_t(goal.y)).u8(0).u16(32).u32(kOtherRole).u16(0));
    runFrames(1);
    EXPECT_NE(near->getState(), SingleMonster::State::Counterattacking);
}

// Outside the mode a player's move is the server's own: no path of the client's, no stop short of the point.
TEST_F(LowSynchro, OutsideTheModeAnotherPlayerTakesTheServersMoveAsItIs) {
    constexpr uint32_t kOtherRole = 5160;
    SinglePlayer* other = SinglePlayer::initSinglePlayer();
    other->reset();
    other->setUId(toUnitId(sample::makeId(sample::kPlayerUnit, 56)));
    other->setRoleId(kOtherRole);
    other->setPosition(tileCentre({6, 24}));
    world().addSp(other, true, true, GameWorld::kUnitLayer);
    // The setting lives in shared user data, so it is off only while the packet is handled and
    // back on before the first ASSERT. A failing ASSERT leaves the test at once and would skip a
    // reset placed after it.
    MainController::userData->lowSynchro = false;
    const engine::Point goal = tileCentre({9, 24});
    push(Packet(0x9111, ActPack::kMove)
             .u16(uint64_t(goal.x))
             .u16(uint64_t(goal.y))
             .u8(0)
             .u16(32)
             .u32(kOtherRole)
             .u16(0));
    MainController::userData->lowSynchro = true;
    // A single act means that no path was worked out and no stop added. Its position is the goal
    // itself, not the tile before it as in the mode.
    ASSERT_EQ(other->getActList().size(), 1u);
    EXPECT_EQ(other->getActList().front().position, goal);
}

TEST_F(LowSynchro, AnIdlePlayerWithNoMonsterBesideItWalksToOneInReachAfterTenSeconds) {
    SinglePlayer* other = SinglePlayer::initSinglePlayer();
    other->reset();
    other->setUId(toUnitId(sample::makeId(sample::kPlayerUnit, 55)));
    other->setPosition(tileCentre({6, 24}));
    world().addSp(other, true, true, GameWorld::kUnitLayer);
    // Four tiles off, while only a monster beside him is struck without an aim, so the strike
    // after 4 s does not come about.
    dummy({10, 24});

    // Four tiles off is too far to strike, so it stands until its idle time passes 10 s.
    runFor(9.6);
    EXPECT_TRUE(other->getActList().empty());
    EXPECT_EQ(other->getPosition(), tileCentre({6, 24}));
    ASSERT_TRUE(runUntil([&] { return !other->getActList().empty(); }, 1));
    const engine::Point halt = other->getActList().back().position;
    // He may choose any monster in reach, the map's own included, so the end of his walk is
    // compared with every live one and not just with the dummy.
    bool nearAMonster = false;
    for (SingleMonster* monster : world().unitsOf<SingleMonster>())
        nearAMonster |= monster->isLive() && halt.distanceTo(monster->getPosition()) <= 2 * kTileSize;
    EXPECT_TRUE(nearAMonster) << "walks to a monster, ending a tile before it";
    EXPECT_EQ(other->getAim(), nullptr);
}

// Its own aim, four tiles off, goes before a monster beside it, as long as that aim is in no fight.
TEST_F(LowSynchro, AnIdlePlayerStrikesItsOwnAimBeforeANeighbour) {
    SinglePlayer* other = SinglePlayer::initSinglePlayer();
    other->reset();
    other->setUId(toUnitId(sample::makeId(sample::kPlayerUnit, 57)));
    other->setPosition(tileCentre({6, 26}));
    world().addSp(other, true, true, GameWorld::kUnitLayer);
    SingleMonster* neighbour = dummy({7, 26});
    SingleMonster* aim = dummy({10, 26});
    runFrames(1);
    // A condition of the test: an aim already in a fight would not go before the neighbour.
    ASSERT_FALSE(aim->getIsInFight());
    other->setAim(aim);
    ASSERT_TRUE(runUntil([&] { return aim->getState() == SingleMonster::State::Counterattacking; }, 5));
    EXPECT_EQ(other->getAim(), aim);
    EXPECT_NE(neighbour->getState(), SingleMonster::State::Counterattacking);
    EXPECT_EQ(other->getDirection(), dir::kRight) << "it turns to the aim, not down to the neighbour";
}

// The reach to its own aim is 64 tiles counted on positions divided by the tile's width, fractions and all:
// from the right edge of the first column, an aim at the middle of the 66th lies 64.5 such tiles off and is
// struck. Beyond the map's width, as no map of the sample is that wide.
TEST_F(LowSynchro, AnIdlePlayersReachToItsAimCountsFromWhereItStandsWithinItsTile) {
    struct Case {
        int column;
        bool struck;
    };
    for (const Case test : {Case{65, true}, Case{66, false}}) {
        SCOPED_TRACE(test.column);
        SinglePlayer* other = SinglePlayer::initSinglePlayer();
        other->reset();
        // The units of the first round stay in the world, so the second needs an id of its own:
        // 125 and then 126.
        other->setUId(toUnitId(sample::makeId(sample::kPlayerUnit, 60 + test.column)));
        // The last pixel of column 0, nearly a whole tile in. An aim in column 65 is then about
        // 64.5 tiles away and still counts as 64; one in column 66 is about 65.5 away and is out
        // of reach.
        other->setPosition({kTileSize - 1, tileCentre({0, 26}).y});
        world().addSp(other, true, true, GameWorld::kUnitLayer);
        SingleMonster* aim = dummy({float(test.column), 26});
        runFrames(1);
        ASSERT_FALSE(aim->getIsInFight());
        other->setAim(aim);
        runFor(5);
        EXPECT_EQ(aim->getState() == SingleMonster::State::Counterattacking, test.struck);
    }
}

// A pet more than ten moves behind jumps through its oldest ones until ten are left, a monster only six.
TEST_F(LowSynchro, APetMoreThanTenMovesBehindCatchesUpToTen) {
    SinglePet* pet = SinglePet::initSinglePet();
    pet->setUId(toUnitId(sample::makeId(sample::kPetUnit, 58)));
    pet->setPosition(tileCentre({5, 24}));
    pet->setShow(0, kGhoulActor, true, false, Monster::kReleaseLevel);
    world().addSp(pet, true, true, GameWorld::kUnitLayer);
    runFrames(1);
    // Twelve moves lead over tiles 5 to 16. To get down to ten the pet jumps through the first
    // two, and so stands on tile 6 with its walk still going on.
    for (int step = 0; step < 12; ++step)
        pet->addAct({.kind = ActPack::kMove,
                     .position = {float(5 + step), 24},
                     .direction = dir::kRight,
                     .speed = 32});
    ASSERT_TRUE(runUntil([&] { return pet->getActList().size() < 12; }, 1));
    EXPECT_EQ(pet->getActList().size(), 10u);
    EXPECT_EQ(tileAt(pet->getPosition()), engine::Point(6, 24));
    EXPECT_TRUE(pet->getMoveData().moving);
}

// Two separate matters: orders that could block a pet's queue, and an idle player whose aim is
// hidden.
TEST_F(LowSynchro, APetsOrdersNeverStallAndAnIdlePlayerLeavesAHiddenAimAlone) {
    SinglePet* pet = SinglePet::initSinglePet();
    pet->setUId(toUnitId(sample::makeId(sample::kPetUnit, 53)));
    pet->setPosition(tileCentre({5, 24}));
    pet->setShow(0, kGhoulActor, true, false, Monster::kReleaseLevel);
    world().addSp(pet, true, true, GameWorld::kUnitLayer);
    // A halt of kind 0 ends the walk as a stop does, and a cancel behind a move does not hold the queue up.
    pet->addAct({.kind = ActPack::kMove, .position = {5, 24}, .direction = dir::kRight, .speed = 32});
    pet->addAct({.kind = ActPack::kHalt, .position = {6, 24}, .direction = dir::kRight});
    ASSERT_TRUE(runUntil([&] { return pet->getActList().empty(); }, 3));
    runFrames(2);
    EXPECT_FALSE(pet->getMoveData().moving);
    EXPECT_LT(pet->getPosition().distanceTo(tileCentre({6, 24})), 32);
    pet->addAct({.kind = ActPack::kMove, .position = {6, 24}, .direction = dir::kRight, .speed = 32});
    // The move in front of the cancel is dropped with it, so the list is empty after two frames,
    // without the walk having to be finished.
    pet->addAct({.kind = ActPack::kCancel});
    runFrames(2);
    EXPECT_TRUE(pet->getActList().empty());

    // An aim that has gone from the map's view is not struck, and so does not rise to strike back.
    SinglePlayer* other = SinglePlayer::initSinglePlayer();
    other->reset();
    other->setUId(toUnitId(sample::makeId(sample::kPlayerUnit, 54)));
    other->setPosition(tileCentre({6, 26}));
    world().addSp(other, true, true, GameWorld::kUnitLayer);
    SingleMonster* hidden = dummy({7, 26});
    hidden->setUnShow();
    other->setAim(hidden);
    // Longer than the 4 s after which an idle player strikes. The aim must still be hidden, and he
    // keeps it as his aim without turning to another.
    runFor(4.5);
    EXPECT_TRUE(hidden->isUnShow());
    EXPECT_EQ(other->getAim(), hidden);
}

// A walk ends facing the way it went, not the way the unit faced before it, and the map's corner is no
// target.
TEST_F(LowSynchro, AWalkEndsFacingItsWayAndNobodyIsSentToTheMapsCorner) {
    constexpr uint32_t kOtherRole = 5170;
    const sample::Id petId = sample::makeId(sample::kPetUnit, 59);
    SinglePlayer* other = SinglePlayer::initSinglePlayer();
    other->reset();
    other->setUId(toUnitId(sample::makeId(sample::kPlayerUnit, 59)));
    other->setRoleId(kOtherRole);
    other->setPosition(tileCentre({6, 24}));
    world().addSp(other, true, true, GameWorld::kUnitLayer);
    SinglePet* pet = SinglePet::initSinglePet();
    pet->setUId(toUnitId(petId));
    pet->setPosition(tileCentre({5, 23}));
    pet->setShow(0, kGhoulActor, true, false, Monster::kReleaseLevel);
    world().addSp(pet, true, true, GameWorld::kUnitLayer);
    runFrames(1);
    // Both must face down first, or facing right at the end would prove nothing.
    ASSERT_EQ(other->getDirection(), dir::kDown);
    ASSERT_EQ(pet->getDirection(), dir::kDown);

    const engine::Point goal = tileCentre({7, 24});
    push(Packet(0x9111).u16(uint64_t(goal.x)).u16(uint64_t(goal.y)).u8(0).u16(32).u32(kOtherRole).u16(0));
    push(Packet(0x9101).u16(6).u16(23).u8(0).u16(32).id(petId));
    ASSERT_TRUE(runUntil([&] { return other->getActList().empty() && pet->getActList().empty(); }, 5));
    // The lists can be empty a little before the walk has settled, so two more frames pass before
    // the direction is read.
    runFrames(2);
    EXPECT_EQ(other->getDirection(), dir::kRight);
    EXPECT_EQ(pet->getDirection(), dir::kRight);

    const engine::Point player = other->getPosition();
    const engine::Point petAt = pet->getPosition();
    // A target of 0, 0 is dropped, for the player in pixels and for the pet in tiles. Both have to
    // stay exactly where they are, which is why their positions were noted before.
    push(Packet(0x9111).u16(0).u16(0).u8(0).u16(32).u32(kOtherRole).u16(0));
    push(Packet(0x9101).u16(0).u16(0).u8(0).u16(32).id(petId));
    runFor(0.5);
    EXPECT_EQ(other->getPosition(), player);
    EXPECT_TRUE(pet->getActList().empty());
    EXPECT_EQ(pet->getPosition(), petAt);
}

} // namespace
} // namespace test
