// The recharge screens of the channel builds, with a shell that notes each call of a channel's SDK: which
// screen each build opens, what each order reply hands to the SDK, and the payments that the SDK reports
// back.

#include "Classes/pay/recharge/SdkRecharge.h"
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/login/LoginData.h"
#include "Classes/pay/ChannelAdapters.h"
#include "Classes/pay/RechargeCallSdkFunc.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/pay/editions/APPRecharge.h"
#include "Classes/pay/editions/RechargeSingapore.h"
#include "Classes/pay/editions/RechargeTaiWan.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/pay/recharge/RechargeBDDK.h"
#include "Classes/pay/recharge/RechargeCustom.h"
#include "Classes/pay/recharge/RechargeInput.h"
#include "Classes/pay/recharge/RechargeSelect.h"
#include "Classes/reward/vip/QVVipMainScene.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/platform/KeyValueStore.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

#include <sstream>

namespace test {
namespace {

using namespace quivane;
using sample::Request;

/// A key that the stand-in server reads the passwords with.
constexpr char kServersKey[] = "q7Lm2x";

template <class T> using JavaOf = std::conditional_t<std::is_same_v<T, SdkText>, std::string, T>;

class ChannelRecharge : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        LoginData& login = *MainController::loginData;
        login.account = "abc";
        login.zoneId = 3;
        login.sdkUid = "77";
        login.token = "tok";
    }

    static void build(int code, int appid = 7) {
        PublicConst::getInstance()->setCocode(int16_t(code));
        PublicConst::getInstance()->setAppid(appid);
    }

    /// Opens the recharge screen of the build as a recharge button does.
    void openRecharge() {
        quivane::openRecharge();
        runFrames(2);
    }

    /// Has the shell note the calls of that method as "method(first, second)".
    template <class... Parameters> void note(const SdkCall<Parameters...>& call) {
        host.shell().define(call.className, call.method,
                            [this, name = std::string(call.method)](JavaOf<Parameters>... arguments) {
                                std::ostringstream line;
                                line << name << '(';
                                const char* separator = "";
                                ((line << separator << arguments, separator = ", "), ...);
                                line << ')';
                                calls_.push_back(line.str());
                            });
    }

    std::string lastCall() const { return calls_.empty() ? "" : calls_.back(); }
    std::string takeCalls() {
        std::string all;
        for (const std::string& call : std::exchange(calls_, {}))
            all += call + ";";
        return all;
    }

    std::string playerName() const { return GameWorld::localUser()->getPlayerName(); }
    std::string roleId() const { return std::to_string(GameWorld::localUser()->getRoleId()); }

    std::vector<std::string> calls_;
};

TEST_F(ChannelRecharge, EachBuildOpensTheScreenOfItsEditionAndChannel) {
    enum Opens { Default, ForChannel, Card9999, Products, Taiwan, SouthEastAsia, AppStore, Nothing };
    const struct {
        int code;
        int appid;
        Opens opens;
    } cases[] = {
        {0, 7, Default},
        {1107, 7, ForChannel},
        {1389, 48, ForChannel},
        {1591, 48, Nothing},
        {1619, 31, Nothing},
        {1180, 31, Taiwan},
        {1288, 7, ForChannel},
        {9999, 7, Card9999},
        {1246, 7, Products},
        {1243, 7, Products},
        {1360, 46, ForChannel},
        {1446, 49, ForChannel},
        {1358, 7, SouthEastAsia},
        {819, 7, Default},
        {1573, 18, AppStore},
        {1614, 7, AppStore},
        // Its layout goes by a recharge label, which this build lacks.
        {1170, 31, Nothing},
    };
    for (const auto& [code, appid, opens] : cases) {
        SCOPED_TRACE(code);
        build(code, appid);
        engine::Ref<MenuController> screen = CardRecharge::node();
        switch (opens) {
        case Default:
            EXPECT_TRUE(dynamic_cast<CardRecharge*>(screen.get()));
            break;
        case ForChannel:
            EXPECT_TRUE(dynamic_cast<SdkRecharge*>(screen.get()));
            break;
        case Card9999:
            EXPECT_TRUE(dynamic_cast<RechargeBDDK*>(screen.get()));
            break;
        case Products:
            EXPECT_TRUE(dynamic_cast<RechargeCustom*>(screen.get()));
            break;
        case Taiwan:
            EXPECT_TRUE(dynamic_cast<RechargeTaiWan*>(screen.get()));
            break;
        case SouthEastAsia:
            EXPECT_TRUE(dynamic_cast<RechargeSingapore*>(screen.get()));
            break;
        case AppStore:
            EXPECT_TRUE(dynamic_cast<APPRecharge*>(screen.get()));
            break;
        case Nothing:
            EXPECT_FALSE(screen);
            break;
        }
    }
    calls_.clear();
}

TEST_F(ChannelRecharge, AChoiceOfWaysGivesWayOnlyToARechargeScreen) {
    // A Taiwan build whose channel has no recharge screen opens nothing, and so hides nothing either.
    build(1591, 48);
    openScreen(RechargeSelect::node(mainScreenStack()));
    runFrames(2);
    tap("b1");
    runFrames(2);
    auto* choice = findNode<RechargeSelect>();
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->isVisible());
    EXPECT_TRUE(isShown("b1"));

    // Where there is one, the choice, the top of its stack, goes out of sight beneath it.
    build(0, 7);
    tap("b1");
    waitForReplies();
    EXPECT_TRUE(findNode<CardRecharge>());
    EXPECT_FALSE(choice->isVisible());
}

