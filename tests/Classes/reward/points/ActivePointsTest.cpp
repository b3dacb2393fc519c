// The activity points page: the bar and the chests that follow the day's points, the rows of the activities
// with their countdowns, and the go buttons.

#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/instance/quiz/ActivityAnswer.h"
#include "Classes/item/ItemShow.h"
#include "Classes/legion/frame/LegionGetInfo.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/quest/daily/DailyTaskUI.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/reward/points/CActiveUI.h"
#include "Classes/reward/roulette/RouletteUI.h"
#include "Classes/shop/caravan/RunBusiness.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/AutoRunListener.h"
#include "Classes/world/GameWorld.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include "sample/server/modules/DungeonRun.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "tests/Classes/reward/RewardPages.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/game/InGame.h"
#include <cmath>

namespace test {
namespace {

using namespace quivane;

// One chest of the 0x5401 list. The places on the page run against the list: the first chest has
// its digits in "a1" but its picture in "lw4" and its taken mark in "f4", the second has "a2",
// "lw3" and "f3", and so on.
struct Chest {
    uint32_t needs;
    // 0 is locked, 1 is open but not taken, and 2 is taken. State 2 brings up the "f" mark and 1
    // hides it, while 0 leaves it as the layout has it.
    uint8_t state;
    // Becomes the tag of the chest's place and is what a tap there sends in 0x5409.
    uint32_t rewardId;
};

// One activity row of the 0x5401 list. The id decides what the go button does, so a test picks the
// number for the screen it wants and is free in the name.
struct Activity {
    uint32_t id;
    const char* name;
    uint32_t points;
    // 0 is still to do and gives a go button, unless the row counts down. 2 is done and shows the
    // "f" mark. 4 shows neither.
    uint8_t state;
    // 0 means that there is no reward, which hides the row's canvas "3"; any other value is the
    // icon in the reward's cell.
    uint32_t icon;
    // Activities 1 and 2 read this as the seconds left of their countdown. For the others it is
    // the level that the go button asks of the player, so the tests mostly pass 1 to let the
    // button through.
    uint32_t levelOrSeconds;
};

// Builds the answer to 0x5400. The widths and the order of the fields are the packet's format: the
// chests are counted in one byte but the activities in four, and a field added or resized here
// shifts everything read after it.
Packet activityPoints(uint32_t total, std::vector<Chest> chests, std::vector<Activity> activities) {
    Packet reply(0x5401);
    reply.u32(total).u8(chests.size());
    for (const Chest& chest : chests)
        reply.u32(chest.needs).u8(chest.state).u32(24).u8(0).u32(chest.rewardId);
    reply.u32(activities.size());
    // The literals come back in the expectations. 3 and 1 are the runs wanted and done, shown as
    // "1/3". Of the reward, 2 is the quality, 900 plus the activity's id is the item, and 4 is the
    // count, so activity 4 rewards item 904.
    for (const Activity& activity : activities)
        reply.u32(activity.id)
            .string(activity.name)
            .u8(3)
            .u8(1)
            .u32(activity.points)
            .u8(activity.state)
            .u32(activity.icon)
            .u8(2)
            .u32(900 + activity.id)
            .u8(4)
            .u32(activity.levelOrSeconds);
    return reply;
}

class ActivePoints : public InGame {
protected:
    // Opens the hub on its points page and waits for the list, so a test sets its own answer to
    // 0x5400 before calling this. Without one the page gets the list that the sample server makes
    // itself.
    void openPage() {
        openScreen(GetRewardMainUI::create(GetRewardMainUI::kActivePointsFirst));
        waitForReplies();
        ASSERT_TRUE(page());
    }
    static CActiveUI* page() { return pageOf<CActiveUI>(); }
    static LayoutView view() { return viewOf(page()); }
    // The rows are gathered anew on each call. A test that pushes another list calls this again,
    // because views taken earlier belong to the rows of the list before.
    static std::vector<LayoutView> rows() { return copiedRowsOf(view(), "wk1"); }
    // Reads the digits from the label atlas that the page hangs under the label, not from the
    // label's own text. An empty string means that no digits were drawn there.
    static std::string digitsIn(const std::string& label) {
        for (engine::Node* child : view().get(label)->getChildren())
            if (auto* digits = dynamic_cast<engine::LabelAtlas*>(child))
                return digits->getString();
        return {};
    }
    // The row's name and points are drawn by a TextShow placed under the label, so the label's own
    // text would not tell what is shown. Without such a child the result is empty.
    static std::string rowText(const LayoutView& row, const std::string& label) {
        for (engine::Node* child : row.get(label)->getChildren())
            if (auto* shown = dynamic_cast<TextShow*>(child))
                return shown->displayedText();
        return {};
    }
};

TEST_F(ActivePoints, TheBarAndFourChestsFollowThePoints) {
    // The fifth chest is one more than the page has places for; "a5", where its digits would go by
    // the numbering, is the label of the total. The two activities add up to 60 + 80 = 140 points,
    // which is above the maximum that the page allows.
    server.replyTo(0x5400,
                   activityPoints(55, {{20, 2, 71}, {40, 1, 72}, {70, 0, 73}, {100, 0, 74}, {120, 0, 75}},
                                  {{3, "Dungeon run", 60, 0, 33, 1}, {4, "Feed the mount", 80, 0, 0, 1}}));
    openPage();
    EXPECT_EQ(page()->pointsMaximum(), CActiveUI::kMostPoints) << "140 is cut to 110";
    // A full bar is 300 high and the height is cut to whole points: 300 * 55 / 110 is 150 here,
    // measured against the capped 110 and not against 140.
    EXPECT_FLOAT_EQ(page()->barHeight(), std::trunc(300.0f * 55 / 110));
    EXPECT_TRUE(view().get("expimage")->isClipBounds()) << "the bar is cut, not squeezed";
    EXPECT_EQ(digitsIn("a1"), "20");
    EXPECT_EQ(digitsIn("a4"), "100");
    // A locked chest's digits are of one face, those of an open or a taken one of the other.
    for (const auto& [label, face] : {std::pair("a1", "fonts/hydu.png"), std::pair("a3", "fonts/hydd.png")}) {
        const engine::LabelAtlas* digits = nullptr;
        for (engine::Node* child : view().get(label)->getChildren())
            if (auto* found = dynamic_cast<engine::LabelAtlas*>(child))
                digits = found;
        ASSERT_TRUE(digits) << label;
        EXPECT_EQ(digits->getTexture(), engine::TextureCache::sharedTextureCache()->textureForKey(face))
            << label;
        // The digits stand upright in the layout's flipped space, centred on their place.
        EXPECT_LT(digits->getScaleY(), 0) << label;
        EXPECT_EQ(digits->getAnchorPoint(), engine::Point(0.5f, 0.5f)) << label;
    }
    EXPECT_TRUE(view().isVisible("f4")) << "the first chest was taken";
    EXPECT_FALSE(view().isVisible("f3"));
    EXPECT_EQ(view().textOf("a5"), "Points: 55");
    EXPECT_EQ(digitsIn("a5"), "") << "the fifth chest draws no digits over the total";

    tap("lw4");
    // Only the bodies are compared, so the type given to the expected packet does not matter. 71
    // is the reward of the list's first chest, which stands at "lw4".
    EXPECT_EQ(server.next(0x5409).body, Packet(0).u32(71).body);
    waitForReplies();
    closeScreens();
}

TEST_F(ActivePoints, AChestPlaceAsksForTheRewardOfItsCanvassTag) {
    server.replyTo(0x5400, activityPoints(5, {{20, 1, 71}}, {{4, "Feed", 5, 0, 0, 1}}));
    openPage();
    // The places of the chests that this list lacks keep the tags that they had.
    view().get("lw1")->setTag(66);
    tap("lw1");
    // 66 appears nowhere in the list, so it can have come only from the tag: the tap does not look
    // the chest up by its place.
    EXPECT_EQ(server.next(0x5409).body, Packet(0).u32(66).body);
    waitForReplies();
    closeScreens();
}

TEST_F(ActivePoints, ThePageHidesTheWorldOfItselfWhereItSpansTheDisplay) {
    // Opened without the hub, which would have hidden the world before it.
    ASSERT_TRUE(world().isVisible());
    openScreen(CActiveUI::create());
    waitForReplies();
    ASSERT_TRUE(findNode<CActiveUI>());
    EXPECT_FALSE(world().isVisible());
}

/// A role that the player has just made.
class NewcomersActivePoints : public ActivePoints {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().newcomer = true; }
};

// A newcomer's day has earned no points, and none of its chests has been taken.
TEST_F(NewcomersActivePoints, NoPointsAndNoChestTaken) {
    openPage();
    // The sample server's own list has chests, so a total of nothing still reads "Points: 0". A
    // list without chests leaves the label empty instead.
    EXPECT_EQ(view().textOf("a5"), "Points: 0");
    for (const char* taken : {"f1", "f2", "f3", "f4"})
        EXPECT_FALSE(view().isVisible(taken)) << taken;
}

TEST_F(ActivePoints, TheDungeonsGoButtonBelowTheirLevelSaysTheyAreNotOpenYet) {
    // The entry's level of 1 lets the go button's own check pass, so the refusal below has to come
    // from the dungeons themselves.
    server.replyTo(0x5400, activityPoints(0, {}, {{3, "Dungeon run", 5, 0, 0, 1}}));
    openPage();
    ASSERT_EQ(rows().size(), 1u);
    // Below the dungeons' own level, which the go button's level does not ask.
    user().setLevel(4);
    tap(*rows().at(0).get("qw"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "The dungeon is not open to you yet.");
    EXPECT_FALSE(findNode<UndercityUI>());
}

TEST_F(ActivePoints, RowsGoButtonsAndRewardsCarryTheirTags) {
    server.replyTo(0x5400, activityPoints(5, {{20, 1, 71}},
                                          {{3, "Dungeon run", 15, 0, 33, 1}, {4, "Feed", 5, 0, 34, 1}}));
    openPage();
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    // Go buttons carry their row's number counted from 1, whatever the activity's id: ids 3 and 4
    // give tags 1 and 2 here.
    EXPECT_EQ(shown[0].get("qw")->getTag(), 1);
    EXPECT_EQ(shown[1].get("qw")->getTag(), 2);
    EXPECT_EQ(shown[1].get("3")->getTag(), 904);
    EXPECT_EQ(view().get("lw4")->getTag(), 71);

    tap(*shown[1].get("3"));
    // A row's reward is asked for with the same request as a chest's, and the number is again the
    // canvas's tag: 900 + 4 for activity 4.
    EXPECT_EQ(server.next(0x5409).body, Packet(0).u32(904).body);
    waitForReplies();
    closeScreens();
}

TEST_F(ActivePoints, OnlyTheErrandThePageAskedForClosesTheHub) {
    openPage();
    // The better-equipment notice's answer is not the page's.
    push(Packet(0x2820).u32(1).u8(4).u8(5).u32(0));
    runFrames(2);
    EXPECT_TRUE(hub());

    // Nor is it after the page asked in vain.
    server.replyTo(0x2819, {});
    // The list is replaced on the open page, which leaves activity 19, the errand to better
    // equipment, as its single row. The request 0x2819 has just been set to get no answer.
    push(activityPoints(30, {}, {{19, "Better gear", 5, 0, 0, 1}}));
    tap(*rows().at(0).get("qw"));
    EXPECT_TRUE(server.next(0x2819).type);
    // 21 seconds outlast the network wait. Once the wait has run out the page no longer expects an
    // answer, so the 0x2820 that follows must not close the hub.
    runFor(21);
    EXPECT_FALSE(netWaitShown());
    push(Packet(0x2820).u32(1).u8(4).u8(5).u32(0));
    runFrames(2);
    EXPECT_TRUE(hub());
}

TEST_F(ActivePoints, ARefusedOrShortWayToBetterEquipmentLeadsNowhere) {
    // The second answer lacks the closing u32 that the complete 0x2820 in the test above has. It
    // is no refusal, yet it must not send the hero anywhere.
    const Packet answers[] = {Packet::refusal(0x2820, "No better gear today."),
                              Packet(0x2820).u32(1).u8(4).u8(5)};
    for (const Packet& answer : answers) {
        server.replyTo(0x5400, activityPoints(30, {}, {{19, "Better gear", 5, 0, 0, 1}}));
        openPage();
        server.replyTo(0x2819, answer);
        tap(*rows().at(0).get("qw"));
        waitForReplies();
        runFrames(2);
        // A refusal leaves the wait to its time-out; an answer takes it down, short or not.
        EXPECT_EQ(netWaitShown(), answer.result != 0) << int(answer.result);
        EXPECT_TRUE(hub()) << int(answer.result);
        EXPECT_FALSE(GameWorld::current()->getUser()->isAutoRunning()) << int(answer.result);
        // After the refusal the wait is still up, and it would otherwise reach into the second
        // pass of the loop.
        closeNetWait();
        closeScreens();
        runFrames(3);
    }
}

// The hall opens on the activity that the go button names, wherever it stands in the hall's list.
TEST_F(ActivePoints, TheHallsGoButtonsOpenItOnTheActivityTheyName) {
    const struct {
        uint32_t activity;
        const char* named;
    } cases[] = {{5, "Daily events"}, {6, "Arena"}, {26, "Events"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.activity);
        Packet list(0x3C01);
        // The count has to match the three names of the loop. Apart from the name, the entries
        // carry the same filling, so the name is all that tells them apart.
        list.u16(3);
        for (const char* name : {"Town crier", each.named, "Wishing well"}) {
            list.u32(700).u16(1).string(name).string("Come along.").string("").string("").u8(1);
            list.string("All day").u8(0).u8(0).u8(0).u16(1).string("").u32(0).u32(0).u8(0);
            list.u8(0).u8(0).u32(0).u32(0);
        }
        server.replyTo(0x3C00, list);
        server.replyTo(0x5400, activityPoints(0, {}, {{each.activity, "Go", 5, 0, 0, 1}}));
        openPage();
        tap(*rows().at(0).get("qw"));
        waitForReplies();
        ASSERT_TRUE(CHuoDong::getInstance());
        EXPECT_EQ(CHuoDong::getInstance()->getList().name, each.named);
        closeScreens();
        runFrames(3);
    }
}

TEST_F(ActivePoints, TheRowsShowWhatIsDoneAndCountDown) {
    // The first two rows hold seconds, chosen around the clock's edges: 4 runs out within this
    // test, and 360001 is one second above 100 hours, which needs three digits for the hours. The
    // other two show state 2 beside state 4.
    server.replyTo(0x5400, activityPoints(0, {},
                                          {{1, "Stay an hour", 10, 0, 0, 4},
                                           {2, "Night market", 10, 0, 0, 360001},
                                           {8, "Daily tasks", 20, 2, 20, 1},
                                           {17, "Greet the world", 5, 4, 0, 1}}));
    openPage();
    EXPECT_FLOAT_EQ(page()->barHeight(), 0);
    EXPECT_EQ(view().textOf("a5"), "") << "no chest, no total";
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(rowText(shown[2], "1"), "Daily tasks   1/3");
    EXPECT_EQ(rowText(shown[2], "2"), "+20");
    for (const char* label : {"1", "2"}) {
        const TextShow* block = nullptr;
        for (engine::Node* child : shown[2].get(label)->getChildren())
            if (auto* found = dynamic_cast<TextShow*>(child))
                block = found;
        ASSERT_TRUE(block && block->getLayer()) << label;
        EXPECT_EQ(block->getLayer()->getAnchor(), qv::TextAnchor::Center) << label;
    }
    // Each row lacks the button for its own reason: the first two count down, the third is done,
    // and the fourth is in state 4.
    for (const size_t row : {0u, 1u, 2u, 3u})
        EXPECT_FALSE(shown[row].isVisible("qw")) << row;
    EXPECT_TRUE(shown[2].isVisible("f"));
    EXPECT_FALSE(shown[3].isVisible("f"));
    EXPECT_FALSE(shown[3].isVisible("3")) << "no reward";
    // Less than a second has gone by since the list came.
    EXPECT_EQ(shown[0].textOf("wenzi"), "00:00:03");
    EXPECT_EQ(shown[1].textOf("wenzi"), "100:00:00");
    saveScreenshot("reward_activity_points");

    // More than four seconds have now passed since the list came, so the first countdown has ended
    // and hides its label. The second is compared without its last digit, since the exact second
    // depends on the frames run so far.
    runFor(4);
    EXPECT_FALSE(shown[0].isVisible("wenzi"));
    EXPECT_THAT(shown[1].textOf("wenzi"), testing::StartsWith("99:59:5"));
}

TEST_F(ActivePoints, MarksAndGoButtonsFollowTheStatesWhateverTheLayoutShows) {
    // Every mark of the layout shows until the page says otherwise, and no go button or countdown does.
    useContraryLayouts();
    // Turns the contrary layout round for these two, so that a go button or a countdown shows only
    // if the page itself shows it. The change has to come before the page is opened.
    changeFile("lingjiang/ui_huoyuedu_row.gui.xml", [](std::string document) {
        for (const char* name : {" name=\"qw\"", " name=\"wenzi\""}) {
            // Takes the first visible="true" after the name, so it relies on that attribute
            // following the name in the element. The 15 below is the length of the searched text
            // with its leading space.
            const size_t visible = document.find(" visible=\"true\"", document.find(name));
            EXPECT_NE(visible, std::string::npos) << name;
            if (visible != std::string::npos)
                document.replace(visible, 15, " visible=\"false\"");
        }
        return document;
    });
    server.replyTo(0x5400, activityPoints(5, {{20, 2, 71}, {40, 1, 72}, {70, 0, 73}},
                                          {{1, "Escort", 5, 0, 0, 30},
                                           {8, "Daily tasks", 5, 0, 0, 1},
                                           {9, "Quiz", 5, 2, 0, 1},
                                           {17, "Greet", 5, 4, 0, 1}}));
    openPage();
    EXPECT_TRUE(view().isVisible("f4")) << "a taken chest";
    EXPECT_FALSE(view().isVisible("f3")) << "an open chest that is not taken";
    EXPECT_TRUE(view().isVisible("f2")) << "a locked chest leaves its mark as the layout has it";
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 4u);
    // One line for each row: the escort counts down and has no button, state 0 has the button,
    // state 2 has the mark, and state 4 has neither.
    const struct {
        bool go, done;
    } expected[] = {{false, false}, {true, false}, {false, true}, {false, false}};
    for (size_t row = 0; row < shown.size(); ++row) {
        EXPECT_EQ(shown[row].isVisible("qw"), expected[row].go) << row;
        EXPECT_EQ(shown[row].isVisible("f"), expected[row].done) << row;
    }
    EXPECT_TRUE(shown[0].isVisible("wenzi")) << "the countdown that runs";
}

TEST_F(ActivePoints, TheDungeonsAndTheCaravanAreRefusedWhereTheMapForbidsThem) {
    server.replyTo(0x5400,
                   activityPoints(0, {}, {{3, "Dungeon run", 5, 0, 0, 1}, {25, "Caravan", 5, 0, 0, 1}}));
    openPage();
    ASSERT_EQ(rows().size(), 2u);
    // Set after the page has opened, so that the forbidding map meets the go buttons alone and not
    // the opening of the hub.
    userData().mapKind = MapKind::Dungeon;
    for (const size_t row : {0u, 1u}) {
        SCOPED_TRACE(row);
        tap(*rows().at(row).get("qw"));
        runFrames(2);
        // The hub must still be the uppermost screen: a refused button neither opens its screen
        // nor closes the page.
        EXPECT_EQ(mainScreenStack()->getController(), hub());
        EXPECT_NE(warningLine(), "");
        EXPECT_EQ(warningColour(), 0xFF0000u);
    }
    EXPECT_FALSE(findNode<UndercityUI>());
    EXPECT_FALSE(findNode<RunBusiness>());
}

// Runs the same test for both guild activities, with the activity's id as the parameter.
class GuildButton : public ActivePoints, public testing::WithParamInterface<uint32_t> {};

TEST_P(GuildButton, AsksForThePlayersGuild) {
    server.replyTo(0x5400, activityPoints(0, {}, {{GetParam(), "Guild", 5, 0, 0, 1}}));
    openPage();
    ASSERT_EQ(rows().size(), 1u);
    tap(*rows().at(0).get("qw"));
    EXPECT_EQ(server.next(0x3824).type, 0x3824);
}

INSTANTIATE_TEST_SUITE_P(ActivePoints, GuildButton, testing::Values(22u, 24u));

class GuildMember : public ActivePoints {
protected:
    // The guild buttons need a player who has a guild before the frame with its information can
    // open, so this role joins one in the sample realm.
    void prepare(sample::Realm& realm) override { sample::joinListedGuild(realm, 6); }

