// The notification column's timed and counted items: the online and login rewards, the transformation, the
// first recharge, the tower's revives and the undercity counter.

#include "Classes/app/UserData.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/avatar/transform/AvatarBag.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/reward/firstrecharge/FirstRecharge.h"
#include "Classes/reward/online/OnLineBigReward.h"
#include "quivanelab/core/StringFormat.h"

#include <cmath>
#include <utility>

namespace quivane {

namespace {

constexpr TextId kDayWord{TextFile::UtilExt, 76};
constexpr TextId kHourWord{TextFile::UtilExt, 75};
constexpr TextId kMinuteWord{TextFile::UtilExt, 161};
constexpr TextId kSecondWord{TextFile::UtilExt, 63};

constexpr const char* kOnlineReward = "lb2";
constexpr const char* kOnlineTime = "djs";
constexpr const char* kLoginReward = "dl";
constexpr const char* kAvatarButton = "hs";
constexpr const char* kAvatarTime = "hsdjs";
constexpr const char* kRechargeButton = "scrk";
constexpr const char* kRechargeTime = "scdjs";

// The values of `onlineRewardState`. The state byte handed to `setHaveOnLineReward` uses the same
// numbers, and a byte of 255 becomes -1 when it is stored.
constexpr int8_t kCounting = 0;
constexpr int8_t kClaimable = 1;
constexpr int8_t kNoReward = -1;
constexpr float kTickSeconds = 1;
/// A tick takes half its length off, rounded toward zero: one second a tick.
constexpr float kTickShare = 0.5f;

// Hides the counter's words and figure. `updateUndercityTickCount` ignores any lower count and
// shows those from 0 up.
constexpr int32_t kNoUndercityCounter = -1;

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr uint64_t kSecondsPerDay = 86400;

// Both conditions must hold: the player's own flag and a map kind other than the two named. The
// button's first showing and each later change ask here.
bool avatarButtonAllowed() {
    const MapKind kind = userData().mapKind;
    return userData().getShowAvatarButton() && kind != MapKind::SnowBattle && kind != MapKind::Quiz;
}

std::string twoFigures(int first, int second) {
    return qv::Format("%02d:%02d", first, second).str();
}

std::string threeFigures(int first, int second, int third) {
    return qv::Format("%02d:%02d:%02d", first, second, third).str();
}

/// The largest two units of a first-recharge offer's time left.
struct RechargeTime {
    // Each unit is taken from the remainder of the one above it: 93784 seconds give 1 day, 2
    // hours, 3 minutes and 4 seconds. Within these initialisers `seconds` means the parameter, not
    // the field of that name, so the last one reads the full count.
    explicit RechargeTime(uint64_t seconds)
        : days(seconds / kSecondsPerDay), hours(int(seconds % kSecondsPerDay / kSecondsPerHour)),
          minutes(int(seconds % kSecondsPerHour / kSecondsPerMinute)),
          seconds(int(seconds % kSecondsPerMinute)) {}

    /// Red on the last day.
    Rgb color() const { return days == 0 ? rgb::kRed : rgb::kWhite; }

