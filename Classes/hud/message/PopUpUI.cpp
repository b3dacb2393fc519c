/*
 * Builds a confirm box from a layout and turns a tap on one of its buttons into a single answer to
 * the opener's listener. A tap passes through `answer`, which drops it unless the box is open and
 * fully grown, to `itemAction`, which tells the listener and marks the box closed. `update` drives
 * both the growth and the countdown, which can close the box too. The closed mark stops taps, time
 * and answers, while the removal is left to the holder. The listeners are held weakly, so the box
 * may outlive the screen that opened it.
 */
#include "Classes/hud/message/PopUpUI.h"

#include "Classes/app/GameSetData.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr TextId kOkCaption{TextFile::Menu, 143};
constexpr TextId kCancelCaption{TextFile::Menu, 201};
constexpr TextId kTimeLeft{TextFile::Warning, 113};

constexpr char kOkButton[] = "but1";
constexpr char kCancelButton[] = "but2";
constexpr char kCheckBox[] = "checkbox1";

constexpr int kContentTag = 10;
constexpr float kCountdownY = 10;
constexpr float kFirstGrowth = 0.001f;
// From 0.001 the scale goes 0.251, 0.501, 0.751 and then 1, so a box is full size, and its buttons
// work, after four updates whatever the frame time.
constexpr float kGrowthPerFrame = 0.25f;
/// Keeps a time from the server within what a whole number holds.
constexpr float kMostShownSeconds = 1e9f;

/// A hidden button sends nothing, so its action carries no data.
bool shown(const engine::Node* button) {
    return button && button->isVisible();
}

} // namespace

PopUpUI* PopUpUI::createPopUpUI(const std::string& okCommand, const std::string& cancelCommand,
                                const std::string& text, ui::ActionListener* listener, Rgb textColor,
                                bool withCheckBox) {
    return engine::create<PopUpUI>(okCommand, cancelCommand, text, listener, textColor, withCheckBox);
}

bool PopUpUI::init(const std::string& okCommand, const std::string& cancelCommand, const std::string& text,
                   ui::ActionListener* listener, Rgb textColor, bool withCheckBox) {
    listener_ = listener;
    // The weak listener reads as null both when none was given and when it has gone; this flag
    // tells the two apart for `listenerGone`.
    hadListener_ = listener != nullptr;
    // Made even for an empty command, so the getters and the tap handlers have an action to use.
    okAction_ = engine::makeRef<ui::Action>(okCommand);
    cancelAction_ = engine::makeRef<ui::Action>(cancelCommand);
    return createUI(!okCommand.empty(), !cancelCommand.empty(), text, textColor, withCheckBox);
}

bool PopUpUI::createUI(bool withOk, bool withCancel, const std::string& text, Rgb textColor,
                       bool withCheckBox) {
    if (!layout_.open(*this, withCheckBox ? "denglu_ui/ui_tanchu2.gui.xml" : "denglu_ui/ui_tanchu.gui.xml"))
        return false;
    buildButtons(withOk, withCancel);
    if (!buildTexts(text, textColor))
        return false;

    // The box is a point at the centre of the screen, so that it grows from there.
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    const engine::Point origin = ui::UEEditDecode::getRealZeroPositon();
    // The layout is moved back by half a screen so that its centre lies on this node's origin, the
    // point the scale works from. On a 960 by 640 screen the surface goes to (-480, -320) and the
    // node to (480, 320) plus the origin.
    layout_.surface()->setPosition(-screen.width / 2, -screen.height / 2);
    setAnchorPoint(align::kCenter);
    setPosition(origin.x + screen.width / 2, origin.y + screen.height / 2);
    restartScaling();
    return true;
}

