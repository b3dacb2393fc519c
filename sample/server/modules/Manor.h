#pragma once

// The role's manor: its figures, its ten fields and their crops, the seeds that its fields take, which the
// role keeps in its bag, the bottles of the insect game, and the friends whose manors it may visit and water.

#include "sample/server/Realm.h"

#include <array>
#include <optional>
#include <vector>

namespace sample {

struct ManorSeed {
    uint32_t templateId = 0;
    std::string name;   ///< Of the seed.
    std::string crop;   ///< What grows from it.
    uint8_t sprite = 0; ///< The crop's sprite number.
    uint8_t quality = 0;
    uint32_t growSeconds = 0;
    uint32_t cropTemplate = 0; ///< The crop as an item, which the harvest puts into the bag.
};

struct ManorCrop {
    size_t seed = 0; ///< Index into the seeds.
    double plantedAt = 0;
};

struct ManorField {
    uint8_t id = 0;
    std::string condition; ///< Empty when it is open.
    bool vipOnly = false;
    std::optional<ManorCrop> crop;
};

struct ManorFriendField {
    uint8_t state = 0; ///< 0 locked, 1 open, 2 planted.
    uint8_t sprite = 0;
    bool thirsty = false;
};

struct ManorFriendEntry {
    uint32_t roleId = 0;
    std::string name;
    uint8_t vipLevel = 0;
    uint16_t level = 1;
    std::vector<ManorFriendField> fields;

    bool needsWater() const;
};

struct Manor {
    static constexpr bool kPerRole = true;

    /// A newcomer's manor is new: the first level, nothing sown and no friends' manors.
    static Manor startingFor(Realm& realm, uint32_t roleId);

    Manor();

    std::string name = "Meadowbrook";
    uint16_t level = 3;
    uint32_t exp = 120;
    uint16_t yieldRate = 5;
    uint8_t bottles = 2;
    uint8_t bottleMax = 5;
    double nextBottleAt = 0; ///< 0 while the stock is full.
    double friendsAddedAt = -1e9;
    std::vector<ManorField> fields;
    /// What the fields take; the role sows those of them that its bag holds.
    std::vector<ManorSeed> seeds;
    std::vector<ManorFriendEntry> friends;

    uint32_t expForUpgrade() const { return 200u * level; }
    void gainExp(uint32_t gained);
    double remaining(const ManorField& field, double now) const;
};

} // namespace sample
