#include "tests/support/game/InterfaceLook.h"

#include "engine/base/Reversed.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/TextSource.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/Widgets.h"

#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <memory>
#include <typeinfo>

namespace test {
namespace {

using qv_uiedit::UEComponent;
using ui::UESurfaceNode;

/// The spacing of the points at which a touch is tried, in view points: finer than the smallest button.
constexpr float kTouchGrid = 12;
/// The name of the contrary builds' main root, which holds the sample's root.
constexpr std::string_view kOuterRoot = "outerroot";
constexpr std::string_view kMainRoot = "(main root)";
constexpr std::string_view kSampleRoot = "(sample root)";
constexpr std::string_view kSurface = "(surface)";
/// The face of every text of the sample's layouts, and how the faces of the contrary builds begin.
constexpr std::string_view kSampleFace = "song";
constexpr std::string_view kContraryFaces = "contrary-";

engine::Rect rounded(engine::Rect rect) {
    return {std::round(rect.origin.x), std::round(rect.origin.y), std::round(rect.size.width),
            std::round(rect.size.height)};
}

std::string layoutOf(const engine::Node& node) {
    const UESurfaceNode* surface = UESurfaceNode::above(&node);
    return surface ? surface->getConfigXmlName() : "";
}

/// The screen or panel of the game that opened the layout that holds the node, by its class: the nearest of
/// the game's own classes above the layout. One layout serves several screens.
std::string screenOf(const engine::Node& node) {
    const auto* surface = dynamic_cast<const UESurfaceNode*>(&node);
    if (!surface)
        surface = UESurfaceNode::above(&node);
    if (!surface)
        return "";
    for (const engine::Node* above = surface->getParent(); above; above = above->getParent()) {
        const std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(*above).name(), nullptr, nullptr, nullptr), std::free);
        if (demangled && std::string_view(demangled.get()).starts_with("quivane::"))
            return className(*above);
    }
    return surface->getParent() ? className(*surface->getParent()) : "";
}

bool shownAll(const engine::Node& node) {
    for (const engine::Node* above = &node; above; above = above->getParent()) {
        if (!above->isVisible())
            return false;
    }
    return true;
}

/// The root that the layout's own root stands in: the main root, or in the contrary builds the sample's root
/// inside it. The state compares them by their place; what either shows is the layout's.
bool isLayoutRoot(const engine::Node& node) {
    const UESurfaceNode* surface = UESurfaceNode::above(&node);
    if (!surface || !surface->getMainRoot())
        return false;
    const ui::UEPRoot* main = surface->getMainRoot();
    return &node == main || (node.getParent() == main && main->getName() == kOuterRoot &&
                             dynamic_cast<const ui::UEPRoot*>(&node));
}

std::string onOff(bool on) {
    return on ? "on" : "off";
}

std::string scrollsOf(const qv_uiedit::UEScrollPan& pane) {
    const qv::UIScrollView* view = pane.getUIScrollView();
    if (!view)
        return "without a view";
    const bool sideways = view->isEnableScrollX();
    const bool upAndDown = view->isEnableScrollY();
    return sideways && upAndDown ? "both ways"
           : sideways            ? "sideways"
           : upAndDown           ? "up and down"
                                 : "nowhere";
}

std::string pointText(engine::Point point) {
    return std::to_string(int(std::round(point.x))) + "," + std::to_string(int(std::round(point.y)));
}

/// The states of one surface's nodes, walked in the order of the tree. A component is named by its own name
/// and how many of that name came before it; a node that the code added, which is no component and no part
/// of the component that holds it, by its kind and how many of that kind the code added before it, so that
/// the same node is found in both looks wherever it was put.
class StateWalk {
public:
    StateWalk(const UESurfaceNode& surface, std::string prefix, std::vector<NodeState>& states)
        : surface_(surface), screen_(screenOf(surface)), prefix_(std::move(prefix)), states_(states) {}

