#pragma once

// The base of every screen, panel and widget that is built in code: a component that carries an action and
// fires it to a listener and to an event.

#include "engine/base/WeakListener.h"
#include "quivanelab/core/Delegate.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <string>

namespace ui {

class UIComponent : public qv::UICompoment {
public:
    /// The tag of a child that belongs to the background and not to the content.
    static constexpr int kBackgroundTag = 0xFFFFF;

    static UIComponent* create();
    static UIComponent* create(uint16_t width, uint16_t height);

    UIComponent() : UIComponent(0, 0) {}
    UIComponent(uint16_t width, uint16_t height) : UICompoment(width, height) {}
    /// Lets go of the action and of the handlers of `actionDelegate`.
    ~UIComponent() override;

    void setContentSize(engine::Size size) override;
    void onEnter() override;
    void onExit() override;
    void draw() override;

    // The action.

    /// There is one listener, which is not owned: often the screen that built the widget, or a window beside
    /// it such as the world beside the HUD. It is told nothing once it has gone.
    void addActionListener(ActionListener* listener) { actionListener_ = listener; }
    /// Clears the listener, whichever it is.
    void removeActionListner(ActionListener*) { actionListener_.reset(); }

    /// Retains the action; null removes it.
    void setAction(Action* action) { action_ = action; }
    void setAction(const std::string& name);
    void setAction(const std::string& name, ActionListener* listener);
    /// A new action whose data is the tag.
    void setEventActionByTag(intptr_t tag, ActionListener* listener, const std::string& name);
    Action* getAction() const { return action_; }
    /// 0 without an action.
    intptr_t getEventActionTag() const { return action_ ? action_->getActionData() : 0; }

    /// Tells the listener and then `actionDelegate`. Either may close the screen or replace the action.
    void doAction();

    quivane::delegates::CMultiDelegate2<UIComponent*, ActionEvent*> actionDelegate;

    // Touches.

    /// Refuses touches that begin outside the parent; with `allParents`, outside any component above.
    void setTouchInParents(bool inParent, bool allParents);
    bool checkTouchInParent(const qv::TouchEvent& event) const;
    /// False without a parent.
    bool checkTouchInParent(engine::Point worldPoint) const;
    bool isTouchDelegateRealAdded() const { return getTouchDelegate() != nullptr; }

    bool testCacheTouch(const qv::TouchEvent& event) override;
    /// A release off the component, or off a container that is being dragged, is a cancel.
    bool testCacheTouchEnded(const qv::TouchEvent& event) override;

    /// Who gets a touch follows from the tree alone.
    virtual void setPriority(int) {}
    virtual int getPriority() { return 0; }

    // The look.

    void setLayerRect(std::unique_ptr<qv::UILayerRect> background) override;
    /// A background of the centred style also becomes a sprite child, from the frame of its image's name or
    /// else from that file in `directory`.
    virtual void setLayerRect(std::unique_ptr<qv::UILayerRect> background, const std::string& directory);

    /// Only stored.
    virtual bool getDrawGraphics2D() const { return drawGraphics2D_; }
    virtual void setDrawGraphics2D(bool draw) { drawGraphics2D_ = draw; }

protected:
    engine::Point worldPointOf(const qv::TouchEvent& event) const;
    bool isTouchInside(const qv::TouchEvent& event) const;

private:
    void addBackgroundSprite(const std::string& imageName, const std::string& directory);

    engine::Ref<Action> action_;
    engine::WeakListener<ActionListener> actionListener_;
    bool drawGraphics2D_ = false;
    bool touchInParent_ = false;
    bool touchInAllParents_ = false;
};

} // namespace ui
