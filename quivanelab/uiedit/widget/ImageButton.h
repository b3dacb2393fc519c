#pragma once

// A button that is one node, with an optional second node for its pressed look.

#include "engine/base/Color.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace engine {
class Texture2D;
}

namespace ui {

/// A widget that has to say what each phase of a touch does.
class UIButton : public UIComponent {
public:
    void onTouchBegan(const qv::TouchEvent* event) override = 0;
    void onTouchMoved(const qv::TouchEvent* event) override = 0;
    void onTouchEnded(const qv::TouchEvent* event) override = 0;
    void onTouchCancelled(const qv::TouchEvent* event) override = 0;
};

class ImageButton : public UIButton {
public:
    // Autoreleased, or null when the picture or the node is missing.
    static ImageButton* buttonWithSpriteFrameName(const std::string& name);
    static ImageButton* buttonWithFile(const std::string& file);
    static ImageButton* buttonWithFile(const std::string& file, const engine::Rect& region);
    static ImageButton* buttonWithTexture(engine::Texture2D* texture);
    static ImageButton* buttonWithTexture(engine::Texture2D* texture, const engine::Rect& region);
    static ImageButton* buttonWithColorRect(engine::Color4 color, float width, float height, bool centred);
    static ImageButton* buttonWithEngineNode(Node* node, Node* selectNode = nullptr);
    static ImageButton* buttonWithEngineNode(Node* node, Node* selectNode, engine::Size size);

    /// How a subclass sets itself up. False for a null `node`.
    bool createButtonWithEngineNode(Node* node, Node* selectNode);
    bool createButtonWithEngineNode(Node* node, Node* selectNode, engine::Size size);

    /// Adds the two nodes, centred and upright. Does nothing while there is no button sprite.
    bool init() override;
    virtual bool init(engine::Size size);

    /// Adds a decoration, centred and upright.
    void setTop(Node* decoration);
    virtual void setBtnContentSize(engine::Size size);
    /// Keeps the button sprite visible under the select sprite.
    void setIsMultShow(bool showBoth) { multiShow_ = showBoth; }

    virtual Node* getButtonSprite() const { return buttonSprite_; }
    virtual Node* getSelectSprite() const { return selectSprite_; }

    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void onTouchCancelled(const qv::TouchEvent* event) override;
    /// A scroll view that takes the touch over gives the press up, so the pressed sprite does not stay.
    void onNodeTouchForceCancel() override;

protected:
    void showPressed(bool pressed);

    engine::Ref<Node> buttonSprite_;
    engine::Ref<Node> selectSprite_;

private:
    bool multiShow_ = false;
};

} // namespace ui
