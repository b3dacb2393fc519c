#pragma once

// The sign-in page of the reward hub: this month's calendar with a mark on each day the player signed in,
// the number of days signed, and up to five sign-in rewards to claim. The server counts the sign-ins; the
// month's grid comes from the device's own clock, in local time.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"

#include <ctime>
#include <vector>

namespace quivane {

struct _SignInReward {
    enum State : uint8_t { kNotYet = 0, kClaimable = 1, kClaimed = 2 };

    static _SignInReward read(NetPackage& package);

    uint32_t rewardId = 0;
    std::string text;
    uint8_t state = kNotYet;
    uint32_t itemId = 0;
    uint32_t iconId = 0;
    uint8_t quality = 0;
    uint16_t count = 0;
    uint8_t itemKind = 0;
    std::string extraText;
};

/// 0 for Sunday to 6 for Saturday: the weekday of the first of the month that holds `now`, in local time.
int get_wday_of_first_day_of_month(std::time_t now);
int get_wday_of_first_day_of_month();
/// The length of the local month that holds `now`.
int get_totoal_day_of_month(std::time_t now);
int get_totoal_day_of_month();

class SignIn : public Screen {
public:
    static constexpr size_t kMostRewards = 5;

    /// Autoreleased; null when its layout is missing.
    static SignIn* create();

    bool init() override;

    /// The count of days is shown as a signed 16-bit number; bit d - 1 of `dayBits` marks day d.
    void showCalendar(int16_t days, int32_t dayBits);
    void showItemList();

private:
    void onDays(NetPackage& package);
    void onRewards(NetPackage& package);
    void onClaimed(NetPackage& package);
    void claim(size_t row);
    void openDetail(size_t row);

    std::vector<_SignInReward> rewards_;
    RowList rows_;
};

} // namespace quivane
