/*
 * Shows the month's sign-in calendar and the reward rows, driven by a chain of server replies.
 * Opening the page asks for the signed days; their answer draws the calendar and then asks for the
 * rewards, whose answer rebuilds the list. A claim sends the reward id kept on the row's button,
 * and its success asks for the rewards again, so button states come from the server. The grid
 * itself is worked out from the local date, while the marks come from the server's day bits.
 */
#include "Classes/reward/signin/SignIn.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/RewardSlot.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/reward.h"
#include "engine/base/Create.h"
#include "engine/platform/Host.h"

#include <algorithm>
#include <cmath>

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "lingjiang/ui_qiandao.gui.xml";
constexpr char kRewardList[] = "kgd";
constexpr char kRowTemplate[] = "1";
constexpr TextId kClaimed{TextFile::UtilExt, 217};
/// Reward row j, and every component in it, carries this tag plus j.
constexpr int kFirstRowTag = 100;

constexpr int kWeeks = 6;
constexpr int kWeekdays = 7;

std::tm localDate(std::time_t now) {
    std::tm date{};
    localtime_r(&now, &date);
    return date;
}

std::time_t today() {
    return std::time_t(engine::Host::current().wallTime());
}

// By this rule 2024 and 2000 are leap years, but 1900 is not.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

/// Sunday and Saturday stand out.
Rgb dayColor(int column) {
    // Columns count from 1 with Sunday first, so 1 is Sunday and 7 is Saturday.
    return column == 1 || column == kWeekdays ? rgb::kGreen : rgb::kWhite;
}

} // namespace

_SignInReward _SignInReward::read(NetPackage& package) {
    // Members in a braced initializer are evaluated from left to right, so the pops run in the
    // order written. Reordering them would read the message wrongly.
    return {.rewardId = package.popU32(),
            .text = package.popString(),
            .state = package.popU8(),
            .itemId = package.popU32(),
            .iconId = package.popU32(),
            .quality = package.popU8(),
            .count = package.popU16(),
            .itemKind = package.popU8(),
            .extraText = package.popString()};
}

int get_wday_of_first_day_of_month(std::time_t now) {
    std::tm first = localDate(now);
    first.tm_mday = 1;
    first.tm_hour = 0;
    first.tm_min = 0;
    first.tm_sec = 1;
    // Marks the time as standard time. Where summer time is in force on the first, mktime moves it
    // an hour on, to 01:00:01, which is still the same day.
    first.tm_isdst = 0;
    // Until this call tm_wday still holds the weekday of `now`; mktime recomputes it from the
    // changed date.
    std::mktime(&first);
    return first.tm_wday;
}

int get_wday_of_first_day_of_month() {
    return get_wday_of_first_day_of_month(today());
}

int get_totoal_day_of_month(std::time_t now) {
    static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const std::tm date = localDate(now);
    // tm_mon counts from 0, so 1 is February, and tm_year counts from 1900.
    if (date.tm_mon == 1 && isLeapYear(date.tm_year + 1900))
        return 29;
    return kLengths[date.tm_mon];
}

int get_totoal_day_of_month() {
    return get_totoal_day_of_month(today());
}

SignIn* SignIn::create() {
    return engine::create<SignIn>();
}

bool SignIn::init() {
    if (!openLayout(kLayoutFile))
        return false;
    layout_.letTouchesThrough();
    layout_.setEnabled("total", false);
    layout_.setEnabled("waikuang", false);
    layout_.hide(kRowTemplate);
    rows_.attach(layout_, kRewardList, kRowTemplate);
    rows_.tagFrom(kFirstRowTag);
    rows_.onTap("lq", {this, &SignIn::claim});
    rows_.onTap("k", {this, &SignIn::openDetail});
    // This handler also gets refusals, because onDays has to go on to the rewards after one.
    replies_.onAnswer(msg::ReqSignInDayInfoReply, {this, &SignIn::onDays});
    replies_.onSuccess(msg::ReqSignInRewardInfoReply, {this, &SignIn::onRewards});
    replies_.onSuccess(msg::ReqGetSignInRewardReply, {this, &SignIn::onClaimed});
    // Only the days are asked for here; onDays sends the request for the rewards.
    SendHandler::reqSignInDayInfo();
    return true;
}

void SignIn::onDays(NetPackage& package) {
    if (package.getResult() != 0) {
        showRefusal(package);
    } else {
        // The count is reinterpreted as signed: 65535 on the wire shows as -1.
        const auto days = int16_t(package.popU16());
        const auto dayBits = int32_t(package.popU32());
        if (!package.truncated())
            showCalendar(days, dayBits);
    }
    // The rewards are asked for after the days, whatever became of them.
    SendHandler::reqSignInRewardInfo();
}

