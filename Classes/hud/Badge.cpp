#include "Classes/hud/Badge.h"

#include "engine/base/Pending.h"
#include "engine/scene/Node.h"

namespace quivane {

namespace {

constexpr float kOverhang = 8;

} // namespace

engine::Node* hangBadge(engine::Node* button, [[maybe_unused]] int kind, float y, int zOrder) {
    auto* badge = QUERY_PENDING("BackLog::create", static_cast<engine::Node*>(nullptr));
    if (!button || !badge)
        return nullptr;
    badge->setPosition(button->getContentSize().width - badge->getContentSize().width + kOverhang, y);
    button->addChild(badge, zOrder);
    return badge;
}

} // namespace quivane
