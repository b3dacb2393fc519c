#pragma once

// The shadow at a unit's feet. It is drawn from the shared page of the bodies' sheets, in their blend, so
// that a crowd's shadows and bodies join one draw call however they overlap.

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
