// Sharing on a microblog: the server's invitation, the buttons of the services it allows, the SDK's
// authorisation and post, and the server's confirmation that marks the text as shared.

#include "Classes/social/weibo/WeiboUI.h"

#include "Classes/app/widget/TextShow.h"
#include "Classes/pay/SdkBridges.h"
#include "Classes/pay/SdkWeiBo.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kSdkClass = "com/tolvar/sdk/weibo/SDKWeibo";
constexpr char kBoast[] = "I have crossed Windmere!";

// The body is one byte naming the allowed services, followed by the text to share; pushing it is
// what opens the screen.
Packet invitation(uint8_t services, const std::string& text) {
    return Packet(0x4A0A).u8(services).string(text);
}

// Stands in for the SDK by noting its calls in `calls`. It does not answer by itself, so a test
// plays its part in order: a tap asks for authorisation, authorised sends the post, posted reports
// it to the server, and waitForReplies brings the confirmation.
class Sharing : public InGame {
protected:
    void SetUp() override {
        // Defined before the game is set up. Without these methods an invitation is ignored, as
        // WithoutTheSdk shows at the end.
        auto& shell = host.shell();
        shell.define(
            kSdkClass, "Authorize", [this](std::string key, std::string secret, std::string page, int type) {
                calls.push_back("authorize " + key + " " + secret + " " + page + " " + std::to_string(type));
            });
        shell.define(kSdkClass, "SendWeibo", [this](std::string text, int type) {
            calls.push_back("send " + text + " " + std::to_string(type));
        });
        InGame::SetUp();
    }

    // What the shell does once the player has let the game in, and once the post has gone out.
    static void authorised() { SdkWeiBo::getInstance()->sendWeibo(SdkWeiBo::getInstance()->shareText); }
    static void posted() { ThirdSdkMgr::s2gb_microblog->sendMicroblogSucceed(); }

    /// The text that the screen wrote into its canvas; null without one.
    const TextShow* sharedTextView() const {
        WeiboUI* screen = WeiboUI::getIntance();
        // Each step may find nothing: no open screen, no canvas in its layout, or no text in the
        // canvas. All of them end in null, so a caller must check before using the view.
        engine::Node* canvas = screen ? layoutsOwn(*screen, "neirong") : nullptr;
        if (!canvas)
            return nullptr;
        for (engine::Node* child : canvas->getChildren()) {
            if (const auto* view = dynamic_cast<const TextShow*>(child))
                return view;
        }
        return nullptr;
    }

    std::vector<std::string> calls;
};

TEST_F(Sharing, AShareIsPostedConfirmedAndNotRepeated) {
    push(invitation(WeiboUI::kBoth, kBoast));
    WeiboUI* screen = WeiboUI::getIntance();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(showsText(kBoast));
    const TextShow* text = sharedTextView();
    ASSERT_TRUE(text && text->getLayer());
    // The colour reads as alpha, red, green and blue: FF, FF, FF and 00 make an opaque yellow.
    EXPECT_EQ(text->getLayer()->getText().attributeAt(0).color.toARGB(), 0xFFFFFF00u) << "yellow";
    EXPECT_EQ(text->getLayer()->getAnchor(), qv::TextAnchor::Left);
    EXPECT_FLOAT_EQ(text->getContentSize().width, layoutsOwn(*screen, "neirong")->getWidth())
        << "as wide as its canvas";
    EXPECT_TRUE(isShown("xinlang"));
    EXPECT_TRUE(isShown("tengxun"));
    saveScreenshot("microblog_share");

    tap("xinlang");
    // The note joins key, secret and page from the settings with the service number, 1 for this
    // button.
    ASSERT_THAT(calls, ElementsAre("authorize 1234567890 0123456789abcdef0123456789abcdef "
                                   "https://bluefeather.example/oauth2/default.html 1"));
    authorised();
    EXPECT_EQ(calls.back(), std::string("send ") + kBoast + " 1");
    // Nothing reaches the server before the SDK says that the post has gone out.
    waitForReplies();
    EXPECT_FALSE(server.received(0x3C0D));

    posted();
    EXPECT_TRUE(netWaitShown()) << "the confirmation is waited for";
    // The request goes out only after posted; the wait display shown above stays until the reply
    // to it has been handled.
    EXPECT_EQ(server.next(0x3C0D).u32(), 1u);
    waitForReplies();
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(warningLine(), "Thank you for sharing! 20 coupons are yours.");
    // The text is marked as shared by the server's confirmation, not by the tap or the post.
    EXPECT_EQ(screen->sharedText(), kBoast);

    calls.clear();
    tap("xinlang");
    EXPECT_EQ(warningLine(), "You have shared this already.");
    // The mark belongs to the text and not to a service, so the other button is barred as well and
    // the SDK is not called.
    tap("tengxun");
    EXPECT_THAT(calls, IsEmpty());
    // The settings' secrets are handed to the SDK, never written to the log.
    EXPECT_EQ(logged().find("0123456789abcdef"), std::string::npos);
}

