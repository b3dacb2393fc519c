// The NPC shop as it is played: its pages of goods beside the bag, buying by drag and keypad, the buy-back
// page, the currency rows of every kind of shop, the quick sale and the coupon reminder.

#include "Classes/app/UserData.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PackMessages.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/bag/RoleBag.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/quest/daily/DailyTaskUI.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/reward/points/CActiveUI.h"
#include "Classes/shop/NpcTradeMessages.h"
#include "Classes/shop/caravan/RunBusiness.h"
#include "Classes/shop/npc/CouponWarning.h"
#include "Classes/shop/npc/NpcTrade.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/unit/player/User.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIContainer.h"
#include "sample/server/modules/Items.h"
#include "sample/server/modules/Role.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

// The grocer stands in the town as a unit, so its id has the NPC type and number 102.
const sample::Id kGrocer = sample::makeId(sample::kNpcUnit, 102);
// The type part is 0: the shop is opened by its id alone, without a unit to tap. TownShops meets
// number 108 again as a keeper.
const sample::Id kCurioShop = sample::makeId(0, 108);

// These shops are opened directly, without a keeper in the town. Number 2 is the one that the bag
// opens by itself.
sample::Id shopNumber(uint32_t number) {
    return sample::makeId(0, number);
}

// The tests open a shop through its screen, NpcTrade, and read it through the single NpcTradeUI
// that the screen holds. Goods come with 0x2601, purchases go out with 0x2602 and sales with
// 0x2604, and the expected bodies are built with Packet(0), of which just the bytes are compared.
// One shop is open at a time, so a test that goes through several has to close each before the
// next.
class NpcShop : public InGame {
protected:
    // Null is given for the goods, so the shop asks the server for them with 0x2600. A test that
    // wants other goods sets its reply before calling this. The result is null if no shop is open
    // once the replies are in.
    NpcTradeUI* openShop(const sample::Id& id, eNpcTradeType type = eNpcTradeType::Ordinary) {
        const UnitId npc = toUnitId(id);
        screen = NpcTrade::node(&npc, nullptr, mainScreenStack(), type);
        openScreen(screen);
        waitForReplies();
        return shop();
    }
    // Does no harm when the shop has closed already. The two frames let the closed screen leave
    // the stack, after which shop() is null.
    void closeShop() {
        if (shop())
            shop()->setClose();
        runFrames(2);
    }
    // Null while no shop is open, so tests assert it before they use view() or cell().
    NpcTradeUI* shop() const { return NpcTradeUI::getInstance(); }
    LayoutView view() const { return LayoutView(shop()->getSurface()); }
    /// The item cell of that slot on the page.
    ItemShow* cell(int page, int slot) const {
        engine::Node* body = page == 0 ? view().find("sd1") : view().find("shopshow")->getChildByTag(page);
        auto* canvas =
            body ? LayoutView(body).inside("uilistbaseitem").find(std::to_string(slot + 1)) : nullptr;
        return canvas ? canvas->getChildByTag<ItemShow>(NpcTradeUI::kCellTag) : nullptr;
    }
    // Takes a cell that exists, and gives its middle on the screen, where drag() can start or end.
    engine::Point centreOfCell(int page, int slot) const { return viewRect(*cell(page, slot)).centre(); }
    // The keypad appears some frames after the drop or the tap, so it is waited for. A failed
    // assertion in here ends this helper alone, and the calling test goes on.
    void typeOnKeypad(const std::string& digits) {
        ASSERT_TRUE(runUntil([this] { return findNode<NumInput>() != nullptr; }));
        for (char digit : digits)
            tap(std::string(1, digit));
        tap("enter");
    }
    /// Buys one of what the pop-up shows, once it can be touched.
    void buyOne(ItemDetail& popUp) {
        ASSERT_TRUE(runUntil([&] { return popUp.getDetail() && popUp.isVisible(); }));
        runFor(0.6);
        qv::UICompoment* buy = nullptr;
        // The buttons of a pop-up vary with its item, so the buy button is found by the function
        // it carries and not by its index.
        for (int index = 0; index < popUp.getMenuButtonCount() && !buy; ++index) {
            auto* made = dynamic_cast<qv_uiedit::UEComponent*>(popUp.getButtonWithIndex(index));
            if (made && made->getEditUserTag() == static_cast<int>(ItemFunction::BuyFromNpc))
                buy = made;
        }
        ASSERT_TRUE(buy);
        tap(*buy);
        typeOnKeypad("1");
    }

    /// As the player closes a screen that a jump of the coupon reminder opened over it: by its close button,
    /// once it has come.
    void closeOpenedScreen(const std::function<bool()>& gone) {
        waitForReplies();
        runFor(0.5);
        ASSERT_TRUE(tap("close"));
        ASSERT_TRUE(runUntil(gone));
        runFrames(2);
    }

    // Not cleared when the screen closes; ask shop() or findNode() whether it still stands.
    NpcTrade* screen = nullptr;
};

// Follows the page state through the three ways of changing it: a tab, a guide's call and the
// close button. Turning a page has to move the tick, hide the old page and show the new one
// together.
TEST_F(NpcShop, ShowsTheGoodsAsPagesAndTurnsThem) {
    openShop(kGrocer);
    EXPECT_EQ(server.next(0x2600).body, Packet(0).id(kGrocer).body);
    ASSERT_TRUE(shop());
    // Wares, tools and the buy-back page; the fourth tab stays hidden.
    EXPECT_TRUE(view().isVisible("page3"));
    EXPECT_FALSE(view().isVisible("page4"));
    EXPECT_TRUE(view().isChecked("page1"));
    EXPECT_EQ(shop()->getCellsPerPage(), 16);
    ASSERT_TRUE(cell(0, 0)->getData());
    EXPECT_EQ(cell(0, 0)->getData()->iconId, 20);
    EXPECT_FALSE(cell(0, 4)->getData()) << "the page holds four goods";
    saveScreenshot("npc_shop");

    tap("page2");
    EXPECT_EQ(shop()->getCurrentPage(), 1);
    EXPECT_EQ(std::pair(view().isChecked("page1"), view().isChecked("page2")), std::pair(false, true));
    EXPECT_FALSE(view().find("sd1")->isVisible());
    EXPECT_TRUE(cell(1, 0)->getData());
    PropItemDisplay* found = nullptr;
    // The search covers the current page alone. It returns the cell and hands back its item
    // through the second argument.
    EXPECT_EQ(shop()->getItemNode("Fishing Line", found), cell(1, 1));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->templateId, 407u);
    EXPECT_FALSE(shop()->getItemNode("Healing Draught", found)) << "it lies on another page";

    // A guide's page past the goods changes nothing, and the tabs still turn the pages.
    shop()->changePage(7, nullptr);
    EXPECT_EQ(shop()->getCurrentPage(), 1);
    tap("page1");
    EXPECT_EQ(shop()->getCurrentPage(), 0);
    EXPECT_TRUE(view().find("sd1")->isVisible());

    tap("close");
    runFrames(2);
    EXPECT_FALSE(NpcTradeUI::getInstance());
}

