// The pet card collection as it is played: opened from the main menu against the stand-in's twenty cards.

#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/pet/magic/PetMagicArrayUI.h"

#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pet/PetCardCell.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/detail/PetCardDetail.h"
#include "Classes/pet/select/PetCardSelect.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/PetCards.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

#include <functional>
#include <vector>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

// Plays the collection screen through taps, canned replies and pushed packets, and checks the
// entries, the panel of the called card and the requests that reached the server. Opening it sends
// one list request, whose reply names a capacity and carries the cards. Entries for that capacity
// are then built over several frames and filled once they are there. So a test waits for the entry
// count and runs a further frame before it reads an entry. The index constants count from zero and
// serve for the card list and the entries alike, as both keep the same order.
constexpr size_t kHeld = 20;
// Ten more than the cards held, so the entries from index 20 to 29 exist without a card.
constexpr size_t kCapacity = 30;
constexpr size_t kEmberFox = 0;   // called out
constexpr size_t kMossTurtle = 1; // locked
constexpr size_t kStormHawk = 2;  // new
constexpr size_t kTidePup = 3;
constexpr size_t kStoneGolem = 6; // cannot be called out

// Helpers reach the screen through getInstance(true), which gives null while no collection is
// open, so entry and tapCard may be used only between opening and closing.
class PetCards : public InGame {
protected:
    // Goes through the main menu as a player does and returns once the request is answered and the
    // wait sign is gone. The entries may still be growing then, which is why callers wait for
    // entryCount themselves.
    PetCardUI& openCollection() {
        tap("nk2");
        EXPECT_TRUE(runUntil([this] { return isShown("3"); }, 2));
        tap("3");
        // Taking the request off the server's record here means that a later look for 0x6600 sees
        // only requests sent after the opening.
        EXPECT_TRUE(server.next(0x6600).type);
        waitForReplies();
        EXPECT_TRUE(runUntil([this] { return PetCardUI::getInstance(true) && !netWaitShown(); }));
        return *PetCardUI::getInstance(true);
    }
    // Asks for the entry anew on each call, so a view is not held over from before a list was
    // replaced.
    static LayoutView entry(size_t index) { return PetCardUI::getInstance(true)->entry(index); }
    // The mark sits two levels down: the slot holds a card cell, and the cell holds the tagged
    // lock. A slot that is missing counts as unlocked.
    static bool hasLockMark(LayoutView view, const char* slot) {
        auto* holder = view.get(slot);
        if (!holder)
            return false;
        for (engine::Node* child : holder->getChildren())
            if (child->getChildByTag(kPetCardLockTag))
                return true;
        return false;
    }
    // The same two-level search as for the lock, in slot "1", which has to exist.
    static bool hasNewMark(LayoutView view) {
        for (engine::Node* child : view.get("1")->getChildren())
            if (child->getChildByTag(ItemShow::kNewMark))
                return true;
        return false;
    }
    // An entry without a card gives null here. The assertion then leaves this helper but not the
    // test that called it, so the checks after the tap fail as well.
    void tapCard(size_t index) {
        engine::Node* slot = PetCardUI::getInstance(true)->getAPetWithIndex(int(index));
        ASSERT_NE(slot, nullptr);
        tap(*slot);
    }
};

