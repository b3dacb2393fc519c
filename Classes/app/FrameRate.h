#pragma once

// The seconds between frames, for each of the game's situations.

namespace quivane {

inline constexpr double kNormalFrameInterval = 1.0 / 30;
/// As fast as the device draws, since a map loads in one stage per frame.
inline constexpr double kLoadingFrameInterval = 0.01;
inline constexpr double kDarkScreenFrameInterval = 0.2;

} // namespace quivane
