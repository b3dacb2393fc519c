// The divination screen as it is played: opened from the character frame against the stand-in's cards.

#include "Classes/card/divine/CDivine.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/card/CardIcon.h"
#include "Classes/card/divine/CCardRECIBox.h"
#include "Classes/card/divine/PopUpSoulConsume.h"
#include "Classes/card/pack/CCardpack.h"
#include "Classes/card/pack/CLicensing.h"
#include "Classes/card/pack/CardCells.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/kinds/UECheckBox.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Role.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/game/InGame.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

// Plays the card-drawing screen from opening to closing, with `server` in the place of the game
// server: taps send requests that the tests take off and check, and pushed packets are the
// answers. Most tests begin with the fixture's `open`, which walks the menus, takes the first
// state request and hands back the one screen that `CDivine::getDivine` holds. From there `card`
// and `state` build packet bodies whose field order is the contract with the screen's readers.
// Flights and countdowns move only while frames run, so many checks depend on how many frames have
// passed since the packet was taken.
constexpr uint16_t kDraw = 0x6100;
constexpr uint16_t kState = 0x6102;
constexpr uint16_t kStateReply = 0x6103;
constexpr uint16_t kDrawn = 0x6101;

/// A card record as the wire has it.
sample::Packet& card(sample::Packet& packet, uint64_t id, int16_t slot, uint8_t colour = 1,
                     uint8_t lock = 0) {
    // Appends to the packet it is given and returns it, so calls chain. In `card(drawn.u8(1), 601,
    // 9)` the argument is evaluated before the body, which puts the count ahead of the first card
    // as the reader expects. The slot is signed here and cast to sixteen bits on the wire.
    return packet.u64(id)
        .u16(uint16_t(slot))
        .u32(1)
        .string("")
        .u8(colour)
        .u32(0)
        .u32(1)
        .u8(1)
        .u32(0)
        .u8(lock);
}

/// A full state with `packCards` pack cards, the month card's figures and the two free draws.
sample::Packet state(int packCards, bool monthCard, uint32_t left, uint32_t discount, uint32_t normal,
                     bool firstFree = true, bool firstFree2 = true) {
    sample::Packet packet(kStateReply);
    // The zero is the number of equipped cards, so none follow it, and the pack's size of 15 comes
    // before the count of its cards. The count is written as given, even above 15, so a test can
    // send a pack that is too full.
    packet.u32(2000).u8(0).u16(15).u16(packCards);
    // Ids start at 100 and slots at 0, without gaps: six cards are 100 to 105 on slots 0 to 5,
    // which leaves slot 6 as the first free one.
    for (int i = 0; i < packCards; ++i)
        card(packet, 100 + i, int16_t(i));
    // The tail has to keep this order, as the fields carry no names. The month card's flag stands
    // before the draws left at the discount, and the normal price comes after them, apart from the
    // discounted one.
    packet.u32(300).u32(discount).u32(1200).u32(40).u8(0x03).u8(monthCard ? 1 : 0).u32(left).u32(normal);
    return packet.u8(firstFree ? 1 : 0).u8(firstFree2 ? 1 : 0);
}

class Divination : public InGame {
protected:
    /// Whether `words` are drawn inside the component `name`.
    bool shownIn(const std::string& words, const std::string& name) const {
        // False when either the words or the component cannot be found. Only the centre of the
        // words has to lie inside the component, so a figure that overhangs its canvas still
        // counts as standing in it.
        const auto shown = findText(words);
        const auto holder = find(name);
        return shown && holder && holder->rect.contains(shown->rect.centre());
    }
    int soundsOf(const std::string& name) {
        // Matches the whole file name between the slash and the dot, whatever the folder and the
        // extension, so "ninghun" does not count a sound whose name merely begins with it. Callers
        // compare with a count taken earlier, as the recording goes on from the start of the test.
        return int(std::ranges::count_if(host.audio().effects, [&](const RecordingAudio::Sound& sound) {
            return sound.path.find("/" + name + ".") != std::string::npos;
        }));
    }

    /// Old enough that the stand-in's equipped cards stay on their slots and its pack keeps nine free.
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().level = 42; }

    // Works whether or not the menu entry "1" is already on the screen, which lets a test open the
    // screen a second time. A failed assertion in here returns from this helper alone, not from
    // the test that called it.
    void openFromMenu() {
        if (!isShown("1"))
            tap("nk2");
        ASSERT_TRUE(runUntil([this] { return isShown("1"); }, 2));
        tap("1");
        ASSERT_TRUE(runUntil([this] { return isShown("xuehun"); }, 2));
        tap("xuehun");
    }
    CDivine& open() {
        openFromMenu();
        // Taking the request off the record matters to the tests that follow: a later
        // `received(kState)` then speaks only of requests sent after the opening.
        EXPECT_TRUE(server.next(kState).type);
        waitForReplies();
        // The screen object exists before its state has been laid out, so the wait also asks for a
        // button of the layout and for the end of the network wait. A tap sent sooner could miss.
        EXPECT_TRUE(runUntil([this] { return CDivine::getDivine() && isShown("but6") && !netWaitShown(); }));
        return *CDivine::getDivine();
    }
};

TEST_F(Divination, BelowItsLevelTheTabExplainsAndAsksNothingAndAtItTheScreenShowsTheState) {
    // Level 9 is one below the bound of 10. The tab then shows its message, sends no state request
    // and creates no screen object, which the checks after the two frames confirm.
    user().setLevel(9);
    openFromMenu();
    EXPECT_THAT(confirmText(), HasSubstr("Divination opens at level 10."));
    confirm();
    runFrames(2);
    EXPECT_FALSE(server.received(kState));
    EXPECT_EQ(CDivine::getDivine(), nullptr);
    // The character frame is still open after the refusal, so it is closed here and the second
    // opening walks the whole way from the menu again.
    tap("close");
    runFrames(2);

    user().setLevel(12);
    CDivine& divine = open();
    // Each figure stands in its own canvas.
    for (const auto& [figure, canvas] :
         {std::pair{"2000/draw", "goldshowed"}, std::pair{"20/draw", "diamondshowed"},
          std::pair{"1200", "hunshowed2"}})
        EXPECT_TRUE(shownIn(figure, canvas)) << figure;
    EXPECT_TRUE(isShown("firstfree"));
    EXPECT_TRUE(isShown("firstfree2"));
    EXPECT_TRUE(isShown("yueka"));
    EXPECT_EQ(textOf("times"), "3");
    EXPECT_EQ(divine.getSoulPoints(), 1200u);
    EXPECT_EQ(divine.getFragmentCount(), 40u);
    EXPECT_EQ(divine.getFreeSlots(), 9);
    EXPECT_EQ(divine.getCurstate(), CDivine::Idle);
    saveScreenshot("divination");
}

TEST_F(Divination, AFullStateThatComesAgainTakesThePlaceOfTheCardsItLaidOut) {
    CDivine& divine = open();
    // The counts are taken before the state is repeated and compared afterwards. A layout that
    // added cells instead of replacing them would show more `ItemShow` nodes even where the card
    // lists kept their size.
    const size_t equipped = divine.getLicensing()->getEquCardInfo().size();
    const size_t cellsBefore = findAll<ItemShow>().size();
    const size_t packed = divine.getPackCardInfo().size();
    const std::vector<sample::Packet> states = server.samples()[kStateReply];
    ASSERT_FALSE(states.empty());
    push(states.back());
    push(states.back());
    runFrames(2);
    EXPECT_EQ(divine.getLicensing()->getEquCardInfo().size(), equipped);
    EXPECT_EQ(divine.getPackCardInfo().size(), packed);
    EXPECT_EQ(findAll<ItemShow>().size(), cellsBefore) << "a card's cell is laid once";
    EXPECT_EQ(divine.getFreeSlots(), 9);
}

TEST_F(Divination, ADrawFliesIntoThePackAndTheButtonsWaitForIt) {
    CDivine& divine = open();
    tap("but6");
    EXPECT_EQ(server.next(kDraw).u8(), 0);
    waitForReplies();
    ASSERT_TRUE(runUntil([&] { return divine.getActionCount() == 1; }, 2));
    // The slot counts as taken once the result is read, not when the card lands: nine free slots
    // are eight while the card is still on its way.
    EXPECT_EQ(divine.getFreeSlots(), 8);
    // With one flight running the action count is 1, and a tap on another draw button sends
    // nothing. The buttons answer again once the count is back at 0.
    tap("but7");
    EXPECT_FALSE(server.received(kDraw));
    saveScreenshot("divination-flying");
    ASSERT_TRUE(runUntil([&] { return divine.getActionCount() == 0; }, 2));
    // The draw of kind 0 takes off "firstfree" and leaves "firstfree2", which belongs to the draw
    // of kind 2 that "but7" sends.
    EXPECT_FALSE(isShown("firstfree"));
    EXPECT_TRUE(isShown("firstfree2"));

    // Both free draws marked again: the draw of the second kind takes off its own mark alone.
    push(state(6, false, 0, 20, 50));
    ASSERT_TRUE(isShown("firstfree"));
    tap("but7");
    EXPECT_EQ(server.next(kDraw).u8(), 2);
    waitForReplies();
    EXPECT_FALSE(isShown("firstfree2"));
    EXPECT_TRUE(isShown("firstfree"));
    saveScreenshot("divination-drawn");
}

