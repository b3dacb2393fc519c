/*
 * Drives the client's world through combat packets and direct calls, and checks what units,
 * shortcuts, warnings, effects and sounds become. Packets reach it by two roads: pushed from the
 * test server, or built with received() and handed straight to the world's processMess, which lets
 * a test read its answer and set flags that a frame would change. The tests look units up by their
 * server ids on every use, since travelling replaces the world. Several of them change shared
 * settings such as frame quality, the effect limit, single mode or auto-fight, and those that
 * would leave an unusual state behind put it back.
 */
#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/settings/CSystem.h"
#include "Classes/battle/AttactWarning.h"
#include "Classes/battle/BlinkSkill.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/SkillElement.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/unit/Monster.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/Pet.h"
#include "Classes/unit/State.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;
using sample::makeId;
using testing::HasSubstr;

const sample::Id kRole = sample::Role().unitId();
const sample::Id kSlime = makeId(sample::kMonsterUnit, 1);
const sample::Id kWolf = makeId(sample::kMonsterUnit, 3);
const sample::Id kRaider = makeId(sample::kPlayerUnit, 2004);

/// At the field's gate, six tiles from a slime.
class WorldCombat : public InGame {
protected:
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kField, {6, 22}); }

    // The cast gives null when that slot holds another kind of shortcut, so the tests that use the
    // result need a role whose basic attack sits in its slot.
    SkillFast* basicAttack() const {
        return dynamic_cast<SkillFast*>(user().getFast(UserData::kBasicAttackSlot));
    }

    // Sends the blow as the server reports it, attacker first and the role as target. Only the
    // attacker varies, so a different aim or warning can come from nothing else in the packet.
    void attackRole(const sample::Id& attacker) {
        push(Packet(0x9104).id(attacker).id(kRole).u32(kPlainAttackSkill).u16(12).u16(22).u8(1));
    }
};

// Buffs are told apart by their own id, made from number, not by what they do. The same packet
// serves two ends: result 0 adds a buff, while result 1 carries a new stack count for one that is
// there.
TEST_F(WorldCombat, BuffsRunOutRestackAndEnd) {
    const auto buff = [](uint32_t number, uint8_t result) {
        return Packet(0x9108, result).id(kSlime).id(makeId(9, number)).u8(0);
    };
    const auto find = [&](uint32_t number) {
        return unit<Monster>(kSlime)->getStateFromUID(toUnitId(makeId(9, number)));
    };
    // The two buffs differ in their last field. Buff 2 has 25 there and is present after 1.5
    // seconds but gone after 3; buff 1 has 0 and must outlast the same wait, because the
    // restacking below works on it.
    server.push(buff(1, 0).u32(50).u32(1).u16(1).string("").u16(0).u32(0).u32(0));
    push(buff(2, 0).u32(51).u32(1).u16(1).string("").u16(0).u32(0).u32(25));
    runFor(1.5);
    EXPECT_TRUE(find(2));
    runFor(1.5);
    EXPECT_FALSE(find(2));

    // This packet ends before the count that the next one carries. It must neither remove buff 1
    // nor keep the following packet from being taken, which sets the stack to 3; a count of 0 then
    // ends the buff.
    server.push(buff(1, 1)); // Cut short.
    push(buff(1, 1).u32(3));
    ASSERT_TRUE(find(1));
    EXPECT_EQ(find(1)->stackCount, 3u);
    push(buff(1, 1).u32(0));
    EXPECT_FALSE(find(1));
}

TEST_F(WorldCombat, AnotherUnitsBuffShowsOnlyAtTheHighestQualityWithoutTheEffectLimit) {
    constexpr uint16_t kAura = 8004;
    // Each call takes a fresh buff id, so the lookup can't find a buff left on the unit by an
    // earlier call.
    uint32_t number = 0;
    // The memory check sets the limit anew on every frame, so the buff is handed over between frames.
    const auto shows = [&](const sample::Id& on, bool limited = false) {
        const UnitId buffId = toUnitId(makeId(9, ++number));
        PublicConst::getInstance()->skillLimited = limited;
        world().spStateAdd(buffId, toUnitId(on), 50, 0, "", 0, 0, kAura, 0, 1, 0);
        const State* buff = unit<UnitSprite>(on)->getStateFromUID(buffId);
        // A buff counts as shown only with an effect whose body has finished loading; the state
        // itself may be on the unit without one.
        return buff && buff->getEffect() && buff->getEffect()->getBody() &&
               buff->getEffect()->getBody()->isLoadFinish();
    };
    // The slime's buff needs both conditions, so each is broken in turn: the limit at high
    // quality, then middle quality without the limit. The role's own buff must show in both cases.
    GameSetData::getInstance()->setFrameQuality(GameSetData::kHighQuality, false);
    EXPECT_TRUE(shows(kSlime));
    EXPECT_FALSE(shows(kSlime, true));
    EXPECT_TRUE(shows(kRole, true));
    GameSetData::getInstance()->setFrameQuality(GameSetData::kMiddleQuality, false);
    EXPECT_FALSE(shows(kSlime));
    EXPECT_TRUE(shows(kRole));
}

