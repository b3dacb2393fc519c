#pragma once

// The way the rest of the game reaches the arena: its menu, the fight-state panel on the arena map, and the
// road back into the queue after a fight ("battle again"), which outlives the map change that leaving the
// arena makes.

#include "Classes/net/NetListeners.h"

#include <memory>

namespace quivane {

class MenuController;
class NetPackage;
class Npc;
class PvpArenaStateFollow;
class PvpResponseToMenuInfo;

/// Shows what a queue reply (`msg::PvpQueueUpReply`) says: why joining failed, or how long the wait will
/// likely be.
void showQueueJoinNotice(NetPackage& package);

/// Queues the player again once the next map has been built, and shows the answer.
class PvpArenaBattleAgain : public NetPackageListener {
public:
    static constexpr uint8_t kQueueKind = 4;

    PvpArenaBattleAgain();

    /// Sends the queue request, when the player asked to battle again.
    void reqBattleAgain();
    /// Shows the notice of a queue reply, then ends the road to battle again, which destroys this object.
    void onReceived(NetPackage& package) override;
};

class PvpArenaManage {
public:
    PvpArenaManage() = delete;

    /// The player asked to queue again after leaving the arena map.
    static inline bool battleAgain = false;
    static inline std::unique_ptr<PvpArenaBattleAgain> areanBattleAgain;

    /// The arena menu for a menu-info reply; `npc` is null away from an NPC. Null when it cannot be made.
    static MenuController* entryPvpNpcMenu(Npc* npc, std::unique_ptr<PvpResponseToMenuInfo> reply);

    /// A state notice (`msg::ArenaState`): updates the panel, or makes it and adds it to the game menu.
    static PvpArenaStateFollow* updateStateFollowNode(NetPackage& package);
    /// A fight result (`msg::ArenaResult`), for the panel when there is one.
    static void showFightResult(NetPackage& package);
    /// The fight is over (`msg::ArenaStateCleared`): the panel goes.
    static void clearStateFollowNode();

    /// Turning it off also ends the listener.
    static void setBattleAgain(bool again);
    /// Replaces any listener there is.
    static PvpArenaBattleAgain* createBattleAgainIns();
    static PvpArenaBattleAgain* getBattleAgainIns() { return areanBattleAgain.get(); }
    static bool battleAgainState() { return battleAgain; }
};

} // namespace quivane
