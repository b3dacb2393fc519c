// The dungeon screen as the player meets it: opened from the HUD against the stand-in server's lists.

#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/instance/dungeon/UndercityGSUI.h"
#include "Classes/instance/dungeon/UndercityItem.h"
#include "Classes/instance/dungeon/UndercityQueryUI.h"
#include "Classes/instance/dungeon/guild/LegionUndercityRankUI.h"
#include "Classes/instance/dungeon/guild/LegionUndercitySet.h"
#include "Classes/instance/dungeon/setting/UnderCitySetting.h"
#include "Classes/skill/detail/SkillDetail.h"
#include "Classes/social/friend/UCInviteMainUI.h"
#include "Classes/social/team/Team.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Dungeons.h"
#include "sample/server/modules/GuildDungeon.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Power.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"

#include <tuple>

namespace test {
namespace {

using testing::HasSubstr;

uint32_t colorOf(const quivane::LayoutView& row, const std::string& label) {
    return row.get<qv_uiedit::UELabel>(label)->getLabel()->getColor().rgb();
}

class Dungeons : public InGame {
protected:
    uint32_t rolePower() {
        uint32_t power = 0;
        server.with([&](sample::Realm& realm) { power = sample::rolePower(realm); });
        return power;
    }
    void openFromHud() {
        auto* hud = findNode<quivane::MainUI>();
        ASSERT_NE(hud, nullptr);
        hud->goUnderCityUI();
        waitForReplies();
        screen_ = findNode<quivane::UndercityUI>();
        ASSERT_NE(screen_, nullptr);
    }

    bool visible(const std::string& name) const { return isShown(name); }

    /// Taps the row of that dungeon, and not the waiting line that may name it too.
    void tapRow(const std::string& dungeon) {
        for (const Widget& widget : widgets()) {
            if (widget.name == "3" && widget.text == dungeon)
                return tap(widget.rect.centre());
        }
        ADD_FAILURE() << "no row of " << dungeon;
    }

    /// The dungeons whose rows have their toggle checked, in the list's order.
    std::vector<std::string> checkedRows() const {
        std::vector<std::string> names;
        for (quivane::UndercityItem* row : findAll<quivane::UndercityItem>()) {
            const quivane::LayoutView parts(row->getContentNode());
            EXPECT_EQ(row->selected(), parts.isChecked("1"));
            if (parts.isChecked("1"))
                names.push_back(row->getInfo()->name);
        }
        return names;
    }

    /// The stars of the detail pane that are lit.
    size_t litStars() const {
        size_t lit = 0;
        for (engine::Node* star : quivane::LayoutView(screen_->getSurface()).get("xingji")->getChildren())
            lit += star->isVisible() ? 1 : 0;
        return lit;
    }

    quivane::UndercityUI* screen_ = nullptr;
};

TEST_F(Dungeons, TheFirstListSelectsTheMarkedDungeonAndShowsItsDetails) {
    openFromHud();
    EXPECT_EQ(server.next(0x4300).body, fromHex("00000000"));
    EXPECT_TRUE(server.received(0x4323));
    EXPECT_TRUE(showsText("Fire Maw"));
    ASSERT_EQ(screen_->selectedRow(), 2u) << "the highlighted row wins";
    EXPECT_EQ(textOf("tx1"), "1500");
    EXPECT_EQ(textOf("tx2"), "0:00-24:00");
    EXPECT_EQ(textOf("tx3"), "2/2(extra 1)");
    EXPECT_EQ(textOf("tx4"), std::to_string(rolePower())) << "the role's own power";
    EXPECT_EQ(textOf("tx5"), "1-5 players");
    EXPECT_EQ(textOf("tx6"), "80");
    EXPECT_EQ(textOf("kfewjl"), "Double ore this week");
    EXPECT_EQ(textOf("shuliang"), "40/120");
    EXPECT_TRUE(visible("ytg"));
    EXPECT_TRUE(visible("increasea"));
    EXPECT_FALSE(visible("button3"));
    saveScreenshot("dungeon_screen");

    EXPECT_EQ(checkedRows(), std::vector<std::string>{"Ember Forge"});

    // A tap selects the row under it, which gives up the one selected before.
    tapRow("Frost Keep");
    EXPECT_EQ(screen_->selectedRow(), 3u);
    EXPECT_EQ(checkedRows(), std::vector<std::string>{"Frost Keep"});
    EXPECT_EQ(textOf("tx3"), "No limit");
    EXPECT_FALSE(visible("ytg"));
    tapRow("Mossy Cellar");
    EXPECT_EQ(textOf("tx3"), "1/3");
    EXPECT_EQ(textOf("tx2"), "8:00-22:00");
    // The dungeon's picture stands upright under the tag by which the next row's replaces it.
    std::vector<engine::Sprite*> pictures;
    for (engine::Node* child : quivane::LayoutView(screen_->getSurface()).get("map1")->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
            pictures.push_back(sprite);
    }
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->getTag(), 99);
    EXPECT_LT(pictures[0]->getScaleY(), 0);
}

// A hero who leads a team is told, as the dungeon starts, that the mates are asked; a mate is not.
TEST_F(Dungeons, StartingAsTheTeamsLeaderSaysTheMatesAreAsked) {
    // The server keeps the hero out of the dungeon with a reply that ends the wait and shows nothing, so that
    // the screen stays for the second start.
    server.replyTo(0xD030, Packet::refusal(0x4307, ""));
    openFromHud();
    const int32_t own = int32_t(quivane::GameWorld::localUser()->getRoleId());
    for (const bool leads : {false, true}) {
        SCOPED_TRACE(leads);
        auto team = engine::makeRef<quivane::Team>();
        team->setLeader(leads ? own : own + 1);
        userData().setTeam(team);
        server.forgetRequests();
        tapRow("Mossy Cellar");
        tap("button2");
        ASSERT_TRUE(waitForConfirm());
        confirm();
        EXPECT_EQ(server.next(0xD030).body, fromHex("0b000000 00000000 00"));
        EXPECT_EQ(warningLine() == "Your team mates are asked to agree.", leads);
        userData().setTeam(nullptr);
        waitForReplies();
    }
}

// The edition for Japan opens on the first row, whatever is highlighted.
TEST_F(Dungeons, TheJapaneseEditionSelectsTheFirstRow) {
    auto& build = *quivane::PublicConst::getInstance();
    const int16_t cocode = build.getCocode();
    build.setCocode(1180);
    openFromHud();
    build.setCocode(cocode);
    EXPECT_EQ(screen_->selectedRow(), 0u);
    EXPECT_EQ(checkedRows(), std::vector<std::string>{"Mossy Cellar"});
}

/// A hero of level 6, whom most of the first list is above.
class YoungDungeons : public Dungeons {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().reachLevel(6); }

    /// The shown widget of that name in the row of that dungeon.
    std::optional<Widget> inRow(const std::string& dungeon, const std::string& name) const {
        const auto all = widgets();
        const auto title =
            std::ranges::find_if(all, [&](const Widget& w) { return w.name == "3" && w.text == dungeon; });
        if (title == all.end())
            return std::nullopt;
        const auto found = std::ranges::find_if(all, [&](const Widget& w) {
            return w.name == name && std::abs(w.rect.centre().y - title->rect.centre().y) < 25;
        });
        return found == all.end() ? std::nullopt : std::optional(*found);
    }
};

