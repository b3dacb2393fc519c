#include "Classes/app/UserData.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/battle/TargetPanels.h"
#include "Classes/hud/BufferIcon.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/unit/Monster.h"
#include "Classes/unit/Pet.h"
#include "Classes/unit/Robot.h"
#include "Classes/unit/State.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/scene/Director.h"
#include "engine/sprite/ProgressTimer.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

#include <algorithm>
#include <functional>
#include <map>

namespace test {
namespace {

using namespace quivane;
using engine::Point;
using sample::makeId;

const sample::Id kSlime = makeId(sample::kMonsterUnit, 1);
const sample::Id kRaider = makeId(sample::kPlayerUnit, 2004);

class TargetPanel : public InGame {
protected:
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kField, {8, 22}); }

    void aimAt(const sample::Id& id) { aimAt(unit(id)); }
    void aimAt(Unit* target) {
        user().setAim(target);
        runFrames(2);
    }

    void addBuff(uint32_t number, uint16_t icon) {
        Packet packet = Packet(0x9108).id(kSlime).id(makeId(9, number)).u8(0).u32(number).u32(1).u16(1);
        push(packet.string("").u16(icon).u32(0).u32(0));
    }

    /// The panel's HP bar.
    engine::ProgressTimer* hpBar() const {
        for (engine::ProgressTimer* bar : findAll<engine::ProgressTimer>()) {
            for (const engine::Node* node = bar; node; node = node->getParent()) {
                if (dynamic_cast<const TargetUI*>(node))
                    return bar;
            }
        }
        return nullptr;
    }

    /// Whether the panel holds a node of that name, shown or not.
    bool panelHolds(const std::string& name) const {
        for (const qv_uiedit::UEComponent* node : findAll<qv_uiedit::UEComponent>()) {
            for (const engine::Node* up = node; up && node->getName() == name; up = up->getParent()) {
                if (dynamic_cast<const TargetUI*>(up))
                    return true;
            }
        }
        return false;
    }

    /// The panel's component of that name, shown or not.
    engine::Node* panelNode(const std::string& name) const {
        for (qv_uiedit::UEComponent* node : findAll<qv_uiedit::UEComponent>()) {
            for (const engine::Node* up = node; up && node->getName() == name; up = up->getParent()) {
                if (dynamic_cast<const TargetUI*>(up))
                    return node;
            }
        }
        return nullptr;
    }

    /// The one sprite that the panel put into that box.
    static const engine::Sprite* pictureIn(const engine::Node* box) {
        const engine::Sprite* found = nullptr;
        for (const engine::Node* child : box ? box->getChildren() : engine::ChildList{}) {
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child))
                found = sprite;
        }
        return found;
    }

    /// Every node of that class in the tree under `root`, a panel that may not be on the scene yet.
    template <typename T> static std::vector<const T*> allIn(const engine::Node& root) {
        std::vector<const T*> found;
        std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
            if (const auto* each = dynamic_cast<const T*>(&node))
                found.push_back(each);
            for (const engine::Node* child : node.getChildren())
                walk(*child);
        };
        walk(root);
        return found;
    }

    /// The words of the label of that name under `root`.
    static std::string textIn(const engine::Node& root, const std::string& name) {
        for (const qv_uiedit::UELabel* label : allIn<qv_uiedit::UELabel>(root)) {
            if (label->getName() == name)
                return label->getText();
        }
        return "no label " + name;
    }

    /// The buffs that the strip shows, each with its place, in the strip's order.
    std::vector<std::pair<uint32_t, float>> icons() const {
        std::vector<std::pair<uint32_t, float>> shown;
        for (const BufferIcon* icon : findAll<BufferIcon>()) {
            uint32_t number = 0;
            for (uint32_t each = 1; each <= 5 && number == 0; ++each)
                number = icon->shows(toUnitId(makeId(9, each))) ? each : 0;
            shown.emplace_back(number, icon->getPositionX());
        }
        return shown;
    }
};

