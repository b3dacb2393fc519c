/*
 * Creates a badge of the given kind and hangs it on a button as its child.
 */
#include "Classes/hud/Badge.h"

#include "Classes/hud/notice/BackLog.h"

namespace quivane {

namespace {

constexpr float kOverhang = 8;

} // namespace

engine::Node* hangBadge(engine::Node* button, int kind, float y, int zOrder) {
    BackLog* badge = button ? BackLog::create(tEBackLogType(kind)) : nullptr;
    if (!badge)
        return nullptr;
    // The badge's right edge ends 8 beyond the button's: on a button 100 wide, a badge 20 wide
    // starts at 88.
    badge->setPosition(button->getContentSize().width - badge->getContentSize().width + kOverhang, y);
    button->addChild(badge, zOrder);
    return badge;
}

} // namespace quivane
