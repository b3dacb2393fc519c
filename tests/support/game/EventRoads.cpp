/*
 * Plays the events of the later game by touches, with GameDriver as the hand and RoadWalker as the
 * guide from screen to screen. `walkTo` opens a screen of the table below, and the event's own
 * steps then wait for a state, let the replies come in and sit out the moment in which a new
 * window takes no touch. The steps with a way back note the role's map in `cameFrom_` before they
 * set out, and `leaveBy` is given that map, so a leaving step needs its playing step first. A
 * fatal assertion ends only the function that it stands in, which is why nested steps are wrapped
 * in ASSERT_NO_FATAL_FAILURE.
 */
#include "tests/support/game/EventRoads.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/pad/RightPad.h"
#include "Classes/instance/boss/WorldBossInfoUI.h"
#include "Classes/instance/seal/SealBattleInfoUI.h"
#include "Classes/instance/snow/SBSKillsChangUI.h"
#include "Classes/instance/snow/SnowBattleResultUI.h"
#include "Classes/instance/trial/EndlessTrialScreens.h"
#include "Classes/legion/log/LegionLog.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/shop/caravan/RunBusiness.h"
#include "Classes/shop/caravan/RunBusinessInfo.h"
#include "Classes/unit/UnitSprite.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "sample/server/modules/EventHours.h"
#include "sample/server/modules/World.h"
#include "tests/support/driver/GameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

/// The fields' wheat, by the numbers of its sheaves, and where "Go now" stops in sight of it, in pixels.
constexpr uint32_t kWheatSheaves[] = {4, 5, 6};
constexpr float kTile = 32;
// The middle of tile (27, 24): 27 * 32 + 16 = 880 across and 24 * 32 + 16 = 784 along the other
// axis.
constexpr engine::Point kByTheWheat{27 * kTile + kTile / 2, 24 * kTile + kTile / 2};
constexpr sample::Tile kOnTheRoad{27, 22};

/// The screens that the steps pass through, and the roads to them.
const ScreenRow kEventScreens[] = {
    {"HomeLand", menu("5"), "jiayuan/ui_jiayuan.gui.xml"},
    {"RunBusiness", fromScreen("HomeLand", "ps"), "paoshang/paoshang.gui.xml"},
    {"CHuoDong", hudIcon("activities"), "huodong/ui_huodong_new.gui.xml"},
    // The hall's join asks the mode, whose call follows a moment later.
    {"SnowBattleInfoUI",
     fromScreen("CHuoDong", "shiduan huadong^ [Snow battle] but1 (yes) (map)"),
     "huodong/ui_zhanchang.gui.xml",
     nullptr,
     {},
     sample::skipToTheSnowBattle},
    {"EndLessJoin", fromScreen("CHuoDong", "shiduan huadong^ [Endless trial] but1"),
     "shilian/ui_shilian4.gui.xml"},
    {"EndlessTrialInfoUI", fromScreen("EndLessJoin", "b1 (map)"), "shilian/ui_shilian3.gui.xml"},
    // Each at its hours.
    {"WorldBossInfoUI",
     fromScreen("CHuoDong", "shiduan huadong^ [World boss] but1 (map)"),
     "fengyinzhijian/ui_sjbossi.gui.xml",
     nullptr,
     {},
     sample::skipToTheWorldBoss},
    {"SealBattleInfoUI",
     fromScreen("CHuoDong", "shiduan [Seal battle] but1 (map)"),
     "fengyinzhijian/ui_fengyin_xinxi.gui.xml",
     nullptr,
     {},
     sample::skipToTheSealBattle},
    {"LegionGetInfo", menu("9"), "juntuan/ui_juntuan6.gui.xml"},
    {"LegionLog", fromScreen("LegionGetInfo", "rz"), "juntuan/ui_rizhi.gui.xml"},
};

/// The town's herald of the guild battle, as the world map lists him.
constexpr char kHerald[] = "Marshal Tavin";
/// How often a list is dragged on in search of an entry before the search gives up.
constexpr int kMostDrags = 6;
/// Seconds that the battle's panel makes a guild wait before it may join.
constexpr double kBattleWait = 10;
/// The world boss's health, all of which the role's blows take.
constexpr uint32_t kWorldBossHealth = 3000;

} // namespace

