// The card flip after a cleared dungeon, played through the world's messages and real taps: the server's
// prices and phases, a team mate's turns, the limits, and what closing it leads to.

#include "Classes/instance/dungeon/reward/UnderCityReward.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/battle/CDCartoon.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/hud/message/GameMessCountdown.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/instance/dungeon/result/UnderCityResult.h"
#include "Classes/instance/dungeon/result/UnderCityStarUI.h"
#include "Classes/instance/dungeon/reward/UnderCityCard.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/unit/player/User.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/DungeonRun.h"
#include "sample/server/modules/Role.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/RoleViews.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

// One priced turn as it goes on the wire: kind 0 is free, 1 costs gold and 2 costs diamonds.
struct Slot {
    uint8_t kind;
    uint32_t price;
};

constexpr Slot kFree{0, 0};
/// The dungeon whose run the tests clear, which pays 400 gold.
constexpr uint32_t kMossyCellar = 11;

// Builds the reward record with a fixed exit delay of 5 s, which the tests of leaving count on.
// The slot count is taken from the list, so the two can't disagree; it is sent as one byte, so a
// list must stay under 256 slots. A limit of 0 sets no limit.
Packet rewardOf(uint32_t firstPhase, uint32_t secondPhase, std::vector<Slot> slots, uint8_t limit = 0) {
    Packet packet = Packet(0x430A).u32(firstPhase).u32(secondPhase).u32(5).u8(slots.size());
    for (const Slot& slot : slots)
        packet.u8(slot.kind).u32(slot.price);
    return packet.u8(limit);
}

// Builds a turned card as the screen receives it, with the status text in front of the record. The
// reward's id follows from the number, so card 4 gives 904, and the count is 2. The role id, not
// the name, decides whose turn it is.
Packet cardOf(uint8_t number, uint32_t roleId, std::string turner = "Aldric",
              std::string item = "Moonstone") {
    return Packet(0x430C)
        .string("")
        .string(turner)
        .u8(number)
        .u8(3)
        .u16(7)
        .u32(900 + number)
        .u16(2)
        .string(item)
        .u32(roleId);
}

class CardFlip : public InGame {
protected:
    // One frame is run after the push so that the screen can open. The result may be null, so a
    // test asserts on it where it goes on to use it.
    UnderCityReward* openReward(const Packet& reward) {
        push(reward);
        runFrames(1);
        return UnderCityReward::instance();
    }
    uint32_t self() { return user().getRoleId(); }
    // Tests speak of cards by their number from 1 to 12, while the screen's index starts at 0. The
    // reward screen must be open.
    void tapCard(int number) { tap(*UnderCityReward::instance()->card(number - 1)); }
    void clearTheCellar();
    /// Taps a card, takes the request and answers it as the local player's turn.
    void turnOwn(int number) {
        // The answer has to be in place before the tap, as the tap sends the request that it
        // answers.
        server.replyTo(0x430B, cardOf(uint8_t(number), self()));
        tapCard(number);
        // The request carries nothing but the card's number, one byte counted from 1. Taking it
        // here also keeps it from being mistaken for a later request.
        EXPECT_EQ(server.next(0x430B).body, Bytes{uint8_t(number)});
        waitForReplies();
    }
};