// Covers one visit from end to end: turned away below the level, let in above it, every kind of
// mark read from an entry, and the world brought back at the close.
TEST_F(PetCards, TheMainMenuOpensTheCollectionWithTheCalledCardBeside) {
    // One below the level that the message names, so the menu has to turn the player away.
    user().setLevel(9);
    tap("nk2");
    ASSERT_TRUE(runUntil([this] { return isShown("3"); }, 2));
    tap("3");
    EXPECT_THAT(confirmText(), HasSubstr("Pet cards open at level 10."));
    confirm();
    EXPECT_EQ(PetCardUI::getInstance(true), nullptr);
    // The refusal comes from the client alone: no list was asked for.
    EXPECT_FALSE(server.received(0x6600));
    tap("close");
    runFrames(2);

    user().setLevel(12);
    PetCardUI& collection = openCollection();
    // The count goes by the capacity of 30 and not by the 20 cards, so reaching it means that the
    // building is over.
    ASSERT_TRUE(runUntil([&] { return collection.entryCount() == kCapacity; }));
    runFrames(1);
    EXPECT_FALSE(netWaitShown());
    EXPECT_TRUE(collection.isVisible());
    EXPECT_FALSE(world().isVisible());
    ASSERT_NE(MainMenuUI::getInstance(), nullptr);
    EXPECT_TRUE(MainMenuUI::getInstance()->isVisible()) << "the menu stays shown beneath the collection";
    EXPECT_EQ(textOf("cys1"), "20/30");
    // Index 19 is the last card and index 20 the first entry without one, so the two checks
    // together fix the boundary.
    EXPECT_NE(collection.getAPetWithIndex(int(kHeld) - 1), nullptr);
    EXPECT_EQ(collection.getAPetWithIndex(int(kHeld)), nullptr) << "entries past the cards are not listed";
    EXPECT_FALSE(isShown("nokasm"));

    ASSERT_NE(collection.currentPetCard(), nullptr);
    EXPECT_EQ(collection.currentPetCard()->name, "Ember Fox");
    LayoutView panel(collection.getSurface());
    EXPECT_TRUE(panel.isVisible("nk1"));
    EXPECT_EQ(panel.inside("nk1").textOf("ms0"), "Ember Fox");
    EXPECT_EQ(panel.inside("nk1").textOf("hsxl"), "Wild");
    EXPECT_EQ(panel.inside("nk1").textOf("ms"), "120-160");
    // The four trailing spaces belong to the text: they part it from the array note, which this
    // card lacks. With the note it reads "Battle-ready    Array bonus".
    EXPECT_EQ(panel.inside("nk1").textOf("txwz1"), "Battle-ready    ");
    // Level, rating and kind each from its own field.
    EXPECT_EQ(panel.inside("nk1").textOf("ms2"), "24");
    EXPECT_EQ(panel.inside("nk1").textOf("ms3"), "3400");
    EXPECT_EQ(panel.inside("nk1").textOf("ms1"), "Fire");
    EXPECT_EQ(entry(kEmberFox).textOf("tx0"), "24");
    EXPECT_EQ(entry(kEmberFox).textOf("tx2"), "3400");
    EXPECT_EQ(entry(kEmberFox).textOf("tx4"), "Fire");
    EXPECT_EQ(entry(kStormHawk).textOf("hsxl"), "Sky");

    // Called, uncallable, assisting, locked and new cards each wear their mark.
    EXPECT_TRUE(entry(kEmberFox).isVisible("dqzh"));
    EXPECT_FALSE(entry(kEmberFox).isVisible("bkzh"));
    EXPECT_TRUE(entry(kStoneGolem).isVisible("bkzh"));
    EXPECT_FALSE(entry(kTidePup).isVisible("bkzh"));
    // Index 4 is the card that stands in the first assist place; Tide Pup, one before it, has no
    // place.
    EXPECT_TRUE(entry(4).isVisible("dqzz"));
    EXPECT_FALSE(entry(kTidePup).isVisible("dqzz"));
    EXPECT_TRUE(hasLockMark(entry(kMossTurtle), "1"));
    EXPECT_FALSE(hasLockMark(entry(kTidePup), "1"));
    EXPECT_EQ(entry(kTidePup).textOf("tx1"), "Tide Pup");
    EXPECT_EQ(entry(kStormHawk).textOf("tx3"), "210-260");
    saveScreenshot("pet_cards");

    // A surface without its backdrop brings back nothing as it goes: the closing itself shows the world.
    collection.getSurface()->setBackBlack(false);
    tap("close");
    runFrames(3);
    EXPECT_EQ(PetCardUI::getInstance(true), nullptr);
    EXPECT_TRUE(world().isVisible());
    // Closing sends one request without a body. It is taken here, so the next line would find a
    // second one.
    EXPECT_TRUE(isEmptyRequest(server.next(0x662F)));
    EXPECT_FALSE(server.received(0x662F)) << "the new marks are cleared once";
}

