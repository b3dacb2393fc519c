// The battlefield's panel and its result over the map, driven by the server's pushes.

#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/battle/CDCartoon.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/message/GameMessCountdown.h"
#include "Classes/instance/battlefield/BattlefieldInfoUI.h"
#include "Classes/instance/battlefield/BattlefieldResult.h"
#include "Classes/instance/battlefield/BattlefieldResultResponse.h"
#include "Classes/net/messages/pvp.h"
#include "Classes/net/messages/world.h"
#include "Classes/unit/player/User.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "sample/server/modules/EventMaps.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"
#include "tests/support/game/Received.h"

namespace quivane {
namespace {

using test::Packet;

struct Row {
    std::string name;
    int32_t change;
};

Packet resultOf(uint8_t outcome, const std::vector<Row>& first, const std::vector<Row>& second,
                uint8_t result = 0) {
    Packet packet(msg::BattlefieldOutcome, result);
    packet.u8(outcome).u32(1).u32(2).u32(3).u32(4).u32(5);
    for (const auto* side : {&first, &second}) {
        packet.u32(side->size());
        for (const Row& row : *side)
            packet.string(row.name)
                .u32(0x0B)
                .u32(7)
                .u32(2)
                .u32(3)
                .u32(1)
                .u32(uint32_t(-40))
                .u32(uint32_t(row.change));
    }
    return packet;
}

class BattlefieldPanels : public test::InGame {
protected:
    std::string me() const { return user().getPlayerName(); }