// Goods that another screen asked for, coming while the shop is open, are not its own: its pages stay.
TEST_F(NpcShop, GoodsAskedForByAnotherScreenLeaveTheOpenShopsPages) {
    openShop(kGrocer);
    ASSERT_TRUE(shop());
    ASSERT_TRUE(cell(0, 0)->getData());

    // One page without goods. If the open shop took it for its own, the tabs would shrink to one
    // and the first cell would be empty.
    push(Packet(0x2601).u8(1).string("Sold").u32(9).u8(0));
    waitForReplies();
    runFrames(2);
    ASSERT_TRUE(shop());
    EXPECT_TRUE(view().isVisible("page3")) << "the grocer's three pages stay";
    ASSERT_TRUE(cell(0, 0)->getData());
    EXPECT_EQ(cell(0, 0)->getData()->iconId, 20);
}

// Whatever layout the loader made current meanwhile, each reply of the shop makes the shop's layout current.
TEST_F(NpcShop, EachReplyMakesTheShopsLayoutTheLoadersCurrent) {
    openShop(kGrocer);
    ASSERT_TRUE(shop());
    auto* loader = ui::UEEditDecode::getInstance();
    // An accepted purchase, a refused sale, an empty buy-back page and a change of a value: four
    // kinds of reply, which are handled in different ways.
    for (const Packet& reply : {Packet(0x2603), Packet::refusal(0x2605, "No."), Packet(0x2606).u8(0),
                                Packet(0x350C).u8(0).u32(10)}) {
        // Cleared before each push, so the surface found afterwards can only have been set while
        // that reply was handled.
        loader->clearCurSurface();
        push(reply);
        EXPECT_EQ(loader->getCurSurface(), shop()->getSurface()) << reply.type;
    }
}

// Where a cell is dropped decides whether it is bought: on the bag it opens the keypad, among the
// goods nothing happens. The request names the goods by template, and the count typed goes out
// with it.
TEST_F(NpcShop, GoodsDraggedOntoTheBagAreBoughtByTemplateInTheCountTyped) {
    openShop(kGrocer);
    const int32_t money = userData().getMoney();
    // Dropped back among the goods, a cell buys nothing.
    drag(centreOfCell(0, 0), centreOfCell(0, 5));
    runFrames(2);
    EXPECT_FALSE(findNode<NumInput>());

    drag(centreOfCell(0, 0), centreOf("packsack"));
    typeOnKeypad("12");
    // The body is the NPC's id, the template 201, a zero and the count. Template and zero fill the
    // same eight bytes that hold an item's own id when something is bought back.
    EXPECT_EQ(server.next(0x2602).body, Packet(0).id(kGrocer).u32(201).u32(0).u16(12).body);
    waitForReplies();
    // Twelve at 20 each take 240 from the money.
    EXPECT_EQ(userData().getMoney(), money - 12 * 20);
    EXPECT_TRUE(warningLine().empty());

    // The count goes out in 16 bits, so the keypad stops where they end. The buy waits for its answer.
    server.replyTo(0x2602, std::vector<Packet>{});
    drag(centreOfCell(0, 0), centreOf("packsack"));
    typeOnKeypad("70000");
    // 70000 does not fit in 16 bits and would wrap round to 4464; the keypad holds it at 65535.
    EXPECT_EQ(server.next(0x2602).body, Packet(0).id(kGrocer).u32(201).u32(0).u16(65535).body);
    waitForReplies();
    EXPECT_TRUE(isNetWaiting());
}

TEST_F(NpcShop, ARefusedBuyOrSaleShowsItsTextAndTheShopStays) {
    openShop(kGrocer);
    // The refusal is set before the purchase so that it answers it. The shop should show its text
    // and keep its goods.
    server.replyTo(0x2602, Packet::refusal(0x2603, "You stand too far away."));
    // A count of nought still goes out, and the server decides.
    drag(centreOfCell(0, 0), centreOf("packsack"));
    typeOnKeypad("0");
    EXPECT_EQ(server.next(0x2602).body, Packet(0).id(kGrocer).u32(201).u32(0).u16(0).body);
    waitForReplies();
    EXPECT_EQ(warningLine(), "You stand too far away.");
    ASSERT_TRUE(shop());
    EXPECT_TRUE(cell(0, 0)->getData());

    // A refused sale comes as 0x2605, and must likewise leave the three pages as they are.
    push(Packet::refusal(0x2605, "The grocer does not buy that."));
    EXPECT_EQ(warningLine(), "The grocer does not buy that.");
    ASSERT_TRUE(shop());
    EXPECT_EQ(shop()->getGoods()->packs.size(), 3u);
}

// Six pages, each with one goods of its own template in its first slot; the first page has one more in a slot
// past its cells.
TEST_F(NpcShop, PagesPastTheTabsAndGoodsPastTheCellsAreNotShown) {
    Packet goods(0x2601);
    goods.u8(6);
    for (uint32_t page = 0; page < 6; ++page) {
        // Each page's goods have their own template, 300 plus the page, so a purchase shows which
        // page it came from.
        const sample::Item item{.templateId = 300 + page,
                                .id = sample::makeId(0x11, 700 + page),
                                .name = "Page goods",
                                .icon = 20};
        goods.string("Wares").u32(1).u8(page == 0 ? 2 : 1);
        // In front of the item stands the slot byte, here 0. The second goods of the first page is
        // given slot 16, one past the sixteen cells numbered 0 to 15.
        sample::writeItem(goods.u8(0).u16(0).u8(0), item);
        if (page == 0)
            sample::writeItem(goods.u8(16).u16(0).u8(0), item);
    }
    // The closing byte is the kind of shop, which follows the pages.
    server.replyTo(0x2600, goods.u8(0));
    openShop(shopNumber(0));
    ASSERT_TRUE(shop());
    for (int tab = 1; tab <= 4; ++tab)
        EXPECT_TRUE(view().isVisible(numbered("page", tab))) << tab;
    const engine::Node* pages = view().find("shopshow");
    ASSERT_TRUE(pages);
    EXPECT_TRUE(pages->getChildByTag(3));
    // Four tabs show the pages 0 to 3, so no page is built under tag 4.
    EXPECT_FALSE(pages->getChildByTag(4)) << "the buy-back page lies past the tabs";
    EXPECT_TRUE(cell(0, 0)->getData());
    // The goods in slot 16 must be left out, not pushed into the last cell.
    EXPECT_FALSE(cell(0, 15)->getData());

    // The last page shown is one of goods: it buys by template.
    tap("page4");
    drag(centreOfCell(3, 0), centreOf("packsack"));
    typeOnKeypad("2");
    // Template 303 is page 3, behind the fourth tab. The buy-back page is the last of the pages
    // received, not the last one shown, so this page still buys by template and not by own id.
    EXPECT_EQ(server.next(0x2602).body, Packet(0).id(shopNumber(0)).u32(303).u32(0).u16(2).body);
}

