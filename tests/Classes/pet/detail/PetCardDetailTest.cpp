// A pet card's detail pop-up: the buttons each way of opening it offers, and the player's own card locked,
// called out, sent back and taken out of the magic array against the stand-in's cards.

#include "Classes/pet/detail/PetCardDetail.h"

#include "Classes/item/ItemShow.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pet/PetCardCell.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/pet/upgrade/PetCardUpgrade.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

// Opens the detail pop-up in two ways and checks its buttons, its texts and what its actions send
// and change. A reply made by detailOf goes straight into the pop-up, with no collection behind
// it; a card from the collection is asked for from the server, so that the list and its entries
// can be watched too. Actions wait for the server: a tap sends a request, and the card, the pop-up
// and the entry change once the reply is in, while a refusal leaves them as they were.
constexpr size_t kCapacity = 30;
constexpr size_t kMossTurtle = 1; // locked
constexpr size_t kTidePup = 3;
constexpr size_t kCinderWolf = 4; // in the first assist place

// Makes a reply for a card that the server does not hold, with the fields that decide about
// buttons left to the caller. The card's name has angle brackets and the second skill's name has
// real markup, so that tests can tell text shown as it is from text that is read as markup.
engine::Ref<PetCardDetailResponse> detailOf(uint8_t mode, uint8_t quality, uint8_t evolveState = 1,
                                            uint8_t upgradeState = 1) {
    auto reply = engine::makeRef<PetCardDetailResponse>();
    reply->mode = mode;
    reply->card->id = 77;
    reply->card->name = "Fen <Cat>";
    reply->card->quality = quality;
    reply->card->level = 3;
    reply->card->rangeLow = 11;
    reply->card->rangeHigh = 19;
    reply->card->infoText = "Wind";
    reply->card->seriesText = "Sky";
    reply->extraAction1 = evolveState;
    reply->extraAction2 = upgradeState;
    const char* names[] = {"Claw", "<f color=\"ffff0000\">Pounce</f>", "Purr", "Leap"};
    for (size_t slot = 0; slot < 4; ++slot) {
        reply->skills[slot]->name = names[slot];
        // The first two skills are learned at level 1, the other two stay at 0 and count as not
        // learned.
        reply->skills[slot]->level = slot < 2 ? 1 : 0;
        reply->skills[slot]->maxLevel = 5;
        reply->skills[slot]->description = "Does something.";
    }
    return reply;
}

class PetCardDetails : public InGame {
protected:
    PetCardDetail* openDetail(PetCardDetailResponse* reply, uint8_t openMode) {
        PetCardDetail* popUp = PetCardDetail::create(reply, openMode);
        openScreen(popUp);
        runFrames(2);
        return popUp;
    }
    // Gives the numbers of the visible buttons in ascending order as one string: with "but1" and
    // "but3" shown, dropping the first three letters of each leaves "13". An empty string means
    // none.
    std::string shownButtons() {
        std::string shown;
        for (const auto& name : numbered("but", 1, 8))
            if (isShown(name))
                shown += name.substr(3);
        return shown;
    }
    // Opens the screen directly and not through the menu. Its list request stays on the server's
    // record, so a test that looks for a reload has to take that one off first.
    PetCardUI& openCollection() {
        openScreen(PetCardUI::getInstance(false));
        waitForReplies();
        EXPECT_TRUE(runUntil([] { return PetCardUI::getInstance(true)->entryCount() == kCapacity; }));
        runFrames(1);
        return *PetCardUI::getInstance(true);
    }
    // Asks the server for the detail of the card at that place in the list, so the collection must
    // be open and the reply has to have made a pop-up.
    PetCardDetail& openCard(size_t index) {
        SendHandler::sendMessage(
            PetCardDetailRequest(PetCardUI::getInstance(true)->cardList()->cards[index]->id, 0));
        waitForReplies();
        EXPECT_NE(findNode<PetCardDetail>(), nullptr);
        return *findNode<PetCardDetail>();
    }
    void closeDetail() {
        tap("close");
        runFrames(2);
    }
};

