#include "tests/support/game/InterfaceLook.h"

#include "engine/base/Reversed.h"
#include "engine/scene/Director.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/Widgets.h"

#include <cmath>
#include <map>

namespace test {
namespace {

using qv_uiedit::UEComponent;
using ui::UESurfaceNode;

/// The spacing of the points at which a touch is tried, in view points: finer than the smallest button.
constexpr float kTouchGrid = 12;

engine::Rect rounded(engine::Rect rect) {
    return {std::round(rect.origin.x), std::round(rect.origin.y), std::round(rect.size.width),
            std::round(rect.size.height)};
}

std::string layoutOf(const engine::Node& node) {
    const UESurfaceNode* surface = UESurfaceNode::above(&node);
    return surface ? surface->getConfigXmlName() : "";
}

bool shownAll(const engine::Node& node) {
    for (const engine::Node* above = &node; above; above = above->getParent()) {
        if (!above->isVisible())
            return false;
    }
    return true;
}

LookedAt lookedAt(const engine::Node& node) {
    const auto* component = dynamic_cast<const UEComponent*>(&node);
    std::string scrolls;
    if (const auto* pane = dynamic_cast<const qv_uiedit::UEScrollPan*>(&node);
        pane && pane->getUIScrollView()) {
        const qv::UIScrollView& view = *pane->getUIScrollView();
        const bool sideways = view.isEnableScrollX();
        const bool upAndDown = view.isEnableScrollY();
        scrolls = sideways && upAndDown ? "both ways"
                  : sideways            ? "sideways"
                  : upAndDown           ? "up and down"
                                        : "nowhere";
    }
    const auto* surface = dynamic_cast<const UESurfaceNode*>(&node);
    return {surface ? surface->getConfigXmlName() : layoutOf(node), component ? component->getName() : "",
            className(node), rounded(viewRect(node)), std::move(scrolls)};
}

/// A place where a touch may end, in the order in which the tree offers it: the children added last first,
/// each subtree before the component that holds it.
struct Taker {
    const engine::Node* node;
    /// A surface that takes every touch that none of its components takes.
    bool everywhere;
};

void collectTakers(const engine::Node& node, std::vector<Taker>& takers) {
    if (!node.isVisible())
        return;
    const auto* surface = dynamic_cast<const UESurfaceNode*>(&node);
    if (surface && surface->isForceDisableAllTouch())
        return;
    const auto* component = dynamic_cast<const qv::UICompoment*>(&node);
    if (!component || component->isEnableChildren()) {
        for (const engine::Node* child : engine::reversed(node.getChildren()))
            collectTakers(*child, takers);
    }
    if (component && component->isEnableInSceneGraph())
        takers.push_back({&node, false});
    if (surface && surface->isTouchEnable() && surface->getMainRoot() && surface->getMainRoot()->isEnable())
        takers.push_back({&node, true});
}

bool takesAt(const Taker& taker, engine::Point point) {
    if (taker.everywhere)
        return true;
    const auto& component = static_cast<const qv::UICompoment&>(*taker.node);
    const qv::Point2D local = component.screenToLocal(point);
    return component.includeBounds(local.x, local.y) && component.isScreenPointInClipBounds(point);
}

} // namespace

std::string LookedAt::describe() const {
    if (kind.empty())
        return "nothing";
    return kind + (name.empty() ? "" : " \"" + name + "\"") + (layout.empty() ? "" : " of " + layout) +
           " at " + std::to_string(int(frame.origin.x)) + "," + std::to_string(int(frame.origin.y)) +
           " sized " + std::to_string(int(frame.size.width)) + "x" + std::to_string(int(frame.size.height)) +
           (scrolls.empty() ? "" : ", scrolling " + scrolls);
}

std::set<int> openSurfaces() {
    std::set<int> ids;
    for (const UESurfaceNode* surface : ui::UEEditDecode::getInstance()->getAllSurface())
        ids.insert(surface->getId());
    return ids;
}

InterfaceLook lookAtTheInterface(const Driver& driver, const std::set<int>& before) {
    InterfaceLook look;
    for (const UEComponent* component : driver.findAll<UEComponent>()) {
        const UESurfaceNode* surface = UESurfaceNode::above(component);
        if (surface && !before.contains(surface->getId()) && shownAll(*component))
            look.shown.push_back(lookedAt(*component));
    }

    std::vector<Taker> takers;
    if (const engine::Node* scene = engine::Director::instance().getRunningScene())
        collectTakers(*scene, takers);
    const engine::Rect view = engine::Director::instance().getViewport().visibleRect();
    for (float y = view.origin.y + kTouchGrid / 2; y < view.origin.y + view.size.height; y += kTouchGrid) {
        for (float x = view.origin.x + kTouchGrid / 2; x < view.origin.x + view.size.width; x += kTouchGrid) {
            const auto taker = std::ranges::find_if(takers, [&](const Taker& t) {
                return takesAt(t, {x, y});
            });
            look.takers.push_back(taker == takers.end() ? LookedAt{} : lookedAt(*taker->node));
        }
    }
    return look;
}

const engine::Node* takerAt(engine::Point point) {
    std::vector<Taker> takers;
    if (const engine::Node* scene = engine::Director::instance().getRunningScene())
        collectTakers(*scene, takers);
    const auto taker = std::ranges::find_if(takers, [&](const Taker& t) { return takesAt(t, point); });
    return taker == takers.end() ? nullptr : taker->node;
}

std::vector<LookDifference> differences(const InterfaceLook& first, const InterfaceLook& second) {
    std::vector<LookDifference> found;
    // Shown in one and not in the other, each copy counted.
    const auto unmatched = [](const std::vector<LookedAt>& these, const std::vector<LookedAt>& those) {
        std::vector<LookedAt> left = those;
        std::vector<LookedAt> extra;
        for (const LookedAt& one : these) {
            if (const auto match = std::ranges::find(left, one); match != left.end())
                left.erase(match);
            else
                extra.push_back(one);
        }
        return extra;
    };
    std::vector<LookedAt> onlyFirst = unmatched(first.shown, second.shown);
    std::vector<LookedAt> onlySecond = unmatched(second.shown, first.shown);
    // A pane that shows in both and scrolls otherwise.
    for (auto one = onlyFirst.begin(); one != onlyFirst.end();) {
        const auto other = std::ranges::find_if(onlySecond, [&](const LookedAt& candidate) {
            return candidate.layout == one->layout && candidate.name == one->name &&
                   candidate.kind == one->kind && candidate.frame == one->frame;
        });
        if (other == onlySecond.end()) {
            ++one;
            continue;
        }
        found.push_back({LookDifference::Kind::Scrolls, one->layout, one->name,
                         "the " + one->describe() + " scrolls " + other->scrolls + " in the second"});
        onlySecond.erase(other);
        one = onlyFirst.erase(one);
    }
    for (const LookedAt& only : onlyFirst)
        found.push_back({LookDifference::Kind::Shown, only.layout, only.name,
                         "the first shows the " + only.describe() + " and the second does not"});
    for (const LookedAt& only : onlySecond)
        found.push_back({LookDifference::Kind::Shown, only.layout, only.name,
                         "the second shows the " + only.describe() + " and the first does not"});

    // A touch that a root or a modal screen held, doing nothing with it, and that a root or canvas holds now
    // is the same to the player: a touch held by a frame's root in the one may be held by its window in the
    // other.
    const auto holdsOnly = [](const LookedAt& taker) {
        return taker.kind == "UEPRoot" || taker.kind == "UESurfaceNode" ||
               (!taker.kind.empty() && taker.layout.empty());
    };
    const auto heldAlike = [&](const LookedAt& before, const LookedAt& after) {
        return holdsOnly(before) && (holdsOnly(after) || after.kind == "UEPCanvas");
    };
    // Each pair of takers once, with the number of points that went to the one and now go to the other.
    struct Moved {
        const LookedAt* taker;
        int points = 0;
    };
    std::map<std::pair<std::string, std::string>, Moved> moved;
    for (size_t point = 0; point < std::min(first.takers.size(), second.takers.size()); ++point) {
        const LookedAt& before = first.takers[point];
        const LookedAt& after = second.takers[point];
        if (before == after || heldAlike(before, after))
            continue;
        Moved& entry = moved[std::pair(before.describe(), after.describe())];
        entry.taker = after.kind.empty() ? &before : &after;
        ++entry.points;
    }
    for (const auto& [pair, entry] : moved) {
        const auto& [before, after] = pair;
        found.push_back({LookDifference::Kind::Touch, entry.taker->layout, entry.taker->name,
                         std::to_string(entry.points) + " points that the first gives to the " + before +
                             " the second gives to the " + after});
    }
    return found;
}

} // namespace test