TEST_F(NpcShop, TheTabsShowTheirPagesPicturesAndASelectedTabTakesNoTouch) {
    openShop(kGrocer);
    for (int tab = 1; tab <= 3; ++tab) {
        SCOPED_TRACE(tab);
        auto* toggle = dynamic_cast<ui::UEPToggleButton*>(view().find(numbered("page", tab)));
        ASSERT_TRUE(toggle);
        // A tab that took touches while selected could be switched off by a second tap, which
        // would leave no page ticked.
        EXPECT_TRUE(toggle->getSelectedTouchInvalid());
        EXPECT_TRUE(toggle->getImgTextUp());
        EXPECT_TRUE(toggle->getImgTextDown());
    }
}

// The same shop and goods are opened twice, so the badge can differ only through the trade type.
TEST_F(NpcShop, OnlyTheCouponShopShowsTheBadgesOfItsGoods) {
    // Both open the finery, whose first goods carries a badge.
    for (const eNpcTradeType type : {eNpcTradeType::Coupon, eNpcTradeType::Ordinary}) {
        SCOPED_TRACE(int(type));
        openShop(shopNumber(1), type);
        ASSERT_TRUE(cell(0, 0)->getData());
        EXPECT_EQ(cell(0, 0)->getChildByTag(ItemShow::kLeftBadge) != nullptr, type == eNpcTradeType::Coupon);
        closeShop();
    }
}

TEST_F(NpcShop, DuringAGuideTheGoodsCannotBeDragged) {
    ASSERT_TRUE(mountWaitingGuide());
    const engine::Ref<NewPlayerHelper> guide(NewPlayerHelper::initInstance("waiting.ini", 1));
    ASSERT_TRUE(guide);
    // Enabled before the shop opens, so that the guide is in force when the cells are filled.
    guide->setEnable(true);
    openShop(kGrocer);
    ASSERT_TRUE(cell(0, 0)->getData());
    EXPECT_FALSE(cell(0, 0)->isEnableDragDrop());
    // The flag and its effect are checked apart: a real drag must not bring up the keypad either.
    drag(centreOfCell(0, 0), centreOf("packsack"));
    runFrames(5);
    EXPECT_FALSE(findNode<NumInput>());
}

TEST_F(NpcShop, ClosingTheShopClosesTheRewardHub) {
    // The hub lies beneath the shop, which closing the shop alone would leave.
    openScreen(GetRewardMainUI::create(GetRewardMainUI::kActivePointsFirst));
    waitForReplies();
    ASSERT_TRUE(GetRewardMainUI::getInstance());
    openShop(kGrocer);
    ASSERT_TRUE(shop());
    closeShop();
    // The hub goes in its own time after the shop, so this waits for it and does not count frames.
    EXPECT_TRUE(runUntil([] { return GetRewardMainUI::getInstance() == nullptr; }));
}

// A bag item is the bag panel's to sell: dropped back in the bag or on the goods, it buys nothing.
TEST_F(NpcShop, ABagItemDroppedInTheBagOrOnTheGoodsBuysNothing) {
    openShop(kGrocer);
    int slot = 0;
    // Finds the first slot of the bag that holds an item. What lies where depends on the role, so
    // no slot is taken for granted.
    while (slot < 40 && !shop()->getPacksack()->getPropItemDisplay(slot))
        ++slot;
    ASSERT_LT(slot, 40);
    ItemShow* widget = shop()->getPacksack()->getItemShow(slot);
    ASSERT_TRUE(widget);
    const engine::Point bagItem = viewRect(*widget).centre();
    // The first target is 60 points to the right and still in the bag, the second a cell among the
    // goods.
    for (const engine::Point to : {bagItem + engine::Point{60, 0}, centreOfCell(0, 5)}) {
        drag(bagItem, to, 1.6);
        runFrames(5);
        EXPECT_FALSE(findNode<NumInput>());
        EXPECT_FALSE(server.received(0x2602));
    }
}

// A sellable bag item dropped on the goods is sold to the shop's NPC; a stack asks how many first.
TEST_F(NpcShop, ASellableBagItemDroppedOnTheGoodsIsSoldToTheShopsNpc) {
    openShop(kGrocer);
    PropItemDisplay* item = nullptr;
    int slot = 0;
    // The slot is advanced once more before the condition sees the item. An item in slot 0 leaves
    // slot at 1, which the decrement below puts right.
    for (; slot < 40 && !item; ++slot)
        item = shop()->getPacksack()->getPropItemDisplay(slot);
    ASSERT_TRUE(item);
    --slot;
    // Sets the flag that lets the item be sold, whatever item the bag happened to hold.
    item->functionFlags |= 0x20;
    // A single item is sold without the keypad; a stack would stop here and ask how many.
    item->count = 1;
    const UnitId itemId = item->unitId;
    ItemShow* widget = shop()->getPacksack()->getItemShow(slot);
    ASSERT_TRUE(widget);
    drag(viewRect(*widget).centre(), centreOfCell(0, 5), 1.6);
    runFrames(5);
    const auto sale = server.next(0x2604);
    // A sale names the item by the eight bytes of its own id, after the NPC's id and before the
    // count.
    EXPECT_EQ(sale.body, Packet(0).id(kGrocer).bytes({itemId.getData(), 8}).u16(1).body);
}

// The whole way round: a sale makes the server push a new buy-back page, the goods on it are
// bought by own id, and the next page comes without them. Goods of the other pages are named by
// template instead.
TEST_F(NpcShop, WhatIsSoldComesOnTheBuyBackPageAndIsBoughtBackByItsOwnId) {
    openShop(kGrocer);
    const PropItemDisplay* sold = nullptr;
    for (int slot = 0; slot < 40 && !sold; ++slot)
        sold = shop()->getPacksack()->getPropItemDisplay(slot);
    ASSERT_TRUE(sold);
    // Id and count are copied now, because the item belongs to a bag that changes with the sale.
    const UnitId soldId = sold->unitId;
    const uint16_t count = sold->count;
    // The sale is sent directly, as dragging out of the bag is tested above.
    SendHandler::sendMessage(NpcSaleRequest(toUnitId(kGrocer), soldId, count));
    waitForReplies();
    ASSERT_TRUE(cell(2, 0)->getData()) << "the sale pushed a new buy-back page";

    // The keypad stops at the stack sold.
    tap("page3");
    drag(centreOfCell(2, 0), centreOf("packsack"));
    typeOnKeypad("99999");
    const auto buy = server.next(0x2602);
    // The eight bytes of the item's id stand where other goods have a template and a zero, and
    // 99999 has been held at the count that was sold.
    EXPECT_EQ(buy.body, Packet(0).id(kGrocer).bytes({soldId.getData(), 8}).u16(count).body);
    waitForReplies();
    EXPECT_FALSE(cell(2, 0)->getData());
}

