// The result and star screens at the end of a run, opened by the server's messages as a player meets them.

#include "Classes/instance/dungeon/result/UnderCityResult.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/instance/dungeon/UnderCityScoreResponse.h"
#include "Classes/instance/dungeon/result/UnderCityStarUI.h"
#include "Classes/instance/dungeon/reward/UnderCityReward.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/WorldNotes.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

/// Figures 11 and 22, grades from the wire values given, bonuses 1 to 8 (the tower's without the third),
/// and figures 33 and 44.
Packet score(uint16_t type, uint32_t firstGrade, uint32_t secondGrade) {
    // The first byte is the outcome, 1 by default; the test of the clearing announcement
    // overwrites it in place as body[0].
    Packet packet = Packet(type).u8(1).u32(11).u32(22).u32(firstGrade).u32(secondGrade);
    // Type 0x4338 has no place for the third bonus, so it is left out and not sent as zero; a zero
    // there would shift all that follows. The dungeon's body has eight bonuses and the tower's has
    // seven.
    for (uint32_t bonus = 1; bonus <= 8; ++bonus) {
        if (!(type == 0x4338 && bonus == 3))
            packet.u32(bonus);
    }
    return packet.u32(33).u32(44);
}

// The tests push a server message and let game time run, then look for the screen it opens.
// Setting mapKind to Dungeon before the push makes a score wait in the world's notes instead of
// showing at once.
class DungeonEnd : public InGame {
protected:
    // Zero means an empty canvas or no result screen at all, so callers assert that the screen is
    // there before they expect zero.
    size_t picturesIn(const std::string& canvas) {
        auto* screen = findNode<UnderCityResult>();
        return screen ? LayoutView(screen->getSurface()).get(canvas)->getChildrenCount() : 0;
    }
};

TEST_F(DungeonEnd, AScoreOffTheDungeonMapShowsAtOnceForFiveSecondsAndNoTouchClosesIt) {
    push(score(0x4317, 5, 0));
    runFrames(2);
    auto* screen = findNode<UnderCityResult>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->kind(), UnderCityResult::kDungeon);
    // Most bonuses fill two labels, such as bonus 1 in tx2 and tx3, but 5 and 6 fill one each,
    // tx12 and tx13. The label miaoshu counts down the seconds left.
    const std::pair<const char*, const char*> shown[] = {
        {"tx", "11"},    {"tx1", "22"},   {"tx2", "+1%"},  {"tx3", "+1%"},   {"tx4", "+2%"},
        {"tx5", "+2%"},  {"tx6", "+3%"},  {"tx7", "+3%"},  {"tx14", "+4%"},  {"tx15", "+4%"},
        {"tx12", "+5%"}, {"tx13", "+6%"}, {"tx10", "+7%"}, {"tx11", "+7%"},  {"tx8", "+8%"},
        {"tx9", "+8%"},  {"tx16", "33"},  {"tx17", "44"},  {"miaoshu", "5"},
    };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(textOf(name), text) << name;
    EXPECT_EQ(picturesIn("jb"), 1u);
    EXPECT_EQ(picturesIn("jb1"), 1u);
    for (const char* canvas : {"jb", "jb1"}) {
        const auto& children = LayoutView(screen->getSurface()).get(canvas)->getChildren();
        // The grade picture is added after whatever the layout put in the canvas, so it is the
        // last child.
        const engine::Node* picture = *children.rbegin();
        // Scaling by -1 flips the picture about its anchor. Anchored at its far edge, a picture of
        // height h reaches from -h to 0 before the flip and from 0 to h after it, so it still
        // starts at the canvas's origin.
        EXPECT_EQ(picture->getScaleY(), -1.0f) << canvas;
        EXPECT_EQ(picture->getAnchorPoint(), engine::Point(0, 1)) << canvas;
        EXPECT_EQ(picture->getPosition(), engine::Point(0, 0)) << canvas;
    }
    saveScreenshot("dungeon_result");

    tap("tx");
    tap("miaoshu");
    runFor(2.5);
    // About 2.5 of the 5 seconds are left, and the countdown rounds up to 3.
    EXPECT_EQ(textOf("miaoshu"), "3");
    ASSERT_NE(findNode<UnderCityResult>(), nullptr) << "touches do not close it";
    // That makes 5.5 seconds in all, just past the five the screen stays.
    runFor(3);
    EXPECT_EQ(findNode<UnderCityResult>(), nullptr);
}

