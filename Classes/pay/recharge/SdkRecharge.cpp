/*
 * Carries one payment from the channel's flavour to its SDK call. init picks the flavour; an
 * amount from the keypad goes through getInputNum to a row of kAmountOrders, while askForOrder
 * serves the channels that need no amount. Both paths send a request and call awaitReply, and the
 * reply comes back to onOrder, which finds the row of kOrderReplies by message type and starts the
 * SDK with what that row reads from the body. typedAmount_ links the steps, since it is set before
 * the request and read again when the reply or the SDK's report arrives. The closed mark ends the
 * exchange: once it is set, onOrder ignores further replies.
 */
#include "Classes/pay/recharge/SdkRecharge.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/login/LoginData.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/payment.h"
#include "Classes/pay/ChannelAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

#include <charconv>

namespace quivane {
namespace {

using Mgr = ThirdSdkMgr;

constexpr TextId kAmountRefused{TextFile::Menu, 203};

/// The name of the game's currency in the Sina order, as that channel's server reads it.
constexpr char kSinaCurrency[] = "\xD7\xEA\xCA\xAF\xB1\xD2";
constexpr char kMobageProduct[] = "dena_1";
constexpr int kMobagePaymentKind = 5;

int16_t channelCode() {
    return PublicConst::getInstance()->getCocode();
}

// Before a login there is no LoginData, so callers get a shared default one and can read its
// fields without a null test. The reference otherwise points into MainController::loginData, so
// use it at once and do not keep it.
const LoginData& login() {
    static const LoginData kNone;
    return MainController::loginData ? *MainController::loginData : kNone;
}

int32_t serverId() {
    return login().zoneId;
}

std::string serverText() {
    return qv::stringFormat("{0%d}", serverId());
}

// Without a local player the name is empty, so the SDK calls that take it need no test of their
// own.
std::string playerName() {
    const User* user = GameWorld::localUser();
    return user ? user->getPlayerName() : std::string();
}

uint32_t playerRoleId() {
    const User* user = GameWorld::localUser();
    return user ? user->getRoleId() : 0;
}

/// The two halves of "first,second"; the second is empty without a comma.
std::pair<std::string, std::string> splitPair(const std::string& pair) {
    const size_t comma = pair.find(',');
    if (comma == std::string::npos)
        return {pair, {}};
    // Only the first comma splits: "A17,x,y" gives "A17" and "x,y".
    return {pair.substr(0, comma), pair.substr(comma + 1)};
}

// from_chars leaves value alone when it cannot read a number, so "", "abc" and a number too big
// for int all give 0. It stops at the first character that is no digit: "12ab" gives 12.
int decimalOf(const std::string& digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// The order requests of the keypad flavour, which all carry the amount and the channel code.

struct AmountOrder {
    // Tells whether the build's channel is the one that this row serves.
    bool (*serves)();
    void (*request)(int32_t amount, int16_t channelCode);
    MessageType type;
};

// The request has no place for the amount. It stays in typedAmount_, and the reply's row hands it
// to the SDK from there.
void orderDL(int32_t, int16_t code) {
    SendHandler::rechargeDL(code, "");
}

void orderMobage(int32_t amount, int16_t code) {
    SendHandler::rechargeMOBAGE(kMobageProduct, amount, code, Sdk_mobage::mobage_token,
                                Sdk_mobage::mobage_secret, Sdk_mobage::mobage_verify_auth);
}

void orderSina(int32_t amount, int16_t code) {
    const auto& kept = Sdk_Sina::pay_params;
    // The server wants the kept parameters in another order than the SDK gave them. An index past
    // the end yields an empty string, so a short list still fills the six places without reading
    // outside it.
    const auto param = [&kept](size_t index) { return index < kept.size() ? kept[index] : std::string(); };
    SendHandler::rechargeSina(amount, code,
                              {param(2), param(0), param(4), param(1), param(3), kSinaCurrency});
}

void orderNibiru(int32_t amount, int16_t code) {
    // getInputNum has already refused amounts below 1, so the cast to unsigned keeps the value.
    SendHandler::rechargeNibiru(uint32_t(amount), code);
}

// orderAmount takes the first row whose test holds, so the order of rows matters if two tests can
// hold in one build. A row added here also needs one for its reply in kOrderReplies; without it
// the reply would close the screen and start no payment.
constexpr AmountOrder kAmountOrders[] = {
    {Mgr::isDLCocode, orderDL, msg::RechargeDL},
    {Mgr::isMobageCocode, orderMobage, msg::RechargeMOBAGE},
    {Mgr::isSinaCocode, orderSina, msg::RechargeSina},
    {Mgr::isNibiruCocode, orderNibiru, msg::RechargeNibiru},
    {Mgr::isPPCocode, SendHandler::rechargePP, msg::RechargePP},
    {Mgr::isYouLongCocode, SendHandler::rechargeYouLong, msg::RechargeYouLong},
    {Mgr::isOPPOCocode, SendHandler::rechargeOPPO, msg::RechargeOPPO},
    {Mgr::isByknCocode2, SendHandler::rechargeBykn, msg::RechargeBykn},
    {Mgr::isGfanCocode, SendHandler::rechargeGfan, msg::RechargeGfan},
    {Mgr::isYYHCocode, SendHandler::rechargeYYH, msg::RechargeYYH},
    {Mgr::isLvyouCocode, SendHandler::rechargeLVYOU, msg::RechargeLVYOU},
    {Mgr::isXiaomiCocode, SendHandler::rechargeXIAOMI, msg::RechargeXIAOMI},
    {Mgr::isJinliCocode, SendHandler::rechargeJINLI, msg::RechargeJINLI},
    {Mgr::isEgameCocode, SendHandler::rechargeEgame, msg::RechargeEgame},
    {Mgr::isRVKQCocode, SendHandler::rechargeRVKQ, msg::RechargeRVKQ},
    {Mgr::isWdjCocode, SendHandler::rechargeWdj, msg::RechargeWdj},
    {Mgr::isLenovoCocode, SendHandler::rechargeLenovo, msg::RechargeLenovo},
    {Mgr::isKuDongCocode, SendHandler::rechargeKuDong, msg::RechargeKuDong},
    {Mgr::isKYCocode, SendHandler::rechargeKY, msg::RechargeKY},
    {Mgr::isPPWCocode, SendHandler::rechargePPW, msg::RechargePPW},
    {Mgr::isTianTianCocode, SendHandler::rechargeTianTian, msg::RechargeTianTian},
    {Mgr::isI4Cocode, SendHandler::rechargeI4, msg::RechargeI4},
    {Mgr::is37Cocode, SendHandler::recharge37, msg::Recharge37},
    {Mgr::isIToolsCocode, SendHandler::rechargeITools, msg::RechargeITools},
    {Mgr::isDKCocode, SendHandler::rechargeDK, msg::RechargeDK},
    {Mgr::is4399Cocode, SendHandler::recharge4399, msg::Recharge4399},
    {Mgr::isSohuCocode, SendHandler::rechargeSohu, msg::RechargeSohu},
    {Mgr::isMMYCocode, SendHandler::rechargeMMY, msg::RechargeMMY},
    {Mgr::isShiYaoCocode, SendHandler::rechargeShiYao, msg::RechargeShiYao},
    {Mgr::isYOUYOUCocode, SendHandler::rechargeYOUYOU, msg::RechargeYOUYOU},
};

// The order replies, by type whatever the build's channel. Each reads its body whole before it calls.

struct OrderReply {
    MessageType type;
    // typedAmount is what the player entered on the keypad, 0 if nothing was. Only the DL row uses
    // it; the others take the amount from the body or pass none.
    void (*pay)(NetPackage& package, int32_t typedAmount);
};

/// For the replies that carry an order and an amount.
template <void (*Pay)(const std::string& order, uint32_t amount)>
void withAmount(NetPackage& package, int32_t) {
    // The body holds the order first and the amount after it, and the pops must keep that
    // sequence. Truncation is tested after both, so a body that ends early never reaches the SDK
    // with a half-read order.
    const std::string order = package.popString();
    const uint32_t amount = package.popU32();
    if (!package.truncated())
        Pay(order, amount);
}

/// For the replies that carry only an order.
template <void (*Pay)(const std::string& order)> void orderOnly(NetPackage& package, int32_t) {
    // Anything that follows the order in the body is left unread.
    const std::string order = package.popString();
    if (!package.truncated())
        Pay(order);
}

// int64_t holds the whole range of uint32_t, so an amount above 2147483647 does not turn negative
// on its way to the formatter.
std::string decimal(uint32_t amount) {
    return qv::stringFormat("{0%d}", int64_t(amount));
}

// The constructor listens for the type of each row, so a new row needs no registration elsewhere.
// Each SDK takes its arguments in its own order and types, which is what the lambdas adapt; int
// and string arguments are easily swapped, so check the adapter's signature when changing one.
constexpr OrderReply kOrderReplies[] = {
    {msg::RechargeDLReply,
     [](NetPackage& package, int32_t typed) {
         // This reply carries no amount, so the typed one goes to the SDK.
         const std::string order = package.popString();
         if (!package.truncated())
             Sdk_dl::payDLSdk(order, typed);
     }},
    {msg::RechargePPReply,
     withAmount<[](const std::string& order, uint32_t amount) { Sdk_pp::payPPSdk(int(amount), order); }>},
    {msg::RechargeGfanReply,
     withAmount<[](const std::string& order, uint32_t amount) { Sdk_gfan::payGfanSdk(int(amount), order); }>},
    {msg::RechargeYYHReply, withAmount<[](const std::string& order, uint32_t amount) {
         // This channel counts in hundredths.
         Sdk_yyh::payYYHSdk(int(amount * 100), order);
     }>},
    {msg::RechargeXIAOMIReply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_Xiaomi::payxiaomiSdk(int(amount), order, ThirdSdkMgr::orderNote());
     }>},
    {msg::RechargePPSReply, orderOnly<[](const std::string& order) {
         // The server goes in as a name: for server 12 it is "ppsmobile_s12".
         Sdk_pps::payPPSSdk(qv::stringFormat("{0%d}", int64_t(playerRoleId())), "ppsmobile_s" + serverText(),
                            order);
     }>},
    {msg::RechargeMOBAGEReply,
     orderOnly<[](const std::string& order) { Sdk_mobage::paymobageSdk(kMobagePaymentKind, order, ""); }>},
    {msg::RechargeSureYDMMReply, [](NetPackage&, int32_t) {}},
    {msg::RechargeEgameReply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_Egame::payEgameSdk(order, int(amount));
     }>},
    {msg::RechargeOPPOReply,
     [](NetPackage& package, int32_t) {
         // The address stands between the order and the amount, so withAmount cannot read this
         // body.
         const std::string order = package.popString();
         const std::string address = package.popString();
         const uint32_t amount = package.popU32();
         if (!package.truncated())
             Sdk_oppo::payOppo(int(amount), order, address);
     }},
    {msg::RechargeRVKQReply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_RVKQ::payRVKQSdk(int(amount), "", order, "");
     }>},
    {msg::RechargeWdjReply,
     withAmount<[](const std::string& order, uint32_t amount) { Sdk_Wdj::payWdjSdk(int(amount), order); }>},
    {msg::RechargeSinaReply,
     withAmount<[](const std::string& order, uint32_t amount) { Sdk_Sina::paySinaSdk(int(amount), order); }>},
    {msg::RechargeSanxingReply,
     orderOnly<[](const std::string& order) { Sdk_Sanxing::paySanxingSdk(playerName(), order); }>},
    {msg::RechargeChangWanReply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_ChangWan::payChangWanSdk(int(amount), serverId(), order, "");
     }>},
    {msg::Recharge4399Reply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_4399::charge4399Sdk(int(amount), serverId(), order);
     }>},
    {msg::RechargeSohuReply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_Sohu::chargeSohuSdk(int(amount), serverId(), order);
     }>},
    {msg::RechargeE7WANReply,
     orderOnly<[](const std::string& order) { Sdk_e7wan::payE7wan(serverText(), order); }>},
    {msg::Recharge91Reply, orderOnly<[](const std::string& order) { Sdk_91::pay91Sdk(order); }>},
    {msg::RechargeUCReply, orderOnly<[](const std::string& order) { Sdk_uc::payUCSdk(order); }>},
    {msg::RechargeKYReply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_ky::payKYSdk(login().account, serverText(), order, decimal(amount));
     }>},
    {msg::RechargePPWReply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_ppw::payPPWSdk(login().account, decimal(amount), order);
     }>},
    {msg::RechargeDKReply,
     withAmount<[](const std::string& order, uint32_t amount) { Sdk_DK::chargeDKSdk(order, int(amount)); }>},
    {msg::RechargeNibiruReply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_Nibiru::payNibiruSdk(int(amount), order);
     }>},
    {msg::RechargeTententQQReply,
     orderOnly<[](const std::string& order) { Sdk_Doveviv::payDovevivQQ(order); }>},
    {msg::Recharge37Reply, withAmount<[](const std::string& order, uint32_t amount) {
         // This SDK wants the server with a letter before it: server 12 becomes "S12".
         Sdk_37::pay37SDK(order, qv::stringFormat("S{0%d}", serverId()), int(amount));
     }>},
    {msg::RechargeIToolsReply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_itools::payIToolsSdk(float(amount), order);
     }>},
    {msg::RechargeYouLongReply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_youlong::payYouLongSdk(login().account, serverText(), playerName(), order, decimal(amount));
     }>},
    {msg::RechargeLenovoReply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_Lenovo::payLenovoSdk(int(amount), order);
     }>},
    {msg::RechargeByknReply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_bykn::payByknSdk(decimal(amount), order);
     }>},
    {msg::RechargeTianTianReply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_tiantian::payTianTianSdk(serverId(), int(amount), order);
     }>},
    {msg::RechargeShiYaoReply, withAmount<[](const std::string& order, uint32_t amount) {
         // The uid is kept as text but this SDK takes a number; decimalOf gives 0 when the text
         // does not start with one.
         Sdk_ShiYao::payShiYaoSdk(playerName(), int(amount), order, decimalOf(login().sdkUid));
     }>},
    {msg::RechargeI4Reply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_i4::payI4Sdk(qv::stringFormat("{0%d}", int64_t(login().roleId)), serverText(), order,
                          int(amount));
     }>},
    {msg::RechargeJINLIReply, withAmount<[](const std::string& pair, uint32_t) {
         // The order string carries two values joined by a comma. The amount is not passed on, yet
         // withAmount still pops it, so a body without one starts no payment.
         const auto [first, second] = splitPair(pair);
         Sdk_jinli::payJINLISdk(first, second);
     }>},
    {msg::RechargeKuDongReply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_KuDong::payKuDongSdk(int(amount), order);
     }>},
    {msg::RechargeMMYReply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_mmy::payMMYSdk(decimal(amount), order);
     }>},
    {msg::RechargeYOUYOUReply, withAmount<[](const std::string& pair, uint32_t amount) {
         // Here the string is "order,address"; without a comma the whole of it is the order and
         // the address is empty.
         const auto [order, address] = splitPair(pair);
         Sdk_youyou::payYOUYOUSdk(int(amount), order, address);
     }>},
    {msg::RechargeLVYOUReply, withAmount<[](const std::string& order, uint32_t amount) {
         Sdk_lvyou::payLVYOUSdk(decimal(amount), order, serverText());
     }>},
};

} // namespace

