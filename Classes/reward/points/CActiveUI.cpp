/*
 * Draws the day's activities and the reward chests from one server reply and sends the player to
 * where an activity is played. init opens the layout, measures the bar and asks for the list;
 * setActiveInof parses the reply and rebuilds rows, chests and bar from it, and a later reply
 * takes the same path. Tags tie the drawing to the taps: a canvas carries the item id that
 * openDetail reads, while a go button's row finds the activity for changeTo. As long as a
 * countdown is above zero, update ticks it and rewrites its row.
 */
#include "Classes/reward/points/CActiveUI.h"
#include "Classes/app/screen/Countdown.h"
#include "Classes/instance/quiz/ActivityAnswer.h"
#include "Classes/item/RewardSlot.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/pet/collection/PetCardUI.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/card/CCardMegBox.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/activity.h"
#include "Classes/net/messages/equipment.h"
#include "Classes/quest/daily/DailyTaskUI.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/reward/roulette/RouletteUI.h"
#include "Classes/shop/caravan/RunBusiness.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/unit/UnitId.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "lingjiang/ui_huoyuedu.gui.xml";
constexpr char kBar[] = "expimage";
constexpr char kList[] = "wk1";
// Stands in the layout as the pattern for the rows; createActiveList takes its x from it and hides
// it.
constexpr char kRowTemplate[] = "tm1";
constexpr char kCountdown[] = "wenzi";

constexpr TextId kPointsPrefix{TextFile::UtilExt, 176};
constexpr TextId kLevelTooLow{TextFile::Warning, 536};
constexpr TextId kDungeonsLocked{TextFile::Warning, 271};
constexpr TextId kDailyEvents{TextFile::Warning, 539};
constexpr TextId kArena{TextFile::NpcMenu, 18};
constexpr TextId kEvents{TextFile::UtilExt, 241};

constexpr char kLockedDigits[] = "fonts/hydd.png";
constexpr char kOpenDigits[] = "fonts/hydu.png";
// Size of one digit cell in both digit images, which start at '0'.
constexpr int kDigitWidth = 14;
constexpr int kDigitHeight = 26;
/// The rich text of a row is outlined this wide.
constexpr int kRowOutline = 8;

constexpr int kCharacterFirstTab = 0;
constexpr int kDivinationTab = 24;
constexpr int kCouponShop = 1;

/// What the go button of an activity leads to.
enum Activity : uint32_t {
    // The values are the activity ids of the server's list. 1 and 2 are the countdowns, which have
    // no go button; an id without a case in changeTo, such as 7, leads nowhere.
    kDungeon = 3,
    kMounts = 4,
    kDailyHall = 5,
    kArenaHall = 6,
    kDailyTasks = 8,
    kQuiz = 9,
    kManor = 10,
    kManorToo = 11,
    kCharacter = 12,
    kCharacterToo = 14,
    kCharacterAlso = 16,
    kChat = 17,
    kDivination = 18,
    kBetterEquipment = 19,
    kPetCards = 20,
    kRobotDuel = 21,
    kGuild = 22,
    kRoulette = 23,
    kGuildToo = 24,
    kCaravan = 25,
    kEventsHall = 26,
    kCouponTrade = 27,
};

} // namespace

CActiveUI* CActiveUI::create() {
    return engine::create<CActiveUI>();
}

