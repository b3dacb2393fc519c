// The bag, the warehouse and the repair played against the stand-in server's own answers: what is dragged,
// worn, stored and mended there comes back in the client's containers and on the figure.

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/look/EquipShow.h"
#include "Classes/avatar/look/RoleShow.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/ShowItemLayer.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/bag/RoleBag.h"
#include "Classes/item/depot/NpcDepot.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/item/notice/ItemObtain.h"
#include "Classes/item/repair/RepairController.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/soul/SoulMenu.h"
#include "Classes/unit/player/Equipment.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

/// The demo bag's Iron Sword, and the look that the figure takes with it.
constexpr int kIronSwordSlot = 1;
/// Longer than the long tap of the pages that hold the slots, 1.5 s, after which the held slot follows the
/// finger.
constexpr float kLongTap = 1.6f;
constexpr uint32_t kIronSwordLook = 11;

// The tests here keep one order: openBag() first, then bagGrid(), since the grid belongs to the
// Packsack instance, which has to exist before it is dereferenced. In the warehouse test the depot
// screen takes the place of openBag().
class ItemsPlay : public InGame {
protected:
    // Returns once the replies to the opening have been handled, so a test can read slots and
    // containers straight away instead of polling for them.
    RoleBag& openBag() {
        GameMenu::current()->openRoleBag(nullptr);
        waitForReplies();
        return *RoleBag::getInstance();
    }
    static BagController& bagGrid() { return *Packsack::getInstance()->getBagController(); }
};

// The hold of 1.6 s makes the slot follow the finger, so the gesture is a carry and not a tap or a
// scroll. The drop sends 0x2802, and the results are read after the reply because the swap is the
// server's doing.
TEST_F(ItemsPlay, AWeaponDraggedOntoTheFigureIsWornAndShown) {
    RoleBag& bag = openBag();
    ItemShow* sword = bagGrid().getItemShow(kIronSwordSlot);
    ASSERT_TRUE(sword && sword->getData());
    const engine::Point figure = viewRect(*bag.getEquipShow()->getRoleShow()).centre();
    drag(viewRect(*sword).centre(), figure, kLongTap);
    EXPECT_EQ(server.next(0x2802).type, 0x2802);
    waitForReplies();
    // One equip has to reach four places: the worn container, the slot drawn beside the figure,
    // the user's look array and the array of the preview's own Player. The container goes by
    // worn_slot and the look arrays go by equip_slot.
    EXPECT_EQ(userData().getEquipPack()->getItem(sample::worn_slot::kWeapon)->name, "Iron Sword");
    EXPECT_EQ(bag.getEquipShow()->getEquipByPart(sample::worn_slot::kWeapon)->getData()->iconId, 1);
    EXPECT_EQ(user().getEquipArray()[equip_slot::kWeapon], kIronSwordLook);
    EXPECT_EQ(bag.getEquipShow()->getRoleShow()->getPlayer()->getEquipArray()[equip_slot::kWeapon],
              kIronSwordLook);
    EXPECT_EQ(userData().getPacksack()->getItem(kIronSwordSlot)->name, "Training Sword") << "the two swapped";
    EXPECT_THAT(host.audio().effects.back().path, testing::EndsWith("sound/ogg/draginbag.mp3"));
    saveScreenshot("bag-after-equip");
}

TEST_F(ItemsPlay, ASlotDroppedOnTheHalfItCameFromDoesNothing) {
    openBag();
    ItemShow* sword = bagGrid().getItemShow(kIronSwordSlot);
    ASSERT_TRUE(sword && sword->getData());
    // Clears what opening the bag sent, so that the later check for 0x2802 speaks of this drag
    // alone.
    server.forgetRequests();
    // The count is taken before the drag, since effects may have played by then; an equal count
    // afterwards proves silence.
    const size_t heard = host.audio().effects.size();
    drag(viewRect(*sword).centre(), viewRect(*bagGrid().getItemShow(kIronSwordSlot + 1)).centre(), kLongTap);
    waitForReplies();
    EXPECT_FALSE(server.received(0x2802));
    EXPECT_EQ(host.audio().effects.size(), heard) << "no sound";
    EXPECT_EQ(userData().getPacksack()->getItem(kIronSwordSlot)->name, "Iron Sword");
}

