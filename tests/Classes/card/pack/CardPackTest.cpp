// The card pack and the equipped cards of the divination screen as they are played, against the stand-in's
// cards: their cells and marks, the slots that the role's level opens, a tap that opens a card's info box,
// and equipping and taking off by dragging.

#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/card/CCardMegBox.h"
#include "Classes/card/CSwallowUI.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/card/pack/CCardpack.h"
#include "Classes/card/pack/CLicensing.h"
#include "Classes/card/pack/CardCells.h"
#include "Classes/item/ItemShow.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/DivineSwallow.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

// Message numbers of requests that the client sends, as the tests look for them on the server.
// kEquip serves both directions: its body starts with 1 to equip and 2 to take off, followed by
// the card's id.
constexpr uint16_t kState = 0x6102;
constexpr uint16_t kEquip = 0x6104;
constexpr uint16_t kDetail = 0x610A;
constexpr uint16_t kSwallow = 0x610E;
constexpr uint16_t kAutoState = 0x6119;

// Appends one card record to a packet that may already hold an operation byte. The order and
// widths of the fields are the wire format, so a change here must match what the client reads. The
// detail and the equipped flag are not part of the record, which is why a changed card has to keep
// them from what the panel already holds.
Packet writeCard(Packet packet, const CCardAtt& card) {
    packet.u64(card.id).u16(uint16_t(card.slot)).u32(card.nameId).string(card.label).u8(card.colour);
    return packet.u32(card.carriedValue)
        .u32(card.animId)
        .u8(card.level)
        .u32(card.progress)
        .u8(card.lockState);
}

// The accessors go through CDivine::getDivine() without a check, so they may be used only between
// openDivination() and the closing of the screen. They look the nodes up afresh on each call,
// since cells come and go as cards move.
class CardPack : public InGame {
protected:
    // Level 42 fixes how many equipped slots are open: (42 - 25) / 8 + 1 = 3, so slots 0 to 2 are
    // open and 3 to 5 closed. Several tests below rest on that split.
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().level = 42; }

    // Walks through the menus as a player would and returns once the screen has its data. Waiting
    // for the net wait to go matters: until the replies are in, the pack and the equipped side may
    // not hold their cards yet.
    CDivine& openDivination() {
        if (!isShown("1"))
            tap("nk2");
        EXPECT_TRUE(runUntil([this] { return isShown("1"); }, 2));
        tap("1");
        EXPECT_TRUE(runUntil([this] { return isShown("xuehun"); }, 2));
        tap("xuehun");
        // Taking the state request here also proves that opening the screen sent one.
        EXPECT_TRUE(server.next(kState).type);
        waitForReplies();
        EXPECT_TRUE(runUntil([this] { return CDivine::getDivine() && isShown("but6") && !netWaitShown(); }));
        return *CDivine::getDivine();
    }
    LayoutView view() const { return LayoutView(CDivine::getDivine()->getSurface()); }
    CCardpack& pack() const { return *CDivine::getDivine()->getCardPack(); }
    CLicensing& equipped() const { return *CDivine::getDivine()->getLicensing(); }
    // Slots count from 0 but the layout's names from 1, so slot 13 lies in node "14". The result
    // is null when no card is drawn there, and the tests use that to see that a card has gone.
    ItemShow* packCell(int slot) const { return cardCellOn(view().find(std::to_string(slot + 1)), slot); }
    // The six equipped slots are itemshow1 to itemshow6 and their covers itemshow7 to itemshow12,
    // so slot 5 has its cell in itemshow6 and its cover in itemshow12.
    ItemShow* equippedCell(int slot) const {
        return cardCellOn(view().find("itemshow" + std::to_string(slot + 1)), slot);
    }
    /// The words on a slot's cover.
    std::string coverOf(int slot) const {
        // The cover has pictures among its children too, so the first child that is a TextShow is
        // taken. A cover without words gives an empty string.
        for (engine::Node* child : view().get("itemshow" + std::to_string(slot + 7))->getChildren())
            if (auto* words = dynamic_cast<TextShow*>(child))
                return words->displayedText();
        return {};
    }
};

// The levels stand in pairs around the borders. For 64 the count is 39 / 8 + 1 = 5 and for 65 it
// is 40 / 8 + 1 = 6. Level 120 would give 95 / 8 + 1 = 12 and must be held at 6, the number of
// slots there are. Level 24 would give -1 / 8 + 1 = 1, as the division cuts towards zero, and must
// be held at 0.
TEST(EquippedCardSlots, OneOpensAtLevel25AndAnotherEveryEightLevels) {
    // Below 25 every slot is closed, though the count of levels past 25 rounds up to a slot there.
    const std::pair<int, int> levels[] = {{1, 0},  {18, 0}, {24, 0}, {25, 1}, {32, 1},
                                          {33, 2}, {57, 5}, {64, 5}, {65, 6}, {120, 6}};
    for (const auto& [level, open] : levels)
        EXPECT_EQ(CLicensing::openSlotCount(level), open) << level;
}

