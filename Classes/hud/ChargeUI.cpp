/*
 * Draws charging progress either as a horizontal strip on a background or as a round gauge that
 * fills upward. Both factories go through init, which builds one of the two forms; the other
 * form's fields stay null, and the later methods tell the forms apart by that. While the charge
 * runs, setPercentage cuts the strip or sets the gauge. doFinish then starts the fades of the
 * parts next to a longer timer on the node itself, whose end calls finishCharge to take the node
 * out of its parent.
 */
#include "Classes/hud/ChargeUI.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/CCellWorld.h"
#include "Classes/world/map/CCellWorldLayer.h"
#include "Classes/world/map/GameMap.h"
#include "engine/action/Actions.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIResourcesManage.h"

#include <algorithm>

namespace quivane {
namespace {

namespace act = engine::act;
using engine::Point;
using engine::Sprite;

constexpr uint32_t kFull = 100;
constexpr uint32_t kBarWidth = 163;
constexpr float kBarHeight = 9;
constexpr Point kBarOrigin{4, 3};
constexpr Point kFoot{0.5f, 0};
constexpr float kMonsterScale = 0.7f;
constexpr int kGaugeBelowFeet = 30;
constexpr float kNameSize = 16;
constexpr uint8_t kFlashOpacity = 128;
constexpr float kSecondsToRemoval = 2;

constexpr int kNameTag = 987;
constexpr int kCircleTag = 1988;

struct Pictures {
    uint32_t kind;
    const char* fill;
    const char* endMarker;
};

// Searched by kind, so the order of the rows is free. A kind without a row gets no strip from
// setType.
constexpr Pictures kPictures[] = {
    {ChargeUI::kGathering, "fonts/12.png", "fonts/14.png"},
    {ChargeUI::kCast, "fonts/16.png", "fonts/15.png"},
    {ChargeUI::kMonsterCast, "fonts/11.png", "fonts/10.png"},
};

/// A missing picture gives an empty sprite, so that the bar keeps its parts and its name.
Sprite* picture(const char* path) {
    Sprite* sprite = ui::UIResourcesManage::create(path);
    return sprite ? sprite : Sprite::create();
}

Sprite* addPicture(engine::Node* parent, const char* path) {
    Sprite* sprite = picture(path);
    parent->addChild(sprite);
    return sprite;
}

// The strip is anchored at its left end, so a cut by cutStrip shortens it from the right.
Sprite* addStrip(Sprite* background, const char* path) {
    Sprite* strip = addPicture(background, path);
    strip->setAnchorPoint({0, 0});
    strip->setPosition(kBarOrigin);
    return strip;
}

// The strip's width keeps its fraction while the marker stands on a whole number: 50 percent of
// 163 gives a width of 81.5 and a marker at 81. Either pointer may be null, as for a gauge, which
// has neither.
void cutStrip(Sprite* strip, Sprite* end, uint32_t percent) {
    if (strip)
        strip->setTextureRect({0, 0, float(percent * kBarWidth) / kFull, kBarHeight});
    if (end)
        end->setPosition(Point{percent * kBarWidth / kFull, kBarHeight / 2});
}

void run(engine::Node* node, const engine::Action& action) {
    if (node)
        node->runAction(action);
}

// The name is found by its tag and not kept in a field, so once setType has removed it the lookup
// gives null and no stale pointer is left.
engine::Node* nameOn(const engine::Node* parent) {
    return parent ? parent->getChildByTag(kNameTag) : nullptr;
}

// The player's place relative to the camera, cut to whole numbers. Adding 30 moves the gauge below
// the feet, as y grows downward here.
Point gaugePosition(const GameWorld& world) {
    const Point camera = world.getMap()->getMap()->getCurrentLayer()->getMapCamera();
    const Point feet = world.getUser()->getPosition() - camera;
    return {int(feet.x), int(feet.y) + kGaugeBelowFeet};
}

} // namespace

ChargeUI* ChargeUI::getChargeUI(uint32_t x, uint32_t y, uint32_t kind, std::string name) {
    ChargeUI* bar = getMonstChargeUI(nullptr, kind, std::move(name));
    // Without a current world even a kSoulCatch falls back to the point that the caller gave.
    const GameWorld* world = kind == kSoulCatch ? GameWorld::current() : nullptr;
    bar->setPosition(world ? gaugePosition(*world) : Point{x, y});
    return bar;
}

ChargeUI* ChargeUI::getMonstChargeUI(Unit*, uint32_t kind, std::string name) {
    auto* bar = engine::create<ChargeUI>(kind);
    bar->setNameShow(std::move(name));
    return bar;
}

bool ChargeUI::init(uint32_t kind) {
    kind_ = kind;
    // The gauge leaves background_ null. setType, setNameShow and doFinish rely on that to
    // recognise it.
    if (kind == kSoulCatch) {
        buildGauge();
        return true;
    }
    background_ = addPicture(this, "fonts/13.png");
    if (kind == kMonsterCast)
        background_->setScale(kMonsterScale);
    setType(kind);
    return true;
}

void ChargeUI::buildGauge() {
    circle_ = upright(addPicture(this, "fonts/ss1.png"));
    circle_->setAnchorPoint(kFoot);
    circle_->setTag(kCircleTag);
    gauge_ = upright(engine::ProgressTimer::create(picture("fonts/ss2.png")));
    // With the midpoint at the bottom and a change rate of 0 across and 1 along the height, the
    // gauge keeps its full width and grows from its foot upward.
    gauge_->setType(engine::ProgressTimer::Type::Bar);
    gauge_->setMidpoint(kFoot);
    gauge_->setBarChangeRate({0, 1});
    gauge_->setAnchorPoint(kFoot);
    addChild(gauge_);
}

void ChargeUI::setType(uint32_t kind) {
    const auto* pictures = std::ranges::find(kPictures, kind, &Pictures::kind);
    if (!background_ || pictures == std::end(kPictures))
        return;
    // Takes away the old strip, its marker and the name in one go, so the two fields must be
    // filled anew right after. The new strip has its full length until the next setPercentage.
    background_->removeAllChildren();
    fill_ = addStrip(background_, pictures->fill);
    endMarker_ = addPicture(fill_, pictures->endMarker);
}

void ChargeUI::setNameShow(std::string name) {
    engine::Node* parent = background_ ? static_cast<engine::Node*>(background_) : gauge_;
    if (name.empty() || !parent)
        return;
    engine::LabelTTF* label = outlinedLabel(name, kNameSize);
    const engine::Size size = parent->getContentSize();
    label->setAnchorPoint(kFoot);
    // On a bar the label stands at y 0 and is flipped, so it rises above the bar in a space whose
    // y grows downward. On the gauge, y grows upward and the top is at the full height.
    label->setPosition(size.width / 2, background_ ? 0 : size.height);
    // The gauge is flipped already.
    label->setScaleY(background_ ? -1 : 1);
    parent->addChild(label, 0, kNameTag);
}

void ChargeUI::setPercentage(uint32_t percent) {
    percent_ = percent;
    // isFinishing is therefore true only while no percentage has been set since doFinish.
    finishing_ = false;
    cutStrip(fill_, endMarker_, percent_);
    if (gauge_)
        gauge_->setPercentage(float(percent_));
}

void ChargeUI::doFinish() {
    finishing_ = true;
    // These two seconds decide when the node goes, so they must outlast the fades of the parts.
    // The longest of those, in breakBar, ends after 1.4 seconds; a part's fade made longer than
    // two would be cut short.
    runAction(act::sequence(act::fadeOut(kSecondsToRemoval), act::call(this, &ChargeUI::finishCharge)));
    // Only exactly 100 counts as completed: a bar left at 99 breaks. A gauge fades quietly at any
    // percentage.
    if (background_ && percent_ != kFull)
        breakBar();
    else
        fadeQuietly();
}

void ChargeUI::finishCharge(engine::Node*) {
    removeChildByTag(kCircleTag);
    // Must stay last: the parent may hold the only reference, and then the bar is gone after this
    // call.
    removeFromParent();
}

void ChargeUI::fadeQuietly() {
    // Names both forms' parts at once; run skips those that this form lacks.
    engine::Node* const parts[] = {background_, fill_,  endMarker_,    nameOn(background_),
                                   circle_,     gauge_, nameOn(gauge_)};
    for (engine::Node* part : parts)
        run(part, act::fadeOut(1));
}

// Needs a background, which doFinish has checked. The broken strip is laid over the filled one and
// appears after 0.1 seconds, while the flash is at its brightest and the old strip is fading.
void ChargeUI::breakBar() {
    const engine::Action fadeLate = act::sequence(act::delay(0.4f), act::fadeOut(1));

    Sprite* broken = addStrip(background_, "fonts/k2.png");
    Sprite* brokenEnd = addPicture(broken, "fonts/k3.png");
    // Cuts the broken strip to the length that the fill had reached. For kMonsterCast it keeps its
    // full length.
    if (kind_ != kMonsterCast)
        cutStrip(broken, brokenEnd, percent_);
    broken->setOpacity(0);
    // Hidden for 0.1 seconds, shown at once, held for 0.3, then faded for 1. That ends at 1.4
    // seconds, together with fadeLate on the marker and the background.
    broken->runAction(
        act::sequence(act::fadeOut(0), act::delay(0.1f), act::fadeIn(0), act::delay(0.3f), act::fadeOut(1)));
    brokenEnd->runAction(fadeLate);

    Sprite* flash = addPicture(background_, "fonts/k1.png");
    flash->setOpacity(kFlashOpacity);
    flash->setPosition(background_->getContentSize().centre());
    // Up from 128 to 255 and back within 0.2 seconds, then gone at once.
    flash->runAction(
        act::sequence(act::fadeTo(0.1f, 255), act::fadeTo(0.1f, kFlashOpacity), act::fadeTo(0, 0)));
    run(background_, fadeLate);
    run(fill_, act::fadeOut(0.3f));
    run(endMarker_, act::fadeOut(0.3f));
    run(nameOn(background_), act::fadeOut(0.8f));
}

} // namespace quivane