TEST_F(ItemsPlay, AWornItemDraggedOutOfTheViewIsTakenOffAndAnEmptySlotDroppedDoesNothing) {
    RoleBag& bag = openBag();
    EquipShow& view = *bag.getEquipShow();
    ItemShow* head = view.getEquipByPart(sample::worn_slot::kHead);
    ASSERT_FALSE(head->getData());
    server.forgetRequests();
    // As the bag hands on a drop of a worn slot that holds nothing.
    view.onStopDragDropFromUEComp(bagGrid().getItemShow(0), head);
    runFrames(2);
    EXPECT_FALSE(findNode<ItemDetail>());

    // The id is copied before the drag, because the record leaves the worn container when the
    // sword is taken off. It is needed again to find the sword in the bag.
    const UnitId sword = userData().getEquipPack()->getItem(sample::worn_slot::kWeapon)->unitId;
    drag(viewRect(*view.getEquipByPart(sample::worn_slot::kWeapon)).centre(),
         viewRect(*bagGrid().getItemShow(kIronSwordSlot)).centre(), kLongTap);
    // The take-off request names the worn slot as 16 bits, followed by the eight raw bytes of the
    // unit id. The bag slot under the finger is not part of it.
    EXPECT_EQ(server.next(0x2804).body,
              Packet(0).u16(sample::worn_slot::kWeapon).bytes(std::span(sword.getData(), 8)).body);
    waitForReplies();
    EXPECT_FALSE(view.getEquipByPart(sample::worn_slot::kWeapon)->getData());
    EXPECT_TRUE(userData().getPacksack()->getItemByUnitId(sword)) << "the sword is back in the bag";
}

/// The demo bag with its third slot emptied.
class ItemsPlayWithAGap : public ItemsPlay {
protected:
    static constexpr int16_t kGap = 2;

    // The slot is emptied in the server's own bag, so the client learns of the gap from the
    // container it is sent, as in play.
    void prepare(sample::Realm& realm) override {
        realm.state<sample::Containers>().at(sample::Place::Bag).items.erase(kGap);
    }
};

TEST_F(ItemsPlayWithAGap, AnEmptySlotDroppedOnTheFigureDoesNothing) {
    RoleBag& bag = openBag();
    ItemShow* gap = bagGrid().getItemShow(kGap);
    // The slot must be open as well as empty. A locked one could refuse the drag for its lock, and
    // the test would then prove nothing about empty slots.
    ASSERT_TRUE(gap && !gap->getIsLock());
    ASSERT_FALSE(bagGrid().getItemDisplay(kGap));
    server.forgetRequests();
    // An empty slot does not follow the finger; a drop of it, as the host hands one on, is not taken either.
    drag(viewRect(*gap).centre(), viewRect(*bag.getEquipShow()->getRoleShow()).centre(), kLongTap);
    // The first argument is where the drop landed and the second is the slot that was carried.
    // Calling it directly reaches the handler that the drag above does not get to.
    Packsack::getInstance()->onStopDragDropFromUEComp(bag.getEquipShow()->getRoleShow(), gap);
    waitForReplies();
    EXPECT_FALSE(server.received(0x2802));
    EXPECT_FALSE(findNode<ItemDetail>());
}

TEST_F(ItemsPlay, AnItemReceivedShowsItsCardWhichOpensItsDetail) {
    push(Packet(0x250F).id(sample::makeId(0, 0x10001)).string("Worn Sword").u8(2).u16(1).u16(1).u16(0).u8(1));
    auto* notices = GameMenu::current()->getShowItemLayer();
    ASSERT_EQ(notices->getChildrenCount(), 1u);
    runFor(1);
    saveScreenshot("item-received");
    tap("totalcontainers");
    ASSERT_TRUE(runUntil([&] { return findNode<ItemDetail>() != nullptr; }));
}

TEST_F(ItemsPlay, EachGainCardOpensTheScreenOfItsGainOnceAndLeavesAnOpenOneAsItIs) {
    // Builds a check for an open frame of one kind. Several screens share ChildMenuUI, so the menu
    // index tells them apart; the kind is captured by value because the returned check outlives
    // this call.
    const auto frameOn = [this](int32_t kind) {
        return [this, kind] {
            for (ChildMenuUI* frame : findAll<ChildMenuUI>())
                if (frame->getMenuXmlIndex() == kind)
                    return true;
            return false;
        };
    };
    const struct {
        Packet notice;
        std::function<bool()> opened;
        uint16_t request; ///< What the screen asks for first, or 0.
    } cases[] = {
        {Packet(0x6012).u16(1).u8(2).string("Grey Steed"), [] { return CMountsUI::getInstance(true); }, 0},
        {Packet(0x3519).u16(1).string("Blood Oath"), [] { return SoulMenu::getInstance(); }, 0},
        {Packet(0x6404).u32(0).string("Pathfinder"), frameOn(ChildMenuUI::kCharacterFrame), 0x6400},
        {Packet(0x5316).u32(2).u32(7).string("New rewards await"),
         [] { return GetRewardMainUI::getInstance(); }, 0},
        {Packet(0x662E).u16(1).string("Moth Sprite").u8(2), [] { return PetCardUI::getInstance(true); }, 0},
        {Packet(0x6809).id(sample::makeId(0, 0x10001)).string("Silk Robe").u8(2).u16(1).u16(1).u16(3).u8(0),
         [this] { return findNode<ItemDetail>() != nullptr; }, 0x6812},
    };
    auto* notices = GameMenu::current()->getShowItemLayer();
    // Every round starts with the screens closed and the notice layer emptied. Otherwise the card
    // count could exceed one, the tap by name could hit an older card, and opened() could be true
    // before the tap.
    for (const auto& [notice, opened, request] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << notice.type);
        closeScreens();
        runFor(1);
        notices->removeAllChildren();
        ASSERT_FALSE(opened());
        push(notice);
        ASSERT_EQ(notices->getChildrenCount(), 1u);
        runFor(1);
        tap("totalcontainers");
        EXPECT_TRUE(runUntil(opened));
        // A request of 0 passes unchecked. received() leaves the request on record, which is why
        // the fashion card's 0x6812 can still be taken with next() after the loop.
        EXPECT_TRUE(!request || server.received(request));
        waitForReplies();
    }
    // The fashion card asks for its own item's detail.
    EXPECT_EQ(server.next(0x6812).body, Packet(0).id(sample::makeId(0, 0x10001)).body);

    // A second card of a screen that is open leaves that screen as it is.
    closeScreens();
    notices->removeAllChildren();
    const Packet mount = Packet(0x6012).u16(1).u8(2).string("Grey Steed");
    push(mount);
    runFor(1);
    tap("totalcontainers");
    ASSERT_TRUE(runUntil([] { return CMountsUI::getInstance(true) != nullptr; }));
    // The reference keeps the first screen alive, so an equal pointer later means the same screen
    // and not a new one at a reused address, and getClosed() can still be read.
    const engine::Ref<CMountsUI> open(CMountsUI::getInstance(true));
    notices->removeAllChildren();
    push(mount);
    runFor(1);
    tap("totalcontainers");
    runFrames(2);
    EXPECT_EQ(CMountsUI::getInstance(true), open.get());
    EXPECT_FALSE(open->getClosed());
}