TEST_F(CardPack, ShowsThePackAndTheEquippedCardsWithTheSlotsTheLevelOpens) {
    openDivination();
    const std::vector<CCardAtt> cards = pack().getPackCardInfo();
    ASSERT_EQ(cards.size(), 6u);
    for (const CCardAtt& card : cards) {
        ItemShow* cell = packCell(card.slot);
        ASSERT_TRUE(cell) << card.slot;
        EXPECT_TRUE(cell->isVisible());
        // The tags nest: the cell holds the picture under the slot plus kPicture, and the picture
        // holds the icon under plain kIcon but the lock mark under the slot plus kLock. Slot
        // numbers keep the first and last apart from one cell to the next.
        engine::Node* picture = cell->getChildByTag(card.slot + cardtag::kPicture);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->getChildByTag(cardtag::kIcon));
        // Only state 1 shows the mark; an upgrading card, state 2, must not be taken for a locked
        // one.
        EXPECT_EQ(picture->getChildByTag(card.slot + cardtag::kLock) != nullptr, card.lockState == 1);
        EXPECT_FALSE(cell->isEnableChildren());
    }
    EXPECT_EQ(equipped().getEquCardInfo().size(), 2u);
    EXPECT_TRUE(equippedCell(0) && equippedCell(1));
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_FALSE(view().isVisible("itemshow" + std::to_string(slot + 7))) << "open at 42: " << slot;
    // A closed slot names the level that opens it, 25 + 8 * slot: 49 for slot 3 and 65 for slot 5.
    EXPECT_EQ(coverOf(3), "LV.49\n");
    EXPECT_EQ(coverOf(5), "LV.65\n");
    saveScreenshot("card_pack");
}

TEST_F(CardPack, ATappedCardOpensItsInfoBoxWhichLevelsItUpAndLocksIt) {
    CDivine& divine = openDivination();
    const CCardAtt first = pack().getPackCardInfo().front();
    tap(*packCell(first.slot));
    // Packet(0) serves only to build the expected bytes; its own message number is not compared.
    // The request carries nothing but the card's id.
    EXPECT_EQ(server.next(kDetail).body, Packet(0).u64(first.id).body);
    waitForReplies();
    ASSERT_TRUE(runUntil([this] { return findNode<CCardMegBox>() != nullptr; }, 2));
    EXPECT_EQ(divine.getClickCard().id, first.id);
    EXPECT_TRUE(isShown("but0")) << "a pack card can be equipped";
    EXPECT_EQ(findNode<CCardMegBox>()->getAnchorPoint(), (engine::Point{0.5f, 0.5f}));
    saveScreenshot("card_pack_info_box");

    // Read before the tap, because levelling up spends these points. One reply must then reach
    // three places: the box's card, the screen's points and the digits in the pack cell.
    const uint32_t soulPoints = divine.getSoulPoints();
    tap("but1");
    waitForReplies();
    EXPECT_EQ(findNode<CCardMegBox>()->card().level, first.level + 1);
    EXPECT_LT(divine.getSoulPoints(), soulPoints) << "the screen hears of the level-up";
    auto* level = packCell(first.slot)
                      ->getChildByTag(first.slot + cardtag::kPicture)
                      ->getChildByTag<engine::LabelAtlas>(cardtag::kLevel);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->getString(), std::to_string(first.level + 1)) << "and so does the card's cell";

    tap("suoding");
    waitForReplies();
    // The reply only starts the closing; the frames let the box leave the tree before it is looked
    // for.
    runFrames(2);
    EXPECT_FALSE(findNode<CCardMegBox>()) << "locking closes the box";
    engine::Node* picture = packCell(first.slot)->getChildByTag(first.slot + cardtag::kPicture);
    EXPECT_TRUE(picture->getChildByTag(first.slot + cardtag::kLock));
    EXPECT_EQ(pack().getPackCardInfo().front().lockState, 1);
}

TEST_F(CardPack, AnEquipResultClosesTheOpenInfoBoxAndFreesItsCardsSlot) {
    CDivine& divine = openDivination();
    const CCardAtt first = pack().getPackCardInfo().front();
    tap(*packCell(first.slot));
    waitForReplies();
    ASSERT_TRUE(runUntil([this] { return findNode<CCardMegBox>() != nullptr; }, 2));
    const int freeSlots = divine.getFreeSlots();
    // The result comes without an equip request from this test, so the screen has to act on the
    // card id in the message alone: close the box, drop the card and count its slot as free.
    push(Packet(0x6105).u8(1).u64(first.id).string("Equipped").u32(1500));
    runFrames(2);
    EXPECT_FALSE(findNode<CCardMegBox>());
    EXPECT_EQ(divine.getFreeSlots(), freeSlots + 1);
    EXPECT_EQ(packCell(first.slot), nullptr) << "the card left the pack";
}

TEST_F(CardPack, ATapAsksNothingWhileASaleIsOpenAndFeedsTheSwallowedCardInSwallowMode) {
    CDivine& divine = openDivination();
    const CCardAtt first = pack().getPackCardInfo().front();
    divine.setCurstate(CDivine::Selling);
    tap(*packCell(first.slot));
    // A request that must not come cannot be waited for, so a few frames are run to give it the
    // chance to appear.
    runFrames(3);
    EXPECT_FALSE(server.received(kDetail));
    EXPECT_EQ(pack().clickedCard().id, first.id) << "the tap is still noted";

    divine.setCurstate(CDivine::Swallowing);
    // The tapped card is in the list, so mode 1 leaves it enabled and the tap gets through. The
    // request must still carry the target 4242 and not the id of the tapped card.
    pack().setEnableBloodsoul(4242, {first.id}, 1);
    tap(*packCell(first.slot));
    EXPECT_EQ(server.next(kSwallow).body, Packet(0).u64(4242).u8(0).body) << "the target, whichever card";
    EXPECT_FALSE(server.received(kDetail));
}

