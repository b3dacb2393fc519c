/*
 * Runs the caravan screen from the server's state: it asks for that state on opening, builds its
 * layout when the first good answer arrives, and redraws the carts, news and timers on each later
 * one. Between answers two timers count the cooldown and the run down locally, while each cart
 * moves by an action of its own. A cart is tied to its entry in players_ by its tag, kCartTag plus
 * the index; clearing, arrival, the filter and taps all rely on that, so the list and the carts
 * have to be replaced together. Leaving the screen ends the reply handlers and timers before the
 * base class leaves.
 */
#include "Classes/shop/caravan/RunBusiness.h"
#include "Classes/reward/hub/GetRewardMainUI.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/notice/BackLog.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/caravan.h"
#include "Classes/shop/caravan/RunBusinessInfo.h"
#include "Classes/shop/caravan/RunBusinessUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace quivane {
namespace {

// The short strings below are component names looked up in this layout, so they have to match the
// names in its file.
constexpr char kLayout[] = "paoshang/paoshang.gui.xml";
constexpr char kCooldown[] = "2";
constexpr char kPercent[] = "1";
constexpr char kRemain[] = "3";
constexpr char kStart[] = "ksps";
constexpr char kFinish[] = "zjjs";
constexpr char kTrack[] = "nk1";
constexpr char kCart[] = "123";
constexpr char kCartPicture[] = "p";
constexpr char kOwner[] = "mss1";
constexpr char kNews[] = "xx";
constexpr char kFilter[] = "xlqh";

constexpr char kCartAnimation[] = "uieffect/mache/output/mache.xml";
constexpr char kCartSprite[] = "unamed_Sprite";

constexpr TextId kPercentText{TextFile::Warning, 281};
constexpr TextId kCooldownText{TextFile::Warning, 282};
constexpr TextId kRemainText{TextFile::Warning, 283};
constexpr TextId kHours{TextFile::UtilExt, 75};
constexpr TextId kMinutes{TextFile::UtilExt, 161};

constexpr int kCaravanIcon = 2;
constexpr int kLanes = 4;
constexpr int kLaneParts = 5;
/// A cart stands up to this much above its lane, or up to as much below it less one.
constexpr int kJitterRise = 5;
constexpr int kJitter = 10;
/// The owner's name answers taps before the cart beneath it.
constexpr int kOwnerTouchPriority = -128;
// Indexed by the caravan's type, 0 to 2; ownerColor gives kHighGradeColor to larger types.
constexpr Rgb kGradeColors[] = {0x3D84DC, 0xFF00FF, 0xF19C9F};
constexpr Rgb kHighGradeColor = 0xEB6100;
constexpr uint8_t kPlainGrade = 0;

int randomNumber() {
    // One generator, seeded on the first call, serves the later calls too. The mask keeps the
    // result in the non-negative range of an int, so a remainder taken from it is never negative.
    static std::minstd_rand generator(std::random_device{}());
    return int(generator() & 0x7FFFFFFF);
}

Rgb ownerColor(const RunBusinessPlayer& caravan) {
    const User* self = GameWorld::localUser();
    // The player's own name is white whatever the caravan's type, so this test has to come before
    // the colour table.
    if (self && self->getPlayerName() == caravan.name)
        return rgb::kWhite;
    return caravan.type < std::size(kGradeColors) ? kGradeColors[caravan.type] : kHighGradeColor;
}

/// The whole seconds of a time that the server gives in 32 unsigned bits, as far as an int holds them: a
/// float beyond it has no int at all.
int wholeSeconds(float seconds) {
    // The clamp is done in double because a float cannot hold INT32_MAX exactly: it would round up
    // to 2147483648, which no longer fits. An input of 4294967296 thus gives 2147483647.
    return int(std::clamp<double>(seconds, INT32_MIN, INT32_MAX));
}

/// The time text, with "< 1" minute under a minute.
std::string timeText(float seconds) {
    // A negative time skips this branch and ends as an empty text from secondToMinute, while 0
    // still reads as less than a minute.
    if (seconds >= 0 && seconds < 60)
        return qv::stringFormat("{0%s}{1%s}", "< 1", text(kMinutes));
    return RunBusiness::secondToMinute(wholeSeconds(seconds));
}

} // namespace