SdkRecharge* SdkRecharge::node() {
    return engine::create<SdkRecharge>();
}

SdkRecharge::SdkRecharge() {
    // The screen listens for all reply types, whatever its channel. A reply that some screen asked
    // for in turn is left to that screen by onUnaskedOrder.
    for (const OrderReply& reply : kOrderReplies)
        replies_.onAnswer(reply.type, {this, &SdkRecharge::onUnaskedOrder});
    // The SDK's reports of a finished payment, rechargeFinishYDMMSdk and rechargeFinishMobageSdk,
    // are the bridge's calls, so the screen has to be registered before any payment starts in
    // init.
    ThirdSdkMgr::setSdkRechargeBridge(this);
}

SdkRecharge::~SdkRecharge() {
    // The wait that rechargeFinishYDMMSdk shows may still be up when the screen goes, and nothing
    // else would be left to take it down.
    closeNetWait();
}

bool SdkRecharge::init() {
    if (Mgr::isSdkRecharge_simple()) {
        // No amount has been asked for in this flavour, so 0 is passed. The payment starts here,
        // and onEnter then closes the screen.
        Mgr::sdkRecharge(0);
    } else if (Mgr::isSdkRecharge_numInput()) {
        // The limit is set before the keypad is made, because the keypad is given it and
        // getInputNum tests against the same field.
        maxAmount_ = Mgr::isSdkYdmmCocode() ? kMaxAmountYDMM : kMaxAmount;
        // The keypad is all that this flavour shows.
        NumInput* keypad = NumInput::node(this, 0, maxAmount_, NumInput::CloseMode::MarkClosed);
        // Without a keypad the player could neither enter an amount nor leave, so the screen fails
        // to open.
        if (!keypad)
            return false;
        addChild(keypad);
    } else if (Mgr::isSdkRecharge_createOrder()) {
        askForOrder();
    }
    return true;
}

