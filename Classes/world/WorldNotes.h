#pragma once

// What the routed messages leave with the world, for later messages, pop-ups and frames to act on. It lasts
// for one visit of a map.

#include "Classes/unit/UnitId.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace quivane {

class ActivityShopItem;
class UnderCityScoreResponse;

/// A request that the server wants confirmed. The answer repeats it.
struct _PopInfo {
    uint16_t a = 0;
    uint32_t b = 0;
    std::vector<uint32_t> values;
    std::vector<uint64_t> items;
};

/// An item whose icon has yet to fly into the bag.
struct ObtainedItem {
    uint16_t iconId = 0;
    uint8_t quality = 0;
};

struct WorldNotes {
    static constexpr int32_t kNoActivity = -1;

    // Why the server is about to close the connection: a refused movement, the notice that the account has
    // been taken over elsewhere, and the notice that the server logs the player out.
    bool movementRefused = false;
    bool kickedFlag = false;
    bool replacedFlag = false;

    /// Cleared by fresh role data: the next map then starts from that, not from the local player's unit.
    bool mapVisited = true;
    bool inTowerOfFate = false;
    int32_t activityId = kNoActivity;
    /// The first countdown on a map is shortened by the time that the map took to load.
    bool countdownCorrection = true;

    std::optional<_PopInfo> pendingPopUp;
    int32_t proposalKind = 0;
    /// The question whether to enter a dungeon was not answered in time.
    bool dungeonQuestionExpired = false;

    /// The action "sacrifice" carries the address of one of these.
    std::deque<UnitId> sacrifices;

    std::vector<ObtainedItem> obtainedItems;

    /// The goods of the last activity shop that the server opened.
    std::vector<engine::Ref<ActivityShopItem>> activityShopItems;

    // Results whose screens open a few seconds after `resultTimer` was last set to 0.
    engine::Ref<UnderCityScoreResponse> dungeonResult;
    engine::Ref<UnderCityScoreResponse> towerResult;
    float resultTimer = 0;
};

} // namespace quivane