TEST_F(DungeonEnd, OnTheDungeonMapTheTowerScoreWaitsAndKeepsTheThirdBonusAsLaidOut) {
    userData().mapKind = MapKind::Dungeon;
    push(score(0x4338, 7, 3));
    // The wait is four seconds: at 3.5 the score is still in the notes, and the further second
    // takes it past the end.
    runFor(3.5);
    EXPECT_EQ(findNode<UnderCityResult>(), nullptr);
    ASSERT_TRUE(world().notes().towerResult);
    // With 5 as the worst grade, a wire value of 3 becomes 5 - 3 = 2. The first grade's 7 lies
    // beyond that range, which is why jb stays empty.
    EXPECT_EQ(world().notes().towerResult->score.secondGrade, 2) << "the wire counts up from the worst grade";
    runFor(1);
    auto* screen = findNode<UnderCityResult>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->kind(), UnderCityResult::kTower);
    EXPECT_EQ(textOf("tx4"), "+2%");
    EXPECT_EQ(textOf("tx6"), "-") << "as the layout has it";
    EXPECT_EQ(textOf("tx7"), "-");
    EXPECT_EQ(textOf("tx14"), "+4%");
    EXPECT_EQ(picturesIn("jb"), 0u) << "a grade beyond the worst has no picture";
    EXPECT_EQ(picturesIn("jb1"), 1u);
    saveScreenshot("tower_result");
}

// Both kinds wait on one timer, which each counts the frame on: the first comes out in half the time, and its
// opening starts the other's wait again. A second tower score takes the place of the first.
TEST_F(DungeonEnd, TwoScoresWaitingShareTheTimerAndALaterTowerScoreReplacesTheEarlier) {
    userData().mapKind = MapKind::Dungeon;
    push(score(0x4317, 5, 0));
    push(score(0x4338, 5, 0));
    push(score(0x4338, 7, 3));
    EXPECT_EQ(world().notes().towerResult->score.secondGrade, 2);
    // With two scores counting on the timer, four seconds pass in two: nothing is out at 1.5, and
    // the dungeon's score is out by 2.5.
    runFor(1.5);
    EXPECT_TRUE(findAll<UnderCityResult>().empty());
    runFor(1);
    EXPECT_EQ(findAll<UnderCityResult>().size(), 1u);
    EXPECT_FALSE(world().notes().dungeonResult);
    ASSERT_TRUE(world().notes().towerResult);
    // The timer began again at about 2 seconds, so at 5.5 the tower's score has waited about 3.5
    // of its four.
    runFor(3);
    EXPECT_TRUE(world().notes().towerResult) << "the tower's score waits its own four seconds";
    runFor(1);
    EXPECT_FALSE(world().notes().towerResult);
    // At 6.5 seconds the dungeon screen, opened at about 2, still has part of its five seconds
    // left, so both are up together.
    EXPECT_EQ(findAll<UnderCityResult>().size(), 2u);
}

// A dungeon cleared on its map, and every tower floor, announce the clearing; another outcome, or a score
// that shows at once off the dungeon's map, announces nothing.
TEST_F(DungeonEnd, TheClearedDungeonAndEveryTowerFloorAnnounceTheClearing) {
    // The first two cases differ just in the outcome, the first and third just in the map, so each
    // condition is tried alone. The last has outcome 0 and is off the dungeon map, yet a tower
    // floor announces all the same.
    const struct {
        MapKind map;
        Packet score;
        uint8_t outcome;
        bool announced;
    } cases[] = {
        {MapKind::Dungeon, score(0x4317, 5, 0), 1, true},
        {MapKind::Dungeon, score(0x4317, 5, 0), 0, false},
        {MapKind::OpenWorld, score(0x4317, 5, 0), 1, false},
        {MapKind::OpenWorld, score(0x4338, 5, 0), 0, true},
    };
    EffectCartoon* effects = EffectCartoon::current();
    ASSERT_NE(effects, nullptr);
    // Taken by value, because the packet's outcome byte is changed below and the table is const.
    for (auto [map, packet, outcome, announced] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << packet.type << " outcome " << int(outcome));
        // An announcement left from the case before would pass for this one's, so the effects must
        // be idle before the push.
        ASSERT_TRUE(runUntil([&] { return effects->getCurrentKind() == 0; }, 10));
        userData().mapKind = map;
        packet.body[0] = outcome;
        push(packet);
        EXPECT_EQ(effects->getCurrentKind() == EffectCartoon::kDungeonCleared, announced);
        // The score waits its turn and then shows its five seconds.
        runFor(10);
        // Four seconds of waiting and five of showing fit within the ten, so no screen is left
        // over for the next case.
        EXPECT_EQ(findNode<UnderCityResult>(), nullptr);
    }
}

