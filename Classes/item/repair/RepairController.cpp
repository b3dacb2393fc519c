/*
 * Runs a repair as a chain of requests and replies: the fee is asked for, a box shows it, and its
 * OK sends the repair itself. If no repairer is in reach, another box offers to look up the
 * nearest one and walk there. The NPC and mode kept in the one instance go into both the fee and
 * the repair request. A cancel, a refusal, a short package and a final reply all end in `release`,
 * which destroys the instance with its boxes and reply handlers.
 */
#include "Classes/item/repair/RepairController.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/equipment.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"

namespace quivane {
namespace {

constexpr TextId kRepaired{TextFile::Warning, 82};
constexpr TextId kRepairFee{TextFile::Warning, 83};
constexpr TextId kNoRepairerInReach{TextFile::Warning, 184};
constexpr TextId kWalkToRepairer{TextFile::Menu, 227};

/// The fee's answer when no repairer is in reach.
constexpr uint8_t kNoRepairer = 10;
constexpr uint8_t kFeeBoxPriority = 1;

} // namespace

std::unique_ptr<RepairController> RepairController::instance;

// The pointer is good only until the flow ends, so fetch it anew for each repair instead of
// keeping it.
RepairController* RepairController::getInstance() {
    if (!instance)
        instance = std::make_unique<RepairController>();
    return instance.get();
}

void RepairController::release() {
    // A reply's handler may end the flow: the handler keeps itself alive, and nothing runs after it.
    instance.reset();
}

RepairController::RepairController() {
    replies_.onAnswer(msg::RepairFeeReply, {this, &RepairController::onFee});
    replies_.onAnswer(msg::RepairReply, {this, &RepairController::onRepaired});
    replies_.onAnswer(msg::ReqFindRepairNPCReply, {this, &RepairController::onNearestRepairer});
}

void RepairController::repairByNPC(uint8_t mode, UnitIdRef npcId) {
    npcId_ = npcId.value();
    mode_ = mode;
    sendFee();
}

void RepairController::repairByVIP(uint8_t mode) {
    // Clears the NPC of an earlier request in the same flow, which would otherwise be sent along
    // with this one.
    npcId_ = UnitId();
    mode_ = mode;
    sendFee();
}

void RepairController::sendFee() {
    showNetWait();
    SendHandler::repairFee(mode_, npcId_);
}

void RepairController::sendRepair() {
    showNetWait();
    SendHandler::repair(mode_, npcId_);
}

void RepairController::sendFindNearestRepairer() {
    showNetWait();
    SendHandler::reqFindRepairNPC();
}

void RepairController::findRepairNPC(uint32_t mapId, uint32_t npcTemplateId, uint8_t x, uint8_t y) {
    GameWorld* world = GameWorld::current();
    if (!world || !world->getUser())
        return;
    // The world talks to the smith on arrival.
    world->getUser()->setAutoRunTargetLiser(world, npcTemplateId);
    world->setAutoRun(static_cast<uint16_t>(mapId), x, y);
}

void RepairController::onFee(NetPackage& package) {
    // Must come before the general test for failure, which would take this answer for a plain
    // refusal and end the flow.
    if (package.getResult() == kNoRepairer)
        return offerNearestRepairer();
    if (!package.succeeded()) {
        showRefusal(package);
        return release();
    }
    const uint32_t fee = package.popU32();
    // The server's own mark for this repair; the box only carries it.
    const uint8_t mark = package.popU8();
    // Tested before the box opens, so a fee from a short package is never offered.
    if (package.truncated())
        return release();
    // A repair asked for while the box waits changes the NPC and mode; the box repairs what its fee was for.
    boxes_.open({.text = text(kRepairFee, fee),
                 .onOk =
                     [this, mode = mode_, npcId = npcId_] {
                         // If a box for worn equipment at an NPC waits while a VIP repair of
                         // everything is requested, its OK puts mode 1 and that NPC back before
                         // sending.
                         mode_ = mode;
                         npcId_ = npcId;
                         sendRepair();
                     },
                 .onCancel = &RepairController::release,
                 .okCommand = "repairok",
                 .cancelCommand = "back",
                 .priority = kFeeBoxPriority,
                 .subject = mark});
}

void RepairController::offerNearestRepairer() {
    // Only a cancel ends the flow here. After OK the instance has to live on to hear where the
    // repairer is.
    boxes_.open({.text = text(kNoRepairerInReach),
                 .onOk = {this, &RepairController::sendFindNearestRepairer},
                 .onCancel = &RepairController::release,
                 .okCommand = "findRepairNPC",
                 .cancelCommand = "back",
                 .okCaption = text(kWalkToRepairer)});
}

void RepairController::onRepaired(NetPackage& package) {
    if (package.succeeded()) {
        showInfo(kRepaired);
        playSound(UiSound::Repair);
    } else {
        showRefusal(package);
    }
    release();
}

void RepairController::onNearestRepairer(NetPackage& package) {
    if (!package.succeeded()) {
        showRefusal(package);
        return release();
    }
    // The values must be read in the order they were packed: map, x, y, then the NPC's template.
    const uint32_t mapId = package.popU32();
    const uint8_t x = package.popU8();
    const uint8_t y = package.popU8();
    const uint32_t npcTemplateId = package.popU32();
    if (!package.truncated())
        findRepairNPC(mapId, npcTemplateId, x, y);
    // The walk is in the hands of the world by now and goes on without this instance.
    release();
}

} // namespace quivane
