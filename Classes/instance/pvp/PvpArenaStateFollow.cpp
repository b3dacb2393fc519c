/*
 * Follows an arena fight from its countdown to the way out. State notices start the countdown
 * cartoon or, once the fight runs, the frame updates that lower the time left and rewrite the
 * clock. The result stops those updates, fills a hidden window and plays the outcome's effect,
 * whose end reveals the window. The window's buttons send the exit request and may arm the
 * battle-again listener, which lives outside this panel.
 */
#include "Classes/instance/pvp/PvpArenaStateFollow.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/battle/CDCartoon.h"
#include "Classes/instance/pvp/PvpArenaManage.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/pvp.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr TextId kSeconds{TextFile::Menu, 157};
constexpr TextId kTimeOver{TextFile::Menu, 167};
constexpr TextId kSecondsUnit{TextFile::UtilExt, 63};
constexpr TextId kMinutesUnit{TextFile::UtilExt, 161};

constexpr const char* kClockFont = "Arial";
constexpr float kClockSize = 16;
constexpr int kClockOutline = 8;
// 0xAARRGGBB: opaque red on opaque black.
constexpr uint32_t kClockColour = 0xFFFF0000;
constexpr uint32_t kClockOutlineColour = 0xFF000000;
constexpr float kLabelFromRight = 200;
constexpr float kLabelTop = 100;
constexpr float kFrameInterval = 0.1f;

struct Effect {
    const char* file;
    const char* sprite;
};

/// By outcome 1 and 2; any other outcome plays the last.
constexpr Effect kEffects[] = {
    {"uieffect/pvp/effect_004068/effect.xml", "effect_004068"},
    {"uieffect/pvp/effect_004069/effect.xml", "effect_004069"},
    {"uieffect/pvp/effect_004070/effect.xml", "effect"},
};

constexpr const char* kOutcomePictures[] = {"zhankuang", "zhankuang1", "zhankuang2"};

// Gains are green with a plus sign and losses red with the number's own minus: 15 gives "+15", -8
// gives "-8". Zero clears the text, so that nothing the layout had there remains.
void showChange(const Layout& layout, const char* name, int32_t change) {
    if (!layout.has(name))
        return;
    if (change > 0)
        layout.setText(name, qv::stringFormat("+{0%d}", change), rgb::kGreen);
    else if (change < 0)
        layout.setText(name, qv::stringFormat("{0%d}", change), rgb::kRed);
    else
        layout.setText(name, std::string());
}

// A name the layout lacks is skipped, so a layout may leave out any of the figures.
void showOptional(const Layout& layout, const std::string& name, const std::string& words) {
    if (layout.has(name))
        layout.setText(name, words);
}

} // namespace

PvpArenaStateFollow* PvpArenaStateFollow::create(NetPackage& package) {
    return engine::create<PvpArenaStateFollow>(package);
}

// Ends the match flag that updateStateFollowNode sets, whichever way the panel goes.
PvpArenaStateFollow::~PvpArenaStateFollow() {
    userData().setPvpMatchFlag(false);
}

bool PvpArenaStateFollow::init(NetPackage& package) {
    if (!UIComponent::init())
        return false;
    // The size comes before the notice is read, because updateState centres the countdown by it.
    setContentSize(engine::Director::instance().getWinSize());
    updateState(package);
    // A short notice makes no panel, and so leaves the match flag as it was.
    if (package.truncated())
        return false;
    // Comes last, so that getInstance does not hand out a panel whose first notice could not be
    // read.
    becomeOpen();
    return true;
}