TEST_F(CardFlip, TheFirstPhaseOpensThreeTurnsAndAShortPurseOffersADiamondSlot) {
    // Slots 0 to 2 are free, slot 3 costs 500 gold and slot 4 costs 20 diamonds. There is no
    // limit, so only the phases, the purse and the end of the list can stop a turn.
    UnderCityReward* screen = openReward(rewardOf(10, 20, {kFree, kFree, kFree, {1, 500}, {2, 20}}));
    ASSERT_NE(screen, nullptr);
    for (int index = 0; index < 12; ++index)
        EXPECT_EQ(screen->card(index)->getTag(), index + 1) << "each card is tagged with its number";
    EXPECT_EQ(textOf("tx1"), "Free");
    for (int number = 1; number <= 3; ++number)
        turnOwn(number);
    runFor(0.5);
    saveScreenshot("card_flip_mid_turn");
    runFor(1);
    // The next slot is an index from 0, so after three turns it points at the 500 gold, which
    // "tx1" then shows beside the gold sign "mane" in place of the diamond sign "mane1".
    EXPECT_EQ(screen->nextSlot(), 3);
    EXPECT_EQ(screen->ownTurns(), 3);
    EXPECT_EQ(screen->card(0)->record()->card.itemName, "Moonstone");
    EXPECT_TRUE(showsText("Moonstone"));
    EXPECT_EQ(textOf("tx1"), "500");
    EXPECT_TRUE(isShown("mane"));
    EXPECT_FALSE(isShown("mane1"));
    saveScreenshot("card_flip_turned");

    // The fourth turn has to wait for the second phase, so this tap only warns and sends nothing.
    tapCard(4);
    EXPECT_THAT(warningLine(), testing::MatchesRegex("The next turn opens in [5-7] s\\."))
        << "what is left of the first phase, some three seconds in";
    EXPECT_FALSE(server.received(0x430B));

    // About three seconds have gone by, and these 8.6 s carry the screen past the 10 s of its
    // first phase.
    runFor(8.6);
    ASSERT_TRUE(screen->inSecondPhase());
    // 400 gold doesn't cover slot 3 at 500, so the screen offers the next diamond slot, slot 4 at
    // 20, and names both the shortage and the price in its question.
    userData().setMoney(400);
    tapCard(4);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("short of gold"));
    EXPECT_THAT(confirmText(), HasSubstr("20"));
    server.replyTo(0x430B, cardOf(4, self()));
    confirm();
    EXPECT_EQ(server.next(0x430B).body, Bytes{4});
    waitForReplies();
    // The turn was paid from slot 4, so the next is 5, one past the end of the five slots, and no
    // price is left to show.
    EXPECT_EQ(screen->nextSlot(), 5) << "the money slot is skipped";
    EXPECT_EQ(textOf("tx1"), "No more turns");
}

// The cards lie in two rows of six across "fanpaikuang", the purse follows the player's, and the second
// phase opens with the free turn's effect.
TEST_F(CardFlip, TheCardsLieInTwoRowsAndTheSecondPhaseOpensWithItsEffect) {
    UnderCityReward* screen = openReward(rewardOf(2, 20, {kFree}));
    ASSERT_NE(screen, nullptr);
    const LayoutView layout(screen->getSurface());
    engine::Node* table = layout.get("fanpaikuang");
    ASSERT_NE(table, nullptr);
    const engine::Size room = table->getContentSize();
    // The expected places are worked out with the same rounding down as the cards must have. A
    // table 605 wide gives cards 100 wide, leaving 5 over for the five gaps, so each gap is 1; a
    // table 603 wide leaves 3, and the gaps are 0.
    const int width = int(room.width / 6);
    const int gap = int((room.width - float(6 * width)) / 5);
    const int height = int(room.height * 0.5f);
    for (int i = 0; i < 12; ++i) {
        const UnderCityCard& card = *screen->card(i);
        EXPECT_EQ(card.getParent(), table) << i;
        EXPECT_EQ(card.getContentSize(), engine::Size(float(width), float(height))) << i;
        // The integer division picks the row and the remainder the column. Card index 7 is in row
        // 1 and column 1, so it lies at (width + gap, height). The division must come before the
        // product with the height, or the second row would be spread out.
        EXPECT_EQ(card.getPosition(), engine::Point(float((width + gap) * (i % 6)), float(i / 6 * height)))
            << i;
    }
    // The purse is changed while the screen is open, so its labels have to follow and can't keep
    // what they showed at the start.
    userData().setMoney(1234);
    userData().setDiamond(56);
    EXPECT_EQ(textOf("goldshowed"), "1234");
    EXPECT_EQ(textOf("goldshowed1"), "56");

    // The first phase lasts 2 s: at 1.5 s it still runs, at 2.5 s it is over. The effect is looked
    // for soon after the change, while it is still the current one.
    runFor(1.5);
    ASSERT_FALSE(screen->inSecondPhase());
    runFor(1);
    ASSERT_TRUE(screen->inSecondPhase());
    ASSERT_NE(EffectCartoon::current(), nullptr);
    EXPECT_EQ(EffectCartoon::current()->getCurrentKind(), EffectCartoon::kFreeCardTurn);
}

