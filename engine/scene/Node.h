#pragma once

#include "engine/base/Affine.h"
#include "engine/base/Create.h"
#include "engine/scene/ChildList.h"
#include "engine/scene/Timers.h"

#include <cstdint>
#include <optional>

namespace engine {

class Action;
class ActionPlayer;
class Event;
class Touch;

/// An element of the scene graph: it has a place in its parent, retains its children, and has timers and
/// actions that run while it is in the running scene. The tree may be changed from any call-back. GL thread
/// only.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create();

    Node();
    ~Node() override;
    virtual bool init();

    // Placement. y grows upward, and angles are in degrees, clockwise.

    virtual void setPosition(Point position);
    virtual void setPosition(float x, float y);
    virtual void setPositionX(float x);
    virtual void setPositionY(float y);
    virtual Point getPosition() const { return position_; }
    /// Writes each coordinate whose pointer is not null.
    virtual void getPosition(float* x, float* y) const;
    virtual float getPositionX() const { return position_.x; }
    virtual float getPositionY() const { return position_.y; }

    virtual void setContentSize(Size size);
    virtual Size getContentSize() const { return contentSize_; }

    /// The point that the node is placed by and scales and turns about, as fractions of its size.
    virtual void setAnchorPoint(Point anchor);
    Point getAnchorPoint() const { return anchor_; }
    Point getAnchorPointInPoints() const;

    /// When on, the position places the node's origin; it still scales and turns about its anchor.
    void setIgnoreAnchorForPosition(bool ignore);
    bool isAnchorIgnoredForPosition() const { return anchorIgnored_; }

    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    virtual void setRotation(float degrees);
    void setRotationX(float degrees);
    void setRotationY(float degrees);
    float getRotation() const { return rotationX_; }
    float getRotationX() const { return rotationX_; }
    float getRotationY() const { return rotationY_; }

    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    /// How far the node is turned about its upright centre line, like a card: at 90 it is seen edge on.
    void setYaw(float degrees);
    float getYaw() const { return yaw_; }

    void setVertexZ(float z) { vertexZ_ = z; }
    float getVertexZ() const { return vertexZ_; }

    /// A hidden node hides its subtree, whose timers and actions keep running.
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    virtual void setChildrenVisible(bool visible);

    // Coordinate spaces. The world is the director's design area, with its origin at the bottom left.

    const Affine& nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Point convertToNodeSpace(Point worldPoint) const;
    Point convertToWorldSpace(Point localPoint) const;
    /// The upright box around the node's content, in its parent's space.
    Rect getBoundingBox() const;

    // What the game hangs on a node.

    /// Tags may repeat, and 0 is a tag.
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    /// One slot that holds a pointer, which is not owned, or a number.
    void setUserData(const void* data) { userData_ = reinterpret_cast<intptr_t>(data); }
    template <typename T = void> T* getUserData() const { return reinterpret_cast<T*>(userData_); }
    void setUserValue(intptr_t value) { userData_ = value; }
    intptr_t getUserValue() const { return userData_; }

    /// The one handler that the destructor calls; by then the node is good only for its address. Null
    /// clears it.
    void setDestorySELHandle(std::function<void(Node*)> handler);

    // The tree. Children are always in drawing order: by z order, then by arrival.