// A result names no draw: one that comes once its wait has run out and another kind was drawn takes off the
// free mark of the draw that it answers.
TEST_F(Divination, ALateDrawResultTakesOffTheFreeMarkOfTheDrawItAnswers) {
    open();
    // An empty list of replies leaves the request unanswered, so the network wait lasts until it
    // gives up and the test can deliver the result by hand at the moment it wants.
    server.replyTo(kDraw, std::vector<sample::Packet>{});
    tap("but6");
    runFor(21); // Until the wait gives up.
    tap("but7");
    // Both draws are now open, kind 0 before kind 2. The one result pushed below names neither, so
    // it has to be matched with the oldest draw still without an answer, which is the one of
    // "but6".
    EXPECT_EQ(server.next(kDraw).u8(), 0);
    EXPECT_EQ(server.next(kDraw).u8(), 2);
    sample::Packet drawn(kDrawn);
    card(drawn.u8(1), 601, 9).string("").u32(300).u32(40).u8(0).u32(0);
    push(drawn);
    EXPECT_FALSE(isShown("firstfree"));
    EXPECT_TRUE(isShown("firstfree2"));
}

// A late result flies from the button of the draw it answers, and leaves the button pressed since as the one
// that the month-card box's draw flies from.
TEST_F(Divination, ALateDrawResultLeavesTheMonthCardBoxItsOwnButton) {
    CDivine& divine = open();
    // Six cards leave nine free slots and three draws at the discount, so the total is 3 x 20 + 6
    // x 50 = 360. As it is not zero, "but8" asks first instead of drawing at once.
    push(state(6, true, 3, 20, 50));
    const LayoutView view(divine.getSurface());
    // Follows the screen's own arithmetic, down to the cut to a whole number: the button's place
    // within "kuang2", plus that canvas's place, plus half the button's width. Without the cut,
    // the exact comparisons below could fail by a fraction.
    const auto startX = [&](const std::string& button) {
        return float(int(view.get(button)->getPosition().x + view.get("kuang2")->getPosition().x +
                         view.get(button)->getContentSize().width / 2));
    };
    // Guards the test itself: if both buttons had the same middle, the checks on the starting
    // place could not tell one draw from the other.
    ASSERT_NE(startX("but6"), startX("but8"));
    // A flying card's picture carries the tag 1000 plus its slot, so slot 6 is found under 1006.
    // The lookup gives null before the result is taken and after the landing.
    const auto flight = [&](int slot) { return view.get("totalcontainers")->getChildByTag(1000 + slot); };
    const auto result = [](int16_t slot) {
        sample::Packet drawn(kDrawn);
        card(drawn.u8(1), uint64_t(700 + slot), slot);
        return drawn.string("").u32(100).u32(20).u8(1).u32(3);
    };
    server.replyTo(kDraw, std::vector<sample::Packet>{});
    tap("but6");
    runFor(21); // Until the wait gives up.
    tap("but8");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(server.next(kDraw).u8(), 0);
    // The result of "but6" arrives while the box opened by "but8" still waits for its answer. It
    // must start from "but6" and must not change the button remembered for the box, which the
    // second result then shows.
    pushAndTake(result(6));
    ASSERT_NE(flight(6), nullptr);
    EXPECT_EQ(flight(6)->getPosition().x, startX("but6"));
    confirm();
    EXPECT_EQ(server.next(kDraw).u8(), 3);
    pushAndTake(result(7));
    ASSERT_NE(flight(7), nullptr);
    EXPECT_EQ(flight(7)->getPosition().x, startX("but8"));
}

TEST_F(Divination, ADrawWithAMessageStillLandsItsCardsAndARefusalOnlyWarns) {
    CDivine& divine = open();
    sample::Packet withMessage(kDrawn);
    card(withMessage.u8(2), 501, 9);
    // A text that is not empty marks the two figures behind it as not meant for the screen: the
    // cards are taken, the text becomes a warning, and 9999 appears nowhere as a price.
    card(withMessage, 502, 10).string("The pack had room for 2 cards only.").u32(9999).u32(9999);
    server.replyTo(kDraw, withMessage);
    tap("but3");
    waitForReplies();
    EXPECT_THAT(warningLine(), HasSubstr("room for 2 cards"));
    EXPECT_EQ(divine.getActionCount(), 2);
    EXPECT_FALSE(showsText("9999"));
    // The two landed cards fill two of the nine free slots, so filling the pack costs seven draws.
    EXPECT_EQ(divine.getFreeSlots(), 7);
    // Seven draws fill the pack: three at the discounted 20 and the other four at 50, which makes
    // 260. The prices are still those of the opening state, since the result above brought none.
    EXPECT_EQ(divine.monthCardTotal(), 3u * 20 + 4u * 50);
    ASSERT_TRUE(runUntil([&] { return divine.getActionCount() == 0; }, 2));

    // The balances are drawn anew whatever the answer.
    userData().setMoney(4321);
    server.replyTo(kDraw, sample::Packet::refusal(kDrawn, "You have too little gold."));
    tap("but6");
    waitForReplies();
    EXPECT_THAT(warningLine(), HasSubstr("too little gold"));
    EXPECT_EQ(divine.getActionCount(), 0);
    EXPECT_TRUE(shownIn("4321", "goldshowed2"));
}

TEST_F(Divination, ADrawResultShowsTheNextPricesAndTheMonthCardItCarries) {
    CDivine& divine = open();
    const int soundsBefore = soundsOf("ninghun");
    const int freeSlots = divine.getFreeSlots();
    for (const auto& [monthCard, left] : {std::pair{false, 0u}, std::pair{true, 4u}}) {
        // A result without cards is still read to its end: the empty text lets the prices, the
        // month card's flag and the draws left take effect. With no card there is no flight, no
        // sound and no slot used, as checked after the loop.
        push(sample::Packet(kDrawn).u8(0).string("").u32(120).u32(50).u8(monthCard ? 1 : 0).u32(left));
        EXPECT_TRUE(shownIn("120/draw", "goldshowed"));
        EXPECT_TRUE(shownIn("50/draw", "diamondshowed"));
        EXPECT_EQ(isShown("yueka"), monthCard);
        EXPECT_EQ(isShown("times"), monthCard);
        if (monthCard) {
            EXPECT_EQ(textOf("times"), std::to_string(left));
        }
    }
    EXPECT_EQ(divine.getActionCount(), 0) << "no card flies";
    EXPECT_EQ(soundsOf("ninghun"), soundsBefore);
    EXPECT_EQ(divine.getFreeSlots(), freeSlots);
}

TEST_F(Divination, TheFullStateShowsTheMarksOnlyItsFlagsSet) {
    open();
    // Three draws are left, yet "times" stays hidden because the month card's flag is off: the
    // number alone does not bring it up. The second state turns the flag on with the same number
    // and both marks appear.
    push(state(4, false, 3, 20, 50, false, false));
    for (const char* mark : {"yueka", "times", "firstfree", "firstfree2"})
        EXPECT_FALSE(isShown(mark)) << mark;
    push(state(4, true, 3, 20, 50, false, true));
    EXPECT_TRUE(isShown("yueka"));
    EXPECT_TRUE(isShown("times"));
    EXPECT_FALSE(isShown("firstfree"));
    EXPECT_TRUE(isShown("firstfree2"));
}

TEST_F(Divination, TwoDrawnCardsForOneSlotStillFreeTheButtonsWhenTheLastLands) {
    CDivine& divine = open();
    sample::Packet sameSlot(kDrawn);
    // Both cards name slot 9, so their pictures share the tag 1009. The action count has to fall
    // once for each landing all the same; were it kept by slot, it would stay above 0 and the
    // buttons would remain blocked.
    card(sameSlot.u8(2), 601, 9);
    card(sameSlot, 602, 9).string("").u32(100).u32(20).u8(1).u32(3);
    push(sameSlot);
    ASSERT_TRUE(runUntil([&] { return divine.getActionCount() == 0; }, 3));
    tap("but6");
    EXPECT_EQ(server.next(kDraw).u8(), 0);
}

