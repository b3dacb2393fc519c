// The notices of gains, the gift pack, the better equipment on offer and the repair, as they are played.

#include <algorithm>

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/widget/NodeRGB.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PackMessages.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/item/notice/EquipChangeUi.h"
#include "Classes/item/notice/ItemListUI.h"
#include "Classes/item/notice/ItemObtain.h"
#include "Classes/item/repair/RepairController.h"
#include "Classes/net/NetPackage.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

// Eight zero bytes stand where a repair request otherwise carries the smith's id. The quick repair
// sends them, and repairByNPC sends a real id, so the field has the same width either way.
const Bytes kNoNpc(8, 0);

// The repair.

using Repair = InGame;

// The whole flow in order: a 0x280A request asks for the fee, the reply opens a box, and only
// confirming it sends 0x280C, which makes the repair. Both replies are registered before the call,
// so an answer is ready whenever a request goes out.
TEST_F(Repair, AQuickRepairShowsTheFeeAndRepairsWhatWasConfirmed) {
    server.replyTo(0x280A, Packet(0x280B).u32(250).u8(3));
    server.replyTo(0x280C, Packet(0x280D));
    RepairController::getInstance()->repairByVIPFast(RepairController::kAll);
    // Only the bodies are compared, so the opcode 0 given to the expected packet plays no part.
    // The first byte is the scope: kAll travels as 2, and kWorn as 1 in the tests below.
    EXPECT_EQ(server.next(0x280A).body, Packet(0).u8(2).bytes(kNoNpc).body);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("250 gold"));
    EXPECT_EQ(PopUpNode::getInstance()->getShownPopUp()->getActionDataA(), 3)
        << "the fee's mark goes with the box";

    confirm();
    EXPECT_EQ(server.next(0x280C).body, Packet(0).u8(2).bytes(kNoNpc).body);
    waitForReplies();
    EXPECT_THAT(infoBox(), HasSubstr("Your equipment is as good as new."));
    // The controller lives only as long as its flow. Once the repair is answered, current() gives
    // null again, and the next getInstance() starts a new flow.
    EXPECT_EQ(RepairController::current(), nullptr);
}

// Two endings without a repair, played one after the other: the player cancels the box, then the
// server refuses to name a fee. current() must be null after the first, so that the second request
// starts from nothing.
TEST_F(Repair, AtAnNpcItsIdGoesWithBothRequestsAndACancelEndsTheFlow) {
    const sample::Id smith = sample::makeId(sample::kNpcUnit, 101);
    server.replyTo(0x280A, Packet(0x280B).u32(12).u8(0));
    RepairController::getInstance()->repairByNPC(RepairController::kAll, toUnitId(smith));
    EXPECT_EQ(server.next(0x280A).body, Packet(0).u8(2).id(smith).body);
    ASSERT_TRUE(waitForConfirm());
    cancel();
    EXPECT_EQ(RepairController::current(), nullptr);
    // Half a second of play gives a 0x280C sent by mistake the time to reach the server; checking
    // straight after the cancel could miss it.
    runFor(0.5);
    EXPECT_FALSE(server.received(0x280C));

    // This replaces the reply set above for the same opcode, so the second 0x280A meets a refusal.
    // Its text must reach the warning line, with no box in between.
    server.replyTo(0x280A, Packet::refusal(0x280B, "You have no gold."));
    RepairController::getInstance()->repairByNPC(RepairController::kWorn, toUnitId(smith));
    EXPECT_EQ(server.next(0x280A).body, Packet(0).u8(1).id(smith).body);
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have no gold.");
    EXPECT_EQ(RepairController::current(), nullptr);
}

// Two requests overlap here. The first asks for everything away from an NPC at 250, the second for
// worn items at the smith at 12, and its fee arrives while the first box is still open. The box
// must keep the terms it was opened with, whatever has been asked since.
TEST_F(Repair, AFeeConfirmedAfterAnotherRequestRepairsWhatThatFeeWasFor) {
    const sample::Id smith = sample::makeId(sample::kNpcUnit, 101);
    server.replyTo(0x280A, Packet(0x280B).u32(250).u8(0));
    RepairController::getInstance()->repairByVIPFast(RepairController::kAll);
    ASSERT_TRUE(waitForConfirm());
    server.replyTo(0x280A, Packet(0x280B).u32(12).u8(0));
    RepairController::getInstance()->repairByNPC(RepairController::kWorn, toUnitId(smith));
    waitForReplies();
    // Both fee requests are dropped from the server's record, so what follows looks only at what
    // the confirmation sends.
    server.forgetRequests();

    ASSERT_THAT(confirmText(), HasSubstr("250 gold"));
    confirm();
    // Scope 2 with the zero id belongs to the first request. Had the confirmation used the latest
    // one, the body would hold scope 1 and the smith's id.
    EXPECT_EQ(server.next(0x280C).body, Packet(0).u8(2).bytes(kNoNpc).body);
}

// The VIP repair can turn into a walk. The confirmed box then sends 0x2816 instead of 0x280C, and
// the reply gives a map, a position and the NPC's id for the automatic run.
TEST_F(Repair, WithNoSmithInReachItWalksToTheNearest) {
    // A fee reply with the result 10 and no body takes the branch that offers the walk; the other
    // fee replies in these tests leave the result out and carry a fee and a mark.
    server.replyTo(0x280A, Packet(0x280B, 10));
    // The map is in the id's low 16 bits.
    server.replyTo(0x2816, Packet(0x2817).u32(0x10000u | sample::kField).u8(10).u8(24).u32(106));
    RepairController::getInstance()->repairByVIP(RepairController::kAll);
    ASSERT_TRUE(waitForConfirm());
    runFor(0.5);
    EXPECT_TRUE(showsText("Walk there"));

    confirm();
    EXPECT_TRUE(isEmptyRequest(server.next(0x2816)));
    waitForReplies();
    // The reply's map number also has bit 16 set, so equality with kField shows that the upper
    // half was masked off before the map was stored.
    EXPECT_EQ(user().autoRunTargetMap, sample::kField);
    EXPECT_EQ(user().autoRunTargetX, 10);
    EXPECT_EQ(user().autoRunTargetY, 24);
    EXPECT_EQ(user().getAutoRunTargetLiser(), &world()) << "the world talks to the smith on arrival";
    // The listener data is the NPC id from the end of the reply. It is kept beside the listener,
    // which needs it on arrival to know whom to address.
    EXPECT_EQ(user().getAutoRunListenerData(), 106);
    EXPECT_EQ(RepairController::current(), nullptr);
}

