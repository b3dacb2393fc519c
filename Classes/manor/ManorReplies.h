#pragma once

// The bodies of the manor's replies that the manor screen reads, each read whole before any of it is applied.

#include "Classes/manor/ManorBaseData.h"
#include "Classes/manor/field/ManorFieldFriend.h"
#include "Classes/manor/field/ManorFieldSelf.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace quivane {

class ManorSeed;
class NetPackage;

/// The own manor.
struct ManorInfo {
    std::string name;
    ManorProgress progress;
    std::vector<OwnFieldRecord> fields;
    uint8_t bottles = 0;
    uint8_t bottleMax = 0;
    uint32_t recoverSeconds = 0;

    static ManorInfo read(NetPackage& package);
};

/// A friend's manor.
struct FriendManorInfo {
    uint32_t roleId = 0;
    std::string name;
    uint16_t level = 0;
    uint32_t exp = 0;
    uint32_t expForUpgrade = 0;
    std::vector<FriendFieldRecord> fields;

    static FriendManorInfo read(NetPackage& package);
};

struct ManorHarvest {
    struct Entry {
        uint8_t fieldId = 0;
        uint32_t exp = 0;
        std::string gained; ///< What the field gave, shown over it.
    };

    uint32_t manorExp = 0;
    std::vector<Entry> entries;

    static ManorHarvest read(NetPackage& package);
};

/// A watering of a friend's fields, after the friend's role id.
struct ManorWatering {
    struct Entry {
        uint8_t fieldId = 0;
        uint32_t secondsTakenOff = 0;
        uint32_t animeId = 0;
        bool earnedExp = false;
    };

    uint32_t expPerField = 0;
    std::string notice;
    std::vector<Entry> entries;
    ManorProgress progress;
    bool moreHelp = false;

    static ManorWatering read(NetPackage& package);
};

/// Growing time taken off the own fields by the insect game.
struct ManorTimeTakenOff {
    uint8_t fieldId = 0;
    int32_t seconds = 0;

    static ManorTimeTakenOff read(NetPackage& package);
};

/// The crops just planted.
std::vector<engine::Ref<ManorSeed>> readPlantedCrops(NetPackage& package);

} // namespace quivane
