#pragma once

// The line below the middle of the screen that shows a boss's shout. It lives in a space whose y grows
// downward.

#include "Classes/hud/message/Banner.h"
#include "quivanelab/g2d/QVNode.h"

namespace quivane {

class BottomMessage : public qv::QVNode {
public:
    /// The line that shows now, or null; its destructor clears it.
    static inline BottomMessage* instance = nullptr;

    /// A new line, which takes the place of the present one. The caller adds it to its scene.
    static BottomMessage* node();
    /// Null while there is none.
    static BottomMessage* getInstance();

    BottomMessage();
    ~BottomMessage() override;

    /// An empty text is ignored, and the one that is showing is not renewed.
    void setBossShout(const std::string& markup, Rgb color, int32_t seconds);
    /// Without markup; empty while nothing is shown.
    std::string getShoutText() const { return shout_.text(); }

    void update(float seconds) override;

private:
    Banner shout_;
};

} // namespace quivane
