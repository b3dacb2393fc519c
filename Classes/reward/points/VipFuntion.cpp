#include "Classes/reward/points/VipFuntion.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/net/SendHandler.h"
#include "Classes/unit/UnitId.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"

#include <cstdint>

namespace quivane {
namespace {

/// Every piece the player wears and carries.
constexpr uint8_t kRepairAll = 1;
constexpr uint8_t kSecondNation = 2;

// The smiths by nation: the second nation's serves both the fee and the repair; for the first, the fee is
// asked of one and the repair of another.
constexpr uint8_t kSecondNationSmith[UnitId::kSize] = {0x7f, 0x8d, 0x46, 0x51, 0x6d, 0x01, 0x00, 0x00};
constexpr uint8_t kFirstNationFeeSmith[UnitId::kSize] = {0xa4, 0x8d, 0x46, 0x51, 0x60, 0x01, 0x00, 0x00};
constexpr uint8_t kFirstNationRepairSmith[UnitId::kSize] = {0xbb, 0x1c, 0x4c, 0x51, 0xfb, 0x00, 0x00, 0x00};

bool ofSecondNation() {
    const GameWorld* world = GameWorld::current();
    return world && world->getUser() && world->getUser()->getNation() == kSecondNation;
}

} // namespace

void VipFuntion::requestRepair() {
    showNetWait();
    SendHandler::repairFee(kRepairAll, UnitId(ofSecondNation() ? kSecondNationSmith : kFirstNationFeeSmith));
}

void VipFuntion::sendRepair() {
    showNetWait();
    SendHandler::repair(kRepairAll, UnitId(ofSecondNation() ? kSecondNationSmith : kFirstNationRepairSmith));
}

} // namespace quivane
