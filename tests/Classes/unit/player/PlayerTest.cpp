/*
 * Puts player figures on a test stage, gives them equipment, mounts, names and orders, and checks
 * what they show and do. Looks are compared as a string of sprite ids read from the layers, plates
 * by the positions of tagged children, and actions by advancing the figure a set number of ticks.
 * Detail level, equipment limit, map kind and the hero's transformation live in shared objects
 * outside the player. A test therefore sets them before the call that should take notice, and some
 * have to be put back before the next step.
 */
#include "Classes/unit/player/Player.h"

#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/unit/player/IncidentalImage.h"
#include "Classes/unit/player/PlayerAction.h"
#include "quivanelab/res/MyResInfo.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "tests/Classes/unit/UnitStage.h"
#include "tests/support/RecordingAudio.h"

#include <tuple>

namespace test {
namespace {

using namespace quivane;
using engine::Point;

class Players : public UnitStage {
protected:
    // Gender, nation and profession are set before reset and before the player enters the stage,
    // so a test starts from the default look of that combination. With the default arguments this
    // is 001000 002000 003000 004011.
    Player* addPlayer(Point position = {200, 200}, uint8_t gender = 0, uint8_t profession = 1) {
        Player* player = Player::initPlayer();
        player->setGender(gender);
        player->setNation(1);
        player->setPro(profession);
        player->reset();
        return enter(player, position, UnitId::kPlayer);
    }

    /// The names of the loaded sprites, in the order of the layers.
    static std::string worn(const Player* player) {
        // The last three digits of an id are the look and the two before them the kind of part:
        // 101021 is look 21 of the clothes (01) for gender 1. In a mount's ids the first digit
        // tells its two halves apart, 008001 and 108001. The order is that of the layers, so the
        // weapon (04) comes after the face (06) and the back (07).
        std::string names;
        for (int layer = 0; layer < Player::kLayerCount; ++layer) {
            const SpriteExt1* sprite = player->getLayer(Player::Layer(layer));
            // A sprite scaled to nothing still counts as visible here, which is how the snow
            // battle's weapon gets into the list.
            if (sprite->isLoadFinish() && sprite->isVisible())
                names += (names.empty() ? "" : " ") + sprite->getId();
        }
        return names;
    }

