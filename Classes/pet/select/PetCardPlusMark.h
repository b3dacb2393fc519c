#pragma once

// The plus mark of a slot that takes a card or a skill, on the card pages.

namespace engine {
class Node;
}

namespace quivane {

/// Adds the looping plus mark to `slot`, `inset` from its top right corner. Nothing without the animation.
void addPlusMark(engine::Node* slot, float inset);

} // namespace quivane
