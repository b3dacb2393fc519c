// The HUD's notification column: its rows close their gaps, its countdowns tick, and its icons open screens.

#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/net/messages/reward.h"
#include "Classes/net/messages/shop.h"
#include "Classes/skill/tree/SkillTree.h"
#include "Classes/unit/player/User.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"
#include "tests/support/game/ScreenRoads.h"

#include <algorithm>
#include <filesystem>

namespace quivane {
namespace {

using test::viewRect;

// Finds the column's parts by their layout names and measures them in view coordinates, so parts
// with different parents can be compared. Tests set the user data or push a packet first, then
// read what the column shows.
class NotificationColumn : public test::InGame {
protected:
    // Asked for at each use, because a change of map or a test puts a new column in the old one's
    // place.
    static MailRepair& column() { return *MailRepair::getInstance(); }

    // When the part is not shown this records a failure and hands back the column itself, so the
    // test can go on without a null reference. Hidden parts therefore cannot be measured; their
    // places must be read while they show.
    engine::Node& component(const std::string& name) const {
        const auto widget = find(name);
        EXPECT_TRUE(widget) << name << " is not shown";
        return widget ? *widget->node : *MailRepair::getInstance();
    }
    float leftOf(const std::string& name) const { return viewRect(component(name)).origin.x; }
    float rightOf(const std::string& name) const { return viewRect(component(name)).maxX(); }
    bool hasChildTagged(const std::string& name, int tag) const {
        return component(name).getChildByTag(tag) != nullptr;
    }
    engine::Color3 colorOf(const std::string& name) const {
        // Works for label parts only: the cast is to a reference and throws if the part is of
        // another kind.
        return dynamic_cast<qv_uiedit::UELabel&>(component(name)).getLabel()->getColor();
    }
};

class NotificationColumnOverTouchingLayouts : public test::OnTheRoads {};

TEST_F(NotificationColumnOverTouchingLayouts, OnlyItsIconsTakeTouches) {
    // A new column, as the next map's HUD builds, over a layout whose root spans the screen and takes
    // touches.
    const engine::Ref<engine::Node> hud = MailRepair::getInstance()->getParent();
    // The old column has to be gone, with a frame run, before getInstance gives null. The contrary
    // layouts are put in place before the new column is made, so it is built with them already
    // there.
    MailRepair::getInstance()->removeFromParent();
    runFrames(1);
    ASSERT_EQ(MailRepair::getInstance(), nullptr);
    useContraryLayouts();
    hud->addChild(MailRepair::node());
    runFrames(2);
    expectStillPlays("a new notification column");
}

TEST_F(NotificationColumn, AHiddenIconGivesItsPlaceToThoseAfterIt) {
    // Level 12 is high enough for the level-up arrow; the end of the test goes down to 9, where it
    // no longer shows.
    user().setLevel(12);
    userData().noticeFlags[1] = 1;
    column().updateEquipIcon();
    column().setMailIcon(true);
    column().setLvUpShow(true);
    column().setMysteryShopIconShow(1);
    // Both widths are taken while the icons still show, since they cannot be found once hidden.
    const float mailWidth = viewRect(component("youjian")).size.width;
    const float figureWidth = viewRect(component("naijiu")).size.width;
    const float arrow = leftOf("jiantou");
    const float shop = leftOf("smsd");

    column().setMailIcon(false);
    // The icons behind the hidden one move right by exactly its width. With an envelope 40 wide,
    // an arrow at 500 would go to 540. Hiding the durability figure later adds its width to the
    // same shift.
    EXPECT_FLOAT_EQ(leftOf("jiantou"), arrow + mailWidth);
    EXPECT_FLOAT_EQ(leftOf("smsd"), shop + mailWidth);
    userData().noticeFlags[1] = 0;
    column().updateEquipIcon();
    EXPECT_FALSE(isShown("naijiu"));
    EXPECT_FLOAT_EQ(leftOf("jiantou"), arrow + mailWidth + figureWidth);

    // The arrow's effect is added once, and below level 10 the hint is only forgotten.
    column().setLvUpShow(true);
    EXPECT_EQ(component("jiantou").getChildrenCount(), 1);
    EXPECT_TRUE(hasChildTagged("jiantou", MailRepair::kLevelUpEffectTag));
    column().setLvUpShow(false);
    user().setLevel(9);
    // Set by hand so that it can be seen to be cleared although the arrow does not show.
    userData().levelUpNotice = true;
    column().setLvUpShow(true);
    EXPECT_FALSE(isShown("jiantou"));
    EXPECT_FALSE(userData().levelUpNotice);
}

TEST_F(NotificationColumn, TheIconsFollowTheServersMessages) {
    // The number is the count of letters: 2 brings the envelope, and 0 further down takes it away.
    push(test::Packet(0x4A04).u16(2));
    EXPECT_TRUE(isShown("youjian"));
    push(test::Packet(0x280E).u8(3).u8(2));
    EXPECT_TRUE(isShown("naijiu"));
    push(test::Packet(0xD04E));
    EXPECT_TRUE(isShown("chengshu"));
    push(test::Packet(0x4A04).u16(0));
    EXPECT_FALSE(isShown("youjian"));

    // The first number after the state byte is the time left in seconds: 125 is 2 min 5 s, shown
    // as 02:05.
    push(test::Packet(0x5309).u8(0).u32(125).u32(600));
    EXPECT_EQ(textOf("djs"), "02:05");
    // In a dungeon the notice ends the reward's countdown and its body is not read.
    userData().mapKind = MapKind::Dungeon;
    push(test::Packet(0x5309).u8(0).u32(900).u32(600));
    EXPECT_FALSE(MailRepair::haveOnLineReward);
    EXPECT_EQ(MailRepair::onlineRewardTimes, 125);
    EXPECT_EQ(textOf("djs"), "");
    // Put back before the next notice, because an instance hides the download icon that it should
    // bring.
    userData().mapKind = MapKind::OpenWorld;
    push(test::Packet(0x5317));
    EXPECT_TRUE(isShown("gxyl"));
}

TEST_F(NotificationColumn, TheDurabilityFigureTintsEachPartByItsState) {
    // The index is the part's number: part 1 has state 1, part 2 has state 2, part 3 has state 3
    // and part 4 has 0. States 1 and 2 each have a tint of their own, while 3 and 0 share the
    // grey.
    userData().noticeFlags = {0, 1, 2, 3, 0, 0, 0, 0};
    column().updateEquipIcon();
    // The tint lies on a sprite tagged kPartTag inside the part, not on the part's own node.
    const auto tintOf = [&](const char* part) {
        return dynamic_cast<engine::Sprite&>(*component(part).getChildByTag(MailRepair::kPartTag)).getColor();
    };
    EXPECT_EQ(tintOf("1"), engine::Color3::fromRgb(0xC07007));
    EXPECT_EQ(tintOf("2"), engine::Color3::fromRgb(0xB30F14));
    EXPECT_EQ(tintOf("3"), engine::Color3::fromRgb(0x7B7B7B));
    EXPECT_EQ(tintOf("4"), engine::Color3::fromRgb(0x7B7B7B));
    // The server's warning names the part by its number.
    push(test::Packet(0x280E).u8(4).u8(2));
    EXPECT_EQ(tintOf("4"), engine::Color3::fromRgb(0xB30F14));
    EXPECT_EQ(tintOf("3"), engine::Color3::fromRgb(0x7B7B7B));
    // With no part marked, the whole figure goes.
    userData().noticeFlags = {};
    column().updateEquipIcon();
    EXPECT_FALSE(isShown("naijiu"));
}

TEST_F(NotificationColumn, TheSecondRowPacksFromTheRightAndKeepsOnlyTheTransformationInAnInstance) {
    // Most icons here need two steps: the state in the user data, then the call that makes the
    // column show it.
    userData().setShowAvatarButton(true);
    column().setAvatarButtonVisible(true);
    userData().setLoginReward(true);
    column().setHaveLoginRewardReward();
    // 90061 s is 1 day, 1 hour, 1 minute and 1 second, long enough to outlast the test.
    userData().firstRechargeSeconds = 90061;
    column().showFirstRechargeIcon(true, true);
    userData().setActivityOpenState(1);
    // Not before the reward is known to be there.
    column().setShowSlicedDownBtn(true);
    EXPECT_FALSE(isShown("gxyl"));
    // Making the reward available is not enough by itself: the show call made before it had no
    // effect and has to be made again.
    column().setSlicedDownRewardAvailable(true);
    column().setShowSlicedDownBtn(true);
    runFor(1);
    saveScreenshot("notification_column");

    // Listed from the right edge inwards. Each item ends 5 units short of the left side of the one
    // named before it.
    const char* fromTheRight[] = {"hskuang", "zxljkuang", "gxyl", "sckuang", "hdsd"};
    for (size_t i = 1; i < std::size(fromTheRight); ++i)
        EXPECT_FLOAT_EQ(rightOf(fromTheRight[i]) + 5, leftOf(fromTheRight[i - 1])) << fromTheRight[i];
    // An item wider than the one before it still ends the gap short of it.
    engine::Node& download = component("gxyl");
    // 30 wider than its neighbour on the right. If the place were worked out from the neighbour's
    // width, this item would run into it.
    download.setContentSize(
        {component("zxljkuang").getContentSize().width + 30, download.getContentSize().height});
    column().updateSecondPosition();
    for (size_t i = 1; i < std::size(fromTheRight); ++i)
        EXPECT_FLOAT_EQ(rightOf(fromTheRight[i]) + 5, leftOf(fromTheRight[i - 1]))
            << "widened " << fromTheRight[i];
    EXPECT_TRUE(hasChildTagged("gxyl", MailRepair::kDownloadHighlightTag));
    EXPECT_TRUE(hasChildTagged("dl", MailRepair::kLoginRewardHighlightTag));
    EXPECT_TRUE(hasChildTagged("scrk", MailRepair::kFirstRechargeHighlightTag));
    const float transformation = leftOf("hskuang");

    // In an instance only the transformation stays, and it does not move, since it is the first
    // from the right. The equipment pop-up is asked for after the map kind is set and must not
    // appear.
    userData().mapKind = MapKind::Dungeon;
    column().updateSecondPosition();
    column().setEquipChangePopupShow(true);
    EXPECT_FLOAT_EQ(leftOf("hskuang"), transformation);
    for (const char* name : {"zxljkuang", "gxyl", "sckuang", "hdsd", "zbtx"})
        EXPECT_FALSE(isShown(name)) << name;
}

TEST_F(NotificationColumn, TheOnlineRewardCountsDownToItsClaim) {
    // A reward that is claimable at once shows, even after the claimed login reward took its frame away.
    column().setOnLineRewardOver();
    userData().setLoginReward(true);
    column().setHaveLoginRewardReward();
    column().setLoginRewardOver();
    ASSERT_FALSE(isShown("zxljkuang"));
    // State 1 with 0 seconds means the reward can be claimed now, so the icon comes with its
    // highlight and no countdown is needed.
    column().setHaveOnLineReward(1, 0, 4000);
    EXPECT_TRUE(isShown("lb2"));
    EXPECT_TRUE(hasChildTagged("lb2", MailRepair::kOnlineRewardHighlightTag));
    column().setOnLineRewardOver();

    // 3725 s is 1 h 2 min 5 s. The label opens with minutes and seconds alone, 02:05, and from the
    // first tick carries the hour as well: 01:02:04.
    column().setHaveOnLineReward(0, 3725, 4000);
    EXPECT_EQ(textOf("djs"), "02:05");
    runFor(1);
    EXPECT_EQ(textOf("djs"), "01:02:04");
    EXPECT_EQ(MailRepair::onlineRewardTimes, 3724);

    // A short notice changes nothing.
    push(test::Packet(msg::OnlineReward).u8(0).u32(5));
    EXPECT_TRUE(MailRepair::haveOnLineReward);
    EXPECT_EQ(MailRepair::onlineRewardTimes, 3724);

    // With 1 s left the next tick turns the state to 1, adds the highlight and empties the label.
    // The second that follows checks that the state stays at 1.
    column().setHaveOnLineReward(0, 1, 4000);
    runFor(1.05);
    EXPECT_EQ(MailRepair::onlineRewardState, 1);
    EXPECT_TRUE(hasChildTagged("lb2", MailRepair::kOnlineRewardHighlightTag));
    EXPECT_EQ(textOf("djs"), "");
    runFor(1);
    EXPECT_EQ(MailRepair::onlineRewardState, 1);

    // While the main menu covers the column the icon stays as it was, but the time runs on.
    column().setOnLineRewardOver();
    // Opens the main menu. The reward that starts under it does not bring its icon out, yet the
    // time falls from 100 to 99.
    tap("nk2");
    runFor(1);
    column().setHaveOnLineReward(0, 100, 4000);
    EXPECT_FALSE(isShown("lb2"));
    runFor(1);
    EXPECT_EQ(MailRepair::onlineRewardTimes, 99);
}

TEST_F(NotificationColumn, TheTransformationAndTheFirstRechargeShowTheirTimeLeft) {
    // One tick takes 3700 to 3699 s, which is 1 h 1 min 39 s; this label leaves the hour out and
    // reads 01:39.
    column().setAvatarTime(3700);
    // One tick leaves 90061 s. Only the two largest units are written, so it reads 1d1h, and in
    // white while more than a day remains.
    userData().firstRechargeSeconds = 90062;
    column().showFirstRechargeIcon(true, false);
    runFor(1.05);
    EXPECT_EQ(textOf("hsdjs"), "01:39");
    EXPECT_EQ(textOf("scdjs"), "1d1h");
    EXPECT_EQ(colorOf("scdjs"), engine::Color3::fromRgb(rgb::kWhite));

    const struct {
        uint64_t seconds;
        const char* shown;
    } times[] = {{3662, "1h1m"}, {62, "1m1s"}, {60, "59s"}};
    for (const auto& [seconds, shown] : times) {
        userData().firstRechargeSeconds = seconds;
        runFor(1);
        EXPECT_EQ(textOf("scdjs"), shown) << seconds;
        EXPECT_EQ(colorOf("scdjs"), engine::Color3::fromRgb(rgb::kRed)) << seconds;
    }
    // The offer ends with its last second.
    userData().firstRechargeSeconds = 1;
    runFor(2);
    EXPECT_FALSE(isShown("scrk"));
    EXPECT_EQ(userData().firstRechargeSeconds, 0u);

    // The transformation's label empties when its time runs out.
    column().setAvatarTime(1);
    runFor(1);
    EXPECT_EQ(textOf("hsdjs"), "");
}

TEST_F(NotificationColumn, AButtonThatMayNoLongerShowStaysUntilTheNextColumn) {
    userData().setShowAvatarButton(true);
    column().setAvatarButtonVisible(true);
    ASSERT_TRUE(isShown("hs"));
    // The notice withdraws the permission in the user data but does not touch a button that
    // already stands in the column.
    push(test::Packet(0x7337).u8(0));
    EXPECT_FALSE(userData().getShowAvatarButton());
    EXPECT_TRUE(isShown("hs"));
}

TEST_F(NotificationColumn, TheNextMapsColumnGoesOnWithTheOnlineRewardAsItStood) {
    push(test::Packet(msg::OnlineReward).u8(0).u32(125).u32(600));
    ASSERT_TRUE(isShown("lb2"));
    // Kept only to be compared. The old column is gone after the journey, so this pointer must not
    // be followed.
    const MailRepair* before = &column();
    travelTo(sample::kField, {6, 22});
    ASSERT_NE(&column(), before);
    EXPECT_TRUE(isShown("lb2"));
    EXPECT_TRUE(isShown("djs"));
    // Read after the arrival, because the journey itself may use up part of the 125 s. The time is
    // static in MailRepair, which is how the new column can go on with it.
    const int32_t left = MailRepair::onlineRewardTimes;
    runFor(1);
    EXPECT_EQ(MailRepair::onlineRewardTimes, left - 1);
}

TEST_F(NotificationColumn, ANewLetterRingsOnceAndItsEnvelopeBobs) {
    // Counts the effects played whose file name is "mail", whatever folder or ending the path has.
    const auto rings = [&] {
        return std::ranges::count_if(host.audio().effects, [](const test::RecordingAudio::Sound& sound) {
            return std::filesystem::path(sound.path).stem() == "mail";
        });
    };
    // Starts from no envelope, so that the step from 0 to 1 letters is the one that rings. From 1
    // to 2 the envelope already shows and nothing may be added.
    push(test::Packet(0x4A04).u16(0));
    ASSERT_FALSE(isShown("youjian"));
    const auto before = rings();
    push(test::Packet(0x4A04).u16(1));
    EXPECT_EQ(rings(), before + 1);
    push(test::Packet(0x4A04).u16(2));
    EXPECT_EQ(rings(), before + 1) << "the envelope was already there";

    // In a new column, as the next map builds, the envelope goes five lower after 0.3 s, and back as long
    // after.
    const engine::Ref<engine::Node> hud = column().getParent();
    column().removeFromParent();
    runFrames(1);
    ASSERT_EQ(MailRepair::getInstance(), nullptr);
    hud->addChild(MailRepair::node());
    const float top = component("youjian").getPositionY();
    // Just past one step of 0.3 s; the second run ends at 0.64 s, just past two. Y grows downwards
    // here, so five lower is +5.
    runFor(0.32);
    EXPECT_FLOAT_EQ(component("youjian").getPositionY(), top + 5);
    runFor(0.32);
    EXPECT_FLOAT_EQ(component("youjian").getPositionY(), top);
}

TEST_F(NotificationColumn, TheSingaporeEditionWritesTheFirstRechargeTimeInLetters) {
    // Set before the icon is shown, as the edition decides how the time is written.
    PublicConst::getInstance()->setCocode(1394);
    userData().firstRechargeSeconds = 1;
    column().showFirstRechargeIcon(true, false);
    const struct {
        uint64_t seconds;
        // As in the other edition, one second is gone by the time the label is read: 90062 is
        // shown as 90061 s, 1D:1H, and 3662 as 3661 s, 1H:1M.
        const char* shown;
    } times[] = {{90062, "1D:1H"}, {3662, "1H:1M"}, {62, "1M:1S"}, {60, "00S:59MM"}};
    for (const auto& [seconds, shown] : times) {
        userData().firstRechargeSeconds = seconds;
        runFor(1);
        EXPECT_EQ(textOf("scdjs"), shown) << seconds;
    }
}

TEST_F(NotificationColumn, TheInstanceFrameShowsRevivesAndTheUndercityCounter) {
    // With no revive left the count is red; a single one out of three is enough to make it green.
    column().showTOFReviveCount(0, 3);
    EXPECT_EQ(textOf("csnum"), "0/3");
    EXPECT_EQ(colorOf("csnum"), engine::Color3::fromRgb(rgb::kRed));
    column().showTOFReviveCount(1, 3);
    EXPECT_EQ(colorOf("csnum"), engine::Color3::fromRgb(rgb::kGreen));

    userData().mapKind = MapKind::LegionDungeon;
    userData().setCurUndercityTickCount(90, false);
    // The counter is picked up by the column's own tick, so a little over a second has to pass
    // before its parts are looked at.
    runFor(1.05);
    EXPECT_TRUE(isShown("sysj"));
    EXPECT_FALSE(isShown("sjwz"));
    EXPECT_TRUE(isShown("sjnum"));
    // A count of -1 takes the whole counter away, frame and figures together.
    userData().setCurUndercityTickCount(-1, false);
    runFor(1);
    for (const char* name : {"sysj", "sjwz", "sjnum"})
        EXPECT_FALSE(isShown(name)) << name;
}

TEST_F(NotificationColumn, PushedNoticesShowTheirIconsUnlessThePlayerDismissedThem) {
    // A dismissed mystery shop keeps its icon as it stands; a notice that says show undoes the dismissal.
    userData().addSaveIconConfig(UserData::kMysteryShopIcon, true);
    column().setMysteryShopIconShow(1);
    push(test::Packet(0x7B08).u8(0).u8(5));
    runFor(0.1);
    EXPECT_TRUE(isShown("smsd"));
    EXPECT_EQ(userData().getBackLogData().mysteryShopValue, 5);
    push(test::Packet(0x7B08).u8(1).u8(5));
    runFor(0.1);
    EXPECT_FALSE(userData().getSaveIconConfig(UserData::kMysteryShopIcon));
    EXPECT_TRUE(isShown("smsd"));
    // The same notice as the first one, but the dismissal has been lifted in between, so this time
    // the 0 does hide the icon.
    push(test::Packet(0x7B08).u8(0).u8(5));
    runFor(0.1);
    EXPECT_FALSE(isShown("smsd"));

    // The caravan's notice is only counted while the map forbids other activities.
    userData().addSaveIconConfig(UserData::kCaravanIcon, true);
    // With the flag set, the notice stores its 2 but neither lifts the dismissal nor shows the
    // icon. Sent again after the flag is cleared, the same packet does show it.
    userData().setBattlefieldFlag(true);
    push(test::Packet(0xD087).u8(1).u32(2));
    runFor(0.1);
    EXPECT_EQ(userData().getBackLogData().caravanValue, 2);
    EXPECT_TRUE(userData().getSaveIconConfig(UserData::kCaravanIcon));
    EXPECT_FALSE(isShown("paoshang"));
    userData().setBattlefieldFlag(false);
    push(test::Packet(0xD087).u8(1).u32(2));
    runFor(0.1);
    EXPECT_TRUE(isShown("paoshang"));
    push(test::Packet(0xD087).u8(0).u32(0));
    runFor(0.1);
    EXPECT_FALSE(isShown("paoshang"));
}

TEST_F(NotificationColumn, IconsOpenWhatTheyStandFor) {
    user().setLevel(12);
    column().setLvUpShow(true);
    // The arrow leads to the skills and is used up by the tap: it has to be gone while the menu is
    // open.
    ASSERT_TRUE(tap("jiantou"));
    runFrames(2);
    EXPECT_TRUE(findNode<SkillMenu>());
    EXPECT_FALSE(isShown("jiantou"));
    closeScreens();
    runFrames(2);

    // One level below the 34 the caravan asks for, so the tap must bring the warning.
    user().setLevel(33);
    runFor(0.1);
    column().setRunBusinessIconShow(1);
    tap("paoshang");
    EXPECT_EQ(warningLine(), "The caravan takes traders from level 34.");

    userData().setActivityOpenState(1);
    // The activity icon appears when the second row is laid out anew after its state has changed.
    column().updateSecondPosition();
    tap("hdsd");
    EXPECT_TRUE(netWaitShown());
    // The tap puts up the net wait at once, but the request needs some frames to reach the server,
    // so the test runs on until it is there.
    EXPECT_TRUE(runUntil([&] { return server.received(msg::ActivityShop); }));
}

} // namespace
} // namespace quivane