    /// Opens the page anew and taps the go button of that row: the first is activity 22's, the second 24's.
    void go(size_t row) {
        openPage();
        ASSERT_EQ(rows().size(), 2u);
        tap(*rows().at(row).get("qw"));
    }
};

// The guild's information is asked for again on each of the two guild buttons, whether the first asking found
// its answer and its frame was closed, or it went unanswered; and an answer that comes after the wait ran out
// opens nothing.
TEST_F(GuildMember, EachGuildButtonAsksForTheGuildAgainInOneGame) {
    // This answer serves all three openings that go() makes below.
    server.replyTo(0x5400,
                   activityPoints(0, {}, {{22, "Guild", 5, 0, 0, 1}, {24, "Guild hall", 5, 0, 0, 1}}));

    go(0);
    EXPECT_EQ(server.next(0x3824).type, 0x3824);
    waitForReplies();
    runFrames(2);
    ASSERT_NE(findNode<LegionGetInfo>(), nullptr);
    // Keeps the genuine answer, so that it can be sent again later, when no request is waiting for
    // it.
    const Packet answer = server.lastSent(0x3825);
    tap("close");
    runFrames(3);
    EXPECT_EQ(findNode<LegionGetInfo>(), nullptr);
    EXPECT_EQ(hub(), nullptr) << "the frame took the hub with it";

    server.replyTo(0x3824, std::vector<Packet>{});
    go(1);
    EXPECT_EQ(server.next(0x3824).type, 0x3824);
    // Lets the wait for the unanswered request run out; only then does the kept answer count as
    // late.
    runFor(21);
    EXPECT_FALSE(netWaitShown());
    ASSERT_TRUE(tap("close"));
    runFrames(3);
    ASSERT_EQ(hub(), nullptr);
    push(answer);
    runFrames(2);
    EXPECT_EQ(findNode<LegionGetInfo>(), nullptr) << "an answer after the wait ran out";

    // Gives the request its usual answer back. The earlier time-out must not leave the page
    // believing that a request is still under way, or this third press would send nothing.
    server.restore(0x3824);
    go(0);
    EXPECT_EQ(server.next(0x3824).type, 0x3824) << "after a request that got no answer";
    waitForReplies();
    runFrames(2);
    // Exactly one frame: neither the closed one nor the late answer may have left another behind.
    EXPECT_EQ(findAll<LegionGetInfo>().size(), 1u);
}

TEST_F(ActivePoints, TheDuelsButtonInTheRobotHallAsksToLeaveIt) {
    server.replyTo(0x5400, activityPoints(0, {}, {{21, "Robot duel", 5, 0, 0, 1}}));
    openPage();
    ASSERT_EQ(rows().size(), 1u);
    // The map's kind changes after the opening, so it is the button that meets it. The player is
    // asked first instead of being taken to the duels at once.
    userData().mapKind = MapKind::RobotHall;
    tap(*rows().at(0).get("qw"));
    EXPECT_TRUE(waitForConfirm());
}

TEST_F(ActivePoints, TheCountdownsRunOnlyUntilBothHaveEnded) {
    // For activity 4 the final 1 is a level and not a second, so this list has nothing to count
    // down.
    server.replyTo(0x5400, activityPoints(0, {}, {{4, "Feed the mount", 5, 0, 0, 1}}));
    openPage();
    EXPECT_FALSE(page()->isScheduled(&engine::Node::update)) << "no countdown, no ticking";
    closeScreens();
    runFrames(3);

    // The countdowns last 2 and 4 seconds. After 3 seconds the first is over and the second runs;
    // after 5 both are over and the page must give up its update.
    server.replyTo(0x5400, activityPoints(0, {}, {{1, "Escort", 5, 0, 0, 2}, {2, "Siege", 5, 0, 0, 4}}));
    openPage();
    EXPECT_TRUE(page()->isScheduled(&engine::Node::update));
    runFor(3);
    EXPECT_TRUE(page()->isScheduled(&engine::Node::update)) << "the second still runs";
    runFor(2);
    EXPECT_FALSE(page()->isScheduled(&engine::Node::update));
}

TEST_F(ActivePoints, ADungeonClearedCountsTowardsTheDaysRunsAtTheNextOpening) {
    constexpr uint32_t kMossyCellar = 11;
    // Finds the row by the start of its text, since the sample server decides where it stands.
    // "none" makes a missing row fail the comparison with a readable value.
    const auto dungeonRuns = [] {
        for (const LayoutView& row : rows())
            if (rowText(row, "1").starts_with("Dungeon run"))
                return rowText(row, "1");
        return std::string("none");
    };
    openPage();
    EXPECT_EQ(dungeonRuns(), "Dungeon run   1/3");
    // The page is closed before the run and opened again after it, because the new count is
    // expected from the list that an opening fetches.
    tap("close");
    runFrames(2);

    server.with([](sample::Realm& realm) { sample::startDungeonRun(realm, kMossyCellar); });
    // Starting the run takes the hero to another map, which has to be there before the run is
    // cleared.
    waitForMap();
    server.with([](sample::Realm& realm) { sample::clearDungeonRun(realm); });
    waitForReplies();
    openPage();
    EXPECT_EQ(dungeonRuns(), "Dungeon run   2/3");
}

TEST_F(ActivePoints, ARowsRewardCanvasIsHiddenForNoRewardAndOtherwiseLeftAsTheLayoutHasIt) {
    // A row layout that holds its reward canvas hidden.
    changeFile("lingjiang/ui_huoyuedu_row.gui.xml", [](std::string document) {
        // Failures inside this function are reported with EXPECT, as a fatal assertion cannot
        // leave a function that returns a value. If the attribute is not found the document goes
        // back unchanged.
        const size_t at = document.find(" name=\"3\"");
        const size_t visible = document.find(" visible=\"true\"", at);
        EXPECT_NE(at, std::string::npos);
        EXPECT_NE(visible, std::string::npos);
        return visible == std::string::npos ? document : document.replace(visible, 15, " visible=\"false\"");
    });
    server.replyTo(0x5400, activityPoints(0, {}, {{8, "Daily tasks", 20, 0, 20, 1}}));
    openPage();
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 1u);
    // The icon is 20, so there is a reward, and still the canvas stays hidden: the page hides it
    // for want of a reward but does not show it otherwise.
    EXPECT_FALSE(shown[0].isVisible("3"));
    const ItemShow* cell = nullptr;
    for (engine::Node* child : shown[0].get("3")->getChildren())
        cell = cell ? cell : dynamic_cast<const ItemShow*>(child);
    EXPECT_TRUE(cell) << "the reward's cell is there all the same";
}

