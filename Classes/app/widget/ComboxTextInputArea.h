#pragma once

// A multi-line input inside a vertical scroll view. It grows with its text, and keeps the end of it in view
// while it has the keyboard. One tap takes the keyboard and the next gives it up; a drag only scrolls.

#include "Classes/app/widget/TextInputAreaUI.h"

namespace qv {
class UIScrollView;
}

namespace quivane {

class ComboxTextInputArea : public TextInputAreaUI {
public:
    /// Adds the area to the scroll view, which owns it from then on.
    static ComboxTextInputArea* node(uint16_t width, uint16_t height, qv::UIScrollView* scrollView);

    ComboxTextInputArea(uint16_t width, uint16_t height, qv::UIScrollView* scrollView);

    void setString(std::string_view text) override;
    /// Measures the scroll range again, and shows the end of the text while editing, else its start.
    void resetBounds();

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void textinputControlWillOk(std::string_view text) override;
    /// Ahead of the other components' touches, and keeping them.
    void setEnable(bool enabled) { TextInputAreaUI::setEnable(enabled, kTouchPriority, true); }

    engine::Node* onNodeTouchBegan(const engine::Touch& touch, engine::Event* engineEvent) override;
    void onNodeTouchEnded(const engine::Touch& touch, engine::Event* engineEvent) override;
    void onFocused() override {}
    void onLostFocus() override;

private:
    static constexpr int kTouchPriority = -128;

    void fitToText(float extraHeight = 0);
    void beginEditing();
    void endEditing();

    qv::UIScrollView& scrollView_;
    bool focused_ = false;
    bool inTouchBegan_ = false;
};

} // namespace quivane
