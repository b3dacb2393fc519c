// The activity hall as it is played: opened by the server's push or on a named activity, its tabs and list,
// joining activities of each kind, and the limited-time achievements inside it.

#include "Classes/reward/activity/CHuoDong.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/notice/BackLog.h"
#include "Classes/instance/battlefield/BattlefieldList.h"
#include "Classes/item/ItemShow.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/reward/activity/LimitAchieveUI.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/reward/rank/RankDescInfo.h"
#include "Classes/reward/rank/RankMainUI.h"
#include "Classes/reward/signin/SignIn.h"
#include "Classes/reward/vip/QVVipMainScene.h"
#include "Classes/reward/vip/QVVipPrivilege.h"
#include "Classes/shop/mall/Shopping.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPButton.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/EventHours.h"
#include "sample/server/modules/Quests.h"
#include "tests/Classes/reward/RewardPages.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/BattlefieldLists.h"
#include "tests/support/game/InGame.h"

#include <ranges>
#include <tuple>

namespace test {
namespace {

/// The mission that the harvest run gives.
constexpr uint32_t kHarvestErrand = 1061;

using namespace quivane;
using testing::HasSubstr;

class ActivityHall : public InGame {
protected:
    CHuoDong* hall() const { return CHuoDong::getInstance(); }
    LayoutView view() const { return LayoutView(hall()->getSurface()); }

