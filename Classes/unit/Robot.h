#pragma once

// A copy of a player that the server drives. Only its name plate, which is plainer, tells it from one.

#include "Classes/unit/player/Player.h"

namespace quivane {

class Robot : public Player {
public:
    /// Autoreleased.
    static Robot* initRobot();

    /// The plate stays while the settings ask for players' names.
    void setShowName(bool show) override;

private:
    NameColorKind relation() const;
    void hidePlate();
};

} // namespace quivane
