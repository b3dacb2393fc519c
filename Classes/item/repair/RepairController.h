#pragma once

// One repair of the player's equipment, from the fee to the result: at an NPC, through the VIP privilege or
// from the HUD's durability icon. When no repairer is in reach it offers to walk to the nearest one. It lives
// from the first request until the flow ends, and ends with the world.

#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/unit/UnitId.h"

#include <memory>

namespace quivane {

class RepairController {
public:
    /// What the server is asked to repair. The NPC menu offers both; the VIP and quick repairs use `kAll`.
    enum Mode : uint8_t {
        kWorn = 1,
        kAll = 2,
    };

    /// Made on first use.
    static RepairController* getInstance();
    /// Null while no repair is under way.
    static RepairController* current() { return instance.get(); }
    /// Ends the flow: its boxes close and its replies are no longer heard.
    static void release();

    /// A new request in a running flow replaces its NPC and mode.
    void repairByNPC(uint8_t mode, UnitIdRef npcId);
    void repairByVIP(uint8_t mode);
    void repairByVIPFast(uint8_t mode) { repairByVIP(mode); }

    void sendFee();
    void sendRepair();
    void sendFindNearestRepairer();
    /// Walks the player to the NPC, who is then spoken to.
    static void findRepairNPC(uint32_t mapId, uint32_t npcTemplateId, uint8_t x, uint8_t y);

    uint8_t getMode() const { return mode_; }
    const UnitId& getNpcId() const { return npcId_; }

    RepairController();

private:
    static std::unique_ptr<RepairController> instance;

    void onFee(NetPackage& package);
    void onRepaired(NetPackage& package);
    void onNearestRepairer(NetPackage& package);
    void offerNearestRepairer();

    UnitId npcId_; ///< Null for the VIP and quick repairs.
    uint8_t mode_ = kAll;
    Replies replies_;
    ConfirmBoxes boxes_;
};

} // namespace quivane
