// The end of a caravan run: the settlement with its outcome and text, the leave request when it is
// dismissed, and the HUD's caravan time.

#include "Classes/shop/caravan/RunBusinessResult.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/shop/caravan/RunBusiness.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/UEComponent.h"

#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;

Packet settled(uint8_t winType, const std::string& tip) {
    return Packet(0x6A05).u8(winType).string(tip);
}

class CaravanEnd : public InGame {
protected:
    RunBusinessResult* settlement() const {
        RunBusinessResult* open = findNode<RunBusinessResult>();
        return open && !open->getClosed() ? open : nullptr;
    }
};

TEST_F(CaravanEnd, TheSettlementShowsItsOutcomeAndLeavesTheRunWhenDismissed) {
    struct Case {
        uint8_t winType;
        bool first;
        bool second;
        const char* dismiss;
    };
    // Each outcome hides the other's picture, also where the file shows both.
    setVisibleInFile("paoshang/ui_ps_jiesuan.gui.xml", "zhankuang", true);
    setVisibleInFile("paoshang/ui_ps_jiesuan.gui.xml", "zhankuang1", true);
    for (const Case& each :
         {Case{0, true, false, "b4"}, Case{1, false, true, "close"}, Case{2, false, false, "b4"}}) {
        push(settled(each.winType, "The salt reached Ironpeak."));
        ASSERT_NE(settlement(), nullptr);
        EXPECT_EQ(isShown("zhankuang"), each.first) << int(each.winType);
        EXPECT_EQ(isShown("zhankuang1"), each.second) << int(each.winType);
        EXPECT_TRUE(showsText("The salt reached Ironpeak."));
        if (each.winType == 0)
            saveScreenshot("caravan_settlement");
        tap(each.dismiss);
        EXPECT_TRUE(isEmptyRequest(server.next(0x6A06)));
        EXPECT_TRUE(netWaitShown()) << "the player waits on the way out of the run";
        runFrames(2);
        EXPECT_EQ(settlement(), nullptr);
    }
}

// The server's text is black wherever its own markup gives no colour.
TEST_F(CaravanEnd, TheTipIsBlackWhereTheServerGivesNoColour) {
    push(settled(0, "Home <f color=\"ffff0000\">late</f>"));
    ASSERT_NE(settlement(), nullptr);
    const TextShow* tip = nullptr;
    for (TextShow* shown : findAll<TextShow>())
        tip = shown->displayedText().find("Home") != std::string::npos ? shown : tip;
    ASSERT_NE(tip, nullptr);
    const qv::AttributedString& text = tip->getLayer()->getText();
    EXPECT_EQ(text.attributeAt(0).color.toARGB(), 0xFF000000u);
    EXPECT_EQ(text.attributeAt(5).color.toARGB(), 0xFFFF0000u);
    // One block as wide as its canvas, centred on it.
    const engine::Node* canvas = tip->getParent();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(dynamic_cast<const qv_uiedit::UEComponent*>(canvas)->getName(), "jss");
    EXPECT_EQ(tip->getContentSize().width, canvas->getContentSize().width);
    EXPECT_EQ(tip->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(tip->getPosition(), canvas->getContentSize().centre());
    EXPECT_EQ(tip->getLayer()->getAnchor(), qv::TextAnchor::Center);
}

// The end of a run, refused or not, and a time of nought all stop the HUD's caravan clock; the end of a run
// also ends the net wait.
TEST_F(CaravanEnd, EveryEndOfARunStopsTheHudsClock) {
    const struct {
        const char* what;
        Packet end;
        bool endsTheWait;
    } ends[] = {
        {"a settled run", settled(1, "Robbed on the way."), true},
        {"a refused end", Packet::refusal(0x6A05, "No caravan of yours is on the road."), true},
        {"no time left", Packet(0x6A0B).u32(0), false},
    };
    for (const auto& [what, end, endsTheWait] : ends) {
        SCOPED_TRACE(what);
        push(Packet(0x6A0B).u32(125));
        runFor(1.1);
        ASSERT_TRUE(showsText("2m4s"));
        showNetWait();
        push(end);
        EXPECT_EQ(isNetWaiting(), !endsTheWait);
        closeNetWait();
        runFor(1.1);
        EXPECT_TRUE(showsText("0m0s"));
        if (RunBusinessResult* open = settlement())
            open->setClosedEvent();
        runFrames(2);
    }
}

// The leave has no reply of its own: what the server says after it, the time left and the track, answers
// nothing that the world waits on, and the wait runs out.
TEST_F(CaravanEnd, DismissingTheSettlementWaitsUntilItsTimeOut) {
    push(settled(0, "The salt reached Ironpeak."));
    tap("b4");
    EXPECT_TRUE(isEmptyRequest(server.next(0x6A06)));
    EXPECT_TRUE(isNetWaiting());
    waitForReplies();
    EXPECT_TRUE(isNetWaiting());
    runFor(21);
    EXPECT_FALSE(isNetWaiting());
}

TEST_F(CaravanEnd, ARefusedEndShowsOnlyItsText) {
    push(Packet::refusal(0x6A05, "No caravan of yours is on the road."));
    EXPECT_EQ(warningLine(), "No caravan of yours is on the road.");
    EXPECT_EQ(settlement(), nullptr);
}

TEST_F(CaravanEnd, AnEmptyTipLeavesTheTextEmptyAndAShortEndOpensNothing) {
    push(cutShort(settled(0, "x")));
    EXPECT_EQ(settlement(), nullptr);
    push(settled(0, ""));
    ASSERT_NE(settlement(), nullptr);
    for (TextShow* shown : findAll<TextShow>()) {
        const auto* holder = dynamic_cast<const qv_uiedit::UEComponent*>(shown->getParent());
        EXPECT_FALSE(holder && holder->getName() == "jss")
            << "an empty tip puts no text block into its canvas";
    }
}

} // namespace
} // namespace test
