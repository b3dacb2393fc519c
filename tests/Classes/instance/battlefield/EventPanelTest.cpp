// The panels of the event maps over a layout whose top node, under a name of its own, takes touches: each
// switches that node off, so that a tap on the map beside the panel still walks the hero.

#include "Classes/hud/GameMenu.h"
#include "Classes/instance/answer/AnswerUI.h"
#include "Classes/instance/battlefield/BattlefieldInfoUI.h"
#include "Classes/instance/boss/WorldBossInfoUI.h"
#include "Classes/instance/seal/SealBattleInfoUI.h"
#include "Classes/instance/snow/SnowBattleInfoUI.h"
#include "Classes/instance/trial/EndlessTrialInfoUI.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/player/User.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"

#include <set>
#include <string>

namespace quivane {
namespace {

struct Panel {
    const char* name;
    const char* layout;
    engine::Node* (*make)();
};

const Panel kPanels[] = {
    {"endless trial", EndlessTrialInfoUI::kLayout,
     []() -> engine::Node* { return EndlessTrialInfoUI::create(); }},
    {"snow battle", SnowBattleInfoUI::kLayout, []() -> engine::Node* { return SnowBattleInfoUI::create(); }},
    {"battlefield", BattlefieldInfoUI::kLayout, []() -> engine::Node* { return BattlefieldInfoUI::node(); }},
    {"seal battle", SealBattleInfoUI::kLayout, []() -> engine::Node* { return SealBattleInfoUI::node(); }},
    {"world boss", WorldBossInfoUI::kLayout, []() -> engine::Node* { return WorldBossInfoUI::create(); }},
    {"quiz", AnswerUI::kLayout, []() -> engine::Node* { return AnswerUI::create(); }},
};

/// Two tiles of the town, each beside every panel while the hero stands on the other.
constexpr sample::Tile kTiles[] = {{32, 24}, {30, 22}};

class EventPanels : public test::InGame {};

TEST_F(EventPanels, EachLetsATapBesideItThroughToTheMapWhateverItsTopNodeIsCalled) {
    std::set<std::string> nested;
    for (const Panel& panel : kPanels) {
        SCOPED_TRACE(panel.name);
        // The battlefield's and the snow battle's panels share a layout.
        if (nested.insert(panel.layout).second)
            nestMainRoot(panel.layout, "spread");
        engine::Node* made = panel.make();
        ASSERT_NE(made, nullptr);
        GameMenu::current()->addChild(made);
        runFrames(2);
        const engine::Point here = tileAt(user().getPosition());
        const sample::Tile goal = here == engine::Point(kTiles[0].x, kTiles[0].y) ? kTiles[1] : kTiles[0];
        tapTile(goal);
        EXPECT_TRUE(runUntil([&] { return tileAt(user().getPosition()) == engine::Point(goal.x, goal.y); }))
            << "the tap does not reach the map";
        made->removeFromParent();
    }
}

// The score boards of the four panels of the battlefield and the PvE maps, on layouts that let them take
// touches.
TEST_F(EventPanels, TheirBoardsTakeNoTouchWhateverTheLayoutSays) {
    std::set<std::string> changed;
    for (const Panel& panel : kPanels) {
        const std::string name = panel.name;
        if (name == "endless trial" || name == "quiz")
            continue;
        SCOPED_TRACE(name);
        if (changed.insert(panel.layout).second) {
            changeFile(panel.layout, [](std::string layout) {
                return test::withAttribute(std::move(layout), "totalcontainers", "enable", "true", "false");
            });
        }
        engine::Node* made = panel.make();
        ASSERT_NE(made, nullptr);
        GameMenu::current()->addChild(made);
        const auto* board = test::layoutsOwn(*made, "totalcontainers");
        ASSERT_NE(board, nullptr);
        EXPECT_FALSE(board->isEnable());
        made->removeFromParent();
    }
}

} // namespace
} // namespace quivane
