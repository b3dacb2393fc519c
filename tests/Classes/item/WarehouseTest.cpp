// The warehouse as it is played: its grid beside the bag, its pages, sorting and buying slots.

#include "Classes/app/screen/Screen.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/bag/BagController.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/depot/NpcDepot.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/Items.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

// The keeper's id in the sample server's own type. The requests checked below carry it first in
// their bodies; the fixture's keeperId is the same unit in the client's type.
const sample::Id kKeeper = sample::makeId(sample::kNpcUnit, 105);

// The id is made from the template alone, so a second call with the same template names the same
// item, which the drag test relies on when it compares a request's body. Icons stay between 1 and
// 8: template 9 gets 1 + 9 % 8 = 2.
sample::Item item(uint32_t templateId, uint16_t count, uint8_t quality) {
    return {.templateId = templateId,
            .id = sample::makeId(0, templateId),
            .count = count,
            .name = "Herb",
            .quality = quality,
            .icon = uint16_t(1 + templateId % 8)};
}

// The layout shared by the contents reply (0x2901) and the sorted one (0x2903): capacity, open
// slots, then the items. A sorted reply also ends with its cooldown in seconds, which the caller
// adds.
Packet contents(uint16_t type, uint16_t capacity, uint16_t open, const sample::ItemsBySlot& items) {
    Packet packet = Packet(type).u16(capacity).u16(open);
    return sample::writeItems(packet, items);
}

// Opens the warehouse over a scripted server, then drives it by taps and drags or by packets
// pushed unasked. Expectations read both the grid and the bodies of the requests that were sent.
class Warehouse : public InGame {
protected:
    // With 60 slots of which 40 are open, slots 40 to 59 are locked and the grid has three pages
    // of 20. The default items lie on the first page (slot 0) and the second (slot 21). An ASSERT
    // that fails here leaves only this helper, not the test that called it.
    void openWarehouse(const sample::ItemsBySlot& items = {{0, item(1, 5, 2)}, {21, item(2, 1, 4)}}) {
        // Set before the depot is made and initialised, since the contents are asked for on the
        // way and the answer must be ready by then.
        server.replyTo(0x2900, contents(0x2901, 60, 40, items));
        depot = NpcDepot::node();
        ASSERT_TRUE(depot);
        openScreen(depot);
        depot->init(&keeperId, mainScreenStack());
        // Only bodies are compared, so the type 0 of the expected packet does not matter. Taking
        // the request here also keeps it out of later checks.
        EXPECT_EQ(server.next(0x2900).body, Packet(0).id(kKeeper).body);
        waitForReplies();
    }
    BagController& grid() const { return *depot->getDepot(); }
    // Gives -1, which is no page's index, as long as the depot has no packsack.
    int depotPage() const {
        return depot->getPacksack() ? findScroll("nk8")->getPageIndex(qv::ScrollAxis::Horizontal) : -1;
    }
    qv::UIScrollView* findScroll(const std::string& name) const {
        return LayoutView(depot->getSurface()).scrollView(name);
    }
    // A toggle that the layout lacks counts as unchecked, so a false answer alone does not prove
    // that the button is there.
    bool checked(const std::string& name) const {
        auto* toggle = LayoutView(depot->getSurface()).find<qv_uiedit::UEToggleButton>(name);
        return toggle && toggle->getIsChecked();
    }

    // init() is given the address of this id, so it is a member that lasts through the test body
    // and not a local of the helper.
    UnitId keeperId = toUnitId(kKeeper);
    // Null until a test opens the warehouse; grid() and the finders dereference it unchecked.
    NpcDepot* depot = nullptr;
};