TEST_F(Divination, DrawnCardsAppearTogetherAndFlyOneATickInTheOrderRead) {
    CDivine& divine = open();
    const int soundsBefore = soundsOf("ninghun");
    sample::Packet three(kDrawn);
    card(three.u8(3), 801, 9);
    card(three, 802, 10);
    card(three, 803, 11).string("").u32(100).u32(20).u8(0).u32(0);
    engine::Node* container = LayoutView(divine.getSurface()).get("totalcontainers");
    // An icon goes when it lands, so it is looked up anew each time.
    const auto icon = [container](int slot) { return container->getChildByTag(1000 + slot); };
    server.push(three);
    // Cards are placed in the order read, so once the picture for slot 11 exists the other two
    // must exist as well. The wait ends on the first such frame, which leaves the pictures at
    // their starting places for the checks.
    ASSERT_TRUE(runUntil([&] { return icon(11) != nullptr; }, 1));
    std::map<int, engine::Point> startedAt;
    for (const auto& [slot, z] : {std::pair{9, 3}, std::pair{10, 2}, std::pair{11, 1}}) {
        ASSERT_NE(icon(slot), nullptr) << slot;
        EXPECT_EQ(icon(slot)->getZOrder(), z) << "earlier cards lie above later ones";
        startedAt[slot] = icon(slot)->getPosition();
    }
    EXPECT_EQ(divine.getActionCount(), 3);
    // One sound for the whole result, not one for each of its three cards.
    EXPECT_EQ(soundsOf("ninghun"), soundsBefore + 1);

    std::map<int, int> launched;
    for (int frame = 0; frame < 60 && divine.getActionCount() > 0; ++frame) {
        // Checked only until the first card leaves. A landed picture is gone, and `icon` would
        // then give null to the calls on this line.
        if (launched.empty()) {
            EXPECT_EQ(icon(9)->isVisible(), icon(11)->isVisible()) << "the icons show on one tick";
        }
        // Notes the first frame at which a card has left its place. A picture that is already gone
        // counts as launched too, so a quick flight is not missed. If slot 10 is noted at frame 4,
        // slot 11 has to be noted at frame 7.
        for (const int slot : {9, 10, 11})
            if (!launched.contains(slot) && (!icon(slot) || icon(slot)->getPosition() != startedAt[slot]))
                launched[slot] = frame;
        runFrames(1);
    }
    EXPECT_EQ(divine.getActionCount(), 0);
    ASSERT_EQ(launched.size(), 3u);
    // A tick of a tenth of a second is three frames; the first may have gone with the frame that drew them.
    EXPECT_GT(launched[10], launched[9]);
    EXPECT_EQ(launched[11] - launched[10], 3);
    EXPECT_EQ(icon(9), nullptr);
}

TEST_F(Divination, AWholePackOfMoreCardsThanItHoldsIsIgnored) {
    CDivine& divine = open();
    const size_t before = divine.getCardPack()->getPackCardInfo().size();
    ASSERT_GT(before, 2u);
    sample::Packet tooMany(0x6111);
    tooMany.u16(16);
    // The slots wrap round at 15, so each of them is a valid one and only the number of cards, 16,
    // breaks the pack's limit of 15.
    for (int i = 0; i < 16; ++i)
        card(tooMany, 900 + i, int16_t(i % 15));
    push(tooMany);
    EXPECT_EQ(divine.getCardPack()->getPackCardInfo().size(), before);

    sample::Packet two(0x6111);
    // The inner call runs first, so card 950 is written before 951 and the order read is that of
    // the ids.
    card(card(two.u16(2), 950, 0), 951, 1);
    push(two);
    const std::vector<CCardAtt> pack = divine.getCardPack()->getPackCardInfo();
    ASSERT_EQ(pack.size(), 2u);
    EXPECT_EQ(pack[1].id, 951u);

    // The pack's own size decides.
    divine.getCardPack()->setPackMax(1);
    sample::Packet other(0x6111);
    card(card(other.u16(2), 960, 0), 961, 1);
    push(other);
    EXPECT_EQ(divine.getCardPack()->getPackCardInfo()[1].id, 951u);
}

TEST_F(Divination, DissolvedSoulsAndFragmentsFlyToTheirCounters) {
    CDivine& divine = open();
    const LayoutView view(divine.getSurface());
    engine::Node* area = view.get("uilistbaseitem");
    // Gathers the texts of the direct children only. That tells a gain placed on the pack's area
    // from one placed on the screen itself or on its layout.
    const auto labels = [](engine::Node* parent) {
        std::vector<std::string> words;
        for (engine::Node* child : parent->getChildren())
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child))
                words.push_back(label->getString());
        return words;
    };
    // Two cards that the pack does not hold, which gave fragments only.
    // Pictures go when they land, so they are looked up anew each time. The fragment's picture and its gain
    // stand on the screen itself, not on its layout.
    const auto fragment = [&] { return divine.getChildByTag(99999999); };
    // Each card brings its id, its souls and its fragments, and two closing bytes follow the list.
    // The gains of the cards are summed before they are shown: 1 and 3 fragments give the single
    // text "Fragments+4", and no souls means no soul picture and no soul text.
    server.push(sample::Packet(0x610F).u8(2).u64(7001).u32(0).u32(1).u64(7002).u32(0).u32(3).u8(0).u8(0));
    ASSERT_TRUE(runUntil([&] { return fragment() != nullptr; }, 1));
    EXPECT_EQ(area->getChildByTag(88888), nullptr);
    EXPECT_TRUE(labels(area).empty());
    EXPECT_EQ(labels(&divine), std::vector<std::string>{"Fragments+4"});
    EXPECT_TRUE(labels(divine.getSurface()).empty());
    const engine::Point placed = fragment()->getPosition();
    // The picture is looked up twice in one condition because it may have landed between two
    // frames. The short limit of 0.2 seconds also shows that it sets off soon after it is placed.
    ASSERT_TRUE(runUntil([&] { return fragment() && fragment()->getPosition() != placed; }, 0.2));
    ASSERT_TRUE(runUntil([&] { return fragment() == nullptr; }, 1));
    // A dissolve result makes the screen send a request of its own, so its answer is let through
    // before the second result is pushed.
    waitForReplies();

    const auto soul = [area](int i) { return area->getChildByTag(88888 + i); };
    server.push(sample::Packet(0x610F).u8(1).u64(7003).u32(10).u32(0).u8(0).u8(0));
    // The six soul pictures carry the tags 88888 to 88893. Waiting for the last of them means that
    // the whole group stands there before the frames are counted.
    ASSERT_TRUE(runUntil([&] { return soul(5) != nullptr; }, 1));
    EXPECT_EQ(labels(area), std::vector<std::string>{"Souls+10"});
    // Holds the first frame at which each soul was seen, with -1 for one not seen yet. A soul that
    // later lands and disappears keeps the frame noted for it.
    std::vector<int> shownAt(6, -1);
    for (int frame = 0; frame < 40; ++frame) {
        for (int i = 0; i < 6; ++i)
            if (shownAt[size_t(i)] < 0 && soul(i) && soul(i)->isVisible())
                shownAt[size_t(i)] = frame;
        runFrames(1);
    }
    // Only the order is checked for the first pair, because the first soul may already have been
    // showing when the counting began. From the second soul on, the gaps are exactly three frames.
    EXPECT_GT(shownAt[1], shownAt[0]);
    for (int i = 2; i < 6; ++i)
        EXPECT_EQ(shownAt[size_t(i)] - shownAt[size_t(i - 1)], 3) << "soul " << i << " launches a tick later";
    EXPECT_EQ(divine.getChildByTag(99999999), nullptr) << "no fragments, no fragment picture";
}