TEST_F(ActivePoints, TheClockReadsHoursMinutesAndSeconds) {
    const struct {
        int32_t seconds;
        const char* shown;
    } cases[] = {
        {0, "00:00:00"}, {-4, "00:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}, {360000, "100:00:00"}};
    for (const auto& each : cases)
        EXPECT_EQ(CActiveUI::secondToTimeFormat(each.seconds), each.shown) << each.seconds;
}

TEST_F(ActivePoints, AGoButtonAboveThePlayersLevelWarnsAndTheErrandClosesTheHub) {
    openPage();
    const auto shown = rows();
    // This test uses the sample server's own list. The asserted size covers the fixed row numbers
    // below: 4 is an activity that opens at level 36, and 2 is the visit to the smith.
    ASSERT_EQ(shown.size(), 9u);
    tap(*shown[4].get("qw"));
    EXPECT_EQ(warningLine(), "That opens at level 36.");
    EXPECT_EQ(warningColour(), 0xFF0000u);

    tap(*shown[2].get("qw"));
    EXPECT_EQ(server.next(0x2819).type, 0x2819);
    waitForReplies();
    runFrames(2);
    EXPECT_FALSE(hub()) << "the role runs to the smith";

    // What the player did stays done for the day.
    openPage();
    // The go button is gone because the reopened page got a new list in which the errand is done,
    // not because the old page remembered the press.
    EXPECT_FALSE(rows().at(2).isVisible("qw"));
    EXPECT_EQ(view().textOf("a5"), "Points: 35");
}

// By taps from the HUD: the errand's go button walks the hero to Garrick, the smith it names, whose menu a
// tap on him opens.
TEST_F(ActivePoints, VisitTheSmithWalksToGarrickWhoseMenuOpens) {
    RoadWalker(*this).tapHudIcon("rewards");
    ASSERT_TRUE(waitFor("hyd")) << "the reward hub";
    waitForReplies();
    runFor(1);
    ASSERT_TRUE(tap("hyd"));
    ASSERT_TRUE(waitFor("qw")) << "the activity list";
    waitForReplies();
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 9u);
    // Makes sure that row 2 is the smith's errand before it is tapped, so that a changed list
    // fails here and not somewhere along the walk.
    ASSERT_EQ(rowText(shown[2], "1"), "Visit the smith   0/1");
    tap(*shown[2].get("qw"));
    waitForReplies();
    // Auto-running ends on arrival but also if the walk stops early, so the distance to the smith
    // is measured afterwards.
    ASSERT_TRUE(runUntil([] { return !GameWorld::current()->getUser()->isAutoRunning(); }, 30));
    EXPECT_FALSE(hub());
    const sample::Id garrick = sample::makeId(sample::kNpcUnit, 105);
    ASSERT_TRUE(unit(garrick));
    const engine::Point apart = user().getPosition() - unit(garrick)->getPosition();
    // The straight distance has to be below 96, as the hero stops beside the smith and not on his
    // very position.
    EXPECT_LT(std::hypot(apart.x, apart.y), 3 * 32.f) << "the hero stands by the smith";

    tapUnit(garrick);
    tapUnit(garrick);
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }))
        << "the smith's menu";
    ASSERT_TRUE(waitFor("npcname"));
    EXPECT_EQ(textOf("npcname"), "Garrick");
}

