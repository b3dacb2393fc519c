#pragma once

// One line of an account form. Field N lies in the layout's canvas "inputN", over the hint "textN", which
// shows while the field is empty and not being edited.

#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/widget/TextInputUI.h"

namespace quivane {

class AccountField {
public:
    /// What the platform's keyboard is told.
    enum class Keyboard { Default = 0, Letters = 1, Phone = 4 };

    struct Style {
        uint16_t maxCharacters;
        Keyboard keyboard = Keyboard::Default;
        bool secret = false;
    };

    AccountField() = default;
    /// Stops telling the listener.
    ~AccountField();
    AccountField(const AccountField&) = delete;
    AccountField& operator=(const AccountField&) = delete;

    /// `number` also becomes the input's tag. The canvas and the hint keep the visibility that the layout
    /// gives them.
    void build(LayoutView layout, int number, const Style& style, qv::IMEListener& listener);

    // Until it is built, a field is empty and these do nothing.

    TextInputUI* input() const { return input_; }
    void setInput(TextInputUI* input);
    bool is(const qv::UICompoment* component) const { return input_ && component == input_.get(); }

    std::string text() const { return input_ ? input_->getString() : std::string(); }
    bool empty() const { return text().empty(); }
    /// Also shows the hint when the text is empty, and hides it otherwise.
    void setText(const std::string& text);
    /// Leaves the hint as it is.
    void replaceText(const std::string& text);
    void clear() { setText(""); }

    void hideHint() const { showHint(false); }
    void showHintIfEmpty() const { showHint(empty()); }
    /// Shows the hint when the text is empty, and otherwise leaves it as it is.
    void revealHintIfEmpty() const {
        if (empty())
            showHint(true);
    }

private:
    void showHint(bool visible) const;

    engine::Ref<TextInputUI> input_;
    engine::Ref<engine::Node> hint_;
    qv::IMEListener* listener_ = nullptr;
};

} // namespace quivane
