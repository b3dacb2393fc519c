#pragma once

// A copy of a player standing in a panel, dressed like its source and following its changes of equipment
// and effects for as long as it is linked to it. A copy is no local player: it makes no sound, and it wears
// everything whatever the map's low-resolution mode.
//
// A preview that goes leaves its source by itself, in the game as on the role screens, and only where it is
// still the source's listener: clearing the link by hand would cut off a newer preview of the same player,
// and a link left behind would have the source call a preview that is gone.

#include "Classes/unit/player/PlayerListeners.h"
#include "engine/base/Ref.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {

class Player;

class RoleShow : public ui::UIComponent, public ChangeEquipListener {
public:
    /// Autoreleased. Give it its size and place, then `show`.
    static RoleShow* node(Player* player);

    using ui::UIComponent::init;
    bool init(Player* player);
    /// Dresses a new copy, in place of the one shown.
    void show();
    /// The copy; null before `show`.
    Player* getPlayer() const { return copy_; }
    /// Dresses the copy in what the source wears now.
    void resetPlayer();

    /// Makes the local player on the map the source that the copy follows.
    void setUserChangeListener();
    void clearUserChangeListener();

    void changeEquip(int16_t slot, uint32_t id, uint8_t weaponType) override;
    void createParticleEffect(int id, int kind) override;
    void removeParticleEffect(int id, int kind) override;

private:
    Player* playerCopy();

    engine::Ref<Player> source_;
    Player* copy_ = nullptr; ///< A child.
};

} // namespace quivane