    void walk() {
        NodeState& state = add(std::string(kSurface), std::string(kSurface));
        state.aspects = {{LookKind::Touch, "touch flag", onOff(surface_.isTouchEnable())},
                         {LookKind::Touch, "all touches off", onOff(surface_.isForceDisableAllTouch())},
                         {LookKind::Shown, "visible", onOff(surface_.isVisible())}};
        children(surface_, std::string(kSurface), std::string(kSurface), nullptr);
    }

private:
    NodeState& add(std::string component, std::string key) {
        return states_.emplace_back(
            NodeState{surface_.getConfigXmlName(), screen_, std::move(component), prefix_ + key, {}});
    }

    std::string keyOf(const UEComponent& component) {
        if (&component == surface_.getMainRoot())
            return std::string(kMainRoot);
        if (isLayoutRoot(component))
            return std::string(kSampleRoot);
        const std::string name =
            component.getName().empty() ? "(" + className(component) + ")" : component.getName();
        return name + "#" + std::to_string(named_[name]++);
    }

    /// `within` is the key of the node that the code added and that holds `holder`, or empty: what lies in an
    /// added node is named by its place there, so that one more added elsewhere changes no other name.
    void children(const engine::Node& holder, const std::string& holderKey, const std::string& holderName,
                  const UEComponent* owner, const std::string& within = {}) {
        std::map<std::string, int> placed;
        for (const engine::Node* child : holder.getChildren()) {
            if (dynamic_cast<const UESurfaceNode*>(child))
                continue;
            if (const auto* component = dynamic_cast<const UEComponent*>(child)) {
                const std::string key = keyOf(*component);
                const std::string name = key == kMainRoot     ? key
                                         : key == kSampleRoot ? ""
                                                              : component->getName();
                componentState(*component, name, key);
                children(*component, key, name, component);
            } else if (owner && owner->checkOwnNode(child)) {
                children(*child, holderKey, holderName, owner, within);
            } else {
                const std::string kind = className(*child);
                const std::string key = within.empty()
                                            ? "+" + kind + "#" + std::to_string(added_[kind]++)
                                            : within + "/" + kind + "#" + std::to_string(placed[kind]++);
                addedState(*child, holder, within.empty() ? holderKey : "", holderName, key);
                children(*child, key, holderName, nullptr, key);
            }
        }
    }

    void componentState(const UEComponent& component, const std::string& name, const std::string& key) {
        NodeState& state = add(name, key);
        state.aspects = {{LookKind::Touch, "touch flag", onOff(component.isEnable())},
                         {LookKind::Shown, "visible", onOff(component.isVisible())},
                         {LookKind::Order, "z-order", std::to_string(component.getZOrder())}};
        if (const auto* pane = dynamic_cast<const qv_uiedit::UEScrollPan*>(&component))
            state.aspects.push_back({LookKind::Scrolls, "scrolls", scrollsOf(*pane)});
        if (const auto* label = dynamic_cast<const qv_uiedit::UELabel*>(&component);
            label && label->getLabel()) {
            state.aspects.push_back(
                {LookKind::Font, "face", label->getLabel()->getFontName(), label->getLayoutFont().face});
        }
    }

    void addedState(const engine::Node& node, const engine::Node& holder, const std::string& holderKey,
                    const std::string& holderName, const std::string& key) {
        NodeState& state = add(holderName, key);
        // Inside what was added, the parent is in the key.
        if (!holderKey.empty())
            state.aspects.push_back({LookKind::Placed, "parent", holderKey});
        state.aspects.push_back({LookKind::Placed, "position", pointText(node.getPosition())});
        state.aspects.push_back({LookKind::Order, "z-order", std::to_string(node.getZOrder())});
        state.aspects.push_back({LookKind::Shown, "visible", onOff(node.isVisible())});
        // What the code puts on the surface itself is placed against the display, where the layout's main
        // root may stand elsewhere.
        if (&holder == &surface_ && surface_.getMainRoot()) {
            const engine::Point corner = surface_.getMainRoot()->getPosition();
            state.aspects.push_back(
                {LookKind::Placed, "position from the main root's corner",
                 pointText({node.getPosition().x - corner.x, node.getPosition().y - corner.y})});
        }
        if (const auto* text = dynamic_cast<const engine::TextSource*>(&node);
            text && !text->fontFace().empty()) {
            // A text that takes its face from the layout, as an input's field does, has the sample's face or
            // a contrary build's.
            const std::string face = text->fontFace();
            const bool layouts = face == kSampleFace || face.starts_with(kContraryFaces);
            state.aspects.push_back({LookKind::Font, "face", face, layouts ? face : ""});
        }
    }

