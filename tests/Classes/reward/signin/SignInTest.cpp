// The sign-in page: the month's grid as the local clock gives it, the server's marks, and rewards claimed
// once.

#include "Classes/reward/signin/SignIn.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "sample/server/modules/Role.h"
#include "tests/Classes/reward/RewardPages.h"
#include "tests/support/game/InGame.h"

#include <cmath>
#include <cstdlib>

namespace test {
namespace {

using namespace quivane;

/// Noon on that day in UTC, which is the same local day from UTC-11 to UTC+11.
std::time_t noon(int year, int month, int day) {
    std::tm date{.tm_hour = 12, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
    return timegm(&date);
}

TEST(SignInCalendar, TheMonthsFirstWeekdayAndLength) {
    const struct {
        int year, month, firstWeekday, length;
    } cases[] = {
        {2026, 2, 0, 28}, // A February that starts on a Sunday.
        {2024, 2, 4, 29}, // A leap year.
        {2000, 2, 2, 29}, // Divisible by 400.
        {2100, 2, 1, 28}, // Divisible by 100 only.
        {2026, 8, 6, 31}, // Starts on a Saturday, and reaches the sixth row.
        {2026, 5, 5, 31}, // Starts on a Friday, and reaches the sixth row.
        {2026, 4, 3, 30}, {2026, 12, 2, 31},
    };
    for (const auto& each : cases) {
        for (const int day : {1, 15, 28}) {
            const std::time_t when = noon(each.year, each.month, day);
            EXPECT_EQ(get_wday_of_first_day_of_month(when), each.firstWeekday)
                << each.year << "-" << each.month;
            EXPECT_EQ(get_totoal_day_of_month(when), each.length) << each.year << "-" << each.month;
        }
    }
}

class SignInPage : public InGame {
protected:
    void openPage() {
        openScreen(GetRewardMainUI::create(3));
        runFrames(2);
        tap("qiandao");
        waitForReplies();
        ASSERT_TRUE(pageOf<SignIn>());
    }
    static LayoutView view() { return viewOf(pageOf<SignIn>()); }
    static std::vector<LayoutView> rewards() { return rowsOf(view(), "kgd"); }
    /// The name of the cell that shows day `day` of this month.
    static std::string cellOf(int day) {
        const int place = get_wday_of_first_day_of_month() + day - 1;
        return std::to_string((place / 7 + 1) * 10 + place % 7 + 1);
    }
    static Packet rewardList(int count) {
        Packet list(0x5313);
        list.u16(count);
        for (int id = 1; id <= count; ++id)
            list.u32(id)
                .string("Reward " + std::to_string(id))
                .u8(id % 3)
                .u32(7600 + id)
                .u32(20)
                .u8(1)
                .u16(2)
                .u8(id % 2)
                .string("");
        return list;
    }
};

TEST_F(SignInPage, TheCalendarShowsTheMonthAndTheServersMarks) {
    server.replyTo(0x5310, Packet(0x5311).u16(2).u32(0b101 | 0x80000000));
    openPage();
    EXPECT_EQ(view().textOf("tianshu"), "2");
    for (int day = 1; day <= get_totoal_day_of_month(); ++day) {
        EXPECT_EQ(view().textOf(cellOf(day)), std::to_string(day)) << day;
        // Sundays and Saturdays, in the first and last column, stand out in green.
        const auto* number = view().find<qv_uiedit::UELabel>(cellOf(day));
        const int column = cellOf(day).back() - '0';
        ASSERT_TRUE(number);
        EXPECT_EQ(number->getTextColor().toARGB() & 0xFFFFFF,
                  column == 1 || column == 7 ? 0x00FF00u : 0xFFFFFFu)
            << day;
    }
    EXPECT_TRUE(view().isVisible("bs" + cellOf(1)));
    EXPECT_FALSE(view().isVisible("bs" + cellOf(2)));
    EXPECT_TRUE(view().isVisible("bs" + cellOf(3)));
    // Bit 31 is past the longest month: no cell shows a mark for it.
    int marks = 0;
    for (int week = 1; week <= 6; ++week)
        for (int column = 1; column <= 7; ++column)
            marks += view().isVisible("bs" + std::to_string(week * 10 + column));
    EXPECT_EQ(marks, 2);
    if (get_wday_of_first_day_of_month() > 0) {
        EXPECT_EQ(view().textOf("11"), "") << "before the first";
    }

    // Each number is anchored at its origin, whatever anchor its label had.
    auto* first = view().get(cellOf(1));
    ASSERT_TRUE(first);
    first->setAnchorPoint({0.5f, 0.5f});
    push(Packet(0x5311).u16(0x8001).u32(0b101));
    runFrames(1);
    EXPECT_EQ(first->getAnchorPoint(), (engine::Point{0, 0}));
    EXPECT_EQ(view().textOf("tianshu"), "-32767") << "the count is a signed 16-bit number";
}

TEST_F(SignInPage, AtMostFiveRewardsShowAndAClaimAsksForTheListAgain) {
    server.replyTo(0x5312, rewardList(6));
    openPage();
    ASSERT_EQ(rewards().size(), 5u);
    for (size_t row = 0; row < 5; ++row) {
        EXPECT_EQ(rewards()[row].root()->getTag(), 100 + int(row)) << row;
        EXPECT_EQ(rewards()[row].get("ts")->getTag(), 100 + int(row)) << row;
    }
    // States 1, 2 and 0 show the claim button, the claimed mark and the button that does nothing.
    EXPECT_TRUE(rewards()[0].isVisible("lq"));
    EXPECT_TRUE(rewards()[1].isVisible("lq2"));
    EXPECT_TRUE(rewards()[2].isVisible("lq1"));
    EXPECT_FALSE(rewards()[2].isVisible("lq"));
    EXPECT_EQ(rewards()[3].textOf("ts"), "Reward 4");
    tap(*rewards()[2].get("lq1"));
    EXPECT_FALSE(server.received(0x5314));

    server.replyTo(0x5312, rewardList(2));
    server.forgetRequests();
    tap(*rewards()[0].get("lq"));
    EXPECT_EQ(server.next(0x5314).body, Packet(0).u32(1).body);
    waitForReplies();
    EXPECT_EQ(warningLine(), "The reward is yours.");
    EXPECT_EQ(rewards().size(), 2u);
    EXPECT_FALSE(server.received(0x5310)) << "the calendar stays";
}

TEST_F(SignInPage, ARewardsCellAsksForItsItemAndThePagesFramesTakeNoTouch) {
    server.replyTo(0x5312, rewardList(2));
    openPage();
    // The frames let touches through to what they hold.
    EXPECT_FALSE(view().get("total")->isEnable());
    EXPECT_FALSE(view().get("waikuang")->isEnable());
    // The cell carries the item it shows: its tag the item, its user data the kind.
    EXPECT_EQ(rewards()[1].get("k")->getTag(), 7602);
    EXPECT_EQ(rewards()[1].get("k")->getUserValue(), 0);
    server.forgetRequests();
    tap(*rewards()[0].get("k"));
    EXPECT_EQ(server.next(0x5306).body, Packet(0).u32(7601).u32(1).body);
}

TEST_F(SignInPage, TheRewardsGoDownFromWhereTheirTemplateStands) {
    openPage();
    auto* shape = view().get("1");
    shape->setPosition(6.5f, 9.75f);
    // The template's own height, in whole points, sets the rows apart.
    const float height = std::trunc(shape->getContentSize().height) + 5;
    shape->setContentSize({shape->getContentSize().width, height + 0.75f});
    push(rewardList(2));
    runFrames(1);
    ASSERT_EQ(rewards().size(), 2u);
    for (size_t row = 0; row < 2; ++row) {
        EXPECT_EQ(rewards()[row].root()->getPositionX(), 6) << row;
        EXPECT_EQ(rewards()[row].root()->getPositionY(), 9 + float(row) * height) << row;
    }
}

TEST_F(SignInPage, TheSampleRoleClaimsItsFirstRewardOnce) {
    openPage();
    saveScreenshot("reward_sign_in");
    ASSERT_TRUE(rewards().at(0).isVisible("lq"));
    tap(*rewards()[0].get("lq"));
    waitForReplies();
    EXPECT_TRUE(rewards().at(0).isVisible("lq2"));
    server.forgetRequests();
    tap(*rewards()[0].get("lq2"));
    EXPECT_FALSE(server.received(0x5314));
}

/// A role that the player has just made.
class NewcomersSignIn : public SignInPage {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().newcomer = true; }
};

// A role made today has signed in today alone: one day, and the first reward the only one to claim.
TEST_F(NewcomersSignIn, HasSignedInTodayAloneAndMayClaimTheFirstRewardOnly) {
    openPage();
    EXPECT_EQ(view().textOf("tianshu"), "1");
    std::vector<bool> claimable;
    for (const LayoutView& row : rewards())
        claimable.push_back(row.isVisible("lq"));
    EXPECT_EQ(claimable, (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(SignInPage, ThePagesOwnCloseLeavesItsTabChosenUntilAnotherIsOpened) {
    openPage();
    tap(*view().get("close"));
    runFrames(2);
    GetRewardMainUI* hub = GetRewardMainUI::getInstance();
    ASSERT_TRUE(hub);
    EXPECT_FALSE(hub->page());
    EXPECT_TRUE(viewOf(hub).isChecked("qiandao"));
    server.forgetRequests();
    tap("qiandao");
    runFrames(2);
    EXPECT_FALSE(hub->page());
    EXPECT_FALSE(server.received(0x5310));

    tap("hyd");
    waitForReplies();
    tap("qiandao");
    waitForReplies();
    EXPECT_TRUE(pageOf<SignIn>());
}

TEST_F(SignInPage, AFailedDayRecordStillBringsTheRewards) {
    server.replyTo(0x5310, Packet::refusal(0x5311, "The calendar is closed."));
    openPage();
    EXPECT_EQ(warningLine(), "The calendar is closed.");
    EXPECT_EQ(view().textOf("tianshu"), "0");
    EXPECT_FALSE(rewards().empty());
}

} // namespace
} // namespace test