// Each row says its level, and only the week's featured dungeon carries the star of its offer. The start asks
// first; a dungeon that the hero's power reaches but the level does not is turned away by the server with the
// level, whether the hero starts alone or waits for a team. Above the power too, the power notice is what the
// hero meets after the question.
TEST_F(YoungDungeons, ARowSaysItsLevelAndTheServerTurnsAwayAHeroBelowIt) {
    openFromHud();
    ASSERT_TRUE(inRow("Frost Keep", "4"));
    EXPECT_EQ(inRow("Frost Keep", "4")->text, "Level 12");
    size_t stars = 0;
    for (const Widget& widget : widgets())
        stars += widget.name == "21";
    EXPECT_EQ(stars, 1u);
    EXPECT_TRUE(inRow("Ember Forge", "21")) << "beside the dungeon of \"Double ore this week\"";
    EXPECT_FALSE(inRow("Frost Keep", "21"));

    tapRow("Frost Keep");
    tap("button2");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Enter Frost Keep?");
    server.forgetRequests();
    confirm();
    runFrames(3);
    ASSERT_NE(findNode<quivane::UndercityGSUI>(), nullptr) << "its power is weighed after the question";
    EXPECT_FALSE(server.received(0xD030));
    tap("b1");
    runFrames(3);

    const struct {
        const char* button;
        bool asks;
    } roads[] = {{"button2", true}, {"button1", false}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.button);
        server.forgetRequests();
        tapRow("Sunken Hall");
        tap(road.button);
        if (road.asks) {
            ASSERT_TRUE(waitForConfirm());
            EXPECT_EQ(confirmText(), "Enter Sunken Hall?");
            confirm();
        }
        waitForReplies();
        EXPECT_TRUE(server.received(0xD030));
        EXPECT_EQ(warningLine(), "Sunken Hall is for heroes of level 8 and above.");
        EXPECT_EQ(findNode<quivane::UndercityGSUI>(), nullptr);
        EXPECT_FALSE(screen_->isWaiting());
        EXPECT_NE(userData().mapKind, quivane::MapKind::Dungeon);
    }
}

TEST_F(Dungeons, AGuildListThatNeverComesClosesTheScreen) {
    openFromHud();
    server.replyTo(0x7901, std::vector<Packet>{});
    screen_->getLegionUnderCityInfo();
    runFor(21);
    EXPECT_EQ(findNode<quivane::UndercityUI>(), nullptr);
}

TEST_F(Dungeons, StartingAsksAndThenChecksGsAndPackage) {
    openFromHud();
    tapRow("Frost Keep");
    tap("button2");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Enter Frost Keep?");
    EXPECT_EQ(findNode<quivane::UndercityGSUI>(), nullptr) << "the power is weighed once it is asked";
    server.forgetRequests();
    confirm();
    runFrames(3);
    auto* notice = findNode<quivane::UndercityGSUI>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(textOf("shilizhi"), std::to_string(rolePower()));
    EXPECT_TRUE(showsText("5000"));
    const auto* line = quivane::LayoutView(notice->getSurface()).get("ts1");
    ASSERT_NE(line, nullptr);
    const quivane::TextShow* words = nullptr;
    for (engine::Node* child : line->getChildren())
        words = words ? words : dynamic_cast<const quivane::TextShow*>(child);
    ASSERT_NE(words, nullptr);
    EXPECT_THAT(words->displayedText(), HasSubstr("Frost Keep asks for a power of"));
    EXPECT_THAT(words->displayedText(), HasSubstr("5000"));
    // The required power is yellow in the notice's own colour, and the lines are centred.
    const qv::AttributedString& runs = words->getLayer()->getText();
    const size_t required = runs.toWString().find(U"5000");
    ASSERT_NE(required, std::u32string::npos);
    EXPECT_EQ(runs.attributeAt(required).color.toARGB(), 0xFFFFFF00u);
    EXPECT_NE(runs.attributeAt(0).color.toARGB(), 0xFFFFFF00u) << "the dungeon's name is not";
    EXPECT_EQ(words->getLayer()->getAnchor(), qv::TextAnchor::Center);
    EXPECT_EQ(words->getAnchorPoint().x, 0.5f) << "the notice stands on the middle of its line";
    EXPECT_EQ(words->getPosition(),
              engine::Point(line->getContentSize().width / 2, line->getContentSize().height / 2));
    saveScreenshot("dungeon_gs_notice");
    tap("b1");
    runFrames(3);
    EXPECT_FALSE(server.received(0xD030));

    tapRow("Lost Archive");
    tap("button1");
    runFrames(3);
    EXPECT_FALSE(server.received(0xD030)) << "the package is missing";
    ASSERT_TRUE(waitForConfirm());
    EXPECT_FALSE(confirmText().empty()) << "the download is offered";
}

TEST_F(Dungeons, WithoutTheirLayoutsTheScreensStayShut) {
    loseFile(quivane::UndercityGSUI::kLayout);
    loseFile(quivane::UndercityQueryUI::kLayout);
    openFromHud();
    tapRow("Frost Keep");
    tap("button2");
    ASSERT_TRUE(waitForConfirm());
    server.forgetRequests();
    confirm();
    runFrames(3);
    EXPECT_EQ(findNode<quivane::UndercityGSUI>(), nullptr);
    EXPECT_FALSE(server.received(0xD030)) << "the GS is still too low";
    tap("diaoluo");
    waitForReplies();
    EXPECT_TRUE(server.received(0x4321));
    EXPECT_EQ(findNode<quivane::UndercityQueryUI>(), nullptr);
    EXPECT_NE(findNode<quivane::UndercityUI>(), nullptr);
}

TEST_F(Dungeons, WithoutItsLayoutTheDungeonScreenAsksForNothing) {
    loseFile(quivane::UndercityUI::kLayout);
    findNode<quivane::MainUI>()->goUnderCityUI();
    waitForReplies();
    EXPECT_EQ(findNode<quivane::UndercityUI>(), nullptr);
    EXPECT_FALSE(server.received(0x4300));
    EXPECT_FALSE(server.received(0x4323));
}

TEST_F(Dungeons, WaitingForATeamCountsDownAndOutlivesTheScreen) {
    openFromHud();
    tapRow("Mossy Cellar");
    tap("button1");
    waitForReplies();
    EXPECT_EQ(server.next(0xD030).body, fromHex("0b000000 01000000 00"));
    EXPECT_TRUE(screen_->isWaiting());
    EXPECT_TRUE(visible("button3"));
    EXPECT_EQ(textOf("pptsfb"), "Mossy Cellar");
    runFor(2.5);
    EXPECT_TRUE(showsText("Team ready in about 37 s."));
    saveScreenshot("dungeon_waiting");
    // One view, made with the screen, shows each estimate a little up its label.
    auto* label = quivane::LayoutView(screen_->getSurface()).get("pptsfb1");
    ASSERT_NE(label, nullptr);
    auto* view = dynamic_cast<quivane::TextShow*>(label->getChildByTag(1));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getZOrder(), 1);
    EXPECT_EQ(view->getPosition(), engine::Point(0, 0.2f * label->getContentSize().height));
    runFor(1);
    EXPECT_EQ(label->getChildByTag(1), view);
    EXPECT_TRUE(showsText("Team ready in about 36 s."));

    tap("button");
    EXPECT_EQ(warningLine(), "You cannot clear a dungeon fast while you wait for a team.");

    const auto closedAt = quivane::UserData::getCurrentTime();
    tap("close");
    runFrames(3);
    const int32_t stored = userData().teamWaitEndTime;
    EXPECT_GE(stored, closedAt + 37);
    EXPECT_LE(stored, closedAt + 39);

    openFromHud();
    EXPECT_EQ(userData().teamWaitEndTime, 0);
    EXPECT_GT(screen_->estimatedWait(), 30);
    tapRow("Mossy Cellar");
    EXPECT_TRUE(screen_->isWaiting());
    tap("button3");
    waitForReplies();
    EXPECT_TRUE(server.received(0x4306));
    EXPECT_FALSE(screen_->isWaiting());
    EXPECT_FALSE(visible("pptsfb"));
}