TEST_F(Divination, CardsSoulsAndFragmentsFlyFromTheirButtonToTheirPlaces) {
    CDivine& divine = open();
    const LayoutView view(divine.getSurface());
    // Where the straight flight of `node` from `from` ends, in the scene: taken from its speed on the way.
    const auto flightEnd = [this](engine::Node* node, engine::Point from) {
        for (int i = 0; i < 10 && node->getPosition() == from; ++i)
            runFrames(1);
        const engine::Point along = node->getPosition();
        runFrames(1);
        const engine::Point speed = (node->getPosition() - along) * float(1 / kFrame);
        return node->getParent()->convertToWorldSpace(from + speed * 0.5f);
    };
    // A point of a canvas's own place, as the scene has it.
    const auto inScene = [&](const std::string& name, engine::Point atCanvas) {
        return view.get(name)->getParent()->convertToWorldSpace(
            {float(int(atCanvas.x)), float(int(atCanvas.y))});
    };
    const auto place = [&](const std::string& name) { return view.get(name)->getPosition(); };
    const auto size = [&](const std::string& name) { return view.get(name)->getContentSize(); };
    // Allows less than one unit of difference on each axis, since the speed is measured from
    // rounded positions over a single frame.
    const auto near = [](engine::Point a, engine::Point b) {
        return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1;
    };

    // The diamond draw, not the first button: its card sets off from the middle of "but7".
    server.replyTo(kDraw, std::vector<sample::Packet>{});
    tap("but7");
    EXPECT_EQ(server.next(kDraw).u8(), 2);
    // Looked at in the frame that takes the result, before the card sets off.
    sample::Packet drawn(kDrawn);
    card(drawn.u8(1), 1201, 9).string("").u32(100).u32(20).u8(0).u32(0);
    pushAndTake(drawn);
    engine::Node* icon = view.get("totalcontainers")->getChildByTag(1009);
    ASSERT_NE(icon, nullptr);
    const float windowHeight = engine::Director::instance().getWinSize().height;
    // The height is turned over: the middle of the button is taken away from the window's height.
    // In a window 640 high, a button whose middle stands at 100 starts its card at 540. The width
    // needs only the offset of "kuang2" added.
    EXPECT_EQ(icon->getPosition(),
              (engine::Point{float(int(place("but7").x + place("kuang2").x + size("but7").width / 2)),
                             float(int(windowHeight - (place("but7").y + size("but7").height / 2)))}));
    const engine::Point packCentre{place("uilistbaseitem").x + size("uilistbaseitem").width / 2,
                                   place("uilistbaseitem").y + size("uilistbaseitem").height / 2};
    EXPECT_PRED2(near, flightEnd(icon, icon->getPosition()), inScene("uilistbaseitem", packCentre));
    ASSERT_TRUE(runUntil([&] { return divine.getActionCount() == 0; }, 2));

    server.push(sample::Packet(0x610F).u8(1).u64(7201).u32(10).u32(3).u8(0).u8(0));
    engine::Node* area = view.get("uilistbaseitem");
    ASSERT_TRUE(runUntil([&] { return area->getChildByTag(88888) != nullptr; }, 1));
    engine::Node* fragment = divine.getChildByTag(99999999);
    ASSERT_NE(fragment, nullptr);
    // The goal lies in from the far corner of "hunimage2", by 140 across and 20 in height. The
    // fragment's goal below is taken from "kuang2" in the same way, with 56 and 50.
    const engine::Point soulEnd{place("hunimage2").x + size("hunimage2").width - 140,
                                place("hunimage2").y + size("hunimage2").height - 20};
    const engine::Point fragmentEnd{place("kuang2").x + size("kuang2").width - 56,
                                    place("kuang2").y + size("kuang2").height - 50};
    // Both set off on the same tick.
    engine::Node* soul = area->getChildByTag(88888);
    const engine::Point soulFrom = soul->getPosition();
    // Both starting places are read before any frame runs. Measuring the soul's flight moves the
    // fragment as well, so its start could not be read afterwards; `flightEnd` then finds it
    // already moving and measures it at once.
    const engine::Point fragmentFrom = fragment->getPosition();
    EXPECT_PRED2(near, flightEnd(soul, soulFrom), inScene("hunimage2", soulEnd));
    EXPECT_PRED2(near, flightEnd(fragment, fragmentFrom), inScene("kuang2", fragmentEnd));
}

TEST_F(Divination, AFragmentPictureOnItsWayKeepsItsPlaceAndNoneStaysBehind) {
    CDivine& divine = open();
    const auto fragments = [&] {
        return std::ranges::count_if(divine.getChildren(),
                                     [](engine::Node* child) { return child->getTag() == 99999999; });
    };
    server.push(sample::Packet(0x610F).u8(1).u64(7101).u32(0).u32(2).u8(0).u8(0));
    ASSERT_TRUE(runUntil([&] { return fragments() == 1; }, 1));
    const engine::Point placed = divine.getChildByTag(99999999)->getPosition();
    ASSERT_TRUE(runUntil([&] { return divine.getChildByTag(99999999)->getPosition() != placed; }, 0.2));
    // The second result comes while the first picture flies.
    pushAndTake(sample::Packet(0x610F).u8(1).u64(7102).u32(0).u32(3).u8(0).u8(0));
    // The second result adds no second picture while one is flying. Two nodes under the same tag
    // could leave one behind, since a lookup by tag finds just one of them.
    EXPECT_EQ(fragments(), 1);
    ASSERT_TRUE(runUntil([&] { return fragments() == 0; }, 2)) << "no fragment picture is left on the screen";
    // Twenty more frames give a picture that was merely put off the time to appear, so the last
    // check covers the second result too.
    runFrames(20);
    EXPECT_EQ(fragments(), 0);
}

TEST_F(Divination, PuttingOnACardFloatsItsTextUpFromTheMiddleAndTakingOffFloatsItDown) {
    CDivine& divine = open();
    engine::Node* canvas = LayoutView(divine.getSurface()).get("nj");
    // The canvas must not stand at 99999 beforehand, or the check that the message raises it above
    // its neighbours would prove nothing.
    ASSERT_NE(canvas->getZOrder(), 99999);
    const engine::Size size = canvas->getContentSize();
    // The size is cut to a whole number and then halved as a whole number, as the screen does it:
    // a width of 101.5 becomes 101 and then 50.
    const engine::Point middle{float(int(size.width) / 2), float(int(size.height) / 2)};
    const auto label = [canvas](const std::string& words) -> engine::Node* {
        for (engine::Node* child : canvas->getChildren())
            if (auto* text = dynamic_cast<engine::LabelTTF*>(child); text && text->getString() == words)
                return text;
        return nullptr;
    };
    // Kind 1 drifts towards height 0 and kind 2 towards the canvas's full height. The loop
    // compares distances to that end instead of exact places, so it holds whatever the speed:
    // after six frames the text must be nearer than the middle was, on an unchanged x.
    for (const auto& [kind, words, end] : {std::tuple{uint8_t(1), std::string("Equipped"), 0.0f},
                                           std::tuple{uint8_t(2), std::string("Taken off"), size.height}}) {
        pushAndTake(sample::Packet(0x6105).u8(kind).u64(0x5101).string(words).u32(1234));
        EXPECT_EQ(canvas->getZOrder(), 99999) << words;
        ASSERT_TRUE(label(words)) << words;
        EXPECT_EQ(label(words)->getPosition(), middle) << words;
        runFrames(6);
        ASSERT_TRUE(label(words)) << words;
        EXPECT_EQ(label(words)->getPosition().x, middle.x) << words;
        EXPECT_LT(std::abs(label(words)->getPosition().y - end), std::abs(middle.y - end)) << words;
        // The label is removed at the end of its flight, which also keeps the second round from
        // finding a text of the first.
        ASSERT_TRUE(runUntil([&] { return !label(words); }, 3)) << words;
    }
}

TEST_F(Divination, TheSoulsOfOneSwallowedPackCardLeaveFromItsSlotAndOfMoreFromTheCorner) {
    CDivine& divine = open();
    const LayoutView view(divine.getSurface());
    engine::Node* area = view.get("uilistbaseitem");
    const std::vector<CCardAtt> pack = divine.getCardPack()->getPackCardInfo();
    ASSERT_GE(pack.size(), 3u);
    const CCardAtt eaten = pack[1];
    // Canvases are named from 1 while slots count from 0, so the card on slot 1 lies in the canvas
    // "2".
    engine::Node* slot = view.get(std::to_string(eaten.slot + 1));
    const engine::Point centre{slot->getPosition().x + slot->getContentSize().width / 2,
                               slot->getPosition().y + slot->getContentSize().height / 2};
    ASSERT_NE(centre, (engine::Point{0, 0}));
    // The request that follows a dissolve is left without an answer, so no reply comes between the
    // two results of this test.
    server.replyTo(0x6110, std::vector<sample::Packet>{});
    // Looked at in the frame that takes the result, before the souls set off.
    pushAndTake(sample::Packet(0x610F).u8(1).u64(eaten.id).u32(10).u32(0).u8(0).u8(0));
    // Tag 88893 is the last soul to launch, so it is the surest one to be still at the starting
    // place in this frame.
    ASSERT_NE(area->getChildByTag(88888 + 5), nullptr);
    EXPECT_EQ(area->getChildByTag(88888 + 5)->getPosition(), centre);
    // The first group must be gone before the second result, as both use the same tags and the
    // lookup would otherwise find an old picture.
    ASSERT_TRUE(runUntil([&] { return area->getChildByTag(88888 + 5) == nullptr; }, 2));

    // Two of the pack's cards are dissolved together, so there is no single slot to start from and
    // the souls leave from the area's origin.
    pushAndTake(sample::Packet(0x610F)
                    .u8(2)
                    .u64(pack[0].id)
                    .u32(10)
                    .u32(0)
                    .u64(pack[2].id)
                    .u32(5)
                    .u32(0)
                    .u8(0)
                    .u8(0));
    ASSERT_NE(area->getChildByTag(88888 + 5), nullptr);
    EXPECT_EQ(area->getChildByTag(88888 + 5)->getPosition(), (engine::Point{0, 0}));
}