TEST_F(NpcShop, AnItemOnTheBuyBackPageIsDescribedByItsOwnId) {
    openShop(kGrocer);
    const PropItemDisplay* sold = nullptr;
    for (int slot = 0; slot < 40 && !sold; ++slot)
        sold = shop()->getPacksack()->getPropItemDisplay(slot);
    ASSERT_TRUE(sold);
    const UnitId soldId = sold->unitId;
    SendHandler::sendMessage(NpcSaleRequest(toUnitId(kGrocer), soldId, sold->count));
    waitForReplies();
    ASSERT_TRUE(cell(2, 0)->getData());
    tap("page3");
    tap(*cell(2, 0));
    ASSERT_TRUE(runUntil([&] { return findNode<ItemDetail>() != nullptr; }));
    // The byte after the NPC's id says how the item is named: 1 for its own id, as here, and 0 for
    // a template, as for ordinary goods.
    EXPECT_EQ(server.next(0x260B).body, Packet(0).id(kGrocer).u8(1).bytes({soldId.getData(), 8}).u8(0).body);
}

TEST_F(NpcShop, ABuyBackPageIsTakenWhateverItsResultAndAShortOneChangesNothing) {
    openShop(kGrocer);
    const sample::Item lamp{.templateId = 201, .count = 3, .name = "Lamp Oil", .quality = 1, .icon = 20};
    // The second argument is the result code. A buy-back page is taken even if that is not 0, and
    // no warning is shown.
    Packet page(0x2606, 1);
    // One item, for slot 2, which is the third cell of the page.
    sample::writeItem(page.u8(1).u8(2), lamp);
    push(page);
    EXPECT_EQ(shop()->getGoods()->packs.size(), 3u);
    ASSERT_TRUE(cell(2, 2)->getData());
    EXPECT_EQ(cell(2, 2)->getData()->count, 3);
    EXPECT_TRUE(warningLine().empty());

    // Announces three items and ends there. The page has to be read in full before it replaces the
    // old one, so the lamp oil from the push before stays.
    push(Packet(0x2606).u8(3));
    EXPECT_TRUE(cell(2, 2)->getData());

    // A sold stack of none stops the keypad at 0, where a keypad without a limit would take any count.
    const sample::Item husk{.templateId = 201, .count = 0, .name = "Lamp Oil", .quality = 1, .icon = 20};
    Packet emptied(0x2606);
    sample::writeItem(emptied.u8(1).u8(0), husk);
    push(emptied);
    ASSERT_TRUE(shop()->getGoods()->packs.back()->getItem(0));
    // The id is taken from the item as the shop received it, to be compared with the one in the
    // request.
    const UnitId husks = shop()->getGoods()->packs.back()->getItem(0)->unitId;
    tap("page3");
    drag(centreOfCell(2, 0), centreOf("packsack"));
    typeOnKeypad("5");
    // The 5 typed is held at the stack's 0, and the request still goes out with that count.
    EXPECT_EQ(server.next(0x2602).body, Packet(0).id(kGrocer).bytes({husks.getData(), 8}).u16(0).body);
}

// A buy-back page has no page to take the place of before the goods come, nor in goods without pages.
TEST_F(NpcShop, ABuyBackPageBeforeAnyPageOfGoodsIsIgnored) {
    const sample::Item lamp{.templateId = 201, .count = 3, .name = "Lamp Oil", .quality = 1, .icon = 20};
    Packet page(0x2606);
    sample::writeItem(page.u8(1).u8(0), lamp);
    // Without an answer the shop stands open but has no goods at all, the first of the two states
    // in which the buy-back page has nowhere to go.
    server.replyTo(0x2600, std::vector<Packet>{});
    openShop(shopNumber(0));
    ASSERT_TRUE(shop());
    push(page);
    ASSERT_TRUE(shop());
    EXPECT_FALSE(shop()->getGoods());

    // The second state: goods have come, but with no pages, so there is no last page to replace.
    push(Packet(0x2601).u8(0));
    ASSERT_TRUE(shop()->getGoods());
    push(page);
    EXPECT_TRUE(shop()->getGoods()->packs.empty());
}

// Each trade type has its own row of widgets and, for some, a request for the balance. The test
// checks both sides: what belongs to the type is shown and asked for, and what belongs to the
// others is not.
TEST_F(NpcShop, EachKindOfShopShowsItsCurrencyAndAsksForItsBalance) {
    const struct {
        sample::Id shop;
        eNpcTradeType type;
        const char* shown;
        std::vector<std::pair<const char*, std::string>> labels;
        // The request for the balance that this kind of shop sends, or 0 where none of them may go
        // out.
        uint16_t asked;
    } cases[] = {
        {shopNumber(0), eNpcTradeType::Ordinary, "diamondshowed", {}, 0},
        {shopNumber(3),
         eNpcTradeType::Honour,
         "zckuang",
         {{"4", "120"}, {"zcjf", "340"}, {"2", "25000"}},
         0x2607},
        {shopNumber(5), eNpcTradeType::Contribution, "diamondshowed2", {{"diamondshowed2", "75"}}, 0x260E},
        {kCurioShop, eNpcTradeType::Special, "diamondshowed3", {{"diamondshowed3", "40"}}, 0x2611},
        {shopNumber(1), eNpcTradeType::Coupon, "diamondshowed4", {{"diamondshowed4", "120"}}, 0},
        {shopNumber(2), eNpcTradeType::FromBag, "diamondshowed", {}, 0},
        {shopNumber(4),
         eNpcTradeType::Arena,
         "jjckuang",
         {{"8", "60"}, {"jjcjf", "1210"}, {"6", "25000"}},
         0x2616},
    };
    const std::vector<uint16_t> balances{0x2607, 0x260E, 0x2611, 0x2616};
    for (const auto& entry : cases) {
        // Requests of the shops before would otherwise still count as received.
        server.forgetRequests();
        ASSERT_TRUE(openShop(entry.shop, entry.type)) << int(entry.type);
        EXPECT_TRUE(view().isVisible(entry.shown)) << int(entry.type);
        // Each amount shows with its own picture, and no other pair shows.
        for (const char* number : {"", "1", "2", "3", "4"}) {
            const std::string amount = std::string("diamondshowed") + number;
            const bool shown = amount == entry.shown;
            EXPECT_EQ(view().isVisible(amount), shown) << amount << " in " << int(entry.type);
            EXPECT_EQ(view().isVisible(std::string("diamondimage") + number), shown)
                << "diamondimage" << number << " in " << int(entry.type);
        }
        const bool gold = entry.type != eNpcTradeType::Honour && entry.type != eNpcTradeType::Arena;
        EXPECT_EQ(view().isVisible("goldshowed"), gold);
        EXPECT_EQ(view().isVisible("goldimage"), gold);
        EXPECT_EQ(view().isVisible("huoquliquan"), entry.type == eNpcTradeType::Coupon);
        // The labels of these two shops lie inside their own box, under short names such as "2"
        // and "4", so they are looked up there and not in the whole layout.
        const LayoutView row = entry.type == eNpcTradeType::Honour  ? view().inside("zckuang")
                               : entry.type == eNpcTradeType::Arena ? view().inside("jjckuang")
                                                                    : view();
        for (const auto& [label, value] : entry.labels)
            EXPECT_EQ(row.textOf(label), value) << label << " in " << int(entry.type);
        // An entry of 0 equals none of the four types, so for such a shop all four must be
        // missing.
        for (uint16_t balance : balances)
            EXPECT_EQ(server.received(balance), balance == entry.asked) << std::hex << balance;
        closeShop();
    }
}

