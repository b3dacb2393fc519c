#pragma once

// The entries of the lists that are built in code.

#include "quivanelab/core/ListenerSlot.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <functional>

namespace ui {

class UIListItem;

class SelectedListner : public qv::SlotListener {
public:
    virtual void itemSelected(UIListItem* item) = 0;

protected:
    ~SelectedListner() = default;
};

/// Something that can be selected and activated.
class UIListItem : public UIComponent {
public:
    /// The list gives each item the size of its line or cell.
    virtual void setTouchSize(engine::Size size) = 0;

    /// The listener is told of a selection before `selected()` changes.
    virtual void setSelected(bool selected, bool byTouch);
    bool selected() const { return selected_; }
    /// The item was selected while it already was.
    virtual void selectAgain() {}
    /// There is one listener: the list, once the item is in one.
    /// Not owned; it is told nothing once it has gone.
    void addListner(SelectedListner* listener) { listener_.set(listener); }
    /// Does nothing when another listener has taken its place.
    void removeListner(const SelectedListner* listener);

    virtual void setActiveHandle(std::function<void(UIListItem*)> handler);
    virtual void activate();

    /// Where in the item the tap that selected it ended.
    virtual engine::Point getItemTouchPoint() const { return itemTouchPoint_; }
    virtual void setItemTouchPoint(engine::Point point) { itemTouchPoint_ = point; }

private:
    qv::ListenerSlot<SelectedListner> listener_;
    std::function<void(UIListItem*)> activeHandler_;
    engine::Point itemTouchPoint_;
    bool selected_ = false;
};

/// The usual item. It wraps a content node, shows other nodes while it is touched or selected, and on a tap
/// selects itself, activates and fires its action.
class UIListBaseItem : public UIListItem {
public:
    /// Autoreleased; null without a node. Content that is not a component is flipped to stand upright.
    static UIListBaseItem* getListItem(Node* content, engine::Point anchor, bool isComponent);
    static UIListBaseItem* getListItemByComponent(Node* content, engine::Point anchor);

    virtual bool initNode(Node* content, engine::Point anchor, bool isComponent);
    /// Adds the content, if there is any yet.
    bool init() override;
    Node* getContentNode() const { return content_; }

    /// Shown while selected: instead of the content, or with `keepContent` on top of it.
    void setSelectedNode(Node* node, bool keepContent, int offsetX = 0, int offsetY = 0);
    /// Shown instead of the content while touched.
    void setEffectNode(Node* node);
    /// Sets the anchor that the next layout places the nodes by.
    void setPro(engine::Point anchor) { contentAnchor_ = anchor; }

    void setTouchSize(engine::Size size) override;
    void setSelected(bool selected, bool byTouch) override;

    void doTouchEffect();
    void closeTouchEffect();

    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void onTouchCancelled(const qv::TouchEvent* event) override;
    void onNodeTouchForceCancel() override;

private:
    engine::Point anchorPosition() const;
    void installHidden(engine::Ref<Node>& part, Node* node);
    void stopTouching();

    engine::Ref<Node> content_;
    engine::Ref<Node> selectedNode_;
    engine::Ref<Node> effectNode_;
    engine::Point contentAnchor_{0.5f, 0.5f};
    engine::Point nodeOffset_;
    /// In the world, so that a list which scrolls with the finger does not hide the movement.
    engine::Point touchStart_;
    bool keepContent_ = false;
    bool contentIsComponent_ = false;
    bool touching_ = false;
};

} // namespace ui
