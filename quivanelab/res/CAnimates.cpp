#include "quivanelab/res/CAnimates.h"

#include "engine/base/Reversed.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/res/Lookup.h"

namespace qv {

CAnimates::CAnimates(int count, ITiles* tiles) : CGroup(count), tiles_(tiles), parts_(size_t(count)) {}

void CAnimates::setPart(int index, float x, float y, int tile, int8_t trans, float alpha, float rotate,
                        float scaleX, float scaleY) {
    Part* part = elementAt(parts_, index);
    if (!part)
        return;
    float w = tiles_ ? tiles_->getWidth(tile) : 0;
    float h = tiles_ ? tiles_->getHeight(tile) : 0;
    if (isQuarterTurn(trans))
        std::swap(w, h);
    *part = {x, y, w, h, tile, trans, alpha, rotate, scaleX, scaleY};
    takeIn(x, y, x + w, y + h);
}

CAnimates::Part CAnimates::partOf(int frame, int k) const {
    const Part* part = elementAt(parts_, memberOf(frame, k));
    return part ? *part : Part{};
}

void CAnimates::extendBounds(int frame, CCD& bounds) const {
    for (const int32_t member : membersOf(frame)) {
        const Part* found = elementAt(parts_, member);
        if (!found)
            continue;
        const Part& part = *found;
        bounds.x1 = std::min(bounds.x1, part.x);
        bounds.y1 = std::min(bounds.y1, part.y);
        bounds.x2 = std::max(bounds.x2, part.x + part.w);
        bounds.y2 = std::max(bounds.y2, part.y + part.h);
    }
}

CCD CAnimates::getFrameBounds(int frame) const {
    constexpr float kFar = 10000;
    CCD bounds{.x1 = kFar, .y1 = kFar, .x2 = -kFar, .y2 = -kFar};
    extendBounds(frame, bounds);
    return CCD::createCDRect_2Point(0, bounds.x1, bounds.y1, bounds.x2, bounds.y2);
}

void CAnimates::render(Graphics2D& g, int frame) const {
    if (!tiles_ || !tiles_->renderBegin(g))
        return;
    for (const int32_t member : engine::reversed(membersOf(frame))) {
        const Part* found = elementAt(parts_, member);
        if (!found)
            continue;
        const Part& part = *found;
        const float frameAlpha = g.mulAlpha(part.alpha);
        if (complexMode_)
            renderComplex(g, part);
        else
            tiles_->render(g, part.tile, part.x, part.y, part.trans);
        g.setAlpha(frameAlpha);
    }
    tiles_->renderEnd(g);
}

void CAnimates::renderComplex(Graphics2D& g, const Part& part) const {
    g.pushTransform();
    g.translate(part.x + part.w / 2, part.y + part.h / 2);
    g.rotate(part.rotate);
    g.scale(part.scaleX, part.scaleY);
    tiles_->render(g, part.tile, -part.w / 2, -part.h / 2, part.trans);
    g.popTransform();
}

} // namespace qv
