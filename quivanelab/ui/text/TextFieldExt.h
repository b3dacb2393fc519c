#pragma once

// The engine's text field, passing on to its owner what the keyboard is doing.

#include "engine/text/TextField.h"

#include <functional>

namespace qv {

struct KeyboardNotice {
    enum class Kind { WillShow = 0, WillHide = 2, DidHide = 3, ControlWillClose = 4 };

    /// Null for `ControlWillClose`.
    const engine::KeyboardInfo* info = nullptr;
    Kind kind = Kind::WillShow;
};

/// Whether this platform's keyboard has a key of its own that hides it, which then ends the input.
bool hidingKeyboardEndsInput();

class TextFieldExt : public engine::TextField {
public:
    using NotifyCallBack = std::function<void(engine::Node* field, const KeyboardNotice& notice)>;

    static TextFieldExt* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                  float fontSize);
    static TextFieldExt* textFieldWithPlaceHolder(const std::string& placeholder, engine::Size dimensions,
                                                  engine::TextAlignment alignment,
                                                  const std::string& fontName, float fontSize);

    void setNotifyCallBack(NotifyCallBack callback) { notifyCallBack_ = std::move(callback); }
    /// The member `callback` of `target`, which must outlive the field or take the call-back away.
    template <typename Target>
    void setNotifyCallBack(Target* target, void (Target::*callback)(engine::Node*, const KeyboardNotice&)) {
        if (target && callback)
            notifyCallBack_ = [target, callback](engine::Node* field, const KeyboardNotice& notice) {
                (target->*callback)(field, notice);
            };
        else
            notifyCallBack_ = nullptr;
    }

    /// False, doing nothing, while this field is already detaching.
    bool detachWithIME() override;

    void keyboardWillShow(const engine::KeyboardInfo& info) override;
    void keyboardWillHide(const engine::KeyboardInfo& info) override;
    void keyboardDidHide(const engine::KeyboardInfo& info) override;
    void textinputControlWillOk(std::string_view text) override;
    void textinputControlWillClose(std::string_view text) override;

private:
    void notify(const KeyboardNotice& notice);

    NotifyCallBack notifyCallBack_;
    bool detaching_ = false;
};

} // namespace qv