TEST_F(Divination, RepliesThatCarryTheirRefusalElsewhereShowAnErrorTextAndChangeNothing) {
    CDivine& divine = open();
    const std::vector<CCardAtt> pack = divine.getCardPack()->getPackCardInfo();
    // An empty text, read as a count of cards, would empty the pack.
    push(sample::Packet::refusal(0x6111, ""));
    EXPECT_EQ(divine.getCardPack()->getPackCardInfo().size(), pack.size());
    for (const uint16_t type : {0x610B, 0x6114}) {
        push(sample::Packet::refusal(type, "Not that card."));
        EXPECT_THAT(warningLine(), HasSubstr("Not that card.")) << type;
    }
    runFrames(2);
    EXPECT_EQ(divine.getMessageBox(), nullptr) << "a refused detail opens no box";
    // Compares the cards by lock state alone, pair by pair, and fails on a different length as
    // well. A refusal read as an ordinary reply would show up here as a changed lock.
    EXPECT_TRUE(std::ranges::equal(divine.getCardPack()->getPackCardInfo(), pack, {}, &CCardAtt::lockState,
                                   &CCardAtt::lockState));
}

TEST_F(Divination, CardRepliesWithoutTheStateBuildNothingAndBreakNothing) {
    // The refused state leaves a screen object without a layout. That is the condition under which
    // each reply below has to be taken: `getDivine` gives the screen, but its surface is null.
    server.replyTo(kState, sample::Packet::refusal(kStateReply, "The cards are resting."));
    openFromMenu();
    ASSERT_TRUE(runUntil([this] { return CDivine::getDivine() && !netWaitShown(); }, 2));
    EXPECT_THAT(warningLine(), HasSubstr("The cards are resting."));
    CDivine& divine = *CDivine::getDivine();
    EXPECT_EQ(divine.getSurface(), nullptr);
    sample::Packet drawn(kDrawn);
    card(drawn.u8(1), 701, 0).string("").u32(100).u32(20).u8(0).u32(0);
    sample::Packet equippedPush(0x6106);
    card(equippedPush.u8(1), 702, 0);
    sample::Packet packPush(0x6107);
    card(packPush.u8(1), 703, 1);
    sample::Packet pack(0x6111);
    card(pack.u16(1), 704, 2);
    for (const sample::Packet& each :
         {drawn, equippedPush, packPush, pack, sample::Packet(0x6105).u8(1).u64(702).string("On").u32(5),
          sample::Packet(0x610F).u8(1).u64(703).u32(30).u32(2).u8(0x0F).u8(1),
          sample::Packet(0x6114).u64(703).u8(1), sample::Packet(0x6109)})
        push(each);
    // A second of frames gives timers and flights the chance to run, so that anything a reply had
    // started without the layout would come to light here and not only when the packet is read.
    runFor(1.0);
    EXPECT_EQ(CDivine::getDivine(), &divine);
    EXPECT_EQ(divine.getSurface(), nullptr);
}

TEST_F(Divination, TheMonthCardDrawAsksWithTheTotalOfFillingThePack) {
    CDivine& divine = open();
    struct Case {
        int packCards;
        bool monthCard;
        uint32_t left, discount, normal, total;
    };
    // With 10 of 15 slots taken, five draws cost 3 x 20 + 2 x 50 = 160; with 13 taken, two draws
    // fit within the discount and cost 40. The total is 0 with no discounted draws left, with no
    // month card and with a full pack. Sixteen cards give -1 free slots, and this too must end at
    // 0 and not wrap round.
    for (const Case& each :
         {Case{10, true, 3, 20, 50, 160}, Case{13, true, 3, 20, 50, 40}, Case{10, true, 0, 20, 50, 0},
          Case{15, true, 3, 20, 50, 0}, Case{16, true, 3, 20, 50, 0}, Case{10, false, 3, 20, 50, 0}}) {
        push(state(each.packCards, each.monthCard, each.left, each.discount, each.normal));
        EXPECT_EQ(divine.getFreeSlots(), 15 - each.packCards);
        EXPECT_EQ(divine.monthCardTotal(), each.total) << each.packCards << " " << each.left;
        tap("but8");
        // A total of 0 leaves nothing to ask about, so the draw of kind 3 goes out on the tap
        // itself. Otherwise the same kind goes out only after the question is confirmed.
        if (each.total == 0) {
            EXPECT_EQ(server.next(kDraw).u8(), 3);
        } else {
            EXPECT_THAT(confirmText(), HasSubstr(std::to_string(each.total)));
            ASSERT_NE(findNode<PopUpUI>(), nullptr);
            EXPECT_EQ(findNode<PopUpUI>()->getPListener(), &divine) << "the question is tied to the screen";
            EXPECT_FALSE(server.received(kDraw));
            confirm();
            EXPECT_EQ(server.next(kDraw).u8(), 3);
        }
        server.replyTo(kDraw, std::vector<sample::Packet>{});
        runFrames(2);
    }
    // Each full state rewrote the price rather than adding another.
    EXPECT_EQ(LayoutView(divine.getSurface()).get("goldshowed")->getChildren().size(), 1u);
}

// The box's answer draws whatever flies meanwhile; the events that name the screen draw their own kinds.
TEST_F(Divination, TheMonthCardBoxDrawsThoughCardsFlyAndEachDrawEventSendsItsKind) {
    CDivine& divine = open();
    push(state(10, true, 3, 20, 50));
    tap("but8");
    ASSERT_TRUE(waitForConfirm());
    sample::Packet drawn(kDrawn);
    card(drawn.u8(1), 601, 10);
    // The card takes off while the question is open, so the action count is above 0 when the box
    // is confirmed. A tap on a draw button would be ignored now, but the box's answer is not.
    push(drawn.string("").u32(120).u32(50).u8(1).u32(3));
    ASSERT_NE(divine.getActionCount(), 0);
    confirm();
    EXPECT_EQ(server.next(kDraw).u8(), 3);
    EXPECT_TRUE(netWaitShown());
    server.replyTo(kDraw, std::vector<sample::Packet>{});
    ASSERT_TRUE(runUntil([&] { return divine.getActionCount() == 0; }, 2));
    // The draw got no answer, so its network wait is still up and is closed by hand before the
    // events below are tried.
    closeNetWait();

    server.forgetRequests();
    // `itemAction` goes by the event's name: these two send no draw, while "supper" sends the draw
    // of kind 2, the same as the button "but7".
    divine.itemAction("back");
    divine.itemAction("cdivine");
    EXPECT_FALSE(server.received(kDraw)) << "other events draw nothing";
    divine.itemAction("supper");
    EXPECT_EQ(server.next(kDraw).u8(), 2);
    EXPECT_TRUE(netWaitShown());
}