// The counterpart of the quick repair: the scope is 1 and the smith's id must survive from the fee
// request through the box to the repair request.
TEST_F(Repair, AConfirmedRepairAtAnNpcCarriesItsIdAndSoundsWhenDone) {
    const sample::Id smith = sample::makeId(sample::kNpcUnit, 101);
    server.replyTo(0x280A, Packet(0x280B).u32(12).u8(0));
    server.replyTo(0x280C, Packet(0x280D));
    RepairController::getInstance()->repairByNPC(RepairController::kWorn, toUnitId(smith));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(PopUpNode::getInstance()->getShownPopUp()->getUIPriority(), 1);
    // The count is taken after the box has opened and before it is confirmed, so sounds played
    // earlier cannot satisfy the check below.
    const size_t soundsBefore = host.audio().effects.size();

    confirm();
    EXPECT_EQ(server.next(0x280C).body, Packet(0).u8(1).id(smith).body);
    waitForReplies();
    const auto& effects = host.audio().effects;
    // The search covers only the effects added since the count was taken, and accepts the repair
    // sound at any place among them, because the confirmation may play others.
    EXPECT_TRUE(std::any_of(effects.begin() + soundsBefore, effects.end(), [](const auto& effect) {
        return effect.path.find("repair") != std::string::npos;
    }));
}

// A reply cut short, or a refusal, at each step after the fee: nothing more is offered and the flow ends.
TEST_F(Repair, AShortOrRefusedReplyEndsTheFlowWithNothingMoreOffered) {
    // A row gives the fee reply, the reply to the step after it, whether a box has to be confirmed
    // to reach that step, and the refusal text, null for a reply that is merely cut short. In the
    // short fee the mark after the 250 is missing, so even the first box must not open. The short
    // smith reply stops after the x coordinate.
    const struct {
        const char* step;
        Packet fee;
        Packet last;
        bool boxFirst;
        const char* refusal;
    } cases[] = {
        {"short fee", Packet(0x280B).u32(250), Packet(0x280D), false, nullptr},
        {"short nearest smith", Packet(0x280B, 10), Packet(0x2817).u32(sample::kField).u8(10), true, nullptr},
        {"repair refused", Packet(0x280B).u32(12).u8(0), Packet::refusal(0x280D, "The anvil is cold."), true,
         "The anvil is cold."},
        {"nearest smith refused", Packet(0x280B, 10), Packet::refusal(0x2817, "No smith will see you."), true,
         "No smith will see you."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.step);
        // The rows share one player, so the target map is compared with its value just before the
        // row and not with a fixed one.
        const uint32_t mapBefore = user().autoRunTargetMap;
        server.replyTo(0x280A, each.fee);
        // The same last reply is set for the repair and for the nearest smith, since the row's fee
        // reply decides which of the two requests is sent.
        server.replyTo(0x280C, each.last);
        server.replyTo(0x2816, each.last);
        RepairController::getInstance()->repairByVIP(RepairController::kAll);
        waitForReplies();
        // The extra half second lets a box that should not open show itself before the check that
        // there is none.
        runFor(0.5);
        if (each.boxFirst) {
            ASSERT_TRUE(waitForConfirm());
            confirm();
            waitForReplies();
            runFor(0.5);
        }
        // An empty text means that no box is open: after the confirmed one has gone, the failed
        // reply must not put up another.
        EXPECT_EQ(confirmText(), "");
        EXPECT_EQ(user().autoRunTargetMap, mapBefore);
        EXPECT_EQ(RepairController::current(), nullptr);
        // Rows with a short reply have no text of their own to look for, so the warning line is
        // checked only for refusals.
        if (each.refusal) {
            EXPECT_EQ(warningLine(), each.refusal);
            EXPECT_EQ(warningColour(), 0xFF0000u);
        }
    }
}

TEST_F(Repair, LeavingTheWorldEndsAFlowThatWaits) {
    // With an empty answer set, the fee request stays open, and the flow is still waiting when the
    // world is left.
    server.replyTo(0x280A, {});
    RepairController::getInstance()->repairByVIP(RepairController::kAll);
    world().onExit();
    EXPECT_EQ(RepairController::current(), nullptr);
    // The exit above was called by hand; this puts the world back in its entered state before the
    // fixture takes it down.
    world().onEnter();
}

// The gift pack.

class GiftPack : public test::OnBareStage {
protected:
    // Builds a list whose values follow from the position, so a mixed-up row or field shows in the
    // checks. The third item, for example, has index 2 and gets the id 3, quality 4, count 3 and
    // icon 13. The caller chooses only the bag slots, and their number sets the length of the
    // list.
    ItemListUI* openPack(std::vector<int16_t> slots) {
        auto list = engine::makeRef<ItemListResponse>();
        for (size_t index = 0; index < slots.size(); ++index)
            list->items.push_back({UnitId(index + 1), uint8_t(index + 2), int32_t(index + 1),
                                   int32_t(index + 11), slots[index]});
        return open(ItemListUI::node(list));
    }
};