TEST_F(CardPack, WithoutTheInfoBoxsLayoutATapOpensNothingAndTheNextTapAsksAgain) {
    CDivine& divine = openDivination();
    // Taken away after the screen is open: the box reads its layout when it is about to be shown,
    // so the screen itself is not touched.
    loseFile("ui_xuehun1.gui.xml");
    const CCardAtt first = pack().getPackCardInfo().front();
    // The second round shows that the failed opening left nothing behind. A remaining box pointer
    // or net wait would keep the second tap from asking again.
    for (int round = 0; round < 2; ++round) {
        tap(*packCell(first.slot));
        EXPECT_EQ(server.next(kDetail).body, Packet(0).u64(first.id).body) << round;
        waitForReplies();
        runFrames(2);
        EXPECT_FALSE(findNode<CCardMegBox>());
        EXPECT_FALSE(divine.getMessageBox());
        EXPECT_FALSE(netWaitShown());
    }
    EXPECT_EQ(CDivine::getDivine(), &divine);
}

TEST_F(CardPack, TheInfoBoxClosedByItsButtonOrAClosingChildTellsTheDivinationThatNoBoxIsOpen) {
    CDivine& divine = openDivination();
    const CCardAtt first = pack().getPackCardInfo().front();
    struct Case {
        int backFlag; // 0: the box's own close button
        bool closes;
    };
    // Flag 0 stands for the real close button, kCloseBack for a child that closes the box with
    // itself, and 91 for a flag that the box must ignore.
    for (const Case& each : {Case{0, true}, Case{CCardMegBox::kCloseBack, true}, Case{91, false}}) {
        tap(*packCell(first.slot));
        waitForReplies();
        // Every round needs a fresh box, so the one before must be fully gone and the screen's
        // pointer cleared.
        ASSERT_TRUE(runUntil([&] { return divine.getMessageBox() != nullptr; }, 2)) << each.backFlag;
        EXPECT_EQ(divine.getIsPackOrEqu(), kOpenedFromPack);
        CCardMegBox* box = divine.getMessageBox();
        if (each.backFlag == 0)
            tap("close");
        else
            box->goBack(0, each.backFlag);
        runFrames(2);
        // The box pointer and the note of where the card was opened from must change together:
        // both reset on closing, both kept when the flag is ignored.
        EXPECT_EQ(divine.getMessageBox() == nullptr, each.closes) << each.backFlag;
        EXPECT_EQ(divine.getIsPackOrEqu() == kNoCardOpened, each.closes) << each.backFlag;
        if (!each.closes) {
            // The ignored flag left the box open, so it is closed here by hand.
            box->setClosedEvent();
            runFrames(2);
        }
    }
}

TEST_F(CardPack, ALevelUpReplyAfterTheScreensHaveClosedReachesNobody) {
    openDivination();
    tap(*packCell(pack().getPackCardInfo().front().slot));
    waitForReplies();
    ASSERT_TRUE(runUntil([this] { return findNode<CCardMegBox>() != nullptr; }, 2));
    // The screens are closed with the box still open, so both the box and the screen go away while
    // a reply could still be under way.
    closeScreens();
    runFrames(3);
    EXPECT_FALSE(findNode<CCardMegBox>());
    EXPECT_FALSE(CDivine::getDivine());
    // No expectation follows: the test holds if the handler copes with neither the box nor the
    // screen being there.
    push(Packet(0x6120).u32(900).u32(40).u32(0).u32(300).u8(0).string(""));
    runFrames(2);
}

TEST_F(CardPack, AnUpgradingCardAsksForItsUpgradeInsteadOfItsDetail) {
    openDivination();
    CCardAtt card = pack().getPackCardInfo()[1];
    ASSERT_TRUE(card.detail.hasAttributes);
    // State 2 is an upgrade in progress. The attributes are cleared in the copy only, so the check
    // after the reorder shows that the pack takes over the changed state but not the copy's
    // detail.
    card.lockState = 2;
    card.detail.hasAttributes = false;
    pack().reorderPackBloodsou(card);
    EXPECT_TRUE(pack().getPackCardInfo()[1].detail.hasAttributes) << "the detail stays the pack card's";
    tap(*packCell(card.slot));
    // The state chosen by the reorder decides the request: the same tap that would ask for the
    // detail now asks for the upgrade's status, with the same body.
    EXPECT_EQ(server.next(kAutoState).body, Packet(0).u64(card.id).body);
    EXPECT_FALSE(server.received(kDetail));

    // A card that comes flagged as equipped is kept as a pack card, and wears its badge in the pack.
    CCardAtt moved = card;
    moved.id = 0x7002;
    moved.slot = 13;
    moved.equipped = true;
    pack().addCardInfo(moved, true, moved.slot);
    EXPECT_FALSE(pack().getPackCardInfo().back().equipped);
    ASSERT_TRUE(cardPictureOn(view().get("14"), 13));
    EXPECT_TRUE(cardPictureOn(view().get("14"), 13)->getChildByTag(13 + cardtag::kBadge));
}