TEST_F(Divination, TheConsumePopUpDissolvesByColourAndClosesOnTheResult) {
    CDivine& divine = open();
    tap("but5");
    ASSERT_TRUE(runUntil([this] { return isShown("button5"); }, 2));
    PopUpSoulConsume* box = divine.getConsumeBox();
    ASSERT_NE(box, nullptr);
    const LayoutView boxes(box->getSurface());
    // The filter is empty on the first opening, so the boxes come unticked. The screen keeps the
    // colours of the last dissolve, which the end of this test checks.
    for (const char* colour : {"check1", "check2", "check3", "check4"})
        EXPECT_FALSE(boxes.isChecked(colour)) << colour << " comes ticked";
    // Each box is worded and drawn in the colour of the names of the cards that it dissolves: box n those of
    // colour n.
    const struct {
        const char* box;
        const char* words;
        uint8_t colour;
    } named[] = {
        {"check1", "White", 1}, {"check2", "Cyan", 2}, {"check3", "Magenta", 3}, {"check4", "Pink", 4}};
    for (const auto& each : named) {
        EXPECT_EQ(boxes.textOf(each.box), each.words);
        EXPECT_EQ(boxes.get<qv_uiedit::UELabel>(each.box)->getLabel()->getColor().rgb(),
                  cardNameColor(each.colour))
            << each.box;
    }
    // An OK with nothing ticked dissolves nothing.
    const int freeSlots = divine.getFreeSlots();
    // An empty choice is sent all the same, as card id 0 with filter 0. The answer is a warning,
    // and the dialog stays open because nothing was dissolved.
    tap("button5");
    sample::Request none = server.next(0x610E);
    EXPECT_EQ(none.u64(), 0u);
    EXPECT_EQ(none.u8(), 0);
    waitForReplies();
    EXPECT_EQ(warningLine(), "No pack card can be dissolved so.");
    EXPECT_EQ(divine.getFreeSlots(), freeSlots);
    ASSERT_EQ(divine.getConsumeBox(), box);

    tap("check1");
    tap("check3");
    // Colour n sets bit n - 1, so colours 1 and 3 give 0x01 + 0x04 = 0x05.
    EXPECT_EQ(box->getFilterBits(), 0x05);
    // A box stands for the colour of its tag, wherever it stands: the second, tagged for the fourth colour.
    boxes.get("check2")->setUEUserTag(4);
    tap("check2");
    EXPECT_EQ(box->getFilterBits(), 0x0D);
    tap("check2");
    EXPECT_EQ(box->getFilterBits(), 0x05);
    boxes.get("check2")->setUEUserTag(2);
    // A ticked box whose tag names no colour changes nothing.
    auto* ticked = boxes.get<qv::UICompoment>("check1");
    ASSERT_NE(ticked, nullptr);
    // Tags run from 1 to 4, and 0 and 5 lie just outside on either side. Used as a shift without a
    // check, they would touch bits that belong to no box.
    for (const int tag : {0, 5})
        box->setOptions(tag, ticked);
    EXPECT_EQ(box->getFilterBits(), 0x05);
    saveScreenshot("divination-consume");
    tap("button5");
    // Id 0 means that no single card is named and the colours in the filter byte decide.
    sample::Request swallow = server.next(0x610E);
    EXPECT_EQ(swallow.u64(), 0u);
    EXPECT_EQ(swallow.u8(), 0x05);
    waitForReplies();
    EXPECT_TRUE(server.next(0x6110).type);
    // The screen drops its pointer to the dialog as soon as the result is read, while the dialog's
    // own nodes leave the screen a little later, hence the two frames before the last check.
    EXPECT_EQ(divine.getConsumeBox(), nullptr);
    EXPECT_EQ(divine.getConsumeFilter(), 0x05);
    EXPECT_GT(divine.getSoulPoints(), 1200u);
    EXPECT_GT(divine.getFreeSlots(), 9);
    // The gain rises from the soul counter, which lies in another canvas than the pack that holds it.
    const LayoutView view(divine.getSurface());
    engine::Node* counter = view.get("hunshowed2");
    engine::LabelTTF* gain = nullptr;
    for (engine::Node* child : view.get("uilistbaseitem")->getChildren())
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child))
            gain = label;
    ASSERT_NE(gain, nullptr);
    // The two nodes have different parents, so their positions can be compared only after both are
    // turned into scene coordinates.
    EXPECT_NEAR(gain->getParent()->convertToWorldSpace(gain->getPosition()).x,
                counter->getParent()->convertToWorldSpace(counter->getPosition()).x, 0.5);
    runFrames(2);
    EXPECT_FALSE(isShown("button5"));
}

TEST_F(Divination, TheConsumeBoxesMirrorTheBitsAndTheBitsBeyondThemGoAlong) {
    open();
    // Opened with a filter of its own and not through the screen's button. 0xF5 has the bits of
    // colours 1 and 3 set, and its upper half belongs to no box.
    PopUpSoulConsume* box = PopUpSoulConsume::create(0xF5);
    ASSERT_NE(box, nullptr);
    openScreen(box);
    ASSERT_TRUE(runUntil([this] { return isShown("button5"); }, 2));
    const LayoutView view(box->getSurface());
    EXPECT_TRUE(view.isChecked("check1"));
    EXPECT_FALSE(view.isChecked("check2"));
    EXPECT_TRUE(view.isChecked("check3"));
    EXPECT_FALSE(view.isChecked("check4"));
    tap("check2");
    tap("check1");
    // A box is known by the beginning of its name and by its tag, whatever follows.
    view.rename("check4", "checkMore");
    tap("checkMore");
    server.replyTo(0x610E, std::vector<sample::Packet>{});
    tap("button5");
    sample::Request swallow = server.next(0x610E);
    EXPECT_EQ(swallow.u64(), 0u);
    // Starting from 0xF5, ticking colour 2 gives 0xF7, unticking colour 1 gives 0xF6 and ticking
    // colour 4 gives 0xFE. The upper four bits come back unchanged.
    EXPECT_EQ(swallow.u8(), 0xFE);
    EXPECT_TRUE(netWaitShown()) << "the divination's result ends the wait";
    runFrames(2);
    EXPECT_TRUE(isShown("button5")) << "the dialog waits for the result too";
}

TEST_F(Divination, AConsumePopUpClosedWithoutTheDivinationMakesNoneOfIt) {
    openScreen(PopUpSoulConsume::create(0x01));
    ASSERT_TRUE(runUntil([this] { return isShown("button5"); }, 2));
    // The dialog stands alone here, so its closing must cope with a missing screen and must not
    // bring one into being by asking for it.
    tap("close");
    runFrames(2);
    EXPECT_FALSE(isShown("button5"));
    EXPECT_EQ(CDivine::getDivine(), nullptr);
    EXPECT_FALSE(server.received(kState)) << "no divination asks for its state";
    EXPECT_FALSE(netWaitShown());
}

TEST_F(Divination, TheSaleBoxSellsAtOnceAndAnyAnswerEndsTheSale) {
    CDivine& divine = open();
    // Fetches the pack anew at each call, so it sees the present state and not the copy taken at
    // the start of the test.
    const auto inPack = [&divine](uint64_t id) {
        return std::ranges::count(divine.getCardPack()->getPackCardInfo(), id, &CCardAtt::id) > 0;
    };
    const std::vector<CCardAtt> pack = divine.getCardPack()->getPackCardInfo();
    // The sale needs a card that is not locked, so the first free one is looked up instead of
    // taking whatever lies at the front.
    const auto free = std::ranges::find(pack, uint8_t(CCardAtt::Free), &CCardAtt::lockState);
    ASSERT_NE(free, pack.end());
    // A copy: the progress and the cost set on it reach the sale box alone, not the pack's own
    // record. They make the text "30/120" predictable.
    CCardAtt card = *free;
    card.progress = 30;
    card.detail.levelUpCost = 120;
    CCardRECIBox* sale = CCardRECIBox::node(card);
    openScreen(sale);
    ASSERT_TRUE(runUntil([this] { return isShown("but0"); }, 2));
    // The progress stands in "xianshi2", from its left edge and at its middle.
    const engine::Node* bar = LayoutView(sale->getSurface()).get("xianshi2");
    const TextShow* progress = nullptr;
    for (const engine::Node* child : bar->getChildren())
        progress = progress ? progress : dynamic_cast<const TextShow*>(child);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->displayedText(), "30/120\n") << "a set text ends its line";
    EXPECT_EQ(progress->getAnchorPoint(), (engine::Point{0, 0.5f}));
    EXPECT_EQ(progress->getPosition(), (engine::Point{0, bar->getContentSize().height / 2}));
    saveScreenshot("divination-sale");
    server.replyTo(0x6108, std::vector<sample::Packet>{});
    tap("but0");
    EXPECT_EQ(server.next(0x6108).u64(), card.id);
    EXPECT_FALSE(inPack(card.id)) << "the card leaves the pack before the answer";
    EXPECT_EQ(divine.getCurstate(), CDivine::Selling);
    push(sample::Packet::refusal(0x6109, "That card cannot be sold."));
    EXPECT_THAT(warningLine(), HasSubstr("cannot be sold"));
    // The refusal ends the sale but does not ask for the pack again, so the card taken out
    // beforehand stays out. The full state pushed below is what brings it back.
    EXPECT_EQ(divine.getCurstate(), CDivine::Idle);
    EXPECT_FALSE(server.received(0x6110));
    EXPECT_FALSE(inPack(card.id)) << "the unsold card stays out until the pack is laid out again";
    push(server.samples()[kStateReply].back());
    ASSERT_TRUE(inPack(card.id));

    // A sale that goes through leaves the pack open to taps again and shows the gold it brought.
    server.restore(0x6108);
    openScreen(CCardRECIBox::node(card));
    ASSERT_TRUE(runUntil([this] { return isShown("but0"); }, 2));
    tap("but0");
    waitForReplies();
    EXPECT_FALSE(inPack(card.id));
    EXPECT_EQ(server.next(0x6108).u64(), card.id);
    EXPECT_TRUE(shownIn(std::to_string(userData().getMoney()), "goldshowed2"));

    // The box's cancel button ends the sale undone; its sell button sells.
    engine::Ref<CCardRECIBox> box(CCardRECIBox::node(card));
    openScreen(box.get());
    ASSERT_TRUE(runUntil([this] { return isShown("but1"); }, 2));
    // Set by hand, as no sale is running: without it the state would be idle already and the
    // return to idle would prove nothing.
    divine.setCurstate(CDivine::Selling);
    ASSERT_TRUE(tap("but1"));
    EXPECT_EQ(divine.getCurstate(), CDivine::Idle);
    EXPECT_EQ(box->getBackFlag(), CCardRECIBox::kCancelledFlag);
    runFrames(2);
    EXPECT_FALSE(server.received(0x6108));

    const std::vector<CCardAtt> left = divine.getCardPack()->getPackCardInfo();
    // The first card has been sold by now, so another free one with a different id is needed for
    // the second sale.
    const auto another = std::ranges::find_if(
        left, [&](const CCardAtt& each) { return each.lockState == CCardAtt::Free && each.id != card.id; });
    ASSERT_NE(another, left.end());
    const CCardAtt other = *another;
    box = CCardRECIBox::node(other);
    openScreen(box.get());
    ASSERT_TRUE(runUntil([this] { return isShown("but0"); }, 2));
    server.replyTo(0x6108, std::vector<sample::Packet>{});
    ASSERT_TRUE(tap("but0"));
    EXPECT_EQ(server.next(0x6108).u64(), other.id);
    EXPECT_FALSE(inPack(other.id));
    EXPECT_EQ(divine.getCurstate(), CDivine::Selling);
    EXPECT_EQ(box->getBackFlag(), CCardRECIBox::kSoldFlag);
    // An answer ends the sale, and the pack takes taps again.
    push(sample::Packet::refusal(0x6109, "That card cannot be sold."));
    // The pack lost a card without a sale, so the full state is laid out again before its front
    // card is read and tapped.
    push(server.samples()[kStateReply].back());
    ASSERT_EQ(divine.getCurstate(), CDivine::Idle);

    const CCardAtt first = divine.getCardPack()->getPackCardInfo().front();
    server.replyTo(0x610A, std::vector<sample::Packet>{});
    tap(*cardCellOn(LayoutView(divine.getSurface()).find(std::to_string(first.slot + 1)), first.slot));
    EXPECT_EQ(server.next(0x610A).u64(), first.id) << "a tapped card asks for its detail";
}