TEST_F(WorldCombat, BattleValuesReachTheirFigures) {
    // Each kind carries its own value, 100 plus the kind, so two figures swapped by mistake would
    // show. Kind 6 is sent too but has no entry in the list below, which is why that goes from 105
    // to 107.
    for (const uint8_t kind : {0, 1, 2, 3, 4, 5, 6, 7})
        server.push(Packet(0x9107, kind).id(kRole).u32(100 + kind));
    waitForReplies();
    const User& role = user();
    EXPECT_THAT((std::vector<double>{double(role.getHP()), double(role.getMP()), double(role.getMaxHP()),
                                     double(role.getMaxMP()), double(role.getLevel()),
                                     double(role.getMoveSpeed()), role.weaponSpeed}),
                testing::ElementsAre(100, 101, 102, 103, 104, 105, 107));
}

TEST_F(WorldCombat, OnlyTheLocalPlayersLevelRaisesTheBanner) {
    const EffectCartoon* banner = EffectCartoon::current();
    ASSERT_TRUE(banner);
    push(Packet(0x9107, 4).id(kSlime).u32(9));
    // Gives a banner raised by the slime's level time to appear; checked at once, its absence
    // would prove little.
    runFor(0.5);
    EXPECT_EQ(unit<Monster>(kSlime)->getLevel(), 9);
    EXPECT_NE(banner->getCurrentKind(), EffectCartoon::kLevelUp);
    push(Packet(0x9107, 4).id(kRole).u32(13));
    EXPECT_TRUE(runUntil([&] { return banner->getCurrentKind() == EffectCartoon::kLevelUp; }, 2));
}

TEST_F(WorldCombat, OnlyAHitLowersTheHpThatAutoFightCountsItself) {
    userData().onHookActionStart(true);
    // Held still, so that none of its own blows reaches the slime meanwhile.
    userData().getOnHookAI()->stop(OnHookAI::kJoystick);
    Monster& slime = *unit<Monster>(kSlime);
    // The HP is set back to 100 before each record, so the rows don't build on each other. A hit
    // of 30 leaves 70, and the other kinds leave 100. The last row is the edge: a hit of 100 would
    // take everything, and the client leaves the HP as it is instead of counting it down to zero.
    const struct {
        uint8_t kind;
        uint32_t value;
        uint32_t hpAfter;
    } records[] = {{DamagedData::kHit, 30, 70},          {DamagedData::kRecoveryHp, 30, 100},
                   {DamagedData::kRecoveryMp, 30, 100},  {DamagedData::kStatus, 30, 100},
                   {DamagedData::kOtherAmount, 30, 100}, {DamagedData::kHit, 100, 100}};
    for (const auto& record : records) {
        slime.setHP(100);
        Packet damage = Packet(0x9106).id(kSlime).u8(record.kind).u32(record.value);
        // Hits and HP recoveries carry one more number than the other kinds, so the packet has to
        // be filled up for these two.
        if (record.kind == DamagedData::kHit || record.kind == DamagedData::kRecoveryHp)
            damage.u32(0);
        push(damage);
        EXPECT_EQ(slime.getHP(), record.hpAfter) << int(record.kind) << " of " << record.value;
    }
    userData().onHookActionStop(false);
}

