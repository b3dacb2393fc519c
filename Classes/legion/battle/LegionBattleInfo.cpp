/*
 * Fills the battle panel from one reply and swaps between a countdown and the way in. init opens
 * the layout, wires the taps and the server's answers, then shows the figures and the player's
 * results. secondsLeft_ starts as a copy of the reply's wait and is what the ticking lowers, while
 * the reply itself stays unchanged. The wait ends when that copy runs out or when the server
 * grants a request to clear it, and both ways go through clearTimeLeft.
 */
#include "Classes/legion/battle/LegionBattleInfo.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/community.h"
#include "Classes/net/messages/guild.h"
#include "engine/base/Create.h"

#include "quivanelab/ui/UIScrollView.h"
#include <cmath>

namespace quivane {
namespace {

constexpr TextId kClearTimeQuestion{TextFile::UtilExt, 232};
constexpr TextId kResultWithStreak{TextFile::UtilExt, 233};
constexpr TextId kGroupThreeValue{TextFile::UtilExt, 235};
constexpr TextId kResultAlone{TextFile::UtilExt, 236};

constexpr char kResults[] = "xnk";
constexpr char kSecondGroupBanner[] = "xnkimg";
constexpr char kJoin[] = "jl";
constexpr char kWaitingJoin[] = "jl1";
constexpr char kWaitCaption[] = "djs1";
constexpr char kWaitSeconds[] = "djs";
constexpr char kClearWait[] = "qcan";

constexpr int32_t kJoinKind = 1;
constexpr float kTickSeconds = 1.0f;
constexpr float kResultGap = 10;
/// Yellow, drawn opaque.
constexpr uint32_t kResultColour = 0xFFFFFF00;

} // namespace

LegionBattleInfo* LegionBattleInfo::create(LegionBattleInfoResponse* reply) {
    return engine::create<LegionBattleInfo>(reply);
}

LegionBattleInfo::LegionBattleInfo(LegionBattleInfoResponse* reply) : reply_(reply) {}

bool LegionBattleInfo::init() {
    // Modal besides its backdrop: the panel stands over the world, where a tap beside it would walk the hero.
    if (!reply_ || !openLayout(kLayout, Presentation::FullScreen))
        return false;
    layout_.onTap(kJoin, {this, &LegionBattleInfo::join});
    layout_.onTap(kClearWait, {this, &LegionBattleInfo::askToClearTime});
    replies_.onAnswer(msg::JoinLegionBattleReply, {this, &LegionBattleInfo::onJoined});
    // The body is ignored: success alone ends the countdown and brings the join button back.
    replies_.onSuccess(msg::ReqClearLegionTimeLeftReply, [this](NetPackage&) { clearTimeLeft(); });
    results_.attach(layout_, kResults);
    // The results scroll up and down only, whatever the layout gives their pane.
    if (qv::UIScrollView* view = results_.scrollView()) {
        view->setEnableScrollX(false);
        view->setEnableScrollY(true);
    }

    // Copied before the branch, since updateTimeLeft counts down from this field. A wait of 0 or
    // less goes straight to the join button.
    secondsLeft_ = reply_->secondsLeft;
    if (secondsLeft_ >= 1)
        showTimeLeft();
    else
        clearTimeLeft();
    showPlayerResult();
    showLBPerson();
    showBattleInfo();
    return true;
}

// Entries 0 to 2 are the first group and 6 to 8 the third; 3 to 5 belong to showLBPerson. An entry
// of 0 or less is skipped, which leaves its labels as they were.
void LegionBattleInfo::showBattleInfo() {
    if (!reply_)
        return;
    const auto& entries = reply_->entries;
    for (int index = 0; index < 3; ++index) {
        const auto& entry = entries[size_t(index)];
        if (entry.value > 0) {
            layout_.setText(numbered("tx", index + 1), entry.name);
            layout_.setNumber(numbered("t", index + 1), entry.value);
        }
    }
    if (reply_->valueA > 0)
        layout_.setNumber("zj", reply_->valueA);
    if (reply_->valueB > 0)
        layout_.setNumber("zj1", reply_->valueB);
    for (int index = 0; index < 3; ++index) {
        // Labels count from 1 within their group: index 1 reads entries[7] and fills the labels
        // numbered 2.
        const auto& entry = entries[size_t(index + 6)];
        if (entry.value > 0) {
            layout_.setText(numbered("nm", index + 1), entry.name);
            layout_.setText(numbered("ls", index + 1), text(kGroupThreeValue, entry.value));
        }
    }
}

void LegionBattleInfo::showLBPerson() {
    if (!reply_)
        return;
    const auto& entries = reply_->entries;
    // Without a leader of the second group, the group is not shown at all.
    if (entries[3].value < 1)
        return layout_.hide(kSecondGroupBanner);
    for (int index = 0; index < 3; ++index) {
        const auto& entry = entries[size_t(index + 3)];
        if (entry.value > 0) {
            layout_.setText(numbered("gr", index + 1), entry.name);
            layout_.setNumber(numbered("gzj", index + 1), entry.value);
        }
    }
}

void LegionBattleInfo::showPlayerResult() {
    qv::UIScrollView* view = results_.scrollView();
    if (!view)
        return;
    // As wide as the view inside the pane's border, in whole pixels; each line starts on a whole pixel.
    const int width = int(view->getWidth());
    // Emptied first, so that a second call replaces the lines instead of adding to them.
    results_.clear();
    float y = 0;
    for (const LegionBattleResultInfo& result : userData().legionBattleResults) {
        // The first figure is worded only from 2 up: (3, 50) puts both numbers into the line, (1,
        // 50) only the 50.
        const std::string line = result.first > 1 ? text(kResultWithStreak, result.first, result.second)
                                                  : text(kResultAlone, result.second);
        TextShow* lineView = TextShow::node(width);
        lineView->addText(line, kResultColour, qv::TextAnchor::Left);
        if (LayoutView row = results_.add(lineView))
            row.root()->setPosition(0, y);
        y = std::trunc(y + lineView->getContentSize().height + kResultGap);
    }
    results_.finish();
}

// Prints the reply's seconds, not secondsLeft_, so it fits the start of a wait; later ticks print
// the lowered copy.
void LegionBattleInfo::showTimeLeft() {
    if (!reply_)
        return;
    layout_.show(kWaitingJoin, kWaitCaption, kWaitSeconds, kClearWait);
    layout_.hide(kJoin);
    layout_.setNumber(kWaitSeconds, reply_->secondsLeft);
    schedule(&LegionBattleInfo::updateTimeLeft, kTickSeconds);
}

void LegionBattleInfo::clearTimeLeft() {
    layout_.hide(kWaitCaption, kWaitSeconds, kWaitingJoin, kClearWait);
    layout_.show(kJoin);
    // Stops the ticking as well, so that no later tick writes to the hidden countdown.
    unschedule(&LegionBattleInfo::updateTimeLeft);
}

void LegionBattleInfo::updateTimeLeft(float elapsed) {
    // Half the elapsed time, as the server counts the wait.
    secondsLeft_ = int32_t(std::trunc(float(secondsLeft_) - elapsed * 0.5f));
    if (secondsLeft_ > 0)
        layout_.setNumber(kWaitSeconds, secondsLeft_);
    else
        clearTimeLeft();
}

void LegionBattleInfo::join() {
    showNetWait();
    SendHandler::reqJoinLegionBattle(kJoinKind);
}

void LegionBattleInfo::askToClearTime() {
    // reply_ needs no check here, because init wires this tap only after it has refused a null
    // reply.
    boxes_.open({.text = text(kClearTimeQuestion, reply_->clearTimeFigure),
                 .onOk =
                     [] {
                         showNetWait();
                         SendHandler::reqClearLegionTimeLeft();
                     },
                 .cancelCommand = "calcel",
                 .event = PopUpEvent::OneAtATime});
}

// The result is not looked at: the server's words are shown for a refusal and a success alike, and
// a body cut short shows nothing.
void LegionBattleInfo::onJoined(NetPackage& package) {
    const std::string words = package.popString();
    if (!package.truncated())
        showError(words);
}

} // namespace quivane