TEST_F(Divination, TheSaleBoxsCancelAndCloseSellNothingAndOnlyCancelMarksItsFlag) {
    CDivine& divine = open();
    const CCardAtt card = divine.getCardPack()->getPackCardInfo().front();
    EXPECT_EQ(engine::Ref<CCardRECIBox>(CCardRECIBox::node(card))->getBackUIType(), 4);
    for (const char* exit : {"but1", "close"}) {
        engine::Ref<CCardRECIBox> box = CCardRECIBox::node(card);
        openScreen(box.get());
        ASSERT_TRUE(runUntil([this] { return isShown("but0"); }, 2)) << exit;
        // The card's name picture stands a little below the middle of "jc", its level digits in "dj".
        const LayoutView view(box->getSurface());
        // The name picture's tag is made of the card's slot and a fixed offset, while the level
        // digits below use their offset alone.
        const engine::Node* name = view.get("jc")->getChildByTag(card.slot + cardtag::kName);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getPosition(), (engine::Point{0, view.get("jc")->getContentSize().height / 2 + 4}));
        EXPECT_EQ(name->getAnchorPoint(), (engine::Point{0, 0.5f}));
        const auto* level = dynamic_cast<engine::LabelAtlas*>(view.get("dj")->getChildByTag(cardtag::kLevel));
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getString(), std::to_string(card.level));
        divine.setCurstate(CDivine::Selling);
        tap(exit);
        EXPECT_TRUE(box->getClosed()) << exit;
        EXPECT_EQ(divine.getCurstate(), CDivine::Idle) << exit;
        // The name is compared as a `string_view`, by its letters. Comparing the two `const char*`
        // directly would compare addresses. Cancel sets the flag, and closing leaves it at 0, so a
        // caller can tell the two apart although both end the sale.
        EXPECT_EQ(box->getBackFlag(), exit == std::string_view("but1") ? CCardRECIBox::kCancelledFlag : 0)
            << exit;
        runFrames(2);
    }
    EXPECT_FALSE(server.received(0x6108));
    EXPECT_EQ(divine.getCardPack()->getPackCardInfo().front().id, card.id) << "the card stays in the pack";
}

TEST_F(Divination, TheSaleBoxsMenuActionSellsWithItsSaleDataAndCancelsWithAnyOther) {
    CDivine& divine = open();
    const auto inPack = [&divine](uint64_t id) {
        return std::ranges::count(divine.getCardPack()->getPackCardInfo(), id, &CCardAtt::id) > 0;
    };
    const CCardAtt card = divine.getCardPack()->getPackCardInfo().front();
    const auto act = [](CCardRECIBox& box, const char* name, intptr_t data) {
        // The event holds a plain pointer to the action, so the local reference has to outlive the
        // call to `itemAction`.
        auto action = engine::makeRef<ui::Action>(name);
        action->setActionData(data);
        ui::ActionEvent event(nullptr, action.get());
        box.itemAction(nullptr, &event);
    };

    engine::Ref<CCardRECIBox> box = CCardRECIBox::node(card);
    openScreen(box.get());
    ASSERT_TRUE(runUntil([this] { return isShown("but0"); }, 2));
    divine.setCurstate(CDivine::Selling);
    // The data asks for a sale but the name is not "menu", so the name is looked at first and the
    // box stays open. The next call has the right name with data that stands for no command, and
    // it cancels.
    act(*box, "other", CCardRECIBox::kSell);
    EXPECT_FALSE(box->getClosed()) << "an action of another name does nothing";
    act(*box, "menu", 99);
    EXPECT_TRUE(box->getClosed());
    EXPECT_EQ(divine.getCurstate(), CDivine::Idle);
    EXPECT_EQ(box->getBackFlag(), CCardRECIBox::kCancelledFlag);
    runFrames(2);
    EXPECT_FALSE(server.received(0x6108));
    EXPECT_TRUE(inPack(card.id));

    box = CCardRECIBox::node(card);
    openScreen(box.get());
    ASSERT_TRUE(runUntil([this] { return isShown("but0"); }, 2));
    server.replyTo(0x6108, std::vector<sample::Packet>{});
    act(*box, "menu", CCardRECIBox::kSell);
    EXPECT_EQ(server.next(0x6108).u64(), card.id);
    EXPECT_FALSE(inPack(card.id));
    EXPECT_EQ(divine.getCurstate(), CDivine::Selling);
    EXPECT_EQ(box->getBackFlag(), CCardRECIBox::kSoldFlag);
    EXPECT_TRUE(box->getClosed());
}

TEST_F(Divination, WithoutTheirLayoutsTheConsumePopUpAndTheSaleBoxAreNotOpened) {
    CDivine& divine = open();
    // Both layouts are taken away after the screen has opened, so only the dialogs that are loaded
    // later are affected.
    loseFile("xuehun/ui_xuehun_queren.gui.xml");
    loseFile("xuehun/ui_xuehun2.gui.xml");
    tap("but5");
    runFrames(2);
    EXPECT_EQ(divine.getConsumeBox(), nullptr);
    // A box without its layout is not handed out half built: the caller gets null, and so has to
    // check the result before opening it.
    EXPECT_EQ(CCardRECIBox::node(CCardAtt{}), nullptr);
    // The screen itself still answers.
    tap("but6");
    EXPECT_EQ(server.next(kDraw).u8(), 0);
}

TEST_F(Divination, TheDivinationStandsInTheFrameWithoutABackdropOfItsOwn) {
    CDivine& divine = open();
    EXPECT_FALSE(divine.getSurface()->getIsBackBlack());
    EXPECT_FALSE(world().isVisible()) << "the character frame covers the world";

    // Closed, it leaves the frame open, and the frame keeps the world covered.
    tap("close");
    runFrames(3);
    EXPECT_EQ(CDivine::getDivine(), nullptr);
    EXPECT_TRUE(isShown("xuehun"));
    EXPECT_FALSE(world().isVisible());
}

TEST_F(Divination, ClosingTellsTheServerOnceAndTheNextOpeningAsksAgain) {
    open();
    // Clears what the opening sent, so the requests checked below come from the closing alone.
    server.forgetRequests();
    tap("close");
    runFrames(3);
    EXPECT_EQ(CDivine::getDivine(), nullptr);
    EXPECT_TRUE(server.next(0x3418).type);
    // The line above took one request off the record, so this one fails if the closing had told
    // the server twice.
    EXPECT_FALSE(server.received(0x3418));
    // The first close took away the screen only, and this one closes the frame round it. `open`
    // then starts from the menu and itself expects a fresh state request.
    tap("close");
    runFrames(2);
    open();
    EXPECT_NE(CDivine::getDivine(), nullptr);
}

