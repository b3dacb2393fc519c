#include "Classes/shop/caravan/RunBusinessInfo.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/caravan.h"
#include "Classes/shop/caravan/CaravanMessages.h"
#include "Classes/shop/caravan/RunBusiness.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

#include <algorithm>
#include <cmath>

namespace quivane {
namespace {

constexpr char kLayout[] = "paoshang/paoshang1.gui.xml";
constexpr char kPortrait[] = "zytb";
constexpr char kOwner[] = "jsm";
constexpr char kEscort[] = "1";
constexpr char kHealth[] = "2";
constexpr char kTime[] = "3";
constexpr char kShare[] = "4";
constexpr char kReward[] = "5";
constexpr char kRob[] = "ksps";

constexpr TextId kMinutes{TextFile::UtilExt, 161};
constexpr TextId kNotRobbable{TextFile::Warning, 285};
constexpr TextId kNotNow{TextFile::Warning, 286};

constexpr Rgb kTypeColors[] = {0x3D84DC, 0xFF00FF, 0xF19C9F};
constexpr Rgb kHighTypeColor = 0xEB6100;
constexpr uint32_t kLeastSecondsToRob = 300;

bool isLocalPlayer(int32_t roleId) {
    const User* self = GameWorld::localUser();
    return self && self->getRoleId() == uint32_t(roleId);
}

} // namespace

RunBusinessInfo* RunBusinessInfo::node(int roleId, int caravanType) {
    return engine::create<RunBusinessInfo>(roleId, caravanType);
}

std::string RunBusinessInfo::secondToMinute(int seconds) {
    return RunBusiness::secondToMinute(seconds);
}

bool RunBusinessInfo::init(int roleId, int caravanType) {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    roleId_ = roleId;
    caravanType_ = caravanType;
    layout_.onTap(kRob, {this, &RunBusinessInfo::rob});
    // Every look hears every answer to a look: only the answer to its own question is its own, else it would
    // show another caravan and its rob button would go for the wrong one.
    replies_.onSuccess(msg::RobberyRunBusinessReply, {this, &RunBusinessInfo::handleRunBusinessInfo},
                       [this](NetPackage& package) {
                           if (!lookAsked_.take())
                               return;
                           setClosedEvent();
                           showRefusal(package);
                       });
    // What a robbery brings follows in messages of its own.
    replies_.onSuccess(msg::EnterRunBusinessFlagReply, {this, &RunBusinessInfo::handleEnterRunBusinessFlag});
    setVisible(false);
    reqRunBusinessInfo(roleId_);
    return true;
}

void RunBusinessInfo::reqRunBusinessInfo(int roleId) {
    RobberyRunBusinessRequset request;
    request.setRoleId(roleId);
    showNetWait();
    // Without its answer the look has nothing to show: it goes, hidden as it is, so that it does not come
    // back empty when a screen above it closes.
    lookAsked_.start(0, {this, &RunBusinessInfo::setClosedEvent});
    SendHandler::sendMessage(request);
}

void RunBusinessInfo::reqEnterBusinessFlag(int roleId) {
    EnterRunBusinessFlagRequset request;
    request.setRoldID(roleId);
    showNetWait();
    SendHandler::sendMessage(request);
}

void RunBusinessInfo::handleRunBusinessInfo(NetPackage& package) {
    RobberyRunBusinessResponse info;
    info.read(package);
    // A short answer is none: the look still waits, and goes when the wait runs out.
    if (package.truncated() || !lookAsked_.take())
        return;
    setVisible(true);
    plundType_ = info.getPlundType();
    profession_ = info.getProfId();
    playerName_ = info.getPlayerName();
    friendName_ = info.getFriendName();
    playerHp_ = info.getPlayerHp();
    playerPer_ = info.getPlayerPer();
    // A float made from the wire's 32 bits may lie past the largest of them, where it has no unsigned value.
    secondsLeft_ = uint32_t(std::clamp<double>(info.getRemainTime(), 0, UINT32_MAX));
    awardNum_ = info.getAwardNum();
    showItem();
    showRobberyTime();
}

void RunBusinessInfo::showItem() {
    layout_.setPicture(kPortrait, qv::stringFormat("{0%s}{1%d}{2%s}", "ui_edit/res/big_picture/bui/pro/",
                                                   int(profession_), ".png"));
    const bool own = isLocalPlayer(roleId_);
    const Rgb typeColor = caravanType_ >= 0 && size_t(caravanType_) < std::size(kTypeColors)
                              ? kTypeColors[size_t(caravanType_)]
                              : kHighTypeColor;
    layout_.setText(kOwner, playerName_, own ? rgb::kWhite : typeColor);
    layout_.setText(kEscort, friendName_, rgb::kGreen);
    layout_.setText(kHealth, playerHp_, rgb::kGreen);
    const bool robbable = playerPer_ > RobberyRunBusinessResponse::kRobbableAbove;
    layout_.setVisible(kRob, robbable && !own && secondsLeft_ >= kLeastSecondsToRob &&
                                 plundType_ != RobberyRunBusinessResponse::kNotNow);
    if (!robbable)
        layout_.setText(
            kShare, qv::stringFormat("{0%s}{1%d}{2%s}{3%s}", "< ", int(playerPer_), "%", text(kNotRobbable)),
            rgb::kRed);
    else if (plundType_ == RobberyRunBusinessResponse::kNotNow)
        layout_.setText(kShare, qv::stringFormat("{0%d}{1%s}{2%s}", int(playerPer_), "%", text(kNotNow)),
                        rgb::kRed);
    else
        layout_.setText(kShare, qv::stringFormat("{0%d}{1%s}", int(playerPer_), "%"), rgb::kGreen);
    layout_.setNumber(kReward, awardNum_, rgb::kGreen);
    unschedule(&RunBusinessInfo::remainRobberyTimeUpdate);
    schedule(&RunBusinessInfo::remainRobberyTimeUpdate, 1);
}

void RunBusinessInfo::showRobberyTime() {
    if (secondsLeft_ == 0)
        return layout_.hide(kTime);
    layout_.show(kTime);
    const double seconds = secondsLeft_;
    if (seconds < 60)
        layout_.setText(kTime, qv::stringFormat("{0%s}{1%s}{2%s}", "< 1", text(kMinutes), text(kNotRobbable)),
                        rgb::kRed);
    else if (seconds < kLeastSecondsToRob)
        layout_.setText(kTime, qv::stringFormat("{0%s}{1%s}{2%s}", "< 5", text(kMinutes), text(kNotRobbable)),
                        rgb::kRed);
    else
        layout_.setText(kTime, secondToMinute(int(std::min<uint32_t>(secondsLeft_, INT32_MAX))), rgb::kGreen);
}

void RunBusinessInfo::remainRobberyTimeUpdate(float seconds) {
    if (secondsLeft_ != 0) {
        const float left = float(secondsLeft_) - seconds;
        secondsLeft_ = left > 0 ? uint32_t(left) : 0;
    }
    if (secondsLeft_ == 0)
        closeRobberySchedule();
    showRobberyTime();
}

void RunBusinessInfo::closeRobberySchedule() {
    unschedule(&RunBusinessInfo::remainRobberyTimeUpdate);
}

void RunBusinessInfo::handleEnterRunBusinessFlag(NetPackage&) {
    // A robbery that the server takes up changes nothing here: the fight and its spoils come as messages of
    // their own.
}

void RunBusinessInfo::rob() {
    reqEnterBusinessFlag(roleId_);
}

} // namespace quivane