bool CActiveUI::init() {
    // Stays up until setActiveInof gets the reply; a missing layout closes it at once, as no
    // request is sent then.
    showNetWait();
    if (!openLayout(kLayoutFile)) {
        closeNetWait();
        return false;
    }
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    layout_.hideWorld();
    if (auto* bar = layout_.get(kBar)) {
        // The full height and top must be read before the bar is shrunk to nothing below, because
        // every later filling is worked out from these two.
        barFullHeight_ = int(bar->getHeigh());
        barTop_ = bar->getPositionY();
        bar->setClipBounds(true);
        bar->setSize(bar->getWidth(), 0);
    }
    // Row i, counted from 1, and its go button have tag i; a reward canvas has its reward's id.
    rows_.attach(layout_, kList, kRowTemplate);
    rows_.tagFrom(1);
    // The row is counted from 0 here, although the tags start at 1, so it indexes activities_
    // directly.
    rows_.onTap("qw", [this](size_t row) {
        if (row < activities_.size())
            changeTo(int(activities_[row].activityId), int(activities_[row].levelOrSeconds));
    });
    // A reward's canvas carries the reward's id as its tag.
    for (const std::string& canvas : numbered("lw", 1, int(kChestPlaces)))
        layout_.onTap(canvas, {this, &CActiveUI::openDetail});
    // "3" is the reward canvas inside a list row; it shares its handler with the chests because
    // both carry an item id as tag.
    layout_.onTap("3", {this, &CActiveUI::openDetail});
    SendHandler::getActiveInof();
    replies_.on(msg::GetActiveInofReply, {this, &CActiveUI::setActiveInof});
    // The change notice gets an empty handler: the page neither redraws nor asks for the list
    // again on it.
    replies_.on(msg::ActiveInofChanged, {});
    return true;
}

void CActiveUI::setActiveInof(NetPackage& package) {
    closeNetWait();
    // A refused list carries the server's text, not points: read as a list it would draw its letters as
    // numbers, so the text is shown instead.
    if (package.getResult() != 0)
        return showRefusal(package);
    // The total comes once, before the chests, and is copied into each of them; drawActiveValueNum
    // later takes it from the first.
    const uint32_t totalPoints = package.popU32();
    const uint8_t chestCount = package.popU8();
    // Both lists are read into locals first, so that a reply cut short leaves the members and the
    // drawn page untouched.
    auto chests = readElements(package, chestCount, [&](NetPackage& body) {
        return ActiveReward::read(body, totalPoints, chestCount);
    });
    const uint32_t activityCount = package.popU32();
    auto activities = readElements(
        package, activityCount, [&](NetPackage& body) { return ActiveListInfo::read(body, activityCount); });
    if (package.truncated())
        return;
    // A second list replaces the first, countdowns and all.
    chests_ = std::move(chests);
    activities_ = std::move(activities);
    // Zeroed first, since the new list may lack an activity that the old one counted down.
    countdown1_ = 0;
    countdown2_ = 0;
    // Summed in 64 bits so that large 32-bit values cannot wrap round before the cap is applied.
    uint64_t points = 0;
    for (const ActiveListInfo& activity : activities_) {
        if (activity.activityId == ActiveListInfo::kFirstCountdown)
            countdown1_ = float(activity.levelOrSeconds);
        else if (activity.activityId == ActiveListInfo::kSecondCountdown)
            countdown2_ = float(activity.levelOrSeconds);
        points += activity.points;
    }
    // The bar's scale is what all activities are worth together, up to 110: 30 + 40 gives 70,
    // while 60 + 70 gives 110.
    pointsMaximum_ = uint32_t(std::min<uint64_t>(points, kMostPoints));
    // The rows come first because they set the countdown labels that update writes to.
    createActiveList();
    showActiveReward();
    if (countdown1_ > 0 || countdown2_ > 0)
        scheduleUpdate();
}

void CActiveUI::createActiveList() {
    // The labels belong to the old rows, so they are let go before those are cleared;
    // addActiveListInfo sets them again if the new list has the countdowns.
    countdownLabel1_.reset();
    countdownLabel2_.reset();
    rows_.clear();
    // The rows stand at the template's x, from the top of the list down.
    if (const Layout::Component* shape = layout_.get(kRowTemplate))
        rows_.setSpacing({shape->getPositionX(), 0});
    for (size_t index = 0; index < activities_.size(); ++index) {
        const LayoutView row = rows_.add();
        if (!row)
            break;
        // The index goes in counted from 1, to match tagFrom(1).
        addActiveListInfo(activities_[index], dynamic_cast<ui::UEPFileNode*>(row.root()), int(index) + 1);
    }
    rows_.finish();
    // Otherwise the pattern would show as a row of its own.
    layout_.hide(kRowTemplate);
}