TEST_F(CardPack, AnEquippedCardAsksNothingWhileASaleOrASwallowIsOnAndAnUpgradingOneAsksForItsUpgrade) {
    CDivine& divine = openDivination();
    CCardAtt worn = equipped().getEquCardInfo()[0];
    divine.setCurstate(CDivine::Selling);
    tap(*equippedCell(worn.slot));
    // Back to Idle first, so that the next refusal is due to the swallow state alone.
    divine.setCurstate(CDivine::Idle);
    pack().setSwallowState(true);
    tap(*equippedCell(worn.slot));
    pack().setSwallowState(false);
    runFrames(3);
    EXPECT_FALSE(server.received(kDetail));
    EXPECT_FALSE(server.received(kAutoState));
    EXPECT_NE(divine.getIsPackOrEqu(), kOpenedFromEquipped) << "a refused tap is not noted";

    // Nor while drawn cards fly into the pack.
    tap("but6");
    waitForReplies();
    // The action count is the number of cards in flight. Waiting for it to rise makes sure that
    // the tap falls within the flight and not before it.
    ASSERT_TRUE(runUntil([&] { return divine.getActionCount() > 0; }, 2));
    tap(*equippedCell(worn.slot));
    EXPECT_FALSE(server.received(kDetail));
    EXPECT_NE(divine.getIsPackOrEqu(), kOpenedFromEquipped);
    ASSERT_TRUE(runUntil([&] { return divine.getActionCount() == 0; }, 3));

    worn.lockState = 2;
    // Operation 3 changes a card that is already there. 0x6106 speaks to the equipped side and
    // 0x6107 to the pack, with the same record after the operation byte.
    push(writeCard(Packet(0x6106).u8(3), worn));
    tap(*equippedCell(worn.slot));
    EXPECT_EQ(server.next(kAutoState).body, Packet(0).u64(worn.id).body);
    EXPECT_FALSE(server.received(kDetail));
    EXPECT_EQ(divine.getIsPackOrEqu(), kOpenedFromEquipped);
    EXPECT_EQ(divine.getClickCard().id, worn.id);
}

TEST_F(CardPack, ACardDraggedToTheEquippedAreaIsEquippedAndDraggedBackIsTakenOff) {
    openDivination();
    const CCardAtt moving = pack().getPackCardInfo()[1];
    const engine::Point from = viewRect(*packCell(moving.slot)).centre();
    // uiitemshow is the drop area of the equipped side and uilistbaseitem that of the pack; where
    // the card is let go decides what is asked.
    drag(from, viewRect(*view().get("uiitemshow")).centre(), 0.6);
    EXPECT_EQ(server.next(kEquip).body, Packet(0).u8(1).u64(moving.id).body);
    waitForReplies();
    runFrames(3);
    EXPECT_FALSE(packCell(moving.slot)) << "gone from the pack";
    ASSERT_EQ(equipped().getEquCardInfo().size(), 3u);
    // The new card is the last in the list. Its slot is one of the equipped side and has nothing
    // to do with the one it left in the pack, so the later steps use worn.slot and not
    // moving.slot.
    const CCardAtt worn = equipped().getEquCardInfo().back();
    EXPECT_EQ(worn.id, moving.id);
    ASSERT_TRUE(equippedCell(worn.slot));
    saveScreenshot("card_pack_equipped");

    drag(viewRect(*equippedCell(worn.slot)).centre(), viewRect(*view().get("uilistbaseitem")).centre(), 0.6);
    EXPECT_EQ(server.next(kEquip).body, Packet(0).u8(2).u64(moving.id).body);
    waitForReplies();
    runFrames(3);
    EXPECT_EQ(equipped().getEquCardInfo().size(), 2u);
    EXPECT_EQ(pack().getPackCardInfo().size(), 6u) << "back in the pack";
}