// The waiting mark follows the dungeon the server names, selected or not; the buttons follow the selected
// row.
TEST_F(Dungeons, TheWaitingMarkFollowsTheWaitedDungeonAndACancelTakesItOff) {
    openFromHud();
    const auto marked = [this] {
        std::vector<std::string> names;
        for (quivane::UndercityItem* row : findAll<quivane::UndercityItem>()) {
            if (quivane::LayoutView(row->getContentNode()).get("5")->isVisible())
                names.push_back(row->getInfo()->name);
        }
        return names;
    };
    ASSERT_EQ(screen_->selectedRow(), 2u);
    EXPECT_EQ(marked(), std::vector<std::string>{});
    push(Packet(0x4302).u32(11).string("").u32(30));
    EXPECT_EQ(marked(), std::vector<std::string>{"Mossy Cellar"});
    EXPECT_FALSE(screen_->isWaiting()) << "the selected row is another dungeon";
    EXPECT_TRUE(visible("button1"));
    tapRow("Mossy Cellar");
    EXPECT_TRUE(screen_->isWaiting());
    EXPECT_TRUE(visible("button3"));
    EXPECT_FALSE(visible("button1"));
    EXPECT_EQ(textOf("pptsfb"), "Mossy Cellar");

    push(Packet(0x4307));
    EXPECT_EQ(marked(), std::vector<std::string>{});
    EXPECT_FALSE(screen_->isWaiting());
    EXPECT_TRUE(visible("button1"));
    EXPECT_FALSE(visible("button3"));
    EXPECT_FALSE(visible("ppts"));

    tap("yaoqinganiu");
    runFrames(2);
    EXPECT_NE(findNode<quivane::UCInviteMainUI>(), nullptr);
}

TEST_F(Dungeons, AnEstimateOfNothingSaysTheTeamIsNearlyReady) {
    openFromHud();
    push(Packet(0x4302).u32(13).string("").u32(0));
    runFrames(2);
    EXPECT_TRUE(showsText("Your team is nearly ready."));
    EXPECT_TRUE(screen_->isWaiting()) << "the selected row is the one waited for";
    push(Packet(0x4302, 1).u32(13).string("The team broke up.").u32(9));
    EXPECT_EQ(warningLine(), "The team broke up.");
    EXPECT_GT(screen_->estimatedWait(), 8) << "a refusal brings the server's estimate too";
    EXPECT_LE(screen_->estimatedWait(), 9);
}

TEST_F(Dungeons, FastClearAndPowerAskFirst) {
    // Diamonds for two purchases of power.
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().diamonds = 50; });
    openFromHud();
    tapRow("Mossy Cellar");
    tap("button");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Clear Mossy Cellar fast? It uses energy as a run would.");
    confirm();
    waitForReplies();
    EXPECT_EQ(server.next(0x431F).body, fromHex("0b000000"));
    EXPECT_TRUE(server.received(0x4323)) << "the power is asked for again";
    EXPECT_EQ(textOf("shuliang"), "30/120");

    tapRow("Frost Keep");
    tap("button");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    EXPECT_EQ(warningLine(), "Clear it once before you clear it fast.");

    tap("increasea");
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Buy 30 energy for 20 diamonds?");
    confirm();
    waitForReplies();
    EXPECT_EQ(textOf("shuliang"), "60/120");
    tap("increasea");
    waitForReplies();
    confirm();
    waitForReplies();
    EXPECT_EQ(textOf("shuliang"), "90/120");
    EXPECT_EQ(userData().getDiamond(), 10) << "the role's own purse paid";
    tap("increasea");
    waitForReplies();
    confirm();
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have too few diamonds.");
    EXPECT_EQ(textOf("shuliang"), "90/120");
    EXPECT_THAT(logged(), HasSubstr("->You have too few diamonds."));
}

// Each reply ends the wait but the recovery's, which comes unasked; a refusal shows the server's words and
// keeps the list, and a refused cancel changes nothing.
TEST_F(Dungeons, RefusalsShowTheServersWordsAndOnlyTheRecoveryLeavesTheWait) {
    openFromHud();
    tapRow("Mossy Cellar");
    const struct {
        uint16_t type;
        const char* why;
    } refusals[] = {
        {0x4301, "The lists are closed."},
        {0x431C, "No energy for sale today."},
        {0x4322, "No drops to show."},
    };
    for (const auto& [type, why] : refusals) {
        quivane::showNetWait();
        push(Packet::refusal(type, why));
        EXPECT_FALSE(netWaitShown()) << type;
        EXPECT_EQ(warningLine(), why);
    }
    EXPECT_EQ(confirmText(), "");
    EXPECT_EQ(findNode<quivane::UndercityQueryUI>(), nullptr);
    EXPECT_EQ(screen_->selectedRow(), 0u) << "the list stays as it was";

    push(Packet(0x4302).u32(11).string("").u32(30));
    ASSERT_TRUE(screen_->isWaiting());
    quivane::showNetWait();
    push(Packet(0x4307, 1));
    EXPECT_FALSE(netWaitShown());
    EXPECT_TRUE(screen_->isWaiting());
    EXPECT_TRUE(visible("button3"));

    quivane::showNetWait();
    push(Packet(0x4324).u32(50).u32(120).u32(60).u32(5));
    EXPECT_EQ(textOf("shuliang"), "50/120");
    EXPECT_TRUE(netWaitShown());
}

// A list without rows leaves nothing to clear fast, and a cancelled wait then touches no row's lines.
TEST_F(Dungeons, AListWithoutRowsWhileWaitingHasNothingToClearOrCancel) {
    openFromHud();
    push(Packet(0x4302).u32(13).string("").u32(30));
    ASSERT_TRUE(screen_->isWaiting());
    ASSERT_TRUE(visible("ppts"));
    // No rows, the wait for dungeon 13 going on, fast clear offered.
    push(Packet(0x4301).u32(0).u32(13).u32(40).u32(120).u32(900).u8(1).u8(1).string("Ember Forge").u32(0));
    ASSERT_EQ(screen_->selectedRow(), std::nullopt);
    ASSERT_TRUE(visible("button"));
    tap("button");
    runFrames(2);
    EXPECT_EQ(warningLine(), "");
    EXPECT_EQ(confirmText(), "");
    push(Packet(0x4307));
    EXPECT_TRUE(visible("ppts"));
    EXPECT_FALSE(visible("button3"));
}