void SdkRecharge::onEnter() {
    // The SDK shows a payment screen of its own.
    if (Mgr::isSdkRecharge_simple())
        setClosedEvent();
    Screen::onEnter();
}

// No amount is typed for these channels, so typedAmount_ stays 0 and their reply rows use only
// what the body holds. Each branch names its reply type itself instead of deriving it as
// orderAmount does.
void SdkRecharge::askForOrder() {
    const int16_t code = channelCode();
    if (Mgr::isUCCocode()) {
        SendHandler::rechargeUC(code, "");
        awaitReply(msg::RechargeUCReply);
    } else if (Mgr::isPPSCocode()) {
        SendHandler::rechargePPS(code, "");
        awaitReply(msg::RechargePPSReply);
    } else if (Mgr::isE7WANCocode()) {
        SendHandler::rechargeE7WAN(code);
        awaitReply(msg::RechargeE7WANReply);
    } else if (Mgr::isSanxingCocode()) {
        SendHandler::rechargeSanxing(0, code);
        awaitReply(msg::RechargeSanxingReply);
    } else if (Mgr::isChangWanCocode()) {
        SendHandler::rechargeChangWan(0, code);
        awaitReply(msg::RechargeChangWanReply);
    } else if (Mgr::is91Cocode()) {
        SendHandler::recharge91(0, code);
        awaitReply(msg::Recharge91Reply);
    } else if (Mgr::isDovevivCocode()) {
        askForDovevivOrder();
    }
}

