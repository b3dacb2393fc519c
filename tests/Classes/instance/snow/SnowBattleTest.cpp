// The snow battle as it is played: the call, the panel on its map, the skill choice and the result.

#include "Classes/app/GameScene.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/CDCartoon.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/message/GameMessCountdown.h"
#include "Classes/hud/message/Post.h"
#include "Classes/instance/snow/SBResultResponse.h"
#include "Classes/instance/snow/SBSKillsChangUI.h"
#include "Classes/instance/snow/SnowBattleInfoUI.h"
#include "Classes/instance/snow/SnowBattleResultUI.h"
#include "Classes/net/messages/event.h"
#include "Classes/net/messages/item.h"
#include "Classes/unit/Monster.h"
#include "Classes/world/GameWorld.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"
#include "tests/support/game/Received.h"

#include <algorithm>

namespace quivane {
namespace {

using test::Packet;

struct Player {
    std::string name;
    uint32_t score;
    bool best = false;
};
struct Reward {
    uint32_t templateId;
    uint32_t count;
    std::string name;
};

Packet resultOf(uint8_t outcome, const std::vector<Player>& players, const std::vector<Reward>& rewards,
                uint8_t result = 0) {
    Packet packet(msg::SnowBattleResult, result);
    packet.u32(7).u8(outcome).u32(players.size());
    for (const Player& player : players)
        packet.string(player.name).u32(player.score).u8(player.best);
    packet.u32(rewards.size());
    for (const Reward& reward : rewards)
        packet.u32(reward.templateId).u32(1).u32(2).u32(reward.count).string(reward.name);
    return packet;
}

/// The layout with the components of these names shown, where the file hides them.
std::string shownIn(std::string layout, std::initializer_list<const char*> names) {
    for (const char* name : names)
        layout = test::withAttribute(std::move(layout), name, "visible", "true", "false");
    return layout;
}

class SnowBattle : public test::InGame {
protected:
    /// The panel that the game menu builds on the snow map, here in the town.
    SnowBattleInfoUI* addPanel() {
        SnowBattleInfoUI* panel = SnowBattleInfoUI::create();
        GameMenu::current()->addChild(panel);
        runFrames(1);
        return panel;
    }
    void closeTop() {
        tap("close");
        runFrames(2);
    }
    uint8_t chosenSkill() {
        const auto chosen = server.next(msg::ReqSBSkillChange);
        return chosen.body.empty() ? 0xFF : chosen.body[0];
    }
    /// The seconds that the skill choice's countdown shows.
    std::string countdownShown() const {
        for (const auto* digits : findAll<engine::LabelAtlas>()) {
            for (const engine::Node* up = digits; up; up = up->getParent()) {
                if (dynamic_cast<const SBSKillsChangUI*>(up))
                    return digits->getString();
            }
        }
        return "";
    }
    size_t mvpMarks() const {
        size_t marks = 0;
        for (const auto* animation : findAll<ui::SimpleAnimat>()) {
            for (const engine::Node* up = animation; up; up = up->getParent())
                marks += dynamic_cast<const SnowBattleResultUI*>(up) != nullptr;
        }
        return marks;
    }
};

TEST_F(SnowBattle, TheCallLeadsToTheSnowFieldAndTheResultBack) {
    push(Packet(msg::SnowBattleInvitation).u32(20));
    confirm();
    waitForMap();
    EXPECT_EQ(userData().mapKind, MapKind::SnowBattle);
    SnowBattleInfoUI* panel = findNode<SnowBattleInfoUI>();
    ASSERT_NE(panel, nullptr);
    waitForReplies();
    EXPECT_EQ(findAll<CDCartoon>().size(), 1u);
    EXPECT_EQ(textOf("text0"), "Your side: 0");
    EXPECT_TRUE(textOf("text2").starts_with("01:"));
    // The server's times hold the seconds that the map took to load, which the panel takes off again.
    EXPECT_NEAR(panel->timeLeft(), 60 + 8, 2);
    EXPECT_EQ(findAll<Monster>().size(), 4u) << "the other side's throwers stand on the field";
    saveScreenshot("snow_battle_panel");

    // The skill choice, which the player answers with the third skill once its countdown has run a while.
    ASSERT_TRUE(runUntil([&] { return findNode<SBSKillsChangUI>() != nullptr; }, 15));
    runFor(3.5);
    EXPECT_EQ(countdownShown(), "6") << "of ten seconds";
    saveScreenshot("snow_battle_skills");
    tap("b3");
    runFrames(2);
    EXPECT_EQ(chosenSkill(), 2);
    EXPECT_TRUE(waitForText("You take up an ice wall."));

    // With no thrower fought the minute runs out on the other side's throws, a loss, which pays a gem; the
    // other side's total is what its two players scored.
    ASSERT_TRUE(runUntil([&] { return findNode<SnowBattleResultUI>() != nullptr; }, 75));
    EXPECT_EQ(textOf("text0"), "Your side: 0");
    EXPECT_EQ(textOf("text1"), "Other side: 60");
    EXPECT_EQ(textOf("7"), "0");
    EXPECT_EQ(textOf("8"), "60");
    EXPECT_TRUE(isShown("zhankuang2"));
    EXPECT_FALSE(showsText("Snow Crown"));
    EXPECT_TRUE(showsText("Frost Gem"));
    EXPECT_EQ(mvpMarks(), 1u) << "the one who scored";
    saveScreenshot("snow_battle_result");
    tap("b4");
    waitForMap();
    EXPECT_TRUE(server.received(msg::ExitSnowBattle));
    EXPECT_EQ(userData().mapKind, MapKind::OpenWorld);
    EXPECT_EQ(SnowBattleInfoUI::m_selfInfo, 0u);
}

TEST_F(SnowBattle, TheTimeLeftCountsFromWhenTheMapBeganLoading) {
    // Scores that the file sets at the right edge and the bottom.
    changeFile(SnowBattleInfoUI::kLayout, [](std::string layout) {
        size_t changed = 0;
        for (size_t at = layout.find("text_anchor=\"L_C\""); at != std::string::npos;
             at = layout.find("text_anchor=\"L_C\"", at), ++changed)
            layout.replace(at + 13, 3, "R_B");
        EXPECT_GT(changed, 0u);
        return layout;
    });
    userData().loadStartTime = uint32_t(UserData::getCurrentTime());
    SnowBattleInfoUI* panel = addPanel();
    push(Packet(msg::SnowBattleTimeLeft).u32(3726));
    // The clock shows the new time at its next half second, which it takes off.
    EXPECT_EQ(textOf("text2"), "00:00");
    runFor(0.5);
    EXPECT_EQ(textOf("text2"), "02:05") << "3725.5 s, its minutes taken mod 60";
    // A time that the loading has used up.
    userData().loadStartTime = uint32_t(UserData::getCurrentTime() - 30);
    push(Packet(msg::SnowBattleTimeLeft).u32(20));
    EXPECT_LE(panel->timeLeft(), 0);
    runFor(0.5);
    EXPECT_EQ(textOf("text2"), "00:00");
    // The start's countdowns take off the same loading time, and each stays beside the one before.
    userData().loadStartTime = uint32_t(UserData::getCurrentTime() - 30);
    push(Packet(msg::SnowBattleStartCountdown).u32(40));
    push(Packet(msg::SnowBattleStartCountdown).u32(40));
    std::vector<std::string> digits;
    for (const auto* atlas : findAll<engine::LabelAtlas>())
        if (test::liesIn(atlas, panel))
            digits.push_back(atlas->getString());
    // Ten seconds, which a frame on show 9, or 8 where the clock's second turned meanwhile.
    EXPECT_THAT(digits, testing::ElementsAre(testing::AnyOf("9", "8"), testing::AnyOf("9", "8")));
    // Both scores stand at the left edge, halfway up.
    for (const char* name : {"text0", "text1"}) {
        const auto label = find(name);
        ASSERT_TRUE(label) << name;
        const auto* text = dynamic_cast<const qv_uiedit::UELabel*>(label->node);
        ASSERT_TRUE(text && text->getLabel()) << name;
        EXPECT_EQ(text->getLabel()->getAnchorPoint(), engine::Point(0, 0.5f)) << name;
    }

    push(Packet(msg::SnowBattleScores).u32(12).u32(30));
    EXPECT_EQ(textOf("text1"), "Other side: 30");
    // The scores stay for the panel of the next map.
    panel->removeFromParent();
    addPanel();
    EXPECT_EQ(textOf("text0"), "Your side: 12");
}

TEST_F(SnowBattle, ThePanelColoursItsLinesAndLetsTouchesThroughWhateverItsLayoutHolds) {
    useContraryLayouts();
    SnowBattleInfoUI* panel = addPanel();
    ui::UESurfaceNode* surface = nullptr;
    for (engine::Node* child : panel->getChildren())
        surface = surface ? surface : dynamic_cast<ui::UESurfaceNode*>(child);
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(surface->getMainRoot(), nullptr);
    EXPECT_FALSE(surface->getMainRoot()->isEnable());
    const auto containers = find("totalcontainers");
    ASSERT_TRUE(containers);
    const auto* canvas = dynamic_cast<const qv::UICompoment*>(containers->node);
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->isEnable());
    const std::pair<const char*, qv::Color> colours[] = {
        {"text0", qv::COLOR_GREEN}, {"text1", qv::COLOR_RED}, {"text2", qv::COLOR_YELLOW}};
    for (const auto& [name, colour] : colours) {
        const auto label = find(name);
        ASSERT_TRUE(label) << name;
        const auto* text = dynamic_cast<const qv_uiedit::UELabel*>(label->node);
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->getTextColor(), colour) << name;
    }
}