// The server writes the question of a power purchase in markup of its own, which the box shows as written.
TEST_F(Dungeons, ThePowerOffersQuestionIsTheServersMarkup) {
    openFromHud();
    pushAndTake(Packet(0x431C).string("<f color=\"ff00ff00\">Buy 30 energy?</f>"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Buy 30 energy?");
}

TEST_F(Dungeons, ThePowerRecoveryCountsDownAndAFullBarSaysSo) {
    openFromHud();
    // The bar keeps its full width in its tag and shows the share of the power.
    auto* bar = quivane::LayoutView(screen_->getSurface()).get("jindu");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getTag(), 112);
    EXPECT_TRUE(bar->isClipBounds());
    EXPECT_EQ(bar->getWidth(), 112 * 40 / 120);
    const std::string before = textOf("hfts");
    EXPECT_THAT(before, HasSubstr("+5 energy in 4m"));
    runFor(2);
    EXPECT_THAT(textOf("hfts"), HasSubstr("+5 energy in 4m"));
    EXPECT_NE(textOf("hfts"), before);

    push(Packet(0x4324).u32(120).u32(120).u32(0).u32(0));
    EXPECT_EQ(textOf("hfts"), "Your energy is full.");
    EXPECT_EQ(textOf("shuliang"), "120/120");
    EXPECT_EQ(bar->getWidth(), 112);
    EXPECT_EQ(bar->getTag(), 112);
    tap("increasea");
    EXPECT_EQ(warningLine(), "Your energy is full already.");
    EXPECT_FALSE(server.received(0x431B));
    push(Packet(0x4324).u32(0).u32(0).u32(0).u32(0));
    EXPECT_EQ(bar->getWidth(), 0) << "no maximum, no bar";
    push(Packet(0x4324).u32(240).u32(120).u32(0).u32(0));
    EXPECT_EQ(bar->getWidth(), 224) << "a power above its maximum reaches past the full width";
}

TEST_F(Dungeons, LockedListsAndTheirLevels) {
    openFromHud();
    const auto marked = [this] {
        std::vector<std::string> tabs;
        for (const char* tab : {"fb", "yfb", "hfb", "hdfb", "jtfb"}) {
            if (quivane::LayoutView(screen_->getSurface()).isChecked(tab))
                tabs.push_back(tab);
        }
        return tabs;
    };
    // The locked second list marks the tab of the stored list, whichever that is, and the third the first.
    userData().undercityListMode = quivane::UndercityUI::kFourthList;
    tap("yfb");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "The heroic dungeons open at level 65.");
    EXPECT_EQ(marked(), std::vector<std::string>{"hdfb"});
    confirm();
    tap("hfb");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "The elite dungeons open at level 48.");
    EXPECT_EQ(marked(), std::vector<std::string>{"fb"});
    confirm();
    server.next(0x4300);
    EXPECT_FALSE(server.received(0x4300)) << "no other list was asked for";
    EXPECT_EQ(userData().undercityListMode, quivane::UndercityUI::kFourthList) << "nor stored";

    // The marked tab takes no tap, and the fourth tab only marks the current list's again.
    tap("fb");
    EXPECT_FALSE(server.received(0x4300));
    EXPECT_EQ(marked(), std::vector<std::string>{"fb"});
    tap("hdfb");
    EXPECT_EQ(marked(), std::vector<std::string>{"fb"});
    EXPECT_FALSE(server.received(0x4300));
}

TEST_F(Dungeons, TheDropsShowItemsTwoToARowAndSoulSkills) {
    openFromHud();
    tapRow("Mossy Cellar");
    tap("diaoluo");
    waitForReplies();
    EXPECT_EQ(server.next(0x4321).body, fromHex("0b000000"));
    auto* drops = findNode<quivane::UndercityQueryUI>();
    ASSERT_NE(drops, nullptr);
    const quivane::LayoutView tabs(drops->getSurface());
    const auto checkedTabs = [&] { return std::pair{tabs.isChecked("num1"), tabs.isChecked("num2")}; };
    EXPECT_EQ(checkedTabs(), std::pair(true, false));
    // A tab's list starts from an empty pane: the row templates leave it too.
    for (const char* name : {"li", "hj"}) {
        ASSERT_NE(layoutsOwn(*drops, name), nullptr) << name;
        EXPECT_EQ(layoutsOwn(*drops, name)->getParent(), nullptr) << name;
    }
    EXPECT_TRUE(showsText("Ember Ring"));
    EXPECT_TRUE(showsText("Forge Key"));
    std::vector<int> leftIconTags;
    for (const Widget& widget : visibleWidgets(*drops)) {
        if (widget.name == "1")
            leftIconTags.push_back(widget.node->getTag());
    }
    EXPECT_EQ(leftIconTags, (std::vector<int>{0, 2})) << "each row is tagged with its left item's index";
    // A name takes its item's quality colour: 4 and 3.
    for (const auto& [name, colour] :
         {std::pair{"Ember Ring", 0xF19C9Fu}, std::pair{"Forge Key", 0xFF00FFu}}) {
        const auto all = visibleWidgets(*drops);
        const auto label = std::ranges::find(all, std::string(name), &Widget::text);
        ASSERT_NE(label, all.end()) << name;
        auto* shown = dynamic_cast<qv_uiedit::UELabel*>(label->node);
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_EQ(shown->getTextColor().toARGB(), 0xFF000000u | colour) << name;
    }
    saveScreenshot("dungeon_drops");
    tap("num2");
    runFrames(2);
    EXPECT_EQ(checkedTabs(), std::pair(false, true)) << "the item tab is let go";
    EXPECT_TRUE(showsText("Ember Wraith"));
    EXPECT_TRUE(showsText("Level 2"));
    EXPECT_TRUE(showsText("Power 150"));
    EXPECT_FALSE(showsText("Ember Ring"));
    saveScreenshot("dungeon_drops_soul_skills");

    const std::vector<Widget> shown = widgets();
    const auto firstIcon = std::ranges::find(shown, "11", &Widget::name);
    ASSERT_NE(firstIcon, shown.end());
    std::vector<int> iconTags;
    for (const Widget& widget : shown) {
        if (widget.name != "11")
            continue;
        for (engine::Node* child : widget.node->getChildren()) {
            if (auto* icon = dynamic_cast<engine::Sprite*>(child))
                iconTags.push_back(icon->getTag());
        }
    }
    ASSERT_FALSE(iconTags.empty());
    for (size_t j = 0; j < iconTags.size(); ++j)
        EXPECT_EQ(iconTags[j], int(j)) << "a skill's icon carries its index";
    tap(firstIcon->rect.centre());
    waitForReplies();
    EXPECT_EQ(server.next(0x3317).body, fromHex("b90b0000 02000000")) << "Ember Wraith at level 2";
    EXPECT_NE(findNode<quivane::SkillDetail>(), nullptr);
    EXPECT_TRUE(showsText("Deals 240 damage around you"));
    tap("close");
    runFrames(2);

    tap("num1");
    runFrames(2);
    EXPECT_EQ(checkedTabs(), std::pair(true, false)) << "the soul-skill tab is let go";
    EXPECT_TRUE(showsText("Ember Ring"));
    EXPECT_FALSE(showsText("Ember Wraith"));
}

