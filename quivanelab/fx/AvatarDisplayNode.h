#pragma once

// A whole avatar: its body, the parts over it and its effects. Each time that it is drawn, its animation
// moves on by a frame. Without a body it has no animations, and its frame only counts up.

#include "quivanelab/fx/AvatarEffectNode.h"
#include "quivanelab/g2d/world/ICellSpriteController.h"

#include <vector>

namespace qv {

class CSpriteMeta;

class AvatarDisplayNode : public AvatarEffectNode, public ICellSpriteController {
public:
    /// Autoreleased.
    static AvatarDisplayNode* node(qv_g2d::TAvatar* avatar, G2DStudio* studio);

    using AvatarEffectNode::init;
    /// A body or part whose sprite is not to be found is left out.
    bool init(qv_g2d::TAvatar* avatar, G2DStudio* studio) override;

    int getCurrentFrame() const override { return currentFrame_; }
    int getCurrentAnimate() const override { return currentAnimate_; }
    void setCurrentAnimate(const std::string& name) override;
    void setCurrentAnimate(int animate) override;
    void setCurrentFrame(int animate, int frame) override;
    bool isEndFrame() const override;
    bool nextFrame() override;
    void nextCycFrame() override;
    void nextCycFrame(int restartFrame) override;

    // Going back neither stops nor wraps: before the first frame nothing is drawn.
    bool prewFrame() override;
    void prewCycFrame() override { --currentFrame_; }
    void prewCycFrame(int) override { --currentFrame_; }

    void draw() override;

private:
    int frameCount() const;

    engine::Ref<CSpriteMeta> body_;
    std::vector<engine::Ref<CSpriteMeta>> parts_;
};

} // namespace qv
