#pragma once

// A sprite that plays an `AnimInfo` from one texture, drawing each frame cut by cut. It loops while its
// owner has scheduled its update. The units of the map use `SpriteExt1` instead.

#include "Classes/unit/AnimInfo.h"
#include "engine/sprite/Sprite.h"

namespace quivane {

class SpriteExt : public engine::Sprite {
public:
    // Autoreleased, anchored at the top left and without an animation.
    /// Null when the picture is missing.
    static SpriteExt* spriteWithFile(const std::string& path);
    static SpriteExt* spriteWithNULL();

    /// A file that cannot be read leaves the sprite without an animation.
    void loadAnimation(const std::string& path);
    /// A missing picture changes nothing.
    void loadTexture(const std::string& path);

    /// Sets the point that the cuts are placed from. The node's own position is that of the last cut drawn.
    void setPosition(engine::Point position) override { base_ = position; }
    using Sprite::setPosition;

    /// Starts the action; false when the animation lacks it.
    bool setAction(int action);
    void setActionAndFrame(int action, int frame, int maxFrame);
    /// Ignores a frame beyond the action's.
    void setCurrentFrame(int frame);
    /// The next frame; the last stays.
    void changeToNextFrame();
    /// The next frame; the first follows the last.
    void update(float seconds) override;
    bool isEnd() const { return frame_ >= maxFrame_ - 1; }

    int getCurentFrame() const { return frame_; }
    int getCurrentAction() const { return action_; }
    int getMaxFrame() const { return maxFrame_; }

    void draw() override;

private:
    void paint();
    void setTrans(AnimInfo::Transform transform);
    void before();
    void after();

    engine::Ref<AnimInfo> animation_;
    engine::Point base_;
    int action_ = 0;
    int frame_ = 0;
    int maxFrame_ = 0;
};

} // namespace quivane