TEST_F(NpcShop, BalancesPushedByTheServerRedrawTheRow) {
    openShop(shopNumber(3), eNpcTradeType::Honour);
    // The first number goes to the label "4" and the second becomes the battle score.
    push(Packet(0x260D).u32(7).u32(9));
    EXPECT_EQ(view().inside("zckuang").textOf("4"), "7");
    EXPECT_EQ(userData().getBattleScore(), 9);
    // Any change of value refreshes the money of the row shown; only coupons touch the coupon label.
    push(Packet(0x350C).u8(4).u32(100).u32(25100).string("").u8(0));
    // The packet carries the change and then the new total: 25000 and 100 make the 25100 shown.
    EXPECT_EQ(view().inside("zckuang").textOf("2"), "25100");
    closeShop();

    openShop(shopNumber(1), eNpcTradeType::Coupon);
    // Value 5 is coupons: the 120 that the role starts with and 30 more make 150.
    push(Packet(0x350C).u8(5).u32(30).u32(150).string("").u8(0));
    EXPECT_EQ(view().textOf("diamondshowed4"), "150");
}

// The second type of each balance comes unasked, and a refused one leaves the row as it was, unwarned.
TEST_F(NpcShop, EachPushedBalanceRedrawsItsShopsRowAndARefusedOneChangesNothing) {
    // A null row means that the label stands directly in the layout and not inside a box.
    const struct {
        sample::Id shop;
        eNpcTradeType type;
        uint16_t pushed;
        const char* row;
        const char* label;
        uint32_t amount;
    } cases[] = {
        {shopNumber(3), eNpcTradeType::Honour, 0x2608, "zckuang", "4", 11},
        {shopNumber(4), eNpcTradeType::Arena, 0x2615, "jjckuang", "8", 12},
        {shopNumber(4), eNpcTradeType::Arena, 0x2617, "jjckuang", "8", 13},
        {shopNumber(5), eNpcTradeType::Contribution, 0xD063, nullptr, "diamondshowed2", 14},
        {shopNumber(5), eNpcTradeType::Contribution, 0x260F, nullptr, "diamondshowed2", 15},
        {kCurioShop, eNpcTradeType::Special, 0x2610, nullptr, "diamondshowed3", 16},
        {kCurioShop, eNpcTradeType::Special, 0x2612, nullptr, "diamondshowed3", 17},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.pushed);
        openShop(entry.shop, entry.type);
        const LayoutView row = entry.row ? view().inside(entry.row) : view();
        const std::string before = row.textOf(entry.label);
        // The refusal comes before the accepted push, so the unchanged text is still the one from
        // the opening.
        push(Packet::refusal(entry.pushed, "Not now."));
        EXPECT_EQ(row.textOf(entry.label), before);
        EXPECT_TRUE(warningLine().empty());
        // The second number is made 100 larger, so a label that took the wrong one of the two
        // would show.
        push(Packet(entry.pushed).u32(entry.amount).u32(entry.amount + 100));
        EXPECT_EQ(row.textOf(entry.label), std::to_string(entry.amount));
        closeShop();
    }

    // A change of another value than coupons leaves the coupon label alone.
    openShop(shopNumber(1), eNpcTradeType::Coupon);
    const std::string coupons = view().textOf("diamondshowed4");
    // Changes the stored amount without any redraw. If the next push drew the coupon label, it
    // would show 999.
    userData().setCoupon(999);
    push(Packet(0x350C).u8(4).u32(100).u32(25100).string("").u8(0));
    EXPECT_EQ(view().textOf("diamondshowed4"), coupons);
}

TEST_F(NpcShop, QuickSaleSendsTheTickedGradesAndNeedsOneTick) {
    openShop(kGrocer);
    const struct {
        // Ticking button3 and button4 sends the grades 2 and 3 after their count of 2, and ends
        // with 0. Ticking button1 alone sends no such list, and its last byte is 1.
        std::vector<const char*> ticks;
        Packet after;
    } cases[] = {
        {{"button1"}, Packet(0).u8(0).u8(0).u8(1)},
        {{"button3", "button4"}, Packet(0).u8(1).u8(1).u8(2).u8(2).u8(3).u8(0)},
    };
    for (const auto& [ticks, after] : cases) {
        tap("kuaisuchushou");
        ASSERT_TRUE(shop()->getQuickSaleSurface());
        for (const char* tick : ticks)
            tap(tick);
        tap("button5");
        EXPECT_EQ(server.next(0x2609).body, Packet(0).id(kGrocer).bytes(after.body).body);
        waitForReplies();
        // The dialog has to go with the answer, since the next round opens it afresh with nothing
        // ticked.
        EXPECT_FALSE(shop()->getQuickSaleSurface()) << "the reply closes the dialog";
    }
    // A refusal closes it too.
    server.replyTo(0x2609, Packet::refusal(0x260A, "Nothing of that grade."));
    tap("kuaisuchushou");
    tap("button2");
    tap("button5");
    EXPECT_EQ(server.next(0x2609).body, Packet(0).id(kGrocer).u8(1).u8(1).u8(1).u8(1).u8(0).body);
    waitForReplies();
    EXPECT_FALSE(shop()->getQuickSaleSurface());

    tap("kuaisuchushou");
    tap("button5");
    EXPECT_EQ(warningLine(), "Tick what you would like to sell first.");
    // next() has taken the earlier sales off the record, so a request found here could only come
    // from this tap.
    EXPECT_FALSE(server.received(0x2609));
    // Shop and dialog both have a "close" widget, and the tap has to reach the one in front.
    tap("close");
    EXPECT_FALSE(shop()->getQuickSaleSurface());
    EXPECT_TRUE(shop()->getSurface()) << "only the dialog closed";

    // A sale waits for its answer.
    server.replyTo(0x2609, std::vector<Packet>{});
    tap("kuaisuchushou");
    tap("button1");
    tap("button5");
    EXPECT_TRUE(server.next(0x2609).type);
    waitForReplies();
    EXPECT_TRUE(isNetWaiting());
}