TEST_F(CardPack, WhileACardFliesATapIsNotedButAsksNothingAndOnlyAnEquippableCardIsEquippedByADrop) {
    CDivine& divine = openDivination();
    const CCardAtt first = pack().getPackCardInfo().front();
    // An upgrading card would ask for its upgrade instead, and the missing detail request would
    // then prove nothing.
    ASSERT_NE(first.lockState, CCardAtt::Upgrading);
    tap("but6");
    waitForReplies();
    ASSERT_TRUE(runUntil([&] { return divine.getActionCount() == 1; }, 2));
    // Clears what has been received so far, so that the check below speaks of this tap only.
    server.forgetRequests();
    tap(*packCell(first.slot));
    EXPECT_EQ(pack().clickedCard().id, first.id);
    EXPECT_FALSE(server.received(kDetail)) << "no detail while a card flies";
    ASSERT_TRUE(runUntil([&] { return divine.getActionCount() == 0; }, 2));

    // A card that cannot be equipped, and one whose slot the layout lacks, which is kept but not drawn.
    CCardAtt plain = first;
    // Slot 13 is empty in this pack, so the card gets a cell in node "14". Slot 90 would need a
    // node "91": that card must stay in the list all the same, as the list and not the drawing is
    // the pack's content.
    plain.id = 881;
    plain.slot = 13;
    plain.detail.hasAttributes = false;
    pack().addCardInfo(plain, true, plain.slot);
    CCardAtt beyond = plain;
    beyond.id = 882;
    beyond.slot = 90;
    beyond.detail.hasAttributes = true;
    pack().addCardInfo(beyond, true, beyond.slot);
    EXPECT_EQ(pack().getPackCardInfo().back().id, beyond.id);
    ASSERT_TRUE(packCell(plain.slot));
    EXPECT_FALSE(packCell(plain.slot)->isEnableDragDrop()) << "only an equippable card can be dragged";
    EXPECT_TRUE(packCell(first.slot)->isEnableDragDrop());
    EXPECT_EQ(packCell(first.slot)->getDragDropTag(), '[');
    server.forgetRequests();
    // Called directly, because a cell that cannot be dragged would never be picked up by a real
    // drag. The drop has to check the card again by itself.
    pack().dragDrop(view().get("uiitemshow"), packCell(plain.slot));
    EXPECT_FALSE(server.received(kEquip));
    // This card may be equipped, so only the place of the drop can be the reason that nothing is
    // asked.
    drag(viewRect(*packCell(first.slot)).centre(), viewRect(*view().get("uilistbaseitem")).centre(), 0.6);
    runFrames(2);
    EXPECT_FALSE(server.received(kEquip)) << "dropped on the pack itself";
    EXPECT_NE(divine.getCurstate(), CDivine::Equipping);

    // A card drawn into another slot's canvas takes that slot's tags, but its lock mark keeps the card's own.
    CCardAtt locked = first;
    locked.lockState = CCardAtt::Locked;
    pack().createIamge(locked, true, 11);
    engine::Node* picture = cardPictureOn(view().get("12"), 11);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->getChildByTag(11 + cardtag::kName));
    // Whoever looks for the lock mark in such a canvas needs the card's slot, while for the other
    // parts the canvas's slot counts.
    EXPECT_TRUE(picture->getChildByTag(first.slot + cardtag::kLock));
    EXPECT_FALSE(picture->getChildByTag(11 + cardtag::kLock));
}

TEST_F(CardPack, ACellDroppedOnThePackTakesItsSlotsCardOffWhateverItsFlags) {
    CDivine& divine = openDivination();
    // A card that may not be dragged, while a sale is open: neither is asked here.
    CCardAtt worn = equipped().getEquCardInfo()[0];
    // Slot 2 is open at level 42 and free, as the two worn cards have slots 0 and 1. The record is
    // added on the client alone, so the server does not know the id 777.
    worn.id = 777;
    worn.slot = 2;
    worn.detail.hasAttributes = false;
    equipped().addBloodsoul(worn);
    // Only a card that may be taken off can be picked up; a list record may be, with the equipped side's tag.
    EXPECT_FALSE(equippedCell(worn.slot)->isEnableDragDrop());
    ASSERT_TRUE(equipped().getEquCardInfo()[0].detail.hasAttributes);
    EXPECT_TRUE(equippedCell(0)->isEnableDragDrop());
    EXPECT_EQ(equippedCell(0)->getDragDropTag(), 'Z');
    divine.setCurstate(CDivine::Selling);
    // The first argument is the place of the drop and the second the thing dropped. Here the
    // second is a plain area and no ItemShow, so there is no slot to take a card from.
    equipped().doDrag(view().get("uilistbaseitem"), view().get("uilistbaseitem"));
    EXPECT_FALSE(server.received(kEquip)) << "only an item cell is taken off";
    // The card is found through the dropped cell's slot: cell 2 leads to id 777. Neither the
    // missing attributes nor the open sale holds the request back.
    equipped().doDrag(view().get("uilistbaseitem"), equippedCell(worn.slot));
    EXPECT_EQ(server.next(kEquip).body, Packet(0).u8(2).u64(worn.id).body);
    EXPECT_EQ(divine.getCurstate(), CDivine::TakingOff);
}

