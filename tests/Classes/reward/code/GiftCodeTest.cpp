// The gift-code page: the server's answer shows under the field, whether it granted something or not.

#include "Classes/reward/code/CDKeyExchange.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/Classes/reward/RewardPages.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

// Plays the gift-code page inside a running game: the hub is opened on that page, a code is typed
// and sent as request 0x4C0C, and the answer is read from the text tx0. Grants and refusals both
// end up in that text, while the warning line stays empty. The tests look at the request the
// server received as well as at the page, which shows what the page did to the typed code before
// sending it.
class GiftCode : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        openHub();
    }
    void openHub() {
        openScreen(GetRewardMainUI::create(GetRewardMainUI::kGiftCodeFirst));
        runFrames(2);
        // A failure here ends only openHub, but since SetUp calls it, GoogleTest then skips the
        // test's body, which uses the page without asking again.
        ASSERT_TRUE(pageOf<CDKeyExchange>());
    }
    // Returns the code as the server received it, not as it was typed; the two differ once the
    // field cuts it. The replies are awaited before returning, so answer() can be called straight
    // afterwards.
    std::string exchange(const std::string& code) {
        tap("sr");
        type(code);
        tap("button1");
        const std::string sent = server.next(0x4C0C).string();
        waitForReplies();
        return sent;
    }
    static std::string answer() { return viewOf(pageOf<CDKeyExchange>()).textOf("tx0"); }
};

TEST_F(GiftCode, TheServersAnswerShowsUnderTheFieldAndAUsedCodeStaysUsed) {
    const LayoutView page = viewOf(pageOf<CDKeyExchange>());
    EXPECT_EQ(page.textOf("bt"), "Gift code");
    EXPECT_EQ(page.textOf("tx"), "A gift code from an event or a partner turns into items once.");
    EXPECT_EQ(page.textOf("button1"), "Exchange");
    EXPECT_TRUE(showsText("Type your code here"));
    EXPECT_EQ(exchange(""), "") << "an empty field is sent as it is";
    EXPECT_EQ(answer(), "Type a code first.");
    EXPECT_EQ(warningLine(), "") << "no red line, even for a refusal";

    EXPECT_EQ(exchange("TOLVAR-2026"), "TOLVAR-2026");
    EXPECT_EQ(answer(), "The code gave you 3 mana draughts.");
    EXPECT_FALSE(netWaitShown());
    saveScreenshot("reward_gift_code");

    // The typed text stays: the same code again is used by now.
    tap("button1");
    waitForReplies();
    EXPECT_EQ(answer(), "That code has been used already.");
}

TEST_F(GiftCode, ThePageWaitsForTheAnswerAndShowsARefusalAsItComes) {
    // An empty list of replies leaves the request unanswered, so the wait can be seen before the
    // refusal is pushed by hand.
    server.replyTo(0x4C0C, std::vector<sample::Packet>{});
    tap("button1");
    EXPECT_EQ(server.next(0x4C0C).type, 0x4C0C);
    EXPECT_TRUE(netWaitShown()) << "until the answer comes";
    push(sample::Packet::refusal(0x4C0D, "Codes are closed today."));
    EXPECT_EQ(answer(), "Codes are closed today.");
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(warningLine(), "");
}

// Layouts whose roots and bodies take touches of themselves.
class GiftCodeOnAnyLayout : public GiftCode {
protected:
    // Goes to InGame::SetUp directly, because GiftCode::SetUp would open the hub before the
    // contrary layouts are switched on.
    void SetUp() override {
        InGame::SetUp();
        useContraryLayouts(Contrary::On);
        openHub();
    }
};

TEST_F(GiftCodeOnAnyLayout, ThePageTakesNoTouchOfItsOwn) {
    const ui::UESurfaceNode* surface = pageOf<CDKeyExchange>()->getSurface();
    EXPECT_FALSE(surface->isTouchEnable());
    EXPECT_FALSE(surface->getMainRoot()->isEnable());
    const auto* page = viewOf(pageOf<CDKeyExchange>()).find("totalcontainers");
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isEnable());
}

TEST_F(GiftCode, OnlyItsButtonActsAndAPageCloseClosesNothing) {
    // A page layout that has a close of its own, as the hub's frame has.
    auto* button = viewOf(pageOf<CDKeyExchange>()).get("button1");
    ASSERT_TRUE(button);
    // The button is tapped through its pointer, as its old name can no longer be looked up. Under
    // the new name it must neither close the page nor send a code.
    button->changeName("close");
    tap(*button);
    runFrames(2);
    EXPECT_TRUE(pageOf<CDKeyExchange>());
    EXPECT_FALSE(server.received(0x4C0C));
}

TEST_F(GiftCode, ACodeIsCutAtFortyCharacters) {
    // Of 45 characters 40 reach the server, so the cut happens before the request is sent and the
    // answer is about the shortened code.
    EXPECT_EQ(exchange(std::string(45, 'x')), std::string(40, 'x'));
    EXPECT_EQ(answer(), "There is no such code.");
}

} // namespace
} // namespace test
