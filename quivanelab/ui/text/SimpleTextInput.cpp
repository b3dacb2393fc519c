#include "quivanelab/ui/text/SimpleTextInput.h"

#include "engine/action/Actions.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/ui/UIStage.h"

namespace qv {
namespace {

namespace act = engine::act;

constexpr uint16_t kInitialSide = 100;
constexpr float kBlinkFadeSeconds = 0.25f;
constexpr int kBlinkActionTag = 1;

} // namespace

SimpleTextInput::SimpleTextInput(const std::string& placeholder, const std::string& fontName, float fontSize)
    : UICompoment(kInitialSide, kInitialSide),
      field_(TextFieldExt::textFieldWithPlaceHolder(placeholder, fontName, fontSize)) {
    field_->setNotifyCallBack(this, &SimpleTextInput::notifyCallBack);
    field_->setDelegate(this);
    field_->setScaleY(-1);
    centreField();
    if (engine::Texture2D* texture = field_->getTexture())
        texture->setAntiAliasTexParameters();
    addChild(field_);
}

SimpleTextInput::~SimpleTextInput() {
    field_->setNotifyCallBack(nullptr);
    field_->setDelegate(nullptr);
    field_->detachWithIME();
}

void SimpleTextInput::centreField() {
    field_->setPosition({getWidth() / 2, getHeigh() / 2});
}

void SimpleTextInput::setMaxCharCount(uint16_t count) {
    maxCharCount_ = count;
    field_->setMaxLength(count);
}

void SimpleTextInput::onFocused() {
    field_->attachWithIME();
}

void SimpleTextInput::onLostFocus() {
    field_->detachWithIME();
}

void SimpleTextInput::onEnter() {
    UICompoment::onEnter();
    centreField();
}

void SimpleTextInput::onExit() {
    field_->detachWithIME();
    UICompoment::onExit();
}

void SimpleTextInput::startBlinking() {
    if (field_->isActionRunning(kBlinkActionTag))
        return;
    const auto blink = act::sequence(act::fadeOut(kBlinkFadeSeconds), act::fadeIn(kBlinkFadeSeconds));
    field_->runAction(act::repeatForever(blink), kBlinkActionTag);
}

void SimpleTextInput::stopBlinking() {
    field_->stopActionByTag(kBlinkActionTag);
    field_->setOpacity(UINT8_MAX);
}

void SimpleTextInput::notifyCallBack(engine::Node*, const KeyboardNotice& notice) {
    if (!attached_)
        return;
    if (notice.kind != KeyboardNotice::Kind::DidHide) {
        keyboardShown_ = true;
        if (UIStage* stage = getUIStage())
            stage->startIMEInput(this, notice.info);
    } else if (keyboardShown_ && hidingKeyboardEndsInput()) {
        field_->detachWithIME();
    }
}

bool SimpleTextInput::onTextFieldAttachWithIME(engine::TextField*) {
    const engine::Ref<SimpleTextInput> alive = this;
    attached_ = true;
    startBlinking();
    listeners_.attachWithIME(this);
    attachEvent(this);
    return false;
}

bool SimpleTextInput::onTextFieldDetachWithIME(engine::TextField*) {
    const engine::Ref<SimpleTextInput> alive = this;
    attached_ = false;
    keyboardShown_ = false;
    if (field_->isActionRunning(kBlinkActionTag))
        stopBlinking();
    if (UIStage* stage = getUIStage()) {
        stage->stopIMEInput(this);
        // Or the next tap would only take the focus away, and not bring the keyboard back.
        stage->clearFocuse(this);
    }
    listeners_.detachWithIME(this);
    detachEvent(this);
    return false;
}

bool SimpleTextInput::onTextFieldInsertText(engine::TextField*, std::string_view text) {
    startBlinking();
    return text != "\n" && field_->getCharCount() >= maxCharCount_;
}

bool SimpleTextInput::onTextFieldResetText(engine::TextField*, std::string_view) {
    return false;
}

bool SimpleTextInput::onTextFieldDeleteBackward(engine::TextField*, std::string_view deleted) {
    if (deleted.size() == field_->getString().size())
        stopBlinking();
    return false;
}

} // namespace qv
