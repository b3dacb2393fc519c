#pragma once

// Everything that a node can be told to do:
//
//     namespace act = engine::act;
//     label->runAction(act::sequence(act::spawn(act::moveBy(1, {0, 40}), act::fadeOut(1)),
//                                    act::call(this, &Shop::onTipGone), act::removeSelf()));
//
// Durations are in seconds. An action starts from how it finds the node at its first step, which comes with
// the next frame, even for an action that takes no time.

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

#include <concepts>
#include <cstdint>
#include <vector>

namespace engine::act {

// Combining.

/// One after the other.
Action sequence(std::vector<Action> steps);
template <std::same_as<Action>... Rest> Action sequence(const Action& first, const Rest&... rest) {
    return sequence(std::vector<Action>{first, rest...});
}

/// All at once, for as long as the longest takes.
Action spawn(std::vector<Action> parts);
template <std::same_as<Action>... Rest> Action spawn(const Action& first, const Rest&... rest) {
    return spawn(std::vector<Action>{first, rest...});
}

Action repeat(const Action& action, int times);
/// An action that takes no time is repeated once a frame.
Action repeatForever(const Action& action);
Action delay(float duration);

// Calling back. What a call-back refers to must outlive the run, as the running node and its ancestors do.

Action call(std::function<void()> function);
/// The function gets the node that runs the action.
Action call(std::function<void(Node*)> function);
/// The member function takes the node that runs the action, or nothing.
template <typename Target, typename Method> Action call(Target* target, Method method) {
    return call([target, method]([[maybe_unused]] Node* node) {
        if constexpr (std::is_invocable_v<Method, Target*, Node*>)
            (target->*method)(node);
        else
            (target->*method)();
    });
}

// At once.

Action place(Point position);
Action show();
Action hide();
/// Removes the node from its parent, with clean-up.
Action removeSelf();

// Over time.

/// Calls `apply` at every step with how far the action has come, from 0 to exactly 1.
Action tween(float duration, std::function<void(Node&, float progress)> apply);

Action moveTo(float duration, Point position);
Action moveBy(float duration, Point offset);

/// Moves in `jumps` arcs of that height.
Action jumpTo(float duration, Point position, float height, int jumps);
Action jumpBy(float duration, Point offset, float height, int jumps);

/// A cubic curve that starts at the node.
struct Bezier {
    Point control1;
    Point control2;
    Point end;
};
/// The points are in the parent's space.
Action bezierTo(float duration, const Bezier& curve);
/// The points are offsets from where the node starts.
Action bezierBy(float duration, const Bezier& curve);

Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float scaleX, float scaleY);
Action scaleBy(float duration, float factor);
Action scaleBy(float duration, float factorX, float factorY);

/// Turns the shorter way round.
Action rotateTo(float duration, float degrees);
Action rotateBy(float duration, float degrees);

/// Turns the node like a card, about its upright centre line. It takes its first angle at once, so that a
/// card that is shown as it starts to turn is never seen face on.
Action orbit(float duration, float fromDegrees, float byDegrees);

/// On a node that is not `Tintable`, a fade only takes its time. `fadeIn` starts from 0 and `fadeOut` from
/// 255, whatever the node's opacity.
Action fadeIn(float duration);
Action fadeOut(float duration);
Action fadeTo(float duration, uint8_t opacity);

/// Hides and shows the node that many times, and leaves it as it found it.
Action blink(float duration, int times);

// Changing the pace of another action.

/// `curve` maps the share of the time that has passed to the share of the action that is done.
Action ease(const Action& action, std::function<double(double)> curve);
/// Starts slowly; the higher the rate, the more so.
Action easeIn(const Action& action, float rate);
/// Ends slowly.
Action easeOut(const Action& action, float rate);
/// Arrives like a dropped ball.
Action easeBounceOut(const Action& action);

} // namespace engine::act
