#pragma once

// One particle: its motion, its way along the layer's time line, and its life. There is no time step; every
// update is one frame.

#include "quivanelab/fx/ParticleLayer.h"

namespace qv_g2d {

class ParticleAffectNode {
public:
    virtual ~ParticleAffectNode() = default;

    /// Gives a new particle its place, motion and lifetime. A `range` replaces its origin shape's extent.
    void spawn(const ParticleLayer& layer, const qv::Rectangle2D* range);

    /// 0 at birth, 1 at death.
    virtual float getTimeLinePos() const = 0;
    virtual void update(const ParticleLayer& layer);

    /// Draws the particle, after the appearance's `renderBegin`, and leaves its alpha set.
    virtual void render(qv::Graphics2D& g, const ParticleLayer& layer) const;
    /// The same, and leaves its transform applied too.
    virtual void draw(qv::Graphics2D& g, const ParticleLayer& layer) const;

    const ParticleMotion& motion() const { return motion_; }
    float alpha() const { return alpha_.value; }

protected:
    float lifetime() const { return lifetime_; }

private:
    /// A value that follows keys of the time line. It passes at most one key in a frame.
    template <typename Value> struct Track {
        Value value;
        size_t current = 0;

        void updateTimeZoneRange(const ParticleLayer::Keys& keys, Value ParticleTimeNode::*field, float t);
    };

    float lifetime_ = 0;
    ParticleMotion motion_;
    Track<float> alpha_{1};
    Track<qv::Vector2D> scale_{{1, 1}};
    Track<float> spin_{0};
    Track<qv::Vector2D> endScale_{{1, 1}};
    Track<float> endSpin_{0};
};

} // namespace qv_g2d

namespace qv {

/// Which frame the particles of a layer show when they are sprites.
struct ParticleFrame {
    bool fixed = false; ///< Exactly this animation and frame; otherwise they play on from `frame`.
    int32_t animation = 0;
    int32_t frame = 0;
};

class ParticleDisplay : public qv_g2d::ParticleAffectNode {
public:
    explicit ParticleDisplay(ParticleFrame frame = {}) : frame_(frame) {}

    float getTimeLinePos() const override;
    void update(const qv_g2d::ParticleLayer& layer) override;

    virtual bool isEnd() const { return age_ > lifetime(); }
    virtual void start();
    virtual void stop() { active_ = false; }
    bool isActive() const { return active_; }

private:
    float age_ = 0;
    bool active_ = false;
    ParticleFrame frame_;
};

} // namespace qv
