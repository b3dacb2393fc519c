/*
 * Shows an NPC's figure in a layout box: addTo builds a hidden holder and starts the load, and
 * loadResutl scales and shows it when the frames are there.
 */
#include "Classes/quest/npc/NpcFigure.h"

#include "Classes/unit/Npc.h"
#include "engine/base/Create.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr float kAboveBottom = 10;

} // namespace

NpcFigure* NpcFigure::addTo(engine::Node* box, uint32_t actorId) {
    if (!box)
        return nullptr;
    auto* holder = engine::create<NpcFigure>();
    holder->box_ = box->getContentSize();
    holder->setPosition(holder->box_.width / 2, holder->box_.height - kAboveBottom);
    holder->setVisible(false);
    box->addChild(holder);

    holder->figure_ = Npc::initNpc();
    holder->figure_->setUnitTouch(false, 0);
    // The listener, box_ and figure_ are all in place before setShow, since loadResutl reads both
    // members.
    holder->figure_->getBody()->setLoadListener(holder);
    holder->figure_->setShow(0, uint16_t(actorId), false);
    holder->addChild(holder->figure_);
    return holder;
}

float NpcFigure::fittingScale(engine::Size bounds, engine::Size box) {
    // Zero tells loadResutl to leave the figure hidden, and the test keeps a zero out of the
    // divisions below.
    if (bounds.width <= 0 || bounds.height <= 0)
        return 0;
    const float across = box.width / bounds.width;
    const float up = box.height / bounds.height;
    // Bounds of 200 by 100 in a box of 100 by 100 give 0.5 and 1, so the scale is 0.5; bounds of
    // 50 by 40 give 2 and 2.5, so it stays 1.
    return across < 1 || up < 1 ? std::min(across, up) : 1;
}

void NpcFigure::loadResutl(bool ok, int) {
    if (!ok)
        return;
    const qv::CCD& bounds = figure_->getBody()->getVisibleBounds();
    const float scale = fittingScale({bounds.x2 - bounds.x1, bounds.y2 - bounds.y1}, box_);
    if (scale <= 0)
        return;
    setScale(scale);
    setVisible(true);
}

} // namespace quivane
