// The scroll view's content, view port and drawing. Touches, motion and pages have files of their own.

#include "quivanelab/ui/UIScrollView.h"

#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/ui/UILayerRect.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr float kFullTurn = 360;
constexpr double kHalfTurnRadians = 3.1415926;

std::unique_ptr<UILayerRect> defaultBar() {
    return UILayerRect::createWithColor(COLOR_WHITE, COLOR_GRAY);
}

// Truncation goes toward zero on both sides: with a step of 100, 250 becomes 200 and -250 becomes
// -200. A step of 0 turns snapping off and has to return before the division.
float snapped(float position, uint32_t step) {
    return step == 0 ? position : std::trunc(position / float(step)) * float(step);
}

/// `target`, unless the window at `position` sticks out of the range: then the end that it has passed.
float keptInRange(float target, float position, float length, float rangeStart, float rangeLength) {
    if (position < rangeStart)
        return rangeStart;
    if (position + length > rangeStart + rangeLength)
        return rangeStart + rangeLength - length;
    return target;
}

int sideOf(float position, float start, float length) {
    if (position < start)
        return -1;
    // The last place inside is `start + length - 1`: from 0 with a length of 100, 99 gives 0 and
    // 100 gives 1.
    return position > start + length - 1 ? 1 : 0;
}

bool includes(ScrollAxis axes, ScrollAxis axis) {
    return axes == axis || axes == ScrollAxis::Both;
}

} // namespace

// `targetRect_`, `pageRect_` and `targetOrigin_` copy members declared before them. Initialisation
// follows the order of declaration, so reordering those in the class would copy unset values.
UIScrollView::UIScrollView(uint16_t width, uint16_t height)
    : UICompoment(width, height), viewPort_(0, 0, width, height), targetRect_(viewPort_),
      pageRect_(viewPort_), verticalBar_(defaultBar()), horizontalBar_(defaultBar()),
      targetPoint_(width / 2, height / 2), targetOrigin_(targetPoint_) {
    UICompoment::setLayerRect(nullptr);
    setClipBounds(true);
    longTapTimer_ = 0;
}

UIScrollView::~UIScrollView() = default;

void UIScrollView::onEnter() {
    UICompoment::onEnter();
    setEnable(true);
    resetBounds();
    placeContainer();
    processViewValue();
}

void UIScrollView::onExit() {
    setEnable(false);
    UICompoment::onExit();
}

// Content

PanelContainer* UIScrollView::createPanelContainer() {
    return engine::create<PanelContainer>();
}

// Built on first use, so that a derived class's `createPanelContainer` can be reached; a call from
// the constructor would run this class's own version.
PanelContainer* UIScrollView::getPanContainer() {
    if (!container_) {
        container_ = createPanelContainer();
        container_->owner_ = this;
        // `container_` must already be set here, because the `addChild` override accepts no other
        // node.
        addChild(container_);
    }
    return container_;
}

void UIScrollView::addChild(engine::Node* child, int zOrder, int tag) {
    // Any other node, null included, is dropped without a sign; content goes in through
    // `addComponent`.
    if (child && child == container_.get())
        UICompoment::addChild(child, zOrder, tag);
}

void UIScrollView::addComponent(engine::Node* node) {
    getPanContainer()->addChild(node);
    container_->resetBounds();
}

void UIScrollView::removeComponent(engine::Node* node, bool cleanup) {
    // Holds the node to the end of the function: `touchedChild_` or the container may have the
    // last reference to it.
    const engine::Ref<Node> alive = node;
    forgetTouchedChild(node);
    getPanContainer()->removeChild(node, cleanup);
    container_->resetBounds();
}

void UIScrollView::removeComponentByTag(int tag, bool cleanup) {
    UIScrollView::removeComponent(getPanContainer()->getChildByTag(tag), cleanup);
}

void UIScrollView::removeAllComponent(bool cleanup) {
    // The touched node is content too, so it is let go first. A caller that does not refill the
    // view has to call `resetBounds` for the range to shrink.
    touchedChild_.reset();
    getPanContainer()->removeAllChildren(cleanup);
}

int UIScrollView::getComponentCount() {
    return getPanContainer()->getChildrenCount();
}

engine::ChildList UIScrollView::getComponents() {
    return getPanContainer()->getChildren();
}

engine::Node* UIScrollView::getComponentByTag(int tag) {
    return getPanContainer()->getChildByTag(tag);
}