// The middle item has the bag slot -1, which stands for one without detail. Touching it must give
// a warning and send nothing, while its neighbour with slot 7 sends a request.
TEST_F(GiftPack, ShowsASlotForEachItemAndWarnsOfOneWithoutDetail) {
    engine::Ref<ItemListUI> pack(openPack({4, -1, 7}));
    EXPECT_TRUE(isShown("1"));
    // Each row in the canvas of its place, with its own icon, count and quality.
    for (int place = 1; place <= 3; ++place) {
        // The canvases are named by place, counted from 1, so place 3 shows the item at index 2 of
        // the list.
        const auto* canvas = LayoutView(pack->getSurface()).find(std::to_string(place));
        ASSERT_TRUE(canvas) << place;
        // Stays null until the first ItemShow among the children is found; later ones do not
        // replace it. The assertion after the loop then covers both a missing slot and one without
        // data.
        const ItemShow* slot = nullptr;
        for (engine::Node* child : canvas->getChildren())
            slot = slot ? slot : dynamic_cast<ItemShow*>(child);
        ASSERT_TRUE(slot && slot->getData()) << place;
        EXPECT_EQ(slot->getLayerRect(), nullptr) << "no frame of its own, place " << place;
        EXPECT_EQ(slot->getContentSize(), canvas->getContentSize()) << place;
        EXPECT_EQ(slot->getData()->iconId, place + 10) << place;
        EXPECT_EQ(slot->getData()->count, place) << place;
        EXPECT_EQ(slot->getData()->quality, place + 1) << place;
        // The list rows carry no refine level, so the slot's data must hold 0 here.
        EXPECT_EQ(slot->getData()->refineLevel, 0) << place;
    }
    saveScreenshot("gift-pack");
    tap("2");
    EXPECT_EQ(warningLine(), "This item has nothing more to show.");
    // Two frames pass so that a detail request or window opened by mistake would be there to be
    // found.
    runFrames(2);
    EXPECT_FALSE(server.received(0x2509));
    EXPECT_FALSE(findNode<ItemDetail>());

    // The third slot asks for the third item, by its own bag slot and id.
    tap("3");
    const UnitId third(3);
    // The request holds the bag slot as 16 bits and then the eight bytes of the item's id. Slot 7
    // differs from the place and from the id, both 3, so a swap of them would be noticed.
    EXPECT_EQ(server.next(0x2509).body, Packet(0).u16(7).bytes(std::span(third.getData(), 8)).body);
    EXPECT_FALSE(pack->getClosed());
}

// A null list has to behave like an empty one: the window is still created, its slots stay empty,
// and its button closes it.
TEST_F(GiftPack, AnEmptyOrMissingListOpensAnEmptyPopUpThatCloses) {
    const auto empty = engine::makeRef<ItemListResponse>();
    // The cast gives the null the same pointer type as its neighbour; without it the braced list
    // would have no single element type to loop over.
    for (ItemListResponse* list : {empty.get(), static_cast<ItemListResponse*>(nullptr)}) {
        SCOPED_TRACE(list ? "empty list" : "no list");
        // The reference keeps the window alive after it closes, so that getClosed() can still be
        // asked.
        engine::Ref<ItemListUI> pack(open(ItemListUI::node(list)));
        ASSERT_TRUE(pack);
        for (ItemShow* slot : findAll<ItemShow>())
            EXPECT_TRUE(slot->itemEmpty());
        tap("but1");
        runFrames(2);
        EXPECT_TRUE(pack->getClosed());
    }
}

// Twelve items meet a layout with eight places. The first eight fill them and the other four are
// left out, without closing the window or failing.
TEST_F(GiftPack, MoreItemsThanPlacesShowsThoseThatHaveOne) {
    ItemListUI* pack = openPack(std::vector<int16_t>(12, 1));
    // Empty slots are also ItemShow nodes, so only those holding an item are counted.
    int slots = 0;
    for (ItemShow* slot : findAll<ItemShow>())
        slots += slot->itemEmpty() ? 0 : 1;
    EXPECT_EQ(slots, 8);
    EXPECT_FALSE(pack->getClosed());
}

using GiftPackNotice = InGame;

// Two notices go through the client's own handling. The first body ends one 16-bit value earlier
// than the second and must open nothing. The second is complete and opens the list even though its
// packet carries the result 3.
TEST_F(GiftPackNotice, TheListIsShownWhateverTheResultAndAShortOneOpensNothing) {
    push(Packet(0x2512).u8(2).id(sample::makeId(0, 7)).u8(2).u16(3).u16(4));
    EXPECT_FALSE(findNode<ItemListUI>());
    push(Packet(0x2512, 3).u8(1).id(sample::makeId(0, 7)).u8(2).u16(3).u16(4).u16(5));
    EXPECT_TRUE(findNode<ItemListUI>());
}

// The better equipment on offer.

class BetterEquipment : public InGame {
protected:
    // Builds a notice with its record count in front and puts it straight into the player's data,
    // without the HUD mark. Template ids run upwards from firstTemplate, so a request tells which
    // record was touched: with the default, place 2 is 5001. The remainder by 6 keeps the last
    // byte between 0 and 5 for any number of records.
    void offer(int records, uint32_t firstTemplate = 5000) {
        Packet notice(0x2815);
        notice.u32(records);
        for (int index = 0; index < records; ++index)
            notice.u32(firstTemplate + index)
                .u16(index + 1)
                .string("Blade " + std::to_string(index))
                .u8(index % 6);
        // Kept as the world keeps the server's notice.
        userData().setEquipChangeNotifyData(*NetPackage::packWithBody(0x2815, notice.body));
    }
    // Counts over the whole stage and not over one screen, so the result belongs to the offer only
    // while no other window with filled slots is open.
    int filledSlots() const {
        int filled = 0;
        for (ItemShow* slot : findAll<ItemShow>())
            filled += slot->itemEmpty() ? 0 : 1;
        return filled;
    }
    /// Whether the canvas of that name holds a slot with an item in it.
    static bool filled(const EquipChangeUi& screen, const char* canvas) {
        engine::Node* place = LayoutView(screen.getSurface()).find(canvas);
        // A layout without a canvas of that name counts as not filled, so a caller can ask for a
        // place that may not exist.
        if (!place)
            return false;
        for (engine::Node* child : place->getChildren())
            if (auto* slot = dynamic_cast<ItemShow*>(child); slot && !slot->itemEmpty())
                return true;
        return false;
    }
};

