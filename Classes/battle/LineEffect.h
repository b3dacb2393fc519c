#pragma once

// The beam of the soul-absorbing skill: a trail of particles that flies from a unit to the local player again
// and again, each time along another curve, until the unit is gone or the world removes the beam.

#include "Classes/unit/UnitId.h"
#include "quivanelab/g2d/QVNode.h"

namespace engine {
class ParticleEmitter;
}

namespace quivane {

class LineEffect : public qv::QVNode {
public:
    /// Autoreleased, and already in flight. Null when there is no unit to fly from: a beam that could not
    /// start would stand at the map's corner until the skill ends.
    static LineEffect* nodeByUnitId(const UnitId* source);

    /// How long one flight over that many pixels takes.
    static float flightSeconds(float distance);

    explicit LineEffect(const UnitId& source);

    /// The middle of the unit; the origin once it has left the map.
    engine::Point getFromPoint() const;
    /// The middle of the local player.
    engine::Point getTargetPoint() const;

    void visit() override;

private:
    /// One flight; false when the unit has gone, and the world has been told to remove the beam.
    bool moveActionEnd();

    UnitId source_;
    engine::Ref<engine::ParticleEmitter> emitter_;
};

} // namespace quivane