// Takes one open screen through four replies in turn: no cards at all, a larger capacity, the
// usual list and a refusal.
TEST_F(PetCards, AnEmptyOrRefusedListAndAGrowingCapacity) {
    // The body opens with the capacity and then the number of cards, so this is room for one and
    // none held, shown as "0/1".
    server.replyTo(0x6600, Packet(0x6601).u16(1).u16(0));
    PetCardUI& collection = openCollection();
    ASSERT_TRUE(runUntil([&] { return collection.entryCount() == 1 && collection.getSurface(); }));
    runFrames(1);
    EXPECT_TRUE(isShown("nokasm"));
    EXPECT_FALSE(isShown("hd"));
    EXPECT_TRUE(isShown("nk2"));
    EXPECT_EQ(textOf("cys1"), "0/1");
    EXPECT_FALSE(LayoutView(collection.getSurface()).scrollView("hd")->isEnableElasticity())
        << "nothing to bounce";

    // A list whose capacity wants more entries builds them seven a frame, then fills them.
    server.replyTo(0x6600, Packet(0x6601).u16(uint16_t(kCapacity)).u16(0));
    // The screen is already open, so the list is asked for directly and the reply finds one entry
    // where 30 are wanted.
    SendHandler::sendMessage(PetCardListRequest());
    std::vector<size_t> built; // Each count once, as the frames go.
    ASSERT_TRUE(runUntil([&] {
        // A count is noted only when it differs from the last one, so frames that build nothing
        // leave no repeats.
        if (built.empty() || built.back() != collection.entryCount())
            built.push_back(collection.entryCount());
        return collection.entryCount() == kCapacity;
    }));
    // The comparison below steps back three from the end, so there must be that many; a fourth
    // shows that the growth began earlier.
    ASSERT_GE(built.size(), 4u);
    // Only the last steps are compared: 16 + 7 = 23 and 23 + 7 = 30. The count at which the growth
    // sets out is left open.
    EXPECT_EQ(std::vector(built.end() - 3, built.end()), (std::vector<size_t>{16, 23, 30}));
    runFrames(1);
    EXPECT_EQ(textOf("cys1"), "0/30");

    // Once there are entries enough, a list is drawn as it comes.
    server.restore(0x6600);
    // The 30 entries from the list before are still there, so no wait for the count is needed
    // before reading the result.
    SendHandler::sendMessage(PetCardListRequest());
    waitForReplies();
    EXPECT_EQ(textOf("cys1"), "20/30");
    EXPECT_EQ(collection.currentPetCard()->name, "Ember Fox");

    server.replyTo(0x6600, Packet::refusal(0x6601, "The stable is closed."));
    SendHandler::sendMessage(PetCardListRequest());
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "The stable is closed.");
    // A refused list closes the collection even though an earlier one was on show.
    EXPECT_EQ(PetCardUI::getInstance(true), nullptr);
}

TEST_F(PetCards, ACapacityBeyondAnyListAndABurstOfListsKeepTheEntriesBounded) {
    PetCardUI& collection = openCollection();
    ASSERT_TRUE(runUntil([&] { return collection.entryCount() == kCapacity; }));
    runFrames(1);
    // Finds the cell by its type among the children of slot "1". Its address tells whether a
    // redraw kept the cell or put another in its place.
    const auto cellOf = [](size_t index) -> ItemShow* {
        for (engine::Node* child : entry(index).get("1")->getChildren())
            if (auto* cell = dynamic_cast<ItemShow*>(child))
                return cell;
        return nullptr;
    };
    ItemShow* const fox = cellOf(kEmberFox);
    ASSERT_NE(fox, nullptr);

    // The same list many times within one frame draws each entry again in the cell it has.
    const auto lists = server.samples()[0x6601];
    // The burst copies the last recorded list, and back() on an empty record would be undefined.
    ASSERT_FALSE(lists.empty());
    sample::Bytes burst;
    for (int copy = 0; copy < 200; ++copy)
        std::ranges::copy(lists.back().wire(), std::back_inserter(burst));
    // All 200 copies go out as one run of bytes, so they arrive together and not one to a frame.
    server.pushBytes(burst);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(cellOf(kEmberFox), fox);
    EXPECT_EQ(textOf("cys1"), "20/30");
    EXPECT_TRUE(hasLockMark(entry(kMossTurtle), "1"));
    EXPECT_FALSE(hasLockMark(entry(kTidePup), "1"));

    // The largest capacity that a list can name: entries stop at the most cards that one list carries.
    push(Packet(0x6601).u16(0xFFFF).u16(0));
    // The wait accepts the limit or more, so that an overshoot ends it too; the equality further
    // down then fails. The longer time allows for the many frames that building takes.
    ASSERT_TRUE(runUntil([&] { return collection.entryCount() >= PetCardListResponse::kMostCards; }, 60));
    runFrames(2);
    EXPECT_EQ(collection.entryCount(), PetCardListResponse::kMostCards);
    EXPECT_FALSE(netWaitShown());
    // The text repeats the capacity that the server named, while the number of entries is held at
    // the limit.
    EXPECT_EQ(textOf("cys1"), "0/65535");
    EXPECT_TRUE(isShown("nokasm"));
    saveScreenshot("pet_cards_beyond_capacity");
    // The sale picker builds its rows for the same capacity, and stops at the most that its list carries.
    tap("b2");
    ASSERT_TRUE(runUntil([&] { return findNode<PetCardSelect>() && !netWaitShown(); }, 60));
    runFrames(2);
    EXPECT_EQ(PetCardSelect::builtRows(), mostPetCardRecords(kLeastPetCardBlock));
    // The picker lies on top, so the first tap on "close" reaches it and the second the collection
    // beneath.
    tap("close");
    runFrames(3);
    EXPECT_EQ(findNode<PetCardSelect>(), nullptr);
    tap("close");
    runFrames(3);
    EXPECT_EQ(PetCardUI::getInstance(true), nullptr);
    EXPECT_TRUE(world().isVisible());
}

