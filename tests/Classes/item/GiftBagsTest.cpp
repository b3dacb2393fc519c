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
#include "tests/support/game/ForgeRoads.h"
#include "tests/support/game/ScreenRoads.h"

#include <array>

namespace test {
namespace {

using namespace quivane;

constexpr ScreenRow kVipScreen{"QVVipMainScene", menu("8"), "vip/ui_vip1.gui.xml"};
/// The demo role stands at VIP 2, whose bag is the second row.
constexpr int kSecondBag = 1;
constexpr size_t kSecondLevel = 1;
constexpr char kSecondBagName[] = "VIP 2 gift bag";
constexpr uint32_t kSecondBagId = 7752;
constexpr uint32_t kIronPick = 406;

class GiftBags : public OnTheRoads {
protected:
    int countOf(uint32_t templateId) const { return userData().getPacksack()->countTempIdItems(templateId); }
};

TEST_F(GiftBags, AVipGiftBagOpensToTheGiftsThatItsLevelShowed) {
    follow(std::span(&kVipScreen, 1), kVipScreen);
    const QVVIPLevelResponse* level = QVVipMainScene::getInstance(false)->levelReply();
    ASSERT_TRUE(level && level->levelGifts.size() > kSecondLevel);
    const std::vector<QVVIPLevelResponse::VipGiftBagDetailed> promised = level->levelGifts[kSecondLevel];
    ASSERT_FALSE(promised.empty());
    ASSERT_EQ(wayOut(), "");
    std::map<uint32_t, int> before;
    for (const auto& gift : promised)
        before[gift.goodsId] = countOf(gift.goodsId);

    ASSERT_TRUE(claimAndOpenVipGiftBag(*this, kSecondBag));
    for (const auto& gift : promised)
        EXPECT_EQ(countOf(gift.goodsId), before[gift.goodsId] + gift.count) << "of " << gift.goodsId;
    EXPECT_FALSE(userData().getPacksack()->getItemByItemName(kSecondBagName)) << "it is used up";
    expectViewsAgreeOnceSettled("the gift bag opened");
    expectEveryRequestAnswered("the gift bag opened");
}

/// The bag holds the gift bag and picks, which do not stack, in every other slot.
class FullGiftBags : public GiftBags {
protected:
    void prepare(sample::Realm& realm) override {
        auto& containers = realm.state<sample::Containers>();
        sample::Container& bag = containers.at(sample::Place::Bag);
        bag.items.clear();
        for (int16_t slot = 0; slot < int16_t(bag.openSize); ++slot)
            bag.items[slot] = containers.mint(sample::itemOf(slot == 0 ? kSecondBagId : kIronPick));
    }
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

} // namespace
} // namespace test
