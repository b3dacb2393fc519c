/*
 * Draws a region of a shared picture stretched to a rectangle, at its own size, or placed inside a
 * rectangle by an anchor. The drawing calls all end in the one that takes a width and height,
 * which sets the blend and skips a missing picture.
 */
#include "quivanelab/ui/UILayerImage.h"

#include "engine/base/Missing.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/g2d/IImage.h"

namespace qv {

std::unique_ptr<UILayerImage> UILayerImage::createFromPath(const std::string& path) {
    SharedImage image = IImage::createFromFile(path);
    if (!image) {
        engine::logMissing("picture", path);
        return nullptr;
    }
    auto holder = std::make_unique<UILayerImage>();
    // The size must be read before the picture is moved into the holder, which leaves the local
    // pointer null.
    holder->region = {0, 0, image->getWidth(), image->getHeight()};
    holder->image = std::move(image);
    holder->path = path;
    holder->releaseData = true;
    return holder;
}

std::unique_ptr<UILayerImage> UILayerImage::copy() const {
    auto holder = std::make_unique<UILayerImage>();
    holder->releaseData = releaseData;
    holder->image = image;
    holder->region = region;
    holder->path = path;
    return holder;
}

void UILayerImage::render(Graphics2D* g, float x, float y) const {
    render(g, x, y, region.width, region.height);
}

void UILayerImage::render(Graphics2D* g, float x, float y, float width, float height) const {
    g->setBlend(blend);
    if (!image)
        return;
    g->drawImageRegionSize(image->getTexture2D(), region.x, region.y, region.width, region.height, x, y,
                           width, height);
}

void UILayerImage::renderAnchor(Graphics2D* g, float x, float y, float width, float height,
                                ImageAnchor anchor) const {
    // The share divides the free space: a region 40 wide in a width of 100 with a share of 0.5
    // starts 30 to the right of x.
    render(g, x + (width - region.width) * horizontalShare(anchor),
           y + (height - region.height) * verticalShare(anchor));
}

} // namespace qv