// The server's notice lights the HUD's mark; a tap on it puts the mark out and opens the offer.
TEST_F(BetterEquipment, TheHudMarkOpensTheOfferAndGoesOut) {
    // This notice is pushed as if from the server, not stored through offer(), because the
    // handling of the message is what lights the mark. The 2 announces the two records that the
    // loop appends.
    Packet notice = Packet(0x2815).u32(2);
    for (const uint32_t templateId : {5000u, 5001u})
        notice.u32(templateId).u16(3).string("Blade").u8(2);
    push(notice);
    ASSERT_TRUE(waitFor("zbtx"));
    EXPECT_EQ(userData().noticeFlags[UserData::kBetterEquipNotice], 1);
    ASSERT_TRUE(tap("zbtx"));
    // The screen may need some frames to open after the tap, so the test runs until it is found
    // instead of checking at once.
    ASSERT_TRUE(runUntil([&] { return findNode<EquipChangeUi>() != nullptr; }));
    EXPECT_FALSE(isShown("zbtx"));
    EXPECT_EQ(userData().noticeFlags[UserData::kBetterEquipNotice], 0);
    EXPECT_EQ(filledSlots(), 2);
}

TEST_F(BetterEquipment, ShowsUpToFiveOfferedItemsAndWalksToWhereTheyAreSold) {
    // Without a stored notice there is nothing to offer, and create() gives null instead of an
    // empty screen. This has to come before offer(), which stores one.
    EXPECT_EQ(EquipChangeUi::create(), nullptr);
    offer(7);
    ASSERT_TRUE(userData().getEquipChangeNotifyData());
    engine::Ref<EquipChangeUi> screen(EquipChangeUi::create());
    ASSERT_TRUE(screen);
    openScreen(screen);
    runFrames(2);
    // Seven records were offered and five places are filled; the two left over are dropped.
    EXPECT_EQ(filledSlots(), 5);
    // The first and the last place stand for the row. Unlike the gift pack's slots, which have no
    // layer rectangle, these must have one.
    for (const char* place : {"1", "5"}) {
        const ItemShow* slot = nullptr;
        for (engine::Node* child : LayoutView(screen->getSurface()).find(place)->getChildren())
            slot = slot ? slot : dynamic_cast<ItemShow*>(child);
        ASSERT_NE(slot, nullptr) << place;
        EXPECT_NE(slot->getLayerRect(), nullptr) << "a slot in its own frame, place " << place;
    }
    saveScreenshot("better-equipment");

    server.replyTo(0x2819, Packet(0x2820).u32(0x10000 + sample::kField).u8(12).u8(7).u32(0));
    // The listener set here must be cleared by the new walk. If it stayed, arriving at the shop
    // would start the talk meant for NPC 106.
    user().setAutoRunTargetLiser(&world(), 106); // a walk to a smith, left unfinished
    tap("but1");
    EXPECT_TRUE(isEmptyRequest(server.next(0x2819)));
    waitForReplies();
    // As with the smith, the map number arrives with bit 16 set and only its low 16 bits are
    // stored.
    EXPECT_EQ(user().autoRunTargetMap, sample::kField);
    EXPECT_EQ(user().autoRunTargetX, 12);
    EXPECT_EQ(user().autoRunTargetY, 7);
    EXPECT_EQ(user().getAutoRunTargetLiser(), nullptr) << "the smith is not spoken to on arrival";
    EXPECT_TRUE(screen->getClosed());
}

// The sample layout has five places only: here its first is named "6", and the sixth record still has none.
TEST_F(BetterEquipment, NoRecordBeyondTheFifthIsShownWhereTheLayoutHasAPlaceForIt) {
    // The layout is changed before the screen is created, so that the new place name is there when
    // the slots are filled.
    changeFile("paimai/paimai_yindao.gui.xml", [](std::string document) {
        // The leading space and both quotes are part of the search, so a longer name that merely
        // starts with 1, or another attribute ending in name, does not match.
        const std::string first = " name=\"1\"";
        const size_t at = document.find(first);
        EXPECT_NE(at, std::string::npos);
        // If the name is not found, the document goes back unchanged: replace() throws for a
        // position past the end, which would hide the failed expectation above.
        return at == std::string::npos ? document : document.replace(at, first.size(), " name=\"6\"");
    });
    offer(7);
    engine::Ref<EquipChangeUi> screen(EquipChangeUi::create());
    ASSERT_TRUE(screen);
    openScreen(screen);
    runFrames(2);
    // The filled fifth place proves that the screen did lay out its records; only then does the
    // empty "6" show that the limit is five and not the number of canvases.
    EXPECT_TRUE(filled(*screen, "5"));
    EXPECT_FALSE(filled(*screen, "6"));
}

// A refused walk must not cost the player the offer: the warning appears and the screen stays,
// where a successful reply closes it.
TEST_F(BetterEquipment, ARefusalLeavesTheScreenOpen) {
    offer(2);
    engine::Ref<EquipChangeUi> screen(EquipChangeUi::create());
    openScreen(screen);
    runFrames(2);
    EXPECT_EQ(filledSlots(), 2);
    for (const char* canvas : {"1", "2"})
        EXPECT_TRUE(filled(*screen, canvas)) << canvas;
    server.replyTo(0x2819, Packet::refusal(0x2820, "Nothing is on sale."));
    tap("but1");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Nothing is on sale.");
    EXPECT_FALSE(screen->getClosed());
}