// Whether the player says no to the offer of diamonds or the server refuses the turn, the next turn paid in
// gold takes the gold slot, and the diamond slot comes next.
TEST_F(CardFlip, ARefusedOfferOfDiamondsLeavesTheNextGoldTurnOnItsOwnSlot) {
    // Both ways of failing start from the same slots, with gold in slot 3 and diamonds in slot 4.
    for (const bool byTheServer : {false, true}) {
        SCOPED_TRACE(byTheServer ? "refused by the server" : "cancelled");
        UnderCityReward* screen = openReward(rewardOf(1, 30, {kFree, kFree, kFree, {1, 500}, {2, 20}}));
        ASSERT_NE(screen, nullptr);
        for (int number = 1; number <= 3; ++number)
            turnOwn(number);
        // The first phase is 1 s, and a fourth turn is only open once it has passed.
        runFor(2);
        ASSERT_TRUE(screen->inSecondPhase());
        userData().setMoney(400);
        tapCard(4);
        ASSERT_TRUE(waitForConfirm());
        EXPECT_THAT(confirmText(), HasSubstr("short of gold"));
        if (byTheServer) {
            // The refusal comes under 0x430C, the id of the card reply, not under that of the
            // request.
            server.replyTo(0x430B, Packet::refusal(0x430C, "You have too few diamonds."));
            confirm();
            waitForReplies();
            EXPECT_EQ(warningLine(), "You have too few diamonds.");
        } else {
            cancel();
            runFrames(1);
            EXPECT_FALSE(server.received(0x430B));
        }

        // 600 gold covers slot 3, so the turn must move the next slot from 3 to 4 and show the 20
        // diamonds. Had the failed offer already moved on to slot 4, this turn would end at 5
        // instead.
        userData().setMoney(600);
        turnOwn(4);
        EXPECT_EQ(screen->nextSlot(), 4);
        EXPECT_EQ(textOf("tx1"), "20");
        // The screen has to be gone before the next pass opens its own, and old requests are
        // dropped so that the next pass's check for no request sees only its own.
        screen->setClosed();
        runFrames(2);
        server.forgetRequests();
    }
}

TEST_F(CardFlip, ATeamMatesTurnAndBadRepliesLeaveTheOwnTurnsAlone) {
    UnderCityReward* screen = openReward(rewardOf(0, 30, {kFree, kFree}));
    // A role id one above the player's own makes this someone else's turn. It uses up card 6, at
    // index 5, but none of the player's slots.
    push(cardOf(6, self() + 1, "Brenna", "Iron Ring"));
    runFor(1.2);
    UnderCityCard* mate = screen->card(5);
    ASSERT_FALSE(mate->canUse());
    EXPECT_FALSE(mate->isMe());
    EXPECT_TRUE(showsText("Brenna"));
    EXPECT_EQ(screen->ownTurns(), 0);
    EXPECT_EQ(screen->nextSlot(), 0);

    // None of these replies may count as a turn. The first names the player on card 6, which is
    // already face up: were it taken, "Gold Ring" would replace "Iron Ring" and the own turns
    // would rise to 1. The last one ends after the card's number.
    const std::pair<const char*, Packet> ignored[] = {
        {"a card already turned", cardOf(6, self(), "Aldric", "Gold Ring")},
        {"card 13", cardOf(13, self())},
        {"card 0", cardOf(0, self())},
        {"a short reply", Packet(0x430C).string("").string("Aldric").u8(2)},
    };
    for (const auto& [what, reply] : ignored) {
        push(reply);
        EXPECT_EQ(screen->ownTurns(), 0) << what;
        EXPECT_EQ(mate->record()->card.itemName, "Iron Ring") << what;
    }

    // A refused turn leaves the card face down and usable, and the free slot unspent, so the
    // player can try again.
    server.replyTo(0x430B, Packet::refusal(0x430C, "Too late to turn it."));
    tapCard(2);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Too late to turn it.");
    EXPECT_TRUE(screen->card(1)->canUse());
    EXPECT_EQ(textOf("tx1"), "Free");
}

