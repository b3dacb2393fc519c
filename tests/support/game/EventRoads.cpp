#include "tests/support/game/EventRoads.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/instance/snow/SBSKillsChangUI.h"
#include "Classes/instance/snow/SnowBattleResultUI.h"
#include "Classes/instance/trial/EndlessTrialScreens.h"
#include "Classes/shop/caravan/RunBusiness.h"
#include "Classes/shop/caravan/RunBusinessInfo.h"
#include "Classes/world/GameWorld.h"
#include "tests/support/driver/GameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

namespace test {
namespace {

using namespace quivane;

/// Seconds; till then a window that has just opened takes no touch.
constexpr double kWindowOpening = 1;
/// Game seconds that a fight of an event's map may take, on the auto-fight, before the step gives up.
constexpr double kLongestFight = 150;

UserData& userData() {
    return *MainController::userData;
}

/// The screens that the steps pass through, and the roads to them.
const ScreenRow kEventScreens[] = {
    {"HomeLand", menu("5"), "jiayuan/ui_jiayuan.gui.xml"},
    {"RunBusiness", fromScreen("HomeLand", "ps"), "paoshang/paoshang.gui.xml"},
    {"CHuoDong", hudIcon("activities"), "huodong/ui_huodong_new.gui.xml"},
    // The hall's join asks the mode, whose call follows a moment later.
    {"SnowBattleInfoUI", fromScreen("CHuoDong", "shiduan huadong^ [Snow battle] but1 (yes) (map)"),
     "huodong/ui_zhanchang.gui.xml"},
    {"EndLessJoin", fromScreen("CHuoDong", "shiduan huadong^ [Endless trial] but1"),
     "shilian/ui_shilian4.gui.xml"},
    {"EndlessTrialInfoUI", fromScreen("EndLessJoin", "b1 (map)"), "shilian/ui_shilian3.gui.xml"},
};

} // namespace

void EventRoads::walkTo(std::string_view screen) {
    const auto row = std::ranges::find(kEventScreens, screen, &ScreenRow::screen);
    ASSERT_NE(row, std::end(kEventScreens)) << screen;
    roads_.follow(kEventScreens, *row);
    ASSERT_TRUE(driver_.runUntil([&] { return roads_.isOpen(screen); })) << screen << " has not opened";
    driver_.waitForReplies();
    driver_.runFor(kWindowOpening);
}

bool EventRoads::tapNamedWithText(const std::string& name, const std::string& text) {
    const std::vector<Widget> shown = driver_.widgets();
    const auto found = std::ranges::find_if(shown | std::views::reverse, [&](const Widget& widget) {
        return widget.name == name && widget.text == text;
    });
    if (found == shown.rend())
        return false;
    driver_.tap(found->rect.centre());
    return true;
}

void EventRoads::fightOnItsOwn() {
    if (userData().isOnHook())
        return;
    roads_.tapHudIcon("auto-fight");
    ASSERT_TRUE(driver_.waitFor("kqgj")) << "the auto-fight's settings";
    driver_.runFor(kWindowOpening);
    ASSERT_TRUE(driver_.tap("kqgj"));
    ASSERT_TRUE(driver_.runUntil([] { return userData().isOnHook(); }, 5)) << "the auto-fight starts";
}

void EventRoads::openTheCaravanTrack() {
    ASSERT_NO_FATAL_FAILURE(walkTo("RunBusiness"));
}

std::string EventRoads::lookAtTheCaravanOf(const std::string& owner) {
    if (!tapNamedWithText("mss1", owner)) {
        ADD_FAILURE() << "the track shows no cart of " << owner;
        return {};
    }
    driver_.waitForReplies();
    if (!driver_.runUntil([this] {
            const auto* look = driver_.findNode<RunBusinessInfo>();
            return look && look->isVisible();
        })) {
        ADD_FAILURE() << "no look at the caravan of " << owner;
        return {};
    }
    driver_.runFor(kWindowOpening);
    return driver_.textOf("4");
}

bool EventRoads::theLookOffersARobbery() {
    auto* look = driver_.findNode<RunBusinessInfo>();
    if (!look)
        return false;
    return std::ranges::any_of(visibleWidgets(*look),
                               [](const Widget& widget) { return widget.name == "ksps"; });
}

void EventRoads::robTheCaravanOf(const std::string& owner) {
    const uint16_t track = driver_.roleMap();
    lookAtTheCaravanOf(owner);
    ASSERT_TRUE(theLookOffersARobbery()) << "the look at " << owner << "'s caravan offers no robbery";
    ASSERT_TRUE(driver_.tap("ksps"));
    ASSERT_TRUE(driver_.runUntil([&] { return driver_.roleMap() != track; })) << "the robbery leads nowhere";
    driver_.waitForMap();
    ASSERT_EQ(userData().mapKind, MapKind::Caravan);
    ASSERT_NO_FATAL_FAILURE(fightOnItsOwn());
    ASSERT_TRUE(driver_.runUntil([&] { return driver_.roleMap() == track; }, kLongestFight))
        << "the guards are beaten, and the road leads back";
    driver_.waitForMap();
    ASSERT_TRUE(driver_.runUntil([] { return RunBusiness::getInstance() != nullptr; }))
        << "the track opens again";
    driver_.waitForReplies();
    driver_.runFor(kWindowOpening);
}

void EventRoads::leaveBy(const std::string& button, uint16_t mapId) {
    driver_.runFor(kWindowOpening);
    ASSERT_TRUE(driver_.tap(button)) << "the result's way out";
    ASSERT_TRUE(driver_.runUntil([&] { return driver_.roleMap() == mapId; })) << "the way out leads back";
    driver_.waitForMap();
    driver_.waitForReplies();
    driver_.runFor(kWindowOpening);
}

void EventRoads::playTheSnowBattle() {
    cameFrom_ = driver_.roleMap();
    ASSERT_NO_FATAL_FAILURE(walkTo("SnowBattleInfoUI"));
    ASSERT_EQ(userData().mapKind, MapKind::SnowBattle);
    // The skills are offered once the battle has begun.
    ASSERT_TRUE(driver_.runUntil([this] { return driver_.findNode<SBSKillsChangUI>() != nullptr; }))
        << "the choice of skills";
    driver_.runFor(kWindowOpening);
    ASSERT_TRUE(driver_.tap("b1"));
    driver_.waitForReplies();
    ASSERT_NO_FATAL_FAILURE(fightOnItsOwn());
    ASSERT_TRUE(
        driver_.runUntil([this] { return driver_.findNode<SnowBattleResultUI>() != nullptr; }, kLongestFight))
        << "the battle ends with its result";
    driver_.waitForReplies();
    driver_.runFor(kWindowOpening);
}

void EventRoads::leaveTheSnowBattle() {
    ASSERT_NO_FATAL_FAILURE(leaveBy("b4", cameFrom_));
}

void EventRoads::playTheEndlessTrial() {
    cameFrom_ = driver_.roleMap();
    ASSERT_NO_FATAL_FAILURE(walkTo("EndlessTrialInfoUI"));
    ASSERT_EQ(userData().mapKind, MapKind::EndlessTrial);
    ASSERT_NO_FATAL_FAILURE(fightOnItsOwn());
    ASSERT_TRUE(
        driver_.runUntil([this] { return driver_.findNode<EndlessTrialResult>() != nullptr; }, kLongestFight))
        << "the run ends with its result";
    driver_.waitForReplies();
    driver_.runFor(kWindowOpening);
}

void EventRoads::leaveTheEndlessTrial() {
    ASSERT_NO_FATAL_FAILURE(leaveBy("b1", cameFrom_));
}

} // namespace test