TEST_F(SnowBattle, OneChoiceGoesToTheServerHoweverTheDialogCloses) {
    addPanel();
    push(Packet(msg::SnowBattleSkillChoice).u32(3));
    ASSERT_NE(findNode<SBSKillsChangUI>(), nullptr);
    // The dialog dims what lies behind it and hides the world until it goes.
    ASSERT_NE(findNode<SBSKillsChangUI>()->getSurface(), nullptr);
    EXPECT_TRUE(findNode<SBSKillsChangUI>()->getSurface()->getIsBackBlack());
    EXPECT_FALSE(GameScene::getInstance()->getGameWorld()->isVisible());
    runFor(4);
    EXPECT_EQ(findNode<SBSKillsChangUI>(), nullptr);
    EXPECT_EQ(chosenSkill(), 0);
    EXPECT_TRUE(GameScene::getInstance()->getGameWorld()->isVisible());

    // A choice that comes again while a box is open opens a second box over it: each sends its own choice.
    push(Packet(msg::SnowBattleSkillChoice).u32(10));
    push(Packet(msg::SnowBattleSkillChoice).u32(10));
    ASSERT_EQ(findAll<SBSKillsChangUI>().size(), 2u);
    ASSERT_TRUE(tap("b3"));
    runFrames(2);
    EXPECT_EQ(chosenSkill(), 2);
    ASSERT_EQ(findAll<SBSKillsChangUI>().size(), 1u);
    closeTop();
    EXPECT_EQ(chosenSkill(), 0);
    EXPECT_FALSE(server.received(msg::ReqSBSkillChange));
    EXPECT_EQ(findNode<SBSKillsChangUI>(), nullptr);
}

