/*
 * Counts the overlay's three parts down frame by frame: update() hands the elapsed seconds to the
 * net wait, the warning line and the information box. A wait shows a panel over the used part of
 * the screen and starts a clock; when that runs out the panel is hidden, a warning is shown and
 * the waiting listener is told. The one overlay is held by a weak reference, so its users must
 * reckon with null.
 */
#include "Classes/hud/message/TopMessage.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/net/NetListeners.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <algorithm>
#include <cmath>

namespace quivane {
namespace {

constexpr TextId kTimedOut{TextFile::LoadingRes, 16};

constexpr float kSpinnerDegreesPerFrame = 13;

constexpr float kBannerSeconds = 3;
constexpr float kBannerShareOfWidth = 0.7f;
constexpr int kWarningOutline = 8;
constexpr int kInfoFontSize = 24;

/// Empties as the overlay goes, whatever road removes it.
engine::WeakRef<TopMessage> instance;

} // namespace

WaitingListener::~WaitingListener() {
    if (instance)
        instance->removeListener(this);
}

TopMessage* TopMessage::node() {
    if (instance)
        instance->removeFromParent();
    TopMessage* made = engine::create<TopMessage>();
    instance = made;
    return made;
}

TopMessage* TopMessage::getInstance() {
    return instance.get();
}

TopMessage::TopMessage() : usedSize_(ui::UEEditDecode::getRealUsedScreenSize()) {
    scheduleUpdate();
    buildNetWait();
}

void TopMessage::update(float seconds) {
    updateNetWait(seconds);
    warning_.update(seconds);
    info_.update(seconds);
}

// The net wait

void TopMessage::buildNetWait() {
    waitPanel_ = ui::UIComponent::create(uint16_t(usedSize_.width), uint16_t(usedSize_.height));
    waitPanel_->setEnable(true);
    waitPanel_->setAnchorPoint({0, 0});
    waitPanel_->setPosition(ui::UEEditDecode::getRealZeroPositon());
    waitPanel_->setVisible(false);
    addChild(waitPanel_);

    spinner_ = loopingAnimation("res://load/output/effect.xml", "001005");
    place(waitPanel_, spinner_);
}

void TopMessage::setNetWaiting(WaitingListener* listener, int32_t seconds, int32_t messageType) {
    waitingListener_ = listener;
    msgId = messageType;
    // Only a time above 0 counts: 5 gives 5 seconds, 0 or -1 gives 20. The clock has to start
    // above 0, because updateNetWait() takes 0 for no wait.
    waitSecondsLeft_ = seconds > 0 ? float(seconds) : kDefaultWaitSeconds;
    waitPanel_->setVisible(true);
}

void TopMessage::closeNetWaiting() {
    waitPanel_->setVisible(false);
    // Zero stops updateNetWait(). The listener is kept, as a wait that times out is closed here
    // before its listener is told.
    waitSecondsLeft_ = 0;
}

bool TopMessage::getIsNetWaitting() const {
    return waitPanel_->isVisible();
}

void TopMessage::removeListener(const WaitingListener* listener) {
    // Another listener that goes away must not disturb the one waiting now.
    if (waitingListener_.is(listener))
        waitingListener_.reset();
}

void TopMessage::setShowPosition(float x, float y) {
    const engine::Point origin = ui::UEEditDecode::getRealZeroPositon();
    // The spinner is a child of the panel, which lies at the origin: with an origin of (10, 0) the
    // screen point (110, 50) becomes (100, 50).
    if (spinner_)
        spinner_->setPosition(x - origin.x, y - origin.y);
}

void TopMessage::updateNetWait(float seconds) {
    if (waitSecondsLeft_ <= 0)
        return;
    waitSecondsLeft_ -= seconds;
    if (waitSecondsLeft_ > 0) {
        if (spinner_)
            spinner_->setRotation(spinner_->getRotation() - kSpinnerDegreesPerFrame);
        return;
    }
    // Closing comes first, so that a listener which starts a new wait in overTimeResult() does not
    // have it closed again here.
    closeNetWaiting();
    setWarning(text(kTimedOut), rgb::kRed);
    if (waitingListener_)
        waitingListener_->overTimeResult();
}

// The warning line and the information box

void TopMessage::setWarning(const std::string& text, uint32_t rgb, int32_t seconds) {
    if (text.empty() || text == warning_.text())
        return;
    if (!warning_.view)
        warning_.view = addBannerView(kWarningOutline, float(warningY_));
    warning_.setLine(text, rgb);
    warning_.open(seconds == 0 ? kBannerSeconds : float(seconds));
}

void TopMessage::closeWarning(const std::string& text) {
    if (warning_.view && !text.empty() && text != warning_.text())
        return;
    warning_.close();
}

void TopMessage::closeInfo() {
    info_.close();
}

float TopMessage::sameWarning(const std::string& text) const {
    return !text.empty() && text == warning_.text() ? warning_.secondsLeft : 0;
}

void TopMessage::setInfo(const std::string& text) {
    if (text.empty())
        return;
    info_.remove();
    info_.view = addBannerView(0, usedSize_.height / 2);
    info_.view->setFont(kInfoFontSize, kGameFont);
    info_.view->setText(text, rgb::kYellow, qv::TextAnchor::Center);

    // The widest line decides: a box as wide as a short first line would cut off the rest.
    qv::TextLayer& layer = *info_.view->getLayer();
    // The width only shrinks: a widest line of 200.4 in a layer 448 wide gives 201, and a longer
    // one leaves 448.
    layer.setWidth(std::min(std::ceil(layer.getContentWidth()), layer.getWidth()));
    info_.view->setContentSize({layer.getWidth(), layer.getHeight()});
    info_.open(kBannerSeconds);
}

TextShow* TopMessage::addBannerView(int outlineWidth, float y) {
    // Banners hang on the overlay itself, not on the wait panel, so the origin is added here.
    const engine::Point origin = ui::UEEditDecode::getRealZeroPositon();
    auto* view = Banner::createView(int(usedSize_.width * kBannerShareOfWidth), outlineWidth);
    view->setPosition(origin.x + usedSize_.width / 2, origin.y + y);
    addChild(view);
    return view;
}

} // namespace quivane
