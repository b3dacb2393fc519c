#pragma once

// A pet on a map of low synchronisation. It is only told which tile to go to and finds the way itself. It
// catches up beyond ten queued moves and counts a halt reached within a tile.

#include "Classes/unit/Pet.h"

namespace quivane {

class SinglePet : public Pet {
public:
    /// Autoreleased.
    static SinglePet* initSinglePet();

    /// The walk starts with the next update.
    void autoMoveTo(const engine::Point& tile, int32_t speed);

    void actProcess() override;
    /// Works off the queue of orders, whose points are tiles.
    void petActProcess();
    /// Queues the walk along the grid path to `tile`, a move to each tile of it.
    void doAutoMove(engine::Point tile);
    /// Appends a move to `tile` at the pending speed.
    void createRoots(const engine::Point& tile);

    // The headings, as a player's: degrees counterclockwise from the east, on the screen's y going up.
    /// The point far ahead of `point`.
    static engine::Point createDesPosition(engine::Point point, float degrees);
    /// The heading from one point to another; the first heading is not read.
    static float fixDegree(float degrees, engine::Point from, engine::Point to);
    /// The heading that draws a unit at `from` onto the line that leaves `target` at that heading.
    static float fixMoveDegree(engine::Point target, float degrees, engine::Point from);
    /// The direction, 0 to 3, of a heading.
    static int16_t getDirFromDegree(int degrees);

protected:
    /// Moves and halts are the pet's own; every other order is worked as a monster's.
    bool processOrder() override;

private:
    // Each takes on the first order, and says whether the next is due at once.
    bool takeOrder(const ActPack& order);
    bool halt(const ActPack& order);
    bool walk(const ActPack& order);
    bool walkToHalt(const ActPack& order, engine::Point halt);

    std::optional<engine::Point> pendingTile_;
    int32_t pendingSpeed_ = 0;
};

} // namespace quivane