TEST_F(CardPack, SwallowMarkingGreysOutTheRestAndARebuildUndoesIt) {
    CDivine& divine = openDivination();
    // A copy taken before the marking, so the ids and slots stay usable whatever happens to the
    // pack's own list.
    const std::vector<CCardAtt> cards = pack().getPackCardInfo();
    pack().setSwallowState(true);
    // Card 0 is the target and card 1 the only one that may be fed, so card 2 stands for all the
    // rest: disabled and shown as locked.
    pack().setEnableBloodsoul(cards[0].id, {cards[1].id}, 1);
    EXPECT_FALSE(packCell(cards[2].slot)->isEnable());
    EXPECT_TRUE(packCell(cards[2].slot)->getIsLock());
    EXPECT_TRUE(packCell(cards[1].slot)->isEnable());
    // The placeholders cover the screen's whole pack, whatever count the grid was last given; asked twice,
    // a slot still gets one, the first, locked or not as that call asked.
    pack().setPackMax(1);
    pack().clickEmptyItem(false);
    pack().clickEmptyItem(true);
    auto* placeholder = view().get("15")->getChildByTag<ItemShow>(14 + cardtag::kPlaceholder);
    ASSERT_TRUE(placeholder) << "an empty slot";
    EXPECT_FALSE(placeholder->getIsLock());
    EXPECT_FALSE(view().get("1")->getChildByTag(cardtag::kPlaceholder)) << "a slot with a card";

    // The mask keeps the named card as it is and shuts off the other worn cards, hiding their
    // pictures. Open slots without a card get a placeholder, while the closed ones keep their
    // covers.
    equipped().setMask(equipped().getEquCardInfo()[0].id);
    EXPECT_FALSE(equippedCell(1)->isEnable());
    EXPECT_TRUE(equippedCell(1)->getIsLock());
    EXPECT_FALSE(cardPictureOn(view().get("itemshow2"), 1)->isVisible()) << "its card is hidden";
    EXPECT_TRUE(equippedCell(0)->isEnable());
    EXPECT_TRUE(cardPictureOn(view().get("itemshow1"), 0)->isVisible());
    EXPECT_TRUE(view().get("itemshow3")->getChildByTag(2 + cardtag::kPlaceholder)) << "open and empty";
    EXPECT_FALSE(view().get("itemshow5")->getChildByTag(4 + cardtag::kPlaceholder)) << "still closed";
    saveScreenshot("card_pack_swallow_marks");

    bool rebuilt = false;
    // The call gives two answers. Its result tells whether a first card is there to be seen, and
    // turns false while slot 0 is hidden; the out parameter tells whether the pack has been
    // rebuilt, which becomes true after initAllBloodsouId().
    EXPECT_TRUE(pack().getFirstColorItem(rebuilt));
    EXPECT_FALSE(rebuilt);
    pack().setSwallowVisible(0, false);
    EXPECT_FALSE(pack().getFirstColorItem(rebuilt)) << "a card still in flight";
    pack().setSwallowVisible(0, true);
    divine.setCurstate(CDivine::Swallowing);
    // The rebuild is the way out of the swallow: it sets the screen back to Idle, ends the swallow
    // state and enables the cells again.
    pack().initAllBloodsouId();
    EXPECT_EQ(divine.getCurstate(), CDivine::Idle);
    EXPECT_FALSE(pack().getSwallowState());
    EXPECT_TRUE(packCell(cards[2].slot)->isEnable());
    // With the swallow off the same call leaves no placeholder, whatever its argument says.
    pack().clickEmptyItem(true);
    EXPECT_FALSE(view().get("15")->getChildByTag(14 + cardtag::kPlaceholder))
        << "taken away with the swallow off";
    pack().getFirstColorItem(rebuilt);
    EXPECT_TRUE(rebuilt);

    // Mode 0 shuts off every card, the listed one too; a mode below 0 only names the target.
    pack().setEnableBloodsoul(5, {cards[1].id}, 0);
    EXPECT_FALSE(packCell(cards[1].slot)->isEnable());
    EXPECT_EQ(pack().swallowTarget(), 5u);
    // Undoes mode 0 before the next case; with the cells still shut off, the check of mode -1
    // would fail for the wrong reason.
    pack().initAllBloodsouId();
    pack().setEnableBloodsoul(6, {}, -1);
    EXPECT_TRUE(packCell(cards[2].slot)->isEnable());
    EXPECT_EQ(pack().swallowTarget(), 6u);

    equipped().setUnMask(true);
    EXPECT_TRUE(equippedCell(1)->isEnable());
    EXPECT_TRUE(cardPictureOn(view().get("itemshow2"), 1)->isVisible());
    EXPECT_TRUE(view().get("itemshow3")->getChildByTag(2 + cardtag::kPlaceholder))
        << "an empty slot keeps it";
}

TEST_F(CardPack, AClosedSlotShowsItsCoverThoughTheLayoutHidesIt) {
    // The layout has to be changed before the screen opens, as that is when it is read.
    changeFile("xuehun/ui_xuehun.gui.xml", [](std::string document) {
        const size_t cover = document.find(" name=\"itemshow12\"");
        const std::string shown = "visible=\"true\"";
        // Searching from the cover's name on finds the first visible attribute behind it, which is
        // the cover's own as long as the layout writes it after the name.
        const size_t at = cover == std::string::npos ? cover : document.find(shown, cover);
        EXPECT_NE(at, std::string::npos);
        // The document goes back unchanged when the text is missing, because replace() at npos
        // would throw; the expectation above has already recorded the failure.
        return at == std::string::npos ? document : document.replace(at, shown.size(), "visible=\"false\"");
    });
    openDivination();
    EXPECT_TRUE(view().isVisible("itemshow12")) << "slot 5 is closed at 42";
    EXPECT_EQ(coverOf(5), "LV.65\n");
    // Its level stands in the middle of the cover, above the cover's own pictures.
    engine::Node* cover = view().get("itemshow12");
    const TextShow* words = nullptr;
    for (engine::Node* child : cover->getChildren())
        words = words ? words : dynamic_cast<const TextShow*>(child);
    ASSERT_TRUE(words);
    EXPECT_EQ(words->getAnchorPoint(), (engine::Point{0.5f, 0.5f}));
    EXPECT_EQ(words->getPosition(),
              (engine::Point{cover->getContentSize().width / 2, cover->getContentSize().height / 2}));
    EXPECT_EQ(words->getZOrder(), 5);
}