TEST_F(SnowBattle, EachResultOpensItsOwnScreenAndEachLeavesTheBattle) {
    SnowBattleInfoUI* panel = addPanel();
    push(Packet(msg::SnowBattleScores).u32(12).u32(30));
    push(resultOf(1, {{"Halvard", 9, true}}, {{5001, 1, "Snow Crown"}}));
    // The result is read whatever its result byte.
    push(resultOf(2, {{"Halvard", 4}}, {{5002, 1, "Frost Gem"}}, 1));
    ASSERT_EQ(findAll<SnowBattleResultUI>().size(), 2u);
    EXPECT_TRUE(isShown("zhankuang2")) << "the last on top";
    closeTop();
    EXPECT_TRUE(server.received(msg::ExitSnowBattle));
    server.forgetRequests();
    ASSERT_EQ(findAll<SnowBattleResultUI>().size(), 1u);
    EXPECT_TRUE(isShown("zhankuang")) << "the first below it";
    closeTop();
    EXPECT_EQ(findNode<SnowBattleResultUI>(), nullptr);
    EXPECT_TRUE(server.received(msg::ExitSnowBattle));
    // The scores went with the result: the panel of the next map starts from nothing.
    panel->removeFromParent();
    addPanel();
    EXPECT_EQ(textOf("text0"), "Your side: 0");
    EXPECT_EQ(textOf("text1"), "Other side: 0");
}

