#pragma once

// Another player on a map of low synchronisation. It is only told where to go and finds the way itself. With
// nothing to do it makes a show of fighting the simulated monsters, which hurts none of them.

#include "Classes/unit/player/Player.h"

namespace quivane {

class GameWorld;

class SinglePlayer : public Player {
public:
    /// Autoreleased.
    static SinglePlayer* initSinglePlayer();
    /// Whether the whole parts of both distances are at most `range`.
    static bool inArea(engine::Point a, engine::Point b, int range);

    /// In pixels; (0, 0) is none. The walk starts with the next update.
    void autoMoveTo(const engine::Point& target, int32_t speed);

    void update(float seconds) override;
    void actProcess() override;
    /// Queues the walk along the grid path to `target`, in straight legs.
    void doAutoMove(engine::Point target);
    /// Appends a leg to `point`, which ends in a stop.
    void createRoots(const engine::Point& point);

private:
    bool isIdle() const;
    void passTheTime(GameWorld& world);
    Unit* chooseOpponent(GameWorld& world) const;
    void attack(GameWorld& world, Unit& opponent);
    void releaseOpponent();

    std::optional<engine::Point> pendingTarget_;
    float idleTime_ = 0;
};

} // namespace quivane
