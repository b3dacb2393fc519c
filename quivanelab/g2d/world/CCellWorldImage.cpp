/*
 * Places one tile from its scene record and draws it there. The constructor works out the covered
 * area once from the tile's size, transform and anchor, and every draw reuses that area's corner
 * as the drawing offset.
 */
#include "quivanelab/g2d/world/CCellWorldImage.h"

#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/tex/QVTexture2DManager.h"

namespace qv {

namespace {

Rectangle2D areaOf(const ITiles& tiles, const WorldObjectImage& image) {
    Rectangle2D area{0, 0, tiles.getWidth(image.tileId), tiles.getHeight(image.tileId)};
    // The swap has to come before the anchoring, which uses the turned size.
    if (isQuarterTurn(image.trans))
        std::swap(area.width, area.height);
    // An anchor outside the range leaves the top left corner on the node's position.
    if (const auto anchor = ImageAnchor(image.anchor);
        anchor >= ImageAnchor::TopLeft && anchor <= ImageAnchor::BottomRight) {
        area.x = -area.width * horizontalShare(anchor);
        // A tile 64 high with a vertical share of 0.5 starts at -32.
        area.y = -area.height * verticalShare(anchor);
    }
    return area;
}

} // namespace

CCellWorldImage::CCellWorldImage(ITiles* tiles, const WorldObjectImage& record)
    : image_(record), tiles_(tiles) {
    if (tiles)
        area_ = areaOf(*tiles, record);
    setPosition(engine::Point(record.x, record.y));
}

void CCellWorldImage::draw() {
    Graphics2D g;
    g.setBlend(QVTexture2DManager::getOpacityBlend());
    if (!tiles_)
        return;
    // A tile whose texture is not ready draws nothing by itself.
    tiles_->renderBegin(g);
    tiles_->render(g, image_.tileId, area_.x, area_.y, image_.trans);
    tiles_->renderEnd(g);
}

} // namespace qv