// The reminder is a child of the shop and has two forms; tapped open it shows "shilit1", without
// the shortage's texts. The jump to the caravan passes two gates in turn, the level and then the
// map, and each refuses with its own warning.
TEST_F(NpcShop, TheCouponReminderShowsItsFormAndGuardsTheCaravanJump) {
    openShop(shopNumber(1), eNpcTradeType::Coupon);
    tap("huoquliquan");
    ASSERT_TRUE(findNode<CouponWarning>());
    EXPECT_EQ(findNode<CouponWarning>()->getParent(), shop());
    EXPECT_TRUE(isShown("shilit1"));
    EXPECT_FALSE(isShown("shilit"));
    EXPECT_FALSE(isShown("biaot"));
    saveScreenshot("coupon_reminder");

    // One below the level of 34 that the caravan asks for, so the level refuses before the map is
    // looked at.
    user().setLevel(33);
    tap("b3");
    EXPECT_EQ(warningLine(), text(TextId{TextFile::Warning, 284}));
    EXPECT_FALSE(findNode<RunBusiness>());
    tap("b2");
    EXPECT_TRUE(runUntil([] { return DailyTaskUI::getInstance(false) != nullptr; }));

    // Each jump opens its screen over the reminder, which waits beneath it until the player closes that
    // screen. At level 34 the map decides: in a dungeon it refuses with the rule's own text.
    closeOpenedScreen([] { return DailyTaskUI::getInstance(false) == nullptr; });
    ASSERT_TRUE(findNode<CouponWarning>());
    user().setLevel(34);
    userData().mapKind = MapKind::Dungeon;
    tap("b3");
    EXPECT_EQ(warningLine(), text(TextId{TextFile::Warning, 109}));
    runFrames(2);
    EXPECT_FALSE(findNode<RunBusiness>());
    userData().mapKind = MapKind::OpenWorld;
    tap("b3");
    EXPECT_TRUE(runUntil([this] { return findNode<RunBusiness>() != nullptr; }));
    closeOpenedScreen([this] { return findNode<RunBusiness>() == nullptr; });

    // The reward hub opens on its activity points; a second one while it is open is the hub's tests' to hold.
    tap("b1");
    EXPECT_TRUE(runUntil([] { return GetRewardMainUI::getInstance() != nullptr; }));
    EXPECT_TRUE(dynamic_cast<CActiveUI*>(GetRewardMainUI::getInstance()->page())) << "on the activity points";
}

TEST_F(NpcShop, EachEventsJumpOfTheCouponReminderOpensTheActivityHallAndTheReminderStays) {
    // A hall whose first tab holds every activity that the jumps name, after one that none names: a jump
    // that names another or none chooses a row other than its own.
    const std::vector<std::string> named = {text(TextId{TextFile::UtilExt, 242}),
                                            text(TextId{TextFile::UtilExt, 241}),
                                            text(TextId{TextFile::UtilExt, 243})};
    Packet list(0x3C01);
    // Three named activities and one more make a count of 4, which must match the entries written
    // below.
    list.u16(uint16_t(named.size() + 1));
    uint32_t id = 700;
    // The unnamed activity comes first. A jump that failed to choose a row would leave the hall on
    // "Town crier" and be noticed.
    for (const std::string& name : {std::string("Town crier"), named[0], named[1], named[2]}) {
        list.u32(++id).u16(1).string(name).string("Come along.").string("").string("").u8(1);
        list.string("All day").u8(0).u8(0).u8(0).u16(1).string("").u32(0).u32(0).u8(0);
        list.u8(0).u8(0).u32(0).u32(0);
    }
    server.replyTo(0x3C00, list);
    openShop(shopNumber(1), eNpcTradeType::Coupon);
    tap("huoquliquan");
    for (const auto& [jump, activity] : {std::pair{"b4", named[0]}, {"b5", named[1]}, {"b6", named[2]}}) {
        SCOPED_TRACE(jump);
        ASSERT_TRUE(tap(jump));
        ASSERT_TRUE(runUntil([] { return CHuoDong::getInstance() != nullptr; }));
        EXPECT_EQ(CHuoDong::getInstance()->getControllerMenuManage(), mainScreenStack());
        waitForReplies();
        // Read after the replies, since the hall can choose its row only once the list has come.
        EXPECT_EQ(CHuoDong::getInstance()->getList().name, activity);
        closeOpenedScreen([] { return CHuoDong::getInstance() == nullptr; });
    }
    EXPECT_TRUE(findNode<CouponWarning>());
}

TEST_F(NpcShop, TheShortageFormNamesTheShortage) {
    openShop(shopNumber(1), eNpcTradeType::Coupon);
    // True asks for the shortage form. It is added by hand here;
    // APurchaseShortOfCouponsOpensTheReminderOverTheShop gets it through a real purchase.
    shop()->addChild(CouponWarning::create(true));
    runFrames(1);
    EXPECT_TRUE(isShown("shilit"));
    EXPECT_TRUE(isShown("biaot"));
    EXPECT_FALSE(isShown("shilit1"));
    tap("close");
    runFrames(1);
    EXPECT_FALSE(findNode<CouponWarning>());
    EXPECT_TRUE(shop()) << "the shop stays";
}

// The goods' detail names the currency by its price kind and holds the amount in one of three
// optional prices. An ordinary shop has neither, so its kind is None and its price counts as 0.
TEST_F(NpcShop, AGoodsPriceIsInTheShopsCurrencyWithItsSign) {
    using quivane::PriceKind;
    const struct {
        sample::Id shop;
        eNpcTradeType type;
        PriceKind kind;
        uint32_t price;
    } cases[] = {
        {shopNumber(0), eNpcTradeType::Ordinary, PriceKind::None, 0},
        {shopNumber(3), eNpcTradeType::Honour, PriceKind::Battlefield, 40},
        {shopNumber(5), eNpcTradeType::Contribution, PriceKind::GroupB, 25},
        {shopNumber(1), eNpcTradeType::Coupon, PriceKind::GroupC, 30},
        {shopNumber(4), eNpcTradeType::Arena, PriceKind::Arena, 30},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.type));
        openShop(entry.shop, entry.type);
        tap(*cell(0, 0));
        ItemDetail* popUp = nullptr;
        // The pop-up is there before its detail, which comes with a reply, so both are waited for.
        // The pointer is set inside the condition and is valid once that holds.
        ASSERT_TRUE(runUntil([&] { return (popUp = findNode<ItemDetail>()) && popUp->getDetail(); }));
        const PropItemDetailInfoReponse& detail = *popUp->getDetail();
        EXPECT_EQ(detail.priceKind, entry.kind);
        // Takes the first of the three prices that is present, so the check does not depend on
        // which one the currency uses.
        const uint32_t price = detail.priceA   ? detail.priceA->amount
                               : detail.priceB ? detail.priceB->amount
                               : detail.priceC ? detail.priceC->amount
                                               : 0;
        EXPECT_EQ(price, entry.price);
        if (entry.type == eNpcTradeType::Coupon)
            saveScreenshot("npc-shop-coupon-price");
        // The pop-up is closed before its shop, so that findNode() in the next round cannot find
        // the old one.
        popUp->setClosedEvent();
        closeShop();
    }
}