    void openByPush(uint8_t limitedFirst = 0, uint8_t openingFirst = 0) {
        push(Packet(0x3C05).u8(limitedFirst).u8(openingFirst));
        waitForReplies();
        ASSERT_TRUE(hall());
    }
    void openOn(int tab, const std::string& name) {
        openScreen(CHuoDong::node(tab, name));
        waitForReplies();
        ASSERT_TRUE(hall());
    }
    /// Chooses the row of that name and asks to join it.
    void join(const std::string& name) {
        ASSERT_TRUE(tapText(name));
        ASSERT_EQ(hall()->getList().name, name);
        ASSERT_TRUE(tap(view().isVisible("but1") ? "but1" : "but2"));
        waitForReplies();
    }
    bool checked(const std::string& name) const {
        auto* toggle = view().find<ui::UEPToggleButton>(name);
        return toggle && toggle->getSelected();
    }
    /// Whether the description holds that text, shown or scrolled out of sight.
    bool described(const std::string& words) const {
        for (engine::Node* block : view().scrollView("neirong")->getComponents()) {
            const auto* text = dynamic_cast<TextShow*>(block);
            if (text && text->displayedText().find(words) != std::string::npos)
                return true;
        }
        return false;
    }
    /// The activity rows from the top: each row's holder holds the copy of the template.
    std::vector<LayoutView> activityRows() const {
        std::vector<LayoutView> copies;
        for (const LayoutView& holder : rowsOf(view(), "huadong"))
            for (engine::Node* child : holder.root()->getChildren())
                if (dynamic_cast<LayoutView::Component*>(child))
                    copies.emplace_back(child);
        return copies;
    }
    size_t notices() const {
        size_t count = 0;
        for (engine::Node* child : view().get("huadong")->getChildren())
            count += child->getTag() == 20;
        return count;
    }
};

TEST_F(ActivityHall, ThePushOpensTheFirstTabWithTheFirstActivityDescribed) {
    openByPush();
    EXPECT_FALSE(view().isVisible("xianshi"));
    EXPECT_FALSE(view().isVisible("kaifu"));
    EXPECT_TRUE(checked("yunying"));
    EXPECT_EQ(hall()->getHuoDongMax(), 5);
    EXPECT_EQ(hall()->GetChooseHD(), 0);
    EXPECT_TRUE(showsText("Town crier"));
    EXPECT_TRUE(showsText("Help the farmers of Greenhollow bring in the harvest before the rain."));
    EXPECT_TRUE(described("08:00 to 22:00"));
    EXPECT_TRUE(described("0/3"));
    // Reward items use the second join button; two items fill two of the five slots.
    EXPECT_TRUE(view().isVisible("but2"));
    EXPECT_FALSE(view().isVisible("but1"));
    EXPECT_TRUE(view().isVisible("reward2"));
    EXPECT_FALSE(view().isVisible("reward3"));
    saveScreenshot("activity_hall");

    // Another push while the hall is open opens no second one.
    server.forgetRequests();
    push(Packet(0x3C05).u8(0).u8(0));
    waitForReplies();
    EXPECT_FALSE(server.received(0x3C00));

    ASSERT_TRUE(tapText("Town crier"));
    EXPECT_EQ(hall()->GetChooseHD(), 3);
    const auto rows = activityRows();
    ASSERT_GE(rows.size(), 4u);
    EXPECT_FALSE(rows[0].get<ui::UEPToggleButton>("huodong")->getSelected()) << "the row chosen before";
    EXPECT_TRUE(rows[3].get<ui::UEPToggleButton>("huodong")->getSelected());
    EXPECT_TRUE(described("No limit"));
    EXPECT_TRUE(view().isVisible("but1"));
    EXPECT_FALSE(view().isVisible("reward1"));
}

TEST_F(ActivityHall, EachTabCarriesTheBadgeOfItsKindAtItsTopRightCorner) {
    openOn(CHuoDong::kFirstTab, "");
    const std::pair<const char*, int> tabs[] = {
        {"yunying", 16}, {"shiduan", 17}, {"xianshi", 18}, {"kaifu", 19}};
    for (const auto& [tab, kind] : tabs) {
        const engine::Node* button = view().get(tab);
        ASSERT_TRUE(button) << tab;
        const BackLog* badge = nullptr;
        for (engine::Node* child : button->getChildren()) {
            if (auto* found = dynamic_cast<const BackLog*>(child))
                badge = found;
        }
        ASSERT_TRUE(badge) << tab;
        EXPECT_EQ(badge->getKind(), kind) << tab;
        EXPECT_FLOAT_EQ(badge->getPositionX(),
                        button->getContentSize().width - badge->getContentSize().width + 8)
            << tab;
        EXPECT_FLOAT_EQ(badge->getPositionY(), -3) << tab;
        EXPECT_EQ(badge->getZOrder(), 1) << tab;
    }
}

// A page that names no tab of the mall's leaves every tab up and asks for no goods.
TEST_F(ActivityHall, TheMallOpensOnTheTabThatTheAnswerNames) {
    openByPush();
    struct Case {
        uint8_t page;
        const char* tab; ///< Null where none is checked.
        const char* firstGoods;
    };
    for (const Case& each :
         {Case{2, "titlebutton2", "Crimson plate"}, Case{0, nullptr, nullptr}, Case{9, nullptr, nullptr}}) {
        SCOPED_TRACE(int(each.page));
        server.replyTo(0x3C06, Packet(0x3C07).u8(2).u8(each.page));
        server.forgetRequests();
        join("Daily sign-in");
        Shopping* mall = Shopping::getInstance();
        ASSERT_TRUE(mall);
        const LayoutView shown(mall->getSurface());
        for (int tab = 1; tab <= 4; ++tab) {
            const std::string name = "titlebutton" + std::to_string(tab);
            EXPECT_EQ(shown.isChecked(name), each.tab && name == each.tab) << name;
        }
        // The hot area's goods are asked for in any case.
        int asked = 0;
        for (; server.received(0x4E02); ++asked)
            server.next(0x4E02);
        EXPECT_EQ(asked, each.tab ? 2 : 1);
        if (each.firstGoods)
            EXPECT_EQ(shown.inside("goods3").textOf("3"), each.firstGoods);
        else
            EXPECT_FALSE(shown.isVisible("goods3"));
        if (each.page == 0)
            saveScreenshot("mall_from_hall_without_tab");
        mall->setClosedEvent();
        runFrames(2);
    }
}

TEST_F(ActivityHall, JoinAnswersActByTheActivitysKind) {
    openByPush();
    server.forgetRequests();

    join("Town crier");
    EXPECT_THAT(confirmText(), HasSubstr("Hear ye!"));
    EXPECT_TRUE(server.received(0x3C00)) << "the list is asked for again";
    confirm();

    join("Daily events");
    EXPECT_THAT(warningLine(), HasSubstr("The riddles start at dusk."));

    join("Daily sign-in");
    // The sign-in opens on its own above the hall, and what its page lets through reaches nothing beneath.
    auto* signIn = dynamic_cast<SignIn*>(mainScreenStack()->getController());
    ASSERT_TRUE(signIn) << "code 12";
    EXPECT_FALSE(GetRewardMainUI::getInstance());
    waitForReplies();
    EXPECT_TRUE(server.received(0x5310));
    saveScreenshot("activity_hall_sign_in");
    server.forgetRequests();
    tap(*view().get("shiduan"));
    runFrames(2);
    EXPECT_FALSE(server.received(0x3C02)) << "the hall's tab lies beneath the page";
    // The close a player sees over the hall is the page's own, and it leads back to the hall.
    tap(*LayoutView(signIn->getSurface()).get("close"));
    runFrames(2);
    ASSERT_EQ(mainScreenStack()->getController(), hall());
    join("Activity ranking");
    ASSERT_TRUE(RankMainUI::getInstance()) << "code 17";
    EXPECT_EQ(CHuoDong::getChlidId(), 1);
    RankMainUI::getInstance()->setClosedEvent();
    runFrames(2);
    // The other screen codes, each opening its screen above the hall.
    using IsScreen = bool (*)(MenuController*);
    const std::vector<std::pair<uint8_t, IsScreen>> codes = {
        {7, [](MenuController* top) { return dynamic_cast<QVVipMainScene*>(top) != nullptr; }},
        {9, [](MenuController* top) { return dynamic_cast<CardRecharge*>(top) != nullptr; }},
        {15, [](MenuController* top) { return dynamic_cast<PetCardUI*>(top) != nullptr; }},
    };
    for (const auto& [code, isScreen] : codes) {
        server.replyTo(0x3C06, Packet(0x3C07).u8(code).u8(0));
        join("Daily sign-in");
        MenuController* top = mainScreenStack()->getController();
        ASSERT_TRUE(isScreen(top)) << int(code);
        top->setClosedEvent();
        runFrames(2);
        ASSERT_EQ(mainScreenStack()->getController(), hall()) << int(code);
    }
    server.restore(0x3C06);

    server.replyTo(0x3C06, Packet::refusal(0x3C07, "The fields are flooded."));
    join("Harvest run");
    EXPECT_EQ(warningLine(), "The fields are flooded.");
    ASSERT_TRUE(hall());
    server.restore(0x3C06);

    // The list has a prize mark, so the activity notice outlives the hall.
    userData().setHuodongInfo(true);
    join("Harvest run");
    runFrames(2);
    EXPECT_FALSE(hall()) << "the run closes the hall";
    // The route asked for leads to the road above the wheat of the fields, which the run's errand names.
    sample::Request route = server.next(0x9300);
    EXPECT_EQ(route.u16(), 2u);
    EXPECT_EQ(route.u8(), 1u);
    EXPECT_EQ(route.u16(), 27u);
    EXPECT_EQ(route.u16(), 24u);
    waitForReplies();
    const quivane::TaskListNotifify* tasks = userData().getTaskList(false);
    ASSERT_TRUE(tasks);
    const auto* errand = tasks->getMissionFromId(kHarvestErrand);
    ASSERT_TRUE(errand) << "the run gives its errand, whose hand-in is the run done";
    EXPECT_TRUE(errand->isAccepted());
    EXPECT_TRUE(userData().getHuodongInfo());
}

// The game's morning is half past nine: the evening market is not held, and a tap on its "Go now" says when
// it is, walks nowhere and counts as no event joined.
TEST_F(ActivityHall, AnEventOutOfItsHoursSaysWhenItIsHeldAndGoesNowhere) {
    constexpr uint32_t kTodaysEvents = 1035;
    const auto eventsJoined = [&] {
        uint32_t reached = 0;
        server.with([&](sample::Realm& realm) {
            if (const sample::QuestMission* mission = realm.state<sample::Quests>().find(kTodaysEvents))
                reached = mission->reached;
        });
        return reached;
    };
    const uint32_t joinedBefore = eventsJoined();
    openByPush();
    ASSERT_TRUE(tap("shiduan"));
    waitForReplies();
    server.forgetRequests();
    join("Evening market");
    EXPECT_TRUE(described("19:00 to 21:00"));
    EXPECT_EQ(warningLine(), "The Evening market is held from 19:00 to 21:00.");
    EXPECT_FALSE(server.received(0x9300)) << "no walk";
    EXPECT_EQ(user().autoRunTargetMap, 0);
    EXPECT_TRUE(hall()) << "the hall stays open";
    EXPECT_EQ(eventsJoined(), joinedBefore);
}

TEST_F(ActivityHall, TheJoinNoticeBoxAnswersNobodyAndOutlivesTheHall) {
    openByPush();
    join("Town crier");
    ASSERT_TRUE(PopUpNode::getInstance());
    PopUpUI* box = PopUpNode::getInstance()->getShownPopUp();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getOkAction()->toString(), "huoding_ok");
    EXPECT_FALSE(box->getActionListener());
    EXPECT_FALSE(box->getCancelButton()->isVisible());

