#pragma once

// The shape of an irregular control: the pixels of its background picture that are not transparent.

#include "quivanelab/g2d/Shapes.h"

#include <memory>

namespace engine {
class Image;
}

namespace qv {
class XMLNode;
}

namespace ui {

class HitMask {
public:
    HitMask();
    ~HitMask();

    /// Loads the picture of the element's background. False when it has no background, or when there is a
    /// mask already; true even when the picture cannot be had.
    bool read(const qv::XMLNode& element);

    /// Whether the point lies on the picture, transparent or not.
    bool covers(qv::Point2D point) const;
    /// Without a picture, every point is a hit.
    bool isHit(qv::Point2D point) const;

private:
    std::unique_ptr<engine::Image> picture_;
};

} // namespace ui
