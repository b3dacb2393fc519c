#pragma once

// The replies that the dungeon screen reads: the dungeon list with the player's power and team wait, the
// drops of one dungeon, and the state of the power recovery.

#include "Classes/battle/autofight/SimpleItem.h"
#include "Classes/net/AbstractMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

/// One row of the dungeon list.
struct UnderCityInfo {
    /// The most marks a row of list kind 1 shows.
    static constexpr uint8_t kMaxMarks = 3;

    uint16_t id = 0; ///< What the entry, fast clear and drops requests carry.
    std::string name;
    uint32_t pictureId = 0; ///< "dungeon/<id>.png"
    uint32_t requiredLevel = 0;
    uint32_t requiredGs = 0;
    uint32_t openHourStart = 0;
    uint32_t openHourEnd = 0;
    uint32_t entriesUsed = 0;
    uint32_t entriesAllowed = 0; ///< 0: the row shows no count.
    uint32_t extraEntries = 0;
    uint32_t shownNumber = 0;
    uint32_t stars = 0;
    uint32_t rangeLow = 0;
    uint32_t rangeHigh = 0;
    bool highlighted = false; ///< Marked, and selected when the list opens.
    bool cleared = false;
    uint32_t packageId = 0; ///< The resource package that must be present before entering.
    std::string extraReward;
    bool markPanel = false; ///< List kind 1 only.
    uint8_t markCount = 0;  ///< List kind 1 only, 0 to 3 as sent.

    static UnderCityInfo read(NetPackage& package);
};

// Body: u32 N, N rows, u32 waiting id, u32 power, u32 maximum power, u32 GS, u8 purchase flag, u8 fast flag,
// string waiting name, u32 list kind; list kind 1 goes on with u8 -, u8 used, u8 allowed, u8 extra, u8 -,
// N pairs (u8 mark panel, u8 marks) and u8 share flag.
class UnderCitiesResponse : public Response {
public:
    static constexpr uint32_t kNotWaiting = 0xFFFFFFFF;
    static constexpr uint32_t kMarkedListKind = 1;

    UnderCitiesResponse();

    /// A short body leaves the record as it was.
    void read(NetPackage& package) override;

    struct List {
        std::vector<UnderCityInfo> cities;
        uint32_t waitingId = kNotWaiting;
        uint32_t currPower = 0;
        uint32_t maxPower = 1;
        uint32_t gs = 0;
        bool powerPurchase = false; ///< Shows the purchase button.
        bool fastClear = false;     ///< Shows the fast clear button.
        std::string waitingName;
        uint32_t listKind = 0;
        uint8_t globalUsed = 255; ///< The three global counts come with list kind 1 only.
        uint8_t globalAllowed = 0;
        uint8_t globalExtra = 0;
        bool share = false; ///< Shows the share reward button.

        bool isWaiting() const { return waitingId != kNotWaiting; }
    };

    List list;
};

struct SimpleSoulSkillItem {
    uint32_t id = 0;
    uint16_t iconId = 0; ///< "skillicon/<id>.png"
    uint16_t level = 0;
    uint32_t number = 0;
    std::string firstText;
    std::string secondText;

    static SimpleSoulSkillItem read(NetPackage& package);
};

// Body: u32 n, n items (u32 template, string name, u8 quality, u32 icon), u32 m, m soul skills.
class UnderCitiesQueryResponse : public Response {
public:
    UnderCitiesQueryResponse();

    /// A short body leaves the record as it was.
    void read(NetPackage& package) override;

    std::vector<SimpleItem> items; ///< Their counts are 0.
    std::vector<SimpleSoulSkillItem> soulSkills;
};

// Body: u32 power, u32 maximum power, u32 seconds to the next recovery, u32 power it adds.
class UnderCitiesRecoverPowerResponse {
public:
    virtual ~UnderCitiesRecoverPowerResponse() = default;

    /// A short body leaves the record as it was.
    virtual void read(NetPackage& package);

    uint32_t currPower = 0;
    uint32_t maxPower = 0;
    float secondsToRecovery = 0;
    uint32_t recoveryAmount = 0;
};

} // namespace quivane
