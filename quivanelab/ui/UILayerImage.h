#pragma once

// A region of an image, as buttons and image boxes show it.

#include "quivanelab/g2d/Blend.h"
#include "quivanelab/g2d/ImageAnchor.h"
#include "quivanelab/g2d/Shapes.h"
#include "quivanelab/ui/SharedImage.h"

#include <memory>
#include <string>

namespace qv {

class Graphics2D;

class UILayerImage {
public:
    /// The holder frees its picture: on for one it loaded itself, off for one that a layout's resources keep.
    /// Copies share the picture, which goes with the last of them.
    bool releaseData = false;
    SharedImage image; ///< Without one, nothing is drawn.
    Rectangle2D region;
    std::string path;
    Blend blend = BLEND_ALPHA;

    UILayerImage() = default;
    virtual ~UILayerImage() = default;
    UILayerImage(const UILayerImage&) = delete;
    UILayerImage& operator=(const UILayerImage&) = delete;

    /// The whole of an image file, freed with the holder; null when it cannot be loaded.
    static std::unique_ptr<UILayerImage> createFromPath(const std::string& path);
    /// Shares the image and the release flag. The blend is not copied.
    std::unique_ptr<UILayerImage> copy() const;

    void render(Graphics2D* g, float x, float y) const;
    void render(Graphics2D* g, float x, float y, float width, float height) const;
    /// At its own size, placed inside the rectangle.
    void renderAnchor(Graphics2D* g, float x, float y, float width, float height, ImageAnchor anchor) const;
};

} // namespace qv
