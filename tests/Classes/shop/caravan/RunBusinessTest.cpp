// The caravan screen: carts on the track by lane and progress, the own cooldown and run, the grade filter,
// and the way to the start.

#include "Classes/shop/caravan/RunBusiness.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/notice/BackLog.h"
#include "Classes/instance/tower/TOFContentTip.h"
#include "Classes/shop/caravan/RunBusinessInfo.h"
#include "Classes/shop/caravan/RunBusinessResult.h"
#include "Classes/shop/caravan/RunBusinessUI.h"
#include "Classes/unit/player/User.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/Controls.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/Hex.h"
#include "tests/support/game/GuideActions.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;

struct Caravan {
    uint8_t grade;
    uint32_t roleId;
    uint32_t left;
    uint32_t total;
    std::string owner;
};

Packet track(uint32_t cooldown, uint32_t left, const std::vector<Caravan>& caravans) {
    Packet packet = Packet(0x6A02).u8(80).u32(cooldown).u32(left).u8(1).string("The roads are busy.");
    packet.u16(uint16_t(caravans.size()));
    for (const Caravan& each : caravans)
        packet.u8(each.grade).u32(each.roleId).u32(each.left).u32(each.total).string(each.owner);
    return packet;
}

class CaravanTrack : public InGame {
protected:
    RunBusiness* open(const Packet& state) {
        server.replyTo(0x6A01, state);
        openScreen(RunBusiness::node());
        waitForReplies();
        return RunBusiness::getInstance();
    }

    static LayoutView layout() { return LayoutView(RunBusiness::getInstance()->getSurface()->getMainRoot()); }

    engine::Node* cart(int index) const {
        auto* track = layout().get("nk1");
        return track ? track->getChildByTag(RunBusiness::kCartTag + index) : nullptr;
    }

    float trackLength() const { return layout().sizeOf("nk1").width - layout().sizeOf("123").width; }
};

TEST_F(CaravanTrack, CartsTakeTheirLanesAndPlacesAndOthersLeaveOnArrival) {
    std::vector<Caravan> five;
    for (uint32_t index = 0; index < 5; ++index)
        five.push_back({uint8_t(index % 3), 2001 + index, 150, 600, "Owner " + std::to_string(index)});
    RunBusiness* screen = open(track(0, 0, five));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(showsText("The roads are busy."));
    EXPECT_TRUE(isShown("ksps"));
    EXPECT_FALSE(isShown("zjjs"));
    saveScreenshot("caravan_track");

    const float laneHeight = float(int(layout().sizeOf("nk1").height) / 5);
    for (int index = 0; index < 5; ++index) {
        engine::Node* each = cart(index);
        ASSERT_NE(each, nullptr) << index;
        const int lane = index % 4 + 1;
        EXPECT_GT(each->getPositionY(), laneHeight * float(lane) - 5) << index;
        EXPECT_LE(each->getPositionY(), laneHeight * float(lane) + 5) << index;
        EXPECT_NEAR(each->getPositionX(), trackLength() * 0.75f, 1) << index;
    }

    // With the filter, the plain carts go, and come back without it.
    tap("xlqh");
    EXPECT_FALSE(cart(0)->isVisible());
    EXPECT_TRUE(cart(1)->isVisible());
    tap("xlqh");
    EXPECT_TRUE(cart(0)->isVisible());

    runFor(151);
    EXPECT_EQ(cart(0), nullptr);
}

// The owner's name is white for the player's own caravan and takes its grade's colour for any other; a tap on
// another's name looks at that caravan. Whatever the file shows, the quick finish and a cooldown of nought
// stay hidden, and the start button carries the caravan's badge at its corner.
TEST_F(CaravanTrack, OwnerNamesTakeTheirColoursAndATapLooksAtThatCaravan) {
    setVisibleInFile("paoshang/paoshang.gui.xml", "zjjs", true);
    setVisibleInFile("paoshang/paoshang.gui.xml", "2", true);
    userData().addSaveIconConfig(2, false);
    const std::vector<Caravan> caravans = {{0, 4001, 300, 600, "Rook"},
                                           {1, 4002, 300, 600, "Mira"},
                                           {2, 0x80000003, 300, 600, "Dara"},
                                           {3, 4004, 300, 600, "Corwin"},
                                           {0, 4005, 300, 600, user().getPlayerName()}};
    ASSERT_NE(open(track(0, 0, caravans)), nullptr);
    EXPECT_FALSE(layout().isVisible("zjjs"));
    EXPECT_FALSE(layout().isVisible("2"));
    EXPECT_TRUE(userData().getSaveIconConfig(2));

    const uint32_t colours[] = {0xFF3D84DC, 0xFFFF00FF, 0xFFF19C9F, 0xFFEB6100, 0xFFFFFFFF};
    for (int index = 0; index < 5; ++index) {
        ASSERT_NE(cart(index), nullptr) << index;
        EXPECT_EQ(LayoutView(cart(index)).get<qv_uiedit::UELabel>("mss1")->getTextColor().toARGB(),
                  colours[index])
            << index;
    }

    const BackLog* badge = findNode<BackLog>();
    const engine::Node* start = layout().get("ksps");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getParent(), start);
    EXPECT_EQ(badge->getKind(), kBackLogCaravan);
    EXPECT_EQ(badge->getPosition(),
              engine::Point(start->getContentSize().width - badge->getContentSize().width + 8, -8));

    tap(*LayoutView(cart(2)).get("mss1"));
    EXPECT_EQ(server.next(0x6A08).body, hex("03000080")) << "the role id of the tapped caravan";
}

