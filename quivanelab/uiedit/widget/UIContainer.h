#pragma once

// The general-purpose widget: a rectangle with an optional fill and clip, which is either one click target or
// a window whose children can be dragged about, without inertia.

#include "engine/gl/BlendFunc.h"
#include "quivanelab/uiedit/controls/traits/PlainTintable.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <functional>
#include <optional>

namespace ui {

enum class uiContainerMoveType : int32_t {
    None = 0,
    Click = 1,
    Vertical = 2,
    Horizontal = 3,
    Both = 4,
};

class UIContainer : public UIComponent, public PlainTintable {
public:
    using MoveType = uiContainerMoveType;
    using Handler = std::function<void(UIContainer*)>;

    // Autoreleased. A missing node or picture gives an empty container.
    static UIContainer* create();
    static UIContainer* containerWithSize(float width, float height);
    static UIContainer* containerWithNode(Node* node, int tag = 0);
    static UIContainer* containerWithImage(const std::string& path);
    static UIContainer* containerWithSpriteFrame(const std::string& name);

    ~UIContainer() override;
    bool init() override;

    virtual bool initWithSize(float width, float height);
    /// Takes the node's size and has it as a child at its centre.
    virtual bool initWithNode(Node* node, int tag);
    virtual bool initWithImage(const std::string& path);
    virtual bool initWithSpriteFrame(const std::string& name);

    void setName(std::string name) { containerName_ = std::move(name); }
    const std::string& getName() const { return containerName_; }
    void changeWidthAndHeight(float width, float height) { setContentSize({width, height}); }

    // The look. Colour and opacity are those of the fill, which is black until a colour is set.

    /// Also turns the fill on.
    void setColor(engine::Color3 color) override;
    engine::Color3 getColor() const override { return fill_.withoutAlpha(); }
    void setOpacity(uint8_t opacity) override { fill_.a = opacity; }
    uint8_t getOpacity() const override { return fill_.a; }
    virtual void setIsDrawBackColor(bool draw) { drawBackColor_ = draw; }
    virtual bool getIsDrawBackColor() const { return drawBackColor_; }
    /// Clips the children to the container.
    virtual void setIsScissor(bool scissor) { scissor_ = scissor; }
    virtual bool getIsScissor() const { return scissor_; }
    /// Whether the container lies in a space whose y grows downward.
    virtual void setUiPosition(bool uiPosition) { uiPosition_ = uiPosition; }
    virtual bool getUiPosition() const { return uiPosition_; }

    // Only stored.
    virtual void setIsDrawBorder(bool draw) { drawBorder_ = draw; }
    virtual bool getIsDrawBorder() const { return drawBorder_; }
    virtual void setBlendFunc(engine::BlendFunc blend) { blendFunc_ = blend; }
    virtual engine::BlendFunc getBlendFunc() const { return blendFunc_; }

    // Touches.

    /// Any type but `None` enables touches; the drag types also clip, and call `updatePosition` every frame.
    void setMoveType(MoveType type, int priority = 0);
    MoveType getMoveType() const { return moveType_; }
    bool isDragType() const { return moveType_ > MoveType::Click; }
    /// Whether the content has moved since the last drag began.
    virtual bool getInMoveState() const { return inMoveState_; }
    virtual void updatePosition(float /*seconds*/) {}

    /// A click goes to the select handler, else to the click call-back, else it fires the action.
    void setSelectHandle(Handler handler) { selectHandler_ = std::move(handler); }
    void setClickCallback(Handler callback) { clickCallback_ = std::move(callback); }

    /// While on, only one container at a time takes touches.
    static void setMoveStaticOneMode(bool oneAtATime);

    // The content that is dragged: the visible children, except those with `kBackgroundTag`.

    /// The content's bounds are this node's from now on, and are not measured again.
    void setMoveOuterNode(Node* node);
    /// How many levels of children are measured.
    void setMoveNodeDepth(uint16_t depth) { moveState().depth = depth; }
    /// Margins of the edge rule.
    void setMoveMaxYOffet(float offset) { moveState().maxYOffset = offset; }
    void setMoveMinYOffet(float offset) { moveState().minYOffset = offset; }

    /// The sum of all moves.
    float getMovePositionX() const { return move_ ? move_->position.x : 0; }
    float getMovePositionY() const { return move_ ? move_->position.y : 0; }
    /// Only the height is measured.
    float getMoveWidth() const { return 0; }
    float getMoveHeight() const { return move_ ? move_->height : 0; }

    void moveToOffetY(float dy);
    void moveToEndY();

    /// Finds the outermost nodes of the content, and its height. The next four are its steps.
    void childMoveNotify();
    void reSetLayoutNode();
    static void reSetLayout(UIContainer* container, Node* node, int depth);
    void compareNodeWorldPt(Node* node);
    void setMoveTotalSize();
    /// Cuts a move short where it would pull an edge of the content into the container.
    void outOfBorder(float& dx, float& dy) const;
    void moving(float dx, float dy);

    // The extent of a node in the world; 0 for null.
    static float getNodeShowMinX(const Node* node);
    static float getNodeShowMaxX(const Node* node);
    static float getNodeShowMinY(const Node* node);
    static float getNodeShowMaxY(const Node* node);

    void setContentSize(engine::Size size) override;
    void onEnter() override;
    void onExit() override;
    void draw() override;
    void visit() override;

    bool testCacheTouch(const qv::TouchEvent& event) override;
    Node* onNodeTouchBegan(const engine::Touch& touch, engine::Event* engineEvent) override;
    void onNodeTouchMoved(const engine::Touch& touch, engine::Event* engineEvent) override;
    void onNodeTouchEnded(const engine::Touch& touch, engine::Event* engineEvent) override;
    void onNodeTouchForceCancel() override;
    /// A touch that begins does nothing yet: a click counts when it ends, a drag as it moves.
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void onTouchCancelled(const qv::TouchEvent* event) override;

private:
    struct MoveState {
        /// The outermost nodes, as seen on the screen. Either all four are set or none is.
        engine::Ref<Node> top, bottom, left, right;
        bool outerNodeGiven = false;
        uint16_t depth = 1;
        float maxYOffset = 0;
        float minYOffset = 0;
        engine::Point position;
        float height = 0;
    };

    MoveState& moveState();
    void click();
    void dragBy(engine::Point delta);
    void moveWithinEdges(engine::Point delta);
    void stopBeingActive();
    float limitPositiveY(float dy) const;
    float limitNegativeY(float dy) const;
    float limitX(float dx) const;

    std::string containerName_;
    Handler selectHandler_;
    Handler clickCallback_;
    std::unique_ptr<MoveState> move_;
    engine::Color4 fill_{0, 0, 0, 255};
    engine::BlendFunc blendFunc_ = engine::kBlendPremultiplied;
    MoveType moveType_ = MoveType::None;
    /// Of the finger, while a drag that began here goes on.
    std::optional<engine::Point> dragPoint_;
    bool drawBackColor_ = false;
    bool drawBorder_ = false;
    bool scissor_ = false;
    bool uiPosition_ = true;
    bool inMoveState_ = false;
};

} // namespace ui
