#pragma once

// An after-image: a copy of a player's figure that stands frozen in an attack and soon vanishes.

#include "Classes/unit/player/Player.h"

namespace quivane {

class IncidentalImage : public Player {
public:
    /// Autoreleased. Its seconds run once it is in the scene.
    static IncidentalImage* initIncidentalImage(const Player& player, float lifetime);

    bool init() override;
    void update(float) override {}

private:
    void copyLook(const Player& player);
    void setIncidentalFrame(const Player& player);
    void doFinish() { removeFromParent(); }
};

} // namespace quivane
