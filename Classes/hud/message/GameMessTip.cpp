/*
 * Keeps a column of short-lived lines, the newest last. `addTip` builds a tip, gives it an action
 * that waits, fades it and ends in `finishShow`, and then places the whole column anew. `tips_`
 * lists the children on show, so a tip has to enter and leave both together.
 */
#include "Classes/hud/message/GameMessTip.h"

#include "Classes/app/widget/TextShow.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {

namespace act = engine::act;

namespace {

constexpr float kRestSeconds = 1.4f;
constexpr float kFadeSeconds = 2;
constexpr int kRightAlignedOutline = 4;
// Added to a colour without alpha, it also keeps the leading zeros that `%X` would drop: 0x00FF00
// is written as FF00FF00, not FF00.
constexpr uint32_t kOpaque = 0xFF000000;

engine::Action fadeAway() {
    return act::tween(kFadeSeconds, [](engine::Node& tip, float progress) {
        // The cast holds because `addTip` runs this only on what `createTip` made, a `TextShow`.
        static_cast<TextShow&>(tip).setAlpha(1 - progress);
    });
}

} // namespace

GameMessTip* GameMessTip::getGameMessTip(uint8_t maximum, uint8_t fontSize, std::string face,
                                         qv::TextAnchor anchor, int32_t color) {
    return engine::create<GameMessTip>(maximum, fontSize, std::move(face), anchor, color);
}

GameMessTip::GameMessTip(uint8_t maximum, uint8_t fontSize, std::string face, qv::TextAnchor anchor,
                         int32_t color)
    : face_(std::move(face)), anchor_(anchor), color_(color), maximum_(maximum), fontSize_(fontSize) {
    setScaleY(-1);
}

void GameMessTip::addTip(std::string markup) {
    if (markup.empty())
        return;
    engine::Node* tip = createTip(markup);
    tip->runAction(
        act::sequence(act::delay(kRestSeconds), fadeAway(), act::call(this, &GameMessTip::finishShow)));
    // More than `maximum_` means at least one, so `front` exists even when the maximum is 0.
    if (tips_.size() > maximum_)
        finishShow(tips_.front());
    tips_.push_back(tip);
    addChild(tip);
    resetPosition();
}

void GameMessTip::finishShow(engine::Node* tip) {
    // A tip that is no longer listed is left alone, so it is not removed twice.
    if (std::erase(tips_, tip) != 0)
        removeChild(tip);
}

engine::Node* GameMessTip::createTip(const std::string& markup) const {
    TextShow* tip = TextShow::node(0);
    if (anchor_ == qv::TextAnchor::Center) {
        tip->setAnchorPoint({0.5f, 1});
    } else if (anchor_ == qv::TextAnchor::Right) {
        tip->setAnchorPoint({1, 1});
        tip->setBorder(kRightAlignedOutline, qv::COLOR_BLACK);
    }
    tip->addText(qv::stringFormat(R"(<f color="{0%s}" size="{1%d}" face="{2%s}">{3%s}</f>)",
                                  qv::stringFormat("{0%X}", uint32_t(color_) + kOpaque), fontSize_, face_,
                                  markup),
                 anchor_);
    return tip;
}

void GameMessTip::resetPosition() {
    float y = 0;
    // Heights of 20 and 24 put the tips at 0 and 20, and a third at 44.
    for (engine::Node* tip : tips_) {
        tip->setPosition(0, y);
        y += tip->getContentSize().height;
    }
}

} // namespace quivane