TEST_F(ActivePoints, TheErrandsWalkTellsNoListenerThatAnEarlierWalkLeftOfItsArrival) {
    // Notes whether the world reported an arrival to it. It plays the listener that an earlier
    // walk left registered.
    struct Arrival : AutoRunListener {
        bool autoRunFinishCallback(intptr_t) override {
            heard = true;
            return true;
        }
        bool heard = false;
    } earlier;
    openPage();
    // Registered before the errand starts, so that the errand's own walk has to replace or drop
    // it.
    GameWorld::current()->setAutoRunLiser(&earlier);
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 9u);
    ASSERT_EQ(rowText(shown[2], "1"), "Visit the smith   0/1");
    tap(*shown[2].get("qw"));
    waitForReplies();
    ASSERT_TRUE(runUntil([] { return !GameWorld::current()->getUser()->isAutoRunning(); }, 30));
    const engine::Point apart =
        user().getPosition() - unit(sample::makeId(sample::kNpcUnit, 105))->getPosition();
    // Fatal, because an unheard listener would prove nothing if the hero had never arrived.
    ASSERT_LT(std::hypot(apart.x, apart.y), 3 * 32.f) << "the hero has arrived by the smith";
    EXPECT_FALSE(earlier.heard);
}

TEST_F(ActivePoints, ARefusalIsShownInRedAndASecondListReplacesTheFirst) {
    server.replyTo(0x5400, Packet::refusal(0x5401, "Points are counted at dawn."));
    openPage();
    EXPECT_EQ(warningLine(), "Points are counted at dawn.");
    EXPECT_TRUE(rows().empty());

    // A mark that the layout shows of itself, where no chest of either list stands, stays.
    view().show("f1");
    // A list that comes after a refusal is drawn as usual, and its taken chest brings up "f4".
    push(activityPoints(30, {{20, 2, 71}}, {{3, "Dungeon run", 15, 0, 33, 1}, {4, "Feed", 5, 0, 0, 1}}));
    EXPECT_TRUE(view().isVisible("f4"));
    // Without chests the page clears the digits and the total of the list before, and takes back
    // the mark it had set itself. "f1" was shown by the test and belonged to no chest, so it is
    // left alone.
    push(activityPoints(10, {}, {{3, "Dungeon run", 15, 0, 33, 1}}));
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(digitsIn("a1"), "");
    EXPECT_EQ(view().textOf("a5"), "");
    EXPECT_FALSE(view().isVisible("f4")) << "the first list's taken chest is taken back";
    EXPECT_TRUE(view().isVisible("f1"));
}

