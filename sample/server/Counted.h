#pragma once

// How the stand-in's messages put a count before the name of an item or a monster, in English: "3 Healing
// Draughts", "2 Rubies", "4 wolves", and where the name has no plural that reads right (a mass noun as
// "Iron Ore", a name that is plural already as "Leather Boots"), "Iron Ore x3".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sample {

/// The plural of a name, where one reads right; the head noun of "Banner of Valour" is the first word.
std::optional<std::string> pluralOf(std::string_view name);

/// The count and the name, plural for any count but one; the name and "xN" where it has no plural.
std::string counted(uint32_t count, std::string_view name);

} // namespace sample
