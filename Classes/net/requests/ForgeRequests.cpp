/*
 * Sends the forge requests: sockets and gems, composing and decomposing equipment, fashion items,
 * and awakening. Each method ends in one send call and leaves the outcome to be learned elsewhere,
 * since it returns nothing. Many of them locate a piece by place and item id together, in that
 * order. Some message constants serve two methods with different arguments, so the layout depends
 * on the method called and not on the constant alone.
 */
#include "Classes/net/SendHandler.h"

#include "Classes/net/messages/forge.h"
#include "Classes/net/requests/RequestBody.h"

namespace quivane {

using namespace request;

void SendHandler::punchInfo(uint8_t place, UnitIdRef equipment) {
    send(msg::PunchInfo, place, equipment);
}

void SendHandler::punch(uint8_t place, UnitIdRef equipment, uint8_t socketIndex) {
    send(msg::Punch, place, equipment, socketIndex);
}

void SendHandler::mount(uint8_t place, UnitIdRef equipment, UnitIdRef gem) {
    send(msg::Mount, place, equipment, gem);
}

void SendHandler::disMount(uint8_t place, UnitIdRef equipment, uint8_t socketIndex) {
    send(msg::DisMount, place, equipment, socketIndex);
}

void SendHandler::perfectDisMount(uint8_t place, UnitIdRef equipment, uint8_t socketIndex) {
    send(msg::PerfectDisMount, place, equipment, socketIndex);
}

void SendHandler::mountInfo(uint8_t place, UnitIdRef equipment) {
    send(msg::MountInfo, place, equipment);
}

// socketIndex is uint32_t here, but uint8_t in punch, disMount and gemDismountFee. Making them
// uniform would change the size of this message.
void SendHandler::gemInfo(uint8_t place, UnitIdRef equipment, uint32_t socketIndex) {
    send(msg::GemInfo, place, equipment, socketIndex);
}

void SendHandler::gemDismountFee(uint8_t place, UnitIdRef equipment, uint8_t socketIndex) {
    send(msg::GemDismountFee, place, equipment, socketIndex);
}

void SendHandler::gemCompInfo(uint8_t composeKind, uint32_t gemTemplateId) {
    send(msg::GemCompInfo, composeKind, gemTemplateId);
}

// Shares GemCompInfo with the two-argument overload. Both start with composeKind; after it comes
// either a gem template or, as here, the place, equipment and socket holding the gem.
void SendHandler::gemCompInfo(uint8_t composeKind, uint8_t place, UnitIdRef equipment, uint8_t socketIndex) {
    send(msg::GemCompInfo, composeKind, place, equipment, socketIndex);
}

void SendHandler::gemComp(uint8_t composeKind, uint32_t gemTemplateId, uint16_t count) {
    send(msg::GemComp, composeKind, gemTemplateId, count);
}

// Shares GemComp with the shorter overload, and count stays last in both. As a uint16_t it wraps
// above 65535: 70000 would arrive as 4464.
void SendHandler::gemComp(uint8_t composeKind, uint8_t place, UnitIdRef equipment, uint8_t socketIndex,
                          uint16_t count) {
    send(msg::GemComp, composeKind, place, equipment, socketIndex, count);
}

void SendHandler::composeEquipDetail(int32_t recipeNumber) {
    send(msg::ComposeEquipDetail, recipeNumber);
}

// The second item is optional, and an empty one is a valid argument.
void SendHandler::composeEquip(UnitIdRef main, UnitIdRef second, uint8_t option) {
    // Reduced to exactly 0 or 1 because it serves twice: as a byte of the message and as the
    // condition for including the item.
    const uint8_t hasSecond = second ? 1 : 0;
    // With a second item the arguments are main, 1, second, option; without one they are main, 0,
    // option. The flag must precede the item, since it announces whether an item or the option
    // comes next.
    send(msg::ComposeEquip, main, hasSecond, onlyIf(hasSecond, second), option);
}

void SendHandler::equipDecompose(UnitIdRef item) {
    send(msg::EquipDecompose, item);
}

void SendHandler::ceRemoveGem(UnitIdRef item, uint8_t socketIndex) {
    send(msg::CeRemoveGem, item, socketIndex);
}

void SendHandler::getFashionRenewInfo(UnitIdRef fashionItem, uint8_t source) {
    send(msg::GetFashionRenewInfo, fashionItem, source);
}

void SendHandler::fashionRenew(UnitIdRef fashionItem, uint8_t source) {
    send(msg::FashionRenew, fashionItem, source);
}

void SendHandler::getFashionCompInfo(UnitIdRef fashionItem, uint8_t source) {
    send(msg::GetFashionCompInfo, fashionItem, source);
}

void SendHandler::getFashionItemList(UnitIdRef fashionItem, uint8_t source) {
    send(msg::GetFashionItemList, fashionItem, source);
}

void SendHandler::getFashionCompDetailByUnitId(UnitIdRef fashionItem, uint8_t source, UnitIdRef material,
                                               uint8_t kind) {
    send(msg::GetFashionCompDetail, fashionItem, source, material, kind);
}

// Shares its message with getFashionCompDetailByUnitId, where an item id fills the third field.
// Widening the template to 64 bits keeps kind at the same position; a bare uint32_t would move it
// four bytes forward. Template 1000 becomes the bytes E8 03 00 00 00 00 00 00.
void SendHandler::getFashionCompDetailByTempId(UnitIdRef fashionItem, uint8_t source, uint32_t templateId,
                                               uint8_t kind) {
    // The template stands where an item id would: its four bytes, then four zeros.
    send(msg::GetFashionCompDetail, fashionItem, source, uint64_t{templateId}, kind);
}

void SendHandler::gemChangeInfo(uint32_t gemTemplateId) {
    send(msg::GemChangeInfo, gemTemplateId);
}

void SendHandler::gemChange(uint32_t sourceTemplateId, uint32_t requiredTemplateId, uint32_t count) {
    send(msg::GemChange, sourceTemplateId, requiredTemplateId, count);
}

void SendHandler::itemDetail_GemChange(int32_t gemTemplateId) {
    send(msg::ItemDetail_GemChange, gemTemplateId);
}

void SendHandler::reqResolveItem(UnitIdRef item) {
    send(msg::ReqResolveItem, item);
}

void SendHandler::reqResolveItemSure(UnitIdRef item) {
    send(msg::ReqResolveItemSure, item);
}

void SendHandler::reqBestEquipByIndex(int32_t index) {
    send(msg::ReqBestEquipByIndex, index);
}

void SendHandler::reqBestEquipFromComByIndex(uint32_t index) {
    send(msg::ReqBestEquipFromComByIndex, index);
}

void SendHandler::gemExchangeInfo(uint32_t gemTemplateId) {
    send(msg::GemExchangeInfo, gemTemplateId);
}

// Same shape as gemChange, source before target and then the count, but under another message
// constant.
void SendHandler::gemExchange(uint32_t sourceTemplateId, uint32_t targetTemplateId, uint32_t count) {
    send(msg::GemExchange, sourceTemplateId, targetTemplateId, count);
}

void SendHandler::itemDetail_GemExchange(int32_t gemTemplateId, uint8_t kind) {
    send(msg::ItemDetail_GemExchange, gemTemplateId, kind);
}

void SendHandler::wakeMaterials(uint8_t place, UnitIdRef equipment) {
    send(msg::WakeMaterials, place, equipment);
}

void SendHandler::wakeUp(uint8_t place, UnitIdRef equipment, uint8_t option) {
    send(msg::WakeUp, place, equipment, option);
}

} // namespace quivane