TEST_F(BetterEquipment, ATouchedSlotShowsItsItemAndOneBeyondTheOfferShownNothing) {
    offer(3);
    engine::Ref<EquipChangeUi> screen(EquipChangeUi::create());
    openScreen(screen);
    runFrames(2);
    // A later offer replaces the one kept in the player's data while the slots still show the first.
    offer(4, 6000);
    // The screen was built from three records, but the stored offer now has four. A slot that
    // looked its item up in the player's data would ask for 6003 here; nothing may be sent.
    tap("4");
    runFrames(2);
    EXPECT_FALSE(server.received(0x2B50));

    tap("2");
    // 5001 is the second record of the first offer. Reading the replaced one would give 6001.
    EXPECT_EQ(server.next(0x2B50).body, Packet(0).u32(5001).body);
}

// The notices of gains.

using GainNotices = test::OnBareStage;

// Collects the non-empty label texts below a node at any depth, parents before their children. The
// node itself is not examined.
std::vector<std::string> labelsOf(const engine::Node& node) {
    std::vector<std::string> words;
    // A std::function is used because the visitor calls itself, which a lambda held in an auto
    // variable cannot do by its own name.
    std::function<void(const engine::Node&)> visit = [&](const engine::Node& parent) {
        for (engine::Node* child : parent.getChildren()) {
            auto* label = dynamic_cast<engine::LabelTTF*>(child);
            if (label && !label->getString().empty())
                words.push_back(label->getString());
            visit(*child);
        }
    };
    visit(node);
    return words;
}

// The count label is left out for a single item, so the name is the only text. The callback runs
// for the first touch alone, because that touch disables the container.
TEST_F(GainNotices, ACardShowsItsCountOnlyAboveOneAndAnswersOneTouch) {
    int touches = 0;
    auto* single = show(ItemObtain::itemObtainWith("item/1.png", 1, ItemObtain::kItemGain, "Iron Blade", 2,
                                                   [&](engine::Node*) { ++touches; }));
    EXPECT_EQ(labelsOf(*single), std::vector<std::string>{"Iron Blade"});
    // A second passes so that the card has faded in before the picture is taken and the touches
    // are sent.
    runFor(1);
    saveScreenshot("gain-card");
    tap("totalcontainers");
    tap("totalcontainers");
    EXPECT_EQ(touches, 1);
    EXPECT_FALSE(LayoutView(single->getSurface()).get("totalcontainers")->isEnable());
    EXPECT_TRUE(single->getParent()) << "a touch does not close it";
    single->removeFromParent();

    auto* pair = show(ItemObtain::itemObtainWith(nullptr, 2, ItemObtain::kItemGain, "Herb", 9));
    // The order in which the labels were added does not matter, only that both are there and no
    // other.
    EXPECT_THAT(labelsOf(*pair), testing::UnorderedElementsAre("2", "Herb"));
    // 8 is not among the kinds a card can show. The factory answers with null, so callers passing
    // a kind from outside must check the result.
    EXPECT_EQ(ItemObtain::itemObtainWith(nullptr, 1, 8, "Nothing", 0), nullptr);
}

// setItemId takes over the pointer it is given, so the id has to come from new and must not be
// deleted by the caller. Handing over another deletes the one before, and after the second call
// the pointer named first must not be used.
TEST_F(GainNotices, ACardOwnsTheItemIdItIsHandedAndDeletesTheOneBefore) {
    const engine::Ref<ItemObtain> card(ItemObtain::itemObtainWith("", 1, ItemObtain::kItemGain, "Herb", 0));
    EXPECT_EQ(card->getItemId(), nullptr);
    auto* first = new UnitId(7);
    card->setItemId(first);
    EXPECT_EQ(card->getItemId(), first);
    card->setItemId(new UnitId(8));
    EXPECT_EQ(card->getItemId()->toNumber(), 8u);
}

TEST_F(GainNotices, ATitleShowsItsOwnIconAndAMissingIconThePlaceholder) {
    // The picture of the card's icon, which stands above its frame and title.
    const auto iconOf = [](const engine::Node& card) {
        // Stays empty if no sprite at z-order 2 is found, and an empty path fails the comparison
        // for every row below. If several matched, the last one visited would count.
        std::string path;
        std::function<void(const engine::Node&)> visit = [&](const engine::Node& parent) {
            for (engine::Node* child : parent.getChildren()) {
                if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && child->getZOrder() == 2)
                    path = sprite->getTexture()->getPath();
                visit(*child);
            }
        };
        visit(card);
        return path;
    };
    // The title kind ignores the path it is given and shows its own picture. For the others an
    // empty path and a null one both lead to the placeholder, and a real path is used as it is.
    const struct {
        const char* iconPath;
        uint8_t kind;
        const char* shown;
    } cases[] = {{"item/1.png", ItemObtain::kTitleGain, "chenghao.png"},
                 {"", ItemObtain::kGoalReached, "item/un.png"},
                 {nullptr, ItemObtain::kItemGain, "item/un.png"},
                 {"item/1.png", ItemObtain::kItemGain, "item/1.png"}};
    for (const auto& [iconPath, kind, shown] : cases) {
        auto* card = show(ItemObtain::itemObtainWith(iconPath, 1, kind, "Gain", 0));
        ASSERT_NE(card, nullptr) << int(kind);
        // Only the end of the path is compared, since the texture's path may begin with the folder
        // it was loaded from.
        EXPECT_THAT(iconOf(*card), testing::EndsWith(shown)) << int(kind);
        card->removeFromParent();
    }
}

/// The centre of a component of the notice's layout, in the notice's content.
engine::Point centreIn(const GainNotice& notice, const char* name) {
    // The component's position is taken as its corner, so half its size is added. One at (10, 20)
    // and 40 by 30 in size gives (30, 35). A name the layout lacks gives a default point, which
    // then differs from the position expected.
    const engine::Node* component = LayoutView(notice.getSurface()).get(name);
    if (!component)
        return {};
    return component->getPosition() +
           engine::Point(component->getContentSize().width / 2, component->getContentSize().height / 2);
}