// Fills one row and remembers the label of a countdown. The time itself is not written here but by
// showTime on the next update.
void CActiveUI::addActiveListInfo(const ActiveListInfo& info, ui::UEPFileNode* node, int index) {
    if (!node)
        return;
    const LayoutView row(node);
    if (info.activityId == ActiveListInfo::kFirstCountdown)
        countdownLabel1_ = row.get(kCountdown);
    else if (info.activityId == ActiveListInfo::kSecondCountdown)
        countdownLabel2_ = row.get(kCountdown);
    // Set for each row, then taken back below if the activity is over; a countdown never shows the
    // button, whatever its state.
    row.setVisible("qw", !info.countsDown());
    if (auto* go = row.get("qw"); go && !info.countsDown())
        go->setTag(index);
    const Rgb color = info.isOver() ? rgb::kGreen : rgb::kWhite;
    if (info.isOver())
        row.hide("qw");
    const auto outlined = [&](const char* name, const std::string& words) {
        if (const auto* label = row.get(name)) {
            TextShow* shown = TextShow::node(label->getWidth(), kRowOutline, qv::COLOR_BLACK);
            shown->addText(words, color, qv::TextAnchor::Center);
            row.fill(name, shown);
        }
    };
    // An activity "Quiz" done 2 times out of 5 reads "Quiz   2/5".
    outlined("1",
             qv::stringFormat("{0%s}   {1%d}/{2%d}", info.name.c_str(), int(info.progress), int(info.limit)));
    outlined("2", "+" + std::to_string(info.points));
    // Only kDone shows this mark. kFinished is drawn green and without a button too, but leaves
    // the mark hidden.
    row.setVisible("f", info.state == ActiveListInfo::kDone);
    if (auto* canvas = row.get("3"))
        canvas->setTag(int(info.rewardItemId));
    if (info.iconId != 0)
        showRewardSlot(row, "3", info);
    else
        row.hide("3");
}

void CActiveUI::showActiveReward() {
    drawActiveValueNum();
}

// Works in two passes: it first undoes the previous drawing, then draws up to four chests, the
// total and the bar.
void CActiveUI::drawActiveValueNum() {
    // A later list takes back what the last one drew, and leaves the rest as the layout has it.
    for (size_t slot = 1; slot <= kChestPlaces; ++slot) {
        layout_.clear(numbered("a", int(slot)));
        layout_.clear(numbered("lw", int(slot)));
    }
    // The exchange empties the member while the old names are walked, so the loop further down can
    // collect the new marks in it.
    for (const std::string& mark : std::exchange(shownMarks_, {}))
        layout_.hide(mark);
    if (std::exchange(totalShown_, false))
        layout_.setText("a5", "");
    // The total is taken from the first chest, so without chests neither the text nor the bar can
    // be drawn.
    if (chests_.empty())
        return;
    // Chest 0 stands at the bottom of the bar, by "a1" and in "lw4".
    for (size_t index = 0; index < std::min(chests_.size(), kChestPlaces); ++index) {
        const ActiveReward& chest = chests_[index];
        // Thresholds count upwards and canvases downwards: the last chest, index 3, has its points
        // at "a4" but its icon in "lw1" and its mark in "f1".
        const std::string threshold = numbered("a", int(index + 1));
        // A taken chest keeps the digits of an open one; only a locked chest has its own.
        const char* digits = chest.state == ActiveReward::kLocked ? kLockedDigits : kOpenDigits;
        if (auto* label = layout_.get(threshold)) {
            if (auto* number = engine::LabelAtlas::create(std::to_string(chest.needPoints), digits,
                                                          kDigitWidth, kDigitHeight, '0')) {
                // At the label's centre in whole points.
                upright(number)->setAnchorPoint({0.5f, 0.5f});
                number->setPosition(float(label->getWidth() / 2), float(label->getHeigh() / 2));
                label->addChild(number);
            }
        }
        const int slot = int(kChestPlaces - index);
        // A locked chest's mark is left alone. Only marks made visible are remembered, as only
        // these need hiding before the next list.
        if (chest.state != ActiveReward::kLocked) {
            const std::string mark = numbered("f", slot);
            layout_.setVisible(mark, chest.state == ActiveReward::kTaken);
            if (chest.state == ActiveReward::kTaken)
                shownMarks_.push_back(mark);
        }
        drawActiveIcon(slot, int(chest.iconId), chest.spare, int(chest.rewardId));
    }
    layout_.setText("a5", text(kPointsPrefix) + std::to_string(chests_.front().totalPoints));
    totalShown_ = true;
    // Points beyond the range of an int fill the bar as the most of them would.
    drawActiveExpBar(int(std::min<uint32_t>(chests_.front().totalPoints, INT32_MAX)));
}