// The entries go by the larger of the two numbers: 20 cards against a capacity of 5 make 20
// entries, while the text still says "20/5".
TEST_F(PetCards, CardsHeldBeyondTheCapacityEachHaveAnEntry) {
    // Has to come before the opening, as the capacity reaches the screen with the list reply.
    server.with([](sample::Realm& realm) { sample::petCards(realm).capacity = 5; });
    PetCardUI& collection = openCollection();
    ASSERT_TRUE(runUntil([&] { return collection.entryCount() == kHeld; }));
    runFrames(1);
    EXPECT_EQ(textOf("cys1"), "20/5");
    EXPECT_NE(collection.getAPetWithIndex(int(kHeld) - 1), nullptr) << "the last card held is in the list";
}

TEST_F(PetCards, AListThatCannotBeShownLeavesNoHiddenScreenBehind) {
    // Cut short, never sent, or without the layout to show it in: each time the main menu is back, and its
    // button asks for the list again.
    Packet cut(0x6601);
    // Announces one card but ends after its id and name, so reading runs out in the middle of the
    // record.
    cut.u16(30).u16(1).u64(9001).string("Ember Fox");
    const struct {
        const char* why;
        std::function<void()> arrange;
        // Seconds to let pass before the checks. Only the unanswered request needs them, as
        // nothing but time can end its wait.
        double wait;
    } cases[] = {
        {"cut short", [&] { server.replyTo(0x6600, cut); }, 0},
        {"no reply", [&] { server.replyTo(0x6600, std::vector<Packet>{}); }, 21},
        {"no layout",
         [&] {
             // Undoes the empty reply of the case before. The list then arrives whole, and the
             // layout is the one thing lacking.
             server.restore(0x6600);
             loseFile("ui_zhaohuan_kuang.gui.xml");
         },
         0},
    };
    tap("nk2");
    ASSERT_TRUE(runUntil([this] { return isShown("3"); }, 2));
    for (const auto& [why, arrange, wait] : cases) {
        SCOPED_TRACE(why);
        arrange();
        tap("3");
        // Each round takes its own request, which proves that the failure before did not leave the
        // button dead.
        EXPECT_TRUE(server.next(0x6600).type);
        waitForReplies();
        runFor(wait);
        runFrames(2);
        EXPECT_EQ(PetCardUI::getInstance(true), nullptr);
        EXPECT_FALSE(netWaitShown());
        // The next round taps this button again, so the menu has to be back by now.
        EXPECT_TRUE(isShown("3"));
    }
}

