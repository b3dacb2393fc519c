/*
 * Shows a buff's picture with two labels that follow the buff's state. The constructor looks the
 * picture up by icon id, and only when it is found does initShow add the labels and start the
 * frame updates, so update can use both labels without a null test. From then on the stack count
 * and the time are read afresh from the State that the icon holds.
 */
#include "Classes/hud/BufferIcon.h"

#include "Classes/app/screen/Rgb.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/unit/State.h"
#include "engine/base/Create.h"
#include "engine/text/LabelTTF.h"

namespace quivane {

namespace {

constexpr float kFontSize = 10;
constexpr int kOutline = 8;
constexpr engine::Point kCountTopLeft{0, 22};
constexpr engine::Point kTimeTopRight{20, 2};
constexpr int64_t kMinute = 60;

engine::LabelTTF* addLabel(engine::Node& picture, engine::Point anchor, engine::Point position) {
    auto* label =
        engine::LabelTTF::labelWithStringCBG("", kGameFont, kFontSize, kOutline, rgb::kWhite, rgb::kBlack);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    picture.addChild(label);
    return label;
}

} // namespace

BufferIcon* BufferIcon::getBufferIcon(State* buff) {
    return engine::create<BufferIcon>(buff);
}

BufferIcon::BufferIcon(State* buff) : buff_(buff) {
    // The time hangs downward from y 2 and so reaches below the picture, where clipping would cut
    // it off.
    setClipBounds(false);
    if (auto* picture = engine::Sprite::create("skilliconbuff/" + std::to_string(buff->iconId) + ".png"))
        initShow(*picture);
}

BufferIcon::~BufferIcon() = default;

void BufferIcon::initShow(engine::Node& picture) {
    picture.setAnchorPoint({0, 0});
    addChild(&picture);
    count_ = addLabel(picture, {0, 1}, kCountTopLeft);
    time_ = addLabel(picture, {1, 1}, kTimeTopRight);
    // Until the first frame: the plain count, and the whole seconds left.
    count_->setString(std::to_string(buff_->stackCount));
    time_->setString(std::to_string(int64_t(buff_->timeLeft)));
    scheduleUpdate();
}

bool BufferIcon::shows(const UnitId& buffId) const {
    return buff_->hasId(buffId);
}

void BufferIcon::update(float) {
    count_->setVisible(buff_->stackCount > 1);
    if (count_->isVisible())
        count_->setString(std::to_string(buff_->stackCount));

    // One is added before the fraction is cut: 4.2 left shows 5, while -0.5 gives 0 and hides the
    // label.
    const auto seconds = int64_t(buff_->timeLeft + 1);
    time_->setVisible(seconds >= 1);
    if (!time_->isVisible())
        return;
    // Whole minutes, cut and not rounded: 125 seconds show as a green 2, 59 as a white 59.
    const bool inMinutes = seconds >= kMinute;
    time_->setString(std::to_string(inMinutes ? seconds / kMinute : seconds));
    time_->setColorCBG(inMinutes ? rgb::kGreen : rgb::kWhite, rgb::kBlack);
}

} // namespace quivane