TEST_F(ActivePoints, TheRowsStandAtTheTemplatesXFromTheTopOfTheList) {
    openPage();
    // The odd values separate what the rows take over from what they do not: they use the
    // template's x of 6.5, but their y starts at 0 and not at 40. The list is pushed afterwards,
    // since rows are placed when it is drawn.
    view().get("tm1")->setPosition(6.5f, 40);
    push(activityPoints(30, {}, {{3, "Dungeon run", 15, 0, 33, 1}, {4, "Feed", 5, 0, 0, 1}}));
    const float height = view().get("tm1")->getContentSize().height;
    ASSERT_EQ(rows().size(), 2u);
    for (size_t row = 0; row < 2; ++row) {
        EXPECT_EQ(rows()[row].root()->getPositionX(), 6.5f) << row;
        // Positions grow downwards in the layout, so the first row stands at 0 and the second one
        // template height below it.
        EXPECT_EQ(rows()[row].root()->getPositionY(), float(row) * height) << row;
    }
}

TEST_F(ActivePoints, EachListHidesTheTemplateFillsTheBarFromItsBottomAndSumsItsOwnPoints) {
    openPage();
    auto* bar = view().get("expimage");
    ASSERT_NE(bar, nullptr);
    // Odd sizes give a centre of 30.5 and 15.5, which must be cut to 30 and 15 for the digits.
    view().get("a1")->setSize(61, 31);
    push(activityPoints(0, {{20, 1, 71}}, {{3, "Dungeon run", 60, 0, 33, 1}, {4, "Feed", 50, 0, 0, 1}}));
    EXPECT_FALSE(view().isVisible("tm1")) << "the template";
    EXPECT_EQ(rows().size(), 2u);
    // With a total of 0 the bar has no height, so this is the position of its bottom edge, from
    // which the lists below are measured.
    const float empty = bar->getPositionY();
    engine::Node* digits = nullptr;
    for (engine::Node* child : view().get("a1")->getChildren())
        if (dynamic_cast<engine::LabelAtlas*>(child))
            digits = child;
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getPosition(), engine::Point(30, 15)) << "the centre in whole points";

    const struct {
        uint32_t total;
        float filled;
    } lists[] = {{55, 150}, {110, 300}, {20, 300.0f * 20 / 110}};
    // The maximum is 60 + 50 = 110. 55 fills 150 and 110 fills 300, while 20 gives 54.5 and is cut
    // to 54.
    for (const auto& each : lists) {
        push(activityPoints(each.total, {{20, 1, 71}},
                            {{3, "Dungeon run", 60, 0, 33, 1}, {4, "Feed", 50, 0, 0, 1}}));
        EXPECT_FLOAT_EQ(page()->barHeight(), std::trunc(each.filled)) << each.total;
        // The bar moves up by just as much as it grows, which keeps its bottom edge in place.
        EXPECT_FLOAT_EQ(bar->getPositionY(), empty - std::trunc(each.filled)) << each.total;
    }
    // 10 of 20 points fill half of 300. If the maximum were added to that of the lists before, the
    // bar would be far lower.
    push(activityPoints(10, {{20, 1, 71}}, {{3, "Dungeon run", 20, 0, 33, 1}}));
    EXPECT_EQ(page()->pointsMaximum(), 20u) << "the points of this list alone";
    EXPECT_FLOAT_EQ(page()->barHeight(), 150);
}