void CActiveUI::drawActiveIcon(int slot, int iconId, uint8_t, int rewardId) {
    const std::string canvas = numbered("lw", slot);
    // Tested first because the tag is set through get without a null check.
    if (!layout_.has(canvas))
        return;
    layout_.fillCentered(canvas, uprightSprite(qv::stringFormat("item/{0%d}.png", iconId)));
    // openDetail reads this tag when the chest is touched.
    layout_.get(canvas)->setTag(rewardId);
}

// Shows only the filled part by changing the bar's height and moving its top. Needs pointsMaximum_
// from the same list, which setActiveInof sets before any drawing.
void CActiveUI::drawActiveExpBar(int totalPoints) {
    auto* bar = layout_.find(kBar);
    if (!bar)
        return;
    const int filled = int(CCardMegBox::getScaleExpBar(barFullHeight_, totalPoints, int(pointsMaximum_)));
    // It fills from its bottom edge upwards; the filled height never exceeds the bar's own, a 16-bit size.
    bar->setClipBounds(true);
    // The top moves down by what is missing, which keeps the bottom edge in place: with a full
    // height of 200 and 50 filled, the top lies 150 lower and the bar is 50 high.
    bar->setPositionY(barTop_ + float(barFullHeight_ - filled));
    bar->setSize(bar->getWidth(), uint16_t(filled));
}

// The height drawn at the moment, not the full one: 0 after init and without a bar.
float CActiveUI::barHeight() const {
    const auto* bar = layout_.find(kBar);
    return bar ? float(bar->getHeigh()) : 0;
}

void CActiveUI::update(float seconds) {
    // A newer list may have left nothing to count while the page was still scheduled.
    if (countdown1_ <= 0 && countdown2_ <= 0)
        return;
    // Clamped, so that a long frame ends a countdown at exactly 0 and the other one can run on
    // alone.
    countdown1_ = std::max(0.0f, countdown1_ - seconds);
    countdown2_ = std::max(0.0f, countdown2_ - seconds);
    // Comes before the unscheduling so that the last tick still hides the label that ran out.
    showTime();
    if (countdown1_ <= 0 && countdown2_ <= 0)
        unscheduleUpdate();
}

void CActiveUI::showTime() {
    // The label may be null if the list has no such activity. The text is set through the parent,
    // the row, where kCountdown names this same label. Fractions are cut off: 59.9 seconds show as
    // 59.
    const auto show = [](Layout::Component* label, float left) {
        if (!label)
            return;
        label->setVisible(left > 0);
        if (left > 0)
            LayoutView(label->getParent())
                .setText(kCountdown, secondToTimeFormat(int32_t(left)), rgb::kGreen);
    };
    show(countdownLabel1_.get(), countdown1_);
    show(countdownLabel2_.get(), countdown2_);
}

std::string CActiveUI::secondToTimeFormat(int32_t seconds) {
    return hoursMinutesSeconds(seconds);
}

void CActiveUI::openDetail(Layout::Component& canvas) {
    // The id was put into the tag as an int; the cast turns it back into the unsigned id.
    openScreen(ItemDetail::ActiveItemInfoNode(uint32_t(canvas.getTag())));
}