TEST_F(CardPack, AnEmptySlotWithoutItsCoverIsNotTakenForAnOpenOne) {
    changeFile("xuehun/ui_xuehun.gui.xml", [](std::string document) {
        const std::string cover = " name=\"itemshow9\"";
        const size_t at = document.find(cover);
        EXPECT_NE(at, std::string::npos);
        return at == std::string::npos ? document : document.replace(at, cover.size(), " name=\"xx\"");
    });
    // Must come before the screen opens, since the renamed node is looked for while it is built.
    allowMissing("itemshow9");
    openDivination();
    equipped().setMask(equipped().getEquCardInfo()[0].id);
    // itemshow9 is the cover of slot 2, which is open at level 42 and empty and would normally get
    // a placeholder. Without a cover there is nothing to tell open from closed, and the slot has
    // to count as closed.
    EXPECT_FALSE(view().get("itemshow3")->getChildByTag(2 + cardtag::kPlaceholder));
}

TEST_F(CardPack, SellingTakesOutFreeCardsOnlyOrEveryCardOfTheLowestColour) {
    openDivination();
    const std::vector<CCardAtt> cards = pack().getPackCardInfo();
    const CCardAtt& locked = cards[2];
    ASSERT_EQ(locked.lockState, 1);
    // With false the id names the one card to sell, and a locked card is refused. With true,
    // further down, the id is ignored and the colour decides.
    pack().sellSingleCard(locked.id, false);
    EXPECT_EQ(pack().getPackCardInfo().size(), 6u) << "a locked card stays";
    pack().sellSingleCard(cards[1].id, false);
    EXPECT_EQ(pack().getPackCardInfo().size(), 5u);
    EXPECT_FALSE(packCell(cards[1].slot));
    // The lowest colour goes whole, a locked card of it too.
    ASSERT_EQ(cards[0].colour, 1);
    // Despite its name the method sets the state it is given, here Locked, so that a locked card
    // of the lowest colour is there when that colour is sold.
    pack().deleteLockIcon(cards[0].id, CCardAtt::Locked);
    ASSERT_EQ(pack().getPackCardInfo().front().lockState, CCardAtt::Locked);
    pack().sellSingleCard(0, true);
    for (const CCardAtt& card : pack().getPackCardInfo())
        EXPECT_NE(card.colour, 1);
    EXPECT_FALSE(packCell(cards[0].slot));
    bool rebuilt = false;
    // With its card sold, slot 0 is empty, and the question for the first card must be answered
    // with no.
    EXPECT_FALSE(pack().getFirstColorItem(rebuilt)) << "slot 0 held a card of colour 1";
}

TEST_F(CardPack, AChangedEquippedCardRedrawsOnlyItsLevelAndAChangedPackCardIsDrawnAnew) {
    openDivination();
    const CCardAtt before = equipped().getEquCardInfo()[0];
    ASSERT_EQ(before.slot, 0);
    CCardAtt worn = before;
    worn.level = 10;
    worn.colour = 1;
    // The slot and the name are the panel's own.
    worn.slot = 4;
    worn.label = "Renamed";
    push(writeCard(Packet(0x6106).u8(3), worn));
    auto* digits =
        cardPictureOn(view().get("itemshow1"), 0)->getChildByTag<engine::LabelAtlas>(cardtag::kLevel);
    ASSERT_TRUE(digits);
    // The digits are looked up in the first slot, so this also shows that the card was not moved
    // to slot 4.
    EXPECT_EQ(digits->getString(), "10");
    const CCardAtt after = equipped().getEquCardInfo()[0];
    EXPECT_EQ(after.colour, 1) << "taken, though not drawn";
    EXPECT_EQ(after.slot, 0);
    EXPECT_EQ(after.label, before.label);

    CCardAtt card = pack().getPackCardInfo()[0];
    card.level = 9;
    card.lockState = 1;
    push(writeCard(Packet(0x6107).u8(3), card));
    engine::Node* picture = cardPictureOn(view().get("1"), 0);
    EXPECT_EQ(picture->getChildByTag<engine::LabelAtlas>(cardtag::kLevel)->getString(), "9");
    // The card's slot is 0, so slot plus kLock is just kLock. The mark was not there before and
    // shows that the pack draws the whole card again, not its digits alone.
    EXPECT_TRUE(picture->getChildByTag(cardtag::kLock));
}

TEST_F(CardPack, AChangedEquippedCardReachesTheSwallowPanelExceptDuringAnAutomaticUpgrade) {
    CDivine& divine = openDivination();
    CCardAtt worn = equipped().getEquCardInfo()[0];
    // The clicked card is set by hand, as the swallow list pushed next is for that card and no tap
    // has named it.
    divine.setClickCard(worn);
    Packet list(0);
    // The list is made from the server's own state inside with(), so its contents agree with the
    // cards the client already shows.
    server.with([&](sample::Realm& realm) { list = sample::swallowList(realm, worn.id); });
    server.push(list);
    waitForReplies();
    CSwallowUI* panel = divine.getSwllow();
    ASSERT_NE(panel, nullptr);
    worn.level = 11;
    push(writeCard(Packet(0x6106).u8(3), worn));
    EXPECT_EQ(panel->targetCard().level, 11);

    // The equipped list still takes level 12, but the panel stays at 11: the same message is
    // passed on or held back by the screen's state alone.
    divine.setCurstate(CDivine::AutoUpgrading);
    worn.level = 12;
    push(writeCard(Packet(0x6106).u8(3), worn));
    EXPECT_EQ(equipped().getEquCardInfo()[0].level, 12);
    EXPECT_EQ(panel->targetCard().level, 11) << "the upgrade's own replies keep the panel's card";
}

