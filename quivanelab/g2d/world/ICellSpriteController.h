#pragma once

// The playback controls of a node that shows one frame of one animation.

#include <string>

namespace qv {

class ICellSpriteController {
public:
    virtual int getCurrentFrame() const = 0;
    virtual int getCurrentAnimate() const = 0;

    // Numbers are wrapped into range; an unknown name changes nothing.
    virtual void setCurrentAnimate(const std::string& name) = 0;
    virtual void setCurrentAnimate(int animate) = 0;
    virtual void setCurrentFrame(int animate, int frame) = 0;

    virtual bool isEndFrame() const = 0;

    /// Stays on the last frame, and then returns true.
    virtual bool nextFrame() = 0;
    virtual void nextCycFrame() = 0;
    virtual void nextCycFrame(int restartFrame) = 0;

    /// Stays on the first frame, and then returns true.
    virtual bool prewFrame() = 0;
    virtual void prewCycFrame() = 0;
    virtual void prewCycFrame(int restartFrame) = 0;

protected:
    ~ICellSpriteController() = default;
};

} // namespace qv
