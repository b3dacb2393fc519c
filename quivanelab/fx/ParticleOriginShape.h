#pragma once

// The areas in which the particles of a layer are born.

#include "quivanelab/core/Vector2D.h"
#include "quivanelab/g2d/Shapes.h"

namespace qv {
class XMLNode;
}

namespace qv_g2d {

class ParticleOriginShape {
public:
    virtual ~ParticleOriginShape() = default;

    virtual void init(const qv::XMLNode& node) = 0;
    /// Into `out`, which the caller has zeroed. A `range`, if there is one, replaces the shape's own extent.
    virtual void getRandomPosition(qv::Vector2D& out, const qv::Rectangle2D* range) const = 0;
};

class ParticleOriginRing final : public ParticleOriginShape {
public:
    void init(const qv::XMLNode& node) override;
    void getRandomPosition(qv::Vector2D& out, const qv::Rectangle2D* range) const override;

private:
    float radius1_ = 0;
    float radius2_ = 0;
};

class ParticleOriginRectangle final : public ParticleOriginShape {
public:
    void init(const qv::XMLNode& node) override;
    void getRandomPosition(qv::Vector2D& out, const qv::Rectangle2D* range) const override;

private:
    qv::Rectangle2D area_;
    bool borderOnly_ = false;
    float borderRange_ = 0;
};

} // namespace qv_g2d