TEST_F(Warehouse, ShowsItsContentsWithTheSlotsBeyondTheOpenOnesLocked) {
    openWarehouse();
    ASSERT_TRUE(grid().getItemShow(0));
    EXPECT_EQ(grid().getItemShow(0)->getData()->count, 5);
    // An open slot without an item still has its ItemShow, only with no data. Before any contents
    // are read there is no ItemShow at all, as the refused reply below shows.
    EXPECT_FALSE(grid().getItemShow(1)->getData());
    EXPECT_TRUE(grid().getItemShow(21)->getData());
    EXPECT_TRUE(grid().getItemShow(45)->getIsLock());
    EXPECT_EQ(grid().getPageCount(), 3);
    EXPECT_FALSE(grid().getItemShow(60)) << "the capacity has no fourth page";
    saveScreenshot("warehouse");
}

TEST_F(Warehouse, ASecondContentsReplyRedrawsTheSlotsItHas) {
    openWarehouse();
    push(contents(0x2901, 60, 40, {{1, item(9, 3, 1)}}));
    EXPECT_FALSE(grid().getItemShow(0)->getData());
    ASSERT_TRUE(grid().getItemShow(1)->getData());
    EXPECT_EQ(grid().getItemShow(1)->getData()->count, 3);
    // One slot that was emptied, one that was filled and one that stayed locked: a redraw that
    // laid a new view over the old one would leave two children in the parent.
    for (int slot : {0, 1, 45})
        EXPECT_EQ(grid().getItemShow(slot)->getParent()->getChildren().size(), 1u) << "slot " << slot;

    // The refused reply still carries a well-formed item for slot 2, so the slot stays empty
    // because of the result and not for want of anything to read.
    Packet refused = contents(0x2901, 60, 40, {{2, item(9, 3, 1)}});
    refused.result = 1;
    push(refused);
    EXPECT_FALSE(grid().getItemShow(2)->getData()) << "a refused reply reads nothing";
}

// The opening steps are written out because openWarehouse() would script an accepted reply.
TEST_F(Warehouse, ARefusedContentsReplyLeavesItEmptyUntilASortedOneComes) {
    server.replyTo(0x2900, test::refused(contents(0x2901, 60, 40, {{0, item(1, 5, 2)}})));
    depot = NpcDepot::node();
    openScreen(depot);
    depot->init(&keeperId, mainScreenStack());
    waitForReplies();
    EXPECT_FALSE(grid().getItemShow(0));

    // Nobody asked for a sort, yet this reply builds the whole grid, locked slots included.
    // Quality 4 tells its item from the refused one, which had quality 2.
    push(contents(0x2903, 60, 40, {{0, item(2, 1, 4)}}).u32(0));
    ASSERT_TRUE(grid().getItemShow(0));
    EXPECT_EQ(grid().getItemShow(0)->getData()->quality, 4);
    EXPECT_TRUE(grid().getItemShow(45)->getIsLock());
}

TEST_F(Warehouse, TheToggleButtonsTurnThePagesOfEachGrid) {
    openWarehouse();
    EXPECT_TRUE(checked("but1"));
    EXPECT_TRUE(checked("but6")) << "the bag's first page is lit as the warehouse's is";
    // Toggles count from 1 and pages from 0, so but3 leads to page 2. The bag's toggles start at
    // but6, which makes but7 its page 1.
    tap("but3");
    runFor(1);
    EXPECT_TRUE(checked("but3"));
    EXPECT_FALSE(checked("but1"));
    EXPECT_EQ(depotPage(), 2);
    tap("but7");
    runFor(1);
    EXPECT_EQ(findScroll("wk")->getPageIndex(qv::ScrollAxis::Horizontal), 1);
    EXPECT_TRUE(checked("but7"));
    EXPECT_FALSE(checked("but6"));
}

TEST_F(Warehouse, OpensWithTheFirstPageToggleDownWhateverTheLayoutChecks) {
    // Changed before the depot is made, so that the layout it loads already has the third toggle
    // checked.
    setInFile("cangku/ui_cangku.gui.xml", "but3", "isChecked", "true");
    openWarehouse();
    EXPECT_TRUE(checked("but1"));
    EXPECT_FALSE(checked("but3"));
}