    static ActPack order(int8_t kind, Point position, int16_t direction = dir::kRight) {
        return {.kind = kind, .position = position, .direction = direction, .speed = 100};
    }
};

TEST_F(Players, FashionHidesEquipmentUntilItIsTakenOff) {
    Player* player = addPlayer({}, 1, 31);
    EXPECT_EQ(worn(player), "101001 102001 103000 104016");

    // The fashion is put on before the clothes, so the clothes that arrive later must be stored
    // without showing: the look has 101023, not 101021.
    player->changeEquip(equip_slot::kFashionClothes, 23, 0, 0);
    player->changeEquip(equip_slot::kClothes, 21, 0, 0);
    player->changeEquip(equip_slot::kPants, 0, 0, 0);
    player->changeEquip(equip_slot::kWeapon, 21, 2, 0);
    // Neither kCount nor -1 is a slot. Both calls must leave the figure as it is.
    player->changeEquip(equip_slot::kCount, 5, 0, 0);
    player->changeEquip(-1, 5, 0, 0);
    EXPECT_EQ(worn(player), "101023 102001 103000 104021 105001");

    // Taking the fashion off uncovers clothes 21, stored since the earlier call. The shield
    // 105001, which came with the weapon of type 2, goes when one of type 1 replaces it.
    player->changeEquip(equip_slot::kFashionClothes, 0, 0, 0);
    player->changeEquip(equip_slot::kWeapon, 11, 1, 0);
    EXPECT_EQ(worn(player), "101021 102001 103000 104011");
}

TEST_F(Players, LowDetailAndTheSnowBattleReplaceTheLook) {
    Player* player = addPlayer({}, 0, 12);
    player->changeEquip(equip_slot::kBack, 1, 0, 0);
    const std::string ownLook = "001006 002006 003000 007001";
    EXPECT_EQ(worn(player), ownLook);

    // The plain look is laid over the player's own, which stays stored: the back ornament 007001
    // disappears and returns. A plain weapon 004011 is shown too, although this player's own look
    // has none.
    player->changeToLowResEquip(true);
    EXPECT_EQ(worn(player), "001000 002000 003000 004011");
    player->changeToLowResEquip(false);
    EXPECT_EQ(worn(player), ownLook);

    // Low frame quality also gives plain garments and drops the back ornament, but adds no weapon.
    // The new setting is applied by refreshEquip.
    GameSetData::getInstance()->setFrameQuality(GameSetData::kLowQuality, false);
    player->refreshEquip();
    EXPECT_EQ(worn(player), "001000 002000 003000");
    // The back ornament is still worn, but a part that low detail leaves out must not hold up the
    // figure.
    EXPECT_TRUE(player->checkEquipIsLoadFinish());

    // A copy shown in a panel keeps its whole look at low detail and under the equipment limit.
    Player* copy = addPlayer({}, 0, 12);
    // The copy is marked as a display before it is dressed, while quality is still low, so its
    // whole look shows that the mark outranks the setting.
    copy->setDisplay(true);
    copy->changeEquip(equip_slot::kBack, 1, 0, 0);
    copy->refreshEquip();
    EXPECT_EQ(worn(copy), ownLook);
    // Quality goes up again so that the equipment limit is tested by itself.
    GameSetData::getInstance()->setFrameQuality(GameSetData::kMiddleQuality, false);
    PublicConst::getInstance()->equipLimited = true;
    copy->refreshEquip();
    EXPECT_EQ(worn(copy), ownLook);
    PublicConst::getInstance()->equipLimited = false;

    // Its parts are kept under memory pressure as long as the hero's own.
    copy->changeEquip(equip_slot::kFashionClothes, 23, 0, 0);
    runFrames(1);
    const SpriteExt1& clothes = *copy->getLayer(Player::kClothesLayer);
    ASSERT_EQ(clothes.getId(), "001023");
    const auto* pictures = dynamic_cast<const ui::MyResInfo*>(
        MyResourceManager::getInstance(true)->addResource(clothes.getKey(), false));
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(pictures->releaseLevel, 100u);
    // Its mount keeps the level of another player's.
    copy->addHorse(1, false, false);
    runFrames(1);
    const SpriteExt1& mount = *copy->getLayer(Player::kMountFrontLayer);
    const auto* mountPictures = dynamic_cast<const ui::MyResInfo*>(
        MyResourceManager::getInstance(true)->addResource(mount.getKey(), false));
    ASSERT_NE(mountPictures, nullptr);
    EXPECT_EQ(mountPictures->releaseLevel, 80u);

    // The map kind is set before the player is made, and the snow dress is there without a single
    // changeEquip.
    MainController::userData->mapKind = MapKind::SnowBattle;
    Player* snowy = addPlayer();
    EXPECT_EQ(worn(snowy), "001115 002115 003116 006119 007113 004011");
    EXPECT_EQ(snowy->getLayer(Player::kWeaponLayer)->getScale(), 0) << "the weapon is loaded but not seen";
}

// A preview that mirrors a player hears each slot that it takes on, with the look of the transformation while
// the hero is transformed, and nothing of a look that low detail keeps from the figure.
TEST_F(Players, AMirrorHearsTheSlotsThatThePlayerTakesOn) {
    // Notes slot, id and weapon type of what it hears; the particle calls are of no interest here
    // and do nothing.
    struct Mirror : ChangeEquipListener {
        void changeEquip(int16_t slot, uint32_t id, uint8_t weaponType) override {
            heard.push_back({slot, id, weaponType});
        }
        void createParticleEffect(int, int) override {}
        void removeParticleEffect(int, int) override {}
        std::vector<std::tuple<int, uint32_t, int>> heard;
    } mirror;
    Player* player = addPlayer({}, 1, 31);
    player->setChangeEquipListener(&mirror);
    // The mirror gets the weapon type as one byte, so 0x102 arrives as 2. The last argument, 7, is
    // not passed on, because the hero is not transformed.
    player->changeEquip(equip_slot::kWeapon, 21, 0x102, 7);
    // Now the last argument counts: the mirror hears 44 in place of 21. The transformation is the
    // hero's, not this player's, and is taken back at once so that the next calls are judged by
    // low detail alone.
    MainController::userData->setAvator(Player::kTransformed);
    player->changeEquip(equip_slot::kClothes, 21, 0, 44);
    MainController::userData->setAvator(0);
    GameSetData::getInstance()->setFrameQuality(GameSetData::kLowQuality, false);
    // Two separate reasons for silence: low frame quality for the fashion, and the player's own
    // plain look for the hair.
    player->changeEquip(equip_slot::kFashionClothes, 23, 0, 9);
    player->changeToLowResEquip(true);
    player->changeEquip(equip_slot::kHair, 5, 0, 9);
    EXPECT_EQ(mirror.heard, (std::vector<std::tuple<int, uint32_t, int>>{{equip_slot::kWeapon, 21, 2},
                                                                         {equip_slot::kClothes, 44, 0}}));
    // The mirror is a local object, so the player must drop it before the test ends.
    player->setChangeEquipListener(nullptr);
}

TEST_F(Players, EachDirectionStacksTheLayersInItsOwnOrder) {
    // By layer: clothes, trousers, hair, face, back, weapon, the mount's two halves, shield.
    const struct {
        int16_t direction;
        // The tens give the place in the stack and the units the number of the layer, so no two
        // layers share a value. Facing up, 94 puts the back ornament (layer 4) on top; facing
        // down, 24 puts it near the bottom and 98 brings the shield (layer 8) to the front. Left
        // and right use the same order.
        std::array<int, Player::kLayerCount> zOrders;
    } cases[] = {
        {dir::kUp, {30, 21, 62, 73, 94, 55, 16, 87, 48}},
        {dir::kLeft, {60, 41, 72, 83, 34, 95, 26, 57, 18}},
        {dir::kDown, {40, 31, 52, 63, 24, 85, 16, 77, 98}},
        {dir::kRight, {60, 41, 72, 83, 34, 95, 26, 57, 18}},
    };
    Player* player = addPlayer();
    for (const auto& [direction, zOrders] : cases) {
        SCOPED_TRACE(direction);
        // A player starts out facing one of these directions, so the order must also be right when
        // changeDir brings no turn.
        player->changeDir(direction);
        for (int layer = 0; layer < Player::kLayerCount; ++layer)
            EXPECT_EQ(player->getLayer(Player::Layer(layer))->getZOrder(), zOrders[size_t(layer)]) << layer;
    }
}

TEST_F(Players, AMountLiftsTheRiderAndThePlateAndGoesWhole) {
    Player* player = addPlayer();
    player->setPlayerName("Edda");
    player->setLegionName("Nightwatch");
    player->setVipLevel(8);
    player->setShowName(true);
    const auto y = [&](int tag) { return player->getChildByTag(tag)->getPositionY(); };
    EXPECT_EQ(y(unit_tag::kGuild), -150);
    // The badge of level 8 has pushed the name 10 to the right; mounting draws the name again and
    // loses that shift.
    ASSERT_EQ(player->getChildByTag(unit_tag::kName)->getPositionX(), 10);

    // The name goes back to the middle, and the badge, of the same level, stays as it is.
    player->changeHorse(1, 30);
    EXPECT_EQ(player->getChildByTag(unit_tag::kName)->getPosition(), Point(0, -168));
    EXPECT_NE(player->getChildByTag(unit_tag::kName)->getChildByTag(11), nullptr);
    player->setPlayerTitle("the Bold");
    EXPECT_THAT(worn(player), testing::EndsWith("008001 108001"));
    EXPECT_EQ(player->getBody()->getPositionY(), -30);
    EXPECT_EQ(y(unit_tag::kName), -168);
    // Two shifts add up. The mount raises the plate by 38, which takes the name from -130 to -168,
    // and the title takes a line of 20 between name and guild: -150 - 38 - 20 = -208.
    EXPECT_EQ(y(unit_tag::kGuild), -208);

    player->changeHorse(0, 0);
    // Both halves of the mount must go together, or one of 008001 and 108001 would stay in the
    // list.
    EXPECT_EQ(worn(player), "001000 002000 003000 004011");
    EXPECT_EQ(y(unit_tag::kName), -130);
}

// A mount can be shown without its rider, as the mount screen does; a fashion set is only stored, and leaves
// the plain hair, clothes and trousers as they are.
TEST_F(Players, AMountCanStandAloneAndAFashionSetOnlyStoresTheFashion) {
    Player* player = addPlayer();
    player->changeHorse(1, 30);
    const std::string riding = worn(player);
    ASSERT_THAT(riding, testing::EndsWith("008001 108001"));
    // The rider is hidden, not undressed: showAll brings back the same look.
    player->onlyHorse();
    EXPECT_EQ(worn(player), "008001 108001");
    player->showAll();
    EXPECT_EQ(worn(player), riding);

    const EquipArray before = player->getEquipArray();
    EquipArray fashion;
    // Every slot gets the same value, so a slot that setFashion skips stands out by keeping its
    // old one.
    fashion.fill(5);
    player->setFashion(fashion);
    for (int16_t slot = 0; slot < equip_slot::kCount; ++slot) {
        const bool plain =
            slot == equip_slot::kHair || slot == equip_slot::kClothes || slot == equip_slot::kPants;
        EXPECT_EQ(player->getEquipArray()[size_t(slot)], plain ? before[size_t(slot)] : 5u) << slot;
    }
    // The array has changed but the layers have not: setFashion does not dress the figure.
    EXPECT_EQ(worn(player), riding);
}

TEST_F(Players, TheFigureWaitsForTheMissingPartsThatItMustShow) {
    constexpr uint32_t kNoSuchLook = 77;
    // Look 77 does not exist for the face (06) or the mount (08). The stage is told beforehand
    // that these two files may be missing.
    allowMissing("item_006077");
    allowMissing("item_008077");
    Player* player = addPlayer();
    const auto shown = [&] {
        // The body is shown or hidden during a frame, so one has to pass before the answer is up
        // to date.
        runFrames(1);
        return player->getChildByTag(unit_tag::kBody)->isVisible();
    };
    EXPECT_TRUE(shown());
    // A face ornament that is worn but cannot be loaded is awaited, unless low detail does without it.
    player->changeEquip(equip_slot::kFace, kNoSuchLook, 0, 0);
    EXPECT_FALSE(shown());
    GameSetData::getInstance()->setFrameQuality(GameSetData::kLowQuality, false);
    EXPECT_TRUE(shown());
    // Quality is raised and the ornament taken off before the mount is tried, so the figure can
    // then be waiting for nothing but the mount.
    GameSetData::getInstance()->setFrameQuality(GameSetData::kMiddleQuality, false);
    player->changeEquip(equip_slot::kFace, 0, 0, 0);
    EXPECT_TRUE(shown());

    // So is a mount while it is ridden, until mounts are hidden, which dismounts the rider.
    player->changeHorse(kNoSuchLook, 30);
    EXPECT_FALSE(shown());
    player->changeToLowResHorse(true);
    EXPECT_TRUE(shown());
    EXPECT_EQ(player->getHorse(), 0);
    // The rider must not be left hanging at the height of the saddle.
    EXPECT_EQ(player->getLayer(Player::kClothesLayer)->getPositionY(), 0);
}

TEST_F(Players, TheWeaponTrailFollowsTheTwoSlashesOnly) {
    Player* player = addPlayer();
    // The trail is a sprite of its own, hung on the weapon's layer under tag 100.
    auto* trail = player->getLayer(Player::kWeaponLayer)->getChildByTag<SpriteExt1>(100);
    ASSERT_NE(trail, nullptr);
    EXPECT_FALSE(trail->isNeedVisible());
    using namespace player_action;
    // The trail's pictures are filed under other actions than the body's: the first slash plays
    // what is stored as walking, the second what is stored as standing.
    for (const auto& [action, shownAs] : {std::pair{kSlash, kWalk}, {kSecondSlash, kStand}}) {
        player->setAction(action);
        EXPECT_TRUE(trail->isNeedVisible()) << action;
        EXPECT_EQ(trail->getCurrentAction(), animation(false, shownAs, dir::kDown)) << action;
    }
    player->setAction(kStand);
    EXPECT_FALSE(trail->isNeedVisible());
}

TEST(PlayerWeapons, FollowTheClassAndStageOfTheProfession) {
    // The tens are the class and the units the stage: stages 2 and 3 give the class's first
    // weapon, 4 and 5 its second, numbered 2 * class + 1 or + 2. So 34 gives 2 * 3 + 2 = 8. Stage
    // 1, a stage past 5 such as 6, and a class past 3 such as 42 give 0.
    const std::pair<uint8_t, uint16_t> weapons[] = {{1, 0},  {2, 1},  {3, 1},  {4, 2},  {5, 2},  {6, 0},
                                                    {12, 3}, {13, 3}, {14, 4}, {15, 4}, {21, 0}, {22, 5},
                                                    {25, 6}, {32, 7}, {33, 7}, {34, 8}, {35, 8}, {42, 0}};
    for (const auto& [profession, weapon] : weapons)
        EXPECT_EQ(Player::getWeaponType(profession), weapon) << int(profession);
}

// A transformation dresses the figure in the new profession's default garments and weapon stance, with a
// flash that plays once; bare hair is that of the nation.
TEST_F(Players, AProfessionChangeDressesTheFigureInItsDefaults) {
    Player* player = addPlayer();
    // Nation 2 makes the bare hair look 1, where the default nation has 0, so the change of 003003
    // to 003001 below shows whose hair it is.
    player->setNation(2);
    player->changeEquip(equip_slot::kClothes, 21, 0, 0);
    player->changeEquip(equip_slot::kHair, 3, 0, 0);
    ASSERT_EQ(worn(player), "001021 002000 003003 004011");
    player->changeAvatar(24);
    EXPECT_EQ(player->getPro(), 24);
    EXPECT_EQ(player->getWeaponType(), 6);
    // Clothes 21 and hair 3 are gone and both garments are look 9. The weapon keeps its picture
    // although its type is now 6.
    EXPECT_EQ(worn(player), "001009 002009 003001 004011");
    // The flash is a direct child of the player, so counting the children of its type is enough.
    const auto flashes = [&] {
        int count = 0;
        for (const engine::Node* child : player->getChildren())
            count += dynamic_cast<const ui::SimpleAnimat*>(child) != nullptr;
        return count;
    };
    EXPECT_EQ(flashes(), 1);
    runFor(5);
    EXPECT_EQ(flashes(), 0) << "the flash plays once";

    // The world's memory guard dresses the other players in the plainest garments.
    PublicConst::getInstance()->equipLimited = true;
    player->refreshEquip();
    // Only the garments become plain; hair and weapon stay. The flag works through refreshEquip,
    // so that call is needed both after setting and after clearing it.
    EXPECT_EQ(worn(player), "001000 002000 003001 004011");
    PublicConst::getInstance()->equipLimited = false;
    player->refreshEquip();
    EXPECT_EQ(worn(player), "001009 002009 003001 004011");
}

TEST_F(Players, ANewTitleKeepsItsLineAndMovesTheLinesBelowIt) {
    Player* player = addPlayer();
    player->setPlayerName("Edda");
    player->setLegionName("Nightwatch");
    player->setCouplesName("Bran");
    player->setShowName(true);
    const auto at = [&](int tag) { return player->getChildByTag(tag)->getPosition(); };
    // An empty title takes no line: it shares -150 with the guild, and the spouse follows 20
    // above.
    EXPECT_EQ(at(unit_tag::kTitle), Point(0, -150));
    EXPECT_EQ(at(unit_tag::kGuild), Point(0, -150));
    EXPECT_EQ(at(unit_tag::kSpouse), Point(0, -170));

    // Drawn while the mount is not yet counted, so that a line that moves shows it.
    player->setHorseData(1, 30);
    player->setPlayerTitle("the Bold");
    EXPECT_EQ(player->getChildByTag<engine::LabelTTF>(unit_tag::kTitle)->getString(), "the Bold");
    EXPECT_EQ(at(unit_tag::kTitle), Point(0, -150));
    EXPECT_EQ(at(unit_tag::kName), Point(0, -130));
    // The lines above the title are placed anew, with 38 for the mount and 20 for the title: the
    // guild goes from -150 to -208, the spouse from -170 to -228.
    EXPECT_EQ(at(unit_tag::kGuild), Point(0, -208));
    EXPECT_EQ(at(unit_tag::kSpouse), Point(0, -228));
}

TEST_F(Players, ATransformedPlayerIsMarkedBetweenItsNameAndItsServer) {
    Player* player = addPlayer();
    player->setPlayerName("Edda");
    player->setServerName("@Ashford");
    player->setAvatar(Player::kTransformed);
    player->setShowName(true);
    const auto line = [&] { return player->getChildByTag<engine::LabelTTF>(unit_tag::kName)->getString(); };
    EXPECT_EQ(line(), "Edda (transformed)@Ashford");

    player->setAvatar(1);
    // The name has already been drawn. Resetting the draw type before showing it again makes the
    // new state appear in the text.
    player->resetDrawNameType();
    player->setShowName(true);
    EXPECT_EQ(line(), "Edda@Ashford");
}

TEST_F(Players, AVipBadgeStandsBesideTheNameUntilTheNameIsDrawnAgain) {
    Player* player = addPlayer();
    player->setPlayerName("Edda");
    player->setVipLevel(8);
    player->setShowName(true);
    auto* name = player->getChildByTag(unit_tag::kName);
    ASSERT_NE(name->getChildByTag(11), nullptr);
    // The name moves right by half the badge's offset, which keeps the pair centred: 20 and 10 for
    // level 8, 12 and 6 for level 3.
    EXPECT_EQ(name->getChildByTag(11)->getPositionX(), -20);
    EXPECT_EQ(name->getPositionX(), 10);

    player->updateVipSp(3);
    EXPECT_EQ(name->getChildByTag(11)->getPositionX(), -12);
    EXPECT_EQ(name->getPositionX(), 6);
    // Level 3 comes first in each round so that there is a badge to remove. Levels 0 and 11 have
    // none, and the name keeps the 6 of the last badge.
    for (const int level : {0, 11}) {
        player->updateVipSp(3);
        player->updateVipSp(level);
        EXPECT_EQ(name->getChildByTag(11), nullptr) << level;
        EXPECT_EQ(name->getPositionX(), 6) << level;
    }

    player->updateVipSp(8);
    player->resetDrawNameType();
    player->setShowName(true);
    EXPECT_NE(name->getChildByTag(11), nullptr);
    // Drawing the name again puts it in the middle, and the badge added with it does not push it
    // aside. The name is still the same node, so the pointer from above stays good.
    EXPECT_EQ(name->getPositionX(), 0);
}

TEST_F(Players, ASelectedPlayerKeepsItsRingThroughAChangeOfFlags) {
    // With player info switched off, the selection is the only reason left to show the name, so
    // deselecting must take it away.
    GameSetData::getInstance()->setPlayerInfo(false);
    Player* player = addPlayer();
    player->setSelectedEffect(true);
    ASSERT_TRUE(player->needUpdateInfo());
    // A change of flags redraws the plate and must not drop what the selection asked for.
    player->setPVPFlag(0b10);
    EXPECT_TRUE(player->needUpdateInfo());
    EXPECT_NE(player->getChildByTag(unit_tag::kName), nullptr);
    player->setSelectedEffect(false);
    EXPECT_FALSE(player->needUpdateInfo());
    EXPECT_EQ(player->getChildByTag(unit_tag::kName), nullptr);
}

TEST(PlayerHeadings, FallIntoTheNearestDirection) {
    // Headings run from right (0) by way of up (90), and a boundary belongs to the next direction:
    // 44 is still right, 45 is up, 225 is down. Negative angles wrap round: -179 is 181, which is
    // left.
    for (const auto& [degrees, direction] : {std::pair{44, dir::kRight},
                                             {45, dir::kUp},
                                             {180, dir::kLeft},
                                             {225, dir::kDown},
                                             {359, dir::kRight},
                                             {-90, dir::kDown},
                                             {-179, dir::kLeft}})
        EXPECT_EQ(Player::getDirFromDegree(degrees), direction) << degrees;
}

TEST_F(Players, WorkOffTheirOrders) {
    struct Case {
        const char* what;
        std::deque<ActPack> orders;
        // What is left in the queue, and how the player stands, after a single update. Players
        // start at {200, 200}, so that position means the update itself moved nobody.
        size_t left;
        bool moving;
        int16_t direction;
        Point position{200, 200};
    };
    const ActPack walk = order(ActPack::kMove, {300, 200});
    // Distances decide most cases. A waypoint 10 away replaces the walk of 100 before it. A stop
    // at 215 is 15 away and counts as reached, so both orders go, while one at 216 is not and both
    // stay. In the backlog seven orders shrink to five and the player is set straight onto {300,
    // 200}.
    const Case cases[] = {
        {"a nearer waypoint", {walk, order(ActPack::kMove, {200, 190}, dir::kUp)}, 1, true, dir::kUp},
        {"a stop within reach", {walk, order(ActPack::kStop, {215, 200}, dir::kLeft)}, 0, false, dir::kLeft},
        {"a stop further on", {walk, order(ActPack::kStop, {216, 200})}, 2, true, dir::kRight},
        {"a stop off the way", {walk, order(ActPack::kStop, {200, 100})}, 2, true, dir::kUp},
        {"an unknown order", {order(77, {}), walk}, 1, true, dir::kRight},
        // Only the attack leaves: the walks behind it are taken up in the same update.
        {"an attack before walks",
         {{.kind = ActPack::kAttack, .direction = dir::kUp, .skillId = kPlainAttackSkill}, walk, walk},
         1,
         true,
         dir::kRight},
        // The stop's own facing does not outlast the walk that follows it.
        {"a stop before a walk", {order(ActPack::kStop, {200, 200}, dir::kLeft), walk}, 1, true, dir::kRight},
        {"a backlog",
         {walk, walk, walk, order(ActPack::kMove, {400, 200}), walk, walk, walk},
         5,
         true,
         dir::kRight,
         {300, 200}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Player* player = addPlayer();
        // The queue is filled directly, not through addAct, so nothing but actProcess has touched
        // the orders.
        player->getActList() = each.orders;
        player->actProcess();
        EXPECT_EQ(player->getActList().size(), each.left);
        EXPECT_EQ(player->getMoveData().moving, each.moving);
        EXPECT_EQ(player->getDirection(), each.direction);
        EXPECT_EQ(player->getPosition(), each.position);
    }
}

TEST_F(Players, HoldAnAttackThroughItsWindUpAndCalmDownLater) {
    Player* player = addPlayer({}, 0, 21);
    // Type 5 is a shooting weapon: it decides both the pose during the attack and the stance after
    // it.
    player->setWeaponType(5);
    Monster* wolf = addMonster({9, 0});
    player->addAct({.kind = ActPack::kAttack,
                    .direction = dir::kRight,
                    .skillId = 7,
                    .display = {.chargeTime = 7, .flyEffect = 1},
                    .aim = *wolf->getUnitId()});
    // The charge holds the first frame of the shot, and nothing may fly yet. After 18 ticks a
    // charge of 7 is still not over, so its unit is longer than a tick.
    tick(player, 18);
    EXPECT_EQ(player->getAction(), player_action::kShot);
    EXPECT_EQ(player->getBody()->getCurentFrame(), 0);
    EXPECT_THAT(shotAt, testing::IsEmpty());

    tick(player, 20);
    // Exactly one shot, fired once the wind-up is over.
    EXPECT_THAT(shotAt, testing::ElementsAre(wolf));
    EXPECT_EQ(player->getAction(), player_action::kRangedStance);
    // The stance is kept for a while after the attack, and only then does the player stand at
    // ease.
    tick(player, 200);
    EXPECT_EQ(player->getAction(), player_action::kStand);
}

TEST_F(Players, HoldTheChannelPoseUntilTheChannelEnds) {
    Player* player = addPlayer();
    // The skill is started directly and without a target, so no order in the queue can end the
    // channel early.
    player->doSkill({.channelTime = 30, .fireMode = SkillDisplay::kFireAtOnce}, 7, nullptr);
    // The two checks enclose the end of the channel: at 65 ticks the pose still holds, at 67 it is
    // over.
    tick(player, 65);
    EXPECT_EQ(player->getAction(), player_action::kChannel);
    tick(player, 2);
    EXPECT_EQ(player->getAction(), player_action::kStance);
    EXPECT_FALSE(player->isSkilling());
}

TEST_F(Players, OnlyTheLocalPlayerCriesOutAndNotTooOften) {
    // Counts over everything recorded so far, so the numbers below are running totals.
    const auto cries = [&](const std::string& kind) {
        return std::ranges::count_if(host.audio().effects, [&](const RecordingAudio::Sound& sound) {
            return sound.path.find("/m" + kind) != std::string::npos;
        });
    };
    Player* stranger = addPlayer();
    stranger->playAttackSound();
    stranger->addDamageData({.kind = DamagedData::kHit});
    tick(stranger);
    // The stranger attacks and is hit before the local player exists, so that silence cannot be
    // confused with the pause between cries.
    EXPECT_TRUE(host.audio().effects.empty());

    Player* player = addPlayer();
    player->setIsLocalPlayer(true);
    for (int attack = 0; attack < 5; ++attack)
        player->playAttackSound();
    EXPECT_EQ(cries("att"), 1);
    // Eight attacks by now. The exact one that brings the second cry is left open.
    for (int attack = 0; attack < 3; ++attack)
        player->playAttackSound();
    EXPECT_GE(cries("att"), 2);

    // Three hits at once give one cry. Another hit after 99 ticks is still too early, and the one
    // after that is heard, which puts the end of the pause right there.
    for (int hit = 0; hit < 3; ++hit)
        player->addDamageData({.kind = DamagedData::kHit});
    tick(player, 99);
    player->addDamageData({.kind = DamagedData::kHit});
    tick(player);
    EXPECT_EQ(cries("hit"), 1);
    player->addDamageData({.kind = DamagedData::kHit});
    tick(player);
    EXPECT_EQ(cries("hit"), 2);
}

TEST_F(Players, TheDeadDoNotWalk) {
    Player* player = addPlayer();
    player->toDeath();
    // Walking is tried in both ways, by an order and by move data set directly; neither may shift
    // the dead.
    player->addAct(order(ActPack::kMove, {300, 200}));
    player->setMoveData(dir::kUp, true, 90);
    tick(player, 5);
    runFrames(1);
    EXPECT_EQ(player->getPosition(), Point(200, 200));
    EXPECT_FALSE(player->getChildByTag(unit_tag::kBody)->isVisible());

    player->reborn();
    player->setMoveData(dir::kUp, true, 90);
    tick(player, 2);
    // Two ticks at speed 90 cover 10, and y shrinks upwards: 200 becomes 190.
    EXPECT_FLOAT_EQ(player->getPositionY(), 190);
}

TEST_F(Players, ABlinkLeavesAfterImagesThatVanishInTurn) {
    Player* player = addPlayer();
    // A turn order with a distant position is carried out as a jump: the player is at 305 right
    // after the update, with no steps between.
    player->addAct(order(ActPack::kTurn, {305, 200}));
    player->actProcess();
    const auto places = [&] {
        std::vector<float> xs;
        for (const IncidentalImage* image : findAll<IncidentalImage>())
            xs.push_back(image->getPositionX());
        return xs;
    };
    EXPECT_EQ(player->getPositionX(), 305);
    // The way of 105 is cut into five parts of 21. The first image stands one part from the start,
    // the last on the goal.
    EXPECT_THAT(places(), testing::UnorderedElementsAre(221, 242, 263, 284, 305));
    // The images nearest the start go first, so the two left are those at the end of the jump.
    ASSERT_TRUE(runUntil([&] { return places().size() <= 2; }));
    EXPECT_THAT(places(), testing::UnorderedElementsAre(284, 305));
    runFor(0.5);
    EXPECT_THAT(places(), testing::IsEmpty());
}

TEST_F(Players, AnAfterImageFreezesInItsClassesAttack) {
    using namespace player_action;
    struct Case {
        uint8_t profession;
        uint16_t weaponType;
        uint16_t mount;
        // Empty where no class pose applies: for a profession outside the four classes, and for a
        // rider.
        std::optional<std::tuple<Action, int>> pose;
    };
    // Several weapon types are not the ones their profession would have, such as 4 with profession
    // 22. The pose must follow the profession all the same.
    const Case cases[] = {
        {2, 1, 0, std::tuple{kSlash, 8}}, {14, 3, 0, std::tuple{kThrust, 10}},
        {21, 5, 0, std::tuple{kShot, 7}}, {22, 4, 0, std::tuple{kSecondShot, 7}},
        {34, 7, 0, std::tuple{kCast, 7}}, {41, 1, 0, std::nullopt},
        {1, 1, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        Player* player = addPlayer({200, 200}, 0, c.profession);
        player->setWeaponType(c.weaponType);
        player->changeHorse(c.mount, 30);
        player->changeDir(dir::kLeft);
        // The player is put in the middle of a step, so an image that merely copied the current
        // frame would show walking at frame 2 and fail.
        player->getLayer(Player::kClothesLayer)->setActionAndFrame(animation(false, kWalk, dir::kLeft), 2, 0);
        const auto* image = IncidentalImage::initIncidentalImage(*player, 1);
        const SpriteExt1* body = image->getLayer(Player::kClothesLayer);
        // Without a frozen pose the image shows the start of the attack that its weapon gives.
        const auto& [action, frame] = c.pose.value_or(std::tuple{attackFor(c.weaponType), 0});
        // The first argument picks the mounted set of animations, which applies only to the last
        // case.
        EXPECT_EQ(body->getCurrentAction(), animation(c.mount != 0, action, dir::kLeft)) << int(c.profession);
        EXPECT_EQ(body->getCurentFrame(), frame) << int(c.profession);
    }
}

TEST_F(Players, EveryProfessionHasItsFigure) {
    int count = 0;
    for (const uint8_t gender : {0, 1}) {
        for (const uint8_t profession : {1, 2, 4, 11, 12, 14, 21, 22, 24, 31, 32, 34}) {
            // Twelve figures to a row, 64 apart from x = 45 to 749, with one row for each gender,
            // 235 apart. That keeps them from covering one another in the picture.
            Player* player = addPlayer({45 + count % 12 * 64, 215 + gender * 235}, gender, profession);
            // The count goes up here, after the position has used it, and also turns each figure
            // one direction further than the last.
            player->changeDir(int16_t(count++ % dir::kCount));
            player->setPlayerName("No. " + std::to_string(profession));
            player->setVipLevel(profession == 14 ? 8 : 0);
            player->setShowName(true);
            if (profession == 4)
                player->changeHorse(gender + 1, 30);
            if (profession == 22)
                player->setPlayerTitle("the Bold");
            EXPECT_TRUE(player->checkEquipIsLoadFinish()) << int(profession);
            if (profession == 1) {
                player->setWeaponType(1);
                player->changeDir(dir::kRight);
                player->toAttack();
            }
            if (profession == 32 && gender == 1)
                player->toDeath();
            // The attacker gets four ticks so that the picture catches it in its swing.
            tick(player, profession == 1 ? 4 : 1);
        }
    }
    saveScreenshot("players");
}

} // namespace
} // namespace test