    hall()->setClosedEvent();
    runFrames(2);
    ASSERT_FALSE(hall());
    EXPECT_THAT(confirmText(), HasSubstr("Hear ye!"));
    confirm();
    runFrames(2);
    EXPECT_EQ(confirmText(), "");
}

TEST_F(ActivityHall, ANameOnlyOnTheSecondTabSwitchesToIt) {
    openOn(CHuoDong::kNamedActivity, "Limited events");
    EXPECT_TRUE(server.received(0x3C02));
    EXPECT_EQ(hall()->getUiType(), CHuoDong::kShiduan);
    EXPECT_TRUE(checked("shiduan"));
    EXPECT_EQ(hall()->GetChooseHD(), 1);
    EXPECT_EQ(hall()->GetIsScrollPanPoint(), 0);
    EXPECT_TRUE(showsText("Festivals that come but once a season."));
    EXPECT_TRUE(view().isVisible("kaifu")) << "opened on a name, no tab is hidden";
}

TEST_F(ActivityHall, TheTimedTabLeadsIntoTheEventModes) {
    openByPush();
    ASSERT_TRUE(tap("shiduan"));
    waitForReplies();
    EXPECT_EQ(hall()->getHuoDongMax(), 9);
    // The second tab hides the template's toggle; the rows, read afresh from the file, keep theirs.
    EXPECT_FALSE(view().inside("mingcheng").isVisible("huodong"));
    ASSERT_TRUE(tapText("World boss"));
    EXPECT_EQ(hall()->getList().name, "World boss");
    EXPECT_TRUE(showsText("Seal battle"));
    EXPECT_TRUE(showsText("World boss"));
    saveScreenshot("activity_hall_timed");
    // The last ones lie below the fold until the list is dragged up.
    const engine::Rect list = viewRect(*view().get("huadong"));
    drag({list.centre().x, list.centre().y + 100}, {list.centre().x, list.centre().y - 100});
    runFor(1);
    EXPECT_TRUE(showsText("Snow battle"));
    EXPECT_TRUE(showsText("Endless trial"));
    saveScreenshot("activity_hall_timed_scrolled");
    drag({list.centre().x, list.centre().y - 100}, {list.centre().x, list.centre().y + 100});
    runFor(1);

    server.forgetRequests();
    server.with(sample::skipToTheSealBattle);
    join("Seal battle");
    EXPECT_TRUE(server.received(0x6500));
    waitForMap();
    EXPECT_EQ(userData().mapKind, MapKind::SealBattle);
}

TEST_F(ActivityHall, ANamedActivityFarDownTheListIsCentredAndShowsFiveOfItsSevenItems) {
    // Twenty activities; the tenth has seven reward items and no caption for its join button.
    Packet list(0x3C03);
    list.u16(20);
    for (uint32_t id = 1; id <= 20; ++id) {
        const uint8_t items = id == 10 ? 7 : 0;
        list.u32(id).u16(1).string("Activity " + std::to_string(id)).string("Come along.").string("");
        list.string("").u8(3).string("").u8(0).u8(0).u8(0).u16(id == 10 ? 0 : 1).string("").u32(0).u32(0);
        list.u8(items);
        for (uint8_t item = 0; item < items; ++item)
            list.u32(301).u32(1).u16(1).u8(0);
        list.u8(0).u8(0).u32(0).u32(0);
    }
    server.replyTo(0x3C02, list);
    openOn(CHuoDong::kSecondTab, "Activity 10");
    ASSERT_EQ(hall()->GetChooseHD(), 9);
    const auto rows = activityRows();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_TRUE(rows[9].get<ui::UEPToggleButton>("huodong")->getSelected());
    const qv::Rectangle2D shown = view().scrollView("huadong")->getViewPortRect();
    const auto holders = rowsOf(view(), "huadong");
    ASSERT_EQ(holders.size(), 20u);
    EXPECT_NEAR(holders[9].root()->getPositionY() - shown.y, shown.height / 2, 1)
        << "the row's top in the middle";

    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_TRUE(view().isVisible("reward" + std::to_string(slot))) << slot;
    EXPECT_FALSE(view().isVisible("but1"));
    EXPECT_FALSE(view().isVisible("but2")) << "no caption, no button";
}

// A list that names no activity chooses its first row again, whichever the player had chosen: its description
// shows, and its join and its reward items are the first activity's.
TEST_F(ActivityHall, AListThatNamesNoActivityChoosesItsFirstRowAgain) {
    openByPush();
    ASSERT_TRUE(tapText("Town crier"));
    ASSERT_EQ(hall()->GetChooseHD(), 3);
    CHuoDong::updateHuoDongList();
    waitForReplies();
    EXPECT_EQ(hall()->GetChooseHD(), 0);
    const auto rows = activityRows();
    ASSERT_EQ(rows.size(), hall()->getListInfo().size()) << "the last list's rows are gone";
    EXPECT_TRUE(rows[0].get<ui::UEPToggleButton>("huodong")->getSelected());
    EXPECT_FALSE(rows[3].get<ui::UEPToggleButton>("huodong")->getSelected());
    EXPECT_TRUE(described("Help the farmers"));
    EXPECT_FALSE(described("No limit"));

    const LIST_INFO first = hall()->getListInfo()[0];
    ASSERT_FALSE(first.award.items.empty());
    server.forgetRequests();
    ASSERT_TRUE(tap("reward1"));
    EXPECT_EQ(server.next(0x3C09).body, Packet(0).u32(first.id).u32(first.award.items[0].actionId).body);
}

// Another activity's description starts at the top of its pane, wherever the last one had been dragged.
TEST_F(ActivityHall, ANewDescriptionStartsAtTheTop) {
    openByPush();
    qv::UIScrollView& pane = *view().scrollView("neirong");
    pane.lookAt(0, 100, false);
    ASSERT_GT(pane.getViewPortRect().y, 0);
    ASSERT_TRUE(tapText("Town crier"));
    EXPECT_EQ(pane.getViewPortRect().y, 0);
}

TEST_F(ActivityHall, ItemsAloneShowWithoutTheRewardTitleAndATouchedItemAsksAboutTheChosenActivity) {
    openByPush();
    // Two activities with an item each, no reward text and no amounts.
    Packet list(0x3C01);
    list.u16(2);
    for (const auto& [id, name, item] :
         {std::tuple{601u, "Stone circle", 3101u}, {602u, "Reed maze", 3201u}}) {
        list.u32(id).u16(1).string(name).string("Come along.").string("").string("").u8(3);
        list.string("").u8(0).u8(0).u8(0).u16(1).string("").u32(0).u32(0);
        list.u8(1).u32(item).u32(1).u16(1).u8(2);
        list.u8(0).u8(0).u32(0).u32(0);
    }
    push(list);
    waitForReplies();
    ASSERT_TRUE(tapText("Reed maze"));
    const auto rewardTitles = [this] {
        size_t count = 0;
        for (engine::Node* block : view().scrollView("neirong")->getComponents())
            if (const auto* picture = dynamic_cast<const engine::Sprite*>(block))
                count += picture->getTexture()->getPath().ends_with("hd_tx2.png");
        return count;
    };
    EXPECT_EQ(rewardTitles(), 0u);
    EXPECT_TRUE(view().isVisible("reward1"));
    EXPECT_FALSE(view().isVisible("reward2"));
    EXPECT_TRUE(view().isVisible("but2"));

    server.forgetRequests();
    ASSERT_TRUE(tap("reward1"));
    EXPECT_EQ(server.next(0x3C09).body, Packet(0).u32(602).u32(3201).body);
}

// Items take the second join button and no items the first; the other is hidden, and so is the one in use
// when the activity has no caption, whatever the last description showed.
TEST_F(ActivityHall, TheJoinButtonIsTheOneOfItsItemsAndShowsOnlyWithACaption) {
    openByPush();
    struct Case {
        const char* name;
        bool items;
        uint16_t caption;
        bool first;
        bool second;
    };
    const std::vector<Case> cases = {
        {"Stone circle", true, 1, false, true},
        {"Reed maze", false, 2, true, false},
        {"Bell tower", true, 0, false, false},
        {"Quiet pond", false, 0, false, false},
    };
    Packet list(0x3C01);
    list.u16(uint16_t(cases.size()));
    uint32_t id = 700;
    for (const Case& each : cases) {
        list.u32(++id).u16(1).string(each.name).string("Come along.").string("").string("").u8(3);
        list.string("").u8(0).u8(0).u8(0).u16(each.caption).string("").u32(0).u32(0);
        list.u8(each.items ? 1 : 0);
        if (each.items)
            list.u32(3101).u32(1).u16(1).u8(2);
        list.u8(0).u8(0).u32(0).u32(0);
    }
    push(list);
    waitForReplies();
    // From the last row up: the first is chosen already, and a chosen row takes no touch.
    for (const Case& each : std::views::reverse(cases)) {
        SCOPED_TRACE(each.name);
        view().show("but1", "but2");
        ASSERT_TRUE(tapText(each.name));
        ASSERT_EQ(hall()->getList().name, each.name);
        EXPECT_EQ(view().isVisible("but1"), each.first);
        EXPECT_EQ(view().isVisible("but2"), each.second);
    }
}

TEST_F(ActivityHall, ANameOnTheFirstTabIsChosenThere) {
    openOn(CHuoDong::kNamedActivity, "Daily events");
    EXPECT_FALSE(server.received(0x3C02));
    EXPECT_EQ(hall()->getUiType(), CHuoDong::kYunying);
    EXPECT_EQ(hall()->GetChooseHD(), 4);
    EXPECT_TRUE(showsText("Riddles by lantern light in the square."));
    // Its row is checked.
    const ui::UEPToggleButton* chosen = nullptr;
    for (const auto* toggle : findAll<ui::UEPToggleButton>())
        chosen = toggle->getName() == "huodong" && toggle->getTag() == 104 ? toggle : chosen;
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(chosen->getSelected());
}

TEST_F(ActivityHall, TheIntroductionRewardTextAndTipsShowOnlyUnderTheirTitlePictures) {
    loseFile("hd_tx1.png");
    loseFile("hd_tx2.png");
    loseFile("hd_tx3.png");
    openByPush();
    EXPECT_FALSE(described("Help the farmers"));
    EXPECT_FALSE(described("Gold and experience for every run."));
    EXPECT_FALSE(described("Reap three wheat sheaves in Windmere"));
    EXPECT_TRUE(described("08:00 to 22:00")) << "the opening times stand without their title picture";
    EXPECT_TRUE(described("0/3"));
    EXPECT_TRUE(view().isVisible("reward1")) << "and so do the reward items";
}

TEST_F(ActivityHall, TheRewardAmountsStandOnTheirIconsAndTheItemsInFramedCellsOfTheirOwnSize) {
    openByPush();
    std::vector<const qv::UICompoment*> amounts;
    for (engine::Node* block : view().scrollView("neirong")->getComponents())
        if (const auto* row = dynamic_cast<const qv::UICompoment*>(block); row && row->getLayerRect())
            amounts.push_back(row);
    ASSERT_EQ(amounts.size(), 2u) << "the gold and the experience";
    for (const qv::UICompoment* row : amounts)
        EXPECT_EQ(row->getLayerRect()->getClipSize(), 1);

    const engine::Ref<ItemShow> framed(ItemShow::node(ItemShow::kInLayout, true, {}, true));
    for (const char* slot : {"reward1", "reward2"}) {
        const ItemShow* cell = nullptr;
        for (engine::Node* child : view().get(slot)->getChildren())
            cell = cell ? cell : dynamic_cast<const ItemShow*>(child);
        ASSERT_TRUE(cell) << slot;
        EXPECT_TRUE(cell->getLayerRect()) << slot << " is framed";
        EXPECT_EQ(cell->getContentSize().width, framed->getContentSize().width) << slot;
        EXPECT_EQ(cell->getContentSize().height, framed->getContentSize().height) << slot;
    }
}

// The description goes down from the top of its pane: each title picture hangs from its place and each text
// stands on it, a title 3 points above what it heads, a text 10 above the next title, an amount 6 above the
// next block; the first amount stands 5 points in, with its number further along than the second's.
TEST_F(ActivityHall, TheDescriptionStacksItsBlocksDownItsPane) {
    openByPush();
    ASSERT_EQ(hall()->getList().name, "Harvest run");
    enum Kind { Title, Words, Amount };
    struct Block {
        Kind kind;
        float x;
        float gap; ///< To the next block.
    };
    const std::vector<Block> expected = {
        {Title, 0, 3}, {Words, 0, 3},  {Title, 0, 3}, {Words, 0, 10}, {Amount, 5, 6}, {Amount, 0, 6},
        {Title, 0, 3}, {Words, 0, 10}, {Title, 0, 3}, {Words, 0, 10}, {Title, 0, 3},  {Words, 0, 0},
    };
    qv::UIScrollView& pane = *view().scrollView("neirong");
    const engine::ChildList blocks = pane.getComponents();
    ASSERT_EQ(blocks.size(), expected.size());
    float y = 0;
    for (size_t index = 0; index < expected.size(); ++index) {
        SCOPED_TRACE(index);
        const engine::Node& block = *blocks[index];
        const Block& want = expected[index];
        EXPECT_FLOAT_EQ(block.getPositionX(), want.x);
        EXPECT_FLOAT_EQ(block.getPositionY(), y);
        switch (want.kind) {
        case Title:
            EXPECT_TRUE(dynamic_cast<const engine::Sprite*>(&block));
            EXPECT_EQ(block.getAnchorPoint(), engine::Point(0, 1));
            break;
        case Words:
            EXPECT_TRUE(dynamic_cast<const TextShow*>(&block));
            EXPECT_EQ(block.getAnchorPoint(), engine::Point(0, 0));
            EXPECT_FLOAT_EQ(block.getContentSize().width, view().get("neirong")->getContentSize().width - 10);
            break;
        case Amount: {
            EXPECT_EQ(block.getContentSize(), engine::Size(200, 20));
            EXPECT_EQ(block.getAnchorPoint(), engine::Point(0, 0.5f));
            const TextShow* number = nullptr;
            for (engine::Node* child : block.getChildren())
                number = number ? number : dynamic_cast<const TextShow*>(child);
            ASSERT_TRUE(number);
            EXPECT_EQ(number->getPosition(), engine::Point(want.x == 5 ? 125 : 130, 10));
            EXPECT_EQ(number->getAnchorPoint(), engine::Point(0, 0.5f));
            break;
        }
        }
        y += block.getContentSize().height + want.gap;
    }
}

TEST_F(ActivityHall, ARewardSlotHoldsOnlyTheCellOfTheActivityDescribed) {
    openByPush();
    ASSERT_EQ(hall()->getList().name, "Harvest run");
    // Something of the layout's own in the first slot: describing an activity again clears it.
    auto* stray = engine::create<engine::Node>();
    view().get("reward1")->addChild(stray);
    const engine::Ref<engine::Node> held(stray);
    ASSERT_TRUE(tapText("Town crier"));
    ASSERT_TRUE(tapText("Harvest run"));
    EXPECT_EQ(stray->getParent(), nullptr);
    ASSERT_EQ(view().get("reward1")->getChildren().size(), 1u);
    EXPECT_TRUE(dynamic_cast<ItemShow*>(view().get("reward1")->getChildren()[0]));
}

TEST_F(ActivityHall, RowsAreCopiesOfTheTemplateAsTheLayoutHasIt) {
    // A layout whose row template is hidden: the rows are hidden with it.
    changeFile("huodong/ui_huodong_new.gui.xml", [](std::string document) {
        const size_t at = document.find(" name=\"mingcheng\"");
        const size_t visible = document.find(" visible=\"true\"", at);
        EXPECT_NE(at, std::string::npos);
        EXPECT_NE(visible, std::string::npos);
        return visible == std::string::npos ? document : document.replace(visible, 15, " visible=\"false\"");
    });
    openByPush();
    const auto rows = activityRows();
    ASSERT_FALSE(rows.empty());
    for (const LayoutView& row : rows)
        EXPECT_FALSE(row.root()->isVisible());
}

TEST_F(ActivityHall, WithoutItsLayoutThePushOpensNothing) {
    loseFile("ui_huodong_new.gui.xml");
    push(Packet(0x3C05).u8(0).u8(0));
    waitForReplies();
    EXPECT_FALSE(hall());
    EXPECT_FALSE(server.received(0x3C00));
}

TEST_F(ActivityHall, AnEmptyListShowsOneNoticeUntilAListComes) {
    userData().setHuodongInfo(true);
    server.replyTo(0x3C00, Packet(0x3C01).u16(0));
    openByPush();
    EXPECT_FALSE(userData().getHuodongInfo()) << "no activity carries the mark";
    EXPECT_EQ(notices(), 1u);
    EXPECT_TRUE(showsText("No activities are on right now."));
    const engine::Node* pane = view().get("huadong");
    const engine::Node* notice = pane->getChildByTag(20);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->getPosition(), (engine::Point{0, pane->getContentSize().height / 2}));
    EXPECT_EQ(notice->getZOrder(), 1);
    EXPECT_FALSE(view().isVisible("but1"));
    EXPECT_FALSE(view().isVisible("but2"));
    server.replyTo(0x3C00, Packet(0x3C01).u16(0));
    CHuoDong::updateHuoDongList();
    waitForReplies();
    EXPECT_EQ(notices(), 1u);

