// The chronicler in the town opens the leader boards.

#include "Classes/instance/board/LBPages.h"
#include "Classes/instance/board/LeaderBoardContainer.h"
#include "Classes/quest/npc/NpcMenu.h"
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
    EXPECT_EQ(boards->capablePage()->rows().size(), 24u);
    EXPECT_TRUE(showsText("Your power: 3300"));
    saveScreenshot("leader_board_from_npc");
}

} // namespace
} // namespace test
