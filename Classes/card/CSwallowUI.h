#pragma once

// The swallow panel of the card screens. What the other screens share of it is its floating label, which
// rises from a bar to tell what was gained.

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Node;
}

namespace quivane {

class CSwallowUI {
public:
    static constexpr char kFont[] = "Arial";
    static constexpr float kFontSize = 20;
    static constexpr float kSeconds = 1.5f;

    /// Floats `text` over `canvas` from `start` to `end`, then removes it. Green when it ends at y 0, else
    /// red; anchored at its centre when `centred`, else at its right edge. A null canvas shows nothing.
    static void createBloodAction(engine::Node* canvas, engine::Point start, engine::Point end,
                                  const std::string& text, bool centred);
};

} // namespace quivane
