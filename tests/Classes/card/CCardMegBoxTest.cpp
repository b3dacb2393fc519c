// The card info box: its figures and their colours, its buttons by where the card lies, what each button
// sends, and a level-up followed in place.

#include "Classes/card/CCardMegBox.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/card/pack/CLicensing.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/GameTest.h"

namespace test {
namespace {

using namespace quivane;

// Every card here has id 77, which the request bodies below repeat, and level 4, which a level-up
// turns into 5. The attribute's value and next are in tenths, so 125 stands for 12.5%. Fragments,
// lock state and equipped keep their defaults until a test sets them.
CCardAtt card(uint32_t nameId, uint32_t value, uint32_t next, uint32_t cost) {
    CCardAtt made;
    made.id = 77;
    made.slot = 2;
    made.nameId = nameId;
    made.colour = 3;
    made.level = 4;
    made.animId = 1;
    made.detail.hasAttributes = true;
    made.detail.levelUpCost = cost;
    made.detail.figure = 310;
    made.detail.attrNames = {"Critical"};
    made.detail.attrValues = {value};
    made.detail.nextValues = {next};
    return made;
}

// Keeps each call in order, so a test can check both what was told and how often.
struct Spent : CUpLevelListener {
    void updateUpLevelItem(unsigned int strength, unsigned int soulSpent) override {
        told.emplace_back(strength, soulSpent);
    }
    std::vector<std::pair<unsigned, unsigned>> told;
};

TEST(CardPercentages, AllButThePlainKindsShowPercentages) {
    for (uint32_t nameId = 0; nameId <= 26; ++nameId) {
        CCardAtt shown;
        shown.nameId = nameId;
        // The loop runs from 0 to 26 so that both edges of each plain range are crossed: 0, 8, 18
        // and 25 must show percentages, while 1, 7, 19 and 24 must not.
        const bool plain = (nameId >= 1 && nameId <= 7) || (nameId >= 19 && nameId <= 24);
        EXPECT_EQ(CCardMegBox::isFormatToPercent(shown), !plain) << nameId;
    }
}

TEST(CardSlots, OpenOneAtLevel25AndOneMoreEveryEightLevels) {
    // The steps fall at 25, 33, 41, 49, 57 and 65, so 64 still gives 5. Level 120 would reach 12
    // by the same steps, but the count stops at 6.
    for (auto [level, open] :
         {std::pair{0, 0}, {24, 0}, {25, 1}, {32, 1}, {33, 2}, {41, 3}, {64, 5}, {65, 6}, {120, 6}})
        EXPECT_EQ(CLicensing::openSlotCount(level), open) << level;
}

class CardInfoBox : public OnBareStage {
protected:
    CCardMegBox* open(const CCardAtt& shown, unsigned soulPoints, int boxType = CCardMegBox::kCardBox,
                      CUpLevelListener* listener = nullptr) {
        // Assigning here lets go of the box of the previous case. The returned pointer owns
        // nothing and holds good only as long as the member keeps this box.
        box = OnBareStage::open(CCardMegBox::node(shown, boxType, soulPoints, listener));
        return box.get();
    }
    LayoutView view() const { return LayoutView(box->getSurface()); }
    /// The text in one of the figure frames, and its colour.
    std::pair<std::string, uint32_t> figure(const std::string& frame) const {
        // The second value is 1 for a visible text and 0 for a hidden one; the colour is read by
        // colourOf. Only the text's own flag is asked, not that of the frame around it.
        for (engine::Node* child : view().get(frame)->getChildren())
            if (auto* shown = dynamic_cast<TextShow*>(child))
                return {shown->displayedText(), shown->isVisible() ? 1u : 0u};
        // A frame without a text gives an empty string and 0, so a 0 alone does not prove that a
        // hidden text exists.
        return {};
    }
    bool visible(const std::string& name) const { return isShown(name); }
    /// The colour of the text in a figure frame.
    qv::Color colourOf(const std::string& frame) const {
        // The colour of the first character stands for the whole text. A text that has no layer
        // yet is passed over.
        for (engine::Node* child : view().get(frame)->getChildren())
            if (auto* shown = dynamic_cast<TextShow*>(child); shown && shown->getLayer())
                return shown->getLayer()->getText().attributeAt(0).color;
        return {};
    }