// Looks at direct children only and returns the first of type T that the predicate accepts, or
// null. Callers must name T themselves, as it cannot be deduced from a lambda.
template <typename T> T* childWith(const engine::Node& parent, const std::function<bool(const T&)>& wanted) {
    for (engine::Node* child : parent.getChildren())
        if (auto* found = dynamic_cast<T*>(child); found && wanted(*found))
            return found;
    return nullptr;
}

TEST_F(GainNotices, EachKindShowsItsFrameAndTitleAndPlaysItsSound) {
    const struct {
        uint8_t kind;
        const char* frame;
        const char* title;
        const char* sound;
    } cases[] = {
        {ItemObtain::kItemGain, "wpk.png", "wpk_wupin.png", "getitem"},
        {ItemObtain::kMountGain, "wpk1.png", "wpk1_zuoji.png", "getride"},
        {ItemObtain::kSoulSkillGain, "wpk2.png", "wpk2_xuehun.png", "getsoul"},
        {ItemObtain::kTitleGain, "wpk3.png", "wpk2_chenghao.png", "getitem"},
        {ItemObtain::kGoalReached, "wpk4.png", "wpk2_dacheng.png", "getitem"},
        {ItemObtain::kPetGain, "wpk5.png", "wpk_huanshou.png", "getitem"},
        {ItemObtain::kChallenge, "wpk6.png", "wpk6_tiaozhan.png", "getitem"},
    };
    auto& heard = host.audio();
    for (const auto& [kind, frame, title, sound] : cases) {
        // The count is read before the card exists, because showing it plays the sound. The later
        // check for exactly one more also fails if a card plays two.
        const size_t played = heard.effects.size();
        auto* card = show(ItemObtain::itemObtainWith("item/1.png", 1, kind, "Gain", 0));
        ASSERT_NE(card, nullptr) << int(kind);
        const engine::Node* container = LayoutView(card->getSurface()).get("totalcontainers");
        // The card's pictures and texts hang below a NodeRGB inside the container, not directly on
        // it. As childWith does not descend, this node has to be found first.
        const auto* content = childWith<NodeRGB>(*container, [](const NodeRGB&) { return true; });
        ASSERT_NE(content, nullptr);
        const std::string big = "ui_edit/res/big_picture/";
        const auto* framePicture = childWith<engine::Sprite>(*content, [&](const engine::Sprite& sprite) {
            return sprite.getTexture() && sprite.getTexture()->getPath().ends_with(big + frame);
        });
        ASSERT_NE(framePicture, nullptr) << frame;
        // Mirrored in y about the anchor (0, 1), a picture of height h covers the span from its
        // position to h, the same as an unmirrored one anchored at (0, 0), but upside down. The
        // anchor and the scale therefore belong together; changing one alone would move the frame
        // by its whole height.
        EXPECT_EQ(framePicture->getAnchorPoint(), engine::Point(0, 1)) << frame;
        EXPECT_EQ(framePicture->getScaleY(), -1) << frame;
        const auto* titlePicture = childWith<engine::Sprite>(*content, [&](const engine::Sprite& sprite) {
            return sprite.getTexture() && sprite.getTexture()->getPath().ends_with(big + title);
        });
        ASSERT_NE(titlePicture, nullptr) << title;
        EXPECT_EQ(titlePicture->getPosition(), centreIn(*card, "ms1")) << title;
        ASSERT_EQ(heard.effects.size(), played + 1) << int(kind);
        EXPECT_THAT(heard.effects.back().path, testing::HasSubstr(sound)) << int(kind);
        card->removeFromParent();
    }
}

// The frames are made from the numbers 4 for the bag, 3 for the souls and 1 for neither. Card and
// icon both have the kind kItemGain throughout, so the differing answers come from the user value
// alone. An icon answers to the bag frame but never to the soul frame, even when marked as a soul
// skill.
TEST_F(GainNotices, ANoticeBelongsToTheBagFrameOrTheSoulFrameByWhatItsCreatorMarked) {
    const engine::Ref<ChildMenuUI> bagFrame(ChildMenuUI::node(4));
    const engine::Ref<ChildMenuUI> soulFrame(ChildMenuUI::node(3));
    const engine::Ref<ChildMenuUI> otherFrame(ChildMenuUI::node(1));
    const engine::Ref<ItemObtain> card(ItemObtain::itemObtainWith("", 1, ItemObtain::kItemGain, "Herb", 0));
    const engine::Ref<PropObtain> icon(PropObtain::PropObtainWith("", 0, 1, ItemObtain::kItemGain, "", 1));
    const struct {
        intptr_t source;
        bool cardInBag, cardInSouls, iconInBag, iconInSouls;
    } cases[] = {
        {GainNotice::kItem, true, false, true, false},
        {GainNotice::kMount, false, false, false, false},
        {GainNotice::kSoulSkill, false, true, false, false},
        {GainNotice::kOther, false, false, false, false},
    };
    for (const auto& each : cases) {
        card->setUserValue(each.source);
        icon->setUserValue(each.source);
        EXPECT_EQ(card->checkController(bagFrame.get()), each.cardInBag) << each.source;
        EXPECT_EQ(card->checkController(soulFrame.get()), each.cardInSouls) << each.source;
        EXPECT_FALSE(card->checkController(otherFrame.get())) << each.source;
        // A controller that is not a menu frame at all, here the icon, must be turned down and not
        // mistaken for one.
        EXPECT_FALSE(card->checkController(icon.get())) << each.source;
        EXPECT_EQ(icon->checkController(bagFrame.get()), each.iconInBag) << each.source;
        EXPECT_EQ(icon->checkController(soulFrame.get()), each.iconInSouls) << each.source;
    }
}

// No callback is passed, so there is nothing to spend: the container stays enabled after both
// touches, where a card with a callback disables it after the first.
TEST_F(GainNotices, ACardThatOpensNothingTakesATouchAndStaysTouchable) {
    auto* challenge = show(ItemObtain::itemObtainWith("", 1, ItemObtain::kChallenge, "Ten foes felled", 0));
    runFor(1);
    tap("totalcontainers");
    tap("totalcontainers");
    EXPECT_TRUE(LayoutView(challenge->getSurface()).get("totalcontainers")->isEnable());
    EXPECT_TRUE(challenge->getParent());
}