// Hands changed records straight to refreshPetCard, without the server, and follows two things
// apart from each other: which card is current, and which entries are drawn again.
TEST_F(PetCards, KeepingACardCurrentFollowsTheCalledCard) {
    PetCardUI& collection = openCollection();
    ASSERT_TRUE(runUntil([&] { return collection.entryCount() == kCapacity; }));
    runFrames(1);
    // Points at the collection's own record, so later changes show through it without asking
    // again.
    PetCardInfo* fox = collection.currentPetCard();
    ASSERT_NE(fox, nullptr);

    // The called card, still called: its record changes, its entry stays as drawn.
    PetCardInfo change = *fox;
    // The edit is made to a copy. Through fox it would reach the collection's record before the
    // refresh had done anything.
    change.name = "Ember Vixen";
    collection.refreshPetCard(&change);
    EXPECT_EQ(fox->name, "Ember Vixen");
    EXPECT_EQ(entry(kEmberFox).textOf("tx1"), "Ember Fox");
    EXPECT_EQ(collection.currentPetCard(), fox);

    // Another card now called: the old one is no longer called, and only the new entry is drawn again.
    PetCardInfo pup = *collection.cardList()->cards[kTidePup];
    pup.called = 1;
    pup.level = 6;
    collection.refreshPetCard(&pup);
    EXPECT_EQ(collection.currentPetCard()->name, "Tide Pup");
    // Nobody passed the fox in: the refresh itself clears the mark on the card that was current.
    EXPECT_EQ(fox->called, 0);
    EXPECT_TRUE(entry(kTidePup).isVisible("dqzh"));
    EXPECT_EQ(entry(kTidePup).textOf("tx0"), "6");
    EXPECT_TRUE(entry(kEmberFox).isVisible("dqzh")) << "not drawn again";

    // The called card sent back: no card is current, and nothing is drawn.
    pup.called = 0;
    collection.refreshPetCard(&pup);
    EXPECT_EQ(collection.currentPetCard(), nullptr);
    // The entry still wears the mark from the refresh before, which shows that it was not redrawn.
    EXPECT_TRUE(entry(kTidePup).isVisible("dqzh"));

    // With no current card a card that is called becomes it; a card that no entry shows changes nothing.
    pup.called = 1;
    collection.refreshPetCard(&pup);
    EXPECT_EQ(collection.currentPetCard()->id, pup.id);
    PetCardInfo stranger;
    // No card held has this id. Being marked as called is not enough to make it current.
    stranger.id = 1;
    stranger.called = 1;
    collection.refreshPetCard(&stranger);
    collection.updatePetCard(&stranger);
    EXPECT_EQ(collection.currentPetCard()->id, pup.id);
}

// First a pushed record changes one card in place, then a whole new list takes the old one's
// place, and last a push arrives for a card that the new list lacks.
TEST_F(PetCards, APushedCardAndANewListReplaceWhatIsShown) {
    PetCardUI& collection = openCollection();
    ASSERT_TRUE(runUntil([&] { return collection.entryCount() == kCapacity; }));
    runFrames(1);
    LayoutView panel(collection.getSurface());

    // Storm Hawk, pushed as called and locked at level 32, with both notes.
    const auto hawk = [](uint8_t called) {
        Packet card(0x663E);
        card.u64(9003).string("Storm Hawk").u16(3).u8(32).u8(40).u8(12).u32(210).u32(260).string("Wind");
        card.u32(5100).u8(0).u8(called).u8(1).u32(480).u8(0).u32(520).string("Sky").u8(5).u32(0).u32(3).u32(
            0);
        return card.u8(1).u8(1);
    };
    push(hawk(1));
    runFrames(2);
    EXPECT_EQ(entry(kStormHawk).textOf("tx0"), "32");
    EXPECT_TRUE(entry(kStormHawk).isVisible("dqzh"));
    EXPECT_TRUE(hasLockMark(entry(kStormHawk), "1"));
    EXPECT_EQ(panel.inside("nk1").textOf("ms0"), "Storm Hawk");
    EXPECT_EQ(panel.inside("nk1").textOf("txwz1"), "Battle-ready    Array bonus");
    push(hawk(0));
    runFrames(2);
    // With no card called out the panel turns from "nk1" to "nk2".
    EXPECT_TRUE(panel.isVisible("nk2"));

    // A shorter list leaves nothing that points into the one it replaced.
    Packet list(0x6601);
    // Room for five and a single card, Tide Pup, which is not called. The text becomes "1/5" and
    // no card is current.
    list.u16(5).u16(1).u64(9004).string("Tide Pup").u16(4).u8(5).u8(40).u8(1).u32(10).u32(14).string("Water");
    list.u32(150).u8(0).u8(0).u8(0).u32(500).u8(0).u32(80).string("Sea").u8(1).u32(0).u32(4).u32(0).u8(0).u8(
        0);
    push(list);
    runFrames(2);
    EXPECT_EQ(collection.currentPetCard(), nullptr);
    EXPECT_EQ(textOf("cys1"), "1/5");
    EXPECT_NE(collection.getAPetWithIndex(0), nullptr);
    EXPECT_EQ(collection.getAPetWithIndex(1), nullptr);
    EXPECT_EQ(collection.getAPetWithIndex(int(kHeld) - 1), nullptr) << "entries past the new capacity go too";
    // The slot keeps a pointer to its card. Left in place, it would lead into the list that has
    // just been replaced.
    EXPECT_EQ(collection.entry(1).get("1")->getUserData(), nullptr);
    push(hawk(1));
    runFrames(2);
    EXPECT_EQ(entry(0).textOf("tx1"), "Tide Pup") << "a card that is gone reaches no entry";
}