// Given no stack, the choice keeps one of its own: the recharge screen opens in it and leaves it again when
// it closes, while the choice stays.
TEST_F(ChannelRecharge, AChoiceWithoutAStackOpensTheRechargeScreenInItsOwn) {
    build(0, 7);
    openScreen(RechargeSelect::node());
    runFrames(2);
    auto* choice = findNode<RechargeSelect>();
    ASSERT_TRUE(choice);
    tap("b1");
    waitForReplies();
    auto* recharge = findNode<CardRecharge>();
    ASSERT_TRUE(recharge);
    EXPECT_EQ(recharge->getParent(), choice);
    tap("close");
    runFrames(2);
    EXPECT_FALSE(findNode<CardRecharge>());
    EXPECT_EQ(findNode<RechargeSelect>(), choice);
}

TEST_F(ChannelRecharge, AnOrderReplyIsHandedToTheSdkAsItsRowSays) {
    note(Sdk_yyh::payYYHSdk);
    note(Sdk_Xiaomi::payxiaomiSdk);
    note(Sdk_pps::payPPSSdk);
    note(Sdk_mobage::paymobageSdk);
    note(Sdk_oppo::payOppo);
    note(Sdk_jinli::payJINLISdk);
    note(Sdk_youyou::payYOUYOUSdk);
    note(Sdk_37::pay37SDK);
    note(Sdk_ShiYao::payShiYaoSdk);
    note(Sdk_ChangWan::payChangWanSdk);
    note(Sdk_Wdj::payWdjSdk);
    note(Sdk_youlong::payYouLongSdk);
    note(Sdk_Sanxing::paySanxingSdk);
    note(Sdk_lvyou::payLVYOUSdk);
    note(Sdk_4399::charge4399Sdk);
    note(Sdk_Sohu::chargeSohuSdk);
    note(Sdk_tiantian::payTianTianSdk);
    note(Sdk_ppw::payPPWSdk);
    note(Sdk_e7wan::payE7wan);
    note(Sdk_DK::chargeDKSdk);
    note(Sdk_Egame::payEgameSdk);
    note(Sdk_RVKQ::payRVKQSdk);
    note(Sdk_bykn::payByknSdk);
    note(Sdk_mmy::payMMYSdk);
    note(Sdk_gfan::payGfanSdk);
    note(Sdk_Sina::paySinaSdk);
    note(Sdk_91::pay91Sdk);
    note(Sdk_Nibiru::payNibiruSdk);
    note(Sdk_Doveviv::payDovevivQQ);
    note(Sdk_Lenovo::payLenovoSdk);
    note(Sdk_KuDong::payKuDongSdk);
    note(Sdk_uc::payUCSdk);
    note(Sdk_dl::payDLSdk);
    const struct {
        int code;
        Packet reply;
        std::string call;
    } cases[] = {
        {817, Packet(0x4C27).string("o1").u32(6), "payYYHSDK(600, o1)"},
        {882, Packet(0x4C29).string("o2").u32(30), "payxiaomiSDK(30, o2, qvtolvar,882,abc,3)"},
        {880, Packet(0x4C2B).string("o3"), "payPPSSDK(" + roleId() + ", ppsmobile_s3, o3)"},
        {500, Packet(0x4C2D).string("o4"), "paymobageSDK(5, o4, )"},
        {876, Packet(0x4C35).string("o5").string("addr").u32(12), "payOPPO(12, o5, addr)"},
        {1379, Packet(0x4C71).string("a,b").u32(0), "payJINLISDK(a, b)"},
        {1379, Packet(0x4C71).string("alone").u32(0), "payJINLISDK(alone, )"},
        {1420, Packet(0x4C77).string("o6,http://pay").u32(9), "payYOUYOUSDK(9, o6, http://pay)"},
        {1336, Packet(0x4C61).string("o7").u32(20), "pay37SDK(o7, S3, 20)"},
        {1381, Packet(0x4C6D).string("o8").u32(5), "payShiYaoSdk(" + playerName() + ", 5, o8, 77)"},
        {1174, Packet(0x4C41).string("o9").u32(8), "payChangWanSdk(8, 3, o9, )"},
        {1375, Packet(0x4C65).string("oa").u32(40), "payYouLongSDK(abc, 3, " + playerName() + ", oa, 40)"},
        {1163, Packet(0x4C3F).string("ob"), "paySanxingSDK(" + playerName() + ", ob)"},
        {1422, Packet(0x4C79).string("oc").u32(15), "payLVYOUSDK(15, oc, 3)"},
        {817, Packet(0x4C43).string("op").u32(11), "onCharge4399(11, 3, op)"},
        {817, Packet(0x4C49).string("oq").u32(12), "rechargeSohuSdk(12, 3, oq)"},
        {817, Packet(0x4C6B).string("or").u32(13), "payTianTianSDK(3, 13, or)"},
        {817, Packet(0x4C59).string("os").u32(14), "payPPWSDK(abc, 14, os)"},
        {817, Packet(0x4C51).string("ot"), "payE7wan(3, ot)"},
        {817, Packet(0x4C5B).string("ou").u32(16), "onChargeDK(ou, 16)"},
        {817, Packet(0x4C33).string("ov").u32(17), "payEgameSDK(ov, 17)"},
        {817, Packet(0x4C37).string("ow").u32(18), "payPdSdk(18, , ow, )"},
        {817, Packet(0x4C69).string("ox").u32(19), "payBykn(19, ox)"},
        {817, Packet(0x4C75).string("oy").u32(21), "payMMYSDK(21, oy)"},
        {801, Packet(0x4C23).string("oe").u32(22), "payGfanSDK(22, oe)"},
        {1135, Packet(0x4C3B).string("of").u32(23), "paySinaSDK(23, of)"},
        {499, Packet(0x4C53).string("og"), "pay91SDK(og)"},
        {1238, Packet(0x4C5D).string("oh").u32(24), "paySdk(24, oh)"},
        {1377, Packet(0x4C67).string("oi").u32(25), "payLenovoSdk(25, oi)"},
        {1388, Packet(0x4C73).string("oj").u32(26), "payKuDongSdk(26, oj)"},
        // The channels of other platforms have nothing to call here, and their rows call no other SDK.
        {817, Packet(0x4C21).string("ok").u32(27), ""},
        {817, Packet(0x4C57).string("ol").u32(28), ""},
        {817, Packet(0x4C63).string("om").u32(30), ""},
        {817, Packet(0x4C6F).string("on").u32(31), ""},
        // The replies are told apart by their type, not by the build.
        {817, Packet(0x4C39).string("od").u32(7), "payWdjSDK(7, od)"},
        {817, Packet(0x4C5F).string("oo"), "payDovevivSure(oo)"},
    };
    for (const auto& [code, reply, call] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << reply.type << " " << call);
        build(code);
        openRecharge();
        ASSERT_TRUE(findNode<SdkRecharge>());
        const size_t logStart = logged().size();
        push(reply);
        EXPECT_EQ(takeCalls(), call.empty() ? "" : call + ";");
        EXPECT_THAT(logged().substr(logStart), testing::Not(testing::HasSubstr("methodInfo")))
            << "no method of an SDK that this build lacks";
        runFrames(2);
        EXPECT_FALSE(findNode<SdkRecharge>());
    }
}

