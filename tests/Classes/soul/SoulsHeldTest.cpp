// The souls that the role holds: the client learns them as the role enters, and the soul button's catch on
// a dungeon's keeper takes its soul.

#include "Classes/app/UserData.h"
#include "Classes/net/SendHandler.h"
#include "Classes/unit/Unit.h"
#include "sample/server/modules/DungeonRun.h"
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

} // namespace
} // namespace test
