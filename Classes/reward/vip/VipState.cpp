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
    curVIPLevel_ = reply.vipLevel;
    curDiamonds_ = reply.vipDiamonds;
    nextDiamonds_ = reply.vipNextDiamonds;
    m_bVipIndex = reply.vipLevel;
}

bool VipState::readVipChange(NetPackage& package) {
    const uint8_t maxLevel = package.popU8();
    const uint8_t level = package.popU8();
    const uint32_t diamonds = package.popU32();
    const uint32_t nextDiamonds = package.popU32();
    if (package.truncated())
        return false;
    maxVIPLevel_ = maxLevel;
    curVIPLevel_ = level;
    curDiamonds_ = diamonds;
    nextDiamonds_ = nextDiamonds;
    MainController::userData->setCurVIP(level);
    return true;
}

} // namespace quivane
