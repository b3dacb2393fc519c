/*
 * Checks how monsters, pets and robots carry out orders and choose their look and name plate.
 * Orders are queued with addAct and taken from the queue as time passes, and their effect is read
 * from the action, direction, position and body animation. The pet and robot tests change the unit
 * or shared settings and then ask for the figure or plate again. The last test needs no stage: it
 * mounts small configuration files of its own and asks a monster for the matching look.
 */
#include "Classes/app/GameSetData.h"
#include "Classes/app/PublicConst.h"
#include "Classes/unit/Pet.h"
#include "Classes/unit/Robot.h"
#include "tests/Classes/unit/UnitStage.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/PackageBuilder.h"

namespace quivane {
namespace {

using engine::Point;
using Monsters = test::UnitStage;

ActPack order(int8_t kind, Point tile, int16_t direction) {
    return {
        .kind = kind, .position = tile, .direction = direction, .speed = 80, .skillId = kPlainAttackSkill};
}

// The label must exist, as the pointer is dereferenced at once; a check for a missing line uses
// getChildByTag itself.
engine::LabelTTF& line(const Unit* unit, int tag) {
    return *unit->getChildByTag<engine::LabelTTF>(tag);
}

TEST_F(Monsters, WalksRoundACornerAndStopsOnTheTile) {
    Monster* wolf = addMonster({8, 2});
    wolf->addAct(order(ActPack::kMove, {8, 2}, dir::kLeft));
    tick(wolf, 10);
    EXPECT_EQ(wolf->getBody()->getCurrentAction(), -4);
    EXPECT_EQ(wolf->getActList().size(), 1u);

    wolf->addAct(order(ActPack::kMove, {5, 2}, dir::kDown));
    wolf->addAct(order(ActPack::kStop, {5, 4}, dir::kDown));
    // By the end of these ticks the wolf has covered the three tiles from 8 to 5 and walks down,
    // so the second order took over at its own tile and not when it arrived.
    tick(wolf, 16);
    EXPECT_EQ(wolf->getBody()->getCurrentAction(), 3);
    tick(wolf, 40);
    EXPECT_EQ(tileAt(wolf->getPosition()), Point(5, 4));
    EXPECT_EQ(wolf->getAction(), Monster::kStand);
    EXPECT_TRUE(wolf->getActList().empty());
}

TEST_F(Monsters, CatchesUpWithALongQueue) {
    Monster* wolf = addMonster({1, 1});
    for (int step = 1; step <= 9; ++step)
        wolf->addAct(order(ActPack::kMove, {2 * step, 1}, dir::kRight));
    // One call uses up three of the nine orders and puts the wolf on the third one's tile, 2 * 3 =
    // 6, which is x 192 with tiles of 32. A backlog is not walked step by step.
    wolf->actProcess();
    EXPECT_EQ(wolf->getActList().size(), 6u);
    EXPECT_EQ(wolf->getPosition(), Point(6 * 32, 32));
}

TEST_F(Monsters, OrdersThatArriveTogetherAreAllObeyed) {
    Monster* wolf = addMonster({1, 1});
    // An order of kind 99 has no effect here and must not block the orders behind it.
    wolf->addAct(order(99, {}, dir::kUp));
    wolf->addAct(order(ActPack::kTurn, {3, 3}, dir::kUp));
    wolf->addAct(order(ActPack::kStop, {3, 3}, dir::kUp));
    wolf->addAct(order(ActPack::kAttack, {3, 3}, dir::kRight));
    tick(wolf, 3);
    EXPECT_EQ(wolf->getPosition(), tileCentre({3, 3}));
    EXPECT_EQ(wolf->getBody()->getCurrentAction(), facingAnimation(Monster::kAttack, dir::kRight));
    tick(wolf, 10);
    EXPECT_EQ(wolf->getBody()->getCurrentAction(), facingAnimation(Monster::kStand, dir::kRight));

    wolf->addAct(order(ActPack::kAttack, {3, 3}, dir::kRight));
    wolf->addAct(order(ActPack::kMove, {3, 3}, dir::kDown));
    tick(wolf);
    EXPECT_EQ(wolf->getMoveData().vy, 80);
    EXPECT_TRUE(wolf->getMoveData().moving);
}

TEST_F(Monsters, ASkillWindsUpFacingItsAimAndFiresOnce) {
    Monster* witch = addMonster({5, 8}, 2005);
    Monster* victim = addMonster({9, 8});
    // The order says down while the victim stands to the right in the same row, so facing right
    // shows that the aim decides.
    ActPack skill = order(ActPack::kAttack, {5, 8}, dir::kDown);
    skill.skillId = 7;
    skill.display = {.chargeTime = 10, .flyEffect = 1, .fireMode = SkillDisplay::kCastPose};
    skill.setAim(*victim->getUnitId());
    witch->addAct(skill);

    tick(witch, 25);
    EXPECT_EQ(witch->getAction(), Monster::kCast);
    EXPECT_EQ(witch->getDirection(), dir::kRight);
    EXPECT_TRUE(witch->getChildByTag(unit_tag::kChargeBar));
    EXPECT_TRUE(shotAt.empty());

    // The wind-up ends between tick 25 and tick 28, and the charge bar goes with it. The shot is
    // looked for 40 ticks later, and its single entry shows that the skill fired once.
    tick(witch, 3);
    EXPECT_EQ(witch->getAction(), Monster::kSkillFire);
    EXPECT_TRUE(witch->isSkillFired());
    EXPECT_FALSE(witch->getChildByTag(unit_tag::kChargeBar));
    tick(witch, 40);
    EXPECT_THAT(shotAt, testing::ElementsAre(victim));
}

TEST_F(Monsters, TheDeadStayDown) {
    Monster* wolf = addMonster({5, 5});
    Monster* victim = addMonster({9, 5});
    wolf->doSkill({.chargeTime = 10, .flyEffect = 1}, 7, victim);
    wolf->toDeath();
    const int16_t facing = wolf->getDirection();
    // The victim moves from the right of the wolf to straight above it, so a turn towards the aim
    // would change the facing.
    victim->setPosition(tileCentre({5, 1}));
    wolf->addAct(order(ActPack::kCancel, {}, dir::kUp));
    wolf->addAct(order(ActPack::kMove, {5, 5}, dir::kUp));
    // Longer than the 28 ticks in which a charge time of 10 runs out in the test above, so a
    // wind-up that outlived the wolf would have fired.
    tick(wolf, 40);
    EXPECT_EQ(wolf->getAction(), Monster::kDeath);
    EXPECT_EQ(wolf->getDirection(), facing) << "a corpse does not turn to the aim of its wind-up";
    EXPECT_TRUE(wolf->getBody()->isEnd());
    EXPECT_EQ(wolf->getPosition(), tileCentre({5, 5}));
    EXPECT_FALSE(wolf->getChildByTag(unit_tag::kChargeBar));
    EXPECT_TRUE(shotAt.empty());
}

TEST_F(Monsters, OneTemplateChangesItsLookWithItsHp) {
    Monster* boss = addMonster({5, 5});
    boss->templateId = 228265;
    boss->setShow(0, kWolf, true, false, Monster::kReleaseLevel);
    struct Step {
        uint32_t hp, maxHp;
        const char* look;
    };
    // A maximum of 0 must not be divided by. 100 of 200 is 50 percent and keeps the upper look,
    // while 98 of 200 is 49 and does not. 4,000,000,000 times 100 does not fit in 32 bits, so the
    // percentage needs a wider type. The last row comes to 4,000,000 percent and shows 002006,
    // like low health.
    for (const Step& step : {Step{0, 0, "002006"},
                             {200, 200, "002004"},
                             {100, 200, "002004"},
                             {98, 200, "002006"},
                             {4'000'000'000, 4'000'000'000, "002004"},
                             {2'000'000, 50, "002006"}}) {
        boss->setHP(step.hp);
        boss->setMaxHP(step.maxHp);
        tick(boss);
        EXPECT_EQ(boss->getBody()->getId(), step.look) << step.hp << " of " << step.maxHp;
    }
}

TEST_F(Monsters, OnlyOtherPlayersPetsTurnPlain) {
    GameSetData::getInstance()->setFrameQuality(GameSetData::kLowQuality, false);
    Pet* pet = enter(Pet::initPet(), {100, 200}, UnitId::kPet);
    pet->scale = 12;
    pet->setScaleValueParam(150);
    pet->setMonsterName("Ember");
    pet->setMasterName("Ayla");
    pet->setQuality(3);
    pet->setShow(0, 3001, true, false, Monster::kReleaseLevel);
    pet->setShowName(true);
    EXPECT_EQ(pet->getBody()->getId(), "001082");
    // The full scale is 12 * 150 / 1000 = 1.8, and the plain figure takes three quarters of it,
    // 1.35.
    EXPECT_FLOAT_EQ(pet->getBody()->getScale(), 1.35f);
    EXPECT_EQ(line(pet, unit_tag::kName).getColor().rgb(), 0xFF00FFu);

    pet->setIsMyPet(true);
    // Once the pet counts as the player's own, the request for the plain figure on the next line
    // is ignored.
    pet->refreshPet();
    pet->changeToLowRes(true);
    EXPECT_EQ(pet->getBody()->getId(), "003001");
    // The bounds do not include the scale, so the top is multiplied by 1.8 before the gap of 10. A
    // top of -100 gives -190 for the name and -210 for the master's line.
    const float nameY = pet->getBody()->getVisibleBounds().y1 * 1.8f - 10;
    EXPECT_FLOAT_EQ(line(pet, unit_tag::kName).getPositionY(), nameY);
    EXPECT_FLOAT_EQ(line(pet, unit_tag::kTitle).getPositionY(), nameY - 20);
}

TEST_F(Monsters, AnotherPlayersPetTurnsPlainOnceAndBackAndShowsItsMasterOnceNamed) {
    GameSetData::getInstance()->setFrameQuality(GameSetData::kHighQuality, false);
    Pet* pet = enter(Pet::initPet(), {100, 200}, UnitId::kPet);
    pet->scale = 12;
    pet->setScaleValueParam(150);
    pet->setMonsterName("Ember");
    pet->setShow(0, 3001, true, false, Monster::kReleaseLevel);
    EXPECT_EQ(pet->getBody()->getId(), "003001");
    pet->setShowName(true);
    EXPECT_TRUE(pet->getChildByTag(unit_tag::kName));
    EXPECT_FALSE(pet->getChildByTag(unit_tag::kTitle)) << "no master name, no second line";

    pet->changeToLowRes(true);
    EXPECT_EQ(pet->getBody()->getId(), "001082");
    EXPECT_FLOAT_EQ(pet->getBody()->getScale(), 1.35f);
    // A second request changes nothing, so the new factor does not reach the figure.
    pet->setScaleValueParam(200);
    pet->changeToLowRes(true);
    EXPECT_FLOAT_EQ(pet->getBody()->getScale(), 1.35f);
    pet->changeToLowRes(false);
    EXPECT_EQ(pet->getBody()->getId(), "003001");
    // The factor 200 set while the pet was plain counts now: 12 * 200 / 1000 = 2.4.
    EXPECT_FLOAT_EQ(pet->getBody()->getScale(), 2.4f);

    pet->setMasterName("Ayla");
    pet->setNameColorType(NameColorKind::Hostile);
    // Calling again with the name already shown adds the second line, now that there is a master.
    pet->setShowName(true);
    EXPECT_EQ(line(pet, unit_tag::kTitle).getColor().rgb(), rgb::kRed);
    EXPECT_FLOAT_EQ(line(pet, unit_tag::kTitle).getPositionY(),
                    line(pet, unit_tag::kName).getPositionY() - 20);

    pet->setShowName(false);
    EXPECT_FALSE(pet->getChildByTag(unit_tag::kName));
    EXPECT_FALSE(pet->getChildByTag(unit_tag::kTitle));

    // Short of memory, the world limits pets whatever the frame quality.
    PublicConst::getInstance()->petLimited = true;
    pet->refreshPet();
    EXPECT_EQ(pet->getBody()->getId(), "001082");
    PublicConst::getInstance()->petLimited = false;
    pet->refreshPet();
    EXPECT_EQ(pet->getBody()->getId(), "003001");
}

TEST_F(Monsters, ARobotsPlateFollowsItsSideAndItsMount) {
    Robot* robot = enter(Robot::initRobot(), {100, 300}, UnitId::kRobot);
    robot->setPlayerName("Echo");
    robot->setLegionName("Dawn");
    robot->setShowName(true);
    EXPECT_EQ(line(robot, unit_tag::kName).getColor().rgb(), rgb::kRed);
    EXPECT_EQ(line(robot, unit_tag::kGuild).getPositionY(), -150);
    // The reference keeps the first label alive after it is replaced, so its address cannot be
    // used again by a new label and its parent can still be read.
    const engine::Ref<engine::LabelTTF> enemysName(&line(robot, unit_tag::kName));
    robot->setShowName(true);
    EXPECT_EQ(&line(robot, unit_tag::kName), enemysName.get()) << "the same side keeps its name";

    robot->setFriendly(1);
    robot->setHorseData(1, 40);
    robot->setPlayerTitle("Champion");
    // False does not hide the plate here; it still brings the plate up to date. The plate goes
    // only when setPlayerInfo(false) has been called as well, as further down.
    robot->setShowName(false);
    EXPECT_FALSE(enemysName->getParent()) << "a change of side makes the name again";
    EXPECT_EQ(line(robot, unit_tag::kName).getColor().rgb(), name_plate::kCyan);
    EXPECT_EQ(line(robot, unit_tag::kGuild).getColor().rgb(), rgb::kRed)
        << "the guild keeps the colour it was made in";
    EXPECT_EQ(line(robot, unit_tag::kName).getPositionY(), -178);
    EXPECT_EQ(line(robot, unit_tag::kGuild).getPositionY(), -218);

    Robot* ally = enter(Robot::initRobot(), {300, 300}, UnitId::kRobot);
    ally->setFriendly(1);
    ally->setLegionName("Dawn");
    ally->setShowName(true);
    EXPECT_EQ(line(ally, unit_tag::kName).getColor().rgb(), name_plate::kCyan);
    EXPECT_EQ(line(ally, unit_tag::kGuild).getColor().rgb(), rgb::kGreen);

    GameSetData::getInstance()->setPlayerInfo(false);
    robot->setShowName(false);
    EXPECT_FALSE(showsText("Echo"));
    robot->setShowName(true);
    EXPECT_TRUE(showsText("Echo")) << "a hidden plate forgets its side, so its name comes back";

    // An enemy who may not fight is shown as a friend.
    Robot* idle = enter(Robot::initRobot(), {500, 300}, UnitId::kRobot);
    idle->setPVPFlag(1);
    idle->setShowName(true);
    EXPECT_EQ(line(idle, unit_tag::kName).getColor().rgb(), name_plate::kCyan);
}

class MonsterLooks : public test::FrameworkTest {
protected:
    void mount(const std::string& name, const std::string& ini) {
        host.writeAsset(name, test::PackageBuilder().add("/diffdisplay.ini", ini).build());
        ASSERT_TRUE(qv::loadFileSystem(name));
    }
};

TEST_F(MonsterLooks, EveryLevelTheFileCountsIsAVariantAndTheFileBoundsTheCount) {
    struct Case {
        const char* file;
        const char* ini;
        uint32_t hp; ///< Of 100.
        int index;
        const char* why;
    };
    // A row without ini text reuses the file of the row before, so the order of the rows matters.
    // At 45 both LEVEL2 and LEVEL10 match and the lower number wins; 5000 of 100 lies beyond each
    // range and gives 0.
    const Case cases[] = {
        {"gapped.mpq",
         "[CONFIG]\nLEVELCOUNT=3\n"
         "[LEVEL0]\nfileID=002006\nshow=002006\nminHP=0\nmaxHP=50\n"
         "[LEVEL2]\nfileID=002004\nshow=002004\nminHP=50\nmaxHP=101\n",
         80, 2, "a level missing from the file hides none after it"},
        {"gapped.mpq", nullptr, 10, 0, "the first level still matches its own"},
        {"late.mpq",
         "[CONFIG]\nLEVELCOUNT=12\n"
         "[LEVEL2]\nfileID=002004\nshow=002004\nminHP=0\nmaxHP=50\n"
         "[LEVEL10]\nfileID=002006\nshow=002006\nminHP=40\nmaxHP=101\n",
         45, 2, "levels are tried by their numbers, after a run of missing ones too"},
        {"late.mpq", nullptr, 80, 10, "the tenth level is read although its name sorts before the second"},
        {"late.mpq", nullptr, 5000, 0, "no level matches, and the first, missing, is the choice"},
        {"huge.mpq",
         "[CONFIG]\nLEVELCOUNT=2000000000\n"
         "[LEVEL0]\nfileID=002006\nshow=002006\nminHP=0\nmaxHP=101\n",
         80, 0, "a count far beyond the file's levels"},
    };
    Monster* boss = Monster::initMonster();
    for (const Case& one : cases) {
        if (one.ini) {
            // The packages use the same path inside, so the old one is unloaded first, and
            // initDiffDisplay must follow the mount to read the new file.
            qv::getFileSystem()->unloadAll();
            mount(one.file, one.ini);
            boss->initDiffDisplay();
        }
        const DiffMonsterDisplay* look = boss->getDisPlay(one.hp, 100);
        ASSERT_TRUE(look) << one.why;
        // The index is the number in the section name, not the place among the levels found.
        EXPECT_EQ(look->index, one.index) << one.why;
    }
}

} // namespace
} // namespace quivane
