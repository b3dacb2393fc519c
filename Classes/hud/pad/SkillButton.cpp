/*
 * Stacks a frame, the shortcut's icon and a radial sweep in one content node, and makes that node
 * the button's normal picture. The shortcut is the single source for all that is shown: the icon
 * and count are read from it when it is set, the cooldown on each update. A null shortcut is
 * replaced by an empty one on the way in, so the code after that reads it without a test. The
 * owner calls updateFast when the slot changes and updateNum when only the count does.
 */
#include "Classes/hud/pad/SkillButton.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/Fast.h"
#include "Classes/hud/HudPicture.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {

namespace {

constexpr int kSweepTag = 11;
// Lets updateFast find and remove the old icon without keeping a pointer to it.
constexpr int kIconTag = 12;
// Above the icon's 0, so an icon added later by updateFast still lies under the sweep.
constexpr int kSweepZ = 1;

constexpr const char* kCountFont = "fonts/itemnum.png";
constexpr int kCountGlyphWidth = 9;
constexpr int kCountGlyphHeight = 12;
/// How far the count sits above the button's lower edge.
constexpr float kCountLift = 5;
constexpr float kPopScale = 2;
constexpr float kPopSeconds = 0.4f;
constexpr float kSettleSeconds = 0.2f;

constexpr float kFullSweep = 100;

bool onSnowBattle() {
    return MainController::userData->mapKind == MapKind::SnowBattle;
}

// Stands in for null with an empty shortcut, which is why callers can ask isNull without testing
// the pointer.
engine::Ref<Fast> orEmpty(Fast* shortcut) {
    if (shortcut)
        return engine::Ref<Fast>(shortcut);
    return engine::makeRef<NULLFast>();
}

} // namespace

SkillButton* SkillButton::createSkillButton(Fast* shortcut) {
    auto* button = engine::create<SkillButton>();
    const engine::Ref<Fast> held = orEmpty(shortcut);
    // The same rule as showsCount, which updateFast applies to later shortcuts; change both
    // together.
    const bool counted = !held->isNull() && (held->isItemFast() || held->isSkillFast() || onSnowBattle());
    return button->initSkillButton(held, kPadLook, counted) ? button : nullptr;
}

SBSkillButton* SBSkillButton::createSBSkillButton(Fast* shortcut) {
    auto* button = engine::create<SBSkillButton>();
    return button->initSBSkillButton(shortcut) ? button : nullptr;
}

bool SBSkillButton::initSBSkillButton(Fast* shortcut) {
    static constexpr Look kSnowLook{"zjm42", "sbbcd", "sbbclick", "sbbtop"};
    const engine::Ref<Fast> held = orEmpty(shortcut);
    // Decided by the shortcut's class, so an empty slot or an item starts without a count here.
    return initSkillButton(held, kSnowLook, dynamic_cast<SkillFast*>(held.get()) != nullptr);
}

bool SkillButton::initSkillButton(Fast* shortcut, const Look& look, bool showCount) {
    // Set first, as placeIcon and updateNum read it.
    fast_ = orEmpty(shortcut);
    engine::Sprite* frame = hudSprite(look.frame);
    engine::Sprite* sweepPicture = hudSprite(look.sweep);
    engine::Sprite* pressed = hudSprite(look.pressed);
    if (!frame || !sweepPicture || !pressed)
        return false;

    content_ = engine::makeRef<engine::Node>();
    // The content takes over the frame's place, size and anchor before the loop below centres the
    // frame within it.
    content_->setPosition(frame->getPosition());
    content_->setContentSize(frame->getContentSize());
    content_->setAnchorPoint(frame->getAnchorPoint());
    sweep_ = engine::ProgressTimer::create(sweepPicture);
    sweep_->setType(engine::ProgressTimer::Type::Radial);
    sweep_->setPercentage(0);
    for (engine::Node* part : {static_cast<engine::Node*>(frame), static_cast<engine::Node*>(sweep_)}) {
        part->setAnchorPoint({0.5f, 0.5f});
        part->setPosition(content_->getContentSize().centre());
    }
    content_->addChild(frame);
    placeIcon();
    content_->addChild(sweep_, kSweepZ, kSweepTag);

    if (!createButtonWithEngineNode(content_, pressed))
        return false;
    setTop(hudSprite(look.top));
    setIsMultShow(true);
    // After the button is made, because the count is placed by the button's own size.
    if (showCount)
        updateNum(fast_->getNum());
    scheduleUpdate();
    return true;
}