TEST_F(PetCards, ACardsDetailOpensFromItsEntryAndClearsItsNewMark) {
    PetCardUI& collection = openCollection();
    ASSERT_TRUE(runUntil([&] { return collection.entryCount() == kCapacity; }));
    runFrames(1);
    // Checked beforehand, so that the cleared mark further down is a change and not how the card
    // began.
    ASSERT_EQ(collection.cardList()->cards[kStormHawk]->isNew, 1);
    ASSERT_TRUE(hasNewMark(entry(kStormHawk)));
    // The server has seen the card shown: it is no longer new.
    Packet detail(0x6603);
    detail.u8(0).u64(9003).string("Storm Hawk").u16(3).u8(31).u8(40).u8(12).u32(210).u32(260).string("Wind");
    detail.u32(5100).u8(0).u8(0).u8(0).u32(540).u8(0).u32(511).string("Sky").u8(5).u32(0).u32(3).u32(0);
    detail.u8(2).u8(1);
    // A detail carries four skills, here all alike.
    for (int skill = 0; skill < 4; ++skill)
        detail.string("Gust").u16(1).u16(5).string("A gust of wind.").u8(0);
    // The last two fields are added to the packet itself, so the push further down sends the
    // complete detail once more.
    server.replyTo(0x6602, detail.u16(20).string(""));
    tapCard(kStormHawk);
    // The body is the card's id and a zero byte, the same request that the detail tests send by
    // hand.
    EXPECT_EQ(server.next(0x6602).body, Packet(0).u64(9003).u8(0).body);
    waitForReplies();
    ASSERT_NE(findNode<PetCardDetail>(), nullptr);
    EXPECT_EQ(collection.cardList()->cards[kStormHawk]->isNew, 0);
    EXPECT_FALSE(hasNewMark(entry(kStormHawk))) << "the entry is drawn again";
    EXPECT_EQ(collection.cardList()->cards[kMossTurtle]->locked, 1) << "the others are left alone";

    // Each detail that comes opens its box, the one that comes again over the first.
    push(detail);
    EXPECT_EQ(findAll<PetCardDetail>().size(), 2u);
}

// Closes the collection while the refusal box it raised still stands, then presses the box's
// button with the screen behind it gone.
TEST_F(PetCards, TheMagicArrayBoxOutlivesTheCollectionAndItsOkClosesIt) {
    PetCardUI& collection = openCollection();
    ASSERT_TRUE(runUntil([&] { return collection.entryCount() == kCapacity; }));
    user().setLevel(19);
    tap("b0");
    ASSERT_EQ(confirmText(), "You cannot open that now.");
    collection.setClosedEvent();
    // Gives the closing time to take the screen out of the scene before it is looked for.
    runFor(0.1);
    ASSERT_EQ(findNode<PetCardUI>(), nullptr);
    EXPECT_EQ(confirmText(), "You cannot open that now.") << "the box answers to nobody";
    confirm();
    runFor(0.1);
    EXPECT_EQ(confirmText(), "");
}