// A new state clears the filter: the plain carts it hid are back, and the toggle is off.
TEST_F(CaravanTrack, ANewStateClearsTheGradeFilter) {
    const std::vector<Caravan> two = {{0, 4001, 300, 600, "Rook"}, {1, 4002, 300, 600, "Mira"}};
    ASSERT_NE(open(track(0, 0, two)), nullptr);
    tap("xlqh");
    ASSERT_TRUE(layout().isChecked("xlqh"));
    ASSERT_FALSE(cart(0)->isVisible());
    server.push(track(0, 0, two));
    waitForReplies();
    EXPECT_FALSE(layout().isChecked("xlqh"));
    ASSERT_NE(cart(0), nullptr);
    EXPECT_TRUE(cart(0)->isVisible());
}

// The template cart hides once there are caravans to draw; a copy's components carry the caravan's place,
// and the cart, its wheels and its owner's name the cart's tag.
TEST_F(CaravanTrack, TheTemplateCartHidesForCaravansAndEachCopyIsTaggedByItsPlace) {
    setVisibleInFile("paoshang/paoshang.gui.xml", "123", true);
    ASSERT_NE(open(track(0, 0, {})), nullptr);
    const engine::Node* cartTemplate = layout().get("123");
    ASSERT_NE(cartTemplate, nullptr);
    EXPECT_TRUE(cartTemplate->isVisible()) << "an empty track leaves the template as the file has it";

    server.push(track(0, 0, {{1, 4001, 300, 600, "Rook"}, {2, 4002, 300, 600, "Mira"}}));
    waitForReplies();
    EXPECT_FALSE(cartTemplate->isVisible());
    for (const int index : {0, 1}) {
        engine::Node* each = cart(index);
        ASSERT_NE(each, nullptr) << index;
        std::vector<engine::Node*> nodes(each->getChildren().begin(), each->getChildren().end());
        size_t others = 0;
        while (!nodes.empty()) {
            engine::Node* node = nodes.back();
            nodes.pop_back();
            nodes.insert(nodes.end(), node->getChildren().begin(), node->getChildren().end());
            const auto* component = dynamic_cast<qv_uiedit::UEComponent*>(node);
            if (!component)
                continue;
            const bool found = component->getName() == "p" || component->getName() == "mss1";
            EXPECT_EQ(component->getTag(), found ? RunBusiness::kCartTag + index : index)
                << component->getName();
            others += found ? 0 : 1;
        }
        EXPECT_GT(others, 0u) << "the cart holds components besides its wheels and name";
    }
}

// A run of no length, as a bad record has it, stands its cart at the track's end, not at a point beyond any
// number; one with more time left than its run starts at the track's start.
TEST_F(CaravanTrack, ACaravanWithoutARunTimeStandsAtTheEnd) {
    const uint32_t self = user().getRoleId();
    ASSERT_NE(open(track(0, 0, {{1, self, 5, 0, user().getPlayerName()}, {1, 4002, 900, 600, "Mira"}})),
              nullptr);
    ASSERT_NE(cart(0), nullptr) << "the own cart stays where it arrives";
    EXPECT_FLOAT_EQ(cart(0)->getPositionX(), trackLength());
    ASSERT_NE(cart(1), nullptr);
    EXPECT_LT(cart(1)->getPositionX(), 1);
    EXPECT_GE(cart(1)->getPositionX(), 0);
}

TEST_F(CaravanTrack, TheNewsIsOneBlackBlockOfItsLinesInOrderBelowWhatThePaneHolds) {
    Packet state =
        Packet(0x6A02).u8(80).u32(0).u32(0).u8(2).string("Rook set out.").string("Mira was robbed.");
    ASSERT_NE(open(state.u16(0)), nullptr);
    qv::UIScrollView* news = layout().scrollView("xx");
    ASSERT_NE(news, nullptr);
    std::vector<TextShow*> blocks;
    for (engine::Node* child : news->getComponents())
        if (auto* block = dynamic_cast<TextShow*>(child))
            blocks.push_back(block);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0]->getPositionY(), 10);
    EXPECT_EQ(blocks[0]->getPositionX(), 0);
    const std::string shown = blocks[0]->displayedText();
    EXPECT_NE(shown.find("Rook set out.\nMira was robbed."), std::string::npos)
        << "each line in order, on a line of its own: " << shown;
    EXPECT_EQ(blocks[0]->getLayer()->getText().attributeAt(0).color.toARGB(), 0xFF000000u) << "black";
}