TEST_F(ChannelRecharge, ARefusedOrderIsShownAndStartsNoPayment) {
    note(Sdk_yyh::payYYHSdk);
    build(817);
    openRecharge();
    push(Packet::refusal(0x4C27, "No orders today."));
    EXPECT_EQ(warningLine(), "No orders today.");
    EXPECT_EQ(takeCalls(), "");
    runFrames(2);
    EXPECT_FALSE(findNode<SdkRecharge>());
}

// An order reply cut short names no order to pay: it starts no payment, and the screen still goes.
TEST_F(ChannelRecharge, AnOrderReplyCutShortStartsNoPayment) {
    note(Sdk_yyh::payYYHSdk);
    build(817);
    openRecharge();
    push(Packet(0x4C27).string("first"));
    EXPECT_EQ(takeCalls(), "");
    runFrames(2);
    EXPECT_FALSE(findNode<SdkRecharge>());
}

TEST_F(ChannelRecharge, OneOrderStartsOnePaymentHoweverManyRepliesCome) {
    note(Sdk_yyh::payYYHSdk);
    build(817);
    openRecharge();
    server.push(Packet(0x4C27).string("first").u32(6));
    server.push(Packet(0x4C27).string("second").u32(6));
    waitForReplies();
    EXPECT_EQ(takeCalls(), "payYYHSDK(600, first);");
    runFrames(2);
    EXPECT_FALSE(findNode<SdkRecharge>());
    push(Packet(0x4C27).string("late").u32(6));
    EXPECT_EQ(takeCalls(), "");
}

// A box of the world may open a second recharge screen over the first: each order goes to the screen that
// asked for it, and starts one payment.
TEST_F(ChannelRecharge, EachOrderIsPaidOnceByTheScreenThatAskedForIt) {
    note(Sdk_uc::payUCSdk);
    note(Sdk_dl::payDLSdk);
    build(503);
    server.replyTo(0x4C54, std::vector<Packet>{});
    openRecharge();
    openRecharge();
    ASSERT_EQ(findAll<SdkRecharge>().size(), 2u);
    server.next(0x4C54);
    server.next(0x4C54);
    // The first reply is the order of the screen beneath, which takes the one above with it when it closes.
    push(Packet(0x4C55).string("first"));
    EXPECT_EQ(takeCalls(), "payUCSDK(first);");
    runFrames(2);
    EXPECT_FALSE(findNode<SdkRecharge>());
    push(Packet(0x4C55).string("second"));
    EXPECT_EQ(takeCalls(), "");

    // The keypad beneath, which was never used, pays nothing with the order of the one above.
    build(11);
    server.replyTo(0x4C1B, std::vector<Packet>{});
    openRecharge();
    openRecharge();
    for (const char* key : {"3", "0", "enter"})
        tap(key);
    server.next(0x4C1B);
    push(Packet(0x4C1C).string("dl-order"));
    EXPECT_EQ(takeCalls(), "payDLSDK(dl-order, 30);");
    runFrames(2);
    EXPECT_EQ(findAll<SdkRecharge>().size(), 1u);
}

TEST_F(ChannelRecharge, AnzhiPaysTheTypedAmountAtOnceAndCloses) {
    note(Sdk_anzhi::payAnzhiSdk);
    build(875);
    openRecharge();
    for (const char* key : {"3", "0", "enter"})
        tap(key);
    EXPECT_EQ(takeCalls(), "payAnzhiSDK(30, qvtolvar,875,abc,3);");
    EXPECT_FALSE(netWaitShown());
    runFrames(2);
    EXPECT_FALSE(findNode<SdkRecharge>());
}

TEST_F(ChannelRecharge, TheKeypadAmountGoesIntoTheOrderRequest) {
    note(Sdk_dl::payDLSdk);
    build(11);
    openRecharge();
    for (const char* key : {"3", "0", "enter"})
        tap(key);
    Request order = server.next(0x4C1B);
    EXPECT_EQ(order.u16(), 11);
    EXPECT_EQ(order.string(), "");
    EXPECT_TRUE(netWaitShown());
    push(Packet(0x4C1C).string("dl-order"));
    EXPECT_EQ(takeCalls(), "payDLSDK(dl-order, 30);");

    // An unanswered order closes the screen with the wait.
    build(882);
    openRecharge();
    for (const char* key : {"5", "enter"})
        tap(key);
    EXPECT_EQ(server.next(0x4C28).u32(), 5u);
    runFor(SdkRecharge::kWaitSeconds + 1);
    runFrames(2);
    EXPECT_FALSE(findNode<SdkRecharge>());
}

