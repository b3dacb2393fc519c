// The chronicler in the town opens the leader boards.

#include "Classes/instance/board/LBPages.h"
#include "Classes/instance/board/LeaderBoardContainer.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "sample/server/modules/Power.h"
#include "sample/server/modules/SamplePlayers.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

const sample::Id kChronicler = sample::makeId(sample::kNpcUnit, 131);

class LeaderBoardNpc : public InGame {
protected:
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kTown, {39, 28}); }
};

TEST_F(LeaderBoardNpc, TheChroniclerOpensTheBoardsOnThePowerBoard) {
    // The first tap takes aim, the second talks.
    tapUnit(kChronicler);
    tapUnit(kChronicler);
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    ASSERT_TRUE(tapText("Leader boards"));
    waitForReplies();
    runFrames(2);
    auto* boards = findNode<LeaderBoardContainer>();
    ASSERT_TRUE(boards);
    ASSERT_TRUE(boards->capablePage());
    EXPECT_EQ(boards->capablePage()->rows().size(), sample::samplePlayers().size() + 1);
    uint32_t power = 0;
    server.with([&](sample::Realm& realm) { power = sample::rolePower(realm); });
    EXPECT_TRUE(showsText("Your power: " + std::to_string(power)));
    saveScreenshot("leader_board_from_npc");
}

} // namespace
} // namespace test
