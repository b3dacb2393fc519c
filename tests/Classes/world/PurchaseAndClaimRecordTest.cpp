// What the shops take and the reward screens give reaches the server's record of the role, and the client's
// view of the role's purses and bag follows it: each action played by touches on its screen.

#include "Classes/app/UserData.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/net/SendHandler.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/ItemTemplates.h"
#include "tests/Classes/screens/ScreenTable.h"
#include "tests/support/game/RoleViews.h"
#include "tests/support/game/ScreenRoads.h"

namespace test {
namespace {

using testing::IsEmpty;

/// How the action changed the record.
struct Change {
    int64_t gold = 0;
    int64_t diamonds = 0;
    /// Items more in the bag, counted by stack.
    int stacks = 0;
};

struct Action {
    std::string_view name;
    /// The road to the screen on which it is played, as the screen table gives it, with the taps that play
    /// it.
    Road road;
    Change change;
    void (*prepare)(sample::Realm&) = nullptr;
    /// What the warning line says afterwards, if anything.
    std::string_view said{};
};

std::ostream& operator<<(std::ostream& out, const Action& action) {
    return out << action.name;
}

constexpr std::string_view kBagFull = "Your bag is full.";

/// Fills every free slot of the bag with a pick, which does not stack.
void fillBag(sample::Realm& realm) {
    constexpr uint32_t kIronPick = 406;
    sample::Containers& containers = realm.state<sample::Containers>();
    sample::Container& bag = containers.at(sample::Place::Bag);
    for (int16_t slot = 0; slot < int16_t(bag.openSize); ++slot) {
        if (!bag.items.contains(slot))
            bag.items[slot] = containers.mint(sample::itemOf(kIronPick));
    }
}

const Action kActions[] = {
    // 15 gold a worn piece: the demo role wears two.
    {"RepairAtTheSmith", npcRow(kSmith, "Repair worn gear", kConfirm), {.gold = -30}},
    {"MonthCardsDailyDiamonds", fromScreen("QVVipMainScene", "yueka but1"), {.diamonds = 100}},
    {"VipGiftBag", fromScreen("QVVipMainScene", "lq b1#1"), {.stacks = 1}},
    {"SignInReward", fromScreen("GetRewardMainUI", "qiandao lq"), {.stacks = 1}},
    {"TowerProgressChest", fromScreen("TOFMenuUI", "jdjlk b1"), {.stacks = 1}},
    {"MallPurchaseWithAFullBag",
     fromScreen("Shopping", "[Healing draught] {BuyFromMall} enter (yes)"),
     {},
     fillBag,
     kBagFull},
    {"SignInRewardWithAFullBag", fromScreen("GetRewardMainUI", "qiandao lq"), {}, fillBag, kBagFull},
    {"LoginRewardWithAFullBag",
     {.kind = RoadKind::HudIcon, .from = "dl", .type = 0x531E, .then = "AwardItem"},
     {},
     fillBag,
     kBagFull},
    // The first card is taken and finished at once for 50 diamonds, and pays the 500 gold that it shows; the
    // board reaches its second stage, whose chest holds 20.
    {"DailyBoardStageChest",
     fromScreen("DailyTaskUI", "(1s) bt0 (1s) button1 (1s) myzt (1s) bt0 (1s) button4 (yes)"),
     {.gold = 500, .diamonds = -30}},
};

class PurchaseAndClaim : public OnTheRoads, public testing::WithParamInterface<Action> {
protected:
    void prepare(sample::Realm& realm) override {
        if (GetParam().prepare)
            GetParam().prepare(realm);
    }
};

TEST_P(PurchaseAndClaim, ChangesTheRecordAsTheClientShowsIt) {
    const Action& action = GetParam();
    const RoleView before = recordedView(server);

    follow(kScreenTable, {.screen = action.name, .road = action.road});
    waitForReplies();
    runFor(0.5);
    saveScreenshot(std::string("after-") + std::string(action.name));

    const RoleView after = recordedView(server);
    EXPECT_EQ(int64_t(after.figures.gold) - before.figures.gold, action.change.gold);
    EXPECT_EQ(int64_t(after.figures.diamonds) - before.figures.diamonds, action.change.diamonds);
    EXPECT_EQ(int(after.bag.size()) - int(before.bag.size()), action.change.stacks);
    const RoleView shown = clientView(*this);
    EXPECT_THAT(differences(shown.figures, after.figures), IsEmpty());
    EXPECT_THAT(bagDifferences(shown.bag, after.bag), IsEmpty());
    if (!action.said.empty()) {
        EXPECT_EQ(warningLine(), action.said);
    }
    expectOnlyRealItemsSent("on the road to the action or after it");
}

/// The role puts two of its rubies up for sale below their going price of 120 each.
class MarketSale : public InGame {
protected:
    void putUpRubies(uint32_t price) {
        const quivane::PropItemDisplay* rubies = quivane::userData().getPacksack()->getItemByTempId(kRuby);
        ASSERT_TRUE(rubies);
        quivane::SendHandler::auctionOnSale(toUnitId(kAuctioneer), rubies->unitId, 2, price, 0);
        waitForReplies();
    }
    Figures record() { return recordedView(server).figures; }
    BagContents recordedBag() { return recordedView(server).bag; }
    Figures shownFigures() { return clientView(*this).figures; }
    BagContents shownBag() { return clientView(*this).bag; }