// The result follows the order of kKeys, not that of the text. From "appid[9]userid[7]" come "7"
// at index 0 and "9" at index 3, and the other ten stay empty.
std::array<std::string, 12> SdkRecharge::dovevivOrder(const std::string& parameters) {
    static constexpr const char* kKeys[] = {"userid[", "accesstoken[", "userkey[",   "appid[",
                                            "time[",   "payitem[",     "goodsmeta[", "iconurl[",
                                            "pf[",     "pfkey[",       "zoneid[",    "qqappkey["};
    std::array<std::string, 12> values;
    for (size_t index = 0; index < values.size(); ++index) {
        // The bracket belongs to the key: it keeps "pf[" from matching at "pfkey[".
        const std::string_view key = kKeys[index];
        const size_t start = parameters.find(key);
        // A key that is not found leaves its place empty, so the values after it keep their
        // indexes.
        if (start == std::string::npos)
            continue;
        const size_t from = start + key.size();
        // The value runs to the first closing bracket, so it cannot contain one itself. Without a
        // closing bracket it stays empty.
        const size_t end = parameters.find(']', from);
        if (end != std::string::npos)
            values[index] = parameters.substr(from, end - from);
    }
    return values;
}

// The order makes a round trip: the SDK gives the parameter text, the server gets its twelve
// values, and the order in the reply goes back to the SDK through payDovevivQQ.
void SdkRecharge::askForDovevivOrder() {
    const std::string parameters = Sdk_Doveviv::payDovevivOrderParam();
    if (parameters.empty())
        return;
    SendHandler::rechargeTententQQ(channelCode(), dovevivOrder(parameters));
    awaitReply(msg::RechargeTententQQReply);
}