TEST_F(CardPack, TheExperienceLabelAddsUpTheGainsAndGoes) {
    openDivination();
    const CCardAtt worn = equipped().getEquCardInfo()[0];
    tap(*equippedCell(worn.slot));
    EXPECT_EQ(server.next(kDetail).body, Packet(0).u64(worn.id).body);
    waitForReplies();
    // Showing without a gain gives a plain zero, so the sum needs no gain before it. The two gains
    // after that are added up, 30 + 12 = 42, and not shown one by one.
    equipped().countBloodExp();
    EXPECT_TRUE(showsText("EXP+0")) << "nothing gained yet";
    equipped().initBloodExp(30);
    equipped().initBloodExp(12);
    equipped().countBloodExp();
    EXPECT_TRUE(showsText("EXP+42"));
    // The label removes itself, so it is enough to let time pass.
    runFor(2);
    EXPECT_FALSE(showsText("EXP+42"));
}

TEST_F(CardPack, TheCountdownOfAnAutomaticUpgradeAsksAgainForItsOwnCardThoughAnotherWasTappedSince) {
    openDivination();
    // Operation 1 adds a card: id 0x7001 in slot 9 with the final byte 2, an upgrade in progress.
    // The fields follow the same order as in writeCard().
    push(Packet(0x6107).u8(1).u64(0x7001).u16(9).u32(1).string("").u8(1).u32(0).u32(1).u8(1).u32(0).u8(2));
    // The first number is the time left, 2 seconds, and drives the countdown that the test waits
    // for below.
    server.replyTo(0x6119, Packet(0x611A).u32(2).u32(50).u32(2100).u32(10).u8(3).string("Speed up"));
    tap(*packCell(9));
    EXPECT_EQ(server.next(0x6119).body, Packet(0).u64(0x7001).body);
    waitForReplies();
    ASSERT_NE(CDivine::getDivine()->getQuickUpgrade(), nullptr);
    // Closing the dialog must not stop the countdown, which therefore cannot belong to the dialog.
    tap("close");
    runFrames(2);
    ASSERT_EQ(CDivine::getDivine()->getQuickUpgrade(), nullptr);

    // While the upgrade counts down, the player looks at another card.
    const CCardAtt other = pack().getPackCardInfo().front();
    tap(*packCell(other.slot));
    EXPECT_EQ(server.next(kDetail).body, Packet(0).u64(other.id).body);
    waitForReplies();
    ASSERT_EQ(CDivine::getDivine()->getClickCard().id, other.id);
    // The next status request is left without an answer, so that the dialog opens only from the
    // message pushed by hand further down.
    server.replyTo(0x6119, std::vector<Packet>{});
    // Just past the 2 seconds, enough for the countdown to run out once.
    runFor(2.1);
    EXPECT_EQ(server.next(0x6119).body, Packet(0).u64(0x7001).body)
        << "the upgrading card, not the tapped one";
    // Its status opens the speed-up dialog again, whose speed-up is for that card too.
    push(Packet(0x611A).u32(60).u32(50).u32(2100).u32(10).u8(3).string("Speed up"));
    ASSERT_NE(CDivine::getDivine()->getQuickUpgrade(), nullptr);
    tap("but1");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x611B).body, Packet(0).u64(0x7001).body);
}

TEST_F(CardPack, ALateDetailOfAnotherCardOpensNoBoxForTheOneTapped) {
    openDivination();
    const std::vector<CCardAtt> cards = pack().getPackCardInfo();
    ASSERT_GE(cards.size(), 2u);
    const CCardAtt& tapped = cards[1];
    // The automatic answer is switched off, so that the test alone decides which detail arrives
    // first.
    server.replyTo(kDetail, std::vector<Packet>{});
    tap(*packCell(tapped.slot));
    EXPECT_EQ(server.next(kDetail).body, Packet(0).u64(tapped.id).body);
    // Both answers are alike except for the id and the figure, so the id alone can decide whether
    // the box opens, and the figure tells which answer filled it.
    const auto detailOf = [](uint64_t id, uint32_t figure) {
        return Packet(0x610B)
            .u64(id)
            .u32(figure)
            .u32(0)
            .u32(80)
            .u8(1)
            .string("Attack")
            .u32(120)
            .u32(130)
            .string("")
            .u8(1);
    };
    // The answer to an earlier tap, on another card, comes first.
    push(detailOf(cards[0].id, 111));
    runFrames(2);
    EXPECT_FALSE(findNode<CCardMegBox>());
    // The refused answer must not have used up the wait for the right one: the tapped card's
    // detail still opens the box.
    push(detailOf(tapped.id, 222));
    ASSERT_TRUE(runUntil([this] { return findNode<CCardMegBox>() != nullptr; }, 2));
    EXPECT_EQ(findNode<CCardMegBox>()->card().id, tapped.id);
    EXPECT_EQ(findNode<CCardMegBox>()->card().detail.figure, 222u);
    // The same answer once more opens no second box, which the screen could no longer close.
    push(detailOf(tapped.id, 222));
    runFrames(2);
    EXPECT_EQ(findAll<CCardMegBox>().size(), 1u);
}

} // namespace
} // namespace test