void PvpArenaStateFollow::updateState(NetPackage& package) {
    if (package.getType() != msg::ArenaState)
        return;
    // Read into a fresh object, so that a notice cut short leaves the last whole one and its time
    // as they were.
    auto notice = std::make_unique<PVPNotifyToFightState>();
    notice->read(package);
    if (package.truncated())
        return;
    stateNotice_ = std::move(notice);
    timeLeft_ = float(stateNotice_->seconds);
    switch (stateNotice_->state) {
    case PVPNotifyToFightState::kCountdown: {
        // The countdown began when the map began to load.
        const int64_t spent = UserData::getCurrentTime() - int64_t(userData().loadStartTime);
        // Counts only what is left: a countdown of 30 whose map took 4 seconds to load starts at
        // 26.
        CDCartoon* countdown = CDCartoon::node(int(int64_t(stateNotice_->seconds) - spent));
        countdown->start();
        countdown->setAnchorPoint({0.5f, 0.5f});
        const engine::Size size = getContentSize();
        countdown->setPosition(engine::Point{size.width / 2, size.height / 2});
        addChild(countdown, 0, kCountdownTag);
        return;
    }
    case PVPNotifyToFightState::kFighting:
        // The cartoon may still be there when the fight begins, so it is taken away before the
        // clock starts running.
        removeChildByTag(kCountdownTag);
        return scheduleUpdate();
    default:
        return;
    }
}

void PvpArenaStateFollow::update(float seconds) {
    // Only a running fight uses up time; in any other state the clock is redrawn with the same
    // value.
    if (stateNotice_ && stateNotice_->state == PVPNotifyToFightState::kFighting)
        timeLeft_ -= seconds;
    updateTimeInfo();
}

void PvpArenaStateFollow::updateTimeInfo() {
    // The fraction is dropped: 12.9 shows 12. Anything below 1, negative values included, shows
    // the time-over words instead of a number.
    const int whole = int(timeLeft_);
    const std::string words =
        whole < 1 ? text(kTimeOver) : qv::stringFormat("{0%d}{1%s}", whole, text(kSeconds));
    // The label is made on the first call; later calls only change its words.
    if (timeLabel_)
        return timeLabel_->setString(words);
    timeLabel_ = upright(engine::LabelTTF::labelWithStringCBG(words, kClockFont, kClockSize, kClockOutline,
                                                              kClockColour, kClockOutlineColour));
    timeLabel_->setPosition(engine::Point{getContentSize().width - kLabelFromRight, kLabelTop});
    addChild(timeLabel_);
}

std::string PvpArenaStateFollow::timeText() const {
    return timeLabel_ ? timeLabel_->getString() : std::string();
}

void PvpArenaStateFollow::showResult(NetPackage& package) {
    // A local is enough: the figures are copied into the window here, and afterwards only the
    // outcome is needed.
    PVPNotifyToFightResult result;
    result.read(package);
    if (package.truncated())
        return;
    // Stops the clock, so that no frame goes on lowering the time while the effect plays.
    unscheduleUpdate();
    // The window's own root holds the touches while it shows; the panel, which stays until the map is
    // left, takes none, so that a late or refused exit leaves the hero to be walked.
    if (result_.open(*this, kResultLayout)) {
        ui::UESurfaceNode* surface = result_.surface();
        surface->setTag(kResultTag);
        // Above the clock and the countdown, which are added at 0, and below the effect, which
        // playOutcome adds at 2.
        reorderChild(surface, 1);
        // Hidden until animPlayFinish finds it by its tag. It is filled meanwhile, so it appears
        // complete.
        surface->setVisible(false);
        fillResult(result);
        // Every touch ends an armed battle-again road first.
        result_.onOtherTap([](Layout::Component&) { PvpArenaManage::setBattleAgain(false); });
        result_.onTap("b1", [this] { leave(false); });
        result_.onTap("close", [this] { leave(false); });
        // The one button that arms the battle-again road; the other two just leave.
        result_.onTap("b2", [this] { leave(true); });
    }
    playOutcome(result.outcome);
}

