#pragma once

// An NPC's figure standing in a picture box of a layout: at the middle of its foot, ten points above the
// bottom, shrunk to fit the box once its frames have loaded. A figure without visible bounds stays hidden.

#include "Classes/unit/SpriteExt1.h"
#include "engine/scene/Node.h"

namespace quivane {

class Npc;

class NpcFigure : public engine::Node, public LoadResutlListener {
public:
    /// Autoreleased, and added to `box`; null without a box.
    static NpcFigure* addTo(engine::Node* box, uint32_t actorId);

    /// The scale that makes bounds of that size fit the box, never above 1.
    static float fittingScale(engine::Size bounds, engine::Size box);

private:
    void loadResutl(bool ok, int code) override;
    void loadExt(const std::string&, const std::string&) override {}

    engine::Ref<Npc> figure_;
    engine::Size box_;
};

} // namespace quivane
