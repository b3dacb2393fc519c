/*
 * Turns one combat record into a digit strip, a word picture or a text label, and animates it. The
 * record's kind picks the builder, which makes a child and hands it with its animation to a common
 * player; that player appends the call that ends the whole show. The spread is stored in a static
 * before any builder runs, because the helpers for side, landing point and height read it from
 * there.
 */
#include "Classes/battle/NumEffectShow.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/unit/CombatRecords.h"
#include "engine/action/Actions.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/Random.h"
#include "quivanelab/ui/UIResourcesManage.h"

namespace quivane {
namespace {

namespace act = engine::act;
using engine::Point;
using qv::getRandomF;

constexpr TextId kGainCaption{TextFile::Menu, 124};
constexpr float kGainFontSize = 20;
constexpr int kGainOutline = 8;
constexpr float kGainRise = 50;

constexpr int kDigitWidth = 16;
constexpr int kDigitHeight = 19;

constexpr int kHitZ = 0;
constexpr int kRisingZ = 1;
constexpr int kCriticalMarkZ = 2;

// The numbers of the word pictures. Those of the statuses are in the order of their codes.
constexpr uint32_t kCriticalWord = 1;
constexpr uint32_t kFirstStatusWord = 2;
constexpr uint32_t kStatusCount = 4;
constexpr uint32_t kUnknownStatusWord = 3;
constexpr float kWordScatter = 20;

// Spreads run from 0 to 6, and burst index 7 starts again at 0.
constexpr int kSpreadSteps = 7;
/// MP rises higher than HP, so that both can be read at once.
constexpr float kMpLift = 15;
/// The share of its way that a rising number covers before it rests.
constexpr float kFirstRise = 0.3f;

uint16_t spreadOf(const DamagedData& damage) {
    // The remainder keeps the sign of the index, so the absolute value is needed: 9 gives 2 and -3
    // gives 3.
    return uint16_t(std::abs(damage.burstIndex % kSpreadSteps));
}

/// 1 for the right and -1 for the left, in turns.
float sideOf(const DamagedData& damage) {
    // A positive burst index adds one to the parity. Index 0 goes right, 1 makes 2 and goes right
    // as well, 2 makes 3 and goes left, 3 goes right again.
    return (NumEffectShow::flagNum + (damage.burstIndex > 0)) % 2 == 0 ? 1 : -1;
}

engine::Node* makeDigits(const DamagedData& damage, const char* strip) {
    auto* digits = engine::LabelAtlas::create(std::to_string(int32_t(damage.value)), strip, kDigitWidth,
                                              kDigitHeight, '0');
    if (digits)
        digits->setAnchorPoint({0.5f, 0.5f});
    return digits;
}

/// A word beside the unit's upper half.
engine::Node* makeWord(const DamagedData& damage, uint32_t word) {
    auto* sprite = ui::UIResourcesManage::create(
        qv::stringFormat(damage.onLocalPlayer ? "num/t{0%d}.png" : "num/m{0%d}.png", word), false);
    if (!sprite)
        return nullptr;
    const float side = sideOf(damage);
    // The anchor is on the edge nearest the unit, so the word extends outward. With a half width
    // of 30 and a scatter of 12 it starts at 42 or -42.
    sprite->setAnchorPoint({side > 0 ? 0 : 1, 0.5f});
    sprite->setPosition((getRandomF(0, kWordScatter) + damage.halfSize.width) * side,
                        -getRandomF(0, damage.halfSize.height));
    return sprite;
}

engine::Action flashWord() {
    return act::sequence(act::fadeIn(0.2f), act::delay(0.2f), act::fadeOut(0.2f));
}

engine::Action jumpAside(const DamagedData& damage) {
    const float spread = float(NumEffectShow::flagNum);
    // The divisions are whole, giving 3 and 5 pixels per step. Spread 0 lands at height 10
    // straight above the origin; spread 3 lands 9 to 15 pixels aside and about 21 to 38 up.
    const Point landing{sideOf(damage) * spread * getRandomF(kDigitWidth / 5, kDigitWidth / 3),
                        spread * kDigitHeight * getRandomF(0.3f, 0.6f) + 10 - 2 * spread};
    return act::sequence(act::jumpTo(0.2f, landing, getRandomF(5, 10), 1), act::delay(0.3f),
                         act::fadeOut(0.5f));
}

/// `arrival` runs during the rise to the resting height.
engine::Action rise(const engine::Action& arrival, float rest, float top) {
    // The three stages take 0.4, 0.5 and 0.6 seconds. Fading out happens only during the last
    // climb, so the number is fully visible while it rests.
    return act::sequence(act::spawn(arrival, act::moveTo(0.4f, {0, rest})), act::delay(0.5f),
                         act::spawn(act::fadeOut(0.6f), act::moveTo(0.6f, {0, top})));
}

} // namespace

NumEffectShow* NumEffectShow::getNode(const DamagedData* damage) {
    auto* node = engine::create<NumEffectShow>();
    return node->setNumEffect(damage) ? node : nullptr;
}

bool NumEffectShow::setNumEffect(const DamagedData* record) {
    if (!record)
        return false;
    const DamagedData& damage = *record;
    // Must come before the switch, as the builders would otherwise use the spread of the number
    // made before.
    flagNum = spreadOf(damage);
    switch (damage.kind) {
    case DamagedData::kHit:
        return showHit(damage);
    case DamagedData::kStatus:
        return showStatus(damage);
    case DamagedData::kRecoveryHp:
    case DamagedData::kRecoveryMp:
        return showRecovery(damage);
    case kGain:
        return showGain(damage);
    default:
        return false;
    }
}

// The closing call is tied to this child's animation, so whichever child is played here sets how
// long the whole node lives.
bool NumEffectShow::play(engine::Node* child, int zOrder, const engine::Action& animation) {
    if (!child)
        return false;
    addChild(child, zOrder);
    child->runAction(act::sequence(animation, act::call(this, &NumEffectShow::finishShow)));
    return true;
}

bool NumEffectShow::showHit(const DamagedData& damage) {
    engine::Node* digits = makeDigits(damage, damage.onLocalPlayer ? "num/1.png" : "num/4.png");
    if (damage.extra != 1)
        return play(digits, kHitZ, jumpAside(damage));

    // The mark is optional: without its picture the digits still play. It gets its own closing
    // call, which removes the mark alone, because its 0.6 seconds are over before the 1.2 of the
    // digits.
    if (engine::Node* mark = makeWord(damage, kCriticalWord)) {
        addChild(mark, kCriticalMarkZ);
        mark->runAction(act::sequence(flashWord(), act::call(this, &NumEffectShow::hideShow)));
    }
    // The digits are hidden while they jump to double size, so that they are not seen at normal
    // size first. They then shrink to normal in 0.2 seconds before jumping aside.
    return play(digits, kHitZ,
                act::sequence(act::hide(), act::scaleTo(0, 2), act::show(), act::scaleTo(0.2f, 1),
                              jumpAside(damage)));
}

bool NumEffectShow::showStatus(const DamagedData& damage) {
    // Codes 0 to 3 give words 2 to 5. A larger code, such as 9, falls back on word 3, the same
    // picture as code 1.
    const uint32_t word = damage.value < kStatusCount ? kFirstStatusWord + damage.value : kUnknownStatusWord;
    return play(makeWord(damage, word), kHitZ, flashWord());
}

bool NumEffectShow::showRecovery(const DamagedData& damage) {
    const bool isMp = damage.isRecoveryMp();
    const float lift = isMp ? kMpLift : 0;
    // For spread 2, HP ends at 38 and MP at 53. The lift is also in the resting height, which
    // comes to about 3 to 6 for HP and 23 to 27 for MP.
    const float top = float(4 * NumEffectShow::flagNum + 30) + lift;
    const float reach = top * getRandomF(0.25f, 0.5f) + lift;
    return play(makeDigits(damage, isMp ? "num/3.png" : "num/2.png"), kRisingZ,
                rise(act::fadeIn(0.4f), reach * kFirstRise + lift, top));
}

bool NumEffectShow::showGain(const DamagedData& damage) {
    auto* label = engine::LabelTTF::labelWithStringCBG(
        qv::stringFormat("{0%s}+{1%d}", text(kGainCaption), int32_t(damage.value)), "song", kGainFontSize,
        kGainOutline, rgb::kGreen, rgb::kBlack);
    if (label)
        label->setAnchorPoint({0.5f, 0.5f});
    // Showing the label takes no time, so it is readable from the start of the climb instead of
    // fading in. It rests at 15 and ends at 50.
    return play(label, kRisingZ, rise(act::show(), kGainRise * kFirstRise, kGainRise));
}

} // namespace quivane