// A card draws its pictures as they are, centred on its place, and lays the names out on lines of its face:
// the turner's at nine tenths of its height, the item's at three twentieths, each as wide as the face from
// its left edge. The places are larger than the pictures, so a picture fitted to its place would fail.
TEST_F(CardFlip, TheCardsDrawTheirPicturesAsTheyAreWithTheNamesOnTheFacesLines) {
    // The three cards looked at are the player's own, card 1, a mate's, card 8, and one still face
    // down, card 3. Each kind has a picture of its own.
    UnderCityReward* screen = openReward(rewardOf(0, 30, {kFree, kFree}));
    turnOwn(1);
    push(cardOf(8, self() + 1, "Brenna", "Iron Ring"));
    runFor(1.2);
    const struct {
        int index;
        const char* picture;
        const char* turner;
        const char* item;
    } cards[] = {
        {0, "fb1.png", "Aldric", "Moonstone"}, {7, "fb3.png", "Brenna", "Iron Ring"}, {2, "fb2.png"}};
    for (const auto& expected : cards) {
        SCOPED_TRACE(expected.picture);
        const UnderCityCard* card = screen->card(expected.index);
        // Only visible sprites with a texture are gathered, so a card may keep other faces hidden,
        // but exactly one may show.
        std::vector<engine::Sprite*> pictures;
        for (engine::Node* child : card->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->isVisible() && sprite->getTexture())
                pictures.push_back(sprite);
        }
        ASSERT_EQ(pictures.size(), 1u);
        const engine::Sprite& picture = *pictures.front();
        EXPECT_THAT(picture.getTexture()->getPath(), testing::EndsWith(expected.picture));
        EXPECT_EQ(picture.getScaleX(), 1);
        // The picture is flipped upright, which turns its children over as well. The lines of text
        // on it therefore carry a height scale of -1 too, and the two flips cancel out.
        EXPECT_EQ(picture.getScaleY(), -1);
        const engine::Size size = picture.getContentSize();
        EXPECT_LT(size.width, card->getContentSize().width) << "the place is larger than the picture";
        EXPECT_EQ(picture.getAnchorPoint(), engine::Point(0.5f, 0.5f));
        EXPECT_EQ(picture.getPosition(),
                  engine::Point(card->getContentSize().width / 2, card->getContentSize().height / 2));
        // A card that is still face down names nobody, so there are no lines to check.
        if (!expected.turner)
            continue;
        // Text and place are compared together and in the order of the children, the turner's line
        // first. On a picture 100 high the turner would be at 90 and the item at 15. The text as
        // displayed ends in a line break, which the expected lines include.
        std::vector<std::pair<std::string, engine::Point>> lines;
        for (engine::Node* child : picture.getChildren()) {
            if (auto* line = dynamic_cast<TextShow*>(child)) {
                EXPECT_EQ(line->getContentSize().width, size.width);
                EXPECT_EQ(line->getAnchorPoint(), engine::Point(0, 0.5f));
                EXPECT_EQ(line->getScaleY(), -1);
                lines.emplace_back(line->displayedText(), line->getPosition());
            }
        }
        const std::vector<std::pair<std::string, engine::Point>> expectedLines{
            {std::string(expected.turner) + "\n", {0, size.height * 0.9f}},
            {std::string(expected.item) + "\n", {0, size.height * 0.15f}}};
        EXPECT_EQ(lines, expectedLines);
    }
    saveScreenshot("card_flip_rows");
}