TEST(TargetHp, InPercentNeverShowsTheLivingAsDead) {
    EXPECT_EQ(hpInPercent(1, 1000), "1%");
    EXPECT_EQ(hpInPercent(0, 1000), "0%");
    EXPECT_EQ(hpInPercent(0, 0), "100%");
    EXPECT_EQ(hpInPercent(3'000'000'000, 4'000'000'000), "75%");
}

TEST_F(TargetPanel, EachKindOfUnitHasItsFrame) {
    aimAt(makeId(sample::kNpcUnit, 106));
    EXPECT_EQ(textOf("mingzi1") + textOf("dengji1"), "Ranger AshN");
    saveScreenshot("target-npc");
    aimAt(makeId(sample::kGatherableUnit, 2));
    EXPECT_EQ(textOf("mingzi1"), "Moonpetal");
    // The hero block has a component of that name too.
    EXPECT_FALSE(findNode<TargetUI>()->findChildRecursion(find("tm")->node));

    aimAt(kRaider);
    EXPECT_EQ(textOf("mingzi") + " " + textOf("dengji") + " " + textOf("lan1"), "Ulfar 14 100/100");
    // The bars take the places of the layout's boxes, which go.
    EXPECT_FALSE(panelHolds("xue") || panelHolds("lan"));
    EXPECT_TRUE(panelHolds("xue1"));
    // Large numbers are told in ten-thousands.
    Player& raider = *unit<Player>(kRaider);
    const uint32_t maxHp = raider.getMaxHP();
    raider.setMaxHP(2'000'000);
    raider.setHP(1'234'567);
    runFrames(1);
    EXPECT_THAT(textOf("xue1"),
                testing::AllOf(testing::StartsWith("123"), testing::Not(testing::HasSubstr("1234567"))));
    raider.setMaxHP(maxHp);

    userData().mapKind = MapKind::SnowBattle;
    push(Packet(0x9107, 0).id(kRaider).u32(40));
    runFrames(1);
    EXPECT_EQ(textOf("xue1"), "40%");
    EXPECT_EQ(findNode<PlayerTargetUI>()->getPerHP(), "40%");
    saveScreenshot("target-player");
    EXPECT_FALSE(TargetUI::setTarget(Unit::initUnit()));
    // A robot has a player's frame.
    const engine::Ref<Robot> robot(Robot::initRobot());
    robot->reset();
    UnitId robotId(990001);
    robotId.setType(UnitId::kRobot);
    robot->setUId(robotId);
    const engine::Ref<TargetUI> robotPanel(TargetUI::setTarget(robot.get()));
    EXPECT_NE(dynamic_cast<PlayerTargetUI*>(robotPanel.get()), nullptr);

    // A touch on the player's frame acts on the aim as the action button does.
    ASSERT_FALSE(findNode<FunctionMenu>());
    ASSERT_TRUE(tap("tm"));
    EXPECT_TRUE(runUntil([&] { return findNode<FunctionMenu>() != nullptr; }));
}

