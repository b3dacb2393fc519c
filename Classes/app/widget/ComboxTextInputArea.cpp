/*
 * Keeps a text input and the scroll view around it in step. An edit goes through the base class
 * first, then fitToText sizes the area, and resetBounds measures the scroll range and moves the
 * view. Touches drive a separate path: the end of a tap switches between beginEditing and
 * endEditing, and focused_ records which state holds.
 */
#include "Classes/app/widget/ComboxTextInputArea.h"

#include "engine/base/Log.h"
#include "quivanelab/ui/UIScrollView.h"

#include <algorithm>

namespace quivane {

ComboxTextInputArea* ComboxTextInputArea::node(uint16_t width, uint16_t height,
                                               qv::UIScrollView* scrollView) {
    auto* area = engine::create<ComboxTextInputArea>(width, height, scrollView);
    scrollView->addComponent(area);
    area->setPosition(0, 0);
    scrollView->setEnableScrollX(false);
    scrollView->setEnableScrollY(true);
    scrollView->setEnableElasticity(false);
    scrollView->setShowSlider(false);
    return area;
}

ComboxTextInputArea::ComboxTextInputArea(uint16_t width, uint16_t height, qv::UIScrollView* scrollView)
    : TextInputAreaUI(width, height), scrollView_(*scrollView) {}

void ComboxTextInputArea::setString(std::string_view text) {
    TextInputAreaUI::setString(text);
    fitToText();
}

void ComboxTextInputArea::insertText(std::string_view text) {
    // The listener may close the screen.
    const engine::Ref<qv::UIScrollView> alive = &scrollView_;
    const engine::Ref<ComboxTextInputArea> self = this;
    TextInputAreaUI::insertText(text);

    // After Enter the caret stands on a line that has no height yet.
    const qv::TextLayer& layer = *getTextLayer();
    const bool opensLine = text.starts_with('\n') && layer.getLineCount() > 0;
    // A layer 60 high with three lines adds 60 / 3 = 20 for the new line.
    fitToText(opensLine ? layer.getHeight() / float(layer.getLineCount()) : 0);
}

void ComboxTextInputArea::deleteBackward() {
    const engine::Ref<qv::UIScrollView> alive = &scrollView_;
    const engine::Ref<ComboxTextInputArea> self = this;
    TextInputAreaUI::deleteBackward();
    fitToText();
}

void ComboxTextInputArea::textinputControlWillOk(std::string_view text) {
    setString(text);
    notifyTextChange();
}

void ComboxTextInputArea::fitToText(float extraHeight) {
    const engine::Size view = scrollView_.getContentSize();
    const float text = getTextLayer()->getContentHeight();
    // The area is never lower than the view: in a view of 100, text of 80.5 gives 100 and text of
    // 130.7 gives 130. The cap keeps the value within the 16 bits that setSize is given.
    const float height = (text < view.height ? view.height : std::trunc(text)) + extraHeight;
    setSize(uint16_t(view.width), uint16_t(std::min<float>(height, UINT16_MAX)));
    resetBounds();
}

void ComboxTextInputArea::resetBounds() {
    scrollView_.resetBounds();
    scrollView_.lookAt(getContentSize().width / 2, focused_ ? getTextLayer()->getContentHeight() : 0, true);
    engine::log("input area: %d x %d", getWidth(), getHeigh());
}

engine::Node* ComboxTextInputArea::onNodeTouchBegan(const engine::Touch& touch, engine::Event* engineEvent) {
    inTouchBegan_ = true;
    Node* taker = TextInputAreaUI::onNodeTouchBegan(touch, engineEvent);
    // A loss of focus reported during the base call is ignored. Otherwise focused_ would already
    // be false when the finger lifts, and the tap that should end editing would start it again.
    inTouchBegan_ = false;
    return taker;
}

void ComboxTextInputArea::onNodeTouchEnded(const engine::Touch& touch, engine::Event* engineEvent) {
    if (!isEnable())
        return;
    if (focused_)
        endEditing();
    else if (!scrollView_.getMoving())
        beginEditing();
    TextInputAreaUI::onNodeTouchEnded(touch, engineEvent);
}

void ComboxTextInputArea::onLostFocus() {
    if (!inTouchBegan_)
        endEditing();
}

void ComboxTextInputArea::beginEditing() {
    // The base is called by name because onFocused is empty in this class. focused_ must be set
    // before resetBounds, which reads it to choose the end of the text.
    TextInputAreaUI::onFocused();
    focused_ = true;
    resetBounds();
}

void ComboxTextInputArea::endEditing() {
    // An unqualified call would reach this class's onLostFocus, which calls endEditing again
    // without end.
    TextInputAreaUI::onLostFocus();
    focused_ = false;
}

} // namespace quivane
