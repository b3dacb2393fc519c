#include "Classes/reward/roulette/RouletteUI.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/ShowItemLayer.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/RewardSlot.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/item/notice/ItemObtain.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/activity.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/shop/npc/CouponWarning.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

#include <algorithm>
#include <cstdlib>

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "zhuanpan/ui_zhuanpan.gui.xml";
constexpr char kWheel[] = "nk1";
constexpr char kSpin[] = "anniu";
/// Covers the spin button while a spin is asked for or under way.
constexpr char kSpinning[] = "anniu1";
constexpr char kMarkerFile[] = "uieffect/lunpan/effect_000247/effect.xml";
constexpr char kMarkerSprite[] = "000247";
constexpr int kMarkerTag = 345;
constexpr char kItemPicture[] = "item/{0%d}.png";

constexpr int kTopSpeed = 6;
constexpr int kPassesBeforeStop = 3;
/// From the second pass on, the slow row of the profile is used.
constexpr int kPassesToSlow = 2;
/// The sectors up to and with the winner over which the marker slows down.
constexpr int kSlowingSectors = 7;
constexpr int kProfiles = 3;

// Frames that the marker stays on a sector, by speed index.
constexpr int kFastFrames[kTopSpeed + 1] = {10, 9, 8, 7, 4, 2, 1};
constexpr int kSlowFrames[kProfiles][kTopSpeed + 1] = {
    {23, 21, 19, 17, 13, 3, 1},
    {23, 21, 19, 17, 16, 3, 1},
    {23, 20, 18, 13, 9, 3, 1},
};

std::string sectorName(int sector) {
    return qv::stringFormat("{0%d}", sector);
}

std::string obtainedName(size_t index) {
    return qv::stringFormat("a{0%d}", int(index + 1));
}

void appendUpTo(std::vector<RouletteInfo>& list, std::vector<RouletteInfo>& more, size_t most) {
    for (auto& reward : more)
        if (list.size() < most)
            list.push_back(std::move(reward));
}

} // namespace

RouletteUI* RouletteUI::node(int mode) {
    return engine::create<RouletteUI>(mode);
}

RouletteUI::~RouletteUI() {
    unscheduleUpdate();
    // The hub's go button led here; leaving the wheel goes back to the world.
    GetRewardMainUI::closeIfOpen();
}

bool RouletteUI::init(int mode) {
    mode_ = mode;
    replies_.onAnswer(msg::OpenRouletteReqReply, {this, &RouletteUI::onWheel});
    replies_.onAnswer(msg::StartRouletteReqReply, {this, &RouletteUI::onSpin});
    layout_.onTap(kSpin, {this, &RouletteUI::spin});
    layout_.onOtherTap({this, &RouletteUI::showDetail});
    SendHandler::openRouletteReq(uint8_t(mode));
    showNetWait();
    return true;
}

bool RouletteUI::readObtained(NetPackage& package, std::vector<RouletteInfo>& obtained, Counters& counters) {
    const uint8_t count = package.popU8();
    if (count > kMostObtained)
        return false;
    obtained = readElements(package, count, RouletteInfo::read);
    counters = {package.popU16(), package.popU8(), package.popU32()};
    return true;
}

void RouletteUI::onWheel(NetPackage& package) {
    if (package.getResult() != 0) {
        showRefusal(package);
        return setClosedEvent();
    }
    auto wheel = readList<uint8_t>(package, RouletteInfo::read);
    std::vector<RouletteInfo> obtained;
    Counters counters{};
    const bool withObtained = !package.truncated() && readObtained(package, obtained, counters);
    if (package.truncated()) {
        // Without a wheel there is nothing to show.
        if (!getSurface())
            setClosedEvent();
        return;
    }
    if (!getSurface())
        openRouletteUI();
    if (!getSurface())
        return setClosedEvent();
    // The rewards add to the lists; the wheel has twenty sectors and the list ten places, and rewards past
    // them have no place.
    appendUpTo(wheel_, wheel, size_t(kSectors));
    reflashPanlist();
    if (!withObtained)
        return;
    appendUpTo(obtained_, obtained, kMostObtained);
    counters_ = counters;
    reflashObtainList();
    reflashMessage();
}

void RouletteUI::openRouletteUI() {
    // Modal as well as over the world's place, where the layout alone would not be: where the wheel leaves a
    // margin of the world in sight, a tap there would reach the world or the screens beneath.
    if (!openLayout(kLayoutFile, Presentation::FullScreen))
        return;
    layout_.hide(kSpinning);
    auto* wheel = layout_.find(kWheel);
    if (wheel && !wheel->getChildByTag(kMarkerTag))
        marker_ = drawRotateAnim(wheel, kMarkerTag);
    setRoulettePos(sectorName(1));
}

ui::SimpleAnimat* RouletteUI::drawRotateAnim(engine::Node* parent, int tag) {
    ui::SimpleAnimat* effect = loopingAnimation(kMarkerFile, kMarkerSprite);
    if (effect) {
        effect->setTag(tag);
        parent->addChild(effect);
    }
    return effect;
}

void RouletteUI::reflashPanlist() {
    for (size_t index = 0; index < wheel_.size(); ++index)
        getItems(sectorName(int(index) + 1), wheel_[index]);
}

void RouletteUI::removeAllAbtain() {
    for (size_t index = 0; index < kMostObtained; ++index)
        if (layout_.has(obtainedName(index)))
            layout_.empty(obtainedName(index));
}

void RouletteUI::reflashObtainList() {
    removeAllAbtain();
    for (size_t index = 0; index < obtained_.size(); ++index)
        getItems(obtainedName(index), obtained_[index]);
}