    static constexpr uint32_t kRuby = 301;
    const sample::Id kAuctioneer = sample::makeId(sample::kNpcUnit, 107);
};

TEST_F(MarketSale, AListingAtTheGoingPriceSellsWithinAMinuteAndPaysItsSeller) {
    const Figures before = record();
    putUpRubies(200);
    EXPECT_EQ(record().gold, before.gold - 100) << "the least fee";
    EXPECT_THAT(differences(shownFigures(), record()), IsEmpty());

    runFor(61);
    waitForReplies();
    EXPECT_EQ(record().gold, before.gold - 100 + 200 - 6) << "less the sales tax of 3 %";
    EXPECT_THAT(differences(shownFigures(), record()), IsEmpty());
    EXPECT_TRUE(waitForText("Your Ruby sold at the market for 200 gold, 194 after the sales tax."));
}

TEST_F(MarketSale, AListingAboveTheGoingPriceWaitsForItsBuyer) {
    putUpRubies(900);
    const Figures listed = record();
    runFor(120);
    waitForReplies();
    EXPECT_EQ(record(), listed);
    EXPECT_THAT(differences(shownFigures(), listed), IsEmpty());
}

/// The auto-fight's protection asks the server for a red draught, as its loop does when HP runs low.
class ProtectionPotion : public MarketSale {
protected:
    int carried() { return countOf(recordedBag(), kRedDraught); }

    static constexpr uint32_t kRedDraught = 5001;
};

TEST_F(ProtectionPotion, ACarriedDraughtIsDrunkAndWithoutOneADraughtIsBought) {
    server.with([](sample::Realm& realm) {
        sample::addItem(realm, sample::Place::Bag, sample::itemOf(kRedDraught));
    });
    waitForReplies();
    const Figures before = record();
    quivane::SendHandler::ohUserItem(0);
    waitForReplies();
    EXPECT_EQ(carried(), 0);
    EXPECT_EQ(record().gold, before.gold) << "the carried draught is free";
    EXPECT_THAT(bagDifferences(shownBag(), recordedBag()), IsEmpty());

    quivane::SendHandler::ohUserItem(0);
    waitForReplies();
    EXPECT_EQ(record().gold, before.gold - 30);
    EXPECT_THAT(differences(shownFigures(), record()), IsEmpty());
}

TEST_F(ProtectionPotion, NoDraughtWorksOnAFloorOfTheTower) {
    server.with([](sample::Realm& realm) {
        sample::addItem(realm, sample::Place::Bag, sample::itemOf(kRedDraught));
        const sample::MapInfo floor = sample::eventMapInfo(sample::kTowerFloorMap, "Hall of Dust",
                                                           sample::kDungeonKind, sample::kTowerFloorMap);
        sample::visitMap(realm, {.info = floor}, {10, 15});
    });
    waitForMap();
    const Figures before = record();
    quivane::SendHandler::ohUserItem(0);
    waitForReplies();
    EXPECT_EQ(carried(), 1);
    EXPECT_EQ(record(), before) << "neither drunk nor bought";
}

TEST_F(MarketSale, AStorePurchaseBringsItsDiamondsAndTheFirstOneTheFirstRechargeRewards) {
    const Figures before = record();
    const size_t stacks = recordedBag().size();
    quivane::SendHandler::appStore(300, 0, "receipt-1");
    waitForReplies();
    EXPECT_EQ(record().diamonds, before.diamonds + 300);
    EXPECT_EQ(recordedBag().size(), stacks + 4) << "the offer's two side and two main rewards";
    EXPECT_TRUE(server.samples().contains(0x7602)) << "the offer ends";
    EXPECT_THAT(differences(shownFigures(), record()), IsEmpty());
    EXPECT_THAT(bagDifferences(shownBag(), recordedBag()), IsEmpty());

    quivane::SendHandler::appStore(60, 0, "receipt-2");
    waitForReplies();
    EXPECT_EQ(record().diamonds, before.diamonds + 360);
    EXPECT_EQ(recordedBag().size(), stacks + 4) << "only the first recharge earns them";
    EXPECT_THAT(differences(shownFigures(), record()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Actions, PurchaseAndClaim, testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace test