void EventRoads::walkTo(std::string_view screen) {
    const auto row = std::ranges::find(kEventScreens, screen, &ScreenRow::screen);
    // An unknown name stops the step here, before the end of the table would be read as a row.
    ASSERT_NE(row, std::end(kEventScreens)) << screen;
    // The whole table goes along, not the row alone, since a road may begin at another row's
    // screen: EndlessTrialInfoUI starts from EndLessJoin, which starts from CHuoDong.
    roads_.follow(kEventScreens, *row);
    ASSERT_TRUE(driver_.runUntil([&] { return roads_.isOpen(screen); })) << screen << " has not opened";
    driver_.waitForReplies();
    // The screen is open by now but deaf to touches; with this second spent here, callers may tap
    // at once.
    driver_.runFor(kWindowOpening);
}

bool EventRoads::tapListEntry(const std::string& list, const std::string& text) {
    const std::optional<Widget> pane = driver_.find(list);
    if (!pane)
        return false;
    // The list is dragged on, a third of its height at a time, until the entry shows whole within it.
    for (int drags = 0; drags < kMostDrags; ++drags) {
        // The widgets are read anew in each round, because the drag before it has moved them. The
        // pane's own box was taken once, as the list moves inside it.
        for (const Widget& widget : driver_.widgets()) {
            const bool whole =
                widget.rect.minY() >= pane->rect.minY() && widget.rect.maxY() <= pane->rect.maxY();
            if (widget.text == text && whole && pane->rect.contains(widget.rect.centre())) {
                driver_.tap(widget.rect.centre());
                return true;
            }
        }
        // Both ends of the drag lie inside the pane: for one 300 high with its centre at y 200,
        // the finger goes from y 300 to y 100.
        const engine::Point centre = pane->rect.centre();
        const float third = pane->rect.size.height / 3;
        driver_.drag({centre.x, centre.y + third}, {centre.x, centre.y - third});
        // The list gets a second to come to rest, so that the next round reads places that still
        // hold when they are tapped.
        driver_.runFor(kWindowOpening);
    }
    return false;
}

bool EventRoads::tapNamedWithText(const std::string& name, const std::string& text) {
    const std::vector<Widget> shown = driver_.widgets();
    // The search runs from the end, so of several matches the last one listed is tapped; in a list
    // from the bottom to the top, as `visibleWidgets` gives it, that is the topmost.
    const auto found = std::ranges::find_if(shown | std::views::reverse, [&](const Widget& widget) {
        return widget.name == name && widget.text == text;
    });
    if (found == shown.rend())
        return false;
    driver_.tap(found->rect.centre());
    return true;
}

void EventRoads::fightOnItsOwn() {
    // A repeated call changes nothing while the auto-fight runs, so a step may ask for it without
    // knowing what the step before has left on.
    if (userData().isOnHook())
        return;
    roads_.tapHudIcon("auto-fight");
    ASSERT_TRUE(driver_.waitFor("kqgj")) << "the auto-fight's settings";
    driver_.runFor(kWindowOpening);
    ASSERT_TRUE(driver_.tap("kqgj"));
    // The tap alone proves little: the step counts as done when the client's own record says that
    // the auto-fight is on.
    ASSERT_TRUE(driver_.runUntil([] { return userData().isOnHook(); }, 5)) << "the auto-fight starts";
}

