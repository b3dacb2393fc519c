#pragma once

// A node that shows one frame of one animation of a sprite definition. Whoever owns it steps the frames.

#include "quivanelab/g2d/Blend.h"
#include "quivanelab/g2d/QVNode.h"
#include "quivanelab/g2d/world/CSpriteMeta.h"
#include "quivanelab/g2d/world/ICellSpriteController.h"

namespace qv {

class CCellSprite : public QVNode, public ICellSpriteController {
public:
    /// `meta` is not null.
    explicit CCellSprite(CSpriteMeta* meta);

    CSpriteMeta* getMeta() const { return meta_; }

    void setBlend(Blend blend) { blend_ = blend; }
    Blend getBlend() const { return blend_; }
    /// Replaces the renderer's alpha while the frame is drawn.
    void setAlpha(float alpha) { alpha_ = alpha; }
    float getAlpha() const { return alpha_; }
    /// Applied to the frame and to the children, on top of the node's own scale.
    void setDrawScale(float scale) { scale_ = scale; }
    float getDrawScale() const { return scale_; }

    int getCurrentFrame() const override { return currentFrame_; }
    int getCurrentAnimate() const override { return currentAnimate_; }
    void setCurrentAnimate(const std::string& name) override;
    void setCurrentAnimate(int animate) override;
    void setCurrentFrame(int animate, int frame) override;
    bool isEndFrame() const override;
    bool nextFrame() override;
    void nextCycFrame() override;
    void nextCycFrame(int restartFrame) override;
    bool prewFrame() override;
    void prewCycFrame() override;
    void prewCycFrame(int restartFrame) override;

    void draw() override;
    virtual void render(Graphics2D& g);

    /// The number of frames of the current animation.
    int frameCount() const { return meta_->getFrameCount(currentAnimate_); }

private:
    // The node's meta, currentAnimate, currentFrame, blend, scale and alpha, with the house's trailing
    // underscore.
    engine::Ref<CSpriteMeta> meta_;
    int currentAnimate_ = 0;
    int currentFrame_ = 0;
    Blend blend_ = BLEND_ALPHA;
    float scale_ = 1;
    float alpha_ = 1;
};

} // namespace qv
