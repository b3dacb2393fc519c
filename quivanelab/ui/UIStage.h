#pragma once

// The root of a tree of components. It keeps for all of them the focus, the drag that is under way and the
// stack of clip rectangles.

#include "quivanelab/g2d/QVNode.h"
#include "quivanelab/g2d/Shapes.h"

#include <memory>
#include <set>
#include <vector>

namespace engine {
struct KeyboardInfo;
}

namespace qv {

class UICompoment;

class IDragDropListener {
public:
    virtual void onStartDragDrop(UICompoment* source) = 0;
    /// The target comes first, and is null when nothing took the drop.
    virtual void onStopDragDrop(UICompoment* target, UICompoment* source) = 0;

protected:
    ~IDragDropListener() = default;
};

class UIStage : public QVNode {
public:
    /// As large as the window.
    UIStage();

    // Focus.

    /// Giving the focus to the component that has it takes it away, and so does null.
    void setFocuse(UICompoment* component);
    /// Silently forgets the component, as the focused one and as the dragged one.
    void clearFocuse(const UICompoment* component);
    UICompoment* getFocuse() const { return focused_; }
    bool checkFocuse(const UICompoment* component) const { return focused_ == component; }

    /// For a stage that would make room for the keyboard. The information may be null.
    virtual void startIMEInput(engine::Node* /*input*/, const engine::KeyboardInfo*) {}
    virtual void stopIMEInput(engine::Node* /*input*/) {}

    // Drag and drop.

    /// Starts a drag, or moves the one under way. Without a touch, the latest touching point is used.
    void startDragDrop(UICompoment* source, const engine::Touch* touch);
    void stopDragDrop(const engine::Touch* touch, UICompoment* source);
    /// Finds, topmost first, a component in the subtree of `node` that takes the drop, and tells it.
    bool tryAcceptDragDrop(const engine::Touch* touch, engine::Node* node, UICompoment* source,
                           UICompoment*& target);
    UICompoment* getDraggedObject() const { return dragged_; }

    /// How many points a finger must move before a drag starts.
    void setDragDropDuration(float distance) { dragStartDistance_ = distance; }
    float getDragDropDuration() const { return dragStartDistance_; }

    void addDragDropListener(IDragDropListener* listener);
    void removeDragDropListener(IDragDropListener* listener);

    // Clipping. The rectangles are in the node's space, whose y must point down the screen.

    virtual void pushClip();
    virtual void popClip();
    /// Narrows the clip.
    virtual void clipRect(engine::Node* node, float x, float y, float w, float h);
    /// Replaces the clip.
    virtual void setClip(engine::Node* node, float x, float y, float w, float h);
    virtual void scissorWorld(const Rectangle2D& rect);

    void draw() override {}
    void visit() override;

protected:
    /// In design coordinates. Between frames it is the clip of the whole stage.
    Rectangle2D clip_;

private:
    friend class UICompoment;

    /// Makes the component tell this stage when it leaves or dies.
    void adopt(UICompoment& component);
    bool offerDrop(const engine::Touch& touch, engine::Node& node, UICompoment* source,
                   engine::Ref<UICompoment>& target);
    void drawDraggedObject();

    /// Owns nothing: it only lets components see whether the stage still exists.
    const std::shared_ptr<UIStage> lifetime_{this, [](UIStage*) {}};
    UICompoment* focused_ = nullptr;
    UICompoment* dragged_ = nullptr;
    engine::Point dragPosition_;
    float dragStartDistance_ = 16;
    std::set<IDragDropListener*> dragDropListeners_;
    std::vector<Rectangle2D> clipStack_;
};

} // namespace qv
