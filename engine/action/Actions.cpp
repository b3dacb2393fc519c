// The actions that change a node or call back.

#include "engine/action/Actions.h"

#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"

#include <algorithm>
#include <optional>

namespace engine::act {
namespace {

constexpr uint8_t kOpaque = 255;

/// A tween that depends on how it finds the node: `read` is asked at the first step of each run, and `apply`
/// gets its answer at every step.
template <typename Read, typename Apply> Action tweenFrom(float duration, Read read, Apply apply) {
    // Each start makes a performer with an empty `start` of its own, so runs of the same action on
    // several nodes don't share what they read.
    return {duration, [=](ActionRun& run) {
                std::optional<std::decay_t<std::invoke_result_t<Read, Node&>>> start;
                return [=, &node = run.node](double seconds) mutable {
                    // Reading waits for the first step because the performer is made earlier, when
                    // the run starts, and the node may still change in between.
                    if (!start)
                        start = std::invoke(read, node);
                    // With a duration of 0 the comparison fails at once, so nothing is divided by
                    // 0 and the one step gets progress 1. Halfway through 0.5 seconds, 0.25 / 0.5
                    // gives 0.5.
                    apply(node, *start, seconds < duration ? float(seconds / duration) : 1.0f);
                };
            }};
}

/// Exactly `to` when `progress` is 1.
Point mix(Point from, Point to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

/// `path` gives the position for a starting point and a progress.
template <typename Path> Action follow(float duration, Path path) {
    // Each step sets a position worked out from the starting point, not from where the node is
    // now. Rounding doesn't pile up, but a position set by others during the run is overwritten,
    // and of two such actions on one node the later to step wins.
    return tweenFrom(
        duration, [](const Node& node) { return node.getPosition(); },
        [path](Node& node, Point start, float progress) { node.setPosition(path(start, progress)); });
}

// The fraction of `progress * jumps` is how far the current arc has come, and 4 * arc * (1 - arc)
// is a parabola from 0 up to 1 and back. With 2 jumps, progress 0.25 gives arc 0.5 and the full
// height; progress 1 gives fmod(2, 1) = 0, so the node lands without any lift.
Point jumpLift(float height, int jumps, float progress) {
    const float arc = std::fmod(progress * float(jumps), 1.0f);
    return {0, 4 * height * arc * (1 - arc)};
}

// Mixes neighbouring points again and again until one is left. For x values 0, 0, 10, 10 and t =
// 0.5, the first round gives 0, 5, 10, the second 2.5 and 7.5, and the last 5.
Point pointOnCurve(Point start, const Bezier& curve, float t) {
    const Point first = mix(start, curve.control1, t);
    const Point middle = mix(curve.control1, curve.control2, t);
    const Point last = mix(curve.control2, curve.end, t);
    return mix(mix(first, middle, t), mix(middle, last, t), t);
}

/// `target` gives the final scales for the starting ones.
template <typename Target> Action scale(float duration, Target target) {
    // The two scales travel as a Point so that mix() can handle both at once. `target` is asked
    // again at each step but always with the starting scales, so a factor doesn't compound: from 2
    // by a factor of 3 the target stays 6, and halfway the scale is 4.
    const auto read = [](const Node& node) { return Point{node.getScaleX(), node.getScaleY()}; };
    return tweenFrom(duration, read, [target](Node& node, Point start, float progress) {
        const Point scales = mix(start, target(start), progress);
        node.setScaleX(scales.x);
        node.setScaleY(scales.y);
    });
}

/// Without `from`, it starts at the node's own opacity.
Action fade(float duration, std::optional<uint8_t> from, uint8_t to) {
    // On a node that isn't Tintable, the fallback value merely gives the tween something to hold,
    // as the step below then sets nothing.
    const auto read = [from](const Node& node) {
        const auto* tintable = dynamic_cast<const Tintable*>(&node);
        return from.value_or(tintable ? tintable->getOpacity() : kOpaque);
    };
    return tweenFrom(duration, read, [to](Node& node, float start, float progress) {
        // An easing curve may dip below 0 and make progress negative, and converting a float
        // outside 0..255 to uint8_t is undefined, hence the clamp. The conversion drops fractions:
        // halfway from 0 to 255 is 127.5, which becomes 127.
        if (auto* tintable = dynamic_cast<Tintable*>(&node))
            tintable->setOpacity(uint8_t(std::clamp(std::lerp(start, float(to), progress), 0.0f, 255.0f)));
    });
}

} // namespace

Action tween(float duration, std::function<void(Node&, float)> apply) {
    const auto nothing = [](Node&) { return nullptr; };
    return tweenFrom(duration, nothing,
                     [apply](Node& node, std::nullptr_t, float progress) { apply(node, progress); });
}

Action delay(float duration) {
    return tween(duration, [](Node&, float) {});
}

Action call(std::function<void(Node*)> function) {
    // Calling an empty std::function throws, so an empty one becomes the action that does nothing.
    if (!function)
        return {};
    // A Performance of duration 0 is over at its first step and ignores later ones, so the
    // function is called once per run.
    return tween(0, [function](Node& node, float) { function(&node); });
}

Action call(std::function<void()> function) {
    if (!function)
        return {};
    return tween(0, [function](Node&, float) { function(); });
}

Action place(Point position) {
    return call([position](Node* node) { node->setPosition(position); });
}

Action show() {
    return call([](Node* node) { node->setVisible(true); });
}

Action hide() {
    return call([](Node* node) { node->setVisible(false); });
}

Action removeSelf() {
    return call([](Node* node) { node->removeFromParent(); });
}

Action moveTo(float duration, Point position) {
    return follow(duration, [=](Point start, float progress) { return mix(start, position, progress); });
}

Action moveBy(float duration, Point offset) {
    return follow(duration, [=](Point start, float progress) { return start + offset * progress; });
}

Action jumpTo(float duration, Point position, float height, int jumps) {
    return follow(duration, [=](Point start, float progress) {
        return mix(start, position, progress) + jumpLift(height, jumps, progress);
    });
}

Action jumpBy(float duration, Point offset, float height, int jumps) {
    return follow(duration, [=](Point start, float progress) {
        return start + offset * progress + jumpLift(height, jumps, progress);
    });
}

Action bezierTo(float duration, const Bezier& curve) {
    // The closure holds a copy of the curve, so the caller's Bezier needn't outlive this call.
    return follow(duration,
                  [=](Point start, float progress) { return pointOnCurve(start, curve, progress); });
}

Action bezierBy(float duration, const Bezier& curve) {
    return follow(duration,
                  [=](Point start, float progress) { return start + pointOnCurve({}, curve, progress); });
}

Action scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(float duration, float scaleX, float scaleY) {
    return scale(duration, [=](Point) { return Point{scaleX, scaleY}; });
}

Action scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

Action scaleBy(float duration, float factorX, float factorY) {
    return scale(duration, [=](Point start) { return Point{start.x * factorX, start.y * factorY}; });
}

Action rotateTo(float duration, float degrees) {
    // A pointer to a member function can serve as `read` because tweenFrom() calls it through
    // std::invoke.
    return tweenFrom(duration, &Node::getRotation, [degrees](Node& node, float start, float progress) {
        // std::remainder brings the difference into -180..180. From 350 to 10 it turns -340 into
        // 20, so the node goes from -10, the same direction as 350, up to 10. Counting back from
        // the target makes the last step land on `degrees` itself.
        const float turn = std::remainder(degrees - start, 360.0f);
        node.setRotation(degrees - turn * (1 - progress));
    });
}

Action rotateBy(float duration, float degrees) {
    return tweenFrom(duration, &Node::getRotation, [degrees](Node& node, float start, float progress) {
        // Nothing is wrapped here, so 720 degrees make two full turns.
        node.setRotation(start + degrees * progress);
    });
}

Action orbit(float duration, float fromDegrees, float byDegrees) {
    const Action turn =
        tween(duration, [=](Node& node, float progress) { node.setYaw(fromDegrees + byDegrees * progress); });
    return {duration, [=](ActionRun& run) {
                // Runs when the action is started, ahead of its first step; the tween inside would
                // not set the angle until that step.
                run.node.setYaw(fromDegrees);
                return turn.start(run);
            }};
}

Action fadeIn(float duration) {
    return fade(duration, 0, kOpaque);
}

Action fadeOut(float duration) {
    return fade(duration, kOpaque, 0);
}

Action fadeTo(float duration, uint8_t opacity) {
    return fade(duration, std::nullopt, opacity);
}

Action blink(float duration, int times) {
    return tweenFrom(duration, &Node::isVisible, [times](Node& node, bool wasVisible, float progress) {
        // Each blink is hidden for its first half and shown for its second. With 2 blinks,
        // progress 0.1 gives 0.2 and hides, while 0.3 gives 0.6 and shows. The last step puts back
        // the visibility found at the start, so a hidden node ends hidden.
        node.setVisible(progress < 1 ? std::fmod(progress * float(times), 1.0f) >= 0.5f : wasVisible);
    });
}

} // namespace engine::act
