// The messages of mail and services, recharges and the confirmations that the server asks for, rewards and
// the VIP level.

#include "Classes/app/GameSetData.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/forge/refine/ItemRefining.h"
#include "Classes/item/notice/ItemObtain.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/mail.h"
#include "Classes/net/messages/payment.h"
#include "Classes/net/messages/reward.h"
#include "Classes/net/messages/vip.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/pay/editions/APPRecharge.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/reward/login/LoginRewardUI.h"
#include "Classes/reward/vip/VipState.h"
#include "Classes/skill/emblem/SkillHeraldry.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/weibo/WeiboUI.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/WorldNotes.h"
#include "Classes/world/routes/Route.h"
#include "Classes/world/routes/RouteHelpers.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/ui/UIResourcesManage.h"

namespace quivane {

namespace {

constexpr TextId kRateNow{TextFile::TaskList, 60};
constexpr TextId kRateLater{TextFile::TaskList, 82};

constexpr int kRewardButton = 0;
constexpr float kFirstRewardCellX = -150;
constexpr float kRewardCellGap = 10;
/// The confirm box of a request that the server wants confirmed.
constexpr route::Question kConfirmRequest{"p_ok", "p_cancel", 0, PopUpEvent::OneAtATime};

// The count goes into the user data before the column is looked for, so it is kept even while no
// column exists. A count of 0 turns the mail icon off again.
void onUnreadMail(GameWorld&, NetPackage& package) {
    const uint16_t unread = package.popU16();
    if (package.truncated())
        return;
    userData().unreadMailCount = unread;
    if (MailRepair* column = MailRepair::getInstance())
        column->setMailIcon(unread > 0);
}

void onRechargeNotice(GameWorld&, NetPackage& package) {
    const std::string notice = package.popString();
    // A notice cut short is not shown, but it ends the wait all the same.
    PopUpNode* holder = package.truncated() ? nullptr : popUpHolder();
    if (holder)
        holder->createPopUpUI("recharge_ok", "", notice, nullptr);
    closeNetWait();
}

void onSystemChat(GameWorld&, NetPackage& package) {
    package.skip(1);
    const std::string line = package.popString();
    if (!package.truncated())
        ChatData::getInstance()->addMessage(0, 0, "", line);
}

void onAppRatingQuestion(GameWorld& world, NetPackage& package) {
    package.skip(1);
    const std::string question = package.popString();
    if (package.truncated())
        return;
    if (PopUpUI* box = route::ask(world, {"app_cancel", "app_graded"}, question))
        box->setOkCancelString(text(kRateNow), text(kRateLater));
}

void onMicroblogShare(GameWorld&, NetPackage& package) {
    // Both tests come before the body is touched: without a microblog in the SDK, or after a
    // refusal, nothing is read or shown.
    if (!ThirdSdkMgr::isSdkMicroblog() || !package.succeeded())
        return;
    const uint8_t kind = package.popU8();
    const std::string content = package.popString();
    if (package.truncated())
        return;
    WeiboUI* screen = WeiboUI::node();
    if (!screen)
        return;
    // The screen gets its content and button before it is opened, so it does not come up empty.
    screen->showContent(content, kind);
    screen->showButton();
    openScreen(screen);
}

// One entry of the list in onRatingWithRewards: three 32-bit values, 12 bytes on the wire. The
// lambda there must pop them all, or the next entry would start in the wrong place.
struct RatingReward {
    uint32_t templateId;
    uint32_t count;
    uint32_t third;
};

void onRatingWithRewards(GameWorld& world, NetPackage& package) {
    if (ThirdSdkMgr::isSingapore())
        return;
    closeNetWait();
    // A refused package has its body handled by showIfRefused, so the question and the list below
    // are read for an accepted one alone.
    if (route::showIfRefused(package))
        return;
    const std::string question = package.popString();
    const auto rewards = readList<uint32_t>(package, [](NetPackage& body) {
        RatingReward reward{};
        reward.templateId = body.popU32();
        reward.count = body.popU32();
        reward.third = body.popU32();
        return reward;
    });
    if (package.truncated())
        return;
    PopUpUI* box = route::ask(world, {"korea_comment", "korea_cancel"}, question);
    if (!box)
        return;
    box->setOkCancelString(text(kRateLater), text(kRateNow));
    for (size_t i = 0; i < rewards.size(); ++i) {
        const RatingReward& reward = rewards[i];
        // A cell of the size of the item's picture, a step of its own width and the gap from the first.
        auto* picture = ui::UIResourcesManage::create(qv::stringFormat("item/{0%d}.png", reward.templateId));
        // The cell takes the size of the picture. If the picture could not be made, an empty size
        // is passed instead and the reward still gets its cell.
        auto* cell = ItemShow::node(ItemShow::kInLayout, true,
                                    picture ? picture->getContentSize() : engine::Size{}, true);
        cell->updateItem(int16_t(reward.templateId), int16_t(reward.count), int8_t(reward.third), 0);
        // The first cell sits at -150 and each later one a cell width plus 10 further right. With
        // cells 80 wide, the first three stand at -150, -60 and 30. The row does not wrap.
        cell->setPosition(kFirstRewardCellX + (cell->getContentSize().width + kRewardCellGap) * float(i), 0);
        box->addChild(cell);
    }
}

// Reads the part of the request that is sent back on confirmation. The template argument of
// readList is the width of the count, not of the entries: both lists have a 16-bit count, followed
// by 32-bit entries in the first and 64-bit entries in the second. The question text comes after
// these, so the caller must pop it next and test for truncation after that.
_PopInfo readConfirmation(NetPackage& package) {
    _PopInfo request;
    request.a = package.popU16();
    request.b = package.popU32();
    request.values = readList<uint16_t>(package, &NetPackage::popU32);
    request.items = readList<uint16_t>(package, &NetPackage::popU64);
    return request;
}

/// A screen whose prompt switch is off has the request confirmed without asking.
void onConfirmationRequest(GameWorld& world, NetPackage& package) {
    closeNetWait();
    _PopInfo request = readConfirmation(package);
    const std::string question = package.popString();
    if (package.truncated())
        return;
    // The box of an earlier request would otherwise confirm this one.
    if (PopUpNode* holder = PopUpNode::getInstance())
        holder->closeEvent(PopUpEvent::OneAtATime);
    // Kept before the ways part below, because the direct confirmation reads the request back from
    // the notes. After the move the local request must not be used again.
    world.notes().pendingPopUp = std::move(request);

    // An open refining or emblem screen takes the box's touches, and its prompt switch may skip the box.
    using Listener = ui::UECompTouchListener;
    // Both screens are held as the listener base, which gives the choice between them at the end
    // of this method one common type.
    Listener* const refiningScreen = ItemRefining::getInstance();
    Listener* const emblemScreen = SkillHeraldry::getInstance();
    const bool refining = refiningScreen != nullptr;
    const bool emblem = emblemScreen != nullptr;
    const GameSetData& settings = *GameSetData::getInstance();
    // A switch counts just for its own screen. With refining open and getHeraldry alone set, the
    // box still appears; with refining open and getRefining set, the request is sent back at once.
    if ((refining && settings.getRefining()) || (emblem && settings.getHeraldry())) {
        const _PopInfo& kept = *world.notes().pendingPopUp;
        return SendHandler::popInfo(kept.a, kept.b, kept.values, kept.items);
    }
    if (!refining && !emblem) {
        route::ask(world, kConfirmRequest, question);
        return;
    }
    // Reached with at least one of the two screens open. If both are, the refining screen becomes
    // the listener.
    if (PopUpNode* holder = popUpHolder()) {
        PopUpUI* box = holder->createPopUpUI(kConfirmRequest.ok, kConfirmRequest.cancel, question, &world, 0,
                                             PopUpEvent::OneAtATime, 0, 0, false, rgb::kWhite, true);
        if (box)
            box->setTouchListener(refining ? refiningScreen : emblemScreen);
    }
}

void onRechargeChecked(GameWorld& world, NetPackage& package) {
    closeNetWait();
    const std::string question = package.popString();
    if (package.truncated())
        return;
    // A text means that the player must be asked first, and the pending request is left in the
    // notes for that. An empty text means there is nothing to ask: the recharge opens at once and
    // the pending request is dropped.
    if (!question.empty()) {
        route::ask(world, {"p_two_ok", "p_cancel", 10}, question);
        return;
    }
    openRecharge();
    world.notes().pendingPopUp.reset();
}

void onPurchaseFinished(GameWorld&, NetPackage& package) {
    closeNetWait();
    package.popString();
    // The string before the product id is not used, but it has to be popped for the id to be read
    // from its own place. Trimming takes off blanks around the id, so that they do not become part
    // of it when the transaction is looked up.
    const std::string productId = qv::stringTrim(package.popString());
    if (package.truncated())
        return;
    // The order of the tests matters: an edition that answers to this one finishes its queue
    // through APPRecharge and never reaches the receipt deletion below. Editions that match
    // neither test just have the wait closed.
    if (ThirdSdkMgr::isAppStoreVersion() || ThirdSdkMgr::isInternation())
        return APPRecharge::finishTransacQueue(productId);
    if (ThirdSdkMgr::isSingapore() || ThirdSdkMgr::isVnVersion()) {
        engine::log("product id = %s", productId.c_str());
        CInAppPurchase::deleteTransactionReceipt(productId);
    }
}

// The flag is set whether or not the HUD exists; the mark on the button needs a HUD to carry it.
void onRewardAvailable(GameWorld&, NetPackage&) {
    userData().setJiangLiInfo(true);
    if (MainUI* hud = MainUI::getInstance())
        hud->createQuanQuanByParentTag(kRewardButton);
}

void setOnLineRewardOver() {
    if (MailRepair* column = MailRepair::getInstance())
        column->setOnLineRewardOver();
}

void onOnlineReward(GameWorld&, NetPackage& package) {
    // While isInFB holds, the body is left unread and the column is told that the online reward is
    // over.
    if (userData().isInFB())
        return setOnLineRewardOver();
    // Cleared before the body is read, so a message cut short leaves the flag false and the column
    // without new values.
    MailRepair::haveOnLineReward = false;
    const uint8_t kind = package.popU8();
    const uint32_t first = package.popU32();
    const uint32_t second = package.popU32();
    if (!package.truncated())
        if (MailRepair* column = MailRepair::getInstance())
            column->setHaveOnLineReward(kind, first, second);
}

// Gives the two quiet reward messages a handler, so that they have a route although nothing is
// done with them.
void onQuiet(GameWorld&, NetPackage&) {}

void onRewardPopUp(GameWorld& world, NetPackage& package) {
    // Tested before the body is read: a reward that arrives while notices may not show is dropped,
    // not kept for later.
    if (!route::obtainedNoticesMayShow())
        return;
    const uint32_t first = package.popU32();
    const uint32_t second = package.popU32();
    const std::string words = package.popString();
    if (!package.truncated())
        if (auto* notice = ItemObtain::itemObtainWith("", 1, ItemObtain::kGoalReached, words, 0,
                                                      {&world, &GameWorld::touchGetReward})) {
            // The wire values are unsigned and the notice's fields signed, so a value above
            // 2147483647 would come out negative. Both are set before the notice is shown.
            notice->rewardTab = static_cast<int32_t>(first);
            notice->rewardValue = static_cast<int32_t>(second);
            route::showObtained(notice, GainNotice::kOther);
        }
}

// Needs nothing from the body: the arrival of the message is the news. Without a column it has no
// effect, as nothing is stored in the user data.
void onDownloadReward(GameWorld&, NetPackage&) {
    if (MailRepair* column = MailRepair::getInstance()) {
        column->setSlicedDownRewardAvailable(true);
        column->setShowSlicedDownBtn(true);
    }
}

void onLoginReward(GameWorld&, NetPackage&) {
    userData().setLoginReward(true);
    if (MailRepair* column = MailRepair::getInstance())
        column->setHaveLoginRewardReward();
    // The information is asked for again when the login reward screen is already up. Otherwise the
    // flag and the column's mark are all that change.
    if (LoginRewardUI::getLoginRewardInstance())
        LoginRewardUI::reqLoginRewardInfo();
}

// Hands the package over unread, so the parsing and the handling of a short body rest with
// updateVipInfo.
void onVipLevel(GameWorld&, NetPackage& package) {
    VipState::updateVipInfo(package);
}

} // namespace

// The array is static, so its entries outlive the call and a table that refers to them stays
// valid. A new message needs its handler above and an entry here.
RouteTable mailRoutes() {
    static constexpr Route kRoutes[] = {
        {msg::UnreadMail, onUnreadMail},
        {msg::RechargeNotice, onRechargeNotice},
        {msg::SystemChat, onSystemChat},
        {msg::AppRatingQuestion, onAppRatingQuestion},
        {msg::MicroblogShare, onMicroblogShare},
        {msg::RatingWithRewards, onRatingWithRewards},
        {msg::ConfirmationRequest, onConfirmationRequest},
        {msg::PopInfoReply, onRechargeChecked},
        {msg::AppStoreReply, onPurchaseFinished},
        {msg::RewardAvailable, onRewardAvailable},
        {msg::OnlineReward, onOnlineReward},
        {msg::RewardQuiet, onQuiet},
        {msg::RewardQuietB, onQuiet},
        {msg::RewardPopUp, onRewardPopUp},
        {msg::DownloadReward, onDownloadReward},
        {msg::LoginReward, onLoginReward},
        {msg::VipLevelReply, onVipLevel},
    };
    return kRoutes;
}

} // namespace quivane
