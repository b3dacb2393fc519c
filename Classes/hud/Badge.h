#pragma once

// Hangs the badges that count what is waiting on buttons and tabs.

namespace engine {
class Node;
}

namespace quivane {

/// Of a badge on a button; on a tab it sits higher.
constexpr float kBadgeTop = -3;

/// Adds a `BackLog` of that kind at the top right corner of `button`, with its top edge at `y`, and returns
/// it. Null for a null button.
engine::Node* hangBadge(engine::Node* button, int kind, float y = kBadgeTop, int zOrder = 0);

} // namespace quivane
