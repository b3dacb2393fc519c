/*
 * Maps a field's number to the layout components that carry it, and draws crops, indicators and
 * floating texts there. The number must be set before `initDate`, which finds the field's canvas
 * by it and copies the canvas's place and size. `updateFieldShow` clears the field, and the
 * derived kinds call it first and then draw their own state on top. Animations hang on the
 * layout's canvas and are found again by tag, while floating texts are children of the field
 * itself, so a redraw leaves them moving. The surface is held weakly, so canvas work is skipped
 * once it is gone.
 */
#include "Classes/manor/field/ManorField.h"

#include "Classes/app/widget/LabelDynamic.h"
#include "Classes/res/MyResourceManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Ref.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <cstdlib>
#include <sys/time.h>

namespace quivane {
namespace {

constexpr char kCropFile[] = "uieffect/manor/zhiwu.xml";
constexpr float kAnimationScale = 0.7f;
constexpr int kBehind = -1;

/// Crops play their animation once every 5 to 14 seconds, each on a schedule of its own.
constexpr int kReplayLeast = 5;
constexpr int kReplaySpread = 10;
constexpr char kReplayTimer[] = "cropReplay";

constexpr float kRise = 150;
constexpr float kFade = 0.5f;
constexpr float kShortMove = 1.2f;
constexpr uint32_t kWhite = 0xffffffff;
constexpr float kShortSize = 18;
constexpr uint32_t kLetterOutline = 0x000000;
constexpr float kFlight = 1.0f;

// Indexed by quality: 0 and 1 are white, 2 is 0x3d84dc and 5 is the last entry.
constexpr Rgb kQualityColours[] = {0xffffff, 0xffffff, 0x3d84dc, 0xff00ff, 0xf19c9f, 0xeb6100};

/// The generator that the crops and the insect game share, seeded afresh from the time of day.
void reseed() {
    timeval now{};
    gettimeofday(&now, nullptr);
    // The seed is the microsecond part alone, 0 to 999999. It resets the C library's one drand48
    // state, so later draws elsewhere in the program follow from it too.
    srand48(now.tv_usec);
}

// `lrand48` is not negative, so the remainder is 0 to 9: a draw of 27 gives 7 + 5 = 12 seconds.
float nextReplayWait() {
    reseed();
    return float(lrand48() % kReplaySpread + kReplayLeast);
}

} // namespace

Rgb seedQualityColour(uint8_t quality) {
    return quality < std::size(kQualityColours) ? kQualityColours[quality] : rgb::kWhite;
}

// The name is built from the number alone: field 3 has the canvas "3", the lock "33", the
// condition "333", the time "w33", the seed name "w333" and the insect "cz3". These must match the
// names in the layout.
std::string ManorField::canvasName() const {
    return qv::stringFormat("{0%d}", int(fieldId_));
}
std::string ManorField::lockName() const {
    return qv::stringFormat("{0%d}{1%d}", int(fieldId_), int(fieldId_));
}
std::string ManorField::conditionName() const {
    return qv::stringFormat("{0%d}{1%d}{2%d}", int(fieldId_), int(fieldId_), int(fieldId_));
}
std::string ManorField::seedNameLabel() const {
    return "w" + conditionName();
}
std::string ManorField::timeLabel() const {
    return "w" + lockName();
}
std::string ManorField::insectName() const {
    return qv::stringFormat("cz{0%d}", int(fieldId_));
}

LayoutView ManorField::view() const {
    return LayoutView(surfaceNode_.get());
}

// The canvas is looked up afresh on each call instead of being kept, so no pointer to it outlives
// the surface. Callers must expect null.
engine::Node* ManorField::fieldCanvas() const {
    return surfaceNode_ ? view().find(canvasName()) : nullptr;
}

// The field made here lives for this call alone; what it hides and shows stays on the layout. The
// number goes in before `initDate`, which needs it to find the canvas. As a plain `ManorField`, it
// runs the base `updateFieldShow`, which clears and draws nothing.
void ManorField::showAbsentField(ui::UESurfaceNode* surface, uint8_t id) {
    engine::Ref<ManorField> absent(engine::create<ManorField>());
    absent->setFieldId(id);
    absent->initDate(surface);
    absent->updateFieldShow();
    absent->showFieldLock();
}

void ManorField::initDate(ui::UESurfaceNode* surface) {
    surfaceNode_ = surface;
    if (auto* canvas = fieldCanvas()) {
        setPosition(canvas->getPosition());
        setContentSize(canvas->getContentSize());
    }
}

// The lock is left as it was, so the caller decides on it afterwards. The child tagged
// `kPloughTag` is left too, which lets a ploughing animation play on through a redraw.
void ManorField::updateFieldShow() {
    if (auto* canvas = fieldCanvas()) {
        if (auto* crop = canvas->getChildByTag(kCropTag))
            crop->stopAllActions();
        canvas->removeChildByTag(kCropTag);
        canvas->removeChildByTag(kHarvestIndicatorTag);
        if (auto* help = canvas->getChildByTag(kHelpIndicatorTag))
            help->stopAllActions();
        canvas->removeChildByTag(kHelpIndicatorTag);
    }
    // Ends the replays of the crop just removed; `showCropAnime` starts a new chain if a crop is
    // drawn again.
    unschedule(kReplayTimer);
    const LayoutView components = view();
    if ((conditionIsText() || conditionIsPicture()) && components.has(conditionName()))
        components.hide(conditionName());
    for (const std::string& name : {seedNameLabel(), timeLabel(), insectName()})
        if (components.has(name))
            components.hide(name);
}

void ManorField::showFieldLock() {
    if (view().has(lockName()))
        view().show(lockName());
}

void ManorField::hideFieldLock() {
    if (view().has(lockName()))
        view().hide(lockName());
}

// Returns null when there is no canvas or the animation cannot be made. `index` counts from 0. The
// animation is placed but not started, so the caller plays it or sets a timer for it.
ui::SimpleAnimat* ManorField::addCanvasAnimation(const std::string& file, const std::string& sprite,
                                                 int index, int tag, const engine::Point* at) {
    auto* canvas = fieldCanvas();
    if (!canvas)
        return nullptr;
    auto* animation =
        ui::SimpleAnimat::createFromPathAndSrcId(MyResourceManager::getInstance(true), file, sprite);
    if (!animation)
        return nullptr;
    animation->setAnimateWithIndex(index);
    animation->setScale(kAnimationScale);
    const engine::Size size = canvas->getContentSize();
    animation->setPosition(at ? *at : engine::Point{size.width / 2, size.height / 2});
    // One child per tag: the old one goes only now that its successor exists, so a failed load
    // leaves the old picture standing.
    canvas->removeChildByTag(tag);
    canvas->addChild(animation, kBehind, tag);
    return animation;
}

void ManorField::removeCanvasChild(int tag) {
    if (auto* canvas = fieldCanvas())
        canvas->removeChildByTag(tag);
}

// An id of 123 gives the sprite "zhiwu12" and the index 2. The crop is not played here; its first
// play comes from the timer, 5 to 14 seconds later.
void ManorField::showCropAnime(uint32_t animeId) {
    // The tens name the crop's sprite and the units its animation, from 1.
    const std::string sprite = qv::stringFormat("zhiwu{0%d}", int(animeId / 10));
    if (!addCanvasAnimation(kCropFile, sprite, int(animeId % 10) - 1, kCropTag))
        return;
    animRandomPlayStart();
}

// The timer fires once, and `animRandomPlayCB` sets it again with a newly drawn wait, so the gaps
// between plays differ.
void ManorField::animRandomPlayStart() {
    scheduleOnce(kReplayTimer, nextReplayWait(), [this](float) { animRandomPlayCB(); });
}

void ManorField::animRandomPlayCB() {
    auto* canvas = fieldCanvas();
    auto* crop = canvas ? canvas->getChildByTag<ui::SimpleAnimat>(kCropTag) : nullptr;
    // With the crop or the canvas gone the chain ends here, as no new timer is set.
    if (!crop)
        return;
    crop->stopAllActions();
    crop->stop();
    crop->play(true);
    animRandomPlayStart();
}

// Makes the label and starts its own action, but attaches it to nothing: the caller places and
// adds it. Null when the label cannot be made.
engine::Node* ManorField::floatingLabel(const std::string& text, uint32_t colour, float size) {
    auto* label = LabelDynamicSin::labelWithStr(text, 2.0f, 6.0f, 7.0f, "song", size, true);
    if (!label)
        return nullptr;
    label->setScaleY(-1);
    // The mask drops the alpha byte, so 0xff00ff00 becomes 0x00ff00.
    label->setColor(colour & 0xffffff, kLetterOutline);
    label->setAnchorPoint({0.5f, 0.5f});
    label->startAction();
    return label;
}

void ManorField::showLabelDynamic(float delay, const std::string& text) {
    showLabelDynamic(delay, kShortMove, text, kWhite, kShortSize);
}

void ManorField::showLabelDynamic(float delay, float moveTime, const std::string& text, uint32_t colour,
                                  float size, LabelEnd end) {
    auto* label = floatingLabel(text, colour, size);
    if (!label)
        return;
    const engine::Size room = getContentSize();
    // Y grows downwards here, so the text starts at the middle of the field's lower edge and rises
    // by a negative move.
    label->setPosition(room.width / 2, room.height);
    label->setVisible(false);
    addChild(label);
    // The label stays hidden through the delay. The field is redrawn just before the text shows,
    // so a changed state and the text that tells of it appear together.
    label->runAction(engine::act::sequence(engine::act::delay(delay),
                                           engine::act::call([this] { showLabelDynamicStartCB(); }),
                                           engine::act::show(), engine::act::moveBy(moveTime, {0, -kRise})));
    // A second sequence runs beside the first and times the fade to finish with the move: a delay
    // of 0.4 and a move of 1.2 fade from 1.1 to 1.6 seconds. The maximum keeps the wait from going
    // negative when delay and move add up to less than half a second.
    const float fadeAt = std::max(0.0f, delay + moveTime - kFade);
    label->runAction(engine::act::sequence(engine::act::delay(fadeAt), engine::act::fadeOut(kFade),
                                           engine::act::call([end](engine::Node* node) {
                                               // A given `end` replaces the default removal, so it
                                               // has to remove the label itself.
                                               if (end)
                                                   end(node);
                                               else
                                                   showLabelDynamicFinishCB(node);
                                           })));
}

void ManorField::showLabelDynamicStartCB() {
    // A virtual call: the derived field draws the state it holds at this moment, not the one it
    // had when the text was asked for.
    updateFieldShow();
}

void ManorField::showLabelDynamicFinishCB(engine::Node* label) {
    label->removeFromParent();
}

void ManorField::showMoveNode(const std::string& text, uint32_t colour, float size, LabelEnd end) {
    auto* label = floatingLabel(text, colour, size);
    // Without the score label `to` stays at 0, 0: the text stays on the field for the flight's
    // second, and its end still runs.
    auto* score = view().find("xxxs");
    if (!label)
        return;
    label->setAnchorPoint({0.5f, 1});
    const engine::Size room = getContentSize();
    label->setPosition(room.width / 2, room.height / 2);
    addChild(label);
    // From the field's centre to just under the score, in whole points. The field and the score lie in
    // canvases of their own, so the way is measured between their places on the screen.
    engine::Point to{};
    if (score) {
        const engine::Point target = convertToNodeSpace(score->convertToWorldSpace({20, 0}));
        // The field's centre with each half cut to a whole point, and the point under the score.
        const engine::Point start = label->getPosition();
        // Both ends are cut to whole points before subtracting: a target x of 200.7 and a start x
        // of 45.5 give 200 - 45 = 155.
        to = {float(int(target.x) - int(start.x)),
              float(int(target.y + score->getContentSize().height + 10) - int(start.y))};
    }
    // The first control point lies level with the start and the other two at the goal, so the text
    // sets off sideways and then bends towards the score.
    label->runAction(engine::act::sequence(engine::act::bezierBy(kFlight, {{to.x, 0}, to, to}),
                                           engine::act::call([end](engine::Node* node) {
                                               if (end)
                                                   end(node);
                                               else
                                                   showLabelDynamicFinishCB(node);
                                           })));
    label->runAction(engine::act::sequence(engine::act::delay(kFlight), engine::act::fadeOut(kFade)));
}

} // namespace quivane
