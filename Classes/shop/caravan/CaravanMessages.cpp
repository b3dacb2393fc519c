/*
 * Writes the bodies of the caravan requests and reads those of the replies. Each constructor hands
 * its message id to the base class, and the requests that carry data add a write of their own.
 * Fields are pushed and popped in the order of the body, so the order of the statements is the
 * format: moving one shifts every value after it. Times arrive as whole numbers and are kept as
 * floats.
 */
#include "Classes/shop/caravan/CaravanMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/caravan.h"
#include "Classes/net/messages/event.h"

namespace quivane {

RunBusinessRequest::RunBusinessRequest() : Request(msg::RunBusiness) {}
StartRunBusinessInfoRequset::StartRunBusinessInfoRequset() : Request(msg::StartRunBusinessInfo) {}
RunBusinessLeaveRequset::RunBusinessLeaveRequset() : Request(msg::RunBusinessLeave) {}
QuickRunBusinessRequset::QuickRunBusinessRequset() : Request(msg::QuickRunBusiness) {}

StartRunBusinessRequset::StartRunBusinessRequset() : Request(msg::StartRunBusiness) {}

void StartRunBusinessRequset::write(NetPackage& package) const {
    package.pushDataToBody(roadType_);
    package.pushString(friendName_);
}

RobberyRunBusinessRequset::RobberyRunBusinessRequset() : Request(msg::RobberyRunBusiness) {}

// Has the same body as EnterRunBusinessFlagRequset, a lone role id; only the message id tells the
// two apart.
void RobberyRunBusinessRequset::write(NetPackage& package) const {
    package.pushDataToBody(roleId_);
}

EnterRunBusinessFlagRequset::EnterRunBusinessFlagRequset() : Request(msg::EnterRunBusinessFlag) {}

void EnterRunBusinessFlagRequset::write(NetPackage& package) const {
    package.pushDataToBody(roleId_);
}

// Reads one entry of the track's list. The order is that of the body, not that of the struct,
// where the name comes first.
RunBusinessPlayer RunBusinessPlayer::read(NetPackage& package) {
    RunBusinessPlayer player;
    player.type = package.popU8();
    player.roleId = package.popI32();
    player.remainTime = float(package.popU32());
    player.totalTime = float(package.popU32());
    player.name = package.popString();
    return player;
}

// The flag is ignored, here and in the other replies' constructors.
RunBusinessResponse::RunBusinessResponse(bool) : Response(msg::RunBusinessReply) {}

void RunBusinessResponse::read(NetPackage& package) {
    playerPer_ = package.popU8();
    cdTime_ = float(package.popU32());
    remainTime_ = float(package.popU32());
    messages = readList<uint8_t>(package, &NetPackage::popString);
    // Taken from the list as read, so the count matches it even when a truncated reply leaves it
    // empty.
    msgNum_ = int(messages.size());
    players = readList<uint16_t>(package, RunBusinessPlayer::read);
    playerNum_ = int(players.size());
}

StartRunBusinessInfoResponse::StartRunBusinessInfoResponse(bool) : Response(msg::StartRunBusinessInfoReply) {}

void StartRunBusinessInfoResponse::read(NetPackage& package) {
    roads = readList<uint8_t>(package, [](NetPackage& body) {
        RunBusinessItem road;
        road.id = body.popI32();
        road.name = body.popString();
        // Two bytes here, against four for the times in the other replies, so a road's time is at
        // most 65535.
        road.time = float(body.popU16());
        road.description = body.popString();
        return road;
    });
    // An empty list has no front to select. The first road matches the place 0 that a
    // StartRunBusinessRequset starts with.
    if (!roads.empty())
        roads.front().selected = true;
    roadNum_ = int(roads.size());
}

RunBusinessOverResponse::RunBusinessOverResponse(bool) : Response(msg::CaravanSettled) {}

void RunBusinessOverResponse::read(NetPackage& package) {
    winType_ = package.popU8();
    strTip_ = package.popString();
}

RobberyRunBusinessResponse::RobberyRunBusinessResponse(bool) : Response(msg::RobberyRunBusinessReply) {}

void RobberyRunBusinessResponse::read(NetPackage& package) {
    plundType_ = package.popU8();
    profId_ = package.popU8();
    playerName_ = package.popString();
    friendName_ = package.popString();
    // Text, not a number, unlike the percentage that follows the names.
    playerHp_ = package.popString();
    playerPer_ = package.popU8();
    remainTime_ = float(package.popU32());
    awardNum_ = package.popU32();
}

StartRunBusinessResponse::StartRunBusinessResponse(bool) : Response(msg::StartRunBusinessReply) {}

void StartRunBusinessResponse::read(NetPackage& package) {
    playerPer_ = package.popU8();
    remainTime_ = float(package.popU32());
}

// Declares no read of its own, as it keeps no fields.
EnterRunBusinessFlagResponse::EnterRunBusinessFlagResponse(bool) : Response(msg::EnterRunBusinessFlagReply) {}

} // namespace quivane
