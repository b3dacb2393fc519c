// Two stretches of the veteran's road, played by touches alone against the stand-in servers: Brannoc sets a
// gem into his worn weapon at the forge and reads it on the weapon's detail, and buys in the home shop with
// coupons. After each stretch the client's view of the role is the server's, and the stand-in has answered
// every request that has an answer.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/detail/ItemContext.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/item/forge/ItemMenuUI.h"
#include "Classes/item/forge/gemset/ItemSet.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/PlayedRoad.h"
#include "tests/support/game/RoleViews.h"

#include <array>

namespace test {
namespace {

using namespace quivane;

/// Seconds; till then a window that has just opened takes no touch.
constexpr double kWindowOpening = 1;
/// Seconds that a slot is held before it is dragged: longer than the long tap of the bag's pages, 1.5 s.
constexpr double kLongTap = 1.6;
constexpr ScreenRow kBag{"RoleBag", menu("1"), "beibao/ui_beiba.gui.xml"};
constexpr ScreenRow kGemTab{"ItemSet", fromScreen("RoleBag", "itemshow6 {Forge} setbutton"),
                            "qianghua/ui_xiangqian1.gui.xml"};
/// The home panel's shop, which takes coupons.
constexpr char kHomeShop[] = "lqsd";

class VeteranGemAndCoupons : public PlayedRoad {
protected:
    static UserData& userData() { return *MainController::userData; }

    /// From the start of the application to Brannoc in the town.
    void enterAsThePedlar() {
        start(kOverHttp);
        logIn("pedlar", "saltroad4");
        tapServer(0);
        ASSERT_TRUE(waitFor("jinruyouxi")) << "the role list";
        tap("jinruyouxi");
        ASSERT_TRUE(runUntil([] { return GameWorld::current() && GameWorld::current()->getUser(); }, 60));
        waitForReplies();
        runFor(2);
        ASSERT_EQ(GameWorld::current()->getUser()->getPlayerName(), "Brannoc");
        expectAgreement("entering the world");
    }

    /// The action button of that function on the open item detail, once it can be touched.
    const engine::Node* detailButton(ItemFunction function) {
        ItemDetail* detail = findNode<ItemDetail>();
        for (int index = 0; detail && detail->isVisible() && index < detail->getMenuButtonCount(); ++index) {
            const auto* made = dynamic_cast<const qv_uiedit::UEComponent*>(detail->getButtonWithIndex(index));
            if (made && made->getEditUserTag() == static_cast<int>(function) && made->isVisible())
                return made;
        }
        return nullptr;
    }

    /// The bag, the weapon on the figure, its Forge and the gem tab; a gem of the tab's bag panel is dragged
    /// onto the weapon. The weapon's detail, opened from the tab, lists the gem with its strength.
    void setAGemAndReadIt() {
        RoadWalker roads(*this);
        const std::array table{kBag, kGemTab};
        roads.follow(table, kGemTab);
        ASSERT_TRUE(
            runUntil([] { return ItemSet::getInstance() && ItemSet::getInstance()->getPacksack(); }, 5))
            << "the gem tab shows the gems of the bag";
        runFor(kWindowOpening);
        Packsack& gems = *ItemSet::getInstance()->getPacksack();
        const PropItemDisplay* gem = gems.getPropItemDisplay(0);
        ASSERT_NE(gem, nullptr) << "Brannoc carries a gem";
        const std::string name = gem->name;
        const UnitId gemId = gem->unitId;
        const uint16_t carried = gem->count;
        drag(viewRect(*gems.getItemShow(0)).centre(), centreOf("equipmentposition"), kLongTap);
        waitForReplies();
        runFor(kWindowOpening);
        const PropItemDisplay* left = userData().getPacksack()->getItemByUnitId(gemId);
        EXPECT_EQ(left ? left->count : 0, carried - 1) << "the gem left the bag";
        saveScreenshot("veteran-gem-set");

        ASSERT_TRUE(tap("equipname")) << "the weapon on the gem tab";
        ASSERT_TRUE(
            runUntil([this] { return findNode<ItemDetail>() && findNode<ItemDetail>()->getDetail(); }, 5));
        const PropItemDetailInfoReponse& detail = *findNode<ItemDetail>()->getDetail();
        ASSERT_TRUE(detail.equip);
        ASSERT_FALSE(detail.equip->holes.empty());
        const HOLE_INFO& socket = detail.equip->holes.front();
        EXPECT_EQ(socket.gemName, name) << "the first socket holds the gem set";
        ASSERT_FALSE(socket.gemAttrs.empty());
        const std::string strength =
            socket.gemAttrs.front().name + "+" + std::to_string(socket.gemAttrs.front().value);
        EXPECT_TRUE(waitForText(strength)) << "the detail shows " << strength;
        EXPECT_TRUE(showsText(name));
        saveScreenshot("veteran-gem-on-detail");
        ASSERT_EQ(roads.wayOut(), "");
        expectAgreement("setting a gem");
    }