void PopUpUI::buildButtons(bool withOk, bool withCancel) {
    layout_.onTap(kOkButton, {this, &PopUpUI::onOk});
    layout_.onTap(kCancelButton, [this] { answer(cancelAction_); });
    layout_.onTap(kCheckBox, {this, &PopUpUI::onCheckBox});

    auto* ok = layout_.get(kOkButton);
    auto* cancel = layout_.get(kCancelButton);
    // A layout without one of the two buttons skips the captions and the placing, but the box is
    // still built.
    if (!ok || !cancel)
        return;
    ok->setEnable(true);
    ok->setVisible(withOk);
    cancel->setEnable(true);
    cancel->setVisible(withCancel);

    // A lone button stands midway between the two places: with buttons at 100 and 300 it goes to
    // 200. A lone cancel button gets the OK caption, yet still sends the cancel action.
    const bool single = !withOk || !withCancel;
    layout_.setText(kOkButton, kOkCaption);
    layout_.setText(kCancelButton, single ? kOkCaption : kCancelCaption);
    if (single)
        (withOk ? ok : cancel)->setPositionX((ok->getPositionX() + cancel->getPositionX()) / 2);
}

// Fails the whole box when the layout has no frame for the text. The countdown is made here but
// stays hidden until `setTime`.
bool PopUpUI::buildTexts(const std::string& text, Rgb color) {
    auto* canvas = layout_.get("neikuang");
    if (!canvas)
        return false;
    content_ = TextShow::node(canvas->getWidth());
    content_->setTag(kContentTag);
    showContent(text, color);
    place(canvas, content_);

    countdown_ = TextShow::node(canvas->getWidth());
    countdown_->setVisible(false);
    place(canvas, countdown_, align::kTop, {0, kCountdownY});
    return true;
}

void PopUpUI::showContent(const std::string& text, Rgb color) {
    content_->clearText();
    content_->addText(colored(text, color), qv::TextAnchor::Center);
}

// Growth waits until the box is visible, but the countdown runs in a hidden box as well, so a box
// can run out before the player has seen it.
void PopUpUI::update(float seconds) {
    if (isVisible() && growth_ < 1)
        setPopUIScale(std::min(growth_ + kGrowthPerFrame, 1.0f));
    // An answered box is over: its time no longer runs out.
    if (!closed_ && secondsLeft_ > 0)
        countDown(seconds);
}

// Does not tell the listener, so closing a box this way leaves its question unanswered.
void PopUpUI::setIsClosed(bool closed) {
    closed_ = closed;
    layout_.surface()->setforceDisableAllTouch(closed);
}

// The look

void PopUpUI::setOkCancelString(const std::string& ok, const std::string& cancel) {
    if (!ok.empty())
        layout_.setText(kOkButton, ok);
    if (!cancel.empty())
        layout_.setText(kCancelButton, cancel);
}

void PopUpUI::setContentString(const std::string& text) {
    showContent(text, rgb::kWhite);
}

std::string PopUpUI::getContentString() const {
    return content_->displayedText();
}

void PopUpUI::setTextAnchor(qv::TextAnchor anchor) {
    content_->getLayer()->setAnchor(anchor);
}

qv::TextAnchor PopUpUI::getTextAnchor() const {
    return content_->getLayer()->getAnchor();
}

// Keeps the growth in step with the scale, so `update` goes on from here: 0.5 becomes 0.75 and
// then 1. Setting 1 ends the growth and lets the buttons work at once.
void PopUpUI::setPopUIScale(float scale) {
    growth_ = scale;
    setScale(scale);
}

void PopUpUI::restartScaling() {
    growth_ = kFirstGrowth;
    setScale(0);
}

engine::Node* PopUpUI::getOkButton() const {
    return layout_.get(kOkButton);
}

engine::Node* PopUpUI::getCancelButton() const {
    return layout_.get(kCancelButton);
}

void PopUpUI::setTouchListener(ui::UECompTouchListener* listener) {
    touchListener_ = listener;
}

// The countdown

void PopUpTimeOverListener::timeOverOf(const PopUpUI& box) {
    timeOver(box.getUIEvent());
}

