#pragma once

// The lines of text over a unit's head.

#include "Classes/app/screen/Rgb.h"
#include "engine/text/LabelTTF.h"

namespace quivane {

/// How the owner of a name stands to the local player.
enum class NameColorKind : uint8_t {
    None = 0,
    Peaceful = 1,
    Hostile = 2,
    Unattackable = 3, ///< An enemy who may fight while the local player may not.
};

namespace name_plate {
constexpr Rgb kCyan = 0x00FFFF;
/// From one line to the next.
constexpr float kLineHeight = 20;

// Anchors: the line stands on its y, or hangs from it.
constexpr engine::Point kStanding{0.5f, 0};
constexpr engine::Point kHanging{0.5f, 1};
} // namespace name_plate

Rgb nameColor(NameColorKind kind);

/// Adds an upright, outlined line at (0, y) of the unit.
engine::LabelTTF* addNameLabel(engine::Node& unit, int tag, const std::string& text, Rgb color, float y,
                               engine::Point anchor = name_plate::kStanding);

} // namespace quivane
