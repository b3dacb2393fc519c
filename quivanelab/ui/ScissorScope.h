#pragma once

// Clipping that nests.

#include "engine/gl/GLState.h"

namespace qv {

/// Turns the scissor test on, and puts the test and its rectangle back at the end of the scope.
class ScissorScope {
public:
    ScissorScope() { engine::gl::setScissorEnabled(true); }
    ~ScissorScope() {
        engine::gl::setScissorEnabled(wasEnabled_);
        engine::gl::setScissor(outer_);
    }
    ScissorScope(const ScissorScope&) = delete;
    ScissorScope& operator=(const ScissorScope&) = delete;

    /// Cuts the present rectangle to the one that was clipping before, if any was.
    void keepInsideOuter() const {
        if (wasEnabled_)
            engine::gl::setScissor(engine::gl::scissor().intersection(outer_));
    }

private:
    bool wasEnabled_ = engine::gl::isScissorEnabled();
    engine::Rect outer_ = engine::gl::scissor();
};

} // namespace qv