TEST_F(CaravanTrack, ANewStateTakesEveryCartOfTheLastOffTheTrack) {
    std::vector<Caravan> many;
    for (uint32_t index = 0; index < 80; ++index)
        many.push_back({1, 3001 + index, 300, 600, "Owner " + std::to_string(index)});
    ASSERT_NE(open(track(0, 0, many)), nullptr);
    ASSERT_NE(cart(79), nullptr);

    server.push(track(0, 0, {{1, 4001, 300, 600, "Lone"}}));
    waitForReplies();
    EXPECT_NE(cart(0), nullptr);
    for (int index = 1; index < 80; ++index)
        EXPECT_EQ(cart(index), nullptr) << index;

    // Also the carts that stand behind others that have arrived and left the track.
    std::vector<Caravan> five;
    for (uint32_t index = 0; index < 5; ++index)
        five.push_back({1, 5001 + index, index < 2 ? 1u : 300u, 600, "Rider " + std::to_string(index)});
    server.push(track(0, 0, five));
    waitForReplies();
    runFor(2);
    ASSERT_EQ(cart(0), nullptr);
    ASSERT_NE(cart(4), nullptr);
    server.push(track(0, 0, {}));
    waitForReplies();
    for (int index = 2; index < 5; ++index)
        EXPECT_EQ(cart(index), nullptr) << index;
}