TEST_F(GainNotices, ACardFadesInStaysAndGoesByItself) {
    auto* card = show(ItemObtain::itemObtainWith("", 1, ItemObtain::kChallenge, "Ten foes felled", 0));
    // The card leaves its parent during the run, and without this reference it could be gone
    // before getParent() and getClosed() are asked.
    engine::Ref<ItemObtain> held(card);
    runFor(3.2);
    EXPECT_TRUE(card->getParent());
    // 3.2 and 0.6 seconds add up to 3.8, so the card has to go between these two moments. A change
    // to its fade or waiting times must keep their sum in that range.
    runFor(0.6);
    EXPECT_FALSE(card->getParent());
    EXPECT_TRUE(card->getClosed());
}

TEST_F(GainNotices, TheSparkleGoesOnceItHasPlayedAndTheCardStays) {
    auto* card = show(ItemObtain::itemObtainWith("", 1, ItemObtain::kChallenge, "Ten foes felled", 0));
    const auto sparkles = [card] {
        size_t count = 0;
        std::function<void(const engine::Node&)> visit = [&](const engine::Node& parent) {
            for (engine::Node* child : parent.getChildren()) {
                // The cast gives a pointer, and comparing it with null adds 1 for an animation and
                // 0 for any other node.
                count += dynamic_cast<ui::SimpleAnimat*>(child) != nullptr;
                visit(*child);
            }
        };
        visit(*card);
        return count;
    };
    EXPECT_EQ(sparkles(), 1u);
    runFor(2.5);
    // At 2.5 seconds the card is still shown, so a sparkle count of 0 means that the animation
    // removed itself and did not just leave with the card.
    ASSERT_TRUE(card->getParent());
    EXPECT_EQ(sparkles(), 0u);
}

TEST_F(GainNotices, ACardStandsAboveTheMiddleAndLetsTouchesBesideItThrough) {
    auto* card = show(ItemObtain::itemObtainWith("item/1.png", 3, ItemObtain::kItemGain, "Iron Blade", 2));
    ASSERT_NE(card, nullptr);
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    const engine::Node* container = LayoutView(card->getSurface()).get("totalcontainers");
    ASSERT_NE(container, nullptr);
    // The card's position is its left side, so half the container's width is taken off the middle
    // of the screen. With a screen 960 wide and a container of 200, x is 480 - 100 = 380.
    // Vertically it stands 60 above the middle.
    EXPECT_EQ(card->getPosition(), engine::Point(screen.width / 2 - container->getContentSize().width / 2,
                                                 screen.height / 2 + 60));
    // The surface itself takes no touches, so those beside the card reach what lies below; the
    // container inside it still takes its own.
    EXPECT_FALSE(card->getSurface()->isTouchEnable());

    const auto* holder = childWith<NodeRGB>(*container, [](const NodeRGB&) { return true; });
    ASSERT_NE(holder, nullptr);
    const engine::Node& content = *holder;
    const auto* name = childWith<engine::LabelTTF>(
        content, [](const engine::LabelTTF& label) { return label.getString() == "Iron Blade"; });
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getFontName(), "song");
    EXPECT_EQ(name->getFontSize(), 20);
    EXPECT_EQ(name->getColor(), engine::Color3::fromRgb(0x3D84DC)) << "the colour of quality 2";
    // The texts and the icon are mirrored in y like the frame, each about its own anchor.
    EXPECT_EQ(name->getScaleY(), -1);
    EXPECT_EQ(name->getPosition(), centreIn(*card, "ms2"));

    const auto* icon = childWith<engine::Sprite>(content, [](const engine::Sprite& sprite) {
        return sprite.getZOrder() == 2 && sprite.getTexture()->getPath().ends_with("item/1.png");
    });
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getPosition(), centreIn(*card, "tb"));
    EXPECT_EQ(icon->getScaleY(), -1);
    const auto* count = childWith<engine::LabelTTF>(
        content, [](const engine::LabelTTF& label) { return label.getString() == "3"; });
    ASSERT_NE(count, nullptr);
    // The count must lie above the icon, which has z-order 2, or the icon would cover it.
    EXPECT_EQ(count->getZOrder(), 3);
    EXPECT_EQ(count->getFontSize(), 14);
    EXPECT_EQ(count->getAnchorPoint(), engine::Point(1, 0));
    // The label is anchored at its right edge, which ends half its own width inside the icon's
    // right edge. With the icon at x 50 and 40 wide and a label 10 wide, that is 50 + 20 - 5 = 65,
    // against an edge at 70.
    EXPECT_EQ(count->getPosition(), engine::Point(icon->getPositionX() + icon->getContentSize().width / 2 -
                                                      count->getContentSize().width / 2,
                                                  icon->getPositionY() + icon->getContentSize().height / 2));
}

// The code and the app id decide together: with the same code 1180, the id 31 gives size 18 and
// the id 30 the usual 20. The card is made anew for each row, after both values are set, because
// the size is chosen when the label is built.
TEST_F(GainNotices, ATraditionalChineseEditionWritesTheNameSmaller) {
    PublicConst& build = *PublicConst::getInstance();
    const int16_t code = build.getCocode();
    const int32_t appid = build.getAppid();
    const struct {
        int16_t code;
        int32_t appid;
        float size;
    } cases[] = {{1180, 31, 18}, {1180, 30, 20}};
    for (const auto& each : cases) {
        build.setCocode(each.code);
        build.setAppid(each.appid);
        const engine::Ref<ItemObtain> card(
            ItemObtain::itemObtainWith("item/1.png", 1, ItemObtain::kItemGain, "Iron Blade", 2));
        const engine::Node* container = LayoutView(card->getSurface()).get("totalcontainers");
        ASSERT_NE(container, nullptr);
        const auto* content = childWith<NodeRGB>(*container, [](const NodeRGB&) { return true; });
        ASSERT_NE(content, nullptr);
        const auto* name = childWith<engine::LabelTTF>(
            *content, [](const engine::LabelTTF& label) { return label.getString() == "Iron Blade"; });
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getFontSize(), each.size) << each.code << ", " << each.appid;
    }
    // PublicConst is one object for the whole program, so the values read at the start are put
    // back for the tests that run after this one.
    build.setCocode(code);
    build.setAppid(appid);
}