void EventRoads::fightTheRivalsByHand(const std::function<bool()>& over, double seconds) {
    constexpr double kStrikeInterval = 0.25;
    constexpr float kChest = 24;
    // The rival is looked up again in each round and the pointer is not kept across frames, since
    // units come, go and die between two strikes. Of two at the same distance the first one found
    // stays.
    const auto nearestRival = [this]() -> const UnitSprite* {
        const UnitSprite* nearest = nullptr;
        for (const auto& unit : driver_.world().getAllSprite()) {
            const auto* fighter = dynamic_cast<const UnitSprite*>(unit.get());
            // The kind is asked as well as the enmity, so that hostile monsters, which are the
            // auto-fight's prey, are passed over.
            const int16_t kind = unit->getKind();
            if (!fighter || fighter->isDead() || !fighter->isEnemy() ||
                (kind != UnitId::kPlayer && kind != UnitId::kRobot))
                continue;
            if (!nearest || fighter->getDistance() < nearest->getDistance())
                nearest = fighter;
        }
        return nearest;
    };
    // `over` is asked before each round, so a condition that already holds costs no blow. The time
    // counts only the pauses of 0.25 seconds: a limit of 10 seconds gives at most 40 rounds.
    // Neither end is reported, so a caller that needs to know which one came checks its condition
    // afterwards.
    for (double spent = 0; !over() && spent < seconds; spent += kStrikeInterval) {
        // The box is answered before anything else in the round, as a strike made beneath it could
        // not go on.
        if (!driver_.confirmText().empty())
            driver_.confirm();
        // A fallen hero touches nothing, but the clock runs on, so the fight goes on after a
        // revival or ends with the time.
        if (driver_.user().getHP() > 0) {
            // The map is tapped only to change the target. The touch goes 24 pixels off the unit's
            // position, to y 476 for a unit at y 500, so that it lands on the figure and not at
            // its feet.
            if (const UnitSprite* rival = nearestRival(); rival && driver_.user().getAim() != rival)
                driver_.tapMap(driver_.onScreen(rival->getPosition() - engine::Point{0, kChest}));
            // The HUD or its right pad may be absent at this moment; the round then passes without
            // a strike, and the next one asks again.
            const MainUI* hud = MainUI::getInstance();
            if (const engine::Node* ok =
                    hud && hud->getRightPad() ? hud->getRightPad()->getOkButton() : nullptr)
                driver_.tap(*ok);
        }
        driver_.runFor(kStrikeInterval);
    }
}

void EventRoads::openTheCaravanTrack() {
    ASSERT_NO_FATAL_FAILURE(walkTo("RunBusiness"));
}

std::string EventRoads::lookAtTheCaravanOf(const std::string& owner) {
    // A function that returns a value cannot use the fatal assertions, so a failure is recorded
    // with ADD_FAILURE and the empty text tells the caller that there was no look.
    if (!tapNamedWithText("mss1", owner)) {
        ADD_FAILURE() << "the track shows no cart of " << owner;
        return {};
    }
    driver_.waitForReplies();
    // The node may be there and still be hidden, so the wait asks for its visibility too.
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
    // Only the look's own subtree is searched, so a component of the same name elsewhere on the
    // screen does not count as its offer.
    return std::ranges::any_of(visibleWidgets(*look),
                               [](const Widget& widget) { return widget.name == "ksps"; });
}

void EventRoads::robTheCaravanOf(const std::string& owner) {
    // Noted before the robbery, as this map's id serves twice: a different one shows that the
    // robbery has led away, and the same one again that the road has led back.
    const uint16_t track = driver_.roleMap();
    // The text is not needed here. A look that fails to open has recorded its failure, and the
    // assertion on the offer then ends the step.
    lookAtTheCaravanOf(owner);
    ASSERT_TRUE(theLookOffersARobbery()) << "the look at " << owner << "'s caravan offers no robbery";
    ASSERT_TRUE(driver_.tap("ksps"));
    ASSERT_TRUE(driver_.runUntil([&] { return driver_.roleMap() != track; })) << "the robbery leads nowhere";
    driver_.waitForMap();
    // The kind of map is checked ahead of the auto-fight, so that a wrong turn shows as such and
    // not as a fight that runs out of time.
    ASSERT_EQ(userData().mapKind, MapKind::Caravan);
    ASSERT_NO_FATAL_FAILURE(fightOnItsOwn());
    ASSERT_TRUE(driver_.runUntil([&] { return driver_.roleMap() == track; }, kLongestFight))
        << "the guards are beaten, and the road leads back";
    driver_.waitForMap();
    // The role's return to the map is not enough: the track's panel is made again after it, and
    // the next step on the track taps its carts.
    ASSERT_TRUE(driver_.runUntil([] { return RunBusiness::getInstance() != nullptr; }))
        << "the track opens again";
    driver_.waitForReplies();
    driver_.runFor(kWindowOpening);
}

