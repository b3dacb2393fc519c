// The item mall as it is played: its areas and goods, the fashion filter, trying goods on the preview and
// buying the tried-on set.

#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/hud/MainUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/detail/ItemContext.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/shop/mall/Shopping.h"
#include "Classes/shop/mall/ShoppingItemList.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Ref.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/Realm.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

#include <cmath>
#include <functional>

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A piece that a goods puts on the preview: its slot, its look, and whether it is shown.
struct TestPiece {
    uint8_t slot = 0;
    uint16_t look = 0;
    uint8_t shown = 1;
};

/// What a goods' item slot shows.
struct GoodsLook {
    uint8_t quality = 2;
    uint8_t mark = 1; ///< The number of the corner mark's picture.
    uint16_t icon = 20;
    uint32_t shownNumber = 1; ///< How many were sold.
};

/// A suit, or a goods of another try-on kind, of the first content 9201 with these pieces.
void writeSuit(Packet& packet, uint16_t id, const std::vector<TestPiece>& pieces, uint8_t tryOn = 3,
               const GoodsLook& look = {}) {
    packet.u16(id)
        .string("Test suit")
        .u8(look.quality)
        .string("")
        .u8(0)
        .u32(50)
        .u32(50)
        .u8(0)
        .u8(look.mark)
        .u16(look.icon)
        .u8(0)
        .u16(0);
    packet.u16(1).u32(9201).string("").u16(0);
    packet.u8(tryOn).u16(uint16_t(pieces.size()));
    for (const TestPiece& piece : pieces)
        packet.u8(piece.slot).u16(piece.look).u8(piece.shown);
    packet.u8(0).u32(look.shownNumber).u16(0);
}

class Mall : public InGame {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().diamonds = 2000; }
    void openMall() {
        MainUI::getInstance()->goShop();
        waitForReplies();
        ASSERT_TRUE(mall());
    }
    Shopping* mall() const { return Shopping::getInstance(); }
    LayoutView view() const { return LayoutView(mall()->getSurface()); }
    qv::UIScrollView& grid(const char* name = "goodsshowarea") const { return *view().scrollView(name); }
    /// The row of goods `row` of the area, of the layout's or a copy.
    LayoutView row(size_t index, bool fashion = false) const {
        if (index < 2)
            return view().inside(numbered("goods", int(index) + (fashion ? 5 : 3)));
        return LayoutView(
            grid(fashion ? "goodsshowarea1" : "goodsshowarea").getComponentByTag(int(index) + 3));
    }
    /// Touches a goods and waits for its detail.
    void openDetail(const LayoutView& goods) {
        tap(*goods.get("1"));
        waitForReplies();
        ASSERT_TRUE(findNode<ItemDetail>());
        runFor(0.5); // The pop-up takes touches a moment after it opens.
    }
    /// A mount's try-on button is another than that of a piece or a suit.
    void tryOnAndClose(const LayoutView& goods, const char* button = "but4") {
        openDetail(goods);
        ASSERT_TRUE(tap(button));
        runFrames(2);
        tap("close");
        runFrames(2);
    }
};

TEST_F(Mall, OpensFromTheHudWithTheHotGoodsAndTheFirstTab) {
    openMall();
    EXPECT_EQ(view().inside("goods1").textOf("2"), "Dragon steed");
    EXPECT_EQ(view().inside("goods2").textOf("2"), "Rose suit");
    // A hot goods shows a reduced price in "3" over its full price, and a plain one in "9".
    EXPECT_EQ(view().inside("goods1").textOf("3"), "500");
    EXPECT_EQ(view().inside("goods1").textOf("9"), "");
    EXPECT_EQ(view().inside("goods1").get("5")->getChildrenCount(), 1);
    EXPECT_EQ(view().inside("goods2").textOf("9"), "300");
    EXPECT_EQ(view().inside("goods2").textOf("3"), "");
    EXPECT_EQ(view().inside("goods2").get("5")->getChildrenCount(), 0);
    EXPECT_EQ(view().inside("goods1").textOf("4"), "Sold: 31") << "how many were sold, after its words";
    EXPECT_EQ(view().textOf("balanceshow"), std::to_string(userData().getDiamond()));
    EXPECT_TRUE(view().isChecked("titlebutton1"));

    // Seven goods: the layout's two rows and five copies, which scroll.
    EXPECT_EQ(row(0).textOf("3"), "Healing draught");
    EXPECT_EQ(row(0).textOf("9"), "5");
    EXPECT_EQ(row(0).textOf("6"), "Sold: 120");
    EXPECT_EQ(row(1).textOf("5"), "20") << "a reduced price";
    EXPECT_EQ(row(1).textOf("9"), "");
    ASSERT_EQ(row(1).get("8")->getChildrenCount(), 1) << "the full price";
    {
        const auto* canvas = row(1).get("8");
        const auto* full = dynamic_cast<const engine::LabelAtlas*>(*canvas->getChildren().begin());
        ASSERT_TRUE(full);
        EXPECT_EQ(full->getString(), "30");
        EXPECT_FLOAT_EQ(full->getScaleX(), 0.9f);
        EXPECT_FLOAT_EQ(full->getScaleY(), -0.9f);
        EXPECT_EQ(full->getAnchorPoint(), engine::Point(0.5f, 0.5f));
        EXPECT_EQ(full->getPosition(), engine::Point(std::floor(canvas->getContentSize().width / 2),
                                                     std::floor(canvas->getContentSize().height / 2)));
    }
    EXPECT_EQ(row(5).textOf("9"), "") << "a reduced copy keeps nothing of the plain price it was copied with";
    bool marked = false;
    for (const auto& child : row(0).get("goodsicon1")->getChildren())
        if (auto* cell = dynamic_cast<ItemShow*>(child))
            marked = cell->getChildByTag(ItemShow::kDiscountMark) != nullptr;
    EXPECT_TRUE(marked) << "mark 0 has its corner picture too";
    ASSERT_TRUE(row(6));
    EXPECT_EQ(row(6).textOf("3"), "Mana draught");
    EXPECT_EQ(dynamic_cast<qv_uiedit::UEComponent*>(row(6).root())->getName(), "goods9")
        << "named by its place";
    EXPECT_EQ(row(6).root()->getPositionX(), -1);
    EXPECT_EQ(row(6).root()->getPositionY(), 360);
    EXPECT_EQ(row(5).root()->getPosition(), engine::Point(185, 240)) << "an odd row stands on the right";
    EXPECT_EQ(row(6).root()->getTag(), 9);
    EXPECT_EQ(row(6).get("goodsicon1")->getTag(), 6) << "a copy's components carry its place in the list";
    EXPECT_TRUE(grid().isEnableScrollY());
    saveScreenshot("mall");

    tap("titlebutton2");
    waitForReplies();
    EXPECT_EQ(row(0).textOf("3"), "Crimson plate");
    EXPECT_FALSE(row(4)) << "the copies of the last area are gone";
    EXPECT_FALSE(grid().isEnableScrollY());

    // A bought goods leaves the balance following the diamonds.
    push(Packet(0x350C).u8(2).u32(-10).u32(77).string("").u8(0));
    EXPECT_EQ(view().textOf("balanceshow"), "77");
}

