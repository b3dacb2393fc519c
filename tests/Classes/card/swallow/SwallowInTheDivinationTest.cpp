// The swallow panel and the automatic upgrade as they are played on the divination screen, against the
// stand-in's cards: the swallow list opens the panel, feeding grows the card, and an automatic upgrade is
// quoted, started, followed on the speed-up dialog and sped up.

#include "Classes/app/widget/UtilExt.h"
#include "Classes/card/CSwallowUI.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/card/swallow/CQuickenUpgradeUI.h"
#include "Classes/net/SendHandler.h"
#include "sample/server/modules/DivineCards.h"
#include "sample/server/modules/DivineSwallow.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

#include <utility>

namespace test {
namespace {

using namespace quivane;

class SwallowInTheDivination : public InGame {
protected:
    /// Old enough that the stand-in's equipped cards stay on their slots.
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().level = 42; }

    CDivine& openDivination() {
        if (!isShown("1"))
            tap("nk2");
        EXPECT_TRUE(runUntil([this] { return isShown("1"); }, 2));
        tap("1");
        EXPECT_TRUE(runUntil([this] { return isShown("xuehun"); }, 2));
        tap("xuehun");
        waitForReplies();
        EXPECT_TRUE(runUntil([this] { return CDivine::getDivine() && isShown("but6") && !netWaitShown(); }));
        return *CDivine::getDivine();
    }

