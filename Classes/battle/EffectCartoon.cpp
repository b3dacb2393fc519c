/*
 * Plays result animations one at a time from a queue, and floats coloured lines for gains and
 * losses apart from it. `addEffect` lets `checkList` make room, queues the table entry and calls
 * `checkPlay`, which starts the front entry unless something is already playing or pausing. The
 * front entry stays queued while it plays; when it ends, `delData` drops it and `checkPlay` starts
 * the next. A level-up waits its turn, while the other kinds clear the queue and start at once.
 */
#include "Classes/battle/EffectCartoon.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/net/messages/character.h"
#include "Classes/res/MyResourceManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

#include <algorithm>

namespace quivane {
namespace {

namespace act = engine::act;

using EffectCartoonData = EffectCartoon::EffectCartoonData;
using enum EffectCartoon::Kind;

// The queue holds pointers to these entries and owns none of them. Several kinds share a file and
// differ by the animation's name; `addEffect` ignores a kind that has no entry.
constexpr EffectCartoonData kEffects[] = {
    {kComposed, "uieffect/hechengchenggon/hechengchenggon.xml", "gif"},
    {kTaskAccepted, "uieffect/jieshourenwu/jieshourenwu.xml", "jie"},
    {kTaskFinished, "uieffect/jieshourenwu/jieshourenwu.xml", "wancheng"},
    {kLevelUp, "uieffect/shengji/shengji.xml", "gipingmuf"},
    {kDungeonCleared, "uieffect/fubentongguan/fubentongguan.xml", "gif"},
    {kRefined, "uieffect/jinglian/jinglian.xml", "chenggong"},
    {kRefineFailed, "uieffect/jinglian/jinglian.xml", "shibai-bubian"},
    {kRefineWornDown, "uieffect/jinglian/jinglian.xml", "shibai-mosun"},
    {kFreeCardTurn, "uieffect/ziyoubianji/ziyoufanpai.xml", "gif"},
    {kProfessionChanged, "uieffect/zhuanzhi/zhuanzhichenggong.xml", "pingmu"},
    {kMountLevelUp, "uieffect/zuoqi/zuoqishengji.xml", "gif"},
    {kMountInherited, "uieffect/zuoqi/chuanchengchenggong.xml", "gif"},
    {kMountPromoted, "uieffect/zuoqi/jinsheng.xml", "gif"},
    {kAwakened, "uieffect/juexing/effect_004072/effect.xml", "004072"},
    {kDismantled, "uieffect/chaijiechenggong/output/chaijiechenggong.xml", "gif"},
    {kItemUsed, "uieffect/xingyunshi/shiyongchenggong.xml", "chenggong"},
    {kExchanged, "uieffect/duihuanchenggong/duihuanchenggong.xml", "gif"},
};
/// Queued before each level-up; asked for by itself, it clears the queue and just waits.
constexpr EffectCartoonData kPauseData{kPause, nullptr, nullptr};

std::optional<UiSound> soundOf(int kind) {
    switch (kind) {
    case kTaskAccepted:
        return UiSound::AcceptTask;
    case kTaskFinished:
        return UiSound::FinishTask;
    case kLevelUp:
        return UiSound::LevelUp;
    default:
        return std::nullopt;
    }
}

constexpr char kPauseTimer[] = "pause";
constexpr float kPauseBeforeLevelUp = 0.1f;
constexpr uint32_t kReleaseLevel = 100;

constexpr float kLineSize = 22;
constexpr int kLineAboveCentre = 80;
constexpr float kLineHeadStart = 5;
constexpr float kLineTravel = 80;

const EffectCartoonData* findEffect(int kind) {
    if (kind == kPause)
        return &kPauseData;
    const auto* found = std::ranges::find(kEffects, kind, &EffectCartoonData::kind);
    return found == std::end(kEffects) ? nullptr : found;
}

constexpr TextId kDiamondsCaption{TextFile::Menu, 127};
constexpr TextId kMoneyCaption{TextFile::Menu, 113};
constexpr TextId kCouponsCaption{TextFile::Warning, 528};
constexpr TextId kFiguresCaption{TextFile::Attribute, 89};

TextId captionOf(int kind) {
    switch (kind) {
    case msg::DiamondsKind:
        return kDiamondsCaption;
    case msg::MoneyKind:
        return kMoneyCaption;
    case msg::CouponsKind:
        return kCouponsCaption;
    default:
        return kFiguresCaption;
    }
}

} // namespace

EffectCartoon* EffectCartoon::node() {
    return engine::create<EffectCartoon>();
}

EffectCartoon* EffectCartoon::current() {
    const GameMenu* menu = GameMenu::current();
    return menu ? menu->getEffectCartoon() : nullptr;
}

// The animation may be a child of the target instead of this node and could go on playing there,
// so it is taken out. Its entry is queued for as long as it plays, so the loop reaches it.
EffectCartoon::~EffectCartoon() {
    while (!queue_.empty())
        delData(true, 0);
}

// Pauses are skipped, so the wait before a level-up already counts as the level-up. It gives 0
// when nothing else is queued.
int EffectCartoon::getCurrentKind() const {
    const auto first = std::ranges::find_if(queue_, [](const auto* data) { return data->kind != kPause; });
    return first == queue_.end() ? 0 : (*first)->kind;
}

void EffectCartoon::addEffect(char kind) {
    const EffectCartoonData* data = findEffect(kind);
    if (!data || !checkList(*data))
        return;
    if (kind == kLevelUp)
        queue_.push_back(&kPauseData);
    queue_.push_back(data);
    checkPlay();
}

// Tells whether the entry may be queued and, for all but a level-up, empties the queue on the way.
// With a finished task playing, a level-up makes the queue task, pause, level-up, and a second
// level-up is refused until the first has ended. A refining result then drops all three.
bool EffectCartoon::checkList(const EffectCartoonData& data) {
    if (data.kind == kLevelUp)
        return std::ranges::find(queue_, kLevelUp, &EffectCartoonData::kind) == queue_.end();
    for (bool first = true; !queue_.empty(); first = false)
        delData(first, char(data.kind));
    return true;
}

void EffectCartoon::delData(bool removeCurrent, char) {
    // The current entry may be a pause or an animation, so both timers are stopped. Without this
    // flag only the entry goes, as for a pause that has run out or entries still waiting.
    if (removeCurrent) {
        pausing_ = false;
        unschedule(kPauseTimer);
        unschedule(&EffectCartoon::checkAnimation);
        if (const auto animation = std::exchange(animation_, nullptr))
            animation->removeFromParent();
    }
    if (!queue_.empty())
        queue_.pop_front();
}

void EffectCartoon::checkPlay() {
    if (animation_ || pausing_ || queue_.empty())
        return;
    const EffectCartoonData& first = *queue_.front();
    if (first.kind == kPause)
        return doWait(kPauseBeforeLevelUp);
    // The sound starts before the animation is loaded, so it is heard even if the file is missing.
    if (const auto sound = soundOf(first.kind))
        playSound(*sound);
    // An effect that cannot be made counts as ended, which moves on to the next entry instead of
    // blocking the queue.
    if (!doEffect(first.path, first.animation))
        effectEnd(nullptr);
}

void EffectCartoon::doWait(float seconds) {
    pausing_ = true;
    scheduleOnce(kPauseTimer, seconds, [this] { waitEnd(this); });
}

void EffectCartoon::waitEnd(engine::Node*) {
    // Cleared before `checkPlay`, which would otherwise return at once and leave the level-up
    // waiting.
    pausing_ = false;
    delData(false, kPause);
    checkPlay();
}

bool EffectCartoon::doEffect(const char* path, const char* name) {
    MyResourceManager* cache = MyResourceManager::getInstance(true);
    animation_ = ui::SimpleAnimat::createFromPathAndSrcId(cache, path, name);
    if (!animation_)
        return false;
    cache->setResourceInfo(animation_->getCellResource(), true, kReleaseLevel, 0);

    engine::Node* target = target_.get();
    // The animation is centred in the target's own space, or in the window's when there is no
    // target.
    const engine::Size room = target ? target->getContentSize() : engine::Director::instance().getWinSize();
    (target ? target : this)->addChild(animation_);
    animation_->setPosition(room.centre());
    animation_->setLifeEndWithPlayEnd(true);
    animation_->play(false);
    schedule(&EffectCartoon::checkAnimation);
    return true;
}

/// An animation leaves the scene by itself after its last frame, or earlier along with its target.
void EffectCartoon::checkAnimation() {
    // `delData` stops this check whenever it empties `animation_`, so the pointer is set here.
    if (!animation_->isRunning())
        effectEnd(animation_.get());
}

void EffectCartoon::effectEnd(engine::Node*) {
    delData(true, char(getCurrentKind()));
    checkPlay();
}

// Lines bypass the queue, so several can float at once. Smaller y is higher up: with the centre at
// y 320, a gain starts at 235 and rises to 155, while a loss starts at 245 and sinks to 325. The
// minus sign of a loss comes from the number itself. The fade ends before the move does, so the
// line is invisible when it is removed after 1.65 seconds.
void EffectCartoon::doNumEffect(int value, char kind) {
    if (value == 0)
        return;
    const bool gain = value > 0;
    const float downward = gain ? -1 : 1;
    const engine::Point centre = engine::Director::instance().getWinSize().centre();

    const std::string line = text(captionOf(kind)) + (gain ? "+" : "") + std::to_string(value);
    engine::LabelTTF* label = outlinedLabel(line, kLineSize, gain ? rgb::kGreen : rgb::kRed, "Arial");
    const engine::Point start{std::trunc(centre.x),
                              std::trunc(centre.y) - kLineAboveCentre + downward * kLineHeadStart};
    label->setPosition(start);
    addChild(label, 1);
    // The first move goes nowhere: the line holds still before it sets off.
    label->runAction(act::sequence(
        act::moveTo(0.4f, start), act::delay(0.15f),
        act::spawn(act::fadeOut(0.6f), act::moveTo(1.1f, start + engine::Point{0, downward * kLineTravel})),
        act::call(this, &EffectCartoon::finishShow)));
}

void EffectCartoon::finishShow(engine::Node* node) {
    if (node)
        node->removeFromParent(true);
}

// Without a game menu there is no player for the effect, and the call does nothing.
void showResultEffect(int kind) {
    if (EffectCartoon* effects = EffectCartoon::current())
        effects->addEffect(kind);
}

} // namespace quivane
