/*
 * Keeps one layout surface at a time as a child of an owner node and routes its touches to
 * handlers looked up by component name. `open` loads a surface and hands it to `adopt`, which
 * wires it to the dispatcher, widens what it takes of the touches if asked, and adds it to the
 * owner; `close` and `release` undo the wiring. The handler table lives in the dispatcher, so it
 * can be filled before a surface is open and serves the next one too. The inherited `root_` is set
 * and cleared together with `surface_`, so lookups by name follow the open surface.
 */
#include "Classes/app/screen/Layout.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/MenuController.h"
#include "Classes/world/GameWorld.h"
#include "engine/scene/Director.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UECheckBox.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <map>

namespace quivane {
namespace {

constexpr engine::Size kLayoutSize{800, 480};

// The owner's kind decides who takes the window's touches. The first match wins, and the surface's
// own root is used only when the owner is neither a menu controller nor a component.
void makeModal(engine::Node& owner, ui::UESurfaceNode& surface) {
    const engine::Size window = engine::Director::instance().getWinSize();
    if (auto* screen = dynamic_cast<MenuController*>(&owner)) {
        screen->setInterceptTouch(true, window);
    } else if (auto* component = dynamic_cast<qv::UICompoment*>(&owner)) {
        component->setSize(uint16_t(window.width), uint16_t(window.height));
        component->setEnable(true);
    } else if (ui::UEPRoot* root = surface.getMainRoot()) {
        // A layer takes none of the touches that the components share out: the layout's top node, which
        // spans the window, holds them in its place, whatever the file says of it.
        root->setEnable(true);
    }
}

// Without the special view mode, the window must match the layout size exactly and start at the
// origin: 800 by 480 at (0, 0) passes, 854 by 480 does not, since the world would still show at
// the sides.
bool layoutsSpanTheDisplay() {
    const auto& director = engine::Director::instance();
    return ui::UEEditDecode::isDirectinalViewPt() ||
           (director.getViewPosition() == engine::Point() && director.getWinSize() == kLayoutSize);
}

// Any component that is neither a toggle button nor a check box counts as not down.
bool isDown(const qv_uiedit::UEComponent& component) {
    if (const auto* toggle = dynamic_cast<const qv_uiedit::UEToggleButton*>(&component))
        return toggle->getIsChecked();
    const auto* box = dynamic_cast<const qv_uiedit::UECheckBox*>(&component);
    return box && box->getIsChecked();
}

} // namespace

/// The surface's listener. Any call may destroy the owner, and with it this, when `alive` goes.
class Layout::Dispatcher final : public ui::UECompTouchListener {
public:
    engine::Node* owner = nullptr;
    std::map<std::string, TapHandler> handlers;
    TapHandler otherHandler;
    Callback<> besideHandler;
    std::function<bool(Component&)> first;
    // Not owned, and may be null. It must stay valid for as long as touches can arrive.
    ui::UECompTouchListener* next = nullptr;

    // A tap goes to the first taker in this order: `first` when it answers true, the handler of
    // that name, `otherHandler`, then `next`. Once `otherHandler` is set, `next` gets no taps,
    // though it still gets presses, moves and drags.
    void onTouchFromUEComp(ui::UESurfaceNode* surface, Component* component) override {
        const engine::Ref alive(owner);
        // A copy, because `first` may rename the component, and the lookup must use the name it
        // had when it was tapped.
        const std::string name = component->getName();
        if (first && first(*component))
            return;
        if (const auto entry = handlers.find(name); entry != handlers.end())
            return entry->second(*component);
        if (otherHandler)
            return otherHandler(*component);
        if (next)
            next->onTouchFromUEComp(surface, component);
        // Listeners may implement either overload, so both are called. `next` is read again
        // because the first call may have changed it through `forwardTo`.
        if (next)
            next->onTouchFromUEComp(name, component);
    }
    using UECompTouchListener::onTouchFromUEComp;

    void onTouchBesideComponents(ui::UESurfaceNode*) override {
        const engine::Ref alive(owner);
        besideHandler();
    }

    void onTouchBeganFromUEComp(ui::UESurfaceNode* surface, Component* component) override {
        forward(&UECompTouchListener::onTouchBeganFromUEComp, surface, component);
    }
    void onTouchMovedFromUEComp(ui::UESurfaceNode* surface, Component* component,
                                const qv::TouchEvent* event) override {
        forward(&UECompTouchListener::onTouchMovedFromUEComp, surface, component, event);
    }
    void onStartDragDropFromUEComp(qv::UICompoment* dragged) override {
        forward(&UECompTouchListener::onStartDragDropFromUEComp, dragged);
    }
    void onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) override {
        forward(&UECompTouchListener::onStopDragDropFromUEComp, target, dragged);
    }

private:
    // Calls the given listener method on `next`, through its override, while the reference keeps
    // the owner alive, and with it a listener that is one of its members.
    template <typename Method, typename... Arguments> void forward(Method method, Arguments... arguments) {
        const engine::Ref alive(owner);
        if (next)
            (next->*method)(arguments...);
    }
};