// May be called again to start a new countdown, which also clears the mark of the last one having
// run out.
void PopUpUI::setTime(float seconds, PopUpTimeOverListener* listener, bool closeWhenOver) {
    secondsLeft_ = seconds;
    timeOverListener_ = listener;
    closeWhenTimeOver_ = closeWhenOver;
    ranOut_ = false;
    updateTime();
    countdown_->setVisible(true);
}

void PopUpUI::countDown(float seconds) {
    // Writes the time as it was before this frame is taken off. With 0.1 left and a frame of 0.2
    // the line reads 0, the rest becomes -0.1, and the time is over; being no longer above 0, it
    // does not run out a second time.
    updateTime();
    secondsLeft_ -= seconds;
    if (secondsLeft_ > 0)
        return;
    // Both marks are set before the listener is called, so it sees the box in its final state, and
    // nothing after the call overwrites a countdown that it starts anew.
    ranOut_ = true;
    if (closeWhenTimeOver_)
        setIsClosed(true);
    if (timeOverListener_)
        timeOverListener_->timeOverOf(*this);
}

void PopUpUI::updateTime() {
    const auto whole = int32_t(std::clamp(secondsLeft_, -kMostShownSeconds, kMostShownSeconds));
    // The fraction is cut off, so 9.9 reads 9, and the text is rebuilt only when the whole number
    // changes instead of in each frame.
    if (whole == shownSeconds_)
        return;
    shownSeconds_ = whole;
    const std::string line =
        colored(text(kTimeLeft), rgb::kYellow) + colored(std::to_string(whole), rgb::kRed);
    countdown_->clearText();
    countdown_->addText("<f>" + line + "</f>", qv::TextAnchor::Center);
}

// Touches

bool PopUpUI::testCacheTouch(const qv::TouchEvent& event) {
    // `touchEnabled_` starts as false, so the box itself takes no touches until
    // `setTouchEnable(true)`.
    return getTouchEnable() && UIComponent::testCacheTouch(event);
}

bool PopUpUI::acceptsTouches() const {
    // Comparing with 1 works because `update` caps the growth at exactly 1.
    return !closed_ && getScale() >= 1;
}

// Stores the check box before answering, so the listener already finds the new setting. The same
// test as in `answer` keeps an ignored tap from changing it, and cancelling does not store it at
// all.
void PopUpUI::onOk() {
    if (acceptsTouches() && listener_ && layout_.has(kCheckBox))
        GameSetData::getInstance()->setCheck(layout_.isChecked(kCheckBox));
    answer(okAction_);
}

void PopUpUI::onCheckBox(qv_uiedit::UEComponent& checkBox) {
    if (acceptsTouches() && touchListener_)
        touchListener_->onTouchFromUEComp(checkBox.getName(), &checkBox);
}

void PopUpUI::answer(ui::Action* action) {
    if (!acceptsTouches())
        return;
    // The event lives only for this call, so a listener must not keep its address.
    ui::ActionEvent event(this, action);
    itemAction(this, &event);
}

void PopUpUI::itemAction(ui::UIComponent* source, ui::ActionEvent* event) {
    // Keeps the box alive if the listener removes it or releases the holder, since `setIsClosed`
    // still has to run on it.
    const engine::Ref self(this);
    if (listener_ && !closed_)
        listener_->itemAction(source, event);
    // Comes after the call, so while the listener runs the box still counts as open for the
    // holder's duplicate rules.
    setIsClosed(true);
}

// Zero is stored for the holder's duplicate check but leaves the action as it is. The button's
// visibility decides, so this belongs after `init`, which makes the actions and hides the unused
// button.
void PopUpUI::setActionDataA(intptr_t data) {
    dataA_ = data;
    if (data != 0 && shown(getOkButton()))
        okAction_->setActionData(data);
}

void PopUpUI::setActionDataB(intptr_t data) {
    dataB_ = data;
    if (data != 0 && shown(getCancelButton()))
        cancelAction_->setActionData(data);
}

} // namespace quivane
