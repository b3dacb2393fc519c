// Sharing on a microblog: the server's invitation, the buttons of the services it allows, the SDK's
// authorisation and post, and the server's confirmation that marks the text as shared.

#include "Classes/social/weibo/WeiboUI.h"

#include "Classes/pay/SdkBridges.h"
#include "Classes/pay/SdkWeiBo.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kSdkClass = "com/tolvar/sdk/weibo/SDKWeibo";
constexpr char kBoast[] = "I have crossed the Windmere Fields!";

Packet invitation(uint8_t services, const std::string& text) {
    return Packet(0x4A0A).u8(services).string(text);
}

class Sharing : public InGame {
protected:
    void SetUp() override {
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

    std::vector<std::string> calls;
};

TEST_F(Sharing, AShareIsPostedConfirmedAndNotRepeated) {
    push(invitation(WeiboUI::kBoth, kBoast));
    WeiboUI* screen = WeiboUI::getIntance();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(showsText(kBoast));
    EXPECT_TRUE(isShown("xinlang"));
    EXPECT_TRUE(isShown("tengxun"));
    saveScreenshot("microblog_share");

    tap("xinlang");
    ASSERT_THAT(calls, ElementsAre("authorize 1234567890 0123456789abcdef0123456789abcdef "
                                   "https://bluefeather.example/oauth2/default.html 1"));
    authorised();
    EXPECT_EQ(calls.back(), std::string("send ") + kBoast + " 1");
    // Nothing reaches the server before the SDK says that the post has gone out.
    waitForReplies();
    EXPECT_FALSE(server.received(0x3C0D));

    posted();
    EXPECT_TRUE(netWaitShown()) << "the confirmation is waited for";
    EXPECT_EQ(server.next(0x3C0D).u32(), 1u);
    waitForReplies();
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(warningLine(), "Thank you for sharing! 20 coupons are yours.");
    EXPECT_EQ(logged().find("Thank you for sharing"), std::string::npos) << "shown, not logged";
    EXPECT_EQ(screen->sharedText(), kBoast);

    calls.clear();
    tap("xinlang");
    EXPECT_EQ(warningLine(), "You have shared this already.");
    tap("tengxun");
    EXPECT_THAT(calls, IsEmpty());
    // The settings' secrets are handed to the SDK, never written to the log.
    EXPECT_EQ(logged().find("0123456789abcdef"), std::string::npos);
}

TEST_F(Sharing, TheSecondServiceSharesThroughItsOwnSettings) {
    push(invitation(WeiboUI::kSecond, kBoast));
    EXPECT_FALSE(isShown("xinlang"));
    tap("tengxun");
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
    for (const Case& each : {Case{1, true, false}, Case{2, false, true}, Case{3, true, true},
                             Case{0, true, true}, Case{4, true, true}}) {
        push(invitation(each.services, kBoast));
        EXPECT_EQ(isShown("xinlang"), each.first) << int(each.services);
        EXPECT_EQ(isShown("tengxun"), each.second) << int(each.services);
        WeiboUI::getIntance()->setClosedEvent();
        runFrames(2);
    }
    // Any other byte leaves the buttons as they are, here with the first one hidden.
    push(invitation(WeiboUI::kSecond, kBoast));
    for (const uint8_t other : {0, 4}) {
        WeiboUI::getIntance()->showContent(kBoast, other);
        WeiboUI::getIntance()->showButton();
        EXPECT_FALSE(isShown("xinlang")) << int(other);
        EXPECT_TRUE(isShown("tengxun")) << int(other);
    }
}

TEST_F(Sharing, AnEmptyTextCountsAsSharedAlready) {
    push(invitation(WeiboUI::kBoth, ""));
    tap("xinlang");
    EXPECT_EQ(warningLine(), "You have shared this already.");
    tap("tengxun");
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Sharing, TheNewerScreenStaysTheOpenOneWhenTheOlderGoes) {
    engine::Ref<WeiboUI> older(WeiboUI::node());
    const engine::Ref<WeiboUI> newer(WeiboUI::node());
    older.reset();
    EXPECT_EQ(WeiboUI::getIntance(), newer.get());

    // A refused confirmation only ends the wait.
    push(invitation(WeiboUI::kBoth, kBoast));
    push(refused(Packet(0x3C0E).string("Not today.")));
    EXPECT_TRUE(WeiboUI::getIntance()->sharedText().empty());
    EXPECT_NE(warningLine(), "Not today.");
}

TEST_F(Sharing, ARefusedInvitationOrOneWithoutItsLayoutOpensNothing) {
    push(refused(invitation(WeiboUI::kBoth, kBoast)));
    EXPECT_EQ(WeiboUI::getIntance(), nullptr);
    loseFile("weibo/ui_weibo.gui.xml");
    push(invitation(WeiboUI::kBoth, kBoast));
    EXPECT_EQ(WeiboUI::getIntance(), nullptr);
    EXPECT_FALSE(isShown("xinlang"));
}

class WithoutTheSdk : public InGame {};

TEST_F(WithoutTheSdk, AnInvitationIsIgnored) {
    push(invitation(WeiboUI::kBoth, kBoast));
    EXPECT_EQ(WeiboUI::getIntance(), nullptr);
    EXPECT_FALSE(isShown("xinlang"));
}

} // namespace
} // namespace test