// Each row gives the reply and the way of opening, and the buttons expected. Against the first
// row, the second loses 4 and 5 through its two states, and the third loses 2 and 8 through its
// quality of 16. For another player's card nothing is left, although the reply is the same as in
// the first row.
TEST_F(PetCardDetails, EachWayOfOpeningOffersItsOwnButtons) {
    const struct {
        uint8_t mode, openMode, quality, evolveState, upgradeState;
        const char* shown;
    } cases[] = {
        {0, PetCardDetail::kOwnCard, 7, 1, 1, "123458"}, {3, PetCardDetail::kOwnCard, 7, 2, 0, "1238"},
        {0, PetCardDetail::kOwnCard, 16, 1, 1, "1345"},  {12, PetCardDetail::kOwnCard, 7, 1, 1, "68"},
        {14, PetCardDetail::kOwnCard, 17, 1, 1, "6"},    {1, PetCardDetail::kOwnCard, 7, 1, 1, "8"},
        {0, PetCardDetail::kChatLink, 7, 1, 1, "7"},     {0, PetCardDetail::kOtherPlayer, 7, 1, 1, ""},
    };
    for (const auto& row : cases) {
        auto reply = detailOf(row.mode, row.quality, row.evolveState, row.upgradeState);
        openDetail(reply, row.openMode);
        EXPECT_EQ(shownButtons(), row.shown)
            << int(row.mode) << " opened " << int(row.openMode) << " quality " << int(row.quality);
        // Buttons are looked up by name, so an open pop-up from this row would be counted in the
        // next.
        closeDetail();
    }
    // A card that cannot be called out has no switch for it.
    auto blocked = detailOf(0, 7);
    blocked->card->callBlocked = 1;
    openDetail(blocked, PetCardDetail::kOwnCard);
    EXPECT_FALSE(isShown("but1"));
}

TEST_F(PetCardDetails, TheSkillsAndTheEvolutionMarkFollowTheReply) {
    auto reply = detailOf(0, 7, 2);
    openDetail(reply, PetCardDetail::kOwnCard);
    EXPECT_TRUE(isShown("bkjh")) << "no evolution and no note";
    EXPECT_FALSE(isShown("kjh"));
    // The card's own name is shown with its brackets, unlike the skill names, which are read as
    // markup.
    EXPECT_TRUE(showsText("Fen <Cat>"));
    EXPECT_EQ(textOf("tx2"), "3");
    EXPECT_EQ(textOf("tx3"), "11-19");
    EXPECT_EQ(textOf("tx4"), "Wind");
    EXPECT_EQ(textOf("hsxl"), "Sky");
    EXPECT_TRUE(showsText("Pounce")) << "the tables' names go into the markup as they stand";
    EXPECT_FALSE(showsText("<f color"));
    EXPECT_TRUE(showsText("(not learned)"));
    closeDetail();

    // The same reply with a note added: the note now stands where the mark for no evolution was.
    reply->note = "<f color=\"ff00ff00\">Evolves at Lv.40.</f>";
    openDetail(reply, PetCardDetail::kOwnCard);
    EXPECT_FALSE(isShown("bkjh"));
    EXPECT_TRUE(showsText("Evolves at Lv.40."));
    closeDetail();

    // The rarest cards list only what they have learned.
    auto rare = detailOf(0, 15);
    openDetail(rare, PetCardDetail::kOwnCard);
    EXPECT_TRUE(showsText("Claw"));
    EXPECT_FALSE(showsText("Leap"));

    PetCardSkillDesc skill;
    // The skill's name is the server's own text: it goes into the markup as it is.
    skill.name = "<Bite>";
    skill.level = 2;
    skill.maxLevel = 5;
    // A no-break space in UTF-8, which the title uses before the level and before the note.
    const std::string nbsp = "\xC2\xA0";
    // Level 2 of 5 becomes "2/5". Its colour tag is nested in that of the name, so both close at
    // the very end.
    EXPECT_EQ(PetCardDetail::getSkillTilteStr(skill),
              "<f color=\"FFE8B01A\"><Bite><f color=\"ff00ff00\">" + nbsp + "2/5</f></f>");
    // The note goes inside the level's tag, which therefore closes after it: three tags end
    // together.
    skill.marked = 1;
    EXPECT_EQ(PetCardDetail::getSkillTilteStr(skill), "<f color=\"FFE8B01A\"><Bite><f color=\"ff00ff00\">" +
                                                          nbsp + "2/5<f color=\"ff00ffff\">" + nbsp +
                                                          "(Awakened)</f></f></f>");
}