    uint64_t days;
    int hours;
    int minutes;
    int seconds;
};

} // namespace

// The online reward

bool MailRepair::mayChangeOnlineReward() {
    // With no main menu the display may change; with one, the new-player guide decides. The answer
    // covers the display alone: callers write the state and the count whatever it is.
    if (!MainMenuUI::getInstance())
        return true;
    return NewPlayerHelper::isRunningAndEnabled();
}

// The statics are written before the guard is asked, so a refused display loses nothing:
// `inSceneChangeMap` can show the reward from them later.
void MailRepair::setHaveOnLineReward(uint8_t state, int seconds, int total) {
    haveOnLineReward = true;
    onlineRewardState = int8_t(state);
    onlineRewardTimes = seconds;
    totalRewardTimes = total;
    if (mayChangeOnlineReward()) {
        if (state == kCounting) {
            layout_.show(kOnlineReward);
            if (OnLineBigReward* screen = OnLineBigReward::getInstance())
                screen->setTime(seconds);
            layout_.setText(kOnlineTime, twoFigures(seconds / kSecondsPerMinute -
                                                        seconds / kSecondsPerHour * kSecondsPerMinute,
                                                    seconds % kSecondsPerMinute));
            layout_.show(kOnlineTime);
            updateSecondPosition();
        } else if (state == kClaimable) {
            setCanGetOnLineReward();
        }
    }
    // Stands outside the guard, since the count must run down and turn claimable even while the
    // icon may not be shown.
    if (state == kCounting)
        schedule(&MailRepair::updateOLRewardTime, kTickSeconds);
}

// Reached from the server state's setter and from the tick that uses up the count. State and count
// change first and unguarded; the guard covers just the icon, its highlight and the row's placing.
void MailRepair::setCanGetOnLineReward() {
    onlineRewardState = kClaimable;
    onlineRewardTimes = 0;
    if (mayChangeOnlineReward()) {
        layout_.show(kOnlineReward);
        addHaveRewardAction();
        // The icon's frame may have gone with the login reward's button.
        updateSecondPosition();
    }
    layout_.setText(kOnlineTime, "");
    if (OnLineBigReward* screen = OnLineBigReward::getInstance())
        screen->setGetReward2();
    // A claimable reward has nothing left to count. When the tick itself led here, this ends its
    // own schedule.
    unschedule(&MailRepair::updateOLRewardTime);
}

// Clearing `haveOnLineReward` is what keeps the icon away: `setOlineRewardVisible` and
// `inSceneChangeMap` both test it before they show anything.
void MailRepair::setOnLineRewardOver() {
    haveOnLineReward = false;
    onlineRewardState = kNoReward;
    layout_.hide(kOnlineReward);
    removeHaveRewardAction();
    layout_.setText(kOnlineTime, "");
    unschedule(&MailRepair::updateOLRewardTime);
}

void MailRepair::setOlineRewardVisible(bool visible) {
    if (!haveOnLineReward || userData().isInFB())
        return;
    // At most one of the two flags is true. With `visible` false, or with no reward, both are
    // false and the time and the icon are hidden; the stored state stays as it is, so a later call
    // can show them again.
    const bool counting = visible && onlineRewardState == kCounting;
    const bool claimable = visible && onlineRewardState == kClaimable;
    layout_.setVisible(kOnlineTime, counting);
    layout_.setVisible(kOnlineReward, counting || claimable);
    if (claimable)
        addHaveRewardAction();
}

void MailRepair::addHaveRewardAction() {
    UtilExt::drawPrizeAnimOL(layout_.get(kOnlineReward), kOnlineRewardHighlightTag);
}

// The highlight is a child of the icon found by its tag, so this must use the tag that
// `addHaveRewardAction` drew it with.
void MailRepair::removeHaveRewardAction() {
    if (engine::Node* icon = layout_.get(kOnlineReward))
        icon->removeChildByTag(kOnlineRewardHighlightTag);
}

void MailRepair::updateOLRewardTime(float seconds) {
    if (onlineRewardState != kCounting)
        return;
    // Truncation turns the half second into a whole one: 90 less 0.5 is 89.5, stored as 89. From 1
    // the result is 0, and the reward becomes claimable in that same tick, without waiting for a
    // message.
    onlineRewardTimes = int32_t(std::trunc(float(onlineRewardTimes) - seconds * kTickShare));
    if (onlineRewardTimes <= 0)
        return setCanGetOnLineReward();
    const int left = onlineRewardTimes;
    const int hours = left / kSecondsPerHour;
    const int minutes = left / kSecondsPerMinute - hours * kSecondsPerMinute;
    // The hours appear when there are some: 3725 seconds read "01:02:05", 125 seconds read
    // "02:05".
    writeOnlineTime(hours == 0 ? twoFigures(minutes, left % kSecondsPerMinute)
                               : threeFigures(hours, minutes, left % kSecondsPerMinute));
}

// Writes the same text under the icon and in the reward's own screen, if that is open, so the two
// can't drift apart.
void MailRepair::writeOnlineTime(const std::string& text) {
    layout_.setText(kOnlineTime, text);
    if (OnLineBigReward* screen = OnLineBigReward::getInstance())
        screen->setShowTime2(text);
}

// The login reward

void MailRepair::setHaveLoginRewardReward() {
    // The flag in `UserData` decides, not the call: without it, or in an instance, the icon is
    // left as it was.
    if (!userData().getLoginReward() || userData().isInFB())
        return;
    layout_.show(kLoginReward);
    UtilExt::drawPrizeAnimOL(layout_.get(kLoginReward), kLoginRewardHighlightTag);
    updateSecondPosition();
}

void MailRepair::setLoginRewardOver() {
    // Must be cleared here, or `inSceneChangeMap` would bring the icon back on the next map.
    userData().setLoginReward(false);
    layout_.hide(kLoginReward);
    updateSecondPosition();
}

// Restores the rewards on a new column. The online count outlives the old column in the statics,
// but the tick is scheduled on a node, so it has to be started again. That also happens in an
// instance, where the icon's own setter returns early: the count goes on unseen.
void MailRepair::inSceneChangeMap() {
    if (haveOnLineReward) {
        setOlineRewardVisible(true);
        if (onlineRewardState == kCounting)
            schedule(&MailRepair::updateOLRewardTime, kTickSeconds);
    }
    if (userData().getLoginReward())
        setHaveLoginRewardReward();
}

// The transformation

void MailRepair::initAvatarButtonAndLabel() {
    // Zero means no transformation is running: the first tick takes it below zero and goes
    // straight to the ending branch.
    avatarSeconds_ = 0;
    layout_.setText(kAvatarTime, "");
    avatarLabelPendingClear_ = true;
    layout_.setVisible(kAvatarButton, avatarButtonAllowed());
    schedule(&MailRepair::updateAvatar, kTickSeconds);
    updateSecondPosition();
}

void MailRepair::setAvatarTime(int seconds) {
    avatarSeconds_ = float(seconds);
    // Arms the label's clearing once more, so that the end of this new countdown empties it. The
    // label itself changes at the next tick.
    avatarLabelPendingClear_ = true;
}

void MailRepair::setAvatarButtonVisible(bool show) {
    if (!avatarButtonAllowed())
        return;
    layout_.setVisible(kAvatarButton, show);
    layout_.setVisible(kAvatarTime, show);
    updateSecondPosition();
}

void MailRepair::updateAvatar(float seconds) {
    // Takes off the tick's true length, unlike the two reward counts, and keeps the fraction. From
    // 125 a tick of one second leaves 124, shown as "02:04". After the end the value simply goes
    // on falling below zero.
    avatarSeconds_ -= seconds;
    if (avatarSeconds_ > 0) {
        const auto whole = int(avatarSeconds_);
        const std::string text =
            twoFigures(whole / kSecondsPerMinute % kSecondsPerMinute, whole % kSecondsPerMinute);
        layout_.setText(kAvatarTime, text);
        if (AvatarBag* page = AvatarBag::getInstance())
            page->setTime(text);
        return;
    }
    if (AvatarBag* page = AvatarBag::getInstance())
        page->setTimeOver();
    // The flag limits the clearing to the first tick after the end, while an open page is told on
    // each one.
    if (std::exchange(avatarLabelPendingClear_, false))
        layout_.setText(kAvatarTime, "");
}

// The first recharge

void MailRepair::initFirstRechargeIconUI() {
    if (layout_.find(kRechargeTime))
        layout_.setText(kRechargeTime, "");
    showFirstRechargeIcon(true, userData().getShouChongIconAnim());
    schedule(&MailRepair::updateFirstRechargeTime, kTickSeconds);
}

void MailRepair::showFirstRechargeIcon(bool show, bool withHighlight) {
    // A spent offer overrides `show`, so asking for the icon with no time left hides it. The
    // button and the label are each looked up first and passed over when the layout has none.
    if (userData().firstRechargeSeconds == 0 || !show) {
        for (const char* name : {kRechargeButton, kRechargeTime}) {
            if (layout_.find(name))
                layout_.hide(name);
        }
        return;
    }
    if (!userData().isInFB())
        layout_.show(kRechargeFrame);
    for (const char* name : {kRechargeButton, kRechargeTime}) {
        if (layout_.find(name))
            layout_.show(name);
    }
    // The row is placed anew inside `showFirstRechargeIconEffect`, so on this path that happens
    // just when a highlight is asked for.
    if (withHighlight)
        showFirstRechargeIconEffect(true);
}

void MailRepair::showFirstRechargeIconEffect(bool on) {
    if (engine::Node* button = layout_.find(kRechargeButton)) {
        if (on)
            UtilExt::drawPrizeAnimOL(button, kFirstRechargeHighlightTag);
        else
            button->removeChildByTag(kFirstRechargeHighlightTag);
    }
    updateSecondPosition();
}

void MailRepair::closeFirstRecahrgeIcon() {
    showFirstRechargeIcon(false, false);
    showFirstRechargeIconEffect(false);
    // With the count at zero, later calls of `showFirstRechargeIcon` keep the icon hidden,
    // whatever they ask.
    userData().firstRechargeSeconds = 0;
}

void MailRepair::updateFirstRechargeTime(float seconds) {
    // A reference, so the subtraction below writes straight into `UserData`, where the next map's
    // column finds it.
    uint64_t& left = userData().firstRechargeSeconds;
    // Closing comes one tick after the count reaches zero, so the zero is shown first. The tick
    // stays scheduled; a count stored later is taken up by the next one.
    if (left == 0) {
        closeFirstRecahrgeIcon();
        updateSecondPosition();
        FirstRecharge::focusCloseUI();
        return;
    }
    // Worked out in floating point because the stored count is unsigned and would wrap below zero.
    // With 1 left, a tick of 4 seconds gives -1, which the next line turns into 0 before
    // converting.
    const double remaining = std::trunc(double(left) - double(seconds) * kTickShare);
    left = remaining > 0 ? uint64_t(remaining) : 0;
    if (userData().isInFB())
        layout_.hide(kRechargeFrame);
    else if (ThirdSdkMgr::isSingapore())
        showRechargeTimeX();
    else
        showRechargeTime();
}

// Shows the largest unit that isn't zero and the one below it: 93784 seconds give 1 day and 2
// hours, 7384 give 2 hours and 3 minutes, 184 give 3 minutes and 4 seconds. Under a minute the
// seconds stand alone.
void MailRepair::showRechargeTime() {
    const RechargeTime time(userData().firstRechargeSeconds);
    const auto pair = [](auto first, TextId firstWord, int second, TextId secondWord) {
        return qv::stringFormat("{0%d}{1%s}{2%d}{3%s}", first, text(firstWord), second, text(secondWord));
    };
    std::string shown;
    if (time.days >= 1)
        shown = pair(int64_t(time.days), kDayWord, time.hours, kHourWord);
    else if (time.hours >= 1)
        shown = pair(time.hours, kHourWord, time.minutes, kMinuteWord);
    else if (time.minutes >= 1)
        shown = pair(time.minutes, kMinuteWord, time.seconds, kSecondWord);
    else
        shown = qv::stringFormat("{0%d}{1%s}", time.seconds, text(kSecondWord));
    showRechargeText(shown, time.color());
}

void MailRepair::showRechargeTimeX() {
    const RechargeTime time(userData().firstRechargeSeconds);
    std::string shown;
    if (time.days >= 1)
        shown = qv::stringFormat("{0%d}D:{1%d}H", int64_t(time.days), time.hours);
    else if (time.hours >= 1)
        shown = qv::stringFormat("{0%d}H:{1%d}M", time.hours, time.minutes);
    else if (time.minutes >= 1)
        shown = qv::stringFormat("{0%d}M:{1%d}S", time.minutes, time.seconds);
    else
        shown = qv::stringFormat("00S:{0%d}MM", time.seconds);
    showRechargeText(shown, time.color());
}

void MailRepair::showRechargeText(const std::string& shown, Rgb color) {
    if (layout_.find(kRechargeTime)) {
        layout_.setColor(kRechargeTime, color);
        // Skips rewriting an unchanged text. With days left, the text changes just once an hour
        // though the tick comes each second.
        if (layout_.textOf(kRechargeTime) != shown)
            layout_.setText(kRechargeTime, shown);
    }
    // Outside the test for the label, so the recharge screen gets the time even when the column's
    // layout has no such label.
    FirstRecharge::setShowLeftTime(shown, UtilExt::getColor(color));
}

// The instance frame

void MailRepair::showTOFReviveCount(uint8_t left, uint8_t maximum) {
    layout_.show(kInstanceFrame, kRevivesWord, kRevivesCount);
    layout_.setText(kRevivesCount, qv::stringFormat("{0%d}/{1%d}", left, maximum),
                    left == 0 ? rgb::kRed : rgb::kGreen);
}

void MailRepair::updateUndercityTickCount(float) {
    const int32_t count = userData().getCurUndercityTickCount();
    // Takes away the words and the figure but leaves the frame, which the revive count shares.
    if (count == kNoUndercityCounter) {
        for (const char* name : {kUndercityWord, kUndercityCount, kGuildDungeonWord}) {
            if (layout_.find(name))
                layout_.hide(name);
        }
        return;
    }
    if (count < kNoUndercityCounter)
        return;
    // Exactly one of the two words is shown, chosen by the map; the figure beside it is the same
    // for both.
    const bool guildDungeon = userData().mapKind == MapKind::LegionDungeon;
    layout_.show(kInstanceFrame);
    layout_.setVisible(kUndercityWord, !guildDungeon);
    layout_.setVisible(kGuildDungeonWord, guildDungeon);
    layout_.setText(kUndercityCount, UtilExt::secondToString(count, TimeUnit::Seconds));
    layout_.show(kUndercityCount);
}

} // namespace quivane
