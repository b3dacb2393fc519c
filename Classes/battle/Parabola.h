#pragma once

// The particle that carries a slain monster's soul across the screen. It curls away from its start, homes in
// on its target in shrinking hops, tells a listener and removes itself.

#include "engine/base/WeakListener.h"
#include "quivanelab/g2d/QVNode.h"
#include "quivanelab/uiedit/widget/Action.h"

namespace quivane {

class Parabola : public qv::QVNode {
public:
    /// Autoreleased. The listener may be null, and else must outlive the flight.
    static Parabola* node(engine::Point from, engine::Point to, ui::ActionListener* listener,
                          ui::Action* action);

    /// The direction from one point to another, in degrees.
    static float getFinalDegree(int x1, int y1, int x2, int y2);
    /// The heading after one hop's turn towards `goal`.
    static float turnTowards(float heading, float goal);

    void update(float seconds) override;

    float getCurrentX() const { return emitter_->getPositionX(); }
    float getCurrentY() const { return emitter_->getPositionY(); }
    float getTargetX() const { return target_.x; }
    float getTargetY() const { return target_.y; }

private:
    void start();
    void move();
    void moveActionEnd();
    void moveEnd();
    float headingToTarget() const;
    bool hasArrived() const;

    /// Told as the flight ends; it may have gone by then.
    engine::WeakListener<ui::ActionListener> listener_;
    engine::Ref<ui::Action> action_;
    engine::Ref<engine::Node> emitter_;
    engine::Point target_;
    float heading_ = 0;
    float step_ = 0;
    float hopTime_ = 0; ///< Seconds.
};

} // namespace quivane