    /// A null child is ignored; one that has a parent leaves it first.
    virtual void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child);

    /// A removed node is destroyed at once unless something else holds it. With `cleanup`, the actions and
    /// timers of its subtree end; without, they wait until it is added again.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    virtual void removeFromParent(bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);

    /// Puts the child in front of all others of that z order, without an exit or an enter.
    virtual void reorderChild(Node* child, int zOrder);
    void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }

    Node* getParent() const { return parent_; }
    ChildList getChildren() const { return children_; }
    int getChildrenCount() const { return int(children_.size()); }

    /// The first child with that tag; null when there is none, or when it is not a `T`.
    Node* getChildByTag(int tag) const;
    template <typename T> T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }

    /// The parent of `node` when that lies below this node, else null. `node` is only compared, so it may
    /// have been destroyed.
    Node* findChildRecursion(const Node* node);

    /// How many things this node and its subtree draw, for the statistics display.
    virtual int getAllNodesCount();

    // Life in the scene. An override calls the base, which passes the call on to the children.

    virtual void onEnter();
    /// Follows `onEnter` when the scene is fully shown; at once for a node that is added later.
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    /// Ends the actions and timers of the subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Drawing.

    /// Draws the subtree when the node is visible: children of negative z order, `draw`, the other children.
    virtual void visit();
    /// Draws the node itself, in its own space.
    virtual void draw();

    // Timers; see `Timers`. A member function takes the elapsed seconds or nothing:
    //     schedule(&Shop::countDown, 1);          unschedule(&Shop::countDown);
    //     scheduleOnce("close", 3, [this] { removeFromParent(); });

    virtual void update(float seconds);
    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();

    template <typename T, typename Method> void schedule(Method T::*method, float interval = 0) {
        timers().schedule(static_cast<T*>(this), method, interval);
    }
    template <typename T, typename Method> void scheduleOnce(Method T::*method, float delay) {
        timers().scheduleOnce(static_cast<T*>(this), method, delay);
    }
    void schedule(const TimerKey& key, float interval, TimerCallback callback);
    void scheduleOnce(const TimerKey& key, float delay, TimerCallback callback);
    void unschedule(const TimerKey& key);
    void unscheduleAll();
    bool isScheduled(const TimerKey& key) const;

    // Actions; they are made by the functions of "engine/action/Actions.h".

    void runAction(const Action& action, int tag = kNoTag);
    /// Stops every action that was run with that tag.
    void stopActionByTag(int tag);
    void stopAllActions();
    bool isActionRunning(int tag) const;
    int getRunningActionCount() const;

    /// Entering resumes and leaving pauses. A node that never joins a scene can resume itself.
    void resumeTimersAndActions();
    void pauseTimersAndActions();

    // Touches; see `TouchRoot`. The node that takes a touch when it begins gets all the rest of it.

    /// The node that takes the touch, or null. The base asks the children, front to back, and never takes
    /// it itself.
    virtual Node* onNodeTouchBegan(const Touch& touch, Event* event);
    virtual void onNodeTouchStationary(const Touch& touch, Event* event);
    virtual void onNodeTouchMoved(const Touch& touch, Event* event);
    /// Also ends a touch that the system cancelled.
    virtual void onNodeTouchEnded(const Touch& touch, Event* event);
    /// The touch was taken away from the node.
    virtual void onNodeTouchForceCancel();

    /// Whether the node may take a touch other than the first finger's.
    void setEnableMutiTouch(bool enable) { multiTouch_ = enable; }
    bool isEnableMutiTouch() const { return multiTouch_; }
    /// Whether it offers such a touch to its children.
    void setEnableChildrenMutiTouch(bool enable) { childrenMultiTouch_ = enable; }
    bool isEnableChildrenMutiTouch() const { return childrenMultiTouch_; }

protected:
    // The steps of `visit`, for nodes that have their own.

    /// Multiplies the current model-view matrix by the node's transform.
    void applyTransform() const;
    /// Children of negative z order, `draw`, the other children; at the current matrix.
    void drawWithChildren();
    /// Visits all children in order.
    void visitChildren();

private:
    friend class Director;

    /// Which of the scene's calls the node has had. The node's own handlers may change the tree, so this is
    /// set before each is called.
    enum class Phase : uint8_t { Outside, Entered, Shown, Exiting };

    void enterScene();
    void finishEnteringScene();
    void exitScene();

    template <typename Function> void forEachChild(Function function);
    template <typename Value> void setPlacement(Value& field, Value value);
    Affine computeTransform() const;
    void setPaused(bool paused);
    Timers& timers();

    Node* parent_ = nullptr;
    ChildList children_;
    std::unique_ptr<Timers> timers_;
    std::unique_ptr<ActionPlayer> actions_;
    std::function<void(Node*)> destroyHandler_;
    intptr_t userData_ = 0;
    mutable std::optional<Affine> transform_;

    Point position_;
    Point anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotationX_ = 0;
    float rotationY_ = 0;
    float skewX_ = 0;
    float skewY_ = 0;
    float yaw_ = 0;
    float vertexZ_ = 0;
    int zOrder_ = 0;
    int tag_ = kNoTag;

    Phase phase_ = Phase::Outside;
    bool running_ = false;
    bool paused_ = true;
    bool visible_ = true;
    bool anchorIgnored_ = false;
    bool multiTouch_ = true;
    bool childrenMultiTouch_ = true;
};

} // namespace engine
