/*
 * Keeps the VIP figures in static fields and fills them from two sources, the full level reply and
 * the shorter change message. Both are read to the end before anything is stored, so a cut body
 * leaves the old figures whole.
 */
#include "Classes/reward/vip/VipState.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/reward/vip/VipMessages.h"

namespace quivane {

void VipState::requestVIPLevelContent() {
    SendHandler::sendMessage(QVVIPLevelRequest());
    SendHandler::sendMessage(QVVIPGiftBagRequest());
}

void VipState::updateVipInfo(NetPackage& package) {
    if (package.getType() != msg::VipLevelReply)
        return;
    if (!package.succeeded())
        return showRefusal(package);

    QVVIPLevelResponse reply;
    reply.read(package);
    if (package.truncated())
        return;
    curVIPLevel = reply.vipLevel;
    curDiamonds = reply.vipDiamonds;
    nextDiamonds = reply.vipNextDiamonds;
    // The index is a level less one, so a player at level 3 gets 3, which is the page of level 4.
    m_bVipIndex = reply.vipLevel;
}

bool VipState::readVipChange(NetPackage& package) {
    const uint8_t maxLevel = package.popU8();
    const uint8_t level = package.popU8();
    const uint32_t diamonds = package.popU32();
    const uint32_t nextTotal = package.popU32();
    if (package.truncated())
        return false;
    // `m_bVipIndex` is left alone, so the level being browsed does not jump.
    setMaxVIPLevel(maxLevel);
    setCurVIPLevel(level);
    setCurVIPDiamonds(diamonds);
    setNextVIPDiamods(nextTotal);
    MainController::userData->setCurVIP(level);
    return true;
}

} // namespace quivane