// Each keypad build sends the order request of its own channel, with the typed amount and its code, and
// waits for that request's reply.
TEST_F(ChannelRecharge, EachKeypadBuildAsksForTheOrderOfItsChannel) {
    const struct {
        int code;
        uint16_t request;
    } cases[] = {
        {1375, 0x4C64}, {876, 0x4C34},  {1387, 0x4C68}, {801, 0x4C22},  {817, 0x4C26},  {1422, 0x4C78},
        {1379, 0x4C70}, {910, 0x4C32},  {1150, 0x4C36}, {1143, 0x4C38}, {1377, 0x4C66}, {1388, 0x4C72},
        {1266, 0x4C58}, {1383, 0x4C6A}, {1336, 0x4C60}, {829, 0x4C5A},  {1181, 0x4C42}, {1249, 0x4C48},
        {1380, 0x4C74}, {1381, 0x4C6C}, {1420, 0x4C76}, {1238, 0x4C5C},
    };
    for (const auto& [code, request] : cases) {
        SCOPED_TRACE(code);
        build(code);
        openRecharge();
        for (const char* key : {"7", "enter"})
            tap(key);
        EXPECT_EQ(server.next(request).body, Packet(0).u32(7).u16(uint64_t(code)).body);
        EXPECT_TRUE(netWaitShown());
        push(Packet::refusal(request + 1, "No orders today."));
        EXPECT_FALSE(netWaitShown());
        runFrames(2);
        EXPECT_FALSE(findNode<SdkRecharge>());
    }

    // Mobage's order names its product and carries the session of its login.
    Sdk_mobage::mobage_verify_auth = "code";
    Sdk_mobage::mobage_token = "token";
    Sdk_mobage::mobage_secret = "secret";
    server.replyTo(0x4C2C, std::vector<Packet>{});
    build(500);
    openRecharge();
    for (const char* key : {"7", "enter"})
        tap(key);
    Request order = server.next(0x4C2C);
    EXPECT_EQ(order.string(), "dena_1");
    EXPECT_EQ(order.u32(), 7u);
    EXPECT_EQ(order.u16(), 500);
    for (const char* expected : {"token", "secret", "code"})
        EXPECT_EQ(order.string(), expected);
    EXPECT_EQ(order.position, order.body.size());
    EXPECT_TRUE(netWaitShown());
}

TEST_F(ChannelRecharge, AnOrderBuildAsksForItsOrderAtOnceAndWaitsForIt) {
    const struct {
        int code;
        int request;
        const char* body;
    } cases[] = {
        {503, 0x4C54, "f701 0000 45"},   {880, 0x4C2A, "7003 0000 45"},   {1021, 0x4C50, "fd03"},
        {1163, 0x4C3E, "00000000 8b04"}, {1174, 0x4C40, "00000000 9604"}, {499, 0x4C52, "00000000 f301"},
    };
    for (const auto& [code, request, body] : cases) {
        SCOPED_TRACE(code);
        build(code);
        server.replyTo(request, std::vector<Packet>{});
        openRecharge();
        EXPECT_EQ(server.next(request).body, fromHex(body));
        EXPECT_TRUE(netWaitShown());
        if (code == 499) {
            runFor(29);
            EXPECT_TRUE(findNode<SdkRecharge>()) << "the wait lasts thirty seconds";
            runFor(2);
        } else {
            push(Packet::refusal(request + 1, "No orders today."));
        }
        runFrames(2);
        EXPECT_FALSE(findNode<SdkRecharge>());
    }
}

TEST_F(ChannelRecharge, TheSinaOrderCarriesTheLoginsParametersInItsOrder) {
    Sdk_Sina::pay_params = {"p1", "p2", "p3"};
    build(1135);
    openRecharge();
    for (const char* key : {"1", "0", "enter"})
        tap(key);
    Request order = server.next(0x4C3A);
    EXPECT_EQ(order.u32(), 10u);
    EXPECT_EQ(order.u16(), 1135);
    for (const char* expected : {"p3", "p1", "", "p2", ""})
        EXPECT_EQ(order.string(), expected);
    EXPECT_EQ(order.string(), "\xD7\xEA\xCA\xAF\xB1\xD2");
    Sdk_Sina::pay_params.clear();
}

TEST_F(ChannelRecharge, YdmmTakesAtMostTenAndConfirmsThePaymentItReports) {
    note(Sdk_ydmm::onChargeYdmm);
    build(1023);
    openRecharge();
    tap("enter");
    EXPECT_EQ(warningLine(), "Type an amount from 1 to 1000.");
    runFrames(2);
    EXPECT_FALSE(findNode<SdkRecharge>());
    EXPECT_EQ(takeCalls(), "");

    // An amount above ten, which the keypad cannot type, is refused like one below one.
    openRecharge();
    ASSERT_NE(findNode<SdkRecharge>(), nullptr);
    findNode<SdkRecharge>()->getInputNum(11, 0);
    EXPECT_EQ(warningLine(), "Type an amount from 1 to 1000.");
    runFrames(2);
    EXPECT_FALSE(findNode<SdkRecharge>());
    EXPECT_EQ(takeCalls(), "");

    // The keypad goes no higher than ten.
    openRecharge();
    for (const char* key : {"1", "2", "enter"})
        tap(key);
    EXPECT_EQ(takeCalls(), "onCharge(10, qvtolvar,1023,abc,3);");
    ASSERT_TRUE(findNode<SdkRecharge>());
    ThirdSdkMgr::s2gb_recharge->rechargeFinishYDMMSdk("mm-order");
    Request sure = server.next(0x4C30);
    EXPECT_EQ(sure.u32(), 10u);
    EXPECT_EQ(sure.u32(), 1023u);
    EXPECT_EQ(sure.string(), "mm-order");
    EXPECT_EQ(sure.string(), "abc");
    runFor(4);
    push(Packet::refusal(0x4C31, "ignored"));
    EXPECT_EQ(warningLine(), "");
    runFrames(2);
    EXPECT_FALSE(findNode<SdkRecharge>());
    // A report after the screen has gone reaches nobody.
    EXPECT_FALSE(ThirdSdkMgr::s2gb_recharge);
}

