#pragma once

// The shadow at a unit's feet. It is drawn from a shared page, so that a crowd's shadows join one draw call
// however they overlap.

#include "engine/scene/Node.h"
#include "quivanelab/tex/SheetPages.h"

#include <string>

namespace quivane {

class UnitShadow : public engine::Node {
public:
    /// Autoreleased, anchored at its centre. A picture that cannot go on a page is an ordinary sprite; null
    /// when it is missing.
    static engine::Node* create(const std::string& picture);

    void draw() override;

private:
    qv::SheetPages::Sheet sheet_;
};

} // namespace quivane