    /// The colour of the result's label that shows exactly this text, as 0xRRGGBB; -1 when none does.
    int64_t colourOf(const std::string& text) const {
        for (const auto* component : findAll<qv_uiedit::UELabel>()) {
            if (onResult(component) && component->getLabel() && component->getLabel()->getString() == text)
                return component->getLabel()->getColor().rgb();
        }
        return -1;
    }
    /// The tag of the result's label that shows exactly this text; -1 when none does.
    int tagOf(const std::string& text) const {
        for (const auto* component : findAll<qv_uiedit::UELabel>()) {
            if (onResult(component) && component->getLabel() && component->getLabel()->getString() == text)
                return component->getTag();
        }
        return -1;
    }
    static bool onResult(const engine::Node* node) {
        for (const engine::Node* up = node; up; up = up->getParent()) {
            if (dynamic_cast<const BattlefieldResult*>(up))
                return true;
        }
        return false;
    }
    /// The row of the result's tables that holds the label showing exactly this text, or null.
    const engine::Node* rowShowing(const std::string& text) const {
        for (const auto* component : findAll<qv_uiedit::UELabel>()) {
            if (!onResult(component) || !component->getLabel() || component->getLabel()->getString() != text)
                continue;
            const engine::Node* row = component;
            while (row->getParent() && row->getParent()->getTag() == row->getTag())
                row = row->getParent();
            return row;
        }
        return nullptr;
    }
    /// The looping animations on the result's rows.
    size_t mvpMarks() const {
        size_t marks = 0;
        for (const auto* animation : findAll<ui::SimpleAnimat>())
            marks += onResult(animation) && animation->getParent() != BattlefieldResult::getInstance();
        return marks;
    }
    /// The server takes the player onto the battlefield's map, where the match begins.
    void onTheBattlefield() {
        server.with([](sample::Realm& realm) {
            sample::enterEventMap(realm, sample::kBattlefieldMap, "Banner Vale", sample::kBattlefieldKind);
        });
        waitForMap();
        ASSERT_EQ(userData().mapKind, MapKind::Battlefield);
    }
    void state(uint8_t state, uint32_t seconds, uint8_t camp) {
        push(Packet(msg::BattlefieldStart).u8(1).u8(state).u32(seconds).u8(camp));
    }
};

TEST_F(BattlefieldPanels, TheResultShowsBothTablesOnceItsAnimationHasPlayed) {
    onTheBattlefield();
    push(resultOf(1, {{"Halvard", 12}, {me(), -5}}, {{"Isolde", 0}}));
    ASSERT_NE(BattlefieldResult::getInstance(), nullptr);
    EXPECT_FALSE(isShown("b4"));
    runFor(1);
    ASSERT_TRUE(isShown("b4"));
    EXPECT_TRUE(isShown("zhankuang"));
    EXPECT_FALSE(isShown("zhankuang1"));
    saveScreenshot("battlefield_result");
    EXPECT_TRUE(showsText("Profession")) << "the columns are named as on the other screens";
    EXPECT_FALSE(showsText("Class"));

    // The change with its sign and colour; none for 0. The figures are signed.
    EXPECT_EQ(colourOf("+12"), 0x00FF00);
    EXPECT_EQ(colourOf("-5"), 0xFF0000);
    EXPECT_TRUE(showsText("-40"));
    EXPECT_FALSE(showsText("+0"));
    // The player's own row, and only it, is marked; the winners' first row is the best.
    EXPECT_EQ(colourOf(me()), 0x17E8FB);
    EXPECT_NE(colourOf("Halvard"), 0x17E8FB);
    EXPECT_NE(colourOf("Isolde"), 0x17E8FB);
    EXPECT_EQ(mvpMarks(), 1u);
    // The rows are tagged from 300 on the first side and from 400 on the second.
    EXPECT_EQ(tagOf("Halvard"), 300);
    EXPECT_EQ(tagOf(me()), 301);
    EXPECT_EQ(tagOf("Isolde"), 400);

    // The server takes the player off the battlefield, and the change of map takes the layer away.
    tap("b4");
    EXPECT_TRUE(server.received(msg::BattlefieldQuit));
    waitForMap();
    EXPECT_NE(userData().mapKind, MapKind::Battlefield);
    EXPECT_EQ(BattlefieldResult::getInstance(), nullptr);
}

TEST_F(BattlefieldPanels, TheStartMarksThePlayerInTheBattlefieldAndTheEndTradesThePanelForTheResult) {
    userData().setBattlefieldFlag(false);
    state(BattlefieldInfoUI::kReady, 30, 1);
    EXPECT_TRUE(userData().isInBattlefield());
    ASSERT_NE(BattlefieldInfoUI::getInstance(), nullptr);
    push(resultOf(1, {{"Halvard", 12}}, {{me(), 3}}));
    EXPECT_EQ(BattlefieldInfoUI::getInstance(), nullptr);
    EXPECT_NE(BattlefieldResult::getInstance(), nullptr);
}

TEST_F(BattlefieldPanels, AQuitThatGoesUnansweredLeavesTheWindowToAskAgain) {
    onTheBattlefield();
    server.replyTo(msg::BattlefieldQuit, std::vector<Packet>{});
    push(resultOf(1, {{me(), 3}}, {{"Isolde", 0}}));
    runFor(1);
    BattlefieldResult* layer = BattlefieldResult::getInstance();
    tap("b4");
    EXPECT_TRUE(test::isEmptyRequest(server.next(msg::BattlefieldQuit)));
    runFrames(2);
    EXPECT_TRUE(isShown("b4")) << "the window stays until the map is left";
    EXPECT_EQ(BattlefieldResult::getInstance(), layer);
    tap("close");
    EXPECT_TRUE(test::isEmptyRequest(server.next(msg::BattlefieldQuit))) << "the window's close asks again";
    runFrames(2);
    EXPECT_EQ(BattlefieldResult::getInstance(), layer);
}

// A result that finds the player off the battlefield, as one that comes after the map is left, has no change
// of map to come that takes it away: the player's close does, as either button would.
TEST_F(BattlefieldPanels, OffTheBattlefieldTheResultGoesWithItsClose) {
    ASSERT_NE(userData().mapKind, MapKind::Battlefield);
    for (const char* button : {"close", "b4"}) {
        SCOPED_TRACE(button);
        push(resultOf(1, {{me(), 3}}, {{"Isolde", 0}}));
        runFor(1);
        ASSERT_TRUE(isShown(button));
        tap(button);
        EXPECT_TRUE(test::isEmptyRequest(server.next(msg::BattlefieldQuit)));
        EXPECT_EQ(BattlefieldResult::getInstance(), nullptr);
        runFrames(2);
        EXPECT_TRUE(findAll<BattlefieldResult>().empty());
        EXPECT_FALSE(isShown(button));
    }
}

TEST_F(BattlefieldPanels, AnotherResultReplacesTheRowsAndADrawMarksNobody) {
    push(resultOf(2, {{"Halvard", 1}}, {{"Isolde", 2}, {"Jory", 3}}));
    runFor(1);
    EXPECT_EQ(mvpMarks(), 1u);
    // Read whatever its result byte.
    push(resultOf(3, {{"Kestrel", 4}}, {}, 1));
    runFor(1);
    EXPECT_TRUE(isShown("zhankuang2"));
    EXPECT_FALSE(isShown("zhankuang1")) << "the earlier outcome's picture goes";
    EXPECT_TRUE(showsText("Kestrel"));
    for (const char* gone : {"Halvard", "Isolde", "Jory"})
        EXPECT_FALSE(showsText(gone)) << gone;
    EXPECT_EQ(mvpMarks(), 0u);
}

// Whatever the layout gives its panes and its row template, the panes scroll only up and down and the rows
// stand where the template stands across; the mark of the own row is the layout's elsewhere.
TEST_F(BattlefieldPanels, TheRowsStandAcrossAsTheTemplateAndThePanesScrollOnlyDown) {
    BattlefieldResult* layer = GameMenu::current()->getBattlefieldResult();
    ASSERT_NE(layer, nullptr);
    const LayoutView layout(layer->getChildByTag(12));
    for (const char* pane : {"2", "5"})
        layout.scrollView(pane)->setEnableScrollX(true);
    layout.get("3")->setPositionX(9);
    push(resultOf(1, {{"Halvard", 12}}, {{me(), 1}, {"Isolde", 0}}));
    runFor(1);
    for (const char* pane : {"2", "5"})
        EXPECT_FALSE(layout.scrollView(pane)->isEnableScrollX()) << pane;
    for (const char* name : {"Halvard", "Isolde"}) {
        const engine::Node* row = rowShowing(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->getPositionX(), 9) << name;
    }
    EXPECT_TRUE(LayoutView(const_cast<engine::Node*>(rowShowing(me()))).isVisible("9"));
}

// The outcome plays over the window's centre and goes when it ends; the rows stand one template high below
// each other, and the best player's mark stands at its row's left middle.
TEST_F(BattlefieldPanels, TheOutcomePlaysAtTheCentreAndTheRowsStandATemplateApart) {
    BattlefieldResult* layer = GameMenu::current()->getBattlefieldResult();
    ASSERT_NE(layer, nullptr);
    const LayoutView layout(layer->getChildByTag(12));
    layout.show("6");
    push(resultOf(2, {{"Halvard", 1}}, {{"Isolde", 2}, {"Jory", 3}}));
    const auto* outcome = dynamic_cast<const ui::SimpleAnimat*>(layer->getChildByTag(100));
    ASSERT_NE(outcome, nullptr);
    EXPECT_FALSE(outcome->getEnableCyc());
    EXPECT_FLOAT_EQ(outcome->getFrameInterval(), 0.1f);
    const engine::Size window = engine::Director::instance().getWinSize();
    EXPECT_EQ(outcome->getPosition(), engine::Point(window.width / 2, window.height / 2));
    EXPECT_FALSE(layout.root()->isVisible());
    runFor(1);
    EXPECT_TRUE(layout.root()->isVisible());
    EXPECT_EQ(layer->getChildByTag(100), nullptr);
    EXPECT_FALSE(layout.isVisible("6"));
    EXPECT_FALSE(layout.isVisible("3"));

    const float height = layout.get("3")->getContentSize().height;
    ASSERT_GT(height, 0);
    EXPECT_EQ(rowShowing("Halvard")->getPositionY(), rowShowing("Isolde")->getPositionY());
    EXPECT_EQ(rowShowing("Jory")->getPositionY() - rowShowing("Isolde")->getPositionY(), height);
    const engine::Node* best = rowShowing("Isolde");
    const ui::SimpleAnimat* mark = nullptr;
    for (engine::Node* child : best->getChildren())
        mark = mark ? mark : dynamic_cast<const ui::SimpleAnimat*>(child);
    ASSERT_NE(mark, nullptr) << "the second side won";
    EXPECT_FLOAT_EQ(mark->getFrameInterval(), 0.1f);
    EXPECT_EQ(mark->getPosition(), engine::Point(30, best->getContentSize().height / 2));
}

TEST_F(BattlefieldPanels, AnUnknownOutcomeLeavesTheResultHidden) {
    push(resultOf(4, {{"Halvard", 1}}, {}));
    runFor(2);
    EXPECT_FALSE(isShown("b4"));
    EXPECT_FALSE(showsText("Halvard"));
}

// Only the end of the outcome's animation shows the tables and the way out: without the animation they show
// at once, where they would stay hidden and leave the player no way off the battlefield.
TEST_F(BattlefieldPanels, WithoutItsOutcomesAnimationTheResultShowsAtOnce) {
    loseFile("effect_004068/effect.xml");
    push(resultOf(1, {{"Halvard", 1}}, {}));
    EXPECT_TRUE(isShown("b4"));
    EXPECT_TRUE(showsText("Halvard"));
}

TEST_F(BattlefieldPanels, WithoutTheirLayoutsThePanelAndTheResultStayAway) {
    loseFile("ui_zhanchang_xinxi.gui.xml");
    loseFile("ui_zhanchang_jieshu.gui.xml");
    state(BattlefieldInfoUI::kReady, 20, 1);
    push(Packet(msg::BattlefieldScore).u8(1).u16(40));
    push(resultOf(1, {{"Halvard", 1}}, {}));
    runFor(1);
    EXPECT_EQ(BattlefieldInfoUI::getInstance(), nullptr);
    EXPECT_EQ(BattlefieldResult::getInstance(), nullptr);
    EXPECT_TRUE(findAll<BattlefieldInfoUI>().empty());
}

TEST(BattlefieldResultReply, ACountPastTheBodyChangesNothing) {
    BattlefieldResultResponse reply;
    Packet packet = resultOf(1, {{"Halvard", 1}}, {});
    ASSERT_TRUE(test::readsWhole(reply, packet));
    EXPECT_EQ(reply.firstSide.size(), 1u);
    EXPECT_EQ(reply.firstSide[0].figures[4], -40);

    BattlefieldResultResponse cut;
    cut.read(*test::received(
        Packet(msg::BattlefieldOutcome).u8(2).u32(0).u32(0).u32(0).u32(0).u32(0).u32(1000000)));
    EXPECT_EQ(cut.outcome, 0);
    EXPECT_TRUE(cut.firstSide.empty());
}

TEST_F(BattlefieldPanels, TheReadyCountdownGivesWayToTheFightsTimeLeft) {
    // Score boards that take touches in the file: the panel switches them off.
    changeFile(BattlefieldInfoUI::kLayout, [](std::string layout) {
        for (const char* name : {"totalcontainers", "1", "2"})
            layout = test::withAttribute(std::move(layout), name, "enable", "true", "false");
        return layout;
    });
    state(BattlefieldInfoUI::kReady, 64, 2);
    BattlefieldInfoUI* panel = BattlefieldInfoUI::getInstance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(userData().isInBattlefield());
    EXPECT_TRUE(panel->isReady());
    ASSERT_EQ(findAll<CDCartoon>().size(), 1u);
    // The large digits count from what is left once the server's lead is taken off, a frame on by now.
    std::vector<std::string> digits;
    for (const auto* atlas : findAll<engine::LabelAtlas>())
        if (test::liesIn(atlas, findAll<CDCartoon>().front()))
            digits.push_back(atlas->getString());
    EXPECT_THAT(digits, testing::ElementsAre(testing::AnyOf("60", "59")));
    // The score boards take no touch, so that a tap on the map beneath them walks the hero.
    for (const char* name : {"totalcontainers", "1", "2"}) {
        const auto* board = test::layoutsOwn(*panel, name);
        ASSERT_NE(board, nullptr) << name;
        EXPECT_FALSE(board->isEnable()) << name;
    }
    EXPECT_FALSE(isShown("text2"));
    saveScreenshot("battlefield_ready");

    // A second state message leaves one panel and one countdown.
    state(BattlefieldInfoUI::kReady, 30, 2);
    EXPECT_EQ(BattlefieldInfoUI::getInstance(), panel);
    EXPECT_EQ(findAll<BattlefieldInfoUI>().size(), 1u);
    EXPECT_EQ(findAll<CDCartoon>().size(), 1u);
    // A state message of the fight takes the countdown away and shows the time left.
    state(BattlefieldInfoUI::kFight, 200, 2);
    EXPECT_TRUE(findAll<CDCartoon>().empty());
    EXPECT_TRUE(isShown("text2"));

    // After a state message the fight's seconds are shown whole.
    push(Packet(msg::BattlefieldFightStart).u32(125));
    EXPECT_TRUE(panel->isFight());
    EXPECT_TRUE(findAll<CDCartoon>().empty());
    EXPECT_GT(panel->timeLeft(), 124);
    runFor(0.2);
    EXPECT_EQ(textOf("text2"), "3 min");

    // The count goes on from what a later message says, down through the last minute; each second of it
    // takes its thirty frames.
    push(Packet(msg::BattlefieldFightStart).u32(61));
    EXPECT_GT(panel->timeLeft(), 60);
    runFor(panel->timeLeft() - 59.5);
    EXPECT_EQ(textOf("text2"), "59 s");
    push(Packet(msg::BattlefieldFightStart).u32(3));
    runFor(panel->timeLeft() - 0.4);
    EXPECT_EQ(textOf("text2"), "Time is up");
    runFor(1);
    EXPECT_EQ(panel->timeLeft(), 0);
}

TEST_F(BattlefieldPanels, TheServersCountHoldsALeadOfFourSeconds) {
    // Two seconds leave nothing to count.
    push(Packet(msg::BattlefieldStart).u8(1).u8(BattlefieldInfoUI::kReady).u32(2).u8(1));
    BattlefieldInfoUI* panel = BattlefieldInfoUI::getInstance();
    ASSERT_NE(panel, nullptr);
    runFor(0.1);
    EXPECT_EQ(panel->timeLeft(), 0);

    // A panel that the game menu makes for a player already in the battlefield has seen no state message.
    BattlefieldInfoUI::releaseNode();
    userData().setBattlefieldFlag(true);
    ASSERT_NE(GameMenu::current(), nullptr);
    panel = GameMenu::current()->getBattlefieldInfoUI();
    ASSERT_NE(panel, nullptr);
    push(Packet(msg::BattlefieldFightStart).u32(100));
    EXPECT_NEAR(panel->timeLeft(), 96, 1);
}

TEST_F(BattlefieldPanels, ScoresGoToTheCampsLabels) {
    state(BattlefieldInfoUI::kFight, 300, 2);
    push(Packet(msg::BattlefieldTarget).u16(500));
    push(Packet(msg::BattlefieldScore).u8(2).u16(120));
    push(Packet(msg::BattlefieldScore).u8(1).u16(80));
    EXPECT_EQ(textOf("text1"), "Your camp: 120 / 500");
    EXPECT_EQ(textOf("text0"), "Enemy camp: 80 / 500");
    // A new target shows on both camps' labels at once.
    push(Packet(msg::BattlefieldTarget).u16(600));
    EXPECT_EQ(textOf("text1"), "Your camp: 120 / 600");
    EXPECT_EQ(textOf("text0"), "Enemy camp: 80 / 600");
    EXPECT_TRUE(isShown("text2"));
    // Out of a transformation's form the second board is hidden, though the layout shows it.
    const engine::Node* secondBoard = test::layoutsOwn(*BattlefieldInfoUI::getInstance(), "2");
    ASSERT_NE(secondBoard, nullptr);
    EXPECT_FALSE(secondBoard->isVisible());
    saveScreenshot("battlefield_fight");

    // A camp that does not exist, and a short body, change nothing.
    push(Packet(msg::BattlefieldScore).u8(3).u16(999));
    push(Packet(msg::BattlefieldScore).u8(2));
    EXPECT_EQ(textOf("text1"), "Your camp: 120 / 600");
    EXPECT_EQ(textOf("text0"), "Enemy camp: 80 / 600");
    // Nor does a state message for a camp that does not exist: the player stays in the second camp.
    state(BattlefieldInfoUI::kReady, 64, 0);
    EXPECT_TRUE(BattlefieldInfoUI::getInstance()->isFight());
    push(Packet(msg::BattlefieldScore).u8(2).u16(130));
    EXPECT_EQ(textOf("text1"), "Your camp: 130 / 600");
    EXPECT_EQ(textOf("text0"), "Enemy camp: 80 / 600");

    push(Packet(msg::TimedNotice).u32(30));
    EXPECT_TRUE(waitForText("The battle ends in 25s."));
    // With no title above it.
    ASSERT_EQ(findAll<GameMessCountdown>().size(), 1u);
    EXPECT_EQ(test::visibleWidgets(*findAll<GameMessCountdown>().front()).size(), 1u);
}

TEST_F(BattlefieldPanels, TheTimeLeftHoldsOutsideTheFightAndTheFightsStartClearsTheCountdown) {
    state(BattlefieldInfoUI::kFight, 200, 1);
    runFor(0.2);
    ASSERT_EQ(textOf("text2"), "4 min");
    // Back to getting ready: the time shown stays as it was while the seconds run on.
    state(BattlefieldInfoUI::kReady, 100, 1);
    ASSERT_EQ(findAll<CDCartoon>().size(), 1u);
    runFor(1.2);
    EXPECT_TRUE(isShown("text2"));
    EXPECT_EQ(textOf("text2"), "4 min");
    // The fight's start takes the large countdown away.
    push(Packet(msg::BattlefieldFightStart).u32(100));
    EXPECT_TRUE(findAll<CDCartoon>().empty());
}

// The countdown's canvas holds the large digits only: without it the fight's time still shows.
TEST_F(BattlefieldPanels, WithoutTheCountdownsCanvasTheFightsTimeStillShows) {
    changeFile("zhanchang/ui_zhanchang_xinxi.gui.xml", [](std::string layout) {
        const size_t name = layout.find("name=\"daojishi\"");
        EXPECT_NE(name, std::string::npos);
        return name == std::string::npos ? layout : layout.replace(name, 16, "name=\"nocount\"");
    });
    allowMissing("daojishi");
    state(BattlefieldInfoUI::kReady, 64, 2);
    EXPECT_TRUE(findAll<CDCartoon>().empty());
    state(BattlefieldInfoUI::kFight, 300, 2);
    EXPECT_TRUE(isShown("text2"));
}

TEST_F(BattlefieldPanels, InATransformationsFormTheSecondBoardIsUsed) {
    userData().setAvator(3);
    state(BattlefieldInfoUI::kFight, 300, 1);
    push(Packet(msg::BattlefieldScore).u8(1).u16(40));
    EXPECT_FALSE(isShown("1"));
    EXPECT_EQ(textOf("text11"), "Your camp: 40 / 0");
    EXPECT_TRUE(isShown("text21"));
    EXPECT_FALSE(isShown("text1"));
}

TEST_F(BattlefieldPanels, LeavingTheBattlefieldsMapLetsGoOfBothPanels) {
    // The panel on its own first, then the result that takes its place.
    state(BattlefieldInfoUI::kFight, 300, 1);
    ASSERT_NE(BattlefieldInfoUI::getInstance(), nullptr);
    travelTo(sample::kField, {6, 22});
    EXPECT_EQ(BattlefieldInfoUI::getInstance(), nullptr);
    EXPECT_TRUE(findAll<BattlefieldInfoUI>().empty());

    state(BattlefieldInfoUI::kFight, 300, 1);
    push(resultOf(1, {{me(), 3}}, {}));
    ASSERT_NE(BattlefieldResult::getInstance(), nullptr);
    EXPECT_EQ(BattlefieldInfoUI::getInstance(), nullptr);
    travelTo(sample::kField, {6, 22});
    EXPECT_FALSE(userData().isInBattlefield());
    EXPECT_EQ(BattlefieldResult::getInstance(), nullptr);
    EXPECT_TRUE(findAll<BattlefieldResult>().empty());
}

} // namespace
} // namespace quivane