    // Held, so that a closed box can still be asked.
    engine::Ref<CCardMegBox> box;
};

TEST_F(CardInfoBox, ShowsTheAttributeInTenthsAsPercentagesOrPlainNumbers) {
    struct Case {
        uint32_t nameId, value, next;
        const char* now;
        const char* later;
    };
    // A trailing zero is dropped, so 140 tenths read 14% and not 14.0%. Kind 21 is one of the
    // plain ones and loses its tenths without rounding: 149 becomes 14, not 15.
    for (const Case& each : {Case{10, 125, 140, "Critical12.5%", "Critical14%"},
                             Case{10, 120, 133, "Critical12%", "Critical13.3%"},
                             Case{21, 125, 149, "Critical12", "Critical14"}}) {
        open(card(each.nameId, each.value, each.next, 10), 100);
        EXPECT_EQ(figure("xianshi3").first, each.now) << each.nameId << " " << each.value;
        EXPECT_EQ(figure("xianshi4").first, each.later);
        // Each case closes its box and lets two frames pass, so that the next one opens on a stage
        // without the old box.
        box->setClosedEvent();
        runFrames(2);
    }
}

TEST_F(CardInfoBox, ACardAtItsLastLevelShowsItsNoteAndNoCost) {
    // A next value and a cost of 0 make this the last level. The note then takes the frame where
    // the next level's attribute would stand.
    CCardAtt last = card(10, 200, 0, 0);
    last.detail.note = "Highest level";
    open(last, 50);
    EXPECT_EQ(figure("xianshi4").first, "Highest level");
    EXPECT_FALSE(visible("shengjixiaohao"));
    EXPECT_FALSE(visible("hunneng2"));
    EXPECT_EQ(figure("xianshi5").second, 0u) << "the cost is hidden";
}

// The captions and the soul mark hidden in the layout: the box shows them itself for a card with a cost.
TEST_F(CardInfoBox, ACardWithACostShowsItsCaptionsWhateverTheLayout) {
    // The layout file has to be changed before the box is opened, so that the four nodes start out
    // hidden and only the box itself can have shown them.
    for (const char* name : {"xiayidengji", "shengjixiaohao", "hunneng2", "suipian"})
        setVisibleInFile(CCardMegBox::kLayout, name, false);
    CCardAtt costly = card(10, 125, 140, 30);
    // The soul mark needs a fragment count above 0, otherwise it would stay hidden for a reason
    // that has nothing to do with the layout.
    costly.detail.fragments = 4;
    open(costly, 50);
    for (const char* name : {"xiayidengji", "shengjixiaohao", "hunneng2", "suipian"})
        EXPECT_TRUE(visible(name)) << name;
    EXPECT_EQ(figure("xianshi5").second, 1u);
}

TEST_F(CardInfoBox, ACardThatCannotBeEquippedShowsItsNameAloneAndCanOnlyBeDissolved) {
    CCardAtt plain = card(10, 125, 140, 30);
    // The value 125 and the cost 30 are still in the detail, so it is this flag alone that reduces
    // the line to "Critical" and hides the cost.
    plain.detail.hasAttributes = false;
    open(plain, 50);
    EXPECT_EQ(figure("xianshi3").first, "Critical");
    for (const char* hidden :
         {"xiayidengji", "shengjixiaohao", "xianshi5", "hunneng2", "but0", "but1", "but2", "but3", "suoding"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    // The text and its frame are hidden separately: figure asks the text inside, visible asks the
    // frame, and here the two answers differ.
    EXPECT_EQ(figure("xianshi4").second, 0u) << "the next level's text is hidden in its frame";
    EXPECT_TRUE(visible("xianshi4")) << "the frame itself stays";
    EXPECT_TRUE(visible("huahun"));
    saveScreenshot("card_info_box_plain");
}

TEST_F(CardInfoBox, OffersTheButtonsOfWhereTheCardLies) {
    // Every button of the layout shows until the box says otherwise: an equipped card's box leaves the buy
    // button as the layout has it, a pack card's hides it.
    useContraryLayouts();
    struct Case {
        bool equipped;
        int boxType;
        std::vector<std::string> shown, hidden;
    };
    // An unequipped card in the card box offers but0 and huahun, an equipped one but2 in their
    // place, and the soul shop box keeps but3 alone. Each case names all six nodes, so a button
    // that is wrongly left over fails as well as a missing one.
    for (const Case& each :
         {Case{false, CCardMegBox::kCardBox, {"but0", "but1", "huahun", "suoding"}, {"but2", "but3"}},
          Case{true, CCardMegBox::kCardBox, {"but1", "but2", "but3"}, {"but0", "huahun", "suoding"}},
          Case{false, CCardMegBox::kSoulShopBox, {"but3"}, {"but0", "but1", "but2", "huahun", "suoding"}}}) {
        CCardAtt shown = card(10, 125, 140, 30);
        shown.equipped = each.equipped;
        open(shown, 50, each.boxType);
        for (const std::string& name : each.shown)
            EXPECT_TRUE(visible(name)) << name << " of " << each.boxType << " " << each.equipped;
        for (const std::string& name : each.hidden)
            EXPECT_FALSE(visible(name)) << name << " of " << each.boxType << " " << each.equipped;
        box->setClosedEvent();
        runFrames(2);
    }
}

TEST_F(CardInfoBox, EachButtonSendsItsRequestAndTheOnesThatEndTheBoxCloseIt) {
    struct Case {
        std::string button;
        bool equipped;
        uint8_t lockState;
        uint16_t type;
        Bytes body;
        bool closes;
    };
    // The packets are built only for their bodies, hence type 0; the real type is the case's own
    // field. but0 and but2 share 0x6104 and differ in the leading byte, 1 or 2. suoding sends the
    // state wanted, not the present one: a card with lock state 0 sends 1, and one with 1 sends 0.
    for (const Case& each : {Case{"but0", false, 0, 0x6104, Packet(0).u8(1).u64(77).body, false},
                             Case{"but2", true, 0, 0x6104, Packet(0).u8(2).u64(77).body, true},
                             Case{"huahun", false, 0, 0x610E, Packet(0).u64(77).u8(0).body, false},
                             Case{"suoding", false, 0, 0x6113, Packet(0).u64(77).u8(1).body, true},
                             Case{"suoding", false, 1, 0x6113, Packet(0).u64(77).u8(0).body, true},
                             Case{"but1", false, 0, 0x611F, Packet(0).u64(77).body, false}}) {
        CCardAtt shown = card(10, 125, 140, 30);
        shown.equipped = each.equipped;
        shown.lockState = each.lockState;
        open(shown, 50);
        ASSERT_TRUE(tap(each.button)) << each.button;
        EXPECT_EQ(server.next(each.type).body, each.body) << each.button;
        // A box that closed itself can still be asked, because the fixture holds a reference to
        // it.
        EXPECT_EQ(box->getClosed(), each.closes) << each.button;
        // No reply is set up in this test, so the wait for one is ended by hand before the next
        // case.
        closeNetWait();
        box->setClosedEvent();
        runFrames(2);
    }
}

TEST_F(CardInfoBox, ShowsTheFragmentsOnlyWhenThereAreSomeAndMarksALockedOrSwallowingCard) {
    useContraryLayouts();
    struct Case {
        uint32_t fragments;
        uint8_t lockState;
        bool fragmentsShown, locked;
    };
    // Both lock states, 1 and 2, must check the same box; only 0 leaves it unchecked.
    for (const Case& each : {Case{0, 0, false, false}, Case{12, 1, true, true}, Case{3, 2, true, true}}) {
        CCardAtt shown = card(10, 125, 140, 30);
        shown.detail.fragments = each.fragments;
        shown.lockState = each.lockState;
        open(shown, 50);
        EXPECT_EQ(visible("suipian"), each.fragmentsShown) << each.fragments;
        EXPECT_EQ(figure("xianshi6").second, each.fragmentsShown ? 1u : 0u) << each.fragments;
        if (each.fragmentsShown) {
            EXPECT_EQ(figure("xianshi6").first, std::to_string(each.fragments));
        }
        EXPECT_EQ(view().isChecked("suoding"), each.locked) << int(each.lockState);
        box->setClosedEvent();
        runFrames(2);
    }
}

TEST_F(CardInfoBox, ALevelUpPaysTheCostShownAndComparesTheNextCostWithWhatIsLeft) {
    Spent listener;
    open(card(10, 125, 140, 60), 100, CCardMegBox::kCardBox, &listener);
    EXPECT_EQ(figure("xianshi5").first, "60");
    EXPECT_EQ(colourOf("xianshi5"), qv::COLOR_WHITE) << "affordable";
    saveScreenshot("card_info_box");

    // The reply brings 930 for the listener, 340 as the new figure, 50 as the next cost and one
    // attribute at 140 now and 160 next. It carries neither the new level nor the soul points
    // left, so the box has to work out both.
    server.replyTo(0x611F, Packet(0x6120)
                               .u32(930)
                               .u32(340)
                               .u32(0)
                               .u32(50)
                               .u8(1)
                               .string("Critical")
                               .u32(140)
                               .u32(160)
                               .string(""));
    tap("but1");
    waitForReplies();
    ASSERT_EQ(listener.told.size(), 1u);
    // What was spent is the 60 shown before the tap. The 50 in the reply is already the price of
    // the following level.
    EXPECT_EQ(listener.told[0], (std::pair{930u, 60u})) << "the strength, and the cost before";
    // 100 less the old cost of 60 leaves 40. Taking off the new cost would give 50, and the red
    // colour checked below would be lost.
    EXPECT_EQ(box->soulPoints(), 40u);
    EXPECT_EQ(box->card().level, 5);
    EXPECT_EQ(figure("xianshi1").first, "5");
    EXPECT_EQ(figure("xianshi2").first, "340");
    EXPECT_EQ(figure("xianshi3").first, "Critical14%");
    EXPECT_EQ(figure("xianshi4").first, "Critical16%");
    EXPECT_EQ(figure("xianshi5").first, "50");
    EXPECT_EQ(colourOf("xianshi5"), qv::COLOR_RED) << "more than the 40 soul points left";
    saveScreenshot("card_info_box_cost_too_high");

    // A refusal comes under the same reply type, so the box must not raise the level or tell the
    // listener merely because 0x6120 arrived.
    server.replyTo(0x611F, Packet::refusal(0x6120, "Not enough soul points."));
    tap("but1");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Not enough soul points.");
    EXPECT_EQ(box->card().level, 5);
    EXPECT_EQ(listener.told.size(), 1u);
}

TEST_F(CardInfoBox, ASoulShopBoxFollowsALevelUpWithoutTellingAnybody) {
    open(card(10, 125, 140, 60), 100, CCardMegBox::kSoulShopBox);
    // The message arrives without a tap and without a listener. The box must still raise the level
    // and pay the 60 it was showing, which leaves 40 of 100.
    push(Packet(0x6120)
             .u32(930)
             .u32(340)
             .u32(0)
             .u32(50)
             .u8(1)
             .string("Critical")
             .u32(150)
             .u32(170)
             .string(""));
    EXPECT_EQ(box->card().level, 5);
    EXPECT_EQ(box->soulPoints(), 40u);
    EXPECT_EQ(figure("xianshi3").first, "Critical15%");
    EXPECT_EQ(figure("xianshi4").first, "Critical17%");
}

TEST_F(CardInfoBox, ACostEqualToTheSoulPointsIsAffordable) {
    open(card(10, 125, 140, 60), 60);
    EXPECT_EQ(colourOf("xianshi5"), qv::COLOR_WHITE);
    EXPECT_EQ(colourOf("xianshi3"), qv::COLOR_GREEN);
    EXPECT_EQ(colourOf("xianshi4"), qv::COLOR_RED);
    box->setClosedEvent();
    runFrames(2);
    // One point more than the 60 in hand is enough to turn the cost red.
    open(card(10, 125, 140, 61), 60);
    EXPECT_EQ(colourOf("xianshi5"), qv::COLOR_RED);
}

TEST_F(CardInfoBox, AShortLevelUpReplyChangesNothing) {
    open(card(10, 125, 140, 60), 100);
    // The count promises three attributes, but the bytes end after the first one's present value.
    // The box must take over nothing, not even the figure and cost that were read in full, and
    // must not charge the 60.
    push(Packet(0x6120).u32(930).u32(340).u32(0).u32(50).u8(3).string("Critical").u32(140));
    EXPECT_EQ(box->card().level, 4);
    EXPECT_EQ(box->soulPoints(), 100u);
}

} // namespace
} // namespace test
