#pragma once

// The day's activity points, which other modules' deeds earn: each deed counts once more towards its
// activity, up to the day's limit, and the points and chests follow.

#include "sample/server/Realm.h"

#include <cstdint>

namespace sample {

/// What the day's activities count, as the client's go buttons number them.
enum class DayActivity : uint32_t {
    OnlineHour = 1,
    NightMarket = 2,
    Dungeon = 3,
    Mounts = 4,
    DailyTasks = 8,
    Manor = 10,
    Chat = 17,
    BetterEquipment = 19,
    Caravan = 25,
};

/// Counts one more of that activity for the role being played, unless the day's limit is reached.
void countActivity(Realm& realm, DayActivity activity);

} // namespace sample