// The layout's own two rows carry over from one area to the next: each new area takes back their plain price
// and their highlight, which clearing the rows for a tab leaves.
TEST_F(Mall, ANewAreaTakesBackWhatItsFixedRowsShowedOfTheLast) {
    openMall();
    ASSERT_EQ(row(1).get("8")->getChildrenCount(), 1) << "a reduced price over its full one";
    tap("titlebutton2");
    waitForReplies();
    ASSERT_EQ(row(1).textOf("9"), "90") << "a plain price";
    EXPECT_EQ(row(1).get("8")->getChildrenCount(), 0) << "and no full price";
    openDetail(row(1));
    tap("close");
    runFrames(2);
    ASSERT_TRUE(row(1).isChecked("1"));

    tap("titlebutton1");
    waitForReplies();
    EXPECT_EQ(row(1).textOf("3"), "Lucky charm");
    EXPECT_EQ(row(1).textOf("5"), "20");
    EXPECT_EQ(row(1).textOf("9"), "") << "a reduced price";
    EXPECT_FALSE(row(1).isChecked("1"));
    EXPECT_EQ(row(1).get("goodsicon1")->getChildrenCount(), 1);
    EXPECT_EQ(row(1).get("8")->getChildrenCount(), 1);
}

TEST_F(Mall, OneHotGoodsFillsTheFirstHotSlotAlone) {
    Packet area(0x4E03);
    area.u16(1).string("").u16(1);
    writeSuit(area, 301, {});
    server.replyTo(0x4E02, area);
    openMall();
    EXPECT_EQ(view().inside("goods1").textOf("2"), "Test suit");
    EXPECT_NE(view().inside("goods2").textOf("2"), "Test suit");
    EXPECT_EQ(view().inside("goods2").get("goodsicon1")->getChildrenCount(), 0);
}

TEST_F(Mall, TheFashionAreaIsFilteredByTheTwoOptionGroups) {
    openMall();
    tap("titlebutton3");
    EXPECT_EQ(server.next(0x4E0E).body, Packet(0).u16(14).u8(0).u8(0).body);
    waitForReplies();
    EXPECT_TRUE(view().isVisible("szwk"));
    EXPECT_FALSE(view().scrollView("goodsshowarea")->isVisible()) << "the normal grid's view";
    EXPECT_EQ(row(0, true).textOf("3"), "Rose robe");
    EXPECT_EQ(view().textOf("sxbt1"), "Any style");
    // The normal grid's rows, hidden beneath, keep nothing of the last area.
    EXPECT_EQ(view().inside("goods3").textOf("3"), "");
    EXPECT_EQ(view().inside("goods3").get("goodsicon1")->getChildrenCount(), 0);

    // While it is open the frames round it and the filter and close buttons take no touches.
    const auto framesTakeTouches = [&](bool take) {
        for (const char* frame : {"uititle", "showsui", "roleshowsarea", "goodsshowarea1"})
            EXPECT_EQ(view().get(frame)->isEnableChildren(), take) << frame;
        for (const char* button : {"sxbt1", "sxbt2", "close"})
            EXPECT_EQ(view().get(button)->isEnable(), take) << button;
    };
    tap("sxbt1");
    runFrames(2);
    saveScreenshot("mall_filter");
    framesTakeTouches(false);
    ASSERT_TRUE(tapText("Robes"));
    framesTakeTouches(true);
    EXPECT_FALSE(netWaitShown()) << "the filtered goods are asked for without a wait";
    EXPECT_EQ(server.next(0x4E0E).body, Packet(0).u16(14).u8(1).u8(0).body);
    waitForReplies();
    EXPECT_EQ(view().textOf("sxbt1"), "Robes");
    EXPECT_EQ(ui::UEEditDecode::getInstance()->getCurSurface(), mall()->getSurface())
        << "the goods are laid out from the mall's own layout";
    EXPECT_EQ(row(1, true).textOf("3"), "Violet robe");
    EXPECT_FALSE(row(2, true));

    // The list lies in the filter bar at the foot of its button, and a tap beside it only closes it.
    server.forgetRequests();
    tap("sxbt2");
    runFrames(2);
    auto* list = view().get("szwk")->getChildByTag<ui::UESurfaceNode>(100);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getConfigXmlName(), "liaotian/ui_liaotian_tanchu.gui.xml");
    const engine::Rect button = viewRect(*view().get("sxbt2"));
    EXPECT_EQ(viewRect(*LayoutView(list).get("kuang")).origin,
              engine::Point(button.origin.x, button.origin.y + button.size.height));
    framesTakeTouches(false);
    // A tap on a tab that the list has switched off lands beside every component, and closes it too.
    tap("titlebutton1");
    runFrames(2);
    EXPECT_TRUE(view().isChecked("titlebutton3"));
    EXPECT_FALSE(server.received(0x4E02));
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(view().isChecked("sxbt2"));
    framesTakeTouches(true);
}

// A choice from the open drop-down names the option that it showed, wherever a list of options that came
// since holds it, and chooses nothing where that list no longer holds it.
TEST_F(Mall, AFilterChoiceNamesTheOptionThatTheDropDownShowed) {
    openMall();
    tap("titlebutton3");
    waitForReplies();
    const auto chooseRobesAfter = [&](const Packet& options) {
        server.forgetRequests();
        tap("sxbt1");
        runFrames(2);
        push(options);
        ASSERT_TRUE(tapText("Robes"));
        runFrames(2);
    };
    chooseRobesAfter(Packet(0x4E0D).u8(1).u8(2).u8(1).string("Robes").u8(0).string("Any style").u8(0));
    EXPECT_EQ(server.next(0x4E0E).body, Packet(0).u16(14).u8(1).u8(0).body);
    EXPECT_EQ(view().textOf("sxbt1"), "Robes");

    chooseRobesAfter(Packet(0x4E0D).u8(1).u8(2).u8(0).string("Any style").u8(2).string("Trousers").u8(0));
    EXPECT_FALSE(server.received(0x4E0E));
    EXPECT_EQ(view().textOf("sxbt1"), "Any style");
    EXPECT_FALSE(view().isChecked("sxbt1"));
}

