// The window that rewards fetching the whole game.

#include "sample/server/modules/DownloadReward.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/item/ItemShow.h"
#include "Classes/update/ResourceData.h"
#include "Classes/update/reward/SlicedDownReward.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace quivane {
namespace {

using testing::HasSubstr;

constexpr uint16_t kOffer = 0x5318;
constexpr uint16_t kOfferReply = 0x5319;
constexpr uint16_t kClaim = 0x531A;
constexpr uint16_t kRewardItemInfo = 0x5306;

class DownloadReward : public test::OnBareStage {
protected:
    SlicedDownReward* openWindow() {
        auto* window = open(SlicedDownReward::create());
        EXPECT_TRUE(runUntil([this] { return !netWaitShown(); }));
        return window;
    }

    void everythingFetched(bool fetched) {
        server.with([fetched](sample::Realm& realm) {
            realm.state<sample::DownloadReward>().everythingFetched = fetched;
        });
    }

    bool shown(const std::string& name) const { return isShown(name); }
    size_t itemsShown() const { return findAll<ItemShow>().size(); }
};

sample::Packet offer(uint8_t state, int items) {
    sample::Packet packet(kOfferReply);
    packet.u8(state).u16(items);
    for (int i = 1; i <= items; ++i)
        packet.u32(i).u32(20 + i).u8(1).u16(i).u8(1).string("Gift " + std::to_string(i));
    return packet;
}

TEST_F(DownloadReward, OffersTheDownloadUntilEverythingIsFetchedAndThenTheClaimOnce) {
    auto* window = openWindow();
    EXPECT_TRUE(test::isEmptyRequest(server.next(kOffer)));
    EXPECT_TRUE(shown("b2"));
    EXPECT_FALSE(shown("b1"));
    EXPECT_EQ(itemsShown(), 3u);
    EXPECT_THAT(textOf("13"), HasSubstr("Gold Coin"));

    // Nothing is left to fetch on this device, so the download asks nothing.
    tap("b2");
    EXPECT_TRUE(confirmText().empty());

    // The server is told first: the request may be answered before the next line runs.
    everythingFetched(true);
    window->reqRewardDetail();
    ASSERT_TRUE(runUntil([this] { return shown("b1"); }));
    EXPECT_FALSE(shown("b2"));

    tap("b1");
    server.next(kClaim);
    ASSERT_TRUE(runUntil([this] { return screens().menuEmpty(); }));
}

TEST_F(DownloadReward, ARefusedClaimIsShownAndTheWindowStays) {
    // The offer lets the player claim, which the server, knowing better, refuses.
    server.replyTo(kOffer, offer(1, 1));
    openWindow();
    ASSERT_TRUE(shown("b1"));
    tap("b1");
    server.next(kClaim);
    ASSERT_TRUE(runUntil([this] { return !warningLine().empty(); }));
    EXPECT_THAT(warningLine(), HasSubstr("Fetch the whole game first"));
    EXPECT_FALSE(screens().menuEmpty());
    tap("close");
    EXPECT_TRUE(runUntil([this] { return screens().menuEmpty(); }));
}

TEST_F(DownloadReward, EachRequestWaitsForItsReplyAndAnUnansweredOneLeavesTheWindowAsItWas) {
    server.replyTo(kOffer, offer(1, 2));
    server.replyTo(kClaim, std::vector<sample::Packet>{});
    openWindow();
    tap("b1");
    EXPECT_TRUE(test::isEmptyRequest(server.next(kClaim)));
    EXPECT_TRUE(netWaitShown());
    runFor(21);
    EXPECT_FALSE(netWaitShown());
    EXPECT_FALSE(warningLine().empty()) << "the wait's own time-out warning";
    EXPECT_TRUE(shown("b1"));
    EXPECT_EQ(textOf("23"), "Gift 2");

    server.replyTo(kOffer, std::vector<sample::Packet>{});
    findNode<SlicedDownReward>()->reqRewardDetail();
    EXPECT_TRUE(netWaitShown());
    runFor(21);
    EXPECT_TRUE(shown("b1"));
    EXPECT_EQ(itemsShown(), 2u);
}

TEST_F(DownloadReward, ShowsAtMostSixItemsAndOtherStatesOpenNeitherButton) {
    server.replyTo(kOffer, offer(2, 8));
    openWindow();
    EXPECT_EQ(itemsShown(), 6u);
    EXPECT_FALSE(shown("b1") || shown("b2"));
    EXPECT_EQ(textOf("63"), "Gift 6");

    server.replyTo(kOffer, test::cutShort(offer(1, 2)));
    findNode<SlicedDownReward>()->reqRewardDetail();
    ASSERT_TRUE(runUntil([this] { return !netWaitShown(); }));
    EXPECT_FALSE(shown("b1"));
    EXPECT_EQ(textOf("63"), "Gift 6");

    server.replyTo(kOffer, offer(1, 2));
    findNode<SlicedDownReward>()->reqRewardDetail();
    ASSERT_TRUE(runUntil([this] { return !netWaitShown(); }));
    EXPECT_EQ(itemsShown(), 2u) << "a shorter list leaves no item of the last";
    EXPECT_EQ(textOf("63"), "");
    EXPECT_EQ(textOf("23"), "Gift 2");

    // A cell opens the detail of the item that it shows, whichever detail it was drawn from. This one offers
    // the download again, after the claim.
    sample::Packet another(kOfferReply);
    another.u8(0)
        .u16(2)
        .u32(70)
        .u32(21)
        .u8(1)
        .u16(1)
        .u8(1)
        .string("A")
        .u32(77)
        .u32(22)
        .u8(1)
        .u16(1)
        .u8(2)
        .string("B");
    SlicedDownRewardDetail drawn;
    drawn.read(*test::received(another));
    findNode<SlicedDownReward>()->onUpdateUI(&drawn);
    EXPECT_FALSE(shown("b1"));
    EXPECT_TRUE(shown("b2"));
    tap(centreOf("22"));
    sample::Request asked = server.next(kRewardItemInfo);
    EXPECT_EQ(asked.u32(), 77u);
    EXPECT_EQ(asked.u32(), 2u);
}

TEST_F(DownloadReward, TheDownloadAsksWithTheWholeMegabytesAndGoesThroughTheSlicedScene) {
    // A megabyte and a half is left to fetch, of which the question counts the whole megabyte only.
    PartResourceData& group = *ResourceData::getInstnce()->getResourceData("050");
    group.m_bFinished = false;
    for (qv::DLoadData& package : group.packages)
        package.zipSize = 0;
    group.packages.front().zipSize = 3 << 19;
    ASSERT_EQ(MainController::userData->needToDownloadAllOthersRes(), 3 << 19);
    openWindow();
    tap("b2");
    EXPECT_THAT(confirmText(), HasSubstr(", 1 MB?"));
    confirm();
    // The packages are all on the device, so the sliced download scene only mounts them again.
    EXPECT_TRUE(runUntil([] { return MainController::gameState == GAMESTATE::Login; }));
    EXPECT_TRUE(ResourceData::getInstnce()->isFinishDownLoad("050"));
}

// The window closes when the claim is taken, and so does the question that it had open.
TEST_F(DownloadReward, AClaimThatClosesTheWindowTakesItsQuestionWithIt) {
    ResourceData::getInstnce()->getResourceData("050")->m_bFinished = false;
    openWindow();
    tap("b2");
    ASSERT_FALSE(confirmText().empty());
    push(sample::Packet(0x531B));
    runFrames(2);
    EXPECT_FALSE(findNode<SlicedDownReward>());
    EXPECT_TRUE(confirmText().empty());
}

class DownloadRewardInTown : public test::InGame {};

TEST_F(DownloadRewardInTown, TheHudsButtonOpensTheWindowAndGoesWithTheClaim) {
    push(sample::Packet(0x5317));
    ASSERT_TRUE(isShown("gxyl"));
    server.with([](sample::Realm& realm) { realm.state<sample::DownloadReward>().everythingFetched = true; });
    tap("gxyl");
    ASSERT_TRUE(runUntil([this] { return isShown("b1"); }));
    tap("b1");
    ASSERT_TRUE(runUntil([this] { return !findNode<SlicedDownReward>(); }));
    EXPECT_FALSE(isShown("gxyl"));
    // The reward is gone: the button stays away when a step of the guide that hid it ends.
    MailRepair::getInstance()->setShowSlicedDownBtn(true);
    EXPECT_FALSE(isShown("gxyl"));
}

} // namespace
} // namespace quivane