TEST_F(CardFlip, TheLimitAndTheLastPriceStopTheTurnsWithoutARequest) {
    // Five slots are free but the limit is 3, so it is the limit and not the end of the prices
    // that stops the fourth turn.
    UnderCityReward* screen = openReward(rewardOf(0, 30, {kFree, kFree, kFree, kFree, kFree}, 3));
    runFor(0.2);
    for (int number = 1; number <= 3; ++number)
        turnOwn(number);
    EXPECT_EQ(textOf("tx1"), "No turns left");
    // Card 7 is still face down, so the tap is a real try at a turn and not a request for a
    // detail.
    tapCard(7);
    EXPECT_EQ(warningLine(), "You may turn at most 3 cards.");
    EXPECT_FALSE(server.received(0x430B));
    // The first screen is closed and given two frames to go, so that the checks below are on the
    // screen of the second reward.
    screen->setClosed();
    runFrames(2);

    // Without any price slot the end of the list is reached before the first turn, and the text
    // differs from the one for a spent limit.
    openReward(rewardOf(0, 30, {}));
    EXPECT_EQ(textOf("tx1"), "No more turns");
    tapCard(1);
    EXPECT_EQ(warningLine(), "No more turns");
    EXPECT_FALSE(server.received(0x430B));
}

// The tick opens as it was stored. Unticked, a diamond turn asks first; ticked, it goes at once. A tick that
// the player changes is stored as the screen goes, and with no free turn next the close button asks nothing.
TEST_F(CardFlip, DiamondTurnsAskUnlessTheTickSaysOtherwiseAndTheTickIsKept) {
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked ? "ticked" : "not ticked");
        // The stored setting has to be written before the screen opens, as the tick takes its
        // state from it.
        GameSetData::getInstance()->setunderCiytFeeFlag(ticked);
        // Two diamond slots of different prices let the label show that the turn moved on, from 20
        // to 30. The slot left over isn't free, so closing has nothing to ask about.
        openReward(rewardOf(0, 30, {{2, 20}, {2, 30}}));
        runFor(0.2);
        EXPECT_EQ(textOf("tx1"), "20");
        EXPECT_TRUE(isShown("mane1"));
        EXPECT_FALSE(isShown("mane"));
        server.replyTo(0x430B, cardOf(1, self()));
        tapCard(1);
        // When ticked, no box is answered here, so the request below can only arrive if the turn
        // went without asking.
        if (!ticked) {
            ASSERT_TRUE(waitForConfirm());
            EXPECT_EQ(confirmText(), "Turn this card for 20 diamonds?");
            confirm();
        }
        EXPECT_EQ(server.next(0x430B).body, Bytes{1});
        waitForReplies();
        EXPECT_EQ(textOf("tx1"), "30");

        // The tap reverses the tick, and closing stores it: the pass that began unticked must
        // leave the setting true, and the other must leave it false.
        tap("checkbox0");
        tap("close");
        runFrames(2);
        EXPECT_EQ(UnderCityReward::instance(), nullptr);
        EXPECT_EQ(confirmText(), "");
        EXPECT_EQ(GameSetData::getInstance()->isUnderCiytFeeFlag(), !ticked);
        server.forgetRequests();
    }
}

TEST_F(CardFlip, AFaceUpCardAsksForItsRewardsDetail) {
    openReward(rewardOf(0, 30, {kFree}));
    // The name on the card is the default one, but the role id is another's, so the card is turned
    // by a mate and the detail is open to the player all the same.
    push(cardOf(3, self() + 1));
    runFor(1.2);
    tapCard(3);
    // The tap on a face-up card sends 0x4318 with the card's number, not the request for a turn.
    EXPECT_EQ(server.next(0x4318).body, Bytes{3});
}