// The hot goods' icons let a tap through to the goods' highlight, although their layout has them take it; a
// fashion row is found by its place among the fashion grid's rows.
TEST_F(Mall, ATouchedGoodsOpensItsOwnDetail) {
    openMall();
    tap(*view().inside("goods1").get("goodsicon1"));
    waitForReplies();
    ASSERT_TRUE(findNode<ItemDetail>());
    EXPECT_EQ(mall()->goodsList()->openGoods().goodsId, mall()->goodsList()->hotGoods()->goods(0).goodsId);
    runFor(0.5);
    tap("close");
    runFrames(2);

    tap("titlebutton3");
    waitForReplies();
    ASSERT_GE(mall()->goodsList()->areaGoods()->getItemSize(), 4u);
    for (const size_t goods : {1u, 2u}) {
        SCOPED_TRACE(goods);
        openDetail(row(goods, true));
        EXPECT_EQ(mall()->goodsList()->openGoods().goodsId,
                  mall()->goodsList()->areaGoods()->goods(goods).goodsId);
        for (size_t other = 0; other < 4; ++other)
            EXPECT_EQ(row(other, true).isChecked("1"), other == goods) << other;
        tap("close");
        runFrames(2);
    }
}

TEST_F(Mall, WithoutAMatchingDefaultTheFilterTakesEachGroupsFirstOption) {
    openMall();
    push(Packet(0x4E0D)
             .u8(2)
             .u8(2)
             .u8(4)
             .string("Robes")
             .u8(5)
             .string("Plate")
             .u8(9)
             .u8(1)
             .u8(7)
             .string("Red")
             .u8(9));
    tap("titlebutton3");
    EXPECT_EQ(server.next(0x4E0E).body, Packet(0).u16(14).u8(4).u8(7).body);

    // A later list whose defaults name none of its options keeps the positions that the first one chose.
    push(Packet(0x4E0D)
             .u8(2)
             .u8(2)
             .u8(4)
             .string("Robes")
             .u8(5)
             .string("Plate")
             .u8(5)
             .u8(2)
             .u8(7)
             .string("Red")
             .u8(8)
             .string("Gold")
             .u8(8));
    push(Packet(0x4E0D)
             .u8(2)
             .u8(2)
             .u8(1)
             .string("Silk")
             .u8(2)
             .string("Mail")
             .u8(9)
             .u8(2)
             .u8(3)
             .string("Blue")
             .u8(6)
             .string("Jade")
             .u8(9));
    tap("titlebutton3");
    EXPECT_EQ(server.next(0x4E0E).body, Packet(0).u16(14).u8(2).u8(6).body);
}

// A group without options lays in its list as the layout has it and leaves the mall its touches; the list's
// own entry chooses nothing, not even what the list before it offered, and like any tap only closes it.
TEST_F(Mall, AFilterGroupWithoutOptionsLaysInAnEmptyList) {
    openMall();
    push(Packet(0x4E0D).u8(2).u8(0).u8(0).u8(1).u8(7).string("Red").u8(7));
    tap("titlebutton3");
    waitForReplies();
    // The other group's list first, closed by a tap beside it.
    tap("sxbt2");
    runFrames(2);
    tap("titlebutton1");
    runFrames(2);
    server.forgetRequests();
    tap("sxbt1");
    runFrames(2);
    auto* list = view().get("szwk")->getChildByTag<ui::UESurfaceNode>(100);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
    saveScreenshot("mall_filter_without_options");
    EXPECT_TRUE(view().isChecked("sxbt1"));
    EXPECT_FALSE(view().isChecked("sxbt2"));
    for (const char* button : {"sxbt1", "sxbt2", "close"})
        EXPECT_TRUE(view().get(button)->isEnable()) << button;
    tap(*LayoutView(list).get("pindao"));
    runFrames(2);
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(view().isChecked("sxbt1"));
    EXPECT_FALSE(server.received(0x4E0E));
}

// The filter's frame holds two options with room to spare and shrinks to them; more than it holds and it
// grows to its scrolling height. Its pane stands inside it, clipped.
TEST_F(Mall, TheFilterFrameShrinksToTwoOptionsAndScrollsMany) {
    openMall();
    Packet options(0x4E0D);
    options.u8(2).u8(2).u8(1).string("Robes").u8(2).string("Gowns").u8(1);
    constexpr int kMany = 12;
    options.u8(kMany);
    for (int id = 1; id <= kMany; ++id)
        options.u8(uint8_t(id)).string("Hue " + std::to_string(id));
    options.u8(1);
    push(options);
    tap("titlebutton3");
    waitForReplies();
    const auto openList = [&](const char* button) {
        tap(button);
        runFrames(2);
        auto* list = view().get("szwk")->getChildByTag<ui::UESurfaceNode>(100);
        return list ? LayoutView(list) : LayoutView();
    };
    const auto checkPane = [](const LayoutView& list) {
        const auto* frame = list.get("kuang");
        const auto* pane = list.get("gun");
        ASSERT_TRUE(frame && pane);
        EXPECT_TRUE(pane->isClipBounds());
        EXPECT_EQ(pane->getWidth(), frame->getWidth());
        EXPECT_EQ(pane->getHeigh(), frame->getHeigh() - 10);
        EXPECT_EQ(pane->getPosition(), engine::Point(0, 5));
    };

    const LayoutView two = openList("sxbt1");
    ASSERT_TRUE(two);
    const float entry = two.sizeOf("kuang1").height;
    ASSERT_LT(2 * entry, 300);
    ASSERT_GT(kMany * entry, 300);
    EXPECT_EQ(two.get("kuang")->getHeigh(), uint16_t(2 * entry + 10));
    EXPECT_TRUE(two.get("kuang")->isClipBounds());
    checkPane(two);
    tap("titlebutton1");
    runFrames(2);

    const LayoutView many = openList("sxbt2");
    ASSERT_TRUE(many);
    EXPECT_EQ(many.get("kuang")->getHeigh(), 360);
    checkPane(many);
}

