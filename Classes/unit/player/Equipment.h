#pragma once

// What a player character is seen to wear: a look id for each slot, and the looks that professions start in.

#include <array>
#include <cstdint>

namespace quivane {

/// The slots that show on the map; the others are only stored.
namespace equip_slot {
constexpr int16_t kWeapon = 1;
constexpr int16_t kHair = 3;
constexpr int16_t kClothes = 4;
constexpr int16_t kPants = 5;
// Fashion, which hides the plain hair, clothes and trousers.
constexpr int16_t kFashionHair = 13;
constexpr int16_t kFace = 14;
constexpr int16_t kFashionClothes = 15;
constexpr int16_t kFashionPants = 16;
constexpr int16_t kBack = 17;
constexpr int16_t kCount = 18;
} // namespace equip_slot

using EquipArray = std::array<uint32_t, equip_slot::kCount>;

/// A profession's tens digit is its class, from 0 to 3, and its units digit its stage, from 1 to 5.
constexpr uint32_t professionClass(uint32_t profession) {
    return profession / 10;
}

/// The look of a profession that has no equipment. Both genders have the same ids. An unknown class wears the
/// first one's looks, and a stage beyond the last those of the last.
uint32_t defaultLook(int16_t slot, uint32_t profession);

} // namespace quivane
