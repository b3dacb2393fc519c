/*
 * Runs a buffer list inside a scroll view, between a button that leads backward and one that leads
 * forward. A tap arrives by the button's name and turns the page through the base list. Turns,
 * replies to requests and removed lines all end in `updateButton`, which puts the three parts
 * under one another and takes out a button that leads nowhere.
 */
#include "quivanelab/uiedit/widget/UIScrollList.h"

#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/UEComponent.h"

#include <cmath>

namespace ui {
namespace {

enum ContentTag { kUpButtonTag = 1, kListTag, kDownButtonTag };
constexpr char kUpButtonName[] = "upbutton";
constexpr char kDownButtonName[] = "downbutton";
constexpr int kTouchPriority = -128;

void prepareButton(qv_uiedit::UEComponent* button, int tag, const char* name) {
    // A screen may have only one of the buttons; `stack` passes over a null one too.
    if (!button)
        return;
    button->setTag(tag);
    button->changeName(name);
    button->setEnable(true, kTouchPriority, true);
}

} // namespace

UIScrollList* UIScrollList::node(qv::UIScrollView* scrollView) {
    return scrollView ? engine::create<UIScrollList>(*scrollView) : nullptr;
}

void UIScrollList::setButtonNode(qv_uiedit::UEComponent* up, qv_uiedit::UEComponent* down) {
    upButton_ = up;
    downButton_ = down;
    prepareButton(up, kUpButtonTag, kUpButtonName);
    prepareButton(down, kDownButtonTag, kDownButtonName);
}

bool UIScrollList::onTouchFromUEComp(std::string_view name, qv_uiedit::UEComponent*) {
    if (name != kUpButtonName && name != kDownButtonName)
        return false;
    // A turn inside the window gets no reply that would lay the buttons out, and without this a list that
    // holds several pages would keep no way back after its first turn forward.
    if (name == kUpButtonName ? prePage(true) : nextPage(true))
        updateButton(true);
    return true;
}

// `top` runs down the column. On page 1 of 3, with an up button 50 high and a list 300 high, they
// stand at 0, 50 and 350. On page 0 the up button is left out and adds no height, so the list
// starts at 0.
void UIScrollList::updateButton(bool scrollToTop) {
    setTag(kListTag);
    float top = 0;
    stack(upButton_, getPageIndex() > 0, top);
    stack(this, true, top);
    stack(downButton_, getPageMax() != 0 && getPageMax() != getPageIndex() + 1, top);
    scrollView_.resetBounds();
    if (scrollToTop)
        scrollView_.lookAt(0, 0, false);
}

void UIScrollList::stack(Node* node, bool shown, float& top) {
    if (!node)
        return;
    const bool present = node->getParent() == scrollView_.getPanContainer();
    if (!shown) {
        if (present)
            scrollView_.removeComponent(node);
        return;
    }
    node->setPosition(0, top);
    top += node->getContentSize().height;
    if (!present)
        scrollView_.addComponent(node);
}

void UIScrollList::onRequestSuccess(int count, int startPage, int pageCount, bool reset) {
    UIBufferList::onRequestSuccess(count, startPage, pageCount, reset);
    updateButton(true);
}

bool UIScrollList::removeLineNode(int index) {
    const float oldHeight = getContentSize().height;
    if (!UIBaseList::removeLineNode(toLocalIndex(index)))
        return false;
    updateButton(false);
    const float shrunkBy = oldHeight - getContentSize().height;
    // Moves the view up by the height that was lost: from 120.7, a line of 40 leads to 120 - 40 =
    // 80.
    scrollView_.lookAt(0, std::trunc(scrollView_.getViewPortRect().y) - shrunkBy, false);

    if (itemCount() == 0)
        requestRefresh();
    else
        expectReply(Request::Refresh);
    return true;
}

} // namespace ui
