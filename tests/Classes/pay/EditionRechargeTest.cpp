// The recharge screens of the regional editions, with the publishers' SDKs in a shell that notes each call.

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/MainUI.h"
#include "Classes/login/LoginData.h"
#include "Classes/pay/editions/APPRecharge.h"
#include "Classes/pay/editions/RechargePayPal.h"
#include "Classes/pay/editions/RechargeSingapore.h"
#include "Classes/pay/editions/RechargeTaiWan.h"
#include "Classes/pay/editions/RechargeVn.h"
#include "Classes/pay/editions/WP8SDKRecharge.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/reward/vip/QVVipMainScene.h"
#include "Classes/reward/vip/VipState.h"
#include "engine/base/Ref.h"
#include "engine/text/LabelAtlas.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InGame.h"

namespace quivane {
namespace {

using test::fromHex;
using test::Packet;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EditionRecharge : public test::OnBareStage {
protected:
    void SetUp() override {
        OnBareStage::SetUp();
        MainController::loginData->zoneId = 7;
    }

    static void build(int code, int appid = 7, const std::string& label = "") {
        PublicConst::getInstance()->setCocode(static_cast<int16_t>(code));
        PublicConst::getInstance()->setAppid(appid);
        PublicConst::getInstance()->setRechargeFun(label);
    }

    /// Notes each call of that method as "method(first, second)".
    template <class... Parameters> void note(std::string_view className, const std::string& method) {
        host.shell().define(className, method, [this, method](Parameters... arguments) {
            std::string call = method + "(";
            ((call += describe(arguments) + ", "), ...);
            if constexpr (sizeof...(Parameters) > 0)
                call.resize(call.size() - 2);
            calls.push_back(call + ")");
        });
    }

    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;

private:
    static std::string describe(const std::string& text) { return text; }
    static std::string describe(int32_t number) { return std::to_string(number); }
};

TEST_F(EditionRecharge, EachEditionFindsItsLayoutOrOpensNothing) {
    const struct {
        int code;
        const char* label;
        std::string (*layout)(int);
        const char* path;
    } cases[] = {
        {1170, "1170_3", RechargeTaiWan::getXML, "chongzhi/ui_chongzhi_android2.gui.xml"},
        {1234, "1170_9", RechargeTaiWan::getXML, ""},
        {1286, "", RechargeTaiWan::getXML, "chongzhi/ui_android_chongzhi.gui.xml"},
        {1623, "", RechargeTaiWan::getXML, "chongzhi/ui_chongzhi_app.gui.xml"},
        {1288, "", RechargeVn::getXML, "chongzhi/ui_sdk_chongzhi.gui.xml"},
        {1289, "", RechargeVn::getXML, "chongzhi/ui_sdk_chongzhi1.gui.xml"},
        {1342, "", RechargeVn::getXML, "chongzhi/ui_sdk_chongzhi1.gui.xml"},
        {1341, "", RechargeVn::getXML, ""},
        {1358, "", RechargeSingapore::getXML, "chongzhi/ui_sdk_chongzhi.gui.xml"},
        {1359, "", RechargeSingapore::getXML, "chongzhi/ui_sdk_chongzhi_mol_xin.gui.xml"},
        {1360, "", RechargeSingapore::getXML, "chongzhi/ui_sdk_chongzhi2.gui.xml"},
        {1394, "", RechargeSingapore::getXML, "chongzhi/ui_sdk_chongzhi_mol_mry.gui.xml"},
        {1443, "", RechargeSingapore::getXML, "chongzhi/ui_sdk_chongzhi_cn.gui.xml"},
        {1444, "", RechargeSingapore::getXML, "chongzhi/ui_sdk_chongzhi_IOS_cn.gui.xml"},
        {1445, "", RechargeSingapore::getXML, "chongzhi/ui_sdk_chongzhi_mol_xin_cn.gui.xml"},
        {1679, "", RechargeSingapore::getXML, "chongzhi/ui_sdk_chongzhi_IOS.gui.xml"},
        {1446, "", RechargeSingapore::getXML, ""},
        {1614, "", APPRecharge::getXmlPath, "chongzhi/ui_chongzhi.gui.xml"},
        {818, "", APPRecharge::getXmlPath, ""},
    };
    for (const auto& [code, label, layout, path] : cases) {
        build(code, 7, label);
        EXPECT_EQ(layout(code), path) << code;
    }
    // What the store sells under a product button of each store edition.
    EXPECT_EQ(APPRecharge::productId("tolvar300", 1573), "tolvar300_1573");
    EXPECT_EQ(APPRecharge::productId("tolvar60", 819), "tolvar60_819");
    // The currency that a MOL payment names.
    for (const auto& [code, currency] : {std::pair{1359, "SGD"}, {1394, "MYR"}, {1358, ""}, {1445, ""}}) {
        build(code);
        EXPECT_EQ(RechargeSingapore::getLanguage(), currency) << code;
    }

    build(1341);
    EXPECT_EQ(RechargeVn::node(), nullptr);
    EXPECT_EQ(RechargeVn::getInstance(), nullptr);
    build(1234, 31, "1170_9");
    EXPECT_EQ(RechargeTaiWan::node(), nullptr);
    build(0);
    EXPECT_EQ(APPRecharge::node(), nullptr);
    EXPECT_EQ(APPRecharge::getInstance(), nullptr);

    // A layout that the packages lack opens nothing either, and blocks no later screen.
    loseFile("chongzhi/ui_sdk_chongzhi_mol_xin.gui.xml");
    build(1359);
    EXPECT_EQ(RechargeSingapore::node(), nullptr);
    EXPECT_EQ(RechargeSingapore::getInstance(), nullptr);
    build(1394);
    EXPECT_NE(open(RechargeSingapore::node()), nullptr);
}

TEST_F(EditionRecharge, ATaiwanProductIsPaidForThroughThePublisher) {
    note<std::string, std::string, std::string>(Sdk_tw::kClass, "Recharge");
    build(1170, 31, "1170_3");
    open(RechargeTaiWan::node());
    saveScreenshot("recharge_taiwan");
    tap("610_60");
    EXPECT_THAT(takeCalls(), ElementsAre("Recharge(610_60, {partersid7partersid}, 1170_3)"));
    EXPECT_FALSE(isNetWaiting());
    // An "ok" from an action pays for the product last chosen again; another action pays for nothing.
    auto* screen = RechargeTaiWan::getInstance();
    ASSERT_NE(screen, nullptr);
    for (const char* command : {"calcel", "ok"}) {
        const auto action = engine::makeRef<ui::Action>(command);
        ui::ActionEvent event(nullptr, action.get());
        screen->itemAction(nullptr, &event);
    }
    EXPECT_THAT(takeCalls(), ElementsAre("Recharge(610_60, {partersid7partersid}, 1170_3)"));
    EXPECT_FALSE(isNetWaiting());
    // A request of its own waits, and pays for nothing.
    screen->RechargeRequest("610_60");
    EXPECT_TRUE(isNetWaiting());
    EXPECT_THAT(takeCalls(), IsEmpty());
    closeNetWait();
    EXPECT_EQ(RechargeTaiWan::getPID(12), "{partersid12partersid}");
    // A name that only holds a product's prefix further in is no product.
    auto* product = LayoutView(screen->getSurface()).find("610_60");
    ASSERT_NE(product, nullptr);
    product->changeName("60_610");
    ASSERT_TRUE(tap("60_610"));
    EXPECT_THAT(takeCalls(), IsEmpty());
    product->changeName("610_60");

    ASSERT_NE(Sdk_tw::instance, nullptr) << "the screen holds the publisher's adapter";
    tap("close");
    runFrames(2);
    EXPECT_EQ(RechargeTaiWan::getInstance(), nullptr);
    EXPECT_EQ(Sdk_tw::instance, nullptr) << "and it goes with the screen";
    build(1286, 31);
    open(RechargeTaiWan::node());
    EXPECT_NE(Sdk_tw::instance, nullptr) << "the next screen makes another";
    tap("651_300");
    EXPECT_THAT(takeCalls(), ElementsAre("Recharge(651_300, {partersid7partersid}, )"));

    // Two screens share the adapter: the first to go takes it along, and the other goes without it.
    RechargeTaiWan* second = open(RechargeTaiWan::node());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(RechargeTaiWan::getInstance(), second) << "the one built last";
    tap("close");
    runFrames(2);
    EXPECT_EQ(Sdk_tw::instance, nullptr);
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<RechargeTaiWan>(), nullptr);
}

TEST_F(EditionRecharge, TheRegionalAdaptersCallTheirJavaClassesAndLogWhatTheyLack) {
    Sdk_tw::InitPartytrackEvent(12213);
    Sdk_tw::RechargeForAndroid("{partersid7partersid}");
    Sdk_vn::showIcon(1);
    Sdk_vn::showJxsdkLoginView();
    for (const char* line : {"TWSDK.initPartyEvent()", "TWSDK.RechargeTW()", "JxSdkMgr.showIcon()",
                             "JxSdkMgr.showJxsdkLoginView()"})
        EXPECT_THAT(logged(), HasSubstr(std::string("error to get methodInfo : ") + line));
    EXPECT_THAT(logged(), testing::Not(HasSubstr("android initParty")));
    EXPECT_THAT(logged(), testing::Not(HasSubstr("show icon vn")));

    // The two MOL codes of Singapore report no events at all.
    note<std::string>("com/tolvar/singaporeSDK/SingaporeSDK", "AppsflyerEvent");
    for (const int code : {1359, 1445, 1358}) {
        build(code);
        Sdk_Singapore::purchaseEvent("purchase", "0.99", "USD");
    }
    EXPECT_THAT(takeCalls(), ElementsAre("AppsflyerEvent(purchase)"));

    note<int32_t>(Sdk_tw::kClass, "initPartyEvent");
    note<std::string>(Sdk_tw::kClass, "RechargeTW");
    note<int32_t>(Sdk_vn::kClass, "showIcon");
    Sdk_tw::InitPartytrackEvent(12213);
    Sdk_tw::RechargeForAndroid("{partersid7partersid}");
    Sdk_vn::showIcon(0);
    EXPECT_THAT(takeCalls(),
                ElementsAre("initPartyEvent(12213)", "RechargeTW({partersid7partersid})", "showIcon(0)"));
    EXPECT_THAT(logged(), HasSubstr("android initParty"));
    EXPECT_THAT(logged(), HasSubstr("show icon vn"));
}

TEST_F(EditionRecharge, AVietnamProductWaitsForTheStoreAndOnlyOneScreenOpens) {
    build(1288);
    auto* screen = open(RechargeVn::node());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(RechargeVn::node(), nullptr);
    EXPECT_EQ(RechargeVn::getInstance(), screen);
    saveScreenshot("recharge_vietnam");
    tap("com.quivanelab.tolvar60");
    EXPECT_TRUE(isNetWaiting());
    // The file's card buttons belong to another edition.
    closeNetWait();
    tap("mol_pin");
    EXPECT_FALSE(isNetWaiting());
    EXPECT_FALSE(server.received(0x4c80));

    RechargeVn::setTran("t-1");
    tap("close");
    runFrames(2);
    EXPECT_EQ(RechargeVn::getInstance(), nullptr);
    EXPECT_EQ(RechargeVn::getTran(), "t-1");
    EXPECT_NE(RechargeVn::node(), nullptr);
}

TEST_F(EditionRecharge, AMolPaymentFollowsTheServersOrder) {
    note<std::string, std::string, std::string>(Sdk_Singapore::kMolClass, "molPinPay");
    note<int32_t, std::string, std::string, std::string>(Sdk_Singapore::kMolClass, "molWalletPay");
    note<std::string>("com/tolvar/ggplay/GooglePlaySDK", "purchase");
    build(1359);
    open(RechargeSingapore::node());
    EXPECT_EQ(RechargeSingapore::node(), nullptr);
    saveScreenshot("recharge_south_east_asia");

    tap("mol_pin");
    EXPECT_EQ(server.next(0x4c80).body, fromHex("0a000000 4f05"));
    EXPECT_THAT(logged(), HasSubstr("singapore oder request"));
    waitForReplies();
    EXPECT_FALSE(isNetWaiting());
    EXPECT_THAT(takeCalls(), ElementsAre("molPinPay(MOL-1, SGD, 7)"));
    EXPECT_THAT(logged(), HasSubstr("singapore oder response"));

    tap("mol_wallet");
    EXPECT_EQ(server.next(0x4c80).body, fromHex("1e000000 4f05"));
    waitForReplies();
    EXPECT_THAT(takeCalls(), ElementsAre("molWalletPay(30, MOL-2, SGD, 7)"));

    server.replyTo(0x4c80, Packet::refusal(0x4c81, "MOL is closed today."));
    tap("mol_pin");
    server.next(0x4c80);
    waitForReplies();
    EXPECT_EQ(warningLine(), "MOL is closed today.");
    EXPECT_FALSE(isNetWaiting()) << "the refusal ends the wait, which would else warn of a lost network";
    saveScreenshot("recharge_mol_refused");
    EXPECT_THAT(takeCalls(), IsEmpty());

    tap("googplay_sgd");
    EXPECT_TRUE(isNetWaiting());
    EXPECT_THAT(takeCalls(), ElementsAre("purchase(tolvar.googleplay.sgd300)"));
    EXPECT_FALSE(server.received(0x4c80));
    push(Packet(0x4c83).string("Paid."));
    EXPECT_FALSE(isNetWaiting())
        << "a checked purchase ends the wait, which would else warn of a lost network";
    EXPECT_THAT(logged(), HasSubstr("DT_RQ_SINGAPORE_GOOGLEPLAY = Paid."));
    tap("googplay_sgd");
    EXPECT_THAT(takeCalls(), ElementsAre("purchase(tolvar.googleplay.sgd300)"));
    // The server's verdict on the purchase is logged; a refusal is left to the wait's time-out.
    push(Packet::refusal(0x4c83, "The purchase is not signed."));
    EXPECT_TRUE(isNetWaiting());
    EXPECT_NE(warningLine(), "The purchase is not signed.");
    EXPECT_THAT(logged(), HasSubstr("DT_RQ_SINGAPORE_GOOGLEPLAY = The purchase is not signed."));
    runFor(21);
    EXPECT_FALSE(isNetWaiting());

    // An order that comes after the screen has closed pays for nothing.
    server.replyTo(0x4c80, std::vector<Packet>{});
    tap("mol_pin");
    server.next(0x4c80);
    closeNetWait();
    tap("close");
    runFrames(2);
    push(Packet(0x4c81).string("MOL-9"));
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(EditionRecharge, AMolAmountThatIsNoNumberIsOrderedAsNone) {
    note<int32_t, std::string, std::string, std::string>(Sdk_Singapore::kMolClass, "molWalletPay");
    setInFile("chongzhi/ui_sdk_chongzhi_mol_xin.gui.xml", "mol_wallet", "userData", "30 SGD");
    build(1359);
    open(RechargeSingapore::node());
    tap("mol_wallet");
    EXPECT_EQ(server.next(0x4c80).body, fromHex("ffffffff 4f05"));
    waitForReplies();
    EXPECT_THAT(takeCalls(), ElementsAre("molWalletPay(-1, MOL-1, SGD, 7)"));
}

// The order reply names only the order: each pays as its own request asked, even where a touch after the
// wait ran out has chosen another way; a refusal uses up its order, and a stray reply pays nothing.
TEST_F(EditionRecharge, EachMolOrderPaysTheWayItWasAskedFor) {
    note<std::string, std::string, std::string>(Sdk_Singapore::kMolClass, "molPinPay");
    note<int32_t, std::string, std::string, std::string>(Sdk_Singapore::kMolClass, "molWalletPay");
    note<std::string>("com/tolvar/ggplay/GooglePlaySDK", "purchase");
    build(1359);
    auto* screen = open(RechargeSingapore::node());
    server.replyTo(0x4c80, std::vector<Packet>{});

    tap("mol_pin");
    server.next(0x4c80);
    runFor(21);
    ASSERT_FALSE(isNetWaiting());
    tap("mol_wallet");
    server.next(0x4c80);
    runFor(21);
    tap("googplay_sgd");
    EXPECT_THAT(takeCalls(), ElementsAre("purchase(tolvar.googleplay.sgd300)"));
    push(Packet(0x4c81).string("first"));
    EXPECT_THAT(takeCalls(), ElementsAre("molPinPay(first, SGD, 7)"));
    push(Packet(0x4c81).string("second"));
    EXPECT_THAT(takeCalls(), ElementsAre("molWalletPay(30, second, SGD, 7)"));

    runFor(21);
    tap("mol_wallet");
    server.next(0x4c80);
    runFor(21);
    tap("mol_pin");
    server.next(0x4c80);
    push(Packet::refusal(0x4c81, "MOL is closed today."));
    EXPECT_THAT(takeCalls(), IsEmpty());
    push(Packet(0x4c81).string("third"));
    EXPECT_THAT(takeCalls(), ElementsAre("molPinPay(third, SGD, 7)"));
    push(Packet(0x4c81).string("stray"));
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_EQ(screen->orderId(), "stray") << "the order is kept all the same";

    // An order asked on a connection that has since closed gets no reply: the new connection's first
    // reply pays as its own request asked.
    runFor(21);
    tap("mol_pin");
    server.next(0x4c80);
    ASSERT_TRUE(reconnect());
    runFor(21);
    tap("mol_wallet");
    server.next(0x4c80);
    push(Packet(0x4c81).string("fourth"));
    EXPECT_THAT(takeCalls(), ElementsAre("molWalletPay(30, fourth, SGD, 7)"));
}

TEST_F(EditionRecharge, AStorePurchaseSendsItsReceiptAndReportsPricedProducts) {
    note<std::string>("com/tolvar/singaporeSDK/SingaporeSDK", "AppsflyerEvent");
    // The Chinese store build: its receipts go to the server as the store edition's, 1679.
    build(1444);
    auto* screen = open(RechargeSingapore::node());
    saveScreenshot("recharge_store");
    ASSERT_TRUE(tapText("300 diamonds"));
    EXPECT_TRUE(isNetWaiting());
    screen->purchaseListener("", "");
    EXPECT_FALSE(isNetWaiting());

    ASSERT_THAT(logged(), testing::Not(HasSubstr("send purchase")));
    screen->purchaseListener("receipt-1", "");
    EXPECT_EQ(server.next(0x4c1d).body, fromHex("00000000 8f06 0900 726563656970742d31 45"));
    EXPECT_THAT(logged(), HasSubstr("send purchase"));
    EXPECT_TRUE(isNetWaiting());
    EXPECT_THAT(takeCalls(), ElementsAre("AppsflyerEvent(purchase)"));
    EXPECT_EQ(screen->getMoney(), "9.99");
    EXPECT_THAT(logged(), testing::Not(HasSubstr("receipt-1")));

    // A product without a price sends its receipt and reports nothing.
    closeNetWait();
    ASSERT_TRUE(tapText("45 diamonds"));
    screen->purchaseListener("receipt-2", "");
    EXPECT_EQ(server.next(0x4c1d).body, fromHex("00000000 8f06 0900 726563656970742d32 45"));
    EXPECT_THAT(takeCalls(), IsEmpty());

    // Only the name "ios" buys in the store.
    closeNetWait();
    LayoutView(screen->getSurface()).find("ios")->changeName("ios_30");
    ASSERT_TRUE(tap("ios_30"));
    EXPECT_FALSE(isNetWaiting());
    EXPECT_EQ(screen->getMoney(), "") << "the product stays the one chosen last";
}

/// The names of the components under `node` that take touches, in the order of the tree.
std::vector<std::string> touchable(const engine::Node& node) {
    std::vector<std::string> names;
    for (const engine::Node* child : node.getChildren()) {
        const auto* component = dynamic_cast<const qv_uiedit::UEComponent*>(child);
        if (component && component->isEnable())
            names.push_back(component->getName());
        std::ranges::move(touchable(*child), std::back_inserter(names));
    }
    return names;
}

TEST_F(EditionRecharge, AnAppStorePurchaseLocksTheScreenUntilTheStoreAnswers) {
    build(1573, 18);
    auto* screen = open(APPRecharge::node());
    saveScreenshot("recharge_app_store");
    const ui::UEPRoot& root = *screen->getSurface()->getMainRoot();
    // Only the whole word makes a product.
    LayoutView(screen->getSurface()).find("tolvar1280")->changeName("tolva1280");
    ASSERT_TRUE(tap("tolva1280"));
    EXPECT_EQ(screen->amount(), 0);
    EXPECT_FALSE(screen->purchasePending());

    // The layout gives its labels and its frame no touch; the components stand right under the main root.
    std::vector<std::string> everyChild;
    for (const engine::Node* child : root.getChildren()) {
        if (const auto* component = dynamic_cast<const qv_uiedit::UEComponent*>(child))
            everyChild.push_back(component->getName());
    }
    ASSERT_NE(touchable(root), everyChild);

    tap("tolvar300");
    EXPECT_EQ(screen->amount(), 300);
    EXPECT_THAT(touchable(root), IsEmpty());
    tap("tolvar60");
    EXPECT_EQ(screen->amount(), 300);
    // Nor does the screen close while the store works: the receipt goes out with the product's amount.
    tap("close");
    runFrames(2);
    ASSERT_EQ(APPRecharge::getInstance(), screen);

    TransactionCallBackFun("receipt-2");
    // The store's answer turns every child on, whatever the layout gave it.
    EXPECT_EQ(touchable(root), everyChild);
    EXPECT_EQ(server.next(0x4c1d).body, fromHex("2c010000 2506 0900 726563656970742d32 45"));
    waitForReplies();
    tap("tolvar60");
    EXPECT_EQ(screen->amount(), 60);
    ASSERT_THAT(touchable(root), IsEmpty());
    // A purchase that the store refuses sends nothing and gives the buttons back.
    LimitCallBack();
    EXPECT_EQ(touchable(root), everyChild);
    EXPECT_FALSE(server.received(0x4c1d));

    // The same receipt again is refused: the store's transaction is finished and the refusal logged.
    const size_t logBefore = logged().size();
    TransactionCallBackFun("receipt-2");
    server.next(0x4c1d);
    waitForReplies();
    EXPECT_THAT(logged().substr(logBefore), HasSubstr("This purchase has already been counted."));
    EXPECT_NE(warningLine(), "This purchase has already been counted.");

    tap("close");
    runFrames(2);
    EXPECT_EQ(APPRecharge::getInstance(), nullptr);
    TransactionCallBackFun("receipt-3");
    EXPECT_EQ(server.next(0x4c1d).body, fromHex("20030000 2506 0900 726563656970742d33 45"));
}

class AppStoreInGame : public test::InGame {};
class WindowsStoreInGame : public test::InGame {};

// The world takes in the VIP figures that the message carries before the open recharge screen draws them.
TEST_F(WindowsStoreInGame, TheVipFiguresShownAreTheOnesTheMessageCarries) {
    PublicConst::getInstance()->setCocode(1292);
    openScreen(WP8SDKRecharge::create());
    runFrames(2);
    push(Packet(0x5608).u8(10).u8(3).u32(500).u32(1000));
    EXPECT_TRUE(showsText("500/1000"));
    EXPECT_TRUE(showsText("Recharge 500 more diamonds for VIP 4"));
    EXPECT_NEAR(find("vipexp1")->rect.size.width, 0.5f * 240, 1);
}

// The back key closes the screen while the store works; the receipt that comes later is still for the
// product bought, not for a transaction made outside the screen.
TEST_F(AppStoreInGame, AReceiptAfterTheBackKeyKeepsTheAmountOfTheProductBought) {
    PublicConst::getInstance()->setCocode(1573);
    PublicConst::getInstance()->setAppid(18);
    const auto openStore = [this] {
        MainUI::getInstance()->goShop();
        waitForReplies();
        ASSERT_TRUE(tap("payshowarea"));
        waitForReplies();
        ASSERT_TRUE(findNode<APPRecharge>());
    };
    openStore();
    tap("tolvar300");
    pressBack();
    runFrames(2);
    ASSERT_EQ(findNode<APPRecharge>(), nullptr);
    TransactionCallBackFun("receipt-1");
    EXPECT_EQ(server.next(0x4c1d).body, fromHex("2c010000 2506 0900 726563656970742d31 45"));
    waitForReplies();

    // Also while a new screen, which has chosen nothing, is open.
    openStore();
    tap("tolvar60");
    pressBack();
    runFrames(2);
    openStore();
    TransactionCallBackFun("receipt-2");
    EXPECT_EQ(server.next(0x4c1d).body, fromHex("3c000000 2506 0900 726563656970742d32 45"));
    waitForReplies();
    // What the store reports of its own, later, is taken for what it always was.
    TransactionCallBackFun("receipt-3");
    EXPECT_EQ(server.next(0x4c1d).body, fromHex("00000000 2506 0900 726563656970742d33 45"));
}

// A box of the world opens a second store screen over the first. Once it has closed, the store's answer to a
// purchase on the first gives that one its buttons back.
TEST_F(AppStoreInGame, TheScreenBeneathTakesTheStoresAnswerOnceTheOneOverItHasGone) {
    PublicConst::getInstance()->setCocode(1573);
    PublicConst::getInstance()->setAppid(18);
    MainUI::getInstance()->goShop();
    waitForReplies();
    ASSERT_TRUE(tap("payshowarea"));
    waitForReplies();
    APPRecharge* beneath = findNode<APPRecharge>();
    ASSERT_TRUE(beneath);
    quivane::openRecharge(mainScreenStack());
    runFrames(2);
    ASSERT_EQ(findAll<APPRecharge>().size(), 2u);
    tap("close");
    runFrames(2);
    ASSERT_EQ(findAll<APPRecharge>().size(), 1u);
    ASSERT_EQ(APPRecharge::getInstance(), beneath);

    tap("tolvar300");
    ASSERT_TRUE(beneath->purchasePending());
    TransactionCallBackFun("receipt-4");
    EXPECT_EQ(server.next(0x4c1d).body, fromHex("2c010000 2506 0900 726563656970742d34 45"));
    EXPECT_FALSE(beneath->purchasePending());
    tap("tolvar60");
    EXPECT_EQ(beneath->amount(), 60) << "its buttons take touches again";
}

class WindowsStore : public EditionRecharge {
protected:
    void SetUp() override {
        EditionRecharge::SetUp();
        VipState::setCurVIPLevel(2);
        VipState::setCurVIPDiamonds(300);
        VipState::setNextVIPDiamods(500);
    }

    float barWidth() { return find("vipexp1")->rect.size.width; }

    /// Whether the tab that is down takes no touch, whatever the layout gives it.
    static bool chosenIgnoresTouches(const PayPalRechargeBase& screen, const char* tab) {
        const auto* toggle = LayoutView(screen.getSurface()).get<ui::UEPToggleButton>(tab);
        return toggle && toggle->getSelectedTouchInvalid();
    }

    /// The tabs that are down, in the order given.
    static std::vector<std::string> down(const PayPalRechargeBase& screen,
                                         std::initializer_list<const char*> tabs) {
        const LayoutView view(screen.getSurface());
        std::vector<std::string> names;
        std::ranges::copy_if(tabs, std::back_inserter(names),
                             [&view](const char* tab) { return view.isChecked(tab); });
        return names;
    }

    /// The layout as it would come with another tab than the first down.
    void putTheSecondTabDownInTheFile() {
        setInFile("chongzhi/ui_sdk_chongzhi_paypal.gui.xml", "b1", "isChecked", "false");
        setInFile("chongzhi/ui_sdk_chongzhi_paypal.gui.xml", "b2", "isChecked", "true");
    }
};

TEST_F(WindowsStore, TheVipProgressShowsAndFollowsTheServer) {
    build(1292, 44);
    auto* screen = open(WP8SDKRecharge::create());
    saveScreenshot("recharge_windows_store");
    EXPECT_TRUE(showsText("300/500"));
    EXPECT_TRUE(showsText("Recharge 200 more diamonds for VIP 3"));
    EXPECT_NEAR(barWidth(), 0.6f * 240, 1);
    EXPECT_TRUE(LayoutView(screen->getSurface()).get("vipexp1")->isClipBounds());
    // Drawn again, the bar still takes its share of its whole width, not of the share it showed, and the
    // level shows once.
    screen->curVipShow();
    EXPECT_NEAR(barWidth(), 0.6f * 240, 1);
    EXPECT_EQ(LayoutView(screen->getSurface()).get("lv")->getChildren().size(), 1u);
    EXPECT_TRUE(showsText("Recharge 200 more diamonds for VIP 3"));

    VipState::setCurVIPLevel(3);
    VipState::setCurVIPDiamonds(500);
    VipState::setNextVIPDiamods(0);
    push(Packet(0x5608).u8(3).u8(3).u32(500).u32(0));
    EXPECT_TRUE(showsText("500/0"));
    EXPECT_FALSE(showsText("more diamonds"));
    EXPECT_NEAR(barWidth(), 240, 1);
    EXPECT_EQ(PayPalRechargeBase::updateVipExpBar(500, 500, 3), "You have reached the highest VIP level.");
}

// What the VIP display adds is found again by its tag, and "exp" is anchored at its centre, whatever the
// layout gives it.
TEST_F(WindowsStore, TheVipDisplayTagsWhatItAddsAndCentresItsDiamonds) {
    build(1292, 44);
    const LayoutView view(open(WP8SDKRecharge::create())->getSurface());
    const auto* digits = dynamic_cast<const engine::LabelAtlas*>(view.get("lv")->getChildByTag(0));
    ASSERT_TRUE(digits);
    EXPECT_EQ(digits->getString(), "2");
    // The level stands upright in the flipped layout, its centre on the centre of "lv".
    EXPECT_EQ(digits->getScaleY(), -1.0f);
    EXPECT_EQ(digits->getContentSize(), (engine::Size{16, 22})) << "one glyph of the level digits";
    EXPECT_EQ(digits->getAnchorPoint(), align::kCenter);
    const engine::Size box = view.get("lv")->getContentSize();
    EXPECT_EQ(digits->getPosition(), (engine::Point{box.width / 2, box.height / 2}));
    const auto* figures = dynamic_cast<const TextShow*>(view.get("exp")->getChildByTag(0));
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->getContentSize().width, view.get("exp")->getContentSize().width);
    const auto* hint = dynamic_cast<const TextShow*>(view.get("c1")->getChildByTag(0));
    ASSERT_TRUE(hint);
    EXPECT_EQ(view.get("exp")->getAnchorPoint(), align::kCenter);
    // The diamonds in white, the hint in yellow, also once the VIP state has put new figures in.
    const auto colourOf = [](const TextShow* text) {
        return text->getLayer()->getText().attributeAt(0).color.toARGB() & 0xFFFFFFu;
    };
    EXPECT_EQ(colourOf(figures), 0xFFFFFFu);
    EXPECT_EQ(colourOf(hint), 0xFFFF00u);

    // The VIP state puts its figures into what the display added.
    VipState::setCurVIPLevel(3);
    VipState::setCurVIPDiamonds(500);
    VipState::setNextVIPDiamods(1000);
    push(Packet(0x5608).u8(10).u8(3).u32(500).u32(1000));
    EXPECT_EQ(view.get("lv")->getChildByTag(0), digits);
    EXPECT_EQ(digits->getString(), "3");
    EXPECT_EQ(view.get("c1")->getChildByTag(0), hint);
    EXPECT_TRUE(showsText("Recharge 500 more diamonds for VIP 4"));
    EXPECT_EQ(view.get("lv")->getChildren().size(), 1u);
    EXPECT_EQ(colourOf(figures), 0xFFFFFFu);
    EXPECT_EQ(colourOf(hint), 0xFFFF00u);
}

// Without diamonds to the next level no hint is added, and the bar is full, or empty without diamonds too.
TEST_F(WindowsStore, AtTheHighestLevelTheDisplayAddsNoHint) {
    build(1292, 44);
    for (const auto& [diamonds, width] : {std::pair{500u, 240.0f}, {0u, 0.0f}}) {
        VipState::setCurVIPDiamonds(diamonds);
        VipState::setNextVIPDiamods(0);
        const LayoutView view(open(WP8SDKRecharge::create())->getSurface());
        EXPECT_EQ(view.get("c1")->getChildByTag(0), nullptr) << diamonds;
        EXPECT_NEAR(barWidth(), width, 1) << diamonds;
        EXPECT_TRUE(showsText(std::to_string(diamonds) + "/0")) << diamonds;
        tap("close");
        runFrames(2);
    }
}

TEST_F(WindowsStore, TheVipStateRedrawsTheVipScreenMadeWhenMissing) {
    build(1292, 44);
    open(WP8SDKRecharge::create());
    server.forgetRequests();
    push(Packet(0x5608).u8(10).u8(2).u32(300).u32(500));
    // One made for the redraw asks for its figures, and is gone once the frame is over.
    EXPECT_TRUE(server.received(0x5600));
    runFrames(2);
    EXPECT_EQ(QVVipMainScene::getInstance(false), nullptr);

    open(QVVipMainScene::getInstance(true));
    waitForReplies();
    open(WP8SDKRecharge::create());
    VipState::setCurVIPLevel(3);
    VipState::setCurVIPDiamonds(500);
    VipState::setNextVIPDiamods(1000);
    push(Packet(0x5608).u8(10).u8(3).u32(500).u32(1000));
    EXPECT_EQ(textOf("cztx"), "Recharge 500 more diamonds for VIP 4");
    EXPECT_TRUE(showsText("500/1000"));
}

TEST_F(WindowsStore, TheStoresAnswerShowsAsItStands) {
    build(1292, 44);
    open(WP8SDKRecharge::create());
    wp8storeCB("<f color=\"ffff0000\">The store is closed.</f>");
    runFrames(1);
    EXPECT_TRUE(showsText("The store is closed.")) << "the store's words go into the markup as they stand";
    EXPECT_FALSE(showsText("<f color"));
    wp8storeCB("The store is busy.");
    runFrames(1);
    EXPECT_EQ(warningLine(), "The store is busy.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
}

TEST_F(WindowsStore, EachTabOrdersItsOwnWay) {
    build(1292, 44);
    putTheSecondTabDownInTheFile();
    auto* screen = open(WP8SDKRecharge::create());
    EXPECT_THAT(down(*screen, {"b1", "b2", "b3"}), ElementsAre("b1"));
    // The orders carry the channel code taken when the screen was built.
    PublicConst::getInstance()->setCocode(1300);
    EXPECT_FALSE(showsText("300 diamonds, 4.99 USD"));
    EXPECT_TRUE(chosenIgnoresTouches(*screen, "b1"));
    const LayoutView view(screen->getSurface());
    EXPECT_TRUE(view.get("b7")->isEnable()) << "the image box takes touches, though the layout gives it none";
    // A PayPal product shown while another tab is chosen orders nothing.
    view.setVisible("paypal", true);
    ASSERT_TRUE(tapText("300 diamonds, 4.99 USD"));
    EXPECT_FALSE(server.received(0x4c84));
    view.setVisible("paypal", false);
    tap("b2");
    EXPECT_EQ(screen->rechargeType(), RechargeType::PayPal);
    EXPECT_THAT(down(*screen, {"b1", "b2", "b3"}), ElementsAre("b2"));
    EXPECT_TRUE(chosenIgnoresTouches(*screen, "b2"));
    EXPECT_FALSE(isShown("fortumo"));
    tapText("300 diamonds, 4.99 USD");
    EXPECT_EQ(server.next(0x4c84).body, fromHex("0900 746f6c766172333030 45 0c05"));
    waitForReplies();
    EXPECT_FALSE(isNetWaiting());

    tap("b3");
    EXPECT_TRUE(isShown("windows"));
    EXPECT_FALSE(isShown("paypal"));
    ASSERT_TRUE(tap("windows"));
    EXPECT_FALSE(server.received(0x4c84));
    EXPECT_FALSE(server.received(0x4c86));
    tap("b1");
    tap("b7");
    EXPECT_FALSE(server.received(0x4c86));
    tap("b4");
    EXPECT_EQ(server.next(0x4c86).body, fromHex("0100 31 45 0c05"));

    waitForReplies();
    EXPECT_FALSE(isNetWaiting()) << "the order's reply ends the wait";

    // A refused order is left to the wait's time-out.
    server.replyTo(0x4c86, Packet::refusal(0x4c87, "Texts cannot be sent now."));
    tap("b4");
    waitForReplies();
    EXPECT_TRUE(isNetWaiting());
    EXPECT_NE(warningLine(), "Texts cannot be sent now.");
    runFor(21);
    EXPECT_FALSE(isNetWaiting());
}

TEST_F(WindowsStore, ThePayPalScreenOrdersTextsFromItsServiceAndPayPalForTheBuildsChannel) {
    build(1360, 46);
    putTheSecondTabDownInTheFile();
    auto* screen = open(RechargePayPal::create());
    saveScreenshot("recharge_paypal");
    EXPECT_THAT(down(*screen, {"b1", "b2"}), ElementsAre("b1"));
    EXPECT_TRUE(chosenIgnoresTouches(*screen, "b1"));
    // The layout shows both panes; the text-message tab hides PayPal's.
    EXPECT_FALSE(showsText("980 diamonds, 14.99 USD"));
    tap("b4");
    EXPECT_EQ(server.next(0x4c86).body, fromHex("0100 31 45 7205")) << "the text service's 1394";
    tap("b2");
    EXPECT_THAT(down(*screen, {"b1", "b2"}), ElementsAre("b2"));
    EXPECT_TRUE(chosenIgnoresTouches(*screen, "b2"));
    EXPECT_FALSE(isShown("fortumo"));
    ASSERT_TRUE(tapText("980 diamonds, 14.99 USD"));
    EXPECT_EQ(server.next(0x4c84).body, fromHex("0900 746f6c766172393830 45 5005")) << "the build's 1360";
}

} // namespace
} // namespace quivane