void UIScrollView::resetBounds() {
    getPanContainer()->resetBounds();
}

void UIScrollView::setMaxBounds(const Rectangle2D& bounds) {
    getPanContainer()->setMaxBounds(bounds);
}

Rectangle2D UIScrollView::getLocalBounds() {
    return getPanContainer()->getLocalBounds();
}

Rectangle2D UIScrollView::getUsedLocalBounds() {
    return getPanContainer()->getUsedLocalBounds();
}

void UIScrollView::setContentSize(engine::Size size) {
    UICompoment::setContentSize(size);
    // The page follows the view only while their sizes are equal, so this must compare before
    // `viewPort_` changes. In a view 300 wide, a page of the same size is resized with it; one 150
    // wide stays.
    if (pageRect_.width == viewPort_.width && pageRect_.height == viewPort_.height)
        pageRect_ = {pageRect_.x, pageRect_.y, size.width, size.height};
    viewPort_ = {viewPort_.x, viewPort_.y, size.width, size.height};
    targetRect_ = getTargetViewRect();
    getPanContainer()->resetBounds();
}

void UIScrollView::setSupportNativeAlpha(bool support) {
    getPanContainer()->setSupportNativeAlpha(support);
}

// Settings

void UIScrollView::setElasticityTime(float frames) {
    // A spring closes 1 / `frames` of the gap, so 0.5 would jump twice the distance; 1 closes it
    // in a single frame.
    elasticityTime_ = std::max(1.0f, frames);
}

void UIScrollView::setScrollAcc(float factor) {
    // A factor above 1 would make a coasting view gain speed.
    scrollAcceleration_ = std::min(1.0f, factor);
}

void UIScrollView::setScrollFadeTime(float frames) {
    // `drawSlider` divides by this, so it must stay above 0.
    fadeTime_ = std::max(1.0f, frames);
}

void UIScrollView::setShowItemNum(uint32_t stepX, uint32_t stepY) {
    stepX_ = stepX;
    stepY_ = stepY;
}

void UIScrollView::setScrollLayout(std::unique_ptr<UILayerRect> vertical,
                                   std::unique_ptr<UILayerRect> horizontal) {
    // `drawSlider` uses both bars without a null check, so a null argument must not replace one.
    if (vertical)
        verticalBar_ = std::move(vertical);
    if (horizontal)
        horizontalBar_ = std::move(horizontal);
}

// Each call-back keeps the target it was given: one target shared by both forms would call the first one's
// method on the second one's object.
void UIScrollView::setMoveComplete(std::function<void(engine::Node*)> callback) {
    moveComplete_ = std::move(callback);
}

void UIScrollView::setMoveComplete(std::function<void(engine::Node*, bool)> callback) {
    moveCompleteWithCause_ = std::move(callback);
}

// The view port

Rectangle2D UIScrollView::getFixTargetView() const {
    Rectangle2D target = viewPort_;
    if (scrollX_)
        target.x = snapped(target.x, stepX_);
    if (scrollY_)
        target.y = snapped(target.y, stepY_);
    return target;
}

Rectangle2D UIScrollView::getTargetViewRect() {
    const Rectangle2D range = getLocalBounds();
    Rectangle2D target = getFixTargetView();
    // The range is checked with the real view port, not the snapped one, so a view past the end
    // gets the exact edge, multiple of the step or not: range 0 to 520, width 100, step 50 and x
    // 430 give 420.
    if (scrollX_)
        target.x = keptInRange(target.x, viewPort_.x, viewPort_.width, range.x, range.width);
    if (scrollY_)
        target.y = keptInRange(target.y, viewPort_.y, viewPort_.height, range.y, range.height);
    return target;
}

float UIScrollView::getEdgeOfTop() {
    return viewPort_.y - getLocalBounds().y;
}

float UIScrollView::getEdgeOfBottom() {
    const Rectangle2D range = getLocalBounds();
    // Negative once the view port has passed the end: a range of 0 to 500 and a window of 100 at
    // 450 give -50. `testScrollInViewY` relies on that sign.
    return (range.y + range.height) - (viewPort_.y + viewPort_.height);
}

float UIScrollView::getEdgeOfLeft() {
    return viewPort_.x - getLocalBounds().x;
}

