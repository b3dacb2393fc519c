// The world boss's panel on its map: the ranking, whose row views are filled again in place, and its notices.

#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/instance/boss/WorldBossInfoUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/event.h"
#include "Classes/unit/UnitId.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "sample/server/modules/EventHours.h"
#include "tests/support/game/InGame.h"

#include <tuple>

namespace quivane {
namespace {

using test::Packet;

Packet rankingOf(size_t rows, const std::string& prefix = "Fighter") {
    Packet packet(msg::WorldBossRanking);
    packet.u32(rows);
    for (size_t row = 0; row < rows; ++row)
        packet.string(prefix + " " + std::to_string(row + 1)).u32(row + 1).u32(1000 - row).u32(0xFFD700);
    return packet;
}

class WorldBoss : public test::InGame {
protected:
    void prepare(sample::Realm& realm) override { sample::skipToTheWorldBoss(realm); }
    WorldBossInfoUI* addPanel() {
        WorldBossInfoUI* panel = WorldBossInfoUI::getInstance();
        GameMenu::current()->addChild(panel);
        runFrames(1);
        return panel;
    }
    std::vector<TextShow*> rowViews() const {
        std::vector<TextShow*> views;
        for (TextShow* view : findAll<TextShow>()) {
            bool onPanel = false;
            for (const engine::Node* up = view; up && !onPanel; up = up->getParent())
                onPanel = dynamic_cast<const WorldBossInfoUI*>(up) != nullptr;
            if (onPanel && view->getTag() >= WorldBossInfoUI::kFirstRowTag)
                views.push_back(view);
        }
        std::ranges::sort(views, {}, &TextShow::getTag);
        return views;
    }
    /// Whether the pane on show scrolls up and down only (the layout leaves both sideways).
    bool shownPaneScrollsVertically() const {
        int shown = 0;
        bool vertical = true;
        for (qv::UIScrollView* pane : findAll<qv::UIScrollView>()) {
            bool onPanel = false;
            bool visible = true;
            for (const engine::Node* up = pane; up && !onPanel; up = up->getParent()) {
                onPanel = dynamic_cast<const WorldBossInfoUI*>(up) != nullptr;
                visible = visible && up->isVisible();
            }
            if (!onPanel || !visible)
                continue;
            ++shown;
            vertical = vertical && !pane->isEnableScrollX() && pane->isEnableScrollY();
        }
        return shown == 1 && vertical;
    }
};

TEST_F(WorldBoss, ItsMapShowsTheRankingAndTheNotice) {
    SendHandler::reqJoinWorldBoss();
    waitForMap();
    EXPECT_EQ(userData().mapKind, MapKind::WorldBoss);
    EXPECT_TRUE(userData().getWorldBossFlag());
    EXPECT_TRUE(showsText("The Ogre Chief"));
    // Once the boss is awake, the ranking names those who fight him.
    ASSERT_TRUE(runUntil([&] { return rowViews().size() == 4; }, 15));
    EXPECT_TRUE(showsText("4. Aldric  0")) << "the role has struck no blow yet";
    // The role has a transformation, whose button the pane keeps clear of.
    ASSERT_TRUE(userData().getShowAvatarButton());
    EXPECT_FALSE(isShown("test1"));
    EXPECT_TRUE(isShown("test2"));
    EXPECT_TRUE(shownPaneScrollsVertically());
    saveScreenshot("world_boss_panel");

    // A shorter ranking: the rows past its end go.
    push(rankingOf(2));
    EXPECT_EQ(rowViews().size(), 2u);
    EXPECT_FALSE(showsText("4. Aldric  0"));

    SendHandler::reqQuitWorldBoss(UnitId(0u));
    waitForMap();
    EXPECT_FALSE(userData().getWorldBossFlag());
    EXPECT_TRUE(findAll<WorldBossInfoUI>().empty());
}

TEST_F(WorldBoss, ASecondRankingRefillsTheRowViewsInPlace) {
    addPanel();
    push(rankingOf(12));
    const std::vector<TextShow*> first = rowViews();
    ASSERT_EQ(first.size(), 12u);
    // As wide as the list, the first at its origin, each below the one before.
    const qv::UIScrollView* list = nullptr;
    for (const engine::Node* up = first[0]; up && !list; up = up->getParent())
        list = dynamic_cast<const qv::UIScrollView*>(up);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(first[0]->getPosition(), engine::Point());
    EXPECT_EQ(first[0]->getContentSize().width, list->getContentSize().width);
    for (size_t row = 1; row < first.size(); ++row) {
        const float below = first[row - 1]->getPositionY() + first[row - 1]->getContentSize().height + 2;
        EXPECT_EQ(first[row]->getPositionY(), std::trunc(below)) << row;
    }
    EXPECT_EQ(first[0]->getLayer()->getText().attributeAt(0).color.toARGB(), 0xFFFFD700) << "opaque";
    push(rankingOf(12, "Raider"));
    EXPECT_EQ(rowViews(), first);
    EXPECT_TRUE(showsText("1. Raider 1  1000"));
    EXPECT_FALSE(showsText("1. Fighter 1  1000"));

    // A count that the body cannot hold changes nothing.
    push(Packet(msg::WorldBossRanking).u32(500).string("Cut"));
    EXPECT_EQ(rowViews().size(), 12u);
    EXPECT_EQ(WorldBossInfoUI::getInstance()->rows().front().name, "Raider 1");
}

TEST_F(WorldBoss, WithoutTheTransformationsButtonTheFirstPaneIsUsed) {
    // A layout that shows the second pane and hides the first.
    changeFile(WorldBossInfoUI::kLayout, [](std::string layout) {
        for (const auto& [name, from, to] :
             {std::tuple{"test1", "true", "false"}, {"test2", "false", "true"}})
            layout = test::withAttribute(std::move(layout), name, "visible", to, from);
        return layout;
    });
    userData().setShowAvatarButton(false);
    addPanel();
    EXPECT_TRUE(isShown("test1"));
    EXPECT_FALSE(isShown("test2"));
    EXPECT_TRUE(shownPaneScrollsVertically());
    push(rankingOf(1));
    EXPECT_TRUE(showsText("1. Fighter 1  1000"));
}

// The server's messages to the panel end whatever wait the player is in.
TEST_F(WorldBoss, EachOfItsMessagesClosesTheNetWait) {
    addPanel();
    for (const Packet& packet :
         {Packet(msg::WorldBossNotice).u32(30).string("Gorrum wakes in {0%s}"), rankingOf(1)}) {
        showNetWait();
        ASSERT_TRUE(netWaitShown());
        push(packet);
        EXPECT_FALSE(netWaitShown()) << std::hex << packet.type;
    }
}

} // namespace
} // namespace quivane