// With the guide alert set, a gain card becomes a step of the guide. Making it uses up the alert,
// the trail points at it, and it no longer leaves by itself, so that the player has time to touch
// it.
TEST_F(GainNotices, ACardThatTheGuideAlertWaitsForSpendsTheAlertStaysAndLetsTheTrailGoWhenTouched) {
    MainController::userData->setGuideAlert(1);
    int touches = 0;
    auto* card = show(ItemObtain::itemObtainWith("", 1, ItemObtain::kItemGain, "Herb", 0,
                                                 [&](engine::Node*) { ++touches; }));
    engine::Ref<ItemObtain> held(card);
    EXPECT_EQ(MainController::userData->getGuideAlert(), 0u);
    EXPECT_EQ(NewPlayerHelper::getStaticTramOwner(), card) << "the trail points at it";
    // Four seconds is longer than the 3.8 after which an ordinary card has gone.
    runFor(4);
    EXPECT_TRUE(card->getParent());
    EXPECT_FALSE(card->getClosed());

    tap("totalcontainers");
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(NewPlayerHelper::getStaticTramOwner(), nullptr);
}

// The arguments after the path are the icon's index in the batch and the size of the batch, here
// the first of one. The last is the quality, which picks the frame picture pz2.png.
TEST_F(GainNotices, AnIconOfABatchRisesFromBelowTheMiddleInItsQualityFrame) {
    const size_t played = host.audio().effects.size();
    auto* notice = show(PropObtain::PropObtainWith("item/3.png", 0, 1, ItemObtain::kItemGain, "", 2));
    ASSERT_NE(notice, nullptr);
    engine::Ref<PropObtain> held(notice);
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    EXPECT_EQ(notice->getPosition(), engine::Point(screen.width / 2, screen.height / 2 + 100));
    EXPECT_FALSE(notice->getSurface()->isTouchEnable());
    const engine::Node* container = LayoutView(notice->getSurface()).get("totalcontainers");
    ASSERT_NE(container, nullptr);
    // The content is held on its own because its final position is read at the end, when the
    // notice has already left the stage.
    engine::Ref<NodeRGB> content(childWith<NodeRGB>(*container, [](const NodeRGB&) { return true; }));
    ASSERT_NE(content, nullptr);
    // The content starts fully transparent. In a larger batch the later icons wait for those
    // before them, and they must not be seen until then.
    EXPECT_EQ(content->getOpacity(), 0) << "until its turn";
    const auto* frame = childWith<engine::Sprite>(*content, [](const engine::Sprite& sprite) {
        return sprite.getTexture()->getPath().ends_with("pz2.png");
    });
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getZOrder(), 1);
    // The frame is set off from the centre of the layout's component by (-9, -7), and the icon
    // takes the frame's position, so the two must be moved together.
    EXPECT_EQ(frame->getPosition(), centreIn(*notice, "tb") + engine::Point(-9, -7));
    const auto* icon = childWith<engine::Sprite>(*content, [](const engine::Sprite& sprite) {
        return sprite.getTexture()->getPath().ends_with("item/3.png");
    });
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getZOrder(), 2);
    EXPECT_EQ(icon->getPosition(), frame->getPosition());
    EXPECT_EQ(icon->getScaleY(), -1);
    const auto* background = childWith<engine::Sprite>(*content, [](const engine::Sprite& sprite) {
        return sprite.getTexture()->getPath().ends_with("big_picture/wphd.png");
    });
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_EQ(background->getScaleY(), -1);
    ASSERT_EQ(host.audio().effects.size(), played + 1);
    EXPECT_THAT(host.audio().effects.back().path, HasSubstr("getitem"));
    runFor(1.5);
    EXPECT_FALSE(notice->getParent());
    // The drift moves the content inside the notice and not the notice itself, and it ends 120
    // from where it began.
    EXPECT_EQ(content->getPosition(), engine::Point(0, 120)) << "it drifted as it faded";
}

// The fade time falls in steps at 5, 15 and 50 icons, and the rows stand on both sides of the
// steps: 4 and 5, 14 and 15, 49 and 50. From 0.4 seconds it is divided by 1.5, then by 2, then by
// 2.5.
TEST_F(GainNotices, ABatchOfIconsFadesTheQuickerTheLargerItIs) {
    const struct {
        int total;
        float seconds;
    } cases[] = {{1, 0.4f},  {4, 0.4f},  {5, 0.4f / 1.5f}, {14, 0.4f / 1.5f},
                 {15, 0.2f}, {49, 0.2f}, {50, 0.16f}};
    for (const auto& [total, seconds] : cases)
        EXPECT_FLOAT_EQ(PropObtain::fadeTimeFor(total), seconds) << total;

    // The last of four, index 3, has three icons to wait for. A batch of four still uses the
    // longest fade time, 0.4 seconds.
    auto* last = show(PropObtain::PropObtainWith("item/3.png", 3, 4, ItemObtain::kItemGain, "", 2));
    engine::Ref<PropObtain> held(last);
    // It waits for those before it, then fades in and out.
    runFor(0.2 + 3 * 0.2 + 0.4 + 0.5);
    // The run above adds up to 0.2 + 0.6 + 0.4 + 0.5 = 1.7 seconds. The icon is still there then
    // and has gone at 1.9, so a change to the wait between icons or to the fade shows up here.
    EXPECT_TRUE(last->getParent());
    runFor(0.2);
    EXPECT_FALSE(last->getParent());
}

} // namespace
} // namespace test