TEST_F(Sharing, AConfirmationMarksOnlyTheTextThatWasPosted) {
    push(invitation(WeiboUI::kBoth, kBoast));
    tap("xinlang");
    authorised();
    // A newer invitation comes before the server has confirmed the first post.
    push(invitation(WeiboUI::kBoth, "A second boast"));
    WeiboUI* newer = WeiboUI::getIntance();
    ASSERT_NE(newer, nullptr);
    // This reports the first text as sent, although the open screen now shows the second.
    posted();
    waitForReplies();
    EXPECT_EQ(warningLine(), "Thank you for sharing! 20 coupons are yours.");
    EXPECT_TRUE(newer->sharedText().empty()) << "its text has not gone out";
    calls.clear();
    // Asking for authorisation again proves that the second text is still free to be shared; a
    // marked text would have brought the warning instead.
    tap("xinlang");
    EXPECT_THAT(calls, ElementsAre(testing::StartsWith("authorize ")));
}

TEST_F(Sharing, TheSecondServiceSharesThroughItsOwnSettings) {
    push(invitation(WeiboUI::kSecond, kBoast));
    EXPECT_FALSE(isShown("xinlang"));
    tap("tengxun");
    // The second service has its own key, secret and page, and passes 2, which comes back in the
    // send call.
    ASSERT_THAT(calls, ElementsAre("authorize 987654321 fedcba9876543210fedcba9876543210 "
                                   "https://tolvar.example/wapgame/down.do?method=download&pname=tolvar 2"));
    authorised();
    EXPECT_EQ(calls.back(), std::string("send ") + kBoast + " 2");
}

TEST_F(Sharing, TheServicesByteChoosesTheButtons) {
    struct Case {
        uint8_t services;
        bool first;
        bool second;
    };
    // 1 and 2 allow one service each and 3 allows both. On a newly opened screen, 0 and 4, which
    // name no allowed choice, show both buttons too.
    for (const Case& each : {Case{1, true, false}, Case{2, false, true}, Case{3, true, true},
                             Case{0, true, true}, Case{4, true, true}}) {
        push(invitation(each.services, kBoast));
        EXPECT_EQ(isShown("xinlang"), each.first) << int(each.services);
        EXPECT_EQ(isShown("tengxun"), each.second) << int(each.services);
        ASSERT_TRUE(tap("close"));
        // Gives the closed screen time to go before the next invitation opens another.
        runFrames(2);
        EXPECT_EQ(WeiboUI::getIntance(), nullptr) << "closed by the player";
    }
    // Over a screen that hides one of the buttons: an allowed byte shows what it allows, any other byte
    // leaves the buttons as they are.
    struct Over {
        uint8_t before;
        uint8_t services;
        bool first;
        bool second;
    };
    // For example, {2, 1} opens with only the second button and must switch to only the first,
    // while {2, 0} and {2, 4} must leave the second one showing alone.
    for (const Over& each : {Over{1, 3, true, true}, Over{2, 3, true, true}, Over{2, 1, true, false},
                             Over{1, 2, false, true}, Over{2, 0, false, true}, Over{2, 4, false, true}}) {
        push(invitation(each.before, kBoast));
        WeiboUI* screen = WeiboUI::getIntance();
        ASSERT_NE(screen, nullptr);
        // showContent hands over the new byte and showButton then applies it, so the order of the
        // two calls matters.
        screen->showContent(kBoast, each.services);
        screen->showButton();
        EXPECT_EQ(isShown("xinlang"), each.first) << int(each.before) << " then " << int(each.services);
        EXPECT_EQ(isShown("tengxun"), each.second) << int(each.before) << " then " << int(each.services);
        ASSERT_TRUE(tap("close"));
        runFrames(2);
    }
}