void PvpArenaStateFollow::fillResult(const PVPNotifyToFightResult& result) {
    // Outcomes 1 to 3 show their picture; the others stay as the layout has them.
    if (result.outcome >= 1 && result.outcome <= std::size(kOutcomePictures) &&
        result_.has(kOutcomePictures[result.outcome - 1]))
        result_.show(kOutcomePictures[result.outcome - 1]);
    // Splits the length for display: 125 seconds shows 2 minutes and 5 seconds, while 45 shows the
    // seconds alone.
    const uint32_t minutes = result.fightSeconds / 60;
    const uint32_t rest = result.fightSeconds % 60;
    showOptional(result_, "zdhsnum",
                 minutes >= 1 ? qv::stringFormat("{0%d}{1%s}{2%d}{3%s}", int64_t(minutes), text(kMinutesUnit),
                                                 int64_t(rest), text(kSecondsUnit))
                              : qv::stringFormat("{0%d}{1%s}", int64_t(rest), text(kSecondsUnit)));
    const PublicConst& names = *PublicConst::getInstance();
    // A row's parts are named by its side's letter and a digit: 0 the name, 1 the profession, 2 to
    // 6 the figures, 7 the change. The figures start at index 0, hence the offset of 2: "d2" shows
    // numberA2 and "d6" shows numberA6.
    const auto fillRow = [&](char side, const std::string& name, uint32_t profession,
                             std::array<uint32_t, 5> numbers, int32_t change) {
        const std::string prefix(1, side);
        showOptional(result_, prefix + "0", name);
        showOptional(result_, prefix + "1", names.getRecommendProfession(uint8_t(profession & 0xFF)));
        for (size_t index = 0; index < numbers.size(); ++index)
            showOptional(result_, prefix + std::to_string(index + 2),
                         qv::stringFormat("{0%d}", int64_t(numbers[index])));
        showChange(result_, (prefix + "7").c_str(), change);
    };
    fillRow('d', result.nameA, result.professionA,
            {result.numberA2, result.numberA3, result.numberA4, result.numberA5, result.numberA6},
            result.changeA);
    fillRow('e', result.nameB, result.professionB,
            {result.numberB2, result.numberB3, result.numberB4, result.numberB5, result.numberB6},
            result.changeB);
}

void PvpArenaStateFollow::playOutcome(uint8_t outcome) {
    // Outcome 3 and any value outside 1 to 3 take the last effect, so the index stays within the
    // table.
    const Effect& effect = kEffects[outcome == 1 ? 0 : outcome == 2 ? 1 : 2];
    ui::SimpleAnimat* animation = ui::SimpleAnimat::createFromPathAndSrcId(effect.file, effect.sprite);
    // Without the effect the window shows at once: it holds the only way off the map.
    if (!animation)
        return animPlayFinish();
    // The effect must not repeat, as the window waits for its end.
    animation->setEnableCyc(false);
    animation->setEndFrameCallback([this](ui::SimpleAnimat*) { animPlayFinish(); });
    animation->play(false);
    animation->setFrameInterval(kFrameInterval);
    const engine::Size size = engine::Director::instance().getWinSize();
    animation->setPosition(engine::Point{size.width / 2, size.height / 2});
    addChild(animation, 2, kEffectTag);
}

// Reached from the effect's end or straight from playOutcome when no effect could be made. The
// window may be absent too, if its layout did not open, so it is looked up and checked.
void PvpArenaStateFollow::animPlayFinish() {
    removeChildByTag(kEffectTag);
    if (engine::Node* window = getChildByTag(kResultTag))
        window->setVisible(true);
    // Makes the clock show the time-over words even when the fight ended with time to spare.
    timeLeft_ = 0;
    updateTimeInfo();
}

void PvpArenaStateFollow::leave(bool battleAgain) {
    // Any earlier road ends first, so that leaving without battle again cannot queue the player on
    // the next map.
    PvpArenaManage::setBattleAgain(false);
    result_.close();
    SendHandler::sendMessage(PVPRequestToExitScene());
    if (battleAgain) {
        // Both steps are needed: reqBattleAgain refuses without the flag, and the call above has
        // destroyed any earlier listener. The request itself is not sent here but waits for the
        // next map.
        PvpArenaManage::setBattleAgain(true);
        PvpArenaManage::createBattleAgainIns();
    }
}

} // namespace quivane