RunBusiness* RunBusiness::node() {
    return engine::create<RunBusiness>();
}

RunBusiness* RunBusiness::getInstance() {
    return openInstance();
}

RunBusiness::~RunBusiness() {
    GetRewardMainUI::closeIfOpen();
    if (MailRepair* column = MailRepair::getInstance())
        column->setRunBusinessIconShow(false);
}

bool RunBusiness::init() {
    // The handlers are in place before the request goes out, so its answer finds them. No layout
    // is opened here; onState does that.
    replies_.onAnswer(msg::RunBusinessReply, {this, &RunBusiness::onState});
    replies_.onAnswer(msg::StartRunBusinessReply, {this, &RunBusiness::onStarted});
    showNetWait();
    SendHandler::sendMessage(RunBusinessRequest());
    return true;
}

void RunBusiness::onExit() {
    replies_.stopAll();
    unscheduleAll();
    stopAllActions();
    Screen::onExit();
    stopBeingOpen();
}

int RunBusiness::checkIsRunNow() const {
    if (remainTime_ < 0)
        return -1;
    return remainTime_ > 0 ? 1 : 0;
}

std::string RunBusiness::secondToMinute(int seconds) {
    if (seconds < 0)
        return {};
    // The leftover seconds are dropped, not rounded: 3725 gives 1 hour and 2 minutes, and 3599
    // gives 59 minutes without an hour part.
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    if (hours > 0)
        return qv::stringFormat("{0%d}{1%s}{2%d}{3%s}", hours, text(kHours), minutes, text(kMinutes));
    return qv::stringFormat("{0%d}{1%s}", minutes, text(kMinutes));
}

void RunBusiness::onState(NetPackage& package) {
    if (!package.succeeded()) {
        showRefusal(package);
        return setClosedEvent();
    }
    // The answer is read into a local object first, so a truncated one leaves the fields and the
    // drawn carts as they were.
    RunBusinessResponse state;
    state.read(package);
    if (package.truncated())
        return;
    // The screen waits for the state before it shows anything: without its layout it leaves again.
    if (!layout_.surface() && !buildLayout())
        return setClosedEvent();
    playerPer_ = state.getPlayerPer();
    cdTime_ = state.getCdTime();
    remainTime_ = state.getRemainTime();
    messages_ = std::move(state.messages);
    players_ = std::move(state.players);
    // Clearing goes by drawnCarts_, not by players_, which already holds the new list at this
    // point. It has to precede the drawing, since the new carts reuse the same tags.
    clearRunBusiness();
    showAllPlayer();
    showRunBusinessMsg();
    myCDInfo();
    myRemainTimeInfo();
    refeshRunBusinessTime();
}

void RunBusiness::onStarted(NetPackage& package) {
    // Only a refusal matters here. RunBusinessUI sends the start request and closes itself, so
    // this screen is the one to show why it failed; a success leaves the fields untouched.
    if (!package.succeeded())
        showRefusal(package);
}

bool RunBusiness::buildLayout() {
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    layout_.onTap(kStart, {this, &RunBusiness::openStart});
    layout_.onTap(kOwner, {this, &RunBusiness::lookAt});
    layout_.onTap(kCartPicture, {this, &RunBusiness::lookAt});
    layout_.onToggle(kFilter, [this](bool on) {
        if (!getClosed())
            showHight(on);
    });
    userData().addSaveIconConfig(kCaravanIcon, true);
    Layout::Component* start = layout_.get(kStart);
    if (BackLog* badge = start ? BackLog::create(kBackLogCaravan) : nullptr) {
        // The badge overhangs the button's corner by 8: for a button 100 wide and a badge 20 wide,
        // x is 88.
        badge->setPosition(start->getWidth() - badge->getContentSize().width + 8, -8);
        start->addChild(badge);
    }
    return true;
}

