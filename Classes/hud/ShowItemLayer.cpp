/*
 * Stacks notices, shifting the older ones by a fixed pitch on request and hiding all but the
 * latest few.
 */
#include "Classes/hud/ShowItemLayer.h"

#include "engine/base/Create.h"

namespace quivane {

namespace {

constexpr float kNoticePitch = 70;
constexpr int kOlderNoticesShown = 3;

} // namespace

ShowItemLayer* ShowItemLayer::getNode() {
    return engine::create<ShowItemLayer>();
}

void ShowItemLayer::addShow(engine::Node* notice, bool moveUp) {
    if (!notice)
        return;
    // Counted before the new notice is added: with five there, 5 - 3 = 2, so the two oldest are
    // hidden; with three or fewer none is.
    int toHide = getChildrenCount() - kOlderNoticesShown;
    for (engine::Node* older : getChildren()) {
        if (moveUp)
            older->setPositionY(older->getPositionY() - kNoticePitch);
        if (toHide-- > 0)
            older->setVisible(false);
    }
    addChild(notice);
}

} // namespace quivane
