#include "Classes/net/SendHandler.h"

#include "Classes/net/messages/autofight.h"
#include "Classes/net/messages/combat.h"
#include "Classes/net/messages/shortcut.h"
#include "Classes/net/messages/world.h"
#include "Classes/net/requests/RequestBody.h"

namespace quivane {

using namespace request;

// The clock, the shortcut bar and settings.

void SendHandler::requestSystemClock(uint32_t secondsSinceEpoch) {
    send(msg::RequestSystemClock, secondsSinceEpoch);
}

void SendHandler::useItemFast(uint8_t slot, UnitIdRef target) {
    send(msg::UseItemFast, slot, target);
}

void SendHandler::setItemFast(uint8_t shortcutSlot, UnitIdRef item) {
    send(msg::SetItemFast, shortcutSlot, item);
}

void SendHandler::delFast(uint8_t shortcutSlot) {
    send(msg::DelFast, shortcutSlot);
}

void SendHandler::updateFast(uint8_t sourceSlot, uint8_t destinationSlot) {
    send(msg::UpdateFast, sourceSlot, destinationSlot);
}

void SendHandler::ShowPlayer(int32_t show) {
    send(msg::ShowPlayer, show);
}

void SendHandler::checkTime(int32_t secondsSinceLast) {
    send(msg::CheckTime, secondsSinceLast);
}

void SendHandler::sendCheckCode(uint16_t kind, uint32_t code) {
    send(msg::SendCheckCode, kind, code);
}

void SendHandler::sendCheckCode(uint16_t kind, MessageType type, uint32_t code) {
    send(type, kind, code);
}

void SendHandler::setPopUpOptions(uint8_t optionKind, uint8_t value) {
    send(msg::SetPopUpOptions, optionKind, value);
}

// The map, movement, death and travel.

void SendHandler::deadSelect(uint8_t choice) {
    send(msg::DeadSelect, choice);
}

void SendHandler::reqReturnTrip() {
    send(msg::ReqReturnTrip);
}

void SendHandler::changeMap(int16_t tileX, int16_t tileY, int8_t direction) {
    send(msg::ChangeMap, tileX, tileY, direction);
}

void SendHandler::notifyCurrentRes(std::span<const int32_t> resources) {
    send(msg::NotifyCurrentRes, counted<uint32_t>(resources));
}

void SendHandler::userMove(uint16_t mapId, uint16_t x, uint16_t y, uint8_t direction, int8_t moveState,
                           uint16_t speed, int16_t heading) {
    auto package = build(mapId, x, y, direction, speed, heading);
    package->setResult(static_cast<uint8_t>(moveState));
    SocketController::fileHead(msg::UserMove, std::move(package));
}

void SendHandler::userAttack(uint32_t skillId, UnitIdRef target) {
    send(msg::UserAttack, target, skillId);
}

void SendHandler::gatherItem(UnitIdRef object, int16_t actionId) {
    send(msg::GatherItem, object, actionId);
}

void SendHandler::breakSkill() {
    send(msg::BreakSkill);
}

void SendHandler::getRoots(int16_t mapId, int16_t x, int16_t y) {
    const uint8_t hasPosition = x > 0 || y > 0;
    send(msg::GetRoots, mapId, hasPosition, x, y);
}

void SendHandler::getPlayerEqu() {
    send(msg::GetPlayerEqu);
}

// Automatic fighting.

void SendHandler::loadOHSet() {
    send(msg::LoadOHSet);
}

void SendHandler::getPvPTime() {
    send(msg::GetPvPTime);
}

void SendHandler::startOnHook() {
    send(msg::StartOnHook);
}

void SendHandler::stopOnHook() {
    send(msg::StopOnHook);
}

void SendHandler::getOHItemList(uint8_t listKind) {
    send(msg::GetOHItemList, listKind);
}

void SendHandler::getOHItemDetail(int32_t itemNumber) {
    send(msg::GetOHItemDetail, itemNumber);
}

// Skill displays, protection and simulated fights.

void SendHandler::getSkillDisplayConfig(int32_t skillId) {
    send(msg::GetSkillDisplayConfig, skillId);
}

void SendHandler::removePvpProtect() {
    send(msg::RemovePvpProtect);
}

void SendHandler::lowMonsterDead(int32_t monsterNumber, UnitIdRef monster) {
    send(msg::LowMonsterDead, monsterNumber, monster);
}

void SendHandler::lowUserDead() {
    send(msg::LowUserDead);
}

} // namespace quivane
