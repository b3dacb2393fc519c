/*
 * Turns each payment call into one request: a message type plus the fields that follow it, passed
 * to `send`. There `append` writes the fields from left to right and picks the bytes from each
 * field's C++ type, after which the package goes to `SocketController::fileHead`. The parameter
 * types and the order of arguments in a `send` call are therefore the wire format, and changing
 * either changes the body. No state is kept between calls, and the methods return nothing, so a
 * caller learns no result here.
 */
#include "Classes/net/SendHandler.h"

#include "Classes/net/messages/payment.h"
#include "Classes/net/requests/RequestBody.h"

namespace quivane {

using namespace request;

// The plain form of a recharge, shared by most methods below: four bytes of amount, then two of
// channel code. An amount of 100 on channel 7 gives the six bytes 64 00 00 00 07 00. Since the
// bodies look alike, the message type is what tells one payment channel from another, so a new
// method of this form needs a type of its own.
void SendHandler::rechargeAlipay(int32_t amount, int16_t channelCode) {
    send(msg::RechargeAlipay, amount, channelCode);
}

void SendHandler::rechargeUmpay(int32_t amount, int16_t channelCode) {
    send(msg::RechargeUmpay, amount, channelCode);
}

void SendHandler::rechargePP(int32_t amount, int16_t channelCode) {
    send(msg::RechargePP, amount, channelCode);
}

void SendHandler::rechargeGfan(int32_t amount, int16_t channelCode) {
    send(msg::RechargeGfan, amount, channelCode);
}

void SendHandler::rechargeYYH(int32_t amount, int16_t channelCode) {
    send(msg::RechargeYYH, amount, channelCode);
}

void SendHandler::rechargeXIAOMI(int32_t amount, int16_t channelCode) {
    send(msg::RechargeXIAOMI, amount, channelCode);
}

void SendHandler::rechargeEgame(int32_t amount, int16_t channelCode) {
    send(msg::RechargeEgame, amount, channelCode);
}

void SendHandler::rechargeOPPO(int32_t amount, int16_t channelCode) {
    send(msg::RechargeOPPO, amount, channelCode);
}

void SendHandler::rechargeRVKQ(int32_t amount, int16_t channelCode) {
    send(msg::RechargeRVKQ, amount, channelCode);
}

void SendHandler::rechargeWdj(int32_t amount, int16_t channelCode) {
    send(msg::RechargeWdj, amount, channelCode);
}

void SendHandler::rechargeSanxing(int32_t amount, int16_t channelCode) {
    send(msg::RechargeSanxing, amount, channelCode);
}

void SendHandler::rechargeChangWan(int32_t amount, int16_t channelCode) {
    send(msg::RechargeChangWan, amount, channelCode);
}

void SendHandler::recharge4399(int32_t amount, int16_t channelCode) {
    send(msg::Recharge4399, amount, channelCode);
}

void SendHandler::rechargeWeigame(int32_t amount, int16_t channelCode) {
    send(msg::RechargeWeigame, amount, channelCode);
}

void SendHandler::rechargeSohu(int32_t amount, int16_t channelCode) {
    send(msg::RechargeSohu, amount, channelCode);
}

void SendHandler::recharge91(int32_t amount, int16_t channelCode) {
    send(msg::Recharge91, amount, channelCode);
}

void SendHandler::rechargeKY(int32_t amount, int16_t channelCode) {
    send(msg::RechargeKY, amount, channelCode);
}

void SendHandler::rechargePPW(int32_t amount, int16_t channelCode) {
    send(msg::RechargePPW, amount, channelCode);
}

void SendHandler::rechargeDK(int32_t amount, int16_t channelCode) {
    send(msg::RechargeDK, amount, channelCode);
}

// The amount is unsigned here, yet it still takes four bytes, so the body has the same layout as
// with a signed amount. Only values above 2147483647 would read differently as a signed number.
void SendHandler::rechargeNibiru(uint32_t amount, int16_t channelCode) {
    send(msg::RechargeNibiru, amount, channelCode);
}

void SendHandler::recharge37(int32_t amount, int16_t channelCode) {
    send(msg::Recharge37, amount, channelCode);
}

void SendHandler::rechargeITools(int32_t amount, int16_t channelCode) {
    send(msg::RechargeITools, amount, channelCode);
}

void SendHandler::rechargeYouLong(int32_t amount, int16_t channelCode) {
    send(msg::RechargeYouLong, amount, channelCode);
}

void SendHandler::rechargeLenovo(int32_t amount, int16_t channelCode) {
    send(msg::RechargeLenovo, amount, channelCode);
}

void SendHandler::rechargeBykn(int32_t amount, int16_t channelCode) {
    send(msg::RechargeBykn, amount, channelCode);
}

void SendHandler::rechargeTianTian(int32_t amount, int16_t channelCode) {
    send(msg::RechargeTianTian, amount, channelCode);
}

void SendHandler::rechargeShiYao(int32_t amount, int16_t channelCode) {
    send(msg::RechargeShiYao, amount, channelCode);
}

void SendHandler::rechargeI4(int32_t amount, int16_t channelCode) {
    send(msg::RechargeI4, amount, channelCode);
}

void SendHandler::rechargeJINLI(int32_t amount, int16_t channelCode) {
    send(msg::RechargeJINLI, amount, channelCode);
}

void SendHandler::rechargeKuDong(int32_t amount, int16_t channelCode) {
    send(msg::RechargeKuDong, amount, channelCode);
}

void SendHandler::rechargeMMY(int32_t amount, int16_t channelCode) {
    send(msg::RechargeMMY, amount, channelCode);
}

void SendHandler::rechargeYOUYOU(int32_t amount, int16_t channelCode) {
    send(msg::RechargeYOUYOU, amount, channelCode);
}

void SendHandler::rechargeLVYOU(int32_t amount, int16_t channelCode) {
    send(msg::RechargeLVYOU, amount, channelCode);
}

// No amount is involved, so the body is just the two bytes of the channel code.
void SendHandler::getCardRechargeList(int16_t channelCode) {
    send(msg::GetCardRechargeList, channelCode);
}

// The card number and password are text of varying length, so the channel code behind them has no
// fixed offset; a reader of the body has to go through both strings to reach it. The password is
// written as it comes in, which means the caller has to encode it beforehand.
void SendHandler::cardRechargeSubmit(uint8_t cardKind, int32_t cardValue, std::string_view cardNumber,
                                     std::string_view encodedPassword, int16_t channelCode) {
    send(msg::CardRechargeSubmit, cardKind, cardValue, cardNumber, encodedPassword, channelCode);
}

void SendHandler::cdKeyExchangeRQ(std::string_view giftCode) {
    send(msg::CdKeyExchangeRQ, giftCode);
}

// Two lists of different element width share this body, four bytes for each value and eight for
// each item, so each needs its own count for the reader to find where it ends.
void SendHandler::popInfo(uint16_t kind, uint32_t popId, std::span<const uint32_t> values,
                          std::span<const uint64_t> items) {
    // With two values and one item the body is 2 + 4 bytes for kind and id, 2 + 8 for the values
    // and 2 + 8 for the item, 26 in all. An empty list still writes its two-byte zero count.
    // `counted` caps a list at 65535 elements and sends the first ones, so count and content
    // agree.
    send(msg::PopInfo, kind, popId, counted<uint16_t>(values), counted<uint16_t>(items));
}

void SendHandler::rechargeMO9(int32_t amount, int16_t channelCode, std::string_view country,
                              std::string_view currency) {
    send(msg::RechargeMO9, amount, channelCode, country, currency);
}

// The amount is not a field of this request; what the order contains has to be in the text
// already.
void SendHandler::rechargeDL(int16_t channelCode, std::string_view orderText) {
    send(msg::RechargeDL, channelCode, orderText);
}

void SendHandler::appStore(int32_t amount, int16_t channelCode, std::string_view receipt) {
    send(msg::AppStore, amount, channelCode, receipt);
}

// The token is the last parameter but the first field of the body. The remaining fields keep the
// order used by `cardRechargeSubmit`, so keep this shift in mind when comparing the two calls.
void SendHandler::rechargeBDDK(uint8_t cardKind, int32_t cardValue, std::string_view cardNumber,
                               std::string_view encodedPassword, int16_t channelCode,
                               std::string_view token) {
    send(msg::RechargeBDDK, token, cardKind, cardValue, cardNumber, encodedPassword, channelCode);
}

void SendHandler::rechargePPS(int16_t channelCode, std::string_view orderText) {
    send(msg::RechargePPS, channelCode, orderText);
}

// The product text leads, so amount and channel code start at an offset that depends on its
// length. The three strings at the end share one type, and swapping two of them would still
// compile.
void SendHandler::rechargeMOBAGE(std::string_view product, int32_t amount, int16_t channelCode,
                                 std::string_view token, std::string_view secret,
                                 std::string_view verification) {
    send(msg::RechargeMOBAGE, product, amount, channelCode, token, secret, verification);
}

// Four strings and no number: only their position tells them apart, for the compiler as well as
// for the receiver.
void SendHandler::payConfirmMobageSdk(std::string_view verification, std::string_view token,
                                      std::string_view secret, std::string_view result) {
    send(msg::PayConfirmMobageSdk, verification, token, secret, result);
}

void SendHandler::rechargeConfirmMOBAGE(std::string_view verification, std::string_view token,
                                        std::string_view secret, std::string_view result) {
    send(msg::PayConfirmMobageSdk, verification, token, secret, result);
}

// The channel code is 32 bits wide here, not 16 as in the plain recharges, so eight bytes precede
// the order text. Narrowing the parameter to match the others would move both strings by two
// bytes.
void SendHandler::rechargeSureYDMM(int32_t amount, int32_t channelCode, std::string_view order,
                                   std::string_view account) {
    send(msg::RechargeSureYDMM, amount, channelCode, order, account);
}

// The six strings are written one after another without a count. The array type fixes their
// number, so a caller cannot pass five or seven.
void SendHandler::rechargeSina(int32_t amount, int16_t channelCode, const std::array<std::string, 6>& order) {
    send(msg::RechargeSina, amount, channelCode, order);
}

// In the body the token comes before the user id, the reverse of the parameter order.
void SendHandler::rechargeAmazon(uint16_t channelCode, std::string_view userId, std::string_view token) {
    send(msg::RechargeAmazon, channelCode, token, userId);
}

void SendHandler::rechargeE7WAN(int16_t channelCode) {
    send(msg::RechargeE7WAN, channelCode);
}

void SendHandler::rechargeUC(int16_t channelCode, std::string_view orderText) {
    send(msg::RechargeUC, channelCode, orderText);
}

// Works like `rechargeSina`, with twelve strings and no amount: the position in the array is all
// that identifies an entry, so its order must not change.
void SendHandler::rechargeTententQQ(int16_t channelCode, const std::array<std::string, 12>& order) {
    send(msg::RechargeTententQQ, channelCode, order);
}

void SendHandler::rechargeWeb(uint8_t kind, int32_t amount, int16_t channelCode) {
    send(msg::Recharge37, kind, amount, channelCode);
}

void SendHandler::getSingaporeOder(uint32_t amount, uint16_t channelCode) {
    send(msg::GetSingaporeOder, amount, channelCode);
}

void SendHandler::rechargeSingaporeRequest(uint16_t channelCode, std::string_view purchaseData,
                                           std::string_view signature) {
    send(msg::RechargeSingaporeRequest, channelCode, purchaseData, signature);
}

// Here the text comes first and the channel code last, while `rechargeDL` and `rechargeUC` write
// the channel code first.
void SendHandler::rechargePayPal(std::string_view item, int16_t channelCode) {
    send(msg::RechargePayPal, item, channelCode);
}

void SendHandler::rechargeSMSPay(std::string_view text, int16_t channelCode) {
    send(msg::RechargeSMSPay, text, channelCode);
}

} // namespace quivane
