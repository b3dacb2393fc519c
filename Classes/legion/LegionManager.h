#pragma once

// The way into the guild for the rest of the game: the player's own guild record, whether the player may
// invite, the entries of the guild NPC dialog, and the guild operations that start outside the guild's own
// screens. It lives from its first use to the end of the process.

#include "Classes/unit/UnitId.h"
#include "engine/base/Ref.h"

#include <memory>
#include <optional>
#include <string>

namespace quivane {

class LegionNotifyCenter;
class LegionNpcMenu;
class LegionOP;
class Npc;
class NpcMenu;

class LegionManager {
public:
    /// The entries of the guild NPC dialog, numbered as `LM_GetLegionMenuTitle` takes them.
    enum MenuEntry : int { kGuildList = 0, kFound = 1, kDeclaration = 2, kQuit = 3 };

    static LegionManager* Intance();

    ~LegionManager();

    void LM_GetUserInfo();
    /// Opens the player's guild, or offers the guild list to a player without one.
    void LM_LegionInfo();
    /// The guild dialog of the NPC for the NPC function menu to show; null when it cannot be built.
    LegionNpcMenu* LM_GetMenu(NpcMenu* menu, Npc* npc);
    bool LM_IsCanInvite() const;
    LegionNotifyCenter* LM_GetNotify() { return centre_.get(); }
    LegionOP* operations() { return operations_.get(); }

    /// Remembers the NPC whose guild dialog is open.
    void LM_SetNPC(const UnitId& npc) { npc_ = npc; }
    void LM_Menu1() { LegionTableItem(npcOrNull()); }
    void LM_Menu2() { LegionCreateItem(npcOrNull()); }
    void LM_Menu3() { DeclarationItem(npcOrNull()); }
    /// Only for a member of a guild.
    void LM_Menu4();

    void LegionTableItem(const UnitId* npc);
    void LegionCreateItem(const UnitId* npc);
    void DeclarationItem(const UnitId* npc);
    void DisbandItem(const UnitId* npc);
    void QuitLegionItem(const UnitId* npc);

    /// The label of an entry of the guild NPC dialog; empty when the player is not offered it.
    static std::string LM_GetLegionMenuTitle(int entry);

private:
    LegionManager();

    const UnitId* npcOrNull() const { return npc_ ? &*npc_ : nullptr; }

    std::unique_ptr<LegionNotifyCenter> centre_;
    engine::Ref<LegionOP> operations_;
    /// A copy, for the NPC may leave the map while its dialog is open.
    std::optional<UnitId> npc_;
};

/// Replaces the player's guild record in `UserData`; an all-zero id is stored as none.
void storeLegionRecord(const UnitId& id, std::string name, uint8_t position, uint8_t rights);
/// The player's guild position, as `UserData` holds it; above 6 for none.
uint8_t legionPosition();
/// Whether that position belongs to a guild.
bool isInLegion(uint8_t position);

} // namespace quivane