void RouletteUI::reflashMessage() {
    const char* labels[] = {"tx1", "tx2", "tx3"};
    for (size_t index = 0; index < counters_.size(); ++index)
        layout_.setText(labels[index], qv::stringFormat("{0%d}", int64_t(counters_[index])));
}

void RouletteUI::getItems(const std::string& canvas, const RouletteInfo& reward) {
    auto* holder = layout_.find(canvas);
    if (!holder)
        return;
    holder->setTag(int(reward.rewardId));
    showRewardSlot(layout_, canvas, reward);
}

void RouletteUI::setRoulettePos(const std::string& canvas) {
    auto* sector = layout_.find(canvas);
    if (!marker_ || !sector)
        return;
    const engine::Size size = sector->getContentSize();
    marker_->setPosition(sector->getPositionX() + size.width * 0.5f,
                         sector->getPositionY() + size.height * 0.5f);
}

bool RouletteUI::isTouchMark(const std::string& name) const {
    for (int sector = 1; sector <= kSectors; ++sector)
        if (name == sectorName(sector))
            return true;
    for (size_t index = 0; index < obtained_.size(); ++index)
        if (name == obtainedName(index))
            return true;
    return false;
}

void RouletteUI::spin() {
    if (spinning_)
        return;
    layout_.show(kSpinning);
    SendHandler::startRouletteReq(uint8_t(mode_));
    showNetWait();
}

void RouletteUI::onSpin(NetPackage& package) {
    if (package.getResult() != 0) {
        showRefusal(package);
        layout_.hide(kSpinning);
        if (package.getResult() == kNoCoupons)
            if (CouponWarning* box = CouponWarning::create(true))
                addChild(box);
        return;
    }
    const int winning = package.popU8();
    std::vector<RouletteInfo> obtained;
    Counters counters{};
    const bool withObtained = readObtained(package, obtained, counters);
    // A result that cannot be taken changes nothing of a spin under way; otherwise the wheel is idle again.
    const auto dropResult = [this] {
        if (!spinning_)
            layout_.hide(kSpinning);
    };
    if (package.truncated())
        return dropResult();
    // A spin ends only on a sector that it reaches.
    if (winning < 1 || winning > kSectors) {
        engine::log("roulette: sector %d cannot be won", winning);
        return dropResult();
    }
    winning_ = winning;
    // The list that the spin brings replaces the last one even when it is too long to read, which leaves it
    // empty; the counters come after it, and are then not read.
    obtained_ = std::move(obtained);
    if (withObtained)
        counters_ = counters;
    startMoveRoulette();
}

void RouletteUI::startMoveRoulette() {
    layout_.show(kSpinning);
    profile_ = int(lrand48() % kProfiles);
    fast_ = true;
    spinning_ = true;
    scheduleUpdate();
}

void RouletteUI::update(float) {
    if (!spinning_)
        return;
    const int stay = fast_ ? kFastFrames[speedIndex_] : kSlowFrames[profile_][speedIndex_];
    if (framesLeft_ == 0) {
        startTimer();
        framesLeft_ = stay;
    } else {
        --framesLeft_;
    }
    if (framesLeft_ == stay)
        setRoulettePos(sectorName(sector_));
}

void RouletteUI::startTimer() {
    if (sector_ == kSectors) {
        sector_ = 1;
    } else {
        ++sector_;
        setStayTime();
    }
    stopTimer();
}

bool RouletteUI::nearsTheWinner() const {
    const int last = winning_;
    if (last >= kSlowingSectors)
        return sector_ >= last - (kSlowingSectors - 1) && sector_ <= last;
    return sector_ <= last || sector_ >= last + kSectors - (kSlowingSectors - 1);
}

void RouletteUI::setStayTime() {
    if (speedIndex_ != kTopSpeed && passes_ != kPassesBeforeStop)
        ++speedIndex_;
    if (speedIndex_ != 0 && passes_ == kPassesBeforeStop && nearsTheWinner())
        --speedIndex_;
}

void RouletteUI::stopTimer() {
    if (sector_ != winning_)
        return;
    if (passes_ == kPassesBeforeStop)
        return endSpin();
    ++passes_;
    if (passes_ == kPassesToSlow)
        fast_ = false;
}

void RouletteUI::endSpin() {
    layout_.hide(kSpinning);
    spinning_ = false;
    passes_ = 0;
    unscheduleUpdate();
    reflashObtainList();
    reflashMessage();
    showItemObtain();
}

void RouletteUI::showItemObtain() {
    // A wheel of fewer than twenty rewards has sectors with nothing to announce.
    if (winning_ < 1 || size_t(winning_) > wheel_.size())
        return;
    const RouletteInfo& won = wheel_[size_t(winning_) - 1];
    const std::string picture = qv::stringFormat(kItemPicture, int(won.iconId));
    ItemObtain* notice =
        ItemObtain::itemObtainWith(picture.c_str(), won.count, ItemObtain::kItemGain, won.name, won.quality);
    GameMenu* menu = GameMenu::current();
    if (!notice || !menu || !menu->getShowItemLayer())
        return;
    notice->setUserValue(GainNotice::kItem);
    menu->getShowItemLayer()->addShow(notice, true);
}

void RouletteUI::showDetail(Layout::Component& canvas) {
    // A sector or a won reward: its canvas carries the reward's id.
    if (!spinning_ && isTouchMark(canvas.getName()))
        openScreen(ItemDetail::rouletteItemNode(uint32_t(canvas.getTag())));
}

} // namespace quivane