TEST(DungeonGrades, EachGradeHasItsPictureAndOthersNone) {
    // Grades run from 0, the best, to 5, the worst. Outside that range just the folder comes back,
    // with no file name, so there is no picture to load.
    EXPECT_EQ(UnderCityResult::getLvString(0), "ui_edit/res/big_picture/fbs.png");
    EXPECT_EQ(UnderCityResult::getLvString(5), "ui_edit/res/big_picture/fbe.png");
    EXPECT_EQ(UnderCityResult::getLvString(6), "ui_edit/res/big_picture/");
    // 254 is what 5 - 7 gives in an unsigned byte, so a wire grade past the worst ends up here as
    // a large number and not a negative one.
    EXPECT_EQ(UnderCityResult::getLvString(254), "ui_edit/res/big_picture/");
}

TEST_F(DungeonEnd, TheStarsLightOneByOneAndTheScreenGoesAfterItsPause) {
    push(Packet(0x4379).u8(2));
    runFrames(1);
    ASSERT_NE(findNode<UnderCityStarUI>(), nullptr);
    // One frame in, the screen is there but its block is still flying, so no star may be lit yet.
    EXPECT_FALSE(isShown("tz1"));
    runFor(1.3);
    const auto* screen = findNode<UnderCityStarUI>();
    EXPECT_EQ(screen->shownCount(), 2);
    // The block has flown in to the middle of the screen at the height of its template, at its own size.
    const engine::Node* block = screen->getChildByTag(51);
    ASSERT_NE(block, nullptr);
    // The expected height is read from the layout's own template, so the check holds wherever the
    // layout puts it.
    const float laidOutY = LayoutView(screen->getSurface()).get("tztg")->getPosition().y;
    EXPECT_EQ(block->getPosition(),
              engine::Point(ui::UEEditDecode::getRealUsedScreenSize().width / 2, laidOutY));
    EXPECT_EQ(block->getScale(), 1.0f);
    EXPECT_TRUE(isShown("tz1"));
    EXPECT_TRUE(isShown("tz2"));
    EXPECT_FALSE(isShown("tz3"));
    saveScreenshot("dungeon_stars");
    // At 3.8 seconds in all the screen still stands, and at 4.8 it is gone, which brackets the
    // pause after the last star.
    runFor(2.5);
    EXPECT_NE(findNode<UnderCityStarUI>(), nullptr);
    runFor(1);
    EXPECT_EQ(findNode<UnderCityStarUI>(), nullptr);
}

TEST_F(DungeonEnd, NoStarsShowTheEmptyBlockForItsPauseAfterItFliesIn) {
    push(Packet(0x4379).u8(0));
    runFor(0.2);
    ASSERT_NE(findNode<UnderCityStarUI>(), nullptr);
    // Three seconds after the push the screen is still up, and at 3.5 it is gone, so a pause
    // counted from the opening would end too soon.
    runFor(2.8);
    ASSERT_NE(findNode<UnderCityStarUI>(), nullptr) << "the pause starts once the block has settled";
    EXPECT_EQ(findNode<UnderCityStarUI>()->shownCount(), 0);
    for (const char* star : {"tz1", "tz2", "tz3"})
        EXPECT_FALSE(isShown(star)) << star;
    runFor(0.5);
    EXPECT_EQ(findNode<UnderCityStarUI>(), nullptr);
}

TEST_F(DungeonEnd, MoreStarsThanPlacesLightThePlacesAndATouchClosesTheScreen) {
    push(Packet(0x4379).u8(5));
    runFor(2);
    // Five stars were sent but there are three places, so the count stops at 3 and no fourth star
    // is looked for.
    EXPECT_EQ(findNode<UnderCityStarUI>()->shownCount(), 3);
    EXPECT_TRUE(isShown("tz3"));
    tap("tztg");
    runFrames(2);
    EXPECT_EQ(findNode<UnderCityStarUI>(), nullptr);
}

