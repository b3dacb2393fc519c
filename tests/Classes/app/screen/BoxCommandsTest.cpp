// The commands that confirm boxes send: each box names its own OK and cancel commands, and the screen that
// opened it hears them by those names.

#include "Classes/hud/message/PopUpUI.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "tests/Classes/screens/ScreenTable.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/ScreenRoads.h"

#include <algorithm>

namespace test {
namespace {

using quivane::PopUpUI;

struct BoxCommands {
    std::string_view name;
    /// A screen of `kScreenTable`, and the steps there that open the box, as `FromScreen` reads them.
    std::string_view screen;
    std::string_view opening;
    std::string_view ok;
    /// Empty for a box without a cancel button.
    std::string_view cancel;
    /// Whether the box is tied to the screen, which closes the boxes of its own.
    bool tied = false;
};

constexpr BoxCommands kBoxes[] = {
    {"RemoveFriend", "FriendListUI", "xuanzhong#1 pindao#5", "delete_ok", "delete_no"},
    {"DeleteMail", "MailMenuUI", "delete", "deletemail", "back"},
    {"BuyCoins", "CoinExchange", "wpwk", "buyconfirm", "cancel"},
    {"ClearDungeonFast", "UndercityUI", "[Mossy Cellar] button", "fastok", "back"},
    {"StartDungeon", "UndercityUI", "[Mossy Cellar] button2", "startok", "back"},
    {"AbandonDuty", "DailyTaskUI", "(1s) bt0 (1s) button1 (1s) myzt (1s) bt0 (1s) button3", "abandon_ok",
     "abandon_no"},
    {"QuickFinishDuty", "DailyTaskUI", "(1s) bt0 (1s) button1 (1s) myzt (1s) bt0 (1s) button4",
     "quickFinish_ok", "quickFinish_no"},
    {"LeaveForTheRoles", "CSystem", "qh", "backrole", "back"},
    {"LeaveForTheLogin", "CSystem", "tc", "backlogin", "back"},
    {"InheritWithoutAQuote", "MountsInherit", "bt1", "mi_err2", ""},
    {"InheritNormally", "MountsInherit", "leixing bt1", "normal_inherit_ok", "normal_inherit_cancel"},
    {"InheritPerfectlyBelowVipFive", "MountsInherit", "checkbox4", "open_chongzhi", "cancel", true},
};

/// The steps, a blank between two but within a text in brackets.
std::vector<std::string> stepsOf(std::string_view steps) {
    std::vector<std::string> found(1);
    bool inText = false;
    for (const char letter : steps) {
        if (letter == ' ' && !inText) {
            found.emplace_back();
            continue;
        }
        found.back() += letter;
        inText = letter == '[' || (inText && letter != ']');
    }
    std::erase(found, "");
    return found;
}

std::string nameOf(const ui::Action* action) {
    return action ? action->toString() : "(none)";
}

class BoxCommandsSent : public OnTheRoads, public testing::WithParamInterface<BoxCommands> {};

TEST_P(BoxCommandsSent, TheBoxSendsTheCommandsOfItsScreen) {
    const BoxCommands& box = GetParam();
    const auto row = std::ranges::find(kScreenTable, box.screen, &ScreenRow::screen);
    ASSERT_NE(row, std::end(kScreenTable));
    follow(kScreenTable, *row);
    ASSERT_TRUE(runUntil([&] { return isOpen(box.screen); }));
    waitForReplies();
    for (const std::string& step : stepsOf(box.opening)) {
        ASSERT_TRUE(tapStep(step)) << step;
        waitForReplies();
        runFrames(2);
    }
    ASSERT_TRUE(waitForConfirm());
    const auto* popUp = findNode<PopUpUI>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(nameOf(popUp->getOkAction()), box.ok);
    EXPECT_EQ(nameOf(popUp->getCancelAction()), box.cancel);
    const engine::Node* cancelButton = popUp->getCancelButton();
    EXPECT_EQ(cancelButton && cancelButton->isVisible(), !box.cancel.empty());
    if (box.tied) {
        const auto nodes = findAll<engine::Node>();
        const auto owner = std::ranges::find_if(nodes, [&](const engine::Node* node) {
            return dynamic_cast<const void*>(node) == popUp->getPListener();
        });
        ASSERT_NE(owner, nodes.end()) << "the box is tied to a node that is open";
        EXPECT_EQ(className(**owner), box.screen);
    }
    box.cancel.empty() ? confirm() : cancel();
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxCommandsSent, testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace test