void EventRoads::leaveBy(const std::string& button, uint16_t mapId) {
    // The result may have opened only just now, and a touch in its first second would be lost.
    driver_.runFor(kWindowOpening);
    ASSERT_TRUE(driver_.tap(button)) << "the result's way out";
    // The wait is for the very map that the role came from, so a way out that leads to some other
    // map fails here.
    ASSERT_TRUE(driver_.runUntil([&] { return driver_.roleMap() == mapId; })) << "the way out leads back";
    driver_.waitForMap();
    driver_.waitForReplies();
    driver_.runFor(kWindowOpening);
}

void EventRoads::playTheSnowBattle() {
    // Has to come before `walkTo`, whose road ends on the battle's own map; read afterwards, it
    // would send `leaveTheSnowBattle` looking for the battlefield instead of the town.
    cameFrom_ = driver_.roleMap();
    ASSERT_NO_FATAL_FAILURE(walkTo("SnowBattleInfoUI"));
    ASSERT_EQ(userData().mapKind, MapKind::SnowBattle);
    // The skills are offered once the battle has begun.
    ASSERT_TRUE(driver_.runUntil([this] { return driver_.findNode<SBSKillsChangUI>() != nullptr; }))
        << "the choice of skills";
    driver_.runFor(kWindowOpening);
    // One of the skills is taken before the auto-fight starts, since the choice would otherwise
    // lie over the HUD icon that starts it.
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

void EventRoads::enterTheEndlessTrial() {
    cameFrom_ = driver_.roleMap();
    ASSERT_NO_FATAL_FAILURE(walkTo("EndlessTrialInfoUI"));
    ASSERT_EQ(userData().mapKind, MapKind::EndlessTrial);
}

void EventRoads::openTheEndlessTrialsOffer() {
    // Noted here as well, though the role has not moved yet: a caller that picks a way in by
    // itself can still leave with `leaveTheEndlessTrial`.
    cameFrom_ = driver_.roleMap();
    ASSERT_NO_FATAL_FAILURE(walkTo("EndLessJoin"));
}

void EventRoads::playTheEndlessTrial() {
    // The entry is a step of its own that also fills `cameFrom_`; the fight is all that this one
    // adds.
    ASSERT_NO_FATAL_FAILURE(enterTheEndlessTrial());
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

void EventRoads::playTheWorldBoss() {
    cameFrom_ = driver_.roleMap();
    ASSERT_NO_FATAL_FAILURE(walkTo("WorldBossInfoUI"));
    ASSERT_EQ(userData().mapKind, MapKind::WorldBoss);
    // A copy of the name, taken once, by which the role's row is told from those of the others in
    // the ranking.
    const std::string self = driver_.user().getPlayerName();
    // The ranking names the role among those who fight the boss, once the boss has woken.
    ASSERT_NO_FATAL_FAILURE(fightOnItsOwn());
    ASSERT_TRUE(driver_.runUntil(
        [&] {
            const WorldBossInfoUI* panel = WorldBossInfoUI::getInstance();
            return std::ranges::any_of(panel->rows(), [&](const auto& row) {
                // A row that stands at 2999 keeps the wait going, and 3000 ends it. The name has
                // to match too, so another fighter's blows do not pass for the role's.
                return row.name == self && row.second >= kWorldBossHealth;
            });
        },
        kLongestFight))
        << "the boss falls to the role's blows";
    driver_.waitForReplies();
    driver_.runFor(kWindowOpening);
}

void EventRoads::playTheSealBattle() {
    cameFrom_ = driver_.roleMap();
    ASSERT_NO_FATAL_FAILURE(walkTo("SealBattleInfoUI"));
    ASSERT_EQ(userData().mapKind, MapKind::SealBattle);
    ASSERT_NO_FATAL_FAILURE(fightOnItsOwn());
    ASSERT_TRUE(
        driver_.runUntil([this] { return driver_.showsText("Your camp leads by 80"); }, kLongestFight))
        << "the wardens of the three seals fall";
    driver_.waitForReplies();
    driver_.runFor(kWindowOpening);
}

bool EventRoads::counterReads(const std::string& text) {
    const TaskListNotifify* list = userData().getTaskList(false);
    // No task list yet counts as a counter that does not read so, which lets a caller wait with
    // `runUntil` until the list has come.
    if (!list)
        return false;
    return std::ranges::any_of(list->missions, [&](const auto& mission) {
        // The whole text is compared, so "Wheat sheaves reaped 1/3" does not answer for "Wheat
        // sheaves reaped 0/3".
        return std::ranges::any_of(mission->conditions, [&](const auto& each) { return each.text == text; });
    });
}

bool EventRoads::tapMission(const std::string& mission) {
    // The panel is unfolded only when the line is missing and the heading is there to be tapped.
    // With neither on the screen, the last tap finds nothing and its result tells the caller.
    if (!driver_.showsText(mission) && driver_.showsText("Missions")) {
        driver_.tapText("Missions");
        driver_.runFor(kWindowOpening);
    }
    return driver_.tapText(mission);
}

void EventRoads::goOnTheHarvestRun() {
    constexpr char kRun[] = "Harvest run";
    // The town stays in a local and `cameFrom_` is left alone, as this step makes its own way
    // back.
    const uint16_t town = driver_.roleMap();
    ASSERT_NO_FATAL_FAILURE(walkTo("CHuoDong"));
    ASSERT_TRUE(driver_.tapText(kRun));
    driver_.waitForReplies();
    driver_.runFor(kWindowOpening);
    ASSERT_TRUE(driver_.tap("but2")) << "the run's Go now";
    ASSERT_TRUE(driver_.runUntil([&] { return driver_.roleMap() != town; }, 60))
        << "Go now leads to the fields";
    driver_.waitForMap();
    // The count has to start from 0, or the first sheaf below would be matched against a number
    // left from earlier.
    ASSERT_TRUE(driver_.runUntil([] { return counterReads("Wheat sheaves reaped 0/3"); }))
        << "the run's mission counts the sheaves";
    // The hero stops in sight of the wheat, and reaps one sheaf after the other.
    ASSERT_TRUE(driver_.runUntil(
        [this] {
            // Less than one tile off on both axes will do: with the stop at (880, 784), x may lie
            // between 848 and 912 and y between 752 and 816.
            const engine::Point at = driver_.user().getPosition();
            return std::abs(at.x - kByTheWheat.x) < kTile && std::abs(at.y - kByTheWheat.y) < kTile;
        },
        60))
        << "the hero stops by the wheat";
    int reaped = 0;
    for (const uint32_t sheaf : kWheatSheaves) {
        driver_.runFor(kWindowOpening);
        const sample::Id id = sample::makeId(sample::kGatherableUnit, sheaf);
        // The sheaf has to be among the units before it is tapped; the id is made from the unit
        // type and the sheaf's number, here 4, 5 and 6.
        ASSERT_NE(driver_.unit(id), nullptr) << "the fields show the wheat sheaf " << sheaf;
        driver_.tapUnit(id);
        // The count goes up before the text is made, so the first sheaf waits for "1/3" and the
        // third for "3/3". Waiting for each in turn keeps the next tap from breaking off a
        // gathering that is still under way.
        const std::string counted = "Wheat sheaves reaped " + std::to_string(++reaped) + "/3";
        ASSERT_TRUE(driver_.runUntil([&] { return counterReads(counted); }, 20)) << counted;
    }
    // The gathering goes on from sheaf to sheaf as they grow again, until a step onto the road ends it.
    driver_.tapTile(kOnTheRoad);
    driver_.runFor(2 * kWindowOpening);
    const std::string handIn = std::string(kRun) + " (to hand in)";
    ASSERT_TRUE(tapMission(kRun));
    // The one tap leads over into the town and on to the elder, whom the gathering does not keep the hero
    // from.
    ASSERT_TRUE(driver_.runUntil([&] { return driver_.roleMap() == town; }, 60))
        << "the line leads to the town";
    driver_.waitForMap();
    // The longer text, "Harvest run (to hand in)", is the sign of arrival; the town's map alone
    // does not show that the hero has reached the elder.
    ASSERT_TRUE(driver_.runUntil([&] { return driver_.showsText(handIn); }, 60))
        << "the line leads to the elder";
    driver_.waitForReplies();
    driver_.runFor(kWindowOpening);
    ASSERT_TRUE(driver_.tapText(handIn));
    ASSERT_TRUE(driver_.waitFor("js"));
    driver_.runFor(kWindowOpening);
    ASSERT_TRUE(driver_.tap("js"));
    driver_.waitForReplies();
    driver_.runFor(kWindowOpening);
}

void EventRoads::joinTheFirstGuild() {
    roads_.openMainMenu();
    ASSERT_TRUE(driver_.tap("9"));
    // The question comes before the list of guilds, which shows only once it has been answered.
    ASSERT_TRUE(driver_.waitForConfirm()) << "a role of no guild is asked whether it looks for one";
    driver_.confirm();
    driver_.waitForReplies();
    driver_.runFor(kWindowOpening);
    // The guild is tapped by its name, so the server's list has to show one called "Oakmen".
    ASSERT_TRUE(driver_.tapText("Oakmen"));
    ASSERT_TRUE(driver_.waitFor("sqjr"));
    driver_.runFor(kWindowOpening);
    ASSERT_TRUE(driver_.tap("sqjr"));
    ASSERT_TRUE(driver_.waitForText("Recruit")) << "the guild's page opens on the new member's place";
    ASSERT_TRUE(driver_.tap("close"));
    driver_.waitForReplies();
    driver_.runFor(kWindowOpening);
}

std::vector<std::pair<std::string, std::string>> EventRoads::readTheGuildLog() {
    std::vector<std::pair<std::string, std::string>> entries;
    // A failed walk does not end this function; it has recorded its failure, and the missing log
    // below then gives an empty list.
    walkTo("LegionLog");
    auto* log = driver_.findNode<LegionLog>();
    if (!log) {
        ADD_FAILURE() << "no guild log";
        return entries;
    }
    // Each row holds its left label and its right one, which shows the rich text laid over it.
    std::vector<std::string> left;
    std::vector<std::string> right;
    // Only the rows on view are read, and the left and right texts are matched by their order
    // among the widgets.
    for (const Widget& widget : visibleWidgets(*log)) {
        if (widget.name == "left")
            left.push_back(widget.text);
        else if (widget.name == "right")
            right.push_back(widget.text);
    }
    // The shorter side sets the number of entries: three left texts and two right ones give two,
    // and nothing is read past the end.
    for (size_t row = 0; row < std::min(left.size(), right.size()); ++row)
        entries.emplace_back(left[row], right[row]);
    return entries;
}

void EventRoads::reachTheGuildBattle() {
    // The walk to the herald stays within the town, so a change from this id later on can only be
    // the join's doing.
    const uint16_t town = driver_.roleMap();
    // The world map lists the town's people by their services; its entry walks the hero to the herald, whose
    // menu opens on arrival.
    roads_.tapHudIcon("minimap");
    ASSERT_TRUE(driver_.waitFor("kuang1")) << "the world map's list";
    driver_.runFor(kWindowOpening);
    // The list shows the entries that lie within it: the herald's may be further down.
    ASSERT_TRUE(tapListEntry("kuang1", kHerald)) << "the world map lists the battle's herald";
    ASSERT_TRUE(driver_.runUntil([this] { return driver_.showsText("Guild battle"); }, 60))
        << "the walk ends at the herald, whose menu offers the guild battle";
    driver_.runFor(kWindowOpening);
    ASSERT_TRUE(driver_.tapText("Guild battle"));
    ASSERT_TRUE(driver_.waitForText("How goes the battle?"));
    driver_.runFor(kWindowOpening);
    ASSERT_TRUE(driver_.tapText("How goes the battle?"));
    ASSERT_TRUE(driver_.runUntil([this] { return roads_.isOpen("LegionBattleInfo"); }))
        << "the battle's panel";
    driver_.waitForReplies();
    // The join shows once the wait has run out.
    ASSERT_TRUE(driver_.runUntil([this] { return driver_.isShown("jl"); }, kBattleWait + 5))
        << "the panel offers the join";
    driver_.runFor(kWindowOpening);
    ASSERT_TRUE(driver_.tap("jl"));
    driver_.waitForReplies();
    ASSERT_TRUE(driver_.runUntil([&] { return driver_.roleMap() != town; })) << "the join leads to the field";
    driver_.waitForMap();
    ASSERT_EQ(userData().mapKind, MapKind::LegionBattle);
}

} // namespace test
