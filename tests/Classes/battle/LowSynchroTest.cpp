#include "sample/server/modules/LowSynchro.h"
#include "Classes/avatar/SingleAttributeResponse.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/NumEffectShow.h"
#include "Classes/battle/stage/SingleMonster.h"
#include "Classes/battle/stage/SingleUser.h"
#include "Classes/unit/Direction.h"
#include "Classes/world/GameWorld.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

constexpr uint32_t kGhoul = 601;
const sample::Id kFirstGhoul = sample::makeId(sample::kMonsterUnit, 1);

enum Slot { kCleave, kFireball };

/// On the barrow downs, where the client fights the monsters itself, six tiles from a ghoul.
class LowSynchro : public InGame {
protected:
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kBarrow, {6, 22}); }

    SingleUser& single() const { return dynamic_cast<SingleUser&>(user()); }
    SingleMonster* ghoul() const { return unit<SingleMonster>(kFirstGhoul); }

    void cast(size_t slot) {
        auto* skill = dynamic_cast<SkillFast*>(user().getFast(slot));
        ASSERT_TRUE(runUntil([&] { return user().isAvaible(skill); }));
        ASSERT_TRUE(world().doSkillFast(skill, true, true));
    }
};

TEST_F(LowSynchro, AGhoulFallsToSkillsAndBlowsAndTheKillIsReported) {
    ASSERT_TRUE(runUntil([&] { return ghoul() != nullptr; }));
    EXPECT_EQ(world().unitsOf<SingleMonster>().size(), sample::barrowMonsters().size());
    EXPECT_EQ(single().getFightValues().skillRate, 15000);
    ASSERT_TRUE(single().getSkillConfig(3));
    EXPECT_EQ(single().getSkillConfig(3)->anim, 8011);

    user().setAim(ghoul());
    cast(kFireball);
    ASSERT_TRUE(runUntil([&] { return user().getChargeTotal() > 0; }));
    runFor(0.6);
    saveScreenshot("lowsynchro-cast");
    ASSERT_TRUE(runUntil([&] { return ghoul()->getHP() < 160; }));
    ASSERT_TRUE(runUntil([&] { return findNode<NumEffectShow>() != nullptr; }, 2));
    saveScreenshot("lowsynchro-hit");
    EXPECT_GT(user().getFast(kFireball)->getCdNow(), 0);
    EXPECT_FALSE(server.received(0x9102));

    // The basic attack and a cleave finish it.
    cast(kCleave);
    ASSERT_TRUE(runUntil([&] { return !ghoul()->isLive(); }, 20));
    const sample::Request kill = server.next(0xAD04);
    ASSERT_EQ(kill.type, 0xAD04);
    server.with([&](sample::Realm& realm) {
        const auto& kills = realm.state<sample::LowSynchroReports>().kills;
        ASSERT_EQ(kills.size(), 1u);
        EXPECT_EQ(kills[0].first, kGhoul);
        EXPECT_EQ(kills[0].second, kFirstGhoul);
    });
    EXPECT_TRUE(runUntil([&] { return !ghoul()->isVisible(); }, 5));
}

TEST_F(LowSynchro, AMonsterStrikesBackAndThePlayerWhoFallsSendsItHome) {
    ASSERT_TRUE(runUntil([&] { return ghoul() != nullptr; }));
    SingleMonster& monster = *ghoul();
    monster.fight.normalMin = monster.fight.normalMax = 1;
    user().setAim(&monster);
    cast(kCleave);
    ASSERT_TRUE(runUntil([&] { return monster.getState() == SingleMonster::State::Fighting; }, 5));
    const uint32_t before = user().getHP();
    // A defence above the attack still takes one point a blow.
    ASSERT_TRUE(runUntil([&] { return user().getHP() < before; }, 10));
    EXPECT_EQ(before - user().getHP(), 1u);

    DamagedData blow{.kind = DamagedData::kHit, .value = user().getHP() + 50};
    single().hpChange(blow);
    single().hpChange(blow);
    EXPECT_TRUE(user().isDead());
    EXPECT_EQ(user().getHP(), 0u);
    EXPECT_EQ(monster.getState(), SingleMonster::State::Returning);
    EXPECT_EQ(monster.getHP(), monster.getMaxHP());
    ASSERT_EQ(server.next(0xAD05).type, 0xAD05);
    runFor(0.5);
    server.with([](sample::Realm& realm) { EXPECT_EQ(realm.state<sample::LowSynchroReports>().deaths, 1u); });
}

TEST_F(LowSynchro, AMonsterThatMayNotAttackHoldsItsGroundBesideThePlayer) {
    ASSERT_TRUE(runUntil([&] { return ghoul() != nullptr; }));
    SingleAttribute record;
    record.templateId = kGhoul;
    record.level = 4;
    record.hp = 100;
    record.name = "Barrow Wisp";
    record.actorNumber = 2004;
    record.aggressive = SingleAttribute::kAggressive;
    record.aggroRange = 4;
    record.chaseRange = 6;
    record.actionValue = 64;
    record.attackKind = SingleAttribute::kNeverAttacks;
    SingleMonster* wisp = SingleMonster::initSingleMonster();
    wisp->setLowSynchroData(toUnitId(sample::makeId(sample::kMonsterUnit, 90)), kGhoul, record, {7, 22},
                            dir::kLeft);
    world().addSp(wisp);
    const engine::Point spawn = wisp->getPosition();

    ASSERT_TRUE(runUntil([&] { return wisp->getState() == SingleMonster::State::Fighting; }, 5));
    runFor(3);
    EXPECT_EQ(wisp->getState(), SingleMonster::State::Fighting);
    EXPECT_EQ(wisp->getPosition(), spawn);
}

} // namespace
} // namespace test