TEST_F(PetCardDetails, LockingWaitsForTheServerAndTheEntryFollows) {
    PetCardUI& collection = openCollection();
    PetCardDetail& detail = openCard(kMossTurtle);
    EXPECT_TRUE(LayoutView(detail.getSurface()).isChecked("but3"));
    saveScreenshot("pet_card_detail");

    // Leaves the request unanswered, so the time between tap and reply can be looked at.
    server.replyTo(0x660E, std::vector<Packet>{});
    tap("but3");
    EXPECT_EQ(server.next(0x660E).body, Packet(0).u64(9002).u8(1).body) << "the lock as it was";
    EXPECT_THAT(logged(), HasSubstr("Enter onTouchFromUEComp but3"));
    runFrames(2);
    EXPECT_TRUE(LayoutView(detail.getSurface()).isChecked("but3")) << "until the reply";
    // A bare reply means success. It does not name the card, so the pop-up goes by the one it
    // shows.
    push(Packet(0x660F));
    runFrames(2);
    EXPECT_FALSE(LayoutView(detail.getSurface()).isChecked("but3"));
    const auto* cell = LayoutView(detail.getSurface()).get("jineng")->getChildByTag(99);
    ASSERT_NE(cell, nullptr);
    // The lock is gone from the pop-up's own cell as well as from the collection's record.
    EXPECT_EQ(cell->getChildByTag(kPetCardLockTag), nullptr);
    EXPECT_EQ(collection.cardList()->cards[kMossTurtle]->locked, 0);

    server.replyTo(0x660E, Packet::refusal(0x660F, "The card is busy."));
    tap("but3");
    waitForReplies();
    EXPECT_EQ(warningLine(), "The card is busy.");
    // The card was unlocked just before, so after the refusal it must still be so.
    EXPECT_FALSE(LayoutView(detail.getSurface()).isChecked("but3"));
    EXPECT_EQ(detail.reply().card->locked, 0);
}

TEST_F(PetCardDetails, CallingOutAndSendingBackMoveTheCalledCard) {
    PetCardUI& collection = openCollection();
    LayoutView panel(collection.getSurface());
    PetCardDetail& pup = openCard(kTidePup);
    EXPECT_FALSE(LayoutView(pup.getSurface()).isChecked("but1"));
    tap("but1");
    // The byte names the state wanted, 1 for out and 0 for back, whereas the lock request sends
    // the state as it was.
    EXPECT_EQ(server.next(0x6606).body, Packet(0).u64(9004).u8(1).body);
    waitForReplies();
    EXPECT_TRUE(LayoutView(pup.getSurface()).isChecked("but1"));
    EXPECT_EQ(panel.inside("nk1").textOf("ms0"), "Tide Pup");
    EXPECT_TRUE(collection.entry(kTidePup).isVisible("dqzh"));
    // Only one card can be called out, so Ember Fox at index 0 has lost its mark to the pup.
    EXPECT_FALSE(collection.entry(0).isVisible("dqzh"));

    tap("but1");
    EXPECT_EQ(server.next(0x6606).body, Packet(0).u64(9004).u8(0).body);
    waitForReplies();
    EXPECT_FALSE(LayoutView(pup.getSurface()).isChecked("but1"));
    EXPECT_TRUE(panel.isVisible("nk2"));
    closeDetail();

    PetCardDetail& wolf = openCard(kCinderWolf);
    // The switch stands for both: a card in an assist place shows it checked without being the
    // called card.
    EXPECT_TRUE(LayoutView(wolf.getSurface()).isChecked("but1")) << "assisting";
    tap("but1");
    // Taking a card out of the array names the place, here the first, and not the card's id.
    EXPECT_EQ(server.next(0x663A).body, Packet(0).u32(1).body);
    waitForReplies();
    // The same button chose the other request: nothing was sent to call the card out or back.
    EXPECT_FALSE(server.received(0x6606));
    EXPECT_EQ(wolf.reply().card->arraySlot, 0u);
    EXPECT_FALSE(LayoutView(wolf.getSurface()).isChecked("but1")) << "neither assisting nor called";
    EXPECT_FALSE(collection.entry(kCinderWolf).isVisible("dqzz"));
}

TEST_F(PetCardDetails, ARefusedActionChangesNothingButTheWarning) {
    openCollection();
    // Takes off the request from the opening, so that the check in the loop can only find a
    // reload.
    EXPECT_TRUE(server.next(0x6600).type);
    PetCardDetail& wolf = openCard(kCinderWolf);
    // A copy by value, as the pop-up's own record is what a wrongly handled refusal would change.
    const PetCardInfo before = *wolf.reply().card;
    // The replies to a discard, a call, a lock and a removal from the array, in that order.
    for (const uint16_t type : {0x6605, 0x6607, 0x660F, 0x663B}) {
        SCOPED_TRACE(type);
        push(Packet::refusal(type, "Not now."));
        runFrames(2);
        EXPECT_EQ(warningLine(), "Not now.");
        // The same pop-up has to stay, even for the discard, which closes it when it succeeds.
        ASSERT_EQ(findNode<PetCardDetail>(), &wolf);
        EXPECT_EQ(wolf.reply().card->called, before.called);
        EXPECT_EQ(wolf.reply().card->locked, before.locked);
        EXPECT_EQ(wolf.reply().card->arraySlot, before.arraySlot);
        EXPECT_FALSE(server.received(0x6600));
    }
}