void SkillButton::placeIcon() {
    engine::Sprite* icon = fast_->getIcon();
    if (!icon)
        return;
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(content_->getContentSize().centre());
    content_->addChild(icon, 0, kIconTag);
}

float SkillButton::getSweep() const {
    return sweep_ ? sweep_->getPercentage() : 0;
}

void SkillButton::update(float) {
    // A shortcut without a cooldown leaves here, which also keeps the division below from a zero.
    const float total = fast_->getTotalCD();
    if (total == 0)
        return;
    // What can't be paid for or used now is covered in full, whatever its cooldown. Otherwise a
    // getCdNow of 3 with a total of 12 covers 3 / 12 * 100 = 25 percent.
    if (!fast_->isAffordable() || !fast_->isAvailable())
        sweep_->setPercentage(kFullSweep);
    else
        sweep_->setPercentage(fast_->getCdNow() / total * kFullSweep);
}

void SkillButton::onEnter() {
    ImageButton::onEnter();
}

void SkillButton::onExit() {
    ImageButton::onExit();
    unscheduleUpdate();
    unscheduleAll();
}

// The count

bool SkillButton::showsCount(const Fast& shortcut) const {
    return !shortcut.isNull() && (shortcut.isItemFast() || shortcut.isSkillFast() || onSnowBattle());
}

void SkillButton::makeCountLabel() {
    if (count_)
        return;
    count_ = engine::LabelAtlas::create("", kCountFont, kCountGlyphWidth, kCountGlyphHeight, '0');
    if (!count_)
        return;
    // Turned over against the pad's own flip, so that the digits read upright. In those flipped
    // units the lower edge lies at the full height: on a button 70 high the label sits at 65.
    count_->setScaleY(-1);
    count_->setAnchorPoint({0.5f, 0});
    count_->setPosition({getContentSize().width / 2, getContentSize().height - kCountLift});
    addChild(count_);
}

void SkillButton::updateNum(int count) {
    if (fast_->isNull())
        return removeNum();
    const auto show = [&] {
        makeCountLabel();
        if (count_)
            count_->setString(qv::stringFormat("{0%d}", count));
    };
    if (fast_->isItemFast() || onSnowBattle()) {
        show();
        // Pops only when the new count is above the one the shortcut reports, so showing the
        // shortcut's own number stays still. Both steps keep the y scale negative, or the digits
        // would turn over.
        if (onSnowBattle() && count > fast_->getNum() && count_)
            count_->runAction(engine::act::sequence(engine::act::scaleTo(kPopSeconds, kPopScale, -kPopScale),
                                                    engine::act::scaleTo(kSettleSeconds, 1, -1)));
    }
    // Items end here. A skill in the snow battle has passed through the branch above as well, so
    // an unlimited count is taken off again below.
    if (!fast_->isSkillFast())
        return;
    if (count == SkillFast::kUnlimitedUses)
        removeNum();
    else
        show();
}

void SkillButton::removeNum() {
    if (!count_)
        return;
    count_->removeFromParent(true);
    // Cleared so that the next count to show makes a new label.
    count_ = nullptr;
}

void SkillButton::updateFast(Fast* shortcut) {
    // Replaced before the icon and the count, which are both read from it.
    fast_ = orEmpty(shortcut);
    content_->removeChildByTag(kIconTag, true);
    if (showsCount(*fast_))
        updateNum(fast_->getNum());
    else
        removeNum();
    placeIcon();
}

} // namespace quivane