// Each frame shows its own canvas, portrait and bars, whatever its layout shows.
TEST_F(TargetPanel, EachFrameIsDrawnAsItsKindWants) {
    // Over layouts whose roots take touches and whose hidden parts show, the opposite of the sample's.
    useContraryLayouts(test::Contrary::On);
    const auto mirrored = [](const engine::Node& node, float scale) {
        return node.getScaleX() == -scale && node.getScaleY() == -scale;
    };
    // Where the layout has the boxes that the bars take the places of.
    ui::UEEditDecode& decode = *ui::UEEditDecode::getInstance();
    ui::UESurfaceNode* fresh = decode.createFromFile("kuang/ui_zhujiemian1.gui.xml");
    ASSERT_NE(fresh, nullptr);
    const Point playerBox = fresh->findUENode("xue")->getPosition();
    const Point monsterBox = fresh->findUENode("xue2")->getPosition();
    decode.closeSurface(fresh);

    aimAt(makeId(sample::kNpcUnit, 106));
    ASSERT_TRUE(findNode<NpcTargetUI>());
    EXPECT_FALSE(panelNode("tm")->isVisible());
    EXPECT_TRUE(panelNode("tm1")->isVisible());
    const engine::Node* box = panelNode("touxiang");
    const engine::Sprite* portrait = pictureIn(box);
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(portrait->getPosition(),
              Point(box->getContentSize().width / 2, box->getContentSize().height / 2));
    EXPECT_TRUE(mirrored(*portrait, 1));
    const ui::UESurfaceNode* surface = nullptr;
    for (const engine::Node* child : findNode<TargetUI>()->getChildren())
        surface = surface ? surface : dynamic_cast<const ui::UESurfaceNode*>(child);
    ASSERT_NE(surface, nullptr);
    EXPECT_FALSE(surface->isTouchEnable());
    const engine::Node& holder = *panelNode("totalcontainers");
    const engine::Node* strip = holder.getChildren()[holder.getChildrenCount() - 1];
    EXPECT_TRUE(mirrored(*strip, 1));
    EXPECT_EQ(strip->getPosition(), Point(92, 77));
    EXPECT_EQ(strip->getAnchorPoint(), Point(0, 0));
    // The player menu opens at the middle of the buff holder's far edge.
    EXPECT_EQ(findNode<TargetUI>()->getTargetUIPosition(),
              holder.getPosition() +
                  Point(holder.getContentSize().width / 2, holder.getContentSize().height));

    aimAt(kRaider);
    ASSERT_TRUE(findNode<PlayerTargetUI>());
    EXPECT_TRUE(panelNode("tm")->isVisible());
    EXPECT_FALSE(panelNode("tm1")->isVisible());
    portrait = pictureIn(panelNode("touxiang1"));
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->getAnchorPoint(), Point(0, 1));
    EXPECT_EQ(portrait->getScaleY(), -1);
    const engine::ProgressTimer* bar = hpBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::BarFromRight);
    EXPECT_EQ(bar->getAnchorPoint(), Point(0, 1));
    EXPECT_EQ(bar->getScaleY(), -1);
    EXPECT_EQ(bar->getZOrder(), -1);
    EXPECT_EQ(bar->getPosition(), playerBox);

    Monster& slime = *unit<Monster>(kSlime);
    userData().soulTip = true;
    userData().setSoulTotolSize(userData().soulCount + 1);
    slime.soulId = 7;
    slime.soulIcon = 5;
    aimAt(kSlime);
    portrait = pictureIn(panelNode("touxiang"));
    ASSERT_NE(portrait, nullptr);
    EXPECT_TRUE(mirrored(*portrait, 1.2888889f)) << "a soul's icon, a little larger";
    ASSERT_NE(hpBar(), nullptr);
    EXPECT_EQ(hpBar()->getPosition(), monsterBox + Point(-1, -1));
}

// Each portrait is the picture of its kind: a player's by nation and gender, a monster's by its grade.
TEST_F(TargetPanel, EachPortraitIsThePictureOfItsKind) {
    const auto showsFile = [&](const char* box, const std::string& path) {
        const engine::Sprite* portrait = pictureIn(panelNode(box));
        const engine::Ref<engine::Sprite> expected(ui::UIResourcesManage::create(path, false));
        return portrait && expected && portrait->getTexture() == expected->getTexture();
    };
    const auto portraitIs = [&](const char* box, const char* picture) {
        return showsFile(box, std::string("ui_edit/res/big_picture/bui/") + picture + ".png");
    };
    Player& raider = *unit<Player>(kRaider);
    const struct {
        uint8_t nation, gender;
        const char* picture;
    } players[] = {{1, 0, "zjm59"}, {1, 1, "zjm58"}, {2, 0, "zjm56"}, {2, 1, "zjm57"}};
    for (const auto& [nation, gender, picture] : players) {
        raider.setNation(nation);
        raider.setGender(gender);
        aimAt(nullptr);
        aimAt(kRaider);
        EXPECT_TRUE(portraitIs("touxiang1", picture)) << picture;
    }

    Monster& slime = *unit<Monster>(kSlime);
    for (const auto& [grade, picture] : {std::pair{Monster::kBossGrade, "zjm62"}, {uint8_t(0), "zjm63"}}) {
        slime.grade = grade;
        aimAt(nullptr);
        aimAt(kSlime);
        EXPECT_TRUE(portraitIs("touxiang", picture)) << picture;
    }
    // A monster whose soul the player lacks shows the soul's icon instead.
    userData().soulTip = true;
    userData().setSoulTotolSize(userData().soulCount + 1);
    slime.soulId = 7;
    slime.soulIcon = 5;
    aimAt(nullptr);
    aimAt(kSlime);
    EXPECT_TRUE(showsFile("touxiang", "skillicon/5.png"));

    aimAt(makeId(sample::kNpcUnit, 106));
    EXPECT_TRUE(portraitIs("touxiang", "zjm64"));
    aimAt(makeId(sample::kGatherableUnit, 2));
    EXPECT_TRUE(portraitIs("touxiang", "zjm73"));
}