    ASSERT_TRUE(tap("shiduan"));
    waitForReplies();
    EXPECT_EQ(notices(), 0u);
    EXPECT_TRUE(showsText("Evening market"));

    // An empty list after a full one empties the description, the reward slots and the join button it left.
    server.restore(0x3C00);
    ASSERT_TRUE(tap("yunying"));
    waitForReplies();
    ASSERT_FALSE(view().scrollView("neirong")->getComponents().empty());
    ASSERT_TRUE(view().isVisible("reward1"));
    ASSERT_TRUE(view().isVisible("but2"));
    server.replyTo(0x3C00, Packet(0x3C01).u16(0));
    CHuoDong::updateHuoDongList();
    waitForReplies();
    EXPECT_TRUE(view().scrollView("neirong")->getComponents().empty());
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_FALSE(view().isVisible("reward" + std::to_string(slot))) << slot;
    EXPECT_FALSE(view().isVisible("but1"));
    EXPECT_FALSE(view().isVisible("but2"));
}

TEST_F(ActivityHall, RepliesOfTheScreensItOpensAreTaken) {
    openByPush();
    // A refused list keeps the old one.
    server.replyTo(0x3C00, Packet::refusal(0x3C01, "busy"));
    CHuoDong::updateHuoDongList();
    waitForReplies();
    EXPECT_EQ(hall()->getHuoDongMax(), 5);

    server.replyTo(0x3C06, Packet(0x3C07).u8(10).u8(0));
    server.replyTo(0x5C0B, oneBattlefieldList());
    join("Daily sign-in");
    EXPECT_TRUE(server.received(0x5C0B));
    BattlefieldList* battlefields = findNode<BattlefieldList>();
    ASSERT_NE(battlefields, nullptr);
    EXPECT_EQ(battlefields->rowTags(), (std::vector<int>{BattlefieldList::kHelpRow, 0}));
    EXPECT_EQ(textOf("npcname"), "Battlefields");
    battlefields->setClosedEvent();
    runFrames(2);

    server.replyTo(0x3C06, Packet(0x3C07).u8(11).u8(0));
    server.replyTo(0x5C27, Packet(0x5C28, 3).string("The arena is closed."));
    join("Daily sign-in");
    EXPECT_EQ(warningLine(), "The arena is closed.");

    push(Packet(0x7001).string("The snowball fight begins soon."));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The snowball fight begins soon.");
}

