/*
 * Sends the requests for divination cards, the soul shop, pet cards, soul stones and the wishing
 * well. Each method passes one message constant and its arguments to send, with no result and no
 * stored state. Cards are named by a 64-bit id, while soul stones are named by a 16-bit index, so
 * the two kinds of key cannot replace each other. Two methods stand apart: one supplies a fixed
 * value itself, and one lets the caller choose the message.
 */
#include "Classes/net/SendHandler.h"

#include "Classes/net/messages/divination.h"
#include "Classes/net/messages/petcard.h"
#include "Classes/net/messages/soulstone.h"
#include "Classes/net/messages/wish.h"
#include "Classes/net/requests/RequestBody.h"

namespace quivane {

using namespace request;

namespace {

// The type matters as much as the value: uint8_t makes bolldsoulGuide send a single byte, where a
// plain int would make the field wider.
constexpr uint8_t kDivinationGuideStep = 5;

} // namespace

// Divination cards and the soul shop.

void SendHandler::getCardInfo(uint8_t drawKind) {
    send(msg::GetCardInfo, drawKind);
}

void SendHandler::getAllCardInfo() {
    send(msg::GetAllCardInfo);
}

// action comes before the card id here, while BolldsoulSwalloObj and bolldsouLock put the id
// first.
void SendHandler::AdornEqu(uint8_t action, uint64_t cardId) {
    send(msg::AdornEqu, action, cardId);
}

void SendHandler::sellCard(uint64_t cardId) {
    send(msg::SellCard, cardId);
}

void SendHandler::getMoreCardInfo(uint64_t cardId) {
    send(msg::GetMoreCardInfo, cardId);
}

void SendHandler::getBloodsoulSwallowList(uint64_t cardId) {
    send(msg::GetBloodsoulSwallowList, cardId);
}

void SendHandler::BolldsoulSwalloObj(uint64_t cardId, uint8_t option) {
    send(msg::BolldsoulSwalloObj, cardId, option);
}

void SendHandler::getPackUpdate() {
    send(msg::GetPackUpdate);
}

void SendHandler::bolldsoulGuide() {
    send(msg::BolldsoulGuide, kDivinationGuideStep);
}

void SendHandler::bolldsouLock(uint64_t cardId, uint8_t lockFlag) {
    send(msg::BolldsouLock, cardId, lockFlag);
}

void SendHandler::getAutoSwallowTime(uint64_t cardId, uint32_t amount) {
    send(msg::GetAutoSwallowTime, cardId, amount);
}

// Takes the same card and amount as getAutoSwallowTime, but nothing carries over from that call,
// so the caller must pass both values again.
void SendHandler::AutoSwallow(uint64_t cardId, uint32_t amount) {
    send(msg::AutoSwallow, cardId, amount);
}

void SendHandler::getAutoSwallowExp(uint64_t cardId) {
    send(msg::GetAutoSwallowExp, cardId);
}

void SendHandler::quickenUpgarde(uint64_t cardId) {
    send(msg::QuickenUpgarde, cardId);
}

void SendHandler::divineSoulUpLevel(uint64_t cardId) {
    send(msg::DivineSoulUpLevel, cardId);
}

void SendHandler::openSoulShop() {
    send(msg::OpenSoulShop);
}

void SendHandler::getSoulShopItemInfo(uint32_t nameId, uint8_t colour) {
    send(msg::GetSoulShopItemInfo, nameId, colour);
}

// Names the item by the same nameId and colour pair as getSoulShopItemInfo. No price or count is
// passed.
void SendHandler::soulShopBuy(uint32_t nameId, uint8_t colour) {
    send(msg::SoulShopBuy, nameId, colour);
}

// The caller picks the message type, and it goes out with no arguments. It therefore suits just
// those types that need no body.
void SendHandler::bolldsoulSend(MessageType type) {
    send(type);
}

// Pet cards.

void SendHandler::reqAssistPetList() {
    send(msg::ReqAssistPetList);
}

// Soul stones.

void SendHandler::reqSoulStoneList() {
    send(msg::ReqSoulStoneList);
}

void SendHandler::reqSoulStoneDetail(uint16_t stoneIndex) {
    send(msg::ReqSoulStoneDetail, stoneIndex);
}

void SendHandler::reqDeblockOneAttr(uint16_t stoneIndex, uint16_t attribute) {
    send(msg::ReqDeblockOneAttr, stoneIndex, attribute);
}

void SendHandler::reqResfreshAttr(uint16_t stoneIndex, uint16_t refreshKind) {
    send(msg::ReqResfreshAttr, stoneIndex, refreshKind);
}

void SendHandler::reqConfirmAttr(uint16_t stoneIndex) {
    send(msg::ReqConfirmAttr, stoneIndex);
}

// Three uint16_t values in a row, so a swapped attribute and action would compile unnoticed.
void SendHandler::reqLockAttr(uint16_t stoneIndex, uint16_t attribute, uint16_t action) {
    send(msg::ReqLockAttr, stoneIndex, attribute, action);
}

void SendHandler::reqRefreshMaterialDetail(uint32_t materialTemplateId) {
    send(msg::ReqRefreshMaterialDetail, materialTemplateId);
}

void SendHandler::reqCloseDetailMenu(uint16_t stoneIndex) {
    send(msg::ReqCloseDetailMenu, stoneIndex);
}

void SendHandler::reqUseDiamondsForSoulStoneRefresh(uint16_t stoneIndex, uint16_t option) {
    send(msg::ReqUseDiamondsForSoulStoneRefresh, stoneIndex, option);
}

// Same arguments as reqUseDiamondsForSoulStoneRefresh; the message constant alone separates a
// deblock from a refresh.
void SendHandler::reqUseDiamondsForSoulStoneDeblock(uint16_t stoneIndex, uint16_t option) {
    send(msg::ReqUseDiamondsForSoulStoneDeblock, stoneIndex, option);
}

void SendHandler::reqSoulStoneEnhanceDetail(uint16_t stoneIndex) {
    send(msg::ReqSoulStoneEnhanceDetail, stoneIndex);
}

// option is one byte here, though the diamond requests above use two. The materials are 16-bit
// values wrapped with a 16-bit count type, which can express at most 65535 entries. The span does
// not own them, so they must stay valid during the call.
void SendHandler::reqSoulStoneEnhance(uint16_t stoneIndex, uint8_t option,
                                      std::span<const uint16_t> materials) {
    send(msg::ReqSoulStoneEnhance, stoneIndex, option, counted<uint16_t>(materials));
}

// The wishing well.

void SendHandler::requireTreviFountain() {
    send(msg::RequireTreviFountain);
}

void SendHandler::requireStartWish(uint8_t wishKind) {
    send(msg::RequireStartWish, wishKind);
}

void SendHandler::getWishItemInfo(uint32_t itemId) {
    send(msg::GetWishItemInfo, itemId);
}

} // namespace quivane