TEST_F(SnowBattle, TheResultShowsWhatItHasRoomFor) {
    // Outcome pictures that the file shows, the result hiding all but its own; reward slots that it hides,
    // which the result shows for each reward.
    changeFile("huodong/ui_xueqiu2.gui.xml", [](std::string layout) {
        for (const char* slot : {"12", "22", "32"})
            layout = test::withAttribute(std::move(layout), slot, "visible", "false", "true");
        return shownIn(layout, {"zhankuang", "zhankuang1", "zhankuang2"});
    });
    addPanel();
    struct Case {
        uint8_t outcome;
        std::vector<Reward> rewards;
        const char* picture; ///< Null for none.
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
        std::vector<std::string> slots;
    };
    const std::vector<Case> cases = {
        {0, {{5001, 1, "Snow Crown"}}, "zhankuang1", {"Snow Crown"}, {"Snow CrownX1"}, {"32"}},
        {2,
         {{5001, 1, "Snow Crown"}, {5002, 3, "Frost Gem"}},
         "zhankuang2",
         {"Snow Crown", "Frost GemX3"},
         {},
         {"12", "22"}},
        {3,
         {{5001, 1, "Snow Crown"}, {5002, 1, "Frost Gem"}, {5003, 1, "Ice Shard"}},
         nullptr,
         {},
         {"Snow Crown", "Ice Shard"},
         {}},
    };
    const std::vector<Player> players = {
        {"Halvard", 90, true}, {"Isolde", 70}, {"Jory", 50}, {"Kestrel", 30}, {"Lorcan", 10}};
    for (const Case& each : cases) {
        push(resultOf(each.outcome, players, each.rewards));
        ASSERT_NE(findNode<SnowBattleResultUI>(), nullptr);
        for (const char* picture : {"zhankuang", "zhankuang1", "zhankuang2"})
            EXPECT_EQ(isShown(picture), each.picture && std::string(picture) == each.picture) << picture;
        for (const std::string& words : each.shown)
            EXPECT_TRUE(showsText(words)) << words;
        for (const std::string& words : each.hidden)
            EXPECT_FALSE(showsText(words)) << words;
        for (const char* slot : {"12", "22", "32"})
            EXPECT_EQ(isShown(slot), std::ranges::count(each.slots, slot) == 1) << slot;
        // Four players, the fifth left out; the best one marked.
        EXPECT_TRUE(showsText("Kestrel:"));
        EXPECT_FALSE(showsText("Lorcan:"));
        EXPECT_EQ(textOf("5"), "90");
        ASSERT_EQ(mvpMarks(), 1u);
        // The mark lies behind the best score, twice its text's width to the right, halfway up.
        const ui::SimpleAnimat* mark = nullptr;
        for (const auto* animation : findAll<ui::SimpleAnimat>())
            mark = test::liesIn(animation, findNode<SnowBattleResultUI>()) ? animation : mark;
        ASSERT_NE(mark, nullptr);
        const auto* score = dynamic_cast<const qv_uiedit::UELabel*>(mark->getParent());
        ASSERT_TRUE(score && score->getLabel());
        EXPECT_EQ(score->getName(), "5");
        EXPECT_EQ(mark->getZOrder(), -1);
        EXPECT_EQ(mark->getPosition(), engine::Point(2 * score->getLabel()->getContentSize().width,
                                                     score->getContentSize().height / 2));
        closeTop();
        EXPECT_TRUE(server.received(msg::ExitSnowBattle));
    }
}