// Each bar takes its box's place with its own picture and fills with its share, and its words tell it, as the
// panel is made and as the share changes.
TEST_F(TargetPanel, EachBarFillsWithItsShareOfItsPicture) {
    ui::UEEditDecode& decode = *ui::UEEditDecode::getInstance();
    ui::UESurfaceNode* fresh = decode.createFromFile("kuang/ui_zhujiemian1.gui.xml");
    ASSERT_NE(fresh, nullptr);
    std::map<std::string, Point> boxes;
    for (const char* box : {"xue", "lan", "xue2"})
        boxes[box] = fresh->findUENode(box)->getPosition();
    decode.closeSurface(fresh);
    struct Bar {
        Point place;
        int picture;
        float percent;
    };
    const auto showsBars = [&](const engine::Node& panel, const std::vector<Bar>& wanted) {
        const std::vector<const engine::ProgressTimer*> bars = allIn<engine::ProgressTimer>(panel);
        ASSERT_EQ(bars.size(), wanted.size());
        for (const Bar& each : wanted) {
            const std::string path =
                "ui_edit/res/big_picture/bui/zjm" + std::to_string(each.picture) + ".png";
            const engine::Ref<engine::Sprite> picture(engine::Sprite::create(path));
            ASSERT_TRUE(picture) << path;
            const auto bar = std::ranges::find_if(
                bars, [&](const engine::ProgressTimer* bar) { return bar->getPosition() == each.place; });
            ASSERT_NE(bar, bars.end()) << path;
            EXPECT_EQ((*bar)->getSprite()->getTexture(), picture->getTexture()) << path;
            EXPECT_FLOAT_EQ((*bar)->getPercentage(), each.percent) << path;
            EXPECT_EQ((*bar)->getType(), engine::ProgressTimer::Type::BarFromRight) << path;
            EXPECT_EQ((*bar)->getAnchorPoint(), Point(0, 1)) << path;
            EXPECT_EQ((*bar)->getScaleY(), -1) << path;
            EXPECT_EQ((*bar)->getZOrder(), -1) << path;
        }
    };

    Player& raider = *unit<Player>(kRaider);
    raider.setMaxHP(200);
    raider.setHP(50);
    raider.setMaxMP(120);
    raider.setMP(60);
    Monster& slime = *unit<Monster>(kSlime);
    slime.setHP(30);
    // As they are made, before a frame has passed.
    {
        const engine::Ref<TargetUI> made(TargetUI::setTarget(&raider));
        ASSERT_TRUE(made);
        showsBars(*made, {{boxes["xue"], 39, 25}, {boxes["lan"], 40, 50}});
        EXPECT_EQ(textIn(*made, "xue1") + " " + textIn(*made, "lan1"), "50/200 60/120");
        // In the snow battle the HP is told in percent from the start.
        const MapKind kept = userData().mapKind;
        userData().mapKind = MapKind::SnowBattle;
        const engine::Ref<TargetUI> inSnow(TargetUI::setTarget(&raider));
        ASSERT_TRUE(inSnow);
        EXPECT_EQ(textIn(*inSnow, "xue1"), "25%");
        userData().mapKind = kept;
    }
    {
        const engine::Ref<TargetUI> made(TargetUI::setTarget(&slime));
        ASSERT_TRUE(made);
        showsBars(*made, {{boxes["xue2"] + Point(-1, -1), 39, 25}});
    }

    aimAt(kRaider);
    raider.setHP(150);
    raider.setMP(108);
    runFrames(1);
    showsBars(*findNode<TargetUI>(), {{boxes["xue"], 39, 75}, {boxes["lan"], 40, 90}});
    aimAt(kSlime);
    slime.setHP(90);
    runFrames(1);
    showsBars(*findNode<TargetUI>(), {{boxes["xue2"] + Point(-1, -1), 39, 75}});
}