TEST_F(ActivityHall, ScreenCodesThatHaveTheirOwnConditions) {
    openByPush();
    const auto answerWith = [&](uint8_t code) { server.replyTo(0x3C06, Packet(0x3C07).u8(code).u8(0)); };

    // The mounts open nothing, and say nothing, while the player is in a dungeon.
    answerWith(5);
    userData().mapKind = MapKind::SealBattle;
    join("Daily sign-in");
    userData().mapKind = MapKind::OpenWorld;
    EXPECT_EQ(mainScreenStack()->getController(), hall());
    EXPECT_EQ(warningLine(), "");

    // The dungeons say why they are closed below their level.
    answerWith(6);
    GameWorld::localUser()->setLevel(1);
    join("Daily sign-in");
    EXPECT_EQ(mainScreenStack()->getController(), hall());
    EXPECT_EQ(warningLine(), "The dungeon is not open to you yet.");

    // The arena's menu comes through a request of its own, whose answer the hall opens.
    answerWith(11);
    join("Daily sign-in");
    EXPECT_TRUE(server.received(0x5C27));
    waitForReplies();
    EXPECT_NE(mainScreenStack()->getController(), hall());
    EXPECT_NE(mainScreenStack()->getController(), nullptr);
}

TEST_F(ActivityHall, AListThatAJoinAskedForOpensAlsoAfterItsWaitRanOut) {
    openByPush();
    server.replyTo(0x5C0B, {});
    server.replyTo(0x3C06, Packet(0x3C07).u8(10).u8(0));
    join("Daily sign-in");
    EXPECT_TRUE(server.received(0x5C0B));
    runFor(21);
    EXPECT_FALSE(netWaitShown());
    server.replyTo(0x5C27, {});
    server.replyTo(0x3C06, Packet(0x3C07).u8(11).u8(0));
    join("Daily sign-in");
    EXPECT_TRUE(server.received(0x5C27));
    runFor(21);

    push(Packet(0x5C28, 3).string("The arena is closed."));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The arena is closed.");
    push(Packet(0x5C0C).string("Fields").u8(0).u8(0).u8(0).u32(0));
    waitForReplies();
    EXPECT_EQ(findAll<BattlefieldList>().size(), 1u);
}