TEST_F(Mall, GoodsAreTriedOnAndTheSetIsBought) {
    openMall();
    const Player& preview = *mall()->preview();
    const uint16_t ownMount = preview.getHorse();

    tryOnAndClose(view().inside("goods1"), "but5"); // The mount.
    EXPECT_EQ(preview.getHorse(), 10) << "the dragon steed's own look";
    tap("titlebutton2");
    waitForReplies();
    tryOnAndClose(row(0)); // Slot 15.
    tryOnAndClose(row(2)); // Slot 17.
    EXPECT_EQ(preview.getEquipArray()[15], 22u);
    EXPECT_THAT(mall()->triedOn(), ElementsAre(101, 0, 0, 211, 0, 213));
    saveScreenshot("mall_tried_on");

    tap("buybutton");
    EXPECT_EQ(server.next(0x4E10).body, Packet(0).u16(3).u16(101).u16(211).u16(213).body);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("840 diamonds"));
    confirm();
    EXPECT_EQ(server.next(0x4E0A).body, Packet(0).u16(3).u16(101).u16(211).u16(213).body);
    waitForReplies();
    EXPECT_THAT(infoBox(), HasSubstr("The goods you tried on are yours."));
    EXPECT_EQ(view().textOf("balanceshow"), "1160");

    // A suit takes everything else off; a piece then takes the suit off.
    tryOnAndClose(view().inside("goods2"));
    EXPECT_EQ(mall()->suitId(), 102);
    EXPECT_EQ(mall()->getItemTemIdNum(), 0);
    EXPECT_EQ(preview.getHorse(), ownMount);
    EXPECT_EQ(preview.getEquipArray()[16], 23u);
    tryOnAndClose(row(1));
    EXPECT_EQ(mall()->suitId(), 0);
    EXPECT_EQ(preview.getEquipArray()[16], 0u);
    EXPECT_THAT(mall()->triedOn(), ElementsAre(0, 0, 212, 0, 0, 0));

    tap("resetbutton");
    EXPECT_EQ(mall()->getItemTemIdNum(), 0);
    EXPECT_EQ(preview.getEquipArray(), GameWorld::current()->getUser()->getEquipArray())
        << "the visor is taken off the preview too";
    tap("turnleft");
    tap("turnleft");
    tap("turnleft");
    EXPECT_EQ(mall()->direction(), 3);
    tap("turnright");
    EXPECT_EQ(mall()->direction(), 0);
}

TEST_F(Mall, APieceOnThePreviewIsTakenOffFromItsDetail) {
    openMall();
    const uint32_t own = GameWorld::current()->getUser()->getEquipArray()[15];
    tap("titlebutton2");
    waitForReplies();
    tryOnAndClose(row(0)); // Slot 15.
    ASSERT_EQ(mall()->triedOn()[3], 211);

    // The detail of what the preview wears opens with the button that takes it off.
    openDetail(row(0));
    qv_uiedit::UEComponent* takeOff = nullptr;
    for (auto* button : findAll<qv_uiedit::UEComponent>()) {
        if (button->isVisible() && button->getEditUserTag() == int(ItemFunction::TakeOffTried))
            takeOff = button;
    }
    ASSERT_TRUE(takeOff);
    tap(*takeOff);
    runFrames(2);
    EXPECT_EQ(mall()->triedOn()[3], 0);
    EXPECT_EQ(mall()->preview()->getEquipArray()[15], own);
}

/// A role that rides its own mare, so that what the preview takes from it differs from a new model's.
class RiddenMall : public Mall {
protected:
    void prepare(sample::Realm& realm) override {
        Mall::prepare(realm);
        auto& role = realm.state<sample::Role>();
        role.gender = 1;
        role.mount = 1;
        role.mountOffset = 30;
        role.equipment[15] = {.type = 0, .look = 21}; // Iron-grey fashion plate.
    }
    const Player& own() const { return *GameWorld::current()->getUser(); }
    /// Opens the goods' detail and taps its button that takes the goods off the preview.
    void takeOffAndClose(const LayoutView& goods) {
        openDetail(goods);
        qv_uiedit::UEComponent* takeOff = nullptr;
        for (auto* button : findAll<qv_uiedit::UEComponent>()) {
            if (button->isVisible() && button->getEditUserTag() == int(ItemFunction::TakeOffTried))
                takeOff = button;
        }
        ASSERT_TRUE(takeOff);
        tap(*takeOff);
        runFrames(2);
        tap("close");
        runFrames(2);
    }
};

TEST_F(RiddenMall, ThePreviewStandsAboveTheMiddleOfItsCanvasDressedAsThePlayerAndTurns) {
    openMall();
    const Player& preview = *mall()->preview();
    ASSERT_EQ(own().getHorse(), 1);
    ASSERT_EQ(own().getGender(), 1);
    const engine::Node* canvas = view().get("roleshow");
    ASSERT_TRUE(canvas);
    EXPECT_EQ(preview.getParent(), canvas);
    const engine::Size size = canvas->getContentSize();
    EXPECT_EQ(preview.getPosition(), engine::Point(size.width / 2, size.height / 2 + 36));
    EXPECT_TRUE(preview.isDisplay());
    EXPECT_EQ(preview.getGender(), own().getGender());
    EXPECT_EQ(preview.getNation(), own().getNation());
    EXPECT_EQ(preview.getPro(), own().getPro());
    EXPECT_EQ(preview.getEquipArray(), own().getEquipArray());
    EXPECT_EQ(preview.getHorse(), 1);
    EXPECT_EQ(preview.getHorseOffset(), 30);

    // The model faces down at first; turning goes round the four directions.
    EXPECT_EQ(preview.getDirection(), 2);
    for (const auto& [button, direction] : {std::pair("turnleft", 1), std::pair("turnleft", 0),
                                            std::pair("turnleft", 3), std::pair("turnright", 0)}) {
        tap(button);
        EXPECT_EQ(preview.getDirection(), direction) << button;
    }

    // The arrows swing apart and back by 2 points every 0.4 s.
    const engine::Node* left = view().get("turnleft");
    const engine::Node* right = view().get("turnright");
    ASSERT_TRUE(left && right);
    const float leftX = left->getPositionX();
    const float rightX = right->getPositionX();
    runFor(0.4);
    const float shift = left->getPositionX() - leftX;
    EXPECT_EQ(std::abs(shift), 2.f);
    EXPECT_EQ(right->getPositionX() - rightX, -shift);
    runFor(0.4);
    EXPECT_EQ(left->getPositionX(), leftX);
    EXPECT_EQ(right->getPositionX(), rightX);
}

TEST_F(RiddenMall, TheMountAndTheSuitAreTakenOffFromTheirDetails) {
    openMall();
    const Player& preview = *mall()->preview();
    tryOnAndClose(view().inside("goods1"), "but5"); // The mount.
    ASSERT_EQ(preview.getHorse(), 10);
    takeOffAndClose(view().inside("goods1"));
    EXPECT_EQ(preview.getHorse(), 1) << "the player's own mare";
    EXPECT_EQ(preview.getHorseOffset(), 30);
    EXPECT_EQ(mall()->getItemTemIdNum(), 0);

    tryOnAndClose(view().inside("goods2")); // The suit.
    ASSERT_EQ(mall()->suitId(), 102);
    ASSERT_NE(preview.getEquipArray()[15], own().getEquipArray()[15]);
    takeOffAndClose(view().inside("goods2"));
    EXPECT_EQ(mall()->suitId(), 0);
    EXPECT_EQ(preview.getEquipArray(), own().getEquipArray());

    // A mount tried on over the suit takes the suit off first.
    tryOnAndClose(view().inside("goods2"));
    ASSERT_EQ(mall()->suitId(), 102);
    tryOnAndClose(view().inside("goods1"), "but5");
    EXPECT_EQ(mall()->suitId(), 0);
    EXPECT_EQ(preview.getEquipArray(), own().getEquipArray());
    EXPECT_EQ(preview.getHorse(), 10);
    EXPECT_THAT(mall()->triedOn(), ElementsAre(101, 0, 0, 0, 0, 0));
}