// A player's panel follows the MP and the level as well as the HP, the level even while nothing else changes.
TEST_F(TargetPanel, APlayersPanelFollowsItsMpAndLevel) {
    aimAt(kRaider);
    Player& raider = *unit<Player>(kRaider);
    raider.setLevel(raider.getLevel() + 1);
    runFrames(1);
    EXPECT_EQ(textOf("dengji"), std::to_string(raider.getLevel()));
    raider.setMP(40);
    runFrames(1);
    EXPECT_EQ(textOf("lan1"), "40/" + UtilExt::numToString(raider.getMaxMP()));
}

// The frame of the target's kind shows even where the layout hides both.
TEST_F(TargetPanel, TheFrameOfTheKindShowsWhereTheLayoutHidesIt) {
    for (const char* frame : {"tm", "tm1"})
        setVisibleInFile("kuang/ui_zhujiemian1.gui.xml", frame, false);
    aimAt(kRaider);
    ASSERT_TRUE(findNode<PlayerTargetUI>());
    EXPECT_TRUE(panelNode("tm")->isVisible());
    EXPECT_FALSE(panelNode("tm1")->isVisible());
    aimAt(makeId(sample::kNpcUnit, 106));
    ASSERT_TRUE(findNode<NpcTargetUI>());
    EXPECT_FALSE(panelNode("tm")->isVisible());
    EXPECT_TRUE(panelNode("tm1")->isVisible());
}

TEST_F(TargetPanel, OneMadeUnderTheMainMenuStartsHiddenAndAPetHasNone) {
    tap("nk2");
    ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance() != nullptr; }, 1));
    aimAt(kSlime);
    ASSERT_TRUE(findNode<TargetUI>());
    EXPECT_FALSE(findNode<TargetUI>()->isVisible());

    Pet* pet = Pet::initPet();
    UnitId id(880001);
    id.setType(UnitId::kPet);
    pet->setUId(id);
    pet->setPosition(user().getPosition() + engine::Point{40, 0});
    world().addSp(pet, true, true, GameWorld::kUnitLayer);
    user().setAim(pet);
    runFrames(1);
    EXPECT_FALSE(findNode<TargetUI>());
}

TEST_F(TargetPanel, AMonstersPanelFollowsItsHpAndBuffs) {
    addBuff(1, 11);
    aimAt(kSlime);
    for (const auto& [number, icon] : {std::pair{2, 12}, {3, 0}, {4, 13}, {5, 11}})
        addBuff(number, icon);
    push(Packet(0x9108, 1).id(kSlime).id(makeId(9, 2)).u8(0).u32(0));
    // Those behind the one that went close the gap; buff 3 has no icon.
    EXPECT_THAT(icons(),
                testing::ElementsAre(std::pair(1u, 0.0f), std::pair(4u, 20.0f), std::pair(5u, 40.0f)));
    // Each icon is mirrored back within the strip, which is turned half round.
    for (const BufferIcon* icon : findAll<BufferIcon>())
        EXPECT_EQ(icon->getScaleX(), -1);
    const Monster& slime = *unit<Monster>(kSlime);
    EXPECT_EQ(textOf("mingzi1") + " " + textOf("dengji1"),
              slime.getMonsterName() + " " + std::to_string(slime.getLevel()));

    EXPECT_FALSE(panelHolds("xue2"));
    push(Packet(0x9107, 0).id(kSlime).u32(90));
    runFrames(1);
    EXPECT_EQ(textOf("xue3"), "90/120");
    saveScreenshot("target-monster");

    // A maximum of 0 leaves the bar empty.
    unit<Monster>(kSlime)->setMaxHP(0);
    runFrames(1);
    EXPECT_EQ(hpBar()->getPercentage(), 0);

    push(sample::leaveOf(kSlime));
    EXPECT_TRUE(runUntil([&] { return !findNode<TargetUI>(); }));
}