TEST_F(ActivityHall, TheBattlefieldsOfTheVipScreenItOpensAreOneListThatQueuesOnce) {
    Packet functions = Packet(0x5605).u8(1);
    functions.u16(5).u16(5).u8(1).u16(1);
    server.replyTo(0x5604, functions);
    openByPush();
    server.replyTo(0x3C06, Packet(0x3C07).u8(7).u8(0));
    join("Daily sign-in");
    ASSERT_NE(QVVipMainScene::getInstance(false), nullptr);
    tap("tq");
    waitForReplies();
    ASSERT_TRUE(tap("kuang0"));
    waitForReplies();
    EXPECT_EQ(findAll<BattlefieldList>().size(), 1u) << "the hall did not ask";

    ASSERT_TRUE(tapText("Banner Vale"));
    waitForReplies();
    EXPECT_TRUE(server.received(0x5C00));
    EXPECT_EQ(findAll<PopUpUI>().size(), 1u);
    EXPECT_EQ(findAll<BattlefieldList>().size(), 0u);

    // A list that comes after the privileges' wait has run out is still theirs, and the hall, which did not
    // ask, opens none of it.
    confirm();
    runFrames(2);
    ASSERT_EQ(findAll<PopUpUI>().size(), 0u);
    server.forgetRequests();
    server.replyTo(0x5C0B, {});
    ASSERT_TRUE(tap("kuang0"));
    EXPECT_TRUE(server.received(0x5C0B)) << "the privileges ask again";
    runFor(21);
    EXPECT_FALSE(netWaitShown());
    push(Packet(0x5C0C).string("Fields").u8(0).u8(0).u8(0).u32(0));
    waitForReplies();
    EXPECT_EQ(findAll<BattlefieldList>().size(), 1u);

    // The hall says why an arena menu was refused.
    push(Packet(0x5C28, 3).string("The arena is closed."));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The arena is closed.");
}

TEST_F(ActivityHall, TheHallsLateBattlefieldsOpenOneListUnderTheVipScreensPrivileges) {
    Packet functions = Packet(0x5605).u8(1);
    functions.u16(5).u16(5).u8(1).u16(1);
    server.replyTo(0x5604, functions);
    openByPush();
    server.replyTo(0x5C0B, {});
    server.replyTo(0x3C06, Packet(0x3C07).u8(10).u8(0));
    join("Daily sign-in");
    EXPECT_TRUE(server.received(0x5C0B));
    runFor(21);
    // The hall's list is late; meanwhile the player opens the privileges, which ask for nothing yet.
    server.replyTo(0x3C06, Packet(0x3C07).u8(7).u8(0));
    join("Daily sign-in");
    ASSERT_NE(QVVipMainScene::getInstance(false), nullptr);
    tap("tq");
    waitForReplies();
    push(Packet(0x5C0C).string("Fields").u8(0).u8(0).u8(0).u32(0));
    waitForReplies();
    EXPECT_EQ(findAll<BattlefieldList>().size(), 1u) << "the hall's answer opens the hall's list alone";
}

TEST_F(ActivityHall, TheLimitedTabShowsTheChosenActivitysAchievementsInside) {
    openByPush(1, 0);
    EXPECT_FALSE(view().isVisible("kaifu"));
    EXPECT_TRUE(checked("xianshi"));
    EXPECT_TRUE(hall()->inLimitedMode());
    EXPECT_FALSE(view().isVisible("right"));
    auto* page = findNode<LimitAchieveUI>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getActivityId(), 0);
    EXPECT_TRUE(showsText("Three harvest runs (0/3)"));
    saveScreenshot("activity_hall_limited");

    ASSERT_TRUE(tapText("Winter trial"));
    waitForReplies();
    runFrames(2);
    page = findNode<LimitAchieveUI>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getActivityId(), 1);
    EXPECT_TRUE(showsText("Brave the frost"));
    EXPECT_FALSE(showsText("Three harvest runs (0/3)"));

    // A refresh asks for the limited list again.
    server.forgetRequests();
    CHuoDong::updateHuoDongList();
    EXPECT_TRUE(server.next(0x3C20).type != 0);
}

TEST_F(ActivityHall, AJoinAnswerCountsOnlyAsTheAnswerToTheJoin) {
    openByPush();
    server.replyTo(0x3C06, Packet(0x3C07).u8(9).u8(0));
    join("Daily sign-in");
    MenuController* top = mainScreenStack()->getController();
    ASSERT_TRUE(dynamic_cast<CardRecharge*>(top));
    top->setClosedEvent();
    runFrames(2);
    ASSERT_EQ(mainScreenStack()->getController(), hall());

    // The same answer again, unasked, as a server that repeats itself sends it: nothing opens over the hall.
    push(Packet(0x3C07).u8(9).u8(0));
    push(Packet(0x3C07).u8(9).u8(0));
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(mainScreenStack()->getController(), hall());
    EXPECT_TRUE(findAll<CardRecharge>().empty());
}

/// A list of activities that join with no limit: each of a name, an id and a join kind.
Packet activityList(const std::vector<std::tuple<std::string, uint32_t, uint8_t>>& activities) {
    Packet list(0x3C01);
    list.u16(uint16_t(activities.size()));
    for (const auto& [name, id, kind] : activities) {
        list.u32(id).u16(1).string(name).string("Come along.").string("").string("").u8(kind);
        list.string("All day").u8(0).u8(0).u8(0).u16(1).string("").u32(0).u32(0).u8(0);
        list.u8(0).u8(0).u32(0).u32(0);
    }
    return list;
}

