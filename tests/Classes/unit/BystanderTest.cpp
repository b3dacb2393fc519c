/*
 * Puts NPCs, gatherable objects and a pet on a test stage and checks their gestures, icons, name
 * lines, touch reach and the cycle of hiding and coming back. The fixture's helpers give a unit
 * its look and name and then pass it to enter(). A test changes the unit through its setters, lets
 * time pass where the effect needs it, and reads the outcome from the unit, its tagged children or
 * the text on the stage. A smaller y is higher up.
 */
#include "Classes/battle/BlinkSkill.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/unit/InteractMetiral.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/Pet.h"
#include "Classes/unit/SpriteExt1.h"
#include "engine/sprite/ColorLayer.h"
#include "quivanelab/res/MyResInfo.h"
#include "tests/Classes/unit/UnitStage.h"

namespace quivane {
namespace {

class Bystanders : public test::UnitStage {
protected:
    Npc* addNpc(engine::Point position, uint16_t actor, const std::string& name) {
        Npc* npc = Npc::initNpc();
        npc->setShow(0, actor, false);
        npc->setNpcName(name);
        return enter(npc, position, UnitId::kNpc);
    }

    InteractMetiral* addGatherable(engine::Point position, uint16_t actor) {
        InteractMetiral* object = InteractMetiral::initInteractMetiral();
        object->setShow(0, actor);
        object->setInteractName("Moonpetal");
        return enter(object, position, UnitId::kGatherable);
    }
};

TEST_F(Bystanders, AnNpcGesturesEveryFiveSeconds) {
    const SpriteExt1* body = addNpc({100, 200}, 1001, "Elder")->getBody();
    for (int round = 0; round < 2; ++round) {
        // Each round lets the gesture start between 4.7 and 5.3 seconds after the round begins.
        // The second round begins when the first gesture has ended, so the wait has to be counted
        // from that end and not from the gesture's start.
        runFor(4.7);
        EXPECT_EQ(body->getCurrentAction(), 0);
        EXPECT_TRUE(runUntil([&] { return body->getCurrentAction() == 1; }, 0.6));
        EXPECT_TRUE(runUntil([&] { return body->getCurrentAction() == 0; }, 3));
    }
}

TEST_F(Bystanders, TheIconRowFollowsTheServices) {
    Npc* npc = addNpc({100, 200}, 1002, "Mira");
    // Set bits and icons do not match one for one. 0x2100 has two bits set and gives one icon,
    // 0xF0000030 has six and gives two, and 0x7280800 has six and gives six, with code 20 twice,
    // so equal icons are not merged.
    const std::pair<uint32_t, std::vector<uint8_t>> cases[] = {{0x2100, {24}},
                                                               {0x12010, {100, 24, 25}},
                                                               {0xF0000030, {100, 25}},
                                                               {0x7280800, {26, 25, 21, 20, 23, 20}},
                                                               {0, {}}};
    for (const auto& [use, codes] : cases) {
        npc->setUse(use);
        npc->showIcon(true);
        const int children = npc->getChildrenCount();
        // A second call must not add another row, so the child count stays as it was. The same NPC
        // serves every case, so icons of the case before must not linger either.
        npc->showIcon(true);
        EXPECT_EQ(npc->getIconCodes(), codes);
        EXPECT_EQ(npc->getChildrenCount(), children);
        EXPECT_EQ(npc->getChildByTag(unit_tag::kIconRow)->getChildrenCount(), int(codes.size()));
    }
}

TEST_F(Bystanders, TheIconRowStandsOverTheNameWhileItShows) {
    Npc* npc = addNpc({100, 200}, 1002, "Mira");
    npc->setUse(0x10);
    npc->showIcon(true);
    runFor(0.2);
    const engine::Node* row = npc->getChildByTag(unit_tag::kIconRow);
    ASSERT_NE(row, nullptr);
    // This height is the baseline, which keeps the test free of the body's size. The row is
    // fetched once and read after both changes, so selection has to move the same node and not
    // make a new one.
    const float alone = row->getPositionY();
    npc->setSelectedEffect(true);
    runFor(0.2);
    EXPECT_FLOAT_EQ(row->getPositionY(), alone - 35) << "y grows downward";
    npc->setSelectedEffect(false);
    runFor(0.2);
    EXPECT_FLOAT_EQ(row->getPositionY(), alone);
}

// Before the server says anything of it, a gatherable can be touched, and its glow loops over it for ever.
TEST_F(Bystanders, AGatherableIsTouchedAtOnceAndGlowsForEver) {
    InteractMetiral* herb = addGatherable({100, 200}, 4001);
    EXPECT_TRUE(herb->getCanTouch());
    EXPECT_EQ(herb->getUnitTouchPriority(), -8);
    const auto glow = [herb]() -> const BlinkSkill* {
        for (engine::Node* child : herb->getChildren()) {
            if (auto* effect = dynamic_cast<const BlinkSkill*>(child))
                return effect;
        }
        return nullptr;
    };
    ASSERT_NE(glow(), nullptr);
    EXPECT_EQ(glow()->getBody()->getKey(), "txtimg/light/output/effect.xml");
    EXPECT_EQ(glow()->getBody()->getId(), "light");
    runFor(10);
    EXPECT_NE(glow(), nullptr);
    // Its textures go before those of the units that the cache keeps at higher levels.
    auto* info = dynamic_cast<ui::MyResInfo*>(
        MyResourceManager::getInstance(true)->addResource(herb->getBody()->getKey(), false));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->releaseLevel, 85u);
}

TEST_F(Bystanders, AGatheredObjectHidesAndComesBack) {
    InteractMetiral* herb = addGatherable({100, 200}, 4001);
    Monster* gatherer = addMonster({5, 5});
    herb->setInteract(true);
    gatherer->setAim(herb);

    // Five units of hiding time span about 100 ticks, counted from this call: after 98 the object
    // is still hidden, and after 102 it is back. The being-gathered action runs inside that time,
    // not before it.
    herb->setHide(5);
    EXPECT_EQ(herb->getAction(), InteractMetiral::kBeingGathered);
    tick(herb, 98);
    EXPECT_EQ(herb->getAction(), InteractMetiral::kGathered);
    EXPECT_FALSE(herb->isVisible());
    EXPECT_FALSE(herb->getCanTouch());
    EXPECT_EQ(herb->getUnitTouchPriority(), 0);
    EXPECT_EQ(gatherer->getAim(), nullptr);

    tick(herb, 4);
    EXPECT_TRUE(herb->isInteract() && herb->isVisible() && herb->getCanTouch());
    EXPECT_EQ(herb->getUnitTouchPriority(), -8);
    EXPECT_EQ(herb->getAction(), InteractMetiral::kReappearing);
    tick(herb, 12);
    EXPECT_EQ(herb->getAction(), InteractMetiral::kIdle);
    tick(herb, 20);
    EXPECT_EQ(herb->getAction(), InteractMetiral::kSecondIdle);
    // A call that changes nothing must leave the action alone; a fresh return would show
    // kReappearing here.
    herb->setInteract(true);
    EXPECT_EQ(herb->getAction(), InteractMetiral::kSecondIdle) << "it was back already";

    // Switched off while already off, it shows the gathered form and nobody aims at it.
    herb->setInteract(false);
    // The aim is taken after the first switch-off, so the null below can only come from the second
    // one.
    gatherer->setAim(herb);
    herb->setInteract(false);
    EXPECT_EQ(herb->getAction(), InteractMetiral::kGathered);
    EXPECT_EQ(gatherer->getAim(), nullptr);
}

TEST_F(Bystanders, SelectionShowsNamesAndASpecialNpcKeepsIts) {
    show(engine::ColorLayer::create({111, 156, 90, 255}, 800, 480));
    Npc* merchant = addNpc({90, 210}, 1002, "Mira");
    merchant->setUse(0x12810);
    merchant->showIcon(true);
    Npc* champion = addNpc({230, 210}, 1003, "Aldric");
    champion->setTitle("Arena champion");
    champion->setVipLevel(8);
    // setType(1) makes the plate of a special NPC appear without selection, so its name, title and
    // VIP level are set first.
    champion->setType(1);
    addNpc({340, 210}, 1001, "Elder");
    addNpc({420, 210}, 1004, "Mage");
    InteractMetiral* herb = addGatherable({520, 210}, 4001);
    addGatherable({610, 210}, 4002);

    Pet* fox = enter(Pet::initPet(), {720, 210}, UnitId::kPet);
    fox->setShow(0, 3001, true, false, Monster::kReleaseLevel);
    fox->setMonsterName("Ember");
    fox->setMasterName("Ayla");
    fox->setShowName(true);
    std::vector<Monster*> monsters;
    for (uint16_t index = 0; index < 6; ++index) {
        monsters.push_back(addMonster({2 + 4 * index, 13}, 2001 + index));
        monsters.back()->changeDir(index % dir::kCount);
    }
    monsters[1]->setMonsterName("Grey wolf");
    monsters[4]->doSkill({.chargeTime = 10, .fireMode = SkillDisplay::kCastPose}, 7, nullptr);

    const std::vector<Unit*> chosen = {merchant, champion, herb, monsters[1]};
    for (Unit* unit : chosen)
        unit->setSelectedEffect(true);
    // Selection has already shown this name, so asking for it again must not add a second label.
    // The loop below counts the children, because a lookup by tag returns one label and would hide
    // a double.
    herb->setShowName(true);
    int herbNames = 0;
    for (engine::Node* child : herb->getChildren())
        herbNames += child->getTag() == unit_tag::kName;
    EXPECT_EQ(herbNames, 1);
    const auto* herbName = herb->getChildByTag<engine::LabelTTF>(unit_tag::kName);
    ASSERT_NE(herbName, nullptr);
    EXPECT_EQ(herbName->getPosition(), engine::Point(0, -130));
    EXPECT_EQ(herbName->getScaleY(), -1);
    EXPECT_EQ(herbName->getZOrder(), 100);
    EXPECT_EQ(herbName->getAnchorPoint(), engine::Point(0.5f, 1));
    EXPECT_EQ(herbName->getColor(), (engine::Color3{255, 0, 0}));
    EXPECT_EQ(herbName->getFontSize(), 16);
    EXPECT_EQ(herbName->getFontName(), "fonts/123.ttf");
    runFor(0.7);
    monsters[5]->setPhysicEffect(true);
    runFor(0.1);
    saveScreenshot("units");
    for (const char* name : {"Mira", "Moonpetal", "Grey wolf"})
        EXPECT_TRUE(showsText(name)) << name;

    // The champion is deselected too, yet its name and title must remain, which is why it is
    // missing from the names that vanish.
    for (Unit* unit : chosen)
        unit->setSelectedEffect(false);
    for (const char* name : {"Mira", "Moonpetal", "Grey wolf"})
        EXPECT_FALSE(showsText(name)) << name;
    EXPECT_TRUE(showsText("Aldric") && showsText("Arena champion"));
}

TEST_F(Bystanders, AnNpcTakesTouchesHigherThanOthersAndHigherStillUnderItsName) {
    Npc* npc = addNpc({100, 200}, 1001, "Elder");
    // Reaches from the feet (y 200) upward; y grows downward.
    const auto reaches = [&](float height) { return npc->inRect({100, 200 - height}); };
    // The upper edge of the reach lies between 130 and 150 above the feet, and between 170 and 180
    // while the name shows.
    EXPECT_TRUE(reaches(130));
    EXPECT_FALSE(reaches(150));
    npc->setSelectedEffect(true);
    EXPECT_TRUE(reaches(170));
    EXPECT_FALSE(reaches(180));
    npc->setSelectedEffect(false);
    EXPECT_FALSE(reaches(150));

    Npc* special = addNpc({100, 200}, 1003, "Aldric");
    special->setType(1);
    // Deselecting a special NPC must not shrink its reach: y 30 is 170 above the feet, which the
    // ordinary NPC reaches only while selected.
    special->setSelectedEffect(false);
    EXPECT_TRUE(special->inRect({100, 30})) << "its plate stays, and so does its reach";
}

TEST_F(Bystanders, AnOrdinaryNpcsNameStandsOverItsHeadAndASpecialOnesPlateStandsLow) {
    using Line = std::tuple<std::string, engine::Point, uint32_t>;
    // Collects the direct children that are labels tagged kName, in child order. A special NPC's
    // title carries this tag as well as its name, so its plate gives two entries. The layout rules
    // shared by these labels are checked on the way.
    const auto lines = [](const Npc& npc) {
        std::vector<Line> found;
        for (engine::Node* child : npc.getChildren()) {
            auto* label = dynamic_cast<engine::LabelTTF*>(child);
            if (!label || child->getTag() != unit_tag::kName)
                continue;
            EXPECT_EQ(label->getAnchorPoint(), engine::Point(0.5f, 0)) << label->getString();
            EXPECT_EQ(label->getScaleY(), -1) << label->getString();
            EXPECT_EQ(label->getZOrder(), 100) << label->getString();
            found.emplace_back(label->getString(), label->getPosition(), label->getColor().rgb());
        }
        return found;
    };
    constexpr uint32_t kCyan = 0x00FFFF;

    Npc* elder = addNpc({100, 200}, 1001, "Elder");
    elder->setTitle("Sage");
    EXPECT_THAT(lines(*elder), testing::IsEmpty());
    elder->setSelectedEffect(true);
    const float top = elder->getBody()->getVisibleBounds().y1;
    // The title is set, but an ordinary NPC shows only its name, 20 above the top of the body: a
    // top at -140 would put the name at -160.
    EXPECT_THAT(lines(*elder), testing::ElementsAre(Line{"Elder", {0, top - 20}, kCyan}));

    // Selection neither hides nor repeats a special plate.
    Npc* champion = addNpc({300, 200}, 1003, "Aldric");
    champion->setTitle("Arena champion");
    champion->setType(1);
    champion->setSelectedEffect(true);
    champion->setSelectedEffect(false);
    // ElementsAre also fixes the number and order of the lines, so a repeated name would fail.
    EXPECT_THAT(lines(*champion), testing::ElementsAre(Line{"Aldric", {0, -10}, kCyan},
                                                       Line{"Arena champion", {0, -30}, 0x00FF00}));
}

TEST_F(Bystanders, ASpecialNpcsVipBadgeStandsOffByItsLevel) {
    struct Case {
        int level;
        float offset; ///< 0 for no badge.
    };
    // Level 8 moves the name by 20, levels 1 and 7 by 10, and levels 0 and 11 give neither badge
    // nor shift. The badge is a child of the name at the opposite x: for level 8 the name is at 20
    // and the badge at -20 within it.
    for (const Case& one : {Case{8, 20}, {7, 10}, {1, 10}, {0, 0}, {11, 0}}) {
        Npc* npc = addNpc({100, 200}, 1003, "Aldric");
        npc->setVipLevel(one.level);
        npc->setType(1);
        auto* name = npc->getChildByTag<engine::LabelTTF>(unit_tag::kName);
        ASSERT_TRUE(name);
        EXPECT_EQ(name->getPositionX(), one.offset) << one.level;
        EXPECT_EQ(name->getChildrenCount(), one.offset > 0 ? 1 : 0) << one.level;
        for (const engine::Node* badge : name->getChildren())
            EXPECT_EQ(badge->getPositionX(), -one.offset) << one.level;
        npc->removeFromParent();
    }
}

} // namespace
} // namespace quivane
