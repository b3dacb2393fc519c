#pragma once

// The advanced professions, as the profession change, the transformation's professions and its creation
// show them: each one's description, pictures, preview weapon and the two skill effects of its preview.

#include <array>
#include <cstdint>
#include <string>

namespace quivane::profession_table {

struct Row {
    uint8_t code;
    int descriptionText; ///< In "txt/roleintro.txt"; the name is the text before it.
    int toggleUpPicture;
    int toggleDownPicture; ///< Also the name picture of the profession when it is the player's own.
    uint16_t previewWeapon;
    std::array<int, 2> effects; ///< Animations, played in turn.
    std::array<uint32_t, 2> effectSounds;
};

inline constexpr char kDescriptionFile[] = "txt/roleintro.txt";

/// The row of an advanced profession; -1 for any other code.
int getProIndex(int code);
/// The row at an index that `getProIndex` gave.
const Row& row(int index);
inline constexpr int kRows = 16;

/// The weapon kind that a profession fights with, 1 to 8; -1 for a code that is no advanced profession.
int getWeaponType(int code);

std::string toggleUpPicture(const Row& row);
std::string toggleDownPicture(const Row& row);
/// The large picture of any profession code.
std::string professionPicture(int code);
/// The name picture of the player's own profession; empty for a code that has none.
std::string currentNamePicture(int code);

} // namespace quivane::profession_table
