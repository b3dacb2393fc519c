#pragma once

// The quiz board is one layout that both quizzes draw on: the activity quiz and the guild dungeon's
// sacrifice quiz. These are its names, its result effect and its text style, and the switch of its answers.

#include <array>

namespace quivane {
class Layout;
}

namespace quivane::quiz_board {

inline constexpr char kLayout[] = "dati/ui_dati.gui.xml";
/// The area that holds the answer buttons.
inline constexpr char kAnswers[] = "dakuang";
/// The marks of the answers chosen, in the order of the answers.
inline constexpr std::array<const char*, 4> kChosenMarks{"e", "f", "g", "h"};

inline constexpr char kResultEffect[] = "uieffect/uieffect_000003/output/uieffect.xml";
inline constexpr char kResultSprite[] = "000003";
inline constexpr int kRightAnimation = 0;
inline constexpr int kWrongAnimation = 1;

inline constexpr int kTextSize = 16;
inline constexpr char kTextFont[] = "song";

/// Lets what lies in the answer area, the answer buttons too, take touches, or not.
void setAnswersEnabled(Layout& layout, bool enabled);

} // namespace quivane::quiz_board
