// The mall, the mystery and activity shops and the gift pop-up when their layouts are missing: none of them
// opens, nothing is left blocking the game, and the shop that was open stays usable.

#include "Classes/hud/MainUI.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/item/detail/ItemContext.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/shop/activity/ActivityShop.h"
#include "Classes/shop/gift/SendInput.h"
#include "Classes/shop/mall/Shopping.h"
#include "Classes/shop/mystery/MysteryShop.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

class ShopLayouts : public InGame {};

TEST_F(ShopLayouts, AShopWithoutItsLayoutOpensNothing) {
    loseFile("shangcheng/ui_shangcheng.gui.xml");
    MainUI::getInstance()->goShop();
    waitForReplies();
    EXPECT_EQ(Shopping::getInstance(), nullptr);
    EXPECT_FALSE(server.received(0x4E00)) << "no goods list without a mall";

    loseFile("shangdian/ui_shenmishangdian.gui.xml");
    push(Packet(0x7B08).u8(1).u8(1));
    runFrames(2);
    ASSERT_TRUE(tap("smsd"));
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<MysteryShop>(), nullptr) << "the content came, and the shop closed";

    loseFile("shangdian/ui_huodongshangdian.gui.xml");
    push(Packet(0x7D01).u32(600).u32(0).u8(0));
    runFrames(2);
    EXPECT_EQ(ActivityShop::getInstance(), nullptr);
    tap("nk2");
    runFrames(2);
    EXPECT_TRUE(MainMenuUI::getInstance()) << "nothing unseen blocks the HUD";
}

TEST_F(ShopLayouts, AGiftWithoutItsLayoutLeavesTheItemDetailOpen) {
    MainUI::getInstance()->goShop();
    waitForReplies();
    ASSERT_TRUE(Shopping::getInstance());
    tap(*LayoutView(Shopping::getInstance()->getSurface()).inside("goods3").get("1"));
    waitForReplies();
    runFor(0.5); // The detail takes touches a moment after it opens.
    loseFile("shangcheng/ui_zengsong.gui.xml");
    qv_uiedit::UEComponent* give = nullptr;
    for (auto* button : findAll<qv_uiedit::UEComponent>()) {
        if (button->getName() == "but1" && button->getEditUserTag() == int(ItemFunction::Give))
            give = button;
    }
    ASSERT_TRUE(give);
    tap(*give);
    runFrames(2);
    EXPECT_EQ(findNode<SendInput>(), nullptr);
    ASSERT_TRUE(findNode<ItemDetail>());
    EXPECT_TRUE(tap("close")) << "the detail still takes touches";
    runFrames(2);
    EXPECT_EQ(findNode<ItemDetail>(), nullptr);
}

} // namespace
} // namespace test