// A piece taken off gives its slot back what the player wears there.
TEST_F(RiddenMall, APieceTakenOffShowsThePlayersOwnLookInItsSlot) {
    openMall();
    ASSERT_EQ(own().getEquipArray()[15], 21u);
    tap("titlebutton2");
    waitForReplies();
    tryOnAndClose(row(0)); // Slot 15.
    ASSERT_EQ(mall()->preview()->getEquipArray()[15], 22u);
    takeOffAndClose(row(0));
    EXPECT_EQ(mall()->triedOn()[3], 0);
    EXPECT_EQ(mall()->preview()->getEquipArray()[15], 21u);
}

// A piece tried on is put on the preview only in the display slots 13 to 17.
TEST_F(Mall, APieceForASlotBeyondTheTryOnSlotsChangesNothing) {
    openMall();
    Packet area(0x4E03);
    area.u16(20).string("").u16(2);
    writeSuit(area, 501, {{12, 5}}, 1);
    writeSuit(area, 502, {{18, 5}}, 1);
    push(area);
    for (const size_t index : {0u, 1u}) {
        SCOPED_TRACE(index);
        const EquipArray worn = mall()->preview()->getEquipArray();
        tryOnAndClose(row(index));
        EXPECT_EQ(mall()->getItemTemIdNum(), 0);
        EXPECT_EQ(mall()->preview()->getEquipArray(), worn);
    }
}

// The gear on sale is scored against what the role wears in its place, as an item of the bag is: the ring
// against no ring worn, so by the whole of its score.
TEST_F(Mall, AGoodsOfTheGearIsScoredAgainstWhatIsWorn) {
    openMall();
    tap("titlebutton2");
    waitForReplies();
    constexpr size_t kPlainRing = 3;
    openDetail(row(kPlainRing));
    const PropItemDetailInfoReponse* detail = findNode<ItemDetail>()->getDetail();
    ASSERT_TRUE(detail && detail->equip);
    EXPECT_GT(detail->equip->score1, 0);
    EXPECT_EQ(detail->equip->score1Diff, detail->equip->score1);
    EXPECT_TRUE(showsText("up " + std::to_string(detail->equip->score1)));
}

TEST_F(Mall, TheSuitIsBoughtAloneAndRefusalsAreShown) {
    openMall();
    tap("buybutton");
    EXPECT_EQ(server.next(0x4E10).body, Packet(0).u16(0).body);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Try something on first.");

    tryOnAndClose(view().inside("goods2"));
    tap("buybutton");
    EXPECT_EQ(server.next(0x4E12).body, Packet(0).u16(102).u16(1).body);
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x4E06).body, Packet(0).u16(102).u16(1).body);
    waitForReplies();
    EXPECT_THAT(infoBox(), HasSubstr("You bought Rose suit."));
    ASSERT_FALSE(host.audio().effects.empty());
    EXPECT_THAT(host.audio().effects.back().path, HasSubstr("shopbuyitem"));
    EXPECT_FALSE(host.audio().effects.back().loop);

    // Replies to an open item detail's own questions are its alone.
    openDetail(view().inside("goods2"));
    const size_t played = host.audio().effects.size();
    push(Packet(0x4E13).string("Buy it?"));
    push(Packet(0x4E07).string("Bought unasked."));
    runFrames(2);
    EXPECT_TRUE(confirmText().empty());
    EXPECT_THAT(infoBox(), Not(HasSubstr("Bought unasked.")));
    EXPECT_EQ(host.audio().effects.size(), played);
}

TEST_F(Mall, TheTopUpButtonHidesTheMallUnderTheRechargeScreenOnItsStack) {
    openMall();
    Shopping* shop = mall();
    ASSERT_TRUE(tap("payshowarea"));
    waitForReplies();
    const auto* recharge = findNode<CardRecharge>();
    ASSERT_NE(recharge, nullptr);
    EXPECT_EQ(recharge->getControllerMenuManage(), shop->getControllerMenuManage());
    EXPECT_FALSE(shop->isVisible());
}

