#pragma once

// A push or toggle button made of engine nodes: an image and a label for each look, with optional effects and
// a background for the selected look.

#include "engine/action/Action.h"
#include "quivanelab/uiedit/controls/traits/PlainTintable.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <optional>

namespace ui {

class UIButtonControl : public UIComponent, public PlainTintable {
public:
    static UIButtonControl* create();
    /// The selected and disabled names may be null. Frames are flipped to stand upright; files are not.
    static UIButtonControl* buttonWithSpriteFrameName(const char* normal, const char* selected = nullptr,
                                                      const char* disabled = nullptr);
    static UIButtonControl* buttonWithFileName(const char* normal, const char* selected = nullptr,
                                               const char* disabled = nullptr);

    UIButtonControl();
    ~UIButtonControl() override;
    bool initFromNormalImg(Node* normal, Node* selected, Node* disabled);

    // Images and labels are centred children. A new one replaces the old; null only removes it.

    /// A button without a width takes the image's size.
    virtual void setNormalImage(Node* image);
    virtual void setSelectedImage(Node* image);
    virtual void setDisabledImage(Node* image);
    virtual void setLabel(Node* label);
    virtual void setSelectLabel(Node* label);
    virtual Node* getNormalImage() const { return normalImage_; }
    virtual Node* getSelectedImage() const { return selectedImage_; }
    virtual Node* getDisabledImage() const { return disabledImage_; }
    virtual Node* getLabel() const { return label_; }
    virtual Node* getSelectLabel() const { return selectLabel_; }

    void setText(const std::string& text, engine::Color3 color, float fontSize, const std::string& fontName);
    /// Does nothing unless the label is a text label.
    void setText(const std::string& text);
    const std::string& getTextString() const { return text_; }

    /// Whether the button lies in a space whose y grows downward. Turning it off unflips the images.
    virtual void setUiPosition(bool uiPosition);
    virtual bool getUiPosition() const { return uiPosition_; }

    virtual void setToggleButton(bool toggle) { toggle_ = toggle; }
    virtual bool getToggleButton() const { return toggle_; }
    /// A toggle that is on stays on when it is tapped, and fires again.
    virtual void setToggleNoUnselect(bool staysOn) { toggleNoUnselect_ = staysOn; }
    virtual bool getToggleNoUnselect() const { return toggleNoUnselect_; }
    virtual void setTouchEnable(bool enable) { touchEnable_ = enable; }
    virtual bool getTouchEnable() const { return touchEnable_; }

    /// The background of the selected look.
    virtual void setSelectLayerOut(std::unique_ptr<qv::UILayerRect> background);
    virtual qv::UILayerRect* getSelectLayerOut() const { return selectLayerOut_.get(); }

    // The label's colour in each look.
    void setSelectColor(engine::Color3 color) { selectColor_ = color; }
    void setUnSelectColor(engine::Color3 color) { unselectColor_ = color; }
    std::optional<engine::Color3> getSelectColor() const { return selectColor_; }
    std::optional<engine::Color3> getUnSelectColor() const { return unselectColor_; }

    /// With `keepScale`, `unselected` undoes what the effect did to the scale.
    void setSelectEffectAction(engine::Action effect, bool keepScale);
    void setUnselectEffectAction(engine::Action effect) { unselectEffect_ = std::move(effect); }

    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    /// Only the look: a disabled button still reacts to touches.
    virtual void setIsEnabled(bool enabled);

    // These act on the images. Without a normal image the button reads as opaque white.
    void setColor(engine::Color3 color) override;
    engine::Color3 getColor() const override;
    void setOpacity(uint8_t opacity) override;
    uint8_t getOpacity() const override;

    void render(qv::Graphics2D* g) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void onTouchCancelled(const qv::TouchEvent* event) override;
    /// A scroll view that takes the touch over gives the press up, so the pressed look does not stay.
    void onNodeTouchForceCancel() override;

private:
    using Part = engine::Ref<Node>;

    void install(Part& part, Node* node, int zOrder, int tag, bool visible);
    void installLabel(Part& part, Node* label, bool visible);
    void showLabels(bool selected);
    bool isPushedDown() const { return !toggle_ && selected_; }
    void giveUpPress();

    Part normalImage_;
    Part selectedImage_;
    Part disabledImage_;
    Part label_;
    Part selectLabel_;
    std::unique_ptr<qv::UILayerRect> selectLayerOut_;
    std::string text_;
    std::optional<engine::Color3> selectColor_;
    std::optional<engine::Color3> unselectColor_;
    std::optional<engine::Action> selectEffect_;
    std::optional<engine::Action> unselectEffect_;
    float savedScale_ = 1;
    bool keepScale_ = false;
    bool uiPosition_ = true;
    bool toggle_ = false;
    bool toggleNoUnselect_ = false;
    bool touchEnable_ = true;
    bool selected_ = false;
    bool pressed_ = false;
};

} // namespace ui
