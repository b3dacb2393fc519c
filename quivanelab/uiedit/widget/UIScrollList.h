#pragma once

// A buffer list inside a scroll view, between two buttons that page backward and forward.

#include "quivanelab/uiedit/widget/UIBufferList.h"

#include <string_view>

namespace qv {
class UIScrollView;
}

namespace qv_uiedit {
class UEComponent;
}

namespace ui {

class UIScrollList : public UIBufferList {
public:
    /// Autoreleased; null without a view. The list joins the view's content at the first `updateButton`.
    static UIScrollList* node(qv::UIScrollView* scrollView);
    explicit UIScrollList(qv::UIScrollView& scrollView) : scrollView_(scrollView) {}

    /// Names them "upbutton" and "downbutton".
    void setButtonNode(qv_uiedit::UEComponent* up, qv_uiedit::UEComponent* down);
    /// For the screen to pass its layout's touches on. True when it was one of the two buttons.
    bool onTouchFromUEComp(std::string_view name, qv_uiedit::UEComponent* component);
    /// Stacks the list and the buttons that lead somewhere in the scroll view.
    void updateButton(bool scrollToTop);

    void onRequestSuccess(int count, int startPage, int pageCount, bool reset) override;
    /// Asks for a window only when this one has been emptied.
    bool removeLineNode(int index) override;

private:
    void stack(Node* node, bool shown, float& top);

    qv::UIScrollView& scrollView_;
    engine::Ref<qv_uiedit::UEComponent> upButton_;
    engine::Ref<qv_uiedit::UEComponent> downButton_;
};

} // namespace ui
