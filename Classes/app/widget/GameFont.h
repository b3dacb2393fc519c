#pragma once

// The face and the usual size of the text that the game makes in code.

namespace quivane {

inline constexpr char kGameFont[] = "fonts/123.ttf";
inline constexpr int kGameFontSize = 18;

} // namespace quivane
