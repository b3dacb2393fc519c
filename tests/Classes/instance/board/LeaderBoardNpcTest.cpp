// The chronicler in the town opens the leader boards.

#include "Classes/instance/board/AwardsArticlesUI.h"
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
    // The role has to start in the town, as the tests reach the chronicler by tapping and never
    // walk there themselves.
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kTown, {39, 28}); }

    // Gives null when the menu doesn't come, lacks the entry or opens no container, so callers
    // assert the result before using it.
    LeaderBoardContainer* openBoards() {
        // The first tap takes aim, the second talks.
        tapUnit(kChronicler);
        tapUnit(kChronicler);
        // The menu can exist before its list does, so both are awaited. The entry is tapped only
        // once the wait has succeeded.
        if (!runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }) ||
            !tapText("Leader boards"))
            return nullptr;
        waitForReplies();
        runFrames(2);
        return findNode<LeaderBoardContainer>();
    }

    /// A tab's or a button's tap, with its replies.
    void tapAndWait(const std::string& name) {
        // The order matters: the replies come in first, then a frame runs before the caller looks
        // at the screen.
        tap(name);
        waitForReplies();
        runFrames(1);
    }
};

TEST_F(LeaderBoardNpc, TheChroniclerOpensTheBoardsOnThePowerBoard) {
    auto* boards = openBoards();
    ASSERT_TRUE(boards);
    ASSERT_TRUE(boards->capablePage());
    EXPECT_EQ(boards->capablePage()->rows().size(), sample::samplePlayers().size() + 1);
    uint32_t power = 0;
    // The expected power is worked out from the realm itself, so changed sample data doesn't break
    // the text check.
    server.with([&](sample::Realm& realm) { power = sample::rolePower(realm); });
    EXPECT_TRUE(showsText("Your power: " + std::to_string(power)));
    saveScreenshot("leader_board_from_npc");
}

TEST_F(LeaderBoardNpc, TheBattleScoresAndTheArenaHaveTheirOwnRewardRules) {
    ASSERT_TRUE(openBoards());
    struct Case {
        const char* tab;
        uint8_t choice;
        const char* rules;
    };
    // Each case pairs a tab with the byte its request must carry, 0 for the battle scores and 1
    // for the arena, and with the opening words of its rules.
    for (const Case& each : {Case{"zhanchang", 0, "The battle scores are counted"},
                             Case{"jingji", 1, "The arena points are counted"}}) {
        tapAndWait(each.tab);
        // Requests sent while the tab was opening are forgotten first, so the 0x5C36 read below
        // can only come from the tap on b1.
        server.forgetRequests();
        tapAndWait("b1");
        EXPECT_EQ(server.next(0x5C36).body, (Bytes{each.choice})) << each.tab;
        ASSERT_TRUE(findNode<AwardsArticlesUI>()) << each.tab;
        EXPECT_TRUE(showsText(each.rules)) << each.tab;
        // The rules lie over the boards until the player leaves them.
        tapAndWait("b3");
        // The rules must be gone before the next round, or its search for AwardsArticlesUI could
        // find this one and pass wrongly.
        EXPECT_FALSE(findNode<AwardsArticlesUI>()) << each.tab;
        EXPECT_FALSE(showsText(each.rules)) << each.tab;
    }
}

} // namespace
} // namespace test
