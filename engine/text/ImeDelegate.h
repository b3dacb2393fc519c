#pragma once

// Something that can hold the keyboard and receive what the input method produces.

#include "engine/base/Geometry.h"

#include <string>
#include <string_view>

namespace engine {

/// How the on-screen keyboard is about to move, in design coordinates.
struct KeyboardInfo {
    Rect begin;
    Rect end;
    float duration = 0;
};

class ImeDelegate {
public:
    ImeDelegate(const ImeDelegate&) = delete;
    ImeDelegate& operator=(const ImeDelegate&) = delete;
    virtual ~ImeDelegate();

    /// Takes the keyboard and opens it; false when this delegate or the present holder refuses.
    virtual bool attachWithIME();
    /// Gives the keyboard up and closes it; false when this delegate doesn't hold it or refuses.
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}

    virtual void insertText(std::string_view /*text*/) {}
    /// Text that is still being composed: shown, but not yet part of the content.
    virtual void markText(std::string_view /*text*/) {}
    virtual void deleteBackward() {}
    /// Replaces the whole content.
    virtual void resetText(std::string_view /*text*/) {}
    virtual std::string getContentText() const { return {}; }

    virtual void keyboardWillShow(const KeyboardInfo&) {}
    virtual void keyboardDidShow(const KeyboardInfo&) {}
    virtual void keyboardWillHide(const KeyboardInfo&) {}
    virtual void keyboardDidHide(const KeyboardInfo&) {}

    virtual int keyboardType() const { return 0; }
    virtual int returnKeyType() const { return 0; }
    virtual bool isPassword() const { return false; }

    /// Sent by platforms that edit the text in a control of their own.
    virtual void textinputControlWillOk(std::string_view /*text*/) {}
    virtual void textinputControlWillCancel(std::string_view /*text*/) {}
    virtual void textinputControlWillClose(std::string_view /*text*/) {}

protected:
    ImeDelegate() = default;
};

} // namespace engine
