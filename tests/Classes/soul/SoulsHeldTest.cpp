// The souls that the role holds: the client learns them as the role enters, the soul button's catch on
// a dungeon's keeper takes its soul, and the souls open at their level, from which a keeper whose soul the
// role lacks is marked.

#include "Classes/app/UserData.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/net/SendHandler.h"
#include "Classes/unit/Monster.h"
#include "Classes/unit/Unit.h"
#include "Classes/unit/player/User.h"
#include "sample/server/modules/DungeonRun.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/Skills.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

constexpr uint32_t kMossyCellar = 11;
/// The Mossback, the cellar's keeper, holds the soul of the Bone Lantern.
const sample::Id kKeeper = sample::makeId(sample::kMonsterUnit, 5);
constexpr uint32_t kBoneLantern = 3004;
/// The catch is cast for 2.5 s before it lands.
constexpr double kCatchSeconds = 3;

class SoulsHeld : public InGame {};

TEST_F(SoulsHeld, TheRoleEntersWithItsSoulsAndACatchOnAKeeperTakesItsSoulOnce) {
    EXPECT_EQ(userData().souls, (std::map<uint32_t, uint8_t>{{3001, 2}, {3002, 1}}));
    EXPECT_EQ(userData().getSoulTotolSize(), 4) << "as many as its soul slots";
    EXPECT_TRUE(userData().needSoule());

    server.with([](sample::Realm& realm) { sample::startDungeonRun(realm, kMossyCellar); });
    waitForMap();
    ASSERT_NE(unit(kKeeper), nullptr);
    for (int catches = 0; catches < 2; ++catches) {
        SendHandler::userAttack(sample::kSoulCatch, toUnitId(kKeeper));
        runFor(kCatchSeconds);
        waitForReplies();
    }
    EXPECT_EQ(userData().souls[kBoneLantern], 1) << "the keeper's soul goes no higher than its limit";
    EXPECT_EQ(userData().soulCount, 3);
}

SoulButton& soulButton() {
    return *MainUI::getInstance()->getSoulButton();
}

TEST_F(SoulsHeld, TheSoulsOpenAtTheirLevelAndMarkAKeeperWhoseSoulTheRoleLacks) {
    ASSERT_FALSE(soulButton().isVisible()) << "a role of level 12 catches no souls";
    server.with([](sample::Realm& realm) { sample::raiseLevel(realm, sample::Role::kSoulsLevel - 1); });
    waitForReplies();
    EXPECT_FALSE(soulButton().isVisible());
    server.with(
        [](sample::Realm& realm) { sample::gainExperience(realm, realm.state<sample::Role>().maxExp); });
    waitForReplies();
    EXPECT_TRUE(soulButton().isVisible()) << "reaching the level opens them at once";

    // The next map's HUD reads it from the role's data too.
    server.with([](sample::Realm& realm) { sample::startDungeonRun(realm, kMossyCellar); });
    waitForMap();
    ASSERT_TRUE(soulButton().isVisible());
    auto* keeper = unit<Monster>(kKeeper);
    ASSERT_NE(keeper, nullptr);
    user().setAim(keeper);
    runFrames(2);
    EXPECT_TRUE(soulButton().showsSoulMonsterHint()) << "the role lacks the Bone Lantern";
    saveScreenshot("soul_keeper_marked");
}

} // namespace
} // namespace test