TEST_F(PetCardDetails, WithoutTheCollectionOpenTheRepliesMakeNone) {
    openDetail(detailOf(0, 7), PetCardDetail::kOwnCard);
    server.forgetRequests();
    // Both replies would update an open collection; here there is none, and looking for it must
    // not create one.
    for (const uint16_t type : {0x660F, 0x663B}) {
        push(Packet(type));
        runFrames(2);
    }
    EXPECT_EQ(PetCardUI::getInstance(true), nullptr);
    EXPECT_FALSE(server.received(0x6600)) << "no list for a collection that nobody opened";
    EXPECT_FALSE(server.received(0x662F)) << "the cards keep their marks of new ones";
}

TEST_F(PetCardDetails, TheNextPageOpensWhereThePopUpWas) {
    openDetail(detailOf(0, 7, 1, 1), PetCardDetail::kOwnCard);
    // With the upgrade state at 1 this button is on offer. Its page takes the place of the pop-up
    // and does not open over it.
    tap("but4");
    runFrames(2);
    EXPECT_EQ(findNode<PetCardDetail>(), nullptr);
    EXPECT_NE(findNode<PetCardUpgrade>(), nullptr);
}

// Unlike the lock and array replies, a successful discard asks for the list even with no
// collection open and its pop-up already closed.
TEST_F(PetCardDetails, ADiscardAnsweredAfterTheCloseStillReloadsTheList) {
    PetCardDetail* popUp = openDetail(detailOf(0, 7), PetCardDetail::kOwnCard);
    server.forgetRequests();
    const auto close = find("close");
    ASSERT_TRUE(close);
    // The touch is given in its two phases, so that the reply can follow at once, with no frames
    // run here in between.
    touch(engine::TouchPhase::Began, close->rect.centre());
    touch(engine::TouchPhase::Ended, close->rect.centre());
    ASSERT_TRUE(popUp->getClosed());
    // Hands the reply straight to the dispatcher and does not send it through the server.
    SendHandler::checkPackages(*received(Packet(0x6605)));
    runFrames(2);
    EXPECT_TRUE(server.received(0x6600));
}

TEST_F(PetCardDetails, WithoutItsLayoutNoDetailOpens) {
    // Only the detail's layout is lost. The collection opens as usual and has to stay open when
    // the reply finds nothing to show itself in.
    loseFile("ui_zhaohuan1.gui.xml");
    PetCardUI& collection = openCollection();
    SendHandler::sendMessage(PetCardDetailRequest(collection.cardList()->cards[kTidePup]->id, 0));
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<PetCardDetail>(), nullptr);
    EXPECT_FALSE(collection.getClosed());
    EXPECT_TRUE(collection.isVisible());
}

TEST_F(PetCardDetails, ClosingHandsTheReplyBackAndADiscardReloadsTheList) {
    auto reply = detailOf(12, 7);
    PetCardDetail* popUp = openDetail(reply, PetCardDetail::kOwnCard);
    engine::Object* handed = nullptr;
    popUp->setCloseCB(reply.get(), [&handed](engine::Object* detail) { handed = detail; });
    // A point away from the buttons: a tap there closes the pop-up just as its close button does.
    tap(engine::Point{10, 10});
    runFrames(2);
    EXPECT_EQ(handed, reply.get()) << "every way of closing hands the card over";

    popUp = openDetail(reply, PetCardDetail::kOwnCard);
    server.replyTo(0x6604, Packet(0x6605));
    auto discard = engine::makeRef<ui::Action>("delete");
    // The action is handed in directly under its name, which stands for the player's choice to
    // discard.
    ui::ActionEvent event(nullptr, discard);
    popUp->itemAction(nullptr, &event);
    // The request carries nothing but the id, 77 as detailOf set it.
    EXPECT_EQ(server.next(0x6604).body, Packet(0).u64(77).body);
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(server.next(0x6600).type) << "the list is asked for again";
    EXPECT_EQ(findNode<PetCardDetail>(), nullptr);
}

TEST_F(PetCardDetails, AnotherPlayersCardIsOnlyShown) {
    // Comes without a request from this side, and needs no collection open.
    Packet detail(0x2215);
    detail.u8(0).u64(5).string("Grey Hound").u16(1).u8(9).u8(40).u8(3).u32(1).u32(2).string("Wind").u32(10);
    detail.u8(0).u8(1).u8(1).u32(0).u8(0).u32(0).string("Wild").u8(2).u32(0).u32(1).u32(0).u8(1).u8(1);
    for (int skill = 0; skill < 4; ++skill)
        detail.string("Bark").u16(1).u16(5).string("Loud.").u8(0);
    push(detail.u16(0).string(""));
    ASSERT_TRUE(runUntil([this] { return findNode<PetCardDetail>() != nullptr; }));
    runFrames(2);
    EXPECT_TRUE(showsText("Grey Hound"));
    // Being another player's card decides it: the mode byte of 0 would offer buttons on an own
    // card.
    EXPECT_EQ(shownButtons(), "");
}

} // namespace
} // namespace test