TEST_F(ActivePoints, ThePageLetsTouchesReachItsControlsAndColoursWhatItDraws) {
    server.replyTo(0x5400, activityPoints(5, {{20, 1, 71}},
                                          {{1, "Stay an hour", 10, 0, 0, 90},
                                           {8, "Daily tasks", 20, 2, 20, 1},
                                           {4, "Feed", 5, 0, 34, 1}}));
    // A layout whose root and body take touches of themselves: the page lets them through to its buttons.
    changeFile("lingjiang/ui_huoyuedu.gui.xml", [](std::string document) {
        for (const char* name : {"root", "totalcontainers"})
            document = test::withAttribute(std::move(document), name, "enable", "true", "false");
        return document;
    });
    openPage();
    ASSERT_TRUE(page()->getSurface());
    EXPECT_FALSE(page()->getSurface()->isTouchEnable());
    ASSERT_TRUE(page()->getSurface()->getMainRoot());
    EXPECT_FALSE(page()->getSurface()->getMainRoot()->isEnable());
    EXPECT_FALSE(view().get("totalcontainers")->isEnable());

    const auto shown = rows();
    ASSERT_EQ(shown.size(), 3u);
    // Takes the colour of the block's first character without its alpha. 0x123456 is neither of
    // the expected colours, so a missing block fails the comparison.
    const auto colourOf = [](const LayoutView& row, const char* label) -> uint32_t {
        for (engine::Node* child : row.get(label)->getChildren())
            if (auto* block = dynamic_cast<TextShow*>(child); block && block->getLayer())
                return block->getLayer()->getText().attributeAt(0).color.toARGB() & 0xFFFFFF;
        return 0x123456;
    };
    // Row 1 is in state 2 and drawn in green; row 2 is still to do and drawn in white.
    for (const auto& [row, colour] : {std::pair(1u, 0x00FF00u), std::pair(2u, 0xFFFFFFu)}) {
        EXPECT_EQ(colourOf(shown[row], "1"), colour) << row;
        EXPECT_EQ(colourOf(shown[row], "2"), colour) << row;
    }
    const auto* countdown = dynamic_cast<const qv_uiedit::UELabel*>(shown[0].get("wenzi"));
    ASSERT_TRUE(countdown);
    EXPECT_EQ(countdown->getTextColor().toARGB() & 0xFFFFFF, 0x00FF00u);

    // The reward cell shows the activity's icon, count and quality in the middle of its canvas.
    const engine::Node* canvas = shown[2].get("3");
    const ItemShow* cell = nullptr;
    for (engine::Node* child : canvas->getChildren())
        cell = cell ? cell : dynamic_cast<const ItemShow*>(child);
    ASSERT_TRUE(cell && cell->getData());
    // 34 is the icon given for activity 4 above; the count of 4 and the quality of 2 are the fixed
    // values that activityPoints() writes for each reward.
    EXPECT_EQ(cell->getData()->iconId, 34);
    EXPECT_EQ(cell->getData()->count, 4);
    EXPECT_EQ(cell->getData()->quality, 2);
    EXPECT_EQ(cell->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(cell->getPosition(),
              engine::Point(canvas->getContentSize().width / 2, canvas->getContentSize().height / 2));

    // The chest's picture stands upright in the middle of its place.
    const engine::Node* place = view().get("lw4");
    const engine::Sprite* picture = nullptr;
    for (engine::Node* child : place->getChildren())
        picture = picture ? picture : dynamic_cast<const engine::Sprite*>(child);
    ASSERT_TRUE(picture);
    EXPECT_THAT(picture->getTexture()->getPath(), testing::EndsWith("item/24.png"));
    // The layout's space is flipped vertically, so a picture needs a negative vertical scale to
    // stand upright.
    EXPECT_LT(picture->getScaleY(), 0);
    EXPECT_EQ(picture->getPosition(),
              engine::Point(place->getContentSize().width / 2, place->getContentSize().height / 2));
}

TEST_F(ActivePoints, EachOtherGoButtonOpensItsScreen) {
    // Pairs an activity with a check that runs after its button was pressed. The checks are
    // functions because the screens they look for do not exist yet when the table is built.
    const struct {
        uint32_t activity;
        std::function<bool()> opened;
    } cases[] = {
        {4, [] { return dynamic_cast<CMountsUI*>(mainScreenStack()->getController()) != nullptr; }},
        {6, [] { return CHuoDong::getInstance() == mainScreenStack()->getController(); }},
        {8, [] { return dynamic_cast<DailyTaskUI*>(mainScreenStack()->getController()) != nullptr; }},
        {10, [] { return dynamic_cast<ManorUI*>(mainScreenStack()->getController()) != nullptr; }},
        {11, [] { return dynamic_cast<ManorUI*>(mainScreenStack()->getController()) != nullptr; }},
        {17, [] { return dynamic_cast<ChatRoomUI*>(mainScreenStack()->getController()) != nullptr; }},
        {12,
         [] {
             auto* frame = dynamic_cast<ChildMenuUI*>(mainScreenStack()->getController());
             return frame && frame->getMenuXmlIndex() == ChildMenuUI::kCharacterFrame;
         }},
        {16,
         [] {
             auto* frame = dynamic_cast<ChildMenuUI*>(mainScreenStack()->getController());
             return frame && frame->getMenuXmlIndex() == ChildMenuUI::kCharacterFrame;
         }},
        {14,
         [] {
             auto* frame = dynamic_cast<ChildMenuUI*>(mainScreenStack()->getController());
             return frame && frame->getMenuXmlIndex() == ChildMenuUI::kCharacterFrame;
         }},
        {18,
         [] {
             auto* frame = dynamic_cast<ChildMenuUI*>(mainScreenStack()->getController());
             // Activity 18 opens the same character frame as 12, 14 and 16, so the frame alone
             // would not tell them apart; the page inside it has to be the divination.
             return frame && frame->getMenuXmlIndex() == ChildMenuUI::kCharacterFrame &&
                    dynamic_cast<CDivine*>(frame->getMenuManage()->getController()) != nullptr;
         }},
        {9, [] { return ActivityAnswer::getInstance(false) == mainScreenStack()->getController(); }},
        {3, [] { return dynamic_cast<UndercityUI*>(mainScreenStack()->getController()) != nullptr; }},
        {25, [] { return dynamic_cast<RunBusiness*>(mainScreenStack()->getController()) != nullptr; }},
        {27,
         [this] {
             // The coupon shop is not put on the screen stack like the others but hangs under the
             // points page, so it is searched for among the nodes and its parent is checked.
             const auto* shop = findNode<NpcTradeUI>();
             return shop && shop->getParent() == page() && shop->getNpcId() == UnitId(1) &&
                    shop->getTradeType() == eNpcTradeType::Coupon;
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.activity);
        // Each case gets a list of one row at level 1, so row 0 is the activity in question and
        // its level never stands in the way.
        server.replyTo(0x5400, activityPoints(0, {}, {{each.activity, "Go", 5, 0, 0, 1}}));
        openPage();
        ASSERT_EQ(rows().size(), 1u);
        tap(*rows().at(0).get("qw"));
        waitForReplies();
        runFrames(2);
        EXPECT_TRUE(each.opened());
        // Clears the stack, so that a screen left by one case cannot satisfy the check of the
        // next.
        closeScreens();
        runFrames(3);
    }
}

TEST_F(ActivePoints, GoButtonsOpenTheirScreensAboveTheHub) {
    server.replyTo(0x5400, activityPoints(0, {},
                                          {{5, "Daily events", 10, 0, 0, 1},
                                           {20, "Pet cards", 5, 0, 0, 1},
                                           {23, "Roulette", 5, 0, 0, 1},
                                           {26, "Events", 5, 0, 0, 1}}));
    openPage();
    // The hall opens on the activity of the button's name, above the hub.
    for (const size_t row : {0u, 3u}) {
        tap(*rows().at(row).get("qw"));
        waitForReplies();
        ASSERT_TRUE(CHuoDong::getInstance()) << row;
        EXPECT_EQ(mainScreenStack()->getController(), CHuoDong::getInstance());
        EXPECT_TRUE(hub());
        CHuoDong::getInstance()->setClosedEvent();
        runFrames(3);
        EXPECT_FALSE(CHuoDong::getInstance());
    }

    tap(*rows().at(1).get("qw"));
    waitForReplies();
    ASSERT_TRUE(PetCardUI::getInstance(true));
    EXPECT_EQ(mainScreenStack()->getController(), PetCardUI::getInstance(true));
    // Leaving the cards for elsewhere leaves the rewards too.
    PetCardUI::getInstance(true)->setClosedEvent();
    runFrames(3);
    EXPECT_FALSE(hub());

    // The pet cards took the hub with them when they closed, so it is opened again for the
    // roulette's row.
    openPage();
    tap(*rows().at(2).get("qw"));
    waitForReplies();
    EXPECT_TRUE(dynamic_cast<RouletteUI*>(mainScreenStack()->getController()));
}

} // namespace
} // namespace test