TEST_F(CardFlip, ItTakesTheResultsPlaceAndOnTheDungeonMapOffersToLeaveWhenItCloses) {
    // The map kind is set by hand, with no run on the server. It is what makes the closing screen
    // offer to leave.
    userData().mapKind = MapKind::Dungeon;
    // The score's body is one byte and fourteen 32-bit values, here set to 1 throughout.
    Packet score = Packet(0x4317).u8(1);
    for (int value = 0; value < 14; ++value)
        score.u32(1);
    push(score);
    runFor(4.5);
    ASSERT_NE(findNode<UnderCityResult>(), nullptr);

    openReward(rewardOf(2, 8, {kFree}));
    runFrames(2);
    EXPECT_EQ(findNode<UnderCityResult>(), nullptr);
    ASSERT_NE(UnderCityReward::instance(), nullptr);
    // The screen lasts 2 + 8 = 10 s, so after 4 s it is in its second phase and still open, with
    // its free turn unused. That unused turn is why closing asks first.
    runFor(4);
    tap("close");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("free turn"));
    // This yes closes the cards, and only then does the second box, about leaving, come up.
    confirm();
    runFrames(2);
    EXPECT_EQ(UnderCityReward::instance(), nullptr);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Leave now and go back?");
    const PopUpUI* box = PopUpNode::getInstance()->getPopUIByEvent(PopUpEvent::QuizOrDungeonReward);
    ASSERT_NE(box, nullptr);
    // The box lasts as long as the cards would have, plus the exit delay: 10 s for both phases,
    // less the 4 s gone, plus 5 s make 11. The margin covers the frames spent on the taps and
    // boxes.
    EXPECT_NEAR(box->getTime(), 10 - 4 + 5, 1.5);
    confirm();
    EXPECT_TRUE(server.received(0x4308));
}

TEST_F(CardFlip, StayingOnTheDungeonMapCountsDownTheSecondsToLeaving) {
    userData().mapKind = MapKind::Dungeon;
    openReward(rewardOf(2, 8, {kFree}));
    // The cards are closed at once with the free turn left, so two boxes follow: the first about
    // the free turn, the second about leaving.
    tap("close");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    runFrames(2);
    ASSERT_TRUE(waitForConfirm());
    const PopUpUI* box = PopUpNode::getInstance()->getPopUIByEvent(PopUpEvent::QuizOrDungeonReward);
    ASSERT_NE(box, nullptr);
    // Saying no means staying. The box goes, and a line on the screen takes over the count.
    cancel();
    runFrames(1);
    GameMessCountdown* line = findNode<GameMessCountdown>();
    ASSERT_NE(line, nullptr);
    std::vector<std::string> shown;
    // Every visible text of the line is gathered, so the match below also fails if a second text
    // shows. The pattern wants a number without a leading zero, so at least one second must be
    // left.
    for (const Widget& widget : visibleWidgets(*line))
        shown.push_back(widget.text);
    EXPECT_THAT(shown, testing::ElementsAre(testing::MatchesRegex("Leaving the dungeon in [1-9][0-9]*s\\.")));
    EXPECT_FALSE(server.received(0x4308));
}

