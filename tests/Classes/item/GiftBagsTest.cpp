// Bags and chests that the reward screens give, opened from the bag by touch: each gives what was promised
// for it, and the client's bag and the server's record agree after.

#include "Classes/app/UserData.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/notice/ItemListUI.h"
#include "Classes/reward/vip/QVVipMainScene.h"
#include "Classes/reward/vip/VipMessages.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/ForgeRoads.h"
#include "tests/support/game/ScreenRoads.h"

#include <array>

namespace test {
namespace {

using namespace quivane;

constexpr ScreenRow kVipScreen{"QVVipMainScene", menu("8"), "vip/ui_vip1.gui.xml"};
/// The demo role stands at VIP 2.
constexpr uint8_t kDemoVipLevel = 2;
constexpr char kSecondBagName[] = "VIP 2 gift bag";
constexpr uint32_t kSecondBagId = 7752;
constexpr uint32_t kIronPick = 406;
constexpr uint32_t kGoldPouch = 6002;
/// What a Gold Pouch holds.
constexpr int64_t kPouchGold = 150;

class GiftBags : public OnTheRoads {
protected:
    int countOf(uint32_t templateId) const { return userData().getPacksack()->countTempIdItems(templateId); }
};

/// The role at a VIP level, raised to it in the stand-in's record where the demo role stands lower. The
/// bags' list has a row for each level, from the first.
class VipGiftBags : public GiftBags, public testing::WithParamInterface<uint8_t> {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().vipLevel = GetParam(); }
};

TEST_P(VipGiftBags, AVipGiftBagOpensToTheGiftsThatItsLevelShowed) {
    const uint8_t vip = GetParam();
    follow(std::span(&kVipScreen, 1), kVipScreen);
    const QVVIPLevelResponse* level = QVVipMainScene::getInstance(false)->levelReply();
    ASSERT_TRUE(level && level->levelGifts.size() >= vip);
    const std::vector<QVVIPLevelResponse::VipGiftBagDetailed> promised = level->levelGifts[vip - 1];
    ASSERT_FALSE(promised.empty());
    ASSERT_EQ(wayOut(), "");
    std::map<uint32_t, int> before;
    for (const auto& gift : promised)
        before[gift.goodsId] = countOf(gift.goodsId);

    ASSERT_TRUE(claimAndOpenVipGiftBag(*this, vip - 1));
    for (const auto& gift : promised)
        EXPECT_EQ(countOf(gift.goodsId), before[gift.goodsId] + gift.count) << "of " << gift.goodsId;
    const std::string bagName = "VIP " + std::to_string(vip) + " gift bag";
    EXPECT_FALSE(userData().getPacksack()->getItemByItemName(bagName)) << "it is used up";
    expectViewsAgreeOnceSettled("the gift bag opened");
    expectEveryRequestAnswered("the gift bag opened");
}

INSTANTIATE_TEST_SUITE_P(Levels, VipGiftBags, testing::Values(kDemoVipLevel, uint8_t(4), uint8_t(5)),
                         [](const auto& info) { return "Vip" + std::to_string(info.param); });

/// The bag holds the gift bag, or two gold pouches, and picks, which do not stack, in every other slot.
class FullGiftBags : public GiftBags {
protected:
    void prepare(sample::Realm& realm) override {
        auto& containers = realm.state<sample::Containers>();
        sample::Container& bag = containers.at(sample::Place::Bag);
        bag.items.clear();
        for (int16_t slot = 1; slot < int16_t(bag.openSize); ++slot)
            bag.items[slot] = containers.mint(sample::itemOf(kIronPick));
        bag.items[0] = containers.mint(sample::itemOf(firstItem_, firstItem_ == kGoldPouch ? 2 : 1));
    }

    uint32_t firstItem_ = kSecondBagId;
};

class GoldPouches : public FullGiftBags {
protected:
    GoldPouches() { firstItem_ = kGoldPouch; }
};

TEST_F(FullGiftBags, ABagTooFullForWhatItHoldsKeepsTheGiftBagClosed) {
    const PropItemDisplay* bag = userData().getPacksack()->getItemByItemName(kSecondBagName);
    ASSERT_TRUE(bag);
    ASSERT_TRUE(useFromBag(*this, bag->slot));
    EXPECT_EQ(warningLine(), "Make room in your bag before you open it.");
    EXPECT_FALSE(findNode<ItemListUI>());
    EXPECT_TRUE(userData().getPacksack()->getItemByItemName(kSecondBagName));
    expectViewsAgreeOnceSettled("a bag too full to open one");
}

// The pouch's gold goes into the purse, not into the bag as coins, so a full bag takes no harm; the list
// shows the gold, which has no slot to ask details of.
TEST_F(GoldPouches, APouchOpenedFromTheBagFillsThePurse) {
    const int64_t goldBefore = userData().getMoney();
    ASSERT_TRUE(useFromBag(*this, 0));
    waitForReplies();
    EXPECT_EQ(userData().getMoney(), goldBefore + kPouchGold);
    EXPECT_EQ(countOf(sample::kGoldCoin), 0);
    EXPECT_EQ(countOf(kGoldPouch), 1);
    ASSERT_TRUE(findNode<ItemListUI>()) << warningLine();
    ASSERT_TRUE(tap("1"));
    EXPECT_EQ(warningLine(), "This item has nothing more to show.");
    expectViewsAgreeOnceSettled("a gold pouch opened");
}

} // namespace
} // namespace test