void SdkRecharge::getInputNum(int32_t amount, uint8_t) {
    // Kept before any branch, because the DL reply row and rechargeFinishYDMMSdk read it long
    // after this call has returned.
    typedAmount_ = amount;
    // Both ends are allowed: with a limit of 1000, the amounts 1 and 1000 pass, while 0 and 1001
    // show the error and close the screen.
    if (amount < 1 || amount > maxAmount_) {
        showError(kAmountRefused);
        return setClosedEvent();
    }
    // This channel needs no order from the game server: the SDK gets the amount directly and the
    // screen's part is over.
    if (Mgr::isAnzhiCocode()) {
        Mgr::sdkRecharge(amount);
        return setClosedEvent();
    }
    // The screen stays open here, unlike the branch above: the SDK reports back through
    // rechargeFinishYDMMSdk, which still needs typedAmount_ and waits for the server's answer.
    if (Mgr::isSdkYdmmCocode())
        return Mgr::sdkRecharge(amount);
    orderAmount(amount);
}

void SdkRecharge::orderAmount(int32_t amount) {
    for (const AmountOrder& order : kAmountOrders) {
        if (order.serves()) {
            order.request(amount, channelCode());
            // The reply's type is taken to be the request's plus one, so a row fits this table
            // only if its two message types are neighbours.
            return awaitReply(order.type + 1);
        }
    }
}

