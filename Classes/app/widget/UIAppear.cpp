/*
 * Plays the movement that brings a panel in and the one that takes it out, and reports the end of
 * each to a listener. The create functions choose a kind of movement and hand it to setUp; no
 * action runs until runAppearAnimation or runRemoveAnimation is called. Those set the state, ask
 * the subclass for its action through appearing or leaving, and run it on the node with a last
 * step that calls endAppear or endRemove. Node and listener are held weakly, so each is checked
 * before it is used.
 */
#include "Classes/app/widget/UIAppear.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

namespace act = engine::act;
using engine::Action;
using engine::Node;
using engine::Point;

engine::Size screenSize() {
    return ui::UEEditDecode::getRealUsedScreenSize();
}

/// Comes from one screen away, and goes back there.
class SlideAppear : public UIAppear {
protected:
    virtual Point away() const = 0;

    // The resting place is read when the movement starts, not when the animation is made, so the
    // node must already stand there. On a screen 800 wide, a node at x 100 with an offset of -800
    // is put at -700 and moved back to 100.
    Action appearing(Node& node, float duration) override {
        const Point home = node.getPosition();
        node.setPosition(home + away());
        return act::moveTo(duration, home);
    }
    // Starts from wherever the node stands at that moment, and leaves it one screen away.
    Action leaving(Node& node, float duration) override {
        return act::moveTo(duration, node.getPosition() + away());
    }
};

class UpDownAppear : public SlideAppear {
    Point away() const override { return {0, -screenSize().height}; }
    // Only the arrival bounces; the way out is the plain slide of the base class.
    Action appearing(Node& node, float duration) override {
        return act::easeBounceOut(SlideAppear::appearing(node, duration));
    }
};

class LeftRightAppear : public SlideAppear {
    Point away() const override { return {-screenSize().width, 0}; }
};

class RightLeftAppear : public SlideAppear {
    Point away() const override { return {screenSize().width, 0}; }
};

/// The panel ends flipped, as the parent of a layout must be.
class ScaleAppear : public UIAppear {
    Action appearing(Node& node, float duration) override {
        node.setScale(0);
        return act::scaleTo(duration, 1, -1);
    }
    Action leaving(Node&, float duration) override { return act::scaleTo(duration, 0); }
};

class MoveToAppear : public UIAppear {
public:
    explicit MoveToAppear(Point target) : target_(target) {}

    // The way back is fixed here, when the node is set, and not when a movement starts. A panel
    // set at (10, 20) returns there however it was moved in between.
    void setShowNode(Node* node) override {
        UIAppear::setShowNode(node);
        origin_ = node->getPosition();
    }

private:
    Action appearing(Node&, float duration) override { return act::moveTo(duration, target_); }
    Action leaving(Node&, float duration) override { return act::moveTo(duration, origin_); }

    Point origin_;
    Point target_;
};

} // namespace

engine::Ref<UIAppear> UIAppear::createUpDownAnimation(Node* node, UIAppearListener* listener,
                                                      float appearDuration, float removeDuration) {
    return setUp(engine::makeRef<UpDownAppear>(), node, listener, appearDuration, removeDuration);
}

engine::Ref<UIAppear> UIAppear::createLeftRighAnimation(Node* node, UIAppearListener* listener,
                                                        float appearDuration, float removeDuration) {
    return setUp(engine::makeRef<LeftRightAppear>(), node, listener, appearDuration, removeDuration);
}

engine::Ref<UIAppear> UIAppear::createRightLeftAnimation(Node* node, UIAppearListener* listener,
                                                         float appearDuration, float removeDuration) {
    return setUp(engine::makeRef<RightLeftAppear>(), node, listener, appearDuration, removeDuration);
}

engine::Ref<UIAppear> UIAppear::createMoveToAnimation(Node* node, UIAppearListener* listener, Point target,
                                                      float appearDuration, float removeDuration) {
    return setUp(engine::makeRef<MoveToAppear>(target), node, listener, appearDuration, removeDuration);
}

engine::Ref<UIAppear> UIAppear::createScaleAnimation(Node* node, engine::Size size, Point anchor,
                                                     UIAppearListener* listener, float appearDuration,
                                                     float removeDuration) {
    // The position is that of the anchor point, so the two change together. For a panel of 200 by
    // 100, going from anchor (0, 0) to (0.5, 0.5) adds (100, 50). The old anchor has to be read
    // before it is replaced.
    const Point shift = anchor - node->getAnchorPoint();
    node->setPosition(node->getPosition() + Point{size.width * shift.x, size.height * shift.y});
    node->setAnchorPoint(anchor);
    return setUp(engine::makeRef<ScaleAppear>(), node, listener, appearDuration, removeDuration);
}

engine::Ref<UIAppear> UIAppear::createScaleAnimationByPosition(Node* node, engine::Size size,
                                                               Point screenPoint, UIAppearListener* listener,
                                                               float appearDuration, float removeDuration) {
    // The anchor is a fraction of the screen, with y counted from the opposite edge: on a screen
    // of 800 by 480, the point (200, 120) gives (0.25, 0.75).
    const Point anchor{screenPoint.x / screenSize().width, 1 - screenPoint.y / screenSize().height};
    return createScaleAnimation(node, size, anchor, listener, appearDuration, removeDuration);
}

engine::Ref<UIAppear> UIAppear::setUp(engine::Ref<UIAppear> appear, Node* node, UIAppearListener* listener,
                                      float appearDuration, float removeDuration) {
    appear->appearDuration_ = appearDuration;
    appear->removeDuration_ = removeDuration;
    // A virtual call, in which MoveToAppear also notes the origin.
    appear->setShowNode(node);
    appear->setUIAppListener(listener);
    return appear;
}

void UIAppear::setShowNode(Node* node) {
    showNode_ = node;
}

void UIAppear::runAppearAnimation() {
    Node* node = showNode_.get();
    // Without a node the state stays as it was and the listener hears nothing.
    if (!node)
        return;
    curState_ = State::Appearing;
    run(appearing(*node, appearDuration_), &UIAppear::endAppear);
}

void UIAppear::runRemoveAnimation() {
    Node* node = showNode_.get();
    if (!node)
        return;
    curState_ = State::Removing;
    run(leaving(*node, removeDuration_), &UIAppear::endRemove);
}

// The report is second in the sequence, so it runs after the movement has finished. The member
// pointer still dispatches virtually, so an override of endAppear or endRemove is reached. The
// callers have already checked the node.
void UIAppear::run(const Action& movement, void (UIAppear::*end)(Node*)) {
    const auto report = [self = engine::Ref<UIAppear>(this), end](Node* node) { (self.get()->*end)(node); };
    showNode_.get()->runAction(act::sequence(movement, act::call(report)));
}

void UIAppear::endAppear(Node*) {
    // Set before the listener is told, so that it reads the new state, and so that a removal which
    // it starts at once is not overwritten.
    curState_ = State::Appeared;
    if (listener_)
        listener_->appearFinished(this);
}

void UIAppear::endRemove(Node*) {
    curState_ = State::Removed;
    if (listener_)
        listener_->removeFinished(this);
}

} // namespace quivane