// The countdown counts the record's two phases, which the screen lasts, and not the minute that it is made
// with: counting from 60, it would still show half a minute as the screen went.
TEST_F(CardFlip, AtItsCloseTimeItClosesWithoutAskingEvenWithAFreeTurnLeft) {
    openReward(rewardOf(10, 20, {kFree}));
    const auto* countdown = findNode<CDCartoon>();
    ASSERT_NE(countdown, nullptr);
    const engine::LabelAtlas* digits = nullptr;
    // The digits are the first label atlas among the countdown's children; once one is found the
    // later children are passed over.
    for (engine::Node* child : countdown->getChildren())
        digits = digits ? digits : dynamic_cast<const engine::LabelAtlas*>(child);
    ASSERT_NE(digits, nullptr);
    // Of 10 + 20 = 30 s some 25.5 are left, shown as 25 with the fraction dropped.
    runFor(4.5);
    EXPECT_EQ(digits->getString(), "25") << "it shows what is left of both phases";
    // That makes 29 s, just inside the 30, and the next step to 30.5 s goes past the end.
    runFor(24.5);
    EXPECT_NE(UnderCityReward::instance(), nullptr)
        << "it lasts both phases, not the first countdown of 60 s";
    runFor(1.5);
    EXPECT_EQ(UnderCityReward::instance(), nullptr);
    EXPECT_EQ(confirmText(), "") << "off a dungeon map nothing offers to leave";
}

/// Runs the Mossy Cellar to its end, as when the run's last goal is met, and waits for the cards that follow
/// its score. The run pays 400 gold.
void CardFlip::clearTheCellar() {
    // The run is started and cleared in the server's own state, so the score and the cards reach
    // the client through its usual messages.
    server.with([](sample::Realm& realm) { sample::startDungeonRun(realm, kMossyCellar); });
    waitForMap();
    // A failed assertion only leaves this method, not the test that called it. Callers therefore
    // wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on with a null screen.
    ASSERT_EQ(userData().mapKind, MapKind::Dungeon);
    server.with([](sample::Realm& realm) { sample::clearDungeonRun(realm); });
    // The score shows first and the cards take its place a few seconds later, so the two waits
    // have to stay in this order.
    runFor(4.5);
    ASSERT_NE(findNode<UnderCityResult>(), nullptr);
    runFor(5);
    ASSERT_NE(UnderCityReward::instance(), nullptr);
    EXPECT_EQ(findNode<UnderCityResult>(), nullptr);
}

TEST_F(CardFlip, InASoloRunNobodyElseTurnsACard) {
    ASSERT_NO_FATAL_FAILURE(clearTheCellar());
    UnderCityReward* screen = UnderCityReward::instance();
    tapCard(1);
    waitForReplies();
    // Five seconds leave time for a mate's turn to arrive, if there were one.
    runFor(5);
    // The loop starts at index 1, since index 0 is the card that the player has just turned.
    for (int index = 1; index < 12; ++index)
        EXPECT_TRUE(screen->card(index)->canUse()) << "card " << index + 1;
    EXPECT_TRUE(screen->card(0)->isMe());

    // The same card is tapped again. It is face up now, so the tap asks for its detail and spends
    // no turn.
    tapCard(1);
    waitForReplies();
    EXPECT_NE(findNode<ItemDetail>(), nullptr) << "a face-up card shows what it gave";
    EXPECT_EQ(UnderCityReward::instance(), screen) << "above the cards";
}

TEST_F(CardFlip, WhenTheWayOutHasCountedDownTheServerTakesTheRoleOutOfTheCellar) {
    ASSERT_NO_FATAL_FAILURE(clearTheCellar());
    // The cards are left alone until they close by themselves; the 35 s are an upper bound, and
    // the wait ends as soon as the screen is gone.
    ASSERT_TRUE(runUntil([] { return UnderCityReward::instance() == nullptr; }, 35)) << "both phases pass";
    ASSERT_TRUE(waitForConfirm()) << "the way out, which nobody answers";
    // The box is left unanswered too. The role must still leave the map, and the check below that
    // no 0x4308 was sent shows that the server did it alone.
    ASSERT_TRUE(runUntil([&] { return userData().mapKind != MapKind::Dungeon; }, 15))
        << "the exit delay over, the role is taken out";
    waitForMap();
    EXPECT_NE(roleMap(), sample::kCryptMap);
    EXPECT_FALSE(server.received(0x4308)) << "the client asked nothing";
}