    /// The screen's tapped card becomes the stand-in's first equipped card, and the server offers it food.
    uint64_t offerFood(CDivine& divine) {
        sample::Packet list(0);
        CCardAtt tapped;
        server.with([&](sample::Realm& realm) {
            const sample::BloodCard& card = sample::divineCards(realm).equipped.front();
            tapped.id = card.id;
            tapped.slot = card.slot;
            tapped.nameId = card.nameId;
            tapped.colour = card.colour;
            tapped.animId = card.animId;
            tapped.level = card.level;
            tapped.progress = card.progress;
            tapped.equipped = true;
            list = sample::swallowList(realm, card.id);
        });
        divine.setClickCard(tapped);
        server.push(list);
        waitForReplies();
        return tapped.id;
    }
};

TEST_F(SwallowInTheDivination, TheSwallowListOpensThePanelAndFeedingAllGrowsTheCard) {
    CDivine& divine = openDivination();
    // The list comes while a card's info box is open: the panel takes the box's place.
    tap("1");
    waitForReplies();
    ASSERT_TRUE(runUntil([&] { return divine.getMessageBox() != nullptr; }, 3));
    const uint64_t target = offerFood(divine);
    runFrames(2);
    EXPECT_EQ(divine.getMessageBox(), nullptr) << "the box gave its place";
    CSwallowUI* panel = divine.getSwllow();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(divine.getCurstate(), CDivine::Swallowing);
    EXPECT_EQ(panel->targetId(), target);
    saveScreenshot("card-swallow-in-divination");

    // A second list puts a new panel in place of the first, which leaves the screen's swallow mode to it.
    offerFood(divine);
    runFrames(3);
    ASSERT_NE(divine.getSwllow(), nullptr);
    EXPECT_NE(divine.getSwllow(), panel);
    EXPECT_EQ(divine.getCurstate(), CDivine::Swallowing);

    tap("but6");
    waitForReplies();
    runFrames(5);
    server.with([&](sample::Realm& realm) {
        EXPECT_TRUE(sample::divineCards(realm).swallowList.empty()) << "every listed card was eaten";
    });
    EXPECT_GT(divine.getClickCard().detail.levelUpCost, 0u) << "the detail came back to the panel";

    tap("close");
    runFrames(3);
    EXPECT_EQ(divine.getSwllow(), nullptr);
    EXPECT_EQ(divine.getCurstate(), CDivine::Idle);
}

// With nothing above the screen the panel opens over it: the screen that answers the panel's replies stays.
TEST_F(SwallowInTheDivination, AListWithNothingOverTheScreenOpensThePanelAboveIt) {
    CDivine& divine = openDivination();
    ASSERT_EQ(divine.getMessageBox(), nullptr);
    offerFood(divine);
    runFrames(3);
    ASSERT_NE(divine.getSwllow(), nullptr);
    EXPECT_EQ(CDivine::getDivine(), &divine);
    EXPECT_FALSE(divine.getClosed());
    EXPECT_EQ(divine.getCurstate(), CDivine::Swallowing);
}

TEST_F(SwallowInTheDivination, AListForAnotherCardThanTheTappedOneOpensNoPanel) {
    CDivine& divine = openDivination();
    CCardAtt tapped = divine.getPackCardInfo().front();
    divine.setClickCard(tapped);
    sample::Packet list(0);
    server.with([&](sample::Realm& realm) {
        list = sample::swallowList(realm, sample::divineCards(realm).equipped.front().id);
    });
    server.push(list);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(divine.getSwllow(), nullptr);
    EXPECT_EQ(divine.getCurstate(), CDivine::Idle);
}

TEST_F(SwallowInTheDivination, ASwallowListOverTheConsumeBoxTakesItsPlaceAndTheNextResultStillLands) {
    CDivine& divine = openDivination();
    tap("but5");
    ASSERT_TRUE(runUntil([this] { return isShown("button5"); }, 2));
    ASSERT_NE(divine.getConsumeBox(), nullptr);
    offerFood(divine);
    runFrames(3);
    EXPECT_FALSE(isShown("button5")) << "the panel took the box's place";
    EXPECT_EQ(divine.getConsumeBox(), nullptr) << "the released box is forgotten";
    ASSERT_NE(divine.getSwllow(), nullptr);

    // A result that names one pack card: its slot gives up the card, and the figures grow by its gains.
    const CCardAtt eaten = divine.getPackCardInfo().back();
    const int freeSlots = divine.getFreeSlots();
    const uint32_t souls = divine.getSoulPoints();
    const uint32_t fragments = divine.getFragmentCount();
    server.push(sample::Packet(0x610F).u8(1).u64(eaten.id).u32(30).u32(2).u8(0x0C).u8(1));
    waitForReplies();
    runFrames(3);
    EXPECT_TRUE(server.next(0x6110).type) << "the pack is asked for anew";
    EXPECT_EQ(divine.getFreeSlots(), freeSlots + 1);
    EXPECT_EQ(divine.getSoulPoints(), souls + 30);
    EXPECT_EQ(divine.getFragmentCount(), fragments + 2);
    EXPECT_EQ(divine.getConsumeFilter(), 0x0C);
    EXPECT_NE(divine.getSwllow(), nullptr) << "the result closes only the boxes";
}

TEST_F(SwallowInTheDivination, AnAutomaticUpgradeIsStartedFollowedAndSpedUp) {
    CDivine& divine = openDivination();
    const uint64_t target = offerFood(divine);
    server.replyTo(0x6115, sample::Packet(0x6116).u64(target).u32(90).u32(250));
    tap("but7");
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    // The quote names its cost first and its time second.
    EXPECT_THAT(confirmText(), testing::HasSubstr("for 250 gold"));
    EXPECT_THAT(confirmText(), testing::HasSubstr(UtilExt::secondToString(90, TimeUnit::Seconds)));
    EXPECT_EQ(divine.getRemainingSeconds(), 90);
    confirm();
    ASSERT_TRUE(runUntil([&] { return confirmText().find("not returned") != std::string::npos; }, 3));
    confirm();
    waitForReplies();
    runFrames(3);
    EXPECT_EQ(divine.getSwllow(), nullptr) << "the started upgrade closes the panel";
    EXPECT_EQ(divine.getCurstate(), CDivine::AutoUpgrading);

    SendHandler::getAutoSwallowExp(target);
    waitForReplies();
    CQuickenUpgradeUI* dialog = divine.getQuickUpgrade();
    ASSERT_NE(dialog, nullptr);
    const int before = dialog->content().remainingTime;
    EXPECT_GT(before, 0);
    runFor(2.05);
    EXPECT_LT(dialog->content().remainingTime, before) << "the dialog counts down";
    saveScreenshot("card-speed-up-in-divination");

    tap("but1");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    runFrames(3);
    EXPECT_EQ(divine.getQuickUpgrade(), nullptr) << "the released dialog is forgotten";
    ASSERT_TRUE(waitForConfirm());
    EXPECT_NE(confirmText(), "") << "the finished upgrade is told";
    server.with(
        [&](sample::Realm& realm) { EXPECT_FALSE(sample::divineCards(realm).autoUpgrade.has_value()); });
}

} // namespace
} // namespace test