void SignIn::onRewards(NetPackage& package) {
    auto rewards = readList<uint16_t>(package, _SignInReward::read);
    if (package.truncated())
        return;
    // Replaced only once the whole list has been read, so a reply cut short leaves the former
    // rewards and rows in place.
    rewards_ = std::move(rewards);
    showItemList();
}

void SignIn::onClaimed(NetPackage&) {
    showError(kClaimed);
    // No row is changed here; the fresh list brings the claimed reward's new state and rebuilds
    // the rows.
    SendHandler::reqSignInRewardInfo();
}

void SignIn::showItemList() {
    layout_.hide(kRowTemplate);
    rows_.clear();
    // The rows go down from where the template stands, by its height, in whole points.
    const Layout::Component* shape = layout_.get(kRowTemplate);
    const engine::Point origin =
        shape ? engine::Point{std::trunc(shape->getPositionX()), std::trunc(shape->getPositionY())}
              : engine::Point{};
    // Without a template the height is 0 and the origin is (0, 0), so the rows would share one
    // place.
    const float height = shape ? std::trunc(shape->getContentSize().height) : 0;
    // Rewards beyond kMostRewards stay in rewards_ but get no row.
    for (size_t index = 0; index < std::min(rewards_.size(), kMostRewards); ++index) {
        const _SignInReward& reward = rewards_[index];
        const LayoutView row = rows_.add();
        if (!row.root())
            continue;
        // With the template at y 12 and a height of 80.6, cut to 80, the rows stand at y 12, 92
        // and 172.
        row.root()->setPosition(origin.x, origin.y + float(index) * height);
        // The cell and the button carry what their taps ask for.
        if (Layout::Component* cell = row.get("k")) {
            // openDetail reads the item id back from the tag and the item kind from the user
            // value.
            cell->setTag(int(reward.itemId));
            cell->setUserValue(reward.itemKind);
            showRewardSlot(row, "k", reward);
        }
        if (Layout::Component* button = row.get("lq"))
            button->setUserValue(intptr_t(reward.rewardId));
        // At most one of the three parts shows; a state outside the enum hides them all.
        row.setVisible("lq", reward.state == _SignInReward::kClaimable);
        row.setVisible("lq2", reward.state == _SignInReward::kClaimed);
        row.setVisible("lq1", reward.state == _SignInReward::kNotYet);
        row.setText("ts", reward.text, rgb::kGreen);
    }
    rows_.finish();
}

void SignIn::showCalendar(int16_t days, int32_t dayBits) {
    layout_.setNumber("tianshu", days);
    const int firstWeekday = get_wday_of_first_day_of_month();
    const int monthLength = get_totoal_day_of_month();
    int day = 1;
    // Six weeks are enough: a 31-day month that starts on a Saturday has one day in the first row,
    // 28 in the next four, and the 30th and 31st in the sixth.
    for (int week = 1; week <= kWeeks && day <= monthLength; ++week) {
        for (int column = 1; column <= kWeekdays && day <= monthLength; ++column) {
            // Skips the cells before the first. If it falls on a Wednesday (3), columns 1 to 3
            // stay unfilled and day 1 goes to column 4, which is cell 14.
            if (week == 1 && column - 1 < firstWeekday)
                continue;
            // Cell names join the week and column digits, from 11 to 67.
            const int cell = week * 10 + column;
            const std::string label = std::to_string(cell);
            layout_.setNumber(label, day, dayColor(column));
            if (auto* number = layout_.get(label))
                number->setAnchorPoint({0, 0});
            // Day 5 tests bit 4, value 16. Day 31 needs bit 30, so a 32-bit mask covers the
            // longest month.
            if (uint32_t(dayBits) & (uint32_t(1) << (day - 1)))
                layout_.show(numbered("bs", cell));
            ++day;
        }
    }
}

void SignIn::claim(size_t row) {
    // The id is read from the button, where showItemList put it, so `row` is an index into the
    // rows on screen.
    if (const Layout::Component* button = rows_.row(row).get("lq"))
        SendHandler::reqGetSignInReward(int32_t(button->getUserValue()));
}

void SignIn::openDetail(size_t row) {
    if (const Layout::Component* cell = rows_.row(row).get("k"))
        openScreen(ItemDetail::RewardItemInfoNode(uint32_t(cell->getTag()), uint8_t(cell->getUserValue())));
}

} // namespace quivane