void RunBusiness::clearRunBusiness() {
    // The carts of the last drawing, however many the new state has. They are counted as they were drawn, not
    // from the track's children: once other carts have arrived and gone, the children's count falls short of
    // the highest tag, and the last carts would stay on the track.
    if (Layout::Component* track = layout_.get(kTrack)) {
        for (size_t index = 0; index < drawnCarts_; ++index)
            track->removeChildByTag(kCartTag + int(index));
    }
    drawnCarts_ = 0;
    if (auto* news = layout_.scrollView(kNews))
        news->removeAllComponent();
    // Newly drawn carts are all visible, so the filter has to start unchecked to agree with them.
    layout_.setChecked(kFilter, false);
    myRemainTimeInfo();
}

void RunBusiness::showAllPlayer() {
    Layout::Component* track = layout_.get(kTrack);
    if (!track || players_.empty())
        return;
    layout_.hide(kCart);
    const engine::Size cartSize = layout_.sizeOf(kCart);
    // The distance a cart's left edge can travel; it is zero, not negative, when the track is
    // narrower than a cart.
    const float length = std::max(track->getWidth() - cartSize.width, 0.0f);
    // Five parts for four lanes leave a margin at both edges: a track 200 high has lanes at 40,
    // 80, 120 and 160.
    const int laneHeight = int(track->getHeigh()) / kLaneParts;
    for (size_t index = 0; index < players_.size(); ++index) {
        const RunBusinessPlayer& caravan = players_[index];
        const int tag = kCartTag + int(index);
        const int lane = int(index % kLanes) + 1;
        // The offset runs from +5 to -4, so a cart of the lane at 40 stands between 36 and 45.
        // Carts 0, 4 and 8 share a lane, and the scatter keeps them from lining up exactly.
        const float y = float(laneHeight * lane + kJitterRise - randomNumber() % kJitter);
        // The copy's components carry the caravan's place; the cart, its wheels and its owner's name the tag
        // that a tap and the arrival find it by.
        Layout::Component* cart = layout_.copy(kCart, int(index));
        if (!cart)
            return;
        cart->setVisible(true);
        cart->setAnchorPoint({0, 0.5f});
        // The height also serves as the drawing order, so a cart with a larger y covers one with a
        // smaller y where they overlap.
        track->addChild(cart, int(y), tag);
        // Counted cart by cart, so that the number is right for clearRunBusiness even if a later
        // copy fails and the loop ends early.
        drawnCarts_ = index + 1;
        LayoutView view(cart);
        if (Layout::Component* picture = view.get(kCartPicture)) {
            picture->setTag(tag);
            if (ui::SimpleAnimat* wheels = loopingAnimation(kCartAnimation, kCartSprite)) {
                place(picture, wheels);
                // Carts start at a frame of their own, so that they do not roll in step.
                if (const int frames = wheels->frameCount(); frames > 0)
                    wheels->setCurrentFrame(wheels->getCurrentAnimate(), randomNumber() % frames);
            }
        }
        if (Layout::Component* owner = view.get(kOwner)) {
            owner->setEnable(true, kOwnerTouchPriority, true);
            owner->setTag(tag);
            view.setText(kOwner, caravan.name, ownerColor(caravan));
        }
        // A cart keeps to the track, and one whose run has no length stands at its end.
        const float total = std::max(caravan.totalTime, 0.0f);
        const float remaining = std::clamp(caravan.remainTime, 0.0f, total);
        // With a run of 600 seconds, 150 remaining and a length of 400, the cart starts at 300 and
        // covers the last 100 in those 150 seconds, which is the pace of the whole run.
        const float x = total > 0 ? (total - remaining) * length / total : length;
        cart->setPosition(x, y);
        cart->runAction(engine::act::sequence(engine::act::moveTo(remaining, {length, y}),
                                              engine::act::call([this, tag] { arrived(tag); })));
    }
}

void RunBusiness::arrived(int tag) {
    // A tag below kCartTag wraps to a huge index and fails the bounds check that follows.
    const size_t index = size_t(tag - kCartTag);
    const User* self = GameWorld::localUser();
    // The player's own cart stays at the end of the track when it arrives; another's is removed.
    // Arrival does not change remainTime_.
    if (index < players_.size() && self && uint32_t(players_[index].roleId) == self->getRoleId())
        return myRemainTimeInfo();
    if (Layout::Component* track = layout_.get(kTrack))
        track->removeChildByTag(tag);
}