float UIScrollView::getEdgeOfRight() {
    const Rectangle2D range = getLocalBounds();
    return (range.x + range.width) - (viewPort_.x + viewPort_.width);
}

int UIScrollView::includeContainerBoundsX(float x) {
    const Rectangle2D used = getUsedLocalBounds();
    return sideOf(x, used.x, used.width);
}

int UIScrollView::includeContainerBoundsY(float y) {
    const Rectangle2D used = getUsedLocalBounds();
    return sideOf(y, used.y, used.height);
}

bool UIScrollView::testScrollInViewX() {
    return stepX_ != 0 || getEdgeOfLeft() < 0 || getEdgeOfRight() < 0;
}

bool UIScrollView::testScrollInViewY() {
    return stepY_ != 0 || getEdgeOfTop() < 0 || getEdgeOfBottom() < 0;
}

bool UIScrollView::isSideMove(ScrollAxis axes) {
    return (includes(axes, ScrollAxis::Horizontal) && scrollX_ &&
            includeContainerBoundsX(viewPort_.x) != 0) ||
           (includes(axes, ScrollAxis::Vertical) && scrollY_ && includeContainerBoundsY(viewPort_.y) != 0);
}

engine::Rect UIScrollView::shownRect() const {
    return {scrollX_ ? viewPort_.x : 0, scrollY_ ? viewPort_.y : 0, viewPort_.width, viewPort_.height};
}

engine::Point UIScrollView::originInContent(const engine::Node& node) {
    // Direct content is placed without a round trip through the world, whose rounding could miss a page
    // start.
    if (node.getParent() == getPanContainer())
        return node.nodeToParentTransform().apply({0, 0});
    return container_->convertToNodeSpace(node.convertToWorldSpace({0, 0}));
}

void UIScrollView::placeContainer() {
    // The content moves against the window: a view port at y 120 puts the container at y -120.
    // Changing `viewPort_` alone does not move it.
    getPanContainer()->setPosition(-shownRect().origin);
}

void UIScrollView::processViewValue() {
    const engine::Point toTarget = targetPoint_ - (offset() + targetOrigin_);
    // Negating y makes 0 point up. `0 - y` yields +0 for a zero y, where `-y` would yield -0 and
    // turn the bearing of two coinciding points from 0 into 180. A point straight to the left
    // gives -90, which becomes 270 below.
    const auto degrees = float(std::atan2(toTarget.x, 0 - toTarget.y) * 180 / kHalfTurnRadians);
    targetDegree_ = degrees < 0 ? degrees + kFullTurn : degrees;
}

// Drawing

void UIScrollView::visit() {
    // Call-backs fired by the movement may release the view, which the visit below still needs.
    const engine::Ref<UIScrollView> alive = this;
    if (state_ != State::Idle)
        stepMotion();
    UICompoment::visit();
}

void UIScrollView::draw() {
    render(Graphics2D::getGobal());
    stepLongHold();
}

void UIScrollView::drawAfter() {
    if (!showSlider_)
        return;
    Graphics2D g;
    drawSlider(&g);
}

void UIScrollView::drawSlider(Graphics2D* g) {
    const bool fading = fadeCounter_ < fadeTime_;
    if (!fading && !moving_)
        return;
    // A bar of a picture fades; one that is only filled keeps its colours until it goes.
    g->pushColor();
    // With a fade time of 30, a count of 15 gives an alpha of 0.5. A drag that outlasts the count
    // keeps the bars, at full alpha.
    const float outerAlpha = g->setAlpha(fading ? 1 - fadeCounter_ / fadeTime_ : 1);

    const Rectangle2D range = getLocalBounds();
    const auto [width, height] = getContentSize();
    if (scrollX_ && range.width > 0) {
        // Scales the range down to the view: a view 200 wide over a range of 1000 gives 0.2, so
        // the bar is 40 long, and 300 hidden on the left starts it at 60.
        const float scale = width / range.width;
        horizontalBar_->render(g, getEdgeOfLeft() * scale, height - sliderThickness_, viewPort_.width * scale,
                               sliderThickness_);
    }
    if (scrollY_ && range.height > 0) {
        const float scale = height / range.height;
        verticalBar_->render(g, width - sliderThickness_, getEdgeOfTop() * scale, sliderThickness_,
                             viewPort_.height * scale);
    }

    g->setAlpha(outerAlpha);
    g->popColor();
    ++fadeCounter_;
}

} // namespace qv
