/*
 * Adds three things to the scroll view: reports of gestures, a text button at either end of the
 * content, and an enlarged drawing of the page in view. The begin button goes in first, and its
 * height moves the components added after it down. The view makes its own kind of container, which
 * asks it for the page scale both when it draws a page and when it works out its bounds. A scale
 * of 1 leaves both to the base class.
 */
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"

#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/Math.h"

#include <algorithm>

namespace ui {
namespace {

constexpr uint16_t kPageButtonHeight = 50;
constexpr char kPageButtonFont[] = "song";
constexpr float kPageButtonFontSize = 30;
constexpr engine::Color3 kPageButtonColor{0, 255, 0};

/// Draws a node moved to the left and enlarged, and leaves it as it was.
void visitShifted(engine::Node& node, float shift, float factor) {
    const float x = node.getPositionX();
    const float scaleX = node.getScaleX();
    const float scaleY = node.getScaleY();
    node.setPositionX(x - shift);
    node.setScaleX(scaleX * factor);
    node.setScaleY(scaleY * factor);
    node.visit();
    node.setScaleX(scaleX);
    node.setScaleY(scaleY);
    node.setPositionX(x);
}

} // namespace

qv::PanelContainer* UIScrollViewExt::createPanelContainer() {
    return engine::create<PanelContainerExt>();
}

void UIScrollViewExt::setPageButtonCallBack(PageButtonCallback onBegin, PageButtonCallback onEnd) {
    onBeginButton_ = std::move(onBegin);
    onEndButton_ = std::move(onEnd);
}

engine::Node* UIScrollViewExt::pageButton(const std::string& text) const {
    auto* button = engine::create<qv::UICompoment>(getWidth(), kPageButtonHeight);
    button->setEnable(true);
    auto* label = engine::LabelTTF::create(text, kPageButtonFont, kPageButtonFontSize);
    // Content in the view has its y axis running downward, so the text is flipped to stand
    // upright.
    label->setScaleY(-1);
    label->setColor(kPageButtonColor);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(button->getContentSize().centre());
    label->setUnderLine(kPageButtonColor);
    button->addChild(label);
    return button;
}

void UIScrollViewExt::setBeginButton(const std::string& text) {
    if (!onBeginButton_)
        return;
    beginButton_ = pageButton(text);
    // The base method is called directly: `beginButton_` is already set, so the override would
    // move the button down by its own height.
    UIScrollView::addComponent(beginButton_);
}

void UIScrollViewExt::setEndButton(const std::string& text) {
    if (!onEndButton_)
        return;
    endButton_ = pageButton(text);
    endButton_->setPositionY(getLocalBounds().height + beginButtonHeight());
    // The position already counts the begin button's height, which the override would add a second
    // time.
    UIScrollView::addComponent(endButton_);
}

void UIScrollViewExt::resetPageButton() {
    removeButton(beginButton_);
    removeButton(endButton_);
}

void UIScrollViewExt::removeButton(engine::Ref<Node>& button) {
    // The member is emptied first, while the local reference keeps the node alive through the
    // removal. An empty member is passed over.
    if (const auto removed = std::exchange(button, nullptr))
        removeComponent(removed);
}

float UIScrollViewExt::beginButtonHeight() const {
    return beginButton_ ? beginButton_->getContentSize().height : 0;
}

void UIScrollViewExt::setPageViewRect(const qv::Rectangle2D& rect, float scale) {
    // The pages are laid out at the smaller size and reach `rect` only when drawn: a `rect` 400
    // wide with a scale of 1.25 gives pages of 320. The scale divides, so it must not be 0.
    pageRect_ = {rect.x, rect.y, rect.width / scale, rect.height / scale};
    pageScale_ = scale;
}

void UIScrollViewExt::addComponent(Node* node) {
    // With a begin button 50 high, a node placed at 0 ends up at 50. The shift is made at every
    // call, so a node that is added again needs its position set anew.
    if (node && beginButton_)
        node->setPositionY(node->getPositionY() + beginButtonHeight());
    UIScrollView::addComponent(node);
}

void UIScrollViewExt::removeAllComponent(bool cleanup) {
    UIScrollView::removeAllComponent(cleanup);
    // Without the reference `beginButtonHeight` is 0 again, so the next content is not moved down
    // for a button that has gone.
    beginButton_.reset();
    endButton_.reset();
}

engine::Node* UIScrollViewExt::onNodeTouchBegan(const engine::Touch& touch, engine::Event* engineEvent) {
    Node* taker = UIScrollView::onNodeTouchBegan(touch, engineEvent);
    const Node* child = taker == this ? getTouchedChild() : nullptr;
    if (child && (child == beginButton_ || child == endButton_)) {
        // The callback may well replace the content, the buttons or the callbacks themselves. So
        // it runs from a copy, after the touched child has been forgotten, and with the view held
        // because `taker` is still returned afterwards.
        const PageButtonCallback callback = child == beginButton_ ? onBeginButton_ : onEndButton_;
        forgetTouchedChild(child);
        engine::Director::instance().holdDuringDispatch(this);
        if (callback)
            callback(this);
    }
    return taker;
}

engine::Point UIScrollViewExt::offsetOf(const qv::TouchEvent& event) const {
    return engine::Point(event.localPoint.x, event.localPoint.y) - gestureStart_;
}

void UIScrollViewExt::onTouchBegan(const qv::TouchEvent* event) {
    // Kept even without a listener, so that one set in the middle of a gesture still gets offsets
    // from where the finger came down.
    gestureStart_ = {event->localPoint.x, event->localPoint.y};
    if (UIScrollViewExtListener* listener = listener_.get())
        listener->scrollViewOnTouchBegan(this);
}

void UIScrollViewExt::onTouchMoved(const qv::TouchEvent* event) {
    if (UIScrollViewExtListener* listener = listener_.get())
        listener->scrollViewOnTouchMoved(this, offsetOf(*event));
}

void UIScrollViewExt::onTouchEnded(const qv::TouchEvent* event) {
    if (UIScrollViewExtListener* listener = listener_.get())
        listener->scrollViewOnTouchEnded(this, offsetOf(*event));
}

float PanelContainerExt::pageScale() const {
    // The cast also covers a container without an owner, which then counts as not enlarged.
    const auto* view = dynamic_cast<const UIScrollViewExt*>(getOwner());
    return view ? view->getPageScale() : 1;
}

// True leaves the node to the container's usual drawing; false means that it has been dealt with
// here.
bool PanelContainerExt::willVisitVisiableNode(Node* node) {
    const qv::UIScrollView* view = getOwner();
    if (!view || !view->isViewPortAlignPage() || !view->isEnableScrollX())
        return true;
    const float scale = pageScale();
    if (scale == 1)
        return true;

    const qv::Rectangle2D& page = view->getPageViewRect();
    const qv::Rectangle2D& target = view->getTargetRect();
    const engine::Size size = node->getContentSize();
    const int position = qv::Math::cmpIntersectRectWH(node->getPositionX(), node->getPositionY(), size.width,
                                                      size.height, target.x + page.x, target.y + page.y,
                                                      page.width * scale, page.height * scale);
    scalePageRectTransFrom(node, position, scale, page, target);
    return false;
}

void PanelContainerExt::scalePageRectTransFrom(Node* node, int position, float scale,
                                               const qv::Rectangle2D& pageRect,
                                               const qv::Rectangle2D& targetRect) {
    if (getOwner() && getOwner()->isEnableScrollY())
        return;
    const float growth = scale - 1;
    const float left = node->getPositionX();
    const float width = node->getContentSize().width;
    // A page outside the focus keeps its size. One that has the focus to its right gives way to
    // the left by the whole growth, 80 for a page of 320 at 1.25. This branch also keeps a width
    // of 0 from the divisions below.
    if (position != 0 || width <= 0)
        return visitShifted(*node, position & qv::Math::kRight ? width * growth : 0, 1);

    // A page grows with the part of its width that lies in the focus.
    const float focusRight = pageRect.x + targetRect.x + pageRect.width * scale;
    // Take pages of 320, a scale of 1.25 and a focus that ends at 400. A page at 240 has 160 in
    // focus, so it is drawn from 200 at 1.125 times its size. The page before it, at -80, ended
    // 160 before the edge; it is moved by 80 to -160 and also drawn at 1.125, which makes it 360
    // wide. It ends at 200, just where the next begins, so no gap opens while the pages slide.
    if (left + width >= focusRight) {
        const float inFocus = std::abs(focusRight - left);
        return visitShifted(*node, growth * inFocus, 1 + growth * inFocus / width);
    }
    const float passed = focusRight - (left + width);
    visitShifted(*node, growth * width, 1 + growth * std::max(0.0f, width - passed) / width);
}

void PanelContainerExt::resetBounds() {
    PanelContainer::resetBounds();
    // A scale other than 1 can only come from an owner, so the owner needs no check inside.
    if (const float scale = pageScale(); scale != 1) {
        const float enlargedPage = scale * getOwner()->getPageViewRect().width;
        usedBounds_.width -= enlargedPage;
        localBounds_.width -= enlargedPage;
    }
}

} // namespace ui