TEST_F(Mall, ASuitsConfirmationWithoutASuitBuysNothing) {
    openMall();
    ASSERT_EQ(mall()->suitId(), 0);
    push(Packet(0x4E13).string("Buy it?"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    runFrames(2);
    EXPECT_FALSE(server.received(0x4E06));
    EXPECT_FALSE(netWaitShown());
}

// A tab asks for its goods behind the waiting overlay, and so does a list of areas for the hot goods.
TEST_F(Mall, ATabAndTheAreaListWaitForTheGoodsTheyAskFor) {
    openMall();
    server.replyTo(0x4E02, std::vector<Packet>{});
    tap("titlebutton2");
    EXPECT_TRUE(netWaitShown()) << "a tab";
    waitForReplies();
    pushAndTake(Packet(0x4E01).u16(1).u16(1).string("").string("").string("").u16(0));
    EXPECT_TRUE(netWaitShown()) << "the hot area";
}

// Each step of a purchase waits for its answer: the price of the tried-on set or of the suit, and the
// purchase that follows each question.
TEST_F(Mall, EachPurchaseStepWaitsForItsAnswer) {
    openMall();
    const auto waitsFor = [&](uint16_t request, const std::function<void()>& step) {
        SCOPED_TRACE(request);
        server.replyTo(request, std::vector<Packet>{});
        step();
        EXPECT_EQ(server.next(request).type, request);
        EXPECT_TRUE(netWaitShown());
    };
    const auto answer = [&](const Packet& question) {
        push(question);
        ASSERT_TRUE(waitForConfirm());
        EXPECT_FALSE(netWaitShown());
    };
    waitsFor(0x4E10, [&] { tap("buybutton"); });
    answer(Packet(0x4E11).string("Buy what you tried on for 10 diamonds?"));
    waitsFor(0x4E0A, [&] { confirm(); });
    push(Packet(0x4E0B).string("The goods you tried on are yours."));

    tryOnAndClose(view().inside("goods2"));
    ASSERT_NE(mall()->suitId(), 0);
    waitsFor(0x4E12, [&] { tap("buybutton"); });
    answer(Packet(0x4E13).string("Buy the suit for 300 diamonds?"));
    waitsFor(0x4E06, [&] { confirm(); });
}

// A price that comes after its wait ran out, when the player has tried on more or asked again, opens a box
// that buys what it priced: the set as it was asked about, or the first suit rather than the one tried on
// since.
TEST_F(Mall, ALatePriceBuysWhatItWasAskedFor) {
    openMall();
    const auto askUnanswered = [&](uint16_t request) {
        server.replyTo(request, std::vector<Packet>{});
        tap("buybutton");
        const auto asked = server.next(request);
        runFor(21);
        EXPECT_FALSE(netWaitShown()) << "the wait ran out";
        return asked.body;
    };
    tryOnAndClose(view().inside("goods1"), "but5"); // The mount.
    EXPECT_EQ(askUnanswered(0x4E10), Packet(0).u16(1).u16(101).body);
    tap("titlebutton2");
    waitForReplies();
    tryOnAndClose(row(0));
    ASSERT_EQ(mall()->getItemTemIdNum(), 2);
    // Asked again before the first price came: each price buys the set that it was asked for, in turn.
    const Bytes both = askUnanswered(0x4E10);
    EXPECT_NE(both, Packet(0).u16(1).u16(101).body);
    push(Packet(0x4E11).string("Buy the steed for 500 diamonds?"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x4E0A).body, Packet(0).u16(1).u16(101).body);
    waitForReplies();
    push(Packet(0x4E11).string("Buy the steed and the gown for 700 diamonds?"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x4E0A).body, both);
    waitForReplies();

    tryOnAndClose(view().inside("goods2")); // The suit.
    EXPECT_EQ(askUnanswered(0x4E12), Packet(0).u16(102).u16(1).body);
    Packet area(0x4E03);
    area.u16(20).string("").u16(1);
    writeSuit(area, 303, {{15, 22}});
    push(area);
    tryOnAndClose(row(0));
    ASSERT_EQ(mall()->suitId(), 303);
    push(Packet(0x4E13).string("Buy the rose suit for 300 diamonds?"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x4E06).body, Packet(0).u16(102).u16(1).body);
}

// A suit's price that comes late, while an item detail is open, answers that question all the same: the next
// suit asked about buys itself, not the one that was priced.
TEST_F(Mall, ALatePriceHeardUnderAnOpenDetailLeavesTheNextSuitsBoxAlone) {
    openMall();
    tryOnAndClose(view().inside("goods2"));
    server.replyTo(0x4E12, std::vector<Packet>{});
    tap("buybutton");
    EXPECT_EQ(server.next(0x4E12).body, Packet(0).u16(102).u16(1).body);
    runFor(21);
    openDetail(view().inside("goods1"));
    push(Packet(0x4E13).string("Buy the rose suit for 300 diamonds?"));
    runFrames(2);
    tap("close");
    runFrames(2);
    Packet area(0x4E03);
    area.u16(20).string("").u16(1);
    writeSuit(area, 303, {{15, 22}});
    push(area);
    tryOnAndClose(row(0));
    ASSERT_EQ(mall()->suitId(), 303);
    tap("buybutton");
    EXPECT_EQ(server.next(0x4E12).body, Packet(0).u16(303).u16(1).body);
    push(Packet(0x4E13).string("Buy the new suit for 200 diamonds?"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Buy the new suit for 200 diamonds?");
    confirm();
    EXPECT_EQ(server.next(0x4E06).body, Packet(0).u16(303).u16(1).body);
}

// The mall's two questions stand before a box that was open first.
TEST_F(Mall, ThePurchaseQuestionsGoBeforeABoxOpenedFirst) {
    openMall();
    for (const uint16_t type : {0x4E11, 0x4E13}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(showNoticeBox("A notice from elsewhere."));
        push(Packet(type).string("Buy it for 20 diamonds?"));
        ASSERT_TRUE(waitForConfirm());
        EXPECT_EQ(confirmText(), "Buy it for 20 diamonds?");
        cancel();
        runFrames(2);
        EXPECT_EQ(confirmText(), "A notice from elsewhere.");
        confirm();
        runFrames(2);
    }
}

// Each refused purchase step shows the server's words in red and leaves what the preview wears.
TEST_F(Mall, ARefusedPurchaseIsWarnedAndKeepsWhatIsTriedOn) {
    openMall();
    tryOnAndClose(view().inside("goods1"), "but5");
    const Shopping::TriedOn tried = mall()->triedOn();
    ASSERT_NE(tried[0], 0);
    for (const uint16_t type : {0x4E11, 0x4E0B, 0x4E13, 0x4E07}) {
        SCOPED_TRACE(type);
        const std::string why = "Refused " + std::to_string(type) + ".";
        push(Packet::refusal(type, why));
        runFrames(2);
        EXPECT_EQ(warningLine(), why);
        EXPECT_EQ(warningColour(), 0xFF0000u);
        EXPECT_TRUE(confirmText().empty());
        EXPECT_EQ(mall()->triedOn(), tried);
    }
}

// A suit's detail opens with whatever pieces it has, even none, and offers to try on the pieces it shows; one
// piece meant for a slot that the preview lacks lets the detail go once it has asked for its item.
TEST_F(Mall, ASuitWithAPieceForNoSlotOfThePreviewOpensNoDetail) {
    openMall();
    Packet area(0x4E03);
    area.u16(20).string("").u16(3);
    writeSuit(area, 301, {});
    writeSuit(area, 302, {{11, 5}});
    writeSuit(area, 303, {{13, 0}});
    push(area);
    server.forgetRequests();
    openDetail(row(0));
    EXPECT_EQ(server.next(0x4E04).u32(), 9201u);
    EXPECT_EQ(findNode<ItemDetail>()->getParabyte(), 0) << "nothing to try on";
    tap("close");
    runFrames(2);
    openDetail(row(2));
    EXPECT_EQ(findNode<ItemDetail>()->getParabyte(), 3) << "a shown piece is tried on, whatever its look";
    tap("close");
    runFrames(2);
    ASSERT_FALSE(findNode<ItemDetail>());

    tap(*row(1).get("1"));
    EXPECT_EQ(server.next(0x4E04).u32(), 9201u) << "asked for, then let go";
    waitForReplies();
    runFrames(2);
    EXPECT_FALSE(findNode<ItemDetail>());
    EXPECT_EQ(mall()->goodsList()->openGoods().goodsId, 302) << "taken before its pieces were checked";
    EXPECT_THAT(mall()->goodsList()->openGoods().slots, ElementsAre(0));
}

// A single piece is judged by its first piece alone; one without any has nothing to show and opens nothing.
TEST_F(Mall, ASinglePieceOpensByItsFirstPieceAndOneWithoutPiecesOpensNothing) {
    openMall();
    Packet area(0x4E03);
    area.u16(20).string("").u16(3);
    writeSuit(area, 303, {{13, 5}, {11, 6}}, 1);
    writeSuit(area, 304, {}, 1);
    writeSuit(area, 305, {}, 2); // A mount without its look.
    push(area);
    openDetail(row(0));
    tap("close");
    runFrames(2);

    for (const size_t empty : {1u, 2u}) {
        SCOPED_TRACE(empty);
        server.forgetRequests();
        tap(*row(empty).get("1"));
        runFrames(2);
        EXPECT_FALSE(server.received(0x4E04));
        EXPECT_FALSE(findNode<ItemDetail>());
    }
}

// A detail opens in the state that its goods is tried on in: its try-on kind where it can be tried on, 0
// where it cannot, and 99 where the preview shows it already.
TEST_F(Mall, ADetailOpensInItsGoodsTryOnState) {
    openMall();
    tryOnAndClose(view().inside("goods1"), "but5"); // The mount.
    openDetail(view().inside("goods1"));
    EXPECT_EQ(findNode<ItemDetail>()->getParabyte(), 99) << "the mount that is tried on";
    tap("close");
    runFrames(2);
    tryOnAndClose(view().inside("goods2")); // The suit.
    openDetail(view().inside("goods2"));
    EXPECT_EQ(findNode<ItemDetail>()->getParabyte(), 99) << "the suit that is tried on";
    tap("close");
    runFrames(2);

    struct Case {
        uint16_t id;
        uint8_t tryOn;
        std::vector<TestPiece> pieces;
        int state;
        std::vector<uint8_t> slots; ///< What the list keeps for a try-on.
    };
    const std::vector<Case> cases = {
        {401, 1, {{15, 5, 1}}, 1, {15}},
        {402, 1, {{15, 5, 0}}, 0, {15}},
        {403, 1, {{18, 5, 1}}, 1, {18}},
        {404, 2, {{0, 7, 0}}, 2, {}},
        {405, 0, {}, 0, {}},
        {406, 3, {{15, 5, 0}, {16, 6, 1}}, 3, {0, 16}},
        {407, 3, {{15, 5, 0}}, 0, {0}},
    };
    Packet area(0x4E03);
    area.u16(20).string("").u16(uint16_t(cases.size()));
    for (const Case& each : cases)
        writeSuit(area, each.id, each.pieces, each.tryOn);
    push(area);
    for (size_t index = 0; index < cases.size(); ++index) {
        const Case& each = cases[index];
        SCOPED_TRACE(each.id);
        grid().lookAt(0, index < 2 ? 0 : 120 * (index / 2 - 1));
        runFrames(1);
        openDetail(row(index));
        const ItemDetail& detail = *findNode<ItemDetail>();
        EXPECT_EQ(detail.getParabyte(), each.state);
        if (each.tryOn != 0) {
            EXPECT_EQ(detail.getShopType(), each.tryOn);
        }
        if (each.tryOn == 2) {
            EXPECT_EQ(mall()->goodsList()->openGoods().mountLook, 7);
        } else if (each.tryOn != 0) {
            EXPECT_EQ(mall()->goodsList()->openGoods().slots, each.slots);
        }
        tap("close");
        runFrames(2);
    }
}

// The grid lets its goods be dragged up and down only when they are more than it shows: six goods, or four in
// the fashion grid under its filter bar.
TEST_F(Mall, TheGridScrollsOnlyWhenItsGoodsOverflowIt) {
    openMall();
    struct Case {
        uint16_t area;
        uint16_t goods;
        bool scrolls;
    };
    // The last case comes after the fashion area, so that its grid and filter bar are shown when it hides
    // them.
    for (const Case& each : {Case{20, 6, false}, Case{14, 4, false}, Case{14, 5, true}, Case{20, 7, true}}) {
        SCOPED_TRACE(testing::Message() << each.area << " " << each.goods);
        const bool fashion = each.area == 14;
        qv::UIScrollView& shown = grid(fashion ? "goodsshowarea1" : "goodsshowarea");
        // The grid drops a side bar and sideways dragging that its layout gives it.
        shown.setShowSlider(true);
        shown.setEnableScrollX(true);
        Packet area(0x4E03);
        area.u16(each.area).string("").u16(each.goods);
        for (uint16_t goods = 0; goods < each.goods; ++goods)
            writeSuit(area, uint16_t(500 + goods), {}, 0);
        push(area);
        EXPECT_TRUE(shown.isVisible());
        EXPECT_FALSE(grid(fashion ? "goodsshowarea" : "goodsshowarea1").isVisible()) << "the other grid";
        EXPECT_EQ(shown.isEnableScrollY(), each.scrolls);
        EXPECT_EQ(shown.isEnableElasticity(), each.scrolls);
        EXPECT_FALSE(shown.isEnableScrollX());
        EXPECT_FALSE(shown.isShowSlider());
        EXPECT_EQ(view().isVisible("szwk"), fashion);
    }
}

// Each new list of goods starts at the top of its grid, however far down the last one was looked at.
TEST_F(Mall, ANewAreaStartsAtTheTopOfItsGrid) {
    openMall();
    const auto pushArea = [this](uint16_t id) {
        Packet area(0x4E03);
        area.u16(id).string("").u16(9);
        for (uint16_t goods = 0; goods < 9; ++goods)
            writeSuit(area, uint16_t(500 + goods), {}, 0);
        push(area);
    };
    // The fashion grid, too, is the one that a fashion area leaves at the top for the next list.
    for (const uint16_t id : {uint16_t(20), ShoppingDetailResponse::kFashionArea}) {
        SCOPED_TRACE(id);
        pushArea(id);
        qv::UIScrollView& shown =
            grid(id == ShoppingDetailResponse::kFashionArea ? "goodsshowarea1" : "goodsshowarea");
        shown.lookAt(0, 200);
        runFrames(1);
        ASSERT_GT(shown.getViewPortRect().y, 0);
        pushArea(id);
        EXPECT_EQ(shown.getViewPortRect().y, 0);
    }
}

// A refused goods list or option list shows the server's words in red and leaves what was shown before.
TEST_F(Mall, RefusedGoodsAndOptionsLeaveTheListsAsTheyWere) {
    openMall();
    push(Packet::refusal(0x4E03, "The mall is closing."));
    EXPECT_EQ(warningLine(), "The mall is closing.");
    EXPECT_EQ(row(0).textOf("3"), "Healing draught");
    push(Packet::refusal(0x4E0D, "No filters today."));
    EXPECT_EQ(warningLine(), "No filters today.");
    EXPECT_EQ(view().textOf("sxbt1"), "Any style");
}

// Each goods' slot shows its own icon in its quality's frame, with the corner mark that it names, and its row
// the number sold as it came.
TEST_F(Mall, AGoodsSlotShowsItsIconQualityAndCornerMark) {
    openMall();
    // The last was sold more often than a signed count holds.
    const std::vector<GoodsLook> looks{{4, 2, 14}, {3, 0, 25}, {5, 1, 42, 3000000000u}};
    Packet area(0x4E03);
    area.u16(20).string("").u16(uint16_t(looks.size()));
    for (size_t index = 0; index < looks.size(); ++index)
        writeSuit(area, uint16_t(600 + index), {}, 0, looks[index]);
    push(area);
    for (size_t index = 0; index < looks.size(); ++index) {
        SCOPED_TRACE(index);
        const GoodsLook& look = looks[index];
        const ItemShow* cell = nullptr;
        ASSERT_TRUE(row(index));
        for (const auto& child : row(index).get("goodsicon1")->getChildren())
            if (auto* shown = dynamic_cast<const ItemShow*>(child))
                cell = shown;
        ASSERT_TRUE(cell);
        ASSERT_TRUE(cell->getData());
        EXPECT_EQ(cell->getData()->iconId, look.icon);
        EXPECT_EQ(cell->getData()->quality, look.quality);
        const auto* mark = dynamic_cast<const engine::Sprite*>(cell->getChildByTag(ItemShow::kDiscountMark));
        ASSERT_TRUE(mark && mark->getTexture());
        EXPECT_THAT(mark->getTexture()->getPath(),
                    testing::EndsWith("big_picture/icon/icon" + std::to_string(look.mark) + ".png"));
        EXPECT_EQ(row(index).textOf("6"), "Sold: " + std::to_string(look.shownNumber));
    }
}

// A goods that holds no item has no detail to show: a touch asks for none.
TEST_F(Mall, AGoodsWithoutContentsOpensNoDetail) {
    openMall();
    Packet area(0x4E03);
    area.u16(20).string("").u16(2);
    area.u16(610).string("Empty box").u8(2).string("").u8(0).u32(50).u32(50).u8(0).u8(1).u16(20).u8(0).u16(0);
    area.u16(0).u8(0).u16(0).u8(0).u32(1).u16(0);
    writeSuit(area, 611, {}, 0);
    push(area);
    ASSERT_EQ(row(0).textOf("3"), "Empty box");
    server.forgetRequests();
    tap(*row(0).get("1"));
    runFrames(2);
    EXPECT_FALSE(server.received(0x4E04));
    EXPECT_FALSE(findNode<ItemDetail>());
    openDetail(row(1));
    EXPECT_EQ(server.next(0x4E04).u32(), 9201u);
}

// Of the mall's replies, a refused area list alone passes without a word.
TEST_F(Mall, ARefusedAreaListLeavesTheMallWithoutGoods) {
    server.replyTo(0x4E00, Packet::refusal(0x4E01, "Closed."));
    openMall();
    EXPECT_EQ(warningLine(), "");
    EXPECT_FALSE(server.received(0x4E02));
    EXPECT_FALSE(view().isVisible("goods3"));
    EXPECT_EQ(mall()->goodsList()->hotGoods(), nullptr);
}

// When the server refuses the hot area's goods, the first tab's that follow stand in its grid, not in the hot
// slots.
TEST_F(Mall, ARefusedHotAreaLeavesTheHotSlotsAndTheTabsGoodsTheirGrid) {
    server.handle(0x4E02, [](sample::Realm& realm, sample::Request& request) {
        if (request.u16() == 1)
            return realm.send(Packet::refusal(0x4E03, "No hot goods today."));
        Packet area(0x4E03);
        area.u16(20).string("").u16(1);
        writeSuit(area, 301, {});
        realm.send(area);
    });
    openMall();
    EXPECT_EQ(warningLine(), "No hot goods today.");
    EXPECT_EQ(mall()->goodsList()->hotGoods(), nullptr);
    EXPECT_NE(view().inside("goods1").textOf("2"), "Test suit");
    EXPECT_EQ(row(0).textOf("3"), "Test suit");
    EXPECT_TRUE(view().isVisible("goods3"));
}

TEST_F(Mall, ATabPastTheServersAreasRequestsNothing) {
    server.replyTo(0x4E00, Packet(0x4E01)
                               .u16(0)
                               .u16(2)
                               .u16(20)
                               .string("")
                               .string("")
                               .string("")
                               .u16(21)
                               .string("")
                               .string("")
                               .string(""));
    openMall();
    // Without a hot area the first goods are the first tab's, and stand in its grid.
    EXPECT_EQ(row(0).textOf("3"), "Healing draught");
    EXPECT_NE(view().inside("goods1").textOf("2"), "Healing draught");
    server.forgetRequests();
    tap("titlebutton3");
    runFrames(2);
    EXPECT_TRUE(view().isChecked("titlebutton3"));
    EXPECT_FALSE(view().isChecked("titlebutton1"));
    EXPECT_FALSE(view().isVisible("goods3")) << "the rows are cleared";
    EXPECT_FALSE(server.received(0x4E02));
    EXPECT_FALSE(server.received(0x4E0E));
}

// The price in diamonds stands on the goods' row, and its detail asks the same, beside the diamond: the
// price that the purchase then confirms, rather than what a shop pays for it in gold.
TEST_F(Mall, EachGoodsDetailNamesItsOwnItemAndItsPriceInDiamonds) {
    openMall();
    struct Case {
        size_t row;
        uint32_t item;
        const char* name;
        const char* kind;
        const char* priceLabel; ///< On the row: its plain or its reduced price.
    };
    for (const Case& goods :
         {Case{0, 9201, "Healing draught", "Consumable", "9"}, Case{5, 9206, "Ruby", "Gem", "5"},
          Case{4, 9205, "Iron ore", "Material", "9"}}) {
        SCOPED_TRACE(goods.name);
        if (qv::UIScrollView* view = &grid())
            view->lookAt(0, goods.row < 2 ? 0 : 120 * (goods.row / 2 - 1));
        runFrames(1);
        const std::string price = row(goods.row).textOf(goods.priceLabel);
        ASSERT_FALSE(price.empty());
        openDetail(row(goods.row));
        EXPECT_EQ(server.next(0x4E04).u32(), goods.item);
        EXPECT_TRUE(showsText(goods.name));
        EXPECT_TRUE(showsText(goods.kind));
        const PropItemDetailInfoReponse* detail = findNode<ItemDetail>()->getDetail();
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->priceKind, PriceKind::Alternative) << "in diamonds";
        EXPECT_EQ(std::to_string(detail->altPrice), price);
        EXPECT_TRUE(showsText(price));
        if (goods.row == 0) {
            saveScreenshot("mall-goods-detail");
            ItemDetail& popUp = *findNode<ItemDetail>();
            const qv::UICompoment* buy = nullptr;
            for (int index = 0; index < popUp.getMenuButtonCount(); ++index) {
                auto* made = dynamic_cast<qv_uiedit::UEComponent*>(popUp.getButtonWithIndex(index));
                if (made && made->getEditUserTag() == static_cast<int>(ItemFunction::BuyFromMall))
                    buy = popUp.getButtonWithIndex(index);
            }
            ASSERT_TRUE(buy);
            tap(*buy);
            // A stack asks how many first, one unless told otherwise.
            ASSERT_TRUE(waitFor("enter"));
            tap("enter");
            ASSERT_TRUE(waitForConfirm());
            EXPECT_THAT(confirmText(), HasSubstr("for " + price + " diamonds"));
            cancel();
            runFrames(2);
        }
        tap("close");
        runFrames(2);
    }
}

} // namespace
} // namespace test
