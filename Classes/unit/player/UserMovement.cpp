// What the server hears of the local player's movement, and the step onto the next map.

#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/unit/player/User.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/SendHandler.h"

namespace quivane {

namespace {

/// How far a transfer zone reaches from the corner of its tile.
constexpr engine::Point kZoneReach{2 * kTileSize, kTileSize};

bool isInTransferZone(engine::Point position) {
    for (const MapNeighbour& neighbour : MainController::userData->neighbours) {
        for (const engine::Point tile : neighbour.points) {
            const engine::Point away = position - tile * kTileSize;
            if (std::abs(away.x) <= kZoneReach.x && std::abs(away.y) <= kZoneReach.y)
                return true;
        }
    }
    return false;
}

} // namespace

void User::move(float) {
    if (!move_.moving)
        return;
    preSendPos(getPosition(), direction_, MoveState::Moving, move_.speed);
    if (!checkMapChange(false))
        mapChangeSent = false;
}

void User::toWait() {
    Player::toWait();
    preSendPos(getPosition(), direction_, MoveState::Standing, move_.speed);
}

void User::changeDir(int16_t direction) {
    if (direction == direction_)
        return;
    Player::changeDir(direction);
    preSendPos(getPosition(), direction_, move_.moving ? MoveState::Moving : MoveState::Standing,
               move_.speed);
}

void User::actProcess() {
    // Having no orders is no reason to stand: the player steers.
    if (!actList_.empty())
        Player::actProcess();
}

void User::preSendPos(engine::Point position, int16_t direction, MoveState state, int16_t speed) {
    sync_.record(position, direction, state, speed);
}

void User::processSendPos() {
    if (isRestricted(kNoSync))
        return;
    if (sync_.takeTurn())
        sendMove(MoveState::Turned);
    if (checkSend()) {
        sendMove(sync_.state());
        sync_.stateSent();
        refreshSend();
    }
}

bool User::checkSend() const {
    return sync_.checkSend();
}

void User::refreshSend() {
    sync_.refreshSend();
}

void User::sendMove(MoveState state) const {
    SendHandler::userMove(mapId, uint16_t(int(getPositionX())), uint16_t(int(getPositionY())),
                          uint8_t(sync_.direction()), int8_t(state), uint16_t(sync_.speed()),
                          int16_t(move_.angle));
}

bool User::checkMapChange(bool force) {
    if (!isInTransferZone(getPosition())) {
        onTransferZone = false;
        return false;
    }
    if (!mapChangeSent && (!onTransferZone || force))
        requestMapChange();
    return true;
}

void User::requestMapChange() {
    mapChangeSent = true;
    onTransferZone = true;
    // A trip to a transfer point ends in its crossing. Kept, its destination would have the next map walk
    // straight back, and so on for ever.
    const engine::Point target{float(autoRunTargetX), float(autoRunTargetY)};
    if (autoRunTargetMap == mapId && isInTransferZone(target * kTileSize))
        autoRunTargetMap = 0;
    sendMove(MoveState::Standing);
    const engine::Point tile = tileAt(getPosition());
    SendHandler::changeMap(int16_t(tile.x), int16_t(tile.y), int8_t(direction_));
    showNetWait();
    releaseJoystick();

    forceWait();
    stopWalking();
    for (FollowTarget* route : {autoRun_.get(), follow_.get()}) {
        if (route)
            route->removeAllRoots();
    }
    if (OnHookAI* autoFight = MainController::userData->getOnHookAI())
        autoFight->stop(OnHookAI::kMapChange);
}

} // namespace quivane