TEST_F(Dungeons, TheGuildTabNeedsAGuild) {
    openFromHud();
    const std::string energy = textOf("shuliang");
    tap("jtfb");
    EXPECT_EQ(warningLine(), "Join a guild to enter its dungeon.");
    EXPECT_FALSE(server.received(0x7901));
    {
        const quivane::LayoutView layout(screen_->getSurface());
        EXPECT_TRUE(layout.isChecked("fb")) << "the list shown stays marked";
        EXPECT_FALSE(layout.isChecked("jtfb"));
    }

    server.with([](sample::Realm& realm) {
        sample::enterGuild(realm, realm.state<sample::Guilds>().listed[5], 4, 0);
    });
    waitForReplies();
    tap("jtfb");
    waitForReplies();
    EXPECT_EQ(screen_->listMode(), quivane::UndercityUI::kGuildList);
    EXPECT_EQ(userData().undercityListMode, 0) << "the guild tab is not remembered";
    EXPECT_TRUE(visible("innerframea"));
    EXPECT_FALSE(visible("innerframe"));
    EXPECT_EQ(textOf("tx2a"), "20:30");
    EXPECT_EQ(textOf("tx3a"), "2/6");
    EXPECT_EQ(textOf("tx6a"), "81");
    EXPECT_TRUE(visible("3a"));
    EXPECT_FALSE(visible("4a"));
    EXPECT_EQ(textOf("shuliang"), energy) << "one energy for every dungeon";
    saveScreenshot("dungeon_guild");

    tapRow("Night Grove");
    EXPECT_EQ(textOf("tx2a"), "09:05");
    EXPECT_FALSE(visible("shezhibut"));
    tapRow("Deep Vault");
    tap("button2a");
    waitForReplies();
    EXPECT_EQ(server.next(0x7903).body, fromHex("01000000"));
    EXPECT_EQ(warningLine(), "The Deep Vault opens at 20:30.");

    tap("fb");
    waitForReplies();
    EXPECT_TRUE(visible("innerframe"));
    EXPECT_FALSE(visible("innerframea"));
}

// The help is the selected guild dungeon's, in a box with OK alone. A star count is signed: all bits set
// light none. A guild with no dungeons left keeps the guild view, with no rows and the pane as it was.
TEST_F(Dungeons, TheGuildHelpStarsAndAnEmptyGuildList) {
    server.with([](sample::Realm& realm) {
        sample::enterGuild(realm, realm.state<sample::Guilds>().listed[5], 4, 0);
        sample::guildDungeonsOf(realm)->dungeons[0].stars = 0xffffffff;
    });
    waitForReplies();
    openFromHud();
    tap("jtfb");
    waitForReplies();
    ASSERT_EQ(screen_->selectedRow(), 0u);
    for (const char* star : {"1a", "2a", "3a", "4a", "5a"})
        EXPECT_FALSE(visible(star)) << star;
    tap("button1a");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Bring torches. The vault floods after ten minutes.");
    server.forgetRequests();
    confirm();
    runFrames(2);
    EXPECT_EQ(confirmText(), "");
    const std::string opens = textOf("tx2a");

    server.with([](sample::Realm& realm) { sample::guildDungeonsOf(realm)->dungeons.clear(); });
    screen_->getLegionUnderCityInfo();
    waitForReplies();
    EXPECT_EQ(screen_->selectedRow(), std::nullopt);
    EXPECT_FALSE(showsText("Deep Vault"));
    EXPECT_TRUE(visible("innerframea"));
    EXPECT_EQ(textOf("tx2a"), opens);
    tap("button1a");
    tap("button2a");
    runFrames(2);
    EXPECT_EQ(confirmText(), "");
    EXPECT_FALSE(server.received(0x7903));
}

// The guild view shows the power of the guild's reply, not the one the normal list left, looks at the top of
// its list however far down the normal list was, and fills the pane with the row's picture and range. Each
// guild row says its level, and only the selected one has its toggle down.
TEST_F(Dungeons, TheGuildListShowsItsOwnPowerAndTheRowsPictureFromTheTop) {
    server.with([](sample::Realm& realm) {
        auto& rows = realm.state<sample::Dungeons>().lists[0].rows;
        for (uint16_t k = 0; k < 12; ++k)
            rows.push_back(sample::Dungeon{.id = uint16_t(200 + k), .name = "Far Hall " + std::to_string(k)});
        sample::enterGuild(realm, realm.state<sample::Guilds>().listed[5], 4, 0);
        auto& guildRows = sample::guildDungeonsOf(realm)->dungeons;
        for (uint32_t k = 0; k < 12; ++k)
            guildRows.push_back(sample::GuildDungeon{.id = 10 + k, .name = "Far Vault " + std::to_string(k)});
    });
    waitForReplies();
    openFromHud();
    const quivane::LayoutView layout(screen_->getSurface());
    auto* pane = layout.scrollView("taskbar1a");
    ASSERT_NE(pane, nullptr);
    ASSERT_GT(pane->getViewPortRect().y, 0) << "the normal list looks at its selected third row";
    ASSERT_EQ(textOf("shuliang"), "40/120");
    server.with([](sample::Realm& realm) {
        realm.state<sample::Dungeons>().power = 7;
        realm.state<sample::Dungeons>().maxPower = 90;
    });

    tap("jtfb");
    waitForReplies();
    EXPECT_EQ(textOf("shuliang"), "7/90");
    EXPECT_EQ(pane->getViewPortRect().y, 0) << "a list long enough to stay scrolled starts at its top";
    EXPECT_EQ(textOf("tx5a"), "5-20 players");
    std::vector<engine::Sprite*> pictures;
    for (engine::Node* child : layout.get("map1")->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
            pictures.push_back(sprite);
    }
    ASSERT_EQ(pictures.size(), 1u) << "the guild row's picture takes the normal row's place";
    EXPECT_THAT(pictures[0]->getTexture()->getPath(), HasSubstr("dungeon/8.png"));
    EXPECT_EQ(pictures[0]->getTag(), 99);
    EXPECT_EQ(pictures[0]->getZOrder(), 0);
    EXPECT_LT(pictures[0]->getScaleY(), 0);
    const engine::Size canvas = layout.get("map1")->getContentSize();
    EXPECT_EQ(pictures[0]->getPosition().x, canvas.width / 2);
    EXPECT_EQ(pictures[0]->getPosition().y, canvas.height / 2);

    const auto guildRows = findAll<quivane::LegionUndercityItem>();
    ASSERT_EQ(guildRows.size(), 16u);
    const auto checked = [&] {
        std::vector<int> down;
        for (quivane::LegionUndercityItem* row : guildRows) {
            const quivane::LayoutView parts(row->getContentNode());
            if (parts.isChecked("1"))
                down.push_back(row->index());
        }
        return down;
    };
    const quivane::LayoutView deepVault(guildRows[0]->getContentNode());
    EXPECT_EQ(deepVault.textOf("4"), "Level 30");
    // A normal row of a level beyond the hero's is red; a guild row keeps the layout's colours.
    const quivane::LayoutView rowTemplate(layout.get("1"));
    for (const char* label : {"3", "4"}) {
        EXPECT_EQ(colorOf(deepVault, label), colorOf(rowTemplate, label)) << label;
        EXPECT_NE(colorOf(deepVault, label), 0xff0000u) << label;
    }
    EXPECT_EQ(checked(), std::vector<int>{0});
    tapRow("Night Grove");
    EXPECT_EQ(checked(), std::vector<int>{3});
}