// Whichever screen was opened first stays beneath, hidden, and comes back when the other tab is
// left. The test runs this both ways round, and checks the magic array's level at 19 and at 20.
TEST_F(PetCards, TheTabsSwitchToTheMountsAndTheMagicArrayWantsItsLevel) {
    PetCardUI& collection = openCollection();
    ASSERT_TRUE(runUntil([&] { return collection.entryCount() == kCapacity; }));
    user().setLevel(19);
    tap("b0");
    EXPECT_EQ(confirmText(), "You cannot open that now.");
    confirm();
    user().setLevel(20);
    tap("b0");
    waitForReplies();
    auto* array = findNode<PetMagicArrayUI>();
    ASSERT_NE(array, nullptr);
    // The array box has to go first, so that the tabs beneath it can be tapped.
    array->setClosedEvent();
    runFrames(2);

    tap("button1");
    waitForReplies();
    ASSERT_TRUE(
        runUntil([] { return CMountsUI::getInstance(true) && CMountsUI::getInstance(true)->isVisible(); }));
    EXPECT_FALSE(collection.isVisible()) << "the mounts hide the pet cards";
    tap("button2");
    runFrames(3);
    EXPECT_TRUE(PetCardUI::getInstance(true)->isVisible());
    // Going back closes the mounts and does not merely hide them, as they were opened on top.
    EXPECT_EQ(CMountsUI::getInstance(true), nullptr);

    // Opened from the mounts' own tab, the pet cards go back down to them.
    world().touchGetMount(nullptr);
    waitForReplies();
    ASSERT_TRUE(
        runUntil([] { return CMountsUI::getInstance(true) && CMountsUI::getInstance(true)->isVisible(); }));
    // The first collection is closed from here on, so its reference is no longer used and the
    // instance is asked for anew.
    EXPECT_EQ(PetCardUI::getInstance(true), nullptr);
    tap("button2");
    waitForReplies();
    ASSERT_TRUE(runUntil([this] { return PetCardUI::getInstance(true) && !netWaitShown(); }));
    EXPECT_FALSE(CMountsUI::getInstance(true)->isVisible()) << "the pet cards hide the mounts";
    tap("button1");
    runFrames(3);
    EXPECT_EQ(PetCardUI::getInstance(true), nullptr);
    ASSERT_NE(CMountsUI::getInstance(true), nullptr);
    EXPECT_TRUE(CMountsUI::getInstance(true)->isVisible());
}

TEST_F(PetCards, TheMountsCloseButtonClosesThePetCardsTabWithIt) {
    PetCardUI& collection = openCollection();
    ASSERT_TRUE(runUntil([&] { return collection.entryCount() == kCapacity; }));
    // Keeps the object alive past its closing, so that getClosed can still be read at the end.
    const engine::Ref<PetCardUI> held(&collection);
    tap("button1");
    waitForReplies();
    ASSERT_TRUE(
        runUntil([] { return CMountsUI::getInstance(true) && CMountsUI::getInstance(true)->isVisible(); }));
    tap("close");
    runFrames(3);
    EXPECT_EQ(CMountsUI::getInstance(true), nullptr);
    EXPECT_TRUE(held->getClosed());
}

// A refused mount list closes the mounts alone: the pet cards that the tab was chosen on stay, and show.
TEST_F(PetCards, ARefusedMountListLeavesThePetCardsOpen) {
    PetCardUI& collection = openCollection();
    ASSERT_TRUE(runUntil([&] { return collection.entryCount() == kCapacity; }));
    // The refusal is written out here, with one more byte behind its text.
    server.replyTo(0x6001, Packet(0x6002, 1).string("Your stable is closed.").u8(0));
    tap("button1");
    waitForReplies();
    runFrames(3);
    EXPECT_EQ(CMountsUI::getInstance(true), nullptr);
    // Compares addresses: the very screen from before is open, not a new one in its place.
    ASSERT_EQ(PetCardUI::getInstance(true), &collection);
    EXPECT_TRUE(collection.isVisible());
    EXPECT_FALSE(collection.getClosed());
}

} // namespace
} // namespace test