TEST_F(ItemsPlay, TheSmithRepairsForItsFeeAndFromAfarThePlayerIsSentToHim) {
    RepairController::getInstance()->repairByNPC(RepairController::kAll, toUnitId(sample::makeId(0, 105)));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("30 gold"));
    // Read while the question is still open, so the difference of 30 comes from the confirmed
    // repair and matches the price in the question.
    const int32_t before = userData().getMoney();
    confirm();
    ASSERT_TRUE(runUntil([&] { return !infoBox().empty(); }));
    EXPECT_THAT(infoBox(), HasSubstr("as good as new"));
    EXPECT_EQ(userData().getMoney(), before - 30) << "the server takes the fee and tells of it";

    // Without a VIP level the smith does not repair from afar.
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().vipLevel = 0; });
    // The answer is now an offer to walk. Confirming it sets the auto-run target, so the map is
    // polled first and the x coordinate is read once the map has arrived.
    RepairController::getInstance()->repairByVIPFast(RepairController::kAll);
    ASSERT_TRUE(runUntil([&] { return showsText("Walk there"); }));
    confirm();
    ASSERT_TRUE(runUntil([&] { return user().autoRunTargetMap == sample::kTown; }));
    EXPECT_EQ(user().autoRunTargetX, 21);
}

TEST_F(ItemsPlay, ItemsAreDraggedIntoTheWarehouseAndOut) {
    // init() takes the keeper's id by pointer; this local lives until the end of the test, longer
    // than the calls that use it.
    const UnitId keeper = toUnitId(sample::makeId(sample::kNpcUnit, 103));
    NpcDepot* depot = NpcDepot::node();
    openScreen(depot);
    depot->init(&keeper, mainScreenStack());
    waitForReplies();
    BagController& stock = *depot->getDepot();
    ASSERT_TRUE(stock.getItemShow(0)->getData());

    // A single item goes in at once; a stack would first ask how many.
    ItemShow* recipe = Packsack::getInstance()->getBagController()->getItemShow(21);
    ASSERT_TRUE(recipe && recipe->getData());
    // Slot 21 lies on the second page, index 1. The drag starts from the slot's place on the
    // screen, so its page has to be turned to first.
    LayoutView(depot->getSurface()).scrollView("wk")->setPageIndex(qv::ScrollAxis::Horizontal, 1, false);
    runFrames(2);
    drag(viewRect(*recipe).centre(), viewRect(*stock.getItemShow(5)).centre(), kLongTap);
    ASSERT_TRUE(runUntil([&] { return !userData().getPacksack()->getItem(21); }));
    // The drop was made on slot 5, yet the item is found in slot 2: the drop chooses the
    // warehouse, and not the slot within it.
    EXPECT_EQ(stock.getItemDisplay(2)->name, "Smith's Recipe") << "into the first free slot";

    LayoutView(depot->getSurface()).scrollView("nk8")->setPageIndex(qv::ScrollAxis::Horizontal, 1, false);
    runFrames(2);
    // The way back is dropped on the bag's panel as a whole. The ring is then looked for by name,
    // because its slot in the bag is not fixed by the drop.
    drag(viewRect(*stock.getItemShow(21)).centre(), centreOf("packsack"), kLongTap);
    ASSERT_TRUE(runUntil([&] { return !stock.getItemDisplay(21); }));
    EXPECT_TRUE(userData().getPacksack()->getItemByItemName("Jade Ring"));
    saveScreenshot("warehouse-after-moves");
}

} // namespace
} // namespace test
