/*
 * Sends the requests for the bags, NPC trade, worn equipment, the depot, item details and
 * refining. Each method makes one send call, and neither results nor bag contents are kept here.
 * An item in a container is mostly named by slot and id together, so the caller must supply a pair
 * that belongs together. Depot requests put the npc first. The width of slot differs between some
 * messages and has to stay as declared.
 */
#include "Classes/net/SendHandler.h"

#include "Classes/net/messages/bag.h"
#include "Classes/net/messages/depot.h"
#include "Classes/net/messages/equipment.h"
#include "Classes/net/messages/item.h"
#include "Classes/net/messages/npctrade.h"
#include "Classes/net/requests/RequestBody.h"

namespace quivane {

using namespace request;

// The bag and the fashion bag.

void SendHandler::getPacksack() {
    send(msg::GetPacksack);
}

void SendHandler::trimPacksack() {
    send(msg::TrimPacksack);
}

void SendHandler::itemDetail_player(int16_t slot, UnitIdRef item) {
    send(msg::ItemDetail_player, slot, item);
}

void SendHandler::addPackFee(int32_t cellCount) {
    send(msg::AddPackFee, cellCount);
}

// Takes the same cellCount as addPackFee but does not call it, and the fee is no part of this
// message.
void SendHandler::addPack(int32_t cellCount) {
    send(msg::AddPack, cellCount);
}

void SendHandler::getItemObtainDetil(UnitIdRef item) {
    send(msg::GetItemObtainDetil, item);
}

void SendHandler::getPacksackShopAndTrimTime() {
    send(msg::GetPacksackShopAndTrimTime);
}

void SendHandler::reqRoleBagDetailCache() {
    send(msg::ReqRoleBagDetailCache);
}

void SendHandler::getFashionPacksack() {
    send(msg::GetFashionPacksack);
}

void SendHandler::trimFashionPacksack() {
    send(msg::TrimFashionPacksack);
}

void SendHandler::fashionItemDetail_player(int16_t slot, UnitIdRef item) {
    send(msg::FashionItemDetail_player, slot, item);
}

void SendHandler::getFashionPacksackTrimTime() {
    send(msg::GetFashionPacksackTrimTime);
}

void SendHandler::getItemObtainFashionDetil(UnitIdRef item) {
    send(msg::GetItemObtainFashionDetil, item);
}

void SendHandler::reqFashBagDetailCache() {
    send(msg::ReqFashBagDetailCache);
}

// Trade with NPCs, and medals.

void SendHandler::queryHonorMedal() {
    send(msg::QueryHonorMedal);
}

// item is passed whatever isConcreteItem says. The flag does not drop the field, as hasSecond does
// in composeEquip, so the layout stays the same for both cases.
void SendHandler::npcPropItemDetail(UnitIdRef npc, uint8_t isConcreteItem, UnitIdRef item, uint8_t kind) {
    send(msg::NpcPropItemDetail, npc, isConcreteItem, item, kind);
}

void SendHandler::queryPersonalContribution() {
    send(msg::QueryPersonalContribution);
}

void SendHandler::openTradeUI() {
    send(msg::OpenTradeUI);
}

void SendHandler::queryPVPMedal() {
    send(msg::QueryPVPMedal);
}

// Worn equipment and its repair.

void SendHandler::getEquipPack() {
    send(msg::GetEquipPack);
}

void SendHandler::equipSelf(int16_t slot, UnitIdRef item) {
    send(msg::EquipSelf, slot, item);
}

void SendHandler::unequipSelf(int16_t slot, UnitIdRef item) {
    send(msg::UnequipSelf, slot, item);
}

void SendHandler::itemDetail_equip(int16_t slot, UnitIdRef item) {
    send(msg::ItemDetail_equip, slot, item);
}

void SendHandler::repairFee(uint8_t repairKind, UnitIdRef npc) {
    send(msg::RepairFee, repairKind, npc);
}

// Repeats the arguments of repairFee; the caller should pass the same kind and npc to both if the
// fee is to match the repair.
void SendHandler::repair(uint8_t repairKind, UnitIdRef npc) {
    send(msg::Repair, repairKind, npc);
}

void SendHandler::fashionEquipSelf(int16_t slot, UnitIdRef item) {
    send(msg::FashionEquipSelf, slot, item);
}

void SendHandler::reqFindRepairNPC() {
    send(msg::ReqFindRepairNPC);
}

void SendHandler::reqEquipDetailCache() {
    send(msg::ReqEquipDetailCache);
}

// Names the item by container and slot alone, without an item id, unlike most detail requests
// here.
void SendHandler::reqItemCache(uint8_t containerKind, int16_t slot) {
    send(msg::ReqItemCache, containerKind, slot);
}

// The depot.

void SendHandler::requestDepot(UnitIdRef npc) {
    send(msg::RequestDepot, npc);
}

void SendHandler::depotPackup(UnitIdRef npc) {
    send(msg::DepotPackup, npc);
}

void SendHandler::depotItemDiscard(UnitIdRef npc, int16_t slot, UnitIdRef item, int16_t count) {
    send(msg::DepotItemDiscard, npc, slot, item, count);
}

void SendHandler::depotDetailItem(UnitIdRef npc, int16_t slot, UnitIdRef item) {
    send(msg::DepotDetailItem, npc, slot, item);
}

// count is a signed 16-bit value with a maximum of 32767. A larger number is converted at the
// call, so 40000 would become -25536.
void SendHandler::depotItem(UnitIdRef npc, int16_t slot, UnitIdRef item, int16_t count) {
    send(msg::DepotItem, npc, slot, item, count);
}

// Has the same argument list as depotItem and depotItemDiscard, so only the message constant
// decides what happens to the items.
void SendHandler::withdrawItem(UnitIdRef npc, int16_t slot, UnitIdRef item, int16_t count) {
    send(msg::WithdrawItem, npc, slot, item, count);
}

void SendHandler::addDepotFee(UnitIdRef npc, int32_t cellCount) {
    send(msg::AddDepotFee, npc, cellCount);
}

void SendHandler::addDepot(UnitIdRef npc, int32_t cellCount) {
    send(msg::AddDepot, npc, cellCount);
}

// Item use, item details and refining.

void SendHandler::ohUserItem(uint8_t consumableKind) {
    send(msg::OhUserItem, consumableKind);
}

// newName is a view into the caller's text and must stay valid until the call returns. Its length
// and content are passed on unchecked.
void SendHandler::modifyName(UnitIdRef renamingItem, std::string_view newName) {
    send(msg::ModifyName, renamingItem, newName);
}

void SendHandler::mailItemDetail(UnitIdRef mail, UnitIdRef item) {
    send(msg::MailItemDetail, mail, item);
}

void SendHandler::missionItemDetail(uint32_t taskNumber, UnitIdRef rewardItem) {
    send(msg::MissionItemDetail, taskNumber, rewardItem);
}

void SendHandler::itemDetail_itemTemplate(uint32_t templateId) {
    send(msg::ItemDetail_itemTemplate, templateId);
}

// The owner's role id accompanies the item.
void SendHandler::itemDetailChat(int32_t ownerRoleId, UnitIdRef item) {
    send(msg::ItemDetailChat, ownerRoleId, item);
}

void SendHandler::refiningMaterials(uint8_t place, int16_t slot, UnitIdRef item) {
    send(msg::RefiningMaterials, place, slot, item);
}

// Uses the same RefiningMaterials constant as refiningMaterials, but with the item id alone,
// without place and slot.
void SendHandler::updateItemInfo(UnitIdRef item) {
    send(msg::RefiningMaterials, item);
}

// The flag sits between place and slot. refiningRepair uses the same order under its own constant.
void SendHandler::refining(uint8_t place, uint8_t flag, int16_t slot, UnitIdRef item) {
    send(msg::Refining, place, flag, slot, item);
}

// Uses the Refining constant with two items and an option in place of the place, flag, slot and
// item that refining sends. Merging the two methods would lose one of the layouts.
void SendHandler::updateItem(UnitIdRef first, UnitIdRef second, uint8_t option) {
    send(msg::Refining, first, second, option);
}

void SendHandler::refiningRepairMaterials(uint8_t place, int16_t slot, UnitIdRef item) {
    send(msg::RefiningRepairMaterials, place, slot, item);
}

void SendHandler::refiningRepair(uint8_t place, uint8_t repairOption, int16_t slot, UnitIdRef item) {
    send(msg::RefiningRepair, place, repairOption, slot, item);
}

// slot is unsigned here, though refiningMaterials takes int16_t. Both are 16 bits wide, so -1
// converts to 65535 with the same bits.
void SendHandler::materialsLack(uint8_t place, uint16_t slot, UnitIdRef item) {
    send(msg::MaterialsLack, place, slot, item);
}

// confirmed follows the text, so its position in the message depends on how long the text is.
void SendHandler::getItemLettering(UnitIdRef item, std::string_view text, uint8_t confirmed) {
    send(msg::GetItemLettering, item, text, confirmed);
}

// slot is a single byte here, so 256 would turn into 0. No item id is passed; place and slot alone
// point to the item.
void SendHandler::useRefiningStone(uint8_t place, uint8_t slot, uint32_t stoneCount) {
    send(msg::UseRefiningStone, place, slot, stoneCount);
}

} // namespace quivane