TEST_F(WorldCombat, ASkillHitShowsOnItsTargetAndIsHeardFromTheRoleOrInADungeon) {
    constexpr uint32_t kSkill = 7001;
    auto display = std::make_shared<SkillDisplay>();
    // The same number names the sound file written below; the hit is heard by that path, and the
    // file's content doesn't matter to the count.
    display->extraA = 8001;
    display->extraB = 4;
    userData().addSkillDisplayConfig(kSkill, display);
    host.writeAsset("sound/tone/8001.mp3", std::string("mp3"));
    // Counts the effects now hanging on the unit. Like the count of sounds, it is a running total
    // over the cases, so each case compares it with the value taken just before its hit.
    const auto effectsOn = [&](const sample::Id& id) {
        return std::ranges::count_if(unit<UnitSprite>(id)->getChildren(), [](engine::Node* child) {
            return dynamic_cast<SkillElement*>(child) != nullptr;
        });
    };
    const auto heard = [&] {
        return std::ranges::count_if(host.audio().effects, [](const RecordingAudio::Sound& sound) {
            return sound.path.ends_with("tone/8001.mp3");
        });
    };
    // The first row sets everything against showing, middle quality and the limit, and the role's
    // hit still shows. The wolf's rows start from one that shows and change one condition each:
    // the dungeon adds the sound, while lower quality or the limit takes away the effect.
    const struct {
        const char* hit;
        sample::Id attacker;
        int quality;
        bool limited;
        MapKind map;
        bool shown;
        bool isHeard;
    } cases[] = {
        {"the role's, whatever the quality", kRole, GameSetData::kMiddleQuality, true, MapKind::OpenWorld,
         true, true},
        {"another's at the highest quality", kWolf, GameSetData::kHighQuality, false, MapKind::OpenWorld,
         true, false},
        {"another's in a dungeon", kWolf, GameSetData::kHighQuality, false, MapKind::Dungeon, true, true},
        {"another's below the highest quality", kWolf, GameSetData::kMiddleQuality, false, MapKind::OpenWorld,
         false, false},
        {"another's under the effect limit", kWolf, GameSetData::kHighQuality, true, MapKind::OpenWorld,
         false, false},
    };
    const MapKind kept = userData().mapKind;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.hit);
        GameSetData::getInstance()->setFrameQuality(each.quality, false);
        PublicConst::getInstance()->skillLimited = each.limited;
        userData().mapKind = each.map;
        const auto effectsBefore = effectsOn(kSlime);
        const auto heardBefore = heard();
        // Straight to the world: the memory check would set the limit anew on the next frame.
        EXPECT_TRUE(world().processMess(
            *received(Packet(0x9109).id(each.attacker).id(kSlime).u32(kSkill).u16(dir::kDown))));
        // The effect is there as soon as the message is taken, whereas the sound is given 0.2
        // seconds before it is counted.
        EXPECT_EQ(effectsOn(kSlime) - effectsBefore, each.shown ? 1 : 0);
        runFor(0.2);
        EXPECT_EQ(heard() - heardBefore, each.isHeard ? 1 : 0);
    }
    // These settings live outside the world, so they would carry over to the part below and to
    // whatever runs next.
    userData().mapKind = kept;
    PublicConst::getInstance()->skillLimited = false;
    GameSetData::getInstance()->setFrameQuality(GameSetData::kHighQuality, false);

    // Nor does a hit show as the first packet that a new world takes.
    server.with([&](sample::Realm& realm) {
        sample::travel(realm, sample::kTown, {20, 20});
        // Both hits are sent right behind the map change, in the same turn of the server. The
        // first is swallowed as the new world's opening packet and the second shows, hence exactly
        // one effect on the role.
        for (int times = 0; times < 2; ++times)
            realm.send(Packet(0x9109).id(kRole).id(kRole).u32(kSkill).u16(dir::kDown));
    });
    waitForMap();
    waitForReplies();
    EXPECT_EQ(effectsOn(kRole), 1);
}

// An attack in the first package that a new world takes is not shown; behind a screen the next one warns.
TEST_F(WorldCombat, AnAttackAsTheFirstPackageOfANewWorldIsNotShown) {
    server.with([&](sample::Realm& realm) { sample::travel(realm, sample::kTown, {20, 20}); });
    // Waiting for the old world to go comes first; otherwise the next wait would be met at once by
    // the world being left.
    ASSERT_TRUE(runUntil([] { return !GameWorld::current(); }));
    ASSERT_TRUE(runUntil([] { return GameWorld::current() != nullptr; }));
    GameWorld& fresh = *GameWorld::current();
    ASSERT_TRUE(fresh.isFresh()) << "no package has reached the new world yet";
    ASSERT_FALSE(AttactWarning::getInstance(false));
    // Without an open screen no attack warns, so the missing warning below would say nothing about
    // the fresh world.
    openScreen(CSystem::create());
    const auto attack = [&] {
        return fresh.processMess(
            *received(Packet(0x9104).id(kSlime).id(kRole).u32(kPlainAttackSkill).u16(12).u16(22).u8(1)));
    };
    EXPECT_TRUE(attack()) << "taken all the same";
    EXPECT_FALSE(AttactWarning::getInstance(false));
    // The packets here go straight to processMess, so the test ends the fresh state itself. The
    // same attack then warns, which leaves freshness as the only reason for the first silence.
    fresh.clearFresh();
    EXPECT_TRUE(attack());
    EXPECT_TRUE(AttactWarning::getInstance(false));
}

