#include "Classes/instance/pvp/PvpArenaMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/pvp.h"

namespace quivane {

PVPRequestToHelpString::PVPRequestToHelpString(uint8_t kind) : Request(msg::PvpHelpString), queueKind(kind) {}

void PVPRequestToHelpString::write(NetPackage& package) const {
    package.pushDataToBody(queueKind);
}

PVPRequestToQueueUp::PVPRequestToQueueUp(const UnitId& npc, uint8_t kind)
    : Request(msg::PvpQueueUp), npcId(npc), queueKind(kind) {}

// The id's eight bytes as stored, even when they are all zeros.
void PVPRequestToQueueUp::write(NetPackage& package) const {
    package.pushDataToBody(npcId.getData(), UnitId::kSize);
    package.pushDataToBody(queueKind);
}

PVPRequestToQuitQueueUp::PVPRequestToQuitQueueUp(uint8_t kind)
    : Request(msg::PvpQuitQueueUp), queueKind(kind) {}

void PVPRequestToQuitQueueUp::write(NetPackage& package) const {
    package.pushDataToBody(queueKind);
}

PVPResponseToQueueUp::PVPResponseToQueueUp() : Response(msg::PvpQueueUpReply) {}

void PVPResponseToQueueUp::read(NetPackage& package) {
    waitSeconds = package.popU32();
}

PVPNotifyToFightState::PVPNotifyToFightState() : Response(msg::ArenaState) {}

void PVPNotifyToFightState::read(NetPackage& package) {
    state = package.popU8();
    seconds = package.popU32();
}

PVPNotifyToFightResult::PVPNotifyToFightResult() : Response(msg::ArenaResult) {}

// Body: the outcome, the sixth figures and changes, B's name, figures 5 to 3 of each side in turns, the
// fight's length, A's name, then profession and second figure of A and of B.
void PVPNotifyToFightResult::read(NetPackage& package) {
    PvpFightFigures read;
    read.outcome = package.popU8();
    read.numberA6 = package.popU32();
    read.changeA = package.popI32();
    read.numberB6 = package.popU32();
    read.changeB = package.popI32();
    read.nameB = package.popString();
    read.numberA5 = package.popU32();
    read.numberB5 = package.popU32();
    read.numberA4 = package.popU32();
    read.numberB4 = package.popU32();
    read.numberA3 = package.popU32();
    read.numberB3 = package.popU32();
    read.fightSeconds = package.popU32();
    read.nameA = package.popString();
    read.professionA = package.popU32();
    read.numberA2 = package.popU32();
    read.professionB = package.popU32();
    read.numberB2 = package.popU32();
    if (!package.truncated())
        static_cast<PvpFightFigures&>(*this) = std::move(read);
}

PVPRequestToExitScene::PVPRequestToExitScene() : Request(msg::PvpExitScene) {}

} // namespace quivane