void SdkRecharge::awaitReply(int32_t replyType) {
    askInTurn(MessageType(replyType));
    // If no reply comes within 30 seconds, overTimeResult closes the screen. A reply that reaches
    // it after that is dropped by the closed test in onOrder, so a late order starts no payment.
    wait_.show({this, &SdkRecharge::overTimeResult}, kWaitSeconds, replyType);
}

void SdkRecharge::askInTurn(MessageType replyType) {
    // A second recharge screen may be open over this one (a box of the world opens one): each reply goes to
    // the screen that asked, so that one order starts one payment, with the asker's own amount.
    replies_.inTurn(replyType, [this](NetPackage& package) {
        // Takes down the wait of rechargeFinishYDMMSdk before onOrder may show a refusal or start
        // the SDK.
        closeNetWait();
        onOrder(package);
    });
}

// The constructor's listeners see a reply even when a screen has asked for it. Without this test,
// another open recharge screen would start its own payment for the same order.
void SdkRecharge::onUnaskedOrder(NetPackage& package) {
    if (!Replies::isAnsweredInTurn(package))
        onOrder(package);
}

void SdkRecharge::onOrder(NetPackage& package) {
    // The screen answers one order: a second reply before it goes would start a second payment.
    if (getClosed())
        return;
    const MessageType type = package.getType();
    if (package.succeeded()) {
        // The loop does not stop at a match, so a type must have only one row: a second would read
        // from a body already consumed and could start another payment.
        for (const OrderReply& reply : kOrderReplies) {
            if (reply.type == type)
                reply.pay(package, typedAmount_);
        }
    } else if (type != msg::RechargeSureYDMMReply) {
        // A refused YDMM confirmation is passed over in silence; other refusals are shown to the
        // player.
        showRefusal(package);
    }
    // Closes after success and refusal alike. It is also what makes the test at the top turn away
    // a second reply.
    setClosedEvent();
}

void SdkRecharge::inputUIClosed() {
    setClosedEvent();
}

void SdkRecharge::overTimeResult() {
    setClosedEvent();
}

// Runs after the SDK has taken the payment: the server learns the amount, channel, order and
// account. The reply's row does nothing, so the answer only ends the wait and closes the screen.
void SdkRecharge::rechargeFinishYDMMSdk(const std::string& order) {
    SendHandler::rechargeSureYDMM(typedAmount_, channelCode(), order, login().account);
    // Asked without awaitReply, so the 30 second limit that closes the screen does not apply to
    // this confirmation.
    askInTurn(msg::RechargeSureYDMMReply);
    showNetWait();
}

// Sends the result and waits for nothing. onOrder has marked the screen closed by the time the SDK
// finishes, so this relies only on the SDK's static tokens and the result, not on the screen's own
// fields.
void SdkRecharge::rechargeFinishMobageSdk(const std::string& result) {
    SendHandler::payConfirmMobageSdk(Sdk_mobage::mobage_verify_auth, Sdk_mobage::mobage_token,
                                     Sdk_mobage::mobage_secret, result);
}

} // namespace quivane