// The help box answers with "bf_help" alone; the enter, ranking and settings requests wait 20 s for their
// replies, and a wait that runs out closes the screen.
TEST_F(Dungeons, TheGuildHelpIsAnOkBoxAndTheGuildRequestsCloseTheScreenWhenUnanswered) {
    server.with([](sample::Realm& realm) {
        sample::enterGuild(realm, realm.state<sample::Guilds>().listed[5], 4, 0);
    });
    waitForReplies();
    openFromHud();
    tap("jtfb");
    waitForReplies();
    tap("button1a");
    ASSERT_TRUE(waitForConfirm());
    const auto* box = findNode<quivane::PopUpUI>();
    ASSERT_TRUE(box && box->getOkAction());
    EXPECT_EQ(box->getOkAction()->toString(), "bf_help");
    EXPECT_FALSE(box->getCancelButton() && box->getCancelButton()->isVisible());
    confirm();
    runFrames(2);
    tap("close");
    runFrames(2);

    const struct {
        const char* button;
        uint16_t request;
    } waits[] = {{"button2a", 0x7903}, {"yaoqinganiua", 0xD0A0}, {"shezhibut", 0x7907}};
    for (const auto& wait : waits) {
        SCOPED_TRACE(wait.button);
        openFromHud();
        tap("jtfb");
        waitForReplies();
        server.replyTo(wait.request, std::vector<Packet>{});
        server.forgetRequests();
        tap(wait.button);
        runFor(19);
        EXPECT_TRUE(server.received(wait.request));
        EXPECT_NE(findNode<quivane::UndercityUI>(), nullptr) << "still waiting";
        runFor(2);
        EXPECT_EQ(findNode<quivane::UndercityUI>(), nullptr);
        runFrames(2);
    }
}

TEST_F(Dungeons, TheGuildViewsDropsAreThoseOfTheSelectedRowsDungeon) {
    server.with([](sample::Realm& realm) {
        sample::enterGuild(realm, realm.state<sample::Guilds>().listed[5], 4, 0);
    });
    waitForReplies();
    openFromHud();
    tap("jtfb");
    waitForReplies();
    tapRow("Iron Crypt");
    server.forgetRequests();
    tap("diaoluo");
    EXPECT_EQ(server.next(0x4321).body, fromHex("20000000")) << "its dungeon 32, not its own id 2";
    waitForReplies();
}

// The guild mode asks for the drops of a guild row only: with a normal list shown in it, the drops button
// does nothing.
TEST_F(Dungeons, TheGuildModeAsksForNoDropsOfANormalRow) {
    server.with([](sample::Realm& realm) {
        sample::enterGuild(realm, realm.state<sample::Guilds>().listed[5], 4, 0);
    });
    userData().undercityListMode = quivane::UndercityUI::kGuildList;
    waitForReplies();
    openFromHud();
    std::optional<Packet> normalList;
    server.with([&](sample::Realm& realm) { normalList = sample::dungeonList(realm, 0); });
    push(*normalList);
    ASSERT_TRUE(visible("innerframe"));
    ASSERT_EQ(screen_->listMode(), quivane::UndercityUI::kGuildList);
    tapRow("Mossy Cellar");
    server.forgetRequests();
    tap("diaoluo");
    runFrames(2);
    EXPECT_FALSE(server.received(0x4321));
}

TEST_F(Dungeons, SavedGuildSettingsRefreshTheListWithTheSameSelection) {
    server.with([](sample::Realm& realm) {
        sample::enterGuild(realm, realm.state<sample::Guilds>().listed[5], 4, 0);
    });
    userData().undercityListMode = quivane::UndercityUI::kGuildList;
    waitForReplies();
    openFromHud();
    EXPECT_TRUE(server.received(0x7901));
    {
        const quivane::LayoutView layout(screen_->getSurface());
        EXPECT_TRUE(layout.isChecked("jtfb"));
        EXPECT_FALSE(layout.isChecked("fb"));
    }
    tapRow("Iron Crypt");
    push(Packet(0x790A));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The guild dungeon settings are saved.");
    EXPECT_EQ(screen_->selectedRow(), 1u);
    push(Packet::refusal(0x790A, "Pick a time from 00:00 to 23:59."));
    EXPECT_EQ(warningLine(), "Pick a time from 00:00 to 23:59.");
}

// The guild's mode becomes the screen's only with its list: after a refused one, the fourth tab marks the tab
// of no list.
TEST_F(Dungeons, ARefusedGuildListAtTheOpeningLeavesTheScreenInNoMode) {
    server.with([](sample::Realm& realm) {
        sample::enterGuild(realm, realm.state<sample::Guilds>().listed[5], 4, 0);
    });
    userData().undercityListMode = quivane::UndercityUI::kGuildList;
    server.replyTo(0x7901, Packet::refusal(0x7902, "The guild hall is locked."));
    waitForReplies();
    openFromHud();
    EXPECT_EQ(warningLine(), "The guild hall is locked.");
    const quivane::LayoutView layout(screen_->getSurface());
    EXPECT_TRUE(layout.isChecked("jtfb")) << "the tab of the list asked for";
    EXPECT_EQ(screen_->listMode(), quivane::UndercityUI::kLastList);
    tap("hdfb");
    for (const char* tab : {"fb", "yfb", "hfb", "hdfb", "jtfb"})
        EXPECT_FALSE(layout.isChecked(tab)) << tab;
}

TEST_F(Dungeons, TheGuildRowOpensItsSettingsAndRankingWithOneReplyEach) {
    server.with([](sample::Realm& realm) {
        sample::enterGuild(realm, realm.state<sample::Guilds>().listed[5], 4, 0);
    });
    userData().undercityListMode = quivane::UndercityUI::kGuildList;
    waitForReplies();
    openFromHud();
    tapRow("Iron Crypt");
    server.forgetRequests();
    tap("shezhibut");
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(server.received(0x7907));
    ASSERT_EQ(findAll<quivane::LegionUndercitySet>().size(), 1u) << "one request, one reply";
    saveScreenshot("guild_dungeon_settings_over_the_dungeon_screen");
    quivane::LayoutView settings(findNode<quivane::LegionUndercitySet>()->getSurface());
    settings.setText("input1", "21");
    settings.setText("input2", "15");
    tap("b2");
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<quivane::LegionUndercitySet>(), nullptr);
    EXPECT_EQ(warningLine(), "The guild dungeon settings are saved.");
    EXPECT_EQ(textOf("tx2a"), "21:15");

    tap("yaoqinganiua");
    waitForReplies();
    runFrames(2);
    ASSERT_EQ(findAll<quivane::LegionUndercityRankUI>().size(), 1u);
    EXPECT_EQ(textOf("paihang1"), "4");
}

/// A hero above both dungeons of the second list, past the levels that the server's figures reach.
class HeroicDungeons : public Dungeons {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().level = 70; }
};

