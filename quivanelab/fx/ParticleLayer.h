#pragma once

// One emitter of a particle effect. Times are in frames, and angles in radians unless said otherwise.

#include "quivanelab/core/Comparable.h"
#include "quivanelab/fx/ParticleAffect.h"
#include "quivanelab/fx/ParticleAppearance.h"
#include "quivanelab/fx/ParticleOriginShape.h"

#include <memory>
#include <string>
#include <vector>

namespace qv_g2d {

/// A key of the time line. Each value counts only where its flag is set.
struct ParticleTimeNode : qv::Comparable<const ParticleTimeNode*> {
    /// The time line keeps the keys in the order of the file: none comes before another.
    int compareTo(const ParticleTimeNode* /*other*/) const override { return 0; }

    float position = 0; ///< 0 at birth, 1 at death.
    int32_t color = 0;  ///< Not drawn.
    bool enableColor = false;
    float alpha = 0;
    bool enableAlpha = false;
    qv::Vector2D scale;
    bool enableSize = false;
    float spin = 0; ///< Degrees.
    bool enableSpin = false;
    // A second scale and turn, applied inside the first.
    qv::Vector2D endScale;
    bool enableEndSize = false;
    float endSpin = 0; ///< Degrees.
    bool enableEndSpin = false;
};

struct ParticleLayer {
    using Keys = std::vector<ParticleTimeNode>;

    ParticleLayer() = default;
    ParticleLayer(ParticleLayer&&) = default;
    ParticleLayer& operator=(ParticleLayer&&) = default;
    virtual ~ParticleLayer() = default;

    /// A value that is drawn anew for each particle, up to `range` to either side.
    struct Spread {
        float value = 0;
        float range = 0;
    };

    std::string alias;
    std::unique_ptr<ParticleAppearance> appearance; ///< May be null.
    int32_t minAge = 0;
    int32_t maxAge = 0;
    int32_t particlesPerFrame = 0; ///< The size of one emission.
    int32_t delayFrames = 0;       ///< Between emissions.
    int32_t capacity = 0;
    bool continued = false;       ///< Emits by itself, not only on request.
    bool localCoordinate = false; ///< Its particles move with the emitter.

    qv::Vector2D origin;
    float originRotation = 0;
    qv::Vector2D originScale{1, 1};
    std::unique_ptr<ParticleOriginShape> originShape; ///< Null for a point.

    bool spawnFromOriginAngle = false; ///< Particles fly away from the origin instead of at `spawnAngle`.
    Spread spawnAngle;
    Spread spawnVelocity;
    Spread spawnAcceleration;
    Spread spawnDamping;

    std::vector<std::unique_ptr<ParticleAffect>> affects;

    /// All keys in file order, and those of them that set each value.
    Keys timeLine;
    Keys alphaKeys;
    Keys sizeKeys;
    Keys spinKeys;
    Keys endSizeKeys;
    Keys endSpinKeys;

    Keys::const_iterator getTimeLineStart() const { return timeLine.begin(); }
    Keys::const_iterator getTimeLineEnd() const { return timeLine.end(); }

    virtual void reloadImage() const {
        if (appearance)
            appearance->reloadImage();
    }
};

} // namespace qv_g2d