/// A hero whose purse runs short at the reward's second turn in gold.
class CardFlipOnAShortPurse : public CardFlip {
protected:
    // With the 400 gold of the run this makes 2900, enough for the 1000 gold that the first two
    // turns cost together but not for the 3000 of the later gold slot.
    static constexpr uint32_t kPurse = 2500;
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().money = kPurse; }
};

TEST_F(CardFlipOnAShortPurse, ARunOfTheCellarEndsInItsScoreTheRewardByTheServersPricesAndTheStars) {
    constexpr uint32_t kBrenna = 2001;
    SendHandler::inviteTeam(kBrenna);
    // The invitation needs time to be answered. The mate must be in the team before the run
    // starts, or nobody else would turn a card.
    runFor(1.5);
    ASSERT_TRUE(userData().getTeam()) << "a mate of the party turns cards too";
    ASSERT_NO_FATAL_FAILURE(clearTheCellar());
    UnderCityReward* screen = UnderCityReward::instance();

    // The bag is recorded before the first turn, so that the prizes can be counted as a
    // difference.
    const RoleView before = clientView(*this);
    tapCard(1);
    waitForReplies();
    tapCard(2);
    waitForReplies();
    // The run's 400 gold has been added and the two turns have taken 1000: 2500 + 400 - 1000 =
    // 1900.
    EXPECT_EQ(userData().getMoney(), kPurse + 400 - 1000);
    EXPECT_EQ(screen->ownTurns(), 2);
    const RoleView turned = clientView(*this);
    EXPECT_THAT(differences(turned, recordedView(server)), testing::IsEmpty());
    // The prizes are summed by item, since both cards may give the same one. If they gave 2 and 3
    // of it, the bag must grow by 5, and checking card by card would fail.
    std::map<uint32_t, int> won;
    for (const int card : {0, 1})
        won[screen->card(card)->getId()] += screen->card(card)->record()->card.count;
    for (const auto& [prize, count] : won)
        EXPECT_EQ(countOf(turned.bag, prize), countOf(before.bag, prize) + count)
            << "the cards' prizes are the role's";
    // The mate's turn comes from the server after a while; it takes card 12, at index 11.
    runFor(3);
    EXPECT_FALSE(screen->card(11)->canUse()) << "the team mate's";
    EXPECT_FALSE(screen->card(11)->isMe());
    EXPECT_EQ(screen->card(11)->record()->card.turnerName, "Brenna");
    saveScreenshot("card_flip_on_the_cellar");

    // The third slot costs 10 diamonds, and the turn asks first.
    tapCard(3);
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    EXPECT_EQ(userData().getDiamond(), 300 - 10);
    // Three turns are used and the first phase still runs, so the fourth only gets the warning.
    // The same tap is repeated after 5 s, when the second phase has begun.
    tapCard(4);
    EXPECT_THAT(warningLine(), HasSubstr("opens in"));
    runFor(5);
    tapCard(4);
    ASSERT_TRUE(waitForConfirm()) << "3000 gold is more than the purse";
    confirm();
    waitForReplies();
    // Slots 0 to 2 paid for the first three turns, the gold slot 3 was skipped, and slot 4 took 20
    // diamonds, so the next is 5.
    EXPECT_EQ(screen->nextSlot(), 5);
    EXPECT_EQ(userData().getDiamond(), 300 - 10 - 20);

    // At most 60 steps of half a second, 30 s in all, are waited, and the loop stops early once
    // the screen has closed.
    for (int step = 0; step < 60 && UnderCityReward::instance(); ++step)
        runFor(0.5);
    EXPECT_EQ(UnderCityReward::instance(), nullptr) << "it closes by itself";
    EXPECT_EQ(confirmText(), "Leave now and go back?");
    EXPECT_TRUE(waitFor("tztg")) << "the stars follow";
}

} // namespace
} // namespace test