// The dungeon setting answers for the dungeon that it was opened for, also when a list that comes meanwhile
// selects another row.
TEST_F(HeroicDungeons, TheSettingStartsTheDungeonItWasOpenedFor) {
    // The server ends each start with a reply that shows nothing, so that the screen stays for the next.
    server.replyTo(0xD030, Packet::refusal(0x4307, ""));
    userData().undercityListMode = quivane::UndercityUI::kSecondList;
    openFromHud();
    ASSERT_EQ(checkedRows(), std::vector<std::string>{"Heroic Forge"}) << "the last within the level";
    std::optional<Packet> list;
    server.with([&](sample::Realm& realm) { list = sample::dungeonList(realm, 1); });
    const struct {
        const char* button;
        const char* answer;
        bool asks;
        const char* sent;
    } roads[] = {{"button2", "b1", true, "15000000 00000000 00"},
                 {"button1", "b2", false, "15000000 01000000 00"}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.button);
        tapRow("Heroic Cellar");
        tap(road.button);
        waitForReplies();
        runFrames(2);
        ASSERT_TRUE(isShown(road.answer));
        push(*list);
        ASSERT_EQ(checkedRows(), std::vector<std::string>{"Heroic Forge"}) << "the new list's own choice";
        server.forgetRequests();
        tap(road.answer);
        runFrames(2);
        if (road.asks) {
            ASSERT_TRUE(waitForConfirm());
            EXPECT_EQ(confirmText(), "Enter Heroic Cellar?");
            confirm();
        }
        EXPECT_EQ(server.next(0xD030).body, fromHex(road.sent));
        waitForReplies();
        runFrames(2);
    }
}

/// A hero of the elite dungeons' level.
class EliteDungeons : public Dungeons {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().reachLevel(50); }
};

TEST_F(EliteDungeons, TheStoredListOpensAndAStarValueLightsOneStarLess) {
    userData().undercityListMode = quivane::UndercityUI::kThirdList;
    openFromHud();
    EXPECT_EQ(server.next(0x4300).body, fromHex("02000000"));
    EXPECT_TRUE(visible("hfb1"));
    EXPECT_FALSE(visible("hfb2"));
    tapRow("Elite Hall");
    EXPECT_EQ(litStars(), 1u) << "Elite Hall has two";
    tapRow("Elite Keep");
    EXPECT_EQ(litStars(), 0u);
    tap("button2");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Enter Elite Keep? Its rewards can be taken once a day.");
    confirm();
    waitForReplies();
    EXPECT_EQ(server.next(0xD030).body, fromHex("20000000 00000000 00"));
}

// A wait that the list brings back says that the team is nearly ready in the second and third lists, and
// nothing in the first, where the waited row shows its waiting line just the same.
TEST_F(EliteDungeons, AWaitThatTheListBringsBackIsNearlyReadyOnlyInTheSecondAndThirdLists) {
    for (const auto& [mode, waited, says] : {std::tuple{quivane::UndercityUI::kFirstList, 11u, false},
                                             std::tuple{quivane::UndercityUI::kThirdList, 31u, true}}) {
        SCOPED_TRACE(int(mode));
        server.with([waited](sample::Realm& realm) { realm.state<sample::Dungeons>().waitingId = waited; });
        userData().undercityListMode = mode;
        userData().teamWaitEndTime = 0;
        openFromHud();
        EXPECT_TRUE(visible("pptsfb1"));
        EXPECT_LT(screen_->estimatedWait(), 0) << "no end time was stored";
        runFrames(2);
        EXPECT_EQ(showsText("Your team is nearly ready."), says);
        tap("close");
        runFrames(2);
    }
}

// A list of the third kind that brings the wait back adds its line to what the view showed: the estimate
// that ran out stays above it.
TEST_F(EliteDungeons, AListThatBringsTheWaitBackAddsItsLineBelowTheLastEstimate) {
    userData().undercityListMode = quivane::UndercityUI::kThirdList;
    server.with([](sample::Realm& realm) { realm.state<sample::Dungeons>().waitingId = 31; });
    openFromHud();
    push(Packet(0x4302).u32(31).string("").u32(1));
    runFor(2);
    ASSERT_TRUE(showsText("Team ready in about 0 s."));
    ASSERT_FALSE(showsText("Your team is nearly ready.")) << "the estimate ran out without passing 0 exactly";
    tap("fb");
    waitForReplies();
    tap("hfb");
    waitForReplies();
    EXPECT_TRUE(showsText("Your team is nearly ready."));
    EXPECT_TRUE(showsText("Team ready in about 0 s.")) << "the line comes below the last estimate";
}

// Another list while the hero waits for a team keeps the estimate counting, in the view that shows it.
TEST_F(EliteDungeons, AnotherListWhileWaitingKeepsTheEstimateCounting) {
    openFromHud();
    tapRow("Mossy Cellar");
    tap("button1");
    waitForReplies();
    ASSERT_TRUE(screen_->isWaiting());
    runFor(2.5);
    ASSERT_TRUE(showsText("Team ready in about 37 s."));
    const float before = screen_->estimatedWait();
    tap("hfb");
    waitForReplies();
    ASSERT_TRUE(showsText("Elite Hall"));
    runFor(1);
    EXPECT_GT(screen_->estimatedWait(), 30);
    EXPECT_LT(screen_->estimatedWait(), before);
    EXPECT_TRUE(visible("pptsfb1"));
    EXPECT_TRUE(showsText("Team ready in about " + std::to_string(int(screen_->estimatedWait())) + " s."))
        << "the view shows the count as it runs";
    EXPECT_FALSE(showsText("Your team is nearly ready."));
}

// The stored mode is asked for as it stands; the server answers a mode that names no list with its first.
TEST_F(Dungeons, AStoredModeThatNamesNoListIsAskedForAsItStands) {
    userData().undercityListMode = 200;
    openFromHud();
    EXPECT_EQ(server.next(0x4300).body, fromHex("c8000000"));
    EXPECT_EQ(userData().undercityListMode, 200);
    EXPECT_EQ(screen_->listMode(), 200);
    EXPECT_TRUE(showsText("Mossy Cellar"));
    tap("close");
    runFrames(2);

    // The mode that a caller gives is the same byte, whatever the sign of `char`.
    quivane::openScreen(quivane::UndercityUI::node(char(200)));
    waitForReplies();
    EXPECT_EQ(server.next(0x4300).body, fromHex("c8000000"));
}

TEST_F(Dungeons, TheSecondListShowsMarksSharedCountsAndTheShareButton) {
    userData().undercityListMode = quivane::UndercityUI::kSecondList;
    openFromHud();
    EXPECT_EQ(textOf("tx3"), "2/5+1");
    EXPECT_TRUE(visible("zongcishu"));
    EXPECT_FALSE(visible("cishu"));
    EXPECT_TRUE(visible("libaodonghua"));
    EXPECT_TRUE(visible("tztg"));
    EXPECT_TRUE(visible("tz2"));
    EXPECT_FALSE(visible("tz3"));
    tapRow("Heroic Forge");
    EXPECT_TRUE(visible("tztg"));
    EXPECT_FALSE(visible("tz1"));
    quivane::UndercityUI::hideShareButton();
    runFrames(1);
    EXPECT_FALSE(visible("libaodonghua"));

    tap("diaoluo");
    waitForReplies();
    EXPECT_FALSE(visible("num2")) << "the second list's drops have no soul skills";
}