TEST_F(WorldCombat, TheWorldsOwnMessagesReachTheUnitsTheyName) {
    const auto take = [&](const Packet& packet) { EXPECT_TRUE(world().processMess(*received(packet))); };
    take(Packet(0x9400).id(kSlime).u8(7));
    EXPECT_EQ(unit<Monster>(kSlime)->getFriendly(), 7);

    take(Packet(0x910B).u32(User::kNoControl));
    EXPECT_FALSE(user().canControl());
    take(Packet(0x910B).u32(0));
    EXPECT_TRUE(user().canControl());

    // The packet names the role id as well as the unit. With the right unit but an id one too
    // high, it must not start the charge.
    take(Packet(0x9110).u32(user().getRoleId() + 1).id(kRole).u32(0));
    EXPECT_FALSE(user().isSkillFired()) << "another role's charge";
    take(Packet(0x9110).u32(user().getRoleId()).id(kRole).u32(0));
    EXPECT_TRUE(user().isSkillFired());
    EXPECT_EQ(user().getChargeLeft(), 0);

    // A finished cooldown frees the shortcuts of that skill only.
    std::vector<Fast*> skills;
    // The walk over the slots ends at the first null. Empty shortcuts, with id 0, are passed over,
    // and after the first skill only those with another id are kept, so with two or more entries
    // front and back are sure to be different skills.
    for (size_t slot = 0; Fast* fast = user().getFast(slot); ++slot) {
        if (fast->getId() != 0 && (skills.empty() || fast->getId() != skills.front()->getId()))
            skills.push_back(fast);
    }
    ASSERT_GE(skills.size(), 2u);
    for (Fast* fast : skills)
        fast->setCdNow(5);
    take(Packet(0x910C).u32(skills.front()->getId()));
    EXPECT_EQ(skills.front()->getCdNow(), 0);
    EXPECT_EQ(skills.back()->getCdNow(), 5);

    take(Packet(0x9007).id(kWolf).u16(0).u16(0).u8(0));
    EXPECT_FALSE(world().getSpFromId(toUnitId(kWolf)));

    // On the way back to the login, a map entry leaves the world as it is.
    Packet entry(0);
    server.with([&](sample::Realm& realm) { entry = sample::mapEntry(realm.state<sample::Role>()); });
    // The flag is static and outlives this test's world, so it is raised for this one message
    // only.
    MainController::clearFlag = true;
    take(entry);
    MainController::clearFlag = false;
    EXPECT_TRUE(world().getSpFromId(toUnitId(kSlime))) << "the map's units stay";
}