TEST_F(Divination, RepliesKeepTheFiguresAndACountdownFollowsTheAutomaticUpgrade) {
    CDivine& divine = open();
    push(sample::Packet(0x6105).u8(1).u64(0x5101).string("Equipped").u32(1234));
    EXPECT_EQ(textOf("shili1"), "1234");
    // Putting the card on moves it out of the pack, so the free slots rise from 9 to 10. Taking it
    // off below fills the slot again and brings them back to 9.
    EXPECT_EQ(divine.getFreeSlots(), 10);
    push(sample::Packet(0x6105).u8(2).u64(0x5101).string("Taken off").u32(890));
    EXPECT_EQ(divine.getFreeSlots(), 9);
    push(sample::Packet::refusal(0x6105, "Not at your level."));
    EXPECT_THAT(warningLine(), HasSubstr("Not at your level."));
    EXPECT_EQ(textOf("shili1"), "890");

    // Saved colours only come with a swallow by colour.
    push(sample::Packet(0x610F).u8(1).u64(0x5101).u32(30).u32(2).u8(0x0F).u8(0));
    EXPECT_EQ(divine.getSoulPoints(), 1230u);
    EXPECT_EQ(divine.getFragmentCount(), 42u);
    EXPECT_EQ(divine.getConsumeFilter(), 0);
    EXPECT_EQ(divine.getFreeSlots(), 10);
    EXPECT_TRUE(server.next(0x6110).type);
    // A short one changes nothing.
    push(sample::Packet(0x610F).u8(2).u64(0x5101).u32(30).u32(2));
    EXPECT_EQ(divine.getSoulPoints(), 1230u);
    EXPECT_EQ(divine.getFreeSlots(), 10);

    // The second figure is the cost, taken from the souls: 1230 - 230 = 1000. The first becomes
    // the figure shown in "shili1".
    divine.updateUpLevelItem(2000, 230);
    EXPECT_EQ(divine.getSoulPoints(), 1000u);
    EXPECT_EQ(textOf("shili1"), "2000");

    server.replyTo(0x6119, std::vector<sample::Packet>{});
    push(sample::Packet(0x611A).u32(2).u32(50).u32(2100).u32(10).u8(3).string("Speed up"));
    EXPECT_EQ(divine.getCurstate(), CDivine::AutoUpgrading);
    EXPECT_TRUE(divine.countdownRunning());
    EXPECT_EQ(divine.getRemainingSeconds(), 2);
    // Slightly more than a second, so that the tick at one second has surely passed while the one
    // at two has not. The second run goes beyond that, and the end of the countdown asks for the
    // status.
    runFor(1.05);
    EXPECT_EQ(divine.getRemainingSeconds(), 1);
    EXPECT_FALSE(server.received(0x6119));
    runFor(1.0);
    EXPECT_TRUE(server.next(0x6119).type);
    EXPECT_FALSE(divine.countdownRunning());

    // No seconds left means that the upgrade is finished: the experience gained is shown in a
    // message and no countdown starts.
    push(sample::Packet(0x611A).u32(0).u32(75).u32(2200).u32(0).u8(0).string(""));
    EXPECT_THAT(confirmText(), HasSubstr("75 experience"));
    EXPECT_EQ(textOf("shili1"), "2200");
    confirm();

    // A finished status that comes while a countdown runs leaves the countdown to its own end.
    push(sample::Packet(0x611A).u32(2).u32(50).u32(2100).u32(10).u8(3).string("Speed up"));
    push(sample::Packet(0x611A).u32(0).u32(80).u32(2300).u32(0).u8(0).string(""));
    EXPECT_THAT(confirmText(), HasSubstr("80 experience"));
    EXPECT_TRUE(divine.countdownRunning());
    confirm();
    runFor(2.05);
    EXPECT_TRUE(server.next(0x6119).type) << "its end asks once more";
    EXPECT_FALSE(divine.countdownRunning());
}

TEST_F(Divination, PanelRepliesWithoutThePanelAndRefusedPushesChangeNothing) {
    CDivine& divine = open();
    const size_t cards = divine.getCardPack()->getPackCardInfo().size();
    const int mode = divine.getCurstate();
    // If the mode were already the upgrading one, an unchanged mode after the replies would not
    // show that the start was ignored.
    ASSERT_NE(mode, CDivine::AutoUpgrading);
    // Without the swallow panel a quote and a start read nothing further.
    push(sample::Packet(0x6116).u64(0x5101).u32(90).u32(250));
    push(sample::Packet(0x6118));
    for (const uint16_t type : {0x6106, 0x6107})
        push(sample::Packet::refusal(type, "Not now."));
    runFrames(2);
    EXPECT_EQ(divine.getRemainingSeconds(), 0);
    EXPECT_EQ(divine.getCurstate(), mode);
    EXPECT_EQ(confirmText(), "");
    EXPECT_EQ(warningLine(), "") << "a refused push is silent";
    EXPECT_EQ(divine.getCardPack()->getPackCardInfo().size(), cards);

    // A speed-up that went through asks for the new status of the card followed.
    server.replyTo(0x6119, std::vector<sample::Packet>{});
    push(sample::Packet::refusal(0x611C, "Too late to hurry."));
    EXPECT_THAT(warningLine(), HasSubstr("Too late to hurry."));
    EXPECT_FALSE(server.received(0x6119));
    push(sample::Packet(0x611C));
    // Only the bodies are compared, so the type 0 of the expected packet plays no part. The
    // request must carry the id of the card being followed, as eight bytes and nothing more.
    EXPECT_EQ(server.next(0x6119).body, sample::Packet(0).u64(divine.getFollowedCard()).body);
}

TEST_F(Divination, ACardThatUpgradesByItselfWearsItsBadgeOnItsOwnPanel) {
    CDivine& divine = open();
    // One equipped card that upgrades by itself, on the slot number of a pack card that does not.
    sample::Packet both(kStateReply);
    // The one equipped card comes before the pack's size and count. It sits on slot 0 like the
    // free pack card 100, so a badge looked up by slot number alone would land on the wrong panel.
    card(both.u32(2000).u8(1), 200, 0, 1, CCardAtt::Upgrading).u16(15).u16(2);
    card(both, 100, 0, 1, CCardAtt::Free);
    card(both, 101, 1, 1, CCardAtt::Upgrading);
    push(both.u32(300).u32(20).u32(1200).u32(40).u8(0).u8(0).u32(0).u32(50).u8(0).u8(0));
    const LayoutView view(divine.getSurface());
    // Goes down by tags: the cell is 5000 plus the slot, and the card's picture within it 3000
    // plus the slot. The badge is then a child of the picture, under 6000 plus the slot. Null at
    // either step means that there is no such card on the canvas.
    const auto picture = [&](const std::string& canvas, int slot) {
        engine::Node* cell = view.get(canvas)->getChildByTag(5000 + slot);
        return cell ? cell->getChildByTag(3000 + slot) : nullptr;
    };
    engine::Node* equipped = picture("itemshow1", 0);
    engine::Node* packed = picture("2", 1);
    ASSERT_NE(equipped, nullptr);
    ASSERT_NE(packed, nullptr);
    ASSERT_NE(picture("1", 0), nullptr);
    EXPECT_EQ(picture("1", 0)->getChildByTag(6000), nullptr) << "the pack card of the same slot wears none";
    for (engine::Node* icon : {equipped, packed}) {
        const int slot = icon == packed ? 1 : 0;
        engine::Node* badge = icon->getChildByTag(6000 + slot);
        ASSERT_NE(badge, nullptr) << slot;
        EXPECT_EQ(badge->getAnchorPoint(), (engine::Point{1, 1}));
        EXPECT_EQ(badge->getPosition(), (engine::Point{icon->getContentSize().width, 0}));
        // Turned over about its own top edge, which is set at height 0, the badge reaches into the
        // picture instead of hanging out below it.
        EXPECT_EQ(badge->getScaleY(), -1);
        EXPECT_EQ(badge->getZOrder(), 1);
    }

    // Drawn again, the card keeps one badge; locked, it keeps it; free, it loses it; a slot without a cell is
    // left alone.
    CCardAtt record = divine.getPackCardInfo()[1];
    ASSERT_EQ(record.lockState, CCardAtt::Upgrading);
    divine.showAutoSwallowIcon(record);
    record.lockState = CCardAtt::Locked;
    divine.showAutoSwallowIcon(record);
    EXPECT_NE(packed->getChildByTag(6001), nullptr);
    record.lockState = CCardAtt::Free;
    divine.showAutoSwallowIcon(record);
    EXPECT_EQ(packed->getChildByTag(6001), nullptr);
    EXPECT_NE(equipped->getChildByTag(6000), nullptr);
    // Slot 9 belongs to the canvas "10", which is empty with two cards in the pack. The call must
    // neither fail on the missing cell nor create one.
    record.slot = 9;
    record.lockState = CCardAtt::Upgrading;
    divine.showAutoSwallowIcon(record);
    EXPECT_EQ(view.get("10")->getChildByTag(5009), nullptr);
}

} // namespace
} // namespace test
