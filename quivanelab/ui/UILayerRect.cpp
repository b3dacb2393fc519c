/*
 * Paints a component's background as a filled colour, a sprite or a picture, which may be cut into
 * pieces so that its corners keep their size while the edges and centre fill the rest. Each
 * drawing moves the origin to the target's top left, picks the painter by style, and undoes the
 * move afterwards. Pictures enter through one holding step, where the release flag decides whether
 * a lent picture is taken over. Source pieces are measured from the region's corner and target
 * pieces from the origin.
 */
#include "quivanelab/ui/UILayerRect.h"

#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/g2d/world/CSpriteMeta.h"

#include <algorithm>

namespace qv {
namespace {

/// Held so that the picture is freed with the last of its holders: a lent one is taken over.
SharedImage ownImage(SharedImage image) {
    // A lent pointer has a picture but a use count of 0. Wrapping the bare pointer starts a new
    // count that will free it, so a picture may be taken over only once; one that is already
    // counted is just shared.
    return image && image.use_count() == 0 ? SharedImage(image.get()) : image;
}

} // namespace

std::unique_ptr<UILayerRect> UILayerRect::createWithColor(const Color& fill, const Color& border) {
    auto rect = std::make_unique<UILayerRect>(UILayerStyle::Color);
    rect->fillColor = fill;
    rect->borderColor = border;
    // The border colour stays unseen until a width is set.
    rect->borderWidth = 0;
    return rect;
}

std::unique_ptr<UILayerRect> UILayerRect::createWithImage(SharedImage image, UILayerStyle style,
                                                          uint16_t clip) {
    // Without a picture the caller still gets a usable rectangle, in the colour style, and not
    // null.
    if (!image)
        return std::make_unique<UILayerRect>(UILayerStyle::Color);
    auto rect = std::make_unique<UILayerRect>(style);
    rect->setImage({}, std::move(image), clip);
    return rect;
}

std::unique_ptr<UILayerRect> UILayerRect::copy() const {
    auto rect = std::make_unique<UILayerRect>(style);
    rect->fillColor = fillColor;
    rect->borderColor = borderColor;
    rect->borderWidth = borderWidth;
    rect->repeat = repeat;
    // The flag goes before the picture because setImage reads it. The overload with a region is
    // used so that a partial region is not reset to the whole picture.
    rect->releaseData = releaseData;
    rect->setImage(imageName, image, clipSize, region);
    return rect;
}

void UILayerRect::setAutoReleaseData(bool release) {
    releaseData = release;
    // Turning the flag on takes over a lent picture already held. Turning it off gives nothing
    // back: a counted picture stays counted.
    image = holdImage(std::move(image));
}

SharedImage UILayerRect::holdImage(SharedImage newImage) const {
    return releaseData ? ownImage(std::move(newImage)) : newImage;
}

void UILayerRect::setSprite(CSpriteMeta* newSprite, uint16_t newAnimation) {
    sprite = newSprite;
    animation = newAnimation;
    frame = 0;
    // Setting null leaves the style and the region as they were.
    if (!sprite)
        return;
    style = UILayerStyle::Sprite;
    CCD bounds;
    // Only the size is taken from the bounds; the region's position stays, and without visible
    // bounds so does its former size.
    if (sprite->getVisibleBounds(animation, bounds)) {
        region.width = float(bounds.getWidth());
        region.height = float(bounds.getHeight());
    }
}

// The region becomes the whole picture, so a narrower one has to be set afterwards. A null picture
// leaves the region alone.
void UILayerRect::setImage(SharedImage newImage) {
    image = holdImage(std::move(newImage));
    if (image)
        region = {0, 0, image->getWidth(), image->getHeight()};
}

void UILayerRect::setImage(std::string name, SharedImage newImage) {
    imageName = std::move(name);
    setImage(std::move(newImage));
}

void UILayerRect::setImage(std::string name, SharedImage newImage, uint16_t clip) {
    setImage(std::move(name), std::move(newImage));
    clipSize = clip;
}

void UILayerRect::setImage(std::string name, SharedImage newImage, uint16_t clip,
                           const Rectangle2D& newRegion) {
    imageName = std::move(name);
    image = holdImage(std::move(newImage));
    clipSize = clip;
    region = newRegion;
}

void UILayerRect::render(Graphics2D* g, float x, float y, float width, float height) {
    if (style == UILayerStyle::Null)
        return;
    g->pushTransform();
    g->translate(x, y);
    if (style == UILayerStyle::Color)
        renderColor(*g, width, height);
    else if (style == UILayerStyle::Sprite)
        renderSprite(*g, width, height);
    else if (image)
        renderImage(*g, width, height);
    // The painters return to here even when they leave early, so the push above is matched for
    // every style.
    g->popTransform();
}

void UILayerRect::renderColor(Graphics2D& g, float w, float h) const {
    // The border is a full rectangle with the fill laid over its middle: a 100 by 40 target with a
    // border of 2 gets a fill of 96 by 36 at (2, 2).
    const float b = borderWidth;
    if (b > 0) {
        g.setColor(borderColor);
        g.fillRect(0, 0, w, h);
    }
    g.setColor(fillColor);
    g.fillRect(b, b, w - 2 * b, h - 2 * b);
}

void UILayerRect::renderSprite(Graphics2D& g, float w, float h) {
    g.setBlend(blend);
    if (!sprite)
        return;
    // The sprite is drawn about the centre of the target, not from its top left.
    g.translate(w / 2, h / 2);
    sprite->render(g, animation, frame);
    const int frameCount = sprite->getFrameCount(animation);
    // The animation moves on one frame per drawing, not by time. With 4 frames, 3 is followed by
    // 0; the check keeps an empty animation from dividing by zero.
    frame = frameCount > 0 ? uint16_t((frame + 1) % frameCount) : 0;
}

void UILayerRect::renderImage(Graphics2D& g, float w, float h) const {
    g.setBlend(blend);
    g.setColor(COLOR_WHITE);
    // The piece calls below pass no texture and rely on the one chosen here.
    g.beginImage(image->getTexture2D());
    switch (style) {
    case UILayerStyle::All9:
        return renderAll9(g, w, h);
    case UILayerStyle::All8:
        return renderAll8(g, w, h);
    case UILayerStyle::H012:
        return renderH012(g, w, h);
    case UILayerStyle::V036:
        return renderV036(g, w, h);
    case UILayerStyle::HLM:
        return renderHLM(g, w, h);
    case UILayerStyle::VTM:
        return renderVTM(g, w, h);
    case UILayerStyle::Back4:
        return renderBack4(g, w, h);
    case UILayerStyle::Back4Center:
        return renderBack4Center(g, w, h);
    default:
        return;
    }
}

void UILayerRect::loopPiece(Graphics2D& g, const Rectangle2D& source, const Rectangle2D& target) const {
    g.drawRegionLoop(region.x + source.x, region.y + source.y, source.width, source.height, target.x,
                     target.y, target.width, target.height, repeat);
}

void UILayerRect::drawCorner(Graphics2D& g, float sourceX, float sourceY, float x, float y) const {
    g.drawImageRegion(region.x + sourceX, region.y + sourceY, clipSize, clipSize, x, y);
}

void UILayerRect::renderAll9(Graphics2D& g, float w, float h) const {
    const float c = clipSize;
    // With a 30 by 30 region, a clip of 10 and a 100 by 50 target, the 10 by 10 centre fills 80 by
    // 30 from (10, 10).
    loopPiece(g, {c, c, region.width - 2 * c, region.height - 2 * c}, {c, c, w - 2 * c, h - 2 * c});
    render0123_5678(g, w, h);
}

void UILayerRect::renderAll8(Graphics2D& g, float w, float h) const {
    const float c = clipSize;
    g.setColor(fillColor);
    g.fillRect(c, c, w - 2 * c, h - 2 * c);
    render0123_5678(g, w, h);
}

// The pieces are numbered row by row; these are all but the centre.
void UILayerRect::render0123_5678(Graphics2D& g, float w, float h) const {
    const float c = clipSize;
    const float right = region.width - c;
    const float bottom = region.height - c;
    // The edges run between the corners: top, bottom, left, then right. Only their length follows
    // the target, while their thickness stays at the clip size.
    loopPiece(g, {c, 0, right - c, c}, {c, 0, w - 2 * c, c});
    loopPiece(g, {c, bottom, right - c, c}, {c, h - c, w - 2 * c, c});
    loopPiece(g, {0, c, c, bottom - c}, {0, c, c, h - 2 * c});
    loopPiece(g, {right, c, c, bottom - c}, {w - c, c, c, h - 2 * c});
    drawCorner(g, 0, 0, 0, 0);
    drawCorner(g, right, 0, w - c, 0);
    drawCorner(g, 0, bottom, 0, h - c);
    drawCorner(g, right, bottom, w - c, h - c);
}

void UILayerRect::renderH012(Graphics2D& g, float w, float h) const {
    const Rectangle2D& r = region;
    // In a narrow target the caps are cut, not squeezed: with a clip of 10 and a width of 12, each
    // shows its outer 6 and no middle is drawn.
    const float cap = std::min(float(clipSize), w / 2);
    if (w > 2 * cap)
        g.drawRegionLoopH(r.x + cap, r.y, r.width - 2 * cap, r.height, cap, 0, w - 2 * cap, h, repeat);
    if (w > 0) {
        g.drawImageRegionSize(r.x, r.y, cap, r.height, 0, 0, cap, h);
        g.drawImageRegionSize(r.x + r.width - cap, r.y, cap, r.height, w - cap, 0, cap, h);
    }
}

void UILayerRect::renderV036(Graphics2D& g, float w, float h) const {
    const Rectangle2D& r = region;
    const float c = clipSize;
    // With a region 30 high, a clip of 10 and a target 90 high, the middle 10 fill 70. The two
    // ends keep their height and stretch across the width.
    g.drawRegionLoopV(r.x, r.y + c, r.width, r.height - 2 * c, 0, c, w, h - 2 * c, repeat);
    g.drawImageRegionSize(r.x, r.y, r.width, c, 0, 0, w, c);
    g.drawImageRegionSize(r.x, r.y + r.height - c, r.width, c, 0, h - c, w, c);
}

void UILayerRect::renderHLM(Graphics2D& g, float w, float h) const {
    const float c = clipSize;
    // The region has no right column, so all that follows the left one is middle.
    const float middle = region.width - c;
    const float bottom = region.height - c;
    const auto drawLeftEdge = [&] { loopPiece(g, {0, c, c, bottom - c}, {0, c, c, h - 2 * c}); };
    const auto drawLeftCorners = [&] {
        drawCorner(g, 0, 0, 0, 0);
        drawCorner(g, 0, bottom, 0, h - c);
    };
    loopPiece(g, {c, c, middle, bottom - c}, {c, c, w - 2 * c, h - 2 * c});
    loopPiece(g, {c, 0, middle, c}, {c, 0, w - 2 * c, c});
    loopPiece(g, {c, bottom, middle, c}, {c, h - c, w - 2 * c, c});
    drawLeftEdge();
    g.pushTransform();
    g.translate(w, 0);
    // After the shift and the flip, x lands at w - x: in a width of 100 the left column at 0 to 10
    // appears at 90 to 100, and serves as the right side.
    g.scale(-1, 1);
    drawLeftEdge();
    drawLeftCorners();
    g.popTransform();
    drawLeftCorners();
}

void UILayerRect::renderVTM(Graphics2D& g, float w, float h) const {
    const float c = clipSize;
    // The region has no bottom row, so all that lies below the top one is middle.
    const float middle = region.height - c;
    const float right = region.width - c;
    const auto drawTopEdge = [&] { loopPiece(g, {c, 0, right - c, c}, {c, 0, w - 2 * c, c}); };
    const auto drawTopCorners = [&] {
        drawCorner(g, 0, 0, 0, 0);
        drawCorner(g, right, 0, w - c, 0);
    };
    loopPiece(g, {c, c, right - c, middle}, {c, c, w - 2 * c, h - 2 * c});
    drawTopEdge();
    loopPiece(g, {0, c, c, middle}, {0, c, c, h - 2 * c});
    loopPiece(g, {right, c, c, middle}, {w - c, c, c, h - 2 * c});
    g.pushTransform();
    g.translate(0, h);
    // Here y lands at h - y, which turns the top edge and corners into the bottom ones.
    g.scale(1, -1);
    drawTopEdge();
    drawTopCorners();
    g.popTransform();
    drawTopCorners();
}

void UILayerRect::renderBack4(Graphics2D& g, float w, float h) const {
    g.drawImageRegionSize(region.x, region.y, region.width, region.height, 0, 0, w, h);
}

void UILayerRect::renderBack4Center(Graphics2D& g, float w, float h) const {
    const Rectangle2D& r = region;
    // A picture larger than the target gets a negative offset and sticks out equally on both
    // sides: 120 in a width of 100 starts at -10.
    g.drawImageRegion(r.x, r.y, r.width, r.height, (w - r.width) / 2, (h - r.height) / 2);
}

} // namespace qv
