/*
 * Keeps one line for a boss's shout and passes the frame time on to its banner. `node` takes the
 * present line out of its scene before it registers the next. `setBossShout` makes the banner's
 * view when there is none, since the banner drops it after each shout, and then fills and opens
 * it.
 */
#include "Classes/hud/message/BottomMessage.h"

#include "Classes/app/widget/TextShow.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {

namespace {

constexpr int kOutline = 6;
constexpr float kBelowMiddle = 100;

} // namespace

BottomMessage* BottomMessage::node() {
    if (instance)
        instance->removeFromParent();
    BottomMessage* made = engine::create<BottomMessage>();
    instance = made;
    return made;
}

BottomMessage* BottomMessage::getInstance() {
    return instance;
}

BottomMessage::BottomMessage() {
    scheduleUpdate();
}

BottomMessage::~BottomMessage() {
    // A replaced line may be destroyed after its successor is registered, so it clears the pointer
    // only if that is still its own.
    if (instance == this)
        instance = nullptr;
}

void BottomMessage::setBossShout(const std::string& markup, Rgb color, int32_t seconds) {
    if (markup.empty() || markup == shout_.text())
        return;
    if (!shout_.view) {
        const float halfWidth = ui::UEEditDecode::getRealUsedScreenSize().width / 2;
        shout_.view = Banner::createView(int(halfWidth), kOutline);
        shout_.view->setEnable(false);
        shout_.view->setPosition(ui::UEEditDecode::getRealZeroPositon().x + halfWidth,
                                 engine::Director::instance().getWinSize().height / 2 + kBelowMiddle);
        addChild(shout_.view);
    }
    shout_.setLine(markup, color);
    shout_.open(float(seconds));
}

void BottomMessage::update(float seconds) {
    shout_.update(seconds);
}

} // namespace quivane