TEST_F(NpcShop, APurchaseShortOfCouponsOpensTheReminderOverTheShop) {
    // Ten coupons do not pay for the mask at 80, so the server itself refuses the purchase.
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().coupons = 10; });
    openShop(shopNumber(1), eNpcTradeType::Coupon);
    // The festival mask costs 80 coupons.
    tap(*cell(0, 1));
    ItemDetail* popUp = nullptr;
    ASSERT_TRUE(runUntil([&] { return (popUp = findNode<ItemDetail>()) != nullptr; }));
    buyOne(*popUp);
    // The goods are described by template: the byte 0, then template 127 and a zero in place of an
    // own id.
    EXPECT_EQ(server.next(0x260B).body, Packet(0).id(shopNumber(1)).u8(0).u32(127).u32(0).u8(0).body);
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have too few coupons.");
    ASSERT_TRUE(findNode<CouponWarning>());
    EXPECT_EQ(findNode<CouponWarning>()->getParent(), shop());
    EXPECT_TRUE(isShown("shilit"));
    saveScreenshot("coupon_shortage");
}

// Only a purchase refused for want of coupons brings the reminder, and only over an open shop: a goods
// pop-up with no shop behind it shows the refusal alone.
TEST_F(NpcShop, OtherRefusalsAndAPurchaseWithNoShopOpenBringNoReminder) {
    // Each case meets one of the two conditions and lacks the other: 25 is the shortage, but with
    // no shop open, and 24 is another refusal over an open shop.
    const struct {
        uint8_t result;
        bool shopOpen;
    } cases[] = {{25, false}, {24, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(int(each.result));
        server.replyTo(0x2602, Packet(0x2603, each.result).string("Not today."));
        if (each.shopOpen) {
            ASSERT_TRUE(openShop(shopNumber(1), eNpcTradeType::Coupon));
        }
        ASSERT_EQ(shop() != nullptr, each.shopOpen);
        engine::Ref<PropItemDisplay> mask = engine::makeRef<PropItemDisplay>(false);
        mask->templateId = 127;
        // The pop-up is made directly and not by tapping a cell, since one of the cases has no
        // shop to tap in.
        engine::Ref<ItemDetail> popUp(
            ItemDetail::tradeNode(toUnitId(shopNumber(1)), mask, false, ItemContext::NpcGoods, 0));
        openScreen(popUp);
        buyOne(*popUp);
        EXPECT_EQ(server.next(0x2602).body, Packet(0).id(shopNumber(1)).u32(127).u32(0).u16(1).body);
        waitForReplies();
        EXPECT_EQ(warningLine(), "Not today.");
        runFrames(2);
        // The refusal closes the pop-up in both cases, with or without a shop behind it.
        EXPECT_TRUE(popUp->getClosed());
        EXPECT_FALSE(findNode<CouponWarning>());
        closeShop();
    }
}

// The bag opens shop number 2 inside itself, so two bag views live at once and the answers about
// the bag go to the shop's. Closing the shop has to hand them back and redraw the bag beneath, and
// the second half of the test checks both.
TEST_F(NpcShop, TheBagOpensItsOwnShopInsideItself) {
    server.replyTo(0x3517, Packet(0x3518).u32(1234));
    server.replyTo(0x3523, Packet(0x3524).u32(56));
    GameMenu::current()->openRoleBag(nullptr);
    waitForReplies();
    ASSERT_TRUE(RoleBag::getInstance());
    tap("shangdianniu");
    waitForReplies();
    ASSERT_TRUE(shop());
    EXPECT_EQ(shop()->getTradeType(), eNpcTradeType::FromBag);
    EXPECT_EQ(shop()->getNpcId(), UnitId(2u));
    EXPECT_EQ(server.next(0x2600).body, Packet(0).id(shopNumber(2)).body);

    // Its goods are described as the remote shop's.
    tap(*cell(0, 0));
    ItemDetail* popUp = nullptr;
    ASSERT_TRUE(runUntil([&] { return (popUp = findNode<ItemDetail>()) != nullptr; }));
    const auto described = server.next(0x260B).body;
    ASSERT_FALSE(described.empty());
    // The last byte of the request is 1 for this shop, where goods of a shop at an NPC send 0.
    EXPECT_EQ(described.back(), 1);
    popUp->setClosedEvent();
    runFrames(2);

    // The bag is drawn afresh when the shop closes.
    Packsack* bag = RoleBag::getInstance()->getPacksack();
    int slot = 0;
    while (slot < 40 && !(bag->getItemShow(slot) && bag->getItemShow(slot)->getData()))
        ++slot;
    ASSERT_LT(slot, 40);
    // Emptied by hand, so the item can be back in the cell only if the bag was redrawn.
    bag->getItemShow(slot)->setEmpty();
    tap("close");
    runFrames(2);
    EXPECT_FALSE(shop());
    ASSERT_TRUE(RoleBag::getInstance()) << "the bag stays open";
    EXPECT_TRUE(bag->getItemShow(slot)->getData());

    // The bag takes back the answers that the shop's own bag took while it was open.
    const Pack* before = userData().getPacksack();
    tap("zhenglianniu");
    EXPECT_TRUE(server.next(0x2502).type);
    waitForReplies();
    // Sorting brings a new pack, so a different pointer shows that the answer was taken. The bag's
    // controller has to hold that same pack and not the old one.
    EXPECT_NE(userData().getPacksack(), before) << "the bag is sorted";
    EXPECT_EQ(bag->getBagController()->getPack(), userData().getPacksack());
}

TEST_F(NpcShop, AShopRefusedItsGoodsShowsTheTextAndCloses) {
    // The goods are withheld first, to see the shop waiting, and the refusal is pushed afterwards.
    // It has to end the wait too, or the player would be left behind the waiting sign.
    server.replyTo(0x2600, std::vector<Packet>{});
    openShop(shopNumber(0));
    ASSERT_TRUE(shop());
    EXPECT_TRUE(isNetWaiting()) << "the shop waits for its goods";
    push(Packet::refusal(0x2601, "Closed for the night."));
    EXPECT_FALSE(isNetWaiting());
    EXPECT_EQ(warningLine(), "Closed for the night.");
    runFrames(2);
    EXPECT_FALSE(shop());
    EXPECT_TRUE(screen == nullptr || !findNode<NpcTrade>()) << "the screen that held it closes";
}

// The screen keeps the goods that its opener gave it while it is open, and lets them go when it closes: only
// an action fired by a widget named "close" closes it.
TEST_F(NpcShop, TheScreenHoldsTheGoodsItWasGivenUntilACloseActionEndsIt) {
    const auto package = received(Packet(0x2601).u8(1).string("Wares").u32(1).u8(0));
    auto goods = engine::makeRef<NpcPackResponse>();
    goods->read(*package);
    // The packet was read to its end without running short, so the goods given to the screen are
    // complete.
    ASSERT_FALSE(package->truncated());
    const UnitId npc = toUnitId(shopNumber(0));
    screen = NpcTrade::node(&npc, goods.get(), mainScreenStack(), eNpcTradeType::Ordinary);
    ASSERT_TRUE(screen);
    openScreen(screen);
    runFrames(2);
    ASSERT_TRUE(shop());
    // The test's own reference counts as one; more than that means that the screen holds the goods
    // as well.
    EXPECT_GT(goods->retainCount(), 1u);

    // Fires an action at the screen from a widget of the given name, outside the shop's layout, so
    // that the name alone decides what the screen does.
    const auto fire = [this](const std::string& name) {
        const engine::Ref<ui::UIContainer> widget(ui::UIContainer::create());
        widget->setName(name);
        widget->setAction(name, screen);
        widget->doAction();
        runFrames(2);
    };
    fire("page1");
    ASSERT_TRUE(findNode<NpcTrade>());
    fire("close");
    EXPECT_FALSE(findNode<NpcTrade>());
    EXPECT_FALSE(shop());
    // Back to the test's own reference: whatever the screen held has been released.
    EXPECT_EQ(goods->retainCount(), 1u);
}

TEST_F(NpcShop, WithoutItsLayoutTheShopDoesNotOpen) {
    // The layout is lost before the screen is made, so node() has to give up and return null,
    // without leaving a half-made shop behind as the instance.
    loseFile(NpcTradeUI::kLayout);
    const UnitId npc = toUnitId(shopNumber(0));
    EXPECT_FALSE(NpcTrade::node(&npc, nullptr, mainScreenStack(), eNpcTradeType::Ordinary));
    EXPECT_FALSE(NpcTradeUI::getInstance());
}

TEST_F(NpcShop, WithoutItsLayoutTheCouponReminderAddsNothing) {
    loseFile(CouponWarning::kLayout);
    openShop(shopNumber(1), eNpcTradeType::Coupon);
    ASSERT_TRUE(shop());
    tap("huoquliquan");
    EXPECT_FALSE(findNode<CouponWarning>());
    // create() returns null without the layout, so its callers must check the result before adding
    // it to the shop.
    EXPECT_FALSE(CouponWarning::create(true));
    EXPECT_TRUE(shop()) << "the shop stays";
}

/// Beside the grocer, whose goods reply names the kind of shop.
class NpcShopAtNpc : public NpcShop {
protected:
    // Places the role near the grocer, so that the unit can be tapped and talked to without
    // walking there first.
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kTown, {25, 21}); }
    void talkToGrocer() {
        tapUnit(kGrocer);
        tapUnit(kGrocer);
        // The menu exists before its entries have come, so both are waited for.
        ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
        ASSERT_TRUE(tapText("Buy and sell"));
        waitForReplies();
    }
};

