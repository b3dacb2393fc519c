#pragma once

// The short animation by which a hit, a miss, a recovery or a gain shows over a unit. Its origin is the
// unit's head and its y grows upward, so the map holds it flipped. It removes itself.

#include "quivanelab/g2d/QVNode.h"

namespace quivane {

struct DamagedData;

class NumEffectShow : public qv::QVNode {
public:
    /// The `DamagedData::kind` of something that the local player has gained.
    static constexpr uint8_t kGain = 99;

    /// Autoreleased. Null for no record, a kind that shows nothing, and when its picture is missing.
    static NumEffectShow* getNode(const DamagedData* damage);

    /// How far out the number that is being made goes, 0 to 6: a unit's successive ones fan out, and then
    /// start again.
    static inline uint16_t flagNum = 0;

    /// Builds the children for the record and starts them. False for no record and for a kind that shows
    /// nothing.
    bool setNumEffect(const DamagedData* damage);
    /// Takes the whole number off the map, whichever of its children's last actions calls it.
    void finishShow(engine::Node* /*child*/) { safeRemoveFromParent(true); }
    /// Takes away just that child, the rest playing on.
    void hideShow(engine::Node* child) { child->removeFromParent(); }

    /// As a plain node: children below zero draw under it.
    void visit() override { engine::Node::visit(); }

private:
    bool showHit(const DamagedData& damage);
    bool showStatus(const DamagedData& damage);
    bool showRecovery(const DamagedData& damage);
    bool showGain(const DamagedData& damage);
    /// Adds the child, which plays the animation and then ends the show. False for null.
    bool play(engine::Node* child, int zOrder, const engine::Action& animation);
};

} // namespace quivane
