#pragma once

// The activities of the activity hall as the server lists them: what each is, how it is joined, what it
// gives, and what the join answer has set on it.

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;

/// Where a join answer sends the player running.
struct _HUO_DONG_MAP_INFO {
    uint8_t mapId = 0;
    float x = 0;
    float y = 0;
};

struct _AWARD_ITEM {
    int32_t actionId = 0; ///< What the item detail asks the server about.
    int32_t iconId = 0;
    uint16_t count = 0;
    uint8_t quality = 0;
};

struct _ACTIVITY_AWARD {
    int32_t firstAmount = 0;
    int32_t secondAmount = 0;
    uint8_t itemCount = 0;
    std::vector<_AWARD_ITEM> items;
};

struct LIST_INFO {
    /// How the join answer is acted on.
    enum Kind : uint8_t {
        kAutoRun = 1,
        kOpenScreen = 2,
        kNotice = 3,
        kSecondNotice = 4,
        kSealBattle = 5,
        kWorldBoss = 8,
        kEndlessTrial = 9,
        kSnowBattle = 10,
        kWishingWell = 12,
    };
    enum Mark : uint8_t { kNoMark = 0, kActivityMark = 1, kPrizeMark = 2 };

    int32_t id = 0;
    uint16_t icon = 0;
    std::string name;
    std::string intro;
    std::string tips;
    std::string extraText;
    uint8_t kind = 0;
    std::string timeText;
    uint8_t spare = 0;
    uint8_t maxCount = 0; ///< 0 for no limit.
    uint8_t count = 0;
    uint16_t buttonPicture = 0; ///< 0 hides the join button.
    uint8_t screenCode = 0;
    uint8_t subPage = 0;
    _HUO_DONG_MAP_INFO mapTarget;
    std::string rewardText;
    _ACTIVITY_AWARD award;
    uint8_t mark = kNoMark;
    uint8_t countdownState = 0;
    int32_t secondsLeft = 0;
    int32_t secondTime = 0;

    /// One activity of a list reply.
    static LIST_INFO read(NetPackage& package);
};

} // namespace quivane