// Constructor and destructor are defined here because the header only declares `Dispatcher`, and
// the unique_ptr needs the complete type to destroy it.
Layout::Layout() : dispatcher_(std::make_unique<Dispatcher>()) {}

Layout::~Layout() = default;

// The old surface goes before the new file is read, so after a failed load nothing is open.
bool Layout::open(engine::Node& owner, const std::string& path, Presentation presentation) {
    close();
    return adopt(owner, ui::UEEditDecode::getInstance()->createFromFile(path), presentation);
}

bool Layout::adopt(engine::Node& owner, ui::UESurfaceNode* surface, Presentation presentation) {
    close();
    if (!surface)
        return false;
    // The reference is taken before the surface leaves its earlier parent, which may have held the
    // last one.
    surface_ = surface;
    surface_->removeFromParent();
    surface_->setTouchEnable(true);
    surface_->setforceDisableAllTouch(false);
    root_ = surface_;
    // Set before the listener is attached, since every dispatched touch takes a reference to the
    // owner.
    dispatcher_->owner = &owner;
    surface_->setTouchListener(dispatcher_.get());
    if (presentation != Presentation::Plain)
        makeModal(owner, *surface_);
    owner.addChild(surface_);
    if (presentation == Presentation::FullScreen)
        coverWorld();
    return true;
}

// Does nothing when no surface is open, so it may be called repeatedly. The handlers stay in the
// dispatcher.
void Layout::close() {
    if (!surface_)
        return;
    // The surface may live on elsewhere, so it must first lose its pointer to this layout's
    // dispatcher.
    surface_->setTouchListener(nullptr);
    surface_->removeFromParent();
    root_ = nullptr;
    surface_.reset();
}

// Unlike `close`, it leaves the surface in its parent, which from then on is what keeps it.
void Layout::release() {
    if (!surface_)
        return;
    surface_->setTouchListener(nullptr);
    surface_->setVisible(false);
    root_ = nullptr;
    surface_.reset();
}

void Layout::coverWorld() {
    // The menu layer shows the world again when a surface with a backdrop is destroyed.
    blackenBack();
    hideWorld();
}

void Layout::blackenBack() {
    if (surface_ && layoutsSpanTheDisplay())
        surface_->setBackBlack(true);
}

void Layout::hideWorld() {
    if (!surface_ || !layoutsSpanTheDisplay())
        return;
    if (const auto* scene = GameScene::getInstance(); scene && scene->getGameWorld())
        scene->getGameWorld()->setVisible(false);
}

ui::UEPRoot* Layout::mainRoot() const {
    return surface_ ? surface_->getMainRoot() : nullptr;
}

// Both the surface and its main root can take touches, so both are switched off. The components
// inside keep their own setting.
void Layout::letTouchesThrough() {
    if (!surface_)
        return;
    surface_->setTouchEnable(false);
    if (auto* root = mainRoot())
        root->setEnable(false);
}

Layout::Component* Layout::copy(const std::string& templateName, int tag) const {
    if (!surface_)
        return nullptr;
    // The cast also turns a copy that is no component into null.
    return dynamic_cast<Component*>(
        ui::UEEditDecode::getInstance()->copyWithSurface(surface_, templateName, tag));
}

void Layout::onTap(const std::string& name, TapHandler handler) {
    dispatcher_->handlers[name] = std::move(handler);
}

void Layout::onTapOneOf(const std::vector<std::string>& names, const Callback<int>& handler) {
    // Each name gets its own copy of the handler and its index: with {"a", "b", "c"}, a tap on "c"
    // passes 2. If a name occurs twice, the later index replaces the earlier one.
    for (size_t index = 0; index < names.size(); ++index)
        onTap(names[index], [handler, index] { handler(int(index)); });
}

void Layout::onToggle(const std::string& name, Callback<bool> handler) {
    // The state is read when the tap arrives, not when the handler is registered.
    onTap(name, [handler = std::move(handler)](Component& component) { handler(isDown(component)); });
}

void Layout::onTapBeside(Callback<> handler) {
    dispatcher_->besideHandler = std::move(handler);
}

void Layout::onOtherTap(TapHandler handler) {
    dispatcher_->otherHandler = std::move(handler);
}

void Layout::onTapFirst(std::function<bool(Component&)> takes) {
    dispatcher_->first = std::move(takes);
}

engine::Point Layout::tapPoint(const Component& component) {
    // A component keeps the latest touch in its own space; the release is the one a tap ends with.
    return component.convertToWorldSpace({component.getTouchX(), component.getTouchY()});
}

void Layout::forwardTo(ui::UECompTouchListener* listener) {
    dispatcher_->next = listener;
}

} // namespace quivane