TEST_F(Sharing, AButtonThatTheLayoutLacksIsPassedOver) {
    // Renames the button in the layout, so that the screen's search for "tengxun" finds nothing.
    changeFile("weibo/ui_weibo.gui.xml", [](std::string document) {
        const std::string button = " name=\"tengxun\"";
        const size_t at = document.find(button);
        EXPECT_NE(at, std::string::npos);
        // If the name is not there, the document goes back unchanged: replace with a position of
        // npos would throw and hide the failed expectation above.
        return at == std::string::npos ? document : document.replace(at, button.size(), " name=\"xx\"");
    });
    for (const uint8_t services : {WeiboUI::kFirst, WeiboUI::kSecond, WeiboUI::kBoth}) {
        push(invitation(services, kBoast));
        ASSERT_NE(WeiboUI::getIntance(), nullptr);
        // The first button still follows the services byte, shown for the first service and for
        // both, although its neighbour is missing.
        EXPECT_EQ(isShown("xinlang"), services != WeiboUI::kSecond) << int(services);
        ASSERT_TRUE(tap("close"));
        runFrames(2);
    }
    // Nothing is reported missing: the screen looks for the button before it shows or hides it.
}

TEST_F(Sharing, AnEmptyTextCountsAsSharedAlready) {
    // Nothing has been shared yet, so the screen's shared text is empty and equals the empty text
    // of the invitation. Either button therefore warns and does not reach the SDK.
    push(invitation(WeiboUI::kBoth, ""));
    tap("xinlang");
    EXPECT_EQ(warningLine(), "You have shared this already.");
    tap("tengxun");
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Sharing, TheNewerScreenStaysTheOpenOneWhenTheOlderGoes) {
    // Two invitations make two screens; the newer one is the open one, whichever of them goes first.
    engine::Ref<WeiboUI> older(WeiboUI::node());
    const engine::Ref<WeiboUI> newer(WeiboUI::node());
    // The older screen goes last in, first out of favour: its end must not clear the record of the
    // open screen, which by now belongs to the newer one.
    older.reset();
    EXPECT_EQ(WeiboUI::getIntance(), newer.get());
}

TEST_F(Sharing, ARefusedConfirmationOnlyEndsTheWait) {
    // The refusal is set up beforehand, so that the confirmation request sent by posted meets it.
    server.replyTo(0x3C0D, refused(Packet(0x3C0E).string("Not today.")));
    push(invitation(WeiboUI::kBoth, kBoast));
    tap("xinlang");
    authorised();
    posted();
    EXPECT_TRUE(netWaitShown());
    waitForReplies();
    EXPECT_FALSE(netWaitShown()) << "the wait ends with the refusal";
    // The text stays unmarked and can be shared again, and the refusal's own words do not reach
    // the warning line.
    EXPECT_TRUE(WeiboUI::getIntance()->sharedText().empty());
    EXPECT_NE(warningLine(), "Not today.");
}

TEST_F(Sharing, ARefusedInvitationOrOneWithoutItsLayoutOpensNothing) {
    push(refused(invitation(WeiboUI::kBoth, kBoast)));
    EXPECT_EQ(WeiboUI::getIntance(), nullptr);
    // The invitation is valid this time, so the missing layout alone keeps the screen from
    // opening.
    loseFile("weibo/ui_weibo.gui.xml");
    push(invitation(WeiboUI::kBoth, kBoast));
    EXPECT_EQ(WeiboUI::getIntance(), nullptr);
    EXPECT_FALSE(isShown("xinlang"));
}

// Leaves the SDK's class undefined in the shell, which is its only difference from the plain
// in-game stage.
class WithoutTheSdk : public InGame {};

TEST_F(WithoutTheSdk, AnInvitationIsIgnored) {
    push(invitation(WeiboUI::kBoth, kBoast));
    EXPECT_EQ(WeiboUI::getIntance(), nullptr);
    EXPECT_FALSE(isShown("xinlang"));
}

} // namespace
} // namespace test