TEST_F(SnowBattle, ARewardOpensItsDetailAndABlankBroadcastPostsNothing) {
    SnowBattleInfoUI* panel = addPanel();
    userData().loadStartTime = uint32_t(UserData::getCurrentTime());
    push(Packet(msg::SnowBattleTimeLeft).u32(600));
    ASSERT_GT(panel->timeLeft(), 0);
    push(resultOf(1, {{"Halvard", 9}}, {{5001, 1, "Snow Crown"}}));
    EXPECT_LE(panel->timeLeft(), 0) << "the result ends the clock";
    runFor(0.6);
    EXPECT_EQ(textOf("text2"), "00:00");
    tap("32");
    EXPECT_EQ(server.next(msg::VipGoodsDetail).body, Packet(0).u32(5001).body);

    push(Packet(msg::SnowBattleBroadcast).string(""));
    EXPECT_TRUE(findAll<Post>().empty());
    push(Packet(msg::SnowBattleBroadcast).string("The north side leads."));
    EXPECT_EQ(findAll<Post>().size(), 1u);
    push(Packet(msg::SnowBattleNotice).u32(9).string("Snow falls for {0%s}."));
    EXPECT_TRUE(waitForText("Snow falls for 5s."));
    // With no title above it.
    ASSERT_EQ(findAll<GameMessCountdown>().size(), 1u);
    EXPECT_EQ(test::visibleWidgets(*findAll<GameMessCountdown>().front()).size(), 1u);
}

TEST_F(SnowBattle, WithoutTheirLayoutsTheSkillChoiceAndTheResultOpenNothing) {
    addPanel();
    loseFile("ui_xueqiu1.gui.xml");
    loseFile("ui_xueqiu2.gui.xml");
    push(Packet(msg::SnowBattleSkillChoice).u32(5));
    push(resultOf(1, {{"Halvard", 9, true}}, {{5001, 1, "Snow Crown"}}));
    runFrames(2);
    EXPECT_EQ(findNode<SBSKillsChangUI>(), nullptr);
    EXPECT_EQ(findNode<SnowBattleResultUI>(), nullptr);
    EXPECT_NE(findNode<SnowBattleInfoUI>(), nullptr);
}

TEST(SnowBattleResultReply, ReadsBothListsAndACutOneChangesNothing) {
    SBResultResponse reply;
    ASSERT_TRUE(test::readsWhole(reply, resultOf(2, {{"Halvard", 9, true}}, {{5001, 3, "Snow Crown"}})));
    EXPECT_EQ(reply.firstValue, 7u);
    EXPECT_EQ(reply.outcome, 2);
    ASSERT_EQ(reply.scores.size(), 1u);
    EXPECT_EQ(reply.scores[0].name, "Halvard");
    EXPECT_EQ(reply.scores[0].score, 9u);
    EXPECT_EQ(reply.scores[0].best, 1);
    ASSERT_EQ(reply.rewards.size(), 1u);
    EXPECT_EQ(reply.rewards[0].templateId, 5001u);
    EXPECT_EQ(reply.rewards[0].iconId, 1u);
    EXPECT_EQ(reply.rewards[0].quality, 2u);
    EXPECT_EQ(reply.rewards[0].count, 3u);
    EXPECT_EQ(reply.rewards[0].name, "Snow Crown");

    SBResultResponse empty;
    ASSERT_TRUE(test::readsWhole(empty, resultOf(0, {}, {})));
    EXPECT_TRUE(empty.scores.empty() && empty.rewards.empty());

    SBResultResponse cut;
    cut.read(*test::received(test::cutShort(resultOf(1, {{"Halvard", 9}}, {}))));
    EXPECT_TRUE(cut.scores.empty());
    EXPECT_EQ(cut.outcome, 0);
}

} // namespace
} // namespace quivane
