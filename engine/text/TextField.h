#pragma once

// A label that the player types one line into. While it is empty it shows a placeholder in grey.

#include "engine/text/ImeDelegate.h"
#include "engine/text/LabelTTF.h"

namespace engine {

class TextField;

/// Is asked before each change of a field. True refuses it.
class TextFieldDelegate {
public:
    virtual bool onTextFieldAttachWithIME(TextField*) { return false; }
    virtual bool onTextFieldDetachWithIME(TextField*) { return false; }
    virtual bool onTextFieldInsertText(TextField*, std::string_view /*text*/) { return false; }
    virtual bool onTextFieldDeleteBackward(TextField*, std::string_view /*deleted*/) { return false; }
    virtual bool onDraw(TextField*) { return false; }
    virtual bool onTextFieldResetText(TextField*, std::string_view /*text*/) { return false; }

protected:
    ~TextFieldDelegate() = default;
};

class TextField : public LabelTTF, public ImeDelegate {
public:
    static constexpr int kNoLimit = -1;

    /// Sets the look. On a field that is in use, the text stays.
    bool initWithPlaceHolder(const std::string& placeholder, const std::string& fontName, float fontSize);
    bool initWithPlaceHolder(const std::string& placeholder, Size dimensions, TextAlignment alignment,
                             const std::string& fontName, float fontSize);

    /// Not owned; null removes it.
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* getDelegate() const { return delegate_; }

    /// The input text, which is not held to the maximum length when it is set here.
    void setString(const std::string& text) override;
    const std::string& getString() const override { return input_; }
    int getCharCount() const;

    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return placeholder_; }

    /// The colour of the input text.
    void setColor(Color3 color) override;
    Color3 getColor() const override { return inputColor_; }

    /// In characters.
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }

    /// Shows an asterisk for each character.
    void setPassword(bool password);
    bool isPassword() const override { return password_; }

    void setKeyboardType(int type) { keyboardType_ = type; }
    int keyboardType() const override { return keyboardType_; }

    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    /// Takes what stands before the first newline; the newline ends the input.
    void insertText(std::string_view text) override;
    void markText(std::string_view text) override;
    void deleteBackward() override;
    void resetText(std::string_view text) override;
    std::string getContentText() const override { return input_; }

    void draw() override;

private:
    std::string_view fitted(std::string_view text, int charactersBefore) const;
    void show(std::string_view marked = {});

    TextFieldDelegate* delegate_ = nullptr;
    std::string input_;
    std::string placeholder_;
    Color3 inputColor_;
    int maxLength_ = kNoLimit;
    int keyboardType_ = 0;
    bool password_ = false;
};

} // namespace engine