TEST_F(WorldCombat, TheRolesOwnBlowsQueueOnItAndItsRefusedSkillOrGatheringSaysWhy) {
    const auto take = [&](const Packet& packet) { EXPECT_TRUE(world().processMess(*received(packet))); };
    // Compares the role's children before and after the act, so sparks still playing from earlier
    // blows aren't taken for new ones. Gives the id of the new spark's body, or an empty string
    // when none was added.
    const auto newSpark = [&](const std::function<void()>& act) -> std::string {
        std::vector<engine::Node*> before(user().getChildren().begin(), user().getChildren().end());
        act();
        for (engine::Node* child : user().getChildren()) {
            auto* spark = dynamic_cast<BlinkSkill*>(child);
            if (spark && std::ranges::find(before, child) == before.end())
                return spark->getBody()->getId();
        }
        return "";
    };
    const struct {
        uint8_t kind;
        uint32_t extra;
        const char* spark;
    } blows[] = {{DamagedData::kHit, 1, "physic_cri"},
                 {DamagedData::kHit, 0, "physic_hit"},
                 {DamagedData::kRecoveryHp, 1, ""}};
    // Reading the queue also takes the entry out, so this loop empties it. Each blow below must
    // then leave exactly one entry, the recovery included, although that raises no spark.
    while (user().getDamageData()) {
    }
    for (const auto& blow : blows) {
        SCOPED_TRACE(int(blow.kind));
        EXPECT_EQ(newSpark([&] { take(Packet(0x9105).id(kRole).u8(blow.kind).u32(40).u32(blow.extra)); }),
                  blow.spark);
        const std::optional<DamagedData> queued = user().getDamageData();
        ASSERT_TRUE(queued);
        EXPECT_TRUE(queued->onLocalPlayer);
        EXPECT_EQ(queued->value, 40u);
        EXPECT_FALSE(user().getDamageData());
    }

    // A type of 1 marks a skill under way. The plain reply must leave it alone, while the refusal
    // sets it to -1 and shows the server's words.
    user().setSkillType(1);
    take(Packet(0x9103));
    EXPECT_EQ(user().getSkillType(), 1) << "an accepted skill goes on";
    take(Packet::refusal(0x9103, "Out of reach."));
    EXPECT_EQ(user().getSkillType(), -1);
    EXPECT_EQ(warningLine(), "Out of reach.");

    take(Packet(0x910F).id(kSlime));
    // The line still holds the earlier refusal, which is how the test sees that nothing new was
    // said.
    EXPECT_EQ(warningLine(), "Out of reach.") << "a gathering that began says nothing";
    take(Packet(0x910F, 255).id(kSlime).string("Someone else is gathering it."));
    EXPECT_EQ(warningLine(), "Someone else is gathering it.");
}

// The message is the one that sets the slime's friendliness to 7 in an ordinary world. Here
// processMess must answer false and the value must stay untouched.
TEST_F(WorldCombat, InThePrologueTheWorldTakesNoMessage) {
    userData().setSingleMode(true);
    EXPECT_FALSE(world().processMess(*received(Packet(0x9400).id(kSlime).u8(7))));
    userData().setSingleMode(false);
    EXPECT_NE(unit<Monster>(kSlime)->getFriendly(), 7);
}

TEST_F(WorldCombat, AnAttackerBecomesTheAimAndOnlyAPlayerDisplacesIt) {
    // Neither of these may become the aim: the role itself, and a player whom this test never
    // places on the map.
    attackRole(kRole);
    attackRole(makeId(sample::kPlayerUnit, 999));
    // A pet on the map that strikes the role is never taken for its aim.
    const sample::Id petId = makeId(sample::kPetUnit, 61);
    Pet* pet = Pet::initPet();
    pet->setUId(toUnitId(petId));
    pet->setPosition(user().getPosition() + engine::Point{64, 0});
    world().addSp(pet, true, true, GameWorld::kUnitLayer);
    // Makes sure that the pet can be found by its id; otherwise the empty aim below could be due
    // to a missing attacker and not to its kind.
    ASSERT_EQ(world().getSpFromId(toUnitId(petId)), pet);
    attackRole(petId);
    EXPECT_EQ(user().getAim(), nullptr);
    // The slime fills the empty aim, the wolf's later blow doesn't change it, and the raider's
    // does, being a player's. The order matters, for each step starts from the aim that the last
    // one left.
    attackRole(kSlime);
    attackRole(kWolf);
    EXPECT_EQ(user().getAim(), unit(kSlime));
    attackRole(kRaider);
    EXPECT_EQ(user().getAim(), unit(kRaider));
}

TEST_F(WorldCombat, AnAttackWarnsOnlyBehindAScreenAndOnAutoFightOnlyOfAPlayer) {
    const struct {
        bool screenOpen;
        bool autoFight;
        sample::Id attacker;
        bool warns;
    } cases[] = {{false, false, kSlime, false},
                 {true, false, kSlime, true},
                 {true, true, kSlime, false},
                 {true, true, kRaider, true}};
    for (const auto& [screenOpen, autoFight, attacker, warns] : cases) {
        // A warning from the case before must be gone first, or it would be counted for this one.
        // The screen, once opened, stays for the remaining cases, so the case without a screen has
        // to come first.
        ASSERT_TRUE(runUntil([] { return !AttactWarning::getInstance(false); }, 10));
        if (screenOpen && !findNode<CSystem>())
            openScreen(CSystem::create());
        if (autoFight) {
            userData().onHookActionStart(true);
            // Auto-fight stays on but is held still, so the role doesn't act on its own during the
            // case.
            userData().getOnHookAI()->stop(OnHookAI::kJoystick);
        }
        attackRole(attacker);
        EXPECT_EQ(AttactWarning::getInstance(false) != nullptr, warns)
            << screenOpen << autoFight << " by kind " << int(toUnitId(attacker).getType());
        if (autoFight)
            userData().onHookActionStop(false);
    }
}

