#pragma once

// An after-image: a copy of a player's figure that stands frozen in an attack and soon vanishes.

#include "Classes/unit/player/Player.h"

namespace quivane {

class IncidentalImage : public Player {
public:
    /// Autoreleased. Its seconds run once it is in the scene.
    static IncidentalImage* initIncidentalImage(const Player& player, float lifetime);

    /// Takes on the player's figure, frozen in the pose of its class's attack.
    bool init(const Player& player);
    void update(float) override {}
    /// An after-image that leaves the scene never comes back to finish.
    void onExit() override {
        unschedule(&IncidentalImage::doFinish);
        Player::onExit();
    }

private:
    void setIncidentalFrame(const Player& player);
    void doFinish(float) { removeFromParent(); }
};

} // namespace quivane