TEST_F(CaravanTrack, TheOwnRunCountsDownToOneAndTheCooldownInMinutes) {
    const uint32_t self = 1;
    RunBusiness* screen = open(track(45, 3, {{0, self, 3, 600, "Aldric"}}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->checkIsRunNow(), 1);
    EXPECT_EQ(textOf("2"), "Next caravan in < 1m.");
    EXPECT_EQ(textOf("1"), "Your caravan is 80% whole.");
    EXPECT_FALSE(isShown("ksps"));
    // The cooldown is counted down every five seconds, the run every second.
    runFor(4.5);
    EXPECT_EQ(screen->cooldown(), 45.0f);
    runFor(1);
    EXPECT_NEAR(screen->cooldown(), 40, 0.1);
    EXPECT_EQ(screen->remainTime(), 1.0f);
    EXPECT_EQ(textOf("3"), "It comes home in < 1m.");

    EXPECT_EQ(RunBusiness::secondToMinute(3720), "1h2m");
    EXPECT_EQ(RunBusiness::secondToMinute(-1), "");
}

// A time as long as the server's 32 bits hold is written as the longest that the time text holds, in hours.
TEST_F(CaravanTrack, TheLongestTimesOfTheWireShowInHours) {
    const uint32_t longest = 0xFFFFFFFF;
    ASSERT_NE(open(track(longest, longest, {})), nullptr);
    EXPECT_EQ(textOf("2"), "Next caravan in 596523h14m.");
    EXPECT_EQ(textOf("3"), "It comes home in 596523h14m.");
}

TEST_F(CaravanTrack, TheTrackWaitsForItsState) {
    server.replyTo(0x6A01, std::vector<Packet>{});
    openScreen(RunBusiness::node());
    waitForReplies();
    ASSERT_NE(RunBusiness::getInstance(), nullptr);
    EXPECT_TRUE(isNetWaiting());
    push(track(0, 0, {}));
    EXPECT_FALSE(isNetWaiting());
}

TEST_F(CaravanTrack, TheStartButtonOpensTheStartAndARefusalClosesTheScreen) {
    open(track(0, 0, {}));
    tap("ksps");
    waitForReplies();
    EXPECT_NE(RunBusinessUI::getInstance(), nullptr);

    push(Packet::refusal(0xD082, "Your caravan is on the road already."));
    EXPECT_EQ(warningLine(), "Your caravan is on the road already.");

    push(Packet::refusal(0x6A02, "The caravans rest today."));
    EXPECT_EQ(warningLine(), "The caravans rest today.");
    runFrames(2);
    EXPECT_EQ(RunBusiness::getInstance(), nullptr);
}

TEST_F(CaravanTrack, TheStandInRunsTheRoleCaravanToItsEnd) {
    openScreen(RunBusiness::node());
    waitForReplies();
    ASSERT_NE(RunBusiness::getInstance(), nullptr);
    EXPECT_EQ(RunBusiness::getInstance()->caravans().size(), 4u);
    tap("ksps");
    waitForReplies();
    tap("ksps");
    waitForReplies();
    EXPECT_EQ(RunBusiness::getInstance()->checkIsRunNow(), 1);
    runFor(61);
    waitForReplies();
    EXPECT_TRUE(showsText("Your caravan brought the goods home"));

    // Dismissed, the settlement leaves a track on which the role may set out again.
    runFor(1);
    tap("b4");
    waitForReplies();
    EXPECT_EQ(RunBusiness::getInstance()->checkIsRunNow(), 0);
    EXPECT_EQ(RunBusiness::getInstance()->caravans().size(), 4u);
    EXPECT_TRUE(isShown("ksps"));
    EXPECT_FALSE(showsText("comes home in"));
}

// The own cart on the road is looked at as any other, and cannot be robbed. Back from a dungeon with the
// tower's news, the caravan's return lies over the news, answers its own button, and the HUD's clock of the
// run stops at nought; the news is there to read after it.
TEST_F(CaravanTrack, TheOwnCartIsLookedAtAndTheReturnOverTheNewsAnswersAndStopsItsClock) {
    openScreen(RunBusiness::node());
    waitForReplies();
    tap("ksps");
    waitForReplies();
    tap("ksps");
    waitForReplies();
    ASSERT_EQ(RunBusiness::getInstance()->checkIsRunNow(), 1);
    const size_t own = RunBusiness::getInstance()->caravans().size() - 1;
    ASSERT_NE(cart(int(own)), nullptr);
    tap(*cart(int(own)));
    waitForReplies();
    EXPECT_NE(warningLine(), "That caravan has arrived.");
    const RunBusinessInfo* look = findNode<RunBusinessInfo>();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->isVisible());
    EXPECT_EQ(textOf("jsm"), "Aldric");
    EXPECT_FALSE(LayoutView(look->getSurface()).get("ksps")->isVisible()) << "no robbing of one's own";
    tap("close");
    runFrames(2);

    userData().mapKind = MapKind::Dungeon;
    push(Packet(0x7A09).string("A star woke."));
    travelTo(2, {6, 22});
    ASSERT_TRUE(runUntil([] { return TOFContentTip::getInstance() != nullptr; }, 3));
    ASSERT_TRUE(runUntil([this] { return findNode<RunBusinessResult>() != nullptr; }, 65));
    runFrames(2);
    EXPECT_TRUE(showsText("Your caravan brought the goods home"));
    EXPECT_TRUE(showsText("A star woke.")) << "the news stays under the return";
    saveScreenshot("caravan_return_over_news");

    tap("b4");
    runFrames(3);
    EXPECT_TRUE(server.received(0x6A06)) << "the return's own button answers it";
    EXPECT_EQ(findNode<RunBusinessResult>(), nullptr);
    EXPECT_TRUE(showsText("A star woke."));
    EXPECT_TRUE(showsText("0m0s")) << "the run is over: its clock stands at nought";
    // Nothing answers the leave: its wait runs out before the news can be closed.
    ASSERT_TRUE(isNetWaiting());
    ASSERT_TRUE(runUntil([] { return !isNetWaiting(); }, 21));
    tap("close");
    runFrames(3);
    EXPECT_EQ(TOFContentTip::getInstance(), nullptr);
}

// A guide asks the caravan screen whether the player's own caravan is on the road: no without the screen, not
// yet before the screen has its state, and then as the state says.
TEST_F(CaravanTrack, AGuideAsksTheCaravanScreenWhetherTheOwnCaravanIsOnTheRoad) {
    bool decided = false;
    EXPECT_FALSE(guideConditionHolds("if:isRunBusiness,exit", decided));
    EXPECT_TRUE(decided) << "no caravan screen";

    server.replyTo(0x6A01, track(0, 300, {}));
    openScreen(RunBusiness::node());
    ASSERT_NE(RunBusiness::getInstance(), nullptr);
    EXPECT_FALSE(guideConditionHolds("if:isRunBusiness,exit", decided));
    EXPECT_FALSE(decided) << "the state has not come";
    guideConditionHolds("nif:isRunBusiness,exit", decided);
    EXPECT_FALSE(decided) << "the state has not come";

    waitForReplies();
    EXPECT_TRUE(guideConditionHolds("if:isRunBusiness,exit", decided));
    EXPECT_TRUE(decided);
    server.push(track(0, 0, {}));
    waitForReplies();
    EXPECT_FALSE(guideConditionHolds("if:isRunBusiness,exit", decided));
    EXPECT_TRUE(decided);
    EXPECT_TRUE(guideConditionHolds("nif:isRunBusiness,exit", decided));
}

} // namespace
} // namespace test