// At an NPC the trade type is not given by the caller. The menu asks for the goods, reads the kind
// byte at their end and opens the matching shop: 5 is Arena.
TEST_F(NpcShopAtNpc, TheShopKindAfterTheGoodsChoosesTheTradeType) {
    const auto goodsOfKind = [](uint8_t kind) {
        // Two pages without goods, followed by the kind, which is the last byte of the reply.
        return Packet(0x2601).u8(2).string("Wares").u32(1).u8(0).string("Sold").u32(9).u8(0).u8(kind);
    };
    server.replyTo(0x2600, goodsOfKind(5));
    talkToGrocer();
    ASSERT_TRUE(shop());
    EXPECT_EQ(shop()->getTradeType(), eNpcTradeType::Arena);
    EXPECT_EQ(shop()->getNpcId(), toUnitId(kGrocer));
    EXPECT_TRUE(view().isVisible("jjckuang"));
    saveScreenshot("npc_shop_arena");
    tap("close");
    runFrames(2);
    EXPECT_FALSE(shop());

    // A kind that no shop has opens nothing.
    server.replyTo(0x2600, goodsOfKind(6));
    NpcMenu* menu = NpcMenu::getNpcMenu();
    // The menu may or may not have outlasted the shop; either way the same entry is tapped next.
    if (!menu)
        talkToGrocer();
    else {
        ASSERT_TRUE(tapText("Buy and sell"));
        waitForReplies();
    }
    EXPECT_FALSE(shop());
}

// A first talk leaves the menu open, which then sees a goods reply that it did not ask for. The
// packet is well formed and its kind, 0, is one that a shop could have, so the shop stays shut for
// want of a request and not for a bad reply.
TEST_F(NpcShopAtNpc, GoodsThatTheMenuDidNotAskForOpenNoShop) {
    talkToGrocer();
    ASSERT_TRUE(shop());
    tap("close");
    runFrames(2);
    ASSERT_FALSE(shop());
    ASSERT_TRUE(NpcMenu::getNpcMenu());

    // As the goods that another screen asked for.
    push(Packet(0x2601).u8(2).string("Wares").u32(1).u8(0).string("Sold").u32(9).u8(0).u8(0));
    waitForReplies();
    EXPECT_FALSE(shop());
}

/// In the middle of the town, among the shops of the other currencies.
class TownShops : public NpcShop {
protected:
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kTown, {38, 24}); }
};

// The trade type comes from the server's reply here, as no type is passed in. The label checked
// shows that the matching row is drawn, and its amount that the balance reached it.
TEST_F(TownShops, EachShopKeeperTakesItsOwnCurrency) {
    const struct {
        uint32_t npc;
        eNpcTradeType type;
        const char* label;
        const char* balance; ///< As the stand-in server starts.
    } keepers[] = {
        {108, eNpcTradeType::Special, "diamondshowed3", "40"},
        {109, eNpcTradeType::Coupon, "diamondshowed4", "120"},
        {110, eNpcTradeType::Arena, "jjcjf", "1210"},
        {111, eNpcTradeType::Contribution, "diamondshowed2", "75"},
    };
    for (const auto& keeper : keepers) {
        SCOPED_TRACE(keeper.npc);
        const sample::Id id = sample::makeId(sample::kNpcUnit, keeper.npc);
        tapUnit(id);
        tapUnit(id);
        ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
        ASSERT_TRUE(tapText("Buy and sell"));
        waitForReplies();
        ASSERT_TRUE(shop());
        EXPECT_EQ(shop()->getTradeType(), keeper.type);
        EXPECT_TRUE(view().isVisible(keeper.label));
        EXPECT_EQ(view().textOf(keeper.label), keeper.balance);
        // Closes whatever the talk has left open, so the next keeper can be tapped.
        closeScreens();
        runFrames(2);
        ASSERT_FALSE(shop());
    }
}

} // namespace
} // namespace test
