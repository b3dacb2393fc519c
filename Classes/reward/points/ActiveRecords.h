#pragma once

// What the activity points reply holds: the reward chests, each opened at a number of points, and the day's
// activities with how often each was done and what it is worth.

#include <cstdint>
#include <string>

namespace quivane {

class NetPackage;

struct ActiveReward {
    enum State : uint8_t { kLocked = 0, kOpen = 1, kTaken = 2 };

    /// One chest after the head's two values, which every record repeats.
    static ActiveReward read(NetPackage& package, uint32_t totalPoints, uint8_t chestCount);

    uint32_t totalPoints = 0;
    uint8_t chestCount = 0;
    uint32_t needPoints = 0;
    uint8_t state = kLocked;
    uint32_t iconId = 0; ///< Of "item/{0%d}.png".
    uint8_t spare = 0;
    uint32_t rewardId = 0;
};

struct ActiveListInfo {
    enum State : uint8_t { kDone = 2, kFinished = 4 };
    /// The two activities that count down instead of leading somewhere.
    static constexpr uint32_t kFirstCountdown = 1;
    static constexpr uint32_t kSecondCountdown = 2;

    static ActiveListInfo read(NetPackage& package, uint32_t activityCount);

    bool countsDown() const { return activityId == kFirstCountdown || activityId == kSecondCountdown; }
    /// Green, and without a go button.
    bool isOver() const { return state == kDone || state == kFinished; }

    uint32_t activityCount = 0;
    uint32_t activityId = 0;
    std::string name;
    uint8_t limit = 0;
    uint8_t progress = 0;
    uint32_t points = 0;
    uint8_t state = 0;
    uint32_t iconId = 0; ///< 0: no reward.
    uint8_t quality = 0;
    uint32_t rewardItemId = 0;
    uint8_t count = 0;
    uint32_t levelOrSeconds = 0; ///< Seconds of a countdown, else the level that the go button needs.
};

} // namespace quivane
