/*
 * Gives the look for a slot from a fixed table, where the tens digit of the profession picks the
 * row and the units digit the garment.
 */
#include "Classes/unit/player/Equipment.h"

#include <algorithm>

namespace quivane {

namespace {

constexpr uint32_t kStageCount = 5;

struct ClassLooks {
    uint32_t firstWeapon;
    /// Clothes and trousers alike, by stage.
    std::array<uint32_t, kStageCount> garments;
};

constexpr std::array<ClassLooks, 4> kClassLooks{{
    {11, {0, 4, 4, 5, 5}},
    {12, {2, 6, 6, 7, 7}},
    {14, {3, 8, 8, 9, 9}},
    {16, {1, 10, 10, 11, 11}},
}};

} // namespace

uint32_t defaultLook(int16_t slot, uint32_t profession) {
    const uint32_t kind = professionClass(profession);
    const ClassLooks& looks = kClassLooks[kind < kClassLooks.size() ? kind : 0];
    // Profession 23 has class 2 and stage index 2, so its clothes are look 8. A units digit of 0
    // counts as stage 1.
    const uint32_t stageIndex = std::clamp(profession % 10, 1u, kStageCount) - 1;
    switch (slot) {
    case equip_slot::kWeapon:
        // From the second stage on there is no default weapon, and 0 is returned.
        return stageIndex == 0 ? looks.firstWeapon : 0;
    case equip_slot::kClothes:
    case equip_slot::kPants:
        return looks.garments[stageIndex];
    default:
        return 0;
    }
}

} // namespace quivane