// A tap that slips a little stays a tap: the pages follow a finger only once it has gone 50 points.
TEST_F(Warehouse, AShortSlideLeavesTheWarehouseOnItsPage) {
    openWarehouse();
    const engine::Point middle = centreOf("nk8");
    drag(middle, middle - engine::Point{40, 0});
    runFor(3);
    EXPECT_EQ(depotPage(), 0);
    EXPECT_TRUE(checked("but1"));
}

TEST_F(Warehouse, SwipingTheWarehouseLightsTheToggleOfThePageItStopsAt) {
    openWarehouse();
    const engine::Point middle = centreOf("nk8");
    // A drag to the left brings in the next page, here from 0 to 1. No toggle is tapped, so the
    // lit one has to follow the scroll view.
    drag(middle, middle - engine::Point{300, 0});
    runFor(3);
    ASSERT_EQ(depotPage(), 1);
    EXPECT_TRUE(checked("but2"));
    EXPECT_FALSE(checked("but1"));
}

TEST_F(Warehouse, ALockedSlotIsBoughtAfterTheQuestionAndOpensWhatWasAdded) {
    openWarehouse();
    server.replyTo(0x290D, Packet(0x290E).string("Open 6 slots for 60 gold?"));
    // Slot 45 lies on the third page (slots 40 to 59), which must be in view before the slot can
    // be tapped.
    tap("but3");
    runFor(1);
    tap(*grid().getItemShow(45));
    // The request carries the touched slot's index plus one: slot 45 asks for 46.
    EXPECT_EQ(server.next(0x290D).body, Packet(0).id(kKeeper).u32(46).body);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Open 6 slots for 60 gold?");

    // The reply holds only how many slots were added: 40 + 6 = 46 are open, so 45 is now the last
    // open slot and 46 the first locked one.
    server.replyTo(0x290F, Packet(0x2910).u8(6));
    confirm();
    EXPECT_EQ(server.next(0x290F).body, Packet(0).id(kKeeper).u32(46).body);
    waitForReplies();
    EXPECT_FALSE(grid().getItemShow(45)->getIsLock());
    EXPECT_TRUE(grid().getItemShow(46)->getIsLock());
}