TEST_F(DungeonEnd, TheStarScreenTakesTouchesOffItsMainRootWhateverItsNameAndFliesItsBlockOnItself) {
    // The layout is changed before the message is pushed, so that the screen is built with a main
    // root of another name than the usual container.
    nestMainRoot("fuben/ui_fb_jieshuxingxing.gui.xml", "stars");
    push(Packet(0x4379).u8(1));
    runFrames(1);
    auto* screen = findNode<UnderCityStarUI>();
    ASSERT_NE(screen, nullptr);
    const LayoutView layout(screen->getSurface());
    ASSERT_EQ(static_cast<engine::Node*>(screen->getSurface()->getMainRoot()), layout.get("stars"));
    EXPECT_FALSE(layout.get("stars")->isEnable());
    EXPECT_FALSE(layout.get("totalcontainers")->isEnable());
    const auto blocks = findAll<qv_uiedit::UEComponent>();
    // The template and the flying block share the name tztg; the tag 51 tells the block apart.
    const auto block = std::ranges::find_if(blocks, [](const qv_uiedit::UEComponent* component) {
        return component->getName() == "tztg" && component->getTag() == 51;
    });
    ASSERT_NE(block, blocks.end());
    EXPECT_EQ((*block)->getParent(), static_cast<engine::Node*>(screen)) << "not on the layout";
    runFor(1);
    EXPECT_TRUE(isShown("tz1"));
}

// On the contrary layouts the top node and the container both take touches until the screen switches them
// off.
TEST_F(DungeonEnd, TheStarScreenTakesNoTouchOnItsTopNodeOrItsContainerWhateverTheLayoutSays) {
    useContraryLayouts(Contrary::On);
    push(Packet(0x4379).u8(1));
    runFrames(1);
    auto* screen = findNode<UnderCityStarUI>();
    ASSERT_NE(screen, nullptr);
    const ui::UEPRoot* top = screen->getSurface()->getMainRoot();
    ASSERT_NE(top, nullptr);
    const auto* container = LayoutView(screen->getSurface()).get("totalcontainers");
    ASSERT_NE(container, nullptr);
    // The two must be different nodes, or the checks below would look at one node twice and miss
    // the other.
    ASSERT_NE(static_cast<const engine::Node*>(top), static_cast<const engine::Node*>(container));
    EXPECT_FALSE(top->isEnable());
    EXPECT_FALSE(container->isEnable());
}

TEST_F(DungeonEnd, WithoutItsLayoutEachEndScreenStaysAwayAndAShortScoreChangesNothing) {
    // This message is complete, so the reward screen stays away for want of its layout and not
    // because of bad data.
    const Packet reward = Packet(0x430A).u32(10).u32(20).u32(5).u8(1).u8(0).u32(0).u8(0);
    const std::pair<const char*, Packet> cases[] = {
        {"fuben/ui_fb_zhanji.gui.xml", score(0x4317, 5, 0)},
        {"fuben/ui_fb_jieshuxingxing.gui.xml", Packet(0x4379).u8(2)},
        {"fuben/ui_fb_fanpai.gui.xml", reward},
    };
    // These run off the dungeon map, where a score shows at once, so one second is enough to tell
    // that nothing opens.
    for (const auto& [layout, packet] : cases) {
        loseFile(layout);
        push(packet);
        runFor(1);
        EXPECT_EQ(findNode<UnderCityResult>(), nullptr) << layout;
        EXPECT_EQ(findNode<UnderCityStarUI>(), nullptr) << layout;
        EXPECT_EQ(UnderCityReward::instance(), nullptr) << layout;
    }
    userData().mapKind = MapKind::Dungeon;
    loseFile("mingyunzhita/ui_myzt_tongguan.gui.xml");
    push(score(0x4338, 5, 0));
    // It ends after its first figure. That figure is 99, so had any part of it been kept, the
    // waiting score would no longer say 11.
    push(Packet(0x4338).u8(1).u32(99));
    ASSERT_TRUE(world().notes().towerResult) << "a short tower score leaves the one waiting";
    EXPECT_EQ(world().notes().towerResult->score.firstFigure, 11u);
    // Five seconds outlast the four-second wait. The note is cleared although no screen could
    // open, so the score is not tried again and again.
    runFor(5);
    EXPECT_EQ(findNode<UnderCityResult>(), nullptr);
    EXPECT_FALSE(world().notes().towerResult);
}

} // namespace
} // namespace test
