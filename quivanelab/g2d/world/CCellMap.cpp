/*
 * Draws the part of a cell map that a camera covers. The base class keeps the camera within the
 * map and renders its cells through the map's tile set. The direct form does so whenever it is
 * drawn, while the buffered form renders into an image of its own on each update.
 */
#include "quivanelab/g2d/world/CCellMap.h"

#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/g2d/ITiles.h"

namespace qv {

namespace {

// The source replaces what is there, alpha included.
constexpr Blend kUnblended{GL_ONE, GL_ZERO};

float keepInside(float position, float cameraSide, int mapSide) {
    // The lower limit is applied last, so a camera wider than the map would sit at 0. On a map of
    // 100, a camera of 30 asked to go to 90 stops at 70.
    return std::fmax(0.0f, std::fmin(position, float(mapSide) - cameraSide));
}

} // namespace

// `meta` is read at once for the map's size, so it must not be null.
CCellMap::CCellMap(CMapMeta* meta, float width, float height) : meta_(meta) {
    setCameraSize(width, height);
}

void CCellMap::setCameraSize(float width, float height) {
    // Only the size changes here; `locateCamera` fits the position to it.
    camera_.width = std::fmin(width, float(meta_->getWidthPixel()));
    camera_.height = std::fmin(height, float(meta_->getHeighPixel()));
}

void CCellMap::locateCamera(float x, float y) {
    camera_.x = keepInside(x, camera_.width, meta_->getWidthPixel());
    camera_.y = keepInside(y, camera_.height, meta_->getHeighPixel());
}

void CCellMap::moveCamera(float dx, float dy) {
    locateCamera(camera_.x + dx, camera_.y + dy);
}

int CCellMap::renderCellsRounded(Graphics2D& g) {
    // Whole-pixel origin for drawing only: at 10.3 the cells shift by 11, while `renderBath` still
    // gets 10.3.
    return renderCells(g, {std::ceil(camera_.x), std::ceil(camera_.y)});
}

int CCellMap::renderCells(Graphics2D& g, engine::Point origin) {
    ITiles* tiles = meta_->getTiles();
    if (!tiles)
        return 0;
    // A tile set whose picture is not ready draws nothing, but its cells are walked and counted all the same.
    tiles->renderBegin(g);
    g.pushBlend();
    g.setBlend(kUnblended);
    g.pushTransform();
    g.setRenderColor4F(1, 1, 1, 1);
    g.translate(-origin.x, -origin.y);
    const int drawn = meta_->renderBath(g, camera_.x, camera_.y, camera_.width, camera_.height);
    tiles->renderEnd(g);
    g.popTransform();
    g.popBlend();
    return drawn;
}

void CCellMapDirect::render(Graphics2D& g) {
    renderCellsRounded(g);
}

void CCellMapDirect::draw() {
    Graphics2D g;
    render(g);
}

CCellMapBuffer::CCellMapBuffer(CMapMeta* meta, float width, float height) : CCellMap(meta, width, height) {
    // The image takes the camera's size at construction, already limited to the map and cut to
    // whole pixels.
    image_ = IImage::createWithSize(int(getCamera().width), int(getCamera().height), COLOR_CLEAR);
    if (image_)
        buffer_ = image_->createGraphics();
    scheduleUpdate();
}

CCellMapBuffer::~CCellMapBuffer() = default;

void CCellMapBuffer::update(float) {
    if (!buffer_)
        return;
    buffer_->begin();
    render(*buffer_);
    buffer_->end();
}

void CCellMapBuffer::render(Graphics2D& g) {
    if (!getMeta()->getTiles())
        return;
    // The outline goes down unblended, as the cells do.
    g.pushBlend();
    // `renderCells` pushes and pops its own blend, so this one still holds for the outline drawn
    // after it.
    g.setBlend(kUnblended);
    renderCellsRounded(g);
    g.drawRect(0, 0, getCamera().width, getCamera().height);
    g.popBlend();
}

void CCellMapBuffer::draw() {
    Graphics2D g;
    g.setColor(COLOR_GREEN);
    g.drawRect(0, 0, getCamera().width, getCamera().height);
}

} // namespace qv