void RunBusiness::showRunBusinessMsg() {
    auto* news = layout_.scrollView(kNews);
    if (!news || messages_.empty())
        return;
    news->resetBounds();
    auto* block = TextShow::node(int(news->getContentSize().width));
    // Each line is rich text of its own, on a line of its own.
    for (size_t index = 0; index < messages_.size(); ++index) {
        const bool last = index + 1 == messages_.size();
        block->addText(colored("<a>" + messages_[index] + "</a>" + (last ? "" : "<br/>"), rgb::kBlack),
                       qv::TextAnchor::Left);
    }
    const qv::Rectangle2D used = news->getUsedLocalBounds();
    // The block goes 10 below whatever the list already holds, and the bounds are reset again
    // afterwards to take it in.
    block->setPosition(0, used.y + used.height + 10);
    news->addComponent(block);
    news->resetBounds();
}

void RunBusiness::myCDInfo() {
    layout_.setVisible(kCooldown, cdTime_ > 0);
    if (cdTime_ > 0)
        layout_.setText(kCooldown, text(kCooldownText, timeText(std::trunc(cdTime_))));
}

void RunBusiness::myRemainTimeInfo() {
    const bool running = remainTime_ > 0;
    layout_.setVisible(kPercent, running);
    layout_.setVisible(kRemain, running);
    layout_.setVisible(kStart, !running);
    layout_.hide(kFinish);
    if (!running)
        return;
    layout_.setText(kPercent, text(kPercentText, playerPer_));
    layout_.setText(kRemain, text(kRemainText, timeText(remainTime_)));
}

void RunBusiness::refeshRunBusinessTime() {
    // Each new state restarts both timers, so repeated answers do not leave several of them
    // counting the same time down.
    unschedule(&RunBusiness::cooldownStep);
    unschedule(&RunBusiness::runStep);
    schedule(&RunBusiness::cooldownStep, kCooldownStep);
    schedule(&RunBusiness::runStep, kRunStep);
}

void RunBusiness::cooldownStep(float seconds) {
    // A step larger than what is left stops at zero, 3 seconds less 5 giving 0, and myCDInfo then
    // hides the text.
    if (cdTime_ > 0)
        cdTime_ = std::max(cdTime_ - seconds, 0.0f);
    myCDInfo();
}

// The local count stops at 1, not 0: 1.5 seconds less 1 gives 1, and it stays there. The start
// button therefore remains hidden until a new state brings a remaining time of zero or less.
// Values of 0 and -1 are left alone, which keeps checkIsRunNow correct.
void RunBusiness::runStep(float seconds) {
    // The run ends only by the server's word.
    if (remainTime_ > 0)
        remainTime_ = std::max(remainTime_ - seconds, 1.0f);
    myRemainTimeInfo();
}

void RunBusiness::showHight(bool on) {
    Layout::Component* track = layout_.get(kTrack);
    if (!track)
        return;
    for (size_t index = 0; index < players_.size(); ++index) {
        // Carts that have arrived and gone are no longer found and are skipped. Switching the
        // filter off shows the remaining ones again, whatever their type.
        if (engine::Node* cart = track->getChildByTag(kCartTag + int(index)))
            cart->setVisible(!on || players_[index].type != kPlainGrade);
    }
}

void RunBusiness::lookAt(Layout::Component& component) {
    // Both the cart's picture and its owner's name carry the cart's tag, so either one leads to
    // the same entry. A component without such a tag gives an index out of range and the tap is
    // ignored.
    const size_t index = size_t(component.getTag() - kCartTag);
    if (getClosed() || index >= players_.size())
        return;
    openScreen(RunBusinessInfo::node(players_[index].roleId, players_[index].type));
}

void RunBusiness::openStart() {
    if (!getClosed())
        openScreen(RunBusinessUI::node());
}

void RunBusiness::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    // A null event becomes an empty command, which matches neither branch.
    const std::string command = event ? event->name() : std::string();
    if (command == "close") {
        setClosedEvent();
    } else if (command == "confirm") {
        showNetWait();
        SendHandler::sendMessage(QuickRunBusinessRequset());
    }
}

} // namespace quivane