// A box of the world opens a second keypad screen over the first, and the player leaves it: the payment
// started on the first is still confirmed.
TEST_F(ChannelRecharge, AnSdkPaymentIsHeardByTheScreenThatStartedIt) {
    note(Sdk_ydmm::onChargeYdmm);
    build(1023);
    openRecharge();
    openRecharge();
    ASSERT_EQ(findAll<SdkRecharge>().size(), 2u);
    tap("enter");
    runFrames(2);
    ASSERT_EQ(findAll<SdkRecharge>().size(), 1u);
    for (const char* key : {"5", "enter"})
        tap(key);
    EXPECT_EQ(takeCalls(), "onCharge(5, qvtolvar,1023,abc,3);");
    ASSERT_EQ(ThirdSdkMgr::s2gb_recharge, findNode<SdkRecharge>());
    ThirdSdkMgr::s2gb_recharge->rechargeFinishYDMMSdk("mm-order");
    EXPECT_EQ(server.next(0x4C30).u32(), 5u);
}

// One recharge screen hears the SDK's payment results: the one made last, until it goes, even when one made
// before it goes first.
TEST_F(ChannelRecharge, TheLatestRechargeScreenHearsTheSdkUntilItGoes) {
    build(1023);
    engine::Ref<SdkRecharge> first{SdkRecharge::node()};
    engine::Ref<SdkRecharge> second{SdkRecharge::node()};
    ASSERT_TRUE(first && second);
    EXPECT_EQ(ThirdSdkMgr::s2gb_recharge, second.get());
    first.reset();
    runFrames(2);
    EXPECT_EQ(ThirdSdkMgr::s2gb_recharge, second.get());
    second.reset();
    runFrames(2);
    EXPECT_FALSE(ThirdSdkMgr::s2gb_recharge);
}

TEST_F(ChannelRecharge, DovevivAsksWithTheKeysOfItsParameterText) {
    std::string parameters = "userid[u1]appid[a9]zoneid[z2]pf[";
    host.shell().define(Sdk_Doveviv::kClass, "getPayDovevivOrderForParam",
                        [&parameters] { return parameters; });
    build(1278, 41);
    openRecharge();
    Request order = server.next(0x4C5E);
    EXPECT_EQ(order.u16(), 1278);
    for (const char* expected : {"u1", "", "", "a9", "", "", "", "", "", "", "z2", ""})
        EXPECT_EQ(order.string(), expected);
    EXPECT_TRUE(netWaitShown());
    push(Packet::refusal(0x4C5F, "Closed."));

    parameters.clear();
    runFrames(2);
    openRecharge();
    EXPECT_FALSE(server.received(0x4C5E));
    EXPECT_FALSE(netWaitShown());
}

TEST_F(ChannelRecharge, SimpleBuildsPayAtOnceAndABuildOfNoWayStartsNothing) {
    note(Sdk_360::pay360Sdk);
    build(679);
    openRecharge();
    EXPECT_EQ(takeCalls(), "pay360SDK(qvtolvar,679,abc,3, tok);");
    EXPECT_FALSE(findNode<SdkRecharge>());

    // A build of no way starts nothing; the back key closes the screen.
    build(1360, 46);
    openRecharge();
    EXPECT_EQ(takeCalls(), "");
    EXPECT_TRUE(findNode<SdkRecharge>());
    pressBack();
    runFrames(2);
    EXPECT_FALSE(findNode<SdkRecharge>());
}

TEST_F(ChannelRecharge, MobageConfirmsThePaymentThatItsSdkReports) {
    Sdk_mobage::mobage_verify_auth = "code";
    Sdk_mobage::mobage_token = "token";
    Sdk_mobage::mobage_secret = "secret";
    build(500);
    openRecharge();
    ThirdSdkMgr::s2gb_recharge->rechargeFinishMobageSdk("done");
    Request confirmation = server.next(0x4C2E);
    for (const char* expected : {"code", "token", "secret", "done"})
        EXPECT_EQ(confirmation.string(), expected);
    EXPECT_FALSE(netWaitShown());
}

