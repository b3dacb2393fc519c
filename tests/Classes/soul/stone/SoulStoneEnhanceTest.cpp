// Enhancing a soul stone: the screen's rows and bars, the pop-up's costs and refusals, the enhancement and
// its gains, and the reload once the pop-up has closed.

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/soul/stone/SoulStoneDetailMenu.h"
#include "Classes/soul/stone/SoulStoneEnhanceAttrUI.h"
#include "Classes/soul/stone/SoulStoneEnhanceData.h"
#include "Classes/soul/stone/SoulStoneEnhanceUI.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

#include <array>

namespace quivane {
namespace {

using test::Packet;

// Type of the packets that answer request 0x6713, the detail. The enhancement request 0x6715 is
// answered by 0x6716 in the same way.
constexpr uint16_t kDetailReply = 0x6714;
/// Half transparent: the name's colour keeps its alpha.
constexpr uint32_t kNameColour = 0x80E06050;
// kNameColour as red, green, blue and alpha between 0 and 1. The packed value keeps alpha in its
// top byte, so 0x80E06050 gives alpha 0x80, red 0xE0, green 0x60 and blue 0x50.
constexpr std::array<float, 4> kNameRgba{0xE0 / 255.0f, 0x60 / 255.0f, 0x50 / 255.0f, 0x80 / 255.0f};

// Returns the channels as an array so that one EXPECT_EQ compares all four, alpha included. A
// label that is not found gives COLOR_CLEAR, so the comparison fails instead of a null pointer
// being read.
std::array<float, 4> textColour(const Layout& shown, const char* label) {
    const auto* drawn = shown.find<qv_uiedit::UELabel>(label);
    const qv::Color colour = drawn ? drawn->getTextColor() : qv::COLOR_CLEAR;
    return {colour.r, colour.g, colour.b, colour.a};
}

// Appends one attribute record in the order the detail reply has it, so the order of these calls
// must not change. Progress counts to 10000 for a whole step: 5000 gives the markup "50%". State 2
// takes soul experience or diamonds, 1 diamonds alone, and 0 can no longer grow. The value's grade
// is fixed at 2.
Packet& attr(Packet& packet, uint16_t slot, const std::string& name, uint32_t progress, uint8_t state) {
    return packet.u16(slot)
        .string(name)
        .u32(kNameColour)
        .string("+5%")
        .u32(2)
        .u32(progress)
        .string("<f color=\"ffffffff\">" + std::to_string(progress / 100) + "%</f>")
        .string("<f color=\"ffffffff\">next</f>")
        .u8(state);
}

class Enhancing : public test::InGame {
protected:
    SoulStoneEnhanceUI& openEnhancement(uint16_t stone) {
        openScreen(SoulStoneEnhanceUI::create(stone));
        waitForReplies();
        runFor(0.5);
        SoulStoneEnhanceUI* screen = findNode<SoulStoneEnhanceUI>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Searches the nodes anew on each call, so null tells that the pop-up has closed.
    SoulStoneEnhanceAttrUI* popUp() const { return findNode<SoulStoneEnhanceAttrUI>(); }
    /// Three attributes in states 2, 1 and 0, with 150 soul experience.
    void replyWithThree() {
        Packet detail(kDetailReply);
        // Soul experience held, its cost for one attribute, the diamond cost for one attribute,
        // the flag that the stone can be enhanced, and the number of records. With the flag at 1
        // no reason text stands before the number.
        detail.u32(150).u32(100).u32(20).u8(1).u16(3);
        attr(detail, 1, "Might", 0, 2);
        attr(detail, 2, "Guard", 5000, 1);
        attr(detail, 3, "Swiftness", 10000, 0);
        server.replyTo(0x6713, detail);
    }
};

TEST_F(Enhancing, TheRowsShowEachAttributeWithItsBar) {
    replyWithThree();
    SoulStoneEnhanceUI& screen = openEnhancement(1);
    EXPECT_EQ(server.next(0x6713).u16(), 1);
    EXPECT_FALSE(screen.getSurface()->getIsBackBlack()) << "a modal window over the stone's detail";
    const Layout& shown = screen.layout();
    for (const char* row : {"sxszk1", "sxszk2", "sxszk3", "fudukuang1", "fudukuang2", "fudukuang3"})
        EXPECT_TRUE(shown.isVisible(row)) << row;
    EXPECT_EQ(shown.textOf("tx2"), "Guard");
    EXPECT_EQ(shown.textOf("sz2"), "+5%");
    EXPECT_EQ(shown.textOf("jh2"), "+ ");
    // The name in its own colour, alpha too, the plus sign green and a value of grade 2 in the table's fourth
    // colour.
    const std::pair<const char*, std::array<float, 4>> colours[] = {
        {"tx2", kNameRgba}, {"jh2", {0, 1, 0, 1}}, {"sz2", {1, 0, 1, 1}}};
    for (const auto& [label, colour] : colours)
        EXPECT_EQ(textColour(shown, label), colour) << label;
    const auto& overBar = shown.get("bili2")->getChildren();
    // The markup is a TextShow child hung on the label, so textOf would not show it; counting the
    // children also catches a second one left by a redraw.
    EXPECT_EQ(
        std::ranges::count_if(overBar, [](engine::Node* child) { return dynamic_cast<TextShow*>(child); }), 1)
        << "the ratio's markup over the bar";
    // A whole step fills the bar, as long as the label over it.
    const float full = shown.sizeOf("huang3").width;
    EXPECT_EQ(full, shown.sizeOf("bili3").width);
    EXPECT_EQ(shown.sizeOf("huang1").width, 0) << "no progress";
    // 5000 of 10000 is half the length of bar 3, whose progress of 10000 fills it.
    EXPECT_FLOAT_EQ(shown.sizeOf("huang2").width, full / 2);
    saveScreenshot("soul-stone-enhancement");

    // A detail cut short leaves the rows and figures that the last whole one gave.
    Packet cut(kDetailReply);
    // Announces three records, but one follows. The reply must be read whole before anything in
    // the model is replaced, or the screen would be left with one row.
    cut.u32(150).u32(100).u32(20).u8(1).u16(3);
    attr(cut, 1, "Might", 0, 2);
    server.replyTo(0x6713, cut);
    screen.reqDetail();
    waitForReplies();
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(screen.model()->getAttrs().size(), 3u);
    EXPECT_EQ(screen.model()->getSoulExp(), 150u);
    EXPECT_TRUE(shown.isVisible("sxszk3"));

    Packet empty(kDetailReply);
    // With the flag at 0 the reason text comes between the flag and the number of records.
    empty.u32(0).u32(0).u32(0).u8(0).string("This stone sleeps.").u16(0);
    server.replyTo(0x6713, empty);
    screen.reqDetail();
    waitForReplies();
    EXPECT_FALSE(shown.isVisible("sxszk1"));
    EXPECT_FALSE(shown.isVisible("fudukuang1"));
    // The screen's b2 opens the pop-up only for a stone that can be enhanced; here it shows the
    // reason from the reply instead.
    tap("b2");
    EXPECT_EQ(warningLine(), "This stone sleeps.");
    EXPECT_EQ(popUp(), nullptr);

    server.replyTo(0x6713, Packet::refusal(kDetailReply, "Not now."));
    screen.reqDetail();
    waitForReplies();
    EXPECT_EQ(warningLine(), "Not now.");
    // Unlike a reply cut short, a refusal does empty the model's attributes.
    EXPECT_TRUE(screen.model()->getAttrs().empty());
}

TEST_F(Enhancing, ThePopUpCostsWhatIsTickedAndRefusesWhatCannotBePaidSo) {
    replyWithThree();
    openEnhancement(1);
    // Two buttons share this name: on the screen b2 opens the pop-up, and inside the pop-up b2
    // pays with diamonds. Likewise b1 opens the stone's detail on the screen and pays with soul
    // experience in the pop-up.
    tap("b2");
    runFor(0.5);
    ASSERT_NE(popUp(), nullptr);
    const Layout& shown = popUp()->layout();
    EXPECT_TRUE(shown.isVisible("button1"));
    EXPECT_TRUE(shown.isVisible("button2"));
    EXPECT_FALSE(shown.isVisible("button3")) << "a fixed attribute has no check box";
    // b1 and b11 stand for each other: b1 shows while some attribute is in state 2, as Might is
    // here, and b11 when none is.
    EXPECT_TRUE(shown.isVisible("b1"));
    EXPECT_FALSE(shown.isVisible("b11"));
    EXPECT_EQ(shown.textOf("ptqhjg"), "0");

    // With nothing ticked the pop-up warns by itself and sends no request.
    tap("b1");
    EXPECT_EQ(warningLine(), "Tick an attribute to enhance first.");
    // Ticks Guard, which is in state 1: it adds 20 diamonds but nothing to the soul experience
    // cost.
    tap("button2");
    EXPECT_EQ(shown.textOf("ptqhjg"), "0");
    EXPECT_EQ(shown.textOf("zsqhjg"), "20");
    tap("b1");
    EXPECT_EQ(warningLine(), "None of the ticked attributes can grow with soul experience.");
    EXPECT_FALSE(server.received(0x6715));
    // Might is in state 2 and counts in both sums: 100 soul experience, and 2 × 20 = 40 diamonds
    // with Guard.
    tap("button1");
    EXPECT_EQ(shown.textOf("ptqhjg"), "100");
    EXPECT_EQ(shown.textOf("zsqhjg"), "40");
    EXPECT_EQ(shown.textOf("hunnengshowed"), "150");
    EXPECT_EQ(shown.textOf("diamondshowed"), std::to_string(userData().getDiamond()));
    EXPECT_EQ(shown.textOf("sxname2"), "Guard");
    EXPECT_EQ(textColour(shown, "sxname2"), kNameRgba);
    saveScreenshot("soul-stone-enhance-popup");
    // Nothing tells the pop-up of the change, so the label can only follow by reading the user
    // data again.
    userData().setDiamond(777);
    runFrames(1);
    EXPECT_EQ(shown.textOf("diamondshowed"), "777") << "followed every frame";

    tap("b1");
    // Little-endian: stone 1, payment 1 for soul experience, two slots, then slots 1 and 2.
    EXPECT_EQ(server.next(0x6715).body, test::fromHex("0100 01 0200 0100 0200"))
        << "the ticked diamond-only one goes too";
    waitForReplies();
    // The ticks outlast the first answer, so the same slots go out again; only the payment byte
    // changes, to 2.
    tap("b2");
    EXPECT_EQ(server.next(0x6715).body, test::fromHex("0100 02 0200 0100 0200")) << "with diamonds";
}

TEST_F(Enhancing, TheSoulCostTurnsRedAboveTheSoulExpAndWhatCanNoLongerGrowSoFallsOut) {
    // 100 soul experience, two attributes for soul experience and one for diamonds alone.
    Packet detail(kDetailReply);
    detail.u32(100).u32(100).u32(20).u8(1).u16(3);
    attr(detail, 1, "Might", 0, 2);
    attr(detail, 2, "Guard", 0, 2);
    attr(detail, 3, "Swiftness", 0, 1);
    server.replyTo(0x6713, detail);
    openEnhancement(1);
    tap("b2");
    runFor(0.5);
    ASSERT_NE(popUp(), nullptr);
    const Layout& shown = popUp()->layout();
    // Red is told by a green channel of 0. A missing label counts as not red, so the check for red
    // below also proves that the label exists.
    const auto soulCostIsRed = [&shown] {
        const auto* cost = shown.find<qv_uiedit::UELabel>("ptqhjg");
        return cost && cost->getTextColor().g == 0;
    };
    tap("button1");
    EXPECT_EQ(shown.textOf("ptqhjg"), "100");
    EXPECT_FALSE(soulCostIsRed()) << "as much as there is";
    // Two attributes cost 2 × 100 = 200, more than the 100 held. A cost equal to what is held, as
    // just before, is not red.
    tap("button2");
    EXPECT_EQ(shown.textOf("ptqhjg"), "200");
    EXPECT_TRUE(soulCostIsRed());

    // Guard reaches its end while ticked: its box goes, and with it its costs and its place in a request.
    server.replyTo(0x6715, Packet(0x6716).u32(0).u16(1).u16(2).u32(10000).string("").string("Top").u8(0));
    // The answer set above leaves 0 soul experience and holds one result: slot 2 at 10000, no
    // progress text, the gain "Top" and state 0.
    tap("b2");
    EXPECT_EQ(server.next(0x6715).body, test::fromHex("0100 02 0200 0100 0200"));
    waitForReplies();
    EXPECT_FALSE(shown.isVisible("button2"));
    // Might alone is left in the sums: 100 soul experience and 20 diamonds.
    EXPECT_EQ(shown.textOf("ptqhjg"), "100");
    EXPECT_EQ(shown.textOf("zsqhjg"), "20");
    // This second tap unticks Might, so what remains ticked could only be Guard's hidden box.
    tap("button1");
    tap("b2");
    EXPECT_EQ(warningLine(), "Tick an attribute to enhance first.") << "the hidden box counts as unticked";
    EXPECT_FALSE(server.received(0x6715));
    // Ticks Might again for the request that follows.
    tap("button1");

    // Might now takes diamonds alone: soul experience has nothing left to enhance.
    server.replyTo(0x6715, Packet(0x6716).u32(0).u16(1).u16(1).u32(0).string("").string("Up").u8(1));
    tap("b2");
    // One slot now, slot 1: Guard has dropped out although its box was ticked when it went.
    EXPECT_EQ(server.next(0x6715).body, test::fromHex("0100 02 0100 0100"));
    waitForReplies();
    EXPECT_TRUE(shown.isVisible("zfmun1"));
    EXPECT_FALSE(shown.isVisible("zfmun2")) << "the last enhancement's gains alone";
    EXPECT_FALSE(shown.isVisible("jia2"));
    // Might and Swiftness are in state 1 and Guard in state 0. With no state 2 left, b11 takes the
    // place of b1 and merely explains.
    EXPECT_FALSE(shown.isVisible("b1"));
    EXPECT_TRUE(shown.isVisible("b11"));
    tap("b11");
    EXPECT_EQ(warningLine(), "Soul experience cannot enhance these attributes: use diamonds.");
    tap("b2");
    EXPECT_EQ(server.next(0x6715).body, test::fromHex("0100 02 0100 0100")) << "diamonds still do";
}

TEST_F(Enhancing, OverLayoutsThatShowAllAStoneWithNothingToEnhanceHidesWhatItLacks) {
    // Two attributes that can no longer grow, on a stone that the server still lets be enhanced.
    Packet detail(kDetailReply);
    detail.u32(150).u32(100).u32(20).u8(1).u16(2);
    attr(detail, 1, "Might", 10000, 0);
    attr(detail, 2, "Guard", 10000, 0);
    server.replyTo(0x6713, detail);
    useContraryLayouts();
    // Opened without openEnhancement, which would wait for the reply: the frames have to be looked
    // at before the detail arrives.
    openScreen(SoulStoneEnhanceUI::create(1));
    const SoulStoneEnhanceUI* screen = findNode<SoulStoneEnhanceUI>();
    ASSERT_NE(screen, nullptr);
    for (const char* frame : {"fudukuang1", "fudukuang2", "fudukuang3"})
        EXPECT_FALSE(screen->layout().isVisible(frame)) << frame << " before the detail";
    waitForReplies();
    runFor(0.5);
    // Two attributes came, so the second frame appears while the third frame and row stay hidden.
    EXPECT_TRUE(screen->layout().isVisible("fudukuang2"));
    EXPECT_FALSE(screen->layout().isVisible("fudukuang3"));
    EXPECT_FALSE(screen->layout().isVisible("sxszk3"));

    tap("b2");
    runFor(0.5);
    ASSERT_NE(popUp(), nullptr);
    const Layout& shown = popUp()->layout();
    // The third row has no attribute, both boxes belong to attributes in state 0, and no
    // enhancement has brought gains yet. Each must be hidden by code, as the layout shows them.
    for (const char* hidden : {"sxkuang3", "button1", "button2", "bqldk", "b1", "zfmun1", "zfmun2", "zfmun3",
                               "jia1", "jia2", "jia3"})
        EXPECT_FALSE(shown.isVisible(hidden)) << hidden;
    EXPECT_TRUE(shown.isVisible("sxkuang2"));
    EXPECT_TRUE(shown.isVisible("b11"));
    // Diamonds cannot help either when each attribute is in state 0, so this warning comes before
    // the one about ticking, and nothing is sent.
    tap("b2");
    EXPECT_EQ(warningLine(), "No attribute of this stone can be enhanced now.");
    EXPECT_FALSE(server.received(0x6715));
}

TEST_F(Enhancing, AnAttributeWithoutARowStillLetsSoulExperienceBeOffered) {
    // Slot 1 takes diamonds alone; the soul experience one lies in a slot that the layout has no row for.
    Packet detail(kDetailReply);
    detail.u32(150).u32(100).u32(20).u8(1).u16(2);
    attr(detail, 1, "Might", 0, 1);
    // Slot 4 lies outside the rows 1 to 3, so it gets no check box and cannot be ticked.
    attr(detail, 4, "Guard", 0, 2);
    server.replyTo(0x6713, detail);
    openEnhancement(1);
    tap("b2");
    runFor(0.5);
    ASSERT_NE(popUp(), nullptr);
    const Layout& shown = popUp()->layout();
    // The choice between b1 and b11 looks at the attributes in the model, not at the rows drawn,
    // so the one in slot 4 keeps b1 in place.
    EXPECT_TRUE(shown.isVisible("b1"));
    EXPECT_FALSE(shown.isVisible("b11"));
    // Slot 1 is the one attribute that can be ticked, and it takes diamonds alone, so b1 warns and
    // sends nothing.
    tap("button1");
    tap("b1");
    EXPECT_EQ(warningLine(), "None of the ticked attributes can grow with soul experience.");
    EXPECT_FALSE(server.received(0x6715));
}

TEST_F(Enhancing, AnEnhancementShowsItsGainsAndClosingReloadsTheScreen) {
    openEnhancement(1); // the stand-in's stone 1: lines 1 and 2, both for soul experience
    tap("b2");
    runFor(0.5);
    ASSERT_NE(popUp(), nullptr);
    const Layout& shown = popUp()->layout();
    tap("button2");
    tap("b1");
    // Stone 1, soul experience, one slot: slot 2.
    EXPECT_EQ(server.next(0x6715).body, test::fromHex("0100 01 0100 0200"));
    waitForReplies();
    EXPECT_TRUE(shown.isVisible("zfmun2"));
    EXPECT_TRUE(shown.isVisible("jia2"));
    EXPECT_FALSE(shown.isVisible("zfmun1"));
    EXPECT_FALSE(shown.isVisible("jia1"));
    // Bar 3 belongs to no attribute of this stone and serves as the measure of a full bar.
    EXPECT_FLOAT_EQ(shown.sizeOf("huang2").width, shown.sizeOf("huang3").width / 4);
    EXPECT_EQ(shown.textOf("hunnengshowed"), "350");
    saveScreenshot("soul-stone-enhanced");

    server.replyTo(0x6715, Packet::refusal(0x6716, "The stone is tired."));
    tap("b1");
    waitForReplies();
    EXPECT_EQ(warningLine(), "The stone is tired.");
    // The model drops the gains on a refusal while the pop-up keeps drawing the earlier ones.
    EXPECT_TRUE(findNode<SoulStoneEnhanceUI>()->model()->getEnhanceResult().empty());
    EXPECT_TRUE(shown.isVisible("zfmun2")) << "a refusal redraws nothing";

    server.restore(0x6715);
    tap("b1");
    waitForReplies();
    const SoulStoneEnhanceUI* screen = findNode<SoulStoneEnhanceUI>();
    ASSERT_FALSE(screen->model()->getEnhanceResult().empty());
    // Drops the 0x6713 sent on opening, so that the one read below must come from closing.
    server.forgetRequests();
    tap("close");
    waitForReplies();
    EXPECT_EQ(popUp(), nullptr);
    EXPECT_EQ(server.next(0x6713).u16(), 1) << "the screen reloads";
    EXPECT_TRUE(screen->model()->getEnhanceResult().empty()) << "and forgets the last gains";
}

TEST_F(Enhancing, ClosingWithoutAnEnhancementReloadsNothingAndTheDetailOpensFromTheScreen) {
    openEnhancement(1);
    tap("b2");
    runFor(0.5);
    // Clears the opening request, so that received() speaks of the closing alone.
    server.forgetRequests();
    tap("close");
    runFor(0.5);
    EXPECT_EQ(popUp(), nullptr);
    EXPECT_FALSE(server.received(0x6713));

    // One enhancement sent, though refused, is enough for the screen to reload.
    tap("b2");
    runFor(0.5);
    ASSERT_NE(popUp(), nullptr);
    tap("button1");
    server.replyTo(0x6715, Packet::refusal(0x6716, "The stone is tired."));
    tap("b1");
    // Having sent a request is what makes closing reload, not its success.
    EXPECT_TRUE(server.received(0x6715));
    waitForReplies();
    server.forgetRequests();
    tap("close");
    waitForReplies();
    EXPECT_EQ(popUp(), nullptr);
    EXPECT_TRUE(server.received(0x6713));

    // The pop-up has gone, so this is the screen's b1, which opens the stone's detail.
    tap("b1");
    waitForReplies();
    runFor(0.5);
    ASSERT_NE(findNode<SoulStoneDetailMenu>(), nullptr);
    server.forgetRequests();
    tap("close");
    waitForReplies();
    EXPECT_TRUE(server.received(0x6713)) << "the detail's closing reloads too";
}

TEST_F(Enhancing, WithoutAModelThePopUpOpensAndOnlyCloses) {
    // A null model must be borne by opening, by drawing and by b2, which has no stone to name and
    // so sends nothing.
    openScreen(SoulStoneEnhanceAttrUI::create(nullptr));
    runFor(0.5);
    ASSERT_NE(popUp(), nullptr);
    tap("b2");
    runFrames(1);
    EXPECT_FALSE(server.received(0x6715));
    tap("close");
    runFor(0.5);
    EXPECT_EQ(popUp(), nullptr);
}

} // namespace
} // namespace quivane