// The level is tested before anything else, so an activity above the player's level gives only the
// error. At exactly the needed level it opens.
void CActiveUI::changeTo(int activityId, int level) {
    if (int(playerLevel()) < level)
        return showError(text(kLevelTooLow, int(level)));
    switch (Activity(activityId)) {
    case kDungeon:
        // The map rule comes first: if it refuses, neither the dungeon screen nor the pop-up about
        // locked dungeons appears.
        if (refusedByRule(userData().checkMap(false, false, false, false, false, false)))
            return;
        if (UndercityUI::canOpenUI())
            return openScreen(UndercityUI::node(UndercityUI::kFirstList));
        if (PopUpNode* popUps = popUpHolder())
            popUps->createPopUpUI("mainui_ok", "", text(kDungeonsLocked), nullptr);
        return;
    case kMounts:
        return openScreen(CMountsUI::getInstance(false));
    case kDailyHall:
        return openScreen(CHuoDong::node(CHuoDong::kNamedActivity, text(kDailyEvents)));
    case kArenaHall:
        return openScreen(CHuoDong::node(CHuoDong::kNamedActivity, text(kArena)));
    case kDailyTasks:
        return openScreen(DailyTaskUI::getInstance(true));
    case kQuiz:
        return openScreen(ActivityAnswer::getInstance(true));
    case kManor:
    case kManorToo:
        return openScreen(ManorUI::node());
    case kCharacter:
    case kCharacterToo:
    case kCharacterAlso:
        return openScreen(ChildMenuUI::node(ChildMenuUI::kCharacterFrame, kCharacterFirstTab));
    case kChat:
        return openScreen(ChatRoomUI::node(0));
    case kDivination:
        return openScreen(ChildMenuUI::node(ChildMenuUI::kCharacterFrame, kDivinationTab));
    case kBetterEquipment:
        // The better-equipment notice asks the same: only the screen that asked follows the answer.
        replies_.once(msg::BetterEquipmentWayReply, {this, &CActiveUI::onWayToEquipment});
        SendHandler::sendMessage(Request(msg::BetterEquipmentWay));
        // An answer that never came leaves the next one to the notice that asks.
        wayAsked_.start(0, [this] { replies_.stop(msg::BetterEquipmentWayReply); });
        return showNetWait();
    case kPetCards:
        // Opens the screen only if getInstance(true) gives null; otherwise nothing is done.
        if (!PetCardUI::getInstance(true))
            openScreen(PetCardUI::getInstance(false));
        return;
    case kRobotDuel:
        return MailRepair::openPKRobot();
    case kGuild:
    case kGuildToo:
        return LegionManager::Intance()->LM_LegionInfo();
    case kRoulette:
        return openScreen(RouletteUI::node(0));
    case kCaravan:
        if (refusedByRule(userData().checkMap(false, false, false, false, false, false)))
            return;
        return openScreen(RunBusiness::node());
    case kEventsHall:
        return openScreen(CHuoDong::node(CHuoDong::kNamedActivity, text(kEvents)));
    case kCouponTrade: {
        const UnitId keeper(kCouponShop);
        // The shop is added as a child of this page instead of going through openScreen; without a
        // shop nothing happens.
        if (auto* shop =
                NpcTradeUI::getNpcTradeUI(&keeper, nullptr, getControllerMenuManage(), eNpcTradeType::Coupon))
            addChild(shop);
        return;
    }
    }
}

void CActiveUI::onWayToEquipment(NetPackage& package) {
    // Done before the result is looked at, since a refusal is an answer too and must end the
    // waiting.
    wayAsked_.forget();
    // A refusal leaves the wait to its time-out.
    if (package.getResult() != 0)
        return;
    closeNetWait();
    // All four values are popped before the check for a short package, so that the player is never
    // sent off on half a position.
    const uint32_t mapId = package.popU32();
    const uint8_t x = package.popU8();
    const uint8_t y = package.popU8();
    package.popU32(); // Not used.
    if (package.truncated())
        return;
    if (GameWorld* world = GameWorld::current()) {
        // The listener is cleared before the new run is set, so none from an earlier run is in
        // place when it starts.
        world->setAutoRunLiser(nullptr);
        world->setAutoRun(uint16_t(mapId), x, y);
    }
    // The hub closes even without a world to run in. It comes last because this page is part of
    // the hub and must not be used afterwards.
    GetRewardMainUI::closeIfOpen();
}

} // namespace quivane
