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
    void autoMoveTo(engine::Point tile, int16_t speed);

    void actProcess() override;

private:
    struct Destination {
        engine::Point tile;
        int16_t speed = 0;
    };

    void doAutoMove(const Destination& destination);
    void createRoots(engine::Point tile, int16_t speed);
    // Moves are walked here, in the pet's own way; every other order as a monster's.

    void petActProcess();
    // Each takes on the first order, and says whether the next is due at once.
    bool takeOrder();
    bool walk(const ActPack& order);
    bool walkToHalt(const ActPack& order, engine::Point halt);

    std::optional<Destination> pending_;
};

} // namespace quivane
