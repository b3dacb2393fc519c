// The battlefield's day as the activity hall's list shows it: a battle won moves the honour, the wins and the
// fights left, the day's last fight spent the queue is refused, and a call left unanswered lets the queue go.

#include "Classes/app/UserData.h"
#include "Classes/instance/battlefield/BattlefieldList.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/chat/ChatMessage.h"
#include "Classes/unit/player/User.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/game/EventRoads.h"
#include "tests/support/game/InGame.h"

#include <algorithm>
#include <string>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

/// The activity hall, and its battlefield list, which shows the role's figures of the day.
const ScreenRow kRoads[] = {
    {"CHuoDong", hudIcon("activities"), "huodong/ui_huodong_new.gui.xml"},
    {"BattlefieldList", fromScreen("CHuoDong", "shiduan huadong^ huadong^ [Battlefields] but1"),
     "shangdian/ui_npc.gui.xml"},
};

constexpr char kCall[] = "Will you fight?";

/// What the list shows of the role's day.
struct Day {
    std::string honour, wins, fightsLeft;

    bool operator==(const Day&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Day& day) {
        return out << "honour " << day.honour << ", wins " << day.wins << ", fights left " << day.fightsLeft;
    }
};

class BattlefieldDay : public InGame {
protected:
    /// From the HUD's activity hall to its battlefield list, whose figures it gives.
    Day openTheList() {
        RoadWalker(*this).follow(kRoads, kRoads[1]);
        if (!runUntil([this] { return findNode<BattlefieldList>() != nullptr; }))
            ADD_FAILURE() << "the battlefield list has not opened";
        waitForReplies();
        runFor(1);
        return {textOf("p2"), textOf("p4"), textOf("p6")};
    }

    /// Queues for Banner Vale from the open list, takes in the queue's word and closes the hall.
    void queueForBannerVale() {
        ASSERT_TRUE(tapText("Banner Vale"));
        waitForReplies();
        ASSERT_TRUE(waitForConfirm());
        EXPECT_THAT(confirmText(), HasSubstr("You are in the queue."));
        confirm();
        runFor(1);
        ASSERT_TRUE(tap("close")) << "the activity hall";
        runFor(1);
    }

    /// The text of the result's cell in that column of the role's own row.
    std::string ownCell(const std::string& column) const {
        const auto shown = widgets();
        const auto own = std::ranges::find_if(shown, [&](const Widget& widget) {
            return widget.name == "1" && widget.text == user().getPlayerName();
        });
        for (const Widget& widget : shown) {
            if (own != shown.end() && widget.name == column && widget.rect.centre().y == own->rect.centre().y)
                return widget.text;
        }
        return "(none)";
    }
};

TEST_F(BattlefieldDay, AVictoryMovesTheFiguresAndTheDaysLastFightSpentTheQueueIsRefused) {
    const Day before = openTheList();
    EXPECT_EQ(before.wins, "2");
    EXPECT_EQ(before.fightsLeft, "1");
    const int honour = std::stoi(before.honour);

    ASSERT_NO_FATAL_FAILURE(queueForBannerVale());
    ASSERT_TRUE(runUntil([this] { return confirmText().find(kCall) != std::string::npos; }, 10));
    confirm();
    waitForMap();
    ASSERT_EQ(userData().mapKind, MapKind::Battlefield);
    ASSERT_NO_FATAL_FAILURE(EventRoads(*this).fightOnItsOwn());
    ASSERT_TRUE(runUntil([this] { return isShown("b4"); }, 120)) << "the result";
    runFor(1);
    EXPECT_TRUE(isShown("zhankuang")) << "the Dawn wins";
    EXPECT_EQ(ownCell("8"), "+18");
    ASSERT_TRUE(tap("b4"));
    waitForMap();
    ASSERT_EQ(userData().mapKind, MapKind::OpenWorld);
    runFor(1);

    EXPECT_EQ(openTheList(), (Day{std::to_string(honour + 18), "3", "None"}));
    saveScreenshot("battlefield_day_spent");
    ASSERT_TRUE(tapText("Banner Vale"));
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "You have fought your three battles of the day. The field calls again at dawn.");
    confirm();
    runFor(10);
    EXPECT_EQ(confirmText().find(kCall), std::string::npos) << "no call comes";
}

TEST_F(BattlefieldDay, ACallLeftUnansweredLetsTheQueueGo) {
    openTheList();
    ASSERT_NO_FATAL_FAILURE(queueForBannerVale());
    ASSERT_TRUE(runUntil([this] { return confirmText().find(kCall) != std::string::npos; }, 10));
    runFor(35);
    EXPECT_TRUE(std::ranges::any_of(ChatData::getInstance()->getMessage(), [](const CHAT_MESSAGE* line) {
        return line->content.find("The call to Banner Vale went unanswered") != std::string::npos;
    }));
    EXPECT_EQ(openTheList().fightsLeft, "1") << "the fight is not spent";
    EXPECT_TRUE(showsText("Banner Vale")) << "the list offers the field again";
    ASSERT_NO_FATAL_FAILURE(queueForBannerVale());
    EXPECT_TRUE(runUntil([this] { return confirmText().find(kCall) != std::string::npos; }, 10))
        << "the queue calls again";
}

} // namespace
} // namespace test
