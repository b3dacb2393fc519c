#include "quivanelab/ui/text/SimpleTextInputArea.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "quivanelab/core/StringConvert.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/ui/UIStage.h"
#include "quivanelab/ui/text/TextFieldExt.h"

#include <cmath>
#include <numbers>

namespace qv {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kCaretPhaseStep = 0.314f; // For each frame: a pulse takes twenty.
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

} // namespace

SimpleTextInputArea* SimpleTextInputArea::node(uint16_t width, uint16_t height) {
    return engine::create<SimpleTextInputArea>(width, height);
}

SimpleTextInputArea::SimpleTextInputArea(uint16_t width, uint16_t height)
    : UICompoment(width, height), textLayer_(width, TextAnchor::Left) {
    setClipBounds(true);
}

void SimpleTextInputArea::setSize(uint16_t width, uint16_t height) {
    UICompoment::setSize(width, height);
    textLayer_.setWidth(width);
}

void SimpleTextInputArea::setTextStyle(const TextAttribute& attribute) {
    attribute_ = attribute;
    textLayer_.setString({textLayer_.getText().toWString(), attribute_});
}

std::string SimpleTextInputArea::getContentText() const {
    const std::string text = textLayer_.getText().toString();
    engine::log("getContentText %s", text.c_str());
    return std::string(engine::utf8::truncate(text, kMaxContentBytes));
}

bool SimpleTextInputArea::hasRoomFor(size_t count) const {
    return maxCount_ < 0 || size_t(textLayer_.getTextLength()) + count <= size_t(maxCount_);
}

void SimpleTextInputArea::cutToLimit() {
    if (maxCount_ >= 0)
        textLayer_.deleteString(maxCount_, textLayer_.getTextLength() - maxCount_);
}

void SimpleTextInputArea::insertText(std::string_view text) {
    const size_t newline = text.find('\n');
    const std::u32string characters = StringConvert::utf8ToWS(text.substr(0, newline));
    if (!characters.empty()) {
        if (hasRoomFor(characters.size()))
            textLayer_.append({characters, attribute_});
        cutToLimit();
    }
    if (newline != text.npos) {
        textLayer_.appendEndLine();
        cutToLimit();
    }
}

void SimpleTextInputArea::resetText(std::string_view text) {
    if (maxCount_ >= 0)
        text = engine::utf8::firstCharacters(text, size_t(maxCount_));
    textLayer_.setString({StringConvert::utf8ToWS(text), attribute_});
}

void SimpleTextInputArea::deleteBackward() {
    textLayer_.deleteString(textLayer_.getTextLength() - 1, 1);
}

bool SimpleTextInputArea::attachWithIME() {
    const engine::Ref<SimpleTextInputArea> alive = this;
    if (!ImeDelegate::attachWithIME())
        return false;
    attachEvent(this);
    return true;
}

bool SimpleTextInputArea::detachWithIME() {
    const engine::Ref<SimpleTextInputArea> alive = this;
    if (!ImeDelegate::detachWithIME())
        return false;
    detachEvent(this);
    return true;
}

bool SimpleTextInputArea::canAttachWithIME() {
    if (!std::exchange(focused_, true))
        listeners_.attachWithIME(this);
    return true;
}

bool SimpleTextInputArea::canDetachWithIME() {
    if (!std::exchange(focused_, false))
        return true;
    if (UIStage* stage = getUIStage()) {
        stage->stopIMEInput(this);
        // Or the next tap would only take the focus away, and not bring the keyboard back.
        stage->clearFocuse(this);
    }
    listeners_.detachWithIME(this);
    return true;
}

void SimpleTextInputArea::didDetachWithIME() {
    keyboardShown_ = false;
}

void SimpleTextInputArea::keyboardWillShow(const engine::KeyboardInfo& info) {
    if (!isAttachedWithIME())
        return;
    keyboardShown_ = true;
    if (UIStage* stage = getUIStage())
        stage->startIMEInput(this, &info);
}

void SimpleTextInputArea::keyboardDidHide(const engine::KeyboardInfo&) {
    if (!keyboardShown_ || !hidingKeyboardEndsInput() || !getUIStage())
        return;
    const engine::Ref<SimpleTextInputArea> alive = this;
    detachWithIME();
    if (UIStage* stage = getUIStage())
        stage->stopIMEInput(this);
}

void SimpleTextInputArea::textinputControlWillOk(std::string_view text) {
    resetText(text);
}

void SimpleTextInputArea::textinputControlWillClose(std::string_view) {
    detachWithIME();
}

void SimpleTextInputArea::onFocused() {
    attachWithIME();
}

void SimpleTextInputArea::onLostFocus() {
    detachWithIME();
}

void SimpleTextInputArea::onExit() {
    detachWithIME();
    UICompoment::onExit();
}

void SimpleTextInputArea::render(Graphics2D* g) {
    UICompoment::render(g);
    textLayer_.render(g, 0, 0, getWidth(), getHeigh(), 0, 0);
    if (focused_ && caret_)
        renderCaret(g);
}

void SimpleTextInputArea::renderCaret(Graphics2D* g) {
    const float alpha = g->getAlpha();
    g->pushColor();
    const float pulse = std::sin(caretPhase_) / 2 + 0.5f;
    g->setAlpha(pulse);
    // A filled panel takes its alpha from its own colour, not from the renderer's.
    caret_->fillColor.a = pulse;
    const Rectangle2D last = textLayer_.getCharRect(textLayer_.getTextLength() - 1);
    if (last.height != 0)
        caret_->render(g, last.x + last.width, last.y, kCaretWidth, last.height);
    else
        caret_->render(g, 0, 0, kCaretWidth, attribute_.size);
    caretPhase_ = std::fmod(caretPhase_ + kCaretPhaseStep, kFullTurn);
    g->setAlpha(alpha);
    g->popColor();
}

} // namespace qv