TEST_F(WorldCombat, AQuestMarkGoesOnlyToAnNpcOfTheNpcsKind) {
    // Both units are Npc objects set up alike and get the same mark; only the kind inside the id
    // differs. The mark must therefore be refused on account of the id, and the use stays 0.
    const auto place = [&](const sample::Id& id) {
        Npc* npc = Npc::initNpc();
        npc->setShow(0, 1001, false);
        npc->setUId(toUnitId(id));
        npc->setPosition(user().getPosition() + engine::Point{64, 0});
        world().addSp(npc, true, true, GameWorld::kUnitLayer);
        push(Packet(0x900c).id(id).u32(0x2100));
        return npc->getUse();
    };
    EXPECT_EQ(place(makeId(sample::kNpcUnit, 901)), 0x2100u);
    EXPECT_EQ(place(makeId(sample::kPlayerUnit, 902)), 0u);
}

TEST_F(WorldCombat, ASkillWalksToTheNearestEnemyOrSaysWhyNot) {
    ASSERT_TRUE(world().doSkillFast(basicAttack(), true, false));
    EXPECT_EQ(user().getAim(), unit(kSlime));
    // The slime is out of reach at first, so the skill is asked of the server only after a walk.
    // Once the request is there, the distance must lie within the attack's range, which is counted
    // in tiles and turned into pixels here.
    ASSERT_TRUE(runUntil([&] { return server.received(0x9102); }));
    EXPECT_EQ(server.next(0x9102).id(), kSlime);
    EXPECT_LE(GameWorld::getDistance(&user(), unit(kSlime)), basicAttack()->targetRange * kTileSize);

    // The slime's death must also end the pursuit, or the role would go on following a unit that
    // is no longer a target.
    world().deadProcess(toUnitId(kSlime));
    EXPECT_FALSE(user().isFollowTarget());

    travelTo(sample::kTown, {30, 22});
    runFor(2);
    EXPECT_FALSE(world().doSkillFast(basicAttack(), true, false));
    EXPECT_THAT(warningLine(), HasSubstr("no enemy"));
    user().setWeaponType(0);
    EXPECT_FALSE(world().doSkillFast(basicAttack(), false, false));
    EXPECT_THAT(warningLine(), HasSubstr("weapon"));
}

TEST_F(WorldCombat, ASkillAimsAtTheNearestEnemyAndTurnsDownTheGuildDungeonsSacrifice) {
    unit<Monster>(kSlime)->touchMode = Monster::kSacrificeTouch;
    // The slime stands 64 away and the wolf 300, both on the same side, so the nearest enemy is
    // the one that can't be attacked. The skill is turned down and no walk begins, yet the slime
    // does become the aim.
    world().setPosition(unit(kSlime), user().getPosition() + engine::Point{64, 0});
    world().setPosition(unit(kWolf), user().getPosition() + engine::Point{300, 0});
    runFor(1);
    EXPECT_FALSE(world().doSkillFast(basicAttack(), true, false));
    EXPECT_EQ(user().getAim(), unit(kSlime));
    EXPECT_FALSE(user().isFollowTarget());

    // An aim already set wins over a nearer enemy: with the wolf chosen, the same call succeeds
    // although the slime is still closer.
    user().setAim(unit(kWolf));
    EXPECT_TRUE(world().doSkillFast(basicAttack(), true, false));
    EXPECT_TRUE(user().isFollowTarget());
}

TEST_F(WorldCombat, TheAttackShortcutNeverTellsWhyItCannotBeUsed) {
    SkillFast& attack = *basicAttack();
    // One point more than the role has is enough to make the attack unusable. The assertion after
    // it confirms this, so the empty warning line can't come from an attack that went through.
    attack.mpCost = uint32_t(user().getMP() + 1);
    ASSERT_FALSE(user().isUsable(&attack).ok);
    EXPECT_FALSE(world().doSkillFast(&attack, true, false));
    EXPECT_EQ(warningLine(), "");
}

} // namespace
} // namespace test
