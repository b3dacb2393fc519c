// Every gain that reaches the purse or the bag is said on the HUD's chat ticker, whatever pays it: a duty of
// the day's board and the chest of the stage that it reaches, and the sign-in's rewards.

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchChat.h"
#include "Classes/item/Pack.h"
#include "Classes/quest/daily/DailyTaskUI.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/reward/signin/SignIn.h"
#include "sample/server/modules/Combat.h"
#include "tests/Classes/reward/RewardPages.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/RoleViews.h"

#include <functional>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

constexpr uint32_t kPondSlime = 201;
constexpr uint32_t kSpellBook = 6004;

class GainLines : public InGame {
protected:
    /// The lines that the ticker shows, as the player reads them.
    static std::string ticker() {
        for (engine::Node* child : MainUI::getInstance()->getTouchChat()->getChildren()) {
            if (const auto* lines = dynamic_cast<TextShow*>(child))
                return lines->displayedText();
        }
        return "";
    }

    /// The board's first card, "Gold x500", taken by its buttons and done by the kills of its five slimes:
    /// the card pays, and the board reaches its next stage, whose chest is 20 diamonds.
    void doTheBoardsGoldDuty() {
        openScreen(DailyTaskUI::getInstance(true));
        ASSERT_TRUE(runUntil([] { return DailyTaskUI::getInstance(false) != nullptr; }));
        waitForReplies();
        runFor(0.5);
        ASSERT_TRUE(tap("bt0"));
        waitForReplies();
        runFor(0.5);
        ASSERT_TRUE(tap("button1"));
        waitForReplies();
        runFor(0.5);
        server.with([](sample::Realm& realm) {
            const sample::Monster slime{.number = 900, .species = kPondSlime};
            for (int kills = 0; kills < 5; ++kills)
                realm.state<sample::Combat>().onKill.at("board")(realm, slime);
        });
        waitForReplies();
    }

    /// Claims the sign-in's reward of that row by its button. On the first of the month, as the realm's
    /// clock begins, the first is the only one.
    void claimSignInReward(size_t row) {
        openScreen(GetRewardMainUI::create(3));
        runFrames(2);
        ASSERT_TRUE(tap("qiandao"));
        waitForReplies();
        const std::vector<LayoutView> rows = rowsOf(viewOf(pageOf<SignIn>()), "kgd");
        ASSERT_GT(rows.size(), row);
        ASSERT_TRUE(rows[row].isVisible("lq")) << "the reward may be claimed";
        tap(*rows[row].get("lq"));
        waitForReplies();
    }
};

TEST_F(GainLines, EveryGainThatReachesThePurseOrTheBagIsSaid) {
    const struct {
        const char* gain;
        std::function<void()> play;
        std::vector<std::string> lines;
        int64_t gold;
        uint32_t templateId;
        int items;
    } cases[] = {
        {"the board's gold and its stage's chest",
         [this] { doTheBoardsGoldDuty(); },
         {"Gold gained: 500", "Diamonds gained: 20"},
         500,
         kSpellBook,
         0},
        {"the sign-in's spell book",
         [this] { claimSignInReward(0); },
         {"You obtained Spell Book."},
         0,
         kSpellBook,
         1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.gain);
        const int64_t gold = userData().getMoney();
        const int held = userData().getPacksack()->countTempIdItems(each.templateId);
        ASSERT_NO_FATAL_FAILURE(each.play());
        runFor(0.5);
        for (const std::string& line : each.lines)
            EXPECT_THAT(ticker(), HasSubstr(line));
        EXPECT_EQ(userData().getMoney(), gold + each.gold);
        EXPECT_EQ(userData().getPacksack()->countTempIdItems(each.templateId), held + each.items);
        EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty());
        if (isShown("close"))
            tap("close");
        runFor(0.5);
    }
    saveScreenshot("gain_lines_sign_in");
}

} // namespace
} // namespace test
