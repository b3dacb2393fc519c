#pragma once

// The framework's scene nodes, between the engine's node and everything that the game draws.

#include "engine/scene/Node.h"

namespace qv {

/// A node that can ask for a removal from inside its own draw or update. It happens at the node's next tick,
/// so a node outside the running scene waits; the last request wins.
class QVBaseNode : public engine::Node {
public:
    virtual void safeRemoveFromParent(bool cleanup);
    virtual void safeRemoveAllChildren(bool cleanup);

protected:
    /// Carries out the request.
    virtual void safeRemove(float seconds);

private:
    enum class Removal : uint8_t { None, Children, Self };

    void requestRemoval(Removal removal, bool cleanup);

    Removal pendingRemoval_ = Removal::None;
    bool cleanupOnRemoval_ = false;
};

/// A node with local bounds and a visit that subclasses can hook into.
class QVNode : public QVBaseNode {
public:
    /// Autoreleased.
    static QVNode* create();

    /// Gives `node` this node's placement, visibility, z order, tag and user data, and its bounds too if it
    /// is a `QVNode`.
    virtual void copyTo(engine::Node* node);

    /// The local bounds, which callers may change in place.
    virtual engine::Rect& getRect() { return rect_; }
    const engine::Rect& getRect() const { return rect_; }
    virtual void setRect(const engine::Rect& rect) { rect_ = rect; }

    // Each setter sets the position directly: overriding one does not catch the others.
    void setPosition(engine::Point position) override;
    void setPosition(float x, float y) override;
    void setPositionX(float x) override;
    void setPositionY(float y) override;
    engine::Point getPosition() const override;
    void getPosition(float* x, float* y) const override;
    float getPositionX() const override;
    float getPositionY() const override;

    /// `pushAndTransform`, `draw`, every child whatever its z order, `drawAfter`, `popTransform`.
    void visit() override;
    /// Draws the subtree in the engine's order at the current matrix, even when the node is hidden.
    virtual void visitSelf();
    /// Saves the model-view matrix and applies the node's transform to it, lifted by its vertex z.
    virtual void pushAndTransform();
    virtual void popTransform();
    virtual void drawAfter() {}

    /// For subclasses that update themselves.
    virtual void updateSelf() {}

private:
    engine::Rect rect_;
};

/// A node that is only moved: no anchor, scale, rotation or children, and so no matrix to save.
class QVNodeLeaf : public QVBaseNode {
public:
    void visit() override;
};

} // namespace qv