TEST_F(ChannelRecharge, StoreProductsArePaidByTheStoreOrAfterAnOrder) {
    note(Sdk_Amazon::rechargeAmazonSdk);
    note(Sdk_weigame::chargeWeigameSdk);
    build(1246);
    openRecharge();
    saveScreenshot("recharge_products");
    ASSERT_TRUE(tap("tolvar.recharge.item2"));
    EXPECT_EQ(takeCalls(), "rechargeAmazonSdk(diamonds_300);");
    EXPECT_TRUE(netWaitShown());
    ThirdSdkMgr::s2gb_recharge->rechargeFinishAmazonSdk("", "user");
    EXPECT_FALSE(netWaitShown());
    runFrames(2);
    EXPECT_FALSE(server.received(0x4C46));
    ThirdSdkMgr::s2gb_recharge->rechargeFinishAmazonSdk("receipt", "user");
    Request receipt = server.next(0x4C46);
    EXPECT_EQ(receipt.u16(), 1246);
    EXPECT_EQ(receipt.string(), "receipt");
    EXPECT_EQ(receipt.string(), "user");
    EXPECT_THAT(logged(), testing::Not(testing::HasSubstr("receipt")));
    tap("close");
    runFrames(2);
    EXPECT_FALSE(ThirdSdkMgr::s2gb_recharge);

    build(1243);
    openRecharge();
    ASSERT_TRUE(tap("tolvar.recharge.item1"));
    Request order = server.next(0x4C44);
    EXPECT_EQ(order.u32(), 0u);
    EXPECT_EQ(order.u16(), 1243);
    push(Packet(0x4C45).string("wg-order"));
    EXPECT_EQ(takeCalls(), "buyWeigameProps(diamonds_60, wg-order);");
    server.replyTo(0x4C44, Packet::refusal(0x4C45, "The shop is shut."));
    ASSERT_TRUE(tap("tolvar.recharge.item2"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The shop is shut.");
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(takeCalls(), "");
}

// A button is a product's when its name holds the whole prefix, and nothing more is needed: the prefix short
// of its last letter names no product.
TEST_F(ChannelRecharge, AProductButtonIsNamedWithTheWholePrefix) {
    note(Sdk_Amazon::rechargeAmazonSdk);
    build(1246);
    openRecharge();
    auto* screen = findNode<RechargeCustom>();
    ASSERT_TRUE(screen);
    const LayoutView surface(screen->getSurface());
    surface.rename("tolvar.recharge.item1", "tolvar.recharge.item");
    surface.rename("tolvar.recharge.item2", "tolvar.recharge.ite");
    ASSERT_TRUE(tap("tolvar.recharge.ite"));
    EXPECT_EQ(takeCalls(), "");
    EXPECT_FALSE(netWaitShown());
    ASSERT_TRUE(tap("tolvar.recharge.item"));
    EXPECT_EQ(takeCalls(), "rechargeAmazonSdk(diamonds_60);");
    EXPECT_TRUE(netWaitShown());
}

// The order reply names no product: each pays the product of its own order, taken in turn, even where a
// touch after the wait ran out has asked for another; a refusal uses up its order, and a stray reply pays
// nothing.
TEST_F(ChannelRecharge, EachWegameOrderPaysTheProductItWasAskedFor) {
    note(Sdk_weigame::chargeWeigameSdk);
    build(1243);
    server.replyTo(0x4C44, std::vector<Packet>{});
    openRecharge();
    ASSERT_TRUE(tap("tolvar.recharge.item1"));
    server.next(0x4C44);
    runFor(21);
    ASSERT_FALSE(netWaitShown());
    ASSERT_TRUE(tap("tolvar.recharge.item2"));
    server.next(0x4C44);
    push(Packet(0x4C45).string("first"));
    EXPECT_EQ(takeCalls(), "buyWeigameProps(diamonds_60, first);");
    push(Packet(0x4C45).string("second"));
    EXPECT_EQ(takeCalls(), "buyWeigameProps(diamonds_300, second);");

    ASSERT_TRUE(tap("tolvar.recharge.item3"));
    server.next(0x4C44);
    runFor(21);
    ASSERT_TRUE(tap("tolvar.recharge.item1"));
    server.next(0x4C44);
    push(Packet::refusal(0x4C45, "The shop is shut."));
    EXPECT_EQ(takeCalls(), "");
    push(Packet(0x4C45).string("third"));
    EXPECT_EQ(takeCalls(), "buyWeigameProps(diamonds_60, third);");
    push(Packet(0x4C45).string("stray"));
    EXPECT_EQ(takeCalls(), "");

    // An order asked on a connection that has since closed gets no reply: the new connection's first reply
    // pays the product of its own order.
    ASSERT_TRUE(tap("tolvar.recharge.item1"));
    server.next(0x4C44);
    ASSERT_TRUE(reconnect());
    runFor(21);
    ASSERT_TRUE(tap("tolvar.recharge.item2"));
    server.next(0x4C44);
    push(Packet(0x4C45).string("fourth"));
    EXPECT_EQ(takeCalls(), "buyWeigameProps(diamonds_300, fourth);");
}

// A box of the world opens a second product list over the first, whose order has not come yet: each reply
// pays once, on the list that asked for it.
TEST_F(ChannelRecharge, AWegameOrderIsPaidOnlyByTheListThatAskedForIt) {
    note(Sdk_weigame::chargeWeigameSdk);
    build(1243);
    server.replyTo(0x4C44, std::vector<Packet>{});
    openRecharge();
    ASSERT_TRUE(tap("tolvar.recharge.item1"));
    server.next(0x4C44);
    runFor(21);
    quivane::openRecharge(mainScreenStack());
    runFrames(2);
    ASSERT_EQ(findAll<RechargeCustom>().size(), 2u);
    ASSERT_TRUE(tap("tolvar.recharge.item2"));
    server.next(0x4C44);
    push(Packet(0x4C45).string("first"));
    EXPECT_EQ(takeCalls(), "buyWeigameProps(diamonds_60, first);");
    push(Packet(0x4C45).string("second"));
    EXPECT_EQ(takeCalls(), "buyWeigameProps(diamonds_300, second);");
}

// A box of the world opens a second product list over the first and the player closes it: a purchase started
// on the first list still reaches the game server.
TEST_F(ChannelRecharge, AStorePurchaseIsHeardByTheListThatStartedIt) {
    note(Sdk_Amazon::rechargeAmazonSdk);
    build(1246);
    openRecharge();
    quivane::openRecharge(mainScreenStack());
    runFrames(2);
    ASSERT_EQ(findAll<RechargeCustom>().size(), 2u);
    tap("close");
    runFrames(2);
    ASSERT_EQ(findAll<RechargeCustom>().size(), 1u);
    ASSERT_TRUE(tap("tolvar.recharge.item2"));
    EXPECT_EQ(takeCalls(), "rechargeAmazonSdk(diamonds_300);");
    ASSERT_EQ(ThirdSdkMgr::s2gb_recharge, findNode<RechargeCustom>());
    ThirdSdkMgr::s2gb_recharge->rechargeFinishAmazonSdk("receipt", "user");
    Request receipt = server.next(0x4C46);
    EXPECT_EQ(receipt.u16(), 1246);
    EXPECT_EQ(receipt.string(), "receipt");
}

// A box of the world opens a second recharge screen over the first while the first's payment is under way,
// and the player leaves it before the payment's result comes: the screen beneath hears the result and
// confirms the payment, on the store's product list and on the keypad screen alike.
TEST_F(ChannelRecharge, APaymentUnderWayWhenASecondScreenCameAndWentIsStillConfirmed) {
    note(Sdk_Amazon::rechargeAmazonSdk);
    note(Sdk_ydmm::onChargeYdmm);
    build(1246);
    openRecharge();
    ASSERT_TRUE(tap("tolvar.recharge.item2"));
    EXPECT_EQ(takeCalls(), "rechargeAmazonSdk(diamonds_300);");
    // The store takes its time: the wait runs out before the second list comes.
    runFor(21);
    quivane::openRecharge(mainScreenStack());
    runFrames(2);
    ASSERT_EQ(findAll<RechargeCustom>().size(), 2u);
    tap("close");
    runFrames(2);
    ASSERT_EQ(findAll<RechargeCustom>().size(), 1u);
    ASSERT_EQ(ThirdSdkMgr::s2gb_recharge, findNode<RechargeCustom>());
    ThirdSdkMgr::s2gb_recharge->rechargeFinishAmazonSdk("receipt", "user");
    Request receipt = server.next(0x4C46);
    EXPECT_EQ(receipt.u16(), 1246);
    EXPECT_EQ(receipt.string(), "receipt");
    tap("close");
    runFrames(2);
    ASSERT_FALSE(ThirdSdkMgr::s2gb_recharge) << "none is left to hear a result";

    build(1023);
    openRecharge();
    for (const char* key : {"5", "enter"})
        tap(key);
    EXPECT_EQ(takeCalls(), "onCharge(5, qvtolvar,1023,abc,3);");
    quivane::openRecharge(mainScreenStack());
    runFrames(2);
    ASSERT_EQ(findAll<SdkRecharge>().size(), 2u);
    tap("enter");
    runFrames(2);
    ASSERT_EQ(findAll<SdkRecharge>().size(), 1u);
    ASSERT_EQ(ThirdSdkMgr::s2gb_recharge, findNode<SdkRecharge>());
    ThirdSdkMgr::s2gb_recharge->rechargeFinishYDMMSdk("mm-order");
    EXPECT_EQ(server.next(0x4C30).u32(), 5u);
}

// As on the default card screen: the pane shows, though the file hides it, but not yet its entries, nor the
// amounts; the amount field carries its tag; and a card list that does not come is told in a box that offers
// only OK.
TEST_F(ChannelRecharge, Channel9999ShowsItsPaneTagsItsFieldAndOnlyTellsOfAMissingList) {
    server.replyTo(0x4C00, std::vector<Packet>{});
    setVisibleInFile("chongzhi/ui_chongzhi2_baidu.gui.xml", "money1", false);
    build(9999);
    openRecharge();
    auto* screen = findNode<RechargeBDDK>();
    ASSERT_TRUE(screen);
    const LayoutView surface(screen->getSurface());
    EXPECT_TRUE(surface.isVisible("money1"));
    EXPECT_FALSE(surface.scrollView("money1")->isVisible()) << "its entries wait for a card tab";
    EXPECT_FALSE(surface.isVisible("money"));
    EXPECT_EQ(surface.get<qv_uiedit::UETextInput>("moneyinput")->getTextField()->getTag(), 1);
    runFor(61);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_FALSE(PopUpNode::getInstance()->getShownPopUp()->getCancelButton()->isVisible());
    confirm();
    runFrames(2);
    EXPECT_FALSE(findNode<RechargeBDDK>());
}

TEST_F(ChannelRecharge, Channel9999AddsEachCardListAndSendsCardsWithItsToken) {
    build(9999);
    openRecharge();
    waitForReplies();
    auto* screen = findNode<RechargeBDDK>();
    ASSERT_TRUE(screen);
    // Touches act at once here.
    tap("b2");
    EXPECT_TRUE(showsText("100 diamonds"));
    push(Packet(0x4C01).string(kServersKey).u8(0).u8(1).u32(250).u32(0xFFFFFF).string("250 diamonds").u8(0));
    tap("b1");
    tap("b2");
    EXPECT_TRUE(showsText("250 diamonds"));
    // The first list's denominations are not listed again, and the entries stand where the template does.
    const LayoutView surface(screen->getSurface());
    qv::UIScrollView* entries = surface.scrollView("money1");
    EXPECT_FALSE(entries->getComponentByTag(3));
    ASSERT_TRUE(entries->getComponentByTag(2));
    const engine::Node* entry = surface.find("bt4");
    EXPECT_EQ(entries->getComponentByTag(2)->getPositionX(), entry->getPositionX());
    EXPECT_EQ(entries->getComponentByTag(2)->getPositionY(),
              entry->getPositionY() + 2 * (entry->getContentSize().height + 15));
    saveScreenshot("recharge_9999");
    // The amounts hide the pane's entries, not the pane.
    tap("b5");
    EXPECT_FALSE(entries->isVisible());
    EXPECT_TRUE(surface.find("money1")->isVisible());
    tap("b2");
    EXPECT_TRUE(entries->isVisible());
    tap(*entries->getComponentByTag(2));
    runFrames(2);
    ASSERT_TRUE(findNode<RechargeInput>());
    tap("sr1");
    type("9876543210");
    tap("sr2");
    type("111111");
    tap("b1");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    Request card = server.next(0x4C24);
    EXPECT_EQ(card.string(), "tok");
    EXPECT_EQ(card.u8(), 2);
    EXPECT_EQ(card.u32(), 250u);
    EXPECT_EQ(card.string(), "9876543210");
    EXPECT_EQ(card.string(), RechargeInput::passEncode("111111", kServersKey));
    waitForReplies();
    confirm();
    tap("close");
    runFrames(2);

    tap("b5");
    tap("moneyinput");
    type("25");
    tap("b8");
    EXPECT_EQ(server.next(0x4C12).u32(), 25u);
}

TEST_F(ChannelRecharge, Channel9999PaysAnOrderOnlyFromTheScreenThatAskedForIt) {
    int payments = 0;
    host.shell().define(RechargeCallSdkFunc::kClass, "doAliPay",
                        [&payments](std::string, std::string) { ++payments; });
    build(9999);
    openRecharge();
    waitForReplies();
    // A box of the world opens a second recharge screen over the first.
    quivane::openRecharge(mainScreenStack());
    runFrames(2);
    waitForReplies();
    ASSERT_EQ(findAll<RechargeBDDK>().size(), 2u);
    tap("b5");
    tap("moneyinput");
    type("25");
    tap("b8");
    waitForReplies();
    EXPECT_TRUE(server.received(0x4C12));
    EXPECT_EQ(payments, 1);
}

// Nothing holds the first touches back here. The game takes its packages in turns, so the screen opens a
// frame before one: its card list is in at once, and a hold on the first touches would meet the taps that
// follow. The amount field takes four characters, and its hint goes while it has the keyboard.
TEST_F(ChannelRecharge, Channel9999ActsFromItsFirstFramesAndLimitsItsAmount) {
    constexpr uint16_t kUnheard = 0x7FFF;
    build(9999);
    pushAndTake(Packet(kUnheard));
    const double lastTurn = host.now();
    pushAndTake(Packet(kUnheard));
    runFor(host.now() - lastTurn - kFrame);
    quivane::openRecharge();
    runFrames(1);
    ASSERT_FALSE(netWaitShown()) << "the card list has come";
    auto* screen = findNode<RechargeBDDK>();
    ASSERT_TRUE(screen);
    const LayoutView surface(screen->getSurface());
    ASSERT_TRUE(tap("b5"));
    EXPECT_TRUE(surface.isChecked("b5"));
    EXPECT_TRUE(surface.isVisible("money"));
    ASSERT_TRUE(surface.isVisible("tssr"));
    tap("moneyinput");
    EXPECT_FALSE(surface.isVisible("tssr"));
    type("12345");
    EXPECT_EQ(surface.get<qv_uiedit::UETextInput>("moneyinput")->getTextField()->getText(), "1234");
    tap("b8");
    EXPECT_EQ(warningLine(), "Type an amount from 1 to 1000.");
    EXPECT_FALSE(server.received(0x4C12));
    // An amount pays only from a button named "bt_money" and its own tag.
    surface.get("bt_money2")->setUEUserTag(3);
    tap("bt_money2");
    runFrames(2);
    EXPECT_FALSE(server.received(0x4C12));
    surface.get("bt_money2")->setUEUserTag(2);
    tap("bt_money2");
    EXPECT_EQ(server.next(0x4C12).u32(), 30u);
}

// A stored tab that has no toggle shows the amounts with no tab chosen, where an amount pays nothing; the
// tabs act at once; and the VIP screen beneath asks for its figures again once the screen has closed.
TEST_F(ChannelRecharge, Channel9999OpensOnAStoredTabWithoutAToggleAndTellsTheScreenBeneathItClosed) {
    engine::KeyValueStore::shared().setBool("isRecharged", true);
    engine::KeyValueStore::shared().setInt("rechargeType", 5);
    build(9999);
    tap("nk2");
    ASSERT_TRUE(waitFor("8"));
    tap("8");
    waitForReplies();
    ASSERT_TRUE(QVVipMainScene::getInstance(false));
    ASSERT_TRUE(tap("cz"));
    waitForReplies();
    auto* screen = findNode<RechargeBDDK>();
    ASSERT_TRUE(screen);
    const LayoutView surface(screen->getSurface());
    EXPECT_TRUE(surface.isVisible("money"));
    EXPECT_FALSE(surface.scrollView("money1")->isVisible());
    for (const char* toggle : {"b1", "b2", "b3", "b5"})
        EXPECT_FALSE(surface.isChecked(toggle)) << toggle;
    ASSERT_TRUE(tap("bt_money1"));
    runFrames(2);
    EXPECT_FALSE(server.received(0x4C12));
    tap("b5");
    EXPECT_TRUE(surface.isChecked("b5"));

    server.forgetRequests();
    tap("close");
    waitForReplies();
    EXPECT_FALSE(findNode<RechargeBDDK>());
    EXPECT_TRUE(server.received(0x5600));
}

// New VIP figures from the server redraw the screen's own standing, its bar filling once the next level is
// reached, and have a VIP screen, made for it when none is open, redraw as well.
TEST_F(ChannelRecharge, Channel9999RedrawsItsVipStandingAndTheVipScreenWhenTheServerReportsIt) {
    build(9999);
    openRecharge();
    waitForReplies();
    auto* screen = findNode<RechargeBDDK>();
    ASSERT_TRUE(screen);
    ASSERT_FALSE(QVVipMainScene::getInstance(false));
    auto* bar = LayoutView(screen->getSurface()).get("qian1");
    ASSERT_TRUE(bar);

    server.forgetRequests();
    push(Packet(0x5608).u8(10).u8(3).u32(520).u32(1000));
    EXPECT_TRUE(showsText("520/1000"));
    EXPECT_TRUE(showsText("Recharge 480 more diamonds for VIP 4"));
    const int partWidth = int(bar->getWidth());
    EXPECT_TRUE(server.received(0x5600)) << "the VIP screen made for the redraw asks for its figures";

    push(Packet(0x5608).u8(10).u8(3).u32(1200).u32(1000));
    EXPECT_TRUE(showsText("1200/1000"));
    EXPECT_TRUE(showsText("You have reached the highest VIP level."));
    const int fullWidth = int(bar->getWidth());
    EXPECT_GT(fullWidth, 0);
    EXPECT_EQ(partWidth, fullWidth * 520 / 1000);
    runFrames(2);
    EXPECT_FALSE(QVVipMainScene::getInstance(false));
    EXPECT_EQ(findNode<RechargeBDDK>(), screen) << "the recharge screen stays";
}

} // namespace
} // namespace test