    /// The main menu's home panel and its shop; a ware is tapped, its detail's Buy pressed and one bought on
    /// the keypad. The coupons pay for it, and the gold stays.
    void buyInTheHomeShop() {
        RoadWalker roads(*this);
        roads.openMainMenu();
        ASSERT_TRUE(tap("5")) << "the home panel";
        ASSERT_TRUE(waitFor(kHomeShop));
        runFor(kWindowOpening);
        ASSERT_TRUE(tap(kHomeShop));
        waitForReplies();
        ASSERT_TRUE(runUntil([] { return NpcTradeUI::getInstance() != nullptr; }, 5)) << "the home shop";
        runFor(kWindowOpening);
        const LayoutView shop(NpcTradeUI::getInstance()->getSurface());
        EXPECT_TRUE(shop.isVisible("diamondshowed4")) << "the shop shows the coupons";
        const int64_t coupons = userData().getCoupon();
        const int64_t gold = userData().getMoney();
        EXPECT_EQ(shop.textOf("diamondshowed4"), std::to_string(coupons));

        engine::Node* cells = LayoutView(shop.find("sd1")).inside("uilistbaseitem").find("1");
        auto* ware = cells ? cells->getChildByTag<ItemShow>(NpcTradeUI::kCellTag) : nullptr;
        ASSERT_TRUE(ware && ware->getData()) << "the shop's first ware";
        tap(*ware);
        ASSERT_TRUE(runUntil([this] { return detailButton(ItemFunction::BuyFromNpc) != nullptr; }, 5));
        runFor(kWindowOpening);
        const PropItemDetailInfoReponse& detail = *findNode<ItemDetail>()->getDetail();
        ASSERT_TRUE(detail.priceC) << "the price is in coupons, with their sign";
        const uint32_t price = detail.priceC->amount;
        const std::string bought = detail.name;
        saveScreenshot("veteran-home-shop-price");
        tap(*detailButton(ItemFunction::BuyFromNpc));
        ASSERT_TRUE(waitFor("enter")) << "the keypad";
        tap("1");
        tap("enter");
        waitForReplies();
        runFor(kWindowOpening);
        EXPECT_EQ(userData().getCoupon(), coupons - price);
        EXPECT_EQ(userData().getMoney(), gold);
        EXPECT_NE(userData().getPacksack()->getItemByItemName(bought), nullptr) << bought << " in the bag";
        EXPECT_EQ(LayoutView(NpcTradeUI::getInstance()->getSurface()).textOf("diamondshowed4"),
                  std::to_string(coupons - price));
        saveScreenshot("veteran-home-shop-bought");
        ASSERT_EQ(roads.wayOut(), "");
        expectAgreement("buying in the home shop");
    }
};

TEST_F(VeteranGemAndCoupons, BrannocSetsAGemThatHisWeaponsDetailListsAndPaysTheHomeShopInCoupons) {
    ASSERT_NO_FATAL_FAILURE(enterAsThePedlar());
    ASSERT_NO_FATAL_FAILURE(setAGemAndReadIt());
    ASSERT_NO_FATAL_FAILURE(buyInTheHomeShop());
}

} // namespace
} // namespace test