TEST_F(ActivityHall, WhatItSaysOfItsActivitiesHoldsWhereThePlayerLooks) {
    RoadWalker(*this).tapHudIcon("activities");
    waitForReplies();
    ASSERT_TRUE(hall());
    ASSERT_TRUE(tap("shiduan"));
    waitForReplies();

    // The world boss may be hunted until he falls, once a day: the hall counts it.
    ASSERT_TRUE(tapText("World boss"));
    EXPECT_TRUE(described("0/1"));
    EXPECT_FALSE(described("No limit"));

    // The festival's word names only what the player can find from here.
    join("Limited events");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "The Harvest festival is on: three harvest runs earn its first prize.");
    EXPECT_FALSE(view().isVisible("xianshi"));
    confirm();

    // The battlefields' three battles a day are counted too, of which the hero has fought two, and their
    // list still opens. They stand further down, where the player drags the list.
    const engine::Point lowest = findText("World boss")->rect.centre();
    drag(lowest, {lowest.x, lowest.y - 280}, 0.2);
    runFor(1);
    ASSERT_TRUE(tapText("Battlefields"));
    EXPECT_TRUE(described("2/3"));
    EXPECT_FALSE(described("No limit"));

    // Every board of the activity ranking lists its players, the wealth's the role by its purse.
    ASSERT_TRUE(tap("yunying"));
    waitForReplies();
    join("Activity ranking");
    ASSERT_TRUE(RankMainUI::getInstance());
    ASSERT_TRUE(tap("but5"));
    waitForReplies();
    RankDescInfo* wealth = RankMainUI::getInstance()->pageView(5);
    ASSERT_TRUE(wealth);
    EXPECT_GT(wealth->rowCount(), 1u);
    ASSERT_TRUE(wealth->ownRow());
    const LayoutView own(wealth->ownRow());
    EXPECT_EQ(own.textOf("1"), "Aldric");
    EXPECT_EQ(own.textOf("2"), std::to_string(userData().getMoney()));
    saveScreenshot("activity_ranking_wealth");
}

TEST_F(ActivityHall, AJoinAnswerActsOnTheActivityAskedAboutAfterANewListMovedIt) {
    openByPush();
    push(activityList(
        {{"Card tables", 501, LIST_INFO::kOpenScreen}, {"Long walk", 502, LIST_INFO::kAutoRun}}));
    waitForReplies();
    server.replyTo(0x3C06, std::vector<Packet>{});
    join("Card tables");
    EXPECT_EQ(server.next(0x3C06).u32(), 501u);
    // Meanwhile the walk comes first; the answer, a screen to open, is the card tables'.
    push(activityList(
        {{"Long walk", 502, LIST_INFO::kAutoRun}, {"Card tables", 501, LIST_INFO::kOpenScreen}}));
    push(Packet(0x3C07).u8(9).u8(0));
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(dynamic_cast<CardRecharge*>(mainScreenStack()->getController()));
    EXPECT_TRUE(hall()) << "no walk closed the hall";

    // Once the list no longer holds it, its answer is dropped.
    mainScreenStack()->getController()->setClosedEvent();
    runFrames(2);
    join("Card tables");
    push(activityList({{"Long walk", 502, LIST_INFO::kAutoRun}}));
    push(Packet(0x3C07).u8(1).u16(27).u16(24));
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(hall());
    EXPECT_FALSE(server.received(0x9300)) << "nobody walks";
}

TEST_F(ActivityHall, AJoinAnsweredAfterItsWaitRanOutIsAnsweredForItselfAndNotTheNextJoin) {
    openByPush();
    push(activityList(
        {{"Card tables", 501, LIST_INFO::kOpenScreen}, {"Long walk", 502, LIST_INFO::kAutoRun}}));
    waitForReplies();
    server.replyTo(0x3C06, std::vector<Packet>{});
    join("Card tables");
    runFor(21);
    join("Long walk");
    EXPECT_EQ(server.next(0x3C06).u32(), 501u);
    EXPECT_EQ(server.next(0x3C06).u32(), 502u);
    // The late answer is the card tables': a screen to open.
    push(Packet(0x3C07).u8(9).u8(0));
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(dynamic_cast<CardRecharge*>(mainScreenStack()->getController()));
}

TEST_F(ActivityHall, APageThatTheHallHasClosedHearsRowsUntilItsReleaseAndTheOpenOneShowsThem) {
    openByPush(1, 0);
    // Kept alive, as a page is until its release: it hears the rows of every reply until then.
    const engine::Ref<LimitAchieveUI> closed(findNode<LimitAchieveUI>());
    ASSERT_TRUE(closed);
    ASSERT_TRUE(closed->getSaveTimeNode(3));
    ASSERT_TRUE(tapText("Winter trial"));
    waitForReplies();
    runFrames(2);
    ASSERT_NE(findNode<LimitAchieveUI>(), closed.get());
    EXPECT_TRUE(showsText("Brave the frost"));
    EXPECT_FALSE(closed->getSaveTimeNode(3)) << "the closed page took the winter trial's one row as well";
    EXPECT_TRUE(closed->getSaveTimeNode(0));
}

TEST_F(ActivityHall, RowsCarryTheirTagsAndALimitedRowItsActivitysId) {
    openByPush();
    const auto rows = activityRows();
    ASSERT_GE(rows.size(), 2u);
    for (size_t row = 0; row < 2; ++row)
        EXPECT_EQ(rows[row].get("huodong")->getTag(), 100 + int(row)) << row;
    ASSERT_TRUE(tapText("Town crier"));
    EXPECT_EQ(hall()->GetChooseHD(), 3);
    closeScreens();

    // Ids in another order than the rows: the toggle's tag is the id, and the page opened is its activity's.
    server.replyTo(
        0x3C20,
        Packet(0x3C21).u32(2).u32(1).string("Winter trial").u16(8).u32(0).string("Harvest festival").u16(7));
    openByPush(1, 0);
    const auto limited = rowsOf(view(), "huadong");
    ASSERT_EQ(limited.size(), 2u);
    EXPECT_EQ(limited[0].root()->getTag(), 1);
    EXPECT_EQ(limited[0].get("huodong")->getTag(), 1);
    EXPECT_EQ(limited[1].root()->getTag(), 2);
    EXPECT_EQ(limited[1].get("huodong")->getTag(), 0);
    // The checked first row's page shows from the start, not the page of an id 0 that no row names first.
    runFrames(2);
    ASSERT_TRUE(findNode<LimitAchieveUI>());
    EXPECT_EQ(findNode<LimitAchieveUI>()->getActivityId(), 1);
    EXPECT_TRUE(limited[0].get<ui::UEPToggleButton>("huodong")->getSelected());
    ASSERT_TRUE(tapText("Harvest festival"));
    waitForReplies();
    runFrames(2);
    ASSERT_TRUE(findNode<LimitAchieveUI>());
    EXPECT_EQ(findNode<LimitAchieveUI>()->getActivityId(), 0);
    EXPECT_FALSE(limited[0].get<ui::UEPToggleButton>("huodong")->getSelected());

    // A new list keeps the page that the player chose, under its own checked row.
    CHuoDong::updateHuoDongList();
    waitForReplies();
    runFrames(2);
    const auto again = rowsOf(view(), "huadong");
    ASSERT_EQ(again.size(), 2u);
    ASSERT_TRUE(findNode<LimitAchieveUI>());
    EXPECT_EQ(findNode<LimitAchieveUI>()->getActivityId(), 0);
    EXPECT_FALSE(again[0].get<ui::UEPToggleButton>("huodong")->getSelected());
    EXPECT_TRUE(again[1].get<ui::UEPToggleButton>("huodong")->getSelected());

    ASSERT_TRUE(tapText("Winter trial"));
    waitForReplies();
    runFrames(2);
    ASSERT_TRUE(findNode<LimitAchieveUI>());
    EXPECT_EQ(findNode<LimitAchieveUI>()->getActivityId(), 1);
    EXPECT_TRUE(again[0].get<ui::UEPToggleButton>("huodong")->getSelected());
    EXPECT_FALSE(again[1].get<ui::UEPToggleButton>("huodong")->getSelected());
}

