#pragma once

// The beam of the soul-absorbing skill: a trail of particles that flies from a unit to the local player again
// and again, each time along another curve, until the unit is gone or the world removes the beam.

#include "Classes/unit/UnitId.h"
#include "quivanelab/g2d/QVNode.h"

#include <optional>

namespace engine {
class ParticleEmitter;
}

namespace quivane {

class LineEffect : public qv::QVNode {
public:
    /// Autoreleased, and already in flight. Null when the unit is not on the map.
    static LineEffect* nodeByUnitId(const UnitId& source);

    /// How long one flight over that many pixels takes.
    static float flightSeconds(float distance);

    explicit LineEffect(const UnitId& source);

    /// The middle of the unit; none once it has left the map.
    std::optional<engine::Point> getFromPoint() const;
    /// The middle of the local player.
    engine::Point getTargetPoint() const;

    void visit() override;

private:
    void fly(engine::Point from);
    void moveActionEnd();

    UnitId source_;
    engine::Ref<engine::ParticleEmitter> emitter_;
};

} // namespace quivane