// A price names no count: one that comes once its wait has run out and another slot was touched buys the
// slots that it was asked for.
TEST_F(Warehouse, ALatePriceBuysTheSlotsItWasAskedFor) {
    openWarehouse();
    // An empty list of replies leaves the price request unanswered.
    server.replyTo(0x290D, std::vector<Packet>{});
    tap("but3");
    runFor(1);
    tap(*grid().getItemShow(45));
    EXPECT_EQ(server.next(0x290D).body, Packet(0).id(kKeeper).u32(46).body);
    runFor(21); // Until the wait gives up.
    tap(*grid().getItemShow(47));
    EXPECT_EQ(server.next(0x290D).body, Packet(0).id(kKeeper).u32(48).body);
    push(Packet(0x290E).string("Open 6 slots for 60 gold?"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    // The body says 46 and not the 48 of the later tap: the price goes to the request that was
    // made first.
    EXPECT_EQ(server.next(0x290F).body, Packet(0).id(kKeeper).u32(46).body);
}

TEST_F(Warehouse, ACancelledQuestionBuysNothing) {
    openWarehouse();
    server.replyTo(0x290D, Packet(0x290E).string("Open 6 slots?"));
    tap("but3");
    runFor(1);
    // The last slot of all: 59 asks for 60, the full capacity.
    tap(*grid().getItemShow(59));
    EXPECT_EQ(server.next(0x290D).body, Packet(0).id(kKeeper).u32(60).body);
    ASSERT_TRUE(waitForConfirm());
    cancel();
    runFor(0.5);
    EXPECT_FALSE(server.received(0x290F));

    // The cancel forgot the slots it was about: a question that comes again unasked buys nothing.
    push(Packet(0x290E).string("Open 6 slots?"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    runFor(0.5);
    EXPECT_FALSE(server.received(0x290F));
}

// A refused price tells the server's words in red and asks nothing; a refused expansion opens no slot.
TEST_F(Warehouse, ARefusedPriceOrExpansionOpensNothing) {
    openWarehouse();
    server.replyTo(0x290D, Packet::refusal(0x290E, "The keeper is busy."));
    tap("but3");
    runFor(1);
    tap(*grid().getItemShow(45));
    EXPECT_EQ(server.next(0x290D).body, Packet(0).id(kKeeper).u32(46).body);
    waitForReplies();
    EXPECT_EQ(warningLine(), "The keeper is busy.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_EQ(confirmText(), "") << "no question is asked";

    // It names 6 slots as an accepted reply would, so slot 45 would open if the count were read in
    // spite of the result.
    Packet refused = Packet(0x2910).u8(6);
    refused.result = 1;
    push(refused);
    EXPECT_TRUE(grid().getItemShow(45)->getIsLock());
}

TEST_F(Warehouse, SortingBothWaitsOutTheWarehouseCooldown) {
    openWarehouse();
    server.replyTo(0x2902, contents(0x2903, 60, 40, {{0, item(2, 1, 4)}}).u32(3));
    tap("zhenglianniu");
    EXPECT_EQ(server.next(0x2902).body, Packet(0).id(kKeeper).body);
    // One tap sorts both sides: 0x2902 goes out for the warehouse and 0x2502 for the bag.
    EXPECT_TRUE(server.received(0x2502));
    waitForReplies();
    EXPECT_EQ(grid().getItemShow(0)->getData()->quality, 4);
    EXPECT_FALSE(grid().getItemShow(21)->getData());

    runFor(0.5);
    tap("zhenglianniu");
    EXPECT_THAT(warningLine(), HasSubstr("3 s"));
    runFor(0.5);
    // The first sort was taken by next() above, so only a second one could be found here.
    EXPECT_FALSE(server.received(0x2902));
}

TEST_F(Warehouse, ARefusedSortKeepsTheContentsAndTellsTheCooldown) {
    openWarehouse();
    // Capacity 0 and no items would wipe the grid if they were applied. The cooldown of 12 behind
    // them is still read, although the sort is refused.
    Packet refused = contents(0x2903, 0, 0, {}).u32(12);
    refused.result = 1;
    server.replyTo(0x2902, refused);
    tap("zhenglianniu");
    waitForReplies();
    EXPECT_THAT(warningLine(), HasSubstr("12 s"));
    EXPECT_TRUE(grid().getItemShow(0)->getData());
}

TEST_F(Warehouse, ANoticeOfChangedSlotsIsApplied) {
    openWarehouse();
    // A notice starts with the kind of change, followed by the items by slot, so one packet can
    // clear slots 0 and 21 together.
    Packet removed = Packet(0x2904).u8(uint8_t(Pack::Change::Remove));
    push(sample::writeItems(removed, {{0, item(1, 5, 2)}, {21, item(2, 1, 4)}}));
    EXPECT_FALSE(grid().getItemShow(0)->getData());
    EXPECT_FALSE(grid().getItemShow(21)->getData());

    Packet added = Packet(0x2904).u8(uint8_t(Pack::Change::Add));
    push(sample::writeItems(added, {{3, item(7, 2, 3)}}));
    EXPECT_EQ(grid().getItemShow(3)->getData()->count, 2);
    // 9 is no kind of change that the pack knows, so the item sent for slot 4 is not put there.
    Packet bogus = Packet(0x2904).u8(9);
    push(sample::writeItems(bogus, {{4, item(7, 2, 3)}}));
    EXPECT_FALSE(grid().getItemShow(4)->getData());
}

TEST_F(Warehouse, AnItemDroppedOnTheGridItCameFromStaysWhereItWas) {
    openWarehouse({{0, item(3, 1, 2)}});
    // Seconds that the finger rests before it moves. The drags without a hold in the tests above
    // turn pages; with it the item itself is carried.
    constexpr double kHold = 1.6;
    drag(viewRect(*grid().getItemShow(0)).centre(), viewRect(*grid().getItemShow(5)).centre(), kHold);
    runFor(0.5);
    EXPECT_FALSE(server.received(0x290B));
    EXPECT_TRUE(grid().getItemDisplay(0));

    // The same hold and slot with the bag as the target does send a request, which shows that the
    // first drag had really picked the item up. Its body names the keeper, slot 0, the item's id
    // and a count of 1.
    drag(viewRect(*grid().getItemShow(0)).centre(), centreOf("packsack"), kHold);
    EXPECT_EQ(server.next(0x290B).body, Packet(0).id(kKeeper).u16(0).id(item(3, 1, 2).id).u16(1).body);
}

TEST_F(Warehouse, AnItemOfTheBagBesideItIsStoredForItsKeeper) {
    constexpr int16_t kRubyRing = 11;
    // The bag's contents are a request of their own, apart from the warehouse's, so the test waits
    // for the ring to appear before it touches it.
    SendHandler::getPacksack();
    openWarehouse();
    BagController& bag = *depot->getPacksack()->getBagController();
    ASSERT_TRUE(runUntil([&] { return bag.getItemDisplay(kRubyRing) != nullptr; }));
    const UnitId ring = bag.getItemDisplay(kRubyRing)->unitId;
    tap(*bag.getItemShow(kRubyRing));
    ASSERT_TRUE(runUntil([&] { return findNode<ItemDetail>() && findNode<ItemDetail>()->getDetail(); }));
    ItemDetail& popUp = *findNode<ItemDetail>();
    EXPECT_EQ(popUp.getContext(), ItemContext::BagBesideWarehouse);
    runFor(0.6);
    qv::UICompoment* putIn = nullptr;
    // The button is found by the function in its tag, so its place in the menu does not matter.
    for (int index = 0; index < popUp.getMenuButtonCount(); ++index) {
        auto* made = dynamic_cast<qv_uiedit::UEComponent*>(popUp.getButtonWithIndex(index));
        if (made && made->getEditUserTag() == static_cast<int>(ItemFunction::PutIn))
            putIn = made;
    }
    ASSERT_NE(putIn, nullptr);
    tap(*putIn);
    EXPECT_EQ(server.next(0x2909).body,
              Packet(0).id(kKeeper).u16(kRubyRing).bytes(std::span(ring.getData(), 8)).u16(1).body);
}

TEST_F(Warehouse, AStackThatChangesUnderItsPopUpLeavesThePopUpAsItWas) {
    openWarehouse();
    const sample::Item herbs = item(1, 5, 2);
    Packet described(0x2908);
    server.replyTo(0x2907, sample::writeDetail(described, herbs));
    // Held through the update, which puts another display into slot 0: the pop-up's display can
    // then be compared with the old one.
    engine::Ref<PropItemDisplay> shown(grid().getPack()->getItem(0));
    ASSERT_NE(shown, nullptr);
    engine::Ref<ItemDetail> popUp(
        ItemDetail::depotAndSaleNode(keeperId, shown, ItemContext::Warehouse, false));
    openScreen(popUp);
    ASSERT_TRUE(runUntil([&] { return popUp->getDetail() && popUp->isVisible(); }));
    // Takes the request for the first detail, so that a 0x2907 found after the update could only
    // be a second one.
    EXPECT_EQ(server.next(0x2907).type, 0x2907);
    const PropItemDetailInfoReponse* firstDetail = popUp->getDetail();

    // Only the bag and the equipment view tell a pop-up of a change; the warehouse does not.
    Packet fewer = Packet(0x2904).u8(uint8_t(Pack::Change::Update));
    push(sample::writeItems(fewer, {{0, item(1, 3, 2)}}));
    waitForReplies();
    runFrames(2);
    EXPECT_NE(grid().getPack()->getItem(0), shown.get());
    EXPECT_FALSE(server.received(0x2907));
    EXPECT_FALSE(popUp->getClosed());
    EXPECT_EQ(popUp->getDisplay(), shown);
    // The same pointer as before: the detail was neither asked for again nor replaced.
    EXPECT_EQ(popUp->getDetail(), firstDetail);
}

} // namespace
} // namespace test