// A row shows its activity's icon in the middle of its icon canvas, and its toggle, once chosen, takes no
// touch; the join button carries the chosen activity's own caption, pressed or not.
TEST_F(ActivityHall, ARowShowsItsIconAndTheJoinButtonItsActivitysCaption) {
    openByPush();
    const std::vector<LIST_INFO> list = hall()->getListInfo();
    const auto rows = activityRows();
    ASSERT_EQ(rows.size(), list.size());
    for (size_t index = 0; index < rows.size(); ++index) {
        SCOPED_TRACE(index);
        const LayoutView::Component& canvas = *rows[index].get("icons");
        ASSERT_EQ(canvas.getChildrenCount(), 1);
        const auto* icon = dynamic_cast<const engine::Sprite*>(canvas.getChildren()[0]);
        ASSERT_TRUE(icon);
        EXPECT_THAT(icon->getTexture()->getPath(),
                    testing::EndsWith("icon/hd" + std::to_string(list[index].icon) + ".png"));
        EXPECT_EQ(icon->getAnchorPoint(), engine::Point(0.5f, 0.5f));
        EXPECT_EQ(icon->getPosition(),
                  engine::Point(canvas.getContentSize().width / 2, canvas.getContentSize().height / 2));
        EXPECT_TRUE(rows[index].get<ui::UEPToggleButton>("huodong")->getSelectedTouchInvalid());
    }

    const LIST_INFO chosen = hall()->getList();
    ASSERT_NE(chosen.buttonPicture, 0);
    auto* button = view().get<ui::UEPButton>(chosen.award.items.empty() ? "but1" : "but2");
    ASSERT_TRUE(button && button->isVisible());
    const std::string caption = "icon/hdan_tx" + std::to_string(chosen.buttonPicture) + ".png";
    ASSERT_TRUE(button->getImgTextUp());
    ASSERT_TRUE(button->getImgTextDown());
    EXPECT_THAT(button->getImgTextUp()->path, testing::EndsWith(caption));
    EXPECT_THAT(button->getImgTextDown()->path, testing::EndsWith(caption));
}

// A list that no name chose an activity of starts from the top, wherever the player had dragged the last.
TEST_F(ActivityHall, AListWithoutANamedActivityStartsAtTheTop) {
    Packet list(0x3C03);
    list.u16(20);
    for (uint32_t id = 1; id <= 20; ++id) {
        list.u32(id).u16(1).string("Activity " + std::to_string(id)).string("Come along.").string("");
        list.string("").u8(3).string("").u8(0).u8(0).u8(0).u16(1).string("").u32(0).u32(0);
        list.u8(0).u8(0).u8(0).u32(0).u32(0);
    }
    server.replyTo(0x3C02, list);
    openByPush();
    ASSERT_TRUE(tap("shiduan"));
    waitForReplies();
    qv::UIScrollView& pane = *view().scrollView("huadong");
    pane.lookAt(0, 400, false);
    ASSERT_GT(pane.getViewPortRect().y, 0);
    CHuoDong::updateHuoDongList();
    waitForReplies();
    EXPECT_EQ(pane.getViewPortRect().y, 0);
}

TEST_F(ActivityHall, ARowCarriesTheMarkOfItsActivityInItsTopLeftCorner) {
    openByPush();
    const auto rows = rowsOf(view(), "huadong");
    ASSERT_GE(rows.size(), 3u);
    const auto markOf = [](const LayoutView& row) -> const engine::Sprite* {
        for (const engine::Node* child : row.root()->getChildren())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
                sprite && child->getZOrder() == 100)
                return sprite;
        return nullptr;
    };
    // The harvest is marked as an activity, the sign-in not at all, the ranking as a prize.
    const engine::Sprite* activity = markOf(rows[0]);
    ASSERT_TRUE(activity);
    EXPECT_THAT(activity->getTexture()->getPath(), testing::EndsWith("icon19.png"));
    EXPECT_EQ(activity->getAnchorPoint(), (engine::Point{0, 1}));
    EXPECT_EQ(activity->getPosition(), (engine::Point{5, 8}));
    EXPECT_FALSE(markOf(rows[1]));
    ASSERT_TRUE(markOf(rows[2]));
    EXPECT_THAT(markOf(rows[2])->getTexture()->getPath(), testing::EndsWith("icon18.png"));

    // The mark stands on the row's holder, which stands where the row goes and keeps the copy at the
    // template's own place.
    const LayoutView::Component* model = view().find("mingcheng");
    ASSERT_TRUE(model);
    const auto copies = activityRows();
    ASSERT_EQ(copies.size(), rows.size());
    for (size_t index = 0; index < rows.size(); ++index) {
        const engine::Node* holder = rows[index].root();
        EXPECT_FALSE(dynamic_cast<const LayoutView::Component*>(holder)) << index;
        EXPECT_EQ(holder->getContentSize(), model->getContentSize()) << index;
        const float y = float(index) * (model->getContentSize().height + 10);
        EXPECT_EQ(holder->getPosition(), (engine::Point{model->getPositionX(), y})) << index;
        EXPECT_EQ(copies[index].root()->getParent(), holder) << index;
        EXPECT_EQ(copies[index].root()->getPosition(), model->getPosition()) << index;
    }
}

TEST_F(ActivityHall, TheEventsButtonAndTheSampleDailyMissionOpenIt) {
    const engine::Point button =
        viewRect(*MainUI::getInstance()->getMenuButton(MainUI::kActivityButton)).centre();
    tap(button);
    waitForReplies();
    ASSERT_TRUE(hall());
    hall()->setClosedEvent();
    runFrames(2);
    ASSERT_FALSE(hall());

    ASSERT_TRUE(tap("renwu"));
    runFor(1.5);
    ASSERT_TRUE(tapText("Today's events"));
    waitForReplies();
    ASSERT_TRUE(hall());
    EXPECT_EQ(hall()->getUiType(), CHuoDong::kYunying);
}

} // namespace
} // namespace test