// What the panel showed last starts at 0 of 0, so a monster at 0 of 0 keeps the layout's words.
TEST_F(TargetPanel, AMonstersHpIsWrittenOnceItDiffersFromWhatWasShown) {
    Monster& slime = *unit<Monster>(kSlime);
    slime.setMaxHP(0);
    slime.setHP(0);
    aimAt(kSlime);
    ASSERT_TRUE(findNode<MonsterTargetUI>());
    EXPECT_EQ(textOf("xue3"), "");
    slime.setMaxHP(120);
    slime.setHP(90);
    runFrames(1);
    EXPECT_EQ(textOf("xue3"), "90/120");
}

TEST_F(TargetPanel, ANewAimReplacesTheHudsPanelAndNoAimTakesItAway) {
    MainUI& hud = *MainUI::getInstance();
    aimAt(kSlime);
    ASSERT_EQ(findAll<TargetUI>().size(), 1u);
    const TargetUI* first = hud.getTargetUI();
    EXPECT_EQ(findAll<TargetUI>().front(), first);
    EXPECT_EQ(first->getParent(), &hud);
    EXPECT_EQ(first->getScaleY(), -1);
    EXPECT_EQ(first->getPosition(), Point(0, engine::Director::instance().getWinSize().height));

    aimAt(kRaider);
    ASSERT_EQ(findAll<TargetUI>().size(), 1u);
    EXPECT_NE(dynamic_cast<PlayerTargetUI*>(hud.getTargetUI()), nullptr);
    EXPECT_EQ(findAll<TargetUI>().front(), hud.getTargetUI());
    // The HUD replaces its panel by itself too, for a caller that does not drop the old aim first.
    hud.addTarget(unit(kSlime));
    ASSERT_EQ(findAll<TargetUI>().size(), 1u);
    EXPECT_EQ(findAll<TargetUI>().front(), hud.getTargetUI());

    const engine::Ref<TargetUI> last(hud.getTargetUI());
    aimAt(nullptr);
    EXPECT_TRUE(findAll<TargetUI>().empty());
    EXPECT_EQ(hud.getTargetUI(), nullptr);
    // Gone from the HUD, a panel that is still held hears no more of its unit's buffs.
    addBuff(1, 11);
    EXPECT_TRUE(allIn<BufferIcon>(*last).empty());
}

TEST_F(TargetPanel, ASoulMonsterMarksTheSoulButtonForAsLongAsItsPanel) {
    userData().soulTip = true;
    userData().setSoulTotolSize(userData().soulCount + 1);
    userData().souls[7] = 1;
    Monster& slime = *unit<Monster>(kSlime);
    slime.soulId = 7;
    slime.soulLimit = 2;
    slime.soulIcon = 5;
    const SoulButton* button = MainUI::getInstance()->getSoulButton();
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(button->showsSoulMonsterHint());

    // Held, but at a lower level than the monster gives.
    aimAt(kSlime);
    EXPECT_TRUE(button->showsSoulMonsterHint());
    aimAt(kRaider);
    EXPECT_FALSE(button->showsSoulMonsterHint()) << "the mark goes with the monster's panel";

    // Held at the monster's own level: nothing to gain.
    slime.soulLimit = 1;
    aimAt(kSlime);
    EXPECT_FALSE(button->showsSoulMonsterHint());
}

} // namespace
} // namespace test