TEST_F(Dungeons, AnItemsJumpSelectsItsDungeonOnceAndOtherwiseTheLastWithinReach) {
    server.with([](sample::Realm& realm) {
        auto& rows = realm.state<sample::Dungeons>().lists[0].rows;
        rows[2].highlight = false;
        // More rows than the pane shows, so that the list has room to scroll to the selected one.
        for (uint16_t k = 0; k < 12; ++k) {
            sample::Dungeon more{
                .id = uint16_t(200 + k), .name = "Deep Vault " + std::to_string(k), .level = 90};
            rows.push_back(more);
        }
    });
    userData().setIsGetEquip(true);
    userData().setUnderCityIndex(14);
    openFromHud();
    EXPECT_EQ(screen_->selectedRow(), 3u);
    EXPECT_FALSE(userData().getIsGetEquip());
    {
        const quivane::LayoutView layout(screen_->getSurface());
        auto* pane = layout.scrollView("taskbar1a");
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->getViewPortRect().y, 3 * layout.sizeOf("1").height)
            << "the list scrolls to the selected row";
    }
    tap("close");
    runFrames(2);

    openFromHud();
    EXPECT_EQ(screen_->selectedRow(), 4u) << "the row before the first that is beyond the level";
    tap("close");
    runFrames(2);

    userData().setIsGetEquip(true);
    userData().setUnderCityIndex(99);
    openFromHud();
    EXPECT_EQ(screen_->selectedRow(), 0u);
}

// The item detail's jump belongs to the opening that it came with: when that list is refused, the next
// opening selects its own default row.
TEST_F(Dungeons, AJumpWhoseListIsRefusedLeavesTheNextOpeningItsDefault) {
    server.replyTo(0x4300, Packet::refusal(0x4301, "The lists are closed."));
    userData().setIsGetEquip(true);
    userData().setUnderCityIndex(14);
    openFromHud();
    EXPECT_EQ(warningLine(), "The lists are closed.");
    EXPECT_EQ(screen_->selectedRow(), std::nullopt);
    tap("close");
    runFrames(2);

    server.restore(0x4300);
    openFromHud();
    EXPECT_EQ(screen_->selectedRow(), 2u) << "the highlighted Ember Forge, not Frost Keep";
    EXPECT_FALSE(userData().getIsGetEquip());
}

// The screen hears the drops, the guild settings and the guild ranking from its start, not only after their
// taps: each opens its screen above whenever it comes.
TEST_F(Dungeons, TheDropsAndTheGuildSettingsAndRankingOpenWheneverTheyCome) {
    openFromHud();
    push(Packet(0x4322).u32(1).u32(61001).string("Ember Ring").u8(4).u32(13).u32(0));
    EXPECT_NE(findNode<quivane::UndercityQueryUI>(), nullptr);
    push(Packet(0x7908).u32(1).u32(12).u32(20).u32(30).u32(1).u32(1).u32(12).string("Deep Vault"));
    EXPECT_NE(findNode<quivane::LegionUndercitySet>(), nullptr);
    push(Packet(0xD0A1).u32(1).u32(1).u32(4242).string("Brannoc").u32(3).u32(9000).u32(12));
    EXPECT_NE(findNode<quivane::LegionUndercityRankUI>(), nullptr);
}

TEST_F(Dungeons, EachDropOpensItsOwnDetail) {
    openFromHud();
    tapRow("Mossy Cellar");
    tap("diaoluo");
    waitForReplies();
    server.forgetRequests();
    std::vector<Widget> rightIcons;
    for (const Widget& widget : widgets()) {
        if (widget.name == "3" && widget.kind == "UEPCanvas")
            rightIcons.push_back(widget);
    }
    ASSERT_EQ(rightIcons.size(), 1u) << "the second row has no right item";
    tap(rightIcons[0].rect.centre());
    waitForReplies();
    EXPECT_EQ(server.next(0x2B50).body, fromHex("4aee0000")) << "Moss Potion";
}

// The right icon of the second row is the fourth item: the row's tag, 2, and one more.
TEST_F(Dungeons, TheRightIconOfTheSecondRowIsTheFourthItem) {
    openFromHud();
    Packet four = Packet(0x4322).u32(4);
    for (uint32_t item = 0; item < 4; ++item)
        four.u32(61001 + item).string("Drop " + std::to_string(item)).u8(1).u32(13);
    push(four.u32(0));
    auto* drops = findNode<quivane::UndercityQueryUI>();
    ASSERT_NE(drops, nullptr);
    std::optional<Widget> second;
    for (const Widget& widget : visibleWidgets(*drops)) {
        if (widget.name == "3" && widget.kind == "UEPCanvas" && widget.node->getTag() == 2)
            second = widget;
    }
    ASSERT_TRUE(second);
    server.forgetRequests();
    tap(second->rect.centre());
    waitForReplies();
    EXPECT_EQ(server.next(0x2B50).body, fromHex("4cee0000")) << "Drop 3";
}

// Each tab's list is laid from the top of the pane, wherever the other tab's list was scrolled to.
TEST_F(Dungeons, EachTabOfTheDropsStartsAtTheTopOfItsList) {
    openFromHud();
    Packet drops = Packet(0x4322).u32(12);
    for (uint32_t item = 0; item < 12; ++item)
        drops.u32(61001 + item).string("Drop " + std::to_string(item)).u8(1).u32(13);
    drops.u32(12);
    for (uint32_t skill = 0; skill < 12; ++skill)
        drops.u32(3001 + skill).u16(7).u16(2).u32(150).string("Skill " + std::to_string(skill)).string("");
    push(drops);
    auto* screen = findNode<quivane::UndercityQueryUI>();
    ASSERT_NE(screen, nullptr);
    qv::UIScrollView* pane = quivane::LayoutView(screen->getSurface()).scrollView("nrk");
    ASSERT_NE(pane, nullptr);
    for (const char* tab : {"num2", "num1"}) {
        SCOPED_TRACE(tab);
        pane->lookAt(0, 60);
        ASSERT_EQ(pane->getViewPortRect().y, 60);
        tap(tab);
        runFrames(2);
        EXPECT_EQ(pane->getViewPortRect().y, 0);
    }
}

TEST_F(Dungeons, ARefusedGuildListKeepsTheViewAndASelectionPastTheEndFallsToTheFirst) {
    server.with([](sample::Realm& realm) {
        sample::enterGuild(realm, realm.state<sample::Guilds>().listed[5], 4, 0);
    });
    waitForReplies();
    openFromHud();
    // The mode is the guild's only once its list has come: refused, the normal list stays in its own.
    server.replyTo(0x7901, Packet::refusal(0x7902, "The guild hall is locked."));
    tap("jtfb");
    waitForReplies();
    EXPECT_EQ(warningLine(), "The guild hall is locked.");
    EXPECT_EQ(screen_->listMode(), quivane::UndercityUI::kFirstList);
    EXPECT_TRUE(visible("innerframe"));
    EXPECT_FALSE(visible("innerframea"));
    server.restore(0x7901);

    // The guild tab stays marked, and so takes no tap until another tab is chosen.
    tap("fb");
    waitForReplies();
    tap("jtfb");
    waitForReplies();
    tapRow("Night Grove");
    ASSERT_EQ(screen_->selectedRow(), 3u);
    server.with([](sample::Realm& realm) { sample::guildDungeonsOf(realm)->dungeons.resize(2); });
    screen_->getLegionUnderCityInfo();
    waitForReplies();
    EXPECT_EQ(screen_->selectedRow(), 0u);
    EXPECT_FALSE(showsText("Night Grove"));

    server.replyTo(0x7901, Packet::refusal(0x7902, "The guild hall is locked."));
    screen_->getLegionUnderCityInfo();
    waitForReplies();
    EXPECT_EQ(warningLine(), "The guild hall is locked.");
    EXPECT_TRUE(showsText("Iron Crypt"));
    EXPECT_TRUE(visible("innerframea"));
}

} // namespace
} // namespace test