    const UESurfaceNode& surface_;
    const std::string screen_;
    const std::string prefix_;
    std::vector<NodeState>& states_;
    std::map<std::string, int> named_;
    std::map<std::string, int> added_;
};

LookedAt lookedAt(const engine::Node& node) {
    const auto* component = dynamic_cast<const UEComponent*>(&node);
    std::string scrolls;
    if (const auto* pane = dynamic_cast<const qv_uiedit::UEScrollPan*>(&node);
        pane && pane->getUIScrollView())
        scrolls = scrollsOf(*pane);
    const auto* surface = dynamic_cast<const UESurfaceNode*>(&node);
    return {surface ? surface->getConfigXmlName() : layoutOf(node),
            screenOf(node),
            component ? component->getName() : "",
            className(node),
            rounded(viewRect(node)),
            std::move(scrolls)};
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

std::string_view lookKindName(LookKind kind) {
    constexpr std::string_view kNames[] = {"Shown", "Scrolls", "Touch", "Font", "Order", "Placed"};
    return kNames[size_t(kind)];
}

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
        if (surface && !before.contains(surface->getId()) && shownAll(*component) &&
            !isLayoutRoot(*component))
            look.shown.push_back(lookedAt(*component));
    }
    std::map<std::string, int> sameLayout;
    for (const UESurfaceNode* surface : ui::UEEditDecode::getInstance()->getAllSurface()) {
        if (before.contains(surface->getId()))
            continue;
        const int earlier = sameLayout[surface->getConfigXmlName()]++;
        const std::string prefix =
            surface->getConfigXmlName() + (earlier ? " @" + std::to_string(earlier) : "") + ": ";
        StateWalk(*surface, prefix, look.states).walk();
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
        found.push_back({LookDifference::Kind::Scrolls, one->layout, one->screen, one->name,
                         "the " + one->describe() + " scrolls " + other->scrolls + " in the second"});
        onlySecond.erase(other);
        one = onlyFirst.erase(one);
    }
    for (const LookedAt& only : onlyFirst)
        found.push_back({LookDifference::Kind::Shown, only.layout, only.screen, only.name,
                         "the first shows the " + only.describe() + " and the second does not"});
    for (const LookedAt& only : onlySecond)
        found.push_back({LookDifference::Kind::Shown, only.layout, only.screen, only.name,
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
        found.push_back({LookDifference::Kind::Touch, entry.taker->layout, entry.taker->screen,
                         entry.taker->name,
                         std::to_string(entry.points) + " points that the first gives to the " + before +
                             " the second gives to the " + after});
    }

    // The state of each node that both have, aspect by aspect. A face counts only where the code gave it: in
    // one of the two it differs from the face that its layout gave.
    std::map<std::string_view, const NodeState*> inSecond;
    for (const NodeState& state : second.states)
        inSecond.emplace(state.key, &state);
    for (const NodeState& state : first.states) {
        const auto other = inSecond.find(state.key);
        if (other == inSecond.end())
            continue;
        for (const NodeState::Aspect& aspect : state.aspects) {
            const auto match =
                std::ranges::find(other->second->aspects, aspect.name, &NodeState::Aspect::name);
            if (match == other->second->aspects.end() || match->value == aspect.value)
                continue;
            if (!aspect.given.empty() && aspect.value == aspect.given && match->value == match->given)
                continue;
            found.push_back({aspect.kind, state.layout, state.screen, state.component,
                             "the " + aspect.name + " of " + state.key + " is " + aspect.value +
                                 " in the first and " + match->value + " in the second"});
        }
    }
    return found;
}

} // namespace test
