/*
 * Turns drawing calls into work for the engine: shapes become point lists, images become textured
 * quads or fans. Colour and blend are remembered here and passed on to the engine's shared state
 * when they are set, while transforms go straight to its one model-view stack. Apart from the
 * ellipse fan, the image calls end in `drawImageRegionSize`, which uses the texture that the last
 * `beginImage` left behind. The overloads with a texture call `beginImage` themselves, and their
 * texture stays chosen afterwards. Colour and blend stacks belong to a single context, but
 * transforms are shared by all contexts.
 */
#include "quivanelab/g2d/Graphics2D.h"

#include "engine/gl/MatrixStack.h"
#include "engine/gl/Primitives.h"
#include "engine/gl/QuadBatch.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/tex/QVTexture2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace qv {

namespace gl = engine::gl;

namespace {

constexpr float kFullTurn = 360;
constexpr int kOvalSegments = 32;

/// Room for the centre of a filled arc and a rim of one point more than an oval's, so that no draw allocates.
using ArcPoints = std::array<engine::Point, kOvalSegments + 2>;

/// The rim of the arc, after the ellipse's centre when `withCentre`. A full turn leaves out its last point,
/// which would be the first again, and needs no centre.
std::span<const engine::Point> arcPoints(ArcPoints& points, const Rectangle2D& bounds, float start,
                                         float extent, bool withCentre) {
    constexpr float kRadiansPerDegree = 2 * std::numbers::pi_v<float> / kFullTurn;
    // More than one turn would run over the rim again. The sign survives, so 450 becomes 360 and
    // -450 becomes -360.
    extent = std::clamp(extent, -kFullTurn, kFullTurn);
    // An exact comparison works, because the clamp returns this very constant for a sweep of a
    // turn or more.
    const bool fullTurn = std::abs(extent) == kFullTurn;
    size_t count = 0;
    // The centre turns a filled part arc into a wedge. With it and 33 rim points the array's 34
    // places are all used.
    if (withCentre && !fullTurn)
        points[count++] = {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    // 32 steps need 33 points to reach the arc's end: an extent of 90 puts point 16 at start + 45
    // and point 32 at start + 90.
    for (int i = 0; i < (fullTurn ? kOvalSegments : kOvalSegments + 1); ++i)
        points[count++] =
            pointOnEllipse(bounds, (start + extent * float(i) / kOvalSegments) * kRadiansPerDegree);
    // The span looks into the caller's array and is valid only as long as that array lives.
    return {points.data(), count};
}

/// Calls `draw(offset, size)` for each tile of that size along a length; the last is cut to fit.
template <typename Draw> void forEachTile(float length, float tileSize, Draw draw) {
    // With a size of 0 or less the offset would never reach the length, and the loop would not
    // end.
    if (tileSize <= 0)
        return;
    // Length 100 with size 40 gives offsets 0, 40 and 80 and sizes 40, 40 and 20. A length of 0 or
    // less gives no tile. Multiplying by the index keeps rounding errors from adding up.
    for (int i = 0; float(i) * tileSize < length; ++i) {
        const float offset = float(i) * tileSize;
        draw(offset, std::min(tileSize, length - offset));
    }
}

void setCapability(GLenum capability, bool enabled) {
    if (capability == GL_SCISSOR_TEST)
        return gl::setScissorEnabled(enabled);
    // GL applies a capability to the draws issued after it, so quads still waiting in the batch
    // would otherwise be drawn under the new setting.
    engine::quadBatch().flush();
    (enabled ? glEnable : glDisable)(capability);
}

} // namespace

// The blend is copied once. A blend set later through another context does not reach this copy,
// which is what `getBlend` returns and `pushBlend` saves.
Graphics2D::Graphics2D() : blend_(int32_t(gl::blend().source), int32_t(gl::blend().destination)) {
    setColor(COLOR_WHITE);
}

// The first call runs the constructor, so the shared context takes the blend in force at that
// moment and turns the engine's line colour white. Later calls change no state.
Graphics2D* Graphics2D::getGobal() {
    if (!g_pGobal)
        g_pGobal = new Graphics2D;
    return g_pGobal;
}

// State

void Graphics2D::setColor(const Color& color) {
    // The caller's alpha is kept apart from the product given to the engine: 0.5 under a context
    // alpha of 0.5 sends 0.25, yet `getColor` still tells 0.5. So `setAlpha` can apply the colour
    // again without multiplying twice.
    color_ = color;
    gl::setDrawColor(engine::vertexColor(color.r, color.g, color.b, color.a * getAlpha()));
}

void Graphics2D::pushColor() {
    colorStack_.push_back(color_);
}

void Graphics2D::popColor() {
    if (colorStack_.empty())
        return;
    // Popping first would leave `setColor` with a reference to a removed element. The restored
    // colour is multiplied by the alpha in force now, not the one at the push.
    setColor(colorStack_.back());
    colorStack_.pop_back();
}

float Graphics2D::setAlpha(float alpha) {
    const float previous = std::exchange(renderColor_.a, alpha);
    // The engine's colour has the old alpha multiplied in, so it must be computed again.
    setColor(color_);
    return previous;
}

void Graphics2D::setBlend(Blend blend) {
    blend_ = blend;
    gl::setBlend({uint32_t(blend.source), uint32_t(blend.destination)});
}

void Graphics2D::pushBlend() {
    blendStack_.push_back(blend_);
}

void Graphics2D::popBlend() {
    if (blendStack_.empty())
        return;
    // Goes through `setBlend` so that the engine changes along with the copy.
    setBlend(blendStack_.back());
    blendStack_.pop_back();
}

void Graphics2D::translate(float x, float y) {
    engine::modelView().translate(x, y);
}

void Graphics2D::rotate(float degrees) {
    engine::modelView().rotate(degrees);
}

void Graphics2D::scale(float x, float y) {
    engine::modelView().scale(x, y);
}

// Needs a matching `popTransform`: a push left over would also move what other contexts draw.
void Graphics2D::pushTransform() {
    engine::modelView().push();
}

void Graphics2D::popTransform() {
    engine::modelView().pop();
}

void Graphics2D::cglEnable(GLenum capability) {
    setCapability(capability, true);
}

void Graphics2D::cglDisable(GLenum capability) {
    setCapability(capability, false);
}

// Lines and shapes

void Graphics2D::drawLine(float x1, float y1, float x2, float y2) {
    gl::drawLine({x1, y1}, {x2, y2});
}

void Graphics2D::drawRect(float x, float y, float w, float h) {
    gl::drawRect({x, y, w, h});
}

void Graphics2D::fillRect(float x, float y, float w, float h) {
    // The colour travels with the call, because the engine's draw colour already has the context's
    // alpha in it.
    gl::fillRect({x, y, w, h}, engine::vertexColor(color_.r, color_.g, color_.b, color_.a));
}

void Graphics2D::drawPolygon(std::span<const engine::Point> points) {
    gl::drawPolyline(points, false);
}

void Graphics2D::fillPolygon(std::span<const engine::Point> points) {
    gl::fillPolygon(points);
}

void Graphics2D::drawOval(float x, float y, float w, float h) {
    drawArc(x, y, w, h, 0, kFullTurn);
}

void Graphics2D::fillOval(float x, float y, float w, float h) {
    fillArc(x, y, w, h, 0, kFullTurn);
}

void Graphics2D::drawArc(float x, float y, float w, float h, float start, float extent) {
    ArcPoints points;
    // Without the centre the outline is the curve alone, not the two radii.
    drawPolygon(arcPoints(points, {x, y, w, h}, start, extent, false));
}

void Graphics2D::fillArc(float x, float y, float w, float h, float start, float extent) {
    ArcPoints points;
    fillPolygon(arcPoints(points, {x, y, w, h}, start, extent, true));
}

// Images

void Graphics2D::beginImage(QVTexture2D* texture) {
    image_ = texture;
    // `image_` is set even when the texture has nothing to draw yet; the size is then 1 by 1, as
    // for null. The texture is not owned and must live as long as it is chosen.
    imageSize_ = texture && texture->beginRender() ? texture->getContentSize() : engine::Size{1, 1};
}

void Graphics2D::drawImage(float x, float y) {
    drawImageScale(x, y, 1, 1);
}

void Graphics2D::drawImageSize(float x, float y, float w, float h) {
    drawImageRegionSize(0, 0, imageSize_.width, imageSize_.height, x, y, w, h);
}

void Graphics2D::drawImageScale(float x, float y, float factorX, float factorY) {
    // Factors count from the content size: 2 and 0.5 on an image of 64 by 32 give 128 by 16.
    drawImageSize(x, y, imageSize_.width * factorX, imageSize_.height * factorY);
}

void Graphics2D::drawImageRegion(float sx, float sy, float sw, float sh, float x, float y) {
    drawImageRegionSize(sx, sy, sw, sh, x, y, sw, sh);
}

void Graphics2D::drawImageRegionSize(float sx, float sy, float sw, float sh, float x, float y, float w,
                                     float h) {
    if (!image_)
        return;
    QuadCorners positions;
    QuadCorners texcoords;
    qvSetVertices(positions, x, y, w, h);
    // The region is given in pixels, so the texture is needed to turn it into texture coordinates.
    qvSetTexcoords(texcoords, sx, sy, sw, sh, *image_);
    image_->drawQuard(positions, texcoords, renderColor_);
}

void Graphics2D::drawImageRegionShape(const EllipseTriangleFan& shape) {
    if (!image_)
        return;
    const auto vertices = shape.getVertices();
    // The fan's positions serve as pixel places in the image too, which makes each part appear
    // where it lies. The copy is then converted in place.
    std::vector texcoords(vertices.begin(), vertices.end());
    qvSetTexcoords(texcoords, *image_);
    image_->drawFan(vertices, texcoords, renderColor_);
}

void Graphics2D::drawImage(QVTexture2D* texture, float x, float y) {
    beginImage(texture);
    drawImage(x, y);
}

void Graphics2D::drawImageSize(QVTexture2D* texture, float x, float y, float w, float h) {
    beginImage(texture);
    drawImageSize(x, y, w, h);
}

void Graphics2D::drawImageScale(QVTexture2D* texture, float x, float y, float factorX, float factorY) {
    beginImage(texture);
    drawImageScale(x, y, factorX, factorY);
}

void Graphics2D::drawImageRegion(QVTexture2D* texture, float sx, float sy, float sw, float sh, float x,
                                 float y) {
    beginImage(texture);
    drawImageRegion(sx, sy, sw, sh, x, y);
}

void Graphics2D::drawImageRegionSize(QVTexture2D* texture, float sx, float sy, float sw, float sh, float x,
                                     float y, float w, float h) {
    beginImage(texture);
    drawImageRegionSize(sx, sy, sw, sh, x, y, w, h);
}

void Graphics2D::drawImageRegionShape(QVTexture2D* texture, const EllipseTriangleFan& shape) {
    beginImage(texture);
    drawImageRegionShape(shape);
}

void Graphics2D::drawRegionLoop(float sx, float sy, float sw, float sh, float x, float y, float w, float h,
                                bool repeat) {
    if (!repeat)
        return drawImageRegionSize(sx, sy, sw, sh, x, y, w, h);
    // A region of 40 by 40 in a rectangle of 100 by 60 gives columns of 40, 40 and 20 and rows of
    // 40 and 20, six quads at the region's own scale.
    forEachTile(w, sw, [&](float left, float width) {
        forEachTile(h, sh, [&](float top, float height) {
            drawImageRegion(sx, sy, width, height, x + left, y + top);
        });
    });
}

void Graphics2D::drawRegionLoopH(float sx, float sy, float sw, float sh, float x, float y, float w, float h,
                                 bool repeat) {
    if (!repeat)
        return drawImageRegionSize(sx, sy, sw, sh, x, y, w, h);
    // Source and target width are cut together, so the last piece keeps its scale across.
    // Downwards each piece is stretched from `sh` to `h`.
    forEachTile(w, sw, [&](float left, float width) {
        drawImageRegionSize(sx, sy, width, sh, x + left, y, width, h);
    });
}

void Graphics2D::drawRegionLoopV(float sx, float sy, float sw, float sh, float x, float y, float w, float h,
                                 bool repeat) {
    if (!repeat)
        return drawImageRegionSize(sx, sy, sw, sh, x, y, w, h);
    // The same with the axes swapped: the height is cut and the width is stretched from `sw` to
    // `w`.
    forEachTile(h, sh, [&](float top, float height) {
        drawImageRegionSize(sx, sy, sw, height, x, y + top, w, height);
    });
}

void Graphics2D::drawRegionAnchor(QVTexture2D* texture, float sx, float sy, float sw, float sh, float x,
                                  float y, float w, float h, ImageAnchor anchor) {
    // The share divides the room left over: 40 in a width of 100 leaves 60, and a share of 0.5
    // starts the region 30 in. A region larger than the rectangle makes the rest negative and
    // sticks out.
    drawImageRegion(texture, sx, sy, sw, sh, x + (w - sw) * horizontalShare(anchor),
                    y + (h - sh) * verticalShare(anchor));
}

bool BufferedGraphis2D::beginRender() {
    // Gets the image's texture ready but does not choose it for drawing; that still takes
    // `beginImage`.
    return target_.beginRender();
}

} // namespace qv
