#pragma once

// A single-line input. It takes the keyboard with the focus, blinks while it has it, and gives it up on
// Enter, on losing the focus and on leaving the scene.

#include "quivanelab/core/Delegate.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/ui/text/IMEListener.h"
#include "quivanelab/ui/text/TextFieldExt.h"

namespace qv {

class SimpleTextInput : public UICompoment, public engine::TextFieldDelegate {
public:
    quivane::delegates::CMultiDelegate1<SimpleTextInput*> attachEvent;
    quivane::delegates::CMultiDelegate1<SimpleTextInput*> detachEvent;

    SimpleTextInput(const std::string& placeholder, const std::string& fontName, float fontSize);
    ~SimpleTextInput() override;

    std::string getText() const { return field_->getString(); }
    /// For the text, the placeholder, the look and password entry.
    TextFieldExt* getTextField() const { return field_; }

    virtual void setMaxCharCount(uint16_t count);
    virtual uint16_t getMaxCharCount() const { return maxCharCount_; }

    virtual void addIMEListener(IMEListener* listener) { listeners_.addIMEListener(listener); }
    virtual void removeIMEListener(IMEListener* listener) { listeners_.removeIMEListener(listener); }

    void onTouchBegan(const TouchEvent*) override {}
    void onTouchEnded(const TouchEvent*) override {}
    bool shouldFocused() override { return true; }
    bool shouldLostFocus() override { return true; }
    void onFocused() override;
    void onLostFocus() override;
    void onEnter() override;
    void onExit() override;

    virtual void notifyCallBack(engine::Node* field, const KeyboardNotice& notice);
    bool onTextFieldAttachWithIME(engine::TextField* field) override;
    bool onTextFieldDetachWithIME(engine::TextField* field) override;
    bool onTextFieldInsertText(engine::TextField* field, std::string_view text) override;
    bool onTextFieldDeleteBackward(engine::TextField* field, std::string_view deleted) override;
    bool onTextFieldResetText(engine::TextField* field, std::string_view text) override;

private:
    void centreField();
    void startBlinking();
    void stopBlinking();

    IMEListenerDispatcher listeners_;
    const engine::Ref<TextFieldExt> field_;
    uint16_t maxCharCount_ = UINT16_MAX;
    bool attached_ = false;
    bool keyboardShown_ = false;
};

} // namespace qv
